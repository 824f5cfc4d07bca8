// The heading of an input page as the page keeps it: the text by module key and the colours from
// the key's settings section, both by the window-free rules of pages/core.
#pragma once

#include <string>

class CZenthorDoc;
class CModul;

// An RGB colour of the heading (each part 0 to 255).
struct CUeberschriftFarbe {
  int rot = 0;
  int gruen = 0;
  int blau = 0;
  bool operator==(const CUeberschriftFarbe&) const = default;
};

struct CSeitenUeberschrift {
  std::string text;
  CUeberschriftFarbe hintergrund{255, 255, 128};
  CUeberschriftFarbe schrift{0, 0, 0};
};

// Text and colours of a page with module key `key` for `modul` (may be null) of `doc` (may be
// null: no occupancy, single occupancy); the colours come from the settings section `key`
// ("CLHEADER", "CLFONT") unless the key is empty.
CSeitenUeberschrift BestimmeUeberschrift(const std::string& key, const CZenthorDoc* doc, const CModul* modul);
