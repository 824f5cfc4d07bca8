/*
 * Edits a formatted remark in a rich text control and hands it back as RTF and as plain text. Each
 * change of the selection sets the face, size and style controls from the text; using one of those
 * controls formats the selected range in turn. Text blocks are read from and written to an
 * optional table, through function members that open the dialogs for choosing a block or its code.
 * The results are filled on OK only.
 */
#include "uilib/remark_editor.h"

#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/fontenum.h>
#include <wx/menu.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/tglbtn.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/rtf/rtf.h"
#include "uilib/command_ids.h"
#include "uilib/core/remark_library.h"
#include "uilib/dlg_bem_dbv2.h"
#include "uilib/dlg_match_code.h"
#include "uilib/resources.h"
#include "uilib/rich_text_bridge.h"

namespace {

// The program's strings are UTF-8. FromUTF8 gives an empty string for invalid input, and c_str
// ends the text at the first null character.
wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
std::string U(const wxString& s) { return std::string(s.utf8_str()); }

}  // namespace

// The list is built once and lives until the program ends, so the returned reference stays valid.
const std::vector<int>& CDlgBemerk::StandardGroessen() {
  static const std::vector<int> groessen = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
  return groessen;
}

namespace {
// The commands of the editor's context menu.
constexpr int kAusschneiden = 40047;
constexpr int kKopieren = 40048;
constexpr int kEinfuegen = 40049;
}  // namespace

CDlgBemerk::CDlgBemerk(wxWindow* parent, const std::string& rtf, CTabBemerkung* tab, const std::string& titel)
    : CXrcDialog(parent, "147"), m_pTab(tab) {
  if (!Geladen()) return;
  if (!titel.empty()) SetTitle(W(titel));
  // The face list: the screen's fonts, all of them scalable here.
  m_pName = dynamic_cast<wxChoice*>(FindWindow(9000));
  m_pGroesse = dynamic_cast<wxChoice*>(FindWindow(9005));
  // The handlers use both lists without a further check, so they are bound only if both exist.
  if (!m_pName || !m_pGroesse) return;
  wxArrayString namen = wxFontEnumerator::GetFacenames();
  namen.Sort();
  m_pName->Append(namen);
  for (int g : StandardGroessen()) m_pGroesse->Append(wxString::Format("%d", g));
  if (plat::GetProfileInt("Global", "ToolTip", 1) != 0) {
    const std::pair<int, const char*> tips[] = {{wxID_OK, "Bemerkung übernehmen."},
                                                {wxID_HELP, "Hilfe über die Eingabemaske."},
                                                {wxID_CANCEL, "Eingabemaske verlassen, ohne Änderungen zu übernehmen."},
                                                {5, "Bemerkung aus der Datenbank laden."},
                                                {6, "Bemerkung in die Datenbank ablegen."},
                                                {1718, "Löscht die eingegebene Bemerkung."}};
    for (const auto& [id, text] : tips)
      if (wxWindow* w = FindWindow(id)) w->SetToolTip(W(text));
  }
  ZeigeRtf(*Editor(), rtf);
  // The default font of new text: Arial, 10 pt.
  wxRichTextAttr standard;
  standard.SetFontFaceName("Arial");
  standard.SetFontSize(10);
  Editor()->SetBasicStyle(standard);
  Bind(
      wxEVT_RICHTEXT_SELECTION_CHANGED, [this](wxRichTextEvent&) { OnAuswahlGeaendert(); }, 1031);
  Bind(
      wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) { OnFett(); }, 9011);
  Bind(
      wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) { OnKursiv(); }, 9017);
  Bind(
      wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) { OnUnterstrichen(); }, 9013);
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnSchriftart(); }, 9000);
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnSchriftgroesse(); }, 9005);
  Knopf(1718, &CDlgBemerk::OnLoeschen);
  Knopf(5, &CDlgBemerk::OnAusDatenbank);
  Knopf(6, &CDlgBemerk::OnInDatenbank);
  Knopf(wxID_OK, &CDlgBemerk::OnOK);
  // Both library functions return false on Cancel and then leave their output arguments untouched;
  // the callers rely on this to change nothing.
  m_Bibliothek = [this](CTabBemerkung& t, std::string& text) {
    CDlgBemDBV2 dlg(this, t);
    if (dlg.ShowModal() != wxID_OK) return false;
    text = dlg.Text();
    return true;
  };
  m_MatchCode = [this](CTabBemerkung& t, std::string& code, long& ersetzt) {
    CDlgMatchCode dlg(this, t);
    if (dlg.ShowModal() != wxID_OK) return false;
    code = dlg.Code();
    ersetzt = dlg.Ersetzt();
    return true;
  };
  m_ZwischenablageHatText = [] {
    // The locker closes the clipboard again when the lambda returns. If it cannot be opened, the
    // answer is false and Paste is greyed.
    wxClipboardLocker offen;
    if (!offen) return false;
    return wxTheClipboard->IsSupported(wxDF_UNICODETEXT);
  };
  // The editor's own context menu is replaced by the program's.
  Editor()->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { ZeigeKontextmenue(); });
  // The menu items are enabled under the same WxCommandId mapping, so the binding must use it too.
  // The command number is captured by value because the loop variable is gone when the handler
  // runs.
  for (int befehl : {kAusschneiden, kKopieren, kEinfuegen})
    Bind(
        wxEVT_MENU, [this, befehl](wxCommandEvent&) { KontextBefehl(befehl); }, WxCommandId(befehl));
  // Without a table there is nothing to load from or store to, so both database buttons are
  // disabled.
  for (int id : {5, 6})
    if (wxWindow* w = FindWindow(id)) w->Enable(m_pTab != nullptr);
  Layout();
  Fit();
  // Sets the format controls for the starting text without waiting for the first selection event.
  OnAuswahlGeaendert();
}

