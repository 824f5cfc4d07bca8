/*
 * Implements an edit field that works on one bound CWerte and reports to its parent through window
 * messages. Keys pass a filter in OnChar, and the whole text is tested in OnKillFocus, which then
 * stores it in the value and asks the dialog to react. The toolkit's modified mark drives this: an
 * unmodified field is neither tested nor stored on leaving, so code that sets the text for the
 * user calls MarkDirty afterwards. m_bFehlerAnzeige remembers that a limit error was already shown
 * and lets the next attempt through.
 */
#include "uilib/parsed_edit.h"

#include <wx/combobox.h>
#include <wx/spinbutt.h>
#include <wx/toplevel.h>
#include <wx/windowptr.h>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "foundation/value_context.h"
#include "foundation/values.h"
#include "uilib/core/input_filter.h"
#include "uilib/core/messages.h"
#include "uilib/core/prompt_line.h"
#include "uilib/ui_program.h"
#include "uilib/window_message.h"

wxIMPLEMENT_DYNAMIC_CLASS(CParsedEdit, wxTextCtrl);

namespace {

std::intptr_t AlsParam(const void* p) { return reinterpret_cast<std::intptr_t>(p); }

// The navigation keys reported to the dialog (space up to the help key).
bool IstNavigationsTaste(int key) {
  switch (key) {
    case WXK_SPACE:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    case WXK_END:
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_SELECT:
    case WXK_PRINT:
    case WXK_EXECUTE:
    case WXK_SNAPSHOT:
    case WXK_INSERT:
    case WXK_DELETE:
    case WXK_HELP: return true;
    default: return false;
  }
}

}  // namespace

CParsedEdit::CParsedEdit() { Init(); }

CParsedEdit::CParsedEdit(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxTextCtrl(parent, id, value, pos, size, style) {
  Init();
}

// Both constructors end here. The default constructor runs before the window is created, as
// templates do it, so this may bind handlers but must not touch the native control.
void CParsedEdit::Init() {
  m_pControl = this;
  Bind(wxEVT_CHAR, &CParsedEdit::OnChar, this);
  Bind(wxEVT_KEY_DOWN, &CParsedEdit::OnKeyDown, this);
  Bind(wxEVT_KEY_UP, &CParsedEdit::OnKeyUp, this);
  Bind(wxEVT_SET_FOCUS, &CParsedEdit::OnSetFocus, this);
  Bind(wxEVT_KILL_FOCUS, &CParsedEdit::OnKillFocus, this);
  // The toolkit's own edit menu opens on the button press: the press is eaten and the field menu
  // opens on the release instead.
  Bind(wxEVT_RIGHT_DOWN, [](wxMouseEvent&) {});
  Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
  Bind(wxEVT_RIGHT_UP, &CParsedEdit::OnRightUp, this);
  BindeBefehle(*this,
               {ID_MENU_VOREINSTELLUNG, ID_MENU_VORSCHLAG, ID_MENU_AUSWAHL, ID_MENU_EINHEIT, ID_MENU_EINGABE,
                ID_MENU_HILFE, ID_MENU_HISTORIE, ID_EDIT_RUECKGAENGIG, ID_EDIT_AUSSCHNEIDEN, ID_EDIT_KOPIEREN,
                ID_EDIT_EINFUEGEN, ID_EDIT_LOESCHEN, ID_EDIT_ALLES},
               [this](int befehl) { OnMenu(befehl); });
  // Answers the dialog's question whether the value still holds a suggestion; an unbound field
  // answers 0.
  BindeNachricht(*this, QUARNM_QUERYMARKER, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
    return m_pWert && m_pWert->m_nStatus == CWerte::STATUS_VORSCHLAG ? QUARN_MARKER_GESETZT : 0;
  });
  BindeNachricht(*this, QUARNM_HILFEKONTEXT, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
    // The field's own help context wins; 0 means it has none, and the question goes on to the
    // parent.
    const int eigen = HelpContext();
    return eigen != 0 ? eigen : SendeNachricht(GetParent(), QUARNM_HILFEKONTEXT);
  });
}

