/*
 * Works out fuel quantity, heat outputs and flue-gas volume flows from the steam data of a boiler.
 * Each changed input triggers a full recalculation: two steam table lookups supply enthalpies,
 * pressures and volumes, the enthalpy difference gives the fuel quantity, and the outputs and
 * volume flows follow from that. A lookup outside the table leaves that side's earlier values in
 * place and sets a fault bit, which the plausibility check turns into a message. The check does
 * not recalculate, so it describes the state of the last calculation.
 */
#include "calc/mass_flow_calculator.h"

#include <cmath>

#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "platform/archive/archive.h"

namespace {

// Saturated water and steam, by saturation temperature; values of the common engineering steam
// tables (pressure absolute).
constexpr DampfTafelZeile kTafel[] = {
    {60, 0.1992, 1.0171, 7.679, 0.1302, 251.09, 2609.7, 2358.6},
    {65, 0.2501, 1.0199, 6.202, 0.1612, 272.02, 2618.4, 2346.3},
    {70, 0.3116, 1.0228, 5.046, 0.1982, 292.97, 2626.9, 2334.0},
    {75, 0.3855, 1.0259, 4.134, 0.2419, 313.94, 2635.4, 2321.5},
    {80, 0.4736, 1.0292, 3.409, 0.2933, 334.92, 2643.8, 2308.8},
    {85, 0.578, 1.0326, 2.829, 0.3535, 355.92, 2652.0, 2296.5},
    {90, 0.7011, 1.0361, 2.361, 0.4235, 376.94, 2660.1, 2283.2},
    {95, 0.8453, 1.0399, 1.982, 0.5045, 397.99, 2668.1, 2270.2},
    {100, 1.0133, 1.0437, 1.673, 0.5977, 419.06, 2676.0, 2256.9},
    {110, 1.4327, 1.0519, 1.21, 0.8265, 461.32, 2691.3, 2230.0},
    {120, 1.9854, 1.0606, 0.8915, 1.122, 503.72, 2706.0, 2202.2},
    {130, 2.7013, 1.07, 0.6681, 1.497, 546.31, 2719.9, 2173.6},
    {140, 3.614, 1.0801, 0.5085, 1.967, 589.1, 2733.1, 2144.0},
    {150, 4.76, 1.0908, 0.3924, 2.548, 632.15, 2745.4, 2113.2},
    {160, 6.181, 1.1022, 0.3068, 3.26, 675.47, 2756.7, 2081.3},
    {170, 7.92, 1.1145, 0.2426, 4.123, 719.12, 2767.1, 2047.9},
    {180, 10.027, 1.1275, 0.1938, 5.16, 763.12, 2776.3, 2013.1},
    {190, 12.551, 1.1415, 0.1563, 6.397, 807.52, 2784.3, 1976.7},
    {200, 15.549, 1.1565, 0.1272, 7.864, 852.37, 2790.9, 1938.6},
    {210, 19.077, 1.1726, 0.1042, 9.593, 897.74, 2796.2, 1898.5},
    {220, 23.198, 1.19, 0.086, 11.62, 943.67, 2799.9, 1856.2},
    {230, 27.976, 1.2087, 0.0715, 14.0, 990.26, 2802.0, 1811.7},
    {240, 33.478, 1.2291, 0.0597, 16.76, 1037.2, 2802.2, 1764.6},
    {250, 39.776, 1.2513, 0.05, 19.99, 1085.8, 2800.4, 1714.6},
    {260, 46.943, 1.2756, 0.0421, 23.73, 1134.9, 2796.4, 1661.5},
    {270, 55.058, 1.3025, 0.0356, 28.1, 1185.2, 2789.9, 1604.6},
    {280, 64.202, 1.3324, 0.0301, 33.19, 1236.8, 2780.4, 1543.6},
    {290, 74.461, 1.3659, 0.0255, 39.16, 1290.0, 2767.6, 1477.6},
    {300, 85.927, 1.4041, 0.02165, 46.19, 1345.0, 2751.0, 1406.0},
    {310, 98.7, 1.448, 0.0183, 54.54, 1402.4, 2730.0, 1327.6},
};
// Taken from the array, so rows can be added without touching the code, provided the temperatures
// keep rising strictly; the search and the interpolation both depend on that.
constexpr int kZeilen = static_cast<int>(sizeof(kTafel) / sizeof(kTafel[0]));

double Interpoliere(double lo, double hi, double tLo, double tHi, double t) {
  return lo + (hi - lo) / (tHi - tLo) * (t - tLo);
}

}  // namespace

const DampfTafelZeile* GetDampfTafel(int& anzahl) {
  anzahl = kZeilen;
  return kTafel;
}

