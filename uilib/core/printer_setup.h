// The two named printers of the calculation report: the choice of the printer dialog stored as
// the report's printer definition file of the user and its name in [LuL] "Drucker1"/"Drucker2".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/report.h"

// Names in [LuL] keep at most 31 characters.
inline constexpr std::size_t kDruckerNameLaenge = 31;

// The first 31 characters of a printer name (whole UTF-8 characters).
std::string DruckerAnzeigeName(std::string_view name);
// "Drucker1" / "Drucker2".
std::string DruckerSchluessel(int n);
// The stored name of printer `n` (1 or 2), "Drucker 1" / "Drucker 2" when none is stored.
std::string GespeicherterDruckerName(int n);

// The printers the print server offers (empty, with the reason in `fehler`, when it cannot be
// reached).
std::vector<std::string> VerfuegbareDrucker(std::string* fehler = nullptr);

// Whether the print server knows a printer; the default asks the print server.
using DruckerPruefung = std::function<bool(const std::string& name)>;

// Stores the confirmed choice of the printer dialog as printer `n`: the printer is checked at the
// print server, the printer definition file `datei` (the program's file of printer `n`) is written
// with the whole name and the options, and only then the name (its first 31 characters) goes into
// [LuL]. A printer that cannot be set up or a file that cannot be written (an empty `datei` among
// them) is reported (texts 19004 and 19005) and nothing is stored. `angezeigt` receives the name
// to show.
bool DefiniereDrucker(int n, const std::string& datei, const plat::report::PrinterSettings& wahl,
                      std::string* angezeigt = nullptr, const DruckerPruefung& pruefung = {});

// One offer of the printer dialog: the CUPS job option value and the German text the user reads.
struct DruckOption {
  std::string wert;
  std::string anzeige;
  bool operator==(const DruckOption&) const = default;
};
// The paper sizes and sides the dialog offers for a printer: the printer's own choices, or A4,
// A3, Letter and the three ways of printing sides when the print server names none. `*Standard`
// is the index preselected (the printer's default where it names one of its offers).
struct DruckerAngebot {
  std::vector<DruckOption> papier;
  std::vector<DruckOption> seiten;
  int papierStandard = 0;
  int seitenStandard = 0;
};
DruckerAngebot DruckerAngebotAus(const plat::report::PrinterChoices& choices);
// The German text of a paper size ("A4 (210 × 297 mm)") or of a sides value ("einseitig"); an
// unknown value is shown as it is.
std::string PapierAnzeige(const std::string& wert);
std::string SeitenAnzeige(const std::string& wert);
