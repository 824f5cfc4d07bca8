// The mixed calculation (CMischDlg, template 143 "Mischkalkulation"): the price the whole tender is
// to come to, in the tender's currency. The list view's button 1054 scales the lines to it.
#pragma once

#include <wx/dialog.h>

#include <string>

class CVelkGuiProgramm;

class CMischDlg : public wxDialog {
 public:
  static constexpr int kHilfeKontext = 75;

  CMischDlg(wxWindow* parent, const std::string& waehrung);

  // The mixed price [currency]; 0 at every start.
  double Mischpreis() const { return m_dMischpreis; }
  // The typed text; false (and a message under the field) when it is no number.
  bool Lesen();
  void SetText(const std::string& text);

 private:
  double m_dMischpreis = 0.0;
};

// Button 1054: runs the dialog; on OK the tender's lines are scaled to the mixed price, the shown
// section is shown again and the tender is marked modified.
void Mischkalkulation(CVelkGuiProgramm& app);
