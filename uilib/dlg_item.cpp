/*
 * Gives a control the behaviour shared by fields: keys, menu, history and hint. A released key
 * goes through OnFieldKey, which lets DecideFieldKey choose an action. That action ends either in
 * FieldCommand, in a message to the owner, or in a menu event sent to the control itself.
 * FieldCommand in turn sends most commands to the owner with the bound value as lparam. The Shift
 * flag and the hint text are static, so they are one state for the whole program and not for a
 * single field.
 */
#include "uilib/dlg_item.h"

#include <wx/menu.h>
#include <wx/window.h>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "foundation/values.h"
#include "uilib/core/messages.h"
#include "uilib/dlg_historie.h"
#include "uilib/ui_program.h"
#include "uilib/window_message.h"

bool& CDlgItem::ShiftGehalten() {
  static bool gehalten = false;
  return gehalten;
}

std::string& CDlgItem::GemeinsamerHinweis() {
  static std::string hinweis;
  return hinweis;
}

void CDlgItem::ActivateAlternate() {
  // A blocked switch leaves both controls as they are. Otherwise the alternative is shown before
  // this control is hidden, and the parent is laid out again before the focus moves.
  if (!m_pAlternate || m_bUmschaltenGesperrt) return;
  m_pAlternate->Show();
  if (m_pControl) m_pControl->Hide();
  if (m_pAlternate->GetParent()) m_pAlternate->GetParent()->Layout();
  m_pAlternate->SetFocus();
}

void CDlgItem::UebernimmHistorie(const std::string& text) {
  if (m_pControl) m_pControl->SetLabel(wxString::FromUTF8(text));
}

int CDlgItem::HelpContext() const { return m_pWert ? m_pWert->m_nHelpID : 0; }

void CDlgItem::BindeBefehle(wxWindow& w, std::initializer_list<int> befehle,
                            const std::function<void(int befehl)>& handler) {
  for (int befehl : befehle) {
    // The lambda copies the handler, so the caller's function object may go away after binding.
    // The event's id is turned back into the command number, whichever of the two ids it arrived
    // under.
    auto h = [handler](wxCommandEvent& e) { handler(MenueBefehl(e.GetId())); };
    w.Bind(wxEVT_MENU, h, befehl);
    // The second binding is made only when the mapped id differs. Otherwise the same handler would
    // be bound twice for one id.
    if (MenueWxId(befehl) != befehl) w.Bind(wxEVT_MENU, h, MenueWxId(befehl));
  }
}

std::unique_ptr<wxMenu> CDlgItem::BaueMenue(const uilib::FieldMenuState& edit) const {
  if (!m_pWert || m_pWert->m_nFlags == 0) return nullptr;
  uilib::FieldMenuState state = edit;
  // Flags and undo state are taken from the bound value and overwrite whatever the caller put
  // there; only the rest of the editing state comes from `edit`.
  state.flags = m_pWert->m_nFlags;
  state.canUndoValue = m_pWert->CanUndo();
  const auto items = uilib::BuildFieldMenu(state);
  if (items.empty()) return nullptr;
  auto menu = std::make_unique<wxMenu>();
  for (const auto& item : items) {
    if (item.IsSeparator()) {
      menu->AppendSeparator();
    } else {
      menu->Append(MenueWxId(item.id), wxString::FromUTF8(item.text));
      // The help entry needs both its own enabled state and a help file for this control; the
      // other entries follow the table alone.
      menu->Enable(MenueWxId(item.id), item.enabled && (item.id != ID_MENU_HILFE || HilfeVorhanden(m_pControl)));
    }
  }
  return menu;
}

void CDlgItem::ShowContextMenu(const uilib::FieldMenuState& edit) {
  if (!m_pControl) return;
  auto menu = BaueMenue(edit);
  if (!menu) return;
  m_pControl->SetFocus();
  const wxSize size = m_pControl->GetClientSize();
  m_pControl->PopupMenu(menu.get(), wxPoint(size.x, 0));
}

