/*
 * Reads, saves and deletes catalogue articles together with their assignments to systems and
 * diameters and their dimension labels. Saving runs in phases: checks, then the rewrite of the
 * article opened under its former number, then a walk over the selected pairs of system and
 * diameter that adds what is missing. Deleting works from the other end, removing the marked
 * assignments first and the article only when none remains. All of this moves the shared table
 * cursors of CDaBa, so assignments are collected by record number before any of them is changed.
 */
#include "tender/ui/core/article_store.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/helpers.h"
#include "platform/dbase/table.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/model/currency.h"

namespace velkui {

namespace {

// The entry for "no kind"; ArtOhneSatz treats it like an empty text, so no label set is created
// for it.
constexpr const char* kKeineArt = "---";
// The editor's controls that a refusal gives the focus.
constexpr int kFeldArtNr = 1022, kFeldPreis = 1011;
// In the order of the dimensions in CMaszWerte, so index i gives the control of dimension i. The
// ids are not consecutive: 1043 is followed by 1047.
constexpr int kFelderMasse[CMaszWerte::kAnzahl] = {1038, 1039, 1040, 1041, 1042, 1043, 1047, 1048, 1049, 1050};
constexpr double kPreisMax = 99999.99, kMassMax = 1000.0;

std::string Getrimmt(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// The display text of an assignment's system: manufacturer, a blank, name.
std::string SystemText(CDaBa& db, int sysNr) {
  CSystem system;
  // An empty text stands for a system that cannot be loaded; Markiert and Zuordnungen both rely on
  // that.
  if (!db.LoadSystem(sysNr, system)) return {};
  return system.Text(0);
}

// The record number lets a caller return to the assignment after the cursor has moved on.
struct CZuordnung {
  long satz;
  int sysNr;
  int durchm;
};

// Every assignment whose number is exactly `artNr`, collected before anything changes them.
std::vector<CZuordnung> ZuordnungenVon(CDaBa& db, const std::string& artNr) {
  std::vector<CZuordnung> liste;
  CSYSARTI* t = db.m_pSysArti;
  if (t == nullptr || !t->IsOpen() || artNr.empty() || t->SeekArtNr(artNr) != 0) return liste;
  // The seek stands on the first record of the number; the walk counts on equal numbers lying
  // together and ends at the first different one. Deleted records are passed over without ending
  // it.
  for (; !t->Eof() && Str4ToCString(t->m_ARTNR) == artNr; t->Skip(1))
    if (!t->Data()->Deleted()) liste.push_back({t->RecNo(), t->m_SYSNR.Int(), t->m_DURCHM.Int()});
  return liste;
}

// An assignment is marked only if both its system and its diameter are selected. The comparison
// uses display texts, so the selection must hold diameters as DurchmesserText writes them, 80 as
// "080".
bool Markiert(CDaBa& db, const CZuordnung& z, const CArtikelSatz& satz) {
  const std::string system = SystemText(db, z.sysNr);
  return !system.empty() && std::count(satz.systeme.begin(), satz.systeme.end(), system) > 0 &&
         std::count(satz.durchmesser.begin(), satz.durchmesser.end(), DurchmesserText(z.durchm)) > 0;
}

// The next free label set number: the last one + 1 (1 for an empty table).
int NaechsteZuordNr(CDaBa& db) {
  CZUORD* t = db.m_pZuord;
  // The whole table is searched for the maximum, as the records need not be in the order of their
  // numbers: 3, 7 and 5 give 8. Deleted records do not count; with 7 deleted the result is 6.
  int hoechste = 0;
  if (t == nullptr || !t->IsOpen()) return 1;
  t->SelectTag("");
  for (int rc = t->Top(); rc == plat::dbase::kSuccess && !t->Eof(); rc = t->Skip(1))
    if (!t->Data()->Deleted()) hoechste = std::max(hoechste, t->m_ZUORDNR.Int());
  return hoechste + 1;
}

// The two prices in whole cents by the document's currency.
void Preise(double preis, bool inEuro, int& dmCent, int& euroCent) {
  // The price in the document's currency is kept as entered and only the other one is converted
  // and rounded. The cents are rounded, not cut off, because 19.99 * 100 lies just below 1999 in
  // floating point.
  const double dm = inEuro ? RoundTo(preis * velk::kDmProEuro, 100) : preis;
  const double euro = inEuro ? preis : RoundTo(preis / velk::kDmProEuro, 100);
  dmCent = static_cast<int>(std::llround(dm * 100.0));
  euroCent = static_cast<int>(std::llround(euro * 100.0));
}

// A missing or closed table counts as not writable. The table's own flag and the file's permission
// are both asked, as either can forbid writing.
bool Beschreibbar(const CTabBase* t) {
  if (t == nullptr || !t->IsOpen() || t->Data() == nullptr) return false;
  if (t->Data()->IsReadOnly()) return false;
  return ::access(t->Data()->FilePath().c_str(), W_OK) == 0;
}

CSpeicherung Abgelehnt(std::string meldung, int feld) {
  CSpeicherung e;
  e.meldung = std::move(meldung);
  e.feld = feld;
  return e;
}

// The checks of the fields before anything is written: the limits of price and dimensions.
bool FelderPruefen(const CArtikelSatz& satz, CSpeicherung& e) {
  // Written as a negated range test so that NaN is refused too, since every comparison with it is
  // false. The dimensions below are tested in the same way.
  if (!(satz.preis >= 0.0 && satz.preis <= kPreisMax)) {
    e = Abgelehnt(plat::Format("Stückpreis: Wert von 0,00 bis %s", "99999,99"), kFeldPreis);
    return false;
  }
  for (int i = 0; i < CMaszWerte::kAnzahl; ++i) {
    const double w = satz.werte.m_M[static_cast<std::size_t>(i)].m_dWert;
    if (!(w >= 0.0 && w <= kMassMax)) {
      e = Abgelehnt(
          plat::Format("%s: Wert von 0 bis 1000 mm", satz.namen.m_M[static_cast<std::size_t>(i)].Text().c_str()),
          kFelderMasse[i]);
      return false;
    }
  }
  return true;
}

// The names record with its empty labels set to their defaults.
CMaszNamen MitStandardnamen(const CMaszNamen& namen) {
  // Works on a copy, so the caller's record keeps its empty labels. A label of blanks counts as
  // empty.
  CMaszNamen n = namen;
  for (int i = 0; i < CMaszNamen::kAnzahl; ++i)
    if (Getrimmt(n.m_M[static_cast<std::size_t>(i)].Text()).empty())
      n.m_M[static_cast<std::size_t>(i)] = StandardMassname(i);
  return n;
}

bool ArtOhneSatz(const std::string& art) {
  const std::string a = Getrimmt(art);
  return a.empty() || a == kKeineArt;
}

}  // namespace

std::string StandardMassname(int i) { return "Maß " + std::to_string(i + 1); }

// Only a default label gets a keyboard mnemonic, placed before its last digit: "Maß 3" becomes
// "Maß &3" and "Maß 10" becomes "Maß 1&0". A label of the user's own is returned as it is.
std::string MassLabel(const std::string& name, int i) {
  const std::string standard = StandardMassname(i);
  if (name != standard) return name;
  std::string s = standard;
  s.insert(s.size() - 1, "&");
  return s;
}

// Padding to three digits makes the texts sort like the numbers: 80 gives "080", which comes
// before "130".
std::string DurchmesserText(int durchm) {
  std::string s = std::to_string(durchm);
  if (s.size() < 3) s.insert(0, 3 - s.size(), '0');
  return s;
}

// Leaves out the same texts as Zuordnungen does: empty ones and those beginning with "@".
std::vector<std::string> SystemEintraege(const CSystemVector& systeme) {
  std::vector<std::string> liste;
  for (const CSystem& s : systeme)
    if (const std::string t = s.Text(0); !t.empty() && t[0] != '@') liste.push_back(t);
  return liste;
}

// Each system stores its diameters as one text separated by "|". The set merges duplicates and
// sorts: "80|130" and "130|150" together give "080", "130", "150". A selected text whose system
// cannot be loaded adds nothing.
std::vector<std::string> DurchmesserDerSysteme(CDaBa& db, const CSystemVector& systeme,
                                               const std::vector<std::string>& gewaehlt) {
  std::set<std::string> menge;
  for (const std::string& text : gewaehlt) {
    CSystem system;
    if (!db.LoadSystem(systeme.FindSysNr(text), system)) continue;
    std::string rest = system.m_Durchm.Text();
    while (true) {
      const auto p = rest.find('|');
      // Without a further separator p is npos, and substr then takes the whole rest, which is the
      // last piece.
      std::string stueck = Getrimmt(rest.substr(0, p));
      if (!stueck.empty()) {
        if (stueck.size() < 3) stueck.insert(0, 3 - stueck.size(), '0');
        menge.insert(stueck);
      }
      if (p == std::string::npos) break;
      rest.erase(0, p + 1);
    }
  }
  return {menge.begin(), menge.end()};
}

// Returns the number of the first label set that bears this kind and can be loaded, with empty
// labels filled in. Otherwise the result is -1 and namen is a fresh record holding only the kind,
// so the caller's former labels are replaced in either case.
int LadeBauteilart(CDaBa& db, const std::string& art, CMaszNamen& namen) {
  const std::string gesucht = Getrimmt(art);
  CZUORD* t = db.m_pZuord;
  if (!gesucht.empty() && t != nullptr && t->IsOpen()) {
    t->SelectTag("");
    for (int rc = t->Top(); rc == plat::dbase::kSuccess && !t->Eof(); rc = t->Skip(1)) {
      if (t->Data()->Deleted() || Getrimmt(Str4ToCString(t->m_BEZEICH)) != gesucht) continue;
      const int nr = t->m_ZUORDNR.Int();
      if (db.LoadZuord(nr, namen)) {
        namen = MitStandardnamen(namen);
        return nr;
      }
    }
  }
  namen = CMaszNamen();
  namen.m_Bezeich = CQUARNString(art);
  return -1;
}

// The two lists are filled independently and do not keep the pairing: assignments A/130 and B/150
// give the systems A, B and the diameters 130, 150.
void Zuordnungen(CDaBa& db, const std::string& artNr, std::vector<std::string>& systeme,
                 std::vector<std::string>& durchmesser) {
  systeme.clear();
  durchmesser.clear();
  for (const CZuordnung& z : ZuordnungenVon(db, artNr)) {
    const std::string s = SystemText(db, z.sysNr);
    if (!s.empty() && s[0] != '@' && std::count(systeme.begin(), systeme.end(), s) == 0) systeme.push_back(s);
    const std::string d = DurchmesserText(z.durchm);
    if (std::count(durchmesser.begin(), durchmesser.end(), d) == 0) durchmesser.push_back(d);
  }
}

// sysNr is set even when the answer is false. The diameters are compared as numbers, so blanks and
// leading zeros in the stored text do not matter.
bool SystemHatDurchmesser(CDaBa& db, const CSystemVector& systeme, const std::string& text, int durchm, int& sysNr) {
  sysNr = systeme.FindSysNr(text);
  CSystem system;
  if (!db.LoadSystem(sysNr, system)) return false;
  std::string rest = system.m_Durchm.Text();
  while (true) {
    const auto p = rest.find('|');
    if (static_cast<int>(plat::AtoI(Getrimmt(rest.substr(0, p)))) == durchm) return true;
    if (p == std::string::npos) return false;
    rest.erase(0, p + 1);
  }
}

// An empty result means that every table asked for can be written. The names must stay in the
// order of the table list, as both are read with the same index.
std::string NichtBeschreibbar(CDaBa& db, bool mitMassen) {
  std::vector<const CTabBase*> tabellen = {db.m_pArtikel, db.m_pSysArti};
  if (mitMassen) {
    tabellen.push_back(db.m_pMasze);
    tabellen.push_back(db.m_pZuord);
  }
  const char* namen[] = {"ARTIKEL", "SYSARTI", "MASZE", "ZUORD"};
  std::string liste;
  for (std::size_t i = 0; i < tabellen.size(); ++i)
    if (!Beschreibbar(tabellen[i])) liste += (liste.empty() ? "" : ", ") + std::string(namen[i]);
  return liste;
}

CSpeicherung SpeichereArtikel(CDaBa& db, const CSystemVector& systeme, const CArtikelSatz& satz, bool inEuro) {
  CSpeicherung e;
  // Every check first: nothing is written when one refuses.
  if (!FelderPruefen(satz, e)) return e;
  const std::string artNr = Getrimmt(satz.artNr);
  const std::string vorher = Getrimmt(satz.vorherArtNr);
  const bool umbenannt = !satz.neu && artNr != vorher;
  // Only a changed number is looked up, since an unchanged one would find the article's own
  // record.
  if (umbenannt && !artNr.empty() && db.m_pArtikel != nullptr && db.m_pArtikel->SeekArtNr(artNr) == 0)
    return Abgelehnt("Artikelnummer existiert bereits!", kFeldArtNr);
  // This also establishes that all four tables are open, so the code below uses their pointers
  // without testing them.
  if (const std::string gesperrt = NichtBeschreibbar(db, true); !gesperrt.empty())
    return Abgelehnt("Der Katalog kann nicht geschrieben werden (Tabelle " + gesperrt + ").", 0);

  int dmCent = 0, euroCent = 0;
  Preise(satz.preis, inEuro, dmCent, euroCent);
  const CMaszNamen namen = MitStandardnamen(satz.namen);
  CMaszWerte werte = satz.werte;
  int zuordNr = satz.zuordNr;

  // The record is found under its former number and the new one is written into it, so renaming
  // keeps the record instead of adding a second one.
  if (!satz.neu && !vorher.empty() && db.m_pArtikel->SeekArtNr(vorher) == 0) {
    CARTIKEL& a = *db.m_pArtikel;
    a.m_ARTNR.Assign(artNr);
    a.m_SYSNR.assignLong(satz.sysNr);
    a.m_ARTBEZ1.Assign(satz.bez1);
    a.m_ARTBEZ2.Assign(satz.bez2);
    a.m_MATCH.Assign(satz.match);
    a.m_SORT.Assign(satz.sort);
    a.m_ARTGR.assignLong(satz.artGr);
    a.m_VKPREIS.assignDouble(dmCent / 100.0);
    a.m_EURO.assignDouble(euroCent / 100.0);
    if (a.Flush() != plat::dbase::kSuccess) return Abgelehnt("Der Artikel konnte nicht gespeichert werden.", 0);
    // The label set: the kind's, else the one the article's dimensions name, else a new one for a
    // named kind.
    // The set the stored dimensions name counts only while the kind is still its kind: a kind
    // typed anew is a set of its own, never written over another kind's.
    if (zuordNr < 1) {
      // The lookup uses the former number, because the stored dimensions still carry it at this
      // point; they are saved under the new one below.
      CMaszWerte gespeichert;
      CMaszNamen alt;
      if (db.LoadMasze(vorher, gespeichert) && gespeichert.m_ZuordNr >= 1 && db.LoadZuord(gespeichert.m_ZuordNr, alt) &&
          Getrimmt(alt.m_Bezeich.Text()) == Getrimmt(namen.m_Bezeich.Text()))
        zuordNr = gespeichert.m_ZuordNr;
    }
    if (zuordNr < 1 && !ArtOhneSatz(namen.m_Bezeich.Text())) zuordNr = NaechsteZuordNr(db);
    if (zuordNr >= 1) {
      werte.m_ZuordNr = zuordNr;
      db.SaveZuord(zuordNr, namen);
      db.SaveMasze(artNr, werte);
    }
    // The marked assignments follow the new number; collected first, as renaming moves them in
    // the number order.
    if (umbenannt) {
      for (const CZuordnung& z : ZuordnungenVon(db, vorher)) {
        if (!Markiert(db, z, satz) || db.m_pSysArti->Go(z.satz) != plat::dbase::kSuccess) continue;
        db.m_pSysArti->m_ARTNR.Assign(artNr);
        if (db.m_pSysArti->Flush() == plat::dbase::kSuccess) ++e.zuordnungen;
      }
    }
  }

  // The selected pairs: the article when it is not there yet, and one assignment per pair.
  if (!artNr.empty() && !Getrimmt(satz.bez1).empty()) {
    bool artikelDa = !satz.neu;
    // Every combination of the selected systems and diameters is tried, and those a system does
    // not offer are skipped. If A has 130 and 150 but B only 150, selecting both systems and both
    // diameters leaves three pairs.
    for (const std::string& system : satz.systeme) {
      for (const std::string& durchmText : satz.durchmesser) {
        const int durchm = static_cast<int>(plat::AtoI(durchmText));
        int sysNr = -1;
        if (!SystemHatDurchmesser(db, systeme, system, durchm, sysNr)) continue;
        // For a new article the first valid pair goes to SaveArtikel even if the number exists, so
        // that SaveArtikel decides about overwriting. From then on, and for an opened article,
        // only the seek decides, so the article is not saved again for each pair.
        if (!artikelDa || db.m_pArtikel->SeekArtNr(artNr) != 0) {
          artikelDa = true;
          CZVArtikel art;
          art.m_ArtNr = CQUARNString(artNr);
          art.m_ArtBez1 = CQUARNString(satz.bez1);
          art.m_ArtBez2 = CQUARNString(satz.bez2);
          art.m_Match = CQUARNString(satz.match);
          art.m_Sort = CQUARNString(satz.sort);
          // The article record itself takes system and diameter from the pair that caused it to be
          // saved.
          art.m_SysNr = sysNr;
          art.m_Durchm = durchm;
          art.m_ArtGr = satz.artGr;
          art.m_PreisDM = dmCent;
          art.m_PreisEuro = euroCent;
          const CDaBa::SaveResult r = db.SaveArtikel(art, true);
          if (r == CDaBa::SaveResult::kAngelegt) {
            ++e.artikelAngelegt;
            // A new article is offered by the searches: they list only articles with ENABLE 1.
            if (db.m_pArtikel->SeekArtNr(artNr) == 0) {
              db.m_pArtikel->m_ENABLE.assignLong(1);
              db.m_pArtikel->Flush();
            }
          }
          if (r == CDaBa::SaveResult::kUeberschrieben) e.artikelUeberschrieben = true;
          const bool geschrieben = r == CDaBa::SaveResult::kAngelegt || r == CDaBa::SaveResult::kUeberschrieben;
          if (geschrieben && !ArtOhneSatz(namen.m_Bezeich.Text())) {
            CMaszNamen gespeichert;
            // Articles of the same kind share one label set: a set found under the name is used as
            // stored, and the labels passed in are saved only when a new one has to be created.
            int nr = LadeBauteilart(db, namen.m_Bezeich.Text(), gespeichert);
            if (nr < 1) {
              nr = NaechsteZuordNr(db);
              db.SaveZuord(nr, namen);
            }
            werte.m_ZuordNr = nr;
            db.SaveMasze(artNr, werte);
          }
        }
        // Runs for each valid pair, also when the article was already there.
        if (db.SaveSysArti(artNr, sysNr, durchm, "", true)) ++e.zuordnungen;
      }
    }
  }
  // Also reached when the number or designation is blank or no pair was valid, so ok alone does
  // not mean that a record was written.
  e.ok = true;
  return e;
}

CSpeicherung LoescheArtikel(CDaBa& db, const CArtikelSatz& satz) {
  // The article as opened; a new article's typed number.
  const std::string artNr = Getrimmt(satz.neu ? satz.artNr : satz.vorherArtNr);
  // Without a number there is nothing to delete, which counts as success.
  if (artNr.empty()) {
    CSpeicherung e;
    e.ok = true;
    return e;
  }
  if (const std::string gesperrt = NichtBeschreibbar(db, false); !gesperrt.empty())
    return Abgelehnt("Der Katalog kann nicht geschrieben werden (Tabelle " + gesperrt + ").", 0);
  CSpeicherung e;
  const std::vector<CZuordnung> alle = ZuordnungenVon(db, artNr);
  for (const CZuordnung& z : alle) {
    if (!Markiert(db, z, satz) || db.m_pSysArti->Go(z.satz) != plat::dbase::kSuccess) continue;
    if (db.m_pSysArti->Data()->Delete() == plat::dbase::kSuccess) ++e.zuordnungen;
  }
  // Delete only marks the records. Pack removes them and renumbers the rest, so it has to wait
  // until the loop has finished with the collected record numbers.
  if (e.zuordnungen > 0) {
    db.m_pSysArti->Flush();
    db.m_pSysArti->Data()->Pack();
  }
  // The assignments are read again: one that was not marked keeps the article in the catalogue,
  // while an article without any is deleted at once.
  if (ZuordnungenVon(db, artNr).empty()) e.artikelGeloescht = db.DeleteArtikel(artNr);
  e.ok = true;
  return e;
}

}  // namespace velkui
