// Partner mode (QERMAND): an outside program has a single-occupancy installation sized from a
// short request file, without a user. The request is read into the document's transfer object,
// the installation is built from it and calculated; a passing installation appends its key
// results as tab-separated "R" lines to the request file and the tender program runs, anything
// else leaves warning lines in the output file.
//
// The partner's paths are used as given (reading, appending and writing them is the job), but
// nothing else is derived from them: no other file is made beside them and no part of them
// reaches a command line.
#pragma once

#include <functional>
#include <string>

class CZenthorDoc;

// Builds the installation of the request file AustauschModus().partnerEin into `doc` (the first
// new document). True when it is complete and ready to calculate; false when the file is
// missing or empty (no output file) or when the input was faulty (warnings written). Unless
// debug is set, a false answer asks the program to end.
bool RunBatch(CZenthorDoc& doc);

// After the calculation: the five "R" lines and the tender program for a passing installation,
// a warning otherwise.
void HandOverVelk(CZenthorDoc& doc);

// Writes `meldung` (lines at CR LF) as the warning file of a failed partner run: one
// "*\tWARNING\t<line>\r\n" per line, tabs inside a line turned into blanks, then
// "i\tlieferbar\t0". False with `fehler` when the file cannot be written.
bool SchreibePartnerWarnungen(const std::string& ausgabeDatei, const std::string& meldung,
                              std::string* fehler = nullptr);

// The five result lines of a calculated document.
std::string PartnerErgebnisZeilen(CZenthorDoc& doc);

// The whole partner run for the headless program: RunBatch, the calculation, HandOverVelk.
// `berechne` runs the calculation (default: CZenthorDoc::OnBerechnung). Answers the exit code:
// 0 when the results were handed over, 1 otherwise.
int FuehrePartnerLaufAus(CZenthorDoc& doc, const std::function<void(CZenthorDoc&)>& berechne = {});
