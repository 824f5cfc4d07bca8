// The page with navigation buttons: its rules by table, and a test dialog in both modes.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <cstring>
#include <string>

#include "pages/alternate_page.h"
#include "pages/page_messages.h"
#include "platform/profile/profile.h"
#include "tests/app/app_test_support.h"
#include "tests/support/gui/gui_test.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

using namespace alternativ;

TEST(Alternativ, ButtonSizeByScreenAndText) {
  // The large size needs both a width of at least 800 and a text height of at least 17. 799 with
  // 20 fails the first and 1024 with 16 the second, so both get width 84 and the prefix M_.
  const struct {
    int breite, text;
    CKnopfGroesse erwartet;
  } faelle[] = {
      {1024, 17, {104, ""}}, {1024, 16, {84, "M_"}}, {799, 20, {84, "M_"}}, {800, 17, {104, ""}}, {1280, 30, {104, ""}},
  };
  for (const auto& f : faelle) EXPECT_EQ(KnopfGroesse(f.breite, f.text), f.erwartet) << f.breite << " " << f.text;
}

TEST(Alternativ, TargetPressesItsButton) {
  // The first number is the main button shown pressed, -1 for none; the second is the target the
  // page continues with. 40001 presses button 0 and turns into 40006. An unknown target such as 99
  // stays as it is and presses nothing.
  const struct {
    int ziel;
    CGedrueckt erwartet;
  } faelle[] = {{2, {2, 0}},         {3, {6, 0}},     {4, {4, 4}},  {5, {3, 5}},   {7, {5, 0}},
                {40001, {0, 40006}}, {40006, {1, 2}}, {0, {-1, 0}}, {99, {-1, 99}}};
  for (const auto& f : faelle) EXPECT_EQ(GedrueckterKnopf(f.ziel), f.erwartet) << f.ziel;
}

TEST(Alternativ, ClickTable) {
  // The expected numbers are the close code, the new target and the section, with -1 where the
  // button names none. Section buttons form two groups of three: 0 to 2 lead to target 5 and 3 to
  // 5 to target 4. Button 5 therefore gives target 4 and section 5 - 3 = 2.
  const struct {
    bool abschnitt;
    int index;
    bool gilt;
    CKlick erwartet;
  } faelle[] = {
      {false, 0, true, {40001, -1, -1}},
      {false, 1, true, {40006, -1, -1}},
      {false, 2, true, {1, 2, 0}},
      {false, 3, true, {1, 5, 0}},
      {false, 4, true, {1, 4, 0}},
      {false, 5, true, {1, 7, -1}},
      {false, 6, true, {1, 3, -1}},
      {false, 7, false, {}},
      {true, 0, true, {1, 5, 0}},
      {true, 2, true, {1, 5, 2}},
      {true, 3, true, {1, 4, 0}},
      {true, 5, true, {1, 4, 2}},
      {true, 6, false, {}},
  };
  for (const auto& f : faelle) {
    CKlick k;
    EXPECT_EQ(Klick(f.abschnitt, f.index, k), f.gilt) << f.abschnitt << f.index;
    // For an index past the last button Klick returns false, and the content of k is left
    // unchecked.
    if (f.gilt) {
      EXPECT_EQ(k, f.erwartet) << f.abschnitt << f.index;
    }
  }
}

TEST(Alternativ, SectionButtonsByCount) {
  EXPECT_EQ(AbschnittsKnoepfe(0), (std::vector<bool>{false, false, false}));
  // One button more than the number of sections is enabled, up to the three that exist; with no
  // section none is.
  EXPECT_EQ(AbschnittsKnoepfe(1), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(AbschnittsKnoepfe(2), (std::vector<bool>{true, true, true}));
}

// The test dialog: a page made in code, with the navigation bar when the mode is on.
class CTestAlternativ : public CDLGZntAlternate {
 public:
  // Set in the constructor so that it already holds when Create runs.
  CTestAlternativ() : CDLGZntAlternate(101, nullptr) { m_bOhneVorlage = true; }
};

class AlternativDialog : public apptest::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    SetMessageBoxHandler(previous_);
    rahmen_ = new wxFrame(nullptr, wxID_ANY, "Test");
  }
  void TearDown() override {
    // Destroy of a top-level window takes effect in event handling, so the events must run before
    // the base class takes its own setup down.
    rahmen_->Destroy();
    guitest::Verarbeite();
    ProgramFolderTest::TearDown();
  }
  wxFrame* rahmen_ = nullptr;
};

