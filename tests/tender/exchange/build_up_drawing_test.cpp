// The drawn build-up on a recording canvas: positions of column, shaft and pieces, the component
// list, and the mapping of the sketch's coordinates onto a page rectangle.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/report/canvas.h"
#include "tender/model/sketch_canvas.h"
#include "tender_output_fixture.h"

namespace velktest {
namespace {

using plat::report::Point;

struct Aufnahme : plat::report::Canvas {
  struct Strich {
    Point a, b;
    plat::report::Colour farbe;
  };
  struct Text {
    std::string text;
    Point at;
    double hoehe;
  };
  std::vector<Strich> striche;
  std::vector<Text> texte;
  std::vector<plat::report::Rect> rechtecke;
  plat::report::Pen pen;
  plat::report::Font font;
  int saves = 0, restores = 0;

  void Save() override { ++saves; }
  void Restore() override { ++restores; }
  void SetPen(const plat::report::Pen& p) override { pen = p; }
  void SetBrush(const plat::report::Brush&) override {}
  void SetFont(const plat::report::Font& f) override { font = f; }
  void SetTextColour(plat::report::Colour) override {}
  void ClipTo(const plat::report::Rect&) override {}
  void DrawLine(Point a, Point b) override { striche.push_back({a, b, pen.colour}); }
  void DrawPolyline(const std::vector<Point>& p) override {
    for (std::size_t i = 1; i < p.size(); ++i) DrawLine(p[i - 1], p[i]);
  }
  void DrawPolygon(const std::vector<Point>& p) override { DrawPolyline(p); }
  void DrawRectangle(const plat::report::Rect& r) override { rechtecke.push_back(r); }
  void DrawEllipse(const plat::report::Rect&) override {}
  void DrawText(std::string_view t, Point at, int) override { texte.push_back({std::string(t), at, font.height}); }
  plat::report::TextExtent MeasureText(std::string_view) override { return {}; }
  void DrawImage(const plat::report::Image&, const plat::report::Rect&) override {}
  void InvertRectangle(const plat::report::Rect&) override { ++invertiert; }
  int invertiert = 0;

  // Lowest x of the vertical strokes in a colour that lie between two heights.
  double MinX(plat::report::Colour c, double y0, double y1) const {
    double x = 1e9;
    for (const Strich& s : striche)
      if (s.a.x == s.b.x && s.farbe == c && std::min(s.a.y, s.b.y) >= y0 && std::max(s.a.y, s.b.y) <= y1)
        x = std::min({x, s.a.x, s.b.x});
    return x;
  }
};

const plat::report::Colour kGrau{128, 128, 128}, kRot{255, 0, 0};

using BuildUpDrawingTest = TenderOutputTest;

TEST_F(BuildUpDrawingTest, ComponentListShowsLinesWithQuantity) {
  auto& s = NeuerAbschnitt("A", "Kervo", 130);
  Zeile(s, 1, "A", "Rohr", 2, 1);
  Zeile(s, 2, "B", "Bogen", 0, 1);
  Zeile(s, 3, "C", "Kappe", 1, 1);
  Aufnahme dc;
  doc_->Aufbau.Draw(dc, &s);
  ASSERT_EQ(dc.texte.size(), 4u);
  EXPECT_EQ(dc.texte[0].text, "Aufbauskizze");
  EXPECT_EQ(dc.texte[0].at.y, 1200);
  EXPECT_EQ(dc.texte[1].text, "Bauteile");
  EXPECT_EQ(dc.texte[2].text, "2x  Rohr");
  EXPECT_EQ(dc.texte[2].at.y, 999);
  EXPECT_EQ(dc.texte[3].text, "1x  Kappe");
  EXPECT_EQ(dc.texte[3].at.y, 958);
  EXPECT_EQ(dc.texte[3].hoehe, 40);
  EXPECT_EQ(dc.saves, dc.restores);
  EXPECT_EQ(dc.invertiert, 0) << "paper never shows an inverted selection";
  // Without a section no list.
  Aufnahme ohne;
  doc_->Aufbau.Draw(ohne, nullptr);
  EXPECT_EQ(ohne.texte.size(), 2u);
}

TEST_F(BuildUpDrawingTest, PositionsFollowTheFlags) {
  struct Fall {
    int innen, schacht, fussKasten;
    double saeuleX, schachtX;  // schachtX < 0: no shaft
  };
  for (const Fall& f :
       {Fall{1, 1, 1, 240, 228}, Fall{0, 1, 1, 325, 313}, Fall{1, 0, 1, 240, -1}, Fall{0, 0, 0, 315, -1}}) {
    SCOPED_TRACE(std::to_string(f.innen) + std::to_string(f.schacht));
    CAufbau a;
    a.Innen = static_cast<std::uint8_t>(f.innen);
    a.Schacht = static_cast<std::uint8_t>(f.schacht);
    a.FussKasten = static_cast<std::uint8_t>(f.fussKasten);
    Aufnahme dc;
    a.Draw(dc, nullptr);
    // The column's left side between the pieces and the offset height.
    EXPECT_EQ(dc.MinX(kGrau, f.fussKasten ? 130 : 150, 513), f.saeuleX);
    if (f.schachtX >= 0) {
      EXPECT_EQ(dc.MinX(kRot, 10, 1010), f.schachtX);
    } else {
      EXPECT_EQ(dc.MinX(kRot, 10, 1010), 1e9);
    }
    // The foot: a box from the start height 10, or a bracket at start height 30.
    if (f.fussKasten) {
      ASSERT_EQ(dc.rechtecke.size(), 1u);
      EXPECT_EQ(dc.rechtecke[0].top, 10);
    } else {
      EXPECT_TRUE(dc.rechtecke.empty());
    }
  }
}

TEST_F(BuildUpDrawingTest, ConnectionKindChoosesThePieces) {
  // The stub of a connection piece reaches 33 left of the column.
  for (int art : {0, 1, 2}) {
    CAufbau a;
    a.Anschlussart = art;
    Aufnahme dc;
    a.Draw(dc, nullptr);
    EXPECT_EQ(dc.MinX(kGrau, 0, 200) == 240 - 33, art != 2) << art;
  }
}

TEST_F(BuildUpDrawingTest, SketchIsMappedOntoThePageRectangle) {
  Aufnahme seite;
  const plat::report::Rect r{100, 200, 1350, 1450};  // 1250 x 1250 units, y downwards
  velk::SkizzenCanvas skizze(seite, r);
  EXPECT_EQ(skizze.Map(Point{0, 0}).x, 100);
  EXPECT_EQ(skizze.Map(Point{0, 0}).y, 1450);  // the sketch's bottom is the rectangle's bottom
  EXPECT_EQ(skizze.Map(Point{1250, 1250}).y, 200);
  doc_->Aufbau.DrawSketch(seite, {0, 0, 625, 625}, nullptr);
  for (const auto& s : seite.striche) {
    EXPECT_GE(std::min(s.a.x, s.b.x), 0);
    EXPECT_LE(std::max(s.a.y, s.b.y), 625);
  }
  EXPECT_EQ(seite.texte[0].hoehe, 37.5);  // fonts scale with the rectangle
}

}  // namespace
}  // namespace velktest
