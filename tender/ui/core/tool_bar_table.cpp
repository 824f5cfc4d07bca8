/*
 * Derives the buttons, their captions and their width limits from the one command table. Pictures
 * and captions share a running number that has gaps, while CommandToIndex counts table places
 * including separators, so the two must not be mixed.
 */
#include "tender/ui/core/tool_bar_table.h"

#include <algorithm>

namespace velkui {

namespace {

// Captions 11000 to 11014; 11008, 11009 and 11012 name buttons the bar does not carry.
constexpr std::array<const char*, 15> kTexte = {"Neu",       "Öffnen",  "Speichern", "Projekt", "Bemerkung",
                                                "Fußtext",   "Kosten",  "Import",    "von CAD", "Von LAS",
                                                "Erstellen", "Drucken", "Vorschau",  "Info",    "Hilfe"};
constexpr int kErsterText = 11000;

}  // namespace

std::string WerkzeugText(int nr) {
  if (nr < kErsterText || nr >= kErsterText + static_cast<int>(kTexte.size())) return {};
  return kTexte[static_cast<std::size_t>(nr - kErsterText)];
}

std::vector<CWerkzeugKnopf> WerkzeugKnoepfe() {
  std::vector<CWerkzeugKnopf> knoepfe;
  int bild = 0;
  for (const int befehl : kWerkzeugTabelle) {
    if (befehl == kTrenner) continue;
    // The jumps must come before the number is used: 32777 gets picture 7, 32787 then 10 and
    // caption 11010, 32781 gets 11 and 57664 gets 13.
    if (befehl == 32787) bild += 2;  // the CAD and air-flue take-overs have no button
    if (befehl == 57664) bild += 1;  // nor has the preview
    CWerkzeugKnopf k;
    k.befehl = befehl;
    k.bild = bild;
    k.textNr = kErsterText + bild;
    k.text = WerkzeugText(k.textNr);
    k.ausklappbar = befehl == kDruckBefehl;
    knoepfe.push_back(k);
    ++bild;
  }
  return knoepfe;
}

int CommandToIndex(int befehl) {
  // The separator value is itself in the table, so the search would otherwise return 3 for it.
  if (befehl == kTrenner) return -1;
  const auto it = std::find(kWerkzeugTabelle.begin(), kWerkzeugTabelle.end(), befehl);
  return it == kWerkzeugTabelle.end() ? -1 : static_cast<int>(it - kWerkzeugTabelle.begin());
}

CKnopfBreiten KnopfBreiten(int bildschirmBreite) {
  const int knoepfe = static_cast<int>(WerkzeugKnoepfe().size());
  CKnopfBreiten b;
  // With 12 buttons a screen of 1300 pixels gives at most 100 and at least 50; one of 520 gives 40
  // for both.
  b.maximum = std::max(0, bildschirmBreite) / (knoepfe + 1);
  b.minimum = std::min(b.maximum, 50);
  return b;
}

}  // namespace velkui
