// The rules of the set-up pages of a new calculation, without widgets: the occupancy table, the
// groupings, the sections per connecting piece and the treatment of the heat generators in the
// calculation. The pages show the rows these functions give and write the chosen values back
// through them; the structure they edit is the working copy the master dialog holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/installation_structure.h"

namespace pages {

// Connecting pieces of an occupancy with `waermeerzeuger` heat generators and connecting-piece
// choice `verbWahl` (1: collector): 2n - 2, plus 2 for a collector of more than one heat
// generator, else plus 1. None without heat generators.
int ConnectingPieceCount(int waermeerzeuger, int verbWahl);

// --- occupancy table -----------------------------------------------------------------------------

// The entries of the occupancy-count combo box: "1" up to the structure's occupancy rows (from
// [Global] "Belegung", or the count a loaded calculation carries).
std::vector<std::string> OccupancyCountChoices(const CAufBauE& aufbau);
// The heat generators an occupancy row may hold at most (from [Global] "BelegFst" or the file).
int MaxHeatGenerators(const CAufBauE& aufbau);

struct OccupancyRow {
  int belegung = 0;          // occupancy index, from 0
  int waermeerzeuger = 0;    // heat generators of the occupancy
  int anschluss = 0;         // connecting-piece choice: 0 cascade, 1 collector, 2 double connection
  int abluft = 0;            // exhaust-air valve choice
  bool abluftAktiv = false;  // the structure is an exhaust-gas/exhaust-air system
};
// One row per occupancy in use.
std::vector<OccupancyRow> OccupancyRows(const CAufBauE& aufbau);
// Writes the values of one row back (values outside the structure's limits are clamped to them).
void StoreOccupancyRow(CAufBauE& aufbau, const OccupancyRow& row);

// A navigator input group the page asks the master dialog to keep or drop.
struct TreeStep {
  enum class Art { Entfernen, Sicherstellen };  // remove the child item / make sure it exists
  Art art;
  int kind;  // item data of the child item (CAufBauE::NAV_...)
  bool operator==(const TreeStep&) const = default;
};

struct OccupancyKind {
  bool mehrfach = false;           // the calculation becomes a multiple occupancy
  std::vector<TreeStep> schritte;  // in the order they are to be sent
};
// What the occupancy table leads to: multiple occupancy when more than one occupancy is used or the
// first holds more than one heat generator (remove "Komponenten", make sure "Gruppierungen",
// "Anzahl Verbindungsstücke" and "Berechnungsnachweis" exist), else single occupancy (the reverse).
OccupancyKind OccupancyKindOf(const CAufBauE& aufbau);

struct OccupancyCountChange {
  bool geaendert = false;         // false: no selection, nothing changed
  std::vector<int> entfernt;      // occupancy indices (from 0) whose rows were removed, in order
  std::vector<int> hinzugefuegt;  // occupancy indices whose rows were added, in order
};
// The occupancy combo box's selection `auswahl` (index; none: nothing changes, the count stays).
// Rows are added (one heat generator each) or removed from the end; a removed occupancy's heat
// generators, connecting-piece choice and exhaust-air choice become 0. The selection is limited to
// the structure's occupancy rows.
OccupancyCountChange SetOccupancyCount(CAufBauE& aufbau, std::optional<int> auswahl);

// --- groupings -------------------------------------------------------------------------------------

enum class GroupingKind { Feuerstaetten = 0, Verbindungsstuecke = 1, Schornsteinabschnitte = 2, Aufstellraeume = 3 };

// The four entries of the grouping combo box.
std::vector<std::string> GroupingKindChoices();
// Sketch flag (element numbers) that goes with a grouping kind: 1 heat generators, 2 connecting
// pieces, 4 chimney sections.
int SketchFlagOf(GroupingKind kind);

// One row of the group or section-count list: its label and the table cell it edits.
struct PlaceRow {
  std::string label;  // "i.j" or "i" (from 1)
  int zeile = 0;      // occupancy row of the cell, from 0
  int spalte = 0;     // column of the cell, from 0
  int wert = 0;       // stored value
};
std::vector<PlaceRow> GroupingRows(const CAufBauE& aufbau, GroupingKind kind);
// The choices of a group row: "-" (stored as 0) and the group numbers 1 to 98.
std::vector<std::string> GroupChoices();
int GroupValueOfChoice(int auswahl);  // choice index -> stored value ("-" and unknown: 0)
int GroupChoiceOfValue(int wert);     // stored value -> choice index (outside 1..98: "-")
// Stores a group number into the cell of `row`; values outside 0..98 become 0.
void StoreGroup(CAufBauE& aufbau, GroupingKind kind, const PlaceRow& row, int wert);

// --- sections per connecting piece -------------------------------------------------------------

// One row per connecting piece of each occupancy, labelled "i.j".
std::vector<PlaceRow> SectionCountRows(const CAufBauE& aufbau);
// The label of the count form of a row ("Anzahl :") and its choices "1" to "3".
std::string SectionCountLabel();
std::vector<std::string> SectionCountChoices();
// Stores a section count (limited to 1..3).
void StoreSectionCount(CAufBauE& aufbau, const PlaceRow& row, int anzahl);

// --- heat-generator treatment in the calculation -----------------------------------------------

struct ProofRow {
  std::string label;        // "i.j"
  int zeile = 0;            // occupancy row, from 0
  int spalte = 0;           // heat generator within the row, from 0
  int einstellung[6] = {};  // full load all/single, part load all/single, temperature, max. negative pressure
};
// One row per heat generator of each occupancy in use, in occupancy order.
std::vector<ProofRow> ProofRows(const CAufBauE& aufbau);
// The entries of the six choices: "Norm", "Aus", "-".
std::vector<std::string> ProofChoices();
// Stores the six settings of a row (each limited to the three choices).
void StoreProofRow(CAufBauE& aufbau, const ProofRow& row);

}  // namespace pages
