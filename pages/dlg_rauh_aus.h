// "Auswahl mittlere Rauhigkeit Innenschale": the mean roughness values of wall materials from
// the table SONST (key "RAUH"); the chosen entry's "r=" value is the roughness the field takes.
#pragma once

#include <string>
#include <vector>

#include "uilib/xrc_dialog.h"

class CTabSonst;

class CDlgRauhAus : public CQuarnXrcDialog {
 public:
  static constexpr int kVorlage = 139;
  // `tab` null: the program's table SONST.
  explicit CDlgRauhAus(wxWindow* parent, CTabSonst* tab = nullptr);
  void SaveAndEnd() override;
  // The chosen roughness [m]; 0 until a choice with a value ends the dialog.
  double m_dRauhigkeit = 0.0;
  const std::vector<std::string>& Eintraege() const { return m_Eintraege; }
  void Waehle(int index);

 private:
  std::vector<std::string> m_Eintraege;  // the entries with their tabs, in list order
};
