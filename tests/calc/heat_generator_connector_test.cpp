// Heat generator: the transition from the connector into the module below, the connector's loss
// and the correction of the remembered mass flow between the stages of a multiple occupancy.
//
// ζ hand values from the area-ratio tables of the resistance list (EN 13384-1 Table B.8): sudden
// enlargement at A1/A2 = 0.5 → 0.3; conical enlargement of 30° at A1/A2 ≥ 0.5 → 0.21.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc_test_support.h"
#include "pipe_test_support.h"

namespace {

// A connecting piece hangs below the heat generator (query 70), single occupancy.
testsupport::DocumentQueryScope MitVerbindungsstueck() {
  static int verbindung = 1;
  return testsupport::DocumentQueryScope([](int code, std::intptr_t, std::intptr_t) -> std::intptr_t {
    return code == DQ_VERBINDUNG_VON ? reinterpret_cast<std::intptr_t>(&verbindung) : 0;
  });
}

}  // namespace

TEST(Anschlussstutzen, TransitionZetaByTheNeighboursFittingKind) {
  auto scope = MitVerbindungsstueck();
  struct Fall {
    int art;
    double zeta, winkel;
    double erwartet;
  } faelle[] = {
      {CZeta::UEBERGANG_PLOETZLICH, 0.0, 0.0, 0.3},
      {CZeta::UEBERGANG_KONISCH, 0.0, 30.0, 0.21},
      {CZeta::UEBERGANG_EINGABE, 0.45, 0.0, 0.45},
      {3, 0.9, 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.art);
    CWaerme w;
    scope.Verbinde(w);
    w.m_Flaeche.m_dWert = 0.01;
    w.SetzeFolgeQuerschnitt(0.02);
    int art = f.art;
    double zeta = f.zeta, winkel = f.winkel;
    w.m_Zeta.m_nAnschlussArt = 7;
    w.TauscheAnschluss(art, zeta, winkel);
    EXPECT_EQ(art, 7);  // the own fitting goes back to the neighbour
    w.BerechneStutzenUebergang();
    EXPECT_NEAR(w.m_dZetaStutzen, f.erwartet, 1e-12);
    EXPECT_EQ(w.m_ZetaStutzen.m_dWert, w.m_dZetaStutzen);
  }
}

TEST(Anschlussstutzen, WithoutAConnectingPieceNoTransitionIsCounted) {
  testsupport::DocumentQueryScope keine([](int, std::intptr_t, std::intptr_t) -> std::intptr_t { return 0; });
  CWaerme w;
  keine.Verbinde(w);
  w.m_Flaeche.m_dWert = 0.01;
  w.SetzeFolgeQuerschnitt(0.02);
  int art = CZeta::UEBERGANG_PLOETZLICH;
  double zeta = 0.0, winkel = 0.0;
  w.TauscheAnschluss(art, zeta, winkel);
  w.BerechneStutzenUebergang();
  EXPECT_EQ(w.m_dZetaStutzen, 0.0);
}

TEST(Anschlussstutzen, ConnectorLossIntoAWiderModule) {
  pipetest::TestDokument doc;
  auto scope = MitVerbindungsstueck();
  CWaerme w;
  w.m_pAufBau = &doc.aufbau;
  scope.Verbinde(w);
  w.m_Flaeche.m_dWert = 0.01;
  w.m_Dh.m_dWert = 0.113;
  w.SetzeFolgeQuerschnitt(0.02);
  int art = CZeta::UEBERGANG_PLOETZLICH;
  double zeta = 0.0, winkel = 0.0;
  w.TauscheAnschluss(art, zeta, winkel);
  w.BerechneStutzenUebergang();
  CRechnen r(&doc.aufbau.GetGrunddaten());
  // ρ = p_L/(R·T), w = m/(A·ρ), loss = S_E·ζ·ρ/2·w² (no connector length).
  const double pL = doc.aufbau.GetGrunddaten().GetLuftdruck();
  const double rho = pL / (290.0 * (150.0 + 273.15));
  const double wv = 0.01 / (0.01 * rho);
  const double se = doc.aufbau.GetGrunddaten().GetSE();
  EXPECT_NEAR(w.BerechneStutzenVerlust(r, 290.0, 150.0, 0.01), se * 0.3 * rho / 2.0 * wv * wv, 1e-9);
  // A narrower module below: no connector loss.
  w.SetzeFolgeQuerschnitt(0.005);
  EXPECT_EQ(w.BerechneStutzenVerlust(r, 290.0, 150.0, 0.01), 0.0);
  EXPECT_EQ(r.m_PR.m_dWert, 0.0);
}

TEST(Massenstromkorrektur, FollowsTheDraughtBalanceOrFallsBack) {
  CWaerme w;
  w.m_MVL.m_dWert = 0.01;
  w.m_ZustaendeOhne.resize(1);
  w.m_ZustaendeMit.resize(1);
  CWaerme::CZustand& r = w.m_ZustaendeOhne[0];
  r.mNenn = 0.01;
  r.rechnen.m_dMassenstrom = 0.01;
  r.pw = 5.0;
  r.pGesamt = 10.0;

  // Balanced within 2 Pa: nothing changes.
  w.m_MIteration = 0.123;
  r.pz = 11.5;
  w.KorrigiereMassenstrom(CWaerme::LAST_BETRIEB, 0);
  EXPECT_EQ(w.m_MIteration, 0.123);

  // Without curves the draught cannot be inverted: half the flow in operation, 1e-9 out of it.
  r.pz = 20.0;
  w.KorrigiereMassenstrom(CWaerme::LAST_BETRIEB, 0);
  EXPECT_DOUBLE_EQ(w.m_MIteration, 0.005);
  r.inBetrieb = 0;
  w.KorrigiereMassenstrom(CWaerme::LAST_BETRIEB, 0);
  EXPECT_EQ(w.m_MIteration, 1e-9);
  r.inBetrieb = 1;

  // A purely quadratic curve p = 10·(m/m_ref)²: the appliance may take 20 − (10 − 5) = 15 Pa,
  // so m = √1.5 · m_ref.
  w.m_Kennlinie.SetArt(0);
  for (CWDouble& b : w.m_Kennlinie.m_Satz[CWRZKennlinie::SATZ_VOLLLAST].m_B) b.m_dWert = 0.0;
  w.m_Kennlinie.m_Satz[CWRZKennlinie::SATZ_VOLLLAST].m_B[2].m_dWert = 10.0;
  w.KorrigiereMassenstrom(CWaerme::LAST_BETRIEB, 0);
  EXPECT_NEAR(w.m_MIteration, std::sqrt(1.5) * 0.01, 1e-12);

  // A state without records and a state without any mass flow leave the value alone.
  w.m_MIteration = 0.5;
  w.KorrigiereMassenstrom(CWaerme::LAST_BETRIEB, 3);
  r.rechnen.m_dMassenstrom = 0.0;
  w.m_MIteration = 0.0;
  w.KorrigiereMassenstrom(CWaerme::LAST_BETRIEB, 0);
  EXPECT_EQ(w.m_MIteration, 0.0);
}
