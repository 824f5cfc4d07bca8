// Customer data that the tender takes from outside: the recipient from the address table and
// the discount hand-over file "RABATT.VELK" of another program.
//
// The discounts of the hand-over file are read into a record of per-group discounts; no price of
// the tender uses them (which lines they would apply to is open), so the record is only filled.
#pragma once

#include <map>
#include <string>
#include <string_view>

class CVELKDoc;
class CVELKDatenbank;

namespace velk {

// Combined discounts [%] by article-group slot (the first group of a slot names it).
struct CRabattGruppen {
  std::map<int, double> slot;
};

// Stores discount `d` [%] of article group `gruppe` in its slot; groups without a slot are
// ignored.
void RabattgruppeSetzen(CRabattGruppen& rabatte, int gruppe, double d);
// Reads the lines of a discount file's text for customer `kundenNr` into `rabatte`: fields
// separated by ";" (customer number, group, two texts, discounts ...), reading stops at the first
// line of another customer or with a group above 500; a line's discounts are combined one after
// the other, d = d + dn x (1 - d / 100).
void RabatteLesen(std::string_view text, const std::string& kundenNr, CRabattGruppen& rabatte);
// Reads "RABATT.VELK" from the private temporary folder for the project's customer number; the
// record stays as it is when there is no such file.
void LoadRabatte(const CVELKDoc& doc, CRabattGruppen& rabatte);

// LoadKunde with an explicit tender database context.
void LoadKunde(CVELKDoc& doc, CVELKDatenbank& db, const std::string& kundenNr);

}  // namespace velk
