// Reference pictures of the five diagrams for a fixed data set, rendered through the report
// layer as a window or a report would draw them. A picture may differ from its reference in
// a few pixels (font rasterisation); more than that fails.
//
// Renewing the references after an intended change of the drawings:
//   QK_UPDATE_GOLDEN=1 build-test/tests/shell/core/test_shell_core --gtest_filter='DiagrammBilder*'
// The pictures of every run are also written to <build>/screenshots/diagrams/ to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "calc/heat_generator.h"
#include "foundation/tab_fans.h"
#include "platform/report/raster.h"
#include "shell/core/diagram_curves.h"
#include "tests/foundation/tab_test_support.h"

namespace {

namespace fs = std::filesystem;
namespace rep = plat::report;

constexpr double kPixelProEinheit = 0.25;  // 160 mm square on a report -> 400 x 400 pixels

class DiagrammBilder : public qktest::TabTest {
 protected:
  void Vergleiche(const std::string& name, CWndDiagBasis& d) {
    const rep::Image bild = rep::RasterizeDrawing([&](rep::Canvas& c, const rep::Rect& r) { d.DrawToDC(c, r, true); },
                                                  rep::Point{1600, 1600}, kPixelProEinheit);
    ASSERT_FALSE(bild.Empty());
    const std::string png = rep::ImageToPng(bild);
    ASSERT_FALSE(png.empty());
    const fs::path ansicht = fs::path(QK_BINARY_DIR) / "screenshots" / "diagrams";
    std::error_code ec;
    fs::create_directories(ansicht, ec);
    std::ofstream(ansicht / (name + ".png"), std::ios::binary) << png;

    const std::string referenz = std::string(QK_TEST_DATA) + "/shell/" + name + ".png";
    if (const char* u = std::getenv("QK_UPDATE_GOLDEN"); u != nullptr && std::string(u) == "1") {
      fs::create_directories(fs::path(referenz).parent_path());
      std::ofstream(referenz, std::ios::binary) << png;
      return;
    }
    std::ifstream f(referenz, std::ios::binary);
    ASSERT_TRUE(f) << "reference picture missing: " << referenz;
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const rep::Image soll = rep::PngToImage(bytes);
    ASSERT_FALSE(soll.Empty());
    ASSERT_EQ(soll.width, bild.width);
    ASSERT_EQ(soll.height, bild.height);
    std::size_t anders = 0, farbig = 0;
    for (std::size_t i = 0; i + 3 < bild.rgba.size(); i += 4) {
      int abstand = 0;
      for (int k = 0; k < 3; ++k) abstand = std::max(abstand, std::abs(int(bild.rgba[i + k]) - int(soll.rgba[i + k])));
      if (abstand > 64) ++anders;
      if (bild.rgba[i] != bild.rgba[i + 1] || bild.rgba[i + 1] != bild.rgba[i + 2]) ++farbig;
    }
    EXPECT_LE(anders, bild.rgba.size() / 4 / 200) << name << ": " << anders << " pixels differ";
    EXPECT_GT(farbig, 0u) << name << ": the curves are missing";
  }
};

TEST_F(DiagrammBilder, SecondaryAirDevice) {
  CWndDiagKennlinie_NLV d;
  d.SetBetriebspunkt(400, 6000);
  Vergleiche("nlv", d);
}

TEST_F(DiagrammBilder, HeatGeneratorDraughtAndTemperature) {
  CWaerme w;
  w.m_Einstellwert.m_nWert = 0;
  w.m_Teillast.m_nWert = 1;
  w.m_PwVL.m_dWert = 45;
  w.m_PwTL.m_dWert = 28;
  w.m_PwEW.m_dWert = 45;
  w.m_TwEW.m_dWert = 240;
  w.m_TwTL.m_dWert = 160;
  CWndDiagKennlinie_PW pw;
  pw.m_pWaerme = &w;
  Vergleiche("pw", pw);
  CWndDiagKennlinie_TW tw;
  tw.m_pWaerme = &w;
  Vergleiche("tw", tw);
}

TEST_F(DiagrammBilder, SurfaceTemperature) {
  CWndDiagOberFLTemo d;
  d.m_Pruefung.m_dTe = 220;
  d.m_Pruefung.m_dTo = 64;
  Vergleiche("oberflaeche", d);
}

TEST_F(DiagrammBilder, Fan) {
  auto fans = std::make_unique<CTabSauger>(ctx_, Fixture("SAUGER", "SAUGER_diagramm.csv"));
  ASSERT_TRUE(fans->IsOpen());
  CWndDiagSauger d;
  d.m_pTabelle = fans.get();
  d.m_nHersteller = 5;
  d.m_nEinsatz = 1;
  d.m_dVolumen = 1800;
  d.m_dDruck = 180;
  d.m_dDichte = 0.9;
  d.m_dA = 0;
  d.m_dB = -2e-5;
  d.m_dC = 0;
  d.m_dD = 300;
  d.m_dVolMin = 200;
  d.m_dVolMax = 3500;
  Vergleiche("sauger", d);
}

}  // namespace
