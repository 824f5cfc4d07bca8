// Heat generator: firing relations, proposals, fuel tests, states per operating state, the draught
// relations and the multiple-occupancy mass-flow step.
//
// Mass flow from heat input and CO2: EN 13384-1 Annex B, m = (f_m1/σ(CO2) + f_m2)·Q_F with f_m1
// in g·%/(kW·s), f_m2 in g/(kW·s); the coefficients below are test numbers, the expected values
// are worked by hand (tolerance: the program's rounding to 1e-5 kg/s and 1e-2 kW).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc_test_support.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "pipe_test_support.h"
#include "platform/archive/archive.h"

namespace {

// Fuel list for these tests: indices 0 gas (number 1, group 1), 1 oil (number 6, group 2),
// 2 wood (number 11, group 3), 3 a fuel of number 0.
void LadeTestBrennstoffe() {
  BrennstoffListe.Clear();
  BrennstoffListe.Add(fixture::ErdgasFuerVorschlaege());
  BrennstoffListe.Add(fixture::HeizoelFuerVorschlaege());
  CBrennstoff holz = fixture::Pellets();
  holz.BRSTNR = 11;
  holz.GRUPPE = 3;
  holz.FM1 = 5.0;
  holz.FM2 = 0.1;
  holz.FX1 = 6.0;
  holz.FX2 = 0.1;
  holz.FX3 = 13.0;
  BrennstoffListe.Add(holz);
  CBrennstoff koks = fixture::Heizoel();
  koks.BRSTNR = 0;
  BrennstoffListe.Add(koks);
}

// A 20 kW gas boiler entered on the page: full load, and part load at 8 kW.
void Gaskessel(CWaerme& w, CAufBauE& aufbau) {
  w.m_pAufBau = &aufbau;
  w.m_Brennstoff.m_nWert = 0;
  w.m_nBrennstoff = 0;
  w.m_QnVL.m_dWert = 20.0;
  w.m_EtaVL.m_dWert = 92.0;
  w.m_CO2VL.m_dWert = 9.0;
  w.m_TwVL.m_dWert = 120.0;
  w.m_PwVL.m_dWert = 5.0;
  w.m_MVL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  w.m_Teillast.m_nWert = 1;
  w.m_QnTL.m_dWert = 8.0;
  w.m_EtaTL.m_dWert = 94.0;
  w.m_CO2TL.m_dWert = 7.0;
  w.m_TwTL.m_dWert = 80.0;
  w.m_PwTL.m_dWert = 2.0;
  w.m_MTL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  w.m_LuftVerhaeltnis.m_dWert = 0.9;
  w.m_Dh.m_dWert = 0.13;
  // Typed on the page: entered values, which the recomputation keeps.
  for (CWDouble* v : {&w.m_EtaVL, &w.m_CO2VL, &w.m_PwVL, &w.m_EtaTL, &w.m_CO2TL, &w.m_PwTL})
    v->m_nStatus = CWerte::STATUS_BENUTZER;
  w.BerechneAbhaengigeWerte();
  w.m_nEingabeStatus = CQUARNBase::EINGABE_BESTAETIGT;
}

}  // namespace

TEST(Feuerung, MassFlowFromHeatInputAndCO2) {
  LadeTestBrennstoffe();
  CWaerme w;
  struct {
    int brennstoff;
    double qf, co2, m;
  } faelle[] = {
      {0, 21.74, 9.0, 0.00930},   // (3.4/9 + 0.05)·21.74/1000 = 0.0092997
      {0, 100.0, 10.0, 0.03900},  // (0.34 + 0.05)·0.1
      {1, 30.0, 12.0, 0.01440},   // (0.4 + 0.08)·0.03
  };
  for (auto f : faelle) {
    w.m_nBrennstoff = f.brennstoff;
    const double m = w.BerechneMassenstrom(f.qf, f.co2);
    EXPECT_NEAR(m, f.m, 1e-12) << f.qf;
    // The inverse gives back the heat input within its rounding.
    EXPECT_NEAR(w.BerechneFeuerungsleistung(m, f.co2), f.qf, 0.02) << f.qf;
  }
  EXPECT_EQ(w.BerechneMassenstrom(20, 0), 0.0);  // no CO2, no flow instead of a division by zero
}

TEST(Feuerung, DependentValuesFollowOutputEfficiencyAndCO2) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme w;
  Gaskessel(w, doc.aufbau);
  EXPECT_NEAR(w.m_QfVL.m_dWert, 21.74, 1e-9);    // 20·100/92 = 21.739
  EXPECT_NEAR(w.m_MVL.m_dWert, 0.0093, 1e-12);   // (3.4/9 + 0.05)·21.74/1000 = 0.0092997
  EXPECT_NEAR(w.m_QfTL.m_dWert, 8.51, 1e-9);     // 8·100/94 = 8.5106
  EXPECT_NEAR(w.m_MTL.m_dWert, 0.00456, 1e-12);  // (3.4/7 + 0.05)·8.51/1000 = 0.0045589
  // An entered mass flow is kept.
  w.m_MVL.m_dWert = 0.011;
  w.m_MVL.m_nStatus = CWerte::STATUS_BENUTZER;
  w.BerechneAbhaengigeWerte();
  EXPECT_EQ(w.m_MVL.m_dWert, 0.011);
}

