// Project-database mode: saving a calculation into the project library instead of a file, and
// the three ways a new document is filled from the project side (a whole calculation from the
// library, the exchange file "Zenthor.txt", the library's structure queries).
#pragma once

#include <string>

class CZenthorDoc;

// Save of project-database mode (both save commands; `speichernUnter` for "Speichern unter").
// The calculation is handed to the library's WriteBerechnung with its result texts and the
// document is marked unmodified. When the library is not loaded or lacks the function, nothing
// is handed over, the document keeps its modified mark and the answer is false with `fehler`.
bool SpeichereInProjektDatenbank(CZenthorDoc& doc, bool speichernUnter, std::string* fehler = nullptr);

// The two result texts and flags handed along with a saved calculation.
struct CProjektErgebnis {
  std::string text1, text2;
  int flag1 = 0, flag2 = 0;
};
CProjektErgebnis ErmittleProjektErgebnis(CZenthorDoc& doc, bool speichernUnter);

enum class ProjektImport {
  Berechnung,      // a whole calculation came from the library and was loaded; nothing else to do
  Austauschdatei,  // filled from "Zenthor.txt"; the caller sets the path and calculates
  Fehler,          // unusable answer of the library (`fehler`); the new document fails
};

// The project-database import of the first new document. An exchange-file import names the
// document (SetPathName) and hands the path back in `pfad`: [Global] "DatPfad" (the current folder when empty) and the
// project number made safe for a file name, ".JX3" or ".JX1".
ProjektImport ImportProjectDLL(CZenthorDoc& doc, std::string& pfad, std::string* fehler = nullptr);

// The project-database mode of the first new document (command-line tag PLIMO): loads the project
// library when it can (a missing library is no failure: the exchange file is imported), then
// ImportProjectDLL. The caller calculates an exchange-file import.
ProjektImport FuehreProjektDatenbankImportAus(CZenthorDoc& doc, std::string* fehler = nullptr);

// The exchange-file part alone ("Zenthor.txt" in `datenPfad`); a missing file leaves defaults.
void ImportiereAustauschdatei(CZenthorDoc& doc, const std::string& datenPfad, std::string& pfad);

// The structure import through the library's queries. 0 when the library is not loaded, lacks
// one of its six functions or its Start refused (the document keeps its defaults); 1 when the
// document was filled (named, with `pfad` as above; the caller calculates); -1 for an unusable answer.
int ImportProjectDLLAufbau(CZenthorDoc& doc, std::string& pfad, std::string* fehler = nullptr);

// "PLZ Ort" of the exchange file: split at the first blank into postcode and place; a value
// without a blank is the place alone and leaves `plz` as it was.
void TeilePlzOrt(const std::string& wert, std::string& plz, std::string& ort);
// The path of an imported document (see ImportProjectDLL).
std::string ImportDokumentPfad(const CZenthorDoc& doc);
