// The format of a tender sent by e-mail (template 218, "Format"): RTF or PDF report, GAEB file or
// the tender file. The fifth choice "Alle" is never offered, and refused should it be chosen.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <memory>

#include "tender/exchange/tender_mail.h"

class CVelkGuiProgramm;

class CDlgEMailFormat : public wxDialog {
 public:
  explicit CDlgEMailFormat(wxWindow* parent);

  // The chosen index: 0 RTF, 1 PDF, 2 GAEB, 3 tender file (4 "Alle" is refused).
  int EMailFormat() const { return m_nFormat; }
  void SetEMailFormat(int index);

 private:
  void OnOK();

  int m_nFormat = 0;
};

// The e-mail command: in the list view the format dialog, then the format's own dialog (the print
// options for RTF and PDF, the GAEB options for GAEB); in the sketch view the sketch as PDF without
// a dialog. The tender is then written and handed to the mail program under a wait cursor.
void OnEmailSenden(CVelkGuiProgramm& app, velk::CTenderMail& mail);

// Registers the command where a mail program exists and removes it from the menu where none does.
// `versand` replaces the hand-over to the mail program (tests); empty: the desktop's mail program.
void RegistriereEmail(CVelkGuiProgramm& app, velk::CTenderMail::Versand versand = {});
