// The mass-flow calculator's form as plain text for the clipboard: blocks headed by their group's
// caption, one line per row of label, value and unit.
#pragma once

#include <string>
#include <vector>

namespace waerme {

// One piece of the form in window order: a group caption (`gruppe`) or one control's text.
struct FormTeil {
  bool gruppe = false;
  std::string text;
};

// A group starts a block (its caption and a line end, preceded by a line end unless it is the
// first); the other controls make rows three at a time: the label padded to 30 characters and a
// colon, the value right-aligned in 10 characters and a blank, the unit and a line end. A last
// line end closes the text. Lines end with CR LF.
std::string FormularText(const std::vector<FormTeil>& teile);

}  // namespace waerme
