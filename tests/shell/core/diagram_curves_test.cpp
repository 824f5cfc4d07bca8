// Curve diagrams: ranges, curve points and what reaches the canvas.
//
// Fan fixture tests/data/tables/SAUGER_diagramm.csv (manufacturer 5, curves p = D + B·V²): at the
// operating point 300 m³/h / 100 Pa "Gross A" (399.9 Pa) and "Gleich" (291 Pa) qualify; "Anderer
// Einsatz" has another application bit, "Zu schwach" gives less than 100 Pa, "Irland" is offered in
// the country "O'B" only.
#include "shell/core/diagram_curves.h"

#include <gtest/gtest.h>

#include "calc/heat_generator.h"
#include "foundation/tab_fans.h"
#include "platform/profile/profile.h"
#include "tests/foundation/tab_test_support.h"
#include "tests/support/recording_canvas.h"

namespace {

using qktest::Aufruf;
using qktest::RecordingCanvas;

class Kurven : public qktest::TabTest {};

TEST_F(Kurven, SecondaryAirCurveIsFlatWithoutFactorsAndStopsAboveTheAxis) {
  CWndDiagKennlinie_NLV d;
  EXPECT_EQ(d.GetFontGroesse(), 75);
  std::vector<CDiagKurve> k = d.Kurven();
  ASSERT_EQ(k.size(), 1u);
  ASSERT_EQ(k[0].punkte.size(), 51u);  // 0, 10, ... 500 m³/h
  for (const auto& p : k[0].punkte) EXPECT_EQ(p.y, 0.0);
  EXPECT_EQ(k[0].punkte.back().x, 500.0);
  EXPECT_EQ(k[0].pen.colour, (plat::report::Colour{0, 0, 255, 255}));
  // a1 = 1000 Pa·s/kg: 40 Pa at m = 0.04 kg/s, i.e. V = 128.2 m³/h; the first point above ends it
  d.SetBetriebspunkt(1000, 0);
  k = d.Kurven();
  ASSERT_EQ(k[0].punkte.size(), 14u);
  EXPECT_GT(k[0].punkte.back().y, 40.0);
  EXPECT_LE(k[0].punkte[k[0].punkte.size() - 2].y, 40.0);
  // drawn clipped to the plot, the flat line on the horizontal axis
  d.SetBetriebspunkt(0, 0);
  RecordingCanvas c;
  d.DrawToDC(c, {0, 0, 800, 800});
  const auto linien = c.Alle(Aufruf::Art::Polyline);
  ASSERT_EQ(linien.size(), 1u);
  EXPECT_EQ(linien[0]->clipTiefe, 1);
  for (const auto& p : linien[0]->punkte) EXPECT_EQ(p.y, 675);
  EXPECT_EQ(c.OffeneSicherungen(), 0);
}

TEST_F(Kurven, DraughtAndTemperatureRangesFollowTheirRules) {
  struct Fall {
    double max, min, start, ende, step;
  } faelle[] = {
      {100, 0, 0, 110, 20},      // a multiple of ten still gets a step above it
      {95, 0, 0, 100, 10},       // range of 100
      {50, -23, -30, 60, 10},    // a negative minimum goes down to the next ten
      {100, -23, -30, 110, 20},  // range 140
      {290, 0, 0, 300, 20},      // range 300
      {480, 0, 0, 490, 50},      // range 490
      {2500, 0, 0, 1000, 100},   // at most 1000
      {-5, -20, -30, 10, 10},    // -20 is a multiple of ten and still goes one further
      {37, 12, 10, 40, 10},
  };
  for (const Fall& f : faelle) {
    const CPwBereich b = BerechnePwBereich(f.max, f.min);
    EXPECT_EQ(b.start, f.start) << f.max << " " << f.min;
    EXPECT_EQ(b.ende, f.ende) << f.max << " " << f.min;
    EXPECT_EQ(b.step, f.step) << f.max << " " << f.min;
  }
  EXPECT_EQ(BerechneTwEnde(100), 200);
  EXPECT_EQ(BerechneTwEnde(150), 200);
  EXPECT_EQ(BerechneTwEnde(199.9), 200);
  EXPECT_EQ(BerechneTwEnde(200), 300);
  EXPECT_EQ(BerechneTwEnde(5000), 1000);
}

TEST_F(Kurven, HeatGeneratorCurvesPerModeWithTheSelectorRestored) {
  CWaerme w;
  w.m_bInBetrieb = 1;
  w.m_Einstellwert.m_nWert = 0;
  w.m_Teillast.m_nWert = 1;
  w.m_PwVL.m_dWert = 12;
  w.m_PwTL.m_dWert = 7;
  CWndDiagKennlinie_PW pw(800);
  EXPECT_EQ(pw.GetFontGroesse(), 75);
  pw.m_pWaerme = &w;
  std::vector<CDiagKurve> k = pw.Kurven();
  ASSERT_EQ(k.size(), 3u);  // out of operation, full load, part load
  EXPECT_EQ(k[0].pen.colour, (plat::report::Colour{0, 128, 0, 255}));
  EXPECT_EQ(k[1].pen.colour, (plat::report::Colour{0, 0, 255, 255}));
  EXPECT_EQ(k[2].pen.colour, (plat::report::Colour{255, 0, 0, 255}));
  EXPECT_EQ(k[0].punkte.size(), 11u);
  EXPECT_EQ(k[1].punkte.size(), 21u);
  EXPECT_EQ(k[1].punkte.back().x, 2.0);
  EXPECT_EQ(w.m_bInBetrieb, 1);
  // set-value mode: two curves in each diagram
  w.m_Einstellwert.m_nWert = 1;
  EXPECT_EQ(pw.Kurven().size(), 2u);
  CWndDiagKennlinie_TW tw(1280);
  EXPECT_EQ(tw.GetFontGroesse(), 100);
  tw.m_pWaerme = &w;
  k = tw.Kurven();
  ASSERT_EQ(k.size(), 2u);
  EXPECT_NEAR(k[0].punkte.front().x, 0.01, 1e-12);
  EXPECT_NEAR(k[1].punkte.back().x, 2.01, 1e-12);
  // the temperature axis ends at least at 200
  tw.BerechneBereich();
  EXPECT_GE(tw.m_YAchse.m_dEndwert, 200);
  EXPECT_EQ(tw.m_YAchse.m_dStartwert, 0);
  w.m_bInBetrieb = 0;
  pw.BerechneBereich();
  EXPECT_EQ(w.m_bInBetrieb, 0);
  RecordingCanvas c;
  pw.DrawToDC(c, {0, 0, 800, 800});
  EXPECT_EQ(c.Alle(Aufruf::Art::Polyline).size(), 2u);
  // without a heat generator the axes alone
  CWndDiagKennlinie_PW leer;
  RecordingCanvas c2;
  leer.DrawToDC(c2, {0, 0, 800, 800});
  EXPECT_TRUE(c2.Alle(Aufruf::Art::Polyline).empty());
}

TEST_F(Kurven, SurfaceTemperatureHasNinetyOnePointsAndThe85DegreeLine) {
  CWndDiagOberFLTemo d;
  d.m_Pruefung.m_dTe = 200;
  d.m_Pruefung.m_dTo = 60;
  const std::vector<CDiagKurve> k = d.Kurven();
  ASSERT_EQ(k.size(), 3u);
  ASSERT_EQ(k[0].punkte.size(), 91u);
  EXPECT_EQ(k[0].punkte.front().x, 50);
  EXPECT_EQ(k[0].punkte.back().x, 500);
  ASSERT_EQ(k[1].punkte.size(), 2u);
  EXPECT_EQ(k[1].punkte[0].y, 85);
  EXPECT_EQ(k[1].punkte[1].x, 500);
  EXPECT_EQ(k[1].pen.colour, (plat::report::Colour{255, 0, 0, 255}));
  ASSERT_EQ(k[2].punkte.size(), 3u);
  EXPECT_EQ(k[2].punkte[1].x, 200);
  EXPECT_EQ(k[2].punkte[1].y, 60);
  EXPECT_EQ(k[2].punkte[2].x, 50);
  // the check itself keeps its values
  EXPECT_EQ(d.m_Pruefung.m_dTe, 200);
  // clipped in a window, not in a report
  RecordingCanvas fenster, bericht;
  d.DrawToDC(fenster, {0, 0, 800, 800}, true);
  d.DrawToDC(bericht, {0, 0, 800, 800}, false);
  EXPECT_EQ(fenster.Alle(Aufruf::Art::Polyline)[0]->clipTiefe, 1);
  EXPECT_EQ(bericht.Alle(Aufruf::Art::Polyline)[0]->clipTiefe, 0);
  EXPECT_EQ(fenster.Alle(Aufruf::Art::Rectangle).size(), 1u);  // the window's background
}

class FanKurven : public qktest::TabTest {
 protected:
  void SetUp() override {
    TabTest::SetUp();
    fans_ = std::make_unique<CTabSauger>(ctx_, Fixture("SAUGER", "SAUGER_diagramm.csv"));
    ASSERT_TRUE(fans_->IsOpen());
    d_.m_pTabelle = fans_.get();
    d_.m_nHersteller = 5;
    d_.m_nEinsatz = 1;
    d_.m_dVolumen = 300;
    d_.m_dDruck = 100;
    d_.m_dDichte = 1.2;
  }
  std::unique_ptr<CTabSauger> fans_;
  CWndDiagSauger d_;
};

TEST_F(FanKurven, TheLargestQualifyingFanSetsTheAxes) {
  d_.BerechneBereich();
  // "Gross A": D 400 -> 450 Pa, VOLMAX 9600 -> 10000 m³/h
  EXPECT_EQ(d_.m_dDruckMax, 450);
  EXPECT_EQ(d_.m_dVolumenMax, 10000);
  EXPECT_EQ(d_.m_XAchse.m_dEndwert, 10);
  EXPECT_EQ(d_.m_XAchse.m_dStep, 2);
  EXPECT_TRUE(d_.m_XAchse.m_bSci);
  EXPECT_EQ(d_.m_XAchse.Marken(), (std::vector<double>{0, 2, 4, 6, 8, 10}));
  EXPECT_EQ(d_.m_YAchse.m_dEndwert, 450);
  // nothing qualifies: the defaults
  d_.m_dDruck = 5000;
  d_.BerechneBereich();
  EXPECT_EQ(d_.m_dDruckMax, 550);
  EXPECT_EQ(d_.m_dVolumenMax, 5000);
  EXPECT_EQ(d_.m_XAchse.m_dStep, 0.5);
}

TEST_F(FanKurven, FansWithoutRangeAndAnInstallationWithoutFlowDrawNoCurve) {
  d_.BerechneBereich();
  std::vector<CDiagKurve> k = d_.Kurven();
  // "Gross A" (blue), the chosen fan (green), the installation curve (red); "Gleich" has no range
  ASSERT_EQ(k.size(), 3u);
  EXPECT_EQ(k[0].pen.colour, (plat::report::Colour{0, 0, 255, 255}));
  EXPECT_EQ(k[0].punkte.size(), 101u);
  EXPECT_EQ(k[0].punkte.front().x, 0.5);
  EXPECT_NEAR(k[0].punkte.back().x, 9.6, 1e-9);
  EXPECT_EQ(k[1].pen.colour, (plat::report::Colour{0, 128, 0, 255}));
  EXPECT_EQ(k[2].pen.colour, (plat::report::Colour{255, 0, 0, 255}));
  // installation curve through the operating point, ending below the pressure maximum
  for (const auto& p : k[2].punkte) EXPECT_LE(p.y, d_.m_dDruckMax);
  const double kAnlage = 100.0 / (300.0 * 300.0);
  EXPECT_NEAR(k[2].punkte[30].y, kAnlage * 300 * 300, 1e-9);  // V = 30 * 10 m³/h
  // density correction: half the density halves the table curves
  d_.m_dDichte = 0.6;
  d_.m_dDruck = 50;
  const std::vector<CDiagKurve> halb = d_.Kurven();
  EXPECT_NEAR(halb[0].punkte.front().y, 0.5 * (400 - 1e-6 * 500 * 500), 1e-9);

  d_.m_dDichte = 1.2;
  d_.m_dDruck = 100;
  d_.m_dVolMin = d_.m_dVolMax = 400;  // the chosen fan without range
  d_.m_dVolumen = 0;                  // no operating flow
  k = d_.Kurven();
  // only "Gross A", which still gives its 400 Pa at V = 0
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].pen.colour, (plat::report::Colour{0, 0, 255, 255}));
  RecordingCanvas c;
  d_.DrawToDC(c, {0, 0, 800, 800});
  // the legend's ellipse only, no operating point
  EXPECT_EQ(c.Alle(Aufruf::Art::Ellipse).size(), 1u);
  EXPECT_EQ(c.OffeneSicherungen(), 0);
}

