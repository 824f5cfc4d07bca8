// Insert rules for the parts through which a chimney is inspected and swept: the second
// inspection opening at the top of a Dolvex or Pasmir chimney, and the cleaning set of the liner
// and plastic systems. A system that neither rule lists gets nothing.
#include "extension/rules/fitting_rules.h"

using regeln::Schluessel;
using regeln::Zufuegen;
namespace gruppe = regeln::gruppe;

namespace {

// The inspection doors, fixed articles of the Dolvex family: the first variant, and the second
// one of the plastic systems without an air flue.
std::string Tuer(CSP_Zenth2VELK& k, bool erste) {
  return Schluessel(k.sGetSystemkennung(76), gruppe::kReinigungstuer, erste ? "0001" : "0002", "0000", "00");
}

// The Pasmir inspection element: the variant for solid fuels or low flue-gas temperatures, or
// the plain one.
std::string PasmirElement(CSP_Zenth2VELK& k, bool brennstoff, const std::string& c, const std::string& v) {
  return Schluessel(k.sGetSystemkennung(80), brennstoff ? gruppe::kRevisionselement2 : gruppe::kRevisionselement,
                    "0000", c, v);
}

}  // namespace

void CSP_Zenth2VELK::vInsertZweitePruefoeffnung(double nAbNr, double nSysNr, double nDurchm, double menge) {
  const std::string c = sTranslateDurchm(nSysNr, nDurchm);
  if (nSysNr == 76) {
    Zufuegen(*this, nAbNr, Schluessel(sGetSystemkennung(76), gruppe::kRevisionselement, "0000", c, "00"), menge, 1);
    m_nStossAnz += menge;
    vInsertDeckel(nAbNr, nSysNr, nDurchm, menge);
    Zufuegen(*this, nAbNr, Tuer(*this, true), menge);
  } else if (nSysNr == 80) {
    Zufuegen(*this, nAbNr, PasmirElement(*this, m_nAbgasTemp <= 200, c, "00"), menge, 1);
    m_nStossAnz += menge;
    vInsertDeckel(nAbNr, nSysNr, nDurchm, menge);
  }
}

void CSP_Zenth2VELK::vInsertReinigung(double nAbNr, double menge, double nSysNr, double nDurchm) {
  const std::string c = sTranslateDurchm(nSysNr, nDurchm);
  const std::string v = (nSysNr == 76 || nSysNr == 80) && m_bTypAL == 1 && nDurchm >= 300 ? "10" : "00";
  const double zuege = m_nAnzZuege > 0 ? m_nAnzZuege : 1;
  if (nSysNr == 80) {
    Zufuegen(*this, nAbNr, PasmirElement(*this, m_bBrennstoff, c, v), menge);
    m_nStossAnz += menge / zuege;
    if (nDurchm > 80) vInsertDeckel(nAbNr, nSysNr, nDurchm, menge);
  } else if (nSysNr == 100) {
    Zufuegen(*this, nAbNr, std::string(regeln::kProPraefix) + c + regeln::kProReinigung, menge, 1);
    if (m_bSchacht == 1) Zufuegen(*this, nAbNr, Tuer(*this, true), menge);
  } else if (nSysNr == 300 || nSysNr == 310) {
    Zufuegen(*this, nAbNr, Tuer(*this, m_bLAS != 0), menge);
    const std::string element =
        Schluessel(sGetSystemkennung(nGanz(nSysNr)),
                   nSysNr == 300 ? gruppe::kRevisionselement : gruppe::kRevisionselement2, "0000", c, "10");
    if (nSysNr == 300) {
      // the flexible system's inspection element is offered as an alternative line
      if (nRunden(menge) > 0) {
        vArtikelFromDB(nAbNr, element, menge, 1);
        m_nRestlaenge -= nGetMasz(element, "NL");
      }
    } else {
      Zufuegen(*this, nAbNr, element, menge, 1);
    }
  } else if (nSysNr == 320) {
    const std::string p = sGetFarbkennung(320);
    if (!p.empty())
      Zufuegen(*this, nAbNr, Schluessel(sGetSystemkennung(320), gruppe::kRevisionselementKonz, "0000", c, p), menge, 1);
  } else if (nSysNr == 76 || nSysNr == 110) {
    const std::string dv = sGetSystemkennung(76);
    Zufuegen(*this, nAbNr, Tuer(*this, true), menge);
    Zufuegen(*this, nAbNr, Schluessel(dv, gruppe::kRevisionselement, "0000", c, v), menge, menge / zuege);
    m_nStossAnz += (nSysNr == 76 ? 1 : 2) * menge * zuege;
    if (nDurchm > 80) vInsertDeckel(nAbNr, nSysNr, nDurchm, menge);
    Zufuegen(*this, nAbNr, Schluessel(dv, gruppe::kAnschlusselement, "0400", c, v), menge, 1);
    if (m_bTypFU == 1) Zufuegen(*this, nAbNr, Schluessel(dv, gruppe::kFUZusatz, "0000", c, "00"), menge);
    if (m_bTypAL == 1) m_nStossAnz += menge;
    if (nSysNr == 110)
      Zufuegen(*this, nAbNr, Schluessel(sGetSystemkennung(110), gruppe::kGrundelement, "0000", c, "00"), menge, 1);
  }
}
