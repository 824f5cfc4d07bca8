// Process-wide state that the typed values read but do not own.
//
// The decimal separator belongs to the application start-up, the input-limit mode and the
// calculated flag to the calculation document. The values only need to read them (and clear the
// flag), so they meet here instead of the foundation depending on the document.
#pragma once

#include <functional>
#include <string>

// The separator the user types and reads numbers with ("," or "."). Until set, it is the
// setting [intl] "sDecimal" of the program settings file when present, else the decimal point of
// the user's locale (LC_NUMERIC from the environment), read once.
const std::string& GetDecimalSeparator();
void SetDecimalSeparator(const std::string& sep);
// Forgets a set or cached separator so that the next read looks again (tests).
void ResetDecimalSeparator();

// Input-limit mode: 0 standard limits, 1 extended limits (factor 10), 2 no input limits.
enum EingabeGrenzenModus { GRENZEN_STANDARD = 0, GRENZEN_ERWEITERT = 1, GRENZEN_KEINE = 2 };
int GetInputLimitMode();
void SetInputLimitMode(int mode);

// The current document's calculated flag. The document registers how to read and clear it; with
// nothing registered no document holds a calculation (not calculated, clearing does nothing).
struct CalculatedFlagHooks {
  std::function<bool()> isCalculated;
  std::function<void()> clearCalculated;
};
void RegisterCalculatedFlagHooks(CalculatedFlagHooks hooks);
void UnregisterCalculatedFlagHooks();
bool IsDocumentCalculated();
void ClearDocumentCalculated();
