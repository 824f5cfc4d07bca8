// The folder of the tender program's tables: [Datenbank] "Pfad" of "velkD.ini" in the program
// folder. One function serves the article database and the tender program's own lookups of the
// folder, so both always agree.
#pragma once

#include <string>

// Name of the folder below the program folder used when "velkD.ini" names none.
inline constexpr const char* kVelkStandardOrdner = "velkdaten";

struct CVelkDbOrdner {
  std::string ordner;   // absolute folder without trailing "/"; never the file-system root
  std::string meldung;  // why the default folder is used (missing file, empty "Pfad"); else empty
};

// Reads "velkD.ini" from `programFolder` (default: the folder of the running program). A relative
// folder counts from the program folder, "\" becomes "/"; a missing file, an empty "Pfad" or a
// folder that is the root falls back to <program folder>/velkdaten with the reason in `meldung`.
CVelkDbOrdner ReadVelkDbOrdner(const std::string& programFolder = {});
// The folder alone (the tender program's GetDatenbankPfad).
std::string GetDatenbankPfad();
// True when the table at `pfad` (without extension) exists but this user may not write it, as in
// an installation owned by another user: it is opened read-only, so reading works and a change is
// refused with the table layer's message instead of the whole table failing to open.
bool NurLesbareTabelle(const std::string& pfad);
