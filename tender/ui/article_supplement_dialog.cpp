/*
 * Lets the user edit the second designation of an article line, with the first shown above it as a
 * label; OK writes the typed text straight into the line given to the constructor.
 */
#include "tender/ui/article_supplement_dialog.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "tender/model/article_line.h"
#include "tender/ui/velk_resources.h"

namespace {
constexpr int kBezeichnung = 1008, kErgaenzung = 1009;
}

// The line is held by reference and must outlive the dialog; nothing is written to it before OK.
CDlgArtErgaenzung::CDlgArtErgaenzung(wxWindow* parent, CVelkArtikel& artikel) : m_Artikel(artikel) {
  VelkRessourcen().LoadDialog(this, parent, "222");
  if (auto* s = dynamic_cast<wxStaticText*>(FindWindow(kBezeichnung)))
    s->SetLabel(wxString::FromUTF8(m_Artikel.Bezeichnung1.m_strWert));
  if (auto* e = dynamic_cast<wxTextCtrl*>(FindWindow(kErgaenzung)))
    e->ChangeValue(wxString::FromUTF8(m_Artikel.Bezeichnung2.m_strWert));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Fit();
  Centre();
}

void CDlgArtErgaenzung::OnOK() {
  if (const auto* e = dynamic_cast<const wxTextCtrl*>(FindWindow(kErgaenzung)))
    m_Artikel.Bezeichnung2.m_strWert = e->GetValue().utf8_string();
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}
