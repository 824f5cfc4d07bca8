// The prompt line: a one-line strip along the bottom of a dialog with the hint of the focused
// field (white on blue) or the message of a faulty input (white on red, with the warning sound).
//
// The text rules live in uilib::PromptState; this window only paints what it says.
#pragma once

#include <wx/window.h>

#include <optional>
#include <string>

#include "uilib/core/prompt_line.h"

class CPromptMessage : public wxWindow {
 public:
  explicit CPromptMessage(wxWindow* owner);

  void ShowMessage(int kind, const std::optional<std::string>& text);
  const uilib::PromptState& Zustand() const { return m_Zustand; }
  // The font's pixel height for the current screen.
  int SchriftHoehe() const;

 private:
  void OnPaint(wxPaintEvent& e);

  uilib::PromptState m_Zustand;
};

// The error list: all messages of a dialog's last input check, read-only.
class CZeigFehler {
 public:
  // Runs the list modally over `parent` (may be null) with `text`.
  static int Zeige(wxWindow* parent, const std::string& text);
};
