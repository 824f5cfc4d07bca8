/*
 * Carries a section through a change of diameter or system. ZeilenMerken has to run before the
 * section gets its new lines; NichtUebertragbar then tells which quantities would be lost, and
 * ApplyDurchmesser writes the others into the new lines. Both convert article numbers with
 * AdjustArtNrSize and need the same sizes and rules, or the question would name other lines than
 * those really lost. For a system change, SystemEintragWaehlen settles the combo entry and
 * SystemtexteLesen refreshes the texts.
 */
#include "tender/ui/core/section_change.h"

#include <algorithm>
#include <set>

#include "tender/articledb/article_database.h"
#include "tender/articledb/catalogue_table.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"

namespace velkui {

namespace {

bool IstUeberschrift(const std::string& text) { return !text.empty() && text.front() == '@'; }

}  // namespace

CGroessenRegeln GroessenRegelnAusKatalog(const CKatalog& katalog) {
  CGroessenRegeln regeln;
  std::set<std::string> familien;
  for (const CKatalogEintrag& e : katalog.Eintraege()) {
    if (!IstFuenfGruppenNummer(e.artNr)) continue;
    if (e.rolle == "Revisionsdeckel") {
      // Three families at most: the lids of the first systems the table lists.
      const std::string kopf = e.artNr.substr(0, 12);
      if (familien.size() < 3 || familien.count(kopf) != 0) familien.insert(kopf);
    } else if (e.rolle == "Wandkonsole" || e.rolle == "Befestigungswinkel" || e.rolle == "Grundbau-Festartikel" ||
               e.rolle == "Kopfabschluss") {
      // At most eight different numbers are kept, in catalogue order; repeated ones do not use up
      // a place.
      if (regeln.fest.size() < 8 && std::find(regeln.fest.begin(), regeln.fest.end(), e.artNr) == regeln.fest.end())
        regeln.fest.push_back(e.artNr);
    }
  }
  // The set hands the families over in sorted order, not in the order of the catalogue.
  regeln.familien.assign(familien.begin(), familien.end());
  return regeln;
}

// The values are copied, so they outlast the lines they came from. Lines without a quantity are
// included; the later steps filter them out.
std::vector<CGemerkteZeile> ZeilenMerken(const CVelkAbschnitt& abschnitt) {
  std::vector<CGemerkteZeile> kopien;
  kopien.reserve(abschnitt.Artikel.size());
  for (const auto& platz : abschnitt.Artikel) {
    const CVelkArtikel& a = *platz;
    kopien.push_back({a.ArtNr.m_strWert, a.Bezeichnung1.m_strWert, a.Menge.m_dWert, a.Alternativ});
  }
  return kopien;
}

bool HatMengen(const CVelkAbschnitt& abschnitt) {
  return std::any_of(abschnitt.Artikel.begin(), abschnitt.Artikel.end(),
                     [](const auto& platz) { return platz->Menge.m_dWert > 0.0; });
}

std::vector<CGemerkteZeile> NichtUebertragbar(const std::vector<CGemerkteZeile>& gemerkt,
                                              const std::vector<std::string>& neueNummern, int alt, int neu,
                                              const CGroessenRegeln& regeln) {
  const std::set<std::string> neue(neueNummern.begin(), neueNummern.end());
  std::vector<CGemerkteZeile> verloren;
  for (const CGemerkteZeile& z : gemerkt)
    if (z.menge > 0.0 && neue.count(AdjustArtNrSize(z.artNr, alt, neu, regeln)) == 0) verloren.push_back(z);
  return verloren;
}

int ApplyDurchmesser(const std::vector<CGemerkteZeile>& gemerkt, CVelkAbschnitt& abschnitt, int alt, int neu,
                     const CGroessenRegeln& regeln) {
  int getragen = 0;
  for (const CGemerkteZeile& z : gemerkt) {
    if (z.menge <= 0.0) continue;
    const std::string nummer = AdjustArtNrSize(z.artNr, alt, neu, regeln);
    for (auto& platz : abschnitt.Artikel) {
      if (platz->ArtNr.m_strWert != nummer) continue;
      CVelkArtikel* a = platz.get();  // copied into this section before it changes
      a->Menge.m_dWert = z.menge;
      a->Alternativ = z.alternativ;
      // The prices are recalculated after quantity and alternative mark are set, so that they
      // follow the new values.
      a->CalcPreise();
      ++getragen;
      // The first line with the number takes the quantity; further lines with the same number stay
      // as they are.
      break;
    }
  }
  return getragen;
}

int SystemEintragWaehlen(const std::vector<std::string>& texte, int gewaehlt, int vorher) {
  const int n = static_cast<int>(texte.size());
  if (gewaehlt < 0 || gewaehlt >= n) return -1;
  if (!IstUeberschrift(texte[static_cast<std::size_t>(gewaehlt)])) return gewaehlt;
  // Up when the selection came from below the heading (and not from the first entry), else down;
  // at an end of the list the way that leads inward.
  int schritt = (vorher > gewaehlt && vorher != 0) ? -1 : 1;
  if (gewaehlt == 0) schritt = 1;
  if (gewaehlt == n - 1) schritt = -1;
  // With "@A", "x", "@B", "@C", "y", choosing index 2 from 4 gives 1, and from 1 it gives 4, past
  // both headings. The second pass searches the other way when the first runs off the list; -1
  // remains when there are headings and nothing else.
  for (const int richtung : {schritt, -schritt}) {
    for (int i = gewaehlt + richtung; i >= 0 && i < n; i += richtung)
      if (!IstUeberschrift(texte[static_cast<std::size_t>(i)])) return i;
  }
  return -1;
}

void SystemtexteLesen(CVelkAbschnitt& abschnitt, CVELKDoc& doc) {
  // Cleared first, so that without a database or with a negative system number no texts of the
  // previous system remain.
  abschnitt.TextKurz.clear();
  abschnitt.TextLang.clear();
  abschnitt.Warengruppe.m_strWert.clear();
  const int sysNr = abschnitt.SysNr.m_nWert;
  if (CDaBa* db = doc.Datenbank(); db != nullptr && sysNr >= 0) {
    db->LoadAusschrText(sysNr, 1, abschnitt.TextKurz);
    db->LoadAusschrText(sysNr, 0, abschnitt.TextLang);
    abschnitt.Warengruppe.m_strWert = db->LoadWarengruppe(sysNr);
  }
  // Section number 1 also supplies the document's own system and text. This runs without a
  // database too, and the document then gets an empty text.
  if (abschnitt.Nummer.m_nWert != 1) return;
  doc.AusschrSysNr = sysNr;
  doc.AusschrSysText[0] = abschnitt.SysText.m_strWert;
  doc.Ausschreibungstext = abschnitt.TextKurz;
}

std::string FrageSystemwechsel() {
  return "Beim Wechsel des Systems werden alle Artikel dieses Abschnitts gelöscht, auch die mit einer "
         "Anzahl.\nSystem trotzdem wechseln?";
}

// `verloren` is meant to be the result of NichtUebertragbar for the same `neu`; an empty list
// would still produce the question, so the caller has to test for that.
std::string FrageDurchmesserwechsel(const std::vector<CGemerkteZeile>& verloren, int neu) {
  std::string text = "Diese Artikel gibt es im Durchmesser " + std::to_string(neu) +
                     " nicht; ihre Anzahl geht beim Wechsel verloren:\n";
  for (const CGemerkteZeile& z : verloren) text += "\n" + z.artNr + "  " + z.bezeichnung;
  text += "\n\nDurchmesser trotzdem wechseln?";
  return text;
}

}  // namespace velkui
