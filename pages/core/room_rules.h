// The installation-room pages' rules without a widget: what each kind of combustion-air supply
// does to the supply pressure and its field, and the rows of the multiple-occupancy room list.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pages {

// One kind of air supply (0 boiler room with an opening, 1 ventilation network, 2 pressure
// entered by hand, 3 combustion-air duct).
struct CZuluftArtRegel {
  bool setztDruck = false;    // the kind sets the pressure (with `status`)
  double druck = 0.0;         // [Pa]
  unsigned short status = 0;  // the value's state word after the change (2 proposal, 3 no value)
  bool editierbar = false;    // the pressure field takes input
  bool sichtbar = true;       // the pressure field is shown
  int bild = 0;               // the picture of the kind (0: none)
};
// The rule of `art`; a kind outside 0..3 acts as 0. `klick` distinguishes a click from the
// page's start: the duct kind empties the pressure only on a click.
CZuluftArtRegel ZuluftArtRegel(int art, bool klick);

// The multiple-occupancy room list: the number text of a room (its group when it has one, else
// its own number) and whether it opens a row of its own.
struct CRaumZeile {
  std::string nummer;
  int raum = 0;  // index of the room the row edits (the first of its group)
};
// Rooms in order as (group, own number): consecutive rooms of one group share the first's row.
std::vector<CRaumZeile> RaumZeilen(const std::vector<std::pair<int, int>>& raeume);
// The sort text of a row: the number text padded with "0" to three characters.
std::string RaumSortText(const std::string& nummer);
// Exponent and default pressure [Pa] of a room kind (0 boiler room, 1 ventilation network).
struct CRaumArtWerte {
  double exponent;
  double druck;
};
CRaumArtWerte RaumArtWerte(int art);

}  // namespace pages

class CAufRaum;

namespace pages {

// The completion state `status` of a room after its take-over: a room supplied through its duct is faulty
// when the duct's single resistances are; a complete duct room has its duct's inner cross-section
// (area, perimeter, hydraulic diameter) computed from the duct's shape and dimensions.
void RaumStatusMitLeitung(CAufRaum& raum, int status);

}  // namespace pages
