/*
 * Turns option groups into the ordered page list of the sheet and checks what is typed for a
 * count. The functions keep no state and do not depend on each other. The order of the tests in
 * Seitenfolge is the display order, so moving a test moves a page.
 */
#include "extension/options_pages.h"

#include <cerrno>
#include <cstdlib>

#include "extension/options.h"

namespace optionen {

std::vector<int> Seitenfolge(unsigned flags, int schornSys) {
  std::vector<int> seiten;
  if (flags & kTerminal) seiten.push_back(kSeiteTerminal);
  if (flags & kSlvAbdeckung) seiten.push_back(kSeiteSlvAbdeckung);
  if (flags & kSlvKonzentrisch) {
    seiten.push_back(kSeiteSlvOberflaeche);
    seiten.push_back(kSeiteSlvDachdurchf);
  }
  // Only the first of these applies.
  if (flags & kZiroPlus) {
    seiten.push_back(kSeiteZiroPlus);
  } else if (flags & kLas) {
    seiten.insert(seiten.end(), {kSeiteDach, kSeiteUmlenkungen, kSeiteLasKessel});
  } else if (flags & kPruefoeffnung) {
    seiten.push_back(kSeitePruefoeffnung);
  } else if (flags != 0 && schornSys != 185 && schornSys != 190 && schornSys != 200 && schornSys != 300) {
    // Fallback for any other non-empty set: flags 0x032 with system 80 gives pages 1, 2, 3, then 9
    // and 10.
    seiten.insert(seiten.end(), {kSeiteSchornstein, kSeiteKessel, kSeiteBrennstoff});
  }
  if (flags & kDachdurchf) seiten.push_back(kSeiteDachdurchf);
  if (flags & kDorvikEintritt) seiten.push_back(kSeiteDorvikEintritt);
  if (flags & kDorvikDach) seiten.push_back(kSeiteDorvikDach);
  if (flags & kWandabstand) seiten.push_back(kSeiteWandabstand);
  return seiten;
}

bool MitSchleifung(int schornSys) { return schornSys != 100 && schornSys != 110; }

bool SlvVollesAngebot(int durchm) { return durchm != 110; }

bool LiesAnzahl(const std::string& text, int& anzahl) {
  std::size_t a = text.find_first_not_of(" \t");
  if (a == std::string::npos) return false;
  std::size_t e = text.find_last_not_of(" \t");
  const std::string zahl = text.substr(a, e - a + 1);
  // Digits only, so signs, decimals and inner blanks are refused.
  if (zahl.empty() || zahl.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtol leaves errno alone on success, so an old error would otherwise reject a good number.
  errno = 0;
  const long v = std::strtol(zahl.c_str(), nullptr, 10);
  if (errno != 0 || v > 32767) return false;
  anzahl = static_cast<int>(v);
  return true;
}

}  // namespace optionen
