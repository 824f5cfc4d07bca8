// "Bemerkungstexte".
#pragma once

#include <string>

#include "uilib/xrc_dialog.h"

class CTabBemerkung;
class wxListBox;

class CDlgBemDBV2 : public CXrcDialog {
 public:
  CDlgBemDBV2(wxWindow* parent, CTabBemerkung& tab);
  ~CDlgBemDBV2() override;
  // After OK: the text of the chosen module (or the first one).
  const std::string& Text() const { return m_strText; }
  wxListBox* Liste() const;
  void OnOK();
  void OnLoeschen();

 private:
  CTabBemerkung& m_Tab;
  CListBoxSink m_Liste;
  std::string m_strText;
  bool m_bGeloescht = false;
};
