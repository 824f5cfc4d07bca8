// Multiple-occupancy runs: three gas appliances on one chimney (built through the structure
// building), the user's stop, the attempt limit and the element tables.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/strings.h"
#include "run_test_support.h"

namespace {

class MehrfachRunTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run_support::LadeBeispielBrennstoffe()); }
  void TearDown() override { BrennstoffListe.Clear(); }
  // A stage that fails runs to its outer-pass limit; a small limit keeps such a test quick
  // without changing what it checks (the settling stages need far fewer passes).
  testsupport::ProfilScope profil{"[Global]\nMaxIteration=40\n"};
  run_support::MeldungsScope meldungen;
};

// Stage indices of the chimney top.
enum { ALLE_VL, ALLE_TL, EINZELN_VL, EINZELN_TL, MAXU_VL, MAXU_TL, TEMPERATUR };

TEST_F(MehrfachRunTest, ThreeGasAppliancesRunEveryStage) {
  auto doc = run_support::BaueMehrfach(3);
  ASSERT_EQ(doc->m_arrWaerme.GetSize(), 3);
  ASSERT_EQ(doc->m_arrSchorn.GetSize(), 4);  // one section per storey and the top section
  doc->OnBerechnung();
  EXPECT_EQ(doc->m_bBerechnet, 1);
  EXPECT_EQ(doc->GetBerechnet(), 1);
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
  auto doc = run_support::BaueMehrfach(3);
  std::vector<std::string>* texte = nullptr;
  CBerechnungsOberflaeche o;
  o.erzeugeStatusFenster = [&](int dialog, CZenthorDoc&) {
    EXPECT_EQ(dialog, 355);
    auto f = std::make_unique<StopFenster>(*doc);
    texte = &f->texte;
    return std::unique_ptr<CBerechnungsStatus>(std::move(f));
  };
  auto alt = SetBerechnungsOberflaeche(o);
  doc->OnBerechnung();
  SetBerechnungsOberflaeche(alt);
  EXPECT_EQ(doc->m_bBerechnet, 0);
  EXPECT_EQ(doc->GetBerechnet(), 0);
  EXPECT_EQ(doc->m_nAbbruch, 0);
  EXPECT_EQ(doc->m_pStatusFenster, nullptr);
  EXPECT_TRUE(meldungen.texte.empty());
  (void)texte;
}

// [Global] "IterationMax" below 1 still gives every stage one attempt.
TEST_F(MehrfachRunTest, AttemptLimitBelowOneRunsOnce) {
  plat::WriteProfileString("Global", "IterationMax", "0");
  plat::FlushProfileCache();
  auto doc = run_support::BaueMehrfach(2);
  EXPECT_EQ(doc->m_nIterationMax, 0);
  doc->OnBerechnung();
  EXPECT_EQ(doc->m_bBerechnet, 1);
  ASSERT_TRUE(doc->m_SKopf.m_pErgebnisMF);
  EXPECT_GT(doc->m_SKopf.m_pErgebnisMF->Stufe[ALLE_VL].Eintrag(0, 0).mtat, 0.0);
  EXPECT_GE(doc->m_SKopf.m_nStufenIndex[TEMPERATUR], 0);
}

TEST_F(MehrfachRunTest, ElementTableSwitchesHeatGenerators) {
  auto doc = run_support::BaueMehrfach(3);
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
  EXPECT_EQ(doc->m_arrWaerme[finde(2)]->m_bAbgesperrt, 0);
  EXPECT_EQ(doc->m_arrWaerme[finde(3)]->m_bInBetrieb, 0);
  EXPECT_EQ(doc->m_arrWaerme[finde(3)]->m_bAbgesperrt, 1);
  // Taking a shut-off appliance back into operation opens it again.
  t.At(2, 0).m_nWert = 0;
  EXPECT_EQ(doc->WendeBelegungAn(t), 0);
  EXPECT_EQ(doc->m_arrWaerme[finde(3)]->m_bAbgesperrt, 0);
  EXPECT_EQ(doc->m_arrWaerme[finde(3)]->m_bInBetrieb, 1);
  t.At(0, 0).m_nWert = 1;
  t.At(2, 0).m_nWert = 2;
  EXPECT_EQ(doc->WendeBelegungAn(t), 1);  // nobody in operation
}

// The diagnosis of a multiple occupancy keeps every finding (measure options are created).
TEST_F(MehrfachRunTest, DiagnosisCreatesTheMeasureOptions) {
  auto doc = run_support::BaueMehrfach(2);
  doc->OnBerechnung();
  const std::string text = doc->RunOptimization();
  EXPECT_TRUE(doc->m_pOptiM != nullptr);
  (void)text;
}

