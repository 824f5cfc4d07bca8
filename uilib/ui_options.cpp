/*
 * Answers the controls' questions from the first source that has an answer: the options object,
 * then the application object or, for the main window, wx's top window. Without a help source a
 * help call does nothing.
 */
#include "uilib/ui_options.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include "app/application.h"
#include "platform/profile/profile.h"

namespace {
constexpr unsigned kHelpContext = 0x0001;
}

CUiOptionen& UiOptionen() {
  static CUiOptionen optionen;
  return optionen;
}

bool EnterGehtWeiter() {
  const CUiOptionen& o = UiOptionen();
  // 0 and 1 decide at once; -1 goes on to the application object and, without one, to the profile,
  // where a missing entry means no.
  if (o.nEnterWeiter >= 0) return o.nEnterWeiter != 0;
  if (CZenthorApp* app = CZenthorApp::Get()) return app->m_nBedienung != 0;
  return plat::GetProfileInt("Global", "Bedienung", 0) != 0;
}

void RufeHilfe(int kontext) {
  const CUiOptionen& o = UiOptionen();
  if (o.hilfe) {
    o.hilfe(kontext);
    return;
  }
  if (CZenthorApp* app = CZenthorApp::Get()) app->WinHelp(static_cast<unsigned long>(kontext), kHelpContext);
}

wxWindow* Hauptfenster() {
  if (UiOptionen().pHauptfenster) return UiOptionen().pHauptfenster;
  return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

wxStatusBar* HauptStatusleiste() {
  auto* frame = dynamic_cast<wxFrame*>(Hauptfenster());
  return frame ? frame->GetStatusBar() : nullptr;
}
