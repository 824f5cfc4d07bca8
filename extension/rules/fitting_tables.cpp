#include "extension/rules/fitting_tables.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "extension/runtime.h"

namespace regeln {
namespace {

struct CPaar {
  int von, nach;
};
constexpr CPaar kErweiterungen[] = {{80, 113},  {113, 120}, {113, 130}, {120, 130}, {130, 150},
                                    {150, 180}, {180, 200}, {200, 250}, {250, 300}};
constexpr CPaar kReduzierungen[] = {{113, 80},  {120, 113}, {130, 113}, {130, 120}, {150, 130},
                                    {180, 150}, {200, 180}, {250, 200}, {300, 250}};

bool InListe(const CPaar* begin, const CPaar* end, double a, double b) {
  for (const CPaar* p = begin; p != end; ++p)
    if (p->von == a && p->nach == b) return true;
  return false;
}

// One outlet of an adaptor row: matched when the boiler outlet lies within +-1 mm of `nenn`;
// gives the adaptor of `gruppe` with the boiler-side socket `muffe`.
struct CAusgang {
  int nenn;
  const char* gruppe;
  int muffe;
};
// A row of an adaptor table: system diameter, outlets in the order they are tried, and the
// group of the made-to-order adaptor when none matches.
struct CZeile {
  int d;
  std::vector<CAusgang> ausgaenge;
  const char* generisch;
};

using gruppe::kAdapterA;
using gruppe::kAdapterB;
using gruppe::kAdapterC;

std::vector<CAusgang> Familie(const char* g, int versatz, std::initializer_list<int> nenn) {
  std::vector<CAusgang> a;
  for (int n : nenn) a.push_back({n, g, n + versatz});
  return a;
}

std::vector<CZeile> GrosseZeilen(const char* g) {
  std::vector<CZeile> z;
  for (int d : {350, 400, 500, 600}) z.push_back({d, {}, g});
  return z;
}

const std::vector<CZeile>& Tabelle(int art) {
  // Kind 1: family A, socket outlet + 3 mm.
  static const std::vector<CZeile> art1 = [] {
    std::vector<CZeile> z = {
        {80, Familie(kAdapterA, 3, {80}), kAdapterA},
        {113, Familie(kAdapterA, 3, {80, 100, 130}), kAdapterA},
        {130, Familie(kAdapterA, 3, {130}), kAdapterA},
        {150, Familie(kAdapterA, 3, {130, 150, 180}), kAdapterA},
        {180, Familie(kAdapterA, 3, {150, 180, 200}), kAdapterA},
        {200, Familie(kAdapterA, 3, {180, 200, 225, 250}), kAdapterA},
        {250, Familie(kAdapterA, 3, {200, 225, 250}), kAdapterA},
        {300, Familie(kAdapterA, 3, {250, 300, 350}), kAdapterA},
    };
    for (CZeile& g : GrosseZeilen(kAdapterA)) z.push_back(g);
    return z;
  }();
  // Kind 2 (boilers without a fan): family B, socket outlet - 3 mm; the 90-mm outlet onto 80 and
  // the outlets onto 120 take family-C adaptors. A 200-mm outlet onto 200 gets the 200-mm adaptor
  // and a 225-mm outlet the 225-mm one, each matched within +-1 mm like every other row.
  static const std::vector<CZeile> art2 = [] {
    std::vector<CZeile> z = {
        {80, {{90, kAdapterC, 87}}, gruppe::kAdapter80},
        {113, Familie(kAdapterB, -3, {90, 110}), kAdapterB},
        {120, Familie(kAdapterC, -2, {110, 120}), kAdapterB},
        {130, Familie(kAdapterB, -3, {110, 130}), kAdapterB},
        {150, Familie(kAdapterB, -3, {130, 150, 160}), kAdapterB},
        {180, Familie(kAdapterB, -3, {150, 160, 180}), kAdapterB},
        {200, Familie(kAdapterB, -3, {180, 200, 225}), kAdapterB},
        {250, Familie(kAdapterB, -3, {200, 225, 250, 300}), kAdapterB},
        {300, Familie(kAdapterB, -3, {250, 300, 350}), kAdapterB},
    };
    for (CZeile& g : GrosseZeilen(kAdapterB)) z.push_back(g);
    return z;
  }();
  // Kind 3 (positive pressure): family C, socket outlet - 2 mm; onto 130 the 110-mm adaptor serves
  // outlets of 112 to 114 mm; made-to-order onto 120 is the generic widening piece.
  static const std::vector<CZeile> art3 = [] {
    std::vector<CZeile> z = {
        {80, Familie(kAdapterC, -2, {70, 80}), kAdapterC},
        {113, Familie(kAdapterC, -2, {100, 110, 120}), kAdapterC},
        {120, Familie(kAdapterC, -2, {110, 120, 130}), gruppe::kErweiterung},
        {130, {{113, kAdapterC, 108}, {130, kAdapterC, 128}, {150, kAdapterC, 148}}, kAdapterC},
        {150, Familie(kAdapterC, -2, {130, 150, 160, 180}), kAdapterC},
        {180, Familie(kAdapterC, -2, {150, 160, 180, 200}), kAdapterC},
        {200, Familie(kAdapterC, -2, {180, 200, 225}), kAdapterC},
        {250, Familie(kAdapterC, -2, {200, 225, 300}), kAdapterC},
        {300, Familie(kAdapterC, -2, {250, 300}), kAdapterC},
    };
    for (CZeile& g : GrosseZeilen(kAdapterC)) z.push_back(g);
    return z;
  }();
  static const std::vector<CZeile> keine;
  return art == 1 ? art1 : art == 2 ? art2 : art == 3 ? art3 : keine;
}

std::string VarianteC(const std::string& g, double d) { return g == kAdapterC && d >= 350 ? "10" : "00"; }

}  // namespace

bool IstErweiterungsPaar(double d1, double d2) {
  return InListe(std::begin(kErweiterungen), std::end(kErweiterungen), d1, d2);
}

bool IstReduzierPaar(double d1, double d2) {
  return InListe(std::begin(kReduzierungen), std::end(kReduzierungen), d1, d2);
}

std::optional<CAdapterWahl> KesselAdapter(int art, double d, double e) {
  for (const CZeile& z : Tabelle(art)) {
    if (z.d != d) continue;
    for (const CAusgang& a : z.ausgaenge)
      if (e >= a.nenn - 1 && e <= a.nenn + 1) return CAdapterWahl{a.gruppe, a.muffe, VarianteC(a.gruppe, d)};
    return CAdapterWahl{z.generisch, 0, VarianteC(z.generisch, d)};
  }
  return std::nullopt;
}

CAdapterWahl KesselAdapterGenerisch(int art, double d) {
  const char* g = art == 1 ? kAdapterA : art == 2 ? kAdapterB : kAdapterC;
  return CAdapterWahl{g, 0, VarianteC(g, d)};
}

std::string Kesselname(const std::string& hersteller, const std::string& typ) {
  std::string name;
  const std::string text = hersteller + typ;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // UTF-8 umlauts: 0xC3 followed by the Latin-1 code less 0x40.
    if (c == 0xC3 && i + 1 < text.size()) {
      c = static_cast<unsigned char>(static_cast<unsigned char>(text[i + 1]) + 0x40);
      ++i;
    }
    switch (c) {
      case 0xE4:
      case 0xC4: name += "ae"; continue;
      case 0xF6:
      case 0xD6: name += "oe"; continue;
      case 0xFC:
      case 0xDC: name += "ue"; continue;
      case 0xDF: name += "ss"; continue;
      default: break;
    }
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) name += static_cast<char>(c);
  }
  return name;
}

