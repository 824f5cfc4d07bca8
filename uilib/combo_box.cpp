/*
 * Implements a drop-down selection field that can give up its place on the dialog to a second
 * control. Both constructors run Init, which connects the focus, key, menu and selection events;
 * SubclassWert then binds the value and decides which kind of partner there is. A partner edit
 * made here is swapped in and out by ShowEingabe and ShowAuswahl, whereas a display edit already
 * on the dialog is swapped by the focus handlers. m_nLetzteAuswahl holds the last accepted row,
 * and the methods that select a row keep it current so that a click on a heading can be undone.
 */
#include "uilib/combo_box.h"

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>
#include <wx/windowptr.h>

#include <algorithm>

#include "foundation/strings.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMyComboBox, wxOwnerDrawnComboBox);

namespace {

// Only the first byte counts: "@Gas" is a heading, "Gas@" and an empty text are not.
bool IstUeberschrift(const std::string& text) { return !text.empty() && text.front() == '@'; }

// The pointer travels as a plain number, so the receiver of the message has to cast it back to the
// type that was sent.
std::intptr_t AlsParam(const void* p) { return reinterpret_cast<std::intptr_t>(p); }

// A focus change within the same dialog, not to its Cancel button.
bool ImSelbenDialog(wxWindow* selbst, wxWindow* anderes) {
  return anderes && wxGetTopLevelParent(anderes) == wxGetTopLevelParent(selbst) && anderes->GetId() != wxID_CANCEL;
}

}  // namespace

CComboEdit::CComboEdit(wxTextCtrl* edit, CMyComboBox* combo) : m_pEdit(edit), m_pCombo(combo) {
  m_pEdit->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
    e.Skip();
    wxWindowPtr<wxWindow> kombi(m_pCombo);
    wxWindowPtr<wxWindow> feld(m_pEdit);
    m_pEdit->CallAfter([kombi, feld] {
      feld->Hide();
      kombi->Show();
      if (kombi->GetParent()) kombi->GetParent()->Layout();
      kombi->SetFocus();
    });
  });
  // This answers with the combo box's own context even when it is 0; the fallback to the parent
  // exists only in the handler that Init installs on the combo box.
  BindeNachricht(*m_pEdit, QUARNM_HILFEKONTEXT,
                 [this](std::uintptr_t, std::intptr_t) -> std::intptr_t { return m_pCombo->HelpContext(); });
}

CComboEdit::~CComboEdit() = default;

// The combo box seen as a table's list.
class CMyComboBox::CListe : public CTabListSink {
 public:
  // Forwards to the combo box, so a table filling the list passes through the same index checks
  // and selection bookkeeping as a direct caller. The reference stays valid because the combo box
  // owns this adapter.
  explicit CListe(CMyComboBox& c) : m_c(c) {}
  void ResetContent() override { m_c.ResetContent(); }
  int AddString(const std::string& text) override { return m_c.AddString(text); }
  void SetItemData(int index, std::intptr_t data) override { m_c.SetItemData(index, data); }
  std::intptr_t GetItemData(int index) const override { return m_c.GetItemData(index); }
  int GetCount() const override { return m_c.Anzahl(); }
  std::string GetText(int index) const override { return m_c.GetLBText(index); }
  int SetCurSel(int index) override { return m_c.SetCurSel(index); }
  int GetCurSel() const override { return m_c.GetCurSel(); }

 private:
  CMyComboBox& m_c;
};

// wxIMPLEMENT_DYNAMIC_CLASS needs a constructor without arguments to create the object by class
// name.
CMyComboBox::CMyComboBox() { Init(); }

CMyComboBox::CMyComboBox(wxWindow* parent, wxWindowID id, long style)
    : wxOwnerDrawnComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, style) {
  Init();
}

CMyComboBox::~CMyComboBox() = default;

