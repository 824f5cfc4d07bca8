/*
 * Decides what a field's context menu, function keys and hint line offer, without touching a
 * window. The CWerte::CMD_ bits of a field steer both BuildFieldMenu and DecideFieldKey, so a new
 * command needs its bit tested in both. MenuCommandOf then turns a key's action into the id that
 * the menu entry carries, which lets both routes end in the same command.
 */
#include "uilib/core/field_menu.h"

#include "foundation/strings.h"
#include "foundation/values.h"
#include "uilib/core/messages.h"

namespace uilib {

// Flags of 0 give an empty menu even if canUndoValue or editCommands is set. Commands whose bit is
// missing are left out, while the edit commands always appear together and are only disabled.
std::vector<FieldMenuItem> BuildFieldMenu(const FieldMenuState& s) {
  std::vector<FieldMenuItem> items;
  if (s.flags == 0) return items;
  auto add = [&items](int id, const char* text, bool enabled) { items.push_back({id, text, enabled}); };
  auto separator = [&items] { items.push_back({0, {}, false}); };

  // Group of the value commands; its separator goes when the group is empty.
  const struct {
    std::uint16_t flag;
    int id;
    const char* text;
  } group[] = {{CWerte::CMD_VOREINSTELLUNG, ID_MENU_VOREINSTELLUNG, "&Voreinstellung...\tF2"},
               {CWerte::CMD_VORSCHLAG, ID_MENU_VORSCHLAG, "Vorschlag\tF3"},
               {CWerte::CMD_AUSWAHL, ID_MENU_AUSWAHL, "&Auswahl\tF4"},
               {CWerte::CMD_EINHEIT, ID_MENU_EINHEIT, "&Maßeinheit...\tF5"}};
  bool any = false;
  for (const auto& g : group) {
    if (s.flags & g.flag) {
      add(g.id, g.text, true);
      any = true;
    }
  }
  if (any) separator();
  if (s.flags & CWerte::CMD_EINGABE) {
    add(ID_MENU_EINGABE, "&Eingabe\tF6", true);
    separator();
  }
  if (s.flags & CWerte::CMD_HILFE) add(ID_MENU_HILFE, "&Hilfe\tUmschalt+F1", true);
  // The last item is already a separator when Help is missing but a value command or Eingabe came
  // before; with Help present, one has to be added.
  if (s.canUndoValue) {
    // The separator before the history item stands only where something precedes it.
    if (!items.empty() && !items.back().IsSeparator()) separator();
    add(ID_MENU_HISTORIE, "&Rückgängig...\tF7", true);
  }
  if (s.editCommands) {
    // One separator line between the groups, never two in a row.
    if (!items.empty() && !items.back().IsSeparator()) separator();
    add(ID_EDIT_RUECKGAENGIG, "Rückgängig", s.editCanUndo);
    separator();
    add(ID_EDIT_AUSSCHNEIDEN, "Ausschneiden", s.hasSelection);
    add(ID_EDIT_KOPIEREN, "Kopieren", s.hasSelection);
    add(ID_EDIT_EINFUEGEN, "Einfügen", true);
    add(ID_EDIT_LOESCHEN, "Löschen", s.hasSelection);
    separator();
    add(ID_EDIT_ALLES, "Alles markieren", !s.editEmpty);
  }
  return items;
}

// With Shift held only F1 counts, so Shift+F2 does nothing, and F1 without Shift falls to the
// default. switchBlocked holds back F6 alone, and F8 depends on no flag.
FieldKeyAction DecideFieldKey(FieldKey key, std::uint16_t flags, bool canUndoValue, bool switchBlocked,
                              bool shiftHeld) {
  if (shiftHeld) {
    return key == FieldKey::F1 && (flags & CWerte::CMD_HILFE) ? FieldKeyAction::Help : FieldKeyAction::None;
  }
  switch (key) {
    case FieldKey::F2: return flags & CWerte::CMD_VOREINSTELLUNG ? FieldKeyAction::MenuPreset : FieldKeyAction::None;
    case FieldKey::F3: return flags & CWerte::CMD_VORSCHLAG ? FieldKeyAction::MenuProposal : FieldKeyAction::None;
    case FieldKey::F4: return flags & CWerte::CMD_AUSWAHL ? FieldKeyAction::MenuSelection : FieldKeyAction::None;
    case FieldKey::F5: return flags & CWerte::CMD_EINHEIT ? FieldKeyAction::MenuUnit : FieldKeyAction::None;
    case FieldKey::F6:
      return (flags & CWerte::CMD_EINGABE) && !switchBlocked ? FieldKeyAction::MenuSwitch : FieldKeyAction::None;
    case FieldKey::F7: return canUndoValue ? FieldKeyAction::History : FieldKeyAction::None;
    case FieldKey::F8: return FieldKeyAction::NextError;
    default: return FieldKeyAction::None;
  }
}

// Help, History and NextError have no command here and give 0, just like None, so a caller must
// tell them apart by the action itself.
int MenuCommandOf(FieldKeyAction action) {
  switch (action) {
    case FieldKeyAction::MenuPreset: return ID_MENU_VOREINSTELLUNG;
    case FieldKeyAction::MenuProposal: return ID_MENU_VORSCHLAG;
    case FieldKeyAction::MenuSelection: return ID_MENU_AUSWAHL;
    case FieldKeyAction::MenuUnit: return ID_MENU_EINHEIT;
    case FieldKeyAction::MenuSwitch: return ID_MENU_EINGABE;
    default: return 0;
  }
}

// An empty prompt text suppresses the addition too, so the hint never starts with a comma.
std::string FieldHintText(std::uint16_t promptId, bool setByProgram) {
  std::string hint = LoadString(promptId == 0 ? IDS_F1_HILFE : promptId);
  if (hint.empty()) return hint;
  if (setByProgram) {
    hint += ", ";
    hint += LoadString(IDS_VOM_PROGRAMM);
  }
  return hint;
}

// Undoes the start of what FieldHintText builds: if the F1 text is "A", the hint "A, B" becomes
// "B" and "A" alone becomes empty. The text is removed only at the very beginning.
std::string HintWithoutHelp(const std::string& hint, bool helpAvailable) {
  if (helpAvailable) return hint;
  const std::string f1 = LoadString(IDS_F1_HILFE);
  // An empty F1 text would match each hint, and the loop below would then strip leading commas and
  // blanks that belong to it.
  if (f1.empty() || hint.compare(0, f1.size(), f1) != 0) return hint;
  std::size_t rest = f1.size();
  while (rest < hint.size() && (hint[rest] == ',' || hint[rest] == ';' || hint[rest] == ' ')) ++rest;
  return hint.substr(rest);
}

}  // namespace uilib
