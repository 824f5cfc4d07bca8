// The page with navigation buttons: its rules by table, and a test dialog in both modes.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include "pages/alternate_page.h"
#include "pages/page_messages.h"
#include "platform/profile/profile.h"
#include "tests/app/app_test_support.h"
#include "tests/support/gui/gui_test.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

using namespace alternativ;

TEST(Alternativ, ButtonSizeByScreenAndText) {
  const struct {
    int breite, text;
    CKnopfGroesse erwartet;
  } faelle[] = {
      {1024, 17, {104, ""}}, {1024, 16, {84, "M_"}}, {799, 20, {84, "M_"}}, {800, 17, {104, ""}}, {1280, 30, {104, ""}},
  };
  for (const auto& f : faelle) EXPECT_EQ(KnopfGroesse(f.breite, f.text), f.erwartet) << f.breite << " " << f.text;
}

TEST(Alternativ, TargetPressesItsButton) {
  const struct {
    int ziel;
    CGedrueckt erwartet;
  } faelle[] = {{2, {2, 0}},         {3, {6, 0}},     {4, {4, 4}},  {5, {3, 5}},   {7, {5, 0}},
                {40001, {0, 40006}}, {40006, {1, 2}}, {0, {-1, 0}}, {99, {-1, 99}}};
  for (const auto& f : faelle) EXPECT_EQ(GedrueckterKnopf(f.ziel), f.erwartet) << f.ziel;
}

TEST(Alternativ, ClickTable) {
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
    if (f.gilt) {
      EXPECT_EQ(k, f.erwartet) << f.abschnitt << f.index;
    }
  }
}

TEST(Alternativ, SectionButtonsByCount) {
  EXPECT_EQ(AbschnittsKnoepfe(0), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(AbschnittsKnoepfe(1), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(AbschnittsKnoepfe(2), (std::vector<bool>{true, true, true}));
}

// The test dialog: a page made in code, with the navigation bar when the mode is on.
class CTestAlternativ : public CDLGZntAlternate {
 public:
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
    rahmen_->Destroy();
    guitest::Verarbeite();
    ProgramFolderTest::TearDown();
  }
  wxFrame* rahmen_ = nullptr;
};

TEST_F(AlternativDialog, OffKeepsThePlainPage) {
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
  BindeNachricht(*rahmen_, RegistriereNachricht(QUARN_DLG_CLOSE_NACHRICHT),
                 [&](std::uintptr_t w, std::intptr_t) -> std::intptr_t {
                   ++nachricht;
                   ergebnis = static_cast<std::intptr_t>(w);
                   return 0;
                 });
  ASSERT_TRUE(seite->Create(rahmen_, "Nebenluft"));
  ASSERT_TRUE(seite->Alternativ());
  EXPECT_EQ(seite->GedrueckterHauptknopf(), 0) << "basic data pressed";
  EXPECT_EQ(seite->m_nZiel, 40006);
  ASSERT_NE(seite->Hauptknopf(6), nullptr);
  EXPECT_TRUE(seite->Hauptknopf(6)->IsEnabled());
  EXPECT_FALSE(seite->Hauptknopf(5)->IsEnabled()) << "the chimney top is off by default";
  EXPECT_TRUE(seite->Abschnittsknopf(1)->IsEnabled());
  EXPECT_FALSE(seite->Abschnittsknopf(2)->IsEnabled());
  EXPECT_FALSE(seite->Abschnittsknopf(3)->IsEnabled());
  seite->KnopfGeklickt(true, 4);
  guitest::Verarbeite();
  EXPECT_EQ(seite->m_nZiel, 4);
  EXPECT_EQ(seite->m_nAbschnitt, 1);
  EXPECT_EQ(nachricht, 1u);
  EXPECT_EQ(ergebnis, 1);
}