void CMyComboBox::Init() {
  m_pControl = this;
  m_pListe = std::make_unique<CListe>(*this);
  Bind(wxEVT_SET_FOCUS, &CMyComboBox::OnSetFocus, this);
  Bind(wxEVT_KILL_FOCUS, &CMyComboBox::OnKillFocus, this);
  Bind(wxEVT_KEY_DOWN, &CMyComboBox::OnKeyDown, this);
  Bind(wxEVT_KEY_UP, &CMyComboBox::OnKeyUp, this);
  Bind(wxEVT_COMBOBOX, &CMyComboBox::OnSelect, this);
  Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& e) {
    ShowContextMenu({});
    e.Skip();
  });
  BindeBefehle(*this, {ID_MENU_VOREINSTELLUNG, ID_MENU_VORSCHLAG, ID_MENU_EINHEIT, ID_MENU_EINGABE, ID_MENU_HILFE},
               [this](int befehl) { OnMenu(befehl); });
  // The field's own help context wins; 0 means it has none, and the question goes on to the
  // parent, whose answer is returned unchanged.
  BindeNachricht(*this, QUARNM_HILFEKONTEXT, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
    const int eigen = HelpContext();
    return eigen != 0 ? eigen : SendeNachricht(GetParent(), QUARNM_HILFEKONTEXT);
  });
  // The inner edit of an editable combo box is always tested.
  BindeNachricht(*this, QUARNM_KEINEPRUEFUNG, [](std::uintptr_t, std::intptr_t) -> std::intptr_t { return 0; });
}

void CMyComboBox::PlaceInSizer(wxWindow* partner) {
  // The partner takes the combo box's slot: it goes into the same sizer right behind it with the
  // same flags, and only one of the two is shown.
  wxSizer* sizer = GetContainingSizer();
  // Without a sizer nothing moves the windows later, so laying the partner over the same rectangle
  // is enough.
  if (!sizer) {
    partner->SetSize(GetRect());
    return;
  }
  wxSizerItem* eigen = sizer->GetItem(this);
  size_t index = 0;
  for (wxSizerItem* item : sizer->GetChildren()) {
    if (item->GetWindow() == this) break;
    ++index;
  }
  // If the combo box is the third item, the loop stops at index 2 and the partner is inserted at
  // 3. Proportion, flags and border are copied so that the row looks the same whichever window is
  // shown.
  sizer->Insert(index + 1, partner, eigen ? eigen->GetProportion() : 0, eigen ? eigen->GetFlag() : 0,
                eigen ? eigen->GetBorder() : 0);
  partner->SetMinSize(GetSize());
}

// Stores the value and the modes, then builds or finds the partner. The result is 0 when the value
// or dialog is null, or when the dialog's control with the value's id is not this one; the fields
// set before that check keep their new contents even then.
int CMyComboBox::SubclassWert(CWerte* wert, wxWindow* dialog, int partnerMode, int listMode, int promptId,
                              int commandFlags, bool ownStyle) {
  SetWert(wert);
  m_nPartnerModus = partnerMode;
  // With no partner there is nothing to flip to, so switching starts out locked.
  m_bUmschaltenGesperrt = partnerMode == 0 ? 1 : 0;
  m_nListModus = listMode;
  if (!wert || !dialog || dialog->FindWindow(wert->m_nID) != this) return 0;
  const bool aktiv = IsEnabled();
  // The partner works on a text value of its own that carries the same id and help id, which lets
  // it hold free text while the combo box stays bound to the caller's value.
  m_PartnerWert.Init(wert->m_nID, wert->m_nHelpID, static_cast<std::uint16_t>(promptId),
                     static_cast<std::uint16_t>(commandFlags), CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  if (partnerMode == 2) {
    // The partner's id comes from wx's pool and is freed with the window.
    const long stil = ownStyle ? GetEditStyle() : (wxTE_READONLY | wxBORDER_SIMPLE | wxTAB_TRAVERSAL);
    m_pPartner = new CParsedEdit(GetParent(), wxID_ANY, wxString(), GetPosition(), GetSize(), stil);
    m_nPartnerId = m_pPartner->GetId();
    m_pPartner->SetFont(GetFont());
    m_pPartner->MoveAfterInTabOrder(this);
    PlaceInSizer(m_pPartner);
    // Each window points to the other as its alternate, so both links have to be set or changed
    // together.
    m_pAlternate = m_pPartner;
    m_pPartner->m_pAlternate = this;
    m_pPartner->BindeWert(&m_PartnerWert);
    m_pPartner->Enable(aktiv);
    // List mode 0 starts with the edit in front, and other modes start with the list. The layout
    // has to be redone afterwards because a sizer gives no room to a hidden window.
    if (listMode == 0) {
      m_pPartner->Show();
      Hide();
    } else {
      m_pPartner->Hide();
    }
    if (GetParent()) GetParent()->Layout();
  } else if (partnerMode != 0) {
    // Here partnerMode is a control id. If no text control has that id, the combo box simply stays
    // visible without a display partner, and the method still returns 1.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(partnerMode))) {
      m_pAnzeige = std::make_unique<CComboEdit>(edit, this);
      Hide();
      edit->Show();
      edit->Enable(aktiv);
      if (GetParent()) GetParent()->Layout();
    }
  }
  m_pControl = this;
  return 1;
}

