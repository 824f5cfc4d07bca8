/*
 * Keeps the pressed, enabled and tab-stop state of a button group in step with one bound int.
 * Mouse presses, Select, Arrow and UpdateFromValue all run through Toggle, which sets the button,
 * lets ReleaseAll release the others and rewrite the variable, and then notifies. Select
 * suppresses that notification with a one-shot quiet flag on the button. Callbacks should be set
 * before buttons are added, since AddButton may already report a disabled one.
 */
#include "uilib/core/button_group.h"

namespace uilib {

int ButtonGroupModel::AddButton(bool toggleMode, int* variable, bool tabStop) {
  Button b;
  b.toggleMode = toggleMode;
  b.tabStop = tabStop;
  m_buttons.push_back(b);
  const int index = Count() - 1;
  if (!m_variable) m_variable = variable;
  if (toggleMode) {
    if (variable) {
      // A negative value means "not available": the button starts disabled and the variable keeps
      // its value.
      if (*variable < 0) {
        m_buttons.back().enabled = false;
        if (onEnable) onEnable(index, false);
      } else {
        m_buttons.back().pressed = *variable != 0;
      }
    }
  } else {
    // One press-mode button with a tab stop makes the whole group a radio group; from then on
    // Select moves the tab stop to the chosen button.
    if (tabStop) m_radio = true;
    if (variable && *variable == index) Select(index);
  }
  return index;
}

void ButtonGroupModel::Toggle(int index) {
  if (!Valid(index)) return;
  Button& b = m_buttons[static_cast<std::size_t>(index)];
  // A toggle flips, while a press-mode button stays down when pressed again. Enabled and visible
  // are not consulted here; only Neighbour does that.
  b.pressed = b.toggleMode ? !b.pressed : true;
  ReleaseAll(index);
  Button& again = m_buttons[static_cast<std::size_t>(index)];
  if (again.quiet) {
    again.quiet = false;
  } else if (onNotify) {
    onNotify(index);
  }
}

int ButtonGroupModel::Select(int index) {
  if (!Valid(index)) return -1;
  m_buttons[static_cast<std::size_t>(index)].quiet = true;
  Toggle(index);
  if (m_radio) {
    for (int i = 0; i < Count(); ++i) m_buttons[static_cast<std::size_t>(i)].tabStop = i == index;
  }
  return index;
}

int ButtonGroupModel::GetPressed() const {
  for (int i = 0; i < Count(); ++i)
    if (m_buttons[static_cast<std::size_t>(i)].pressed) return i;
  return -1;
}

void ButtonGroupModel::ReleaseAll(int keep) {
  // Zero is the value for "nothing pressed". A pressed toggle then writes 1 whatever its index, a
  // press-mode button its index, so button 0 also gives 0.
  if (m_variable) *m_variable = 0;
  for (int i = 0; i < Count(); ++i) {
    Button& b = m_buttons[static_cast<std::size_t>(i)];
    if (i != keep) b.pressed = false;
  }
  for (int i = 0; i < Count(); ++i) {
    const Button& b = m_buttons[static_cast<std::size_t>(i)];
    if (b.pressed && m_variable) *m_variable = b.toggleMode ? 1 : i;
  }
}

int ButtonGroupModel::Neighbour(int from, int direction) const {
  for (int i = from + direction; i >= 0 && i < Count(); i += direction) {
    const Button& b = m_buttons[static_cast<std::size_t>(i)];
    if (b.enabled && b.visible) return i;
  }
  return -1;
}

bool ButtonGroupModel::Arrow(int from, int direction) {
  if (!Valid(from) || m_buttons[static_cast<std::size_t>(from)].toggleMode) return false;
  const int next = Neighbour(from, direction);
  if (next < 0) return false;
  const bool quiet = m_buttons[static_cast<std::size_t>(from)].quiet;
  Select(next);
  // Select has used up the notification of next, so it is sent here by hand, exactly once.
  if (!quiet && onNotify) onNotify(next);
  return true;
}

void ButtonGroupModel::UpdateFromValue() {
  if (Count() == 0 || !m_buttons[0].toggleMode || !m_variable) return;
  Button& b = m_buttons[0];
  if (*m_variable >= 0) {
    b.enabled = true;
    if (onEnable) onEnable(0, true);
    // Set to the opposite first, so the press that follows ends on the variable's state.
    b.pressed = *m_variable == 0;
    // Going through Toggle also notifies the dialog and normalises the variable: a value of 5
    // becomes 1.
    Toggle(0);
  } else {
    *m_variable = -1;
    b.pressed = false;
    b.enabled = false;
    if (onEnable) onEnable(0, false);
  }
}

bool ButtonGroupModel::EnableButton(int index, bool enable) {
  if (!Valid(index)) return false;
  Button& b = m_buttons[static_cast<std::size_t>(index)];
  if (!enable) {
    b.pressed = false;
    // Only a toggle clears the variable; disabling a press-mode button leaves the last index in
    // it.
    if (b.toggleMode && m_variable) *m_variable = 0;
  }
  b.enabled = enable;
  if (onEnable) onEnable(index, enable);
  return true;
}

bool ButtonGroupModel::ShowButton(int index, bool show) {
  if (!Valid(index)) return false;
  m_buttons[static_cast<std::size_t>(index)].visible = show;
  return true;
}

}  // namespace uilib