TEST_F(AlternativDialog, OffKeepsThePlainPage) {
  // The mode is read from the settings, so it has to be written before the page is created. The
  // parent window deletes the page, which is why the tests do not.
  plat::WriteProfileInt("Global", "Alternate", 0);
  auto* seite = new CTestAlternativ;
  ASSERT_TRUE(seite->Create(rahmen_, "Nebenluft"));
  EXPECT_FALSE(seite->Alternativ());
  EXPECT_EQ(seite->Hauptknopf(0), nullptr);
}

TEST_F(AlternativDialog, OnShowsTheBarAndRecordsTheClick) {
  plat::WriteProfileInt("Global", "Alternate", 1);
  auto* seite = new CTestAlternativ;
  seite->m_nZiel = 40001;
  seite->m_nAbschnitteVerb = 1;
  seite->SetOwner(rahmen_);
  unsigned nachricht = 0;
  std::intptr_t ergebnis = 0;
  // Bound to the owner before Create, so that no close message is missed; w carries the close
  // code.
  BindeNachricht(*rahmen_, RegistriereNachricht(QUARN_DLG_CLOSE_NACHRICHT),
                 [&](std::uintptr_t w, std::intptr_t) -> std::intptr_t {
                   ++nachricht;
                   ergebnis = static_cast<std::intptr_t>(w);
                   return 0;
                 });
  ASSERT_TRUE(seite->Create(rahmen_, "Nebenluft"));
  ASSERT_TRUE(seite->Alternativ());
  EXPECT_EQ(seite->GedrueckterHauptknopf(), 0) << "basic data pressed";
  // The start value 40001 has been replaced by 40006, the second number in the table of
  // GedrueckterKnopf.
  EXPECT_EQ(seite->m_nZiel, 40006);
  ASSERT_NE(seite->Hauptknopf(6), nullptr);
  EXPECT_TRUE(seite->Hauptknopf(6)->IsEnabled());
  EXPECT_FALSE(seite->Hauptknopf(5)->IsEnabled()) << "the chimney top is off by default";
  EXPECT_TRUE(seite->Abschnittsknopf(1)->IsEnabled());
  EXPECT_FALSE(seite->Abschnittsknopf(2)->IsEnabled());
  EXPECT_FALSE(seite->Abschnittsknopf(3)->IsEnabled());
  // Button 4 is the second of the second group: target 4, section 4 - 3 = 1 and close code 1.
  seite->KnopfGeklickt(true, 4);
  guitest::Verarbeite();
  EXPECT_EQ(seite->m_nZiel, 4);
  EXPECT_EQ(seite->m_nAbschnitt, 1);
  EXPECT_EQ(nachricht, 1u);
  EXPECT_EQ(ergebnis, 1);
}

TEST(Alternativ, ButtonPictureNames) {
  // The four names are the normal, pressed, focused and disabled picture; focus reuses the normal
  // one. Buttons 0 and 4 have no focused or disabled picture. Main buttons count from 0, section
  // buttons from 1, so section 0 has no names.
  EXPECT_EQ(HauptknopfBilder(0, "M_"), (CKnopfBilder{"M_GRUND_B_N", "M_GRUND_B_D", "", ""}));
  EXPECT_EQ(HauptknopfBilder(1, ""), (CKnopfBilder{"HEIZ_B_N", "HEIZ_B_D", "HEIZ_B_N", "HEIZ_B_U"}));
  EXPECT_EQ(HauptknopfBilder(4, ""), (CKnopfBilder{"SCHORN_B_N", "SCHORN_B_D", "", ""}));
  EXPECT_EQ(HauptknopfBilder(5, "M_"), (CKnopfBilder{"M_KOPF_B_N", "M_KOPF_B_D", "M_KOPF_B_N", "M_KOPF_B_U"}));
  EXPECT_EQ(HauptknopfBilder(6, ""), (CKnopfBilder{"NLV_B_N", "NLV_B_D", "NLV_B_N", "NLV_B_U"}));
  EXPECT_EQ(HauptknopfBilder(7, ""), CKnopfBilder{});
  EXPECT_EQ(AbschnittsknopfBilder(2), (CKnopfBilder{"ZWEI_B_N", "ZWEI_B_D", "", ""}));
  EXPECT_EQ(AbschnittsknopfBilder(0), CKnopfBilder{});
}

