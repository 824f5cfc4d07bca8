// The footer library (CDlgFussDBV2, template 1544): the stored footer texts, sorted, with a
// preview of the chosen one; "&Löschen" marks a stored text deleted, and the table is packed once
// when the library closes (also after a cancel).
#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

#include "tender/ui/core/footer_library.h"

class CTabBemerkung;
class wxListBox;

class CDlgFussDBV2 : public wxDialog {
 public:
  CDlgFussDBV2(wxWindow* parent, CTabBemerkung& tab);
  ~CDlgFussDBV2() override;

  // After OK: whether an entry was chosen, and its text.
  bool Gewaehlt() const { return m_bGewaehlt; }
  const std::string& Text() const { return m_strText; }
  wxListBox* Liste() const;
  const std::string& Vorschau() const { return m_strVorschau; }

  void OnAuswahl();
  void OnLoeschen();
  void OnOK();

 private:
  void Fuelle();
  CTabBemerkung& m_Tab;
  std::vector<velk::FussEintrag> m_Eintraege;
  std::string m_strVorschau;
  std::string m_strText;
  bool m_bGewaehlt = false;
  bool m_bGeloescht = false;
};
