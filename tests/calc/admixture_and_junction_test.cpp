// Junction, trouser piece, secondary-air device, exhaust-air opening, exhaust-air valve and the
// installation rooms: mixing, per-state records, checks and archive records.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "calc/exhaust_air.h"
#include "calc/exhaust_valve.h"
#include "calc/installation_room.h"
#include "calc/installation_structure.h"
#include "calc/junction.h"
#include "calc/secondary_air.h"
#include "calc/trouser_piece.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "foundation/units.h"
#include "platform/text/text.h"
#include "structure_modules_test_support.h"

namespace {

using structure_support::DokumentScope;
using structure_support::ProfilScope;

// A gas state of one flow with the same gas in both variant blocks.
CAbgasZustand Gas(double m, double t, double flaeche = 0.02) {
  // Only the mass flow, the temperature and the area vary between calls. The air share is fixed at
  // 95 % of the flow, and c_p, composition and coefficients are the same for every state built
  // here, so the result of a mix can be worked out by hand.
  CAbgasZustand g;
  g.m_dMassenstrom = m;
  g.m_dQuerschnitt = flaeche;
  g.m_dLuftMassenstrom = m * 0.95;
  g.m_nFeuchte = 1;
  for (CGasBlock& b : g.m_Gas) {
    b.m_dT = t;
    b.m_dCp = 1100.0;
    b.m_dCO2 = 9.0;
    b.m_dH2O = 10.0;
    b.m_dR = 290.0;
    b.m_dC = 0.2;
    b.m_dD = 0.3;
    b.m_dE = 0.4;
    b.m_dF = 0.01;
  }
  return g;
}

// --- junction ----------------------------------------------------------------------------------

TEST(Junction, SingleOccupancyPassesTheBranchOn) {
  // No document is linked here, and the second state must leave no trace. The same two flows give
  // 0.04 kg/s at 125 °C in MixesByMassFlow, whereas here the branch leaves with its own 0.01 kg/s
  // and 200 °C.
  CAbzweige j;
  const CAbgasZustand a = Gas(0.01, 200.0), b = Gas(0.03, 100.0);
  const CAbgasZustand* r = j.Berechnen(&a, 1, -1, &b, 0);
  EXPECT_DOUBLE_EQ(r->m_dMassenstrom, 0.01);
  EXPECT_DOUBLE_EQ(r->Gas(0).m_dT, 200.0);
}

TEST(Junction, ZeroFlowOnEitherSide) {
  DokumentScope doc({{DQ_MEHRFACHBELEGUNG, 1}});
  CAbzweige j;
  doc.Verbinde(j);
  // The empty sides carry temperatures of their own, 20 and 30 °C, so a mean that ignored the mass
  // flows would show at once: 200 and 20 °C would give 110 °C instead of 200 °C.
  const CAbgasZustand a = Gas(0.01, 200.0), leerB = Gas(0.0, 20.0), leerA = Gas(0.0, 30.0), b = Gas(0.03, 100.0);
  EXPECT_DOUBLE_EQ(j.Berechnen(&a, 1, -1, &leerB, 0)->Gas(0).m_dT, 200.0);
  const CAbgasZustand* r = j.Berechnen(&leerA, 1, -1, &b, 0);
  EXPECT_DOUBLE_EQ(r->m_dMassenstrom, 0.03);
  EXPECT_DOUBLE_EQ(r->Gas(0).m_dT, 100.0);
}

// Reference: energy balance with equal c_p, (0.01·200 + 0.03·100) / 0.04 = 125 °C.
TEST(Junction, MixesByMassFlow) {
  DokumentScope doc({{DQ_MEHRFACHBELEGUNG, 1}});
  CAbzweige j;
  doc.Verbinde(j);
  CAbgasZustand a = Gas(0.01, 200.0), b = Gas(0.03, 100.0);
  // Only variant 0 of the first state gets an air temperature. Finding 18 °C in both variants of
  // the result below proves that it is carried across, even to the variant that is not mixed.
  a.Gas(0).m_dLuftTemp = 18.0;
  const CAbgasZustand* r = j.Berechnen(&a, 1, -1, &b, 0);
  EXPECT_DOUBLE_EQ(r->m_dMassenstrom, 0.04);
  EXPECT_NEAR(r->Gas(0).m_dT, 125.0, 1e-9);
  EXPECT_DOUBLE_EQ(r->Gas(1).m_dT, 200.0) << "only the variant the record selects is mixed";
  EXPECT_DOUBLE_EQ(r->Gas(0).m_dLuftTemp, 18.0);
  EXPECT_DOUBLE_EQ(r->Gas(1).m_dLuftTemp, 18.0);
  // The air flows add up like the flue gas: 0.95 · 0.01 + 0.95 · 0.03 = 0.038 kg/s.
  EXPECT_DOUBLE_EQ(r->m_dLuftMassenstrom, a.m_dLuftMassenstrom + b.m_dLuftMassenstrom);
  EXPECT_EQ(r->m_nAnschlussWerte[0], 1);
  // Equal gases keep their composition and coefficients.
  EXPECT_NEAR(r->Gas(0).m_dCO2, 9.0, 1e-12);
  EXPECT_NEAR(r->Gas(0).m_dH2O, 10.0, 1e-12);
  EXPECT_NEAR(r->Gas(0).m_dR, 290.0, 1e-12);
  EXPECT_NEAR(r->Gas(0).m_dC, 0.2, 1e-12);
  EXPECT_NEAR(r->Gas(0).m_dF, 0.01, 1e-12);
  // The condensate-related mass flow of the mixed variant is the whole flow after the junction,
  // not that of one branch.
  EXPECT_DOUBLE_EQ(r->Gas(0).m_dKondMassenstrom, 0.04);
}

TEST(Junction, CheckSavesDraughtAndClearsBalance) {
  CAbzweige j;
  CAbgasZustand g = Gas(0.01, 100.0);
  // Three different values make each slot traceable: 5 and 3 must be cleared, while 7 must stay in
  // the state and also turn up in m_dZugSumme.
  g.Pruef(CAbgasZustand::PR_DRUCKBILANZ) = 5.0;
  g.Pruef(CAbgasZustand::PR_DRUCKBILANZ_2) = 7.0;
  g.Pruef(CAbgasZustand::PR_LUFTDRUCK_2) = 3.0;
  CAbgasZustand* r = j.PruefeAlle(&g, 0);
  EXPECT_DOUBLE_EQ(r->Pruef(CAbgasZustand::PR_DRUCKBILANZ), 0.0);
  EXPECT_DOUBLE_EQ(r->Pruef(CAbgasZustand::PR_LUFTDRUCK_2), 0.0);
  EXPECT_DOUBLE_EQ(r->Pruef(CAbgasZustand::PR_DRUCKBILANZ_2), 7.0);
  EXPECT_DOUBLE_EQ(j.m_dZugSumme, 7.0);
}

TEST(Junction, ExportClosesTheSectionUnlessAConnectingPieceFollows) {
  DokumentScope doc({{DQ_MEHRFACHBELEGUNG, 1}});
  CAbzweige j;
  doc.Verbinde(j);
  std::string text;
  j.SchreibeXml(text, 1);
  EXPECT_EQ(text, "</ABSCHNITT>");
  // Emptied so that the next expectation sees only what the call with 0 writes, which is nothing.
  text.clear();
  j.SchreibeXml(text, 0);
  EXPECT_EQ(text, "");
}

// --- trouser piece -----------------------------------------------------------------------------

TEST(TrouserPiece, SplitAndEnlargementLoss) {
  ProfilScope profil;
  CAufBauE aufbau;
  aufbau.m_Grunddaten.m_dAktDruck = 96000.0;
  CHosenSt h;
  h.m_pAufBau = &aufbau;
  // The area of the following section has to be known before Berechnen, because the loss depends
  // on the step from half the feeding area to this one. Half of 0.04 m² is 0.02 m², so 0.03 m² is
  // an enlargement.
  h.SetzeFolgeQuerschnitt(0.03);
  CAbgasZustand g = Gas(0.04, 150.0, 0.04);
  g.Pruef(CAbgasZustand::PR_DRUCKBILANZ) = 2.0;
  g.Pruef(CAbgasZustand::PR_LUFTDRUCK) = 0.5;
  const CAbgasZustand* r = h.Berechnen(&g, 1, -1, nullptr, 0);
  EXPECT_DOUBLE_EQ(r->m_dMassenstrom, 0.02);
  EXPECT_DOUBLE_EQ(r->m_dQuerschnitt, 0.03);
  EXPECT_DOUBLE_EQ(h.m_Zeta.m_dWert, 0.17) << "enlargement 0.02 -> 0.03";
  // A circle of 0.03 m² has a diameter of 0.1954 m; the expected value is that diameter in whole
  // millimetres.
  EXPECT_DOUBLE_EQ(h.m_DBein.m_dWert, 0.195);
  // The pressure comes from the linked structure and R from the gas: 96000 / 290 / 423.15 = 0.7823
  // kg/m³.
  const double rho = 96000.0 / 290.0 / (150.0 + 273.15);
  // Velocity in the feeding section before the split, with the full flow over the full area: 1.278
  // m/s. Half the flow over half the area would give the same.
  const double w = 0.04 / 0.04 / rho;
  // ζ times the safety number 1.5 times the dynamic pressure, about 0.163 Pa. The balance
  // therefore rises from 2.0 to 2.163 Pa, and P_W is 1.663 Pa once the 0.5 Pa of air pressure is
  // taken off.
  const double dp = 0.17 * 1.5 * rho * w * w / 2.0;
  const CHosenErgebnis* e = h.GetErgebnis(0);
  ASSERT_NE(e, nullptr);
  EXPECT_NEAR(e->m_dDp, dp, 1e-12);
  EXPECT_NEAR(r->Pruef(CAbgasZustand::PR_DRUCKBILANZ), 2.0 + dp, 1e-12);
  EXPECT_NEAR(e->m_dPw, 2.0 + dp - 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(r->Pruef(CAbgasZustand::PR_DH), 0.195);

  h.SetzeFolgeQuerschnitt(0.015);  // no wider than half the feeding area: no loss
  // State argument 1 adds a second row after the one that -1 began, so this result is read at
  // index 1.
  r = h.Berechnen(&g, 1, 1, nullptr, 0);
  e = h.GetErgebnis(1);
  ASSERT_NE(e, nullptr);
  EXPECT_DOUBLE_EQ(e->m_dDp, 0.0);
  // 2.0 − 0.5. The input still holds 2.0 Pa because the first call added its loss to the returned
  // state and not to g.
  EXPECT_DOUBLE_EQ(e->m_dPw, 1.5);
  EXPECT_DOUBLE_EQ(h.m_Zeta.m_dWert, 0.17) << "ζ keeps its last value";
}

TEST(TrouserPiece, StatesRemovalAndArchive) {
  ProfilScope profil;
  CHosenSt h;
  h.SetzeFolgeQuerschnitt(0.03);
  CAbgasZustand g = Gas(0.04, 150.0, 0.04);
  for (int i : {-1, 1, 2}) {
    // Gives 0.02, 0.04 and 0.05 kg/s, so the rows hold the halves 0.01, 0.02 and 0.025 and can be
    // told apart after a removal.
    g.m_dMassenstrom = 0.01 * (i + 3);
    h.Berechnen(&g, 1, static_cast<std::int16_t>(i), nullptr, 0);
  }
  ASSERT_EQ(h.GetErgebnisAnzahl(), 3);
  CHosenSt kopie;
  structure_support::Rundreise(h, kopie);
  EXPECT_EQ(kopie.GetErgebnisAnzahl(), 3);
  EXPECT_DOUBLE_EQ(kopie.GetErgebnis(2)->m_dMHalb, h.GetErgebnis(2)->m_dMHalb);
  // Removal does not keep the order: the last row fills the gap. Row numbers held from before are
  // therefore no longer valid, and the current row drops to 1, the last of the two left.
  h.EntferneZustand(0);
  EXPECT_EQ(h.GetErgebnisAnzahl(), 2);
  EXPECT_EQ(h.m_nAktZeile, 1);
  EXPECT_DOUBLE_EQ(h.GetErgebnis(0)->m_dMHalb, 0.025) << "the last row moved into place 0";
  h.EntferneLetztenZustand();
  EXPECT_EQ(h.GetErgebnisAnzahl(), 1);
  h.Berechnen(&g, 1, -1, nullptr, 0);
  EXPECT_EQ(h.GetErgebnisAnzahl(), 1) << "a new calculation discards old rows";

  CAufBauE aufbau;
  // With operating mode 1 the value line shows P_W with its sign reversed, which the last
  // expectation of this test checks.
  aufbau.m_Betriebsart.m_nWert = 1;
  h.m_pAufBau = &aufbau;
  // The cursor starts as null and is handed on from call to call, so every call yields the next
  // line. After five calls l, w and e hold the fifth one.
  int* cursor = nullptr;
  std::string l, w, e;
  for (int i = 0; i < 5; ++i) ASSERT_EQ(h.GetWerteZeile(cursor, l, w, e, 0, 0), 1);
  EXPECT_EQ(l, "Pwo");
  EXPECT_EQ(w, plat::Format("%.2f", -h.GetErgebnis(0)->m_dPw));
}

// --- secondary-air device ----------------------------------------------------------------------

TEST(SecondaryAir, PassesUnchangedWithoutTheSecondaryAirFlag) {
  ProfilScope profil;
  CNebenLuft nl;
  const CAbgasZustand g = Gas(0.02, 150.0);
  // Full load alone, without BZ_NEBENLUFT. The comparisons are exact because the state is to be
  // passed on, not recalculated with an admixture of zero.
  const CAbgasZustand* r = nl.Berechnen(&g, BZ_VOLLLAST, -1, nullptr, 0);
  EXPECT_EQ(r->Gas(0).m_dT, g.Gas(0).m_dT);
  EXPECT_EQ(r->m_dMassenstrom, g.m_dMassenstrom);
  EXPECT_EQ(r->m_dZusatzMassenstrom, 0.0);
}

TEST(SecondaryAir, DraughtDiverterPressureAndStateBookkeeping) {
  ProfilScope profil;
  CNebenLuft nl;
  // An inactive device still takes in air when the flag is set. The switch shows in the record
  // text, which must lack "NL aktiv" further down.
  nl.m_bAktiv = 0;
  nl.SetzeFolgeQuerschnitt(0.02);
  CAbgasZustand g = Gas(0.02, 150.0);
  g.Pruef(CAbgasZustand::PR_DRUCKBILANZ) = 4.0;
  const std::int16_t flags = BZ_VOLLLAST | BZ_NEBENLUFT;
  nl.Berechnen(&g, flags, -1, nullptr, 0);
  EXPECT_DOUBLE_EQ(nl.m_MNL.m_dWert, 0.0002) << "a new state starts at 1 % of the flue gas";
  // Set by hand between the two calls: a new state would overwrite it with the 1 % start value,
  // but the repetition of state 0 uses it as it stands.
  nl.m_MNL.m_dWert = 0.01;
  CAbgasZustand anders = Gas(0.5, 400.0);  // a repetition mixes into the first incoming state
  const CAbgasZustand* r = nl.Berechnen(&anders, flags, 0, nullptr, 0);
  const CNebWerte* b = nl.GetErgebnis(0, 0);
  ASSERT_NE(b, nullptr);
  // ((0.02 + 0.01) / 0.02)² · 4 Pa = 9 Pa.
  EXPECT_NEAR(b->m_dPNL, 9.0, 1e-12);
  // The admixed air is reported separately and not added to the main flow: 0.02 kg/s of flue gas
  // and 0.01 kg/s beside it, not 0.03 kg/s.
  EXPECT_DOUBLE_EQ(r->m_dMassenstrom, 0.02);
  EXPECT_DOUBLE_EQ(r->m_dZusatzMassenstrom, 0.01);
  EXPECT_NE(b->m_strText.find("VL/Einstellwert"), std::string::npos);
  EXPECT_EQ(b->m_strText.find("NL aktiv"), std::string::npos);
  // Heat capacity of air as a polynomial in °C, here at 15 °C: 1011 + 0.75 + 0.0675 = 1011.8175
  // J/(kg·K).
  EXPECT_DOUBLE_EQ(b->m_dCp, 1011.0 + 0.05 * 15.0 + 0.0003 * 225.0);
  // A plain mass-weighted mean would be (0.02 · 150 + 0.01 · 15) / 0.03 = 105 °C. Only the bounds
  // are checked because the heat capacities of air and flue gas differ.
  EXPECT_LT(r->Gas(0).m_dT, 150.0) << "cold air lowers the temperature";
  EXPECT_GT(r->Gas(0).m_dT, 15.0);
  EXPECT_LT(r->Gas(0).m_dCO2, 9.0) << "air dilutes the CO2";
}

TEST(SecondaryAir, ZeroSecondaryAirKeepsTheGas) {
  ProfilScope profil;
  CNebenLuft nl;
  nl.SetzeFolgeQuerschnitt(0.02);
  const CAbgasZustand g = Gas(0.02, 150.0);
  CNebWerte r;
  // The admixture is called directly, since Berechnen would replace the zero by 1 % of the flue
  // gas when it opens a new state.
  nl.m_MNL.m_dWert = 0.0;
  nl.BerechneBeimischung(r, g, 1);
  EXPECT_NEAR(r.m_dT, 150.0, 1e-9);
  EXPECT_NEAR(r.m_dH2O, 10.0, 1e-12);
  EXPECT_NEAR(r.m_dCO2, 9.0, 1e-12);
  EXPECT_DOUBLE_EQ(CpLuft(20.0), 1012.12);
}

TEST(SecondaryAir, SettingPressureIsTheLargerOfA0AndReference) {
  ProfilScope profil;
  // One reference below and one above the 10 Pa of A0, so that each side of the maximum decides
  // once: 10 Pa, then 25 Pa.
  for (double pRef : {4.0, 25.0}) {
    CNebenLuft nl;
    nl.SetzeFolgeQuerschnitt(0.02);
    CAbgasZustand g = Gas(0.02, 150.0);
    g.Pruef(CAbgasZustand::PR_DRUCKBILANZ) = pRef;
    nl.Berechnen(&g, BZ_TEILLAST | BZ_NEBENLUFT, -1, nullptr, 0);
    EXPECT_DOUBLE_EQ(nl.GetErgebnis(0, 0)->m_dPE, std::max(10.0, pRef));
    EXPECT_TRUE(std::isfinite(nl.GetErgebnis(1, 0)->m_dPNL));
  }
}

TEST(SecondaryAir, NoFlueGasSkipsTheAdmixture) {
  ProfilScope profil;
  CNebenLuft nl;
  nl.SetzeFolgeQuerschnitt(0.02);
  // The start value of 1 % would be zero as well, and the pressure formula with its (flue gas +
  // air) / flue gas would become 0 / 0. Both variants must therefore hold finite numbers and a
  // text that says the heat generator is off.
  const CAbgasZustand g = Gas(0.0, 20.0);
  const CAbgasZustand* r = nl.Berechnen(&g, BZ_NEBENLUFT, -1, nullptr, 0);
  EXPECT_DOUBLE_EQ(r->Gas(0).m_dT, 20.0);
  for (int v : {0, 1}) {
    const CNebWerte* w = nl.GetErgebnis(v, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(std::isfinite(w->m_dT) && std::isfinite(w->m_dPNL));
    EXPECT_NE(w->m_strText.find("Wrz. aus"), std::string::npos);
  }
}

TEST(SecondaryAir, GroupCharacteristicsAndProposals) {
  ProfilScope profil;
  CNebenLuft nl;
  nl.m_Gruppe.m_nWert = 1;
  EXPECT_EQ(nl.fnWechselEingabe(&nl.m_Gruppe), 1);
  EXPECT_DOUBLE_EQ(nl.m_A1.m_dWert, 200.0);
  EXPECT_DOUBLE_EQ(nl.m_A2.m_dWert, 30000.0);
  // Group 1 brings its own characteristics, while group 6 leaves the numbers as they are and marks
  // them as entered by the user.
  nl.m_Gruppe.m_nWert = 6;
  nl.fnWechselEingabe(&nl.m_Gruppe);
  EXPECT_DOUBLE_EQ(nl.m_A1.m_dWert, 200.0);
  EXPECT_EQ(nl.m_A1.m_nStatus, CWerte::STATUS_BENUTZER);
  nl.m_A0.m_dWert = 10.0;
  // The status follows from comparing the number with the proposal, so the value has to be
  // assigned before this call: 10 equals the proposal and 12 does not.
  nl.fnWechselEingabe(&nl.m_A0);
  EXPECT_EQ(nl.m_A0.m_nStatus, CWerte::STATUS_VORSCHLAG);
  nl.m_A0.m_dWert = 12.0;
  nl.fnWechselEingabe(&nl.m_A0);
  EXPECT_EQ(nl.m_A0.m_nStatus, CWerte::STATUS_BENUTZER);
  EXPECT_EQ(nl.BestimmeGroesse(0), -1) << "no module at the position";
}

TEST(SecondaryAir, OutputStatesRemovalAndArchive) {
  ProfilScope profil;
  CNebenLuft nl;
  CObjektArray leer;
  int zeile = 0;
  // Without any calculated state the output is a single line that says so.
  nl.Ausgabe(leer, zeile);
  ASSERT_EQ(leer.GetSize(), 1);
  EXPECT_EQ(dynamic_cast<CAusgabeZeile*>(leer.GetAt(0))->m_strText, "Nebenluftvorrichtung (nicht aktiv !)");

  nl.SetzeFolgeQuerschnitt(0.02);
  CAbgasZustand g = Gas(0.02, 150.0);
  nl.Berechnen(&g, BZ_VOLLLAST | BZ_NEBENLUFT, -1, nullptr, 0);
  // The second state runs at part load so that it can be recognised by its flags after the first
  // one is removed.
  nl.Berechnen(&g, BZ_TEILLAST | BZ_NEBENLUFT, 1, nullptr, 0);
  CObjektArray liste;
  nl.Ausgabe(liste, zeile);
  // One heading, then 16 lines for each of the two states.
  EXPECT_EQ(liste.GetSize(), 1 + 2 * 16);
  CNebenLuft kopie;
  structure_support::Rundreise(nl, kopie);
  EXPECT_EQ(kopie, nl);
  ASSERT_NE(kopie.GetErgebnis(1, 1), nullptr);
  EXPECT_DOUBLE_EQ(kopie.GetErgebnis(1, 1)->m_dT, nl.GetErgebnis(1, 1)->m_dT);
  EXPECT_EQ(kopie.GetErgebnis(0, 1)->m_strText, nl.GetErgebnis(0, 1)->m_strText);
  CWDouble pe, mnl, tB, tA;
  nl.GetWerte(false, pe, mnl, tB, tA);
  // The value is taken from the latest state, here index 1, and from variant 1.
  EXPECT_DOUBLE_EQ(tA.m_dWert, nl.GetErgebnis(1, 1)->m_dT);
  nl.EntferneZustand(0);
  EXPECT_EQ(nl.GetLetzterZustand(), 0);
  // The part-load state has moved from index 1 to index 0.
  EXPECT_EQ(nl.GetErgebnis(0, 0)->m_nFlags & BZ_TEILLAST, BZ_TEILLAST);
  nl.EntferneLetztenZustand();
  EXPECT_EQ(nl.GetLetzterZustand(), -1);
  nl.EntferneLetztenZustand();  // nothing left: no effect
  EXPECT_EQ(nl.GetLetzterZustand(), -1);
}

// --- exhaust-air opening ---------------------------------------------------------------------

TEST(ExhaustAir, OpeningGeometryAndDensity) {
  ProfilScope profil;
  CAbgasAbluft ab;
  ab.BerechneOeffnung();  // rectangle 0.1 m × 0.15 m
  // A = 0.1 · 0.15 = 0.015 m², U = 2 · (0.1 + 0.15) = 0.5 m and D_h = 4 · A / U = 0.12 m.
  EXPECT_NEAR(ab.m_A.m_dWert, 0.015, 1e-12);
  EXPECT_NEAR(ab.m_U.m_dWert, 0.5, 1e-12);
  EXPECT_NEAR(ab.m_Dh.m_dWert, 0.12, 1e-12);
  ab.m_QForm.m_nWert = QFORM_QUADRAT;
  ab.BerechneOeffnung();
  EXPECT_NEAR(ab.m_Dh.m_dWert, 0.1, 1e-12) << "a square takes its edge from a";
  ab.m_QForm.m_nWert = QFORM_RUND;
  // For a round opening D_h is an input and the area follows from it, π · 0.2² / 4. For the other
  // two shapes D_h is a result and is overwritten.
  ab.m_Dh.m_dWert = 0.2;
  ab.BerechneOeffnung();
  EXPECT_NEAR(ab.m_A.m_dWert, 0.0314159, 1e-6);

  // Reference values of the opening: t_L = 20 °C, p_L = 101325 Pa -> ρ_A = 1.20015 kg/m³,
  // m_A = 0.01 kg/s -> V_A = 29.996 m³/h and v_A = 0.55549 m/s in the 0.015 m² rectangle.
  CAufBauE aufbau;
  aufbau.m_Grunddaten.m_dAktDruck = 101325.0;
  // A fresh object, because ab is round by now and the reference values belong to the default
  // rectangle.
  CAbgasAbluft r;
  r.m_pAufBau = &aufbau;
  r.m_Tl.m_dWert = 20.0;
  r.m_MNL.m_dWert = 0.01;
  r.SetzeFolgeQuerschnitt(0.02);
  CNebWerte w;
  r.BerechneBeimischung(w, Gas(0.02, 150.0), 0);
  // For this opening m_dPE carries the volume flow in m³/h, not a pressure: 0.01 / 1.20015 · 3600
  // = 29.996.
  EXPECT_NEAR(w.m_dPE, 29.996, 5e-4);
  EXPECT_NEAR(w.m_dCp, 1012.12, 1e-9);
  EXPECT_TRUE(std::isfinite(w.m_dPNL));
}

TEST(ExhaustAir, CheckByShapeUnitsAndArchive) {
  ProfilScope profil;
  CAbgasAbluft ab;
  ab.m_a.m_dWert = 5.0;
  ab.m_b.m_dWert = 5.0;
  ab.m_Dh.m_dWert = 0.0;
  std::string text;
  EXPECT_NE(ab.fnPlausi(&text, nullptr), 0);
  EXPECT_NE(text.find("lichte Weite"), std::string::npos) << text;
  ab.m_QForm.m_nWert = QFORM_RUND;
  ab.m_Dh.m_dWert = 0.2;
  // a and b still hold the 5.0 that failed before, so the zero shows that they are left out for
  // this shape.
  EXPECT_EQ(ab.fnPlausi(&text, nullptr), 0) << "a round opening checks only D_h";
  ab.m_a.m_nEinheit = EH_CM;
  // The unit set on one dimension is spread to the others only by this call.
  ab.fnEinheitChanged(&ab.m_a);
  EXPECT_EQ(ab.m_Dh.m_nEinheit, EH_CM);
  EXPECT_EQ(ab.m_b.m_nEinheit, EH_CM);
  EXPECT_EQ(ab.GetVolumenstromText(), "*");
  CObjektArray liste;
  int zeile = 0;
  ab.Ausgabe(liste, zeile);
  EXPECT_EQ(dynamic_cast<CAusgabeZeile*>(liste.GetAt(0))->m_strText, "Abluftöffnung (nicht aktiv !)");

  ab.m_Tl.m_dWert = 18.0;
  ab.m_nEingabeStatus = 2;
  CAbgasAbluft kopie;
  structure_support::Rundreise(ab, kopie);
  EXPECT_EQ(kopie, ab);
  EXPECT_EQ(kopie.m_nEingabeStatus, 2);
  CAbgasAbluft zugewiesen;
  zugewiesen = ab;
  EXPECT_EQ(zugewiesen, ab);
}

TEST(ExhaustAir, PrintLinesBeforeAndAfterACalculation) {
  ProfilScope profil;
  CAbgasAbluft ab;
  CObjektArray liste;
  int zeile = 0;
  ab.ErzeugeDruckzeilen(zeile, liste);
  ASSERT_GE(liste.GetSize(), 8);
  auto text = [&](int i) { return dynamic_cast<CAusgabeZeile*>(liste.GetAt(i)); };
  EXPECT_EQ(text(1)->m_strWert1, "rechteckig");
  EXPECT_EQ(text(7)->m_strText, "Abluftvolumenstrom");
  EXPECT_EQ(text(7)->m_strWert1, "*") << "no volume flow before a calculation";
  ab.SetzeFolgeQuerschnitt(0.02);
  CAbgasZustand g = Gas(0.02, 150.0);
  ab.Berechnen(&g, BZ_VOLLLAST | BZ_NEBENLUFT, -1, nullptr, 0);
  CObjektArray nachher;
  ab.ErzeugeDruckzeilen(zeile, nachher);
  EXPECT_NE(dynamic_cast<CAusgabeZeile*>(nachher.GetAt(7))->m_strWert1, "*");
  EXPECT_NE(ab.GetVolumenstromText(), "*");
}

// --- exhaust-air valve ---------------------------------------------------------------------------

// Reference: V = 40 m³/h, t_L = 15 °C, p_L = 101325 Pa, R_L = 287 J/(kg·K): ρ_L = 1.22523 kg/m³,
// m = 0.0136136 kg/s; d = 0.1 m: v = 1.41471 m/s; ζ = 10, S_E = 1.5: P_E = 18.39 Pa.
TEST(ExhaustValve, ValveFlowAndOwnLoss) {
  ProfilScope profil;
  CAufBauE aufbau;
  aufbau.m_Grunddaten.m_dAktDruck = 101325.0;
  aufbau.m_Grunddaten.m_R.m_dWert = 287.0;
  CAbluftVentil v;
  v.m_pAufBau = &aufbau;
  v.m_dD1 = 0.1;
  v.m_Zeta1.m_dWert = 10.0;
  CAbgasZustand g = Gas(0.02, 150.0);
  // Works on the passed state itself: g afterwards carries the air of the valve in its mass flow
  // and the lower temperature. The volume flow of 40 m³/h and the 15 °C of the reference are not
  // set here and so come from the defaults.
  v.Berechne(g, 0.03, 0, -1);
  const CNebWerte* r = v.GetErgebnis(1, 0);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->m_dMNL, 0.0136136, 1e-7);
  EXPECT_NEAR(r->m_dPE, 18.39, 5e-3);
  EXPECT_NEAR(g.m_dMassenstrom, 0.02 + 0.0136136, 1e-7);
  EXPECT_LT(g.Gas(0).m_dT, 150.0);
  EXPECT_EQ(v.GetErgebnis(3, 0)->m_dMNL, 0.0) << "no second valve";
  // The sum for a state joins the valve's own loss and m_dPNL; the absent second valve adds
  // nothing.
  EXPECT_NEAR(v.GetErgebnisSumme(0), r->m_dPE + r->m_dPNL, 1e-12);

  v.m_bZweites = 1;
  v.m_dD2 = 0.1;
  v.m_Zeta2.m_dWert = 10.0;
  // A new gas state is needed, because g already contains the air of the first valve.
  CAbgasZustand g2 = Gas(0.02, 150.0);
  v.Berechne(g2, 0.03, 0, 1);
  EXPECT_NEAR(g2.m_dMassenstrom, 0.02 + 2 * 0.0136136, 1e-7) << "the second valve mixes into the first's result";
  // The second valve starts from gas that the first one has cooled, so its mixed temperature must
  // be lower.
  EXPECT_LT(v.GetErgebnis(3, 1)->m_dT, v.GetErgebnis(1, 1)->m_dT);
}

TEST(ExhaustValve, MissingDiameterFailsTheCheckWithoutNaN) {
  ProfilScope profil;
  CAbluftVentil v;
  v.m_Zeta1.m_dWert = 20.0;
  CAbgasZustand g = Gas(0.02, 150.0);
  // The diameter is still at its default, and a velocity over an area of zero would not be finite.
  // The calculation has to survive this because it can run before the check has rejected the
  // entry.
  v.Berechne(g, 0.03, 0, -1);
  EXPECT_TRUE(std::isfinite(v.GetErgebnis(1, 0)->m_dPE));
  EXPECT_TRUE(std::isfinite(g.Gas(0).m_dT));
  std::string text;
  EXPECT_NE(v.fnPlausi(&text, nullptr), 0);
  EXPECT_NE(text.find("Anschlussdurchmesser"), std::string::npos);
  EXPECT_EQ(v.m_nEingabeStatus, CQUARNBase::EINGABE_FEHLER);
  v.m_dD1 = 0.1;
  EXPECT_EQ(v.fnPlausi(&text, nullptr), 0);
  EXPECT_EQ(v.m_nEingabeStatus, CQUARNBase::EINGABE_BESTAETIGT);
  v.m_Zeta1.m_dMin = 20.0;
  v.fnGetVorschlag(&v.m_Zeta1);
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dWert, 20.0);
}

TEST(ExhaustValve, ArchiveAndCopy) {
  ProfilScope profil;
  CAbluftVentil v;
  // Asking for a state that was never calculated yields zero.
  EXPECT_DOUBLE_EQ(v.GetErgebnisSumme(1), 0.0);
  v.m_dD1 = 0.08;
  v.m_Zeta1.m_dWert = 30.0;
  // The umlaut makes the round trip cover text outside ASCII too.
  v.m_Bezeichnung1.m_strWert = "Ventil ä";
  CAbgasZustand g = Gas(0.02, 150.0);
  v.Berechne(g, 0.03, 0, -1);
  v.Berechne(g, 0.03, 0, 1);
  CAbluftVentil k;
  structure_support::Rundreise(v, k);
  EXPECT_EQ(k, v);
  EXPECT_EQ(k.GetLetzterZustand(), 1);
  // Equality does not cover the results, as the copy below shows, so the stored states are
  // compared separately.
  EXPECT_DOUBLE_EQ(k.GetErgebnis(1, 1)->m_dPNL, v.GetErgebnis(1, 1)->m_dPNL);
  CAbluftVentil c(v);
  EXPECT_EQ(c, v);
  EXPECT_EQ(c.GetLetzterZustand(), -1) << "results are not copied";
}

// --- installation rooms --------------------------------------------------------------------------

TEST(Room, ManualPressureAndExchangeFile) {
  ProfilScope profil;
  CAufRaum raum;
  raum.m_ZuluftArt.m_nWert = CAufRaum::ZULUFT_MANUELL;
  raum.m_Foerderdruck.m_dWert = 7.5;
  EXPECT_DOUBLE_EQ(raum.GetPL(Gas(0.02, 150.0), nullptr), 7.5);

  const std::string datei = profil.Datei("austausch.ini");
  // The stream is a temporary: it is closed at the end of the statement, so the text is on disk
  // before the import reads it. Each new stream also replaces the former content.
  std::ofstream(datei) << "[Verbrennunsgluftzufuhr-1]\nElement=Öffnung ins Freie\n";
  raum.ImportAustausch(datei);
  EXPECT_EQ(raum.m_ZuluftArt.m_nWert, 0);
  // The import overwrites the 7.5 Pa entered by hand with the value that belongs to the new kind
  // of supply.
  EXPECT_DOUBLE_EQ(raum.m_Foerderdruck.m_dWert, 3.0);
  std::ofstream(datei) << "[Verbrennunsgluftzufuhr-1]\nElement=Sonstiges\n";
  raum.ImportAustausch(datei);
  EXPECT_EQ(raum.m_ZuluftArt.m_nWert, 1);
  EXPECT_DOUBLE_EQ(raum.m_Foerderdruck.m_dWert, 4.0);
  std::ofstream(datei) << "[Verbrennunsgluftzufuhr-1]\nElement=Verbrennungsluftzuleitung\nQuerschnitt=600.0\n"
                          "Querschnittsform=Rechteckig\nLänge=2.5\n";
  raum.ImportAustausch(datei);
  EXPECT_EQ(raum.m_ZuluftArt.m_nWert, 3);
  // The file gives only the area and the shape, so the sides are derived: 600 cm² = 0.06 m² = 0.2
  // m · 0.3 m.
  EXPECT_NEAR(raum.m_Leitung.m_a.m_dWert, 0.2, 1e-9);
  EXPECT_NEAR(raum.m_Leitung.m_b.m_dWert, 0.3, 1e-9);
  EXPECT_NEAR(raum.m_Leitung.m_L.m_dWert, 2.5, 1e-9) << "numbers use '.' whatever the locale";
}

TEST(Room, DefaultDuctFromFirstHeatGenerator) {
  ProfilScope profil;
  // The document answers with the address of this number, not its value, so it must outlive every
  // query.
  static double m = 0.01;
  DokumentScope doc({{DQ_MASSENSTROM_VOLLAST, reinterpret_cast<std::intptr_t>(&m)}});
  CAufRaum raum;
  doc.Verbinde(raum);
  raum.SetLeitungVorgabe();
  EXPECT_EQ(raum.m_ZuluftArt.m_nWert, 3);
  EXPECT_DOUBLE_EQ(raum.m_Leitung.m_Dh.m_dWert, 0.11);
  EXPECT_DOUBLE_EQ(raum.m_Leitung.m_L.m_dWert, 1.0);
  EXPECT_NEAR(raum.m_Leitung.m_A.m_dWert, phys::kPi * 0.11 * 0.11 / 4, 1e-9);
}

TEST(Room, ArchiveWithAndWithoutDuct) {
  ProfilScope profil;
  CAufRaum a;
  a.m_Foerderdruck.m_dWert = 6.0;
  a.m_ZuluftArt.m_nWert = 3;
  a.m_Leitung.m_L.m_dWert = 4.0;
  a.m_nEingabeStatus = 1;
  CAufRaum b;
  structure_support::Rundreise(a, b);
  EXPECT_EQ(a, b);
  CAufRaum c;
  // The file name marks the archive as a legacy one, even though the version passed is the current
  // one. The pressure is still read, but the duct keeps its defaults.
  structure_support::Rundreise(a, c, DOKUMENT_VERSION_AKTUELL, "projekt.spd");
  EXPECT_DOUBLE_EQ(c.m_Foerderdruck.m_dWert, 6.0);
  EXPECT_NE(c.m_Leitung.m_L.m_dWert, 4.0) << "a legacy archive has no duct part";
  CAufRaum d(a);
  EXPECT_EQ(d, a);
}

TEST(Room, MultipleOccupancyRoom) {
  ProfilScope profil;
  CAufRaum_MF r;
  r.m_dStrom1 = 0.0;
  r.m_dStrom2 = 0.02;
  EXPECT_DOUBLE_EQ(r.BerechnePotenzwert(), 0.0) << "no reference flow: no division by zero";
  r.m_dStrom1 = r.m_dStrom2 = 0.02;
  EXPECT_DOUBLE_EQ(r.BerechnePotenzwert(), r.m_Foerderdruck.m_dWert);
  r.m_dStrom2 = 0.04;
  // The pressure grows with the flow ratio to the power 1.5: 0.04 / 0.02 = 2, so 4 · 2.828 = 11.31
  // Pa.
  EXPECT_NEAR(r.BerechnePotenzwert(), 4.0 * std::pow(2.0, 1.5), 1e-12);
  r.m_RaumArt.m_nWert = 0;
  r.fnGetVorschlag(&r.m_Foerderdruck);
  EXPECT_DOUBLE_EQ(r.m_Foerderdruck.m_dWert, 3.0);
  r.m_Foerderdruck.m_dWert = 5.0;
  EXPECT_EQ(r.fnWechselEingabe(&r.m_Foerderdruck), 1);
  EXPECT_DOUBLE_EQ(r.m_Foerderdruck.m_dWert, 5.0);
  EXPECT_EQ(r.m_Foerderdruck.m_nStatus, CWerte::STATUS_BENUTZER);
  r.m_nBelegung = 2;
  r.m_bEineGruppe = 1;
  CAufRaum_MF k;
  structure_support::Rundreise(r, k);
  EXPECT_EQ(k.m_nBelegung, 2);
  EXPECT_DOUBLE_EQ(k.m_Foerderdruck.m_dWert, 5.0);
  // Copied by hand before the comparison, so the equality says nothing about whether the archive
  // carries the group.
  k.m_nRaumGruppe = r.m_nRaumGruppe;
  EXPECT_EQ(k, r);

  CObjektArray raeume;
  SetAufRaumMFAnzahl(raeume, 3, 0, -1);
  EXPECT_EQ(raeume.GetSize(), 3);
  SetAufRaumMFAnzahl(raeume, 1, 1, -1);
  EXPECT_EQ(raeume.GetSize(), 3) << "keep flag";
  // Marks the last room so that it can be followed: removing place 0 must shift it from index 2 to
  // 1, where merely cutting the end would lose it.
  dynamic_cast<CAufRaum_MF*>(raeume.GetAt(2))->m_nPlatz = 9;
  SetAufRaumMFAnzahl(raeume, 2, 0, 0);
  ASSERT_EQ(raeume.GetSize(), 2);
  EXPECT_EQ(dynamic_cast<CAufRaum_MF*>(raeume.GetAt(1))->m_nPlatz, 9);
}

}  // namespace
