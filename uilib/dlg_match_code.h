// "Matchcode".
#pragma once

#include <string>

#include "uilib/xrc_dialog.h"

class CTabBemerkung;

class CDlgMatchCode : public CXrcDialog {
 public:
  CDlgMatchCode(wxWindow* parent, CTabBemerkung& tab);
  const std::string& Code() const { return m_strCode; }
  // The stored module the new one replaces (0: none).
  long Ersetzt() const { return m_nErsetzt; }
  void OnOK();

 private:
  CTabBemerkung& m_Tab;
  std::string m_strCode;
  long m_nErsetzt = 0;
};