// The caller owns the menu, which is null when its resource is missing. It is built anew for each
// opening, so the enabled items match the selection and clipboard of that moment.
std::unique_ptr<wxMenu> CDlgBemerk::Kontextmenue() const {
  LadeRessourcen();
  std::unique_ptr<wxMenu> menue(wxXmlResource::Get()->LoadMenu("552"));
  if (!menue) return menue;
  const wxRichTextCtrl* ed = Editor();
  const bool auswahl = ed->HasSelection();
  menue->Enable(WxCommandId(kAusschneiden), auswahl && ed->IsEditable());
  menue->Enable(WxCommandId(kKopieren), auswahl);
  menue->Enable(WxCommandId(kEinfuegen), ed->IsEditable() && m_ZwischenablageHatText && m_ZwischenablageHatText());
  return menue;
}

void CDlgBemerk::ZeigeKontextmenue() {
  std::unique_ptr<wxMenu> menue = Kontextmenue();
  // PopupMenu does not take ownership; the pointer keeps the menu alive until the popup has
  // closed.
  if (menue) PopupMenu(menue.get());
}

// Asks the control again before acting, since a command can arrive without the menu's enabling
// having been applied. An unknown command returns without moving the focus.
void CDlgBemerk::KontextBefehl(int befehl) {
  wxRichTextCtrl* ed = Editor();
  switch (befehl) {
    case kAusschneiden:
      if (ed->CanCut()) ed->Cut();
      break;
    case kKopieren:
      if (ed->CanCopy()) ed->Copy();
      break;
    case kEinfuegen:
      if (ed->CanPaste()) ed->Paste();
      break;
    default: return;
  }
  ed->SetFocus();
}

wxRichTextCtrl* CDlgBemerk::Editor() const { return dynamic_cast<wxRichTextCtrl*>(FindWindow(1031)); }

// Setting these controls from code sends no command events, so showing a format does not apply it
// to the text again.
void CDlgBemerk::OnAuswahlGeaendert() {
  wxRichTextAttr a;
  wxRichTextCtrl* ed = Editor();
  // A selection is judged by its first character, so one starting at 5 shows the format at 5 even
  // if the rest differs. Without a selection the character before the caret counts: caret 7 reads
  // position 6, and caret 0 is held at 0 instead of -1.
  const long pos = ed->HasSelection() ? ed->GetSelectionRange().GetStart() : std::max(0L, ed->GetInsertionPoint() - 1);
  // Where no style can be read, the editor's basic style is shown.
  if (!ed->GetStyle(pos, a)) a = ed->GetBasicStyle();
  // Weights above bold also show the button as pressed.
  if (auto* t = dynamic_cast<wxToggleButton*>(FindWindow(9011))) t->SetValue(a.GetFontWeight() >= wxFONTWEIGHT_BOLD);
  if (auto* t = dynamic_cast<wxToggleButton*>(FindWindow(9017))) t->SetValue(a.GetFontStyle() == wxFONTSTYLE_ITALIC);
  if (auto* t = dynamic_cast<wxToggleButton*>(FindWindow(9013))) t->SetValue(a.GetFontUnderlined());
  // A face the screen lacks shows as Arial, or as its stand-in Liberation Sans.
  int name = m_pName->FindString(a.GetFontFaceName());
  if (name == wxNOT_FOUND) name = m_pName->FindString("Arial");
  if (name == wxNOT_FOUND) name = m_pName->FindString("Liberation Sans");
  m_pName->SetSelection(name);
  // Matched as text: 11 points selects index 3, while 13 is not in the list and leaves the choice
  // empty.
  m_pGroesse->SetSelection(m_pGroesse->FindString(wxString::Format("%d", a.GetFontSize())));
}

