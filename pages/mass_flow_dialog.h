// The flue-gas mass flow of a steam boiler from its steam output: the dialog edits a copy of the
// heat generator's calculator, recomputes after every edit and copies the form as text to the
// clipboard.
#pragma once

#include <string>

#include "calc/mass_flow_calculator.h"
#include "uilib/quarn_dialog.h"

class CWaerme;

class CDlgCalcMassenstrom : public CQUARNDialog {
 public:
  CDlgCalcMassenstrom(wxWindow* parent, const CCalcMassenstrom& rechner);

  void OnInitDialog() override;
  // A field was edited: the calculator recomputes and every value is shown again.
  int OnWertPruefen(CWerte* wert);
  // The form as text (CR LF line ends), as "Zwischenablage" puts it on the clipboard.
  std::string FormularText() const;
  // Puts the form on the clipboard; false when the clipboard cannot be opened.
  bool OnZwischenablage();
  CCalcMassenstrom& Rechner() { return m_Rechner; }

 private:
  CCalcMassenstrom m_Rechner;
};

// What the heat-generator page takes from the calculator after "Übernahme": the calculator itself,
// the volume-flow mode and the full-load values it computed.
void UebernehmeMassenstrom(CWaerme& w, const CCalcMassenstrom& rechner);
