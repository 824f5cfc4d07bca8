// The value history of a field (F7): the last texts entered, newest first; one chosen goes back
// into the field.
#pragma once

#include <wx/dialog.h>

#include <string>

class CWerte;
class wxListBox;

class CDlgHistorie : public wxDialog {
 public:
  // `wert` may be null: the dialog then ends with Cancel as soon as it runs.
  CDlgHistorie(wxWindow* parent, CWerte* wert);

  int ShowModal() override;
  const std::string& GewaehlterText() const { return m_strText; }
  wxListBox* Liste() const { return m_pListe; }

 private:
  void OnOK(wxCommandEvent& event);

  CWerte* m_pWert;
  std::string m_strText;
  wxListBox* m_pListe = nullptr;
};

// Runs the history of `wert` modally; true with the chosen text after OK.
bool ZeigeHistorie(wxWindow* parent, CWerte& wert, std::string& text);
