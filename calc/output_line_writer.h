// Appends the result and print lines of one module block.
//
// Every module's result output (Ausgabe) and print lines (Drucken) are built the same way: each
// line is numbered from the block's line counter and the module's occupancy and position, and
// carries a label, up to five value texts and a unit. The writer holds the list and the numbering
// so that a module only states its lines; it formats numbers as the report shows them (the short
// text of a typed value) and owns nothing itself.
#pragma once

#include <initializer_list>
#include <string>

#include "foundation/output_line.h"

class CObjektArray;
class CWDouble;

// Short text of a plain number, as a typed value without unit shows it.
std::string KurzText(double wert);

class CZeilenSchreiber {
 public:
  CZeilenSchreiber(CObjektArray& liste, int zeile, int belegung, int position)
      : m_Liste(liste), m_nZeile(zeile), m_nBelegung(belegung), m_nPosition(position) {}

  // Numbers the following lines with another counter value.
  void SetzeNummer(int zeile) { m_nZeile = zeile; }
  // Numbers the following lines with another occupancy and position.
  void SetzePosition(int belegung, int position) {
    m_nBelegung = belegung;
    m_nPosition = position;
  }

  // A line of `level` (CAusgabeZeile::LEVEL_*) with its label.
  CAusgabeZeile* Zeile(int level, const std::string& label = {});
  // A line with value texts in the columns from the first on and a unit.
  CAusgabeZeile* Texte(const std::string& label, std::initializer_list<std::string> werte,
                       const std::string& einheit = {}, int level = CAusgabeZeile::LEVEL_WERT);
  // A value line with the short text of one number.
  CAusgabeZeile* Zahl(const std::string& label, double wert, const std::string& einheit);
  // A value line with two numbers (steady state and without, for example).
  CAusgabeZeile* Zahlen(const std::string& label, double wert1, double wert2, const std::string& einheit);
  // A value line with a typed value's short text and the name of its display unit.
  CAusgabeZeile* Wert(const std::string& label, CWDouble& wert);
  // A group heading (level 2) followed by its empty line (level 4).
  void Gruppe(const std::string& text);

 private:
  CObjektArray& m_Liste;
  int m_nZeile;
  int m_nBelegung;
  int m_nPosition;
};
