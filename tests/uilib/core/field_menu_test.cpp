/*
 * Checks how a field's flag bits and editing state turn into its context menu, its function key
 * actions and its hint text. BuildFieldMenu makes the menu from a FieldMenuState, and Render
 * flattens it so that one string comparison covers order, separators and greyed items together.
 * The same flag bits go to DecideFieldKey, whose action MenuCommandOf turns into a command id. The
 * hint cases run from the text functions to PromptState, which decides what an empty prompt line
 * paints.
 */
#include "uilib/core/field_menu.h"
#include "uilib/core/prompt_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/strings.h"
#include "foundation/values.h"
#include "uilib/core/messages.h"

namespace {

using uilib::BuildFieldMenu;
using uilib::FieldKey;
using uilib::FieldKeyAction;
using uilib::FieldMenuState;

// The menu as one line of texts, "|" for a separator, "(text)" for a greyed item.
std::string Render(const std::vector<uilib::FieldMenuItem>& items) {
  std::string out;
  for (const auto& item : items) {
    // The blank goes in front of an item once the line holds text, so a menu that ends in a
    // separator gives a text ending in "|".
    if (!out.empty()) out += " ";
    if (item.IsSeparator())
      out += "|";
    else if (item.enabled)
      out += item.text;
    else
      out += "(" + item.text + ")";
  }
  return out;
}

// The flag items come in a fixed order: preset, proposal, selection and unit, then the input
// switch, then the help, with the history last. The first group and the switch each close with a
// separator even when nothing follows: 0x02 | 0x04 gives two items and a trailing "|". The help
// item has no such line, so 0x08 alone ends without one and the history adds its own.
TEST(FieldMenu, FlagMasksGiveItemsAndSeparators) {
  struct Case {
    std::uint16_t flags;
    bool canUndo;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {0x00, false, ""},
      {0x00, true, ""},  // flags 0: no menu even with history
      {0x08, false, "&Hilfe\tUmschalt+F1"},
      {0x01 | 0x10, false, "Vorschlag\tF3 | &Eingabe\tF6 |"},
      {0x02 | 0x04, false, "&Voreinstellung...\tF2 &Maßeinheit...\tF5 |"},
      {0x3F, false,
       "&Voreinstellung...\tF2 Vorschlag\tF3 &Auswahl\tF4 &Maßeinheit...\tF5 | &Eingabe\tF6 | &Hilfe\tUmschalt+F1"},
      {0x3F, true,
       "&Voreinstellung...\tF2 Vorschlag\tF3 &Auswahl\tF4 &Maßeinheit...\tF5 | &Eingabe\tF6 | "
       "&Hilfe\tUmschalt+F1 | &Rückgängig...\tF7"},
      {0x08, true, "&Hilfe\tUmschalt+F1 | &Rückgängig...\tF7"},
      // Without the help item no second separator line stands before the history.
      {0x01, true, "Vorschlag\tF3 | &Rückgängig...\tF7"},
      {0x10, true, "&Eingabe\tF6 | &Rückgängig...\tF7"},
  };
  for (const Case& c : cases) {
    // A new state for each case keeps the editing commands at their default, which is off: no
    // expected text above contains them.
    FieldMenuState s;
    s.flags = c.flags;
    s.canUndoValue = c.canUndo;
    EXPECT_EQ(Render(BuildFieldMenu(s)), c.expected) << "flags " << c.flags << " undo " << c.canUndo;
  }
}

// Commands that cannot run are greyed and stay in their place instead of dropping out. In the
// default editing state only paste is enabled; with undo available, text selected and the field
// not empty, all six commands are.
TEST(FieldMenu, EditCommandsFollowTheEditState) {
  FieldMenuState s;
  s.flags = CWerte::CMD_HILFE;
  s.editCommands = true;
  EXPECT_EQ(Render(BuildFieldMenu(s)),
            "&Hilfe\tUmschalt+F1 | (Rückgängig) | (Ausschneiden) (Kopieren) Einfügen (Löschen) | (Alles markieren)");
  s.editCanUndo = true;
  s.hasSelection = true;
  s.editEmpty = false;
  EXPECT_EQ(Render(BuildFieldMenu(s)),
            "&Hilfe\tUmschalt+F1 | Rückgängig | Ausschneiden Kopieren Einfügen Löschen | Alles markieren");
  // After the input switch's closing separator the edit commands follow without a second line.
  s.flags = CWerte::CMD_EINGABE;
  const auto items = BuildFieldMenu(s);
  // ASSERT stops the test here, because the index accesses below would read past the end of a
  // shorter menu.
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0].id, ID_MENU_EINGABE);
  EXPECT_TRUE(items[1].IsSeparator());
  // A doubled line would put a separator at index 2, where the undo command has to stand.
  EXPECT_EQ(items[2].id, ID_EDIT_RUECKGAENGIG);
  // Flags 0 opens nothing, not even the editing commands.
  s.flags = 0;
  EXPECT_TRUE(BuildFieldMenu(s).empty());
}

