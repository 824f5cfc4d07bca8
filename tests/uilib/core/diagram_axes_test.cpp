/*
 * Checks the chart axes without a window: which marks a scale yields, how values map to pixels and
 * back, what is drawn, and how axes and geometry are stored. A test fills AchsParameter objects,
 * hands them to CQUARNDiagramm through SetXAchse and SetYAchse, and chooses the output area with
 * SetBereich. Drawing goes to a RecordingCanvas, whose recorded calls are compared with numbers
 * worked out by hand. The expected pixels rest on the default geometry, so a changed default
 * breaks them even where the mapping itself is still right.
 */
#include "uilib/core/diagram_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/archive/archive.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/test_folder.h"

namespace {

using qktest::Aufruf;
using qktest::RecordingCanvas;

// GoogleTest builds the fixture anew for each test, so diag_ carries no axis settings over. Linear
// puts one scale on both axes, which then differ only in title, direction and plot length (650
// across, 625 upwards).
class Achsen : public qktest::TestOrdner {
 protected:
  // Default geometry: area 800 x 800, plot (125, 50)-(775, 675), drawn 1:1.
  void Linear(double start, double ende, double step) {
    // No mark list is set here, so the marks come from Step.
    AchsParameter p;
    p.Startwert = start;
    p.Endwert = ende;
    p.Step = step;
    p.Beschriftung = "Volumen";
    diag_.SetXAchse(p);
    p.Beschriftung = "Druck";
    diag_.SetYAchse(p);
    diag_.SetBereich(CDiagRect{0, 0, 800, 800});
  }
  CQUARNDiagramm diag_;
};

TEST_F(Achsen, LinearAxisDrawsEveryStepWithItsLabelAndGridLine) {
  Linear(0, 500, 100);
  // The end value is itself a mark: 0 to 500 by 100 gives six marks, not five.
  EXPECT_EQ(diag_.m_XAchse.Marken(), (std::vector<double>{0, 100, 200, 300, 400, 500}));
  RecordingCanvas c;
  diag_.m_XAchse.Zeichnen(c);
  std::vector<std::string> labels = c.Texte();
  ASSERT_EQ(labels.size(), 7u);  // six marks and the title
  EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 6),
            (std::vector<std::string>{"0", "100", "200", "300", "400", "500"}));
  EXPECT_EQ(labels.back(), "Volumen");
  // Axis line, then per mark a grid line up to the plot's top and a tick of ±5.
  const auto linien = c.Alle(Aufruf::Art::Line);
  // The order of the calls matters for the indexes below: entry 0 is the axis line, then mark k
  // has its grid line at 1 + 2k and its tick at 2 + 2k. Entries 3 and 4 therefore belong to the
  // mark 100.
  ASSERT_EQ(linien.size(), 1u + 6 * 2);
  EXPECT_EQ(linien[0]->punkte[0].x, 125);
  EXPECT_EQ(linien[0]->punkte[1].x, 775);
  EXPECT_EQ(linien[0]->punkte[0].y, 675);
  EXPECT_EQ(linien[3]->punkte[0].x, 255);  // 100 -> 125 + 650 / 500 * 100
  EXPECT_EQ(linien[3]->punkte[1].y, 50);
  EXPECT_EQ(linien[4]->punkte[0].y, 670);
  EXPECT_EQ(linien[4]->punkte[1].y, 680);
  EXPECT_EQ(c.OffeneSicherungen(), 0);
}

TEST_F(Achsen, ValuesOutsideTheRangeLandOnTheNearerEnd) {
  Linear(0, 500, 100);
  // Without the clamp -50 would land at 125 - 65 = 60, left of the plot.
  EXPECT_EQ(diag_.m_XAchse.WertZuPixel(-50), diag_.m_XAchse.WertZuPixel(0));
  EXPECT_EQ(diag_.m_XAchse.WertZuPixel(1e9), diag_.m_XAchse.WertZuPixel(500));
  EXPECT_EQ(diag_.m_YAchse.WertZuPixel(-1), 675);
  // Unclamped, 600 would give 675 - 625 / 500 * 600 = -75, above the drawing area.
  EXPECT_EQ(diag_.m_YAchse.WertZuPixel(600), 50);  // values grow upwards
}

