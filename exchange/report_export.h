// The one call the headless program needs: the calculation report of a calculated document as a
// file.
#pragma once

#include <string>
#include <vector>

class CZenthorDoc;

// Writes the calculation report of `doc` to `datei` in `format`: "PDF", "HTML", "RTF" or "JPEG"
// ("PICTURE_JPEG"; one file per page, the second and later pages numbered by the report layer).
// The form is the one the settings name for the document's kind ([LuL] "Formular1" or
// "Formular1_MF") and [LuL] "Formular" chooses short or standard print. Answers 0 on success;
// otherwise a negative code with the German message in `fehler` (nothing is shown: the caller
// reports it). `dateien` receives the files written.
int ExportiereBericht(CZenthorDoc& doc, const std::string& format, const std::string& datei,
                      std::string* fehler = nullptr, std::vector<std::string>* dateien = nullptr);
