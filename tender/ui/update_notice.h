// The notice shown while an outdated table of the catalogue is brought to the current layout
// (CDlgDB_Update, template 30386): no caption, no buttons, centred on the screen and kept above
// every other window, from the start of the copy to its end. The windows register it as the
// upgrade's hook when they start; headless runs register nothing.
#pragma once

#include <wx/dialog.h>

#include <memory>
#include <string>

#include "foundation/db_structure_upgrade.h"

class CDlgDB_Update : public wxDialog {
 public:
  CDlgDB_Update();
};

// What the upgrade's hook does in the tender program with windows: the notice from kCopyBegin to
// kCopyEnd; kQuitRequest (a table in use by another program; the upgrade showed its message)
// ends the program in order once the start-up is through.
class CUpdateHinweis {
 public:
  void operator()(DBUpgradeEvent ereignis, const std::string& tabelle);
  // The notice while a copy runs; null otherwise.
  CDlgDB_Update* Fenster() const { return m_pFenster.get(); }

 private:
  struct Zerstoerer {
    void operator()(CDlgDB_Update* d) const;
  };
  std::unique_ptr<CDlgDB_Update, Zerstoerer> m_pFenster;
};

// The notice installed as the upgrade's hook while this object lives; the hook before it comes
// back afterwards.
class CUpdateHinweisRegistrierung {
 public:
  CUpdateHinweisRegistrierung();
  ~CUpdateHinweisRegistrierung();
  CUpdateHinweisRegistrierung(const CUpdateHinweisRegistrierung&) = delete;
  CUpdateHinweisRegistrierung& operator=(const CUpdateHinweisRegistrierung&) = delete;
  CUpdateHinweis& Hinweis() { return *m_pHinweis; }

 private:
  std::shared_ptr<CUpdateHinweis> m_pHinweis;
  DBUpgradeHook m_Vorher;
};
