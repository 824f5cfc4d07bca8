/*
 * Turns the events of a table upgrade into a window that appears, disappears or gives way to the
 * program's end. The registration object puts the notice in as hook and restores the earlier hook
 * when it is destroyed.
 */
#include "tender/ui/update_notice.h"

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

#include "tender/ui/velk_resources.h"

CDlgDB_Update::CDlgDB_Update() {
  VelkRessourcen().LoadDialog(this, nullptr, "30386");
  Fit();
  CentreOnScreen();
}

// wx windows are ended with Destroy, not with a plain delete, hence the deleter of its own.
void CUpdateHinweis::Zerstoerer::operator()(CDlgDB_Update* d) const {
  if (d != nullptr) d->Destroy();
}

void CUpdateHinweis::operator()(DBUpgradeEvent ereignis, const std::string&) {
  switch (ereignis) {
    case DBUpgradeEvent::kCopyBegin:
      if (!m_pFenster) m_pFenster.reset(new CDlgDB_Update);
      m_pFenster->Show();
      m_pFenster->Raise();
      // Paints at once instead of waiting for the event loop.
      m_pFenster->Update();
      break;
    case DBUpgradeEvent::kCopyEnd: m_pFenster.reset(); break;
    case DBUpgradeEvent::kQuitRequest:
      m_pFenster.reset();
      // After the start-up: the main window closes as the user would close it; without one the
      // event loop ends.
      if (wxTheApp != nullptr)
        wxTheApp->CallAfter([] {
          if (wxTheApp == nullptr) return;
          if (wxWindow* oben = wxTheApp->GetTopWindow())
            oben->Close(true);
          else
            wxTheApp->ExitMainLoop();
        });
      break;
  }
}

CUpdateHinweisRegistrierung::CUpdateHinweisRegistrierung() : m_pHinweis(std::make_shared<CUpdateHinweis>()) {
  // The hook holds its own share of the notice, so a copy of the hook stays valid.
  m_Vorher =
      SetDBUpgradeHook([hinweis = m_pHinweis](DBUpgradeEvent e, const std::string& pfad) { (*hinweis)(e, pfad); });
}

CUpdateHinweisRegistrierung::~CUpdateHinweisRegistrierung() { SetDBUpgradeHook(m_Vorher); }