TEST_F(Achsen, LogarithmicAxisRepeatsItsMultipliersPerDecadeAndEndsWithTheFirstOfTheLast) {
  std::vector<double> marken{1, 2, 5};
  AchsParameter p;
  p.Logarithmisch = true;
  p.Startwert = 1;
  p.Endwert = 1000;
  // The list is passed by pointer and emptied by the call, so a caller that needs it afterwards
  // must keep a copy.
  p.Achsmasse = &marken;
  diag_.SetXAchse(p);
  EXPECT_TRUE(marken.empty());  // the axis took the list
  EXPECT_EQ(diag_.m_XAchse.m_nStartdekade, 0);
  EXPECT_EQ(diag_.m_XAchse.m_nEnddekade, 3);
  // Decades 0, 1 and 2 contribute three marks each. The last decade adds only 1 * 1000, because
  // 2000 and 5000 would lie past the end.
  EXPECT_EQ(diag_.m_XAchse.Marken(), (std::vector<double>{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}));
  // Three decades share 650 pixels, 216.67 each. The value 1 sits at 125 and 10 at 341.67,
  // truncated to 341, hence the difference of 216.
  diag_.SetBereich(CDiagRect{0, 0, 800, 800});
  // a decade is a third of the plot
  EXPECT_EQ(diag_.m_XAchse.WertZuPixel(10) - diag_.m_XAchse.WertZuPixel(1), 216);
}

TEST_F(Achsen, AnAxisSetWithoutAListKeepsItsMarks) {
  std::vector<double> marken{0, 7, 30};
  AchsParameter p;
  p.Endwert = 30;
  p.Achsmasse = &marken;
  diag_.SetXAchse(p);
  // Achsmasse stays at its default here, which leaves the stored list alone while the title is
  // replaced. The old marks also take precedence over Step, and the new end 40 adds no mark.
  AchsParameter ohne;
  ohne.Endwert = 40;
  ohne.Beschriftung = "neu";
  diag_.SetXAchse(ohne);
  EXPECT_EQ(diag_.m_XAchse.m_Achsmasse, (std::vector<double>{0, 7, 30}));
  EXPECT_EQ(diag_.m_XAchse.Marken(), (std::vector<double>{0, 7, 30}));
  EXPECT_EQ(diag_.m_XAchse.m_strBeschriftung, "neu");
}

TEST_F(Achsen, PixelsAndValuesRoundTrip) {
  Linear(0, 500, 100);
  diag_.SetBereich(CDiagRect{100, 40, 900, 840});  // 1:1, shifted
  for (double v : {0.0, 100.0, 250.0, 500.0}) {
    const int x = diag_.m_XAchse.WertZuPixel(v);
    // WertZuPixel includes the area's offset, but PixelZuWert expects a position relative to the
    // area's corner, so the caller subtracts 100 (and 40 for Y). For 250: x is 100 + 125 + 325 =
    // 550, and 450 maps back to 250. The tolerance is the value of one pixel, about 0.77 on X and
    // 0.8 on Y.
    EXPECT_NEAR(diag_.m_XAchse.PixelZuWert(x - 100), v, 500.0 / 650) << v;
    const int y = diag_.m_YAchse.WertZuPixel(v);
    EXPECT_NEAR(diag_.m_YAchse.PixelZuWert(y - 40), v, 500.0 / 625) << v;
  }
  // Logarithmic: within one design unit of the decade's spread.
  AchsParameter p;
  p.Logarithmisch = true;
  p.Startwert = 1;
  p.Endwert = 1000;
  diag_.SetXAchse(p);
  diag_.SetBereich(CDiagRect{0, 0, 800, 800});
  for (double v : {1.0, 3.0, 42.0, 700.0}) {
    const double zurueck = diag_.m_XAchse.PixelZuWert(diag_.m_XAchse.WertZuPixel(v));
    // The error is compared in log10, since one pixel is a constant step there: 3 decades / 650
    // pixels, about 0.0046, with one percent of headroom.
    EXPECT_NEAR(std::log10(zurueck), std::log10(v), 3.0 / 650 * 1.01) << v;
  }
}

