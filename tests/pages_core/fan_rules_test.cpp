// The flue-gas fan dialog's rules: delivery pressure at the design point, the result colours, the
// unsuitable-fan report, the merge factor, the search flags and the list/free-input switch.
#include <gtest/gtest.h>

#include "pages/core/fan_rules.h"

namespace {

using sauger::Farbe;
using sauger::Kurve;
using sauger::ListenModus;

TEST(SaugerRegeln, DeliveryPressureAtTheDesignPoint) {
  // Expected values worked out by hand from p = (A·V³ + B·V² + C·V + D)·ρ/1.2, then rounded to
  // the nearest tenth.
  const struct {
    const char* name;
    Kurve k;
    double v, rho, p;
  } faelle[] = {
      // (−7.0957e-7·212.1³ + 0.00042651·212.1² − 0.21836·212.1 + 195.4)·0.753/1.2 = 101.3429
      {"cubic curve, hot gas", {-7.0957e-7, 0.00042651, -0.21836, 195.4}, 212.1, 0.753, 101.3},
      {"constant curve scaled by density", {0, 0, 0, 100}, 500.0, 0.9, 75.0},
      {"linear curve at the test density", {0, 0, -0.1, 100}, 250.0, 1.2, 75.0},
      {"rounded up to one decimal", {0, 0, 0, 12.36}, 10.0, 1.2, 12.4},
      {"rounded down to one decimal", {0, 0, 0, 12.34}, 10.0, 1.2, 12.3},
      {"a curve below zero stays negative", {0, 0, 0, -3.04}, 10.0, 1.2, -3.0},
      {"no density: no pressure", {0, 0, 0, 50}, 10.0, 0.0, 0.0},
  };
  for (const auto& f : faelle) EXPECT_DOUBLE_EQ(sauger::Foerderdruck(f.k, f.v, f.rho), f.p) << f.name;
}

TEST(SaugerRegeln, ColoursAndUnsuitableFans) {
  const struct {
    double p, bedarf, v, vmax;
    Farbe druck, volumen;
    bool ungeeignet;
  } faelle[] = {
      {80.0, 60.0, 200.0, 700.0, Farbe::Gruen, Farbe::Gruen, false},
      {80.0, 80.0, 700.0, 700.0, Farbe::Gruen, Farbe::Gruen, false},  // equal is enough
      {59.9, 60.0, 200.0, 700.0, Farbe::Rot, Farbe::Gruen, true},
      {80.0, 60.0, 700.1, 700.0, Farbe::Gruen, Farbe::Rot, true},
      {10.0, 60.0, 900.0, 700.0, Farbe::Rot, Farbe::Rot, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.p << " Pa for " << f.bedarf << " Pa, " << f.v << " of " << f.vmax);
    EXPECT_EQ(sauger::DruckFarbe(f.p, f.bedarf), f.druck);
    EXPECT_EQ(sauger::VolumenFarbe(f.v, f.vmax), f.volumen);
    EXPECT_EQ(sauger::Ungeeignet(f.p, f.bedarf, f.v, f.vmax), f.ungeeignet);
  }
  EXPECT_EQ(sauger::VolumenText(712.0), "712 m³/h");
  EXPECT_EQ(sauger::VolumenText(712.5), "712.5 m³/h");
  EXPECT_EQ(sauger::DruckText(101.3), "101.3 Pa");
  EXPECT_EQ(sauger::DruckText(-0.0), "0 Pa");
}

TEST(SaugerRegeln, MergeFactorAndSearchFlags) {
  EXPECT_EQ(sauger::ZusammenfassFaktor(true), 2.0);
  EXPECT_EQ(sauger::ZusammenfassFaktor(false), 0.5);
  // Ticking and clearing again gives the flows back.
  EXPECT_EQ(sauger::ZusammenfassFaktor(true) * sauger::ZusammenfassFaktor(false), 1.0);
  const struct {
    int flags;
    bool erlaubt, gefasst;
    int ergebnis;
  } faelle[] = {{1, true, false, 8},  {3, true, false, 8}, {1, true, true, 1},
                {1, false, false, 1}, {2, true, false, 2}, {4, false, false, 4}};
  for (const auto& f : faelle)
    EXPECT_EQ(sauger::SuchFlags(f.flags, f.erlaubt, f.gefasst), f.ergebnis) << f.flags << f.erlaubt << f.gefasst;
}

TEST(SaugerRegeln, F6SwitchesManufacturerAndTypeTogether) {
  const ListenModus beide{true, true};
  // The manufacturer into free input takes the type along; back to the list leaves the type free.
  EXPECT_EQ(sauger::WechselHersteller(beide), (ListenModus{false, false}));
  EXPECT_EQ(sauger::WechselHersteller(ListenModus{false, false}), (ListenModus{true, false}));
  // The type alone into free input; back to the list brings the manufacturer's list back.
  EXPECT_EQ(sauger::WechselTyp(beide), (ListenModus{true, false}));
  EXPECT_EQ(sauger::WechselTyp(ListenModus{false, false}), (ListenModus{true, true}));
}

}  // namespace
