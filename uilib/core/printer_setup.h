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