bool CParsedEdit::SubclassWert(CWerte* wert, wxWindow* dialog) {
  if (!wert || !dialog) return false;
  auto* edit = dynamic_cast<CParsedEdit*>(dialog->FindWindow(wert->m_nID));
  if (!edit) return false;
  edit->BindeWert(wert);
  return true;
}

// DiscardEdits makes the text the field already holds count as untouched. The flag set last
// repeats that at the first focus, because the mark may be set again while the dialog is being
// filled.
void CParsedEdit::BindeWert(CWerte* wert) {
  SetWert(wert);
  m_pControl = this;
  DiscardEdits();
  m_bModifiedBeiFokusLoeschen = 1;
}

bool CParsedEdit::InKombinationsfeld() const { return dynamic_cast<wxComboBox*>(GetParent()) != nullptr; }

void CParsedEdit::WarnBeep() { QMessageBeep(-1); }

bool CParsedEdit::CheckValue() {
  if (!m_pWert) return true;
  if (uilib::IsSyntaxValid(m_pWert->m_nEingabeArt, GetValue().utf8_string(), GetDecimalSeparator())) return true;
  QMessageBeep(MB_ICONHAND);
  return false;
}

// Has side effects beyond the message: it stores the text even if it breaks the limits, and a
// found error sets m_bFehlerAnzeige, so the next leaving of the modified field counts as the
// second attempt and keeps the value.
std::string CParsedEdit::GetFehlerText() {
  if (!m_pWert) return {};
  m_pWert->SetText(GetValue().utf8_string());
  std::string meldung = m_pWert->CheckLimits();
  if (!meldung.empty()) m_bFehlerAnzeige = 1;
  return meldung;
}

void CParsedEdit::OnChar(wxKeyEvent& e) {
  const int code = e.GetKeyCode();
  // Tab, Enter and Escape belong to the dialog, not to the text.
  if (code == WXK_TAB || code == WXK_RETURN || code == WXK_NUMPAD_ENTER || code == WXK_ESCAPE) {
    e.Skip();
    return;
  }
  if (!m_pWert) {
    e.Skip();
    return;
  }
  const wxChar ch = e.GetUnicodeKey();
  // Must come before the filter, which would otherwise judge a key that has no character.
  if (ch == WXK_NONE) {  // cursor and function keys make no character
    e.Skip();
    return;
  }
  const bool text = m_pWert->m_nEingabeArt == CWerte::EING_TEXT;
  // Backspace is no character of any number, so it bypasses the filter; the toolkit does the
  // deleting after Skip.
  if (code == WXK_BACK && !e.AltDown()) {
    e.Skip();
    MarkDirty();
    if (m_bMeldeZeichen) SendeNachricht(GetParent(), QUARNM_ZEICHEN, WXK_BACK, AlsParam(m_pWert));
    return;
  }
  if (e.ControlDown() || e.AltDown()) {
    // Shortcuts of the text field stay for text fields; numeric fields take no control characters.
    if (text) {
      e.Skip();
    } else {
      WarnBeep();
    }
    return;
  }
  if (!uilib::IsCharAccepted(m_pWert->m_nEingabeArt, static_cast<char32_t>(ch), GetDecimalSeparator())) {
    WarnBeep();
    return;
  }
  // The character is written here and the event is not skipped, otherwise the toolkit would insert
  // it a second time.
  WriteText(wxString(ch));
  MarkDirty();
  if (m_bMeldeZeichen) SendeNachricht(GetParent(), QUARNM_ZEICHEN, static_cast<std::uintptr_t>(ch), AlsParam(m_pWert));
}

