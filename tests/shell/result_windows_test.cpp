// The result windows: the cross-section table's rows, colours and its two ways of closing; the
// result information with its text.
#include "shell/ui/result_windows.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "calc/results.h"
#include "tests/support/gui/gui_test.h"
#include "tests/support/test_folder.h"
#include "uilib/resources.h"

namespace {

// A loaded machine may take a while to paint; the wait ends as soon as the picture is there.
constexpr std::chrono::milliseconds kFrist{20000};

class ErgebnisFenster : public qktest::TestOrdner {
 protected:
  void SetUp() override {
    TestOrdner::SetUp();
    LadeRessourcen();
  }
  void Klick(wxWindow& dialog, int id) {
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(dialog.FindWindow(id));
    dialog.GetEventHandler()->ProcessEvent(e);
  }
  const std::vector<std::string> zeilen_{"Dh = 0.130 m\tVL -\tTL NLV +", "Dh = 0.150 m\tVL +\tTL +",
                                         "0.140 x 0.200 m\tVL +\tTL +"};
};

TEST_F(ErgebnisFenster, TableRowsAreSortedColouredAndTheChosenOneSelected) {
  CDlgQTab tab(nullptr, 0, 0.18, 0, 0);
  auto* alt = wxDynamicCast(tab.FindWindow(2024), wxStaticText);
  ASSERT_NE(alt, nullptr);
  EXPECT_EQ(alt->GetLabel(), "Alter Querschnitt : rund 0.180 m");
  tab.Fuelle(zeilen_, 1);
  CLBQtabStd& liste = tab.Liste();
  ASSERT_EQ(liste.Anzahl(), 3);
  EXPECT_EQ(liste.Text(0), zeilen_[2]);  // byte order
  EXPECT_EQ(liste.Text(1), zeilen_[0]);
  EXPECT_EQ(liste.GetSelection(), 2);  // the chosen row, by its text
  EXPECT_EQ(CLBQtabStd::Hintergrund(liste.Text(1), false), wxColour(255, 0, 0));
  EXPECT_EQ(CLBQtabStd::Schrift(liste.Text(1), false), *wxWHITE);
  EXPECT_EQ(CLBQtabStd::Hintergrund(liste.Text(0), false), wxColour(0, 255, 0));
  EXPECT_EQ(CLBQtabStd::Schrift(liste.Text(0), false), *wxBLACK);
  EXPECT_EQ(CLBQtabStd::Hintergrund(liste.Text(0), true), *wxWHITE);
  EXPECT_EQ(CLBQtabStd::Schrift(liste.Text(0), true), wxColour(0, 128, 0));
  EXPECT_EQ(CLBQtabStd::Schrift(liste.Text(1), true), wxColour(255, 0, 0));
  // each sorted row stands for its candidate; choosing a row tells the owner that candidate
  EXPECT_EQ(tab.Kandidat(0), 2);
  EXPECT_EQ(tab.Kandidat(1), 0);
  EXPECT_EQ(tab.Kandidat(2), 1);
  EXPECT_EQ(tab.Kandidat(3), -1);
  EXPECT_EQ(tab.Kandidat(-1), -1);
  int gewaehlt = -1;
  tab.zeileGewaehlt = [&](int z) { gewaehlt = z; };
  liste.SetSelection(0);
  wxCommandEvent e(wxEVT_LISTBOX, 1286);
  e.SetEventObject(&liste);
  liste.GetEventHandler()->ProcessEvent(e);
  EXPECT_EQ(gewaehlt, 2);
}

TEST_F(ErgebnisFenster, CloseKeepsTheRowEscapeAndTheCloseBoxRestore) {
  CDlgQTab tab(nullptr, 2, 0, 0.2, 0.3);
  EXPECT_EQ(wxDynamicCast(tab.FindWindow(2024), wxStaticText)->GetLabel(),
            "Alter Querschnitt : rechteckig 0.200 x 0.300 m");
  std::vector<bool> schliessen;
  tab.geschlossen = [&](bool behalten) { schliessen.push_back(behalten); };
  Klick(tab, wxID_OK);
  Klick(tab, wxID_CANCEL);
  tab.Close();
  EXPECT_EQ(schliessen, (std::vector<bool>{true, false, false}));
  // All three dimensions 0: no old cross-section line.
  CDlgQTab leer(nullptr, 0, 0, 0, 0);
  EXPECT_EQ(wxDynamicCast(leer.FindWindow(2024), wxStaticText)->GetLabel(), "");
}

TEST_F(ErgebnisFenster, InformationComesAndGoesWithItsText) {
  CDlgInfo info(nullptr);
  info.SetzeText("Die Druckbedingung ist nicht erfüllt.\nQuerschnitt vergrößern.");
  EXPECT_EQ(info.Text(), "Die Druckbedingung ist nicht erfüllt.\nQuerschnitt vergrößern.");
  int zu = 0, massnahmen = 0;
  info.geschlossen = [&] { ++zu; };
  Klick(info, wxID_OK);
  info.Close();
  EXPECT_EQ(zu, 2);
  // The measures button works only with an owner that shows them.
  info.UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_FALSE(info.FindWindow(1329)->IsEnabled());
  info.massnahmen = [&] { ++massnahmen; };
  info.UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(info.FindWindow(1329)->IsEnabled());
  Klick(info, 1329);
  EXPECT_EQ(massnahmen, 1);
}

// In the screenshot run (test_shell_gui_screenshots). A window shown after another one reaches the
// screen a little later: its picture is taken once it shows something.
class ScreenshotErgebnisFenster : public ErgebnisFenster {
 protected:
  void Foto(wxWindow& w, const std::string& name) {
    w.Show();
    w.Raise();
    ASSERT_TRUE(guitest::WarteBis([&] { return w.IsShownOnScreen(); }));
    EXPECT_TRUE(guitest::WarteBis([&] { return guitest::Bildinhalt(guitest::FensterBild(w)) > 0.02; }, kFrist));
    EXPECT_FALSE(guitest::Bildschirmfoto(w, name).empty());
  }
};

TEST_F(ScreenshotErgebnisFenster, TableOfASingleOccupancy) {
  CDlgQTab tab(nullptr, 0, 0.18, 0, 0);
  tab.Fuelle(zeilen_, 1);
  Foto(tab, "cross_section_table_single");
}

TEST_F(ScreenshotErgebnisFenster, TableOfAMultipleOccupancy) {
  CErgebnis_MF mf(2, 2);
  CDlgQTab multi(nullptr, 0, 0.2, 0, 0);
  multi.MehrfachLegende();
  EXPECT_NE(wxDynamicCast(multi.FindWindow(1536), wxStaticText)->GetLabel().Find("P = Druckbedingung"), wxNOT_FOUND);
  multi.Fuelle({mf.GetReserveText() + "\t(Dh = 0.200 m)", mf.GetReserveText() + "\t(Dh = 0.250 m)"}, 0);
  Foto(multi, "cross_section_table_multiple");
}

TEST_F(ScreenshotErgebnisFenster, ResultInformation) {
  CDlgInfo info(nullptr);
  info.SetzeText("Die Druckbedingung ist nicht erfüllt.\nMaßnahme: Querschnitt vergrößern.");
  Foto(info, "result_information");
}

}  // namespace