TEST_F(Achsen, ATargetRectangleScalesTheDesignArea) {
  Linear(0, 500, 100);
  diag_.SetBereich(plat::report::Rect{0, 0, 400, 1600});  // half as wide, twice as high
  EXPECT_EQ(diag_.m_XAchse.WertZuPixel(0), 62);           // trunc(0.5 * 125)
  // 0.5 * 775 = 387.5, truncated like the start.
  EXPECT_EQ(diag_.m_XAchse.WertZuPixel(500), 387);
  // Y is measured from the bottom edge: the plot's lower end lies 125 design units above it, its
  // upper end 750, which gives 1600 - 1500 = 100 below.
  EXPECT_EQ(diag_.m_YAchse.WertZuPixel(0), 1350);  // 1600 - 2 * 125
  EXPECT_EQ(diag_.m_YAchse.WertZuPixel(500), 100);
}

TEST_F(Achsen, GeometryComesFromTheSettings) {
  Schreibe(Pfad("qk13384.INI"), "[Diagramm]\r\nDiagX=1000\r\nDiagY=600\r\nBeschriftL=100\r\nBeschriftU=80\r\n");
  // Drops cached settings so that the file just written is read. A new diagram is needed as well,
  // because diag_ was constructed before the file existed.
  plat::FlushProfileCache();
  CQUARNDiagramm d;
  EXPECT_EQ(d.m_Bereich, (CDiagRect{0, 0, 1000, 600}));
  // The label margins shape the plot: left is BeschriftL, bottom is 600 - 80 = 520. The top of 50
  // and the right margin of 25 (1000 - 25 = 975) are not in the file and match the default
  // geometry.
  EXPECT_EQ(d.m_Diag, (CDiagRect{100, 50, 975, 520}));
  EXPECT_EQ(d.m_YAchse.m_Diag, d.m_Diag);
  EXPECT_EQ(d.m_XAchse.m_Bereich, d.m_Bereich);
}

TEST_F(Achsen, VerticalTitleIsWrittenUpwardsInTheAxisFontSize) {
  // The order is the point of this test: size 80 is in force when the axes are set, and 120 only
  // afterwards. Sizes are tenths of a point.
  diag_.SetFontGroesse(80);
  Linear(0, 40, 10);
  diag_.SetFontGroesse(120);  // later changes reach the marks, not the vertical title
  RecordingCanvas c;
  diag_.Zeichnen(c);
  const auto texte = c.Alle(Aufruf::Art::Text);
  ASSERT_FALSE(texte.empty());
  const Aufruf* titel = texte.back();
  EXPECT_EQ(titel->text, "Druck");
  EXPECT_EQ(titel->font.angle, 90);
  // 254 / 72 turns points into tenths of a millimetre, so 8 points become about 28.2.
  EXPECT_NEAR(titel->font.height, 8 * 254.0 / 72, 1e-9);
  EXPECT_NEAR(texte.front()->font.height, 12 * 254.0 / 72, 1e-9);
  EXPECT_EQ(texte.front()->font.angle, 0);
  EXPECT_EQ(titel->punkte[0].x, 0);
  // centred on the area's height: starts cx/2 below the middle
  const double cx = std::trunc(5 * 0.6 * titel->font.height);
  // Five letters at 0.6 of the height give cx = 84. The text starts at 800 - 442 + 84 = 442 and
  // runs upwards to 358, which puts its middle at 400.
  EXPECT_EQ(titel->punkte[0].y, 800 - std::trunc(400 + cx / 2) + cx);
  EXPECT_EQ(c.OffeneSicherungen(), 0);
}

