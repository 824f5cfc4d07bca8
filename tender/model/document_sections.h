// Small operations on the section list of a tender that the new tender, the file reader and the
// commands share.
#pragma once

#include <string>

class CVELKDoc;
class CVelkAbschnitt;

namespace velk {

// The sort key of a line: "%d" of n with "0" put in front until it has 6 characters.
std::string SortSchluessel(int n);
// A section that nothing was put into: no designation, no system text, no diameter and no line
// with a quantity.
bool IstLeererAbschnitt(const CVelkAbschnitt& s);
// Deletes the first empty section and every section after it (the unused tail of a tender).
void LeereAbschnitteAmEndeLoeschen(CVELKDoc& doc);
// Deletes sections from the end of the list while the last one has no line with a quantity.
void AbschnitteOhneMengeAmEndeLoeschen(CVELKDoc& doc);
// Numbers the sections 1..N in list order; each section's sort key takes its number.
void AbschnitteNummerieren(CVELKDoc& doc);

}  // namespace velk
