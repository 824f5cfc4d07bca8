// What the section page does to a section when its product system or diameter changes, apart from
// any window: the rules of the size rewrite taken from the catalogue table, the copies of the
// lines kept across a diameter change, which of them a new diameter cannot carry, the carrying
// over itself, and the choice of a system entry that is no group heading.
#pragma once

#include <string>
#include <vector>

#include "tender/ui/core/article_number.h"

class CVelkAbschnitt;
class CKatalog;
class CVELKDoc;

namespace velkui {

// The families and single articles of the size rewrite, read from the catalogue table: the
// families are the inspection lids of the systems (their size group is the diameter up to 150),
// the single articles the consoles, fastening angles and base-package pieces whose number holds
// no size of the section.
CGroessenRegeln GroessenRegelnAusKatalog(const CKatalog& katalog);

// The copy of a line kept while the section's lines are rebuilt.
struct CGemerkteZeile {
  std::string artNr;
  std::string bezeichnung;
  double menge = 0.0;
  int alternativ = 0;
};

// Copies of every line of the section.
std::vector<CGemerkteZeile> ZeilenMerken(const CVelkAbschnitt& abschnitt);

// True when a line of the section has a quantity (a system change would drop it).
bool HatMengen(const CVelkAbschnitt& abschnitt);

// The kept lines with a quantity whose number, rewritten from diameter `alt` to `neu` [mm], is
// not among `neueNummern` (the lines the new diameter brings): their quantity would be lost.
std::vector<CGemerkteZeile> NichtUebertragbar(const std::vector<CGemerkteZeile>& gemerkt,
                                              const std::vector<std::string>& neueNummern, int alt, int neu,
                                              const CGroessenRegeln& regeln);

// Carries the quantity and alternative flag of each kept line with a quantity onto the first line
// of the section whose number is the kept number rewritten for the new diameter; the lines carried.
int ApplyDurchmesser(const std::vector<CGemerkteZeile>& gemerkt, CVelkAbschnitt& abschnitt, int alt, int neu,
                     const CGroessenRegeln& regeln);

// The system entry to take when entry `gewaehlt` of `texte` was chosen and `vorher` was selected
// before (-1: none). An entry beginning with "@" only heads a group: the choice moves to its
// neighbour, inward at either end of the list, one up when the previous selection stood below the
// heading (and was not the first entry), otherwise one down, past further headings. -1 when the
// list holds headings only or `gewaehlt` is outside it.
int SystemEintragWaehlen(const std::vector<std::string>& texte, int gewaehlt, int vorher);

// Reads the short and long tender text and the article-group text of the section's system from
// the document's database into the section (empty where the database has none). The first
// section's system is the tender's own: the document's tender system, its text and its tender
// text follow it.
void SystemtexteLesen(CVelkAbschnitt& abschnitt, CVELKDoc& doc);

// The text of the question before a system change that drops lines with quantities.
std::string FrageSystemwechsel();
// The text of the question before a diameter change that cannot carry `verloren`.
std::string FrageDurchmesserwechsel(const std::vector<CGemerkteZeile>& verloren, int neu);

}  // namespace velkui
