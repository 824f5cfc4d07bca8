#include "pages/core/mass_flow_text.h"

#include <cstdio>

namespace waerme {

namespace {
// Pads or right-aligns `text` to `breite` characters as the C format would, counting characters
// rather than bytes so that umlauts keep the columns.
std::size_t Zeichen(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
std::string Links(const std::string& s, std::size_t breite) {
  const std::size_t n = Zeichen(s);
  return n >= breite ? s : s + std::string(breite - n, ' ');
}
std::string Rechts(const std::string& s, std::size_t breite) {
  const std::size_t n = Zeichen(s);
  return n >= breite ? s : std::string(breite - n, ' ') + s;
}
}  // namespace

std::string FormularText(const std::vector<FormTeil>& teile) {
  std::string text;
  int spalte = 0;
  for (const FormTeil& t : teile) {
    if (t.gruppe) {
      if (spalte != 0) text += "\r\n";  // an unfinished row ends with its block
      spalte = 0;
      if (!text.empty()) text += "\r\n";
      text += t.text + "\r\n";
      continue;
    }
    switch (spalte) {
      case 0: text += Links(t.text, 30) + ":"; break;
      case 1: text += Rechts(t.text, 10) + " "; break;
      default: text += t.text + "\r\n"; break;
    }
    spalte = (spalte + 1) % 3;
  }
  text += "\r\n";
  return text;
}

}  // namespace waerme