void CParsedEdit::OnKeyDown(wxKeyEvent& e) {
  const int key = e.GetKeyCode();
  // Alt+Backspace undoes through the value's own history. ChangeValue clears the modified mark, so
  // it is set again to have the restored text tested on leaving.
  if (key == WXK_BACK && e.AltDown()) {
    std::string text;
    if (m_pWert && m_pWert->CanUndo() && m_pWert->Undo(text)) {
      ChangeValue(wxString::FromUTF8(text));
      MarkDirty();
      return;
    }
    e.Skip();
    return;
  }
  // Where Enter moves from field to field, the vertical arrows do too. Inside a combo box they are
  // left alone, since they choose entries there.
  if ((key == WXK_UP || key == WXK_DOWN) && EnterGehtWeiter(this) && !InKombinationsfeld()) {
    Navigate(key == WXK_DOWN ? wxNavigationKeyEvent::IsForward : wxNavigationKeyEvent::IsBackward);
    return;
  }
  // The answer decides about further reports: once the parent answers 0, this field sends no more
  // navigation keys while the flag stays cleared.
  if (m_pWert && m_bMeldeTasten && IstNavigationsTaste(key))
    m_bMeldeTasten =
        SendeNachricht(GetParent(), QUARNM_TASTE, static_cast<std::uintptr_t>(key), AlsParam(m_pWert)) != 0;
  e.Skip();
}

void CParsedEdit::OnKeyUp(wxKeyEvent& e) {
  if (e.GetKeyCode() == WXK_SHIFT) ShiftGehalten() = false;
  OnFieldKey(e.GetKeyCode());
  e.Skip();
}

// The error colour wins over the focus colour. The parent knows the faulty ids, so it is asked
// each time instead of keeping a copy here; wxNullColour returns to the default background.
void CParsedEdit::Faerben(bool fokus) {
  const bool fehlerhaft = SendeNachricht(GetParent(), QUARNM_FELDFEHLERHAFT, static_cast<std::uintptr_t>(GetId())) != 0;
  if (fehlerhaft)
    SetBackgroundColour(wxColour(255, 0, 0));
  else if (fokus)
    SetBackgroundColour(wxColour(0, 255, 255));
  else
    SetBackgroundColour(wxNullColour);
  Refresh();
}

void CParsedEdit::OnSetFocus(wxFocusEvent& e) {
  e.Skip();
  if (!IsEditable() && m_bTabStopGemerkt) {
    // A read-only field hands the focus straight back to where it came from.
    if (wxWindow* vorher = e.GetWindow()) {
      wxWindowPtr<wxWindow> ziel(vorher);
      CallAfter([ziel] { ziel->SetFocus(); });
    }
    return;
  }
  // Selecting is deferred until the focus change is finished, because the toolkit may still set
  // the cursor itself, for example after a mouse click.
  CallAfter([this] { SelectAll(); });
  // Happens once per binding. Later focus changes keep the mark, so a field that got the focus
  // back after an error is tested again.
  if (m_bModifiedBeiFokusLoeschen) {
    DiscardEdits();
    m_bModifiedBeiFokusLoeschen = 0;
  }
  Faerben(true);
  ShowPromptText(GetParent());
}

void CParsedEdit::FokusZurueck(const std::string& fehler) {
  // Taking the focus back inside the focus change would fight the toolkit: it is done afterwards,
  // and the error is shown once the field has the focus again, so the hint of the field that had
  // the focus for a moment does not cover it.
  CallAfter([this, fehler] {
    SetFocus();
    if (!fehler.empty()) {
      std::string text = fehler;
      SendeNachricht(GetParent(), QUARNM_PROMPT, PROMPT_FEHLER, AlsParam(&text));
    }
  });
}

bool CParsedEdit::SyntaxOk() const {
  return !m_pWert || uilib::IsSyntaxValid(m_pWert->m_nEingabeArt, GetValue().utf8_string(), GetDecimalSeparator());
}

