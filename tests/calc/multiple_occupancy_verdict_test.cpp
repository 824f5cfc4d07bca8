// The verdict of a multiple occupancy over its stage matrices: which exclusion table belongs to
// which stage, entries of stages that do not apply, and stages that apply but were not reached.
#include <gtest/gtest.h>

#include "calc/chimney_top.h"
#include "calc/results.h"
#include "tests/calc/chimney_top_test_support.h"

namespace {

// Stages of the run and the requirement kind that judges each.
enum { ALLE_VL, ALLE_TL, EINZELN_VL, EINZELN_TL, MAXU_VL, MAXU_TL };
constexpr int kArtDerStufe[6] = {0, 0, 2, 2, 16, 17};
// The structure keeps its exclusion tables in the order of the input page: all at full load, each
// alone at full load, all at part load, each alone at part load, temperature, maximum draught.
enum { T_ALLE_VL, T_EINZELN_VL, T_ALLE_TL, T_EINZELN_TL, T_TEMPERATUR, T_MAXU };
constexpr int kTabelleDerStufe[6] = {T_ALLE_VL, T_ALLE_TL, T_EINZELN_VL, T_EINZELN_TL, T_MAXU, T_MAXU};

struct MfVerdict : ::testing::Test {
  chimney_top_support::Dokument doc;
  CSKopf kopf;
  void SetUp() override {
    doc.mehrfach = 1;
    doc.aufbau.SetzeAnzahlen(2, 2);
    doc.aufbau.m_Belegungen.m_nWert = 2;
    for (int i = 0; i < 2; ++i) doc.aufbau.m_AnzWaerme[static_cast<std::size_t>(i)].m_nWert = 2;
    kopf.m_pAufBau = &doc.aufbau;
    kopf.m_pErgebnisMF = std::make_unique<CErgebnis_MF>(2, 2);
    doc.Verbinde(*kopf.m_pErgebnisMF);
    // Every entry of every stage computed and met: 12 g/s flow against 10 g/s required, draught
    // 15 Pa against 4 Pa of the air supply and at most 20 Pa.
    for (int s = 0; s < CErgebnis_MF::STUFEN; ++s) {
      kopf.m_nStufenIndex[s] = s;
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) Mf().Stufe[s].Eintrag(i, j) = {0.010, 0.012, 15.0, 20.0, 4.0, 1, 0};
    }
    doc.SetBerechnet(1);
  }
  CErgebnis_MF& Mf() { return *kopf.m_pErgebnisMF; }
  void SchliesseAus(int tabelle, int i, int j) { doc.aufbau.m_Einstellung[tabelle].At(i, j).m_nWert = 1; }
  // Marks stage s as not applying to any heat generator, as the run leaves it.
  void GiltNicht(int s) {
    kopf.m_nStufenIndex[s] = -1;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) {
        Mf().Stufe[s].Eintrag(i, j) = CErgebnisEintrag();
        Mf().Stufe[s].Eintrag(i, j).m = -1.0;
      }
  }
};

TEST_F(MfVerdict, EveryStageIsJudgedWithItsOwnExclusionTable) {
  ASSERT_EQ(kopf.GetGesamtErgebnis(), 1);
  for (int s = 0; s < CErgebnis_MF::STUFEN; ++s) {
    for (int t = 0; t < 6; ++t) {
      SCOPED_TRACE(::testing::Message() << "stage " << s << ", exclusion table " << t);
      SetUp();
      // Heat generator 2.1 falls short in stage s only (8 g/s against 10 g/s).
      Mf().Stufe[s].Eintrag(1, 0).mtat = 0.008;
      SchliesseAus(t, 1, 0);
      const bool ausgeschlossen = t == kTabelleDerStufe[s];
      EXPECT_EQ(CErgebnis_MF::AusschlussTabelle(s), kTabelleDerStufe[s]);
      EXPECT_EQ(CErgebnis_MF::IstAusgeschlossen(&doc.aufbau, s, 1, 0), ausgeschlossen);
      EXPECT_EQ(Mf().IstErfuelltNach(kArtDerStufe[s]), ausgeschlossen ? 1 : 0);
      EXPECT_EQ(kopf.GetGesamtErgebnis(), ausgeschlossen ? 1 : 0);
      doc.aufbau.m_Einstellung[t].At(1, 0).m_nWert = 0;
    }
  }
}

