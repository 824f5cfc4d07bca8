/*
 * Links windows to the program they run in. The program is stored in a client object on a window,
 * and a query climbs the parents from the asking window until it meets such an object. The free
 * functions then ask that program or fall back to the plain behaviour.
 */
#include "uilib/ui_program.h"

#include <wx/app.h>
#include <wx/clntdata.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include "uilib/core/messages.h"

namespace {

// The program as the client object of the window it was handed to.
class CProgrammDaten : public wxClientData {
 public:
  explicit CProgrammDaten(CUiProgramm* programm) : programm_(programm) {}
  CUiProgramm* Programm() const { return programm_; }

 private:
  CUiProgramm* programm_;
};

}  // namespace

void GibUiProgramm(wxWindow& fenster, CUiProgramm* programm) {
  // The window owns the small holder and deletes it, also when another replaces it; the program
  // itself is not deleted.
  fenster.SetClientObject(programm ? new CProgrammDaten(programm) : nullptr);
}

CUiProgramm* UiProgramm(const wxWindow* fenster) {
  for (const wxWindow* w = fenster; w != nullptr; w = w->GetParent()) {
    // The cast passes over client objects of other kinds, so such a window does not end the
    // search.
    if (const auto* d = dynamic_cast<const CProgrammDaten*>(w->GetClientObject())) return d->Programm();
  }
  return nullptr;
}

bool EnterGehtWeiter(const wxWindow* fenster) {
  const CUiProgramm* p = UiProgramm(fenster);
  return p != nullptr && p->EnterGehtWeiter();
}

void RufeHilfe(const wxWindow* fenster, int kontext) {
  if (CUiProgramm* p = UiProgramm(fenster); p != nullptr && p->HilfeVorhanden()) p->Hilfe(kontext);
}

bool HilfeVorhanden(const wxWindow* fenster) {
  const CUiProgramm* p = UiProgramm(fenster);
  return p != nullptr && p->HilfeVorhanden();
}

void PasseHilfeKnoepfeAn(wxWindow& dialog) {
  const bool hilfe = HilfeVorhanden(&dialog);
  for (int id : {static_cast<int>(wxID_HELP), ID_MENU_HILFE}) {
    // A dialog may lack either button.
    if (wxWindow* knopf = dialog.FindWindow(id)) knopf->Enable(hilfe);
  }
}

wxWindow* Hauptfenster(const wxWindow* fenster) {
  if (const CUiProgramm* p = UiProgramm(fenster))
    if (wxWindow* haupt = p->Hauptfenster()) return haupt;
  return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

wxStatusBar* HauptStatusleiste(const wxWindow* fenster) {
  auto* frame = dynamic_cast<wxFrame*>(Hauptfenster(fenster));
  return frame ? frame->GetStatusBar() : nullptr;
}
