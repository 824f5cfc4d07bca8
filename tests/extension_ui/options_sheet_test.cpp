// The options sheet: the pages the option groups show and their order, the start values of every
// page, the roof page's form group, the buttons hidden or disabled by system and diameter, the
// refused counts and wall distance, the boiler codes, and the sheet as the chooser of GetOptionen
// (cancel, and an untouched sheet answering as the headless chooser does).
#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "extension/options_pages.h"
#include "extension/velkqk.h"
#include "extension_ui/dlg_optionen.h"
#include "tests/support/gui/gui_test.h"

namespace {

using namespace optionen;

// The tab texts contain umlauts, so they are converted explicitly to UTF-8 to compare equal to the
// literals whatever the locale.
std::vector<std::string> Reiter(CDlgOptionen& blatt) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < blatt.GetBookCtrl()->GetPageCount(); ++i)
    r.push_back(blatt.GetBookCtrl()->GetPageText(i).ToStdString(wxConvUTF8));
  return r;
}

// Shows the sheet without its modal loop: the pages bind their buttons as RunModal does.
struct OffenesBlatt {
  CDlgOptionen blatt;
  OffenesBlatt(unsigned flags, int sys, int durchm, const COptionenWerte& w = {})
      : blatt(nullptr, flags, sys, durchm, w) {
    // OnInitDialog is called by hand because Show alone does not run the modal start-up; without
    // it the pages would not react to button presses.
    for (std::size_t i = 0; i < blatt.GetBookCtrl()->GetPageCount(); ++i)
      if (auto* s = dynamic_cast<COptionenSeite*>(blatt.GetBookCtrl()->GetPage(i))) s->OnInitDialog();
    blatt.Show();
    guitest::Verarbeite();
  }
  // Several sheets may be opened within one test, so each is hidden before its members are
  // destroyed.
  ~OffenesBlatt() { blatt.Hide(); }
  COptionenSeite& Seite(int nr) {
    COptionenSeite* s = blatt.SeiteNr(nr);
    EXPECT_NE(nullptr, s) << nr;
    return *s;
  }
  // Shows page `nr` as the user's tab click does.
  COptionenSeite& Waehle(int nr) {
    // The page is searched by its own number because its tab position depends on the flags: with
    // 0x004 page 5 is the first tab and page 1 the second.
    for (std::size_t i = 0; i < blatt.GetBookCtrl()->GetPageCount(); ++i)
      if (auto* s = dynamic_cast<COptionenSeite*>(blatt.GetBookCtrl()->GetPage(i)); s && s->Seite() == nr)
        blatt.GetBookCtrl()->SetSelection(i);
    guitest::Verarbeite();
    return Seite(nr);
  }
  // The OK button: true when the sheet accepted.
  bool Ok() {
    // The code is cleared first, so that an OK left over from an earlier call cannot pass for
    // acceptance. A refusing sheet leaves it at 0.
    blatt.SetReturnCode(0);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(blatt.FindWindow(wxID_OK));
    blatt.ProcessWindowEvent(ok);
    return blatt.GetReturnCode() == wxID_OK;
  }
};

// A mouse press on a button, and the group's posted notification handled.
void Klick(CQUARNBitmapButton* knopf) {
  // A failing ASSERT leaves only this function, and the calling test goes on. The event loop has
  // to run after the press because the group posts its notification; the sheet's values read
  // before that would still be the old ones.
  ASSERT_NE(nullptr, knopf);
  wxMouseEvent klick(wxEVT_LEFT_DOWN);
  knopf->GetEventHandler()->ProcessEvent(klick);
  guitest::Verarbeite();
}

