// Pictures of the page set-up of the tender forms and of the main frame with a price overlay open
// (build/screenshots/), each compared with its reference.
#include <wx/image.h>

#include <filesystem>

#include "tender/ui/article_row_editor.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/margins_dialog.h"
#include "tender/ui/print_windows.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/section_page.h"
#include "velk_gui_fixture.h"

namespace {

class ScreenshotDruck : public VelkGuiTest {
 protected:
  // Waits in two steps, first for the window to be on screen and then for more than one percent of
  // its picture to have content, because a window can be shown before it is painted.
  void Foto(wxWindow& fenster, const std::string& name) {
    fenster.Show();
    ASSERT_TRUE(guitest::WarteBis([&] { return fenster.IsShownOnScreen(); }));
    EXPECT_TRUE(guitest::WarteBis([&] { return guitest::Bildinhalt(guitest::FensterBild(fenster)) > 0.01; }))
        << name << " stays blank";
    EXPECT_FALSE(guitest::Bildschirmfoto(fenster, name).empty());
  }
};

TEST_F(ScreenshotDruck, PageMargins) {
  guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
  ASSERT_TRUE(Starte({}));
  plat::WriteProfileString("LuL", "Formular1", "velk.LST");
  plat::WriteProfileString("LuL", "RandOben", "1.00");
  CDlgVelkFormularKonf dlg(&Frame());
  // The dialog has to fit a screen of 800 by 600.
  EXPECT_LE(dlg.GetSize().GetWidth(), 800);
  EXPECT_LE(dlg.GetSize().GetHeight(), 600);
  Foto(dlg, "velk_page_margins");
  dlg.Hide();
}

TEST_F(ScreenshotDruck, MainFrameWithAPriceOverlayOpen) {
  guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
  ASSERT_TRUE(Starte({}));
  UebernimmBeispiel();
  CVelkMainFrame& f = Frame();
  // The frame leaves the maximized state before it gets a fixed size, so the picture has the same
  // measurements on any screen.
  f.Maximize(false);
  f.SetSize(0, 0, 1000, 720);
  guitest::Verarbeite();
  f.Show();
  ASSERT_TRUE(guitest::WarteBis([&] { return f.IsShownOnScreen(); }));
  // A row is made current first, as the price command works on the current row and its overlay
  // lies in that row's editor.
  app_->Liste()->Seite()->Gitter()->SetCurRow(2);
  ASSERT_TRUE(f.Befehl(velkcmd::ID_PREIS_AENDERN));
  guitest::Verarbeite();
  EXPECT_TRUE(app_->Liste()->Seite()->ArtikelEditor()->FindWindow(1302)->IsShown());
  Foto(f, "velk_main_frame_price_overlay");
}

TEST_F(ScreenshotDruck, OfferPreview) {
  // The print part and the report forms lie in the program folder.
  std::filesystem::create_symlink(std::string(QK_PROGRAM_DIR) + "/libvelkdruck.so", dir_ / "libvelkdruck.so");
  guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
  ASSERT_TRUE(Starte({}));
  UebernimmBeispiel();
  // The checks inside the handler run only if the preview opens; this flag makes the test fail
  // when it never does.
  bool gesehen = false;
  {
    // The preview is shown for its picture and closed again.
    guitest::CDialogAntwort vorschau([&](wxDialog& d) {
      auto* v = dynamic_cast<CVelkVorschau*>(&d);
      if (v == nullptr) return wxID_CANCEL;
      gesehen = true;
      EXPECT_LE(v->GetSize().GetWidth(), 800);
      EXPECT_LE(v->GetSize().GetHeight(), 600);
      Foto(*v, "velk_offer_preview");
      // Foto has shown the window, so it is hidden again before the handler returns its code.
      v->Hide();
      return wxID_CANCEL;
    });
    EXPECT_TRUE(Frame().Befehl(velkcmd::ID_VORSCHAU));
  }
  EXPECT_TRUE(gesehen) << "the preview of the offer was shown";
}

}  // namespace
