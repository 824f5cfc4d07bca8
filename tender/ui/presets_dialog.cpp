/*
 * Copies the document's currency, home currency name and VAT rate into a modal dialog and writes
 * them back only after both checks in OnUebernahme have passed. The constructor fills the fields
 * and then runs OnEuro or OnLandeswaehrung, which keep m_bEuro and the visible fields in step.
 * After an accepted run Voreinstellungen hands the starting currency and the two choices to the
 * document's OnOptionen. The data folder goes a separate way: OnDatenpfad writes it to the profile
 * at once, so a later cancel does not take it back.
 */
#include "tender/ui/presets_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <cmath>
#include <cstdlib>

#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/model/tender_document.h"
#include "tender/ui/list_view.h"
#include "tender/ui/velk_resources.h"
#include "uilib/folder_browse.h"

namespace {

constexpr int kHilfeThema = 50;
constexpr int kLandes = 1079, kEuro = 1080, kKurzname = 1069, kKurznameText = 1084, kLandesname = 1258,
              kLandesnameText = 1259, kMwst = 1081, kDmEndpreis = 1251, kDatenpfad = 1146;

// A rate typed with a decimal comma or point; none for anything else.
bool LiesSatz(const std::string& text, double& satz) {
  std::string t = text;
  for (char& c : t)
    if (c == ',') c = '.';
  char* ende = nullptr;
  const double wert = std::strtod(t.c_str(), &ende);
  while (ende != nullptr && *ende == ' ') ++ende;
  // A blank text needs its own test: strtod converts nothing and the loop above skips the blanks
  // up to the end, so it would pass as 0. "19,5 " gives 19.5, while "19 %" stops at the percent
  // sign and is refused. isfinite catches a typed "nan", for which both range comparisons are
  // false.
  if (t.find_first_not_of(' ') == std::string::npos || ende == nullptr || *ende != '\0' || !std::isfinite(wert) ||
      wert < 0.0 || wert > 100.0)
    return false;
  satz = wert;
  return true;
}

}  // namespace

CEinstellungen::CEinstellungen(wxWindow* parent, CVELKDoc& doc) : m_Doc(doc) {
  m_OrdnerWahl = [this](const std::string& titel) {
    std::string pfad;
    return CFolderBrowse::Browse(this, titel, pfad) ? pfad : std::string();
  };
  // The controls must exist before the SetText calls below, which do nothing for an id they cannot
  // find.
  VelkRessourcen().LoadDialog(this, parent, "148");
  m_strWaehrung = doc.Waehrung.m_strWert;
  m_strLandeswaehrung = doc.Landeswaehrung.m_strWert;
  m_dMwst = doc.MwstSatz.m_dWert;
  SetText(kMwst, plat::Format("%.2f", m_dMwst));
  SetText(kKurzname, m_strWaehrung);
  SetText(kLandesname, m_strLandeswaehrung);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnEuro(); }, kEuro);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnLandeswaehrung(); }, kLandes);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnDatenpfad(); }, kDatenpfad);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnUebernahme(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(wxID_CANCEL); }, wxID_CANCEL);
  // Only the home currency branch sets m_strVorher beforehand, because OnLandeswaehrung puts it
  // into the short name field.
  if (doc.IstEuro(m_strWaehrung)) {
    if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(kEuro))) r->SetValue(true);
    OnEuro();
  } else {
    m_strVorher = m_strWaehrung;
    if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(kLandes))) r->SetValue(true);
    OnLandeswaehrung();
  }
  // A document already in Euro comes here with m_strVorher empty; WaehrungVorher must name the
  // starting currency in that case too.
  if (m_strVorher.empty()) m_strVorher = m_strWaehrung;
  Fit();
  CentreOnParent();
}

std::string CEinstellungen::Text(int id) const {
  auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id));
  return t != nullptr ? t->GetValue().utf8_string() : std::string();
}

void CEinstellungen::SetText(int id, const std::string& text) {
  // ChangeValue, unlike SetValue, sends no text event.
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) t->ChangeValue(wxString::FromUTF8(text));
}

void CEinstellungen::Zeige(int id, bool zeigen) {
  if (wxWindow* w = FindWindow(id)) w->Show(zeigen);
}

void CEinstellungen::OnEuro() {
  // Once Euro is chosen, the dialog offers no way back.
  m_bEuro = true;
  Zeige(kKurzname, false);
  Zeige(kKurznameText, false);
  Zeige(kLandes, false);
  Layout();
}

void CEinstellungen::OnLandeswaehrung() {
  m_bEuro = false;
  Zeige(kLandesnameText, false);
  Zeige(kLandesname, false);
  Zeige(kKurznameText, true);
  Zeige(kKurzname, true);
  // A Euro name is no home currency: the field is emptied, and OnUebernahme refuses it until
  // something is typed.
  if (m_Doc.IstEuro(Text(kKurzname)))
    SetText(kKurzname, "");
  else if (!m_strVorher.empty())
    SetText(kKurzname, m_strVorher);
  Layout();
  if (wxWindow* w = FindWindow(kKurzname)) w->SetFocus();
}

void CEinstellungen::OnDatenpfad() {
  const std::string jetzt = plat::GetProfileString("Global", "DatPfad", "");
  // The folder set so far takes the place of the prompt as the title; an empty answer means
  // cancelled and keeps the setting.
  const std::string pfad = m_OrdnerWahl(jetzt.empty() ? "Wählen Sie einen Standardordner aus." : jetzt);
  if (pfad.empty()) return;
  plat::WriteProfileString("Global", "DatPfad", pfad.c_str());
}

void CEinstellungen::OnUebernahme() {
  const std::string waehrung = Text(kKurzname);
  // With Euro chosen the short name field is hidden, so its content is not checked.
  if (!m_bEuro && waehrung.find_first_not_of(" \t") == std::string::npos) {
    QMessageBox("Ungültige Währungsbezeichnung!", {}, MB_OK | MB_ICONEXCLAMATION);
    if (wxWindow* w = FindWindow(kKurzname)) w->SetFocus();
    return;
  }
  double satz = 0.0;
  if (!LiesSatz(Text(kMwst), satz)) {
    QMessageBox("Der Mehrwertsteuersatz muss eine Zahl von 0 bis 100 sein.", {}, MB_OK | MB_ICONEXCLAMATION);
    if (wxWindow* w = FindWindow(kMwst)) w->SetFocus();
    return;
  }
  if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kDmEndpreis))) m_nDmEndpreis = c->GetValue() ? 1 : 0;
  // For Euro the string stays the one the dialog started with, even if that was a home currency;
  // the switch itself reaches the document through EuroGewaehlt.
  m_strWaehrung = m_bEuro ? m_strWaehrung : waehrung;
  m_strLandeswaehrung = Text(kLandesname);
  m_dMwst = satz;
  m_Doc.Waehrung.m_strWert = m_strWaehrung;
  m_Doc.Landeswaehrung.m_strWert = m_strLandeswaehrung;
  m_Doc.MwstSatz.m_dWert = m_dMwst;
  EndDialog(wxID_OK);
}

bool Voreinstellungen(wxWindow* parent, CVELKDoc& doc, CVELKView* ansicht) {
  CEinstellungen dlg(parent, doc);
  if (ZeigeModal(dlg, kHilfeThema, ansicht) != wxID_OK) return false;
  // Runs after OnUebernahme has stored the three values, so OnOptionen gets the former currency as
  // an argument.
  doc.OnOptionen(IDOK, dlg.WaehrungVorher(), dlg.EuroGewaehlt(), dlg.DmEndpreis());
  doc.SetModifiedFlag(true);
  return true;
}
