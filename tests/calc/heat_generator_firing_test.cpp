// Heat generator firing data: the mass-flow relations, the proposals by fuel group, the dependent
// values after a change, the part-load estimate, the set values, the open fireplace, the air-side
// cross-section, the reactions to a changed value, the units and the input limits.
//
// Reference values:
// - Mass flow from heat input and CO2, EN 13384-1 Annex B: m = (f_m1/σ(CO2) + f_m2)·Q_F [g/s]
//   with the wood-pellet coefficients of EN 13384-1:2015+A1:2019 Table B.1 (f_m1 6.66, f_m2 0.060):
//   Q_F 20 kW, σ(CO2) 13 % → (6.66/13 + 0.06)·20 = 11.446 g/s; the program rounds to 1e-5 kg/s.
// - Mass flow from a standard volume flow: m = p·V / (R·273.15·3600) with the flue-gas gas
//   constant R = R_L·(1 + f_R·σ(CO2)), R_L = 288 J/(kg·K) (EN 13384-1 5.7.1); natural gas of the
//   fixture f_R 0.0042, σ(CO2) 9 %, V 30 m³/h at 101320 Pa → 0.0103420 kg/s (rounded to 1e-5).
// - Proposals: worked by hand from the group formulas (rounded to 1e-2 like the program).
// - Open fireplace: m = A·0.6/3.6 for an opening higher than wide, Pw = m²/A²/ρ·1.5·0.5.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/module.h"
#include "calc_test_support.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "pipe_test_support.h"
#include "platform/profile/profile.h"

namespace {

// Indices of the fuel list of these tests.
enum { GAS = 0, OEL = 1, PELLETS = 2, GRUPPE4 = 3, OHNE_GRUPPE = 4 };

// Fixture fuels plus the coefficients of the proposals (test numbers) and two extra groups.
void LadeBrennstoffe() {
  BrennstoffListe.Clear();
  CBrennstoff gas = fixture::ErdgasFuerVorschlaege();
  gas.HU = 10.0;
  BrennstoffListe.Add(gas);
  BrennstoffListe.Add(fixture::HeizoelFuerVorschlaege());
  CBrennstoff pellets = fixture::Pellets();
  pellets.FX1 = 6.0;
  pellets.FX2 = 0.1;
  pellets.FX3 = 13.0;
  BrennstoffListe.Add(pellets);
  CBrennstoff g4 = pellets;
  g4.BRSTNR = 20;
  g4.GRUPPE = 4;
  BrennstoffListe.Add(g4);
  CBrennstoff g0 = pellets;
  g0.BRSTNR = 21;
  g0.GRUPPE = 0;
  BrennstoffListe.Add(g0);
}

// A document whose fuel list is the one above.
struct Dokument : pipetest::TestDokument {
  Dokument() { LadeBrennstoffe(); }
};

void Brennstoff(CWaerme& w, int index) {
  w.m_Brennstoff.m_nWert = static_cast<std::int16_t>(index);
  w.m_nBrennstoff = index;
}

// A 20 kW gas boiler with every firing value still a proposal.
void Vorschlagskessel(CWaerme& w, CAufBauE& aufbau) {
  w.m_pAufBau = &aufbau;
  Brennstoff(w, GAS);
  w.m_QnVL.m_dWert = 20.0;
  w.m_TwVL.m_dWert = 120.0;
  for (CWDouble* v : {&w.m_EtaVL, &w.m_QfVL, &w.m_CO2VL, &w.m_MVL, &w.m_PwVL}) v->m_nStatus = CWerte::STATUS_VORSCHLAG;
}

}  // namespace

TEST(Feuerungsdaten, MassFlowRelationsAgainstHandValues) {
  Dokument doc;
  CWaerme w(&doc.aufbau);
  Brennstoff(w, PELLETS);
  EXPECT_NEAR(w.BerechneMassenstrom(20.0, 13.0), 0.01145, 1e-12);
  // Standard volume flow (flag 1): no temperature reduction, 101320 Pa.
  Brennstoff(w, GAS);
  w.m_VolFlag = 1;
  w.m_MVL.m_nStatus = CWerte::STATUS_BENUTZER;
  EXPECT_NEAR(w.MassenstromAusVolumen(30.0, 9.0, 200.0), 0.01034, 1e-12);
  EXPECT_EQ(w.m_MVL.m_nStatus, CWerte::STATUS_VORSCHLAG);
  // Operating volume flow (flag 2) at 200 °C: reduced by 273.15/473.15, at the site's pressure.
  w.m_VolFlag = 2;
  const double m2 = w.MassenstromAusVolumen(30.0, 9.0, 200.0);
  const double p = doc.aufbau.GetGrunddaten().GetLuftdruck();
  ASSERT_GT(p, 80000.0);
  const double erwartet = p * 30.0 * 273.15 / 473.15 / (288.0 * (1 + 0.0042 * 9.0) * 273.15 * 3600.0);
  EXPECT_NEAR(m2, erwartet, 0.5e-5);
  EXPECT_LT(m2, 0.01034);
}

