// The program is handed to a window and found from the windows below it: two programs side by
// side each answer only their own windows, and a window under none gets the plain behaviour.
#include "uilib/ui_program.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <vector>

#include "test_ui_program.h"
#include "tests/support/gui/gui_test.h"

namespace {

TEST(UiProgram, EachWindowAsksTheProgramAboveIt) {
  uitest::CTestUiProgramm erstes, zweites;
  erstes.nEnterWeiter = 1;
  zweites.nEnterWeiter = 0;
  std::vector<int> hilfeErstes, hilfeZweites;
  erstes.hilfe = [&](int k) { hilfeErstes.push_back(k); };
  zweites.hilfe = [&](int k) { hilfeZweites.push_back(k); };
  auto* hauptEins = new wxFrame(nullptr, wxID_ANY, "Eins");
  auto* hauptZwei = new wxFrame(nullptr, wxID_ANY, "Zwei");
  hauptEins->CreateStatusBar();
  erstes.pHauptfenster = hauptEins;
  GibUiProgramm(*hauptEins, &erstes);
  GibUiProgramm(*hauptZwei, &zweites);
  auto* dlgEins = new wxDialog(hauptEins, wxID_ANY, "Seite eins");
  auto* feldEins = new wxTextCtrl(dlgEins, wxID_ANY);
  auto* dlgZwei = new wxDialog(hauptZwei, wxID_ANY, "Seite zwei");
  auto* feldZwei = new wxTextCtrl(dlgZwei, wxID_ANY);
  auto* ohne = new wxDialog(nullptr, wxID_ANY, "Ohne");

  EXPECT_EQ(UiProgramm(feldEins), &erstes);
  EXPECT_EQ(UiProgramm(feldZwei), &zweites);
  EXPECT_EQ(UiProgramm(ohne), nullptr);
  EXPECT_TRUE(EnterGehtWeiter(feldEins));
  EXPECT_FALSE(EnterGehtWeiter(feldZwei));
  EXPECT_FALSE(EnterGehtWeiter(ohne));
  RufeHilfe(feldEins, 11);
  RufeHilfe(feldZwei, 22);
  RufeHilfe(ohne, 33);
  EXPECT_EQ(hilfeErstes, std::vector<int>{11});
  EXPECT_EQ(hilfeZweites, std::vector<int>{22});
  EXPECT_EQ(Hauptfenster(dlgEins), hauptEins);
  EXPECT_EQ(HauptStatusleiste(feldEins), hauptEins->GetStatusBar());

  // A dialog may carry a program of its own, nearer than its main window's.
  GibUiProgramm(*dlgEins, &zweites);
  EXPECT_EQ(UiProgramm(feldEins), &zweites);
  // Taken back, the main window's answers again.
  GibUiProgramm(*dlgEins, nullptr);
  EXPECT_EQ(UiProgramm(feldEins), &erstes);

  for (wxWindow* w : std::initializer_list<wxWindow*>{ohne, hauptEins, hauptZwei}) w->Destroy();
  guitest::Verarbeite();
}

}  // namespace
