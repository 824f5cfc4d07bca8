// The appliance kinds of a multiple occupancy: the kind list by fuel code, the curve kind at the
// list's fill (code 13 new and old) and at a choice ("Spezialkessel (m.Gebläse)" for codes 6 to 10),
// and the packed word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/core/appliance_kinds.h"

namespace {

using namespace waerme;

std::vector<std::string> Namen(int code) {
  std::vector<std::string> n;
  for (const ArtEintrag& e : ArtListe(code)) n.push_back(e.name);
  return n;
}

TEST(WaermeArten, ListByFuelCode) {
  const std::vector<std::string> gas = {"Raumheizer",         "Vorratsheizer",         "Kombiheizer",
                                        "Umlaufwasserheizer", "Durchlaufwasserheizer", "Gasheizkessel",
                                        "unbekannt"};
  const std::vector<std::string> fest = {"Kohleofen", "Kaminofen", "automatisch beschickt", "Spezialkessel",
                                         "unbekannt"};
  struct Fall {
    int code;
    std::vector<std::string> namen;
  };
  const Fall faelle[] = {
      {0, {"Spezialkessel", "unbekannt"}},
      {4, {"Spezialkessel", "unbekannt"}},
      {1, gas},
      {5, gas},
      {6, {"Ölofen", "Spezialkessel (m.Gebläse)", "unbekannt"}},
      {10, {"Ölofen", "Spezialkessel (m.Gebläse)", "unbekannt"}},
      {11, fest},
      {16, fest},
      {17, {}},
      {-1, {}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Namen(f.code), f.namen) << f.code;
  EXPECT_TRUE(IstUnbekannt(6, 2));
  EXPECT_FALSE(IstUnbekannt(6, 1));
  EXPECT_FALSE(IstUnbekannt(17, 0));
}

TEST(WaermeArten, CurveKindAtTheFill) {
  struct Fall {
    int code;
    bool neu;
    int art, index;  // before
    int nachArt, nachIndex;
  };
  const Fall faelle[] = {
      {0, true, 0, 1, 3, 0},   {2, false, 0, 1, 3, 1},  // an old heat generator keeps its index
      {3, true, 0, 4, 2, 0},   {8, true, 3, 2, 1, 0},  {11, true, 3, 0, 0, 1},
      {12, false, 3, 3, 0, 3}, {13, true, 0, 0, 3, 3}, {13, false, 3, 0, 3, 3},  // old: kind 3 stays, index 3
      {13, false, 1, 4, 0, 1},                                                   // old with another kind: 0 and index 1
      {14, true, 3, 2, 0, 0},  {17, true, 2, 4, 2, 4},                           // above 16: unchanged
  };
  for (const Fall& f : faelle) {
    const ArtFuellung r = KurvenArtBeiFuellung(f.code, f.neu, f.art, f.index);
    EXPECT_EQ(r.kurvenArt, f.nachArt) << f.code << " " << f.neu;
    EXPECT_EQ(r.artIndex, f.nachIndex) << f.code << " " << f.neu;
  }
}

TEST(WaermeArten, CurveKindAtAChoice) {
  EXPECT_EQ(KurvenArtBeiWahl(6, 0, 2), 1);  // "Ölofen"
  EXPECT_EQ(KurvenArtBeiWahl(6, 1, 2), 3);  // "Spezialkessel (m.Gebläse)": not the fill's 1
  EXPECT_EQ(KurvenArtBeiFuellung(6, true, 2, 1).kurvenArt, 1);
  EXPECT_EQ(KurvenArtBeiWahl(2, 0, 0), 3);
  EXPECT_EQ(KurvenArtBeiWahl(5, 3, 0), 2);
  EXPECT_EQ(KurvenArtBeiWahl(13, 3, 0), 3);  // "Spezialkessel"
  EXPECT_EQ(KurvenArtBeiWahl(13, 1, 3), 0);
  EXPECT_EQ(KurvenArtBeiWahl(20, 1, 2), 2);
}

TEST(WaermeArten, PackedWord) {
  const std::int32_t w = PackeArt(3, 13);
  EXPECT_EQ(w, (3 << 16) | 13);
  EXPECT_EQ(ArtAusWort(w), 3);
  EXPECT_EQ(CodeAusWort(w), 13);
}

}  // namespace