TEST_F(FanKurven, TheLegendNamesTheOperatingPoint) {
  RecordingCanvas c;
  d_.DrawToDC(c, {0, 0, 800, 800});
  const std::vector<std::string> t = c.Texte();
  for (const char* erwartet : {"Anlagencharakterristik", "Gewählter Rauchsauger", "Übrige Rauchsauger", "Arbeitspunkt",
                               "Rauchgasmenge : 300.0 [m³/h]", "Druck : 100.0 [Pa]", "Dichte : 1.200 [kg/m³]"}) {
    EXPECT_NE(std::find(t.begin(), t.end(), erwartet), t.end()) << erwartet;
  }
  EXPECT_EQ(c.Alle(Aufruf::Art::Ellipse).size(), 2u);  // operating point and legend sample
  // the fan curves are not clipped
  for (const Aufruf* a : c.Alle(Aufruf::Art::Polyline)) EXPECT_EQ(a->clipTiefe, 0);
}

TEST_F(FanKurven, TheCountryReachesTheQueryOnlyAsAValue) {
  struct Fall {
    const char* land;
    double volumenMax;
  } faelle[] = {
      {"D", 10000},
      {"O'B", 3500},                  // "Irland": VOLMAX 3000 -> 3500
      {"D' .or. .T. .or. 'x", 5000},  // no query text from the settings: nothing matches
      {"DEUTSCHLAND", 5000},          // four letters at most: "DEUT" matches nothing
      {"D\"", 5000},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.land);
    ASSERT_TRUE(plat::WriteProfileString("Sauger", "Land", f.land));
    EXPECT_LE(CWndDiagSauger::Land().size(), 4u);
    d_.BerechneBereich();
    EXPECT_EQ(d_.m_dVolumenMax, f.volumenMax);
  }
}

}  // namespace
