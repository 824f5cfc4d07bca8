#include "shell/ui/main_frame.h"

#include "shell/ui/gui_app.h"

CMainFrame::CMainFrame(CZenthorGuiApp& app, wxDocManager* manager)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, wxString::FromUTF8("Harlen 13384 Windows"), wxDefaultPosition,
                          wxSize(1024, 768)),
      m_App(app) {
  CreateStatusBar();
}

CMainFrame::~CMainFrame() { m_App.HauptfensterWeg(*this); }
