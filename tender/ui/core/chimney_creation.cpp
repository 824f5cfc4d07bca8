/*
 * Turns the choices of a chimney dialog into a one-line template text and hands that text to the
 * program's extension for conversion. Start fills the lists, the Waehle methods react to a choice
 * by writing lists, texts and numbers together, and Pruefe names the first fault in the resulting
 * values. UeberschriftRegel keeps the selection off group headings and depends on the text chosen
 * before. ErstelleAusVorlage makes no such checks itself, so Pruefe has to pass before its
 * template is handed over.
 */
#include "tender/ui/core/chimney_creation.h"

#include <algorithm>
#include <cctype>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "tender/articledb/article_records.h"
#include "tender/model/tender_document.h"

namespace velkui {

namespace {

// Numbered texts of the chimney creation.
constexpr unsigned kAnzahlGrenzen = 30940;
constexpr unsigned kLaengenGrenzen = 30942;
constexpr unsigned kKeinSchornSystem = 30943;
constexpr unsigned kKeinSchornDurchm = 30944;
constexpr unsigned kKeinVerbDurchm = 30945;
constexpr unsigned kKeinModul = 30871;

// A range message with its tabs made blanks (the messages line their values up in columns).
std::string Grenzen(unsigned text, double von, double bis) {
  // Both bounds arrive as double, even the whole-number counts, so the loaded text needs
  // floating-point placeholders.
  std::string t = plat::Format(LoadString(text).c_str(), von, bis);
  for (char& c : t)
    if (c == '\t') c = ' ';
  return t;
}

// An empty beginning matches any text, which is why UeberschriftRegel skips the search while
// nothing was chosen before. The casts keep the bytes of umlauts from reaching tolower as negative
// values.
bool BeginntMitKlein(const std::string& text, const std::string& anfang) {
  if (anfang.size() > text.size()) return false;
  for (std::size_t i = 0; i < anfang.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(anfang[i])))
      return false;
  return true;
}

bool IstUeberschrift(const std::string& text) { return text.rfind(kUeberschriftZeichen, 0) == 0; }

// Both limits count as inside, so a chimney of exactly 100.0 m passes. A NaN fails both
// comparisons and is refused.
bool Innerhalb(double x, double von, double bis) { return x >= von && x <= bis; }

}  // namespace

std::string PruefeGeraeteAnzahl(int anzahl) {
  if (anzahl >= kGeraeteMin && anzahl <= kGeraeteMax) return {};
  return AnzahlGrenzen(kGeraeteMin, kGeraeteMax);
}

std::string LaengenGrenzen(double von, double bis) { return Grenzen(kLaengenGrenzen, von, bis); }

std::string AnzahlGrenzen(int von, int bis) { return Grenzen(kAnzahlGrenzen, von, bis); }

// Lengths carry six decimals, so 2.5 becomes 2.500000. A connecting-piece system that was never
// chosen is written as SYSTEM=-1 rather than left out.
std::string SchornTemplateText(const CSchornVorlage& v) {
  return plat::Format(
      "<SCHORNTEMPLATE><VERBIND  SYSTEM=%d DURCHM=%d LAENGE=%s><SCHORN SYSTEM=%d DURCHM=%d "
      "LAENGE=%s></SCHORNTEMPLATE>",
      v.VerbSysNr, v.VerbDurchm, plat::FormatFixed(v.VerbLaenge, 6).c_str(), v.SchornSysNr, v.SchornDurchm,
      plat::FormatFixed(v.SchornLaenge, 6).c_str());
}

int UeberschriftRegel(const std::vector<std::string>& eintraege, int gewaehlt, const std::string& letzter) {
  const int n = static_cast<int>(eintraege.size());
  // An ordinary entry, and an index outside the list such as -1, comes back unchanged.
  if (gewaehlt < 0 || gewaehlt >= n || !IstUeberschrift(eintraege[static_cast<std::size_t>(gewaehlt)])) return gewaehlt;
  int vorher = -1;
  if (!letzter.empty())
    for (int i = 0; i < n; ++i)
      if (BeginntMitKlein(eintraege[static_cast<std::size_t>(i)], letzter)) {
        vorher = i;
        break;
      }
  // With the entries "@A", "x", "@B", "y", choosing 2 after "y" (3) gives 1, and choosing 2 after
  // "x" (1) gives 3. Entry 0 has nothing above it, so choosing it gives 1 whatever came before.
  const int ziel = (vorher >= 0 && gewaehlt < vorher && gewaehlt != 0) ? gewaehlt - 1 : gewaehlt + 1;
  // Only one step is made; past the end of the list nothing is selected.
  return ziel < n ? ziel : -1;
}

