// The pressures the chimney top judges come from the calculated chain: heat generator, connecting
// piece and chimney section, in the calculation pass of a single occupancy and in the check pass.
#include <gtest/gtest.h>

#include "calc/gas_state.h"
#include "calc/installation_room.h"
#include "calc/surface_temperature.h"
#include "pipe_test_support.h"

namespace {

using pipetest::TestDokument;

class DruckKette : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.kopf = &kopf;
    kopf.m_pAufBau = &doc.aufbau;
    pipetest::Heizkessel(waerme, doc.aufbau);
    // Entered full-load firing data, so that the appliance's own draught requirement counts.
    waerme.m_Brennstoff.m_nWert = waerme.m_nBrennstoff;
    waerme.m_MVL.m_dWert = 0.0105;
    waerme.m_TwVL.m_dWert = 120.0;
    waerme.m_CO2VL.m_dWert = 9.0;
    waerme.m_PwVL.m_dWert = 4.0;
    waerme.m_Teillast.m_nWert = 0;
    waerme.m_Dh.m_dWert = 0.13;
    pipetest::Rund(verb, doc.aufbau, 0.13, 1.5, 0.5, 0.05);
    pipetest::Rund(schorn, doc.aufbau, 0.16, 9.0, 9.0, 0.12);
    schorn.m_nBelegung = 1;
    verb.m_nBelegung = 1;
    CModul* wurzel = &kopf;
    CModul::HaengeAn(wurzel, &schorn);
    CModul::HaengeAn(wurzel, &verb);
    CModul::HaengeAn(wurzel, &waerme);
    kopf.NeuSummieren();
    doc.SetBetriebszustandFlags(BZ_VOLLLAST);
    doc.SetBetriebszustandIndex(-1);
  }

  // Net draught (P_H − P_R) of a section's record without steady state [Pa].
  static double NettoZug(const CRohr& r) {
    const CRechnen* b = r.GetRecord(false, 0);
    return b->m_PH.m_dWert - b->m_PR.m_dWert;
  }

  TestDokument doc;
  CSKopf kopf;
  CSchorn schorn;
  CVerb verb;
  CWaerme waerme;
};

TEST(CalcmiscGasState, PressuresAreTheAccumulatedCheckEntries) {
  CAbgasZustand g;
  g.Zug() = 12.5;
  g.DruckBedarf() = 7.0;
  g.LuftseitenDruck() = 2.0;
  EXPECT_EQ(g.Pruef(CAbgasZustand::PR_DRUCKBILANZ_2), 12.5);
  EXPECT_EQ(g.Pruef(CAbgasZustand::PR_DRUCKBILANZ), 7.0);
  EXPECT_EQ(g.Pruef(CAbgasZustand::PR_LUFTDRUCK), 2.0);
  const CAbgasZustand kopie = g;
  EXPECT_EQ(kopie.Zug(), 12.5);
  EXPECT_EQ(kopie.DruckBedarf(), 7.0);
  EXPECT_EQ(kopie.LuftseitenDruck(), 2.0);
}

TEST_F(DruckKette, CalculationPassHandsTheTopDraughtAndRequirement) {
  const CAbgasZustand* aus = kopf.BerechneBaum();
  ASSERT_NE(aus, nullptr);
  ASSERT_EQ(kopf.GetErgebnisAnzahl(), 1);
  const CErgebnis& r = kopf.GetErgebnis(0);
  const double zug = NettoZug(schorn);
  const double verbBilanz = -NettoZug(verb);
  // A 9 m chimney with gas near 100 °C draws several pascals more than its resistance.
  EXPECT_GT(zug, 5.0);
  EXPECT_NEAR(r.Pz, zug - kopf.m_Muendung.GetWinddruck(), 1e-9);
  // Room-air dependent and no room linked: P_B is 0, the requirement is P_W + P_FV.
  EXPECT_NEAR(r.Pze, 4.0 + verbBilanz, 1e-9);
  EXPECT_EQ(r.PB, 0.0);
  EXPECT_EQ(r.Bedingung[0], r.Pz >= r.Pze ? 1 : 0);

  // A larger appliance requirement fails the pressure condition.
  waerme.m_PwVL.m_dWert = zug + 10.0;
  doc.SetBetriebszustandIndex(-1);
  kopf.BerechneBaum();
  EXPECT_EQ(kopf.GetErgebnis(0).Bedingung[0], 0);
  EXPECT_EQ(kopf.GetErgebnis(0).Erfuellt, 0);
}

TEST_F(DruckKette, RoomSealedInstallationTakesTheAirSidePressure) {
  doc.aufbau.m_Zuluft.m_nWert = 1;
  kopf.BerechneBaum();
  const CErgebnis& r = kopf.GetErgebnis(0);
  // Without air ducts the air side adds nothing; the requirement is still P_W + P_FV.
  EXPECT_EQ(r.PB, 0.0);
  EXPECT_NEAR(r.Pze, 4.0 - NettoZug(verb), 1e-9);
}

