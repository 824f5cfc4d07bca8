// What the calculation program gives the window library: the operating option and the help of its
// application object, its main frame, and the report forms and printer files of its print.
#pragma once

#include "uilib/ui_program.h"

class CZenthorApp;

class CZenthorUiProgramm : public CUiProgramm {
 public:
  // `hauptfenster` may be null (the toolkit's top window then).
  explicit CZenthorUiProgramm(CZenthorApp& app, wxWindow* hauptfenster = nullptr)
      : m_App(app), m_pHauptfenster(hauptfenster) {}

  bool EnterGehtWeiter() const override;
  void Hilfe(int kontext) override;
  bool HilfeVorhanden() const override;
  wxWindow* Hauptfenster() const override { return m_pHauptfenster; }
  std::string DruckFormular(bool mehrfach) const override;
  int FormularArt() const override;
  std::string DruckerDatei(int n) const override;

 private:
  CZenthorApp& m_App;
  wxWindow* m_pHauptfenster;
};
