// The state of a group of bitmap buttons: toggles or a radio group bound to one int variable.
//
// The window class draws and forwards clicks and keys; which button ends pressed, what the bound
// variable holds and whether the dialog is told lives here, so the rules hold the same for every
// group and can be tested without windows.
#pragma once

#include <functional>
#include <vector>

namespace uilib {

class ButtonGroupModel {
 public:
  struct Button {
    bool pressed = false;
    bool enabled = true;
    bool visible = true;
    bool toggleMode = false;
    bool quiet = false;    // the next press does not notify
    bool tabStop = false;  // in a radio group only the pressed button keeps it
  };

  // Told of a press that notifies (the dialog's QUARNM_KNOPF): the button's index.
  std::function<void(int index)> onNotify;
  // Told when a button's enabled state changes (the window follows, with its label).
  std::function<void(int index, bool enabled)> onEnable;

  // Adds a button; the first variable given is the group's. Returns its index.
  int AddButton(bool toggleMode, int* variable, bool tabStop);
  // A press by mouse or key (notifies unless the button is quiet).
  void Toggle(int index);
  // Presses without notifying; -1 for an index outside the group.
  int Select(int index);
  // Index of the first pressed button, or -1.
  int GetPressed() const;
  // Releases every button but `keep` and sets the variable from what stays pressed.
  void ReleaseAll(int keep);
  // The next or previous enabled, visible button from the pressed one (arrow keys), or -1.
  int Neighbour(int from, int direction) const;
  // Arrow key in a press-mode group: selects the neighbour and notifies (unless the current
  // button is quiet). Returns false when there is no neighbour (the key goes on normally).
  bool Arrow(int from, int direction);
  // Sets a toggle-mode first button from the variable (negative: released and disabled).
  void UpdateFromValue();
  bool EnableButton(int index, bool enable);
  bool ShowButton(int index, bool show);

  bool IsRadio() const { return m_radio; }
  int Count() const { return static_cast<int>(m_buttons.size()); }
  const Button& At(int index) const { return m_buttons.at(static_cast<std::size_t>(index)); }
  int* Variable() const { return m_variable; }

 private:
  bool Valid(int index) const { return index >= 0 && index < Count(); }

  std::vector<Button> m_buttons;
  int* m_variable = nullptr;
  bool m_radio = false;
};

}  // namespace uilib
