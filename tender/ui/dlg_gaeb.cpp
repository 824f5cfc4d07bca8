#include "tender/ui/dlg_gaeb.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "tender/exchange/gaeb/gaeb_export.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"

namespace {

// The radio buttons of the two groups, in index order.
constexpr int kPhasen[] = {1227, 1228, 1231};
constexpr int kZeichensaetze[] = {1229, 1230};
constexpr int kHilfeGaeb = 198;           // the dialog's help topic
constexpr int kGruppen[] = {1243, 1244};  // the group boxes of phase and character set

template <std::size_t N>
void Zeige(wxDialog& d, const int (&ids)[N], int index) {
  if (index < 0 || index >= static_cast<int>(N)) index = 0;
  if (auto* r = dynamic_cast<wxRadioButton*>(d.FindWindow(ids[index]))) r->SetValue(true);
}

template <std::size_t N>
int Lies(wxDialog& d, const int (&ids)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (auto* r = dynamic_cast<wxRadioButton*>(d.FindWindow(ids[i])); r && r->GetValue()) return static_cast<int>(i);
  return 0;
}

}  // namespace

CDlgGaeb::CDlgGaeb(wxWindow* parent) {
  VelkRessourcen().LoadDialog(this, parent, "198");
  m_Wahl = velk::LeseGaebWahl();
  Zeige(*this, kPhasen, m_Wahl.phasenIndex);
  Zeige(*this, kZeichensaetze, m_Wahl.zeichensatz);
  // The two group headings in the highlight colour of the input dialogs.
  // The toolkit hands a box's text colour on to the controls inside it: they keep the usual one.
  for (int id : kGruppen)
    if (wxWindow* w = FindWindow(id)) {
      w->SetForegroundColour(wxColour(0, 0, 255));
      for (wxWindow* kind : w->GetChildren())
        kind->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    }
  Bind(wxEVT_BUTTON, &CDlgGaeb::OnOK, this, wxID_OK);
}

void CDlgGaeb::OnOK(wxCommandEvent&) {
  m_Wahl.phasenIndex = Lies(*this, kPhasen);
  m_Wahl.zeichensatz = Lies(*this, kZeichensaetze);
  velk::SchreibeGaebWahl(m_Wahl);
  if (IsModal())
    EndModal(wxID_OK);
  else
    SetReturnCode(wxID_OK);
}

void OnGaebBefehl(CVelkGuiProgramm& app) {
  wxBusyCursor warten;
  if (CVELKView* liste = app.Liste()) liste->Summen();
  CDlgGaeb dialog(app.Hauptfenster());
  if (ZeigeModal(dialog, kHilfeGaeb, app.Liste()) != wxID_OK) return;
  velk::GaebBefehl(app.Dokument(), dialog.Wahl());
}

void RegistriereGaeb(CVelkGuiProgramm& app) {
  // The writer's save dialog; it proposes the project number (as a plain file name) in the data
  // folder. Stands in for the program's own file dialog until that one is there.
  // It holds nothing of the program: the hook outlives the windows.
  velk::SetGaebDateiDialog([](const std::string& filter, const std::string& endung, const std::string& vorschlag) {
    wxString muster = wxString::FromUTF8(filter);
    muster.Replace(" | ", "|");
    muster.Replace("||", "");
    wxFileDialog d(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, "GAEB", wxEmptyString,
                   wxString::FromUTF8(vorschlag + "." + endung), muster, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    return d.ShowModal() == wxID_OK ? d.GetPath().ToStdString(wxConvUTF8) : std::string();
  });
  if (CVelkMainFrame* f = app.Hauptfenster()) f->Registriere(velkcmd::ID_GAEB, [&app] { OnGaebBefehl(app); });
}
