/*
 * Asks whether the current section or another one is meant and returns the choice in m_Wahl. The
 * radios show or hide the number field through ZeigeNummer, and OnOK closes the dialog only when
 * that field reads as an integer.
 */
#include "tender/ui/section_choice_dialog.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "tender/ui/velk_resources.h"

namespace {
constexpr int kAktuell = 1111, kAnderer = 1112, kLabel = 1108, kNummer = 1150;
constexpr unsigned kKeineZahl = 61692;

// The number as an integer; false for anything else (empty, letters, out of range).
bool LiesGanzzahl(const std::string& text, int& zahl) {
  const std::string t = plat::Trim(text);
  if (t.empty()) return false;
  char* ende = nullptr;
  // strtol sets errno only on overflow, so an old value must be cleared first. "12a" stops at the
  // letter and is refused; 3000000000 fails by ERANGE or, where long has 64 bits, by the INT_MAX
  // test.
  errno = 0;
  const long wert = std::strtol(t.c_str(), &ende, 10);
  if (ende == nullptr || *ende != '\0' || errno == ERANGE || wert < INT_MIN || wert > INT_MAX) return false;
  zahl = static_cast<int>(wert);
  return true;
}
}  // namespace

CAbschnittWahlDialog::CAbschnittWahlDialog(wxWindow* parent, const char* vorlage) {
  VelkRessourcen().LoadDialog(this, parent, vorlage);
  // The preset 0 lets OnOK read a number even when the field was never shown.
  if (auto* e = dynamic_cast<wxTextCtrl*>(FindWindow(kNummer))) e->ChangeValue("0");
  if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(kAktuell))) r->SetValue(true);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnAktueller(); }, kAktuell);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnAnderer(); }, kAnderer);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  ZeigeNummer(false);
  Centre();
}

void CAbschnittWahlDialog::ZeigeNummer(bool zeigen) {
  for (int id : {kLabel, kNummer})
    if (wxWindow* w = FindWindow(id)) w->Show(zeigen);
  Layout();
  // Fitted anew, because the hidden label and field give up their space.
  Fit();
  if (zeigen)
    if (wxWindow* w = FindWindow(kNummer)) w->SetFocus();
}

void CAbschnittWahlDialog::OnAktueller() { ZeigeNummer(false); }
void CAbschnittWahlDialog::OnAnderer() { ZeigeNummer(true); }

void CAbschnittWahlDialog::OnOK() {
  const auto* anderer = dynamic_cast<const wxRadioButton*>(FindWindow(kAnderer));
  const auto* e = dynamic_cast<const wxTextCtrl*>(FindWindow(kNummer));
  int nummer = 0;
  if (e == nullptr || !LiesGanzzahl(e->GetValue().utf8_string(), nummer)) {
    QMessageBox(LoadString(kKeineZahl), "VELK", MB_OK | MB_ICONWARNING);
    if (wxWindow* w = FindWindow(kNummer)) w->SetFocus();
    return;
  }
  // Set only after the number has passed, so a refused OK leaves m_Wahl as it was.
  m_Wahl.anderer = anderer != nullptr && anderer->GetValue();
  m_Wahl.nummer = nummer;
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}
