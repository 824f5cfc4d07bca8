// The supplement text of an article line (CDlgArtErgaenzung, template 222): designation 1 shown,
// the supplement (Bezeichnung2) edited; OK writes it into the line.
#pragma once

#include <wx/dialog.h>

class CVelkArtikel;

class CDlgArtErgaenzung : public wxDialog {
 public:
  CDlgArtErgaenzung(wxWindow* parent, CVelkArtikel& artikel);
  void OnOK();

 private:
  CVelkArtikel& m_Artikel;
};