bool InterpoliereDampfTafel(double t, DampfTafelZeile& out) {
  // The test for a finite number is needed for NaN: it compares false with both limits, would pass
  // them, and the search below would then stop at row 0 and read the row before the table.
  if (!std::isfinite(t) || t < kTafel[0].t || t > kTafel[kZeilen - 1].t) return false;
  // The last row has no row above it; its own temperature is still inside the table.
  if (t == kTafel[kZeilen - 1].t) {
    // Without this case the search below would run past the end of the table, as no row lies above
    // 310 °C.
    out = kTafel[kZeilen - 1];
    return true;
  }
  // Finds the first row strictly above t. The range test guarantees that it exists and is not row
  // 0: 60 °C gives rows 0 and 1 and so exactly the values of row 0, while 102 °C gives rows 8 and
  // 9.
  int hi = 0;
  while (kTafel[hi].t <= t) ++hi;
  const DampfTafelZeile& a = kTafel[hi - 1];
  const DampfTafelZeile& b = kTafel[hi];
  out.t = t;
  out.p = Interpoliere(a.p, b.p, a.t, b.t, t);
  out.v1 = Interpoliere(a.v1, b.v1, a.t, b.t, t);
  out.v2 = Interpoliere(a.v2, b.v2, a.t, b.t, t);
  out.rho2 = Interpoliere(a.rho2, b.rho2, a.t, b.t, t);
  out.h1 = Interpoliere(a.h1, b.h1, a.t, b.t, t);
  out.h2 = Interpoliere(a.h2, b.h2, a.t, b.t, t);
  out.r = Interpoliere(a.r, b.r, a.t, b.t, t);
  return true;
}

CCalcMassenstrom::CCalcMassenstrom() {
  // Inputs carry a message number and a permitted range; results, set up by the second helper,
  // have 0 for all three.
  auto eingabe = [](CWDouble& w, std::uint16_t id, std::uint16_t meldung, double min, double max) {
    w.Init(id, 0, 40, CWerte::CMD_HILFE, CWerte::EING_UDOUBLE, 0, 0, 0, CWerte::STATUS_BENUTZER, meldung, min, max);
  };
  auto ergebnis = [](CWDouble& w, std::uint16_t id) {
    w.Init(id, 0, 40, CWerte::CMD_HILFE, CWerte::EING_TEXT, 0, 0, 0, CWerte::STATUS_BENUTZER, 0, 0, 0);
  };
  eingabe(m_Dampfmenge, 1749, 10895, 1, 25000);
  eingabe(m_Wirkungsgrad, 1219, 10896, 50, 100);
  eingabe(m_Abgastemperatur, 1220, 10897, 20, 999);
  // The limits of both water-side temperatures equal the first and last row of the steam table and
  // have to follow it if the table is extended.
  eingabe(m_Dampftemperatur, 1221, 10898, 60, 310);
  eingabe(m_Speisewassertemp, 1222, 10899, 60, 310);
  eingabe(m_Luftmenge, 1224, 10900, 1, 100);
  eingabe(m_Lambda, 1225, 10901, 1, 2);
  eingabe(m_Heizwert, 1231, 10902, 1, 100);
  ergebnis(m_Nennleistung, 1232);
  ergebnis(m_Brennstoffmenge, 1226);
  ergebnis(m_Dampfdruck, 1227);
  ergebnis(m_Speisewasserdruck, 1228);
  ergebnis(m_EnthalpieDampf, 1229);
  ergebnis(m_EnthalpieWasser, 1230);
  ergebnis(m_NormVolumenstrom, 1234);
  ergebnis(m_BetriebsVolumen, 1233);
  ergebnis(m_Feuerungsleistung, 1223);
  ergebnis(m_VolumenWasser, 1235);
  ergebnis(m_VolumenDampf, 1236);
  ergebnis(m_DichteDampf, 1237);
  ergebnis(m_Verdampfung, 1238);
  // Starts with 20 % excess air, so the standard volume flow is 1.2 times the stoichiometric air
  // quantity times the fuel quantity.
  m_Lambda.m_dWert = 1.2;
}

