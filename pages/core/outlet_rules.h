// The rules of the outlet page that need no window: the outlet and inlet designs offered from the
// fitting definitions, what choosing one sets in the outlet, and which fields the design, the
// obstacles and the installation's own air inlet leave open.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pages/core/page_texts.h"

class CMuendung;

namespace pages {

inline constexpr Text kTxtLuftSeite[2] = {{10852, "gleiche Seite (1)"}, {10853, "gegenüber liegende Seite (2)"}};
inline constexpr Text kTxtRegion[2] = {{10854, "Inland-Region (>20km von Küste)"}, {10855, "Küsten-Region"}};
inline constexpr Text kTxtHindernisse[2] = {{10856, "keine"}, {10857, "Gebäude, Gebirge, Bäume"}};

// One design of the outlet or of the combustion-air inlet.
struct MuendungsGestaltung {
  std::string text;            // the whole definition text
  std::string name;            // what the list shows and the outlet stores
  int nummer = 0;              // outlet number (outlet designs)
  double zetaEintritt = -1.0;  // zeta of the inlet the design includes, -1 none (outlet designs)
  double zetaAustritt = 0.0;   // zeta of the outlet (outlet designs), of the inlet (inlet designs)
  bool keinWind = false;       // the design is not exposed to the wind
};
struct MuendungsListen {
  std::vector<MuendungsGestaltung> austritte;  // mask bit 0x20
  std::vector<MuendungsGestaltung> eintritte;  // mask bit 0x100 (when not an outlet)
};
// `zeilen` are BEZ and WERTE of the SONST records with key "ZETA".
MuendungsListen MuendungsGestaltungen(const std::vector<std::pair<std::string, std::string>>& zeilen);

// Index of the design named exactly `name`; -1 for none.
int FindeGestaltung(const std::vector<MuendungsGestaltung>& liste, const std::string& name);

// An outlet design chosen: its number, wind flag and proposals; a zeta keeps a value the user
// typed. The caller recomputes the wind pressure.
void UebernimmAustritt(CMuendung& m, const MuendungsGestaltung& g);
// An inlet design chosen.
void UebernimmEintritt(CMuendung& m, const MuendungsGestaltung& g);

struct MuendungsFreigaben {
  bool lage = true;               // roof distances, pitch, air side, region, obstacles
  bool hindernis = false;         // obstacle distance and lengths
  bool eintrittSichtbar = false;  // the inlet's design, zeta and grating
  bool eintrittListe = false;     // the inlet design list may be chosen from
};
// `zetaEintrittDerGestaltung` the inlet zeta the chosen outlet design brings (-1 none).
MuendungsFreigaben Freigaben(bool keinWind, int hindernisse, bool eigenerLuftEintritt,
                             double zetaEintrittDerGestaltung);

}  // namespace pages