// F2 to F6 each need their flag bit. F7 depends on the undo state instead, and F8 works even with
// flags 0. Shift must be up for F2 and F8 but down for F1.
TEST(FieldMenu, FunctionKeysByFlagsShiftAndBlock) {
  struct Case {
    FieldKey key;
    std::uint16_t flags;
    bool canUndo, blocked, shift;
    FieldKeyAction action;
  };
  // All six bits are set, and a case takes one away by masking: all & ~0x04 is 0x3B, which leaves
  // F5 without its flag.
  const std::uint16_t all = 0x3F;
  const std::vector<Case> cases = {
      {FieldKey::F2, all, false, false, false, FieldKeyAction::MenuPreset},
      {FieldKey::F3, all, false, false, false, FieldKeyAction::MenuProposal},
      {FieldKey::F4, all, false, false, false, FieldKeyAction::MenuSelection},
      {FieldKey::F5, all, false, false, false, FieldKeyAction::MenuUnit},
      {FieldKey::F6, all, false, false, false, FieldKeyAction::MenuSwitch},
      {FieldKey::F7, all, true, false, false, FieldKeyAction::History},
      {FieldKey::F7, all, false, false, false, FieldKeyAction::None},
      {FieldKey::F8, 0, false, false, false, FieldKeyAction::NextError},
      {FieldKey::F5, all & ~0x04, false, false, false, FieldKeyAction::None},  // no unit flag
      {FieldKey::F6, all, false, true, false, FieldKeyAction::None},           // switch blocked: no menu command
      {FieldKey::F2, all, false, false, true, FieldKeyAction::None},           // Shift held
      {FieldKey::F8, all, false, false, true, FieldKeyAction::None},
      {FieldKey::F1, all, false, false, true, FieldKeyAction::Help},
      {FieldKey::F1, all & ~0x08, false, false, true, FieldKeyAction::None},
      {FieldKey::F1, all, false, false, false, FieldKeyAction::None},
      {FieldKey::Other, all, true, false, false, FieldKeyAction::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(uilib::DecideFieldKey(c.key, c.flags, c.canUndo, c.blocked, c.shift), c.action)
        << "key " << static_cast<int>(c.key) << " flags " << c.flags << " shift " << c.shift;
  }
  EXPECT_EQ(uilib::MenuCommandOf(FieldKeyAction::MenuPreset), ID_MENU_VOREINSTELLUNG);
  EXPECT_EQ(uilib::MenuCommandOf(FieldKeyAction::MenuUnit), ID_MENU_EINHEIT);
  // An action that has no menu item gives command 0.
  EXPECT_EQ(uilib::MenuCommandOf(FieldKeyAction::NextError), 0);
}

TEST(FieldMenu, HintText) {
  EXPECT_EQ(uilib::FieldHintText(0, false), "F1 = Hilfe");
  EXPECT_EQ(uilib::FieldHintText(0, true), "F1 = Hilfe, (Wert wird vom Programm gesetzt)");
  EXPECT_EQ(uilib::FieldHintText(IDS_WEITER, false), "&Weiter");
  // A prompt id without a text gives nothing, so the line keeps its previous hint.
  EXPECT_EQ(uilib::FieldHintText(65000, true), "");
}

// The invitation is removed only at the start of a hint, together with the comma or semicolon and
// the blank behind it: "F1 = Hilfe; F6 = Wärmeleitzahl" becomes "F6 = Wärmeleitzahl". Further back
// in a text it stays.
TEST(FieldMenu, WithoutAHelpTheHintDoesNotInviteToPressF1) {
  struct Fall {
    const char* hinweis;
    bool hilfe;
    const char* gezeigt;
  } const faelle[] = {
      {"F1 = Hilfe", true, "F1 = Hilfe"},
      {"F1 = Hilfe", false, ""},
      {"F1 = Hilfe, F4 = Ortssuche", false, "F4 = Ortssuche"},
      {"F1 = Hilfe; F6 = Wärmeleitzahl", false, "F6 = Wärmeleitzahl"},
      {"F1 = Hilfe, (Wert wird vom Programm gesetzt)", false, "(Wert wird vom Programm gesetzt)"},
      {"F4 = Auswahl", false, "F4 = Auswahl"},  // no invitation: as it is
      {"Feldhinweis mit F1 = Hilfe", false, "Feldhinweis mit F1 = Hilfe"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(uilib::HintWithoutHelp(f.hinweis, f.hilfe), f.gezeigt) << f.hinweis << " help " << f.hilfe;
  // The empty prompt line paints the invitation only while there is a help.
  uilib::PromptState zeile;
  EXPECT_EQ(zeile.PaintText(), "F1 = Hilfe");
  // The change takes effect on the next PaintText, without a new message.
  zeile.SetHelpAvailable(false);
  EXPECT_EQ(zeile.PaintText(), "");
  zeile.ShowMessage(0, std::string("F4 = Ortssuche"));
  EXPECT_EQ(zeile.PaintText(), "F4 = Ortssuche");
}

// The comparisons include the leading blank of the F8 text and the "&" of the help text, so losing
// either fails here.
TEST(FieldMenu, LibraryTexts) {
  EXPECT_EQ(LoadString(IDS_F8_NAECHSTER), " (F8 = nächste Falscheingabe)");
  EXPECT_EQ(LoadString(IDS_ABBRECHEN), "Abbrechen");
  EXPECT_EQ(LoadString(IDS_HILFE), "&Hilfe");
  EXPECT_NE(LoadString(IDS_KEIN_UMSCHALTEN).find("F6 nicht möglich"), std::string::npos);
  EXPECT_EQ(CountBuiltinStringConflicts(), 0);
}

}  // namespace
