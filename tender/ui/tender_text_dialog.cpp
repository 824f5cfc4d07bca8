/*
 * Edits one text in a dialog and exchanges it with the record of a system number. The member
 * m_strText is the copy that the buttons work on: each handler first takes over what the editor
 * holds, then stores it, loads into it or closes the dialog. The caller reads the result through
 * Text().
 */
#include "tender/ui/tender_text_dialog.h"

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "tender/ui/core/tender_text.h"
#include "tender/ui/velk_resources.h"

namespace {
constexpr int kText = 1086, kInDb = 3, kAusDb = 4, kExternLaden = 5, kExternSpeichern = 6;
constexpr unsigned kKeinSatz = 61690, kNichtGeschrieben = 61691;
}  // namespace

CAusschreibung::CAusschreibung(wxWindow* parent, const std::string& text, bool schreibenErlaubt, int sysNr,
                               CSYSTEMS* systeme, bool kurz)
    : m_strText(text), m_nSysNr(sysNr), m_pSystems(systeme), m_bKurz(kurz) {
  VelkRessourcen().LoadDialog(this, parent, "150");
  // ChangeValue sets the text without sending a text event, unlike SetValue.
  if (wxTextCtrl* e = Editor()) e->ChangeValue(wxString::FromUTF8(m_strText));
  if (wxWindow* w = FindWindow(kInDb)) w->Enable(schreibenErlaubt);
  // The template's two buttons for external files are hidden before Fit, so the layout is computed
  // without them.
  for (int id : {kExternLaden, kExternSpeichern})
    if (wxWindow* w = FindWindow(id)) w->Hide();
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnInDB(); }, kInDb);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnAusDB(); }, kAusDb);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Layout();
  Fit();
  Centre();
}

wxTextCtrl* CAusschreibung::Editor() const { return dynamic_cast<wxTextCtrl*>(FindWindow(kText)); }

void CAusschreibung::OnInDB() {
  // Without this step the text from before the last typing would be stored.
  if (const wxTextCtrl* e = Editor()) m_strText = e->GetValue().utf8_string();
  switch (velk::SpeichereAusschreibung(m_pSystems, m_nSysNr, m_bKurz, m_strText)) {
    case velk::AusschreibungSpeichern::Gespeichert: break;
    // Without a record nothing is stored: the user is told so instead of believing it stored.
    case velk::AusschreibungSpeichern::KeinSatz:
      QMessageBox(LoadString(kKeinSatz), "VELK", MB_OK | MB_ICONWARNING);
      break;
    case velk::AusschreibungSpeichern::Fehler:
      QMessageBox(LoadString(kNichtGeschrieben), "VELK", MB_OK | MB_ICONWARNING);
      break;
  }
}

void CAusschreibung::OnAusDB() {
  if (const wxTextCtrl* e = Editor()) m_strText = e->GetValue().utf8_string();
  // The member is handed over to be filled. Whatever it holds after the call goes back into the
  // editor, so text that the load leaves alone reappears as typed.
  velk::LadeAusschreibung(m_pSystems, m_nSysNr, m_bKurz, m_strText);
  if (wxTextCtrl* e = Editor()) e->ChangeValue(wxString::FromUTF8(m_strText));
}

// Storing and loading also change m_strText, so after a cancelled dialog Text() can differ from
// the text passed in; the return code tells the two cases apart.
void CAusschreibung::OnOK() {
  if (const wxTextCtrl* e = Editor()) m_strText = e->GetValue().utf8_string();
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}