TEST(OptionenBlatt, PagesAndTheirOrderFollowTheFlags) {
  // Flags combine as bits, but the tabs follow neither bit order nor page number: 0x428 is 0x400,
  // 0x020 and 0x008 and gives 16, 15, 8, 10. Numbers and texts are both compared because different
  // pages share a text, such as "Kessel" on pages 2 and 4.
  struct Fall {
    unsigned flags;
    int sys;
    std::vector<int> seiten;
    std::vector<std::string> reiter;
  } const faelle[] = {
      {0x004, 0, {5, 1, 2, 3}, {"Terminal", "Schornstein", "Kessel", "Brennstoffart"}},
      {0x1a0, 200, {13, 12, 10}, {"Eintritt", "Dachdurchführung", "Wandabstand"}},
      {0x428, 320, {16, 15, 8, 10}, {"Oberfläsche", "Dachdurchführung", "zweite Prüföffnung", "Wandabstand"}},
      {0x001, 0, {6, 7, 4}, {"Dach", "Umlenkungen", "Kessel"}},
      {0x040, 180, {11}, {"ZIRO-Plus-Aufbau"}},
      {0x008, 0, {8}, {"zweite Prüföffnung"}},
      {0x030, 185, {9, 10}, {"Dachdurchführung", "Wandabstand"}},
      {0x002, 0, {1, 2, 3}, {"Schornstein", "Kessel", "Brennstoffart"}},
      {0x200, 300, {14}, {"Schachtabdeckung"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.flags);
    CDlgOptionen blatt(nullptr, f.flags, f.sys, 150, COptionenWerte{});
    EXPECT_EQ(f.seiten, blatt.Seiten());
    EXPECT_EQ(f.reiter, Reiter(blatt));
    EXPECT_EQ("Optionen", blatt.GetTitle().ToStdString(wxConvUTF8));
  }
}

TEST(OptionenBlatt, EveryPageStartsWithItsValuesPressed) {
  // All sixteen pages over four sheets; each group's pressed button is its start value.
  struct Gruppe {
    // The value -1 means that no button is pressed. Rows 1 and 2 of page 6 start that way because
    // the flat roof preselected in row 0 disables them.
    int seite, zeile, gedrueckt;
  } const gruppen[] = {
      {1, 0, 0},  {1, 1, 0},  {1, 2, 0},  {2, 0, 0},  {3, 0, 0},  {3, 1, 0},  {4, 0, 0},  {5, 0, 0},
      {6, 0, 0},  {6, 1, -1}, {6, 2, -1}, {8, 0, 0},  {9, 0, 0},  {9, 1, 1},  {11, 0, 1}, {11, 1, 0},
      {11, 2, 0}, {12, 0, 0}, {13, 0, 0}, {14, 0, 0}, {15, 0, 0}, {15, 1, 0}, {15, 2, 0}, {16, 0, 0},
  };
  // Toggle buttons report -1 while released: a start value 0 of a single toggle button.
  auto erwartet = [](const Gruppe& g) { return (g.seite == 1 && g.zeile > 0) || g.seite == 8 ? -1 : g.gedrueckt; };
  // No single flag shows all pages, so four combinations with four pages each cover the sixteen.
  // Pages 7 and 10 are missing from the table above because their start values are in text fields,
  // checked further down.
  OffenesBlatt a(0x004, 0, 150);          // 5, 1, 2, 3
  OffenesBlatt b(0x001 | 0x010, 0, 150);  // 6, 7, 4, 9
  OffenesBlatt c(0x040 | 0x1a0, 0, 150);  // 11, 13, 12, 10
  OffenesBlatt d(0x608, 0, 150);          // 14, 16, 15, 8
  for (const auto& g : gruppen) {
    SCOPED_TRACE(std::to_string(g.seite) + "/" + std::to_string(g.zeile));
    COptionenSeite* s = nullptr;
    for (OffenesBlatt* o : {&a, &b, &c, &d})
      if (!s) s = o->blatt.SeiteNr(g.seite);
    ASSERT_NE(nullptr, s);
    ASSERT_NE(nullptr, s->Gruppe(g.zeile));
    EXPECT_EQ(erwartet(g), s->Gruppe(g.zeile)->GetPressed());
  }
  // A missing field gives "?" instead of a null access, so the comparison fails with a readable
  // value.
  auto text = [](COptionenSeite& s, int id) {
    auto* t = dynamic_cast<wxTextCtrl*>(s.FindWindow(id));
    return t ? t->GetValue().ToStdString(wxConvUTF8) : std::string("?");
  };
  EXPECT_EQ("0", text(b.Seite(7), 1001));
  EXPECT_EQ("0", text(b.Seite(7), 1011));
  EXPECT_EQ("0", text(b.Seite(7), 1021));
  EXPECT_EQ("50", text(c.Seite(10), 1001));
  auto* liste = dynamic_cast<wxChoice*>(d.Seite(15).FindWindow(1031));
  ASSERT_NE(nullptr, liste);
  EXPECT_EQ(0, liste->GetSelection());
  EXPECT_EQ("400", liste->GetString(0).ToStdString());
  EXPECT_EQ("1000", liste->GetString(1).ToStdString());
}

TEST(OptionenBlatt, RoofPageFormGroupEnablesColourAndCovering) {
  {
    OffenesBlatt o(0x001, 0, 150);
    COptionenSeite& dach = o.Waehle(kSeiteDach);
    EXPECT_FALSE(dach.Gruppe(1)->Button(0)->IsEnabled());
    EXPECT_FALSE(dach.Gruppe(2)->Button(1)->IsEnabled());
    EXPECT_FALSE(dach.FindWindow(1202)->IsEnabled());
    // Accepting the untouched flat roof keeps -1 for covering and colour, meaning that neither was
    // chosen.
    ASSERT_TRUE(o.Ok());
    EXPECT_EQ(0, o.blatt.Werte().dachForm);
    EXPECT_EQ(-1, o.blatt.Werte().dachAuflage);
    EXPECT_EQ(-1, o.blatt.Werte().dachFarbe);
  }
  {
    OffenesBlatt o(0x001, 0, 150);
    COptionenSeite& dach = o.Waehle(kSeiteDach);
    // Choosing the pitched roof moves both dependent values from -1 to 0 and presses their first
    // buttons. The values change with the click itself; OK is not needed.
    Klick(dach.Gruppe(0)->Button(1));  // pitched roof
    EXPECT_EQ(1, o.blatt.Werte().dachForm);
    EXPECT_EQ(0, o.blatt.Werte().dachAuflage);
    EXPECT_EQ(0, o.blatt.Werte().dachFarbe);
    EXPECT_TRUE(dach.Gruppe(1)->Button(1)->IsEnabled());
    EXPECT_TRUE(dach.FindWindow(1202)->IsEnabled());
    EXPECT_EQ(0, dach.Gruppe(2)->GetPressed());
    Klick(dach.Gruppe(1)->Button(1));  // black
    EXPECT_EQ(1, o.blatt.Werte().dachFarbe);
    Klick(dach.Gruppe(0)->Button(0));  // flat again: the values stay, the buttons go grey
    EXPECT_EQ(0, o.blatt.Werte().dachForm);
    EXPECT_EQ(0, o.blatt.Werte().dachAuflage);
    EXPECT_EQ(1, o.blatt.Werte().dachFarbe);
    EXPECT_FALSE(dach.Gruppe(1)->Button(0)->IsEnabled());
    // A disabled group reports no pressed button although the stored colour is still 1, so the
    // choice has to be read from the values and not from the buttons.
    EXPECT_EQ(-1, dach.Gruppe(1)->GetPressed());
    EXPECT_EQ(0, dach.Gruppe(0)->GetPressed());
  }
}

TEST(OptionenBlatt, ButtonsHiddenOrDisabledBySystemAndDiameter) {
  for (const int sys : {100, 110, 120}) {
    SCOPED_TRACE(sys);
    OffenesBlatt o(0x002, sys, 150);
    COptionenSeite& s = o.Waehle(kSeiteSchornstein);
    // Of the three systems only 120 offers this button. The window whose id is 100 higher goes
    // with it and has to disappear too, or it would stand alone on the page.
    const bool mit = sys == 120;
    EXPECT_EQ(mit, s.Gruppe(2)->Button(0)->IsShown());
    EXPECT_EQ(mit, s.FindWindow(COptionenSeite::KnopfId(2, 0) + 100)->IsShown());
  }
  for (const int durchm : {110, 125}) {
    SCOPED_TRACE(durchm);
    OffenesBlatt o(0x600, 310, durchm);
    // Diameter 110 lacks the second cover and the black outlet element, which are disabled but
    // stay visible. The neighbouring button 1 stays usable, so the whole group is not blocked.
    const bool voll = durchm != 110;
    EXPECT_EQ(voll, o.Waehle(kSeiteSlvAbdeckung).Gruppe(0)->Button(1)->IsEnabled());
    COptionenSeite& dd = o.Waehle(kSeiteSlvDachdurchf);
    EXPECT_EQ(voll, dd.Gruppe(1)->Button(2)->IsEnabled());  // black outlet element
    EXPECT_TRUE(dd.Gruppe(1)->Button(1)->IsEnabled());
  }
  COptionenWerte fest;
  fest.l30l90 = 1;
  // With the rating fixed, the row is hidden so that the user cannot change it. The hidden group
  // must still report 1, since the value set from outside applies.
  fest.l30l90Fest = true;
  OffenesBlatt o(0x040, 0, 150, fest);
  COptionenSeite& z = o.Waehle(kSeiteZiroPlus);
  EXPECT_FALSE(z.FindWindow(1203)->IsShown());
  EXPECT_FALSE(z.Gruppe(2)->Button(1)->IsShown());
  EXPECT_FALSE(z.FindWindow(COptionenSeite::KnopfId(2, 1) + 100)->IsShown());
  EXPECT_EQ(1, z.Gruppe(2)->GetPressed());
}

TEST(OptionenBlatt, CountsAndWallDistanceAreChecked) {
  struct Fall {
    std::string text;
    bool angenommen;
  } const faelle[] = {{"-1", false}, {"x", false}, {"", false}, {" 5 ", true}, {"0", true}};
  // Surrounding blanks are accepted and 0 is the lowest count, while negative, non-numeric and
  // empty texts are refused.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    OffenesBlatt o(0x001, 0, 150);
    COptionenSeite& s = o.Waehle(kSeiteUmlenkungen);
    auto* pw = dynamic_cast<wxTextCtrl*>(s.FindWindow(1011));
    ASSERT_NE(nullptr, pw);
    pw->SetValue(f.text);
    // The answering object must exist before OK is pressed, as it takes the message box a refusal
    // brings up and records its text.
    guitest::CMeldungsAntwort antwort;
    EXPECT_EQ(f.angenommen, o.Ok());
    if (f.angenommen) {
      EXPECT_TRUE(antwort.Meldungen().empty());
      EXPECT_EQ(std::stoi(f.text), o.blatt.Werte().pw);
    } else {
      ASSERT_EQ(1u, antwort.Meldungen().size());
      EXPECT_EQ("Bitte geben Sie eine ganze Zahl ab 0 ein.", antwort.Meldungen()[0].text);
      // A refused entry does not reach the values; the count keeps its start value 0.
      EXPECT_EQ(0, o.blatt.Werte().pw);
    }
  }
  // The permitted range is 50 to 600 with its ends: 49 and 700 fall outside, 600 is just accepted.
  for (const auto& [text, angenommen] : {std::pair{"700", false}, std::pair{"49", false}, std::pair{"600", true}}) {
    SCOPED_TRACE(text);
    OffenesBlatt o(0x020, 0, 150);
    COptionenSeite& s = o.Waehle(kSeiteWandabstand);
    auto* e = dynamic_cast<wxTextCtrl*>(s.FindWindow(1001));
    ASSERT_NE(nullptr, e);
    e->SetValue(text);
    // SetValue leaves a wxTextCtrl marked as unmodified, so the flag is set by hand to make the
    // text count as typed.
    e->MarkDirty();
    guitest::CMeldungsAntwort antwort;
    EXPECT_EQ(angenommen, o.Ok());
    if (angenommen) {
      EXPECT_EQ(600, o.blatt.Werte().wandabstand);
    } else {
      ASSERT_EQ(1u, antwort.Meldungen().size());
      EXPECT_NE(std::string::npos, antwort.Meldungen()[0].text.find("Abstand von 50 bis 600 mm"))
          << antwort.Meldungen()[0].text;
      EXPECT_EQ(50, o.blatt.Werte().wandabstand);
    }
  }
}

