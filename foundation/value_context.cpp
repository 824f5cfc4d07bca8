/*
 * Keeps two program-wide settings, the decimal separator and the input-limit mode; the separator
 * is looked up on first read and cached until set or reset.
 */
#include "foundation/value_context.h"

#include <clocale>
#include <optional>

#include "platform/profile/profile.h"

namespace {

std::optional<std::string> g_dezimaltrenner;
int g_grenzenModus = GRENZEN_STANDARD;

}  // namespace

const std::string& GetDecimalSeparator() {
  if (!g_dezimaltrenner) {
    std::string sep = plat::GetProfileString("intl", "sDecimal", "");
    if (sep.empty()) {
      // localeconv reports "." until the program has called setlocale, and the answer is cached,
      // so the locale must be set before the first read.
      const std::lconv* lc = std::localeconv();
      if (lc && lc->decimal_point && *lc->decimal_point) sep = lc->decimal_point;
    }
    if (sep.empty()) sep = ".";
    g_dezimaltrenner = sep;
  }
  return *g_dezimaltrenner;
}

void SetDecimalSeparator(const std::string& sep) { g_dezimaltrenner = sep.empty() ? std::string(".") : sep; }
void ResetDecimalSeparator() { g_dezimaltrenner.reset(); }

std::string MitDezimaltrenner(std::string text) {
  const std::string& sep = GetDecimalSeparator();
  if (!sep.empty() && sep != ".")
    if (const std::size_t p = text.find('.'); p != std::string::npos) text[p] = sep[0];
  return text;
}

int GetInputLimitMode() { return g_grenzenModus; }
void SetInputLimitMode(int mode) { g_grenzenModus = mode; }
