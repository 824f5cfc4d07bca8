// Combustion-air duct: friction, pressure loss, result records, checks, value lines, archive.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/calc_failure.h"
#include "calc/combustion_air_duct.h"
#include "calc/gas_state.h"
#include "calc/installation_structure.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "foundation/value_context.h"
#include "tests/calc/air_supply_test_support.h"

namespace {

// Colebrook-White solved to machine precision by plain fixed-point iteration (independent of the
// duct's own loop and its 5-decimal stop rule).
double Colebrook(double re, double r, double d) {
  // Any positive start value will do. It must not be zero, because λ stands under a root in the
  // denominator.
  double l = 0.02;
  // A fixed number of rounds without a stop rule, so the reference cannot share an early stop with
  // the duct's loop.
  for (int i = 0; i < 200; ++i) {
    // x is 1/√λ, hence λ = 1/x² in the next step. r and d must be in the same unit, here metres.
    const double x = -2 * std::log10(2.51 / (re * std::sqrt(l)) + r / 3.71 / d);
    l = 1 / (x * x);
  }
  return l;
}

// A round duct with its structure. aufbau is declared before luft because luft is built with its
// address, and members are created in the order of declaration.
struct RundeLeitung {
  CAufBauE aufbau;
  CVerbLuft luft{&aufbau};
  RundeLeitung(double d, double l, double r) {
    // Air pressure in Pa. The density, and with it speed and loss, is formed from it.
    aufbau.m_Grunddaten.m_dAktDruck = 96000.0;
    luft.m_QForm.m_nWert = 0;
    luft.m_Dh.m_dWert = d;
    // Area and perimeter are entered along with the diameter so that the three agree: d = 0.1
    // gives about 0.00785 m² and 0.314 m.
    luft.m_A.m_dWert = phys::kPi / 4 * d * d;
    luft.m_U.m_dWert = phys::kPi * d;
    luft.m_L.m_dWert = l;
    luft.m_r.m_dWert = r;
  }
};

}  // namespace

TEST(CombustionAirDuct, FrictionMatchesColebrookAndRaisesLaminarReynolds) {
  CVerbLuft luft;
  luft.m_Dh.m_dWert = 0.1;
  // Converged values agree with the exact solution to the loop's 5-decimal stop rule.
  for (double re : {5000.0, 20000.0, 1e5, 1e6}) {
    // Starts as false, so a true afterwards can only come from the function.
    bool ok = false;
    // A diameter of 0.0 stands for the duct's own, 0.1 m here.
    EXPECT_NEAR(luft.BerechneRohrreibung(re, 0.001, 0.0, &ok), Colebrook(re, 0.001, 0.1), 2e-5) << re;
    EXPECT_TRUE(ok);
  }
  // Below 2300 the flow is treated as at 2300.
  EXPECT_DOUBLE_EQ(luft.BerechneRohrreibung(1000, 0.001, 0.0), luft.BerechneRohrreibung(2300, 0.001, 0.0));
  // An explicit diameter overrides the duct's own.
  EXPECT_NEAR(luft.BerechneRohrreibung(1e5, 0.0, 0.2), Colebrook(1e5, 0.0, 0.2), 2e-5);
}

TEST(CombustionAirDuct, FrictionThatCannotSettleIsReportedNotAnsweredWithTheStartValue) {
  CVerbLuft luft;
  luft.m_Dh.m_dWert = 0.1;
  bool ok = true;
  // A comparison with NaN is false, so a stop rule on the change of λ is never met. The flag must
  // turn false and λ must not be finite, or a caller could take the start value for a result.
  const double l = luft.BerechneRohrreibung(std::numeric_limits<double>::quiet_NaN(), 0.001, 0.0, &ok);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(std::isfinite(l));
  // A negative roughness has no Colebrook solution either.
  ok = true;
  // The roughness term is -1 / 3.71 / 0.1, about -2.7, and outweighs the Reynolds term, so the
  // logarithm has a negative argument.
  EXPECT_FALSE(std::isfinite(luft.BerechneRohrreibung(1e5, -1.0, 0.0, &ok)));
  EXPECT_FALSE(ok);
}