TEST(OptionenBlatt, CondensingBoilersBecomeThree) {
  struct Fall {
    unsigned flags;
    int knopf;  // the button pressed on the boiler page, -1 none
    int kessel, lasKessel;
  } const faelle[] = {{0x002, -1, 3, 3}, {0x002, 1, 1, 3}, {0x002, 2, 2, 3}, {0x001, -1, 3, 3}, {0x001, 1, 3, 1}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.flags) + "/" + std::to_string(f.knopf));
    CDlgOptionen blatt(nullptr, f.flags, 0, 150, COptionenWerte{});
    // RunModal blocks until the dialog closes, so the press has to happen in this callback, which
    // runs while the dialog is up and whose return value ends it.
    guitest::CDialogAntwort antwort([&](wxDialog&) {
      if (f.knopf >= 0) {
        COptionenSeite* s = blatt.SeiteNr(f.flags == 0x001 ? kSeiteLasKessel : kSeiteKessel);
        if (s) Klick(s->Gruppe(0)->Button(f.knopf));
      }
      return wxID_OK;
    });
    // RunModal answers 1 for OK and 2 for cancel, not the wxWidgets ids.
    EXPECT_EQ(1, blatt.RunModal());
    EXPECT_EQ(f.kessel, blatt.Werte().kessel);
    EXPECT_EQ(f.lasKessel, blatt.Werte().lasKessel);
  }
}

