// A manufacturer's address block and the remark the user keeps about it; "OK" writes the remark
// back into the manufacturer table.
#pragma once

#include <string>

#include "uilib/xrc_dialog.h"

class CTabHerstell;

class CDlgHrstInfo : public CXrcDialog {
 public:
  // `satz` is the manufacturer's record number; a record that cannot be reached shows nothing and
  // "OK" then writes nothing.
  CDlgHrstInfo(wxWindow* parent, CTabHerstell& tabelle, long satz);

  void OnOK();
  std::string Anschrift() const;
  std::string Bemerkung() const;
  void SetBemerkung(const std::string& text);
  bool Gefunden() const { return m_bGefunden; }

 private:
  CTabHerstell& m_Tabelle;
  long m_nSatz;
  bool m_bGefunden = false;
};
