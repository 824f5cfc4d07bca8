/*
 * Turns article data into plain list rows and brings a chosen row back into a section. Rows come
 * from the section's lines, a walk over the article table or a query per system; the database
 * paths share DatenbankZeile and finish in SortiereZeilen. A database row carries its record
 * number and a section row is found again by its key, so a take-over looks its source up anew. The
 * database functions move the shared record positions of CDaBa, so a caller cannot count on the
 * current record afterwards. UebernahmeDatenbank prepares a free line first, and a failed read
 * leaves the section as it was.
 */
#include "tender/ui/core/quick_selection.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "platform/dbase/table.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/article_records.h"
#include "tender/model/currency.h"
#include "tender/model/document_sections.h"
#include "tender/model/line_slot.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/combo_helper.h"

namespace velkui {

namespace {

// The "all" entry of the system and diameter combos.
std::string Alle() { return LoadString(15); }

// Folds the ASCII letters A to Z and leaves other bytes alone, so the result does not depend on
// the locale and an umlaut keeps its case.
std::string Klein(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// An empty `anfang` matches every text, so SucheZeile with an empty text returns row 0 of a
// non-empty list.
bool BeginntMit(std::string_view text, std::string_view anfang) {
  if (anfang.size() > text.size()) return false;
  return Klein(text.substr(0, anfang.size())) == Klein(anfang);
}

// Bytes are compared as unsigned so that values above 127 sort after ASCII whatever the sign of
// char. A text that is the beginning of another comes first: "12" before "120", but "100" before
// "20", because digits are not read as numbers.
int Vergleiche(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// The system texts of the SYSTEMS table by number, looked up once per number.
class CSystemNamen {
 public:
  explicit CSystemNamen(CDaBa& db) : m_Db(db) {}
  const std::string& Name(int sysNr) {
    auto it = m_Namen.find(sysNr);
    // An empty text is stored as well, so a number without a name, or a closed table, is not asked
    // for again during the life of this object.
    if (it == m_Namen.end()) {
      std::string text;
      if (m_Db.m_pSystems != nullptr && m_Db.m_pSystems->IsOpen()) text = m_Db.m_pSystems->GetSystemText(sysNr);
      it = m_Namen.emplace(sysNr, text).first;
    }
    return it->second;
  }
  // Without a SYSTEMS table no system counts as offered, which leaves the list of
  // ZeilenAusDatenbank empty.
  bool Angeboten(int sysNr) {
    auto it = m_Angeboten.find(sysNr);
    if (it == m_Angeboten.end()) {
      const bool an = m_Db.m_pSystems != nullptr && m_Db.m_pSystems->IsEnabled(sysNr, m_Db.AlleSysteme());
      it = m_Angeboten.emplace(sysNr, an).first;
    }
    return it->second;
  }

 private:
  CDaBa& m_Db;
  std::map<int, std::string> m_Namen;
  std::map<int, bool> m_Angeboten;
};

// The designation a database row shows: ARTBEZ1, or the supplement memo when it is empty.
std::string Bezeichnung(const CARTIKEL& art) {
  std::string bez = Str4ToCString(art.m_ARTBEZ1);
  if (bez.empty()) bez = art.m_ZUSATZ.MemoText();
  return bez;
}

// The row of the current ARTIKEL record; false when the record is not listed.
bool DatenbankZeile(CARTIKEL& art, CSystemNamen& namen, bool inEuro, bool mitBezeichnungen, CAuswahlZeile& z) {
  // The callers reuse one row and move it away after a hit, so it must be reset here. After a
  // false return it is partly filled and must not be listed.
  z = CAuswahlZeile{};
  z.daten.text1 = Str4ToCString(art.m_ARTNR);
  z.bezeichnung = Bezeichnung(art);
  if (z.bezeichnung.empty() || z.daten.text1 == CARTIKEL::kVersionArtNr) return false;
  // The system search leaves text2 and text3 empty; the list still shows a designation, because
  // column 2 reads `bezeichnung`.
  if (mitBezeichnungen) {
    z.daten.text2 = Str4ToCString(art.m_ARTBEZ1);
    z.daten.text3 = Str4ToCString(art.m_ARTBEZ2);
  }
  z.daten.text4 = Str4ToCString(art.m_MATCH);
  z.daten.text5 = Str4ToCString(art.m_SORT);
  z.daten.nummer = 1.0;
  z.daten.satz = art.RecNo();
  z.durchm = art.m_DURCHM.Int();
  z.system = namen.Name(art.m_SYSNR.Int());
  z.preis = PreisText(AnzeigePreis(art.m_EURO.Double(), inEuro));
  return true;
}

// Reading goes through a const reference. The take-overs call get() on a slot just for the line
// they are about to change.
const CVelkArtikel& Lesen(const velk::Zeilenplatz& platz) { return *platz; }

}  // namespace

// Column 0 is also the text SucheZeile compares, so search and display must use the same `modus`.
// The system mode shows the article number first, like the number mode.
std::string CAuswahlZeile::Spalte(int spalte, int modus) const {
  const bool matchZuerst = modus == kModusMatchcode;
  switch (spalte) {
    case 0: return matchZuerst ? daten.text4 : daten.text1;
    case 1: return matchZuerst ? daten.text1 : daten.text4;
    case 2: return bezeichnung;
    case 3: return system;
    case 4: return plat::Format("%d", durchm);
    case 5: return preis;
    default: return {};
  }
}

std::string PreisText(double preis) {
  std::string s = plat::Format("%.2f", preis);
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

// With `inEuro` false, 10.00 becomes 19.5583 and is rounded to 19.56.
double AnzeigePreis(double euro, bool inEuro) { return inEuro ? euro : RoundTo(euro * velk::kDmProEuro, 100); }

std::vector<CAuswahlZeile> ZeilenAusAbschnitt(const CVelkAbschnitt& abschnitt) {
  std::vector<CAuswahlZeile> zeilen;
  zeilen.reserve(abschnitt.Artikel.size());
  for (const auto& platz : abschnitt.Artikel) {
    const CVelkArtikel& a = Lesen(platz);
    CAuswahlZeile z;
    z.daten.text1 = a.ArtNr.m_strWert;
    z.daten.text2 = a.Bezeichnung1.m_strWert;
    z.daten.text3 = a.Bezeichnung2.m_strWert;
    z.daten.text4 = a.Match.m_strWert;
    z.daten.text5 = a.Sort.m_strWert;
    // The fraction of the quantity is cut off: 2.75 is carried as 2.
    z.daten.nummer = static_cast<double>(static_cast<long long>(a.Menge.m_dWert));
    // Record 0 means no ARTIKEL record; ArtikelAusDatenbank refuses numbers below 1.
    z.daten.satz = 0;
    z.bezeichnung = a.Bezeichnung1.m_strWert;
    z.system = a.SysText.m_strWert;
    z.durchm = a.Durchm.m_nWert;
    // The line's EP is shown as it stands, without the conversion that database rows go through in
    // AnzeigePreis.
    z.preis = PreisText(a.EP.m_dWert);
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

std::vector<CAuswahlZeile> ZeilenAusDatenbank(CDaBa& db, int modus, bool inEuro) {
  std::vector<CAuswahlZeile> zeilen;
  CARTIKEL* art = db.m_pArtikel;
  if (art == nullptr || !art->IsOpen()) return zeilen;
  CSystemNamen namen(db);
  // The tag has to be chosen before Top, as it sets the order of the walk. The stable sort at the
  // end keeps this order among rows with equal keys.
  art->SelectTag(modus == kModusMatchcode ? "MATCH" : "PRIMKEY");
  // A negative count would turn into a huge size in the cast and make reserve throw, hence the
  // lower bound of 0.
  zeilen.reserve(static_cast<std::size_t>(std::max(0L, art->RecCount())));
  CAuswahlZeile z;
  for (int rc = art->Top(); rc == plat::dbase::kSuccess && !art->Eof(); rc = art->Skip(1)) {
    if (art->m_ENABLE.Long() != 1 || !namen.Angeboten(art->m_SYSNR.Int())) continue;
    if (DatenbankZeile(*art, namen, inEuro, true, z)) zeilen.push_back(std::move(z));
  }
  SortiereZeilen(zeilen, modus);
  return zeilen;
}

CSystemFolge::CSystemFolge(const CSystemVector& systeme) {
  for (const CSystem& s : systeme) m_Nummern.push_back(systeme.FindSysNr(s.Text(0)));
}

int CSystemFolge::NaechstesSystem() {
  // The end is reported once and the position rewound in the same call, so the object can be
  // walked again. An empty list gives -1 on every call.
  if (m_Pos >= m_Nummern.size()) {
    m_Pos = 0;
    return -1;
  }
  return m_Nummern[m_Pos++];
}

std::vector<CAuswahlZeile> ZeilenAusSystem(CDaBa& db, const CSystemVector& systeme, const std::string& systemText,
                                           const std::string& durchmText, bool inEuro) {
  std::vector<CAuswahlZeile> zeilen;
  if (systemText.empty() && durchmText.empty()) return zeilen;
  CSYSARTI* sysArti = db.m_pSysArti;
  CARTIKEL* art = db.m_pArtikel;
  if (sysArti == nullptr || !sysArti->IsOpen() || art == nullptr || !art->IsOpen()) return zeilen;

  const std::string alle = Alle();
  // "All" is recognised by comparing with the same loaded text that DurchmesserListe puts into the
  // combo, so both must keep using Alle().
  const bool alleSysteme = systemText == alle;
  const bool alleDurchmesser = durchmText == alle;
  const int durchm = static_cast<int>(plat::AtoI(durchmText));
  std::vector<int> nummern;
  if (alleSysteme) {
    CSystemFolge folge(systeme);
    for (int n = folge.NaechstesSystem(); n != -1; n = folge.NaechstesSystem()) nummern.push_back(n);
  } else {
    nummern.push_back(systeme.FindSysNr(systemText));
  }

  CSystemNamen namen(db);
  std::set<std::string> gelistet;  // article numbers in lower case
  CAuswahlZeile z;
  for (const int sysNr : nummern) {
    // Both numbers come from ints, so nothing typed enters the expression.
    const std::string query = alleDurchmesser
                                  ? plat::Format("(SYSARTI->SYSNR=%d)", sysNr)
                                  : plat::Format("(SYSARTI->SYSNR=%d) .AND. (SYSARTI->DURCHM=%d)", sysNr, durchm);
    // A system whose query does not succeed is skipped and the remaining ones are still searched.
    if (sysArti->RunQuery(query, "ARTIKEL->ARTBEZ1+ARTIKEL->MATCH+ARTIKEL->ARTNR") != plat::dbase::kSuccess) continue;
    // The query already stands on its first record, so that one is handled before the first skip.
    // A `continue` in this loop jumps to the condition and therefore still moves on. ARTIKEL gets
    // no seek of its own here; its fields are read as the relation positions them.
    do {
      if (art->m_ENABLE.Long() != 1) continue;
      if (!DatenbankZeile(*art, namen, inEuro, false, z)) continue;
      // The first hit wins: an article assigned to two systems gives one row, as do "ab1" and
      // "AB1". The check comes after the filters, so a rejected record does not block a later one
      // with the same number.
      if (!gelistet.insert(Klein(z.daten.text1)).second) continue;
      zeilen.push_back(std::move(z));
    } while (sysArti->SkipRelation(1) == plat::dbase::kSuccess);
  }
  SortiereZeilen(zeilen, 2);
  return zeilen;
}

int CompareItemData(const CItemData* a, const CItemData* b, int key) {
  if (a == nullptr || b == nullptr) return 0;
  // The keys have the same values as the search modes 0, 1 and 2, which is why ZeilenAusDatenbank
  // can pass its `modus` on as the key.
  switch (key) {
    case 0: return Vergleiche(a->text1, b->text1);
    case 1: return Vergleiche(a->text4, b->text4);
    case 2: return Vergleiche(a->text5, b->text5);
    default: return 0;
  }
}

// Rows with equal keys keep their order, and a key other than 0 to 2 leaves the list unchanged.
void SortiereZeilen(std::vector<CAuswahlZeile>& zeilen, int key) {
  std::stable_sort(zeilen.begin(), zeilen.end(), [key](const CAuswahlZeile& a, const CAuswahlZeile& b) {
    return CompareItemData(&a.daten, &b.daten, key) < 0;
  });
}

int SucheZeile(const std::vector<CAuswahlZeile>& zeilen, std::string_view text, int modus) {
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    if (BeginntMit(zeilen[i].Spalte(0, modus), text)) return static_cast<int>(i);
  return -1;
}

int AtRegel(const std::vector<std::string>& eintraege, int neu, int vorher) {
  const int n = static_cast<int>(eintraege.size());
  if (neu < 0 || neu >= n || eintraege[static_cast<std::size_t>(neu)].rfind('@', 0) != 0) return neu;
  // With "@" at index 2, coming from 3 gives 1 and coming from 1 gives 3. At index 0 there is
  // nothing above, so the step goes down to 1.
  const bool aufwaerts = neu < vorher && neu > 0;
  const int ziel = aufwaerts ? neu - 1 : neu + 1;
  // A step past the end turns back: "@" as the last of three entries, index 2, gives 1. A list
  // holding a single "@" entry gives -1.
  return ziel < n ? ziel : neu - 1;
}

std::vector<std::string> DurchmesserListe(CDaBa& db, const CSystemVector& systeme, const std::string& systemText) {
  CTextListe liste;
  if (systemText.empty()) return liste.eintraege;
  CComboHelper combo;
  combo.Attach(&liste);
  if (systemText == Alle()) {
    for (const CSystem& s : systeme) combo.InsertSorted(s.m_Durchm.Text(), '|', true);
  } else {
    CSystem system;
    if (db.LoadSystem(systeme.FindSysNr(systemText), system))
      combo.FillFromString(system.m_Durchm.Text(), '|', true, true);
  }
  std::erase(liste.eintraege, std::string());
  // "All" goes in after the merging and sorting, so that it stays at the top. When the system
  // cannot be loaded it is the sole entry.
  liste.eintraege.insert(liste.eintraege.begin(), Alle());
  return liste.eintraege;
}

std::string NaechstePosition(const CVelkAbschnitt& abschnitt) {
  // A highest position of "000120" gives "000130"; the gaps of 10 leave room for lines in between.
  return velk::SortSchluessel(static_cast<int>(plat::AtoI(abschnitt.GetHighestSort())) + 10);
}

bool MengePruefen(const CVelkAbschnitt& abschnitt, double menge, std::string& meldung) {
  // The limits are tested on a throwaway line made by the section, so the section itself does not
  // change.
  auto probe = abschnitt.NeueZeile();
  probe->Menge.m_dWert = menge;
  probe->Menge.CheckLimits(meldung);
  while (!meldung.empty() && (meldung.back() == '\n' || meldung.back() == '\r')) meldung.pop_back();
  return meldung.empty();
}

bool ArtikelAusDatenbank(CDaBa& db, long satz, const CVelkAbschnitt& abschnitt, CVelkArtikel& zeile) {
  CARTIKEL* art = db.m_pArtikel;
  // The record number comes from a list built earlier, so its range is tested again before Go.
  // Every false return happens before `zeile` is touched.
  if (art == nullptr || !art->IsOpen() || satz < 1 || satz > art->RecCount()) return false;
  // dBASE keeps a deleted record in the file with a mark until the table is packed, so Go can
  // still reach it and the mark has to be tested.
  if (art->Go(satz) != plat::dbase::kSuccess || art->Data() == nullptr || art->Data()->Deleted()) return false;
  CVelkArtikelDaten d;
  art->ToVelkArtikel(d);
  if (d.ArtNr.empty()) return false;
  zeile.Uebernehmen(d);
  // This comes after Uebernehmen so that the assignment's values replace those of the article;
  // without an assignment they stay. The system text is fetched later because it depends on the
  // final SysNr.
  if (db.m_pSysArti != nullptr && db.m_pSysArti->IsOpen() && db.m_pSysArti->SeekArtNr(d.ArtNr) == 0) {
    zeile.Durchm.m_nWert = db.m_pSysArti->m_DURCHM.Int();
    zeile.SysNr.m_nWert = db.m_pSysArti->m_SYSNR.Int();
  }
  if (db.m_pSystems != nullptr && db.m_pSystems->IsOpen())
    zeile.SysText.m_strWert = db.m_pSystems->GetSystemText(zeile.SysNr.m_nWert);
  zeile.PreisNachWaehrung();
  zeile.EPMwstBerechnen();
  zeile.Sort.m_strWert = NaechstePosition(abschnitt);
  int zuordNr = 0;
  double nl = 0.0;
  db.GetArtikelMasz(CQUARNString(zeile.ArtNr.m_strWert), CQUARNString("NL"), zuordNr, nl);
  zeile.MaszGefunden = zuordNr;
  // An NL of 2500 becomes 2.5; `nl` starts at 0.0 in case the lookup sets nothing.
  zeile.Laenge.m_dWert = nl / 1000.0;  // [mm] -> [m]
  return true;
}

namespace {

// Both fields must change together. MengeAlt takes the whole part, so 3.7 is stored there as 3.
void MengeSetzen(CVelkArtikel& a, double menge) {
  a.Menge.m_dWert = menge;
  a.MengeAlt.m_nWert = static_cast<short>(static_cast<long long>(menge));
}

// Zusatz is assigned in addition to CopyTo. Callers set quantity, running number and position
// afterwards, so that the target line ends up with its own.
void KopiereZeile(const CVelkArtikel& quelle, CVelkArtikel& ziel) {
  quelle.CopyTo(ziel);
  ziel.Zusatz = quelle.Zusatz;
}

}  // namespace

CUebernahme UebernahmeDatenbank(CDaBa& db, CVelkAbschnitt& abschnitt, long satz, double menge, bool immerAnhaengen) {
  CUebernahme e;
  auto neu = abschnitt.NeueZeile();
  if (!ArtikelAusDatenbank(db, satz, abschnitt, *neu)) {
    e.meldung = "Der gewählte Artikel ist nicht mehr in der Datenbank.";
    return e;
  }
  MengeSetzen(*neu, menge);
  // Done once the article has been read, so a failed take-over does not change Art.
  if (abschnitt.Art == -1) abschnitt.Art = 0;

  if (!immerAnhaengen) {
    for (std::size_t i = 0; i < abschnitt.Artikel.size(); ++i) {
      const CVelkArtikel& a = Lesen(abschnitt.Artikel[i]);
      // Number and designation 1 must both match, so a line whose designation was edited is left
      // alone. On a match the line keeps its own texts and `neu` is dropped; the quantity changes
      // and the prices are recalculated.
      if (a.ArtNr.m_strWert != neu->ArtNr.m_strWert || a.Bezeichnung1.m_strWert != neu->Bezeichnung1.m_strWert)
        continue;
      CVelkArtikel* z = abschnitt.Artikel[i].get();
      MengeSetzen(*z, menge);
      z->CalcPreise();
      e.index = static_cast<int>(i);
      e.zeile = z;
      return e;
    }
  }
  for (std::size_t i = 0; i < abschnitt.Artikel.size(); ++i) {
    const CVelkArtikel& a = Lesen(abschnitt.Artikel[i]);
    // A line counts as empty when it has neither number nor designation 1. This search also runs
    // with `immerAnhaengen`, so a gap is filled before the section grows.
    if (!a.ArtNr.m_strWert.empty() || !a.Bezeichnung1.m_strWert.empty()) continue;
    CVelkArtikel* z = abschnitt.Artikel[i].get();
    KopiereZeile(*neu, *z);
    MengeSetzen(*z, menge);
    z->LfdNr = static_cast<int>(i) + 1;
    z->Sort.m_strWert = neu->Sort.m_strWert;
    z->CalcPreise();
    e.index = static_cast<int>(i);
    e.zeile = z;
    e.neu = true;
    return e;
  }
  // Line indexes count from 1: the appended line is the count + 1st.
  neu->LfdNr = static_cast<int>(abschnitt.Artikel.size()) + 1;
  neu->CalcPreise();
  // The index is taken before appending, while the size is still the old one: with 7 lines it is 7
  // and LfdNr is 8. Afterwards `neu` is moved from, so the line is reached through the returned
  // pointer.
  e.index = static_cast<int>(abschnitt.Artikel.size());
  e.zeile = abschnitt.Anhaengen(std::move(neu));
  e.neu = true;
  return e;
}

CUebernahme UebernahmeAbschnitt(CVelkAbschnitt& abschnitt, const std::string& schluessel, double menge,
                                bool immerAnhaengen) {
  CUebernahme e;
  // An empty key would match every line without number or match code.
  if (schluessel.empty()) {
    e.meldung = "Die gewählte Zeile hat keinen Schlüssel (Artikelnummer oder Matchcode).";
    return e;
  }
  std::size_t gefunden = abschnitt.Artikel.size();
  for (std::size_t i = 0; i < abschnitt.Artikel.size(); ++i) {
    const CVelkArtikel& a = Lesen(abschnitt.Artikel[i]);
    // The first line that matches by either field wins, so an earlier line with this match code
    // comes before a later one with this article number.
    if (a.ArtNr.m_strWert == schluessel || a.Match.m_strWert == schluessel) {
      gefunden = i;
      break;
    }
  }
  if (gefunden == abschnitt.Artikel.size()) {
    e.meldung = "Die gewählte Zeile ist nicht mehr im Abschnitt.";
    return e;
  }
  if (!immerAnhaengen) {
    CVelkArtikel* z = abschnitt.Artikel[gefunden].get();
    MengeSetzen(*z, menge);
    z->CalcPreise();
    e.index = static_cast<int>(gefunden);
    e.zeile = z;
    return e;
  }
  auto neu = abschnitt.NeueZeile();
  // The copy is made in a free line and the source stays unchanged. Unlike the database take-over,
  // this path appends without looking for an empty line.
  KopiereZeile(Lesen(abschnitt.Artikel[gefunden]), *neu);
  MengeSetzen(*neu, menge);
  neu->LfdNr = static_cast<int>(abschnitt.Artikel.size()) + 1;
  // The copy must not share the source's position, so it gets the next one, determined before the
  // line joins the section.
  neu->Sort.m_strWert = NaechstePosition(abschnitt);
  neu->CalcPreise();
  e.index = static_cast<int>(abschnitt.Artikel.size());
  e.zeile = abschnitt.Anhaengen(std::move(neu));
  e.neu = true;
  return e;
}

}  // namespace velkui
