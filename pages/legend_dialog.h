// "Legende Funktionsnachweis": the legend of the proof of function, a text the caller gives,
// shown read-only in a fixed-width font.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

class CDlgLegende : public wxDialog {
 public:
  static constexpr int kVorlage = 398;
  static constexpr int kHilfe = 55;  // help context of the legend
  CDlgLegende(wxWindow* parent, const std::string& text);
  std::string Text() const;

 private:
  wxTextCtrl* m_pText = nullptr;
};