TEST(CombustionAirDuct, PressureLossOfARoundDuctAgreesWithHandCalculation) {
  RundeLeitung t(0.1, 5.0, 0.001);
  CAbgasZustand g;
  g.m_dLuftMassenstrom = 0.01;
  const double dp = t.luft.BerechneDruck(g, -1);

  // Ideal gas law with 288 J/(kg·K) at 15 °C: about 1.157 kg/m³.
  const double rho = 96000.0 / (288 * (15 + 273.15));
  const double a = phys::kPi / 4 * 0.01;
  const double w = 0.01 / a / rho;
  const double eta = 1.5e-5 + 4.7e-8 * 15 - 2e-11 * 225;
  // With w of about 1.10 m/s this gives roughly 8110, well above the 2300 limit.
  const double re = w * 0.1 * rho / eta;
  // λ is about 0.044, so the friction term is about 2.2 and the loss about 1.86 Pa. The leading
  // 1.2 is the safety factor S_E, checked below.
  const double hand = 1.2 * (5.0 * Colebrook(re, 0.001, 0.1) / 0.1) * rho / 2 * w * w;
  // The tolerance covers the duct's rounding to 0.01 Pa and its earlier stop in the friction loop.
  EXPECT_NEAR(dp, hand, 0.011);
  const CVerbLuftWerte* e = t.luft.GetErgebnis(0);
  ASSERT_NE(e, nullptr);
  EXPECT_NEAR(e->m_dRho, rho, 1e-12);
  EXPECT_NEAR(e->m_dW, w, 1e-12);
  EXPECT_DOUBLE_EQ(e->m_dM, 0.01);
  // The volume flow is kept in m³/h with one decimal: 31.12 becomes 31.1.
  EXPECT_DOUBLE_EQ(e->m_dV, RoundTo(0.01 / rho * 3600, 10));
  EXPECT_DOUBLE_EQ(t.luft.m_Se.m_dWert, 1.2);

  // A trouser piece doubles the air of the duct: the loss grows about fourfold.
  t.aufbau.m_Hosenstueck.m_nWert = 1;
  const double doppelt = t.luft.BerechneDruck(g, -1);
  EXPECT_GT(doppelt, 3.5 * dp);
  // Twice the speed alone would give exactly four times the loss, but λ falls as the Reynolds
  // number rises, so the factor stays below 4.
  EXPECT_LT(doppelt, 4.0 * dp);
}

