/*
 * Holds back any article whose quantity rounds to 0 or below, forwards the others unrounded to
 * Einfuegen, and zero-pads outer-size codes to four characters.
 */
#include "extension/rules/fitting_rules.h"

namespace regeln {

void Zufuegen(CSP_Zenth2VELK& k, double nAbNr, const std::string& artNr, double menge, double stueck) {
  if (nRunden(menge) <= 0) return;
  Einfuegen(k, nAbNr, artNr, menge, stueck);
}

std::string AussenGruppe(CSP_Zenth2VELK& k, double nSysNr, double nDurchm) {
  const std::string a = k.sTranslateDmAussen(nSysNr, nDurchm);
  if (a.empty() || a.size() >= 4) return a;
  return std::string(4 - a.size(), '0') + a;
}

}  // namespace regeln
