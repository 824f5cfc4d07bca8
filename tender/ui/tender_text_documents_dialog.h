// The tender-text documents (CDlgWriteAuschreib, template 163): the names kept in [AText] of the
// user's "velk.ini"; OK or a double click gives the chosen one.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxListBox;

class CDlgWriteAuschreib : public wxDialog {
 public:
  CDlgWriteAuschreib(wxWindow* parent, const std::string& datei);
  wxListBox* Liste() const;
  // After OK: the chosen name (empty without a choice).
  const std::string& AuswahlText() const { return m_strAuswahl; }
  void OnOK();

 private:
  std::string m_strAuswahl;
};
