// Air-flue transfers: the occupancy of an air-flue system (several heat generators one above the
// other on one vertical system), read from the transfer text an air-flue calculation program sends,
// and the installation tag text the tender program builds from it for the extension.
//
// The reader checks the transfer whole before anything is taken over: the records exist only after
// the AUFBAU tag, every position must name one of them, and the number of heat generators is
// bounded. A transfer that breaks one of these rules is refused with a message that names the fault.
// The builder writes every text value through the tag writer's value rule, so a double quote in a
// project or heat-generator text cannot end its value.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tagtext/tag_parser.h"
#include "tender/exchange/tender_program.h"

namespace velk {
class CProjekt;
}

namespace velkui {

inline constexpr int kLasBelegungenMax = 20;            // heat generators of one air-flue system
inline constexpr int kLasVerbSystemKonzentrisch = 60;   // the manufacturer's concentric connector
inline constexpr int kLasVerbSystemAnderes = -1;        // any other connector
inline constexpr double kLasArbeitsHoehe = 1.0;         // [m] working height of the reader
inline constexpr double kLasArbeitsDurchm = 0.8;        // [m] working diameter of the reader
inline constexpr double kLasKonzentrischDurchm = 0.08;  // [m] connector diameter of system 60

// One heat generator of the occupancy with its connector.
struct CLasWrzDaten {
  int AnzahlB45 = 0;             // 45-degree bends of the connector
  int AnzahlPW = 0;              // 87-degree elbows of kind "PW"
  int AnzahlPWM = 0;             // 87-degree elbows of kind "PWM"
  double Abstand = 0.0;          // [m] height to the next heat generator above
  double DurchmAnschluss = 0.0;  // [m] diameter of the connection pipe
  double GestrLaenge = 0.0;      // [m] stretched length of the connector
  std::string Typ, Hersteller, Brennstoff, Baujahr;
  std::string PWU = "NEIN";
  double NennWL = 0.0;  // [kW] rated heat output
  double TW = 0.0;      // [°C] flue-gas temperature
  int VerbSystem = kLasVerbSystemKonzentrisch;
  int Index = 0;      // 0-based position in the occupancy
  int Geaendert = 0;  // a field was changed on the page
};

// The occupancy: the heat generators and the vertical part.
struct CLasBelegung {
  std::vector<CLasWrzDaten> Waermeerzeuger;  // Index 0..n-1 in order
  double GesamtHoehe = kLasArbeitsHoehe;     // [m] total height of the system
  double HoeheOben = kLasArbeitsHoehe;       // [m] height above the top heat generator
  int Durchm = 800;                          // [mm] diameter of the vertical part
  int SystemNr = -1;                         // product system of the vertical part; -1 none chosen
  std::string SystemText;

  int Belegungen() const { return static_cast<int>(Waermeerzeuger.size()); }
  // `n` records with Index 0..n-1 (the previous ones dropped).
  void CreateWrzListe(int n);
  // Copies the connector of record `von` to every other record; the distance is not copied into
  // the last heat generator, which has none.
  void UebernehmeVerbindung(int von);
};

// A transfer read and checked.
struct CLasTransfer {
  CLasBelegung Belegung;
  // The PROJEKT tags of the transfer in their order, to be put into the tender once the transfer
  // is accepted.
  std::vector<CTagParser> Projekte;
};

// Reads a transfer. True with `out` filled; false with `fehler` the German message that names
// the fault (nothing of the transfer is to be taken over then).
bool LeseLasTransfer(std::string_view text, CLasTransfer& out, std::string& fehler);

// The system code of a product system number in the built text: 21 for 80, 20 for 76, 22 for 60,
// 999 for any other.
int LasSystemCode(int systemNr);

// The installation tag text of the occupancy, one line, producer "ZEDIVO".
std::string GetAbgasanlageText(const CLasBelegung& belegung, const velk::CProjekt& projekt);

// The occupancy dialog: completes the occupancy; false when the user cancelled.
using LasDialog = std::function<bool(CLasBelegung&)>;

// The whole air-flue take-over behind the windows: reads the transfer (a refused one is reported
// and changes nothing), puts its project data into the tender, runs `dialog`, builds the text and
// converts it, so that the options are derived from the text that is converted.
velk::Uebernahme LasUebernahme(CVelkProgramm& app, const std::string& text, const LasDialog& dialog);

}  // namespace velkui
