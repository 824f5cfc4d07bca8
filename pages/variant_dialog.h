// "Variante definieren": asks for the name under which the structure's choices are saved as a
// variant. The name takes at most 50 characters; an empty name is the caller's to judge.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

class CDlgVariante : public wxDialog {
 public:
  static constexpr int kVorlage = 504;
  static constexpr int kMaxLaenge = 50;
  explicit CDlgVariante(wxWindow* parent);
  std::string Name() const;
  wxTextCtrl* Eingabe() const { return m_pName; }

 private:
  wxTextCtrl* m_pName = nullptr;
};