// One side of the dialog: its lists, texts and values.
struct CErstellenModell::Teil {
  // These point into the model's own members and own nothing. Waehle writes through them, so one
  // routine serves both sides of the dialog.
  CTextListe* systeme;
  CTextListe* durchmesser;
  std::string* text;
  std::string* letzter;
  int* sysNr;
  int* durchm;
};

// The list is kept by pointer, so it has to outlive the model.
CErstellenModell::CErstellenModell(const CSystemVector* systeme) : m_pSysteme(systeme) {}

// Restores the selections from Werte and the two system texts without changing any of them. A
// system flagged for both uses enters both lists.
void CErstellenModell::Start() {
  VerbSysteme = {};
  SchornSysteme = {};
  CComboHelper h;
  if (m_pSysteme != nullptr) {
    for (const CSystem& s : *m_pSysteme) {
      if (s.m_bVerb) {
        VerbSysteme.eintraege.push_back(s.Text(0));
        h.Attach(&VerbDurchmesser);
        // Replaces the whole diameter list on each pass, so the last system of the kind decides
        // what remains.
        h.FillFromString(s.m_Durchm.Text(), '|', true, false);
      }
      if (s.m_bSchorn) {
        SchornSysteme.eintraege.push_back(s.Text(0));
        h.Attach(&SchornDurchmesser);
        h.FillFromString(s.m_Durchm.Text(), '|', true, false);
      }
    }
  }
  for (auto [liste, wert] : {std::pair{&SchornDurchmesser, Werte.SchornDurchm}, {&VerbDurchmesser, Werte.VerbDurchm}}) {
    // SelectValue leaves the selection alone when nothing matches, so an old index would survive
    // without this reset. SelectText below resets the selection itself.
    liste->auswahl = -1;
    h.Attach(liste);
    h.SelectValue(wert);
  }
  for (auto [liste, text] : {std::pair{&SchornSysteme, &SchornSystemText}, {&VerbSysteme, &VerbSystemText}}) {
    h.Attach(liste);
    h.SelectText(*text);
  }
}

// Carries one system choice through in a fixed order: correct the index, take over text and
// number, refill the diameters, then look for the old diameter. The text stored in letzter is the
// one after the heading rule, because the next choice derives its direction from it.
void CErstellenModell::Waehle(Teil t, int index) {
  CComboHelper h;
  h.Attach(t.systeme);
  // An index outside the list becomes -1, which passes the heading rule unchanged and makes the
  // selected text empty.
  t.systeme->auswahl = index >= 0 && index < static_cast<int>(t.systeme->eintraege.size()) ? index : -1;
  t.systeme->auswahl = UeberschriftRegel(t.systeme->eintraege, t.systeme->auswahl, *t.letzter);
  *t.text = h.GetSelText();
  *t.letzter = *t.text;
  *t.sysNr = m_pSysteme != nullptr ? m_pSysteme->FindSysNr(*t.text) : -1;
  // The diameters of the system chosen; none when no system has that text.
  std::string durchmesser;
  if (m_pSysteme != nullptr)
    for (const CSystem& s : *m_pSysteme)
      if (s.m_SysNr == *t.sysNr) {
        durchmesser = s.m_Durchm.Text();
        break;
      }
  h.Attach(t.durchmesser);
  h.FillFromString(durchmesser, '|', true, false);
  // A diameter the new system also offers stays chosen; the value stays also when it does not.
  t.durchmesser->auswahl = -1;
  // The comparison is between texts, so 130 finds the entry " 130 " after trimming, while an entry
  // with leading zeros or decimals does not match.
  const std::string wert = plat::Format("%d", *t.durchm);
  for (std::size_t i = 0; i < t.durchmesser->eintraege.size(); ++i)
    if (plat::Trim(t.durchmesser->eintraege[i]) == wert) {
      t.durchmesser->auswahl = static_cast<int>(i);
      break;
    }
}

