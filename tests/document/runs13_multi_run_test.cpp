// Multiple-occupancy runs: three gas appliances on one chimney (built through the structure
// building), the user's stop, the attempt limit and the element tables.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/strings.h"
#include "runs13_test_support.h"

namespace {

class MehrfachRunTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(runs13::LadeBeispielBrennstoffe()); }
  void TearDown() override {
    CZenthorDoc::SetAktivesDokument(nullptr);
    BrennstoffListe.Clear();
  }
  // A stage that fails runs to its outer-pass limit; a small limit keeps such a test quick
  // without changing what it checks (the settling stages need far fewer passes).
  testsupport::ProfilScope profil{"[Global]\nMaxIteration=40\n"};
  runs13::MeldungsScope meldungen;
};

// Stage indices of the chimney top.
enum { ALLE_VL, ALLE_TL, EINZELN_VL, EINZELN_TL, MAXU_VL, MAXU_TL, TEMPERATUR };

TEST_F(MehrfachRunTest, ThreeGasAppliancesRunEveryStage) {
  auto doc = runs13::BaueMehrfach(3);
  ASSERT_EQ(doc->m_arrWaerme.GetSize(), 3);
  ASSERT_EQ(doc->m_arrSchorn.GetSize(), 4);  // one section per storey and the top section
  doc->OnBerechnung();
  EXPECT_EQ(doc->m_bBerechnet, 1);
  EXPECT_EQ(GetBerechnet(), 1);
  EXPECT_TRUE(meldungen.texte.empty());  // a multiple run reports through its results only
  const std::int32_t* st = doc->m_SKopf.m_nStufenIndex;
  // All full load first (index 0), then each alone (one index each), then the temperature
  // condition; no part load and no maximum negative pressure were asked.
  EXPECT_EQ(st[ALLE_VL], 0);
  EXPECT_EQ(st[ALLE_TL], -1);
  EXPECT_EQ(st[EINZELN_VL], 1);
  EXPECT_EQ(st[EINZELN_TL], -1);
  EXPECT_EQ(st[MAXU_VL], -1);
  EXPECT_EQ(st[MAXU_TL], -1);
  EXPECT_EQ(st[TEMPERATUR], 4);  // after the three single indices 1, 2, 3
  ASSERT_TRUE(doc->m_SKopf.m_pErgebnisMF);
  const CErgebnis_MF& e = *doc->m_SKopf.m_pErgebnisMF;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CErgebnisEintrag& x = e.Stufe[ALLE_VL].Eintrag(i, 0);
    EXPECT_DOUBLE_EQ(x.m, 0.0068);  // the flow each appliance needs
    EXPECT_GT(x.mtat, 0.0);
    EXPECT_TRUE(std::isfinite(x.Pz));
    EXPECT_GT(e.Stufe[EINZELN_VL].Eintrag(i, 0).m, 0.0);
  }
  // Every storey's section and the top section were evaluated and carry a plausible velocity.
  int gefuellt = 0;
  for (const CErgebnisAbschnitt& a : e.Abschnitte)
    if (a.Merker) {
      ++gefuellt;
      EXPECT_GT(a.WertC, 0.3);
      EXPECT_LT(a.WertC, 5.0);
    }
  EXPECT_EQ(gefuellt, 4);
  EXPECT_EQ(e.QForm, QFORM_RUND);
  EXPECT_TRUE(e.Text.empty());
  // Designations were built for every chimney section.
  for (int i = 0; i < doc->m_arrSchorn.GetSize(); ++i)
    EXPECT_FALSE(doc->m_arrSchorn[i]->m_Produkt.m_Bezeichnung.m_strWert.empty()) << i;
  EXPECT_EQ(doc->m_pStatusFenster, nullptr);
}

