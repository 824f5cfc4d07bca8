// The product designation after DIN V 18160-1 that a section's results ask for.
#include <gtest/gtest.h>

#include "calc/designation.h"
#include "calc/operating_state.h"
#include "foundation/fuel_list.h"
#include "pipe_test_support.h"

namespace {

// Every test starts from one neutral baseline and changes only the quantity it checks. The order
// of the members matters: a and b are initialised with the address of the Grunddaten inside doc,
// so doc has to be declared first.
class BezeichnungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The members are built before SetUp runs, so this empties the list that doc has just loaded;
    // without it the four entries would not sit at indices 0 to 3.
    BrennstoffListe.Clear();
    for (int gruppe : {0, 1, 2, 3}) {  // index = fuel group
      CBrennstoff b;
      b.GRUPPE = gruppe;
      BrennstoffListe.Add(b);
    }
    a.m_TEintritt.m_dWert = 80.0;
    a.m_WandWiderstand.m_dWert = 0.125;
    a.m_Taupunkt.m_dWert = 45.0;
    a.m_TaupunktErh.m_dWert = 5.0;
    a.m_TOberflaeche.m_dWert = 60.0;
    // Pressure is m_PH minus m_PR, here 25 − 20 = 5, which lands in N1/N2.
    b.m_PH.m_dWert = 25.0;
    b.m_PR.m_dWert = 20.0;
  }
  void TearDown() override { fixture::LadeBrennstoffe(); }

  pipetest::TestDokument doc;  // structure (query 51); loads its own fuels, replaced above
  CRechnen a{&doc.aufbau.GetGrunddaten()}, b{&doc.aufbau.GetGrunddaten()};  // records of its installation
  CSchornBezeichnung bez;
};

TEST_F(BezeichnungTest, ConnectingPieceWithGasFuel) {
  bez.Erstelle(a, b, 0.0, 0, 0);
  // T080 comes from the inlet at exactly 80, and TR12 from 0.125 cut, not rounded, to hundredths.
  EXPECT_EQ(bez.m_Bezeichnung.m_strWert, "DIN V 18160-1 - T080-N1/N2-D-1-O-TR12");
  EXPECT_EQ(bez.m_bSchornstein, 0);
}

struct TempFall {
  double t;
  int gruppe;
  const char* klasse;
};
class TemperaturKlasse : public BezeichnungTest, public ::testing::WithParamInterface<TempFall> {};

TEST_P(TemperaturKlasse, FirstClassAtOrAboveTheInletTemperature) {
  bez.SetTemperaturKlasse(GetParam().t, GetParam().gruppe);
  EXPECT_EQ(bez.m_strTemperatur, GetParam().klasse);
}

// Class limits are inclusive: 80.0 stays T080 while 80.01 moves to T100. Above 600 no class is
// left and question marks appear. Entries 1 and 2 lift 150 to T400, entry 3 gives plain T160, and
// index 9 lies beyond the four fuels yet still yields a class.
INSTANTIATE_TEST_SUITE_P(Klassen, TemperaturKlasse,
                         ::testing::Values(TempFall{80.0, 0, "T080"}, TempFall{80.01, 0, "T100"},
                                           TempFall{600.0, 0, "T600"}, TempFall{600.5, 0, "T???"},
                                           TempFall{150.0, 1, "T400"}, TempFall{150.0, 2, "T400"},
                                           TempFall{150.0, 3, "T160"}, TempFall{80.0, 9, "T080"}));

TEST_F(BezeichnungTest, PressureAndResistanceClasses) {
  bez.SetDruckKlasse(0.0);
  EXPECT_EQ(bez.m_strDruck, "N1/N2");
  bez.SetDruckKlasse(-200.0);
  EXPECT_EQ(bez.m_strDruck, "P1/P2");
  bez.SetDruckKlasse(-200.1);
  EXPECT_EQ(bez.m_strDruck, "H1/H2");
  bez.SetWdwKlasse(1.5);
  EXPECT_EQ(bez.m_strWdw, "TR99");
  bez.SetWdwKlasse(0.009);
  EXPECT_EQ(bez.m_strWdw, "TR00");

  // The additional pressure counts for a chimney section only.
  b.m_PH.m_dWert = 0.0;
  b.m_PR.m_dWert = 150.0;
  // 0 − 150 = −150 is P1/P2; adding −100 for the chimney gives −250, below the −200 limit, hence
  // H1/H2.
  bez.Erstelle(a, b, -100.0, 0, 0);
  EXPECT_EQ(bez.m_strDruck, "P1/P2");
  bez.Erstelle(a, b, -100.0, 0, 1);
  EXPECT_EQ(bez.m_strDruck, "H1/H2");
}

TEST_F(BezeichnungTest, SolidFuelsAndCorrosion) {
  bez.Erstelle(a, b, 0.0, 2, 1);
  EXPECT_EQ(bez.m_strRussbrand, "G");
  EXPECT_EQ(bez.m_strKorrosion, "3");
  bez.Erstelle(a, b, 0.0, 1, 1);
  EXPECT_EQ(bez.m_strKorrosion, "3");
  // Only this value differs from the call before, so it alone lowers the corrosion class for fuel
  // 1.
  doc.aufbau.m_WrzArt.m_nWert = 1;
  bez.Erstelle(a, b, 0.0, 1, 1);
  EXPECT_EQ(bez.m_strKorrosion, "2");
  bez.Erstelle(a, b, 0.0, 3, 1);
  EXPECT_EQ(bez.m_strKorrosion, "2");
  EXPECT_EQ(bez.m_strRussbrand, "O");
}

TEST_F(BezeichnungTest, WetInstallationMakesConnectingPiecesWet) {
  doc.aufbau.m_NassTrocken.m_nWert = 1;
  bez.Erstelle(a, b, 0.0, 0, 0);
  EXPECT_EQ(bez.m_strKondensat, "W");
  bez.Erstelle(a, b, 0.0, 0, 1);  // the chimney only when its wall falls below dew point + increase
  EXPECT_EQ(bez.m_strKondensat, "D");
  // The limit is 45 + 5 = 50, so the baseline's 60 stays dry and 49.9 turns wet.
  a.m_TOberflaeche.m_dWert = 49.9;
  bez.Erstelle(a, b, 0.0, 0, 1);
  EXPECT_EQ(bez.m_strKondensat, "W");
}

}  // namespace
