// Every typed failure of a calculation run reaches the user through the document's message sink
// with its text; without a sink the text goes to the application's message-box hook.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/calc_exception.h"
#include "calc/calc_failure.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "run_test_support.h"

namespace {

// A module in front of the chimney top that fails with the given exception in every pass.
class FehlerModul : public CNebenLuft {
 public:
  explicit FehlerModul(std::function<void()> wirf) : wirf_(std::move(wirf)) {}
  CAbgasZustand* Berechnen(const CAbgasZustand*, std::int16_t, std::int16_t, const CAbgasZustand*, int) override {
    ++wuerfe;
    wirf_();
    return nullptr;
  }
  int wuerfe = 0;

 private:
  std::function<void()> wirf_;
};

struct Fall {
  const char* name;
  std::function<void()> wirf;
  std::vector<std::string> erwartet;  // the texts the user is told, in order
};

class FehlerMeldungTest : public run_support::LaufTest {
 protected:
  // Runs the single-occupancy sample with the failing module in front of the top; returns the
  // texts the document's sink received.
  std::vector<std::string> RechneMit(const Fall& f, bool mitSenke) {
    auto doc = run_support::BaueEinfach(run_support::OelStahl());
    std::vector<std::string> senke;
    if (mitSenke) doc->SetMessageSink([&senke](const std::string& t, unsigned) { senke.push_back(t); });
    FehlerModul modul(f.wirf);
    modul.m_pVorgaenger = doc->m_SKopf.m_pVorgaenger;
    doc->m_SKopf.m_pVorgaenger = &modul;
    doc->OnBerechnung();
    doc->m_SKopf.m_pVorgaenger = modul.m_pVorgaenger;
    EXPECT_GE(modul.wuerfe, 1);
    EXPECT_EQ(doc->m_bBerechnet, 0);
    EXPECT_EQ(doc->GetBerechnet(), 0);
    return senke;
  }

  static std::vector<Fall> Faelle() {
    const std::string keineLoesung = LoadString(10876);
    const std::string abgebrochen = LoadString(57350);
    return {
        {"no solution", [] { throw NoSolutionError("CNebenLuft", "full load", "test"); }, {keineLoesung}},
        {"refused data", [] { throw std::out_of_range("record index"); }, {abgebrochen}},
        {"divergence", [] { throw CCalcExeption(); }, {abgebrochen}},
        {"user's stop", [] { throw RunCancelledError(2); }, {}},
    };
  }
};

TEST_F(FehlerMeldungTest, EveryFailureReachesTheDocumentsSinkWithItsText) {
  for (const Fall& f : Faelle()) {
    SCOPED_TRACE(f.name);
    meldungen.texte.clear();
    EXPECT_EQ(RechneMit(f, true), f.erwartet);
    // The message-box hook hears nothing when the document has a sink.
    EXPECT_TRUE(meldungen.texte.empty());
  }
}

TEST_F(FehlerMeldungTest, WithoutASinkTheTextGoesToTheMessageBoxHook) {
  for (const Fall& f : Faelle()) {
    SCOPED_TRACE(f.name);
    meldungen.texte.clear();
    EXPECT_TRUE(RechneMit(f, false).empty());
    EXPECT_EQ(meldungen.texte, f.erwartet);
  }
}

// A module of the document tells the user through the document's sink, not through a box of its own.
TEST_F(FehlerMeldungTest, AModulesWarningReachesTheDocumentsSink) {
  auto doc = run_support::BaueEinfach(run_support::OelStahl());
  std::vector<std::string> senke;
  doc->SetMessageSink([&senke](const std::string& t, unsigned) { senke.push_back(t); });
  plat::WriteProfileString("Global", "Tuev", "1");
  CSchorn& s = *doc->m_arrSchorn[0];
  s.m_QForm.m_nWert = QFORM_RECHTECK;
  s.m_a.m_dWert = 0.30;
  s.m_b.m_dWert = 0.15;  // side ratio 2: warned
  std::string text;
  CFehlerListe fehler;
  CRohr::SetInteraktivePruefung(true);
  s.fnPlausi(&text, &fehler);
  CRohr::SetInteraktivePruefung(false);
  plat::WriteProfileString("Global", "Tuev", nullptr);
  EXPECT_EQ(senke, std::vector<std::string>{LoadString(273)});
  EXPECT_TRUE(meldungen.texte.empty());
}

TEST(FehlerTypen, NoSolutionNamesModuleStateAndReason) {
  const NoSolutionError e("CWaerme", "operating state 2", "fuel 7 is not loaded");
  EXPECT_EQ(e.Modul(), "CWaerme");
  EXPECT_EQ(e.Zustand(), "operating state 2");
  EXPECT_EQ(e.Grund(), "fuel 7 is not loaded");
  const std::string text = e.what();
  EXPECT_NE(text.find("CWaerme"), std::string::npos) << text;
  EXPECT_NE(text.find("operating state 2"), std::string::npos) << text;
  EXPECT_NE(text.find("fuel 7 is not loaded"), std::string::npos) << text;
  const std::exception& basis = e;
  EXPECT_STREQ(basis.what(), e.what());
}

TEST(FehlerTypen, DivergenceAndStopAreStandardExceptions) {
  CCalcExeption d;
  d.SetzeText("CSchorn", 1, 3);
  const std::exception& b = d;
  EXPECT_EQ(std::string(b.what()), d.m_strText);
  const RunCancelledError s(2);
  EXPECT_EQ(s.Code(), 2);
  EXPECT_NE(std::string(static_cast<const std::exception&>(s).what()), "");
}

}  // namespace
