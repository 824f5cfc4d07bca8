// The companion file: the installation tag text of a saved calculation beside its document, so
// that the tender program can take a calculation over when no calculation program answers.
#pragma once

#include <string>

class CZenthorDoc;

// Name of the companion of the document at `dokumentPfad`: the path without its last three
// characters, followed by "QK" ("Anlage.JX1" -> "Anlage.QK"). Empty when the path has fewer
// than four characters or ends in a separator (no document name to derive it from).
std::string BegleitdateiName(const std::string& dokumentPfad);

// Writes the companion of `doc` saved at `dokumentPfad`: the tag text in Windows-1252, one line
// without terminator, written through a temporary sibling. The save it follows stays valid
// whatever happens here; false with a German reason in `fehler` when the file could not be
// written, so that the caller can report it.
bool SchreibeBegleitdatei(CZenthorDoc& doc, const std::string& dokumentPfad, std::string* fehler = nullptr);

// The path-setting step of a save: when `ausstehend` is set (the document was stored through its
// serialization since the last companion file), clears it and writes the companion for the new
// path. Answers false with `fehler` only when a due companion file could not be written.
bool BegleitdateiNachSpeichern(CZenthorDoc& doc, const std::string& neuerPfad, bool& ausstehend,
                               std::string* fehler = nullptr);
// The same with the document's own pending mark, which every store of the document through its
// serialization sets (a save, the crash-recovery copy, the in-memory copies of the outside
// workflows): the next path setting after any of them writes the companion file.
bool BegleitdateiNachSpeichern(CZenthorDoc& doc, const std::string& neuerPfad, std::string* fehler = nullptr);