TEST_F(MfVerdict, TheAirSupplyConditionUsesTheTablesOfItsFourStages) {
  for (int s = ALLE_VL; s <= EINZELN_TL; ++s) {
    SCOPED_TRACE(::testing::Message() << "stage " << s);
    SetUp();
    Mf().Stufe[s].Eintrag(0, 1).PB = 30.0;  // more than the 15 Pa the chimney offers
    EXPECT_EQ(Mf().IstErfuelltNach(4), 0);
    SchliesseAus(kTabelleDerStufe[s], 0, 1);
    EXPECT_EQ(Mf().IstErfuelltNach(4), 1);
  }
}

// Part load present or not, maximum-draught option or not, a heat generator excluded from the
// each-alone stage at full load or not: an installation that meets every stage that applies passes.
TEST_F(MfVerdict, StagesThatDoNotApplyAreLeftOutOfTheVerdict) {
  for (bool teillast : {false, true})
    for (bool maxZug : {false, true})
      for (bool ausschluss : {false, true}) {
        SCOPED_TRACE(::testing::Message()
                     << "part load " << teillast << ", max. draught " << maxZug << ", exclusion " << ausschluss);
        SetUp();
        if (!teillast) {
          GiltNicht(ALLE_TL);
          GiltNicht(EINZELN_TL);
          GiltNicht(MAXU_TL);
        }
        if (!maxZug) {
          GiltNicht(MAXU_VL);
          GiltNicht(MAXU_TL);
        }
        if (ausschluss) {
          SchliesseAus(T_EINZELN_VL, 0, 0);
          Mf().Stufe[EINZELN_VL].Eintrag(0, 0) = CErgebnisEintrag();  // the run never computed it
          Mf().Stufe[EINZELN_VL].Eintrag(0, 0).m = -1.0;
        }
        EXPECT_TRUE(kopf.AlleStufenBerechnet());
        for (int art : {0, 1, 2, 3, 4, 9, 16, 17, 18}) EXPECT_EQ(Mf().IstErfuelltNach(art), 1) << "kind " << art;
        EXPECT_EQ(kopf.GetGesamtErgebnis(), 1);
        // A failure in a stage that applies still fails the installation.
        Mf().Stufe[ALLE_VL].Eintrag(1, 1).mtat = 0.009;
        EXPECT_EQ(kopf.GetGesamtErgebnis(), 0);
      }
}

// A stage that applies but that the run did not reach (a stopped run) never lets the
// installation pass; the pane reports it as not calculated.
TEST_F(MfVerdict, AnApplicableStageThatWasNotReachedIsNotCalculated) {
  for (int s = 0; s < CErgebnis_MF::STUFEN; ++s) {
    SCOPED_TRACE(::testing::Message() << "stage " << s);
    SetUp();
    kopf.m_nStufenIndex[s] = -1;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) Mf().Stufe[s].Eintrag(i, j) = CErgebnisEintrag();
    EXPECT_FALSE(kopf.AlleStufenBerechnet());
    EXPECT_EQ(Mf().IstErfuelltNach(kArtDerStufe[s]), 0);
    EXPECT_EQ(kopf.GetGesamtErgebnis(), 0);
    std::string html;
    kopf.GetInfoHtml(html);
    EXPECT_EQ(html.find("nicht erf"), std::string::npos) << html;  // neither passes nor fails
    EXPECT_EQ(html.find(">erf"), std::string::npos) << html;
  }
}

}  // namespace
