// Copying (CAbschnKopieren, template 201) and deleting (CAbschnLoeschen, template 171) a section:
// the current one, or another one by its number, which is asked only for the second choice.
// Both share this base with its radios and its number check.
#pragma once

#include <wx/dialog.h>

#include "tender/model/document_commands.h"

class CAbschnittWahlDialog : public wxDialog {
 public:
  // The choice after OK.
  velk::AbschnittWahl Wahl() const { return m_Wahl; }

  void OnAktueller();
  void OnAnderer();
  // A number that is no integer keeps the dialog open after the message.
  void OnOK();

 protected:
  CAbschnittWahlDialog(wxWindow* parent, const char* vorlage);

 private:
  void ZeigeNummer(bool zeigen);
  velk::AbschnittWahl m_Wahl;
};

class CAbschnKopieren : public CAbschnittWahlDialog {
 public:
  explicit CAbschnKopieren(wxWindow* parent) : CAbschnittWahlDialog(parent, "201") {}
};

class CAbschnLoeschen : public CAbschnittWahlDialog {
 public:
  explicit CAbschnLoeschen(wxWindow* parent) : CAbschnittWahlDialog(parent, "171") {}
};