TEST(Feuerungsdaten, ProposalsByFuelGroupIncludingCappedEnds) {
  Dokument doc;
  CWaerme w(&doc.aufbau);
  enum Groesse { ETA, CO2, PW };
  struct {
    int brennstoff;
    Groesse groesse;
    double qn, wert;
    int status;
  } faelle[] = {
      // group 1: η = 8.4·log Qn + 51.6 up to 1000 kW, then held at 76.8
      {GAS, ETA, 1000.0, 76.8, 2},
      {GAS, ETA, 1000.1, 76.8, 1},
      {GAS, CO2, 5.0, 8.0, 2},     // up to 10 kW the fixed 8 %
      {GAS, CO2, 100.0, 10.0, 2},  // FX1 + FX2·log Qn = 8 + 2
      {GAS, CO2, 1000.1, 12.0, 1},
      {GAS, PW, 50.0, 25.48, 2},  // 15·log 50 = 25.485
      {GAS, PW, 50.1, 25.5, 1},
      // group 2: η = 4.35·log Qn + 68.65 up to 2000 kW, then 83.0
      {OEL, ETA, 2000.0, 83.01, 2},  // 83.0095
      {OEL, ETA, 2000.1, 83.0, 1},
      {OEL, CO2, 100.0, 9.5, 2},
      {OEL, CO2, 2000.1, 13.0, 1},
      {OEL, PW, 100.0, 30.0, 2},   // 15·log 100 and 50·log 100 − 70 meet at 30
      {OEL, PW, 500.0, 64.95, 2},  // 50·2.69897 − 70 = 64.9485
      {OEL, PW, 1500.0, 80.0, 2},
      // groups 3 and 4: η = log Qn + 85 up to 1000 kW, then 88; CO2 FX1/(1 − FX2·log Qn), above 100 kW FX3
      {PELLETS, ETA, 1500.0, 88.0, 2},
      {PELLETS, CO2, 10.0, 6.67, 2},
      {PELLETS, CO2, 500.0, 13.0, 2},
      {PELLETS, PW, 100.0, 30.0, 2},
      {PELLETS, PW, 1000.0, 68.5, 2},  // 38.5·3 − 47
      {GRUPPE4, ETA, 10.0, 86.0, 2},
      {GRUPPE4, PW, 500.0, 56.91, 2},  // 38.5·2.69897 − 47 = 56.9103
      // any other group: 0, the state word untouched
      {OHNE_GRUPPE, ETA, 20.0, 0.0, 7},
      {OHNE_GRUPPE, CO2, 20.0, 0.0, 7},
      {OHNE_GRUPPE, PW, 20.0, 0.0, 7},
  };
  for (const auto& f : faelle) {
    Brennstoff(w, f.brennstoff);
    std::int16_t s = 7;
    const double v = f.groesse == ETA   ? w.VorschlagWirkungsgrad(f.qn, s)
                     : f.groesse == CO2 ? w.VorschlagCO2(f.qn, s)
                                        : w.VorschlagFoerderdruck(f.qn, s);
    EXPECT_NEAR(v, f.wert, 1e-9) << f.brennstoff << "/" << f.groesse << "/" << f.qn;
    EXPECT_EQ(s, f.status) << f.brennstoff << "/" << f.groesse << "/" << f.qn;
  }

  // In a multiple occupancy the draught proposal is the curves' default of the asked type.
  doc.mehrfach = 1;
  Brennstoff(w, GAS);
  w.m_Kennlinie.SetArt(0);
  std::int16_t s = 0;
  EXPECT_EQ(w.VorschlagFoerderdruck(20.0, s), 9.0);
  EXPECT_EQ(s, CWerte::STATUS_VORSCHLAG);
  w.m_Kennlinie.SetArt(2);
  EXPECT_EQ(w.VorschlagFoerderdruck(20.0, s, 1), 3.1);
}

TEST(Feuerungsdaten, DependentValuesFollowProposalsAndKeepEnteredValues) {
  Dokument doc;
  CWaerme w;
  Vorschlagskessel(w, doc.aufbau);
  w.BerechneAbhaengigeWerte();
  EXPECT_NEAR(w.m_EtaVL.m_dWert, 62.53, 1e-9);  // 8.4·log 20 + 51.6
  EXPECT_NEAR(w.m_QfVL.m_dWert, 31.98, 1e-9);   // 20·100/62.53 = 31.985 (to 1e-2)
  EXPECT_NEAR(w.m_CO2VL.m_dWert, 9.30, 1e-9);   // 8 + log 20
  EXPECT_NEAR(w.m_MVL.m_dWert, w.BerechneMassenstrom(31.98, 9.30), 1e-15);
  EXPECT_NEAR(w.m_PwVL.m_dWert, 19.52, 1e-9);  // 15·log 20
  EXPECT_EQ(w.m_PwuVL.m_dWert, -w.m_PwVL.m_dWert);
  EXPECT_DOUBLE_EQ(w.m_Massenstrom.m_Heizwert.m_dWert, 10.0);  // the fuel's heating value
  EXPECT_EQ(w.m_QnTL.m_dWert, 0.0);                            // no part-load output: no part-load chain
  EXPECT_EQ(w.m_QfTL.m_dWert, 0.0);

  // Entered values stay; an entered heat input (with its flag) gives the efficiency instead.
  w.m_EtaVL.m_dWert = 90.0;
  w.m_EtaVL.m_nStatus = CWerte::STATUS_BENUTZER;
  w.m_PwVL.m_dWert = 7.0;
  w.m_PwVL.m_nStatus = CWerte::STATUS_BENUTZER;
  w.BerechneAbhaengigeWerte();
  EXPECT_EQ(w.m_EtaVL.m_dWert, 90.0);
  EXPECT_NEAR(w.m_QfVL.m_dWert, 22.22, 1e-9);
  EXPECT_EQ(w.m_PwVL.m_dWert, 7.0);
  w.m_QfFlag = 1;
  w.m_QfVL.m_dWert = 25.0;
  w.m_QfVL.m_nStatus = CWerte::STATUS_BENUTZER;
  w.BerechneAbhaengigeWerte();
  EXPECT_EQ(w.m_QfVL.m_dWert, 25.0);
  EXPECT_NEAR(w.m_EtaVL.m_dWert, 80.0, 1e-9);
  EXPECT_NEAR(w.m_MVL.m_dWert, w.BerechneMassenstrom(25.0, 9.30), 1e-15);

  // The standard-boiler switch proposes the entered efficiency, CO2 and mass flow again.
  w.m_QfFlag = 0;
  w.m_CO2VL.m_dWert = 11.0;
  w.m_CO2VL.m_nStatus = CWerte::STATUS_BENUTZER;
  w.m_MVL.m_dWert = 0.5;
  w.m_MVL.m_nStatus = CWerte::STATUS_BENUTZER;
  w.m_Normkessel.m_nWert = 1;
  w.BerechneAbhaengigeWerte();
  EXPECT_NEAR(w.m_EtaVL.m_dWert, 62.53, 1e-9);
  EXPECT_NEAR(w.m_CO2VL.m_dWert, 9.30, 1e-9);
  EXPECT_NEAR(w.m_MVL.m_dWert, w.BerechneMassenstrom(31.98, 9.30), 1e-15);
  EXPECT_EQ(w.m_PwVL.m_dWert, 7.0);  // the draught is not part of the switch

  // The part-load chain runs as soon as the part-load output is given; an overpressure appliance
  // keeps its draught.
  w.m_Normkessel.m_nWert = 0;
  w.m_PwuFlag = 1;
  w.m_QnTL.m_dWert = 8.0;
  for (CWDouble* v : {&w.m_EtaTL, &w.m_CO2TL, &w.m_MTL, &w.m_PwTL}) v->m_nStatus = CWerte::STATUS_VORSCHLAG;
  w.m_PwTL.m_dWert = -4.0;
  w.BerechneAbhaengigeWerte();
  EXPECT_NEAR(w.m_EtaTL.m_dWert, 59.19, 1e-9);  // 8.4·log 8 + 51.6 = 59.186
  EXPECT_NEAR(w.m_QfTL.m_dWert, 13.52, 1e-9);   // 8·100/59.19 = 13.516
  EXPECT_EQ(w.m_CO2TL.m_dWert, 8.0);            // up to 10 kW
  EXPECT_NEAR(w.m_MTL.m_dWert, w.BerechneMassenstrom(13.52, 8.0), 1e-15);
  EXPECT_EQ(w.m_PwTL.m_dWert, -4.0);

  // Nothing at all while the full-load output is 0.
  CWaerme leer;
  Vorschlagskessel(leer, doc.aufbau);
  leer.m_QnVL.m_dWert = 0.0;
  leer.m_QnTL.m_dWert = 8.0;
  leer.BerechneAbhaengigeWerte();
  EXPECT_EQ(leer.m_QfVL.m_dWert, 0.0);
  EXPECT_EQ(leer.m_QfTL.m_dWert, 0.0);
}