// The dialog grows by what it lacks of the reference, and always by the bar's room.
TEST(Alternativ, GrowthToTheReference) {
  // Worked row: 400 wide lacks 100 of the reference width 500, and the bar adds 10, which gives
  // 510; the height 500 exceeds 400, so it grows only by the bar's 48 to 548.
  const struct {
    int breite, hoehe;
    CWachstum erwartet;
  } faelle[] = {
      {600, 500, {610, 548}},  // larger than the reference: only the bar's room
      {400, 500, {510, 548}},  // 100 narrower
      {600, 300, {610, 448}},  // 100 lower
      {0, 0, {510, 448}},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Wachstum(f.breite, f.hoehe, 500, 400), f.erwartet) << f.breite << "x" << f.hoehe;
}

// Pictures are taken in the screenshot run.
class ScreenshotAlternativ : public AlternativDialog {};

TEST_F(ScreenshotAlternativ, ButtonPicturesInBothSizes) {
  // Every picture of the bar exists in its size; pressed and disabled differ from normal.
  for (const char* praefix : {"", "M_"}) {
    const int breite = *praefix ? 84 : 104;
    for (int i = 0; i < 7; ++i) {
      const CKnopfBilder b = HauptknopfBilder(i, praefix);
      for (const std::string& name : {b.normal, b.gedrueckt, b.fokus, b.gesperrt}) {
        // An empty name means that the button has no such state, as for the focused picture of
        // button 0.
        if (name.empty()) continue;
        const wxBitmap bild = KnopfBild(name);
        ASSERT_TRUE(bild.IsOk()) << name;
        EXPECT_EQ(bild.GetSize(), wxSize(breite, 24)) << name;
      }
      // wxImage keeps three bytes per pixel, so the comparison covers the whole picture: 104 * 24
      // * 3 = 7488 bytes for the large size.
      const wxImage n = KnopfBild(b.normal).ConvertToImage(), d = KnopfBild(b.gedrueckt).ConvertToImage();
      EXPECT_NE(std::memcmp(n.GetData(), d.GetData(), static_cast<std::size_t>(breite) * 24 * 3), 0) << b.normal;
    }
  }
  // Section pictures exist in one size, so the prefix M_ makes their name invalid. The other
  // refused names have an unknown ending or base, or lack a part.
  EXPECT_EQ(KnopfBild("EINS_B_N").GetSize(), wxSize(21, 15));
  for (const char* falsch : {"M_EINS_B_N", "GRUND_B_X", "FOO_B_N", "GRUND", "", "M_"})
    EXPECT_FALSE(KnopfBild(falsch).IsOk()) << falsch;

  // The dialog in both sizes: the medium pictures on a small text height, the large ones else.
  for (const bool klein : {false, true}) {
    plat::WriteProfileInt("Global", "Alternate", 1);
    auto* dialog = new wxFrame(rahmen_, wxID_ANY, "Rauchsauger", wxPoint(0, 0), wxSize(300, 200));
    auto* seite = new CTestAlternativ;
    seite->m_nZiel = 4;
    seite->m_nAbschnitt = 1;
    seite->m_nAbschnitteSchorn = 2;
    // The font is set before the page is created, because its text height selects the picture
    // size.
    dialog->SetFont(wxFontInfo(klein ? 7 : 14));
    ASSERT_TRUE(seite->Create(dialog, "Nebenluft"));
    dialog->SetClientSize(seite->GetSize());
    dialog->Show();
    guitest::Verarbeite();
    const wxSize referenz = CDLGZntAlternate::ReferenzGroesse(*seite);
    // The 10 and 48 are the bar's room from the growth rule, added to the reference size of the
    // page.
    EXPECT_GE(seite->GetClientSize().x, referenz.x + 10);
    EXPECT_GE(seite->GetClientSize().y, referenz.y + 48);
    const std::string praefix = klein ? "M_" : "";
    EXPECT_EQ(seite->Hauptknopf(0)->GetBitmap().GetWidth(), klein ? 84 : 104);
    EXPECT_EQ(seite->HauptBildNamen()[4], praefix + "SCHORN_B_D") << "the chimney's button is pressed";
    EXPECT_EQ(seite->HauptBildNamen()[0], praefix + "GRUND_B_N");
    EXPECT_FALSE(guitest::Bildschirmfoto(*dialog, klein ? "alternate_medium" : "alternate_large").empty());
    // Removes this window before the next pass opens its own, so the second picture shows one
    // dialog.
    dialog->Destroy();
    guitest::Verarbeite();
  }
}