TEST(Feuerung, ProposalsByFuelGroup) {
  LadeTestBrennstoffe();
  CWaerme w;
  struct {
    int brennstoff;
    double qn, eta, co2;
    int statusEta, statusCO2;
  } faelle[] = {
      // group 1: 8.4·log Qn + 51.6; CO2 FX1 + FX2·log Qn above 10 kW, else 8
      {0, 100, 68.4, 10.0, 2, 2},
      {0, 5, 57.47, 8.0, 2, 2},  // 8.4·0.69897 + 51.6 = 57.4713
      {0, 2000, 76.8, 12.0, 1, 1},
      // group 2: 4.35·log Qn + 68.65; CO2 above 100 kW FX1 + FX2·log Qn, else 9.5
      {1, 1000, 81.7, 13.0, 2, 2},
      {1, 50, 76.04, 9.5, 2, 2},  // 4.35·1.69897 + 68.65 = 76.0405
      {1, 3000, 83.0, 13.0, 1, 1},
      // group 3: log Qn + 85; CO2 FX1/(1 − FX2·log Qn) up to 100 kW, else FX3
      {2, 10, 86.0, 6.67, 2, 2},  // 6/(1 − 0.1) = 6.667
      {2, 500, 87.7, 13.0, 2, 2},
  };
  for (auto f : faelle) {
    w.m_nBrennstoff = f.brennstoff;
    std::int16_t s1 = 0, s2 = 0;
    EXPECT_NEAR(w.VorschlagWirkungsgrad(f.qn, s1), f.eta, 1e-9) << f.brennstoff << " " << f.qn;
    EXPECT_NEAR(w.VorschlagCO2(f.qn, s2), f.co2, 1e-9) << f.brennstoff << " " << f.qn;
    EXPECT_EQ(s1, f.statusEta);
    EXPECT_EQ(s2, f.statusCO2);
  }
}

TEST(Feuerung, FuelNumberTestsAndCategory) {
  LadeTestBrennstoffe();
  CWaerme w;
  struct {
    int brennstoff, kategorie;
    bool art, art2;
    int kat;
  } faelle[] = {
      {3, 0, false, true, 10},                                                    // number 0
      {0, 0, true, false, 4},                                                     // number 1, kinds 0..5 give 4..9
      {0, 5, true, false, 9},   {0, 6, true, false, 99}, {1, 0, true, false, 3},  // number 6
      {1, 1, false, false, 99}, {2, 0, true, true, 1},                            // number 11
      {2, 1, true, true, 1},  // a category, never the string id 1052
      {2, 2, true, true, 99},
  };
  for (auto f : faelle) {
    w.m_nBrennstoff = f.brennstoff;
    w.m_Kategorie.m_nWert = static_cast<std::int16_t>(f.kategorie);
    EXPECT_EQ(w.CheckBrennstoffArt(), f.art) << f.brennstoff << "/" << f.kategorie;
    EXPECT_EQ(w.CheckBrennstoffArt2(), f.art2) << f.brennstoff << "/" << f.kategorie;
    EXPECT_EQ(w.GetFeuerstaettenKategorie(), f.kat) << f.brennstoff << "/" << f.kategorie;
  }
}

TEST(Waermeerzeuger, StatePerOperatingState) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme w;
  Gaskessel(w, doc.aufbau);
  // State 0 full load, state 1 part load, state 2 off.
  const CAbgasZustand* g = w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  EXPECT_NEAR(g->m_dMassenstrom, w.m_MVL.m_dWert, 1e-15);
  EXPECT_EQ(g->Gas(1).m_dT, 120.0);
  EXPECT_EQ(g->Gas(1).m_dCO2, 9.0);
  EXPECT_NEAR(g->m_dLuftMassenstrom, 0.9 * w.m_MVL.m_dWert, 1e-15);
  EXPECT_NEAR(g->m_dQuerschnitt, phys::kPi / 4 * 0.13 * 0.13, 1e-12);
  EXPECT_EQ(w.m_MEW.m_dWert, w.m_MVL.m_dWert);  // set value off: full load copied into the set value
  g = w.Berechnen(nullptr, BZ_TEILLAST, 1, nullptr, 0);
  EXPECT_NEAR(g->m_dMassenstrom, w.m_MTL.m_dWert, 1e-15);
  EXPECT_EQ(g->Gas(0).m_dT, 80.0);
  EXPECT_EQ(g->Gas(0).m_dCO2, 7.0);
  g = w.Berechnen(nullptr, 0, 2, nullptr, 0);
  EXPECT_EQ(g->m_dMassenstrom, 0.0);
  EXPECT_EQ(g->m_nAnschlussWerte[ANSCHLUSS_IN_BETRIEB], 0);
  ASSERT_EQ(w.m_ZustaendeOhne.size(), 3u);
  EXPECT_EQ(w.m_LetzterZustand, 2);
  EXPECT_EQ(w.m_ZustaendeOhne[1].pw, 2.0);
  EXPECT_EQ(w.m_ZustaendeOhne[0].pw, 5.0);

  // Part load asked without part load on: the full load is calculated.
  w.m_Teillast.m_nWert = 0;
  g = w.Berechnen(nullptr, BZ_TEILLAST, -1, nullptr, 0);
  EXPECT_EQ(g->Gas(1).m_dT, 120.0);

  // Removing state 1 of 3 closes the gap: record i stays state i.
  w.Berechnen(nullptr, BZ_VOLLLAST, 1, nullptr, 0);
  w.Berechnen(nullptr, 0, 2, nullptr, 0);
  w.EntferneZustand(1);
  ASSERT_EQ(w.m_ZustaendeOhne.size(), 2u);
  EXPECT_EQ(w.m_ZustaendeOhne[1].inBetrieb, 0);
  EXPECT_EQ(w.m_LetzterZustand, 1);
  EXPECT_EQ(w.EntferneZustand(5), 5);
  EXPECT_EQ(w.m_ZustaendeOhne.size(), 2u);
}

