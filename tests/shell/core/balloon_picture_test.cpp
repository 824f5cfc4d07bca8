// The value balloon over the bundled samples' schematics, drawn as the main view draws it: the
// schematic, then the balloon of an element as an overlay. The pictures go to
// <build>/screenshots/balloon_*.png to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "document/calc_document.h"
#include "platform/report/raster.h"
#include "shell/core/navigator_drawing.h"
#include "shell/core/value_balloon.h"
#include "tests/support/test_folder.h"

namespace {

namespace rep = plat::report;
constexpr int kBreite = 800, kHoehe = 640;  // [pixels] of the view

class BallonBild : public qktest::TestOrdner {
 protected:
  std::unique_ptr<CZenthorDoc> Lade(const std::string& name) {
    auto doc = std::make_unique<CZenthorDoc>(CZenthorDoc::Art::Kopie);
    doc->OnOpenDocument(std::string(QK_PROGRAM_DIR) + "/" + name);
    return doc;
  }
  // The picture's pixels inside the balloon that are its cyan.
  static double CyanAnteil(const rep::Image& bild, const CDiagRect& r) {
    std::size_t cyan = 0, alle = 0;
    for (int y = std::max(0, r.top); y < std::min(bild.height, r.bottom); ++y) {
      for (int x = std::max(0, r.left); x < std::min(bild.width, r.right); ++x) {
        const std::uint8_t* p = &bild.rgba[(std::size_t(y) * bild.width + x) * 4];
        cyan += p[0] < 40 && p[1] > 215 && p[2] > 215;
        ++alle;
      }
    }
    return alle ? double(cyan) / double(alle) : 0.0;
  }
  static void Speichere(const rep::Image& bild, const std::string& name) {
    const std::filesystem::path ordner = std::filesystem::path(QK_BINARY_DIR) / "screenshots";
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    std::ofstream(ordner / name, std::ios::binary) << rep::ImageToPng(bild);
  }
};

TEST_F(BallonBild, OverAChimneySectionOfTheSingleSample) {
  auto doc = Lade("Beispiel.JX1");
  ASSERT_TRUE(doc->m_pNavigator);
  CNavigate& wurzel = *doc->m_pNavigator;
  CWndWerteInfo ballon;
  bool gezeigt = false;
  const rep::Image bild = rep::RasterizeDrawing(
      [&](rep::Canvas& c, const rep::Rect&) {
        nav::DrawOnView(wurzel, *doc, c, kBreite, kHoehe, nav::Ort::Hauptansicht);
        // The first chimney section the drawing laid out.
        CNavigate* knoten = &wurzel;
        while (knoten != nullptr && (knoten->m_nTyp != CNavigate::TYP_SCHORN || knoten->m_rcHit.IstLeer()))
          knoten = knoten->m_pNaechster.get();
        if (knoten == nullptr || knoten->m_pModul == nullptr) return;
        auto* modul = dynamic_cast<CQUARNBase*>(knoten->m_pModul);
        if (modul == nullptr) return;
        const CNavRect& r = knoten->m_rcHit;
        ballon.Zeige(*modul, 200, 222, 0, {r.left, r.top, r.right, r.bottom}, knoten->m_nTyp, nav::kAusdehnung,
                     nav::kAusdehnung, kBreite, kHoehe);
        ballon.Zeichne(c);
        gezeigt = true;
      },
      kBreite, kHoehe);
  ASSERT_TRUE(gezeigt);
  Speichere(bild, "balloon_single_sample.png");
  EXPECT_FALSE(ballon.m_Zeilen.empty());
  EXPECT_GT(CyanAnteil(bild, ballon.m_Rechteck), 0.3);
}

TEST_F(BallonBild, OverAHeatGeneratorOfTheMultipleSample) {
  auto doc = Lade("BeispielMehrfach.JX3");
  ASSERT_TRUE(doc->m_pNavigator);
  CNavigate& kopf = *doc->m_pNavigator;
  CWndWerteInfo ballon;
  bool gezeigt = false;
  const int e = CWndWerteInfo::LayoutGroesse(true, kopf.m_nBelegungen);
  const rep::Image bild = rep::RasterizeDrawing(
      [&](rep::Canvas& c, const rep::Rect&) {
        nav::DrawOnViewMulti(kopf, *doc, c, kBreite, kHoehe, nav::Ort::Hauptansicht);
        for (const CNavPosM& m : kopf.m_lstMarker) {
          if (m.m_nTyp != CNavigate::TYP_WRZ) continue;
          CQUARNBase* modul = doc->FindModul(m.m_nTyp, m.m_nBelegung, m.m_nPosition);
          if (modul == nullptr) continue;
          // Marker rectangles are unshifted and run downwards; the narrow layout draws them 200 units
          // to the right, and the balloon takes them upwards.
          const int dx = kopf.m_bBreit ? 0 : 200;
          ballon.Zeige(*modul, 200, 222, 0, {m.m_rc.left + dx, e - m.m_rc.top, m.m_rc.right + dx, e - m.m_rc.bottom},
                       m.m_nTyp, e, e, kBreite, kHoehe);
          ballon.Zeichne(c);
          gezeigt = true;
          break;
        }
      },
      kBreite, kHoehe);
  ASSERT_TRUE(gezeigt);
  Speichere(bild, "balloon_multiple_sample.png");
  EXPECT_FALSE(ballon.m_Zeilen.empty());
  EXPECT_GT(CyanAnteil(bild, ballon.m_Rechteck), 0.3);
}

}  // namespace