// A status window that asks to stop at its first progress step.
class StopFenster : public CBerechnungsStatus {
 public:
  explicit StopFenster(CZenthorDoc& d) : doc(d) {}
  void SetzeStatusText(const std::string& t) override { texte.push_back(t); }
  void ResetFortschritt() override {}
  void Schritt() override {
    ++schritte;
    doc.SetAbbruch(2);
  }
  void Zurueck(int) override {}
  void AddQuerschnittLine(int, double, double, double, bool) override {}
  bool IstWeiter() const override { return true; }
  void SetzeWeiter(bool) override {}
  CZenthorDoc& doc;
  std::vector<std::string> texte;
  int schritte = 0;
};

TEST_F(MehrfachRunTest, UserStopEndsTheRunWithoutMessage) {
  auto doc = runs13::BaueMehrfach(3);
  std::vector<std::string>* texte = nullptr;
  CBerechnungsOberflaeche o;
  o.erzeugeStatusFenster = [&](int dialog) {
    EXPECT_EQ(dialog, 355);
    auto f = std::make_unique<StopFenster>(*doc);
    texte = &f->texte;
    return std::unique_ptr<CBerechnungsStatus>(std::move(f));
  };
  auto alt = SetBerechnungsOberflaeche(o);
  doc->OnBerechnung();
  SetBerechnungsOberflaeche(alt);
  EXPECT_EQ(doc->m_bBerechnet, 0);
  EXPECT_EQ(GetBerechnet(), 0);
  EXPECT_EQ(doc->m_nAbbruch, 0);
  EXPECT_EQ(doc->m_pStatusFenster, nullptr);
  EXPECT_TRUE(meldungen.texte.empty());
  (void)texte;
}

// [Global] "IterationMax" below 1 still gives every stage one attempt.
TEST_F(MehrfachRunTest, AttemptLimitBelowOneRunsOnce) {
  plat::WriteProfileString("Global", "IterationMax", "0");
  plat::FlushProfileCache();
  auto doc = runs13::BaueMehrfach(2);
  EXPECT_EQ(doc->m_nIterationMax, 0);
  doc->OnBerechnung();
  EXPECT_EQ(doc->m_bBerechnet, 1);
  ASSERT_TRUE(doc->m_SKopf.m_pErgebnisMF);
  EXPECT_GT(doc->m_SKopf.m_pErgebnisMF->Stufe[ALLE_VL].Eintrag(0, 0).mtat, 0.0);
  EXPECT_GE(doc->m_SKopf.m_nStufenIndex[TEMPERATUR], 0);
}

TEST_F(MehrfachRunTest, ElementTableSwitchesHeatGenerators) {
  auto doc = runs13::BaueMehrfach(3);
  CWShortMatrix t(5, 5);
  auto finde = [&](int belegung) {
    for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i)
      if (doc->m_arrWaerme[i]->m_nBelegung == belegung) return i;
    return -1;
  };
  t.At(0, 0).m_nWert = 0;
  t.At(1, 0).m_nWert = 1;
  t.At(2, 0).m_nWert = 2;
  EXPECT_EQ(doc->WendeBelegungAn(t), 0);
  EXPECT_EQ(doc->m_arrWaerme[finde(1)]->m_bInBetrieb, 1);
  EXPECT_EQ(doc->m_arrWaerme[finde(2)]->m_bInBetrieb, 0);
  EXPECT_EQ(doc->m_arrAbgesperrt[static_cast<std::size_t>(finde(2))], 0);
  EXPECT_EQ(doc->m_arrWaerme[finde(3)]->m_bInBetrieb, 0);
  EXPECT_EQ(doc->m_arrAbgesperrt[static_cast<std::size_t>(finde(3))], 1);
  t.At(0, 0).m_nWert = 1;
  EXPECT_EQ(doc->WendeBelegungAn(t), 1);  // nobody in operation
}

// The diagnosis of a multiple occupancy keeps every finding (measure options are created).
TEST_F(MehrfachRunTest, DiagnosisCreatesTheMeasureOptions) {
  auto doc = runs13::BaueMehrfach(2);
  doc->OnBerechnung();
  const std::string text = doc->RunOptimization();
  EXPECT_TRUE(doc->m_pOptiM != nullptr);
  (void)text;
}

}  // namespace