TEST(CombustionAirDuct, JunctionLossesEnterWithOrWithoutSafetyFactorBySign) {
  RundeLeitung t(0.1, 1.0, 0.001);
  CAbgasZustand g;
  g.m_dLuftMassenstrom = 0.01;
  // Loss without a junction. The checks below look at differences to it, so friction cancels out.
  const double ohne = t.luft.BerechneDruck(g, -1);

  // Straight passage: ζ_D = 0.35·(m2/m1)², always ≥ 0, so it counts with S_E.
  g.m_nAnschlussArt = CAbgasZustand::ANSCHLUSS_DURCHGANG;
  g.m_dLuftAnschluss[0] = 4.0;   // w_J
  g.m_dLuftAnschluss[1] = 1.1;   // ρ_J
  g.m_dLuftAnschluss[5] = 0.02;  // m1
  g.m_dLuftAnschluss[6] = 0.01;  // m2
  const double durchgang = t.luft.BerechneDruck(g, -1);
  // ζ_D = 0.35 · 0.5² = 0.0875, times the dynamic pressure of 8.8 Pa gives 0.77 Pa. With S_E it
  // adds about 0.92 Pa.
  const double dpD = 0.35 * 0.25 * 1.1 / 2 * 16;
  EXPECT_NEAR(t.luft.GetErgebnis(0)->m_DpD.m_dWert, dpD, 1e-12);
  EXPECT_NEAR(durchgang - ohne, 1.2 * dpD, 0.011);

  // Without a main flow there is no passage loss.
  g.m_dLuftAnschluss[5] = 0.0;
  // m1 is the divisor in ζ_D, so zero has to be caught before the division. Both values are then
  // exactly 0.
  t.luft.BerechneDruck(g, -1);
  EXPECT_EQ(t.luft.GetErgebnis(0)->m_ZetaD.m_dWert, 0.0);
  EXPECT_EQ(t.luft.GetErgebnis(0)->m_DpD.m_dWert, 0.0);

  // Branch at 0° with a small branch flow: ζ_A < 0, counted without S_E.
  g.m_nAnschlussArt = CAbgasZustand::ANSCHLUSS_ABZWEIG;
  g.m_dAnschlussWert = 0.0;
  g.m_dLuftAnschluss[3] = 0.01;  // A_1
  g.m_dLuftAnschluss[4] = 0.01;  // A_2
  g.m_dLuftAnschluss[5] = 0.02;
  g.m_dLuftAnschluss[6] = 0.01;  // x = 0.5, y = 1
  const double abzweig = t.luft.BerechneDruck(g, -1);
  // The factors are 0.25 and about 0.722, so ζ_A is about 0.18 and the loss about 1.59 Pa. Being
  // positive, it enters the total with the factor 1.2.
  const double zetaA = (1 - 2 * 0.5 + 0.25) * (1 - 0.3 * std::pow(0.5, 0.11));
  const double dpA = zetaA * 1.1 / 2 * 16;
  EXPECT_NEAR(t.luft.GetErgebnis(0)->m_ZetaA.m_dWert, zetaA, 1e-12);
  EXPECT_NEAR(abzweig - ohne, 1.2 * dpA, 0.011);
}

TEST(CombustionAirDuct, NegativeJunctionLossIsNotMultipliedBySafetyFactor) {
  RundeLeitung t(0.1, 1.0, 0.001);
  CAbgasZustand g;
  g.m_dLuftMassenstrom = 0.01;
  const double ohne = t.luft.BerechneDruck(g, -1);
  // At 90° the first factor is 1 + (x·y)² > 0; the second, 1 - 0.3·x^0.11·y^0.27, turns negative
  // for a large area ratio: x = 1, y = 200.
  g.m_nAnschlussArt = CAbgasZustand::ANSCHLUSS_ABZWEIG;
  g.m_dAnschlussWert = 90.0;
  g.m_dLuftAnschluss[0] = 1.0;
  g.m_dLuftAnschluss[1] = 1.0;
  g.m_dLuftAnschluss[3] = 2.0;
  // The factors come to 40001 and about -0.254, so ζ_A is near -10170 and, at a dynamic pressure
  // of 0.5 Pa, the loss is near -5090 Pa.
  g.m_dLuftAnschluss[4] = 0.01;  // y = 200
  g.m_dLuftAnschluss[5] = 0.01;
  g.m_dLuftAnschluss[6] = 0.01;  // x = 1
  const double mit = t.luft.BerechneDruck(g, -1);
  const double dpA = t.luft.GetErgebnis(0)->m_DpA.m_dWert;
  ASSERT_LT(dpA, 0.0);
  // The negative loss must enter unchanged. Multiplied by 1.2 it would overstate the gain by about
  // 1000 Pa, far outside the tolerance.
  EXPECT_NEAR(mit - ohne, dpA, 0.011);
}

