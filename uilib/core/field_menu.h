// The field menu and the function keys of every field, as plain data.
//
// Which commands a field offers follows from its value's command flags; building the item list
// and the key decision here keeps the separator rules and the Shift rule testable without a menu
// or a window, and leaves the window classes only to show the list and send what it names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace uilib {

struct FieldMenuItem {
  int id = 0;  // 0: a separator
  std::string text;
  bool enabled = false;
  bool IsSeparator() const { return id == 0; }
};

// What decides the menu beside the flags.
struct FieldMenuState {
  std::uint16_t flags = 0;    // the value's command flags (CWerte::CMD_*)
  bool canUndoValue = false;  // the value's undo ring holds an entry
  bool editCommands = false;  // a parsed edit: the editing commands are appended
  bool editCanUndo = false;   // the edit can undo its last change
  bool hasSelection = false;  // text is selected in the edit
  bool editEmpty = true;      // the edit holds no text
};

// The items of the field menu in display order; empty when the flags are 0 (no menu at all).
std::vector<FieldMenuItem> BuildFieldMenu(const FieldMenuState& state);

// Function keys, numbered as the key codes of the keyboard scheme.
enum class FieldKey { F1, F2, F3, F4, F5, F6, F7, F8, Other };

// What the release of a function key does in a field.
enum class FieldKeyAction {
  None,
  Help,           // command 8
  MenuPreset,     // menu command 32772 to the control
  MenuProposal,   // 32775
  MenuSelection,  // 32781
  MenuUnit,       // 32776
  MenuSwitch,     // 32779
  History,        // command 64 for the parent
  NextError       // QUARNM_NAECHSTERFEHLER to the parent
};

// `shiftHeld` is the shared Shift flag of the fields: while it is set only Shift+F1 (help) acts.
FieldKeyAction DecideFieldKey(FieldKey key, std::uint16_t flags, bool canUndoValue, bool switchBlocked, bool shiftHeld);

// The menu command id of an action that becomes a menu command, 0 for the others.
int MenuCommandOf(FieldKeyAction action);

// The hint of a field: its prompt text (string 40 when the id is 0) and, for a value the program
// set, ", " and string 90. Empty when the prompt string does not exist.
std::string FieldHintText(std::uint16_t promptId, bool setByProgram);

// `hint` as shown while the program has no help to open: the leading invitation to press F1
// (string 40 and its ", ") goes; a hint that is nothing else becomes empty.
std::string HintWithoutHelp(const std::string& hint, bool helpAvailable);

}  // namespace uilib
