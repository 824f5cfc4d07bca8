// Portal mode (ZARVWEB): a web portal supplies a project through its library; the program
// imports it, calculates it, hands calculation and results back, writes the installation tag
// text into a hand-over file, runs the tender program on it and ends.
//
// The portal project id comes from the command line. It is handed to the library as it stands,
// but becomes part of the hand-over file name and of the tender program's command line only when
// it is a plain id (letters, digits, "-", "_"); otherwise the hand-over is refused and reported.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exchange/result_lines.h"

class CWaerme;
class CZenthorDoc;

// What one ZARVWEB tag of the portal's project text holds.
struct CPortalProjekt {
  std::string anrede, vorname, name, firma, anschrift, plz, ort, email;
  int wrznr = 0;                             // heat-generator number of the heat-generator table
  int lage = 0;                              // position of the installation
  int art = 0;                               // arrangement: not 0 = without shaft code
  int sysVerb = 0;                           // product system of the connecting piece
  double lv = 0.0, hv = 0.0, dhv = 0.0;      // connecting piece: length, effective height, diameter [m]
  int sysSchorn = 0;                         // product system of the chimney section
  double hoehe = 0.0, hges = 0.0, dh = 0.0;  // chimney: length and height, build-up height, diameter [m]
  int qformS = 0;                            // shaft shape
  double lw1S = 0.0, lw2S = 0.0;             // shaft widths [m]
};

// The ZARVWEB tags of a project text, in order (other tags skipped; reading stops at an end tag,
// the end of the text or a malformed tag).
std::vector<CPortalProjekt> LesePortalProjekte(const std::string& text);

// Recipient "Name 1": salutation (unless "-"), first name and name, each followed by one blank.
std::string PortalEmpfaengerName(const CPortalProjekt& p);

// Looks a heat generator up by its number in the heat-generator table and takes it over into `w`;
// `ueberdruck` tells whether it works with positive pressure. False when there is no such record.
using PortalWaermeSuche = std::function<bool(int wrznr, CWaerme& w, bool& ueberdruck)>;
// The look-up in use (none until the heat-generator table take-over registers one).
PortalWaermeSuche& PortalWaermeSucheFunktion();

// The portal import of the first new document: false makes the new document fail.
bool ImportZarvWeb(CZenthorDoc& doc);

// The hand-over command after a finished calculation: portal hand-over, or in partner mode the
// tender hand-over lines (HandOverVelk). Marks the document unmodified in portal mode.
void OnTransferCalculation(CZenthorDoc& doc);

// Sends the result lines (mode word `modus` << 16) to the portal library.
void WriteErgebnis(CZenthorDoc& doc, int modus);

// One call of the library's WriteErgebnis (code, label, name, value, ok); 0 stops the sending.
using PortalZeilenSender = std::function<int(const std::string& code, const std::string& label, const std::string& name,
                                             const std::string& wert, int ok)>;
// The grouping of WriteErgebnis: a name with "@" starts a group ("Volllast" for the first,
// "Teillast" for the others, sent as "<n>0" lines); the first line of a group is labelled
// "Druckbedingung", the third "Temperaturbedingung"; empty names are skipped but counted.
void SendeErgebnisZeilen(const std::vector<CErgebnisZeile>& zeilen, const PortalZeilenSender& senden);

// Writes the hand-over file "<program folder>/<id>.ZWP", runs the tender program with
// "<ZARVWEB FORMAT=1 PROJEKTID="<id>"></ZARVWEB>" and waits, then deletes the file. False with
// `fehler` (nothing started) for an id that is not plain or a file that cannot be written.
bool HandOverZarvWeb(CZenthorDoc& doc, std::string* fehler = nullptr);

// Reports the messages of a failed run: partner mode to the output file, otherwise as one "00"
// line to the portal library.
void WriteErgebnisLines(const std::string& meldung);

// The hand-over file name for a portal id ("" when the id is not plain).
std::string PortalUebergabeDatei(const std::string& projektId);