TEST(CombustionAirDuct, ResultRecordsFollowTheStateIndexes) {
  RundeLeitung t(0.1, 1.0, 0.001);
  CAbgasZustand g;
  g.m_dLuftMassenstrom = 0.01;
  // -1 writes record 0 and 0 writes it again, 1 adds record 1 and the second 1 overwrites it, 3
  // adds records 2 and 3.
  for (int i : {-1, 0, 1, 1, 3}) t.luft.BerechneDruck(g, i);
  ASSERT_EQ(t.luft.GetErgebnisAnzahl(), 4);
  // Record 2 was only created to fill the gap up to index 3, so its values stay zero.
  EXPECT_EQ(t.luft.GetErgebnis(2)->m_dDp, 0.0);
  EXPECT_EQ(t.luft.GetErgebnis(2)->m_dRho, 0.0);
  EXPECT_GT(t.luft.GetErgebnis(3)->m_dDp, 0.0);
  // A smaller index afterwards writes into the highest record.
  g.m_dLuftMassenstrom = 0.02;
  t.luft.BerechneDruck(g, 1);
  EXPECT_DOUBLE_EQ(t.luft.GetErgebnis(3)->m_dM, 0.02);
  EXPECT_DOUBLE_EQ(t.luft.GetErgebnis(1)->m_dM, 0.01);
  t.luft.ResetErgebnisse();
  EXPECT_EQ(t.luft.GetErgebnisAnzahl(), 0);
}

TEST(CombustionAirDuct, DuctWithoutAreaOrAirDataReportsNoSolution) {
  CAufBauE aufbau;
  CVerbLuft luft(&aufbau);
  CAbgasZustand g;
  g.m_dLuftMassenstrom = 0.01;
  // Unlike RundeLeitung, nothing sets a cross-section or an air pressure here. The mass flow is
  // given, so it cannot be the cause of the error.
  EXPECT_THROW(luft.BerechneDruck(g, -1), NoSolutionError);
}

TEST(CombustionAirDuct, CheckByShapeAndValueLines) {
  air_supply_support::ProfilScope profil;
  SetDecimalSeparator(",");
  CVerbLuft luft;
  luft.m_L.m_dWert = 3.5;
  luft.m_QForm.m_nWert = 3;  // oval: no dimension is checked
  // These zeros would be out of limits for the shapes that check them, so a result of 0 shows that
  // the oval skips them.
  luft.m_a.m_dWert = luft.m_b.m_dWert = luft.m_Dh.m_dWert = 0.0;
  std::string text;
  EXPECT_EQ(luft.fnPlausi(&text, nullptr), 0);
  // The check also leaves its outcome in the duct: 1 after accepted input, 2 after rejected input.
  // The value lines below depend on it.
  EXPECT_EQ(luft.m_nEingabeStatus, 1);
  EXPECT_TRUE(text.empty());

  std::vector<std::string> labels, werte;
  int* cursor = nullptr;
  std::string label, wert, einheit;
  // A null cursor starts the walk. The call moves it on and returns 0 once no line is left.
  while (luft.GetWerteZeile(cursor, label, wert, einheit, 0, 0)) {
    labels.push_back(label);
    werte.push_back(wert);
  }
  ASSERT_EQ(labels.size(), 6u);
  EXPECT_EQ(labels[2], "lw2");
  EXPECT_EQ(labels[0], "L");
  EXPECT_NE(werte[0].find(','), std::string::npos) << werte[0];

  luft.m_QForm.m_nWert = 2;  // rectangular: a and b out of limits
  EXPECT_EQ(luft.fnPlausi(&text, nullptr), 2);
  EXPECT_EQ(luft.m_nEingabeStatus, 2);
  EXPECT_FALSE(text.empty());
  // The cursor goes back to null for a new walk, which ends at its first call because the last
  // check rejected the input.
  cursor = nullptr;
  EXPECT_EQ(luft.GetWerteZeile(cursor, label, wert, einheit, 0, 0), 0);

  luft.m_QForm.m_nWert = 0;  // round: D_h only
  luft.m_Dh.m_dWert = 0.1;
  // a and b are still zero, yet the round duct passes. Both output pointers may be null when only
  // the outcome matters.
  EXPECT_EQ(luft.fnPlausi(nullptr, nullptr), 0);
  // The separator is set outside this duct, so it is put back for the tests that follow.
  SetDecimalSeparator(".");
}

