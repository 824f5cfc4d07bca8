/*
 * Asks for one price and has the tender document calculate with it. Mischkalkulation runs the
 * dialog through ZeigeModal, and the OK button closes it only once Lesen has stored a finite
 * number, so Mischpreis holds the typed value after wxID_OK. Then the document is changed and
 * marked modified, and the list view, if there is one, is refreshed.
 */
#include "tender/ui/mixed_calculation_dialog.h"

#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <cmath>
#include <cstdlib>

#include "foundation/ui_hooks.h"
#include "tender/model/tender_document.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"

namespace {
constexpr int kPreis = 1057, kWaehrung = 1069;
}

CMischDlg::CMischDlg(wxWindow* parent, const std::string& waehrung) {
  VelkRessourcen().LoadDialog(this, parent, "143");
  if (auto* l = dynamic_cast<wxStaticText*>(FindWindow(kWaehrung))) l->SetLabel(wxString::FromUTF8(waehrung));
  SetText("0,00");
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        if (Lesen()) EndModal(wxID_OK);
      },
      wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, wxID_CANCEL);
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kPreis))) {
    t->SetFocus();
    t->SelectAll();
  }
  Fit();
  CentreOnParent();
}

void CMischDlg::SetText(const std::string& text) {
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kPreis))) t->ChangeValue(wxString::FromUTF8(text));
}

bool CMischDlg::Lesen() {
  auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kPreis));
  if (t == nullptr) return false;
  std::string text = t->GetValue().utf8_string();
  for (char& c : text)
    if (c == ',') c = '.';
  char* ende = nullptr;
  // Spaces around the number are allowed, other leftovers are not: " 12,5 " gives 12.5, while
  // "12x" stops at the x and is refused. A blank field has no start position and is refused too.
  // The finite test catches "inf" and "nan", which strtod accepts.
  const auto anfang = text.find_first_not_of(' ');
  const double wert = anfang == std::string::npos ? 0.0 : std::strtod(text.c_str() + anfang, &ende);
  while (ende != nullptr && *ende == ' ') ++ende;
  if (anfang == std::string::npos || ende == nullptr || *ende != '\0' || !std::isfinite(wert)) {
    QMessageBox("Der Mischpreis ist keine Zahl.", "Mischkalkulation", MB_OK | MB_ICONEXCLAMATION);
    t->SetFocus();
    t->SelectAll();
    return false;
  }
  m_dMischpreis = wert;
  return true;
}

void Mischkalkulation(CVelkGuiProgramm& app) {
  CVELKView* ansicht = app.Liste();
  CVELKDoc& doc = app.Dokument();
  CMischDlg dlg(app.Hauptfenster(), doc.Waehrung.m_strWert);
  if (ZeigeModal(dlg, CMischDlg::kHilfeKontext, ansicht) != wxID_OK) return;
  doc.BerechneSummen();
  doc.Mischkal(dlg.Mischpreis());
  doc.Mischkalkulation = 1;
  doc.SetModifiedFlag();
  if (ansicht != nullptr) {
    // The tabs are rebuilt, so the current index is passed in to keep the same section shown.
    ansicht->ShowAbschnitte(ansicht->AktuellerTab());
    ansicht->Summen();
  }
}