TEST(Waermeerzeuger, SetValueLiesBetweenPartAndFullLoad) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme w;
  Gaskessel(w, doc.aufbau);
  w.m_Einstellwert.m_nWert = 1;
  w.m_QnEW.m_dWert = 14.0;  // halfway between 8 and 20 kW
  for (CWDouble* v : {&w.m_MEW, &w.m_TwEW, &w.m_CO2EW, &w.m_PwEW}) v->m_nStatus = CWerte::STATUS_VORSCHLAG;
  const CAbgasZustand* g = w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  EXPECT_NEAR(g->Gas(1).m_dT, 100.0, 1e-9);
  EXPECT_NEAR(g->Gas(1).m_dCO2, 8.0, 1e-9);
  EXPECT_NEAR(w.m_ZustaendeOhne[0].pw, 3.5, 1e-9);
  EXPECT_NEAR(g->m_dMassenstrom, (w.m_MVL.m_dWert + w.m_MTL.m_dWert) / 2, 1e-12);
}

TEST(Waermeerzeuger, FixtureWorkingValuesWithoutFiringData) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme w;
  pipetest::Heizkessel(w, doc.aufbau, 150.0, 0.012);
  w.m_nBrennstoff = 0;
  EXPECT_EQ(w.GetStatus(), 1);
  const CAbgasZustand* g = w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  EXPECT_EQ(g->m_dMassenstrom, 0.012);
  EXPECT_EQ(g->Gas(1).m_dT, 150.0);
}

TEST(Foerderdruck, ShortfallOfOverpressure) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme w;
  Gaskessel(w, doc.aufbau);
  w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  w.m_PwuVL.m_dWert = 10.0;
  w.m_PwuEW.m_dWert = 10.0;
  EXPECT_EQ(w.PruefeFoerderdruck(0, BZ_VOLLLAST, 4.0), 4.0);
  EXPECT_EQ(w.m_ZustaendeOhne[0].defizit, 6.0);
  EXPECT_EQ(w.PruefeFoerderdruck(0, BZ_VOLLLAST, -12.0), 0.0);
  EXPECT_EQ(w.m_ZustaendeOhne[0].defizit, 10.0);
  EXPECT_EQ(w.PruefeFoerderdruck(0, BZ_VOLLLAST, 15.0), 10.0);
  EXPECT_EQ(w.m_ZustaendeOhne[0].defizit, 0.0);
  EXPECT_EQ(w.GetFoerderdruckDefizit(BZ_VOLLLAST), 0.0);
  EXPECT_TRUE(w.IsUnterdruck());
}

TEST(Foerderdruck, BestValueAndSmallestResidual) {
  CWaerme w;
  w.m_MIteration = 0.5;
  EXPECT_EQ(w.WaehleBestenWert(0), -1);
  EXPECT_EQ(w.m_MIteration, 0.5);
  w.m_Residuen = {3.0, -1.0, 1.0, 2.0};
  w.m_Massenstroeme = {0.01, 0.02, 0.03, 0.04};
  EXPECT_EQ(w.GetKleinsteAbweichung(), 1);  // equal magnitudes: the first wins
  EXPECT_EQ(w.WaehleBestenWert(1), 1);
  EXPECT_EQ(w.m_MIteration, 0.02);
  EXPECT_TRUE(w.m_Residuen.empty());
}

