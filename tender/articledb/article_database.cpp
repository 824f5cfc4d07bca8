/*
 * Opens the seven article tables of one folder, links them by relations and offers loading, saving
 * and deleting on top of them. OpenTables fixes the folder, brings the first table to its current
 * layout, opens each table on its own and sets up the relations last; Close undoes this in
 * reverse. The methods share one current record and one selected index per table, so a seek or a
 * walk in one method moves the record for the next. Load methods copy fields out of the found
 * record, save methods overwrite it or append a new one.
 */
#include "tender/articledb/article_database.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "foundation/db_structure_upgrade.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "tender/articledb/database_folder.h"

namespace db = plat::dbase;

namespace {

constexpr unsigned kIdsArtikelExistiert = 61458;
constexpr unsigned kIdsTabellenFehlen = 30703;

bool AskOverwrite(const QuestionSink& frage) {
  // Headless the default button answers: No, the stored article stays.
  return Ask(frage, LoadString(kIdsArtikelExistiert), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

}  // namespace

// Puts the folder message first and the missing tables on a new line as one comma-separated list;
// empty when there is neither.
std::string CDaBaOpenResult::Meldung() const {
  std::string text = ordnerMeldung;
  if (!fehlend.empty()) {
    std::string namen;
    for (const std::string& name : fehlend) namen += (namen.empty() ? "" : ", ") + name;
    text += (text.empty() ? "" : "\n") + FormatString(kIdsTabellenFehlen, {namen});
  }
  return text;
}

CDaBa::CDaBa() = default;

CDaBa::~CDaBa() { Close(); }

bool CDaBa::IsOpen(int table) const {
  // The order must match the indices given to OpenOne and the entries of kTabellenNamen, because
  // callers name a table by that number. A number out of range, or a table not created, counts as
  // not open.
  const CTabBase* tables[] = {m_pSonderart, m_pSystems, m_pSysArti, m_pZuord, m_pMasze, m_pArtikel, m_pExtra};
  return table >= 0 && table < CDaBaOpenResult::kTabellen && tables[table] && tables[table]->IsOpen();
}

std::string CDaBa::ReadDbPfad(std::string* meldung) {
  // A fixed folder wins over the one ReadVelkDbOrdner finds and clears the message. Either way
  // m_strDbPfad is set as well, which OpenOne relies on.
  if (!m_strFestOrdner.empty()) {
    m_strDbPfad = m_strFestOrdner;
    if (meldung) meldung->clear();
    return m_strDbPfad;
  }
  CVelkDbOrdner ordner = ReadVelkDbOrdner();
  m_strDbPfad = ordner.ordner;
  if (meldung) *meldung = ordner.meldung;
  return m_strDbPfad;
}

CDaBaOpenResult CDaBa::Open() { return OpenTables(); }

// Creates one table object and enters the outcome under its index. The owner keeps the object
// alive, and the published pointer is what the other methods use.
template <class T>
bool CDaBa::OpenOne(int index, std::unique_ptr<T>& owner, T*& published, CDaBaOpenResult& result) {
  const std::string pfad = m_strDbPfad + "/" + kTabellenNamen[index];
  plat::dbase::SettingsGuard einstellungen(*this);
  // Must be set before the table object is made, whose open state is read right after its
  // construction. A value that is already true stays true.
  readOnly = readOnly || NurLesbareTabelle(pfad);
  owner = std::make_unique<T>(*this, pfad);
  // Published even if the table did not open. A pointer that is not null therefore does not mean
  // an open table, and IsOpen has to be asked separately.
  published = owner.get();
  result.offen[index] = owner->IsOpen();
  if (!result.offen[index]) result.fehlend.emplace_back(kTabellenNamen[index]);
  return result.offen[index];
}

CDaBaOpenResult CDaBa::OpenTables() {
  // Makes a repeated call start afresh, with relations and tables of the previous folder released
  // first.
  Close();
  CDaBaOpenResult result;
  ReadDbPfad(&result.ordnerMeldung);
  result.ordner = m_strDbPfad;
  std::error_code ec;
  // The error code form does not throw; the code is not looked at, and the result reports the
  // tables that fail to open.
  std::filesystem::create_directories(m_strDbPfad, ec);  // a first start creates the folder

  // The user's own special articles may have been stored by an older version: brought to the
  // current layout first (the catalogue tables are delivered in it).
  {
    // Runs in a block of its own, so the upgrade object is gone before the same table is opened
    // below.
    CModifyDBStruk upgrade(*this);
    upgrade.Modify(m_strDbPfad + "/" + kTabellenNamen[0], CSONDERART::Layout().fields, &CSONDERART::Layout().tags);
  }
  // Each table opens on its own: one that cannot be opened is left out, the others still serve.
  OpenOne(0, m_sonderart, m_pSonderart, result);
  OpenOne(1, m_systems, m_pSystems, result);
  OpenOne(2, m_sysArti, m_pSysArti, result);
  OpenOne(3, m_zuord, m_pZuord, result);
  OpenOne(4, m_masze, m_pMasze, result);
  OpenOne(5, m_artikel, m_pArtikel, result);
  OpenOne(6, m_extra, m_pExtra, result);
  InitRelations();
  return result;
}

// Each relation evaluates an expression on the master's record and looks the result up in the
// PRIMKEY index of the slave.
void CDaBa::InitRelations() {
  // A relation needs both of its tables; one that is missing leaves that relation out.
  auto relate = [](CTabBase* master, CTabBase* slave, const char* expression) {
    if (master && slave && master->IsOpen() && slave->IsOpen() && master->Relation())
      master->Relation()->AddSlave(*slave->Data(), expression, "PRIMKEY");
  };
  relate(m_pSysArti, m_pArtikel, "ARTNR");
  // STR gives a right-aligned text of fixed width, so number 7 becomes two blanks and "7". The
  // width has to agree with the slave's key, or the look-up finds nothing.
  relate(m_pMasze, m_pZuord, "STR (ZUORDNR, 3, 0)");
  relate(m_pArtikel, m_pMasze, "ARTNR");
  relate(m_pArtikel, m_pSystems, "STR (SYSNR, 10, 0)");
  relate(m_pArtikel, m_pSysArti, "ARTNR");
}

void CDaBa::Close() {
  // Relations first (they refer to the other tables), then the tables.
  m_pSonderart = nullptr;
  m_pSystems = nullptr;
  m_pSysArti = nullptr;
  m_pZuord = nullptr;
  m_pMasze = nullptr;
  m_pArtikel = nullptr;
  m_pExtra = nullptr;
  // These three are the tables InitRelations uses as masters. The loop goes through the owners
  // because the published pointers are already null here; a new master table must be added to this
  // list as well.
  for (CTabBase* t : std::initializer_list<CTabBase*>{m_sysArti.get(), m_masze.get(), m_artikel.get()})
    if (t && t->Relation()) t->Close();
  m_sonderart.reset();
  m_systems.reset();
  m_sysArti.reset();
  m_zuord.reset();
  m_masze.reset();
  m_artikel.reset();
  m_extra.reset();
}

// --- systems -------------------------------------------------------------------------------------

bool CDaBa::LoadSystem(int sysNr, CSystem& system) {
  // A missing table and an unknown number both give false, and `system` is then left as it was.
  if (!m_pSystems || !m_pSystems->SeekSysNr(sysNr)) return false;
  m_pSystems->ToSystem(system);
  return true;
}

void CDaBa::LoadSysteme(CSystemVector& systeme, bool nurAngebotene) {
  systeme.clear();
  if (!m_pSystems || !m_pSystems->IsOpen()) return;
  // The walk follows the POS index and leaves it selected, so a method that needs another order
  // has to select its own.
  m_pSystems->SelectTag("POS");
  for (int rc = m_pSystems->Top(); rc == db::kSuccess; rc = m_pSystems->Skip(1)) {
    if (m_pSystems->Data()->Deleted()) continue;
    if (nurAngebotene && m_pSystems->m_ENABLE.Long() != 1) continue;
    // Hidden systems are left out unless m_bAlleSysteme is set. This is independent of
    // nurAngebotene, which demands an m_ENABLE of exactly 1.
    if (!m_bAlleSysteme && CSYSTEMS::IsVerborgen(m_pSystems->m_SYSNR.Int())) continue;
    CSystem system;
    m_pSystems->ToSystem(system);
    systeme.push_back(system);
  }
}

void CDaBa::LoadVelkSystems(std::vector<CVelkSystems>& systeme) {
  systeme.clear();
  if (!m_pSystems || !m_pSystems->IsOpen()) return;
  m_pSystems->SelectTag("POS");
  for (int rc = m_pSystems->Top(); rc == db::kSuccess; rc = m_pSystems->Skip(1)) {
    // Deleted records are the one thing passed over here; neither the m_ENABLE test nor the hidden
    // test of LoadSysteme applies, so this list can be longer.
    if (m_pSystems->Data()->Deleted()) continue;
    CSystem system;
    m_pSystems->ToSystem(system);
    systeme.push_back({system.m_SysNr, system.Text(0)});
  }
}

// Searches the offered systems only, so the text of a system whose m_ENABLE is not 1 is not
// matched. Each call walks the whole table.
int CDaBa::GetSysNrByText(const std::string& text) {
  CSystemVector systeme;
  LoadSysteme(systeme, true);
  return systeme.FindSysNr(text);
}

bool CDaBa::LoadAusschrText(int sysNr, int art, std::string& text) {
  if (!m_pSystems || !m_pSystems->SeekSysNr(sysNr)) return false;
  // 0 picks m_AUS_LANG, and any other value picks m_AUS_KURZ.
  text = art == 0 ? m_pSystems->m_AUS_LANG.MemoText() : m_pSystems->m_AUS_KURZ.MemoText();
  return true;
}

std::string CDaBa::LoadWarengruppe(int sysNr) { return m_pSystems ? m_pSystems->GetWarengruppe(sysNr) : std::string(); }

// --- dimensions ----------------------------------------------------------------------------------

bool CDaBa::LoadZuord(int zuordNr, CMaszNamen& namen) {
  if (!m_pZuord || !m_pZuord->SeekZuordNr(zuordNr)) return false;
  m_pZuord->ToMaszNamen(namen);
  return true;
}

bool CDaBa::LoadMasze(std::string_view artNr, CMaszWerte& werte) {
  // On this table SeekArtNr is true when the number was found, whereas SaveArticle and LoadArtikel
  // compare the SeekArtNr of their tables with 0 for a hit.
  if (!m_pMasze || artNr.empty() || !m_pMasze->SeekArtNr(artNr)) return false;
  m_pMasze->ToMaszWerte(werte);
  return true;
}

// Finds a dimension by name in two steps: the article's record gives the values and an assignment
// number, and that number leads to the record with the names. A name in slot 2 belongs to the
// value in slot 2. True means the article has a dimension record; a name that matches no slot
// still returns true with wert 0.
bool CDaBa::GetArtikelMasz(const CQUARNString& artNr, const CQUARNString& name, int& zuordNr, double& wert) {
  wert = 0.0;
  CMaszWerte werte;
  CMaszNamen namen;
  if (artNr.IsEmpty() || !m_pMasze || !m_pMasze->IsOpen()) return false;
  const bool gefunden = LoadMasze(artNr.Text(), werte);
  LoadZuord(werte.m_ZuordNr, namen);
  zuordNr = werte.m_ZuordNr;
  // This name stands for the assignment number itself and is answered before the slots are
  // compared.
  if (name == "Zuordnung") {
    wert = werte.m_ZuordNr;
    return gefunden;
  }
  for (int i = 0; i < CMaszNamen::kAnzahl; ++i) {
    if (namen.m_M[i] == name) {
      wert = werte.m_M[i].m_dWert;
      break;
    }
  }
  return gefunden;
}

// --- articles ------------------------------------------------------------------------------------

bool CDaBa::LoadArtikel(const CQUARNString& artNr, CZVArtikel& art) {
  // The seek reports a hit as 0, so any other result means not found, and `art` is left alone.
  if (!m_pArtikel || m_pArtikel->SeekArtNr(artNr.Text()) != 0) return false;
  m_pArtikel->ToZVArtikel(art);
  return true;
}

bool CDaBa::LoadArtikelByMatch(const CQUARNString& match, CZVArtikel& art) {
  if (!m_pArtikel || m_pArtikel->SeekMatch(match.Text()) != db::kSuccess) return false;
  m_pArtikel->ToZVArtikel(art);
  return true;
}

int CDaBa::LoadArtikelByMatchExact(const CQUARNString& match, CZVArtikel& art, const CQUARNString&, int) {
  LoadArtikelByMatch(match, art);
  return 0;
}

// Shared by both article tables. An existing number is overwritten only after a yes to the
// question, otherwise kBelassen is returned and nothing is written; an unknown number gets a new
// record.
template <class Tab>
static CDaBa::SaveResult SaveArticle(Tab* table, const CZVArtikel& art, bool reindex, const QuestionSink& frage) {
  using R = CDaBa::SaveResult;
  const std::string nr = plat::TrimRight(art.m_ArtNr.Text());
  // The width is measured in Windows-1252 bytes, not in UTF-8: "Ü1" has three bytes in UTF-8 but
  // needs two places in the field. A number that is too long is refused, not cut.
  if (!table || !table->IsOpen() || nr.empty() || static_cast<int>(plat::Utf8ToCp1252(nr).size()) > Tab::kArtNrBreite)
    return R::kFehler;
  if (table->SeekArtNr(nr) == 0) {
    if (!AskOverwrite(frage)) return R::kBelassen;
    table->SetFelder(art);
    return table->Flush() == db::kSuccess ? R::kUeberschrieben : R::kFehler;
  }
  if (table->AppendBlank() != db::kSuccess) return R::kFehler;
  table->SetFelder(art);
  if (table->Flush() != db::kSuccess) return R::kFehler;
  // Reached only for a new record; overwriting returns before it, whatever `reindex` says.
  if (reindex) table->Reindex();
  return R::kAngelegt;
}

CDaBa::SaveResult CDaBa::SaveArtikel(const CZVArtikel& art, bool reindex) {
  return SaveArticle(m_pArtikel, art, reindex, m_Frage);
}

CDaBa::SaveResult CDaBa::SaveSonderart(const CZVArtikel& art, bool reindex) {
  return SaveArticle(m_pSonderart, art, reindex, m_Frage);
}

bool CDaBa::SaveMasze(std::string_view artNr, const CMaszWerte& werte) {
  const std::string nr = plat::TrimRight(artNr);
  if (!m_pMasze || !m_pMasze->IsOpen() || nr.empty() ||
      static_cast<int>(plat::Utf8ToCp1252(nr).size()) > CMASZE::kArtNrBreite)
    return false;
  // A hit leaves the found record current and it is overwritten without a question; otherwise
  // AppendBlank supplies the record that the lines below fill.
  if (!m_pMasze->SeekArtNr(nr) && m_pMasze->AppendBlank() != db::kSuccess) return false;
  CMaszWerte copy = werte;
  // The record is stored under the number passed in, trimmed on the right, even if `werte` carries
  // another one.
  copy.m_ArtNr = nr;
  m_pMasze->FromMaszWerte(copy);
  return m_pMasze->Flush() == db::kSuccess;
}

bool CDaBa::SaveZuord(int zuordNr, const CMaszNamen& namen) {
  if (!m_pZuord || !m_pZuord->IsOpen()) return false;
  // Same pattern as in SaveMasze: reuse the found record or append one, then write a copy that
  // carries the number passed in.
  if (!m_pZuord->SeekZuordNr(zuordNr) && m_pZuord->AppendBlank() != db::kSuccess) return false;
  CMaszNamen copy = namen;
  copy.m_ZuordNr = zuordNr;
  m_pZuord->FromMaszNamen(copy);
  return m_pZuord->Flush() == db::kSuccess;
}

bool CDaBa::SaveSysArti(std::string_view artNr, int sysNr, int durchm, const std::string&, bool reindex) {
  const std::string nr = plat::TrimRight(artNr);
  if (!m_pSysArti || !m_pSysArti->IsOpen() || nr.empty() ||
      static_cast<int>(plat::Utf8ToCp1252(nr).size()) > CSYSARTI::kArtNrBreite)
    return false;
  // The index must be selected before Seek, because the key built from system, article and
  // m_DURCHM fits this one. The loop goes on past deleted entries with the same key, so a deleted
  // assignment can be created again.
  m_pSysArti->SelectTag("SEARCHART");
  const std::string key = CSYSARTI::SearchArtKey(sysNr, nr, durchm);
  for (int rc = m_pSysArti->Seek(key); rc == db::kSuccess; rc = m_pSysArti->SeekNext(key))
    if (!m_pSysArti->Data()->Deleted()) return true;  // the assignment is there already
  if (m_pSysArti->AppendBlank() != db::kSuccess) return false;
  m_pSysArti->m_SYSNR.assignLong(sysNr);
  m_pSysArti->m_ARTNR.Assign(nr);
  m_pSysArti->m_DURCHM.assignLong(durchm);
  if (m_pSysArti->Flush() != db::kSuccess) return false;
  if (reindex) m_pSysArti->Reindex();
  return true;
}

template <class Tab>
static bool DeleteArticle(Tab* table, std::string_view artNr) {
  if (!table || !table->IsOpen() || table->SeekArtNr(artNr) != 0) return false;
  // The deletion counts as done once the mark is written; the outcome of packing does not change
  // the result.
  if (table->Data()->Delete() != db::kSuccess || table->Flush() != db::kSuccess) return false;
  // Packing needs the table alone; while another program has it open the record stays marked
  // deleted, which every lookup passes over.
  table->Data()->Pack();
  return true;
}

bool CDaBa::DeleteArtikel(std::string_view artNr) { return DeleteArticle(m_pArtikel, artNr); }
bool CDaBa::DeleteSonderart(std::string_view artNr) { return DeleteArticle(m_pSonderart, artNr); }

// --- cost positions ------------------------------------------------------------------------------

bool CDaBa::LoadExtra(int nummer, std::string& text, double& dm, double& euro) {
  // The outputs stay untouched when the position is not there or is marked deleted.
  if (!m_pExtra || !m_pExtra->SeekNummer(nummer) || m_pExtra->Data()->Deleted()) return false;
  m_pExtra->GetFelder(text, dm, euro);
  return true;
}

void CDaBa::GetExtraListe(std::string& liste) {
  liste.clear();
  if (!m_pExtra || !m_pExtra->IsOpen()) return;
  m_pExtra->SelectTag("PRIMKEY");
  for (int rc = m_pExtra->Top(); rc == db::kSuccess; rc = m_pExtra->Skip(1)) {
    if (m_pExtra->Data()->Deleted()) continue;
    // Each entry is followed by "|", the last one too: two positions give "A|B|". The order is
    // that of the PRIMKEY index.
    liste += m_pExtra->m_BEZEICH.MemoText() + "|";
  }
}

bool CDaBa::SaveExtra(int nummer, const std::string& text, double dm, double euro) {
  if (!m_pExtra || !m_pExtra->IsOpen()) return false;
  // A negative number asks for a new position. A number that is not found is treated the same way
  // and is not kept: with 4 as the highest, saving under 9 creates position 5.
  if (nummer < 0 || !m_pExtra->SeekNummer(nummer)) {
    // A new position continues the numbering after the highest one, so its key is never taken.
    long hoechste = 0;
    // The walk does not skip records marked deleted, so their numbers count towards the highest as
    // well. In an empty table the first position gets 1.
    m_pExtra->SelectTag("PRIMKEY");
    for (int rc = m_pExtra->Top(); rc == db::kSuccess; rc = m_pExtra->Skip(1))
      hoechste = std::max(hoechste, m_pExtra->m_NUMMER.Long());
    if (m_pExtra->AppendBlank() != db::kSuccess) return false;
    m_pExtra->m_NUMMER.assignLong(hoechste + 1);
  }
  m_pExtra->SetFelder(text, dm, euro);
  return m_pExtra->Flush() == db::kSuccess;
}

// Deleting 2 out of 1, 2, 3, 4 leaves 3 and 4 renumbered as 2 and 3, so numbers a caller has kept
// may no longer fit afterwards. The renumbering also runs when nothing was deleted; the result
// tells only about the deletion.
bool CDaBa::DeleteExtra(int nummer) {
  if (!m_pExtra || !m_pExtra->IsOpen()) return false;
  bool deleted = false;
  if (m_pExtra->SeekNummer(nummer) && m_pExtra->Data()->Delete() == db::kSuccess && m_pExtra->Flush() == db::kSuccess) {
    deleted = true;
    m_pExtra->Data()->Pack();
  }
  // Renumber the live positions 1..N in number order. Their order is taken first, so the changing
  // keys cannot disturb the walk.
  std::vector<long> order;
  // The record numbers are collected after packing, since packing moves records up and would make
  // earlier ones point elsewhere.
  m_pExtra->SelectTag("PRIMKEY");
  for (int rc = m_pExtra->Top(); rc == db::kSuccess; rc = m_pExtra->Skip(1))
    if (!m_pExtra->Data()->Deleted()) order.push_back(m_pExtra->RecNo());
  long n = 0;
  for (long rec : order) {
    // A record that cannot be reached is passed over before n is raised, so it uses up no number.
    if (m_pExtra->Go(rec) != db::kSuccess) continue;
    m_pExtra->m_NUMMER.assignLong(++n);
    m_pExtra->Flush();
  }
  return deleted;
}