// A visible combo box yields its selected row, or the typed text when no row is selected. A hidden
// one yields the text of its partner. The row text is the stored one, not the parent's replacement
// that AnzeigeText may fetch.
std::string CMyComboBox::GetEingabeText() {
  if (!IsShown()) {
    if (m_pPartner) return m_pPartner->GetValue().utf8_string();
    if (m_pAnzeige) return m_pAnzeige->Edit()->GetValue().utf8_string();
  }
  const int sel = GetSelection();
  return sel == wxNOT_FOUND ? GetValue().utf8_string() : GetLBText(sel);
}

// Selects the first row that equals the text exactly, upper and lower case included. The text is
// then also written to the partner, the display edit or the editable field, even if no row
// matched. ChangeValue is used because it sends no text event.
void CMyComboBox::SetText(const std::string& text) {
  for (int i = 0; i < Anzahl(); ++i) {
    if (GetLBText(i) == text) {
      SetSelection(i);
      m_nLetzteAuswahl = i;
      break;
    }
  }
  const wxString t = wxString::FromUTF8(text);
  if (m_pPartner)
    m_pPartner->ChangeValue(t);
  else if (m_pAnzeige)
    m_pAnzeige->Edit()->ChangeValue(t);
  else if (!HasFlag(wxCB_READONLY))
    ChangeValue(t);
}

// An index outside the list, wxNOT_FOUND included, gives an empty text, so callers can pass a
// selection unchecked.
std::string CMyComboBox::GetLBText(int index) const {
  if (index < 0 || index >= Anzahl()) return {};
  return GetString(static_cast<unsigned>(index)).utf8_string();
}

// Used for the partner edit when SubclassWert gets ownStyle; being virtual, it lets a derived
// class choose the style. Unlike the default style there, it lacks wxTE_READONLY, so the edit
// accepts typing.
long CMyComboBox::GetEditStyle() const { return wxTAB_TRAVERSAL; }

// An index outside the list clears the selection and returns wxNOT_FOUND. The display edit is
// updated in both cases because it may be what the user sees while the combo box is hidden.
int CMyComboBox::SetCurSel(int index) {
  if (index < 0 || index >= Anzahl()) {
    SetSelection(wxNOT_FOUND);
    m_nLetzteAuswahl = wxNOT_FOUND;
    if (m_pAnzeige) m_pAnzeige->Edit()->ChangeValue(wxString());
    return wxNOT_FOUND;
  }
  SetSelection(index);
  m_nLetzteAuswahl = index;
  if (m_pAnzeige) m_pAnzeige->Edit()->ChangeValue(GetString(static_cast<unsigned>(index)));
  return index;
}

// Looks for a row that begins with the text, ignoring case, starting behind `start` and wrapping
// round. With 4 rows and start 1 the order is 2, 3, 0, 1; start -1 begins at row 0. An empty list
// skips the loop, so there is no division by zero. When nothing matches, the list keeps its
// selection but the display edit is emptied.
int CMyComboBox::SelectString(int start, const std::string& text) {
  const int n = Anzahl();
  const wxString gesucht = wxString::FromUTF8(text).Lower();
  for (int k = 0; k < n; ++k) {
    const int i = (start + 1 + k + n) % n;
    if (GetString(static_cast<unsigned>(i)).Lower().StartsWith(gesucht)) {
      SetSelection(i);
      m_nLetzteAuswahl = i;
      if (m_pAnzeige) m_pAnzeige->Edit()->ChangeValue(wxString::FromUTF8(text));
      return i;
    }
  }
  if (m_pAnzeige) m_pAnzeige->Edit()->ChangeValue(wxString());
  return wxNOT_FOUND;
}

// The old rows determined the drop width, so the next focus has to measure again.
void CMyComboBox::ResetContent() {
  Clear();
  m_nLetzteAuswahl = wxNOT_FOUND;
  m_bDropBreiteMessen = 1;
}

// Adding a row does not request a new width measurement; only ResetContent sets that flag in this
// code.
int CMyComboBox::AddString(const std::string& text) { return Append(wxString::FromUTF8(text)); }

void CMyComboBox::SetItemData(int index, std::intptr_t data) {
  if (index >= 0 && index < Anzahl()) SetClientData(static_cast<unsigned>(index), reinterpret_cast<void*>(data));
}

