// The about box's link and the pictures of the start windows (label `screenshot`).
#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/listbox.h>

#include <string>
#include <vector>

#include "shell/core/start_picture.h"
#include "shell/ui/start_dialog.h"
#include "shell/ui/start_windows.h"
#include "tests/shell/shell_gui_fixture.h"

namespace {

using AboutBox = ShellGuiTest;

TEST_F(AboutBox, LinkOpensOnlyWebAddressesThroughTheOpener) {
  CAboutDlg dlg(app_->MainFrame());
  CHomePage* link = dlg.Link();
  ASSERT_NE(nullptr, link);
  EXPECT_EQ(kHomepageText, link->Text());
  std::vector<std::string> geoeffnet;
  link->SetOeffner([&](const std::string& adresse) {
    geoeffnet.push_back(adresse);
    return true;
  });
  EXPECT_TRUE(link->Oeffne());
  link->SetText("javascript:alert(1)");
  EXPECT_FALSE(link->Oeffne());
  // A click does what Oeffne does.
  link->SetText("https://www.example.com/kontakt");
  wxMouseEvent klick(wxEVT_LEFT_DOWN);
  klick.SetEventObject(link);
  link->ProcessWindowEvent(klick);
  EXPECT_EQ((std::vector<std::string>{"http://www.example.com", "https://www.example.com/kontakt"}), geoeffnet);
  EXPECT_EQ(wxColour(0, 0, 255), link->GetForegroundColour());
  EXPECT_TRUE(link->GetFont().GetUnderlined());
}

// The link stands clear of every painted line, measured in the fonts the lines are painted with,
// and inside the painted area.
TEST_F(AboutBox, TheLinkOverlapsNoPaintedLine) {
  CAboutDlg dlg(app_->MainFrame());
  CHomePage* link = dlg.Link();
  ASSERT_NE(nullptr, link);
  wxWindow* bild = link->GetParent();
  const wxRect platz = link->GetRect();
  EXPECT_TRUE(wxRect(bild->GetClientSize()).Contains(platz)) << platz.y << " in " << bild->GetClientSize().y;
  wxClientDC dc(bild);
  for (const CStartText& t : StartBildTexte(false, 0, __DATE__)) {
    wxFont f(wxFontInfo().Family(wxFONTFAMILY_SWISS));
    f.SetPixelSize(wxSize(0, t.schrift == CStartText::Schrift::Titel ? 24 : 12));
    if (t.schrift == CStartText::Schrift::Titel) f.SetStyle(wxFONTSTYLE_ITALIC);
    dc.SetFont(f);
    const wxRect zeile(wxPoint(t.x, t.y), dc.GetTextExtent(wxString::FromUTF8(t.text)));
    EXPECT_FALSE(zeile.Intersects(platz)) << "the link covers \"" << t.text << "\"";
  }
}

// Pictures for a person to look at, in the build's screenshots/ folder; checked here for their
// structure: a PNG of the window's size that shows more than one colour.
class ScreenshotStart : public ShellGuiTest {
 protected:
  void Foto(wxWindow& fenster, const std::string& name) {
    fenster.Show();
    ASSERT_TRUE(guitest::WarteBis([&] { return fenster.IsShownOnScreen(); }));
    // Painting follows the window's mapping on the X server: wait until the picture shows it.
    EXPECT_TRUE(guitest::WarteBis([&] { return guitest::Bildinhalt(guitest::FensterBild(fenster)) > 0.01; }))
        << name << " stays blank";
    const std::string datei = guitest::Bildschirmfoto(fenster, name);
    ASSERT_FALSE(datei.empty());
    wxImage bild;
    ASSERT_TRUE(bild.LoadFile(datei, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(fenster.GetSize(), bild.GetSize());
    EXPECT_GT(guitest::Bildinhalt(wxBitmap(bild)), 0.01) << name;
  }
};

TEST_F(ScreenshotStart, StartScreen) {
  auto* screen = new CDlgEroeffnen;
  Foto(*screen, "start_screen");
  screen->Destroy();
}

TEST_F(ScreenshotStart, StartDialog) {
  apptest::WriteAll(prog_ + "/x", "");
  CRecentFileList liste;
  liste.Hinzufuegen(beispiel_);
  liste.Hinzufuegen("/daten/projekte/2024/Mehrfamilienhaus Lindenweg.jx3");
  liste.Schreiben();
  std::filesystem::remove(prog_ + "/x");
  CDlgOpen dlg(app_->MainFrame(), prog_);
  EXPECT_EQ(3u, dlg.Liste()->GetCount());
  Foto(dlg, "start_dialog");
  dlg.Hide();
}

TEST_F(ScreenshotStart, AboutBox) {
  CAboutDlg dlg(app_->MainFrame());
  Foto(dlg, "about_box");
  dlg.Hide();
}

}  // namespace
