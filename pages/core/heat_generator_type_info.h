// What the type list and the manufacturer information show of the database: the output column of
// a heat generator's type entry and the address block and remark of a manufacturer.
#pragma once

#include <string>
#include <vector>

class CTabHerstell;
class CTabWaerme;

namespace waerme {

// "%.1f - %.1f kW" with part-load and nominal output when the record has part load, else
// "%.1f kW" with the nominal output.
std::string LeistungsText(double qn, double qnTeillast, bool teillast);
// The output text of record `satz` of the heat-generator table; empty when it cannot be reached.
std::string LeistungsText(CTabWaerme& tabelle, long satz);

struct HerstellerAnschrift {
  std::string name, hersteller, strasse, plz, ort, tel, fax, email, www;
};
// The address block, one entry per line: the name (or the manufacturer's name when it has none),
// the street, postcode and place, "Tel. …", "Fax …", "Email …" and the web address; a line whose
// field is empty is left out, except postcode and place.
std::vector<std::string> AnschriftZeilen(const HerstellerAnschrift& a);

// Address and remark (INFO) of manufacturer record `satz`; false (both left empty) when the record
// cannot be reached.
bool LiesHerstellerInfo(CTabHerstell& tabelle, long satz, std::vector<std::string>& anschrift, std::string& info);
// Writes `info` into the INFO of record `satz` and flushes the table; false when the record
// cannot be reached (nothing is written then) or the write fails.
bool SchreibeHerstellerInfo(CTabHerstell& tabelle, long satz, const std::string& info);

}  // namespace waerme