TEST(Feuerungsdaten, DependentValuesOfVolumeInputAndMultipleOccupancy) {
  Dokument doc;
  CWaerme w;
  Vorschlagskessel(w, doc.aufbau);
  w.m_VolFlag = 1;
  w.m_VolVL.m_dWert = 30.0;
  w.m_CO2VL.m_dWert = 9.0;
  w.m_CO2VL.m_nStatus = CWerte::STATUS_BENUTZER;
  w.BerechneAbhaengigeWerte();
  EXPECT_NEAR(w.m_MVL.m_dWert, 0.01034, 1e-12);
  EXPECT_EQ(w.m_QfVL.m_dWert, 0.0);  // a volume input computes nothing else
  // An entered full-load mass flow stays entered while the part load is converted.
  w.m_MVL.m_dWert = 0.02;
  w.m_MVL.m_nStatus = CWerte::STATUS_BENUTZER;
  w.m_VolTL.m_dWert = 15.0;
  w.m_CO2TL.m_dWert = 9.0;
  w.m_MTL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  w.BerechneAbhaengigeWerte();
  EXPECT_NEAR(w.m_MTL.m_dWert, 0.00517, 1e-12);  // half the volume: 0.005171
  EXPECT_EQ(w.m_MVL.m_dWert, 0.02);
  EXPECT_EQ(w.m_MVL.m_nStatus, CWerte::STATUS_BENUTZER);
  w.BerechneAbhaengigeWerte();
  EXPECT_EQ(w.m_MVL.m_dWert, 0.02);

  // Multiple occupancy: draught and a proposed temperature come from the curves, unless the
  // curves are entered freely.
  doc.mehrfach = 1;
  CWaerme m;
  Vorschlagskessel(m, doc.aufbau);
  m.m_Kennlinie.SetArt(0);
  m.m_TwVL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  m.m_FreieKennlinie.m_nWert = 1;
  m.m_PwVL.m_dWert = 4.0;
  m.BerechneAbhaengigeWerte();
  EXPECT_EQ(m.m_PwVL.m_dWert, 4.0);
  EXPECT_EQ(m.m_TwVL.m_dWert, 120.0);
  m.m_FreieKennlinie.m_nWert = 0;
  m.BerechneAbhaengigeWerte();
  EXPECT_EQ(m.m_PwVL.m_dWert, 9.0);
  EXPECT_EQ(m.m_PwuVL.m_dWert, -9.0);
  EXPECT_EQ(m.m_TwVL.m_dWert, 250.0);
}

TEST(Feuerungsdaten, OutputFromEnteredMassFlowWithStandardBoiler) {
  Dokument doc;
  CWaerme w;
  Vorschlagskessel(w, doc.aufbau);
  w.BerechneAbhaengigeWerte();
  w.m_Normkessel.m_nWert = 1;
  w.m_MVL.m_dWert = 0.03;
  ASSERT_EQ(w.fnWechselEingabe(&w.m_MVL), 1);
  // The settled point: Qf from the mass flow at the proposed CO2 of the output, the output from
  // Qf and the proposed efficiency of that output.
  const double qn = w.m_QnVL.m_dWert;
  EXPECT_GT(qn, 20.0);  // more flow, more output
  std::int16_t s = 0;
  EXPECT_NEAR(w.m_CO2VL.m_dWert, w.VorschlagCO2(qn, s), 0.02);
  EXPECT_NEAR(w.m_EtaVL.m_dWert, w.VorschlagWirkungsgrad(qn, s), 0.02);
  EXPECT_NEAR(w.m_QfVL.m_dWert, w.BerechneFeuerungsleistung(0.03, w.m_CO2VL.m_dWert), 0.02);
  EXPECT_NEAR(qn, w.m_QfVL.m_dWert * w.m_EtaVL.m_dWert / 100.0, 0.1);
  EXPECT_EQ(w.m_MVL.m_dWert, 0.03);
  EXPECT_EQ(w.m_MVL.m_nStatus, CWerte::STATUS_VORSCHLAG);
  EXPECT_NEAR(w.m_PwVL.m_dWert, w.VorschlagFoerderdruck(qn, s), 1e-9);
}

