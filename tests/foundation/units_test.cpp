#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/units.h"
#include "test_support.h"

namespace {

using qktest::FoundationTest;

// Reference values: the physical definitions of the units (1 mbar = 100 Pa, 1 at = 98066.5 Pa,
// T[K] = t[°C] + 273.15, t[°C] = (t[°F] - 32) / 1.8, 1 inch = 2.54 cm, 1 Ps = 735.5 W,
// 1 kcal/h = 1.163 W ~ 1.16 W, 1 cal = 4.19 J as the table rounds it). The tolerance covers the
// rounded factors of the table (at most a few parts in 10^4, 0.01 for the Fahrenheit factors).
struct Umrechnung {
  double wert;
  std::uint16_t von;
  std::uint16_t nach;
  double erwartet;
  double toleranz;
};

class UnitConversion : public FoundationTest, public ::testing::WithParamInterface<Umrechnung> {};

TEST_P(UnitConversion, MatchesPhysicalDefinition) {
  const Umrechnung& u = GetParam();
  bool ok = false;
  EXPECT_NEAR(EinheitListe().Convert(u.wert, u.von, u.nach, &ok), u.erwartet, u.toleranz)
      << std::hex << u.von << " -> " << u.nach;
  EXPECT_TRUE(ok);
  EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Quantities, UnitConversion,
    ::testing::Values(
        // power
        Umrechnung{1.0, EH_KW, EH_PS, 1.0 / 0.7355, 1e-6}, Umrechnung{1.0, EH_PS, EH_KW, 0.7355, 1e-9},
        Umrechnung{1.0, EH_KW, EH_CAL_S, 1000 / 4.19, 1e-6}, Umrechnung{1000.0, EH_KCAL_H, EH_KW, 1.16, 1e-9},
        Umrechnung{1.0, EH_PS, EH_CAL_S, 735.5 / 4.19, 1e-6}, Umrechnung{2.0, EH_PS, EH_CAL_S, 2 * 735.5 / 4.19, 1e-6},
        Umrechnung{175.536993, EH_CAL_S, EH_PS, 1.0, 1e-6}, Umrechnung{351.073986, EH_CAL_S, EH_PS, 2.0, 1e-6},
        Umrechnung{1.0, EH_CAL_S, EH_KCAL_H, 4.19 / 1.16, 1e-6},
        // temperature
        Umrechnung{20.0, EH_GRAD_C, EH_KELVIN, 293.15, 1e-9}, Umrechnung{293.15, EH_KELVIN, EH_GRAD_C, 20.0, 1e-9},
        Umrechnung{68.0, EH_GRAD_F, EH_GRAD_C, 20.0, 0.01}, Umrechnung{100.0, EH_GRAD_C, EH_GRAD_F, 212.0, 0.05},
        Umrechnung{80.0, EH_GRAD_R, EH_GRAD_C, 100.0, 1e-9}, Umrechnung{100.0, EH_GRAD_C, EH_GRAD_R, 80.0, 1e-9},
        Umrechnung{373.15, EH_KELVIN, EH_GRAD_R, 80.0, 1e-9}, Umrechnung{-20.0, EH_GRAD_C, EH_KELVIN, 253.15, 1e-9},
        // pressure
        Umrechnung{250.0, EH_PA, EH_MBAR, 2.5, 1e-12}, Umrechnung{3.0, EH_MBAR, EH_PA, 300.0, 1e-12},
        Umrechnung{2.0, EH_AT, EH_MBAR, 1961.33, 1e-9}, Umrechnung{1.0, EH_AT, EH_PA, 98066.5, 1e-9},
        Umrechnung{1.0, EH_ATM, EH_PA, 101325.0, 1e-9}, Umrechnung{1.0, EH_TORR, EH_PA, 133.32, 1e-9},
        Umrechnung{1.0, EH_MMWS, EH_PA, 9.80645, 1e-9}, Umrechnung{1000.0, EH_PA, EH_MMWS, 101.97, 1e-9},
        Umrechnung{1.0, EH_ATM, EH_TORR, 760.0, 1e-9}, Umrechnung{1.0, EH_AT, EH_TORR, 735.56, 1e-9},
        // 133.32 Pa / 98066.5 Pa = 1.35949e-3 (the first table had 1.3565e-3, a swapped digit)
        Umrechnung{1000.0, EH_TORR, EH_AT, 1.3595, 1e-9},
        // mass flow
        Umrechnung{1.0, EH_KG_S, EH_KG_H, 3600.0, 1e-9}, Umrechnung{36.0, EH_KG_H, EH_G_S, 10.0, 1e-9},
        Umrechnung{3600000.0, EH_G_H, EH_KG_S, 1.0, 1e-9}, Umrechnung{1.0, EH_G_S, EH_G_H, 3600.0, 1e-9},
        // length
        Umrechnung{1.0, EH_M, EH_INCH, 100 / 2.54, 1e-9}, Umrechnung{1.0, EH_DM, EH_MM, 100.0, 1e-12},
        Umrechnung{10.0, EH_INCH, EH_CM, 25.4, 1e-9}, Umrechnung{254.0, EH_MM, EH_INCH, 10.0, 1e-9},
        Umrechnung{1500.0, EH_MM, EH_M, 1.5, 1e-12},
        // area
        Umrechnung{1.0, EH_DM2, EH_MM2, 10000.0, 1e-9}, Umrechnung{1.0, EH_M2, EH_CM2, 10000.0, 1e-9},
        Umrechnung{2500.0, EH_MM2, EH_CM2, 25.0, 1e-12},
        // printed with six decimals before the formula runs
        Umrechnung{0.0000004, EH_M2, EH_MM2, 0.0, 0.0}, Umrechnung{0.0000006, EH_M2, EH_MM2, 1.0, 1e-9}));

// Every pair of units of one quantity: the conversion is linear (it scales with the number; the
// temperature scales are affine) and converting there and back returns the number.
TEST_F(FoundationTest, EveryUnitPairIsAffineAndRoundTrips) {
  const auto& elemente = EinheitListe().Elemente();
  int paare = 0;
  for (const CMEinheitElement* a : elemente) {
    for (const CMEinheitElement* b : elemente) {
      const auto ka = static_cast<std::uint16_t>(a->m_nKey), kb = static_cast<std::uint16_t>(b->m_nKey);
      if (ka == kb || (ka >> 8) != (kb >> 8)) continue;
      ++paare;
      const CMEinheitListe& l = EinheitListe();
      const double f0 = l.Convert(0.0, ka, kb), f1 = l.Convert(1e5, ka, kb), f2 = l.Convert(2e5, ka, kb);
      EXPECT_NEAR(f2 - f0, 2 * (f1 - f0), 1e-9 * std::fabs(f1 - f0)) << a->m_strName << " -> " << b->m_strName;
      EXPECT_NE(f1, f0) << a->m_strName << " -> " << b->m_strName;
      // The table's factors are rounded (0.99997 for some pairs); six printed decimals add a
      // little more for the small results.
      const double zurueck = l.Convert(f1, kb, ka);
      EXPECT_NEAR(zurueck, 1e5, 1e5 * 1e-4) << a->m_strName << " -> " << b->m_strName << " -> back";
    }
  }
  EXPECT_EQ(paare, 4 * 3 + 4 * 3 + 6 * 5 + 4 * 3 + 5 * 4 + 4 * 3);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(FoundationTest, NamesOfAQuantityInTableOrder) {
  EXPECT_EQ(EinheitListe().GetNamen(EH_MBAR), (std::vector<std::string>{"Pa", "mbar", "at", "mm Ws", "atm", "Torr"}));
  EXPECT_EQ(EinheitListe().GetNamen(EH_GRAD_C), (std::vector<std::string>{"°C", "K", "°F", "°R"}));
  EXPECT_EQ(EinheitListe().GetNamen(EH_M3_H), (std::vector<std::string>{"m³/h"}));
  EXPECT_TRUE(EinheitListe().GetNamen(EH_KEINE).empty());
  EXPECT_TRUE(EinheitListe().GetNamen(EH_GELD).empty());
}

TEST_F(FoundationTest, UnknownKeyHasNoNameAndConvertsToZeroSilently) {
  for (std::uint16_t key : {std::uint16_t{0}, std::uint16_t{0x0D00}, std::uint16_t{0x0306}, std::uint16_t{EH_GELD}}) {
    EXPECT_EQ(EinheitListe().GetEinheitName(key), "") << key;
    bool ok = true;
    EXPECT_EQ(EinheitListe().Convert(12.0, key, EH_PA, &ok), 0.0) << key;
    EXPECT_FALSE(ok);
  }
  EXPECT_EQ(EinheitListe().GetEinheitName(EH_W_MK), "W/m*K");
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(FoundationTest, UnitWithoutFormulasKeepsTheNumber) {
  EXPECT_EQ(EinheitListe().Convert(42.5, EH_PROZENT, EH_PROZENT), 42.5);
  EXPECT_EQ(EinheitListe().Convert(1.5, EH_KG_M3, EH_KG_M3), 1.5);
}

TEST_F(FoundationTest, MissingFormulaPieceReportsMessage39AndGivesZero) {
  // "Inch" has no piece for its own index 4, "mm²" none for index 3.
  bool ok = true;
  EXPECT_EQ(EinheitListe().Convert(3.0, EH_INCH, EH_INCH, &ok), 0.0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(EinheitListe().Convert(3.0, EH_MM2, EH_MM2), 0.0);
  // Beyond the last piece of any element.
  EXPECT_EQ(EinheitListe().Convert(3.0, EH_PA, 0x0309), 0.0);
  ASSERT_EQ(boxes_.size(), 3u);
  EXPECT_EQ(boxes_[0], "Fehler beim Umrechnen von 4d nach 504d !");
  EXPECT_EQ(boxes_[1], "Fehler beim Umrechnen von 3d nach a003d !");
  EXPECT_EQ(boxes_[2], "Fehler beim Umrechnen von 9d nach 300d !");
}

TEST_F(FoundationTest, ElementConvertUsesTheTargetsLowByteOnly) {
  const CMEinheitElement* pa = EinheitListe().Find(EH_PA);
  ASSERT_NE(pa, nullptr);
  // 0x0501 has index 1 like mbar: the element does not check the quantity.
  EXPECT_DOUBLE_EQ(pa->Convert(250.0, 0x0501), 2.5);
}

}  // namespace
