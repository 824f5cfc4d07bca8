// The tables behind the fitting rules: adaptor choice by boiler kind, diameter and outlet; the
// widening and reduction pairs; console spacing; shaft-element, adhesive and silicone counts; the
// boiler name of the air-flue connection table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "extension/rules/fitting_tables.h"

namespace regeln {
namespace {

struct AdapterFall {
  int art;
  double d, e;         // system diameter, boiler outlet [mm]
  const char* gruppe;  // expected product group; nullptr: no row for the kind and diameter
  int muffe;           // expected boiler-side socket [mm]; 0 made-to-order
  const char* variante;
};

TEST(FittingTables, BoilerAdaptorByKindDiameterAndOutlet) {
  const AdapterFall faelle[] = {
      {1, 150, 150.8, gruppe::kAdapterA, 153, "00"},  // within +1 mm
      {1, 150, 149.0, gruppe::kAdapterA, 153, "00"},  // the lower bound is included
      {1, 150, 151.2, gruppe::kAdapterA, 0, "00"},    // outside: made-to-order of family A
      {1, 113, 99.5, gruppe::kAdapterA, 103, "00"},
      {1, 300, 351.0, gruppe::kAdapterA, 353, "00"},
      {1, 400, 400, gruppe::kAdapterA, 0, "00"},  // rows from 350 mm: made-to-order only
      {1, 120, 120, nullptr, 0, ""},              // no row for 120 mm
      {2, 180, 170, gruppe::kAdapterB, 0, "00"},
      {2, 180, 160.9, gruppe::kAdapterB, 157, "00"},
      {2, 200, 180, gruppe::kAdapterB, 177, "00"},
      {2, 200, 200, gruppe::kAdapterB, 197, "00"},  // the 200-mm adaptor for a 200-mm outlet
      {2, 200, 225, gruppe::kAdapterB, 222, "00"},  // and the 225-mm one for 225 mm
      {2, 200, 190, gruppe::kAdapterB, 0, "00"},    // between them: made-to-order
      {2, 200, 224.0, gruppe::kAdapterB, 222, "00"},
      {2, 200, 223.9, gruppe::kAdapterB, 0, "00"},
      {2, 80, 90, gruppe::kAdapterC, 87, "00"},  // onto 80: the family-C adaptor
      {2, 80, 85, gruppe::kAdapter80, 0, "00"},  // made-to-order of the special 80 family
      {2, 120, 110, gruppe::kAdapterC, 108, "00"},
      {2, 120, 119, gruppe::kAdapterC, 118, "00"},
      {2, 120, 100, gruppe::kAdapterB, 0, "00"},
      {3, 130, 112, gruppe::kAdapterC, 108, "00"},  // the 110-mm adaptor serves 112 to 114 mm
      {3, 130, 114, gruppe::kAdapterC, 108, "00"},
      {3, 130, 110, gruppe::kAdapterC, 0, "00"},
      {3, 120, 125, gruppe::kErweiterung, 0, "00"},  // made-to-order onto 120: the generic widening
      {3, 300, 301, gruppe::kAdapterC, 298, "00"},
      {3, 350, 350, gruppe::kAdapterC, 0, "10"},  // family C from 350 mm: variant 10
      {0, 150, 150, nullptr, 0, ""},              // no heat generator read: no kind
      {4, 150, 150, nullptr, 0, ""},
  };
  for (const AdapterFall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "kind " << f.art << ", d " << f.d << ", outlet " << f.e);
    const auto wahl = KesselAdapter(f.art, f.d, f.e);
    if (!f.gruppe) {
      EXPECT_FALSE(wahl.has_value());
      continue;
    }
    ASSERT_TRUE(wahl.has_value());
    EXPECT_EQ(wahl->gruppe, f.gruppe);
    EXPECT_EQ(wahl->muffe, f.muffe);
    EXPECT_EQ(wahl->variante, f.variante);
  }
}

TEST(FittingTables, MadeToOrderAdaptorOfEachKindsFamily) {
  EXPECT_EQ(KesselAdapterGenerisch(1, 120).gruppe, gruppe::kAdapterA);
  EXPECT_EQ(KesselAdapterGenerisch(2, 120).gruppe, gruppe::kAdapterB);
  EXPECT_EQ(KesselAdapterGenerisch(3, 120).gruppe, gruppe::kAdapterC);
  EXPECT_EQ(KesselAdapterGenerisch(0, 120).gruppe, gruppe::kAdapterC);
  EXPECT_EQ(KesselAdapterGenerisch(0, 400).variante, "10");
  EXPECT_EQ(KesselAdapterGenerisch(1, 400).variante, "00");
  EXPECT_EQ(KesselAdapterGenerisch(2, 120).muffe, 0);
}

TEST(FittingTables, WideningAndReductionPairs) {
  struct Fall {
    double a, b;
    bool erweiterung, reduzierung;
  };
  const Fall faelle[] = {{250, 300, true, false}, {300, 350, false, false}, {80, 113, true, false},
                         {113, 80, false, true},  {300, 250, false, true},  {120, 130, true, false},
                         {130, 120, false, true}, {150, 200, false, false}, {350, 300, false, false}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(IstErweiterungsPaar(f.a, f.b), f.erweiterung) << f.a << " -> " << f.b;
    EXPECT_EQ(IstReduzierPaar(f.a, f.b), f.reduzierung) << f.a << " -> " << f.b;
    // every listed widening has the reduction back
    if (f.erweiterung) {
      EXPECT_TRUE(IstReduzierPaar(f.b, f.a)) << f.a;
    }
  }
}

TEST(FittingTables, ConsoleSpacingTakesTheNextLargerListedDiameter) {
  const std::pair<double, double> faelle[] = {{80, 27000},  {113, 27000}, {130, 27000}, {150, 26000},
                                              {160, 24000}, {180, 24000}, {190, 23000}, {250, 20000},
                                              {270, 17000}, {600, 8000},  {700, 8000}};
  for (const auto& [d, s] : faelle) EXPECT_EQ(KonsolenAbstand(d), s) << d;
  // never a wider spacing for a larger diameter
  for (double d = 60; d < 700; d += 1) EXPECT_GE(KonsolenAbstand(d), KonsolenAbstand(d + 1)) << d;
}

TEST(FittingTables, ShaftElementsForASectionHeight) {
  struct Fall {
    double hoehe;  // [mm]
    int lang, kurz;
  };
  const Fall faelle[] = {{2000, 2, 0},  // 2 x 1120 overshoots: no short element
                         {500, 0, 1},  {600, 1, 0}, {3500, 3, 1}, {1700, 2, 0}, {1200, 1, 1}};
  for (const Fall& f : faelle) {
    const CSchachtelemente s = Schachtelemente(f.hoehe);
    EXPECT_EQ(s.lang, f.lang) << f.hoehe;
    EXPECT_EQ(s.kurz, f.kurz) << f.hoehe;
  }
}

TEST(FittingTables, AdhesivePacksOnePerFourCounts) {
  const std::pair<double, int> faelle[] = {{0, 0}, {-2, 0}, {1, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {11, 3}, {12, 4}};
  for (const auto& [n, q] : faelle) EXPECT_EQ(KleberGebinde(n), q) << n;
}

TEST(FittingTables, CountsOfAbsurdSizesStayWholeNumbers) {
  // a height or count from a damaged installation text: counts saturate, nothing overflows
  EXPECT_EQ(Schachtelemente(1e300).lang, std::numeric_limits<int>::max());
  EXPECT_EQ(Schachtelemente(-1e300).lang, 0);
  EXPECT_EQ(Schachtelemente(-1e300).kurz, 0);
  EXPECT_EQ(KleberGebinde(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(KleberGebinde(std::nan("")), 0);
  EXPECT_EQ(SilikonKartuschen(std::nan("")), 0);
}

TEST(FittingTables, SiliconeConsumptionAndCartridges) {
  const std::pair<double, double> verbrauch[] = {{80, 72},   {113, 96},  {150, 128}, {300, 250}, {301, 295},
                                                 {355, 295}, {356, 332}, {400, 332}, {401, 0},   {620, 0}};
  for (const auto& [d, x] : verbrauch) EXPECT_EQ(SilikonVerbrauch(d), x) << d;
  // the course of the table rises steadily up to 400 mm
  for (double d = 60; d < 400; d += 1) EXPECT_LE(SilikonVerbrauch(d), SilikonVerbrauch(d + 1)) << d;
  const std::pair<double, int> kartuschen[] = {{0, 0},   {128, 1}, {310, 1}, {310.5, 1},
                                               {311, 2}, {512, 2}, {620, 2}, {621, 3}};
  for (const auto& [x, n] : kartuschen) EXPECT_EQ(SilikonKartuschen(x), n) << x;
}

TEST(FittingTables, BoilerNameOfTheConnectionTable) {
  EXPECT_EQ(Kesselname("Varnholt", "Valera 200"), "varnholtvalera200");
  EXPECT_EQ(Kesselname("M\xC3\xBCller-\xC3\x96"
                       "fen",
                       "Gro\xC3\x9F 3/a"),
            "muelleroefengross3a");                                 // UTF-8
  EXPECT_EQ(Kesselname("M\xFCller", "\xC4rmel"), "muelleraermel");  // Windows-1252
  EXPECT_EQ(Kesselname("", ""), "");
  EXPECT_EQ(Kesselname("--", " "), "");
}

}  // namespace
}  // namespace regeln
