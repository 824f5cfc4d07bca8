// The components page's lists without widgets: the positions offered for the secondary-air device,
// the heat exchanger and the trouser piece, with their fallbacks, and which controls the page shows.
#pragma once

#include <string>
#include <vector>

#include "calc/installation_structure.h"

namespace pages {

// An entry of a position list: its text and its item data (the position it stores).
struct PositionEntry {
  std::string text;
  int daten = 0;
  bool operator==(const PositionEntry&) const = default;
};

struct PositionList {
  std::vector<PositionEntry> eintraege;
  int auswahl = -1;  // index of the selected entry
  int wert = 0;      // the position the structure holds afterwards
};

// The list of the secondary-air device's positions for connecting-piece choice `absVerb` (3: no
// connecting piece) and chimney-section choice `absSchorn` (list index), with `aktuell` selected
// when offered, else the first entry.
PositionList SecondaryAirPositions(int absVerb, int absSchorn, int aktuell);
// The heat exchanger's and the trouser piece's positions; a position no longer offered falls back
// to the second entry.
PositionList HeatExchangerPositions(int absVerb, int aktuell);
PositionList TrouserPiecePositions(int absVerb, int aktuell);

// The four lists that exchange their index directly: heat-generator kind, connecting piece, shaft
// arrangement of the trouser piece, secondary-air device present.
std::vector<std::string> HeatGeneratorKindEntries();
std::vector<std::string> ConnectingPieceEntries();
std::vector<std::string> TrouserShaftEntries();
std::vector<std::string> SecondaryAirEntries();

// Which of the page's optional controls are shown.
struct ComponentsVisibility {
  bool nebenluft = true;     // label and choice of the secondary-air device
  bool nebenluftOrt = true;  // its position list
  bool hosenSchacht = true;  // shaft arrangement of the trouser piece
  bool operator==(const ComponentsVisibility&) const = default;
};
// Under positive pressure the secondary-air device cannot be chosen (its stored values stay); its
// position list shows only with a device; the shaft arrangement only with a trouser piece.
ComponentsVisibility ComponentsVisibilityOf(const CAufBauE& aufbau);

// Refills the three position lists for the structure's current choices and writes the fallbacks
// into the structure (the page's "connecting piece changed" and "shown").
struct ComponentsLists {
  PositionList nebenluftOrt;
  PositionList waermetauscher;
  PositionList hosenstueck;
};
ComponentsLists FillComponentsLists(CAufBauE& aufbau);

}  // namespace pages