// Copy constructor and assignment both rely on this list, so a new field has to be added here or
// copies lose it. The fault word is copied too, which lets a copy report the same lookup faults
// without a recalculation.
void CCalcMassenstrom::KopiereWerte(const CCalcMassenstrom& o) {
  m_Dampfmenge = o.m_Dampfmenge;
  m_Wirkungsgrad = o.m_Wirkungsgrad;
  m_Abgastemperatur = o.m_Abgastemperatur;
  m_Dampftemperatur = o.m_Dampftemperatur;
  m_Speisewassertemp = o.m_Speisewassertemp;
  m_Luftmenge = o.m_Luftmenge;
  m_Lambda = o.m_Lambda;
  m_Heizwert = o.m_Heizwert;
  m_Nennleistung = o.m_Nennleistung;
  m_Brennstoffmenge = o.m_Brennstoffmenge;
  m_Dampfdruck = o.m_Dampfdruck;
  m_Speisewasserdruck = o.m_Speisewasserdruck;
  m_EnthalpieDampf = o.m_EnthalpieDampf;
  m_EnthalpieWasser = o.m_EnthalpieWasser;
  m_nBrennstoff = o.m_nBrennstoff;
  m_NormVolumenstrom = o.m_NormVolumenstrom;
  m_BetriebsVolumen = o.m_BetriebsVolumen;
  m_Feuerungsleistung = o.m_Feuerungsleistung;
  m_VolumenWasser = o.m_VolumenWasser;
  m_VolumenDampf = o.m_VolumenDampf;
  m_DichteDampf = o.m_DichteDampf;
  m_Verdampfung = o.m_Verdampfung;
  m_nTabellenFehler = o.m_nTabellenFehler;
}

// Compares exactly, without a tolerance; an unchanged copy is equal because its numbers were only
// assigned. A NaN in any compared field makes even a copy unequal.
bool CCalcMassenstrom::operator==(const CCalcMassenstrom& o) const {
  return m_Dampfmenge.m_dWert == o.m_Dampfmenge.m_dWert && m_Wirkungsgrad.m_dWert == o.m_Wirkungsgrad.m_dWert &&
         m_Abgastemperatur.m_dWert == o.m_Abgastemperatur.m_dWert &&
         m_Dampftemperatur.m_dWert == o.m_Dampftemperatur.m_dWert &&
         m_Speisewassertemp.m_dWert == o.m_Speisewassertemp.m_dWert && m_Luftmenge.m_dWert == o.m_Luftmenge.m_dWert &&
         m_Lambda.m_dWert == o.m_Lambda.m_dWert && m_Heizwert.m_dWert == o.m_Heizwert.m_dWert &&
         m_Nennleistung.m_dWert == o.m_Nennleistung.m_dWert &&
         m_Brennstoffmenge.m_dWert == o.m_Brennstoffmenge.m_dWert && m_Dampfdruck.m_dWert == o.m_Dampfdruck.m_dWert &&
         m_Speisewasserdruck.m_dWert == o.m_Speisewasserdruck.m_dWert &&
         m_EnthalpieDampf.m_dWert == o.m_EnthalpieDampf.m_dWert &&
         m_EnthalpieWasser.m_dWert == o.m_EnthalpieWasser.m_dWert;
}

const std::string& CCalcMassenstrom::fnGetTopic() const {
  static const std::string topic = "CALCMSTROM";
  return topic;
}