TEST_F(DruckKette, CheckPassStartsFromTheWindAndReachesTheAppliance) {
  doc.SetBetriebszustandIndex(-1);
  kopf.BerechneBaum();
  doc.SetBetriebszustandIndex(0);  // the check pass runs on the state just calculated
  kopf.PruefeAlle(nullptr, 0);
  // The top starts the draught with the wind pressure; the chimney adds its net draught, the
  // connecting piece its net resistance to the requirement.
  // The appliance adds its own requirement: E = P_W + P_FV (no connector loss into a piece of
  // the same width, no room linked).
  const double pz = -kopf.m_Muendung.GetWinddruck() + NettoZug(schorn);
  const double e = 4.0 - NettoZug(verb);
  EXPECT_NEAR(waerme.m_Zustand.Zug(), pz, 1e-9);
  EXPECT_NEAR(waerme.m_Zustand.DruckBedarf(), e, 1e-9);
  EXPECT_EQ(waerme.m_Zustand.LuftseitenDruck(), 0.0);
  ASSERT_FALSE(waerme.m_ZustaendeOhne.empty());
  EXPECT_NEAR(waerme.m_ZustaendeOhne[0].pz, pz, 1e-9);
  EXPECT_NEAR(waerme.m_ZustaendeOhne[0].pGesamt, e, 1e-9);
  EXPECT_NEAR(waerme.m_Residuen.back(), pz - e, 1e-9);
}

// A room-air dependent appliance draws its air through the linked room, whose supply pressure
// raises the requirement; room-sealed, the air side handed down the chain counts instead.
TEST_F(DruckKette, CheckPassAddsTheCombustionAirSupply) {
  CAufRaum raum;
  raum.m_Foerderdruck.m_dWert = 3.0;
  waerme.m_pRaum = &raum;
  waerme.m_RaumNr.m_nWert = 2;
  double wert = -1.0;
  int art = -1;
  waerme.UebernehmeZweigWert(wert, art, 0);
  EXPECT_EQ(wert, 3.0);
  EXPECT_EQ(art, 2);

  doc.SetBetriebszustandIndex(-1);
  kopf.BerechneBaum();
  doc.SetBetriebszustandIndex(0);  // the check pass runs on the state just calculated
  kopf.PruefeAlle(nullptr, 0);
  const double e = 4.0 - NettoZug(verb) + 3.0;
  EXPECT_NEAR(waerme.m_Zustand.DruckBedarf(), e, 1e-9);
  EXPECT_EQ(waerme.m_Zustand.LuftseitenDruck(), 3.0);
  EXPECT_EQ(waerme.m_ZustaendeOhne[0].pb, 3.0);

  // Room-sealed: the room no longer supplies the air; the air side (nothing here) does.
  doc.aufbau.m_Zuluft.m_nWert = 1;
  doc.SetBetriebszustandIndex(-1);
  kopf.BerechneBaum();
  doc.SetBetriebszustandIndex(0);  // the check pass runs on the state just calculated
  kopf.PruefeAlle(nullptr, 0);
  EXPECT_NEAR(waerme.m_Zustand.DruckBedarf(), 4.0 - NettoZug(verb), 1e-9);
  EXPECT_EQ(waerme.m_Zustand.LuftseitenDruck(), 0.0);

  // Without a room nothing is handed on.
  waerme.m_pRaum = nullptr;
  waerme.UebernehmeZweigWert(wert, art, 0);
  EXPECT_EQ(wert, 0.0);
}

// The diagram of the surface-temperature check reruns the check over a range of gas
// temperatures: the face gets warmer with the gas, and the check keeps its own result.
TEST_F(DruckKette, SurfaceTemperatureDiagramRisesWithTheGasTemperature) {
  kopf.BerechneBaum();
  COberflTemp o;
  o.m_dAlphaA = 8.0;
  o.m_dTu = 20.0;
  o.m_dTe = 150.0;
  o.m_dDh = 0.16;
  o.SetzeRohr(schorn);
  o.m_nZustand = 0;
  o.Berechne();
  const double eigen = o.m_dTo;
  const auto verlauf = o.BerechneVerlauf(100.0, 300.0, 5);
  ASSERT_EQ(verlauf.size(), 5u);
  EXPECT_EQ(verlauf.front().tGas, 100.0);
  EXPECT_EQ(verlauf[2].tGas, 200.0);
  EXPECT_EQ(verlauf.back().tGas, 300.0);
  for (std::size_t i = 1; i < verlauf.size(); ++i) EXPECT_GE(verlauf[i].tOberflaeche, verlauf[i - 1].tOberflaeche);
  EXPECT_GT(verlauf.back().tOberflaeche, verlauf.front().tOberflaeche);
  EXPECT_GT(verlauf.front().tOberflaeche, o.m_dTu);
  EXPECT_EQ(o.m_dTo, eigen);
  EXPECT_EQ(o.m_dTe, 150.0);
  // Nothing to draw a curve from.
  EXPECT_TRUE(o.BerechneVerlauf(100.0, 300.0, 1).empty());
  EXPECT_TRUE(o.BerechneVerlauf(100.0, 300.0, COberflTemp::kMaxDiagrammPunkte + 1).empty());
  EXPECT_TRUE(COberflTemp().BerechneVerlauf(100.0, 300.0, 5).empty());

  // Drawing is the GUI's: headless nothing is drawn, a registered drawer gets the check.
  EXPECT_FALSE(o.Zeichne(nullptr, 0, 0, 100, 50));
  const COberflTemp* gezeichnet = nullptr;
  const auto alt = COberflTemp::SetzeZeichner([&](const COberflTemp& p, void*, int, int, int r, int u) {
    gezeichnet = &p;
    return r == 100 && u == 50;
  });
  EXPECT_TRUE(o.Zeichne(nullptr, 0, 0, 100, 50));
  EXPECT_EQ(gezeichnet, &o);
  COberflTemp::SetzeZeichner(alt);
}

}  // namespace
