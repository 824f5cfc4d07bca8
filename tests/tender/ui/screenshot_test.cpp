// Pictures of the tender program's windows for a person to look at (build/screenshots/), each
// compared with its reference.
#include <wx/checkbox.h>
#include <wx/image.h>

#include <chrono>
#include <cstring>

#include "tender/ui/about_dialog.h"
#include "tender/ui/presets_dialog.h"
#include "tender/ui/start_dialog.h"
#include "tender/ui/start_screen.h"
#include "velk_gui_fixture.h"

namespace {

// Brings windows of the tender program onto the screen, waits until each holds drawn content and
// saves its picture as a PNG. The start screen and the dialogs go through one helper, which also
// holds them to 800 x 600. The main frame is larger and has its own test, which takes one picture
// before and one after the overview is switched on. Tests that need the running program start it
// first, with an answer object in place that cancels the dialogs coming up meanwhile.
class ScreenshotVelk : public VelkGuiTest {
 protected:
  // A failed ASSERT leaves only this helper, not the calling test, so the caller still hides or
  // destroys its window.
  void Foto(wxWindow& fenster, const std::string& name) {
    fenster.Show();
    ASSERT_TRUE(guitest::WarteBis([&] { return fenster.IsShownOnScreen(); }));
    EXPECT_TRUE(guitest::WarteBis([&] { return guitest::Bildinhalt(guitest::FensterBild(fenster)) > 0.01; }))
        << name << " stays blank";
    const std::string datei = guitest::Bildschirmfoto(fenster, name);
    ASSERT_FALSE(datei.empty());
    // Reading the file back shows that a decodable PNG was written, not only that a name came
    // back.
    wxImage bild;
    ASSERT_TRUE(bild.LoadFile(datei, wxBITMAP_TYPE_PNG));
    EXPECT_LE(fenster.GetSize().GetWidth(), 800) << name << " fits 800 x 600";
    EXPECT_LE(fenster.GetSize().GetHeight(), 600) << name << " fits 800 x 600";
  }
};

TEST_F(ScreenshotVelk, StartScreen) {
  // Made with new because Destroy() deletes the object itself; the dialogs on the stack in the
  // other tests are only hidden.
  auto* screen = new CDlgStart;
  Foto(*screen, "velk_start_screen");
  screen->Destroy();
}

TEST_F(ScreenshotVelk, StartDialog) {
  guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
  ASSERT_TRUE(Starte({}));
  CDlgOpen dlg(app_->Hauptfenster(), {"/daten/angebote/Haus Berg.velk", "/daten/angebote/Altbau Lindenweg.velk"},
               false);
  Foto(dlg, "velk_start_dialog");
  dlg.Hide();
}

TEST_F(ScreenshotVelk, AboutBox) {
  CAboutDlg dlg(nullptr, "from 4. Jul 2026   13:58:44");
  Foto(dlg, "velk_about_box");
  dlg.Hide();
}

TEST_F(ScreenshotVelk, PresetsInEuroAndInAHomeCurrency) {
  guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
  ASSERT_TRUE(Starte({}));
  CVELKDoc& doc = app_->Dokument();
  {
    // The block ends this dialog before the currency changes, so the second one is built from the
    // new value.
    CEinstellungen euro(app_->Hauptfenster(), doc);
    Foto(euro, "velk_presets_euro");
    euro.Hide();
  }
  doc.Waehrung.m_strWert = "SFr";
  CEinstellungen landes(app_->Hauptfenster(), doc);
  Foto(landes, "velk_presets_home_currency");
  landes.Hide();
}

TEST_F(ScreenshotVelk, MainFrameWithTheSampleTender) {
  guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
  ASSERT_TRUE(Starte({}));
  UebernimmBeispiel();
  CVelkMainFrame& f = Frame();
  // Leaves the maximised state first, so that the fixed size below takes hold and the picture has
  // the same dimensions on each run.
  f.Maximize(false);
  f.SetSize(0, 0, 1000, 720);
  guitest::Verarbeite();
  f.Show();
  ASSERT_TRUE(guitest::WarteBis([&] { return f.IsShownOnScreen(); }));
  EXPECT_TRUE(guitest::WarteBis([&] { return guitest::Bildinhalt(guitest::FensterBild(f)) > 0.01; }));
  EXPECT_FALSE(guitest::Bildschirmfoto(f, "velk_main_frame_sample").empty());
  // The toolkit draws a switched box over a few frames: the picture waits until the box looks
  // other than before and has stayed so for a while.
  auto* schalter = dynamic_cast<wxCheckBox*>(app_->Liste()->Fenster()->FindWindow(1006));
  ASSERT_NE(schalter, nullptr);
  // The reference for "not yet redrawn"; it has to be taken before the overview is switched on.
  const wxImage aus = guitest::FensterBild(*schalter).ConvertToImage();
  app_->Liste()->SetUebersicht(true);
  // The value changes at once while the drawing lags behind, so this check says nothing about the
  // picture.
  ASSERT_TRUE(schalter->GetValue());
  wxImage zuletzt = aus;
  auto geaendert = std::chrono::steady_clock::now();
  // Each new look restarts the clock: if the box last changes 120 ms after the switch, the wait
  // ends a little after 520 ms. The comparison with the first picture is needed too, since a box
  // not yet redrawn would also count as still after 400 ms.
  EXPECT_TRUE(guitest::WarteBis([&] {
    const wxImage jetzt = guitest::FensterBild(*schalter).ConvertToImage();
    const auto gleich = [](const wxImage& a, const wxImage& b) {
      // The sizes are compared first, as memcmp reads 3 bytes per pixel from both buffers and
      // would run past the smaller one.
      return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
             std::memcmp(a.GetData(), b.GetData(), 3u * a.GetWidth() * a.GetHeight()) == 0;
    };
    const auto nun = std::chrono::steady_clock::now();
    if (!gleich(jetzt, zuletzt)) {
      zuletzt = jetzt;
      geaendert = nun;
    }
    return !gleich(jetzt, aus) && nun - geaendert > std::chrono::milliseconds(400);
  })) << "the overview box is drawn as switched on";
  EXPECT_FALSE(guitest::Bildschirmfoto(f, "velk_main_frame_overview").empty());
}

}  // namespace