// The button already has its new state when this runs, so its value is the wanted format, not the
// old one. Without a selection no text is changed and the focus returns to the editor.
void CDlgBemerk::Umschalten(int id, long effekt) {
  auto* t = dynamic_cast<wxToggleButton*>(FindWindow(id));
  wxRichTextCtrl* ed = Editor();
  if (!t || !ed->HasSelection()) {
    Editor()->SetFocus();
    return;
  }
  // Only the attribute being switched is set, and SetStyle leaves the others alone. Releasing
  // italic on bold italic text therefore keeps it bold, and a mixed selection becomes uniform in
  // this one attribute.
  wxRichTextAttr a;
  if (effekt == wxTEXT_ATTR_FONT_WEIGHT) a.SetFontWeight(t->GetValue() ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
  if (effekt == wxTEXT_ATTR_FONT_ITALIC) a.SetFontStyle(t->GetValue() ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
  if (effekt == wxTEXT_ATTR_FONT_UNDERLINE) a.SetFontUnderlined(t->GetValue());
  ed->SetStyle(ed->GetSelectionRange(), a);
  ed->SetFocus();
}

void CDlgBemerk::OnFett() { Umschalten(9011, wxTEXT_ATTR_FONT_WEIGHT); }
void CDlgBemerk::OnKursiv() { Umschalten(9017, wxTEXT_ATTR_FONT_ITALIC); }
void CDlgBemerk::OnUnterstrichen() { Umschalten(9013, wxTEXT_ATTR_FONT_UNDERLINE); }

void CDlgBemerk::OnSchriftart() {
  wxRichTextCtrl* ed = Editor();
  if (m_pName->GetSelection() == wxNOT_FOUND || !ed->HasSelection()) return;
  wxRichTextAttr a;
  // A face name of 40 characters is applied as its first 31; shorter names are unchanged.
  a.SetFontFaceName(m_pName->GetStringSelection().Left(31));
  ed->SetStyle(ed->GetSelectionRange(), a);
  ed->SetFocus();
}

void CDlgBemerk::OnSchriftgroesse() {
  wxRichTextCtrl* ed = Editor();
  long groesse = 0;
  // An empty choice does not convert to a number, so it ends here just as a missing selection
  // does.
  if (!m_pGroesse->GetStringSelection().ToLong(&groesse) || !ed->HasSelection()) return;
  wxRichTextAttr a;
  a.SetFontSize(static_cast<int>(groesse));
  ed->SetStyle(ed->GetSelectionRange(), a);
  ed->SetFocus();
}

// Empties the editor only; the result strings change when the user accepts.
void CDlgBemerk::OnLoeschen() {
  Editor()->Clear();
  Editor()->SetFocus();
}

// The chosen block replaces the whole content of the editor. If there is no table or the user
// cancels, the present text stays.
void CDlgBemerk::OnAusDatenbank() {
  std::string text;
  if (!m_pTab || !m_Bibliothek || !m_Bibliothek(*m_pTab, text)) return;
  ZeigeRtf(*Editor(), text);
  Editor()->SetFocus();
}

// Stores what the editor shows now, both as plain text and as RTF, independently of whether the
// remark itself is accepted later. The code and the replaced entry come from the match code
// dialog; if it is cancelled, nothing is written.
void CDlgBemerk::OnInDatenbank() {
  std::string code;
  long ersetzt = 0;
  if (!m_pTab || !m_MatchCode || !m_MatchCode(*m_pTab, code, ersetzt)) return;
  SpeichereTextbaustein(*m_pTab, code, U(Editor()->GetValue()), RtfAusEditor(*Editor()), ersetzt);
}

// Both results are read from the editor before the dialog ends, so the caller can fetch them once
// it has returned wxID_OK.
void CDlgBemerk::OnOK() {
  m_strErgebnis = RtfAusEditor(*Editor());
  m_strText = U(Editor()->GetValue());
  Beende(wxID_OK);
}