TEST(CombustionAirDuct, ProposalAndUnitReactions) {
  air_supply_support::ProfilScope profil;
  CVerbLuft luft;
  EXPECT_EQ(luft.m_Tl.m_nStatus, CWerte::STATUS_VORSCHLAG);
  EXPECT_DOUBLE_EQ(luft.m_Tl.m_dWert, 15.0);
  luft.m_Tl.m_dWert = 20.0;
  // Writing the value alone leaves the status as it was. This call marks it as the user's, and
  // fetching the proposal undoes both value and mark.
  EXPECT_EQ(luft.fnWechselEingabe(&luft.m_Tl), 1);
  EXPECT_EQ(luft.m_Tl.m_nStatus, CWerte::STATUS_BENUTZER);
  luft.fnGetVorschlag(&luft.m_Tl);
  EXPECT_DOUBLE_EQ(luft.m_Tl.m_dWert, 15.0);
  EXPECT_EQ(luft.m_Tl.m_nStatus, CWerte::STATUS_VORSCHLAG);

  luft.m_a.m_nEinheit = 0x0502;  // cm
  // The unit chosen for one dimension is passed on to the other two, so that all three are shown
  // alike.
  luft.fnEinheitChanged(&luft.m_a);
  EXPECT_EQ(luft.m_Dh.m_nEinheit, 0x0502);
  EXPECT_EQ(luft.m_b.m_nEinheit, 0x0502);
  // The next duct reads the stored unit.
  CVerbLuft neu;
  EXPECT_EQ(neu.m_Dh.m_nEinheit, 0x0502);
}

TEST(CombustionAirDuct, OutputBlockListsShapeFittingsAndFlows) {
  RundeLeitung t(0.1, 2.0, 0.001);
  t.luft.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 2;
  t.luft.m_Zeta.m_Eintrag[0].m_Bezeichnung.m_strWert = "Bogen 90°";
  t.luft.m_Zeta.m_Eintrag[0].m_Zeta.m_dWert = 0.6;
  CObjektArray liste;
  t.luft.ErzeugeAusgabe(7, liste);
  // heading, L, shape, diameter, r, t_L, S_E, fittings heading, one fitting; no flows yet.
  ASSERT_EQ(liste.GetSize(), 9);
  auto zeile = [&](int i) { return static_cast<CAusgabeZeile*>(liste.GetAt(i)); };
  EXPECT_EQ(zeile(0)->m_strText, "Verbrennungsluftleitung");
  EXPECT_EQ(zeile(0)->m_strNummer, "07.0.0");
  EXPECT_EQ(zeile(2)->m_strWert1, "rund");
  EXPECT_EQ(zeile(8)->m_strText, "Bogen 90°");

  CAbgasZustand g;
  g.m_dLuftMassenstrom = 0.01;
  t.luft.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 0;
  t.luft.BerechneDruck(g, -1);
  CObjektArray mitErgebnis;
  t.luft.ErzeugeAusgabe(1, mitErgebnis);
  // Setting the count to 0 drops the fitting and its heading, and the calculation adds two flow
  // lines, so the total is again 9.
  EXPECT_EQ(mitErgebnis.GetSize(), 9);  // + mass and volume flow, no fittings
  // Position 6 held S_E in the first list, so the mass flow comes ahead of it.
  EXPECT_EQ(static_cast<CAusgabeZeile*>(mitErgebnis.GetAt(6))->m_strText, "Zuluftmassenstrom");
}