TEST(Feuerungsdaten, PartLoadEstimate) {
  Dokument doc;
  CWaerme w;
  Vorschlagskessel(w, doc.aufbau);
  w.BerechneAbhaengigeWerte();
  w.m_MVL.m_dWert = 0.03;
  w.m_PwVL.m_dWert = 30.0;
  w.SchaetzeTeillast();
  EXPECT_NEAR(w.m_MTL.m_dWert, 0.01, 1e-15);
  EXPECT_NEAR(w.m_TwTL.m_dWert, 80.0, 1e-12);
  // A fixed point of output, heat input, efficiency and CO2 at a third of the flow.
  const double qn = w.m_QnTL.m_dWert;
  std::int16_t s = 0;
  EXPECT_GT(qn, 0.0);
  EXPECT_LT(qn, w.m_QnVL.m_dWert);
  EXPECT_NEAR(w.m_QfTL.m_dWert, w.BerechneFeuerungsleistung(0.01, w.m_CO2TL.m_dWert), 0.02);
  EXPECT_NEAR(qn, w.m_QfTL.m_dWert * w.m_EtaTL.m_dWert / 100.0, 0.1);
  EXPECT_NEAR(w.m_EtaTL.m_dWert, w.VorschlagWirkungsgrad(qn, s), 0.02);
  EXPECT_NEAR(w.m_CO2TL.m_dWert, w.VorschlagCO2(qn, s), 0.02);
  // The part-load draught proposal of 15·log Qn_pl stays below the full load's 30 Pa.
  EXPECT_NEAR(w.m_PwTL.m_dWert, RoundTo(15 * std::log10(qn), 100), 1e-9);

  // Not without the full-load values, nor for a volume or O2 input.
  for (auto setze : std::initializer_list<std::function<void(CWaerme&)>>{[](CWaerme& x) { x.m_EtaVL.m_dWert = 0.0; },
                                                                         [](CWaerme& x) { x.m_O2Flag = 1; },
                                                                         [](CWaerme& x) { x.m_VolFlag = 1; }}) {
    CWaerme v;
    Vorschlagskessel(v, doc.aufbau);
    v.BerechneAbhaengigeWerte();
    setze(v);
    v.SchaetzeTeillast();
    EXPECT_EQ(v.m_QnTL.m_dWert, 0.0);
    EXPECT_EQ(v.m_MTL.m_dWert, 0.0);
  }
}

TEST(Feuerungsdaten, SetValuesInterpolateBetweenPartAndFullLoad) {
  Dokument doc;
  CWaerme w;
  Vorschlagskessel(w, doc.aufbau);
  w.m_QnTL.m_dWert = 8.0;
  w.m_TwTL.m_dWert = 80.0;
  w.m_PwTL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  w.BerechneAbhaengigeWerte();
  w.m_Einstellwert.m_nWert = 1;
  w.m_QnEW.m_dWert = 14.0;  // halfway
  w.BerechneEinstellwerte();
  for (auto [ew, tl, vl] : {std::tuple{&w.m_QfEW, &w.m_QfTL, &w.m_QfVL},
                            {&w.m_EtaEW, &w.m_EtaTL, &w.m_EtaVL},
                            {&w.m_MEW, &w.m_MTL, &w.m_MVL},
                            {&w.m_CO2EW, &w.m_CO2TL, &w.m_CO2VL},
                            {&w.m_TwEW, &w.m_TwTL, &w.m_TwVL},
                            {&w.m_PwEW, &w.m_PwTL, &w.m_PwVL},
                            {&w.m_PwuEW, &w.m_PwuTL, &w.m_PwuVL}})
    EXPECT_NEAR(ew->m_dWert, (tl->m_dWert + vl->m_dWert) / 2, 1e-12);
  EXPECT_NEAR(w.m_TwEW.m_dWert, 100.0, 1e-12);
  // Equal outputs: the part-load value.
  w.m_QnTL.m_dWert = 20.0;
  EXPECT_EQ(w.InterpoliereEinstellwert(80.0, 120.0), 80.0);

  // In a multiple occupancy the set-value curves take temperature and draught (0 for overpressure).
  doc.mehrfach = 1;
  w.m_QnTL.m_dWert = 8.0;
  w.m_Kennlinie.SetArt(0);
  w.BerechneEinstellwerte();
  const auto& satz = w.m_Kennlinie.m_Satz[CWRZKennlinie::SATZ_EINSTELLWERT];
  EXPECT_NEAR(satz.m_P[1], 100.0, 1e-12);
  EXPECT_NEAR(satz.m_P[0], w.m_PwEW.m_dWert, 1e-12);
  w.m_PwuFlag = 1;
  w.BerechneEinstellwerte();
  EXPECT_EQ(satz.m_P[0], 0.0);
}