// GetOptionen with the sheet as the chooser, against the headless chooser.
class OptionenWahl : public ::testing::Test {
 protected:
  // The registered chooser is global and would outlive the test; without this a later GetOptionen
  // call would open a dialog and wait.
  void TearDown() override { EntferneOptionenBlatt(); }
  static std::string Vorlage(int sys) {
    return "<SCHORNTEMPLATE><SCHORN SYSTEM=" + std::to_string(sys) + " LAENGE=3 DURCHM=150></SCHORNTEMPLATE>";
  }
};

TEST_F(OptionenWahl, AnUntouchedSheetAnswersAsTheHeadlessChooser) {
  // Mode 0 takes calculation systems such as 21 and 28, mode 2 a template with tender systems.
  // System 42 has no translation among the tested ones and stands for an unfamiliar number.
  const std::vector<std::pair<int, std::string>> texte = {
      {0, "<ABGASANLAGE><ABSCHNITT POS=1 SYSTEM=21 DURCHM=0.15>"},
      {0, "<ABGASANLAGE><ABSCHNITT POS=1 SYSTEM=28 DURCHM=0.15>"},
      {2, Vorlage(60)},
      {2, Vorlage(80)},
      {2, Vorlage(180)},
      {2, Vorlage(185)},
      {2, Vorlage(200)},
      {2, Vorlage(300)},
      {2, Vorlage(320)},
      {2, Vorlage(42)},
  };
  for (const auto& [modus, text] : texte) {
    SCOPED_TRACE(text);
    // The previous round has registered the sheet, so it is removed again to get the headless
    // answer first.
    EntferneOptionenBlatt();
    std::string ohne;
    int e1 = 1;
    GetOptionen(0, 0, modus, text, ohne, &e1);
    RegistriereOptionenBlatt();
    std::string mit;
    int e2 = 1;
    // The count proves that the sheet really came up exactly once. Otherwise two headless answers
    // would be equal as well and the comparison would show nothing.
    int gezeigt = 0;
    {
      guitest::CDialogAntwort antwort([&](wxDialog&) { return ++gezeigt, wxID_OK; });
      GetOptionen(0, 0, modus, text, mit, &e2);
    }
    EXPECT_EQ(1, gezeigt);
    EXPECT_EQ(1, e1);
    EXPECT_EQ(1, e2);
    EXPECT_FALSE(mit.empty());
    EXPECT_EQ(ohne, mit);
  }
}

