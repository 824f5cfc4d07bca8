// The pressure conditions of a calculated multiple occupancy: which operating states the page offers,
// and for each heat generator in a chosen state whether the flue system is under negative or positive
// pressure there, whether the heat generator runs and whether its connecting piece can be shut off.
#pragma once

#include <string>
#include <vector>

#include "pages/core/page_texts.h"

class CZenthorDoc;

namespace pages {

inline constexpr Text kTxtDruckHinweis1{10826,
                                        "Sie haben eine Berechnung mit Überdruck-Feuerstätten durchgeführt. Die "
                                        "EN13384/2 deckt dieses nicht ab!\n"};
inline constexpr Text kTxtDruckHinweis2{
    10827,
    "Nachfolgend ist aufgeführt, bei welchem Betriebszustand Überdruck in der Abgasanlage herrscht. Dabei ist es als "
    "kritisch anzusehen, wenn Überdruck in der Abgasanlge herrscht und nicht alle Feuerstätten in Betrieb sind.\n"};
inline constexpr Text kTxtDruckHinweis3{
    10828,
    "Generell sollten die Feuerstätten über eine dicht schließende Abgasklappe oder Rückstömsicherung verfügen."};
inline constexpr Text kTxtAlleMax{10077, "Alle Feuerstätten bei max. Leistung"};
inline constexpr Text kTxtAlleMin{10078, "Alle Feuerstätten bei min. Leistung"};
inline constexpr Text kTxtEinzelnMax{10079, "Feuerstätte %d.%d bei max. Leistung"};
inline constexpr Text kTxtEinzelnMin{10080, "Feuerstätte %d.%d bei min. Leistung"};
inline constexpr Text kTxtUnterdruck{10829, "Unterdruck"};
inline constexpr Text kTxtUeberdruck{10349, "Überdruck"};

// One heat generator as the pressure page sees it.
struct CDruckFeuerstaette {
  int belegung = 0, position = 0;  // occupancy number and position, counted from 1
  bool einzelnVoll = false;        // runs alone at maximum output in the each-alone stage
  bool einzelnTeil = false;        // runs alone at minimum output (it has a part-load state)
  bool absperrung = false;         // its connecting piece carries a shut-off device
  struct Zustand {
    bool inBetrieb = false;
    double druck = 0.0;  // pressure in the flue at its connection [Pa]; at least 0 is negative pressure
  };
  std::vector<Zustand> zustaende;  // per operating state index
};

// The calculated states of a multiple occupancy.
struct CDruckDaten {
  bool berechnet = false;  // false once the document lost its results
  // First state index of each stage; -1 when the stage was not calculated.
  int alleVoll = -1, alleTeil = -1, einzelnVoll = -1, einzelnTeil = -1;
  std::vector<CDruckFeuerstaette> feuerstaetten;  // in the document's order
};

struct CBetriebszustand {
  std::string text;
  int index = -1;  // operating state index
};

// The states the page's combo offers. The each-alone stages give one state to each heat generator
// that runs in them, counted in order; a generator that does not run there, or whose state does not
// exist, gets no entry.
std::vector<CBetriebszustand> Betriebszustaende(const CDruckDaten& d);

struct CDruckZeile {
  std::string feuerstaette, druck, inBetrieb, absperrung;
};
// The list rows of state `index`, the last heat generator first. Without results, or for a state a
// heat generator holds no record of, the pressure and operation columns show "-".
std::vector<CDruckZeile> DruckZeilen(const CDruckDaten& d, int index);

// Reads the heat generators, stage indices and state records of the document.
CDruckDaten DruckDatenAus(CZenthorDoc& doc);
// Gives the connecting piece of every heat generator a shut-off device; answers how many it gave.
int AlleAbsperren(CZenthorDoc& doc);

}  // namespace pages