TEST_F(Achsen, ArchiveStoresTheFieldsInTheirOrderAndTheAreaLeftRightTopBottom) {
  std::vector<double> marken{1.5, 2.5};
  AchsParameter p;
  p.Startwert = 2;
  p.Endwert = 8;
  p.Step = 0.5;
  p.Achsmasse = &marken;
  p.Beschriftung = "Ab";
  p.Sci = false;
  p.Laenge = 6;
  p.Nachkomma = 2;
  diag_.SetXAchse(p);
  // Eight different numbers, so that two swapped edges would show up in the bytes.
  diag_.m_Bereich = {1, 2, 3, 4};
  diag_.m_Diag = {5, 6, 7, 8};
  plat::Archive ar;
  diag_.Serialize(ar);
  const std::string& b = ar.Bytes();
  // Copies the bytes out instead of casting the pointer, because fields after the title sit at
  // unaligned offsets such as 39.
  auto i32 = [&](std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
  };
  auto f64 = [&](std::size_t at) {
    double v;
    std::memcpy(&v, b.data() + at, 8);
    return v;
  };
  // X axis: log, start, end, step, two decades, title, X, Grid, Sci, Laenge, Nachkomma, n, marks.
  EXPECT_EQ(i32(0), 0);
  EXPECT_EQ(f64(4), 2.0);
  EXPECT_EQ(f64(12), 8.0);
  EXPECT_EQ(f64(20), 0.5);
  EXPECT_EQ(i32(28), 0);
  EXPECT_EQ(i32(32), 0);
  // The title is a length byte followed by its characters. The literal is split because A and b
  // are hex digits and would otherwise be taken into the \x02 escape.
  EXPECT_EQ(b.substr(36, 3), std::string("\x02"
                                         "Ab",
                                         3));
  EXPECT_EQ(i32(39), 1);
  EXPECT_EQ(i32(43), 1);
  EXPECT_EQ(i32(47), 0);
  EXPECT_EQ(i32(51), 6);
  EXPECT_EQ(i32(55), 2);
  EXPECT_EQ(i32(59), 2);
  EXPECT_EQ(f64(63), 1.5);
  EXPECT_EQ(f64(71), 2.5);
  // The two rectangles are eight 4-byte integers at the very end, so they are located from there,
  // without counting the length of the Y axis before them.
  const std::size_t ende = b.size() - 32;
  EXPECT_EQ(i32(ende), 1);       // Bereich.left
  EXPECT_EQ(i32(ende + 4), 3);   // Bereich.right
  EXPECT_EQ(i32(ende + 8), 2);   // Bereich.top
  EXPECT_EQ(i32(ende + 12), 4);  // Bereich.bottom
  EXPECT_EQ(i32(ende + 16), 5);
  EXPECT_EQ(i32(ende + 20), 7);
  EXPECT_EQ(i32(ende + 24), 6);
  EXPECT_EQ(i32(ende + 28), 8);

  CQUARNDiagramm geladen;
  geladen.m_XAchse.m_Achsmasse = {99};  // cleared on loading
  plat::Archive ein(b, "test");
  geladen.Serialize(ein);
  // Reading must consume exactly what was written; leftover bytes would mean that the two
  // directions of Serialize disagree.
  EXPECT_TRUE(ein.AtEnd());
  EXPECT_EQ(geladen.m_XAchse.m_Achsmasse, (std::vector<double>{1.5, 2.5}));
  EXPECT_EQ(geladen.m_XAchse.m_strBeschriftung, "Ab");
  EXPECT_FALSE(geladen.m_XAchse.m_bSci);
  EXPECT_TRUE(geladen.m_XAchse.m_bXAchse);
  EXPECT_FALSE(geladen.m_YAchse.m_bXAchse);
  EXPECT_EQ(geladen.m_Bereich, (CDiagRect{1, 2, 3, 4}));
  EXPECT_EQ(geladen.m_Diag, (CDiagRect{5, 6, 7, 8}));

  // A truncated archive and an impossible mark count are refused.
  plat::Archive kurz(b.substr(0, 50), "kurz");
  // Fifty bytes end inside the Sci field, which occupies bytes 47 to 50.
  CQUARNDiagramm d2;
  EXPECT_THROW(d2.Serialize(kurz), plat::ArchiveError);
  std::string kaputt = b;
  const std::int32_t riesig = 0x7fffffff;
  // Offset 59 holds the X axis's mark count. The value claims about 2 billion doubles, far more
  // than the archive has left.
  std::memcpy(kaputt.data() + 59, &riesig, 4);
  plat::Archive falsch(kaputt, "falsch");
  EXPECT_THROW(d2.Serialize(falsch), plat::ArchiveError);
}

