// The start dialog: a new calculation, the cross-section estimate program, or a recent or another
// project. Its end code tells the start-up what to do (1015 new, 1016 estimate program, 1012
// another project, 1011 the chosen recent project, 2 cancel).
//
// Everything the dialog shows is set up in the constructor and the end code is worked out by
// Bestaetige(), which OK and a double click both use; so the dialog behaves the same whether it
// runs modally or a test drives it.
#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

#include "shell/core/recent_file_list.h"

class wxListBox;
class wxRadioButton;

class CDlgOpen : public wxDialog {
 public:
  enum Wahl { NEU = 0, DIAGNOSE = 1, PROJEKT = 2 };

  // `aktuellerOrdner`: the folder recent files are shown relative to.
  CDlgOpen(wxWindow* eltern, const std::string& aktuellerOrdner);

  int Auswahl() const;
  wxListBox* Liste() const { return m_pListe; }
  wxRadioButton* Knopf(int id) const;
  // Reads the choice and the selected entry and answers the end code; a chosen recent project is
  // written to [Global] "LstPrj".
  int Bestaetige();

 private:
  void ZeigeAuswahl();
  CRecentFileList m_Liste;
  wxListBox* m_pListe = nullptr;
};
