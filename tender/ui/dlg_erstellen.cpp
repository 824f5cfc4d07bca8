/*
 * Collects the inputs for a chimney and has it built from a template. The model m_Modell holds
 * lists, selections and lengths; the controls mirror them. A choice goes to the model through
 * Waehle, which shows the affected lists again, while typed lengths stay in their text fields
 * until LiesLaenge reads them. Uebernehmen therefore reads both lengths first, then checks, then
 * builds, and closes the dialog after a successful build.
 */
#include "tender/ui/dlg_erstellen.h"

#include <wx/choice.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cmath>
#include <cstdlib>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "tender/exchange/tender_program.h"
#include "tender/ui/velk_resources.h"

namespace {

constexpr int kGruppeVerb = 1099, kGruppeSchorn = 1100;
constexpr unsigned kEingabefehler = 30946;

// A length typed with a decimal comma or point; NaN for anything else.
double Zahl(const std::string& text) {
  std::string t = plat::Trim(text);
  for (char& c : t)
    if (c == ',') c = '.';
  char* ende = nullptr;
  const double wert = std::strtod(t.c_str(), &ende);
  // The empty test is needed because strtod leaves ende at the terminator there, which looks like
  // a full parse. " 1,25 " gives 1.25; "1.234,5" becomes "1.234.5", stops at the second point and
  // gives NaN.
  if (t.empty() || ende == nullptr || *ende != '\0' || !std::isfinite(wert)) return std::nan("");
  return wert;
}

std::string Laenge(double m) {
  // Rounded to two decimals: 1.5 becomes "1,50".
  std::string t = plat::FormatFixed(m, 2);
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

}  // namespace

CErstellen::CErstellen(wxWindow* parent, CVelkProgramm& app, const CSystemVector* systeme)
    : m_App(app), m_Modell(systeme) {
  VelkRessourcen().LoadDialog(this, parent, "153");
  // The two groups' headings in the highlight colour of the input dialogs.
  // The toolkit hands a box's text colour on to the controls inside it: they keep the usual one.
  for (int id : {kGruppeVerb, kGruppeSchorn})
    if (wxWindow* w = FindWindow(id)) {
      w->SetForegroundColour(wxColour(0, 0, 255));
      for (wxWindow* kind : w->GetChildren())
        kind->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    }
  // Comes before Zeigen, which reads the model's lists and lengths.
  m_Modell.Start();
  Zeigen();
  for (int id :
       {velkui::kFeldVerbSystem, velkui::kFeldVerbDurchm, velkui::kFeldSchornSystem, velkui::kFeldSchornDurchm})
    Bind(
        wxEVT_CHOICE, [this, id](wxCommandEvent& e) { Waehle(id, e.GetSelection()); }, id);
  // The event is not skipped, so a refused accept leaves the dialog open.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Uebernehmen(); }, wxID_OK);
  Layout();
  Fit();
  Centre();
}

void CErstellen::ZeigeListe(int id, const velkui::CTextListe& liste) {
  auto* c = dynamic_cast<wxChoice*>(FindWindow(id));
  if (c == nullptr) return;
  c->Clear();
  for (const std::string& t : liste.eintraege) c->Append(wxString::FromUTF8(t));
  // A selection outside the list clears the choice. Setting it from code sends no wxEVT_CHOICE, so
  // Waehle is not called again.
  c->SetSelection(liste.auswahl >= 0 && liste.auswahl < static_cast<int>(c->GetCount()) ? liste.auswahl : wxNOT_FOUND);
}

void CErstellen::Zeigen() {
  ZeigeListe(velkui::kFeldVerbSystem, m_Modell.VerbSysteme);
  ZeigeListe(velkui::kFeldVerbDurchm, m_Modell.VerbDurchmesser);
  ZeigeListe(velkui::kFeldSchornSystem, m_Modell.SchornSysteme);
  ZeigeListe(velkui::kFeldSchornDurchm, m_Modell.SchornDurchmesser);
  // ChangeValue, unlike SetValue, sends no text event.
  for (auto [id, wert] : {std::pair{velkui::kFeldVerbLaenge, m_Modell.Werte.VerbLaenge},
                          std::pair{velkui::kFeldSchornLaenge, m_Modell.Werte.SchornLaenge}})
    if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) t->ChangeValue(Laenge(wert));
}

void CErstellen::Waehle(int liste, int index) {
  // The lengths typed so far stay when a list is refilled.
  m_Modell.Werte.VerbLaenge = LiesLaenge(velkui::kFeldVerbLaenge);
  m_Modell.Werte.SchornLaenge = LiesLaenge(velkui::kFeldSchornLaenge);
  switch (liste) {
    case velkui::kFeldVerbSystem:
      // A new system can bring other diameters, so both lists of the group are shown again; the
      // other group's lists stay untouched.
      m_Modell.WaehleVerbSystem(index);
      ZeigeListe(velkui::kFeldVerbSystem, m_Modell.VerbSysteme);
      ZeigeListe(velkui::kFeldVerbDurchm, m_Modell.VerbDurchmesser);
      break;
    case velkui::kFeldSchornSystem:
      m_Modell.WaehleSchornSystem(index);
      ZeigeListe(velkui::kFeldSchornSystem, m_Modell.SchornSysteme);
      ZeigeListe(velkui::kFeldSchornDurchm, m_Modell.SchornDurchmesser);
      break;
    case velkui::kFeldVerbDurchm:
      m_Modell.WaehleVerbDurchm(index);
      ZeigeListe(velkui::kFeldVerbDurchm, m_Modell.VerbDurchmesser);
      break;
    case velkui::kFeldSchornDurchm:
      m_Modell.WaehleSchornDurchm(index);
      ZeigeListe(velkui::kFeldSchornDurchm, m_Modell.SchornDurchmesser);
      break;
    default: break;
  }
}

double CErstellen::LiesLaenge(int id) const {
  const auto* t = dynamic_cast<const wxTextCtrl*>(FindWindow(id));
  if (t == nullptr) return 0.0;
  const double wert = Zahl(t->GetValue().utf8_string());
  // A text that is no number counts as no length; the check of the accept names the limits.
  return std::isnan(wert) ? 0.0 : wert;
}

bool CErstellen::Uebernehmen() {
  m_Modell.Werte.VerbLaenge = LiesLaenge(velkui::kFeldVerbLaenge);
  m_Modell.Werte.SchornLaenge = LiesLaenge(velkui::kFeldSchornLaenge);
  // Pruefe names the field at fault, which gets the focus; in a text field the whole text is
  // selected, so typing replaces it.
  if (const auto fehler = m_Modell.Pruefe()) {
    QMessageBox(fehler->text, LoadString(kEingabefehler), MB_OK | MB_ICONSTOP);
    if (wxWindow* w = FindWindow(fehler->feld)) {
      w->SetFocus();
      if (auto* t = dynamic_cast<wxTextCtrl*>(w)) t->SelectAll();
    }
    return false;
  }
  velk::Uebernahme ergebnis;
  {
    // The block ends the wait cursor before the result is examined and the dialog may close.
    wxBusyCursor warten;
    ergebnis = velkui::ErstelleAusVorlage(m_App, m_Modell.Werte);
  }
  // Cancelled options (or no extension): the dialog stays with its inputs.
  if (ergebnis != velk::Uebernahme::Konvertiert) return false;
  // Set apart from EndModal, so the result can also be read when the dialog is not shown modally.
  SetReturnCode(wxID_OK);
  if (IsModal()) EndModal(wxID_OK);
  return true;
}
