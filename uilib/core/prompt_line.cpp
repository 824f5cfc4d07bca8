/*
 * Holds the current text, the one before it and the message kind, and derives from them what a
 * repaint shows and in which colours.
 */
#include "uilib/core/prompt_line.h"

#include <cstdlib>

#include "foundation/strings.h"
#include "uilib/core/messages.h"

namespace uilib {

void BlankOutChar(std::string& text, char ch) {
  for (char& c : text)
    if (c == ch) c = ' ';
}

bool PromptState::ShowMessage(int kind, const std::optional<std::string>& text) {
  if (text) {
    std::string copy = *text;
    BlankOutChar(copy, '\t');
    BlankOutChar(copy, '\r');
    BlankOutChar(copy, '\n');
    // A repeated text must not shift the memory: after "A", "B", "B" the previous text is still
    // "A" and can be brought back.
    if (copy != m_current) {
      m_previous = m_current;
      m_current = std::move(copy);
    }
  } else {
    // The previous text is kept, so a second call without a text changes nothing more.
    m_current = m_previous;
  }
  m_kind = kind;
  return kind == PROMPT_FEHLER;
}

std::string PromptState::PaintText() const {
  if (!m_current.empty()) return m_current;
  return m_helpAvailable ? LoadString(IDS_F1_HILFE) : std::string();
}

std::optional<Rgb> PromptState::TextColour() const {
  if (m_kind == PROMPT_HINWEIS || m_kind == PROMPT_KNOPFHILFE || m_kind == PROMPT_FEHLER) return kWeiss;
  return std::nullopt;
}

std::optional<Rgb> PromptState::Background() const {
  if (m_kind == PROMPT_HINWEIS || m_kind == PROMPT_KNOPFHILFE) return kBlau;
  if (m_kind == PROMPT_FEHLER) return kRot;
  return std::nullopt;
}

int PromptFontPixelHeight(int screenHeight) {
  // Scaled in 64 bits and rounded half up, so odd screen heights land on the nearer pixel.
  const long long num = 12LL * screenHeight;
  // Adding half the divisor rounds: height 1080 gives (12960 + 384) / 768 = 17, where the exact
  // value is 16.875.
  return static_cast<int>((num + 768 / 2) / 768);
}

}  // namespace uilib