// An index outside the list reads as 0, which a caller cannot tell from a stored 0.
std::intptr_t CMyComboBox::GetItemData(int index) const {
  if (index < 0 || index >= Anzahl()) return 0;
  return reinterpret_cast<std::intptr_t>(GetClientData(static_cast<unsigned>(index)));
}

// The lock is set in every case, but the windows are swapped only if the combo box is in front.
// List mode 0 records that the edit is now showing, which SetReadOnly relies on.
void CMyComboBox::ShowEingabe(int blocked) {
  SetzeZustand(blocked);
  if (m_pPartner && IsShown()) {
    m_pPartner->Show();
    Hide();
    m_nListModus = 0;
    if (GetParent()) GetParent()->Layout();
  }
}

void CMyComboBox::ShowAuswahl(int blocked) {
  SetzeZustand(blocked);
  if (m_pPartner && m_pPartner->IsShown()) {
    Show();
    m_pPartner->Hide();
    m_nListModus = 1;
    if (GetParent()) GetParent()->Layout();
  }
}

// The lock is kept in both windows so that they agree whichever one is in front.
int CMyComboBox::SetzeZustand(int blocked) {
  m_bUmschaltenGesperrt = blocked;
  if (m_pPartner) m_pPartner->m_bUmschaltenGesperrt = blocked;
  return blocked;
}

// Works only while the partner edit is the active input; with the list in front, or without a
// partner, nothing changes and the result is 0.
int CMyComboBox::SetReadOnly(bool readOnly) {
  if (m_nListModus == 1 || !m_pPartner) return 0;
  m_pPartner->SetReadOnly(readOnly);
  return 1;
}

// The hidden window is switched as well, so a later swap does not bring up a control in the wrong
// state.
void CMyComboBox::EnableAll(bool enable) {
  Enable(enable);
  if (m_pPartner)
    m_pPartner->Enable(enable);
  else if (m_pAnzeige)
    m_pAnzeige->Edit()->Enable(enable);
}

void CMyComboBox::SetFocusActive() {
  if (IsShown())
    SetFocus();
  else if (m_pPartner)
    m_pPartner->SetFocus();
  else if (m_pAnzeige)
    m_pAnzeige->Edit()->SetFocus();
}

// The parent may answer with the address of a replacement string, or 0 to keep the stored text.
// The string is copied at once and remains the parent's.
std::string CMyComboBox::AnzeigeText(int item) const {
  std::string text = GetLBText(item);
  if (wxWindow* eltern = GetParent()) {
    const auto* ersatz = reinterpret_cast<const std::string*>(
        SendeNachricht(eltern, QUARNM_EINTRAGTEXT, static_cast<std::uintptr_t>(item), AlsParam(this)));
    if (ersatz) text = *ersatz;
  }
  return text;
}

void CMyComboBox::OnSetFocus(wxFocusEvent& e) {
  ShowPromptText(GetParent());
  if (m_pAnzeige) {
    m_pAnzeige->Edit()->Hide();
    Show();
  }
  // The parent's answer decides whether it is asked again: once it returns 0, the flag drops and
  // later entries go unreported.
  if (m_bMeldeBetreten && ImSelbenDialog(this, e.GetWindow()))
    m_bMeldeBetreten = SendeNachricht(GetParent(), QUARNM_COMBOBETRETEN, 0, AlsParam(e.GetWindow())) != 0;
  if (m_bDropBreiteMessen && Anzahl() > 0) {
    m_bDropBreiteMessen = 0;
    ++m_nMessungen;
    int breitest = 0;
    for (int i = 0; i < Anzahl(); ++i) {
      int b = 0, h = 0;
      // Measures the text as the list will draw it, including the parent's replacements.
      GetTextExtent(wxString::FromUTF8(AnzeigeText(i)), &b, &h);
      breitest = std::max(breitest, b);
    }
    // Two edges, the scroll bar and the widest text: with an edge of 2, a bar of 17 and a text of
    // 120 the list is at least 141 wide.
    m_nDropBreite = 2 * wxSystemSettings::GetMetric(wxSYS_EDGE_X, this) +
                    wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + breitest;
    SetPopupMinWidth(m_nDropBreite);
  }
  e.Skip();
}

void CMyComboBox::OnKillFocus(wxFocusEvent& e) {
  e.Skip();
  if (m_pAnzeige) {
    // This has to come before Hide(), because GetEingabeText reads the list only while the combo
    // box is shown and would otherwise return the edit's old text.
    m_pAnzeige->Edit()->ChangeValue(wxString::FromUTF8(GetEingabeText()));
    Hide();
    m_pAnzeige->Edit()->Show();
    if (GetParent()) GetParent()->Layout();
  }
  if (m_pWert && m_bMeldeVerlassenCombo && ImSelbenDialog(this, e.GetWindow()))
    m_bMeldeVerlassenCombo =
        SendeNachricht(GetParent(), QUARNM_COMBOVERLASSEN, m_pWert->m_nID, AlsParam(e.GetWindow())) != 0;
}

