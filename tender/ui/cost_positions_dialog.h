// The stored cost positions (CDlgSonDb, template 157): one entry per position in number order;
// OK reads the chosen one, "&Löschen" deletes it at once (the rest is renumbered).
#pragma once

#include <wx/dialog.h>

#include <string>

class CDaBa;
class wxListBox;

class CDlgSonDb : public wxDialog {
 public:
  CDlgSonDb(wxWindow* parent, CDaBa& daba);

  wxListBox* Liste() const;
  // After OK: the chosen position (-1: none) with its designation and prices.
  int AuswahlIndex() const { return m_nAuswahl; }
  const std::string& KostenBez() const { return m_strBez; }
  double KostenPreis() const { return m_dPreis; }
  double KostenPreisEuro() const { return m_dPreisEuro; }

  void OnOK();
  void OnLoeschen();

 private:
  CDaBa& m_DaBa;
  int m_nAuswahl = -1;
  std::string m_strBez;
  double m_dPreis = 0.0, m_dPreisEuro = 0.0;
};
