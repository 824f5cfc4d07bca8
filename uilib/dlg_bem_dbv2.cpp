/*
 * Lets the user pick a stored remark or delete remarks from the table. OK loads the text for the
 * list's selection into m_strText before closing. Deleting only sets a flag, and the destructor
 * then packs the table once.
 */
#include "uilib/dlg_bem_dbv2.h"

#include <wx/font.h>
#include <wx/listbox.h>

#include "foundation/tab_office.h"
#include "platform/profile/profile.h"
#include "uilib/core/remark_library.h"

using namespace xrc_steuerung;

CDlgBemDBV2::CDlgBemDBV2(wxWindow* parent, CTabBemerkung& tab)
    : CXrcDialog(parent, "389"), m_Tab(tab), m_Liste(Fenster<wxListBox>(this, 1059)) {
  if (!Geladen()) return;
  if (plat::GetProfileInt("Global", "ToolTip", 1) != 0) {
    if (wxWindow* w = FindWindow(wxID_OK)) w->SetToolTip(W("Bemerkung aus der Datenbank übernehmen."));
    if (wxWindow* w = FindWindow(wxID_CANCEL))
      w->SetToolTip(W("Eingabemaske verlassen, ohne Änderungen zu übernehmen."));
    if (wxWindow* w = FindWindow(3)) w->SetToolTip(W("Ausgewählte Bemerkung löschen."));
  }
  Liste()->SetFont(wxFont(wxFontInfo(Liste()->GetFont().GetPointSize()).FaceName("Liberation Mono")));
  FuelleBemerkungsListe(m_Tab, m_Liste);
  // Nothing is preselected, so OK can reach LadeTextbaustein without a selected row.
  m_Liste.SetCurSel(-1);
  Knopf(wxID_OK, &CDlgBemDBV2::OnOK);
  Knopf(3, &CDlgBemDBV2::OnLoeschen);
  Bind(
      wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); }, 1059);
  Fit();
}

CDlgBemDBV2::~CDlgBemDBV2() {
  // Runs however the dialog was closed, so deletions are packed after a cancel too, and the table
  // must outlive the dialog.
  if (m_bGeloescht) PackeBemerkungen(m_Tab);
}

wxListBox* CDlgBemDBV2::Liste() const { return Fenster<wxListBox>(this, 1059); }

void CDlgBemDBV2::OnOK() {
  m_strText = LadeTextbaustein(m_Tab, m_Liste);
  Beende(wxID_OK);
}

void CDlgBemDBV2::OnLoeschen() {
  if (LoescheTextbaustein(m_Tab, m_Liste)) m_bGeloescht = true;
}
