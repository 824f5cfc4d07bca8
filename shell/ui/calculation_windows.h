// The windows of the calculation documents, plugged into the application: the result pane and the
// main view of each document window, the report's preview and print-options windows, and what a
// calculation run shows (status window, redraws, posted commands).
#pragma once

#include <memory>

#include "platform/report/report.h"

class CZenthorGuiApp;
class CBerechnungsOberflaecheGui;
class CBerichtFenster;

// Registers everything while it lives; the program keeps one for its whole run.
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
};