void CErstellenModell::WaehleVerbSystem(int index) {
  Waehle({&VerbSysteme, &VerbDurchmesser, &VerbSystemText, &m_LetzterVerb, &Werte.VerbSysNr, &Werte.VerbDurchm}, index);
}

void CErstellenModell::WaehleSchornSystem(int index) {
  Waehle({&SchornSysteme, &SchornDurchmesser, &SchornSystemText, &m_LetzterSchorn, &Werte.SchornSysNr,
          &Werte.SchornDurchm},
         index);
}

// The index is stored unchecked, since GetSelText returns an empty text for one outside the list.
// The diameter then becomes 0, which Pruefe refuses once a connecting-piece system is chosen.
// Negative numbers are raised to 0 as well.
void CErstellenModell::WaehleVerbDurchm(int index) {
  VerbDurchmesser.auswahl = index;
  CComboHelper h;
  h.Attach(&VerbDurchmesser);
  Werte.VerbDurchm = std::max(0, FuehrendeZahl(h.GetSelText()));
}

void CErstellenModell::WaehleSchornDurchm(int index) {
  SchornDurchmesser.auswahl = index;
  CComboHelper h;
  h.Attach(&SchornDurchmesser);
  Werte.SchornDurchm = std::max(0, FuehrendeZahl(h.GetSelText()));
}

// Stops at the first fault, so the dialog can send the focus to a single field.
std::optional<CEingabeFehler> CErstellenModell::Pruefe() const {
  if (Werte.SchornSysNr < 0) return CEingabeFehler{kFeldSchornSystem, LoadString(kKeinSchornSystem)};
  if (Werte.SchornDurchm <= 0) return CEingabeFehler{kFeldSchornDurchm, LoadString(kKeinSchornDurchm)};
  if (!Innerhalb(Werte.SchornLaenge, kSchornLaengeMin, kSchornLaengeMax))
    return CEingabeFehler{kFeldSchornLaenge, LaengenGrenzen(kSchornLaengeMin, kSchornLaengeMax)};
  // Returning here leaves the connecting piece's diameter and length unchecked, whatever they
  // hold.
  if (Werte.VerbSysNr < 0) return std::nullopt;  // a chimney without connecting piece
  if (Werte.VerbDurchm <= 0) return CEingabeFehler{kFeldVerbDurchm, LoadString(kKeinVerbDurchm)};
  if (!Innerhalb(Werte.VerbLaenge, kVerbLaengeMin, kVerbLaengeMax))
    return CEingabeFehler{kFeldVerbLaenge, LaengenGrenzen(kVerbLaengeMin, kVerbLaengeMax)};
  return std::nullopt;
}

velk::Uebernahme ErstelleAusVorlage(CVelkProgramm& app, const CSchornVorlage& vorlage) {
  CVelkErweiterung* erweiterung = app.Erweiterung();
  if (erweiterung == nullptr) {
    app.Melde(LoadString(kKeinModul), MB_OK | MB_ICONSTOP);
    return velk::Uebernahme::Verweigert;
  }
  auto konverter = erweiterung->NeuerKonverter();
  // Has to be set before vGetTemplateString runs, just as OhneArtikel is read back after it.
  konverter->SetKeinHinweis(app.m_nKeinHinweis);
  const std::string text = SchornTemplateText(vorlage);
  std::string optionen;
  // Starts at 1, so options that leave the result untouched count as confirmed. Any other value
  // returns before the document is reached.
  int ergebnis = 1;
  erweiterung->GetOptionen(vorlage.SchornSysNr, vorlage.VerbSysNr, 2, text, optionen, &ergebnis);
  if (ergebnis != 1) return velk::Uebernahme::Abgebrochen;
  konverter->vGetTemplateString(text, optionen);
  app.m_nOhneArtikel = konverter->OhneArtikel();
  CVELKDoc& doc = app.Dokument();
  doc.SetModifiedFlag(true);
  // The totals are recomputed before the view shows them; the other way round it would display the
  // old ones.
  doc.BerechneSummen();
  app.Ansicht().SummenAnzeigen();
  return velk::Uebernahme::Konvertiert;
}

}  // namespace velkui