// Runs the checks in a fixed order: syntax, storing, limits, then the two reports to the dialog. A
// syntax error brings the focus back without storing the text; a limit error brings it back with
// the text already stored.
void CParsedEdit::OnKillFocus(wxFocusEvent& e) {
  e.Skip();
  Faerben(false);
  wxWindow* neu = e.GetWindow();
  // Without a new window in this program, for example when the user switches to another
  // application, nothing is checked.
  if (!m_pWert || m_pWert->m_nID == 0 || GetId() != m_pWert->m_nID || !neu) return;
  wxWindow* eltern = GetParent();
  // No check when the focus goes to another top-level window, to the cancel button, or to a window
  // the parent exempts; otherwise a faulty field would keep the user from cancelling.
  if (wxGetTopLevelParent(neu) != wxGetTopLevelParent(this) || neu->GetId() == wxID_CANCEL ||
      SendeNachricht(eltern, QUARNM_KEINEPRUEFUNG, 0, AlsParam(neu)) != 0) {
    m_bFehlerAnzeige = 0;
    return;
  }
  if (IsModified()) {
    if (!CheckValue()) {
      FokusZurueck();
    } else {
      // Keeps the modified mark over the next focus, so a rejected text is tested again.
      m_bModifiedBeiFokusLoeschen = 0;
      std::string hinweis = uilib::HintWithoutHelp(LoadString(IDS_F1_HILFE), HilfeVorhanden(this));
      SendeNachricht(eltern, QUARNM_PROMPT, PROMPT_HINWEIS, AlsParam(&hinweis));
      m_pWert->SetText(GetValue().utf8_string());
      // Equal limits mean that there is no range to test, unless m_bCheckGleich asks for it. With
      // a minimum and maximum of 0 and the flag off, a 7 passes untested.
      if (m_pWert->m_dMin == m_pWert->m_dMax && !m_pWert->m_bCheckGleich) {
        m_bFehlerAnzeige = 0;
      } else if (m_bFehlerAnzeige) {
        m_bFehlerAnzeige = 0;  // the second attempt keeps the value
      } else {
        // First attempt: with limits of 1 to 10, a typed 12 shows the message and returns the
        // focus. Leaving again with 12 finds the flag set, clears it above and goes on to the
        // report below.
        std::string meldung = m_pWert->CheckLimits();
        if (!meldung.empty()) {
          m_bFehlerAnzeige = 1;
          FokusZurueck(meldung);
        }
      }
      // Like the key reports, this stops as soon as the dialog answers 0. A value with a pending
      // limit error is not reported.
      if (m_bMeldeWertAenderung && !m_bFehlerAnzeige)
        m_bMeldeWertAenderung = SendeNachricht(eltern, QUARNM_WERTPRUEFEN, m_pWert->m_nID, AlsParam(m_pWert)) != 0;
    }
  }
  if (m_bMeldeVerlassen && !m_bFehlerAnzeige)
    m_bMeldeVerlassen = SendeNachricht(eltern, QUARNM_FELDVERLASSEN, m_pWert->m_nID, AlsParam(neu)) != 0;
}

void CParsedEdit::OnRightUp(wxMouseEvent&) {
  // A field without a value or with no flags set gets no menu at all.
  if (!m_pWert || m_pWert->m_nFlags == 0) return;
  uilib::FieldMenuState s;
  s.editCommands = true;
  s.editCanUndo = CanUndo();
  long from = 0, to = 0;
  GetSelection(&from, &to);
  s.hasSelection = from != to;
  s.editEmpty = IsEmpty();
  ShowContextMenu(s);
}