TEST_F(Achsen, XmlFormListsBothAxesAndTheGeometryWithTheTitleEscaped) {
  std::vector<double> marken{0.5};
  AchsParameter p;
  p.Endwert = 2;
  p.Step = 0.2;
  p.Achsmasse = &marken;
  p.Beschriftung = "m<tat> & \"m\"";
  diag_.SetXAchse(p);
  AchsParameter y;
  y.Endwert = 500;
  y.Step = 100;
  y.Beschriftung = "Pw";
  diag_.SetYAchse(y);
  // The text already present must survive, since WriteXml appends.
  std::string xml = "vorher";
  diag_.WriteXml(xml);
  // Scale values carry one decimal and marks six. Rectangles are written as width and height, not
  // as right and bottom: 775 - 125 = 650 and 675 - 50 = 625.
  EXPECT_EQ(xml,
            "vorher<XAchse><Attribute Logarit=\"0\" Startwert=\"0.0\" Endwert=\"2.0\" Step=\"0.2\" Startdekade=\"0\" "
            "Enddekade=\"0\" Beschriftung=\"m&lt;tat&gt; &amp; &quot;m&quot;\" XAchse=\"1\" Grid=\"1\" Sci=\"1\" "
            "Laenge=\"0\" Nachkomma=\"0\"/><Achsmasse Anz=\"1\"><Wert>0.500000</Wert></Achsmasse></XAchse>"
            "<YAchse><Attribute Logarit=\"0\" Startwert=\"0.0\" Endwert=\"500.0\" Step=\"100.0\" Startdekade=\"0\" "
            "Enddekade=\"0\" Beschriftung=\"Pw\" XAchse=\"0\" Grid=\"1\" Sci=\"1\" Laenge=\"0\" Nachkomma=\"0\"/>"
            "<Achsmasse Anz=\"0\"></Achsmasse></YAchse><Diagramm><Bereich Left=\"0\" Top=\"0\" Width=\"800\" "
            "Height=\"800\"/><Diag Left=\"125\" Top=\"50\" Width=\"650\" Height=\"625\"/></Diagramm>");
}

// One scale, applied to both axes, and the target rectangle it is drawn into.
struct Entartet {
  const char* name;
  bool log;
  double start, ende, step;
  CDiagRect ziel;
};

TEST_F(Achsen, DegenerateAxesDrawTheirLineOnlyAndEnd) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Several of these would keep a simple add-the-step loop running forever or nearly so. At 1e15
  // neighbouring doubles are 0.125 apart, so adding 0.001 changes nothing; 1e-300 would need 1e300
  // steps to reach 1. Equal ends leave a range of zero to divide by, and a logarithm has no finite
  // value at 0 or below.
  const Entartet faelle[] = {
      {"step 0", false, 0, 500, 0, {0, 0, 800, 800}},
      {"negative step", false, 0, 500, -10, {0, 0, 800, 800}},
      {"step below resolution", false, 1e15, 1e15 + 100, 1e-3, {0, 0, 800, 800}},
      {"tiny step", false, 0, 1, 1e-300, {0, 0, 800, 800}},
      {"log from 0", true, 0, 1000, 1, {0, 0, 800, 800}},
      {"log from below 0", true, -5, 1000, 1, {0, 0, 800, 800}},
      {"log step 0", true, 1, 1000, 0, {0, 0, 800, 800}},
      {"equal ends", false, 5, 5, 1, {0, 0, 800, 800}},
      {"equal log ends", true, 10, 10, 1, {0, 0, 800, 800}},
      {"zero-size target", false, 0, 500, 100, {10, 10, 10, 10}},
      {"not a number", false, nan, 500, 100, {0, 0, 800, 800}},
  };
  for (const Entartet& f : faelle) {
    SCOPED_TRACE(f.name);
    CQUARNDiagramm d;
    AchsParameter p;
    p.Logarithmisch = f.log;
    p.Startwert = f.start;
    p.Endwert = f.ende;
    p.Step = f.step;
    d.SetXAchse(p);
    d.SetYAchse(p);
    d.SetBereich(f.ziel);
    RecordingCanvas c;
    d.Zeichnen(c);
    // This scale is a normal one and only its target is empty, so marks are allowed and the checks
    // for none are skipped.
    const bool markenMoeglich = std::string(f.name) == "zero-size target";
    if (!markenMoeglich) {
      EXPECT_TRUE(d.m_XAchse.Marken().empty());
      EXPECT_EQ(c.Alle(Aufruf::Art::Line).size(), 2u);  // one axis line each
    }
    (void)d.m_XAchse.PixelZuWert(5);
    (void)d.m_YAchse.PixelZuWert(5);
    EXPECT_EQ(c.OffeneSicherungen(), 0);
  }
  // A zero-size design area divides by nothing either.
  CQUARNDiagramm d;
  // The design area is the divisor when scaling to the target, so it is zeroed directly on both
  // axes.
  d.m_XAchse.m_Bereich = d.m_YAchse.m_Bereich = {0, 0, 0, 0};
  d.SetBereich(CDiagRect{0, 0, 800, 800});
  RecordingCanvas c;
  d.Zeichnen(c);
  EXPECT_TRUE(std::isfinite(d.m_XAchse.PixelZuWert(3)));
}

}  // namespace
