// The windows of the calculation documents, plugged into the application: the result pane and the
// main view of each document window, the report's preview and print-options windows, and what a
// calculation run shows (status window, redraws, posted commands).
#pragma once

#include <memory>

#include "document/structure_building.h"
#include "pages/module_pages.h"
#include "platform/report/report.h"
#include "shell/core/main_view_control.h"

class CZenthorGuiApp;
class CBerechnungsOberflaecheGui;
class CBerichtFenster;

// Registers everything while it lives (also the master dialog of the input pages that each main
// view opens its modules in); the program keeps one for its whole run.
class CRechenfenster {
 public:
  // The main views fill the sketch bar of the program's main frame (none while there is no frame).
  explicit CRechenfenster(CZenthorGuiApp& app);
  ~CRechenfenster();
  CRechenfenster(const CRechenfenster&) = delete;
  CRechenfenster& operator=(const CRechenfenster&) = delete;

 private:
  CZenthorGuiApp& m_app;
  std::unique_ptr<CBerichtFenster> m_pBericht;
  plat::report::UiHooks* m_pBerichtVorher;
  std::unique_ptr<CBerechnungsOberflaecheGui> m_pLauf;
  CSeitenRegister m_Seiten;                        // the page makers of the input pages, by template
  hauptansicht::CAnsichtsDienste m_DiensteVorher;  // the views' services before these windows'
  CStrukturDialoge m_StrukturVorher;               // the document's split and join questions before
};