void CMyComboBox::OnKeyDown(wxKeyEvent& e) {
  if (e.GetKeyCode() == WXK_SHIFT) ShiftGehalten() = true;
  if (e.GetKeyCode() == WXK_DELETE && m_bDeleteLoescht) {
    SetCurSel(-1);
    // SetCurSel sends no event, so the parent is told by a queued one carrying wxNOT_FOUND. It
    // goes straight to the parent, past OnSelect, and wxQueueEvent takes ownership of it.
    wxCommandEvent* wechsel = new wxCommandEvent(wxEVT_COMBOBOX, GetId());
    wechsel->SetInt(wxNOT_FOUND);
    wechsel->SetEventObject(this);
    wxQueueEvent(GetParent(), wechsel);
  }
  e.Skip();
}

void CMyComboBox::OnKeyUp(wxKeyEvent& e) {
  if (e.GetKeyCode() == WXK_SHIFT) ShiftGehalten() = false;
  OnFieldKey(e.GetKeyCode());
  e.Skip();
}

void CMyComboBox::OnSelect(wxCommandEvent& e) {
  // A heading is never chosen: the selection stays where it was.
  const int sel = GetSelection();
  if (sel != wxNOT_FOUND && IstUeberschrift(GetLBText(sel))) {
    // Returning without Skip() also keeps the event from the parent, which therefore does not
    // learn of the click on the heading.
    SetSelection(m_nLetzteAuswahl);
    return;
  }
  m_nLetzteAuswahl = sel;
  e.Skip();
}

void CMyComboBox::OnMenu(int befehl) {
  wxWindow* owner = GetParent();
  switch (befehl) {
    case ID_MENU_VOREINSTELLUNG: FieldCommand(FELD_VOREINSTELLUNG, owner); break;
    case ID_MENU_VORSCHLAG: FieldCommand(FELD_VORSCHLAG, owner); break;
    case ID_MENU_EINHEIT: FieldCommand(FELD_EINHEIT, owner); break;
    case ID_MENU_EINGABE: FieldCommand(FELD_EINGABE, owner); break;
    case ID_MENU_HILFE: FieldCommand(FELD_HILFE, owner); break;
    default: break;
  }
}

void CMyComboBox::OnDrawBackground(wxDC& dc, const wxRect& rect, int item, int flags) const {
  // The stored text is tested here, while OnDrawItem tests the displayed one; a parent that
  // replaces a heading's text must keep the leading "@" for both to agree.
  if (item != wxNOT_FOUND && IstUeberschrift(GetLBText(item))) {
    dc.SetBrush(wxBrush(wxColour(0, 255, 0)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    return;
  }
  wxOwnerDrawnComboBox::OnDrawBackground(dc, rect, item, flags);
}

void CMyComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  if (item == wxNOT_FOUND) return;
  // The closed field shows the stored text; only rows of the open list get the parent's
  // replacement.
  const bool liste = (flags & wxODCB_PAINTING_CONTROL) == 0;
  const std::string text = liste ? AnzeigeText(item) : GetLBText(item);
  const wxColour altVorn = dc.GetTextForeground();
  if (IstUeberschrift(text)) {
    dc.SetTextForeground(wxColour(0, 0, 255));
    const wxString ohne = wxString::FromUTF8(text.substr(1));
    const wxSize gr = dc.GetTextExtent(ohne);
    // Centres the text without its "@": in a row 100 wide, a text of 40 starts 30 from the left
    // edge.
    dc.DrawText(ohne, rect.x + (rect.width - gr.x) / 2, rect.y + (rect.height - gr.y) / 2);
  } else {
    if (flags & wxODCB_PAINTING_SELECTED) dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    const wxString t = wxString::FromUTF8(text);
    const wxSize gr = dc.GetTextExtent(t);
    dc.DrawText(t, rect.x + 2, rect.y + (rect.height - gr.y) / 2);
  }
  // The same device context may serve further drawing, so the colour found on entry is put back.
  dc.SetTextForeground(altVorn);
}

wxCoord CMyComboBox::OnMeasureItem(size_t) const { return GetCharHeight() + 4; }