// One common room for all appliances, supplied by a duct: after each settled stage pass the
// room's supply pressure is the duct's loss at the combustion air the appliances draw at their
// operating points (square law); a room supplied through a room-air network keeps its entered
// pressure with the exponent 1.5; room-sealed appliances leave the room alone.
TEST_F(MehrfachRunTest, CommonRoomSupplyPressureIsRecomputed) {
  struct Fall {
    const char* name;
    int art, zuluft;
  } faelle[] = {{"duct", CAufRaum::ZULUFT_LEITUNG, 0},
                {"network", CAufRaum::ZULUFT_VERBUND, 0},
                {"room-sealed", CAufRaum::ZULUFT_LEITUNG, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto doc = run_support::BaueMehrfach(2);
    doc->m_nRaumModusMF = 1;
    doc->m_AufBau.m_Zuluft.m_nWert = static_cast<std::int16_t>(f.zuluft);
    CAufRaum& aufRaum = doc->m_AufRaum;
    aufRaum.m_ZuluftArt.m_nWert = static_cast<std::int16_t>(f.art);
    aufRaum.m_Foerderdruck.m_dWert = 4.0;
    CVerbLuft& l = aufRaum.m_Leitung;
    l.m_L.m_dWert = 3.0;
    l.m_Dh.m_dWert = 0.05;
    l.m_A.m_dWert = 0.25 * 3.14159265358979 * 0.05 * 0.05;
    l.m_r.m_dWert = 0.001;
    l.m_Tl.m_dWert = 15.0;
    ASSERT_GT(doc->m_arrAufRaumMF.GetSize(), 0);
    CAufRaum_MF& raum = *doc->m_arrAufRaumMF[0];
    raum.m_Foerderdruck.m_dWert = 9.0;
    raum.m_Exponent.m_dWert = 1.7;
    doc->OnBerechnung();
    ASSERT_EQ(doc->m_bBerechnet, 1);
    if (f.zuluft != 0) {
      EXPECT_DOUBLE_EQ(raum.m_Foerderdruck.m_dWert, 9.0);
      EXPECT_DOUBLE_EQ(raum.m_Exponent.m_dWert, 1.7);
      continue;
    }
    double erwartet = 4.0;
    if (f.art == CAufRaum::ZULUFT_LEITUNG) {
      // Both appliances at their operating points: 2 × 0.0068 kg/s of air (β not entered = 1).
      CAbgasZustand luft;
      luft.m_dLuftMassenstrom = 2 * 0.0068;
      CVerbLuft pruef(&doc->m_AufBau);
      pruef.KopiereVon(l);
      pruef.SetzeAufbau(&doc->m_AufBau);
      erwartet = pruef.BerechneDruck(luft, -1);
      EXPECT_GT(erwartet, 1.0);  // 3 m of a 50 mm duct at about 6 m/s
    }
    EXPECT_NEAR(raum.m_Foerderdruck.m_dWert, erwartet, 1e-9);
    EXPECT_DOUBLE_EQ(raum.m_Exponent.m_dWert, f.art == CAufRaum::ZULUFT_LEITUNG ? 2.0 : 1.5);
    // The power law scales it to the flows of the last settled state, and the appliances'
    // balances read that pressure.
    ASSERT_GT(raum.m_dStrom1, 0.0);
    EXPECT_NEAR(raum.m_dRaumdruck, erwartet * std::pow(raum.m_dStrom2 / raum.m_dStrom1, raum.m_Exponent.m_dWert), 1e-9);
    EXPECT_GT(doc->m_arrWaerme[0]->m_ZustaendeOhne[0].pb, 0.0);
  }
}

// A second run of the same document starts from records the sections take back from the first;
// it must find exactly what the first found.
TEST_F(MehrfachRunTest, RepeatedRunGivesTheSameResults) {
  auto doc = run_support::BaueMehrfach(3);
  doc->OnBerechnung();
  ASSERT_TRUE(doc->m_SKopf.m_pErgebnisMF);
  const CErgebnis_MF erste(*doc->m_SKopf.m_pErgebnisMF);
  const CRechnen ersterRecord = *doc->m_arrSchorn[1]->GetRecord(true, 0);
  doc->OnBerechnung();
  const CErgebnis_MF& zweite = *doc->m_SKopf.m_pErgebnisMF;
  for (int s : {ALLE_VL, EINZELN_VL})
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(zweite.Stufe[s].Eintrag(i, 0).mtat, erste.Stufe[s].Eintrag(i, 0).mtat);
      EXPECT_EQ(zweite.Stufe[s].Eintrag(i, 0).Pz, erste.Stufe[s].Eintrag(i, 0).Pz);
    }
  for (std::size_t a = 0; a < erste.Abschnitte.size(); ++a)
    EXPECT_EQ(zweite.Abschnitte[a].Tiob, erste.Abschnitte[a].Tiob);
  const CRechnen& record = *doc->m_arrSchorn[1]->GetRecord(true, 0);
  for (int nr = 1; nr <= CRechnen::WERTE_ANZAHL; ++nr)
    EXPECT_EQ(record.Wert(nr).m_dWert, ersterRecord.Wert(nr).m_dWert) << nr;
}

}  // namespace