TEST_F(OptionenWahl, CancelGivesTwoAndTheFixedFireRatingStaysHidden) {
  RegistriereOptionenBlatt();
  std::string zeilen;
  int ergebnis = 1;
  // This starts as false, so the test also fails when no options sheet or no such page appears.
  bool versteckt = false;
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      if (auto* blatt = dynamic_cast<CDlgOptionen*>(&d))
        if (COptionenSeite* z = blatt->SeiteNr(kSeiteZiroPlus)) versteckt = !z->FindWindow(1203)->IsShown();
      return wxID_CANCEL;
    });
    // System 28 fixes the fire rating at 1 before the user is asked. That is why the text holds
    // the L30L90 line even though the dialog is cancelled.
    GetOptionen(0, 0, 0, "<ABGASANLAGE><ABSCHNITT POS=1 SYSTEM=28 DURCHM=0.15>", zeilen, &ergebnis);
  }
  EXPECT_EQ(2, ergebnis);
  EXPECT_TRUE(versteckt);
  EXPECT_NE(std::string::npos, zeilen.find("<L30L90 L=1>"));
}

// One picture per page, with the three page sets of the sheet's edge cases.
TEST(ScreenshotOptionen, EveryPage) {
  struct Satz {
    const char* name;
    unsigned flags;
    int sys;
    int durchm;
  } const saetze[] = {{"Terminal", 0x004, 0, 150},    {"Dorvik", 0x1a0, 200, 150}, {"Kunststoff", 0x428, 320, 110},
                      {"Las", 0x001 | 0x010, 0, 150}, {"Ziro", 0x040, 180, 150},   {"Abdeckung", 0x200, 300, 110}};
  for (const auto& s : saetze) {
    // Through the modal run, which lays the sheet out with its buttons.
    CDlgOptionen blatt(nullptr, s.flags, s.sys, s.durchm, COptionenWerte{});
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      d.Show();
      guitest::Verarbeite();
      for (std::size_t i = 0; i < blatt.GetBookCtrl()->GetPageCount(); ++i) {
        blatt.GetBookCtrl()->SetSelection(i);
        guitest::Verarbeite();
        // The page number is part of the name because tab texts repeat, for example
        // "Dachdurchführung" on pages 9, 12 and 15.
        const std::string name = std::string("Optionen_") + s.name + "_" + std::to_string(blatt.Seiten()[i]);
        EXPECT_FALSE(guitest::Bildschirmfoto(d, name).empty()) << name;
      }
      // The size is taken after each page has been selected once, so a page that enlarges the
      // sheet is noticed. The limit is a screen of 800 x 600.
      EXPECT_LE(d.GetSize().x, 800);
      EXPECT_LE(d.GetSize().y, 600);
      d.Hide();
      return wxID_CANCEL;
    });
    EXPECT_EQ(2, blatt.RunModal());
  }
}

}  // namespace