TEST(Feuerungsdaten, OpenFireplace) {
  Dokument doc;
  doc.aufbau.m_WrzArt.m_nWert = 1;
  CWaerme w;
  w.m_pAufBau = &doc.aufbau;
  Brennstoff(w, PELLETS);
  w.m_FeuBreite.m_dWert = 0.5;
  w.m_FeuHoehe.m_dWert = 0.6;
  for (CWDouble* v : {&w.m_MVL, &w.m_PwVL, &w.m_CO2VL, &w.m_LuftVerhaeltnis}) v->m_nStatus = CWerte::STATUS_VORSCHLAG;
  w.BerechneAbhaengigeWerte();
  EXPECT_NEAR(w.m_FeuFlaeche.m_dWert, 0.3, 1e-15);
  EXPECT_NEAR(w.m_MVL.m_dWert, 0.05, 1e-15);    // 0.3·0.6/3.6
  EXPECT_NEAR(w.m_PwVL.m_dWert, 2.0745, 1e-4);  // 0.05²/0.0314²/0.9167·0.75 (no connector area, no record)
  EXPECT_EQ(w.m_CO2VL.m_dWert, 1.0);
  EXPECT_EQ(w.m_TwVL.m_dWert, 80.0);
  EXPECT_NEAR(w.m_LuftVerhaeltnis.m_dWert, 0.72, 1e-12);  // 0.3·360·1.2/3600/0.05
  // Wider than high: half the air per area.
  w.m_FeuBreite.m_dWert = 0.6;
  w.m_FeuHoehe.m_dWert = 0.5;
  EXPECT_NEAR(w.MassenstromKamin(), 0.3 * 0.5 / 3.6, 1e-15);
  // With a connector of 0.2 m and a record of density 1.2 kg/m³.
  w.m_Flaeche.m_dWert = phys::kPi / 4 * 0.04;
  EXPECT_NEAR(w.FoerderdruckKamin(0.05), 0.0025 / (w.m_Flaeche.m_dWert * w.m_Flaeche.m_dWert) / 0.9167 * 0.75, 1e-12);
  w.m_ZustaendeOhne.resize(1);
  w.m_ZustaendeOhne[0].rechnen.m_Rho.m_dWert = 1.2;
  EXPECT_NEAR(w.FoerderdruckKamin(0.05), 0.0025 / (w.m_Flaeche.m_dWert * w.m_Flaeche.m_dWert) / 1.2 * 0.75, 1e-12);
  // The draught proposal of an open fireplace without an output.
  w.m_MVL.m_dWert = 0.05;
  w.fnGetVorschlag(&w.m_PwVL);
  EXPECT_NEAR(w.m_PwVL.m_dWert, w.FoerderdruckKamin(0.0), 1e-12);
  EXPECT_EQ(w.m_PwVL.m_nStatus, CWerte::STATUS_VORSCHLAG);
  // An entered temperature stays.
  w.m_TwVL.m_dWert = 60.0;
  w.BerechneAbhaengigeWerte();
  EXPECT_EQ(w.m_TwVL.m_dWert, 60.0);
}

TEST(Feuerungsdaten, AirSideCrossSection) {
  CWaerme w;
  struct {
    int anschluss, form;
    double d, a, b, dLuft, flaeche;
  } faelle[] = {
      {1, QFORM_RUND, 0.1, 0, 0, 0.2, phys::kPi / 4 * (0.04 - 0.102 * 0.102)},  // about 0.0232446 m²
      {1, QFORM_RECHTECK, 0, 0.1, 0.15, 0.25, phys::kPi / 4 * 0.0625 - 0.102 * 0.152},
      {1, QFORM_QUADRAT, 0.1, 0.1, 0, 0.2, phys::kPi / 4 * 0.04 - 0.102 * 0.102},
      {2, QFORM_RUND, 0.1, 0, 0, 0.2, phys::kPi / 4 * 0.04},
      {0, QFORM_RUND, 0.1, 0, 0, 0.2, 0.0},
      {1, QFORM_RUND, 0.1, 0, 0, 0.1, 0.0},  // air duct no wider than the connector: nothing free
  };
  for (const auto& f : faelle) {
    w.m_LuftAnschluss.m_nWert = f.anschluss;
    w.m_QForm.m_nWert = f.form;
    w.m_Dh.m_dWert = f.d;
    w.m_Seite1.m_dWert = f.a;
    w.m_Seite2.m_dWert = f.b;
    w.m_DhLuft.m_dWert = f.dLuft;
    w.m_LuftFlaeche.m_dWert = -1.0;
    w.BerechneLuftQuerschnitt();
    EXPECT_NEAR(w.m_LuftFlaeche.m_dWert, f.flaeche, 1e-12) << f.anschluss << "/" << f.form;
  }
  EXPECT_NEAR(faelle[0].flaeche, 0.0232446, 1e-7);
}

