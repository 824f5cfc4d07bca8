// What the calculation engine asks of the calculation document, and the process-wide state the
// document sets for a calculation run.
//
// The engine sits below the document in the dependency order, so it cannot call the document
// directly. The document registers one query handler at start-up (numbered facts answered as one
// integer, pointers included, as the application's document-query hub does) and sets the run's
// context values here before each walk. With nothing registered every query answers 0, which the
// engine reads as "no document", so headless tests run the formulas without a document.
#pragma once

#include <cstdint>
#include <functional>

// --- numbered document queries -----------------------------------------------------------------

// Codes the engine uses. A double answer is a pointer to one shared double that the next query
// overwrites: read it at once (QueryDocumentDouble does).
enum DocumentQueryCode : int {
  DQ_MEHRFACHBELEGUNG = 2,        // 1 for a multiple occupancy, else 0
  DQ_TEMPERATURBEDINGUNG = 8,     // 1 while the temperature-condition stage of a multiple run runs
  DQ_SKOPF = 9,                   // the chimney top (CSKopf*)
  DQ_EXPONENT_RAUM = 10,          // double*: exponent value of the first multiple-occupancy room, or 0
  DQ_ZUSATZDAEMMUNG = 14,         // the chimney top's additional-insulation setting
  DQ_RAUMLUFTUNABHAENGIG = 15,    // 1 when the combustion-air choice is not 0
  DQ_FOERDERDRUCK_1 = 17,         // double*: first supply-pressure result, or 0
  DQ_PWU = 19,                    // "PWU" flag of the first heat generator
  DQ_DOKUMENT = 37,               // the document object
  DQ_KONDENSATION = 40,           // condensation mode, 0 off
  DQ_MASSENSTROM_VOLLAST = 42,    // double*: full-load flue-gas mass flow of the first heat generator [kg/s]
  DQ_STATUSFENSTER = 46,          // the calculation status window, or 0
  DQ_EINTRITTSWINKEL_ALLE = 47,   // passes the inlet angles along the tree again; answers 0
  DQ_MAX_BELEGUNG = 48,           // highest occupancy number among the chimney sections
  DQ_NEBENLUFT_POSITION = 49,     // (position 0..6): connecting piece or chimney section at that position
  DQ_AUFBAU = 51,                 // the installation structure (CAufBauE*)
  DQ_GASKONSTANTE = 59,           // gas-constant mode, 0 off
  DQ_FOERDERDRUCK_2 = 61,         // double*: second supply-pressure result, or 0
  DQ_ZETA_AUSTRITT = 64,          // (section): CWDouble* of the outlet's exit coefficient, or 0
  DQ_ZETA_EINTRITT = 65,          // (section): double* of the outlet's inlet coefficient, or 0
  DQ_LAENGE_SCHORNSTEIN = 68,     // double*: sum of L_F + L_K over all chimney sections [m]
  DQ_VERBINDUNG_VON = 70,         // (module): the connecting piece whose upstream link it is, or 0
  DQ_LUFTTEMPERATUR = 73,         // (1 = variant A, other = B): double* driver's combustion-air temperature [°C]
  DQ_MAX_SCHRITTWEITE = 74,       // double*: maximum step length [m]
  DQ_SETZE_LUFTTEMPERATUR = 75,   // (1 or 2, double*): stores the assumed combustion-air temperature
  DQ_WANDSCHICHTEN = 78,          // wall-layer mode
  DQ_AUFSTELLRAUM = 81,           // (occupancy): room-air dependence of that occupancy
  DQ_ORTSNUMMER = 82,             // (place key): stores the site's place key of the place table
  DQ_EINFACHBELEGUNG_SETZEN = 84, // occupancy kind, then switch to single occupancy
  DQ_MEHRFACHBELEGUNG_SETZEN = 85,// occupancy kind, then switch to multiple occupancy
  DQ_RECHENKERN = 89,             // (flag): sets the kernel switch of the pipe calculation
  DQ_AUFBAU_LEER = 92,            // CAufBauE::IsLeer
  DQ_DINKORREKTUR = 94            // the correction switch "DinKorrektur"
};

using DocumentQueryHandler = std::function<std::intptr_t(int code, std::intptr_t arg1, std::intptr_t arg2)>;

// Registers the handler that answers the queries; an empty function removes it. Returns the
// previous handler so that a test can restore it.
DocumentQueryHandler SetDocumentQueryHandler(DocumentQueryHandler handler);

// One numbered fact of the current document; 0 when no handler is registered.
std::intptr_t QueryDocumentFact(int code, std::intptr_t arg1 = 0, std::intptr_t arg2 = 0);

// A query whose answer points to a double: false (and `out` untouched) when the answer is 0.
bool QueryDocumentDouble(int code, double& out, std::intptr_t arg1 = 0, std::intptr_t arg2 = 0);

// --- whether the installation has a secondary-air device -----------------------------------------

// The operating-state description names an active secondary-air device only when the installation
// structure has one; the document answers that through this hook (no hook: no device).
using SecondaryAirQuery = std::function<bool()>;
SecondaryAirQuery SetSecondaryAirQuery(SecondaryAirQuery query);
bool InstallationHasSecondaryAirDevice();

// --- operating-state context ---------------------------------------------------------------------

// Flags of the operating state being calculated (bit values).
enum BetriebszustandFlag : std::int16_t {
  BZ_VOLLLAST = 1,      // full load
  BZ_TEILLAST = 2,      // part load; neither bit: heat generator off
  BZ_NEBENLUFT = 8,     // secondary air active
  BZ_SONDERFALL_64 = 64,
  BZ_SONDERFALL_128 = 128
};

// Set by the calculation driver before each walk, read by every module. The index is -1 for the
// first state of a new calculation, then 1, 2, ...
std::int16_t GetBetriebszustandFlags();
void SetBetriebszustandFlags(std::int16_t flags);
std::int16_t GetBetriebszustandIndex();
void SetBetriebszustandIndex(std::int16_t index);

// --- document file version -----------------------------------------------------------------------

// The version every record compares in its Serialize: the stored version while a document is
// read, the current version while it is written (then every "version >= n" condition holds).
inline constexpr int DOKUMENT_VERSION_AKTUELL = 118;
int GetDokumentVersion();
void SetDokumentVersion(int version);

// True when a part guarded by `minVersion` belongs in the archive: always when storing.
namespace plat {
class Archive;
}
bool DokumentVersionAb(const plat::Archive& ar, int minVersion);

// --- document switches the flue-gas formulas read ------------------------------------------------

// [Global] "EN13384A3" (default 0), read by the document at construction: with it on, fuels of
// group 1 get no dew-point increase.
int GetEN13384A3();
void SetEN13384A3(int on);

// Program-wide calculated flag of the document in work: set after a successful calculation,
// cleared by every change. The result views and verdicts read it.
int GetBerechnet();
void SetBerechnet(int on);
