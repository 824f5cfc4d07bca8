// The second base of every field control: ties a control to one typed value and gives each field
// the same function keys, right-click menu and prompt-line hint.
//
// The commands become private messages to the dialog that owns the control, so a control never
// needs to know the dialog's class, and the menu's items and separators come from the window-free
// table in uilib/core/field_menu.h.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <wx/menu.h>

#include "uilib/command_ids.h"
#include "uilib/core/field_menu.h"

class CWerte;

class wxWindow;

class CDlgItem {
 public:
  virtual ~CDlgItem() = default;

  // Shows the alternative control in place of this one (input switch), unless it is blocked.
  virtual void ActivateAlternate();

  void SetWert(CWerte* wert) { m_pWert = wert; }
  CWerte* GetWert() const { return m_pWert; }

  // The field menu at the top-right corner of the control; nothing when the flags are 0. `edit`
  // carries the editing state of a parsed edit (editCommands set) or nothing else.
  void ShowContextMenu(const uilib::FieldMenuState& edit);
  // wx takes menu ids below 0x7FFF only: the field commands above it travel in the menu under
  // the program's mapped ids (uilib/command_ids.h), and come back to their number when chosen.
  static int MenueWxId(int befehl) { return WxCommandId(befehl); }
  static int MenueBefehl(int wxId) { return ProgramCommandId(wxId); }
  // Binds `handler` for each command, under its number and under its menu id.
  static void BindeBefehle(wxWindow& w, std::initializer_list<int> befehle,
                           const std::function<void(int befehl)>& handler);
  // The menu ShowContextMenu opens (null when the field offers none).
  std::unique_ptr<wxMenu> BaueMenue(const uilib::FieldMenuState& edit) const;
  // Carries out one field command (FELD_*) for `owner`; answers its result.
  int FieldCommand(int command, wxWindow* owner);
  // The release of a key in the field (wx key code).
  void OnFieldKey(int keyCode);
  // The field's hint to `owner`'s prompt line.
  void ShowPromptText(wxWindow* owner);
  // The help context of the field: the value's, else 0 (the dialog's then).
  int HelpContext() const;
  // A text chosen from the value's history becomes the control's text.
  virtual void UebernimmHistorie(const std::string& text);

  // The Shift flag shared by all fields: set by Shift going down in buttons and combo boxes,
  // cleared by its release in any field.
  static bool& ShiftGehalten();
  // The hint text all fields share; the previous hint stays when a prompt text is missing.
  static std::string& GemeinsamerHinweis();

  wxWindow* m_pAlternate = nullptr;     // shown instead of this control by the input switch
  int m_bUmschaltenGesperrt = 0;        // input switch blocked: F6 shows text 269
  CWerte* m_pWert = nullptr;            // the bound value, not owned
  wxWindow* m_pControl = nullptr;       // the window this part belongs to
  int m_bFehlerAnzeige = 0;             // the field shows its own limit error
  int m_bModifiedBeiFokusLoeschen = 1;  // clear the modified mark on the next focus
  int m_bMeldeVerlassen = 1;            // send QUARNM_FELDVERLASSEN (the receiver's answer)
  int m_bMeldeWertAenderung = 1;        // send QUARNM_WERTPRUEFEN (the receiver's answer)
  int m_bMeldeTasten = 1;               // send QUARNM_TASTE (the receiver's answer)
  int m_bTabStopGemerkt = 0;            // the read-only switch removed the tab-stop style
};
