// The two save commands of the calculation document as the outside workflows change them: in
// project-database mode the calculation goes to the project library and no file is written;
// otherwise the file is saved and its companion file written beside it.
#pragma once

#include <string>

class CZenthorDoc;

enum class SpeicherErgebnis {
  Gespeichert,       // saved (file or project library); the document is unmodified
  OhneBegleitdatei,  // the file was saved, but its companion file could not be written
  Fehlgeschlagen,    // nothing was saved; the document keeps its modified mark
};

// Saves `doc` to `pfad` (ignored in project-database mode). The file-kind preset is 2 for a
// multiple and 1 for a single occupancy while the file is written, and restored afterwards.
// `fehler` receives the German reason of any failure for the caller's message box.
SpeicherErgebnis SpeichereBerechnung(CZenthorDoc& doc, const std::string& pfad, bool speichernUnter,
                                     std::string* fehler = nullptr);
