/*
 * Prints notes and questions to standard error and never waits for input: Frage returns the preset
 * m_bAntwort, while BestellFrage ignores it, refuses and counts.
 */
#include "extension/messages.h"

#include <cstdio>

void CVelkqkMeldungen::Meldung(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

bool CVelkqkMeldungen::Frage(const std::string& text) {
  std::fprintf(stderr, "%s\n-> %s\n", text.c_str(), m_bAntwort ? "Ja" : "Nein");
  return m_bAntwort;
}

bool CVelkqkMeldungen::BestellFrage(const std::string& text) {
  std::fprintf(stderr, "%s\n-> Nein (ohne Benutzer wird nichts anderes bestellt, als berechnet ist)\n", text.c_str());
  ++m_nAbgelehnt;
  return false;
}
