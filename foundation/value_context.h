// What the typed values read but do not own.
//
// The decimal separator and the input-limit mode belong to the application start-up and hold for
// the whole program. The calculated flag belongs to each calculation document: the values reach
// it through the link to their document's calculation state, so the foundation does not depend on
// the document.
#pragma once

#include <string>

// The separator the user types and reads numbers with ("," or "."). Until set, it is the
// setting [intl] "sDecimal" of the program settings file when present, else the decimal point of
// the user's locale (LC_NUMERIC from the environment), read once.
const std::string& GetDecimalSeparator();
void SetDecimalSeparator(const std::string& sep);
// `text`, a number written with ".", as the user reads it: its first "." replaced by the first
// character of the user's decimal separator when that is not ".". Value lines and reports write
// their numbers so.
std::string MitDezimaltrenner(std::string text);
// Forgets a set or cached separator so that the next read looks again (tests).
void ResetDecimalSeparator();

// Input-limit mode: 0 standard limits, 1 extended limits (factor 10), 2 no input limits.
enum EingabeGrenzenModus { GRENZEN_STANDARD = 0, GRENZEN_ERWEITERT = 1, GRENZEN_KEINE = 2 };
int GetInputLimitMode();
void SetInputLimitMode(int mode);

// The calculation state of the document a typed value belongs to. A value the calculation
// computed shows "*" while its document holds no valid calculation, and an edit that changes a
// number discards the calculation. The document implements it; each value holds a link to the
// state of its own document (CWerte::SetzeRechenstand), so two open documents never touch each
// other's state. A value linked to none belongs to no document: nothing is calculated for it and
// its edits discard nothing.
class CRechenstand {
 public:
  // True while the document holds a valid calculation.
  virtual bool HatBerechnung() const = 0;
  // Discards the document's calculation (an input changed).
  virtual void VerwirfBerechnung() = 0;

 protected:
  CRechenstand() = default;
  CRechenstand(const CRechenstand&) = default;
  CRechenstand& operator=(const CRechenstand&) = default;
  ~CRechenstand() = default;
};
