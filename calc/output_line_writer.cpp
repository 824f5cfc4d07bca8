/*
 * Builds report lines in layers: the number methods format their values and hand them to Texte,
 * which fills a line obtained from Zeile, where each line is appended to the list.
 */
#include "calc/output_line_writer.h"

#include "calc/module.h"
#include "foundation/values.h"

std::string KurzText(double wert) {
  // Formatting goes through a temporary typed value, so plain numbers and typed values share one
  // text format.
  CWDouble w;
  w.m_dWert = wert;
  return w.GetShortText();
}

CAusgabeZeile* CZeilenSchreiber::Zeile(int level, const std::string& label) {
  CAusgabeZeile* z = AddAusgabeZeile(m_Liste, m_nZeile, m_nBelegung, m_nPosition, level);
  z->m_strText = label;
  return z;
}

CAusgabeZeile* CZeilenSchreiber::Texte(const std::string& label, std::initializer_list<std::string> werte,
                                       const std::string& einheit, int level) {
  CAusgabeZeile* z = Zeile(level, label);
  int spalte = 1;
  for (const std::string& w : werte) {
    // Columns run from 1 to 5; a sixth text is dropped, yet the line still gets its unit.
    if (spalte > 5) break;
    z->Text(spalte++) = w;
  }
  z->m_strEinheit = einheit;
  return z;
}

CAusgabeZeile* CZeilenSchreiber::Zahl(const std::string& label, double wert, const std::string& einheit) {
  return Texte(label, {KurzText(wert)}, einheit);
}

CAusgabeZeile* CZeilenSchreiber::Zahlen(const std::string& label, double wert1, double wert2,
                                        const std::string& einheit) {
  return Texte(label, {KurzText(wert1), KurzText(wert2)}, einheit);
}

CAusgabeZeile* CZeilenSchreiber::Wert(const std::string& label, CWDouble& wert) {
  // Unlike in Zahl, the unit comes from the value itself, not from the caller.
  return Texte(label, {wert.GetShortText()}, wert.GetEinheitName());
}

void CZeilenSchreiber::Gruppe(const std::string& text) {
  Zeile(CAusgabeZeile::LEVEL_GRUPPE, text);
  Zeile(CAusgabeZeile::LEVEL_LEER);
}
