// ζ of the transitions between two cross-sections, as free functions over the area ratio and the
// cone angle, and the one place that files them into a resistance list by the transition's mode.
//
// Reference values: the area-ratio tables of the resistance list (EN 13384-1, Table B.8), read at
// their grid points and linearly between them, rounded to 0.01; tolerance 1e-9 on rounded values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/single_resistances.h"
#include "calc/transition_zeta.h"
#include "calc_test_support.h"

namespace {

struct Fall {
  double r, zeta;
};

TEST(TransitionZeta, SuddenTransitionsAtTheGridPointsAndBetween) {
  for (const Fall f :
       {Fall{0.0, 0.6}, Fall{0.2, 0.45}, Fall{0.4, 0.33}, Fall{0.5, 0.29}, Fall{0.8, 0.15}, Fall{1.0, 0.0}})
    EXPECT_NEAR(ZetaPloetzlicheVerengung(f.r), f.zeta, 1e-9) << f.r;
  for (const Fall f :
       {Fall{0.0, 1.0}, Fall{0.2, 0.7}, Fall{0.3, 0.55}, Fall{0.6, 0.2}, Fall{0.9, 0.05}, Fall{1.0, 0.0}})
    EXPECT_NEAR(ZetaPloetzlicheErweiterung(f.r), f.zeta, 1e-9) << f.r;
}

TEST(TransitionZeta, NoTransitionWithoutAChangeOfArea) {
  for (double r : {1.0, 1.5, 10.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(ZetaPloetzlicheVerengung(r), 0.0) << r;
    EXPECT_EQ(ZetaPloetzlicheErweiterung(r), 0.0) << r;
    EXPECT_EQ(ZetaKonischeVerengung(60, r), 0.0) << r;
    EXPECT_EQ(ZetaKonischeErweiterung(20, r), 0.0) << r;
  }
}

TEST(TransitionZeta, LossFallsAsTheAreasComeCloser) {
  double vorher[4] = {1e9, 1e9, 1e9, 1e9};
  for (double r = 0.05; r < 1.0; r += 0.05) {
    const double z[4] = {ZetaPloetzlicheVerengung(r), ZetaPloetzlicheErweiterung(r), ZetaKonischeVerengung(90, r),
                         ZetaKonischeErweiterung(30, r)};
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(z[i], 0.0) << i << " at " << r;
      EXPECT_LE(z[i], vorher[i] + 1e-12) << i << " at " << r;
      vorher[i] = z[i];
    }
  }
  // A cone loses less than the sudden change of the same areas.
  for (double r : {0.1, 0.3}) {
    EXPECT_LT(ZetaKonischeVerengung(60, r), ZetaPloetzlicheVerengung(r)) << r;
    EXPECT_LT(ZetaKonischeErweiterung(30, r), ZetaPloetzlicheErweiterung(r)) << r;
  }
}

TEST(TransitionZeta, ConesByAngle) {
  // Contraction at r = 0.25: 0.04 at 30°, 0.07 at 60°, 0.17 at 90°; 75° halfway; wider than 90
  // counts as 90.
  EXPECT_NEAR(ZetaKonischeVerengung(30, 0.25), 0.04, 1e-9);
  EXPECT_NEAR(ZetaKonischeVerengung(60, 0.25), 0.07, 1e-9);
  EXPECT_NEAR(ZetaKonischeVerengung(75, 0.25), 0.12, 1e-9);
  EXPECT_NEAR(ZetaKonischeVerengung(90, 0.25), 0.17, 1e-9);
  EXPECT_EQ(ZetaKonischeVerengung(120, 0.25), ZetaKonischeVerengung(90, 0.25));
  // Enlargement at r = 0.3 between the rows 10° and 15°: 0.1175 and 0.175 -> 0.14 at 12°; wider
  // than 60 counts as 60.
  EXPECT_NEAR(ZetaKonischeErweiterung(12, 0.3), 0.14, 1e-9);
  EXPECT_NEAR(ZetaKonischeErweiterung(40, 0.25), 0.62, 1e-9);
  EXPECT_EQ(ZetaKonischeErweiterung(80, 0.4), ZetaKonischeErweiterung(60, 0.4));
  // Wider cones lose more.
  double vorher = -1.0;
  for (double a = 10; a <= 60; a += 5) {
    const double z = ZetaKonischeErweiterung(a, 0.3);
    EXPECT_GE(z, vorher) << a;
    vorher = z;
  }
}

TEST(TransitionZeta, TableHelpers) {
  using zeta_tabelle::Linear;
  using zeta_tabelle::Stueckweise;
  EXPECT_DOUBLE_EQ(Linear(0, 1, 2, 3, 1), 2.0);
  EXPECT_DOUBLE_EQ(Linear(1, 5, 1, 7, 3), 5.0);  // no slope between equal x
  EXPECT_DOUBLE_EQ(Stueckweise({{0, 0}, {1, 1}, {2, 4}}, 1.5), 2.5);
  EXPECT_DOUBLE_EQ(Stueckweise({{0, 0}, {1, 1}, {2, 4}}, 3.0), 7.0);    // last segment extended
  EXPECT_DOUBLE_EQ(Stueckweise({{0, 0}, {1, 1}, {2, 4}}, -1.0), -1.0);  // first segment extended
}

// The resistance list files each mode the same way wherever the transition lies.
TEST(TransitionZeta, ModesFillTheEntryAndTheShownValue) {
  struct ModusFall {
    CZeta::Uebergang seite;
    int modus;
    double fVor, fNach, zeta;
    int typ;
    const char* text;
    std::int16_t statusWert;
  };
  const ModusFall faelle[] = {
      {CZeta::Uebergang::Verengung, CZeta::UEBERGANG_PLOETZLICH, 1.0, 0.5, 0.29, CZeta::TYP_VERENGUNG,
       "Übergang groß -> klein", CWerte::STATUS_VORSCHLAG},
      {CZeta::Uebergang::Erweiterung, CZeta::UEBERGANG_PLOETZLICH, 0.3, 1.0, 0.55, CZeta::TYP_ERWEITERUNG,
       "Übergang klein -> groß", CWerte::STATUS_VORSCHLAG},
      {CZeta::Uebergang::Verengung, CZeta::UEBERGANG_KONISCH, 1.0, 0.25, 0.07, CZeta::TYP_VERENGUNG_KONISCH,
       "Übergang konisch", CWerte::STATUS_VORSCHLAG},
      {CZeta::Uebergang::Erweiterung, CZeta::UEBERGANG_KONISCH, 0.5, 1.0, 0.28, CZeta::TYP_ERWEITERUNG_KONISCH,
       "Übergang konisch", CWerte::STATUS_VORSCHLAG},
      {CZeta::Uebergang::Verengung, CZeta::UEBERGANG_EINGABE, 1.0, 0.5, 0.8, CZeta::TYP_VERENGUNG,
       "Übergang, Zeta manuell", CWerte::STATUS_BENUTZER},
      {CZeta::Uebergang::Erweiterung, CZeta::UEBERGANG_EINGABE, 0.3, 1.0, 0.8, CZeta::TYP_ERWEITERUNG,
       "Übergang, Zeta manuell", CWerte::STATUS_BENUTZER},
  };
  for (const ModusFall& f : faelle) {
    SCOPED_TRACE(f.text);
    CZeta z;
    const bool erw = f.seite == CZeta::Uebergang::Erweiterung;
    (erw ? z.m_ErweiterungModus : z.m_VerengungModus).m_nWert = static_cast<std::int16_t>(f.modus);
    (erw ? z.m_ErweiterungWinkel : z.m_VerengungWinkel).m_dWert = 60;
    (erw ? z.m_ErweiterungZeta : z.m_VerengungZeta).m_dWert = 0.8;
    z.SetzeUebergang(f.seite, f.fVor, f.fNach);
    const CEinzelWiderstand& e = z.m_Eintrag[erw ? CZeta::EINTRAG_ERWEITERUNG : CZeta::EINTRAG_VERENGUNG];
    EXPECT_NEAR(e.m_Zeta.m_dWert, f.zeta, 1e-9);
    EXPECT_EQ(e.m_nTyp, f.typ);
    EXPECT_EQ(e.m_Anzahl.m_nWert, 1);
    EXPECT_EQ(e.m_Bezeichnung.m_strWert, f.text);
    EXPECT_EQ(e.m_Zeta.m_nStatus, f.statusWert);
    EXPECT_EQ(e.m_bHosenstueck, f.modus == CZeta::UEBERGANG_KONISCH ? 1 : 0);
    // The page's value shows the ζ that counts.
    EXPECT_NEAR((erw ? z.m_ErweiterungZeta : z.m_VerengungZeta).m_dWert, f.zeta, 1e-9);
  }
}

}  // namespace