// The order matters: the lookups supply the enthalpies for the fuel quantity, the outputs and
// volume flows build on that quantity, and rounding comes last so that it does not distort the
// steps before it.
void CCalcMassenstrom::Berechne() {
  m_nTabellenFehler = 0;
  DampfTafelZeile z{};
  if (InterpoliereDampfTafel(m_Dampftemperatur.m_dWert, z)) {
    m_EnthalpieDampf.m_dWert = z.h2;
    // The table holds absolute pressure and the field gauge pressure, with 1 bar taken as
    // atmospheric. 100 °C gives 0.0133 bar, and 60 °C gives −0.8008 bar, so negative values are
    // normal below about 100 °C.
    m_Dampfdruck.m_dWert = z.p - 1;
    m_VolumenDampf.m_dWert = z.v2;
    m_DichteDampf.m_dWert = z.rho2;
    m_Verdampfung.m_dWert = z.r;
  } else {
    // Outside the table the steam side keeps its values; the check reports the temperature.
    m_nTabellenFehler |= FEHLER_DAMPF;
  }
  // The row is reused for the feed water; a failed lookup leaves the steam values in it, so it may
  // be read only on success.
  if (InterpoliereDampfTafel(m_Speisewassertemp.m_dWert, z)) {
    m_EnthalpieWasser.m_dWert = z.h1;
    m_Speisewasserdruck.m_dWert = z.p - 1;
    m_VolumenWasser.m_dWert = z.v1;
  } else {
    // Added with OR, so that a steam fault found before is kept and both can be reported together.
    m_nTabellenFehler |= FEHLER_SPEISEWASSER;
  }

  const double eta = m_Wirkungsgrad.m_dWert;
  const double hu = m_Heizwert.m_dWert;
  // With an efficiency of 0 or less, fuel quantity and both outputs keep their previous values,
  // and the volume flows below are calculated from that old quantity.
  if (eta > 0) {
    const double b =
        (m_EnthalpieDampf.m_dWert - m_EnthalpieWasser.m_dWert) * m_Dampfmenge.m_dWert * 100 / (hu * 3600) / eta;
    // The 3600 turns kWh into kJ, the 100 belongs to the efficiency in percent. 1000 kg/h of steam
    // at 180 °C from feed water at 100 °C, with 10 kWh/kg and 90 %, needs (2776.3 − 419.06) · 1000
    // · 100 / 36000 / 90 = 72.75 kg/h, which gives 654.8 kW nominal and 727.5 kW firing output. A
    // calorific value of 0 makes the quotient infinite or NaN, and 0 is stored instead.
    m_Brennstoffmenge.m_dWert = std::isfinite(b) ? b : 0.0;
    m_Nennleistung.m_dWert = eta * hu * m_Brennstoffmenge.m_dWert / 100;
    m_Feuerungsleistung.m_dWert = m_Nennleistung.m_dWert / eta * 100;
  }
  // 0 stands for "not given" and is replaced by an estimate from the calorific value: 10 kWh/kg
  // gives 9.36 m³/kg. Once filled in, the value counts as given, and a later change of the
  // calorific value does not renew it until the field is 0 again.
  if (m_Luftmenge.m_dWert == 0.0) m_Luftmenge.m_dWert = hu * 2.6 * 3600 / 10000;
  m_NormVolumenstrom.m_dWert = m_Lambda.m_dWert * m_Luftmenge.m_dWert * m_Brennstoffmenge.m_dWert;
  // Scales the standard volume to flue-gas temperature by the ratio of absolute temperatures: at
  // 200 °C the factor is about 1.73, so 817 m³/h become about 1415 m³/h.
  m_BetriebsVolumen.m_dWert =
      m_NormVolumenstrom.m_dWert * phys::Kelvin(m_Abgastemperatur.m_dWert) / phys::kKelvinOffset;

  for (CWDouble* w : {&m_Brennstoffmenge, &m_Nennleistung, &m_Feuerungsleistung, &m_NormVolumenstrom,
                      &m_BetriebsVolumen, &m_EnthalpieDampf, &m_EnthalpieWasser, &m_Verdampfung})
    w->m_dWert = RoundTo(w->m_dWert, 10);
  // These values can be very small, such as 0.0183 m³/kg for steam at 310 °C, and so get a much
  // larger factor than the group above. The two pressures are in neither group and stay unrounded.
  for (CWDouble* w : {&m_VolumenWasser, &m_VolumenDampf, &m_DichteDampf}) w->m_dWert = RoundTo(w->m_dWert, 10000);
  m_Luftmenge.m_dWert = RoundTo(m_Luftmenge.m_dWert, 100);
}

int CCalcMassenstrom::fnWechselEingabe(CWerte*) {
  Berechne();
  return 1;
}

// Either pointer may be null. The message is replaced, with an empty text when there is no fault,
// whereas field numbers are appended to the list, so entries already in it remain.
int CCalcMassenstrom::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  std::string text;
  if (m_nTabellenFehler & FEHLER_DAMPF) {
    text += FormatString(10898, {kTafel[0].t, kTafel[kZeilen - 1].t}) + "\r\n";
    if (fehler) fehler->push_back(m_Dampftemperatur.m_nID);
  }
  if (m_nTabellenFehler & FEHLER_SPEISEWASSER) {
    text += FormatString(10899, {kTafel[0].t, kTafel[kZeilen - 1].t}) + "\r\n";
    if (fehler) fehler->push_back(m_Speisewassertemp.m_nID);
  }
  if (meldung) *meldung = text;
  return m_nTabellenFehler != 0 ? 1 : 0;
}

// Storing and loading share this sequence, so its order is the record format: moving, adding or
// removing a field makes records already stored unreadable. The fault word is not stored and after
// loading still holds what this object had before.
void CCalcMassenstrom::Serialize(plat::Archive& ar) {
  for (CWDouble* w : {&m_Dampfmenge, &m_Wirkungsgrad, &m_Abgastemperatur, &m_Dampftemperatur, &m_Speisewassertemp,
                      &m_Luftmenge, &m_Lambda, &m_Heizwert, &m_Nennleistung, &m_Brennstoffmenge, &m_Dampfdruck,
                      &m_Speisewasserdruck, &m_EnthalpieDampf, &m_EnthalpieWasser})
    w->Serialize(ar);
  // The fuel index is a plain integer without a Serialize of its own, so the direction has to be
  // chosen here. It sits between the two groups and must stay there.
  if (ar.IsStoring())
    ar << m_nBrennstoff;
  else
    ar >> m_nBrennstoff;
  for (CWDouble* w : {&m_NormVolumenstrom, &m_BetriebsVolumen, &m_Feuerungsleistung, &m_VolumenWasser, &m_VolumenDampf,
                      &m_DichteDampf, &m_Verdampfung})
    w->Serialize(ar);
}
