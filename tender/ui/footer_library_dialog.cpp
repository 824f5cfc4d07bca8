/*
 * Shows the stored footer texts for choosing, previewing and deleting. Fuelle puts the entries
 * into m_Eintraege and into the list box in the same order, so a list index is also an index into
 * the vector, and the handlers depend on that. The full text is read from the table by its record
 * number only when an entry is selected or accepted. The caller reads Gewaehlt() and Text() after
 * the dialog has ended.
 */
#include "tender/ui/footer_library_dialog.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "foundation/tab_office.h"
#include "tender/ui/velk_resources.h"

namespace {
constexpr int kListe = 1142, kVorschau = 994, kLoeschen = 3;
}

CDlgFussDBV2::CDlgFussDBV2(wxWindow* parent, CTabBemerkung& tab) : m_Tab(tab) {
  VelkRessourcen().LoadDialog(this, parent, "1544");
  if (wxListBox* l = Liste()) {
    // The entries line up in columns: code and text in a fixed-pitch face.
    wxFont schrift = GetFont();
    schrift.SetFamily(wxFONTFAMILY_TELETYPE);
    schrift.SetWeight(wxFONTWEIGHT_NORMAL);
    l->SetFont(schrift);
  }
  Fuelle();
  Bind(
      wxEVT_LISTBOX, [this](wxCommandEvent&) { OnAuswahl(); }, kListe);
  Bind(
      wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); }, kListe);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnLoeschen(); }, kLoeschen);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        SetReturnCode(wxID_CANCEL);
        EndDialog(wxID_CANCEL);
      },
      wxID_CANCEL);
  Fit();
  Centre();
}

CDlgFussDBV2::~CDlgFussDBV2() {
  // Deleted texts go for good once, when the library closes.
  if (m_bGeloescht && m_Tab.Data() != nullptr) m_Tab.Data()->Pack();
}

wxListBox* CDlgFussDBV2::Liste() const { return dynamic_cast<wxListBox*>(FindWindow(kListe)); }

void CDlgFussDBV2::Fuelle() {
  m_Eintraege = velk::FussEintraege(m_Tab);
  wxListBox* l = Liste();
  if (l == nullptr) return;
  l->Clear();
  // The list box must keep this order; one that sorted by itself would make an index name the
  // wrong record.
  for (const auto& e : m_Eintraege) l->Append(wxString::FromUTF8(e.text));
}

void CDlgFussDBV2::OnAuswahl() {
  const wxListBox* l = Liste();
  const int i = l != nullptr ? l->GetSelection() : wxNOT_FOUND;
  // Cleared first, so no selection leaves an empty preview instead of the last text.
  m_strVorschau.clear();
  if (i != wxNOT_FOUND && static_cast<std::size_t>(i) < m_Eintraege.size())
    velk::FussText(m_Tab, m_Eintraege[static_cast<std::size_t>(i)].satz, m_strVorschau);
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kVorschau))) t->ChangeValue(wxString::FromUTF8(m_strVorschau));
}

void CDlgFussDBV2::OnLoeschen() {
  wxListBox* l = Liste();
  const int i = l != nullptr ? l->GetSelection() : wxNOT_FOUND;
  // wxNOT_FOUND is negative and has to be ruled out before the cast to an unsigned index.
  if (i == wxNOT_FOUND || static_cast<std::size_t>(i) >= m_Eintraege.size()) return;
  // If the record cannot be deleted, list and vector both keep the entry.
  if (!velk::LoescheFusstext(m_Tab, m_Eintraege[static_cast<std::size_t>(i)].satz)) return;
  m_bGeloescht = true;
  // The entry leaves both at the same index to keep them in step: after deleting 1 of 0, 1, 2, the
  // former 2 is 1 in both.
  m_Eintraege.erase(m_Eintraege.begin() + i);
  l->Delete(static_cast<unsigned>(i));
}

void CDlgFussDBV2::OnOK() {
  // Only a chosen entry gives a text: without one (or after it was deleted) nothing is inserted.
  const wxListBox* l = Liste();
  const int i = l != nullptr ? l->GetSelection() : wxNOT_FOUND;
  // The result starts as nothing chosen and is set only if the record's text can be read. The
  // dialog still ends with OK, so the caller must ask Gewaehlt() as well as the return code.
  m_bGewaehlt = false;
  m_strText.clear();
  if (i != wxNOT_FOUND && static_cast<std::size_t>(i) < m_Eintraege.size())
    m_bGewaehlt = velk::FussText(m_Tab, m_Eintraege[static_cast<std::size_t>(i)].satz, m_strText);
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}