double KonsolenAbstand(double d) {
  constexpr std::pair<int, double> kAbstand[] = {{130, 27000}, {150, 26000}, {180, 24000}, {200, 23000}, {250, 20000},
                                                 {300, 17000}, {350, 15000}, {400, 13000}, {500, 10000}, {600, 8000}};
  for (const auto& [bis, abstand] : kAbstand)
    if (d <= bis) return abstand;
  return 8000;
}

CSchachtelemente Schachtelemente(double hoehe) {
  CSchachtelemente s;
  const double lang = std::round(hoehe / 1120.0);
  double rest = hoehe;
  if (lang > 0) {
    s.lang = nGanz(lang);
    rest = hoehe - lang * 1120.0;
  }
  const double kurz = std::round(rest / 600.0 + 0.5);
  s.kurz = kurz > 0 ? nGanz(kurz) : 0;
  return s;
}

int KleberGebinde(double n) {
  if (!(n > 0)) return 0;
  return nGanz(std::round(n * 0.25 + 0.5));
}

double SilikonVerbrauch(double d) {
  // Up to 355 mm the value lies on the course of the table between 300 mm (250) and 400 mm (332),
  // proportional to the diameter: 250 + 82 x 55 / 100, rounded to whole units.
  constexpr std::pair<int, double> kVerbrauch[] = {{80, 72},   {90, 80},   {100, 88},  {113, 96},  {120, 104},
                                                   {125, 108}, {130, 112}, {140, 120}, {150, 128}, {160, 136},
                                                   {170, 144}, {180, 154}, {200, 170}, {225, 190}, {250, 210},
                                                   {275, 230}, {300, 250}, {355, 295}, {400, 332}};
  for (const auto& [bis, x] : kVerbrauch)
    if (d <= bis) return x;
  return 0;
}

int SilikonKartuschen(double x) {
  if (!(x > 0)) return 0;
  const int ganz = nGanz(x / 310.0);
  return ganz + (x - ganz * 310.0 >= 1.0 ? 1 : 0);
}

}  // namespace regeln