TEST(Foerderdruck, MultipleOccupancyIterationMovesTowardsTheBalance) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  testsupport::DocumentQueryScope mehrfach(testsupport::MehrfachBelegung());
  CWaerme w;
  Gaskessel(w, doc.aufbau);
  mehrfach.Verbinde(w);
  w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  EXPECT_EQ(w.m_MAktuell.m_dWert, w.m_MVL.m_dWert);  // the iteration starts at the load's flow
  // A chain that offers less draught the more flows: the available draught falls linearly with
  // the flow, the connecting piece costs 2 Pa; the appliance needs 5 Pa.
  const double m0 = w.m_MVL.m_dWert;
  auto kette = [m0](double m) {
    CAbgasZustand g;
    g.Zug() = 14.0 - 7.0 * m / m0;  // 7 Pa left at m0 = 2 Pa piece + 5 Pa appliance
    g.DruckBedarf() = 2.0;
    return g;
  };
  // Offer 1 Pa too little at the start.
  CAbgasZustand g = kette(m0);
  g.Zug() -= 1.0;
  w.Pruefe(&g, BZ_VOLLLAST, 0, 0);
  EXPECT_NEAR(w.m_MAktuell.m_dWert, m0 + 1e-7, 1e-15);  // first step: the step size
  double m = w.m_MAktuell.m_dWert;
  for (int i = 0; i < 20 && w.m_Zustand.m_nPruefFlags == 0; ++i) {
    w.Berechnen(nullptr, BZ_VOLLLAST, 0, nullptr, 0);
    g = kette(m);
    g.Zug() -= 1.0;
    w.Pruefe(&g, BZ_VOLLLAST, 0, 0);
    m = w.m_MAktuell.m_dWert;
  }
  EXPECT_EQ(w.m_Zustand.m_nPruefFlags, 1u);
  // Balanced where 13 − 7·m/m0 = 2 + 5: m = 6/7·m0; the demand handed on is E = P_W + P_FV.
  EXPECT_NEAR(m, 6.0 / 7.0 * m0, m0 * 0.02);
  EXPECT_LT(std::fabs(w.m_Residuen.back()), 0.11);
  EXPECT_NEAR(w.m_Zustand.DruckBedarf(), 5.0 + 2.0, 1e-9);
  EXPECT_NEAR(w.m_ZustaendeOhne[0].pz - w.m_ZustaendeOhne[0].pGesamt, w.m_Residuen.back(), 1e-9);
}

TEST(Waermeerzeuger, PlausibilityFollowsTheSwitches) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme w;
  Gaskessel(w, doc.aufbau);
  w.m_MVL.m_dWert = 0.0093;
  w.m_LuftVerhaeltnis.m_dWert = 0.9;
  std::string text;
  CFehlerListe fehler;
  // Part load on with CO2: the text holds the line break before the part-load CO2, result 0.
  EXPECT_EQ(w.fnPlausi(&text, &fehler), 0);
  EXPECT_FALSE(text.empty());
  EXPECT_TRUE(fehler.empty());
  // Set-value operation on: its output is checked even with part load off.
  w.m_Teillast.m_nWert = 0;
  w.m_Einstellwert.m_nWert = 1;
  w.m_QnEW.m_dWert = 0.0;  // below "Qnmin"
  EXPECT_NE(w.fnPlausi(&text, &fehler), 0);
  EXPECT_FALSE(fehler.empty());
  w.m_Einstellwert.m_nWert = 0;
  fehler.clear();
  EXPECT_EQ(w.fnPlausi(&text, &fehler), 0);
  // A connector diameter below "Geomin" is reported.
  w.m_Dh.m_dWert = 0.01;
  EXPECT_NE(w.fnPlausi(&text, &fehler), 0);
}

TEST(Waermeerzeuger, CopyComparesEqualAndDesignation) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme a, b;
  Gaskessel(a, doc.aufbau);
  a.m_QForm.m_nWert = 2;
  a.m_Seite1.m_dWert = 0.1;
  a.m_Seite2.m_dWert = 0.2;
  a.m_StutzenLaenge.m_dWert = 0.3;
  a.m_Hersteller.m_strWert = "Therma";
  a.m_Kennlinie.SetArt(2);
  a.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  EXPECT_TRUE(a != b);
  b = a;
  EXPECT_TRUE(a == b);
  EXPECT_EQ(b.m_ZustaendeOhne.size(), 1u);
  b.m_Kennlinie.SetParameter(3, 140.0);
  EXPECT_TRUE(a != b);

  a.m_nBelegung = 3;
  a.m_nPosition = 2;
  EXPECT_EQ(a.GetBezeichnung(), "Feuerstätte");
  testsupport::DocumentQueryScope mehrfach(testsupport::MehrfachBelegung());
  mehrfach.Verbinde(a);
  EXPECT_EQ(a.GetBezeichnung(), "Feuerstätte (3.2)");
}