int CDlgItem::FieldCommand(int command, wxWindow* owner) {
  // The value travels as a plain pointer inside lparam, and receivers cast it back to CWerte*. It
  // is 0 when no value is bound.
  const auto lparam = reinterpret_cast<std::intptr_t>(m_pWert);
  switch (command) {
    case FELD_VORSCHLAG: return static_cast<int>(SendeNachricht(owner, QUARNM_VORSCHLAG, 0, lparam));
    case FELD_VOREINSTELLUNG: return static_cast<int>(SendeNachricht(owner, QUARNM_VOREINSTELLUNG, 0, lparam));
    case FELD_EINHEIT: return static_cast<int>(SendeNachricht(owner, QUARNM_EINHEIT, 0, lparam));
    case FELD_HILFE: {
      int kontext = HelpContext();
      // A field without its own help context asks the owner for one, so the dialog's general help
      // opens instead.
      if (kontext == 0 && owner) kontext = static_cast<int>(SendeNachricht(owner, QUARNM_HILFEKONTEXT));
      RufeHilfe(owner ? owner : m_pControl, kontext);
      return 1;
    }
    case FELD_EINGABE:
      if (m_bUmschaltenGesperrt) {
        QMessageBox(LoadString(IDS_KEIN_UMSCHALTEN), {}, MB_OK);
        return 1;
      }
      ActivateAlternate();
      return static_cast<int>(SendeNachricht(owner, QUARNM_EINGABE, m_pWert ? m_pWert->m_nID : 0, lparam));
    // This command is posted while its neighbours are sent: the answer is only that of the
    // posting, and the receiver has not acted yet.
    case FELD_AUSWAHL: return PosteNachricht(owner, QUARNM_AUSWAHL, 0, lparam) ? 1 : 0;
    case FELD_HISTORIE: {
      if (!m_pWert) return 1;
      std::string text;
      if (ZeigeHistorie(owner, *m_pWert, text)) UebernimmHistorie(text);
      return 1;
    }
    default: return 0;
  }
}

void CDlgItem::OnFieldKey(int keyCode) {
  if (!m_pWert || !m_pControl) return;
  uilib::FieldKey key = uilib::FieldKey::Other;
  // The cast relies on FieldKey listing F1 to F8 first and in order: F1 gives 0 and F7 gives 6.
  // Other keys stay Other, but are still passed on to DecideFieldKey.
  if (keyCode >= WXK_F1 && keyCode <= WXK_F8) key = static_cast<uilib::FieldKey>(keyCode - WXK_F1);
  const auto action =
      uilib::DecideFieldKey(key, m_pWert->m_nFlags, m_pWert->CanUndo(), m_bUmschaltenGesperrt != 0, ShiftGehalten());
  wxWindow* owner = m_pControl->GetParent();
  switch (action) {
    case uilib::FieldKeyAction::None: return;
    case uilib::FieldKeyAction::Help: FieldCommand(FELD_HILFE, owner); return;
    case uilib::FieldKeyAction::History: FieldCommand(FELD_HISTORIE, owner); return;
    case uilib::FieldKeyAction::NextError:
      SendeNachricht(owner, QUARNM_NAECHSTERFEHLER, m_pWert->m_nID, reinterpret_cast<std::intptr_t>(m_pWert));
      return;
    default: {
      // The key acts as the menu choice would: the control handles the command itself.
      wxCommandEvent cmd(wxEVT_MENU, uilib::MenuCommandOf(action));
      cmd.SetEventObject(m_pControl);
      m_pControl->GetEventHandler()->ProcessEvent(cmd);
      return;
    }
  }
}

void CDlgItem::ShowPromptText(wxWindow* owner) {
  if (!m_pWert || m_bFehlerAnzeige) return;
  const std::string hint = uilib::FieldHintText(m_pWert->m_nPromptID, m_pWert->m_nStatus == CWerte::STATUS_VORSCHLAG);
  // The message carries the address of the shared static string, so the pointer stays good after
  // this call returns. An empty hint skips the assignment and the earlier text is sent again.
  std::string& gemeinsam = GemeinsamerHinweis();
  if (!hint.empty()) gemeinsam = uilib::HintWithoutHelp(hint, HilfeVorhanden(m_pControl));
  SendeNachricht(owner, QUARNM_PROMPT, PROMPT_HINWEIS, reinterpret_cast<std::intptr_t>(&gemeinsam));
}
