/*
 * Edits the footer text and exchanges it with the texts stored in the remark table. The
 * constructor opens the table if it is not there yet, and the destructor closes it only in that
 * case. Inserting goes from the table through m_Bibliothek into the editor's selection; storing
 * goes from the editor through m_MatchCode to velk::SpeichereFusstext. Both steps are replaceable
 * functions, with the real dialogs set as defaults in the constructor. The stored text follows the
 * editor only on OK or when a text is put into the library.
 */
#include "tender/ui/footer_dialog.h"

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "tender/articledb/tender_database.h"
#include "tender/ui/core/footer_library.h"
#include "tender/ui/footer_library_dialog.h"
#include "tender/ui/velk_resources.h"
#include "uilib/command_ids.h"
#include "uilib/dlg_match_code.h"
#include "uilib/ui_program.h"

namespace {
constexpr int kText = 1110, kAusDb = 1095, kInDb = 1098, kHilfe = 32773, kLoeschen = 1253;
constexpr int kMatchcodeFeld = 1547;  // the match-code dialog's edit
constexpr unsigned kNichtGespeichert = 194;
}  // namespace

CDlgFuss::CDlgFuss(wxWindow* parent, const std::string& text, CVELKDatenbank* db) : m_strText(text), m_pDb(db) {
  if (m_pDb != nullptr && m_pDb->m_pBemerkung == nullptr) {
    m_pDb->OpenBemerkung(true);
    m_bGeoeffnet = true;
  }
  m_Bibliothek = [this](CTabBemerkung& tab) -> std::optional<std::string> {
    CDlgFussDBV2 dlg(this, tab);
    // OK with nothing chosen is treated like a cancel, so the caller has one case to test.
    if (dlg.ShowModal() != wxID_OK || !dlg.Gewaehlt()) return std::nullopt;
    return dlg.Text();
  };
  m_MatchCode = [this](CTabBemerkung& tab, std::string& code, long& ersetzt) {
    CDlgMatchCode dlg(this, tab);
    // The code is limited to 10 characters while it is typed.
    if (auto* e = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(kMatchcodeFeld))) e->SetMaxLength(10);
    if (dlg.ShowModal() != wxID_OK) return false;
    code = dlg.Code();
    ersetzt = dlg.Ersetzt();
    return true;
  };
  VelkRessourcen().LoadDialog(this, parent, "146");
  if (wxTextCtrl* e = Editor()) {
    e->ChangeValue(wxString::FromUTF8(m_strText));
    // Tabbing into the text selects all of it.
    e->Bind(wxEVT_SET_FOCUS, [e](wxFocusEvent& ev) {
      // Skip lets the control do its own focus handling, and CallAfter selects once that is over;
      // selecting at once could be undone by the control placing its caret.
      ev.Skip();
      e->CallAfter([e] { e->SelectAll(); });
    });
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnAusDatenbank(); }, kAusDb);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnInDatenbank(); }, kInDb);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnLoeschen(); }, kLoeschen);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnHilfe(); }, WxCommandId(kHilfe));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  // The help button is looked up under the same mapped id as its handler; the bare kHilfe is not
  // used for either.
  if (wxWindow* h = FindWindow(WxCommandId(kHilfe))) h->Enable(HilfeVorhanden(this));
  // Without an open table the two library buttons are disabled; typing, emptying and OK still
  // work. The controls can be found only after LoadDialog has created them.
  const bool mitBibliothek = Tabelle() != nullptr;
  for (int id : {kAusDb, kInDb})
    if (wxWindow* w = FindWindow(id)) w->Enable(mitBibliothek);
  Fit();
  Centre();
}

CDlgFuss::~CDlgFuss() {
  if (m_bGeoeffnet && m_pDb != nullptr) m_pDb->OpenBemerkung(false);
}

wxTextCtrl* CDlgFuss::Editor() const { return dynamic_cast<wxTextCtrl*>(FindWindow(kText)); }

CTabBemerkung* CDlgFuss::Tabelle() const {
  return m_pDb != nullptr && m_pDb->m_pBemerkung != nullptr && m_pDb->m_pBemerkung->IsOpen() ? m_pDb->m_pBemerkung
                                                                                             : nullptr;
}

void CDlgFuss::OnAusDatenbank() {
  CTabBemerkung* tab = Tabelle();
  wxTextCtrl* e = Editor();
  if (tab == nullptr || e == nullptr) return;
  const std::optional<std::string> text = m_Bibliothek(*tab);
  // No text chosen: the editor and its selection stay untouched.
  if (!text) return;
  // Without a selection both ends are the caret, for example 5 and 5, and the text is inserted
  // there; with 3 and 8 the characters between them are replaced.
  long von = 0, bis = 0;
  e->GetSelection(&von, &bis);
  e->Replace(von, bis, wxString::FromUTF8(*text));
  e->SetFocus();
}

void CDlgFuss::OnInDatenbank() {
  CTabBemerkung* tab = Tabelle();
  wxTextCtrl* e = Editor();
  if (tab == nullptr || e == nullptr) return;
  // The text is taken before the match code is asked for, so m_strText holds the editor's content
  // even if that step is cancelled.
  m_strText = e->GetValue().utf8_string();
  std::string code;
  long ersetzt = 0;
  if (!m_MatchCode(*tab, code, ersetzt)) return;
  // When storing fails a warning appears, and the dialog stays open with its text.
  if (!velk::SpeichereFusstext(*tab, code, m_strText, ersetzt))
    QMessageBox(LoadString(kNichtGespeichert), "VELK", MB_OK | MB_ICONWARNING);
}

void CDlgFuss::OnLoeschen() {
  // Empties the editor alone: m_strText changes with the next OK or store, and the library is not
  // touched.
  if (wxTextCtrl* e = Editor()) e->Clear();
}

void CDlgFuss::OnHilfe() { RufeHilfe(this, kHilfeKontext); }

void CDlgFuss::OnOK() {
  if (const wxTextCtrl* e = Editor()) m_strText = e->GetValue().utf8_string();
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}