TEST(WaermeerzeugerArchiv, RoundTripAndStandardBoilerCleared) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme a;
  Gaskessel(a, doc.aufbau);
  a.m_Brennstoff.m_nWert = 1;  // oil, fuel number 6
  a.m_nBrennstoff = 1;
  a.m_Hersteller.m_strWert = "Kälte & Wärme";
  a.m_TransferKey = "K1";
  a.m_TransferNr = 7;
  a.m_Zusatzwert = 1.5;
  a.m_Normkessel.m_nWert = 1;
  a.m_Kennlinie.SetArt(2);
  a.m_Zeta.SetHoseVorgabe();
  a.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  a.Berechnen(nullptr, BZ_TEILLAST, 1, nullptr, 0);
  plat::Archive aus("anlage.jx1");
  a.Serialize(aus);
  EXPECT_EQ(a.m_Normkessel.m_nWert, 0);
  plat::Archive ein(aus.Bytes(), "anlage.jx1");
  CWaerme b(&doc.aufbau);
  b.Serialize(ein);
  EXPECT_TRUE(ein.AtEnd());
  EXPECT_EQ(b.m_Brennstoff.m_nWert, 1);
  EXPECT_EQ(b.m_ZustaendeOhne.size(), 2u);
  EXPECT_EQ(b.m_Normkessel.m_nWert, 0);
  EXPECT_EQ(b.m_TransferKey, "K1");
  EXPECT_EQ(b.m_TransferNr, 7);
  EXPECT_EQ(b.m_Zusatzwert, 1.5);
  EXPECT_TRUE(b.m_Kennlinie == a.m_Kennlinie);
  EXPECT_TRUE(b.m_Zeta == a.m_Zeta);
  EXPECT_EQ(b.m_Hersteller.m_strWert, "Kälte & Wärme");
  EXPECT_NEAR(b.m_MVL.m_dWert, a.m_MVL.m_dWert, 0.0);

  // A fuel number the list lacks is marked missing and leaves the input incomplete; storing the
  // record again keeps the number, so a list that knows it finds the fuel again.
  const int nummer = BrennstoffListe.Get(1)->BRSTNR;
  const auto volleListe = BrennstoffListe;
  BrennstoffListe.Clear();
  BrennstoffListe.Add(fixture::Erdgas());
  ASSERT_LT(BrennstoffListe.Find(nummer), 0);
  plat::Archive ein2(aus.Bytes(), "anlage.jx1");
  CWaerme c(&doc.aufbau);
  c.Serialize(ein2);
  EXPECT_EQ(c.m_Brennstoff.m_nWert, -1);
  EXPECT_EQ(c.m_nFehlenderBrennstoff, nummer);
  std::string text;
  EXPECT_NE(c.fnPlausi(&text, nullptr), 0);
  EXPECT_NE(text.find(std::to_string(nummer)), std::string::npos) << text;
  plat::Archive aus2("anlage.jx1");
  c.Serialize(aus2);
  BrennstoffListe = volleListe;
  plat::Archive ein3(aus2.Bytes(), "anlage.jx1");
  CWaerme e(&doc.aufbau);
  e.Serialize(ein3);
  EXPECT_EQ(e.m_Brennstoff.m_nWert, 1);
  EXPECT_EQ(e.m_nFehlenderBrennstoff, -1);

  // A truncated record raises the archive error instead of reading garbage.
  plat::Archive kurz(aus.Bytes().substr(0, aus.Bytes().size() - 9), "anlage.jx1");
  CWaerme d(&doc.aufbau);
  EXPECT_THROW(d.Serialize(kurz), plat::ArchiveError);
}

TEST(WaermeerzeugerArchiv, SpdFilesLackTheCurvesAndTransferFields) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme a;
  Gaskessel(a, doc.aufbau);
  a.m_Kennlinie.SetArt(2);
  a.m_TransferKey = "K";
  a.m_RaumNr.m_nWert = 4;
  plat::Archive aus("alt.spd");
  a.Serialize(aus);
  plat::Archive aus2("alt.jx1");
  a.Serialize(aus2);
  EXPECT_LT(aus.Bytes().size(), aus2.Bytes().size());
  plat::Archive ein(aus.Bytes(), "ALT.SPD");
  CWaerme b(&doc.aufbau);
  b.Serialize(ein);
  EXPECT_TRUE(ein.AtEnd());
  EXPECT_EQ(b.m_Kennlinie.m_Art.m_nWert, -1);
  EXPECT_TRUE(b.m_TransferKey.empty());
  EXPECT_EQ(b.m_RaumNr.m_nWert, 0);
}

