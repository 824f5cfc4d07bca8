// The occupancy sketch drawn through a canvas that records its calls: the layouts, the lines of
// the three connection kinds, the numbers by flag, the hit test on what was drawn, and a reference
// picture of a three-occupancy sketch.
//
// Renewing the reference after an intended change of the drawing (look at the new picture!):
//   QK_UPDATE_GOLDEN=1 build/tests/pages_core/test_pages_core --gtest_filter='Belegungsskizze*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pages/core/occupancy_sketch_drawing.h"
#include "platform/report/raster.h"
#include "tests/support/recording_canvas.h"

namespace {

namespace rep = plat::report;
using qktest::Aufruf;
using qktest::RecordingCanvas;

constexpr rep::Colour kOrange{255, 128, 0, 255};
constexpr int W = 300, H = 260;  // [pixels] of the sketch control

void Belege(CAufBauE& a, const std::vector<int>& waerme, const std::vector<int>& anschluss = {}) {
  if (static_cast<int>(waerme.size()) > a.GetBelegAnzahl()) a.SetzeAnzahlen(static_cast<int>(waerme.size()), 5);
  a.m_Belegungen.m_nWert = static_cast<int>(waerme.size());
  for (std::size_t i = 0; i < waerme.size(); ++i) {
    a.m_AnzWaerme[i].m_nWert = waerme[i];
    a.m_Anschluss[i].m_nWert = i < anschluss.size() ? anschluss[i] : 0;
  }
}

// The heat generators drawn: rectangles with the 1-pixel pen.
std::vector<rep::Rect> Feuerstaetten(const RecordingCanvas& c) {
  std::vector<rep::Rect> r;
  for (const Aufruf* a : c.Alle(Aufruf::Art::Rectangle))
    if (a->pen.width == 1 && a->pen.colour == kOrange) r.push_back(a->rect);
  return r;
}

const Aufruf* Text(const RecordingCanvas& c, const std::string& text) {
  for (const Aufruf* a : c.Alle(Aufruf::Art::Text))
    if (a->text == text) return a;
  return nullptr;
}

struct Fall {
  const char* name;
  std::vector<int> waerme;
  std::vector<int> anschluss;
  int flags;
  std::size_t feuerstaetten;
  rep::Rect schornstein;  // the chimney bar
  std::vector<std::string> texte;
};

TEST(Belegungsskizze, LayoutsAndNumbersAsOneTable) {
  const rep::Rect mitte{W / 2 - 10, 5, W / 2 + 10, H - 5};
  const rep::Rect rechts{W - 40, 5, W - 20, H - 5};
  const Fall faelle[] = {
      {"no heat generators: frame and bar only", {0, 0}, {}, 7, 0, mitte, {}},
      {"two cascades, heat-generator numbers", {2, 2}, {}, 1, 4, mitte, {"1.2", "1.1", "2.2", "2.1"}},
      {"four heat generators switch to the wide layout", {1, 4}, {}, 0, 5, rechts, {}},
      {"four in the sixth row keep the narrow layout", {1, 1, 1, 1, 1, 4}, {}, 0, 9, mitte, {}},
      {"collector of three numbers its pieces 6 down to 1",
       {3},
       {1},
       2,
       3,
       mitte,
       {" 1.6", " 1.5", " 1.4", " 1.3", " 1.2", " 1.1"}},
      {"cascade of three numbers 5 down to 1", {3}, {0}, 2, 3, mitte, {" 1.5", " 1.4", " 1.3", " 1.2", " 1.1"}},
      {"single collector heat generator has one piece", {1}, {1}, 2, 1, mitte, {" 1.1"}},
      {"occupancy numbers", {1, 2}, {}, 4, 3, mitte, {"1", "2"}},
      {"empty occupancy is skipped and not numbered", {1, 0, 2}, {}, 4, 3, mitte, {"1", "3"}},
  };
  for (const Fall& f : faelle) {
    CAufBauE a;
    Belege(a, f.waerme, f.anschluss);
    RecordingCanvas c;
    pages::DrawOccupancySketch(a, c, W, H, f.flags);
    EXPECT_EQ(c.OffeneSicherungen(), 0) << f.name;
    const std::vector<rep::Rect> fst = Feuerstaetten(c);
    EXPECT_EQ(fst.size(), f.feuerstaetten) << f.name;
    ASSERT_EQ(a.m_Rechtecke.size(), f.feuerstaetten) << f.name;
    // What was drawn is what the hit test knows.
    for (std::size_t i = 0; i < fst.size(); ++i) {
      const CSkizzenRechteck& r = a.m_Rechtecke[i];
      EXPECT_EQ(fst[i], (rep::Rect{double(r.m_nLinks), double(r.m_nOben), double(r.m_nRechts), double(r.m_nUnten)}))
          << f.name;
    }
    // The frame first, then the bar with the 4-pixel pen.
    const auto rechtecke = c.Alle(Aufruf::Art::Rectangle);
    ASSERT_GE(rechtecke.size(), 2u);
    EXPECT_EQ(rechtecke[0]->rect, (rep::Rect{0, 0, W, H})) << f.name;
    EXPECT_EQ(rechtecke[1]->rect, f.schornstein) << f.name;
    EXPECT_EQ(rechtecke[1]->pen.width, 4);
    EXPECT_EQ(rechtecke[1]->brush.colour, kOrange);
    EXPECT_FALSE(rechtecke[1]->brush.hollow);
    EXPECT_EQ(c.Texte(), f.texte) << f.name;
    // Every connection line is drawn with the 8-pixel orange pen.
    for (const Aufruf* l : c.Alle(Aufruf::Art::Line)) {
      EXPECT_EQ(l->pen.width, 8) << f.name;
      EXPECT_EQ(l->pen.colour, kOrange);
    }
    for (const Aufruf* t : c.Alle(Aufruf::Art::Text)) {
      EXPECT_EQ(t->font.face, "Arial");
      EXPECT_TRUE(t->font.bold);
      EXPECT_EQ(t->font.height, 16);
      EXPECT_GE(t->clipTiefe, 1);  // inside the client area
    }
  }
}

TEST(Belegungsskizze, TwoCascadesRunLeftAndRightOfTheBar) {
  CAufBauE a;
  Belege(a, {2, 2});
  RecordingCanvas c;
  pages::DrawOccupancySketch(a, c, W, H, 0);
  const int y1 = H - 40, y2 = y1 - (H - 50) / 6;
  const auto linien = c.Alle(Aufruf::Art::Line);
  ASSERT_EQ(linien.size(), 8u);  // two lines per heat generator
  // Row 1 runs left from the bar's centre on its line, row 2 right one row pitch higher.
  EXPECT_EQ(linien[0]->punkte[0].x, W / 2);
  EXPECT_EQ(linien[0]->punkte[0].y, y1);
  EXPECT_EQ(linien[0]->punkte[1].x, W / 2 - 35);
  EXPECT_EQ(linien[1]->punkte[1].y, y1 + 20);  // down to the heat generator
  EXPECT_EQ(linien[4]->punkte[0].y, y2);
  EXPECT_EQ(linien[4]->punkte[1].x, W / 2 + 35);
  for (const CSkizzenRechteck& r : a.m_Rechtecke) {
    if (r.m_nBelegung == 1)
      EXPECT_LT(r.m_nRechts, W / 2 - 10);
    else
      EXPECT_GT(r.m_nLinks, W / 2 + 10);
  }
}

TEST(Belegungsskizze, ConnectionKindsDrawTheirLines) {
  struct Fall {
    int anschluss;
    std::size_t linien, zuege;
    double ersteBis;  // x where the first horizontal line ends
  } faelle[] = {{0, 4, 0, W / 2 - 35}, {1, 4, 0, W / 2 - 45}, {2, 0, 2, 0}};
  for (const Fall& f : faelle) {
    CAufBauE a;
    Belege(a, {2}, {f.anschluss});
    RecordingCanvas c;
    pages::DrawOccupancySketch(a, c, W, H, 0);
    EXPECT_EQ(c.Alle(Aufruf::Art::Line).size(), f.linien) << f.anschluss;
    const auto zuege = c.Alle(Aufruf::Art::Polyline);
    ASSERT_EQ(zuege.size(), f.zuege) << f.anschluss;
    if (f.anschluss == 2) {
      // The first heat generator hangs from a five-point line, the last from a three-point hook.
      EXPECT_EQ(zuege[0]->punkte.size(), 5u);
      EXPECT_EQ(zuege[0]->punkte[1].x, W / 2 - 60);
      EXPECT_EQ(zuege[1]->punkte.size(), 3u);
      EXPECT_EQ(zuege[0]->pen.width, 8);
    } else {
      EXPECT_EQ(c.Alle(Aufruf::Art::Line)[0]->punkte[1].x, f.ersteBis) << f.anschluss;
    }
  }
}

TEST(Belegungsskizze, HitTestOnTheCentreAndTheRightEdge) {
  CAufBauE a;
  Belege(a, {2, 3}, {0, 1});
  RecordingCanvas c;
  pages::DrawOccupancySketch(a, c, W, H, 1);
  ASSERT_EQ(a.m_Rechtecke.size(), 5u);
  for (const CSkizzenRechteck& r : a.m_Rechtecke) {
    int b = 0, p = 0;
    ASSERT_TRUE(a.TrefferElement((r.m_nLinks + r.m_nRechts) / 2, (r.m_nOben + r.m_nUnten) / 2, b, p));
    EXPECT_EQ(b, r.m_nBelegung);
    EXPECT_EQ(p, r.m_nPlatz);
    // The heat generator's number is written inside it.
    const Aufruf* t = Text(c, std::to_string(b) + "." + std::to_string(p));
    ASSERT_NE(t, nullptr);
    EXPECT_GE(t->punkte[0].x, r.m_nLinks);
    EXPECT_LT(t->punkte[0].x, r.m_nRechts);
    // Left and top edges belong to it, the right and bottom edges do not.
    EXPECT_TRUE(a.TrefferElement(r.m_nLinks, r.m_nOben, b, p));
    b = p = -1;
    const bool rechts = a.TrefferElement(r.m_nRechts, (r.m_nOben + r.m_nUnten) / 2, b, p);
    EXPECT_FALSE(rechts && b == r.m_nBelegung && p == r.m_nPlatz);
    EXPECT_FALSE(a.TrefferElement((r.m_nLinks + r.m_nRechts) / 2, r.m_nUnten, b, p) && b == r.m_nBelegung &&
                 p == r.m_nPlatz);
  }
  int b = 0, p = 0;
  EXPECT_FALSE(a.TrefferElement(2, 2, b, p));
  CSkizzenRechteck r;
  EXPECT_TRUE(a.GetElementRect(2, 3, r));
  EXPECT_FALSE(a.GetElementRect(3, 1, r));
}

TEST(Belegungsskizze, FurtherChimneySectionsAreNumberedApartAboveTheLastRow) {
  CAufBauE a;
  Belege(a, {1, 2, 1});
  a.m_AbsSchorn.m_nWert = 2;  // three sections: two further numbers
  RecordingCanvas c;
  pages::DrawOccupancySketch(a, c, W, H, 4);
  const Aufruf* dritte = Text(c, "3");
  const Aufruf* vierte = Text(c, "4");
  const Aufruf* fuenfte = Text(c, "5");
  ASSERT_TRUE(dritte && vierte && fuenfte);
  const double yLetzte = dritte->punkte[0].y + 20;  // the last row's line
  EXPECT_EQ(vierte->punkte[0].y, yLetzte - 45);
  EXPECT_EQ(fuenfte->punkte[0].y, yLetzte - 45 - pages::kSkizzeZeilenabstand);
  EXPECT_EQ(vierte->punkte[0].x, fuenfte->punkte[0].x);
  // One line apart at least: the texts do not overlap.
  EXPECT_GE(vierte->punkte[0].y - fuenfte->punkte[0].y, vierte->font.height);
  EXPECT_EQ(vierte->textColour, (rep::Colour{255, 255, 128, 255}));
  EXPECT_EQ(dritte->textColour, (rep::Colour{255, 255, 255, 255}));
  // Both stay above the last row and inside the picture.
  EXPECT_LT(vierte->punkte[0].y, dritte->punkte[0].y);
  EXPECT_GT(fuenfte->punkte[0].y, 0);
}

TEST(Belegungsskizze, ConnectingPieceNumbersAlignAwayFromTheBar) {
  CAufBauE a;
  Belege(a, {1, 1});
  RecordingCanvas c;
  pages::DrawOccupancySketch(a, c, W, H, 2);
  const Aufruf* links = Text(c, " 1.1");
  const Aufruf* rechts = Text(c, " 2.1");
  ASSERT_TRUE(links && rechts);
  EXPECT_EQ(links->align, rep::kAlignLeft | rep::kAlignTop);
  EXPECT_EQ(rechts->align, rep::kAlignRight | rep::kAlignTop);
  EXPECT_EQ(links->textColour, (rep::Colour{0, 0, 255, 255}));
}

std::string Lies(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Belegungsskizze, ReferencePictureOfThreeOccupancies) {
  CAufBauE a;
  Belege(a, {2, 3, 1}, {0, 1, 2});
  a.m_AbsSchorn.m_nWert = 2;
  const rep::Image bild = rep::RasterizeDrawing(
      [&](rep::Canvas& c, const rep::Rect&) { pages::DrawOccupancySketch(a, c, W, H, 1 | 2 | 4); }, W, H);
  ASSERT_FALSE(bild.Empty());
  const std::string pfad = std::string(QK_TEST_DATA) + "/pages_core/belegungsskizze.png";
  // A copy to look at beside the reference.
  const std::filesystem::path ordner = std::filesystem::path(QK_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(ordner);
  std::ofstream(ordner / "belegungsskizze.png", std::ios::binary) << rep::ImageToPng(bild);
  const char* neu = std::getenv("QK_UPDATE_GOLDEN");
  if (neu != nullptr && std::string(neu) == "1") {
    std::ofstream(pfad, std::ios::binary) << rep::ImageToPng(bild);
    return;
  }
  const rep::Image ref = rep::PngToImage(Lies(pfad));
  ASSERT_FALSE(ref.Empty()) << "reference missing: " << pfad;
  ASSERT_EQ(ref.width, bild.width);
  ASSERT_EQ(ref.height, bild.height);
  // Text edges may move by a pixel from one font set-up to the next; shapes and colours may not.
  std::size_t grob = 0;
  for (std::size_t i = 0; i < bild.rgba.size(); i += 4) {
    int d = 0;
    for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(int(bild.rgba[i + k]) - int(ref.rgba[i + k])));
    grob += d > 85;
  }
  EXPECT_LT(double(grob) / double(bild.rgba.size() / 4), 0.03);
  // The sketch is mostly frame and white ground, with the orange of bar and heat generators.
  std::size_t orange = 0;
  for (std::size_t i = 0; i < bild.rgba.size(); i += 4)
    orange += bild.rgba[i] > 230 && bild.rgba[i + 1] > 100 && bild.rgba[i + 1] < 160 && bild.rgba[i + 2] < 40;
  EXPECT_GT(orange, 3000u);
}

}  // namespace
