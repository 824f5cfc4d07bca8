#include "uilib/core/printer_setup.h"

#include <filesystem>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace rep = plat::report;

std::string DruckerAnzeigeName(std::string_view name) { return plat::FitColumn(name, kDruckerNameLaenge, false); }

std::string DruckerSchluessel(int n) { return n == 2 ? "Drucker2" : "Drucker1"; }

std::string GespeicherterDruckerName(int n) {
  return plat::GetProfileString("LuL", DruckerSchluessel(n), n == 2 ? "Drucker 2" : "Drucker 1");
}

std::vector<std::string> VerfuegbareDrucker(std::string* fehler) { return rep::ListPrinters(fehler); }

bool DefiniereDrucker(int n, const std::string& datei, const rep::PrinterSettings& wahl, std::string* angezeigt,
                      const DruckerPruefung& pruefung) {
  const std::string anzeige = DruckerAnzeigeName(wahl.name);
  rep::Job job;
  bool bekannt = false;
  if (!wahl.name.empty()) bekannt = pruefung ? pruefung(wahl.name) : job.SetPrinter(wahl.name);
  if (!bekannt) {
    std::string grund = "kein Drucker gewählt";
    if (!wahl.name.empty()) {
      std::string serverFehler;
      if (!pruefung) rep::ListPrinters(&serverFehler);
      grund = serverFehler.empty() ? "der Druckserver kennt ihn nicht" : serverFehler;
    }
    QMessageBox(FormatString(19004, {anzeige, grund}), {}, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  job.SetPrinterSettings(wahl);
  std::error_code ec;
  if (!datei.empty()) std::filesystem::create_directories(std::filesystem::path(datei).parent_path(), ec);
  if (datei.empty() || !job.SavePrinterConfiguration(datei)) {
    QMessageBox(FormatString(19005, {datei}), {}, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (!plat::WriteProfileString("LuL", DruckerSchluessel(n).c_str(), anzeige.c_str())) {
    QMessageBox(FormatString(19011, {plat::GetProfileFile(), "[LuL]"}), {}, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (angezeigt) *angezeigt = anzeige;
  return true;
}
