// The secondary-air device as a module of the master dialog: its page and its "Lage" page on one
// session, and the take-over of the copy, the place and the divided run.
#pragma once

#include <memory>

class CModulArbeit;
class CNebenLuft;
class CSeitenRegister;
class CZenthorDoc;

// Registers the device page and, for the device's session, the split page; the split page of every
// other session stays with the maker registered before.
void RegistriereNebenLuftSeiten(CSeitenRegister& reg);
std::unique_ptr<CModulArbeit> OeffneNebenLuft(CNebenLuft& nebenLuft, CZenthorDoc& doc);
