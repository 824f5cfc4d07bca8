// Input limits and display units that all connecting pieces, respectively all chimney sections,
// share, and the helpers both classes build their value table and checks from.
//
// The two classes differ only in a handful of attributes, so the value table is written once and
// the differences are switches; each class keeps its own settings (read once per process from its
// own profile section) because the profile can give them different limits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CRohr;
class CWerte;
class CWDouble;

struct CRohrGrenzen {
  double lMin = 0, lMax = 0, hMin = 0, hMax = 0, dhMin = 0, dhMax = 0, wdwMax = 0, waMin = 0, waMax = 0, rMin = 0,
         rMax = 0;
  double rVor = -1.0;  // -1: not read yet
  // Display units by control id (1036 L/H, 1039 diameter and widths, 1196 wall, 1043 zone
  // lengths, 1044 roughness, 1051 shaft, 1047 above shaft, 1088 layer 1, 1198 shaft wall, 1089
  // layer 2).
  std::uint16_t e1036 = 0, e1039 = 0, e1196 = 0, e1043 = 0, e1044 = 0, e1051 = 0, e1047 = 0, e1088 = 0, e1198 = 0,
                e1089 = 0;
};

// Reads the limits of `section` ("VERB" or "Schorn") with the defaults for L and H, and the
// display units through the section's own unit store (its fnGetTopic).
void LeseRohrGrenzen(CRohrGrenzen& g, const CRohr& rohr, const char* section, const char* lMaxDef, const char* hMinDef,
                     const char* hMaxDef);

// Applies the value table of the pipe sections (`schorn` selects the chimney's differences).
void InitRohrWerte(CRohr& r, const CRohrGrenzen& g, bool schorn);

// One limit check: message appended to `text`, failure ORed into `fehler`.
void PruefeWert(CWerte& w, std::string& text, std::vector<int>* liste, int& fehler);

// Unit coupling of the value groups; false when `wert` belongs to none of them.
bool KoppleEinheiten(CRohr& r, CWerte* wert);

// The zone checks shared by both classes (lengths against L, shares against 100).
void PruefeZonen(CRohr& r, std::string& text, std::vector<int>* liste, int& fehler);

// The side-ratio check of a rectangular section under the restrictive calculation preset: the
// warning is appended to the message and the field to the fault list; a modal box only appears in
// an interactive check. The warning does not make the check fail.
void PruefeSeitenverhaeltnis(CRohr& r, std::string& text, std::vector<int>* liste);

// The checks of the inner cross-section, the zones and the roughness shared by chimney section
// and connecting piece: the diameter (round, square) or both sides with their ratio (rectangle),
// the zones after they were put together, and r.
void PruefeInnenquerschnittUndZonen(CRohr& r, std::string& text, std::vector<int>* liste, int& fehler);

// Takes over the wall layers of an edited double-walled section (inner wall s1, gap s2 of layers
// 2 and 3, shell s_o of layer 5) and recomputes the inner cross-section from the typed values.
void UebernehmeWandUndQuerschnitt(CRohr& r);

// The general preset "Berechnungsart" (1 restrictive).
int GetBerechnungsart();