TEST(Feuerungsdaten, ProposalRequests) {
  Dokument doc;
  CWaerme w;
  Vorschlagskessel(w, doc.aufbau);
  w.m_EtaVL.m_dWert = 90.0;
  w.m_EtaVL.m_nStatus = CWerte::STATUS_BENUTZER;
  w.fnGetVorschlag(&w.m_QfVL);
  EXPECT_NEAR(w.m_EtaVL.m_dWert, 62.53, 1e-9);
  EXPECT_EQ(w.m_EtaVL.m_nStatus, CWerte::STATUS_VORSCHLAG);
  EXPECT_NEAR(w.m_QfVL.m_dWert, 31.98, 1e-9);
  EXPECT_EQ(w.m_QfVL.m_nStatus, CWerte::STATUS_VORSCHLAG);
  EXPECT_NEAR(w.m_MVL.m_dWert, w.BerechneMassenstrom(31.98, 9.30), 1e-15);  // recomputed after it

  // Part-load draught: 15·log 8 = 13.55 lies below the full load's draught and stays a proposal;
  // above it, it becomes the full-load draught as an entered value.
  w.m_QnTL.m_dWert = 8.0;
  w.fnGetVorschlag(&w.m_PwTL);
  EXPECT_NEAR(w.m_PwTL.m_dWert, 13.55, 1e-9);
  EXPECT_EQ(w.m_PwTL.m_nStatus, CWerte::STATUS_VORSCHLAG);
  EXPECT_EQ(w.m_PwuTL.m_dWert, -13.55);
  w.m_PwVL.m_dWert = 10.0;
  w.fnGetVorschlag(&w.m_PwTL);
  EXPECT_EQ(w.m_PwTL.m_dWert, 10.0);
  EXPECT_EQ(w.m_PwTL.m_nStatus, CWerte::STATUS_BENUTZER);

  // The part-load mass flow needs the part-load CO2, even for a volume input.
  w.m_VolFlag = 1;
  w.m_VolVL.m_dWert = 30.0;
  w.m_VolTL.m_dWert = 15.0;
  w.m_MTL.m_dWert = 0.123;
  w.m_CO2TL.m_dWert = 0.0;
  w.fnGetVorschlag(&w.m_MTL);
  EXPECT_EQ(w.m_MTL.m_dWert, 0.123);
  w.m_CO2TL.m_dWert = 9.0;
  w.fnGetVorschlag(&w.m_MTL);
  EXPECT_NEAR(w.m_MTL.m_dWert, 0.00517, 1e-12);
  w.m_VolFlag = 0;

  // Part-load temperature and output.
  w.fnGetVorschlag(&w.m_TwTL);
  EXPECT_NEAR(w.m_TwTL.m_dWert, 80.0, 1e-12);
  w.m_QnTL.m_dWert = 0.0;
  w.fnGetVorschlag(&w.m_QnTL);
  EXPECT_GT(w.m_QnTL.m_dWert, 0.0);
  // β of a gas boiler: Qf/HU·12.5·1.2/3600/m.
  w.m_LuftVerhaeltnis.m_nStatus = CWerte::STATUS_BENUTZER;
  w.fnGetVorschlag(&w.m_LuftVerhaeltnis);
  EXPECT_NEAR(w.m_LuftVerhaeltnis.m_dWert,
              RoundTo(w.m_QfVL.m_dWert / 10.0 * 12.5 * 1.2 / 3600.0 / w.m_MVL.m_dWert, 100), 1e-12);
  EXPECT_EQ(w.m_LuftVerhaeltnis.m_nStatus, CWerte::STATUS_VORSCHLAG);
}