TEST(Kennlinien, CurvesOfEveryKind) {
  // Kind 2 in operation with its defaults: T = 20 + 110/x (with), 15 + 115/x (without), Pw = 3.1 x².
  CWRZKennlinie k;
  k.SetArt(2);
  const CWRZKennlinieFaktoren& vl = k.m_Satz[CWRZKennlinie::SATZ_VOLLLAST];
  EXPECT_NEAR(vl.Temperatur(1.0, true), 130.0, 1e-12);
  EXPECT_NEAR(vl.Temperatur(0.1, false), 1165.0, 1e-9);
  EXPECT_NEAR(k.GetKurvenWert(0, 1, 2), 12.4, 1e-12);  // 3.1·2²
  EXPECT_NEAR(k.GetKurvenWert(3 | 0x10000, 1, 1), 130.0, 1e-12);
  // Out of operation: air at 20 °C (with) and 15 °C (without), Pw = 3.6 x².
  EXPECT_NEAR(k.GetKurvenWert(7 | 0x10000, 1, 0.5), 20.0, 1e-12);
  EXPECT_NEAR(k.GetKurvenWert(8, 1, 1), 3.6, 1e-12);

  // Kind 3: Pw = −50 + 50 x²; closed out of operation when P0 < 0.
  CWRZKennlinie k3;
  k3.SetArt(3);
  EXPECT_NEAR(k3.GetKurvenWert(0, 1, 1), 0.0, 1e-12);
  EXPECT_NEAR(k3.GetKurvenWert(0, 1, 2), 150.0, 1e-12);
  k3.m_Satz[CWRZKennlinie::SATZ_AUS].SetParameter(0, -1.0);
  EXPECT_EQ(k3.m_Satz[CWRZKennlinie::SATZ_AUS].m_B[2].m_dWert, 1000000.0);
  EXPECT_EQ(k3.m_Satz[CWRZKennlinie::SATZ_AUS].Temperatur(1.0, true), 0.0);

  // Kind 1: constant temperature, Pw = P0·x².
  CWRZKennlinie k1;
  k1.SetArt(1);
  EXPECT_NEAR(k1.GetKurvenWert(3, 1, 0.5), 250.0, 1e-12);
  EXPECT_NEAR(k1.GetKurvenWert(0, 1, 0.5), 2.25, 1e-12);

  // Kind 0: T = P1·x^0.8 falls with the relative load; with EN13384A3 it is constant.
  CWRZKennlinie k0;
  k0.SetArt(0);
  EXPECT_NEAR(k0.GetKurvenWert(3, 1, 1), 250.0, 1e-12);
  EXPECT_LT(k0.GetKurvenWert(3, 1, 0.5), 250.0);
  EXPECT_NEAR(k0.GetKurvenWert(3, 1, 0.5), RoundTo(250.0 * std::pow(0.5, 0.8), 10), 1e-12);
  EXPECT_NEAR(k0.GetKurvenWert(0, 1, 1), 9.0, 1e-12);  // b4 = P0
  CDokumentKontext en13384a3;                          // a document with the "EN13384A3" switch on
  en13384a3.m_nEN13384A3 = 1;
  k0.SetzeDokument(&en13384a3);
  k0.SetArt(0);
  EXPECT_NEAR(k0.GetKurvenWert(3, 1, 0.5), 250.0, 1e-12);
  k0.SetzeDokument(nullptr);

  // Parameters from the heat generator and defaults.
  k.SetParameter(3, 150.0);
  EXPECT_NEAR(k.GetKurvenWert(3 | 0x10000, 1, 1), 150.0, 1e-12);
  EXPECT_NEAR(k.GetVorgabe(3), 130.0, 1e-12);
  CWRZKennlinieFaktoren leer;
  EXPECT_EQ(leer.GetVorgabe(0), 0.0);
  EXPECT_EQ(leer.m_nArt, -1);
}

// Curves entered freely have no kind (-1): the calculation must still run on them and the run's
// start must not replace them by the fuel's standard curves.
TEST(Kennlinien, FreeCurvesReachTheCalculation) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  testsupport::DocumentQueryScope mehrfach(testsupport::MehrfachBelegung());
  CWaerme w;
  Gaskessel(w, doc.aufbau);  // 120 °C and 5 Pa typed for the full load
  mehrfach.Verbinde(w);
  w.m_FreieKennlinie.m_nWert = 1;
  w.m_Kennlinie.SetArt(-1);
  // Full load: T = 60 + 90·x (without steady state), Pw = 3 + 4·x².
  CWRZKennlinieFaktoren& vl = w.m_Kennlinie.m_Satz[CWRZKennlinie::SATZ_VOLLLAST];
  vl.m_Ohne[0].m_dWert = 60.0;
  vl.m_Ohne[1].m_dWert = 90.0;
  vl.m_Ohne[2].m_dWert = 1.0;
  for (CWDouble& b : vl.m_B) b.m_dWert = 0.0;
  vl.m_B[0].m_dWert = 3.0;
  vl.m_B[2].m_dWert = 4.0;

  EXPECT_FALSE(w.SetzeStandardKennlinie());
  EXPECT_EQ(w.m_Kennlinie.m_Art.m_nWert, -1);
  EXPECT_EQ(vl.m_B[2].m_dWert, 4.0);

  // The run starts at the full-load flow (x = 1): 150 °C from the curve, not the typed 120 °C.
  w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  EXPECT_NEAR(w.m_dAbgasTemp, 150.0, 1e-9);
  // At x = 0.5 the curve gives 105 °C and 4 Pa.
  const double m0 = w.m_MVL.m_dWert;
  EXPECT_NEAR(w.GetKennlinienWert(CWaerme::LAST_BETRIEB, 0, 0.5 * m0, m0), 105.0, 1e-9);
  EXPECT_NEAR(w.GetFoerderdruckKurve(CWaerme::LAST_BETRIEB, 0, 0.5 * m0), 4.0, 1e-9);
  // The draught requirement of the balance is the curve's 7 Pa at x = 1, not the typed 5 Pa.
  CAbgasZustand g;
  g.Zug() = 20.0;
  g.DruckBedarf() = 2.0;
  w.Pruefe(&g, BZ_VOLLLAST, 0, 0);
  EXPECT_NEAR(w.m_ZustaendeOhne[0].pw, 7.0, 1e-6);

  // Without the free mode a kind of -1 still means "no curves": the typed values hold.
  w.m_FreieKennlinie.m_nWert = 0;
  EXPECT_NEAR(w.GetKennlinienWert(CWaerme::LAST_BETRIEB, 0, 0.5 * m0, m0), 120.0, 1e-9);
  EXPECT_NEAR(w.GetFoerderdruckKurve(CWaerme::LAST_BETRIEB, 0, 0.5 * m0), 5.0, 1e-9);
}

