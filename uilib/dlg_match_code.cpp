/*
 * Asks for a code of at most 20 characters and ends with OK only when no stored record has that
 * code or the user agrees to replace it.
 */
#include "uilib/dlg_match_code.h"

#include <wx/textctrl.h>

#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "uilib/core/remark_library.h"

using namespace xrc_steuerung;

CDlgMatchCode::CDlgMatchCode(wxWindow* parent, CTabBemerkung& tab) : CXrcDialog(parent, "1543"), m_Tab(tab) {
  if (!Geladen()) return;
  if (auto* e = Fenster<wxTextCtrl>(this, 1547)) e->SetMaxLength(20);
  Knopf(wxID_OK, &CDlgMatchCode::OnOK);
  Fit();
}

void CDlgMatchCode::OnOK() {
  m_strCode = Text(1547);
  m_nErsetzt = GleicherMatchcode(m_Tab, m_strCode);
  if (m_nErsetzt > 0 && QMessageBox(LoadString(10915), {}, MB_YESNO | MB_ICONQUESTION) != IDYES) {
    // After a No the dialog stays open for another code.
    if (wxWindow* e = FindWindow(1547)) e->SetFocus();
    return;
  }
  Beende(wxID_OK);
}
