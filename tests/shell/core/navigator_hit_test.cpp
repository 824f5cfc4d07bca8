// Clicks and hovers of the host windows turned into messages, input commands and prompts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "document/calc_document.h"
#include "document/commands.h"
#include "platform/profile/profile.h"
#include "platform/report/raster.h"
#include "shell/core/navigator_hit.h"

namespace {

namespace rep = plat::report;
using N = CNavigate;

// Gives every test its own folder, profile file and document, so no setting or document state
// carries over from one test to the next.
class Maus : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep the folders of parallel test processes apart.
    dir_ = std::filesystem::temp_directory_path() / ("navhit-" + std::to_string(getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an aborted run under the same name would otherwise bring its old profile
    // along.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    plat::SetProfileFile((dir_ / "qk13384.INI").string());
    // The cache is emptied after the switch to the new file and before the document is built, so
    // that nothing cached from a previous test's profile can reach it.
    plat::FlushProfileCache();
    doc_ = std::make_unique<CZenthorDoc>();
  }
  void TearDown() override {
    // The document goes while its profile file can still exist; the folder is deleted last.
    doc_.reset();
    plat::FlushProfileCache();
    std::filesystem::remove_all(dir_);
  }
  // Window pixel of a navigator point of a 1250 × 1250 single-occupancy host (y up).
  static std::pair<int, int> Pixel(int x, int y) { return {x, 1250 - y - 1}; }

  std::filesystem::path dir_;
  std::unique_ptr<CZenthorDoc> doc_;
};

// Builds a chain of chimney top, section and trouser piece and sets the hit rectangles by hand, so
// the test depends on no drawing. The rectangles count y upwards while the mouse counts it
// downwards: navigator point 150, 150 becomes pixel 150, 1099.
TEST_F(Maus, ClickOnANodePostsItsKindAndIndexAndTheInputPageSkipsTheOneItEdits) {
  N w(N::NAV_KOPF_NEU, 0, &doc_->m_SKopf);
  N::AppendNode(w.m_pNaechster, std::make_unique<N>(N::NAV_SCHORN_NEU, 2));
  N::AppendNode(w.m_pNaechster, std::make_unique<N>(N::NAV_HOSE_NEU));
  N& s = *w.m_pNaechster;
  N& h = *s.m_pNaechster;
  s.m_rcHit = {100, 100, 200, 300};
  h.m_rcHit = {400, 100, 500, 300};
  w.m_rcHit = {700, 700, 800, 800};
  auto [x, y] = Pixel(150, 150);
  auto k = nav::Klick(w, *doc_, 1250, 1250, x, y, nav::Ort::Hauptansicht);
  ASSERT_TRUE(k);
  // The message carries the index counted from zero: the section built with number 2 is reported
  // as 1, and the top built with 0 gives -1 further down.
  EXPECT_EQ(*k, (nav::KlickNachricht{1031, N::TYP_SCHORN, 1, 0}));
  EXPECT_EQ(nav::EingabeBefehl(int(k->wParam)), qkcmd::ID_SCHORNSTEIN);
  // The trouser piece has no input; empty space neither; a window without area hits nothing.
  std::tie(x, y) = Pixel(450, 150);
  EXPECT_FALSE(nav::Klick(w, *doc_, 1250, 1250, x, y, nav::Ort::Hauptansicht));
  // Pixel 5, 5 is navigator point 5, 1244, outside all three rectangles.
  EXPECT_FALSE(nav::Klick(w, *doc_, 1250, 1250, 5, 5, nav::Ort::Hauptansicht));
  EXPECT_FALSE(nav::Klick(w, *doc_, 0, 1250, 5, 5, nav::Ort::Hauptansicht));
  // The input page already editing the section sends nothing; the main view still opens it.
  s.m_bSelektiert = 1;
  std::tie(x, y) = Pixel(150, 150);
  EXPECT_FALSE(nav::Klick(w, *doc_, 1250, 1250, x, y, nav::Ort::Eingabeseite));
  EXPECT_TRUE(nav::Klick(w, *doc_, 1250, 1250, x, y, nav::Ort::Hauptansicht));
  // The chimney top with a fitted fan opens the fan instead.
  std::tie(x, y) = Pixel(750, 750);
  EXPECT_EQ(*nav::Klick(w, *doc_, 1250, 1250, x, y, nav::Ort::Hauptansicht),
            (nav::KlickNachricht{1031, N::TYP_KOPF, -1, 0}));
  doc_->m_Sauger.m_bAktiv = 1;
  doc_->m_Sauger.m_nEingabeStatus = 1;
  // The fan travels as a command in the last field with the message fields at zero, the reverse of
  // an element click.
  EXPECT_EQ(*nav::Klick(w, *doc_, 1250, 1250, x, y, nav::Ort::Hauptansicht),
            (nav::KlickNachricht{0, 0, 0, qkcmd::ID_SAUGER}));
}

// Kinds 5 and 6 share one command, and 0 means that the kind has no input to open.
TEST_F(Maus, InputCommandsOfTheElementKinds) {
  const std::pair<int, int> faelle[] = {{2, qkcmd::ID_WAERMEERZEUGER},
                                        {3, qkcmd::ID_NEBENLUFT},
                                        {4, qkcmd::ID_SCHORNSTEIN},
                                        {5, qkcmd::ID_VERBINDUNGSSTUECK},
                                        {6, qkcmd::ID_VERBINDUNGSSTUECK},
                                        {7, qkcmd::ID_SCHORNSTEINKOPF},
                                        {8, qkcmd::ID_WAERMETAUSCHER},
                                        {10, qkcmd::ID_SAUGER},
                                        {1, 0},
                                        {9, 0}};
  // The kind is added to the failure text because all cases share this one line.
  for (auto [typ, befehl] : faelle) EXPECT_EQ(nav::EingabeBefehl(typ), befehl) << typ;
}

TEST_F(Maus, ClickOnAMarkerPacksOccupancyAndPosition) {
  doc_->m_nBelegungsArt = 1;
  N kopf(N::NAV_KOPF_NEU, 0, &doc_->m_SKopf);
  kopf.m_bMehrfach = true;
  kopf.m_arrBelegungWrz = {1, 2};
  // The main view's drawing lays it out narrow and shifted 200 to the right.
  rep::RasterizeDrawing(
      [&](rep::Canvas& c, const rep::Rect& r) {
        // Drawn for its side effect: it fills the marker list that the search below and the click
        // rely on. The picture itself is dropped.
        nav::DrawOnViewMulti(kopf, *doc_, c, int(r.Width()), int(r.Height()), nav::Ort::Hauptansicht);
      },
      1250, 1250);
  const CNavPosM* box = nullptr;
  for (const CNavPosM& m : kopf.m_lstMarker)
    if (m.m_nTyp == N::TYP_WRZ && m.m_nBelegung == 2 && m.m_nPosition == 2) box = &m;
  ASSERT_NE(box, nullptr);
  // Marker rectangles are stored without the shift and count y downwards, so 200 is added to x and
  // y needs no flipping. The extra 3 moves the point off the corner into the box.
  const int x = box->m_rc.left + 200 + 3, y = box->m_rc.top + 3;
  auto k = nav::Klick(kopf, *doc_, 1250, 1250, x, y, nav::Ort::Hauptansicht);
  ASSERT_TRUE(k);
  // Two 16-bit halves share one value: 2 + 131072 = 131074.
  EXPECT_EQ(*k, (nav::KlickNachricht{1031, N::TYP_WRZ, 2 | (2 << 16), 0}));
  // The same element in the input page's navigator, already under edit: nothing.
  kopf.SetNodeKey(N::TYP_WRZ, 2, 2, 1);
  // Drawn again for the input page, whose layout has no shift; the click below therefore leaves
  // out the 200.
  rep::RasterizeDrawing(
      [&](rep::Canvas& c, const rep::Rect& r) {
        nav::DrawOnViewMulti(kopf, *doc_, c, int(r.Width()), int(r.Height()), nav::Ort::Eingabeseite);
      },
      1250, 1250);
  EXPECT_FALSE(nav::Klick(kopf, *doc_, 1250, 1250, box->m_rc.left + 3, y, nav::Ort::Eingabeseite));
}

TEST_F(Maus, HoverPromptsOnceInsideAnElementAndIdlesOutside) {
  N w(N::NAV_KOPF_NEU, 0, &doc_->m_SKopf);
  N::AppendNode(w.m_pNaechster, std::make_unique<N>(N::NAV_WRZ_NEU, 1));
  w.m_pNaechster->m_rcHit = {100, 100, 300, 300};
  // The hover object remembers the last element between calls, so the order of the moves below
  // matters.
  nav::CNavHover hover;
  auto [x, y] = Pixel(150, 150);
  auto e = hover.Bewege(w, *doc_, 1250, 1250, x, y, nav::Ort::Hauptansicht);
  EXPECT_TRUE(e.geaendert);
  EXPECT_EQ(e.prompt, "linke Maustaste -> Eingabe Feuerstätte 1");
  EXPECT_EQ(e.knoten, w.m_pNaechster.get());
  // Moving inside the same element changes nothing.
  std::tie(x, y) = Pixel(250, 250);
  e = hover.Bewege(w, *doc_, 1250, 1250, x, y, nav::Ort::Hauptansicht);
  EXPECT_FALSE(e.geaendert);
  // An empty prompt together with an unchanged result means that the text shown stays, not that it
  // is to be cleared.
  EXPECT_TRUE(e.prompt.empty());
  // Outside: the idle prompt, once.
  std::tie(x, y) = Pixel(600, 600);
  e = hover.Bewege(w, *doc_, 1250, 1250, x, y, nav::Ort::Hauptansicht);
  EXPECT_TRUE(e.geaendert);
  EXPECT_EQ(e.prompt, "Bereit");
  // Leaving the element also drops the remembered rectangle.
  EXPECT_FALSE(hover.Rechteck());
  e = hover.Bewege(w, *doc_, 1250, 1250, x, y, nav::Ort::Hauptansicht);
  EXPECT_FALSE(e.geaendert);
}

TEST_F(Maus, HoverOverAMarkerRemembersWhereItIsDrawn) {
  doc_->m_nBelegungsArt = 1;
  N kopf(N::NAV_KOPF_NEU, 0, &doc_->m_SKopf);
  kopf.m_bMehrfach = true;
  // The marker is entered by hand instead of drawn; its first two numbers, 1 and 2, come back in
  // the prompt as 1.2.
  kopf.m_lstMarker.push_back({1, 2, 1031, 61216, N::TYP_WRZ, {400, 900, 500, 1050}});
  nav::CNavHover hover;
  // Narrow main view: the marker is drawn 200 units further right.
  auto e = hover.Bewege(kopf, *doc_, 1250, 1250, 650, 950, nav::Ort::Hauptansicht);
  EXPECT_TRUE(e.geaendert);
  EXPECT_EQ(e.prompt, "linke Maustaste -> Eingabe Feuerstätte (Belegung 1.2)");
  ASSERT_TRUE(hover.Rechteck());
  // The remembered rectangle is in window position, with only its x values moved by 200.
  EXPECT_EQ(*hover.Rechteck(), (CNavRect{600, 900, 700, 1050}));
  // 690 less 200 is 490, still the same marker, so no new prompt is due.
  e = hover.Bewege(kopf, *doc_, 1250, 1250, 690, 1000, nav::Ort::Hauptansicht);
  EXPECT_FALSE(e.geaendert);
}

}  // namespace
