/*
 * Computes what a fan delivers at the design point, judges it against the demand and formats the
 * results. The pressure from Foerderdruck is the value that DruckFarbe, Ungeeignet and DruckText
 * expect. The two switch functions return a changed copy of the list modes.
 */
#include "pages/core/fan_rules.h"

#include <cmath>
#include <cstdio>

namespace sauger {

namespace {

std::string Kurz(double wert) {
  char puffer[64];
  // Two decimals are always printed, so stripping zeros stops at the decimal point: 100 gives
  // "100", 12.5 gives "12.5", and -0.001 ends as "-0" and becomes "0".
  std::snprintf(puffer, sizeof puffer, "%.2f", wert);
  std::string text = puffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

}  // namespace

double Foerderdruck(const Kurve& k, double volumen, double dichte) {
  const double v = volumen;
  // Pressure scales with density: 100 Pa on the curve become 75 Pa at 0.9 kg/m³.
  const double p = (k.a * v * v * v + k.b * v * v + k.c * v + k.d) * dichte / 1.2;
  if (!std::isfinite(p)) return 0.0;
  return std::round(10.0 * p) / 10.0;
}

Farbe DruckFarbe(double foerderdruck, double zugbedarf) { return zugbedarf > foerderdruck ? Farbe::Rot : Farbe::Gruen; }

Farbe VolumenFarbe(double volumen, double volMax) { return volumen > volMax ? Farbe::Rot : Farbe::Gruen; }

// True exactly when DruckFarbe or VolumenFarbe gives red; equality still counts as suitable.
bool Ungeeignet(double foerderdruck, double zugbedarf, double volumen, double volMax) {
  return foerderdruck < zugbedarf || volumen > volMax;
}

double ZusammenfassFaktor(bool angehakt) { return angehakt ? 2.0 : 0.5; }

int SuchFlags(int flags, bool zusammenfassenErlaubt, bool zusammengefasst) {
  // The value is replaced, not extended: 3 becomes 8, while 2 stays 2.
  if (zusammenfassenErlaubt && !zusammengefasst && (flags & 1) != 0) return 8;
  return flags;
}

ListenModus WechselHersteller(ListenModus m) {
  const bool warListe = m.hersteller;
  m.hersteller = !m.hersteller;
  // Type from the list requires manufacturer from the list, and both switches keep this rule.
  // Returning the manufacturer to its list leaves the type in free input.
  if (warListe) m.typ = false;
  return m;
}

ListenModus WechselTyp(ListenModus m) {
  const bool warListe = m.typ;
  m.typ = !m.typ;
  if (!warListe) m.hersteller = true;
  return m;
}

std::string VolumenText(double volMax) { return Kurz(volMax) + " m³/h"; }

std::string DruckText(double foerderdruck) { return Kurz(foerderdruck) + " Pa"; }

}  // namespace sauger
