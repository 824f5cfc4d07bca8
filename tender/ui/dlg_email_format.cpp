/*
 * Lets the user pick the format in which a tender is mailed, and runs the mail command around that
 * choice. The radio buttons map by position to an index, which OnEmailSenden turns into a
 * MailFormat. Each dialog on the way can end the command by a cancel; the mail object gets the
 * document, format and GAEB choice after they have passed.
 */
#include "tender/ui/dlg_email_format.h"

#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/utils.h>

#include "foundation/framework_commands.h"
#include "platform/mail/mail.h"
#include "tender/model/tender_document.h"
#include "tender/ui/dlg_gaeb.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/print_options_dialog.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"
#include "uilib/command_ids.h"

namespace {

// The radio buttons in index order; the last ("Alle") stays hidden.
constexpr int kFormate[] = {1245, 1247, 1246, 1248, 1249};
constexpr int kAngeboten = 4;  // indices 0..3 are offered

}  // namespace

CDlgEMailFormat::CDlgEMailFormat(wxWindow* parent) {
  VelkRessourcen().LoadDialog(this, parent, "218");
  // Hidden before Layout and Fit, so the dialog's size leaves no room for it.
  if (wxWindow* alle = FindWindow(kFormate[kAngeboten])) alle->Hide();
  SetEMailFormat(m_nFormat);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Layout();
  Fit();
  Centre();
}

void CDlgEMailFormat::SetEMailFormat(int index) {
  // An index outside 0..3 falls back to 0, so 4 selects the first button.
  if (index < 0 || index >= kAngeboten) index = 0;
  m_nFormat = index;
  if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(kFormate[index]))) r->SetValue(true);
}

void CDlgEMailFormat::OnOK() {
  // -1 stands for no button set. Button 1246 gives index 2 and wxID_OK; 1249 gives 4, which is not
  // below kAngeboten, and so wxID_CANCEL.
  m_nFormat = -1;
  for (int i = 0; i < static_cast<int>(std::size(kFormate)); ++i)
    if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(kFormate[i])); r != nullptr && r->GetValue()) m_nFormat = i;
  // "Alle" is no format of its own: the dialog ends as cancelled.
  const int code = m_nFormat >= 0 && m_nFormat < kAngeboten ? wxID_OK : wxID_CANCEL;
  SetReturnCode(code);
  if (IsModal()) EndModal(code);
}

void OnEmailSenden(CVelkGuiProgramm& app, velk::CTenderMail& mail) {
  CVELKDoc& doc = app.Dokument();
  CVELKView* liste = app.Liste();
  velk::MailFormat format = velk::MailFormat::Pdf;
  velk::GaebWahl gaeb;
  if (doc.ListeAktiv != 0) {
    CDlgEMailFormat dialog(app.Hauptfenster());
    if (dialog.ShowModal() != wxID_OK) return;
    const int index = dialog.EMailFormat();
    if (index < 0 || index >= kAngeboten) return;
    // Needs the enumerators of MailFormat in the order of kFormate.
    format = static_cast<velk::MailFormat>(index);
    switch (format) {
      case velk::MailFormat::Rtf:
      case velk::MailFormat::Pdf:
        if (!DruckOptionen(app.Hauptfenster(), doc, liste)) return;
        break;
      case velk::MailFormat::Gaeb: {
        CDlgGaeb g(app.Hauptfenster());
        if (g.ShowModal() != wxID_OK) return;
        // Copied out because the dialog ends with this block.
        gaeb = g.Wahl();
        break;
      }
      default: break;
    }
  }
  wxBusyCursor warten;
  mail.Senden(doc, format, gaeb);
}

void RegistriereEmail(CVelkGuiProgramm& app, velk::CTenderMail::Versand versand) {
  CVelkMainFrame* f = app.Hauptfenster();
  if (f == nullptr) return;
  const int id = qkid::ID_FILE_SEND_MAIL;
  // A given versand makes the query for a mail program unnecessary; it is tested here, before it
  // is moved from below.
  if (!versand && !plat::IsMailAvailable()) {
    // Without a mail program the command is not offered at all.
    if (wxMenuBar* leiste = f->GetMenuBar())
      if (wxMenuItem* punkt = leiste->FindItem(WxCommandId(id))) {
        if (wxMenu* menue = punkt->GetMenu()) menue->Destroy(punkt);
      }
    return;
  }
  // The mail object keeps the last attachment until the next mail or until the frame goes.
  auto mail = std::make_shared<velk::CTenderMail>(std::move(versand));
  // app is held by reference and must outlive the registration.
  f->Registriere(id, [&app, mail] { OnEmailSenden(app, *mail); });
}
