/*
 * Maps the fuel codes 0 to 16 to a list of appliance kinds and to a curve kind from 0 to 3. The
 * list and both curve functions work on the same bands of codes, so a kind index means something
 * only together with its code. Whoever moves or inserts a list entry must also adjust the index
 * numbers in both curve functions.
 */
#include "pages/core/appliance_kinds.h"

namespace waerme {

namespace {

constexpr ArtEintrag kUnbekannt{1053, "unbekannt"};

}  // namespace

std::vector<ArtEintrag> ArtListe(int code) {
  if (code == 0 || code == 2 || code == 4) return {{1060, "Spezialkessel"}, kUnbekannt};
  if (code == 1 || code == 3 || code == 5)
    return {{1055, "Raumheizer"},
            {1056, "Vorratsheizer"},
            {1057, "Kombiheizer"},
            {1083, "Umlaufwasserheizer"},
            {1058, "Durchlaufwasserheizer"},
            {1059, "Gasheizkessel"},
            kUnbekannt};
  if (code >= 6 && code <= 10) return {{1054, "Ölofen"}, {1082, "Spezialkessel (m.Gebläse)"}, kUnbekannt};
  if (code >= 11 && code <= 16)
    return {
        {1051, "Kohleofen"}, {1052, "Kaminofen"}, {1078, "automatisch beschickt"}, {1060, "Spezialkessel"}, kUnbekannt};
  return {};
}

ArtFuellung KurvenArtBeiFuellung(int code, bool neu, int kurvenArt, int artIndex) {
  ArtFuellung f{kurvenArt, artIndex};
  // Sets the curve kind in either case, but the index only for a new generator: code 8 with index
  // 2 gives {1, 2} if not new and {1, 0} if new.
  auto setze = [&](int art, int index) {
    f.kurvenArt = art;
    if (neu) f.artIndex = index;
  };
  if (code == 0 || code == 2 || code == 4)
    setze(3, 0);
  else if (code == 1 || code == 3 || code == 5)
    setze(2, 0);
  else if (code >= 6 && code <= 10)
    setze(1, 0);
  else if (code == 11 || code == 12)
    setze(0, 1);
  else if (code == 13) {
    // Code 13 resets the index of an existing generator too: curve kind 3 gets index 3, any other
    // becomes 0 with index 1, so {0, 2} turns into {0, 1}.
    if (neu) {
      f.kurvenArt = 3;
      f.artIndex = 3;
    } else if (kurvenArt == 3) {
      f.artIndex = 3;
    } else {
      f.kurvenArt = 0;
      f.artIndex = 1;
    }
  } else if (code >= 14 && code <= 16) {
    setze(0, 0);
  }
  return f;
}

int KurvenArtBeiWahl(int code, int artIndex, int kurvenArt) {
  if (code == 0 || code == 2 || code == 4) return 3;
  if (code == 1 || code == 3 || code == 5) return 2;
  if (code >= 6 && code <= 10) return artIndex == 0 ? 1 : 3;
  // Index 3 is "Spezialkessel" in this band's list; the other entries, "unbekannt" included, give
  // 0.
  if (code >= 11 && code <= 16) return artIndex == 3 ? 3 : 0;
  return kurvenArt;
}

bool IstUnbekannt(int code, int artIndex) {
  const std::vector<ArtEintrag> liste = ArtListe(code);
  return !liste.empty() && artIndex == static_cast<int>(liste.size()) - 1;
}

}  // namespace waerme
