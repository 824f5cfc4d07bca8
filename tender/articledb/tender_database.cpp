#include "tender/articledb/tender_database.h"

#include <filesystem>
#include <system_error>

#include "foundation/database.h"
#include "foundation/db_structure_upgrade.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/articledb/article_tables.h"
#include "tender/articledb/database_folder.h"

namespace db = plat::dbase;

namespace {

constexpr unsigned kIdsTabelleOhne = 30704;

}  // namespace

// --- ADRESSE -------------------------------------------------------------------------------------

const CTabLayout& CTabVelkAdresse::Layout() {
  // The calculation program's address book with the customer number behind its last column: one
  // file serves both programs, and the table upgrade adds the column to an older file.
  static const CTabLayout layout = [] {
    CTabLayout l = CTabAdresse::Layout();
    l.fields.push_back({"KUNDENNR", 'C', 50, 0});
    return l;
  }();
  return layout;
}

CTabVelkAdresse::CTabVelkAdresse(db::Context& ctx, const std::string& path)
    : CTabVelkAdresse(ctx, path, FindTableFile(path).empty()) {}

CTabVelkAdresse::CTabVelkAdresse(db::Context& ctx, const std::string& path, bool neu)
    : CTabAdresse(ctx, path, Layout()), m_bIndexNeu(IsOpen() && (neu || IndexRebuilt())) {}

// --- ZNTANWENDER ---------------------------------------------------------------------------------

const CTabLayout& CTabVelkAnwender::Layout() {
  // The user key leads the tender program's file; the table upgrade adds it to an older one.
  static const CTabLayout layout = [] {
    CTabLayout l = CTabAnwender::Layout();
    l.fields.insert(l.fields.begin(), {"SNR", 'C', 16, 0});
    return l;
  }();
  return layout;
}

CTabVelkAnwender::CTabVelkAnwender(db::Context& ctx, const std::string& path) : CTabAnwender(ctx, path, Layout()) {}

// --- PLZORT --------------------------------------------------------------------------------------

const CTabLayout& CVelkTabPlzOrt::Layout() {
  // The places without the picture, place number and supplier that only the calculation
  // program's printout shows, and so without the index over the place number.
  static const CTabLayout layout = [] {
    CTabLayout l = CTabPlzOrt::Layout();
    std::erase_if(l.fields,
                  [](const db::FieldDef& f) { return f.name == "JPG" || f.name == "ID" || f.name == "LIEFER"; });
    std::erase_if(l.tags, [](const db::TagDef& t) { return t.name == "ID"; });
    return l;
  }();
  return layout;
}

CVelkTabPlzOrt::CVelkTabPlzOrt(db::Context& ctx, const std::string& path) : CTabPlzOrt(ctx, path, Layout()) {}

bool CVelkTabPlzOrt::FillComboBox(const std::string& plz, std::string& ort, CTabListSink& list) {
  list.ResetContent();
  for (bool found = SeekPlz(plz); found; found = NextPlz(plz)) list.AddString(Str4ToCString(m_ORT));
  if (!ort.empty() || list.GetCount() == 0) return false;
  ort = list.GetText(0);
  list.SetCurSel(0);
  return true;
}

double CVelkTabPlzOrt::LookupPlz(const std::string& plz, const std::string& ort, std::string* land) {
  if (land) land->clear();
  for (bool found = SeekPlz(plz); found; found = NextPlz(plz)) {
    if (Str4ToCString(m_ORT) != ort) continue;
    if (land) *land = Str4ToCString(m_LAND);
    return m_GEOH.Double();
  }
  return kNichtGefunden;
}

// --- BEMERKUN ------------------------------------------------------------------------------------

std::string CTabVelkBemerkung::GetText(const std::string& key) {
  std::string text;
  if (!IsOpen()) return text;
  SelectTag({});
  for (int rc = Top(); rc == db::kSuccess; rc = Skip(1))
    if (!Data()->Deleted() && Str4ToCString(m_MATCH) == key) text = m_BEMERKUNG.MemoText();
  return text;
}

// --- CVELKDatenbank ------------------------------------------------------------------------------

namespace {

// The tables the tender program writes (addresses, users, remarks), by file name in capitals.
bool GeschriebeneTabelle(std::string name) {
  const std::size_t punkt = name.find('.');
  if (punkt != std::string::npos) name.resize(punkt);
  name = plat::ToUpper(name);
  return name == "ADRESSE" || name == "ZNTANWENDER" || name == "BEMERKUN";
}

std::string DateiName(const std::string& pfad) {
  const std::size_t slash = pfad.rfind('/');
  return slash == std::string::npos ? pfad : pfad.substr(slash + 1);
}

// A table of the user's data, read-only when this user may not write it (see NurLesbareTabelle).
template <class T>
std::unique_ptr<T> OeffneTabelle(db::Context& ctx, const std::string& pfad) {
  db::SettingsGuard einstellungen(ctx);
  ctx.readOnly = ctx.readOnly || NurLesbareTabelle(pfad);
  return std::make_unique<T>(ctx, pfad);
}

}  // namespace

