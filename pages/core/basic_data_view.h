// What the basic-data page shows per case of back-ventilation: which of the per-case fields and
// notes are visible and how the zone labels read. The page applies the table with plain values.
#pragma once

#include <string>

namespace pages {

// The case of the ambient temperatures: 0 without back-ventilation, 1 co-current, 2
// counter-current back-ventilation.
inline constexpr int kFallOhne = 0;
inline constexpr int kFallGleichstrom = 1;
inline constexpr int kFallGegenstrom = 2;

// The case a page opens on for the structure's column of basic-data defaults (0..2); anything
// else opens case 0.
int GrunddatenFall(int schachtSpalte);

struct CGrunddatenAnsicht {
  bool freienFeld = false;          // edit 1078 with its unit label 1082
  bool hinweisWieMuendung = false;  // static 1686 "(Temperatur entsprechend Mündung)"
  bool hinweisLangOben = false;     // static 1688
  bool kaltLangFeld = false;        // edit 1090 with unit label 1091 and label 1692
  bool hinweisLangUnten = false;    // static 1693
  std::string labelFreien;          // label 1687
  std::string labelMuendung;        // label 1689
  std::string labelMuendungFeucht;  // label 1690
  std::string labelKalt;            // label 1691
  std::string hinweisLang;          // text of 1688 and 1693
};

// The view of case `fall` (a case outside 0..2 shows as case 0).
CGrunddatenAnsicht GrunddatenAnsicht(int fall);

// The labels of the two outside-air temperatures: a multiple occupancy names their conditions
// (pressure for 1431, temperature for 1088); empty texts keep the template's labels.
struct CAussenluftLabels {
  std::string druck;       // label 1431
  std::string temperatur;  // label 1088
};
CAussenluftLabels AussenluftLabels(bool mehrfach);

}  // namespace pages
