// File-load mode (BERECHNUNG DATEI=...): a module file written by another program supplies the
// heat generator, connecting piece, chimney section, room and project of a new single-occupancy
// calculation.
#pragma once

#include <string>

class CZenthorDoc;

// Reads the module file `datei` into `doc` (the first new document). Everything is read into
// scratch objects first: a missing, damaged or newer file leaves `doc` as it was and answers
// false with a German reason naming the file (and the position that failed); the new document
// then fails. True when the document was filled and is ready to calculate.
bool LoadFromFile(CZenthorDoc& doc, const std::string& datei, std::string* fehler = nullptr);
// The same from the file's bytes; `datei` names it in messages.
bool LoadFromBytes(CZenthorDoc& doc, const std::string& bytes, const std::string& datei, std::string* fehler = nullptr);
