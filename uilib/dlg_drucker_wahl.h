// The print set-up over the print server's printers and their job options.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/report/report.h"
#include "uilib/core/printer_setup.h"
#include "uilib/xrc_dialog.h"

class CDlgDruckerWahl : public CXrcDialog {
 public:
  // `angebot` asks what a printer offers (the print server by default).
  using AngebotsQuelle = std::function<plat::report::PrinterChoices(const std::string& drucker)>;
  CDlgDruckerWahl(wxWindow* parent, const std::vector<std::string>& drucker, AngebotsQuelle angebot = {});
  plat::report::PrinterSettings Wahl() const;
  // The offers shown for the chosen printer.
  const DruckerAngebot& Angebot() const { return m_Angebot; }

 private:
  // Fills paper and sides with what the chosen printer offers.
  void DruckerGewechselt();

  AngebotsQuelle m_Quelle;
  DruckerAngebot m_Angebot;
};
