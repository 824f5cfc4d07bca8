/*
 * Sorts the article lines of a document's first section into eight fixed groups and lets a
 * quantity be changed from there. Fuelle copies the lines into the groups, so the lists do not
 * follow later changes in the document until it runs again. WendeAn writes a new quantity to the
 * document's line and to the copy. Both keep the group sums, from which two flags of the
 * document's build-up are derived.
 */
#include "tender/ui/core/component_groups.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "tender/model/article_line.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"

namespace velkui {

namespace {

// Null when the document has no section; both callers check for it.
CVelkAbschnitt* ErsterAbschnitt(CVELKDoc& doc) {
  return doc.Abschnitte.empty() ? nullptr : doc.Abschnitte.front().get();
}

// The build-up's flags that follow the group sums.
void SetzeVersatz(CVELKDoc& doc, double summe, bool loeschen) {
  // A sum of exactly 1.0 already sets the flag. Without loeschen the flag can be set but not
  // cleared; with it, a smaller sum or another Anschlussart clears it.
  if (doc.Aufbau.Anschlussart == 0 && summe >= 1.0)
    doc.Aufbau.Versatz = 1;
  else if (loeschen)
    doc.Aufbau.Versatz = 0;
}

// Needs more than 1.0, unlike the flag above, so a sum of 1 gives 0 and a sum of 2 gives 1.
void SetzeZweiteOeffnung(CVELKDoc& doc, double summe) { doc.Aufbau.ZweiteOeffnung = summe > 1.0 ? 1 : 0; }

// A quantity as typed: digits with at most one decimal separator ("," or "."), blanks around.
bool LiesMenge(const std::string& text, double& wert) {
  std::string s = text;
  const auto anfang = s.find_first_not_of(" \t");
  if (anfang == std::string::npos) return false;
  s = s.substr(anfang, s.find_last_not_of(" \t") - anfang + 1);
  std::replace(s.begin(), s.end(), ',', '.');
  // The allowed characters shut out signs and exponents, so "-1" and "1e3" are refused.
  if (s.find_first_not_of("0123456789.") != std::string::npos || s == ".") return false;
  const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
  // The whole text must be consumed: "1,5" gives 1.5, but "1.2.3" stops at its second point and is
  // refused. The output may have been written even then, so it counts only on true.
  return fehler == std::errc() && ende == s.data() + s.size();
}

}  // namespace

const std::array<std::string, kBauteilGruppen>& BauteilGruppenNamen() {
  // The position of a name is its group number, so the order has to agree with BauteilGruppeVon.
  // GruppeNamens compares these texts exactly, which ties its callers to this spelling.
  static const std::array<std::string, kBauteilGruppen> namen = {
      "Fußteile", "T-Stücke",      "Bögen / Winkel", "Längenelemente", "Reiniguns-/Prüföffnungen",
      "Mündung",  "Befestigungen", "Sonsitges"};
  return namen;
}

int BauteilGruppeVon(int zuordnung) {
  switch (zuordnung) {
    case 1:
    case 14:
    case 41: return 0;
    case 3:
    case 15:
    case 17:
    case 19: return 1;
    case 6:
    case 24:
    case 32:
    case 33: return 2;
    case 5:
    case 13:
    case 23:
    case 25:
    case 31:
    case 39:
    case 47: return 3;
    case 2: return 4;
    case 7:
    case 8:
    case 35:
    case 36: return 5;
    case 9:
    case 10:
    case 11:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46: return 6;
    // Any number not listed, 0 included, falls into the last group, so the result is a valid group
    // index.
    default: return 7;
  }
}

std::string BauteilEintrag(const CVelkArtikel& zeile) {
  // Padded by characters, not bytes, so that umlauts keep the article numbers in one column.
  std::string s = zeile.Bezeichnung1.m_strWert;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. "Bögen" has six
  // bytes but five characters and gets 65 blanks; a designation of 70 or more characters is not
  // cut.
  const auto zeichen =
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  if (zeichen < 70) s.append(static_cast<std::size_t>(70 - zeichen), ' ');
  return s + "@" + zeile.ArtNr.m_strWert;
}

std::string ArtNrVonEintrag(const std::string& eintrag) {
  const auto at = eintrag.find('@');
  // The first "@" separates the parts, so the designation must not contain one. A text without it
  // is taken as the article number itself.
  return at == std::string::npos ? eintrag : eintrag.substr(at + 1);
}

CBauteilListe::CBauteilListe() { ErzeugeGruppen(); }
CBauteilListe::~CBauteilListe() = default;

// Creates the groups so that position and index agree, which lets the other methods use a group
// number as a subscript. Clearing also destroys the line copies held until then.
void CBauteilListe::ErzeugeGruppen() {
  m_Gruppen.clear();
  const auto& namen = BauteilGruppenNamen();
  for (int i = 0; i < kBauteilGruppen; ++i) {
    CBauteilart g;
    g.name = namen[static_cast<std::size_t>(i)];
    g.index = i;
    m_Gruppen.push_back(std::move(g));
  }
}

// Rebuilds the groups from scratch and also writes to the document: its build-up flags are updated
// as the lines are added. Without a line in the group concerned, a flag keeps its value.
void CBauteilListe::Fuelle(CVELKDoc& doc) {
  m_BauteilText.clear();
  m_dMenge = 0.0;
  ErzeugeGruppen();
  if (CVelkAbschnitt* abschnitt = ErsterAbschnitt(doc)) {
    for (const auto& platz : abschnitt->Artikel) {
      const CVelkArtikel& zeile = *platz;
      auto kopie = std::make_unique<CVelkArtikel>(zeile.Dokument());
      zeile.CopyTo(*kopie);
      const int nr = BauteilGruppeVon(zeile.MaszGefunden);
      CBauteilart& g = m_Gruppen[static_cast<std::size_t>(nr)];
      // Before the first line whose designation compares greater: equal ones keep their order.
      const auto pos = std::find_if(g.zeilen.begin(), g.zeilen.end(), [&](const auto& z) {
        return z->Bezeichnung1.m_strWert > kopie->Bezeichnung1.m_strWert;
      });
      // Length and quantity are read before the insertion, because the pointer is empty once it
      // has been moved.
      const bool mitLaenge = kopie->Laenge.m_dWert > 0.0;
      const double menge = kopie->Menge.m_dWert;
      g.zeilen.insert(pos, std::move(kopie));
      // Lines without a length appear in the list but do not count: quantities 2 with a length and
      // 3 without give a sum of 2.
      if (mitLaenge) g.summe += menge;
      if (nr == kGruppeBoegen) SetzeVersatz(doc, g.summe, false);
      if (nr == kGruppeOeffnungen) SetzeZweiteOeffnung(doc, g.summe);
    }
  }
  m_nAktuell = 0;
  // The first group exists even without a section, since ErzeugeGruppen has just created all
  // eight.
  const CBauteilart& erste = m_Gruppen.front();
  if (!erste.zeilen.empty()) {
    m_BauteilText = BauteilEintrag(*erste.zeilen.front());
    m_dMenge = erste.zeilen.front()->Menge.m_dWert;
  }
}

int CBauteilListe::GruppeNamens(const std::string& name) const {
  for (const CBauteilart& g : m_Gruppen)
    if (g.name == name) return g.index;
  return -1;
}

std::vector<std::string> CBauteilListe::Eintraege(int gruppe) const {
  std::vector<std::string> out;
  if (gruppe < 0 || gruppe >= static_cast<int>(m_Gruppen.size())) return out;
  for (const auto& z : m_Gruppen[static_cast<std::size_t>(gruppe)].zeilen) out.push_back(BauteilEintrag(*z));
  return out;
}

// Looks up by article number alone, so the first line with that number decides. An unknown group
// or number gives 0.
double CBauteilListe::MengeVon(int gruppe, const std::string& eintrag) const {
  if (gruppe < 0 || gruppe >= static_cast<int>(m_Gruppen.size())) return 0.0;
  const std::string artNr = ArtNrVonEintrag(eintrag);
  for (const auto& z : m_Gruppen[static_cast<std::size_t>(gruppe)].zeilen)
    if (z->ArtNr.m_strWert == artNr) return z->Menge.m_dWert;
  return 0.0;
}

// Works in three stages: read and check the quantity, change the document's line with its sums and
// flags, then bring the copy into line. Both refusals return before anything is written. The sum
// adjusted is that of group m_nAktuell, so this has to be the group the entry was taken from.
CBauteilListe::Ergebnis CBauteilListe::WendeAn(CVELKDoc& doc, const std::string& eintrag,
                                               const std::string& mengeText) {
  double menge = 0.0;
  if (!LiesMenge(mengeText, menge)) return {Anwendung::Ungueltig, "Keine gültige Anzahl eingegeben"};
  const std::string artNr = ArtNrVonEintrag(eintrag);
  CVelkAbschnitt* abschnitt = ErsterAbschnitt(doc);
  CVelkArtikel* ziel = nullptr;
  if (abschnitt != nullptr)
    for (auto& platz : abschnitt->Artikel)
      if (std::as_const(platz)->ArtNr.m_strWert == artNr) {
        ziel = platz.get();
        break;
      }
  if (ziel != nullptr) {
    // The quantity passes the line's own limits before anything changes.
    CWDouble probe = ziel->Menge;
    // The copy takes the new value in place of the line's own field, so a refused quantity never
    // reaches the document.
    probe.m_dWert = menge;
    const std::string meldung = probe.CheckLimits();
    if (!meldung.empty()) return {Anwendung::Abgelehnt, meldung};
  }
  const bool gruppeDa = m_nAktuell >= 0 && m_nAktuell < static_cast<int>(m_Gruppen.size());
  if (ziel != nullptr) {
    const bool mitLaenge = ziel->Laenge.m_dWert > 0.0;
    // Takes the old quantity out before it is overwritten: a sum of 3 with a line going from 2 to
    // 5 becomes 1, then 6.
    if (gruppeDa && mitLaenge) m_Gruppen[static_cast<std::size_t>(m_nAktuell)].summe -= ziel->Menge.m_dWert;
    ziel->Menge.m_dWert = menge;
    if (gruppeDa) {
      CBauteilart& g = m_Gruppen[static_cast<std::size_t>(m_nAktuell)];
      if (mitLaenge) g.summe += menge;
      // Clearing is allowed here, so lowering the sum below 1 also resets the flag.
      if (m_nAktuell == kGruppeBoegen) SetzeVersatz(doc, g.summe, true);
      if (m_nAktuell == kGruppeOeffnungen) SetzeZweiteOeffnung(doc, g.summe);
    }
    abschnitt->GetSumme();
    doc.BerechneSummen();
    doc.SetModifiedFlag();
  }
  // Keeps MengeVon in step with the document. It also runs when the document has no such line, in
  // which case the result is OhneZeile.
  if (gruppeDa)
    for (auto& z : m_Gruppen[static_cast<std::size_t>(m_nAktuell)].zeilen)
      if (z->ArtNr.m_strWert == artNr) {
        z->Menge.m_dWert = menge;
        break;
      }
  m_dMenge = menge;
  return {ziel != nullptr ? Anwendung::Angewendet : Anwendung::OhneZeile, {}};
}

}  // namespace velkui