TEST(CombustionAirDuct, ArchiveRoundTripAndOldFiles) {
  RundeLeitung t(0.125, 4.0, 0.002);
  t.luft.m_Tl.m_dWert = 5.0;
  t.luft.m_nEingabeStatus = 1;
  CAbgasZustand g;
  g.m_dLuftMassenstrom = 0.01;
  t.luft.BerechneDruck(g, -1);
  t.luft.BerechneDruck(g, 1);

  CVerbLuft kopie;
  air_supply_support::RundReise(t.luft, kopie);
  EXPECT_TRUE(kopie == t.luft);
  ASSERT_EQ(kopie.GetErgebnisAnzahl(), 2);
  EXPECT_DOUBLE_EQ(kopie.GetErgebnis(1)->m_dDp, t.luft.GetErgebnis(1)->m_dDp);
  EXPECT_DOUBLE_EQ(kopie.GetErgebnis(1)->m_dV, t.luft.GetErgebnis(1)->m_dV);
  // The record carries the air temperature it was calculated with, 5 °C as set above, not the
  // proposed 15.
  EXPECT_DOUBLE_EQ(kopie.GetErgebnis(1)->m_dT, 5.0);

  // A file of version 90 holds six numbers per record.
  plat::Archive alt("alt.jx1");
  // The old layout is written by hand, so the values must follow in the order in which the duct
  // reads them.
  for (CWerte* w :
       std::initializer_list<CWerte*>{&t.luft.m_L, &t.luft.m_Dh, &t.luft.m_a, &t.luft.m_b, &t.luft.m_QForm, &t.luft.m_A,
                                      &t.luft.m_U, &t.luft.m_r, &t.luft.m_Tl, &t.luft.m_Se, &t.luft.m_SummeZeta})
    w->Serialize(alt);
  t.luft.m_Zeta.Serialize(alt);
  alt << std::int32_t{1} << std::int32_t{0};
  // The last of the six, 3.25, is the pressure loss expected in the loaded record.
  for (double x : {1.8e-5, 20000.0, 0.03, 1.16, 2.5, 3.25}) alt << x;
  plat::Archive ein(alt.Bytes(), "alt.jx1");
  // Has to be set before reading, because the version decides how many numbers are taken per
  // record.
  ein.SetContentVersion(90);
  CVerbLuft geladen;
  geladen.Serialize(ein);
  EXPECT_TRUE(ein.AtEnd());
  ASSERT_EQ(geladen.GetErgebnisAnzahl(), 1);
  EXPECT_DOUBLE_EQ(geladen.GetErgebnis(0)->m_dDp, 3.25);
  // Mass flow and temperature are not among the six numbers and stay at zero.
  EXPECT_EQ(geladen.GetErgebnis(0)->m_dM, 0.0);
  EXPECT_EQ(geladen.GetErgebnis(0)->m_dT, 0.0);
}

TEST(CombustionAirDuct, DamagedRecordCountIsRefused) {
  CVerbLuft luft;
  plat::Archive aus("x");
  luft.Serialize(aus);
  std::string bytes = aus.Bytes();
  // The record count is the last 4 bytes of a duct without results: claim a million records.
  const std::int32_t viele = 1000000;
  // Overwrites the count in place, so the length stays the same and no record data follows.
  // Reading must end in an error, not in a list of a million records.
  bytes.replace(bytes.size() - 4, 4, reinterpret_cast<const char*>(&viele), 4);
  plat::Archive ein(bytes, "x");
  CVerbLuft ziel;
  EXPECT_THROW(ziel.Serialize(ein), plat::ArchiveError);
}

TEST(CombustionAirDuct, CopyTakesResultsAndCompareIgnoresThem) {
  RundeLeitung t(0.1, 1.0, 0.001);
  CAbgasZustand g;
  g.m_dLuftMassenstrom = 0.01;
  t.luft.BerechneDruck(g, -1);
  CVerbLuft kopie;
  kopie.KopiereVon(t.luft);
  EXPECT_TRUE(kopie == t.luft);
  EXPECT_EQ(kopie.GetErgebnisAnzahl(), 1);
  // The copy points to the same structure as its source and does not own one, so that structure
  // has to outlive the copy's use of it.
  EXPECT_EQ(kopie.m_pAufBau, &t.aufbau);
  EXPECT_EQ(kopie.m_pGrunddaten, nullptr);
  // One changed input value is enough to make the ducts unequal.
  kopie.m_r.m_dWert = 0.003;
  EXPECT_FALSE(kopie == t.luft);
}
