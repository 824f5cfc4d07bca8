// The schematics of the bundled samples drawn through the canvas onto raster images and compared
// with reference pictures in tests/data/shell/navigator within a tolerance (text rasterizes a
// little differently from one font set-up to the next).
//
// Renewing the references after an intended change of the drawing (look at the new pictures!):
//   QK_UPDATE_GOLDEN=1 build/tests/shell/core/test_shell_core --gtest_filter='Referenzbild*'
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "document/calc_document.h"
#include "platform/profile/profile.h"
#include "platform/report/raster.h"
#include "shell/core/navigator_drawing.h"

namespace {

namespace rep = plat::report;

std::string Lies(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Share of pixels whose colour differs by more than a third of the range in any channel, and
// the mean difference per channel [0..255].
struct Abweichung {
  double anteil = 1.0;
  double mittel = 255.0;
};

Abweichung Vergleiche(const rep::Image& a, const rep::Image& b) {
  if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return {};
  std::size_t grob = 0;
  double summe = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    int maxd = 0;
    for (int k = 0; k < 3; ++k) {
      const int d = std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k]));
      maxd = std::max(maxd, d);
      summe += d;
    }
    if (maxd > 85) ++grob;
  }
  const double pixel = double(a.rgba.size() / 4);
  return {double(grob) / pixel, summe / (3 * pixel)};
}

class Referenzbild : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("navref-" + std::to_string(getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ini_ = (dir_ / "qk13384.INI").string();
    plat::SetProfileFile(ini_);
    plat::FlushProfileCache();
  }
  void TearDown() override {
    plat::FlushProfileCache();
    std::filesystem::remove_all(dir_);
  }
  std::unique_ptr<CZenthorDoc> Lade(const std::string& name) {
    auto doc = std::make_unique<CZenthorDoc>(CZenthorDoc::Art::Kopie);
    doc->OnOpenDocument(std::string(QK_PROGRAM_DIR) + "/" + name);
    return doc;
  }
  void Farbe(bool ja) {
    std::ofstream(ini_) << "[LuL]\nFarbe=" << (ja ? 1 : 0) << "\nGebauede=1\n";
    plat::FlushProfileCache();
  }
  // Compares the picture with the reference of that name, or rewrites the reference when asked.
  void Pruefe(const rep::Image& bild, const std::string& name) {
    ASSERT_FALSE(bild.Empty());
    const std::string pfad = std::string(QK_TEST_DATA) + "/shell/navigator/" + name;
    const char* neu = std::getenv("QK_UPDATE_GOLDEN");
    if (neu != nullptr && std::string(neu) == "1") {
      std::ofstream(pfad, std::ios::binary) << rep::ImageToPng(bild);
      return;
    }
    const rep::Image ref = rep::PngToImage(Lies(pfad));
    ASSERT_FALSE(ref.Empty()) << "reference missing: " << pfad;
    const Abweichung a = Vergleiche(bild, ref);
    // Text edges may move by a pixel; shapes, colours and layout may not.
    EXPECT_LT(a.anteil, 0.01) << name;
    EXPECT_LT(a.mittel, 3.0) << name;
    if (a.anteil >= 0.01 || a.mittel >= 3.0)
      // Kept in the build folder to be looked at beside the reference.
      std::ofstream(std::string(QK_BINARY_DIR) + "/navigator-neu-" + name, std::ios::binary) << rep::ImageToPng(bild);
  }

  std::filesystem::path dir_;
  std::string ini_;
};

TEST_F(Referenzbild, SingleOccupancyInTheViewAndInColourAndBlackAndWhiteReports) {
  auto doc = Lade("Beispiel.JX1");
  ASSERT_TRUE(doc->m_pNavigator);
  CNavigate& w = *doc->m_pNavigator;
  Pruefe(rep::RasterizeDrawing(
             [&](rep::Canvas& c, const rep::Rect& r) {
               nav::DrawOnView(w, *doc, c, int(r.Width()), int(r.Height()), nav::Ort::Hauptansicht);
             },
             640, 512),
         "einfach_ansicht.png");
  Farbe(true);
  // The report object: 170 mm × 80 mm at 5 pixels per mm.
  auto bericht = [&] {
    return rep::RasterizeDrawing([&](rep::Canvas& c, const rep::Rect& r) { nav::RenderToPrinter(w, *doc, c, r); },
                                 {1700, 800}, 0.5);
  };
  const rep::Image farbig = bericht();
  Pruefe(farbig, "einfach_bericht_farbe.png");
  Farbe(false);
  const rep::Image sw = bericht();
  Pruefe(sw, "einfach_bericht_sw.png");
  // The tolerance still tells the two prints apart: it would notice a lost fill.
  const Abweichung d = Vergleiche(farbig, sw);
  EXPECT_TRUE(d.anteil >= 0.01 || d.mittel >= 3.0);
}

TEST_F(Referenzbild, MultipleOccupancyInTheViewAndAsTheReportSketch) {
  auto doc = Lade("BeispielMehrfach.JX3");
  ASSERT_TRUE(doc->IsMehrfach());
  ASSERT_TRUE(doc->m_pNavigator);
  CNavigate& k = *doc->m_pNavigator;
  EXPECT_EQ(k.m_arrBelegungWrz, (std::vector<int>{2, 1, 2}));
  Pruefe(rep::RasterizeDrawing(
             [&](rep::Canvas& c, const rep::Rect& r) {
               nav::DrawOnViewMulti(k, *doc, c, int(r.Width()), int(r.Height()), nav::Ort::Hauptansicht);
             },
             640, 512),
         "mehrfach_ansicht.png");
  int wrz = 0;
  for (const CNavPosM& m : k.m_lstMarker) wrz += m.m_nTyp == CNavigate::TYP_WRZ;
  EXPECT_EQ(wrz, 5);
  // The report object: 170 mm × 140 mm at 5 pixels per mm.
  Pruefe(rep::RasterizeDrawing([&](rep::Canvas& c, const rep::Rect& r) { nav::RenderSchematic(k, *doc, c, r); },
                               {1700, 1400}, 0.5),
         "mehrfach_bericht.png");
}

}  // namespace
