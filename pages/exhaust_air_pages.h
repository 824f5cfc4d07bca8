// The exhaust-air pages of a calculation: the exhaust-air opening as a module of its own and the
// exhaust-air valves as a page of a chimney section.
#pragma once

#include <memory>

class CAbgasAbluft;
class CModulArbeit;
class CSchorn;
class CSeitenRegister;
class CZenthorDoc;

void RegistriereAbluftSeiten(CSeitenRegister& reg);

// The opening's pages on a working copy: the opening page (with the volume flow of a calculated
// document) and the page of its fittings; the take-over marks the document modified on a change
// and sets the states of the opening and its fittings.
std::unique_ptr<CModulArbeit> OeffneAbgasAbluft(CAbgasAbluft& oeffnung, CZenthorDoc& doc);

// Whether the chimney section `s` of `doc` has exhaust-air valves: a multiple occupancy with an
// exhaust-air system whose section's occupancy has the valve option.
bool HatAbluftVentil(const CSchorn& s, const CZenthorDoc& doc);
