// Two documents in one process: each calculates with its own answers and its own run state,
// whether they run one after the other or one runs while the other is in the middle of its run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "calc/module.h"
#include "run_test_support.h"

namespace {

// What a run leaves behind: every single-state result, the overall verdict, the stage indices
// and the multiple-occupancy entries of the first place.
std::vector<double> Ergebnisse(CZenthorDoc& doc) {
  std::vector<double> v;
  CSKopf& kopf = doc.m_SKopf;
  v.push_back(doc.m_bBerechnet);
  v.push_back(kopf.GetGesamtErgebnis());
  for (int i = 0; i < kopf.GetErgebnisAnzahl(); ++i) {
    const CErgebnis& r = kopf.GetErgebnis(i);
    for (double x : {r.Pz, r.Pze, r.Tiob, r.Tg, r.Tob, r.Wm}) v.push_back(x);
    v.push_back(r.Erfuellt);
  }
  for (std::int32_t s : kopf.m_nStufenIndex) v.push_back(s);
  if (const CErgebnis_MF* mf = kopf.m_pErgebnisMF.get()) {
    for (int s = 0; s < CErgebnis_MF::STUFEN; ++s) {
      const auto& e = mf->Stufe[s].Eintrag(0, 0);
      for (double x : {e.m, e.mtat, e.Pz, e.PzeMax, e.PB}) v.push_back(x);
      v.push_back(e.Gueltig);
    }
  }
  return v;
}

// Calls `schritt` once from the message pump of the run in progress (the modules let one pending
// event through between their passes), as a window would when the user works on another
// document while one calculates.
class EinmalImLauf {
 public:
  explicit EinmalImLauf(std::function<void()> schritt)
      : alt_(CModul::SetNachrichtenPumpe([this, s = std::move(schritt)] {
          if (erledigt_) return;
          erledigt_ = true;
          s();
        })) {}
  ~EinmalImLauf() { CModul::SetNachrichtenPumpe(std::move(alt_)); }
  EinmalImLauf(const EinmalImLauf&) = delete;
  EinmalImLauf& operator=(const EinmalImLauf&) = delete;
  bool Erledigt() const { return erledigt_; }

 private:
  bool erledigt_ = false;
  std::function<void()> alt_;
};

class NebeneinanderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run_support::LadeBeispielBrennstoffe());
    einfachAllein_ = Rechne(*run_support::BaueEinfach(run_support::OelStahl()));
    mehrfachAllein_ = Rechne(*run_support::BaueMehrfach(3));
    ASSERT_EQ(einfachAllein_.front(), 1.0) << "the single occupancy calculates";
    ASSERT_EQ(mehrfachAllein_.front(), 1.0) << "the multiple occupancy calculates";
  }
  void TearDown() override { BrennstoffListe.Clear(); }

  static std::vector<double> Rechne(CZenthorDoc& doc) {
    doc.m_bBerechnet = 0;
    doc.OnBerechnung();
    return Ergebnisse(doc);
  }

  testsupport::ProfilScope profil{"[Global]\nMaxIteration=40\n"};
  run_support::MeldungsScope meldungen;
  std::vector<double> einfachAllein_, mehrfachAllein_;
};

TEST_F(NebeneinanderTest, AlternateRunsGiveTheResultsOfEachAlone) {
  auto einfach = run_support::BaueEinfach(run_support::OelStahl());
  auto mehrfach = run_support::BaueMehrfach(3);
  for (int runde = 0; runde < 2; ++runde) {
    SCOPED_TRACE(runde);
    EXPECT_EQ(Rechne(*einfach), einfachAllein_);
    EXPECT_EQ(Rechne(*mehrfach), mehrfachAllein_);
  }
  EXPECT_EQ(einfach->GetBerechnet(), 1);
  EXPECT_EQ(mehrfach->GetBerechnet(), 1);
}