void CParsedEdit::OnMenu(int befehl) {
  wxWindow* owner = GetParent();
  switch (befehl) {
    case ID_MENU_VOREINSTELLUNG: FieldCommand(FELD_VOREINSTELLUNG, owner); break;
    case ID_MENU_VORSCHLAG:
      // The suggestion counts as untouched, so leaving the field does not test or store it; the
      // commands below mark their result as input instead.
      if (FieldCommand(FELD_VORSCHLAG, owner)) DiscardEdits();
      break;
    case ID_MENU_AUSWAHL:
      if (FieldCommand(FELD_AUSWAHL, owner)) MarkDirty();
      break;
    case ID_MENU_EINHEIT:
      if (FieldCommand(FELD_EINHEIT, owner)) MarkDirty();
      break;
    case ID_MENU_EINGABE:
      if (FieldCommand(FELD_EINGABE, owner)) {
        MarkDirty();
        SelectAll();
        if (IsShown()) ShowPromptText(owner);
      }
      break;
    case ID_MENU_HILFE: FieldCommand(FELD_HILFE, owner); break;
    case ID_MENU_HISTORIE: FieldCommand(FELD_HISTORIE, owner); break;
    case ID_EDIT_RUECKGAENGIG: Undo(); break;
    case ID_EDIT_AUSSCHNEIDEN: Cut(); break;
    case ID_EDIT_KOPIEREN: Copy(); break;
    case ID_EDIT_EINFUEGEN:
      Paste();
      // Pasted text did not pass the character filter, so the mark makes sure that it is tested
      // when the field is left.
      MarkDirty();
      break;
    case ID_EDIT_LOESCHEN: {
      long from = 0, to = 0;
      GetSelection(&from, &to);
      Remove(from, to);
      MarkDirty();
      break;
    }
    case ID_EDIT_ALLES:
      SelectAll();
      ShowPosition(GetLastPosition());
      break;
    default: break;
  }
}

// Going read-only twice must not set the remembered state again: a field that was created
// read-only keeps m_bTabStopGemerkt unset and its normal focus behaviour.
void CParsedEdit::SetReadOnly(bool readOnly) {
  if (readOnly) {
    if (!IsEditable()) return;
    m_bTabStopGemerkt = 1;
    SetEditable(false);
    // Neither Tab nor a click puts the focus into it: it stays where it was.
    SetCanFocus(false);
  } else {
    m_bTabStopGemerkt = 0;
    SetEditable(true);
    SetCanFocus(true);
  }
}

bool CParsedEdit::AcceptsFocusFromKeyboard() const {
  return !m_bTabStopGemerkt && wxTextCtrl::AcceptsFocusFromKeyboard();
}

// Covers calls from code, which the keyboard test above does not see.
void CParsedEdit::SetFocus() {
  if (m_bTabStopGemerkt && !IsEditable()) return;
  wxTextCtrl::SetFocus();
}

void CParsedEdit::EnableField(bool enable) { Enable(enable); }

// The dialog gets the first chance to step the value, and a nonzero answer means it has done so.
// Otherwise the displayed number moves by one within the limits: code 0 makes a 5 into 6, code 1
// into 4. Other codes are ignored.
void CParsedEdit::Spin(int code) {
  if (code != 0 && code != 1) return;
  if (!m_pWert) return;
  SetFocus();
  if (SendeNachricht(GetParent(), QUARNM_SPIN, static_cast<std::uintptr_t>(code), AlsParam(m_pWert)) != 0) {
    ChangeValue(wxString::FromUTF8(m_pWert->GetText()));
  } else {
    const auto next = uilib::SpinStep(GetValue().utf8_string(), code == 0 ? +1 : -1, m_pWert->m_dMin, m_pWert->m_dMax);
    // No result means that the step is not possible; the text stays as it is.
    if (!next) {
      WarnBeep();
      SelectAll();
      return;
    }
    ChangeValue(wxString::Format("%lld", *next));
    // Needed before the check message below, because the dialog stores parsed edits only if they
    // are modified.
    MarkDirty();
  }
  // Tells the dialog of the change as if a character had been typed, with 0 in place of the
  // character.
  SendeNachricht(GetParent(), QUARNM_ZEICHEN, 0, AlsParam(m_pWert));
  SendeNachricht(GetParent(), QUARNM_WERTPRUEFEN, m_pWert->m_nID, AlsParam(m_pWert));
  SelectAll();
}

void CParsedEdit::AttachSpin(wxSpinButton* spin) {
  if (!spin) return;
  spin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& e) {
    // The veto stops the button's own position from moving, so it never reaches an end and blocks
    // further steps.
    e.Veto();
    Spin(0);
  });
  spin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& e) {
    e.Veto();
    Spin(1);
  });
}

void CParsedEdit::UebernimmHistorie(const std::string& text) {
  ChangeValue(wxString::FromUTF8(text));
  MarkDirty();
}