TEST(Feuerungsdaten, ReactionsToChangedValues) {
  Dokument doc;
  // One case per changed value: the preparation, the value, the answer and what must follow.
  struct Fall {
    const char* name;
    int mehrfach, art;
    std::function<void(CWaerme&)> vorher;
    CWerte* (*wert)(CWaerme&);
    int antwort;
    std::function<void(CWaerme&)> pruefe;
  };
  const Fall faelle[] = {
      {"output", 0, 0, [](CWaerme& w) { w.m_QnVL.m_dWert = 40.0; }, [](CWaerme& w) -> CWerte* { return &w.m_QnVL; }, 1,
       [](CWaerme& w) { EXPECT_NEAR(w.m_EtaVL.m_dWert, 65.06, 1e-9); }},  // 8.4·log 40 + 51.6
      {"volume clears the proposal marks", 0, 0, [](CWaerme& w) { w.m_VolVL.m_dWert = 0.0; },
       [](CWaerme& w) -> CWerte* { return &w.m_VolVL; }, 1,
       [](CWaerme& w) {
         for (CWDouble* v : {&w.m_CO2VL, &w.m_CO2TL, &w.m_PwVL, &w.m_PwTL})
           EXPECT_EQ(v->m_nStatus, CWerte::STATUS_BENUTZER);
         EXPECT_EQ(w.m_QfVL.m_dWert, 0.0);  // 0: no recomputation
       }},
      {"efficiency", 0, 0, [](CWaerme& w) { w.m_EtaVL.m_dWert = 80.0; },
       [](CWaerme& w) -> CWerte* { return &w.m_EtaVL; }, 1,
       [](CWaerme& w) {
         EXPECT_EQ(w.m_Massenstrom.m_Wirkungsgrad.m_dWert, 80.0);
         EXPECT_EQ(w.m_EtaVL.m_nStatus, CWerte::STATUS_BENUTZER);
         EXPECT_EQ(w.m_QfVL.m_nStatus, CWerte::STATUS_BENUTZER);
         EXPECT_EQ(w.m_QfVL.m_dWert, 25.0);
       }},
      {"efficiency 0 changes nothing", 0, 0, [](CWaerme& w) { w.m_EtaVL.m_dWert = 0.0; },
       [](CWaerme& w) -> CWerte* { return &w.m_EtaVL; }, 1,
       [](CWaerme& w) {
         EXPECT_EQ(w.m_QfVL.m_dWert, 0.0);
         EXPECT_EQ(w.m_EtaVL.m_nStatus, CWerte::STATUS_VORSCHLAG);
       }},
      {"CO2", 0, 0, [](CWaerme& w) { w.m_CO2VL.m_dWert = 10.0; }, [](CWaerme& w) -> CWerte* { return &w.m_CO2VL; }, 1,
       [](CWaerme& w) {
         EXPECT_EQ(w.m_CO2VL.m_dWert, 10.0);
         EXPECT_NEAR(w.m_MVL.m_dWert, w.BerechneMassenstrom(31.98, 10.0), 1e-15);
       }},
      {"temperature, single", 0, 0, [](CWaerme& w) { w.m_TwVL.m_dWert = 150.0; },
       [](CWaerme& w) -> CWerte* { return &w.m_TwVL; }, 1,
       [](CWaerme& w) { EXPECT_EQ(w.m_Massenstrom.m_Abgastemperatur.m_dWert, 150.0); }},
      {"temperature, multiple", 1, 0, [](CWaerme& w) { w.m_TwVL.m_dWert = 150.0; },
       [](CWaerme& w) -> CWerte* { return &w.m_TwVL; }, 1,
       [](CWaerme& w) { EXPECT_EQ(w.m_Kennlinie.m_Satz[CWRZKennlinie::SATZ_VOLLLAST].m_P[1], 150.0); }},
      {"draught, single", 0, 0, [](CWaerme& w) { w.m_PwVL.m_dWert = 12.0; },
       [](CWaerme& w) -> CWerte* { return &w.m_PwVL; }, 1,
       [](CWaerme& w) {
         EXPECT_EQ(w.m_PwVL.m_nStatus, CWerte::STATUS_BENUTZER);
         EXPECT_EQ(w.m_PwuVL.m_dWert, -12.0);
       }},
      {"draught, multiple ordinary", 1, 0, [](CWaerme& w) { w.m_PwVL.m_dWert = 12.0; },
       [](CWaerme& w) -> CWerte* { return &w.m_PwVL; }, 1,
       [](CWaerme& w) {
         EXPECT_EQ(w.m_Kennlinie.m_Satz[CWRZKennlinie::SATZ_VOLLLAST].m_P[0], 12.0);
         EXPECT_EQ(w.m_PwuVL.m_dWert, -12.0);
       }},
      {"draught, multiple other kind", 1, 2, [](CWaerme& w) { w.m_PwVL.m_dWert = 12.0; },
       [](CWaerme& w) -> CWerte* { return &w.m_PwVL; }, 0, [](CWaerme&) {}},
      {"overpressure", 0, 0, [](CWaerme& w) { w.m_PwuVL.m_dWert = 30.0; },
       [](CWaerme& w) -> CWerte* { return &w.m_PwuVL; }, 1,
       [](CWaerme& w) {
         EXPECT_EQ(w.m_PwVL.m_dWert, -30.0);
         EXPECT_EQ(w.m_PwVL.m_nStatus, CWerte::STATUS_BENUTZER);
       }},
      {"part-load draught, multiple", 1, 0, [](CWaerme& w) { w.m_PwTL.m_dWert = 5.0; },
       [](CWaerme& w) -> CWerte* { return &w.m_PwTL; }, 1,
       [](CWaerme& w) {
         EXPECT_EQ(w.m_Kennlinie.m_Satz[CWRZKennlinie::SATZ_TEILLAST].m_P[0], 5.0);
         EXPECT_EQ(w.m_PwuTL.m_dWert, -5.0);
       }},
      {"part-load overpressure", 0, 0, [](CWaerme& w) { w.m_PwuTL.m_dWert = 8.0; },
       [](CWaerme& w) -> CWerte* { return &w.m_PwuTL; }, 1, [](CWaerme& w) { EXPECT_EQ(w.m_PwTL.m_dWert, -8.0); }},
      {"set-value output", 0, 0,
       [](CWaerme& w) {
         w.m_Einstellwert.m_nWert = 1;
         w.m_QnTL.m_dWert = 10.0;
         w.m_TwTL.m_dWert = 80.0;
         w.m_QnEW.m_dWert = 15.0;
       },
       [](CWaerme& w) -> CWerte* { return &w.m_QnEW; }, 1,
       [](CWaerme& w) { EXPECT_NEAR(w.m_TwEW.m_dWert, 100.0, 1e-12); }},
      {"connector side", 0, 0,
       [](CWaerme& w) {
         w.m_QForm.m_nWert = QFORM_RECHTECK;
         w.m_Seite1.m_dWert = 0.1;
         w.m_Seite2.m_dWert = 0.3;
         w.m_LuftAnschluss.m_nWert = 2;
         w.m_DhLuft.m_dWert = 0.2;
       },
       [](CWaerme& w) -> CWerte* { return &w.m_Seite2; }, 1,
       [](CWaerme& w) {
         EXPECT_NEAR(w.m_Flaeche.m_dWert, 0.03, 1e-15);
         EXPECT_NEAR(w.m_Umfang.m_dWert, 0.8, 1e-15);
         EXPECT_NEAR(w.m_Dh.m_dWert, 0.15, 1e-15);
         EXPECT_NEAR(w.m_LuftFlaeche.m_dWert, phys::kPi / 4 * 0.04, 1e-12);
       }},
      {"beta", 0, 0, [](CWaerme& w) { w.m_LuftVerhaeltnis.m_dWert = 1.1; },
       [](CWaerme& w) -> CWerte* { return &w.m_LuftVerhaeltnis; }, 1,
       [](CWaerme& w) { EXPECT_EQ(w.m_LuftVerhaeltnis.m_nStatus, CWerte::STATUS_BENUTZER); }},
      {"not a firing value", 0, 0, [](CWaerme&) {}, [](CWaerme& w) -> CWerte* { return &w.m_Hersteller; }, 0,
       [](CWaerme&) {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    doc.mehrfach = f.mehrfach;
    doc.aufbau.m_WrzArt.m_nWert = static_cast<std::int16_t>(f.art);
    CWaerme w;
    Vorschlagskessel(w, doc.aufbau);
    w.m_Kennlinie.SetArt(0);
    f.vorher(w);
    EXPECT_EQ(w.fnWechselEingabe(f.wert(w)), f.antwort);
    f.pruefe(w);
  }
  CWaerme w;
  EXPECT_EQ(w.fnWechselEingabe(nullptr), 0);
}

TEST(Feuerungsdaten, UnitGroups) {
  testsupport::ProfilScope profil;
  CWaerme w;
  w.m_QfTL.m_nEinheit = 0x0101;
  w.fnEinheitChanged(&w.m_QfTL);
  for (CWDouble* v : {&w.m_QnVL, &w.m_QfVL, &w.m_QnTL, &w.m_QnEW, &w.m_QfEW}) EXPECT_EQ(v->m_nEinheit, 0x0101);
  EXPECT_EQ(CWaerme::GetGruppenEinheit(CWaerme::EINHEIT_LEISTUNG), 0x0101);
  EXPECT_EQ(plat::GetProfileString("WRZ", "0x040B", ""), "257 # 0x0101");  // control 1035, full-load output
  // Other groups keep their units.
  EXPECT_EQ(w.m_MVL.m_nEinheit, w.m_MEW.m_nEinheit);
  EXPECT_NE(w.m_MVL.m_nEinheit, 0x0101);
  w.m_PfMaxTL.m_nEinheit = 0x0301;
  w.fnEinheitChanged(&w.m_PfMaxTL);
  EXPECT_EQ(w.m_PwuEW.m_nEinheit, 0x0301);
  EXPECT_EQ(CWaerme::GetGruppenEinheit(CWaerme::EINHEIT_DRUCK), 0x0301);
  EXPECT_EQ(CWaerme::GetGruppenEinheit(99), 0);
  // The group units hold for every heat generator made afterwards in this process.
  {
    CWaerme neu;
    EXPECT_EQ(neu.m_QnVL.m_nEinheit, 0x0101);
    EXPECT_EQ(neu.m_PfMaxVL.m_nEinheit, 0x0301);
    EXPECT_EQ(neu.m_TwVL.m_nEinheit, w.m_TwVL.m_nEinheit);
  }
  // Back to the calculation units, so the other tests see the defaults.
  w.m_QfTL.m_nEinheit = 0x0100;
  w.fnEinheitChanged(&w.m_QfTL);
  w.m_PfMaxTL.m_nEinheit = 0x0300;
  w.fnEinheitChanged(&w.m_PfMaxTL);
  EXPECT_EQ(CWaerme().m_PwVL.m_nEinheit, 0x0300);
}

TEST(Feuerungsdaten, InputLimits) {
  Dokument doc;
  CWaerme w;
  Vorschlagskessel(w, doc.aufbau);
  w.BerechneAbhaengigeWerte();
  w.fnEingabeGrenzen();
  EXPECT_EQ(w.m_CO2VL.m_dMax, 12.0);  // the fuel's CO2MAX
  EXPECT_EQ(w.m_CO2VL.m_dMin, 0.5);
  EXPECT_EQ(w.m_QnVL.m_dMin, 0.5);
  EXPECT_EQ(w.m_TwVL.m_dMin, 20.0);
  EXPECT_EQ(w.m_PwuVL.m_dMax, 5000.0);

  // Part load: the part load below the full load.
  w.m_Teillast.m_nWert = 1;
  w.m_QnTL.m_dWert = 8.0;
  w.m_TwTL.m_dWert = 80.0;
  w.m_PwTL.m_dWert = 6.0;
  w.m_Einstellwert.m_nWert = 1;
  w.fnEingabeGrenzen();
  EXPECT_EQ(w.m_QnTL.m_dMax, 20.0);
  EXPECT_EQ(w.m_QnVL.m_dMin, 8.0);
  EXPECT_EQ(w.m_TwTL.m_dMax, 120.0);
  EXPECT_EQ(w.m_TwVL.m_dMin, 80.0);
  EXPECT_NEAR(w.m_PwTL.m_dMax, 19.52, 1e-9);
  EXPECT_EQ(w.m_PwVL.m_dMin, 6.0);
  EXPECT_EQ(w.m_PwuVL.m_dMin, 0.0);
  EXPECT_NEAR(w.m_PwuTL.m_dMax, -19.52, 1e-9);  // min(Pwumax, full-load overpressure)
  EXPECT_EQ(w.m_QnEW.m_dMin, 8.0);
  EXPECT_EQ(w.m_QnEW.m_dMax, 20.0);
  // The check reports a part-load output above the full load (control 124).
  auto qnTeilFalsch = [&w] {
    CFehlerListe fehler;
    w.fnPlausi(nullptr, &fehler);
    return std::find(fehler.begin(), fehler.end(), 124) != fehler.end();
  };
  EXPECT_FALSE(qnTeilFalsch());
  w.m_QnTL.m_dWert = 25.0;
  EXPECT_TRUE(qnTeilFalsch());
  w.m_QnTL.m_dWert = 8.0;

  // Volume input: the volumes instead of the outputs.
  w.m_VolFlag = 1;
  w.m_VolVL.m_dWert = 40.0;
  w.m_VolTL.m_dWert = 0.0;
  w.fnEingabeGrenzen();
  EXPECT_EQ(w.m_VolTL.m_dMax, 40.0);
  EXPECT_EQ(w.m_VolVL.m_dMin, 1.0);  // Volmin while the part-load volume is 0
  w.m_VolFlag = 0;

  // Combustion-air diameter.
  w.m_Dh.m_dWert = 0.13;
  w.m_LuftAnschluss.m_nWert = 1;
  w.fnEingabeGrenzen();
  EXPECT_NEAR(w.m_DhLuft.m_dMin, 0.15, 1e-15);
  w.m_LuftAnschluss.m_nWert = 2;
  w.fnEingabeGrenzen();
  EXPECT_EQ(w.m_DhLuft.m_dMin, 0.04);

  // Exhaust-air system: no temperature minimum from the limits.
  w.m_Teillast.m_nWert = 0;
  w.m_TwVL.m_dMin = 0.0;
  doc.aufbau.m_WrzArt.m_nWert = 2;
  w.fnEingabeGrenzen();
  EXPECT_EQ(w.m_TwVL.m_dMin, 0.0);

  // Open fireplace: an overpressure appliance may need up to Pwumax; nothing else changes.
  doc.aufbau.m_WrzArt.m_nWert = 1;
  w.m_PwuFlag = 1;
  w.m_QnVL.m_dMin = 3.0;
  w.fnEingabeGrenzen();
  EXPECT_EQ(w.m_PwVL.m_dMax, 5000.0);
  EXPECT_EQ(w.m_QnVL.m_dMin, 3.0);
  EXPECT_EQ(w.m_MVL.m_dMax, 50.0);
}
