// The calculation program's command line: the shell part (a document to open, the print and
// print-to switches, the flag "CDSTART") and the job that an outside program names as tag text
// (PRINT, BERECHNUNG, PLIMO, ZARVWEB, QERMAND, or a leading AUTO).
//
// Both parts are read into plain values at start-up and nothing else; the first document and the
// headless runner act on them later. Outside programs hand over paths and names here, so the
// values are kept as given and checked where they are used (a project name before it becomes
// part of a path).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The shell part, as the framework's parser reads it.
class CCmdLineInfo {
 public:
  enum class ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileNothing };

  // One argument: `flag` when it was given with "/" or "-" (without that character), `last` for
  // the last argument. "CDSTART" (exact case) sets the installation-medium flag; "p" and "pt"
  // (any case) choose print and print-to, "pt" taking printer, driver and port from the next
  // three plain arguments; the first other plain argument is the document to open.
  void ParseParam(const std::string& param, bool flag, bool last);

  ShellCommand m_nShellCommand = ShellCommand::FileNew;
  std::string m_strFileName;     // document named on the command line
  std::string m_strPrinterName;  // print-to: printer, driver and port
  std::string m_strDriverName;
  std::string m_strPortName;
  int m_nCDStart = -1;  // 0 when started from the installation medium ("CDSTART")

 private:
  int m_nPrintToRest = 0;  // plain arguments print-to still takes
};

// Runs every argument (without the program path) through ParseParam; a switch is "/" or "-"
// followed by letters only (so "/home/u/Haus.jx1" is a document). Arguments that are tag text
// ("<..." or "\"<...") and, after a leading "AUTO", all arguments belong to the job and are not
// taken for a document.
void ParseCommandLine(const std::vector<std::string>& args, CCmdLineInfo& info);

// The command-line text the job is read from: the arguments joined by blanks, as the system's
// callers wrote the whole line.
std::string CommandLineText(const std::vector<std::string>& args);

// The job named by the tags, with the program-wide effects it has at start-up.
struct CKommandoAuftrag {
  enum class Fenster { Maximiert, Normal, Versteckt };

  bool m_bAuto = false;  // automatic mode (a leading AUTO or any tag mode)
  Fenster m_nFenster = Fenster::Maximiert;
  bool m_bPrint = false;       // PRINT
  std::string m_strProjekt;    // PRINT PROJEKT, ZARVWEB PROJEKTID
  std::string m_strDatei;      // PRINT / BERECHNUNG DATEI
  std::string m_strFormat;     // PRINT FORMAT
  bool m_bDateiLaden = false;  // BERECHNUNG
  std::string m_strInDatei;    // QERMAND IN
  std::string m_strOutDatei;   // QERMAND OUT
  std::string m_strDatenPfad;  // PLIMO DATENPFAD, always ending in one "/"
  int m_nAnlagenId = 0;        // PLIMO ABGASANLAGENID
  int m_nBerechnungId = 0;     // PLIMO BERECHNUNGID
  bool m_bPlimo = false;       // PLIMO
  bool m_bZarvWeb = false;     // ZARVWEB
  int m_nPartner = 0;          // QERMAND
  int m_nDebug = 0;            // QERMAND DEBUG
  bool m_bZenthor = false;     // ZENTHOR was given (no effect)
  bool m_bTagFehler = false;   // reading stopped at a malformed tag
  std::string m_strTagFehler;  // why, for a diagnostic

  bool HatTagModus() const { return m_bPrint || m_bDateiLaden || m_bPlimo || m_bZarvWeb || m_nPartner; }
};

// Reads the job from the command-line text. A leading "AUTO" sets automatic mode and ends the
// reading. Otherwise one opening double quote (the quote callers put around the tag text) is
// skipped, and tags are read up to the end of the text or the first end tag; tags of other names
// are skipped.
void AuswertenKommandoZeile(std::string_view text, CKommandoAuftrag& auftrag);

// True when `name` can be joined to a folder as a file name: not empty, not "." or "..", no "/"
// or "\", no control characters and no drive colon.
bool IstEinfacherDateiname(std::string_view name);

// The data folder as the program keeps it: backslashes read as "/", exactly one trailing "/".
// Empty stays empty.
std::string OrdnerMitTrenner(std::string_view pfad);