TEST(Kennlinien, SetValueLeavesThePartLoadTemperatureCurveAlone) {
  // T = y1·x^y2 + y0 and Pw = b0 + ... : the part-load and set-value sets differ in y1 and b0.
  CWaerme w;
  w.m_Kennlinie.SetArt(0);
  auto setze = [&](int satz, double y1, double b0) {
    CWRZKennlinieFaktoren& f = w.m_Kennlinie.m_Satz[satz];
    f.m_Ohne[0].m_dWert = 10.0;
    f.m_Ohne[1].m_dWert = y1;
    f.m_Ohne[2].m_dWert = 1.0;
    for (CWDouble& b : f.m_B) b.m_dWert = 0.0;
    f.m_B[0].m_dWert = b0;
  };
  setze(CWRZKennlinie::SATZ_VOLLLAST, 300.0, 9.0);
  setze(CWRZKennlinie::SATZ_TEILLAST, 100.0, 5.0);
  setze(CWRZKennlinie::SATZ_EINSTELLWERT, 200.0, 7.0);
  w.m_MVL.m_dWert = w.m_MTL.m_dWert = w.m_MEW.m_dWert = 0.01;
  std::array<double, 5> b{};
  double mRef = 0.0;
  for (const int einstellwert : {0, 1}) {
    w.m_Einstellwert.m_nWert = einstellwert;
    EXPECT_NEAR(w.GetKennlinienWert(CWaerme::LAST_TEILLAST, 0, 0.01, 0.01), 110.0, 1e-9) << einstellwert;
    EXPECT_NEAR(w.GetKennlinienWert(CWaerme::LAST_BETRIEB, 0, 0.01, 0.01), einstellwert ? 210.0 : 310.0, 1e-9);
    w.GetFoerderdruckFaktoren(CWaerme::LAST_TEILLAST, b, mRef);
    EXPECT_EQ(b[0], einstellwert ? 7.0 : 5.0);  // the part-load draught follows the operating point
  }
}

TEST(Kennlinien, HeatGeneratorTemperatureIsCappedAt1500) {
  CWaerme w;
  w.m_Kennlinie.SetArt(2);
  w.m_MEW.m_dWert = 0.01;
  EXPECT_NEAR(w.GetKennlinienWert(CWaerme::LAST_BETRIEB, 0, 0.001, 0.01), 1165.0, 1e-9);
  EXPECT_EQ(w.GetKennlinienWert(CWaerme::LAST_BETRIEB, 0, 0.0005, 0.01), 1500.0);
  // The draught polynomial's inverse: 3.1 x² = 12.4 at x = 2.
  w.m_MVL.m_dWert = 0.01;
  double m = 0.01;
  ASSERT_TRUE(w.LastAusFoerderdruck(CWaerme::LAST_BETRIEB, 12.4, m));
  EXPECT_NEAR(m, 0.02, 1e-9);
  CWaerme ohne;
  double m2 = 0.01;
  EXPECT_FALSE(ohne.LastAusFoerderdruck(CWaerme::LAST_BETRIEB, 5.0, m2));
}

TEST(Kennlinien, ArchiveRoundTrip) {
  CWRZKennlinie k;
  k.SetArt(3);
  k.m_nSchluessel = (3 << 16) | 13;
  k.SetParameter(0, 12.0);
  plat::Archive aus("k.jx1");
  k.Serialize(aus);
  plat::Archive ein(aus.Bytes(), "k.jx1");
  CWRZKennlinie r;
  r.Serialize(ein);
  EXPECT_TRUE(ein.AtEnd());
  EXPECT_TRUE(r == k);
}

