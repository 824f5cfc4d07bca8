// The text rules of the prompt line, apart from its window.
//
// The line shows one text at a time and remembers the one before, so that a button's help text can
// give the field's hint back when the mouse leaves the button. Keeping the rules here lets the
// window only paint what this state says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace uilib {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kWeiss{255, 255, 255};
inline constexpr Rgb kBlau{0, 0, 255};
inline constexpr Rgb kRot{255, 0, 0};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kGruen{0, 255, 0};
inline constexpr Rgb kGrau{128, 128, 128};
inline constexpr Rgb kHellgrau{192, 192, 192};
inline constexpr Rgb kHellgelb{255, 255, 192};

// Every occurrence of `ch` in `text` becomes a blank.
void BlankOutChar(std::string& text, char ch);

class PromptState {
 public:
  // Shows a text of `kind` (0 hint, 1 error, 3 button help); without a text the previous one
  // comes back. Tabs and line breaks become blanks. Returns true when the line must beep (every
  // error, also the same error again).
  bool ShowMessage(int kind, const std::optional<std::string>& text);

  const std::string& Current() const { return m_current; }
  const std::string& Previous() const { return m_previous; }
  int Kind() const { return m_kind; }
  // What a repaint shows: the current text, or string 40 while it is empty (nothing while the
  // program has no help to open).
  std::string PaintText() const;
  void SetHelpAvailable(bool available) { m_helpAvailable = available; }
  // Colours of the remembered kind; nothing for a kind that sets none.
  std::optional<Rgb> TextColour() const;
  std::optional<Rgb> Background() const;

 private:
  std::string m_current;
  std::string m_previous;
  int m_kind = 0;
  bool m_helpAvailable = true;
};

// Pixel height of the prompt line's font on a screen `screenHeight` pixels high: 12 pixels at
// 768 and in proportion elsewhere, rounded to the nearer pixel.
int PromptFontPixelHeight(int screenHeight);

}  // namespace uilib
