/*
 * Lists the document names found for the given file and closes with the selected one. The OK
 * button and a double click share one handler, which copies the name out of the list before the
 * dialog ends.
 */
#include "tender/ui/tender_text_documents_dialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/xrc/xmlres.h>

#include "tender/ui/core/other_costs.h"
#include "tender/ui/velk_resources.h"

namespace {
constexpr int kListe = 1126;
}

CDlgWriteAuschreib::CDlgWriteAuschreib(wxWindow* parent, const std::string& datei) {
  VelkRessourcen().LoadDialog(this, parent, "163");
  if (wxListBox* l = Liste())
    for (const std::string& n : velk::AusschreibungsDokumente(datei)) l->Append(wxString::FromUTF8(n));
  Bind(
      wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); }, kListe);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Fit();
  Centre();
}

wxListBox* CDlgWriteAuschreib::Liste() const { return dynamic_cast<wxListBox*>(FindWindow(kListe)); }

void CDlgWriteAuschreib::OnOK() {
  const wxListBox* l = Liste();
  // OK without a selection also ends the dialog with wxID_OK, so the caller has to check for an
  // empty name.
  m_strAuswahl = l != nullptr && l->GetSelection() != wxNOT_FOUND ? l->GetStringSelection().utf8_string() : "";
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}
