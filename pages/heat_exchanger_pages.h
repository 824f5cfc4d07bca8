// The heat exchanger as a module of the master dialog: its page and its "Lage" page on one
// session, and the take-over of the copy, the place and the divided run.
#pragma once

#include <memory>

class CModulArbeit;
class CSeitenRegister;
class CWTauscher;
class CZenthorDoc;

void RegistriereWTauscherSeiten(CSeitenRegister& reg);
std::unique_ptr<CModulArbeit> OeffneWTauscher(CWTauscher& tauscher, CZenthorDoc& doc);