TEST(Waermeerzeuger, DraughtDiverterRecordsFollowTheStates) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme w;
  Gaskessel(w, doc.aufbau);  // fuel number 1: atmospheric gas appliance
  w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  w.Berechnen(nullptr, BZ_TEILLAST, 1, nullptr, 0);
  w.Berechnen(nullptr, 0, 2, nullptr, 0);
  EXPECT_EQ(w.m_StroemSicherung.GetLetzterZustand(), 2);
  w.EntferneZustand(1);
  EXPECT_EQ(w.m_StroemSicherung.GetLetzterZustand(), w.m_LetzterZustand);
  w.EntferneLetztenZustand();
  EXPECT_EQ(w.m_StroemSicherung.GetLetzterZustand(), w.m_LetzterZustand);
}

namespace {

std::string LiesDatei(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The element WRZ and the WIDERSTAND lines of a boiler with a user-typed designation that holds
// quotes and a tag end.
std::string TagtextEinesKessels() {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme w;
  Gaskessel(w, doc.aufbau);
  w.m_nBelegung = 1;
  w.m_nPosition = 2;
  w.m_Hersteller.m_strWert = "Therma \"Plus\"";
  w.m_Typ.m_strWert = "GK 20";
  w.m_Baujahr.m_strWert = "2019";
  w.m_PwuFlag = 1;
  w.m_Zeta.m_Eintrag[0].m_nTyp = 1;
  w.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 2;
  w.m_Zeta.m_Eintrag[0].m_Winkel.m_dWert = 45;
  w.m_Zeta.m_Eintrag[1].m_nTyp = 20;
  w.m_Zeta.m_Eintrag[1].m_Anzahl.m_nWert = 1;
  w.m_Zeta.m_Eintrag[1].m_Bezeichnung.m_strWert = "Klappe \"DN 130\" <neu>";
  w.m_Zeta.SetHoseVorgabe();
  std::string text;
  w.SchreibeXml(text, 0);
  text += "\n";
  w.SchreibeWiderstaende(text);
  text += "\n";
  return text;
}

}  // namespace

TEST(WaermeerzeugerTagtext, MatchesTheGoldenText) {
  const std::string pfad = std::string(QK_TEST_DATA) + "/calc/heat_generator_output/wrz_tagtext.txt";
  const std::string ist = TagtextEinesKessels();
  const std::string soll = LiesDatei(pfad);
  EXPECT_EQ(ist, soll) << "full text:\n" << ist << "\nexpected:\n" << soll;
}

TEST(WaermeerzeugerDatenbank, TextsEnterTheQueryOnlyAsLiterals) {
  EXPECT_EQ(CWaerme::TextLiteral("Therma"), "\"Therma\"");
  EXPECT_EQ(CWaerme::TextLiteral(""), "\"\"");
  EXPECT_EQ(CWaerme::TextLiteral("A\"B"), "\"A\"+'\"'+\"B\"");
  // A text that tries to close the literal and add its own condition stays one value.
  EXPECT_EQ(CWaerme::TextLiteral("x\" .OR. \"1\"=\"1"), "\"x\"+'\"'+\" .OR. \"+'\"'+\"1\"+'\"'+\"=\"+'\"'+\"1\"");
  EXPECT_EQ(CWaerme::TextLiteral("O'Neil"), "\"O'Neil\"");

  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme w;
  w.m_Hersteller.m_strWert = "Therma";
  w.m_Typ.m_strWert = "GK \"20\"";
  w.m_Brennstoff.m_nWert = 1;
  w.m_QnVL.m_dWert = 20.0;
  EXPECT_EQ(w.SuchAusdruck(),
            "HERSTELLER==\"Therma\" .AND. TYP==\"GK \"+'\"'+\"20\"+'\"' .AND. BRST=6 .AND. QN=20.000000");
}

// The required pressure the chain accumulates starts with the appliance's draught requirement;
// a connector that opens into a wider module adds its loss to it.
TEST(Foerderdruck, CalculationStartsTheRequirementWithTheDraught) {
  pipetest::TestDokument doc;
  LadeTestBrennstoffe();
  CWaerme w;
  Gaskessel(w, doc.aufbau);
  w.SetzeFolgeQuerschnitt(w.GetEintrittsQuerschnitt());
  const CAbgasZustand* g = w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->DruckBedarf(), 5.0);
  EXPECT_EQ(g->Pruef(CAbgasZustand::PR_DRUCK_SUMME), 5.0);
  w.m_PwVL.m_dWert = 0.0;
  EXPECT_EQ(w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0)->DruckBedarf(), 0.0);

  w.m_PwVL.m_dWert = 5.0;
  // A connecting piece is linked, so the sudden enlargement into it counts (ζ = (1 − 1/4)²).
  testsupport::DocumentQueryScope verbunden(
      [](int code, std::intptr_t, std::intptr_t) -> std::intptr_t { return code == DQ_VERBINDUNG_VON ? 1 : 0; });
  verbunden.Verbinde(w);
  w.SetzeFolgeQuerschnitt(4.0 * w.GetEintrittsQuerschnitt());
  g = w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  EXPECT_GT(g->DruckBedarf(), 5.0);
  EXPECT_EQ(g->Pruef(CAbgasZustand::PR_DRUCK_SUMME), 5.0);
}