// The second document runs completely while the first is between two passes of its own run
// (a multiple-occupancy run lets pending events through between its passes).
TEST_F(NebeneinanderTest, InterleavedRunsGiveTheResultsOfEachAlone) {
  {
    auto einfach = run_support::BaueEinfach(run_support::OelStahl());
    auto mehrfach = run_support::BaueMehrfach(3);
    std::vector<double> mitten;
    EinmalImLauf lauf([&] { mitten = Rechne(*einfach); });
    EXPECT_EQ(Rechne(*mehrfach), mehrfachAllein_);
    ASSERT_TRUE(lauf.Erledigt());
    EXPECT_EQ(mitten, einfachAllein_);
    EXPECT_EQ(Ergebnisse(*einfach), einfachAllein_) << "the outer run left the other document alone";
  }
  {
    const std::vector<double> zweiAllein = Rechne(*run_support::BaueMehrfach(2));
    auto drei = run_support::BaueMehrfach(3);
    auto zwei = run_support::BaueMehrfach(2);
    std::vector<double> mitten;
    EinmalImLauf lauf([&] { mitten = Rechne(*zwei); });
    EXPECT_EQ(Rechne(*drei), mehrfachAllein_);
    ASSERT_TRUE(lauf.Erledigt());
    EXPECT_EQ(mitten, zweiAllein);
  }
}

// While one document calculates, a question to another open document (a view or a DDE request
// working on it) is answered by that document: its facts, its run state and its calculated flag.
TEST_F(NebeneinanderTest, AQueryForAnotherDocumentDuringARunReachesThatDocument) {
  auto rechnet = run_support::BaueMehrfach(3);
  auto offen = run_support::BaueEinfach(run_support::OelStahl());
  offen->m_bBerechnet = 0;
  offen->OnBerechnung();
  ASSERT_EQ(offen->GetBerechnet(), 1);
  const std::string text = offen->GetAnlagenText(3);

  struct Gesehen {
    std::intptr_t dokument = 0, mehrfach = -1, eigenesDokument = 0, eigenesMehrfach = -1;
    std::int16_t flagsOffen = -1, flagsRechnet = -1;
    int berechnetOffen = -1;
    std::string text;
  } g;
  EinmalImLauf lauf([&] {
    CModul& modul = *offen->m_arrSchorn[0];
    g.dokument = modul.QueryDocumentFact(DQ_DOKUMENT);
    g.mehrfach = modul.QueryDocumentFact(DQ_MEHRFACHBELEGUNG);
    g.flagsOffen = modul.GetBetriebszustandFlags();
    g.berechnetOffen = modul.GetBerechnet();
    g.text = offen->GetAnlagenText(3);
    CModul& eigenes = *rechnet->m_arrSchorn[0];
    g.eigenesDokument = eigenes.QueryDocumentFact(DQ_DOKUMENT);
    g.eigenesMehrfach = eigenes.QueryDocumentFact(DQ_MEHRFACHBELEGUNG);
    g.flagsRechnet = eigenes.GetBetriebszustandFlags();
  });
  const std::int16_t flagsVorher = offen->GetBetriebszustandFlags();
  rechnet->m_bBerechnet = 0;
  rechnet->OnBerechnung();
  ASSERT_TRUE(lauf.Erledigt());
  EXPECT_EQ(g.dokument, reinterpret_cast<std::intptr_t>(offen.get()));
  EXPECT_EQ(g.mehrfach, 0);
  EXPECT_EQ(g.flagsOffen, flagsVorher) << "the other document's run state stays its own";
  EXPECT_EQ(g.berechnetOffen, 1);
  EXPECT_EQ(g.text, text);
  EXPECT_EQ(g.eigenesDokument, reinterpret_cast<std::intptr_t>(rechnet.get()));
  EXPECT_EQ(g.eigenesMehrfach, 1);
  EXPECT_NE(g.flagsRechnet & (BZ_VOLLLAST | BZ_TEILLAST), 0) << "the running document is in a load state";
  EXPECT_EQ(Ergebnisse(*rechnet), mehrfachAllein_);
}

// An answer given as a pointer to a number points into the document that answered it, so a query
// to another document in between leaves it as it was.
TEST_F(NebeneinanderTest, NumberAnswersOfTwoDocumentsStayApart) {
  auto einfach = run_support::BaueEinfach(run_support::OelStahl());
  auto mehrfach = run_support::BaueMehrfach(3);
  einfach->m_dIterationswertT = 11.0;
  mehrfach->m_dIterationswertT = 17.0;
  const auto* antwortEinfach = reinterpret_cast<const double*>(einfach->QueryFact(DQ_LUFTTEMPERATUR, 1, 0));
  const auto* antwortMehrfach = reinterpret_cast<const double*>(mehrfach->QueryFact(DQ_LUFTTEMPERATUR, 1, 0));
  ASSERT_NE(antwortEinfach, nullptr);
  ASSERT_NE(antwortMehrfach, nullptr);
  EXPECT_EQ(*antwortEinfach, 11.0);
  EXPECT_EQ(*antwortMehrfach, 17.0);
}

}  // namespace
