/*
 * Fills the list of recent tenders, enables the buttons whose choice is possible and sends button
 * presses and list double clicks through one function, which notes the selected row and ends the
 * modal loop with the button's number.
 */
#include "tender/ui/start_dialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/xrc/xmlres.h>

#include <filesystem>

#include "tender/ui/velk_resources.h"

CDlgOpen::CDlgOpen(wxWindow* parent, const std::vector<std::string>& zuletzt, bool luftAbgas) {
  VelkRessourcen().LoadDialog(this, parent, "995");
  auto* liste = dynamic_cast<wxListBox*>(FindWindow(kListe));
  if (liste != nullptr) {
    for (const std::string& p : zuletzt)
      liste->Append(wxString::FromUTF8(std::filesystem::path(p).filename().string()));
    // Row 0 is preselected, so the button for recent tenders works without a click in the list.
    if (!zuletzt.empty()) liste->SetSelection(0);
    liste->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Waehle(kZuletzt); });
  }
  if (wxWindow* b = FindWindow(kZuletzt)) b->Enable(!zuletzt.empty());
  if (wxWindow* b = FindWindow(kLuftAbgas)) b->Enable(luftAbgas);
  for (const int id : {kNeu, kZuletzt, kAnderes, kBeenden, kUebernahme, kLuftAbgas})
    Bind(
        wxEVT_BUTTON, [this, id](wxCommandEvent&) { Waehle(id); }, id);
  if (wxWindow* b = FindWindow(kNeu)) b->SetFocus();
  Fit();
  CentreOnParent();
}

void CDlgOpen::Waehle(int code) {
  if (code == kZuletzt) {
    auto* liste = dynamic_cast<wxListBox*>(FindWindow(kListe));
    // Without a selection the value is -1 and the dialog stays open.
    m_nGewaehlt = liste != nullptr ? liste->GetSelection() : -1;
    if (m_nGewaehlt < 0) return;  // nothing chosen in the list
  }
  SetReturnCode(code);
  EndDialog(code);
}
