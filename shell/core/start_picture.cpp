/*
 * Supplies the texts and pixel positions of the start screen and about box, and checks the address
 * behind the link. StartBildTexte builds the list from fixed lines, one of two address blocks, the
 * version and the line from BuildDatumZeile. HomepageZiel stands apart and works on its argument
 * alone.
 */
#include "shell/core/start_picture.h"
#include "platform/text/text.h"

#include <cctype>
#include <cstdio>
#include <sstream>

namespace {

// Two invented maker address blocks of six lines: firm, second firm line, street, town,
// telephone, telefax.
const char* const kAdresseOesterreich[6] = {
    "Harlen Abgastechnik Ges.m.b.H.", "Niederlassung Österreich", "Industriezeile 12", "A-4020 Linz",
    "Tel. +43 (0)732 555 01 00",      "Fax +43 (0)732 555 01 09"};
// Must keep six lines like the block above, since one loop of six reads whichever is chosen.
const char* const kAdresseDeutschland[6] = {
    "Harlen Abgastechnik GmbH", "Schornstein- und Abgassysteme", "Am Rauchfang 7",
    "D-34117 Kassel",           "Tel. +49 (0)561 555 20 00",     "Fax +49 (0)561 555 20 09"};

}  // namespace

// Stream extraction skips runs of blanks, which removes the padding of a one-digit day. Missing
// parts stay empty without an error. The final bracket closes the one opened in the version line.
std::string BuildDatumZeile(const std::string& datum) {
  std::istringstream in(datum);
  std::string monat, tag, jahr;
  in >> monat >> tag >> jahr;
  return "  vom " + tag + ". " + monat + " " + jahr + " )";
}

std::vector<CStartText> StartBildTexte(bool oesterreich, int dbVersion, const std::string& datum) {
  using S = CStartText::Schrift;
  std::vector<CStartText> t;
  t.push_back({280, 20, S::Titel, "Harlen 13384"});
  t.push_back({280, 50, S::Normal, "Programm zur Dimensionierung von Abgas-"});
  t.push_back({280, 64, S::Normal, "anlagen nach EN13384"});
  const char* const* block = oesterreich ? kAdresseOesterreich : kAdresseDeutschland;
  // The last line lands at 83 + 14 * 5 = 153 and, 12 pixels high, ends above the link at 167.
  for (int i = 0; i < 6; ++i) t.push_back({280, 83 + 14 * i, S::Normal, block[i]});
  t.push_back({10, 168, S::Normal, "Berechnungskern und Oberfläche: Quarnhaus Ingenieursoftware"});
  char version[64];
  std::snprintf(version, sizeof version, "( V. %s / %d", "6.27", dbVersion);
  t.push_back({10, 182, S::Normal, version});
  t.push_back({10, 196, S::Normal, BuildDatumZeile(datum)});
  return t;
}

std::string HomepageZiel(const std::string& text) {
  if (text.empty()) return {};
  // Taken as unsigned char so that UTF-8 bytes above 0x7F do not count as control characters.
  for (unsigned char c : text)
    if (c <= ' ' || c == '"' || c == '<' || c == '>' || c == '\\' || c == 0x7F) return {};
  const std::size_t schema = text.find("://");
  if (schema == std::string::npos) {
    // "mailto:x", "javascript:x": a scheme without "//" is no web address either.
    const std::size_t doppelpunkt = text.find(':');
    const std::size_t schraeg = text.find('/');
    // A colon behind the first slash belongs to the path, as in "example.com/a:b", and is no
    // scheme.
    if (doppelpunkt != std::string::npos && (schraeg == std::string::npos || doppelpunkt < schraeg)) {
      const std::string vorn = text.substr(doppelpunkt + 1);
      // "host:port/..." is an address; "scheme:rest" is not.
      if (vorn.empty() || !std::isdigit(static_cast<unsigned char>(vorn[0]))) return {};
    }
    return "http://" + text;
  }
  const std::string art = plat::ToLower(text.substr(0, schema));
  if (art != "http" && art != "https") return {};
  if (schema + 3 >= text.size()) return {};
  return text;
}
