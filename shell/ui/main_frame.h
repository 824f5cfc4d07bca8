// The calculation program's main window: an MDI parent frame of wx's document manager (its
// document windows are tabs on GTK), with the menus, the tool bar and the status bar.
#pragma once

#include <wx/docmdi.h>

class CZenthorGuiApp;

class CMainFrame : public wxDocMDIParentFrame {
 public:
  CMainFrame(CZenthorGuiApp& app, wxDocManager* manager);
  ~CMainFrame() override;

  CZenthorGuiApp& App() { return m_App; }

 private:
  CZenthorGuiApp& m_App;
};
