// The row grid in a window: keys, clicks, scrolling, the message to its parent, painting only the
// rows that need it, and the picture of a fixture section's rows.
#include <wx/frame.h>

#include <memory>
#include <vector>

#include "tender/model/article_line.h"
#include "tender/ui/quarn_grid.h"
#include "uilib/window_message.h"
#include "velk_gui_fixture.h"

namespace {

// Puts 31 article lines into a grid inside its own frame and watches what the grid does with keys,
// clicks and repaints. The grid works on raw pointers, while zeilen_ owns the lines and must
// outlive it. The frame logs the row number of each message 1069 in wechsel_, and SetUp empties
// that log after choosing row 0, so the tests start from a known state.
class VelkGitter : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    // About ten rows of 22 pixels fit, far fewer than the 31 added, so the grid has to scroll.
    frame_ = new wxFrame(nullptr, wxID_ANY, "Gitter", wxPoint(0, 0), wxSize(800, 22 * 10 + 40));
    gitter_ = new CQUARNGrid(frame_, 1002);
    // The numbers in braces are left, top, right and bottom: a cell starts where the one before it
    // ends, as with 34 and 200.
    gitter_->SetZellen({{1024, velkui::CZelle::Art::Text, {0, 1, 34, 21}, ""},
                        {1022, velkui::CZelle::Art::Text, {34, 1, 200, 21}, ""},
                        {1008, velkui::CZelle::Art::Text, {200, 1, 450, 21}, ""},
                        {1010, velkui::CZelle::Art::Text, {450, 1, 500, 21}, ""},
                        {1021, velkui::CZelle::Art::Text, {500, 1, 580, 21}, ""},
                        {1087, velkui::CZelle::Art::Knopf, {580, 1, 600, 21}, "A"}},
                       22);
    gitter_->m_Zusatztext = [](CQUARNListeGrid& z) { return !static_cast<CVelkArtikel&>(z).Zusatz.empty(); };
    for (int i = 0; i < 31; ++i) {
      auto a = std::make_unique<CVelkArtikel>(&doc_);
      a->PosNr.m_nWert = static_cast<short>(i + 1);
      a->ArtNr.m_strWert = "DV- 100 " + std::to_string(1000 + i) + " 0130 00";
      a->Bezeichnung1.m_strWert = "Rohrelement " + std::to_string(250 + 10 * i) + " mm DN 130";
      a->Menge.m_dWert = i % 3 == 0 ? 2 : 0;
      a->EP.m_dWert = 40.5 + i;
      a->Alternativ = i == 4 ? 1 : 0;
      if (i == 2) a->Zusatz = "mit Wandbefestigung";
      // Must follow the quantity and unit price, from which the line's prices are worked out.
      a->CalcPreise();
      gitter_->AddRow(a.get());
      zeilen_.push_back(std::move(a));
    }
    BindeNachricht(*frame_, 1069, [this](std::uintptr_t w, std::intptr_t) {
      wechsel_.push_back(static_cast<int>(w));
      return 1;
    });
    frame_->Show();
    guitest::WarteBis([&] { return gitter_->IsShownOnScreen() && gitter_->GetClientSize().GetHeight() > 100; });
    gitter_->SetCurRow(0);
    wechsel_.clear();
  }
  void TearDown() override {
    // Destroy only schedules a top-level window for deletion; handling events next lets it happen,
    // with the grid as its child, while the lines still exist.
    frame_->Destroy();
    guitest::Verarbeite();
    VelkGuiTest::TearDown();
  }

  // Declared before zeilen_ and so destroyed after it, because the lines hold a pointer to this
  // document.
  CVELKDoc doc_;
  std::vector<std::unique_ptr<CVelkArtikel>> zeilen_;
  wxFrame* frame_ = nullptr;
  CQUARNGrid* gitter_ = nullptr;
  std::vector<int> wechsel_;
};

TEST_F(VelkGitter, KeysMoveTheCurrentRowAndTellTheParent) {
  struct Fall {
    int taste;
    int zeile;
  } const faelle[] = {{WXK_DOWN, 1},   {WXK_DOWN, 2}, {WXK_UP, 1}, {WXK_PAGEDOWN, 1 + gitter_->Geometrie().Sichtbar()},
                      {WXK_PAGEUP, 1}, {WXK_UP, 0},   {WXK_UP, 0}};
  std::vector<int> erwartet;
  for (const Fall& f : faelle) {
    wxKeyEvent e(wxEVT_KEY_DOWN);
    e.m_keyCode = f.taste;
    e.SetEventObject(gitter_);
    gitter_->GetEventHandler()->ProcessEvent(e);
    EXPECT_EQ(gitter_->GetCurRow(), f.zeile) << f.taste;
    // Seven keys give six entries: the last WXK_UP is pressed at row 0, moves nothing and must
    // send no message.
    if (erwartet.empty() || erwartet.back() != f.zeile) erwartet.push_back(f.zeile);
  }
  EXPECT_EQ(wechsel_, erwartet) << "1069 only when the row changed";
}

TEST_F(VelkGitter, AClickBelowTheLastRowChangesNothingAndTheViewScrollsWithTheRow) {
  // Without scrolling, y = 71 divided by 22 gives row 3.
  gitter_->Klick(22 * 3 + 5);
  EXPECT_EQ(gitter_->GetCurRow(), 3);
  gitter_->SetCurRow(30);
  EXPECT_EQ(gitter_->Geometrie().ScrollPos(), gitter_->Geometrie().ScrollMax());
  gitter_->Klick(gitter_->GetClientSize().GetHeight() + 50);
  EXPECT_EQ(gitter_->GetCurRow(), 30);
  // A short grid: below its rows nothing is hit.
  gitter_->RemoveAllRows();
  gitter_->AddRow(zeilen_[0].get());
  gitter_->AddRow(zeilen_[1].get());
  gitter_->SetCurRow(1);
  // y = 54 would be row 2, but only rows 0 and 1 exist.
  gitter_->Klick(22 * 2 + 10);
  EXPECT_EQ(gitter_->GetCurRow(), 1);
}

TEST_F(VelkGitter, OnlyTheRowsThatNeedPaintingArePainted) {
  // The display paints the grid once it is on the screen; a busy display may take a while.
  ASSERT_TRUE(guitest::WarteBis([&] { return gitter_->IsShownOnScreen(); }));
  // Adding 21 rounds the division up, so a row cut off at the bottom counts: 220 pixels give 10
  // rows, 225 give 11.
  const int sichtbar = (gitter_->GetClientSize().GetHeight() + 21) / 22;
  EXPECT_TRUE(guitest::WarteBis([&] {
    gitter_->Refresh();
    gitter_->Update();
    return gitter_->GemalteZeilen() == sichtbar;
  })) << "the rows that show, whole or in part: "
      << gitter_->GemalteZeilen() << " of " << sichtbar;
  EXPECT_TRUE(guitest::WarteBis([&] {
    // The strip covers y 22 to 43, exactly row 1; one pixel more would touch a neighbour and raise
    // the count.
    gitter_->RefreshRect(wxRect(0, 22, 300, 22));  // the second row alone
    gitter_->Update();
    return gitter_->GemalteZeilen() == 1;
  })) << gitter_->GemalteZeilen();
}

class ScreenshotGitter : public VelkGitter {};

TEST_F(ScreenshotGitter, RowsOfAFixtureSection) {
  gitter_->SetCurRow(2);
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(*gitter_, "velk_grid_rows").empty());
}

}  // namespace