CVELKDatenbank::CVELKDatenbank() : m_strOrdner(ReadVelkDbOrdner().ordner) {
  // A written table of an installation this user may not write is copied into the user's own
  // folder at its first change, and the change goes there; the catalogue tables stay read-only.
  copyOnWrite = [this](const std::string& dbfPfad) -> std::string {
    if (!GeschriebeneTabelle(DateiName(dbfPfad))) return {};
    const std::string ordner = EigenerOrdner();
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    if (ec) return {};
    std::filesystem::permissions(ordner, std::filesystem::perms::owner_all, ec);
    return ordner;
  };
}

std::string CVELKDatenbank::EigenerOrdner() const {
  return m_strEigenerOrdner.empty() ? plat::UserConfigFolder() + "/velkdaten" : m_strEigenerOrdner;
}

std::string CVELKDatenbank::TabellenPfad(const std::string& name) const {
  const std::string pfad = m_strOrdner + "/" + name;
  // the user's own copy, once there is one, of a table the user may not write where it is
  if (!NurLesbareTabelle(pfad)) return pfad;
  const std::string kopie = EigenerOrdner() + "/" + name;
  return FindTableFile(kopie).empty() ? pfad : kopie;
}

CVELKDatenbank::~CVELKDatenbank() { DeleteTables(); }

void CVELKDatenbank::DeleteTables() {
  m_pAdresse = nullptr;
  m_pBemerkung = nullptr;
  m_pAnwender = nullptr;
  m_pPlzOrt = nullptr;
  m_adresse.reset();
  m_bemerkung.reset();
  m_anwender.reset();
  m_plzOrt.reset();
}

void CVELKDatenbank::Report(const std::string& table) {
  // The table base has shown why the table did not open; this records that the program goes on
  // without it (errorText), for the caller's summary.
  m_bNichtVerfuegbar = true;
  Fail(db::kErrOpen, FormatString(kIdsTabelleOhne, {m_strOrdner + "/" + table}), false);
}

CVelkDbOpenResult CVELKDatenbank::OpenDatabase() {
  CVelkDbOpenResult result;
  DeleteTables();
  m_bNichtVerfuegbar = false;
  std::error_code ec;
  std::filesystem::create_directories(m_strOrdner, ec);

  {
    CModifyDBStruk upgrade(*this);
    const bool rebuilt =
        upgrade.Modify(GetAdressePfad(), CTabVelkAdresse::Layout().fields, &CTabVelkAdresse::Layout().tags);
    m_adresse = OeffneTabelle<CTabVelkAdresse>(*this, GetAdressePfad());
    if (rebuilt && m_adresse->IsOpen()) m_adresse->m_bIndexNeu = true;
  }
  m_pAdresse = m_adresse.get();
  if (!m_adresse->IsOpen()) {
    Report("ADRESSE");
    result.fehlend.emplace_back("ADRESSE");
  }
  {
    CModifyDBStruk upgrade(*this);
    const std::vector<db::TagDef> keineTags;
    upgrade.Modify(GetAnwenderPfad(), CTabVelkAnwender::Layout().fields, &keineTags);
  }
  m_anwender = OeffneTabelle<CTabVelkAnwender>(*this, GetAnwenderPfad());
  m_pAnwender = m_anwender.get();
  if (!m_anwender->IsOpen()) {
    Report("ZNTANWENDER");
    result.fehlend.emplace_back("ZNTANWENDER");
  }
  m_plzOrt = OeffneTabelle<CVelkTabPlzOrt>(*this, m_strOrdner + "/PLZORT");
  m_pPlzOrt = m_plzOrt.get();
  if (!m_plzOrt->IsOpen()) {
    Report("PLZORT");
    result.fehlend.emplace_back("PLZORT");
  }
  return result;
}

bool CVELKDatenbank::OpenAdresse(bool open) {
  if (!open) {
    m_pAdresse = nullptr;
    m_adresse.reset();
    return false;
  }
  if (!m_adresse) {
    m_adresse = OeffneTabelle<CTabVelkAdresse>(*this, GetAdressePfad());
    m_pAdresse = m_adresse.get();
    if (!m_adresse->IsOpen()) Report("ADRESSE");
  }
  if (m_adresse->IsOpen() && m_adresse->m_bIndexNeu) {
    m_adresse->m_bIndexNeu = false;
    RebuildSoundex();
  }
  return m_adresse->IsOpen();
}

bool CVELKDatenbank::OpenBemerkung(bool open) {
  if (!open) {
    m_pBemerkung = nullptr;
    m_bemerkung.reset();
    return false;
  }
  if (!m_bemerkung) {
    m_bemerkung = OeffneTabelle<CTabVelkBemerkung>(*this, TabellenPfad("BEMERKUN"));
    m_pBemerkung = m_bemerkung.get();
    if (!m_bemerkung->IsOpen()) Report("BEMERKUN");
  }
  return m_bemerkung->IsOpen();
}

void CVELKDatenbank::RebuildSoundex() {
  if (!m_adresse || !m_adresse->IsOpen()) return;
  m_adresse->SelectTag({});
  for (int rc = m_adresse->Top(); rc == db::kSuccess; rc = m_adresse->Skip(1)) {
    m_adresse->m_NAME1_SOUN.Assign(CDatenbank::NamePhoneticKey(Str4ToCString(m_adresse->m_NAME1)));
    m_adresse->Flush();
  }
  m_adresse->Reindex();
  m_adresse->SelectTag("PRIMARY");
}
