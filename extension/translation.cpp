// Translation of the calculation's system numbers and diameters into the catalogue's, and the codes
// of the article keys built from them.
#include <vector>

#include "extension/converter.h"
#include "extension/runtime.h"
#include "platform/text/text.h"
#include "tender/articledb/catalogue_table.h"

namespace {

// The message of a diameter the catalogue does not carry.
constexpr const char* kDurchmesserFrage =
    "Der Durchmesser %4.0f mm ist nicht im Lieferprogramm!\nSoll dieser durch den Durchmesser %4.0f mm ersetzt "
    "werden?";
// The note after the replacement was refused.
constexpr const char* kOhneErsatz = "Der Abschnitt mit dem Durchmesser %4.0f mm wird ohne Artikel übernommen.";
// The message of a system without catalogue diameters.
constexpr const char* kOhneDurchmesser =
    "Für den Durchmesser %4.0f mm des Systems %.0f ist kein Durchmesser im Lieferprogramm.\nDer Abschnitt wird "
    "ohne Artikel übernommen.";

// The catalogue diameters of a tender system [mm], ascending; empty for a system without a list.
const std::vector<double>& KatalogDurchmesser(int sys) {
  static const std::vector<double> k76{80, 113, 120, 130, 150, 180, 200, 250, 300, 350, 400, 500, 600};
  static const std::vector<double> k80{80, 113, 130, 150, 180, 200, 250, 300, 350, 400, 500, 600};
  static const std::vector<double> k60{80};
  static const std::vector<double> k110{80, 113, 120, 130, 150, 180, 200, 250};
  static const std::vector<double> kPlus{60, 80, 110};
  static const std::vector<double> kZiro{113, 130, 150, 180, 200};
  static const std::vector<double> k200{80, 110};
  static const std::vector<double> keine;
  switch (sys) {
    case 76: return k76;
    case 80: return k80;
    case 60:
    case 100: return k60;
    case 110: return k110;
    case 180:
    case 300:
    case 310:
    case 320: return kPlus;
    case 185:
    case 190: return kZiro;
    case 200: return k200;
    default: return keine;
  }
}

}  // namespace

double CSP_Zenth2VELK::nTranslateSysNr(double n) {
  if (n == 20 || n == 52401) return 76;
  if (n == 21 || n == 52402) return 80;
  if (n == 22 || n == 23 || n == 24) return 60;
  if (n == 25 || n == 52403) return 100;
  if (n == 26 || n == 52404) return 110;
  if (n == 27 || n == 52405) {
    m_nL30L90 = 0;
    return 180;
  }
  if (n == 28 || n == 52409) {
    m_nL30L90 = 1;
    return 180;
  }
  if (n == 29 || n == 52406) return 200;
  if (n == 53 || n == 52407 || n == 52410) return 185;
  if (n == 54 || n == 52408) return 190;
  if (n == 52411) return 310;
  if (n == 52412) return 300;
  if (n == 52413) return 320;
  return -1;
}

double CSP_Zenth2VELK::nTranslateDurchm(double s, double m) {
  m_bArtikel = true;
  const double d = m * 1000.0;
  if (s <= 1) return d;
  const std::vector<double>& liste = KatalogDurchmesser(nGanz(s));
  // A system without catalogue diameters, or a diameter below zero, has nothing to offer: the
  // calculated diameter stays, and no article is inserted for the element.
  if (liste.empty() || d < 0) {
    vOhneArtikel(plat::Format(kOhneDurchmesser, d, s));
    m_bArtikel = false;
    return d;
  }
  double r = liste.front();
  for (double k : liste)
    if (k <= d) r = k;
  // Another diameter than the calculated one is ordered only when a user agrees to it.
  if (r != d) {
    m_bArtikel = bBestellFrage(plat::Format(kDurchmesserFrage, d, r));
    if (!m_bArtikel) vOhneArtikel(plat::Format(kOhneErsatz, d));
  }
  return r;
}

std::string CSP_Zenth2VELK::sTranslateDurchm(double s, double d) {
  const int n = nGanz(d);
  if (nGanz(s) == 320) {
    if (n == 60) return "0610";
    if (n == 80) return "0812";
    if (n == 110) return "1116";
    return "0000";
  }
  return plat::Format("%04d", n);
}

std::string CSP_Zenth2VELK::sTranslateDmAussen(double s, double d) {
  if (s == 185) {
    if (d == 113 || d == 130) return "2222";
    if (d == 150) return "2424";
    if (d == 180) return "2626";
    if (d == 200) return "2828";
    return {};
  }
  if (s == 190) {
    if (d == 113 || d == 130) return "2020";
    if (d == 150) return "2222";
    if (d == 180) return "2626";
    if (d == 200) return "2828";
    return {};
  }
  if (s == 320) {
    if (d == 60) return "0100";
    if (d == 80) return "0125";
    return {};
  }
  if (d == 80) return "15";
  if (d == 113 || d == 130) return "19";
  if (d == 150) return "21";
  if (d == 180) return "24";
  if (d == 200) return "26";
  if (d == 250) return "31";
  if (d == 300) return "36";
  if (d == 350) return "41";
  if (d == 400) return "48";
  if (d == 500) return "58";
  if (d == 600) return "68";
  return {};
}

std::string CSP_Zenth2VELK::sGetSystemkennung(int s) { return CKatalog::Standard().Familie(s); }

std::string CSP_Zenth2VELK::sGetFarbkennung(int s) {
  if (s != 320) return {};
  if (m_nOberflaeche == 0) return "10";
  if (m_nOberflaeche == 1) return "1R 9016";
  return {};
}

bool CSP_Zenth2VELK::bIsGrundpaket() {
  if (m_nAktSysNr != 80 || !m_bEinzelbelegung || m_nAktDurchm > 180 || m_bRegenhaube) return false;
  return m_bTypAL == 1 || !m_bFlachAbzweig;
}

std::string CSP_Zenth2VELK::sVariante(double nSysNr, double nDurchm) {
  return (nSysNr == 76 || nSysNr == 80) && m_bTypAL == 1 && nDurchm >= 300 ? "10" : "00";
}
