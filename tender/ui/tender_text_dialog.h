// The tender text of a section's product system (CAusschreibung, template 150): the text edited
// here, "&In DB" stores it in the system's record (when writing is allowed), "Aus &DB" loads it
// from there.
#pragma once

#include <wx/dialog.h>

#include <string>

class CSYSTEMS;
class wxTextCtrl;

class CAusschreibung : public wxDialog {
 public:
  static constexpr int kHilfeKontext = 83;

  // `kurz`: the short tender text (else the long one). `systeme` may be null (no record then).
  CAusschreibung(wxWindow* parent, const std::string& text, bool schreibenErlaubt, int sysNr, CSYSTEMS* systeme,
                 bool kurz = true);

  const std::string& Text() const { return m_strText; }
  wxTextCtrl* Editor() const;

  void OnInDB();
  void OnAusDB();
  void OnOK();

 private:
  std::string m_strText;
  int m_nSysNr;
  CSYSTEMS* m_pSystems;
  bool m_bKurz;
};
