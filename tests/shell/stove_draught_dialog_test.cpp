// The stove draught dialog: a choice runs the outside program (a test peer stands in for it) while
// the windows take no input, and the dialog shows its choices.
#include "shell/ui/stove_draught_dialog.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <filesystem>
#include <vector>

#include "platform/process/process.h"
#include "tests/support/gui/gui_test.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

class OfenDialog : public qktest::TestOrdner {
 protected:
  void SetUp() override {
    TestOrdner::SetUp();
    fs::copy_file(QK_STOVE_PEER, Pfad("ziravo5"), fs::copy_options::overwrite_existing);
    fs::permissions(Pfad("ziravo5"), fs::perms::owner_all);
  }
};

TEST_F(OfenDialog, AChoiceRunsTheProgramAndTheOtherWindowsTakeNoInputMeanwhile) {
  wxFrame rahmen(nullptr, wxID_ANY, "Hauptfenster");
  rahmen.Show();
  CDlgHagos dialog(&rahmen);
  dialog.m_Start.m_nZahl1 = 2;
  dialog.m_Start.m_nZahl2 = 7;
  dialog.m_Start.m_nAktuell = 3;
  dialog.Vorbereiten();
  auto* drei = wxDynamicCast(dialog.FindWindow(1584), wxRadioButton);
  ASSERT_NE(drei, nullptr);
  EXPECT_TRUE(drei->GetValue());
  // The choice waits for the program through the program's own wait.
  int gewartet = 0;
  dialog.m_Start.m_Warten = [&](plat::Process& p) {
    ++gewartet;
    WarteAufProgramm(p);
  };
  wxCommandEvent klick(wxEVT_RADIOBUTTON, 1583);
  klick.SetEventObject(dialog.FindWindow(1583));
  dialog.GetEventHandler()->ProcessEvent(klick);
  EXPECT_EQ(gewartet, 1);
  EXPECT_TRUE(rahmen.IsEnabled());
  EXPECT_EQ(dialog.m_Start.m_nErgebnis, CHagosStart::LAUF_OK);
  EXPECT_EQ(dialog.m_Start.m_strCode.substr(0, 3), "272");
  EXPECT_EQ(Lies(Pfad("argumente.txt")), "Zenthor\n" + dialog.m_Start.m_strCode + "\n");
  // While a program runs, the wait keeps every window from input (painting and timers go on);
  // afterwards they take input again.
  {
    plat::Process laeuft;
    ASSERT_TRUE(laeuft.Start({"/bin/sleep", "0.5"}, {dir_.string(), false}));
    std::vector<bool> waehrend;
    wxTimer fuehler;
    fuehler.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { waehrend.push_back(rahmen.IsEnabled()); });
    fuehler.StartOnce(100);
    WarteAufProgramm(laeuft);
    EXPECT_TRUE(laeuft.Ended());
    EXPECT_EQ(waehrend, std::vector<bool>{false}) << "the frame took input while the program ran";
    EXPECT_TRUE(rahmen.IsEnabled());
  }
  // The wait itself returns at once for a program that has ended.
  plat::Process p;
  ASSERT_TRUE(p.Start({Pfad("ziravo5"), "Zenthor", "x"}, {dir_.string(), false}));
  WarteAufProgramm(p);
  EXPECT_TRUE(p.Ended());
}

// In the screenshot run (test_shell_gui_screenshots).
class ScreenshotOfenDialog : public OfenDialog {};

TEST_F(ScreenshotOfenDialog, Choices) {
  CDlgHagos dialog(nullptr);
  dialog.Vorbereiten();
  dialog.Show();
  ASSERT_TRUE(guitest::WarteBis([&] { return dialog.IsShownOnScreen(); }));
  EXPECT_EQ(dialog.GetTitle(), "Zugberechnung nach...");
  EXPECT_FALSE(guitest::Bildschirmfoto(dialog, "stove_draught_dialog").empty());
}

}  // namespace
