// GAEB 90 export of the tender: the bill of quantities as fixed records of 80 columns for other
// construction software, in the phases 81 (bill handed over), 83 (request for offers) and 84
// (offer).
//
// The whole file is built in memory first, already in its target character set (Windows-1252 or
// the DOS code page 437), so that every text field is cut and filled by characters of the file
// and every record is exactly 80 characters. A number that does not fit its field refuses the
// export with a message naming the section and position; a malformed file is never written.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

class CVELKDoc;
class CVelkAbschnitt;
class CVelkArtikel;

namespace velk {

// The export was refused: a number does not fit its field. The text names section and position.
class GaebFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// 81, 83 or 84 for the phase index 0, 1 or 2; 0 for any other index.
int GaebPhase(int phasenIndex);

// Asks the user for the target of an export without a file name (the GUI's save dialog):
// filter text, default extension, proposed name; the chosen path or empty when cancelled.
using GaebDateiDialog =
    std::function<std::string(const std::string& filter, const std::string& endung, const std::string& vorschlag)>;
// Registered by the GUI; without one an export without a file name writes nothing.
void SetGaebDateiDialog(GaebDateiDialog dialog);

}  // namespace velk

class CGaebExport {
 public:
  CGaebExport() = default;

  // Writes phase index 0 (81), 1 (83) or 2 (84) of `doc` to `datei`; an empty name asks through
  // the save dialog. true when the file was written. A refused export or an unwritable target
  // shows its message and writes nothing.
  bool Export(int phasenIndex, const std::string& datei, CVELKDoc& doc);

  // The file text of a phase (81, 83, 84) in the target character set, records ended by CR LF.
  // Throws velk::GaebFehler when a number does not fit its field.
  std::string Erzeuge(int phase, CVELKDoc& doc);

  // The date of record 01 ("%d.%m.%y"); empty (the default) takes today's local date.
  void SetDatum(std::string datum) { m_strDatum = std::move(datum); }

  bool m_bOEM = false;  // write in the DOS code page 437 instead of Windows-1252

 private:
  // Record builders; each appends its record(s) to the text and counts them.
  void Satz00();
  void Satz01();
  void Satz02(CVELKDoc& doc);
  void Satz03(CVELKDoc& doc);
  void Satz04(CVELKDoc& doc);
  void Satz07();
  void Satz08(CVELKDoc& doc);
  void Satz11(const CVelkAbschnitt& abschnitt);
  void Satz12(const CVelkAbschnitt& abschnitt);
  void Satz20();
  void Satz21(const CVelkAbschnitt& abschnitt, const CVelkArtikel& artikel);
  void Satz23(const CVelkAbschnitt& abschnitt, const CVelkArtikel& artikel);
  void Satz25(const CVelkArtikel& artikel);
  void Satz26(const CVelkArtikel& artikel);
  void Satz31(const CVelkAbschnitt& abschnitt);
  void Satz99(CVELKDoc& doc);
  // A text block: record 20, then the text's lines as records 26. `mindestensEine`: an empty text
  // still gives one empty line.
  void SatzText(const std::string& klartext, bool mindestensEine);
  // Appends one record: the type, the body (columns 3-74, filled to width) and the running number.
  void Satz(const char* typ, const std::string& inhalt);
  // A text converted to the target character set, control characters as blanks.
  std::string Zeichen(const std::string& utf8) const;
  // Number `wert` right-aligned with "0" in `stellen` digits; refuses what does not fit.
  std::string Zahl(long long wert, int stellen, const char* was) const;
  std::string Ordnungszahl(const CVelkAbschnitt& abschnitt, const CVelkArtikel* artikel) const;

  std::string m_strText;
  int m_nSaetze = 0;
  int m_nPhase = 0;
  int m_nPositionen = 0;
  bool m_bPreise = false;
  std::string m_strDatum;
  int m_nOrtAbschnitt = -1;  // section and position of the record being built, for messages
  int m_nOrtPosition = -1;
};
