// What the other-costs dialogs decide without widgets: the change list of the cost sections, the
// position a chosen designation gives, the two prices stored with a cost position, the list of the
// stored positions and the names of the tender-text documents.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CVELKDoc;
class CDaBa;

namespace velk {

// The designations of the lines of every section named as the cost section, in section and line
// order, empty ones left out.
std::vector<std::string> KostenAenderungsliste(const CVELKDoc& doc);

struct KostenZeile {
  std::string text;
  double preis = 0.0;   // EP [currency]
  double rabatt = 0.0;  // [%]
  int zeile = 0;        // the line (1-based) of the first cost section with that designation; 0 none
};
// The chosen designation: price and discount of its first line in the last cost section that
// holds it (a later section overrides an earlier one); none when no cost line has it.
std::optional<KostenZeile> WaehleKostenZeile(const CVELKDoc& doc, const std::string& text);

// The DM and euro prices stored for `preis` of a tender in euro (`euro`) or in another currency.
void KostenPreise(double preis, bool euro, double& dm, double& eur);

// The stored cost positions, one entry per position in number order (entry i is position i + 1),
// line breaks removed; a designation holding "|" stays one entry.
std::vector<std::string> KostenPositionen(CDaBa& daba);

// The names of the tender-text documents: [AText] "Text1", "Text2", ... of `datei` up to the first
// empty or missing one.
std::vector<std::string> AusschreibungsDokumente(const std::string& datei);
// "velk.ini" in the user's configuration folder.
std::string AusschreibungsDokumentDatei();

}  // namespace velk
