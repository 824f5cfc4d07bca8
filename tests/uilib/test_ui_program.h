// The program the window-library tests run their dialogs in: the options a test sets, the help
// calls recorded, and the print set-up of a program that keeps its forms where the test says and
// its form kind in [LuL] "Formular", as the calculation program does.
#pragma once

#include <functional>
#include <string>

#include "platform/profile/profile.h"
#include "uilib/ui_program.h"

namespace uitest {

class CTestUiProgramm : public CUiProgramm {
 public:
  bool EnterGehtWeiter() const override { return nEnterWeiter != 0; }
  void Hilfe(int kontext) override {
    if (hilfe) hilfe(kontext);
  }
  bool HilfeVorhanden() const override { return bHilfe; }
  wxWindow* Hauptfenster() const override { return pHauptfenster; }
  std::string DruckFormular(bool mehrfach) const override { return formular[mehrfach ? 1 : 0]; }
  int FormularArt() const override { return plat::GetProfileInt("LuL", "Formular", 0); }
  std::string DruckerDatei(int n) const override {
    return druckerOrdner.empty() ? std::string() : druckerOrdner + "/drucker" + std::to_string(n) + ".prt";
  }

  int nEnterWeiter = 0;
  std::function<void(int kontext)> hilfe;
  bool bHilfe = true;  // the program has a help to open
  wxWindow* pHauptfenster = nullptr;
  std::string formular[2];  // single, multiple occupancy
  std::string druckerOrdner;
};

}  // namespace uitest
