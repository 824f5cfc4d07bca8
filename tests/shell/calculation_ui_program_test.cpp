// What the calculation program gives the window library: its operating option, its print's forms
// and printer files, handed to the main frame and found from every window below it.
#include "shell/ui/calculation_ui_program.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "exchange/report_forms.h"
#include "exchange/report_print_job.h"
#include "platform/profile/profile.h"
#include "shell_gui_fixture.h"

namespace {

class CalculationUiProgram : public ShellGuiTest {};

TEST_F(CalculationUiProgram, PrintsWithTheFormsAndPrinterFilesOfItsPrintJob) {
  CZenthorUiProgramm programm(*app_);
  EXPECT_EQ(programm.DruckFormular(false), ZntFormularPfad(false));
  EXPECT_EQ(programm.DruckFormular(true), ZntFormularPfad(true));
  plat::WriteProfileString("LuL", "Formular1_MF", "eigen\\mehr.LST");
  EXPECT_EQ(programm.DruckFormular(true), ZntFormularPfad(true));
  EXPECT_NE(programm.DruckFormular(true).find("eigen/mehr.LST"), std::string::npos);
  for (const char* art : {"0", "1"}) {
    plat::WriteProfileString("LuL", "Formular", art);
    EXPECT_EQ(programm.FormularArt(), ZntFormularArt()) << art;
  }
  for (int n : {1, 2}) EXPECT_EQ(programm.DruckerDatei(n), CZntPrint::DruckerDatei(n));
}

TEST_F(CalculationUiProgram, TheEnterOptionIsTheApplicationsOwn) {
  CZenthorUiProgramm programm(*app_);
  for (int bedienung : {0, 1}) {
    app_->m_nBedienung = bedienung;
    EXPECT_EQ(programm.EnterGehtWeiter(), bedienung != 0);
  }
}

TEST_F(CalculationUiProgram, TheMainFrameHandsItToTheWindowsBelowIt) {
  CMainFrame* frame = app_->MainFrame();
  ASSERT_NE(frame, nullptr);
  CUiProgramm* programm = UiProgramm(frame);
  ASSERT_NE(programm, nullptr);
  EXPECT_EQ(programm->Hauptfenster(), frame);
  // A dialog opened on the frame and a field inside it find the same program.
  auto* dlg = new wxDialog(frame, wxID_ANY, "Seite");
  auto* feld = new wxTextCtrl(dlg, wxID_ANY);
  EXPECT_EQ(UiProgramm(dlg), programm);
  EXPECT_EQ(UiProgramm(feld), programm);
  app_->m_nBedienung = 1;
  EXPECT_TRUE(EnterGehtWeiter(feld));
  app_->m_nBedienung = 0;
  EXPECT_FALSE(EnterGehtWeiter(feld));
  EXPECT_EQ(programm->DruckFormular(false), ZntFormularPfad(false));
  dlg->Destroy();
  guitest::Verarbeite();
}

}  // namespace
