// The heat generator's firing data: how heat output, heat input, efficiency, CO2, mass flow and
// draught hang together (EN 13384-1), the proposals by fuel group and the reactions to a changed
// value.
//
// Every relation distinguishes entered values from proposals by the value's state word: a
// proposal follows its inputs on every recomputation, an entered value stays as typed (unless the
// standard-boiler switch asks for the whole set to be proposed).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/module.h"
#include "foundation/fuel_list.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Fixed-point loops of the output from a mass flow settle within a few passes; this bounds them.
constexpr int MAX_DURCHLAEUFE = 26;

// Input limits of section [WRZ] that the firing limits are built from, read once per process with
// the same keys and defaults as the module's initial limits.
// The display unit each group last took in this process (0: never changed).
std::uint16_t g_GruppenEinheit[CWaerme::EINHEIT_GRUPPEN] = {};

// Any state word but "entered" counts as a proposal here: a capped proposal follows its inputs too.
bool IstVorschlag(const CWerte& w) { return w.m_nStatus != CWerte::STATUS_BENUTZER; }

// 0 appliance, 1 open fireplace, 2 exhaust-air system: the structure's choice while the module is
// bound to one (the page edits it live), else the kind the document stored with the module.
int StrukturArt(const CWaerme& w) { return w.m_pAufBau ? w.m_pAufBau->m_WrzArt.m_nWert : w.m_nStrukturArt; }

void SetzeGrenzen(CWDouble& w, double min, double max) {
  w.m_dMin = min;
  w.m_dMax = max;
}

// The values of one load, so that full and part load run through the same chain.
struct Last {
  // The members are references, so every write through a Last lands directly in the module. They
  // all have the same type: the order in the braces at each use must match this order, as the
  // compiler would not notice a swap.
  CWDouble& qn;
  CWDouble& qf;
  CWDouble& eta;
  CWDouble& co2;
  CWDouble& m;
  CWDouble& pw;
  CWDouble& pwu;
  CWDouble& vol;
  CWDouble& tw;
};

}  // namespace

// --- firing relations --------------------------------------------------------------------------

double CWaerme::BerechneMassenstrom(double qf, double co2) const {
  const CBrennstoff* b = Brennstoff();
  // CO2 is a divisor, so without fuel or CO2 the result is 0 rather than infinite.
  if (b == nullptr || co2 <= 0.0) return 0.0;
  // With FM1 6, FM2 0.1, a CO2 of 12 and a heat input of 20 the factor is 0.6 and the mass flow
  // 0.012.
  return RoundTo((b->FM1 / co2 + b->FM2) * qf / 1000.0, 100000);
}

// The inverse of BerechneMassenstrom with the same factor: a mass flow of 0.012 and a factor of
// 0.6 lead back to a heat input of 20. LeistungAusMassenstrom and SchaetzeTeillast rely on the two
// matching.
double CWaerme::BerechneFeuerungsleistung(double m, double co2) const {
  const CBrennstoff* b = Brennstoff();
  if (b == nullptr || co2 <= 0.0) return 0.0;
  const double f = b->FM1 / co2 + b->FM2;
  return f > 0.0 ? RoundTo(m / f * 1000.0, 100) : 0.0;
}

// Turns an entered volume flow into a mass flow. Besides returning the result it marks the
// full-load mass flow as a proposal, whichever load is being converted; callers working on the
// part load therefore save that state word and put it back.
double CWaerme::MassenstromAusVolumen(double vol, double co2, double tw) {
  const CBrennstoff* b = Brennstoff();
  if (b == nullptr) return 0.0;
  // Holds for a volume flow that is not an operating one, and for an operating one while no
  // structure is bound.
  double p = 101320.0;
  if (m_VolFlag == 2) {
    // An operating volume flow: reduced to 0 °C, at the site's air pressure.
    if (tw + phys::kKelvinOffset <= 0.0) return 0.0;
    // The volume shrinks with the absolute temperature: at about 273 °C an operating flow of 300
    // becomes 150.
    vol = vol * phys::kKelvinOffset / phys::Kelvin(tw);
    if (m_pAufBau != nullptr) {
      // The air data are recomputed before the pressure is read from them.
      m_pAufBau->GetGrunddaten().BerechneLuftdaten();
      p = m_pAufBau->GetGrunddaten().GetLuftdruck();
    }
  }
  m_MVL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  const double n = (b->FR_OK * co2 + 1) * phys::kGasConstantAir;
  if (n <= 0.0) return 0.0;
  return RoundTo(p * vol / 983340.0 / n, 100000);
}

// Proposes an efficiency that grows with the logarithm of the output. The status becomes 1 where
// the group's upper bound applies and 2 otherwise; without a fuel, with an output of zero or less,
// or for another fuel group the result is 0 and the status stays untouched.
double CWaerme::VorschlagWirkungsgrad(double qn, std::int16_t& status) const {
  const CBrennstoff* b = Brennstoff();
  if (b == nullptr || qn <= 0.0) return 0.0;
  const double l = std::log10(qn);
  switch (b->GRUPPE) {
    case 1:
      // The comma operator sets the status first and then returns the number. The bound joins the
      // curve without a step: at 1000 the curve gives 8.4 * 3 + 51.6 = 76.8.
      if (qn > 1000) return status = 1, 76.8;
      return status = 2, RoundTo(8.4 * l + 51.6, 100);
    case 2:
      if (qn > 2000) return status = 1, 83.0;
      return status = 2, RoundTo(4.35 * l + 68.65, 100);
    case 3:
    case 4: status = 2; return qn > 1000 ? 88.0 : RoundTo(l + 85, 100);
    // Callers that divide by the efficiency have to check for this 0.
    default: return 0.0;
  }
}

double CWaerme::VorschlagCO2(double qn, std::int16_t& status) const {
  const CBrennstoff* b = Brennstoff();
  if (b == nullptr || qn <= 0.0) return 0.0;
  const double l = std::log10(qn);
  switch (b->GRUPPE) {
    case 1:
      if (qn > 1000) return status = 1, 12.0;
      status = 2;
      // Small outputs use a fixed value, here up to 10 and in group 2 up to 100; only above that
      // does the fuel's logarithmic curve apply.
      return qn > 10 ? RoundTo(b->FX1 + b->FX2 * l, 100) : 8.0;
    case 2:
      if (qn > 2000) return status = 1, 13.0;
      status = 2;
      return qn > 100 ? RoundTo(b->FX1 + b->FX2 * l, 100) : 9.5;
    case 3:
    case 4: {
      status = 2;
      if (qn > 100) return RoundTo(b->FX3, 100);
      // The output enters through the denominator: with FX1 8 and FX2 0.1 an output of 100 gives 8
      // / (1 - 0.1 * 2) = 10. A denominator of zero yields 0.
      const double n = 1 - b->FX2 * l;
      return n != 0.0 ? RoundTo(b->FX1 / n, 100) : 0.0;
    }
    default: return 0.0;
  }
}

// Unlike the two proposals above this one depends on the kind of document. kurvenTyp is used only
// in a multiple occupancy, and that case is decided first, so it works without a fuel or an
// output.
double CWaerme::VorschlagFoerderdruck(double qn, std::int16_t& status, int kurvenTyp) {
  if (Dokument().IstMehrfach()) {
    // In a multiple occupancy the draught belongs to the curves, which know their own default.
    status = CWerte::STATUS_VORSCHLAG;
    return m_Kennlinie.GetVorgabe(kurvenTyp);
  }
  const CBrennstoff* b = Brennstoff();
  if (b == nullptr || qn <= 0.0) return 0.0;
  const double l = std::log10(qn);
  switch (b->GRUPPE) {
    case 1:
      if (qn > 50) return status = 1, 25.5;
      return status = 2, RoundTo(15 * l, 100);
    case 2:
      status = 2;
      if (qn > 1000) return 80.0;
      // The two branches meet at 100: 50 * 2 - 70 and 15 * 2 both give 30. Group 3 meets there as
      // well, with 38.5 * 2 - 47.
      return RoundTo(qn > 100 ? 50 * l - 70 : 15 * l, 100);
    case 3:
    case 4: status = 2; return RoundTo(qn > 100 ? 38.5 * l - 47 : 15 * l, 100);
    default: return 0.0;
  }
}

// Reads a value at the set output off the straight line between part load (a) and full load (b).
// With outputs of 10 and 30, a set output of 15 and values of 80 and 120 the result is 80 + 5 * 40
// / 20 = 90.
double CWaerme::InterpoliereEinstellwert(double a, double b) const {
  const double dq = m_QnVL.m_dWert - m_QnTL.m_dWert;
  // Equal outputs span no line, so the part-load value is returned instead of dividing by zero.
  if (dq == 0.0) return a;
  return a + (m_QnEW.m_dWert - m_QnTL.m_dWert) * (b - a) / dq;
}

// Has to run after the values of both loads are settled, because it only interpolates between
// them. While the set value is switched off, the old results stay.
void CWaerme::BerechneEinstellwerte() {
  if (!m_Einstellwert.m_nWert) return;
  for (auto [ew, tl, vl] : {std::tuple{&m_QfEW, &m_QfTL, &m_QfVL},
                            {&m_EtaEW, &m_EtaTL, &m_EtaVL},
                            {&m_VolEW, &m_VolTL, &m_VolVL},
                            {&m_O2EW, &m_O2TL, &m_O2VL},
                            {&m_MEW, &m_MTL, &m_MVL},
                            {&m_CO2EW, &m_CO2TL, &m_CO2VL},
                            {&m_TwEW, &m_TwTL, &m_TwVL},
                            {&m_PwEW, &m_PwTL, &m_PwVL},
                            {&m_PwuEW, &m_PwuTL, &m_PwuVL}})
    ew->m_dWert = InterpoliereEinstellwert(tl->m_dWert, vl->m_dWert);
  if (Dokument().IstMehrfach()) {
    // The curve's parameters 0, 1 and 2 take the draught of full load, part load and set value, 3,
    // 4 and 5 the temperatures in the same order. When overpressure is the input, the draught
    // parameter is 0.
    m_Kennlinie.SetParameter(5, m_TwEW.m_dWert);
    m_Kennlinie.SetParameter(2, m_PwuFlag ? 0.0 : m_PwEW.m_dWert);
  }
}

// --- the dependent values --------------------------------------------------------------------------

void CWaerme::BerechneAbhaengigeWerte() {
  // The selected fuel is taken over before the first call of Brennstoff(). After that exactly one
  // of three routes applies: volume input, open fireplace, or the chain starting from the heat
  // output; the first two return early.
  m_nBrennstoff = m_Brennstoff.m_nWert;
  if (const CBrennstoff* b = Brennstoff()) m_Massenstrom.m_Heizwert.m_dWert = b->HU;
  const int art = StrukturArt(*this);

  if (m_VolFlag != 0) {
    if (IstVorschlag(m_MVL)) m_MVL.m_dWert = MassenstromAusVolumen(m_VolVL.m_dWert, m_CO2VL.m_dWert, m_TwVL.m_dWert);
    if (m_VolTL.m_dWert != 0.0 && IstVorschlag(m_MTL)) {
      // The conversion marks the full-load mass flow as a proposal; an entered one must stay entered.
      const std::int16_t status = m_MVL.m_nStatus;
      m_MTL.m_dWert = MassenstromAusVolumen(m_VolTL.m_dWert, m_CO2TL.m_dWert, m_TwTL.m_dWert);
      m_MVL.m_nStatus = status;
    }
    // With a volume input the mass flow is the only value derived; efficiency and heat input are
    // not touched.
    return;
  }

  if (art == 1) {
    m_FeuFlaeche.m_dWert = m_FeuBreite.m_dWert * m_FeuHoehe.m_dWert;
    // The mass flow comes first, because FoerderdruckKamin(0.0) uses the stored one and the air
    // ratio further down divides by it.
    if (IstVorschlag(m_MVL)) m_MVL.m_dWert = MassenstromKamin();
    if (IstVorschlag(m_PwVL)) {
      m_PwVL.m_dWert = FoerderdruckKamin(0.0);
      // Overpressure and draught are one quantity with opposite signs, so whoever changes one of
      // them must update the other.
      m_PwuVL.m_dWert = -m_PwVL.m_dWert;
    }
    if (IstVorschlag(m_CO2VL)) m_CO2VL.m_dWert = 1.0;
    if (m_TwVL.m_dWert == 0.0) m_TwVL.m_dWert = 80.0;
    if (IstVorschlag(m_LuftVerhaeltnis)) BerechneLuftverhaeltnis();
    return;
  }

  // Everything below derives from the output; without it entered and earlier values stay as they
  // are.
  if (m_QnVL.m_dWert == 0.0) return;
  const bool norm = m_Normkessel.m_nWert != 0;
  const bool mehrfach = Dokument().IstMehrfach();
  // Efficiency, heat input, CO2 and mass flow of one load.
  auto kette = [&](Last l) {
    // The order is fixed, since each step reads the result of the previous one: efficiency, heat
    // input, CO2, mass flow.
    const double qn = l.qn.m_dWert;
    if (IstVorschlag(l.eta) || norm) {
      std::int16_t s = l.eta.m_nStatus;
      l.eta.m_dWert = VorschlagWirkungsgrad(qn, s);
      l.eta.m_nStatus = s;
    }
    // An entered heat input leads only if m_QfFlag is set and the value is not zero. Then the
    // efficiency is derived from it, 18 out of 20 giving 90; otherwise the heat input follows from
    // the efficiency, 18 * 100 / 90 = 20.
    const bool qfEingegeben = m_QfFlag != 0 && l.qf.m_dWert != 0.0 && !IstVorschlag(l.qf);
    if (!qfEingegeben) {
      if (l.eta.m_dWert > 0.0) l.qf.m_dWert = RoundTo(qn * 100.0 / l.eta.m_dWert, 100);
    } else {
      l.eta.m_dWert = RoundTo(qn / l.qf.m_dWert * 100.0, 100);
    }
    if (IstVorschlag(l.co2) || norm) {
      std::int16_t s = l.co2.m_nStatus;
      l.co2.m_dWert = VorschlagCO2(qn, s);
      l.co2.m_nStatus = s;
    }
    if (IstVorschlag(l.m) || norm) l.m.m_dWert = BerechneMassenstrom(l.qf.m_dWert, l.co2.m_dWert);
  };
  auto foerderdruck = [&](Last l) {
    // An entered draught stays, and so does the pair when overpressure is the input.
    if (!IstVorschlag(l.pw) || m_PwuFlag) return;
    std::int16_t s = l.pw.m_nStatus;
    l.pw.m_dWert = VorschlagFoerderdruck(l.qn.m_dWert, s, 0);
    l.pw.m_nStatus = s;
    l.pwu.m_dWert = -l.pw.m_dWert;
  };

  const Last voll{m_QnVL, m_QfVL, m_EtaVL, m_CO2VL, m_MVL, m_PwVL, m_PwuVL, m_VolVL, m_TwVL};
  kette(voll);
  // With a freely defined curve in a multiple occupancy, the full-load draught and temperature are
  // not replaced by defaults.
  const bool kurvenFrei = mehrfach && m_FreieKennlinie.m_nWert != 0;
  if (!kurvenFrei) foerderdruck(voll);
  if (mehrfach && !kurvenFrei && IstVorschlag(m_TwVL)) {
    m_TwVL.m_dWert = m_Kennlinie.GetVorgabe(3);
    m_TwVL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
  // Placed after the full-load chain, because the ratio uses its heat input and mass flow.
  if (IstVorschlag(m_LuftVerhaeltnis)) BerechneLuftverhaeltnis();

  // A part-load output of zero means that there is no part load to compute.
  if (m_QnTL.m_dWert == 0.0) return;
  const Last teil{m_QnTL, m_QfTL, m_EtaTL, m_CO2TL, m_MTL, m_PwTL, m_PwuTL, m_VolTL, m_TwTL};
  kette(teil);
  foerderdruck(teil);
}

// Goes backwards from a given mass flow to the output. Efficiency and CO2 depend on the very
// output being sought, so the steps are repeated until the output stands still. Every load other
// than LAST_BETRIEB is treated as part load.
void CWaerme::LeistungAusMassenstrom(int last) {
  m_nBrennstoff = m_Brennstoff.m_nWert;
  const bool teil = last != LAST_BETRIEB;
  const Last l = teil ? Last{m_QnTL, m_QfTL, m_EtaTL, m_CO2TL, m_MTL, m_PwTL, m_PwuTL, m_VolTL, m_TwTL}
                      : Last{m_QnVL, m_QfVL, m_EtaVL, m_CO2VL, m_MVL, m_PwVL, m_PwuVL, m_VolVL, m_TwVL};
  double e = l.eta.m_dWert / 100.0;
  double qn = l.qn.m_dWert;
  for (int i = 0; i < MAX_DURCHLAEUFE; ++i) {
    const double vorher = qn;
    l.qf.m_dWert = BerechneFeuerungsleistung(l.m.m_dWert, l.co2.m_dWert);
    qn = l.qf.m_dWert * e;
    // An entered efficiency keeps e constant, and an entered CO2 likewise stays fixed during the
    // iteration.
    if (IstVorschlag(l.eta)) {
      std::int16_t s = l.eta.m_nStatus;
      e = VorschlagWirkungsgrad(qn, s) / 100.0;
      l.eta.m_nStatus = s;
    }
    if (IstVorschlag(l.co2)) {
      std::int16_t s = l.co2.m_nStatus;
      l.co2.m_dWert = VorschlagCO2(qn, s);
      l.co2.m_nStatus = s;
    }
    // Ends once the output changes by less than 0.01: from 20.00 to 20.02 another pass follows,
    // from 20.020 to 20.025 it stops.
    if (std::trunc(qn * 100.0 - vorher * 100.0) == 0.0) break;
  }
  l.qn.m_dWert = qn;
  l.eta.m_dWert = RoundTo(e, 10000) * 100.0;
  // fnWechselEingabe marks the mass flow as entered before calling this method. Here it becomes a
  // proposal again, so it follows the output just found at the next recomputation.
  l.m.m_nStatus = CWerte::STATUS_VORSCHLAG;
  if ((IstVorschlag(l.pw) || m_Normkessel.m_nWert) && !m_PwuFlag) {
    std::int16_t s = l.pw.m_nStatus;
    l.pw.m_dWert = VorschlagFoerderdruck(qn, s, 0);
    l.pw.m_nStatus = s;
    l.pwu.m_dWert = -l.pw.m_dWert;
  }
}

// Estimates a complete part load from the full load, starting from a third of its mass flow. All
// four full-load values must be present, and volume or O2 inputs are excluded. In contrast to
// LeistungAusMassenstrom, efficiency and CO2 are proposed anew in each pass even if they were
// entered.
void CWaerme::SchaetzeTeillast() {
  m_nBrennstoff = m_Brennstoff.m_nWert;
  if (m_MVL.m_dWert == 0.0 || m_QnVL.m_dWert == 0.0 || m_CO2VL.m_dWert == 0.0 || m_EtaVL.m_dWert == 0.0) return;
  if (m_VolFlag != 0 || m_O2Flag != 0) return;
  m_MTL.m_dWert = m_MVL.m_dWert / 3.0;
  m_EtaTL.m_dWert = m_EtaVL.m_dWert;
  m_CO2TL.m_dWert = m_CO2VL.m_dWert;
  // Serves only as the comparison value of the first pass; the loop replaces it before it is used
  // in a calculation.
  m_QnTL.m_dWert = m_QnVL.m_dWert * 0.25;
  double e = m_EtaTL.m_dWert / 100.0;
  for (int i = 0; i < MAX_DURCHLAEUFE; ++i) {
    const double vorher = m_QnTL.m_dWert;
    m_QfTL.m_dWert = BerechneFeuerungsleistung(m_MTL.m_dWert, m_CO2TL.m_dWert);
    m_QnTL.m_dWert = m_QfTL.m_dWert * e;
    std::int16_t s = m_EtaTL.m_nStatus;
    e = VorschlagWirkungsgrad(m_QnTL.m_dWert, s) / 100.0;
    m_EtaTL.m_nStatus = s;
    s = m_CO2TL.m_nStatus;
    m_CO2TL.m_dWert = VorschlagCO2(m_QnTL.m_dWert, s);
    m_CO2TL.m_nStatus = s;
    if (std::trunc(m_QnTL.m_dWert * 100.0 - vorher * 100.0) == 0.0) break;
  }
  // Two thirds of the full-load temperature: 120 becomes 80.
  m_TwTL.m_dWert = m_TwVL.m_dWert * 2.0 / 3.0;
  if (Dokument().IstMehrfach()) m_Kennlinie.SetParameter(4, m_TwTL.m_dWert);
  m_EtaTL.m_dWert = RoundTo(e, 10000) * 100.0;
  // Comes last because the draught proposal reads the output found above. It also limits the
  // result to the full-load draught.
  fnGetVorschlag(&m_PwTL);
}

// --- open fireplace and air -------------------------------------------------------------------------

double CWaerme::MassenstromKamin() {
  // An opening 0.5 wide and 0.6 high gives 0.3 * 0.6 / 3.6 = 0.05; a square one already takes the
  // lower factor. The area is stored as a side effect.
  const double a = m_FeuBreite.m_dWert * m_FeuHoehe.m_dWert;
  m_FeuFlaeche.m_dWert = a;
  // An opening higher than wide draws more air per area.
  return m_FeuBreite.m_dWert < m_FeuHoehe.m_dWert ? a * 0.6 / 3.6 : a * 0.5 / 3.6;
}

double CWaerme::FoerderdruckKamin(double m) const {
  // A mass flow of 0 stands for the stored full-load value.
  if (m == 0.0) m = m_MVL.m_dWert;
  const double a = m_Flaeche.m_dWert > 0.0 ? m_Flaeche.m_dWert : 0.0314;
  // The density comes from the first stored state of the run; before there is a usable one, a
  // fixed value replaces it. The negated test below also catches NaN.
  double rho = m_ZustaendeOhne.empty() ? 0.0 : m_ZustaendeOhne.front().rechnen.m_Rho.m_dWert;
  if (!(rho > 0.0)) rho = 0.9167;
  // This is 1.5 times the dynamic pressure, with the velocity written as m / (A * rho). Mass flow
  // 0.05, area 0.05 and density 1 give 0.75.
  return m * m / (a * a) / rho * 1.5 * 0.5;
}

// Only the air connections 1 and 2 have a duct of their own; for the others the area is 0. A duct
// of 0.2 has about 0.0314, and around a round connector of 0.128 about 0.0181 of that remains for
// connection 1.
void CWaerme::BerechneLuftQuerschnitt() {
  double flaeche = 0.0;
  if (m_LuftAnschluss.m_nWert == 1 || m_LuftAnschluss.m_nWert == 2) {
    flaeche = phys::kPi / 4 * m_DhLuft.m_dWert * m_DhLuft.m_dWert;
    if (m_LuftAnschluss.m_nWert == 1) {
      // The annulus around the connector, whose wall takes 1 mm on each side.
      double innen = 0.0, umfang = 0.0, dh = 0.0;
      // The results go into locals, so the connector's own area, perimeter and diameter are not
      // replaced by the enlarged ones.
      BerechneQuerschnittInnen(m_Dh.m_dWert + 0.002, m_Seite1.m_dWert + 0.002, m_Seite2.m_dWert + 0.002,
                               m_QForm.m_nWert, innen, umfang, dh);
      // An air duct narrower than the connector leaves no free cross-section, never a negative one.
      flaeche = std::max(0.0, flaeche - innen);
    }
  }
  m_LuftFlaeche.m_dWert = flaeche;
}

// --- value reactions -----------------------------------------------------------------------------

void CWaerme::fnGetVorschlag(CWerte* wert) {
  // The address of the value decides which proposal is made, so the pointer must refer to a member
  // of this module. Copies and foreign values match no branch and change nothing.
  if (wert == nullptr) return;
  m_nBrennstoff = m_Brennstoff.m_nWert;
  auto neu = [this] {
    // The set values are interpolated from both loads and therefore come second.
    BerechneAbhaengigeWerte();
    BerechneEinstellwerte();
  };
  auto vorschlag = [](CWDouble& v, double (CWaerme::*f)(double, std::int16_t&) const, const CWaerme& w, double qn) {
    std::int16_t s = v.m_nStatus;
    v.m_dWert = (w.*f)(qn, s);
    v.m_nStatus = s;
  };
  const bool mehrfach = Dokument().IstMehrfach();
  for (const bool teil : {false, true}) {
    const Last l = teil ? Last{m_QnTL, m_QfTL, m_EtaTL, m_CO2TL, m_MTL, m_PwTL, m_PwuTL, m_VolTL, m_TwTL}
                        : Last{m_QnVL, m_QfVL, m_EtaVL, m_CO2VL, m_MVL, m_PwVL, m_PwuVL, m_VolVL, m_TwVL};
    const double qn = l.qn.m_dWert;
    if (wert == &l.eta) {
      if (qn != 0.0) vorschlag(l.eta, &CWaerme::VorschlagWirkungsgrad, *this, qn);
      neu();
      return;
    }
    if (wert == &l.qf) {
      if (qn != 0.0) {
        // The heat input is proposed from the efficiency, which is renewed first. Its state must
        // also leave "entered", or the recomputation would treat the number as the user's and
        // derive the efficiency from it when m_QfFlag is set.
        vorschlag(l.eta, &CWaerme::VorschlagWirkungsgrad, *this, qn);
        if (l.eta.m_dWert > 0.0) {
          l.qf.m_dWert = RoundTo(100.0 / l.eta.m_dWert * qn, 100);
          l.qf.m_nStatus = CWerte::STATUS_VORSCHLAG;
        }
      }
      neu();
      return;
    }
    if (wert == &l.co2) {
      if (qn != 0.0) vorschlag(l.co2, &CWaerme::VorschlagCO2, *this, qn);
      neu();
      return;
    }
    if (wert == &l.m) {
      // The part load needs its CO2 even for a volume input.
      const bool moeglich = teil ? l.co2.m_dWert != 0.0 : l.co2.m_dWert != 0.0 || m_VolFlag != 0;
      if (moeglich) {
        if (m_VolFlag != 0) {
          const std::int16_t status = m_MVL.m_nStatus;
          l.m.m_dWert = MassenstromAusVolumen(l.vol.m_dWert, l.co2.m_dWert, l.tw.m_dWert);
          // For the full load the mark set by the conversion is wanted; for the part load it would
          // turn an entered full-load mass flow into a proposal.
          if (teil) m_MVL.m_nStatus = status;
        } else {
          l.m.m_dWert = BerechneMassenstrom(l.qf.m_dWert, l.co2.m_dWert);
        }
        l.m.m_nStatus = CWerte::STATUS_VORSCHLAG;
        neu();
      }
      return;
    }
  }
  if (wert == &m_TwVL) {
    m_TwVL.m_dWert = m_Kennlinie.GetVorgabe(3);
    m_TwVL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  } else if (wert == &m_PwVL) {
    if (m_QnVL.m_dWert != 0.0) {
      std::int16_t s = m_PwVL.m_nStatus;
      m_PwVL.m_dWert = VorschlagFoerderdruck(m_QnVL.m_dWert, s, 0);
      m_PwVL.m_nStatus = s;
      m_PwuVL.m_dWert = -m_PwVL.m_dWert;
    } else if (StrukturArt(*this) == 1) {
      m_PwVL.m_dWert = FoerderdruckKamin(0.0);
      m_PwVL.m_nStatus = CWerte::STATUS_VORSCHLAG;
      m_PwuVL.m_dWert = -m_PwVL.m_dWert;
    }
  } else if (wert == &m_LuftVerhaeltnis) {
    BerechneLuftverhaeltnis();
    m_LuftVerhaeltnis.m_nStatus = CWerte::STATUS_VORSCHLAG;
  } else if (wert == &m_QnTL) {
    SchaetzeTeillast();
  } else if (wert == &m_TwTL) {
    m_TwTL.m_dWert = m_TwVL.m_dWert * 2.0 / 3.0;
    m_TwTL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  } else if (wert == &m_PwTL) {
    // Without a part-load output the draught pair stays unchanged.
    if (m_QnTL.m_dWert == 0.0) return;
    std::int16_t s = m_PwTL.m_nStatus;
    m_PwTL.m_dWert = VorschlagFoerderdruck(m_QnTL.m_dWert, s, 1);
    m_PwTL.m_nStatus = s;
    if (m_PwTL.m_dWert > m_PwVL.m_dWert) {
      // The part load never needs more draught than the full load.
      m_PwTL.m_dWert = m_PwVL.m_dWert;
      // Marked as entered, the capped draught is not raised again by the next recomputation: a
      // proposal of 25 against a full load of 20 stays at 20.
      m_PwTL.m_nStatus = CWerte::STATUS_BENUTZER;
      if (mehrfach) m_Kennlinie.SetParameter(1, m_PwTL.m_dWert);
    }
    m_PwuTL.m_dWert = -m_PwTL.m_dWert;
  }
}

// Reacts to a value that has already been changed: marks what now belongs to the user, updates its
// counterpart and the curve, and recomputes what follows. The result is 1 when the value was
// handled, and 0 for null, for a value without a branch and for the one draught case below.
int CWaerme::fnWechselEingabe(CWerte* wert) {
  if (wert == nullptr) return 0;
  m_nBrennstoff = m_Brennstoff.m_nWert;
  const bool mehrfach = Dokument().IstMehrfach();
  const bool gewoehnlich = StrukturArt(*this) == 0;
  const bool mehrfachGewoehnlich = mehrfach && gewoehnlich;
  auto neu = [this] {
    BerechneAbhaengigeWerte();
    BerechneEinstellwerte();
  };
  auto eingegeben = [](std::initializer_list<CWerte*> werte) {
    // The mark is what protects a value, so it has to be set before neu() runs; otherwise the
    // recomputation would replace the input.
    for (CWerte* w : werte) w->m_nStatus = CWerte::STATUS_BENUTZER;
  };

  if (wert == &m_FeuBreite || wert == &m_FeuHoehe) {
    BerechneAbhaengigeWerte();
  } else if (wert == &m_QnVL) {
    neu();
  } else if (wert == &m_VolVL) {
    // A volume input makes CO2 and draught the user's values: they no longer follow the output.
    eingegeben({&m_CO2VL, &m_CO2TL, &m_PwVL, &m_PwTL});
    if (m_VolVL.m_dWert != 0.0) neu();
  } else if (wert == &m_EtaVL || wert == &m_EtaTL) {
    CWDouble& eta = static_cast<CWDouble&>(*wert);
    // Zero counts as an empty field: nothing is marked and nothing recomputed. Heat input, CO2 and
    // mass flow are treated the same way.
    if (eta.m_dWert != 0.0) {
      if (wert == &m_EtaVL) m_Massenstrom.m_Wirkungsgrad.m_dWert = eta.m_dWert;
      // Efficiency and heat input are marked as a pair; m_QfFlag then decides in the chain which
      // of the two is derived from the other.
      eingegeben({wert, wert == &m_EtaVL ? &m_QfVL : &m_QfTL});
      neu();
    }
  } else if (wert == &m_QfVL || wert == &m_QfTL) {
    if (static_cast<CWDouble*>(wert)->m_dWert != 0.0) {
      eingegeben({wert, wert == &m_QfVL ? &m_EtaVL : &m_EtaTL});
      neu();
    }
  } else if (wert == &m_CO2VL || wert == &m_CO2TL) {
    if (static_cast<CWDouble*>(wert)->m_dWert != 0.0) {
      eingegeben({wert});
      neu();
    }
  } else if (wert == &m_MVL) {
    if (m_MVL.m_dWert != 0.0) {
      eingegeben({&m_MVL});
      if (m_Normkessel.m_nWert && gewoehnlich) LeistungAusMassenstrom(LAST_BETRIEB);
      // Only the set values follow here. The full recomputation would derive the mass flow from
      // the heat input again while the standard-boiler switch is on.
      BerechneEinstellwerte();
      if (IstVorschlag(m_LuftVerhaeltnis)) BerechneLuftverhaeltnis();
    }
  } else if (wert == &m_TwVL) {
    if (mehrfach) {
      m_Kennlinie.SetParameter(3, m_TwVL.m_dWert);
      eingegeben({&m_TwVL});
    } else if (m_VolFlag != 0) {
      // With a volume input the mass flow can depend on the temperature, so the whole chain is run
      // again.
      neu();
    }
    m_Massenstrom.m_Abgastemperatur.m_dWert = m_TwVL.m_dWert;
  } else if (wert == &m_PwVL) {
    if (!mehrfach) {
      if (m_QnVL.m_dWert != 0.0 || !gewoehnlich) {
        eingegeben({&m_PwVL});
        m_PwuVL.m_dWert = -m_PwVL.m_dWert;
        BerechneEinstellwerte();
      }
    } else if (gewoehnlich) {
      if (m_QnVL.m_dWert != 0.0) {
        m_Kennlinie.SetParameter(0, m_PwVL.m_dWert);
        m_PwuVL.m_dWert = -m_PwVL.m_dWert;
        eingegeben({&m_PwVL, &m_PwuVL});
        BerechneEinstellwerte();
      }
    } else {
      // In a multiple occupancy an open fireplace or exhaust-air system takes no draught from this
      // input, and the caller is told so.
      return 0;
    }
  } else if (wert == &m_PwuVL) {
    // An entered overpressure leads the pair: 10 stores a draught of -10. The curve of an ordinary
    // appliance then gets a draught of 0.
    m_PwVL.m_dWert = -m_PwuVL.m_dWert;
    eingegeben({&m_PwVL, &m_PwuVL});
    if (mehrfachGewoehnlich) m_Kennlinie.SetParameter(0, 0.0);
    BerechneEinstellwerte();
  } else if (wert == &m_QnTL) {
    if (m_QnTL.m_dWert != 0.0) neu();
  } else if (wert == &m_MTL) {
    if (m_MTL.m_dWert != 0.0) {
      eingegeben({&m_MTL});
      if (m_Normkessel.m_nWert) LeistungAusMassenstrom(LAST_TEILLAST);
      BerechneEinstellwerte();
    }
  } else if (wert == &m_TwTL) {
    if (mehrfachGewoehnlich) {
      m_Kennlinie.SetParameter(4, m_TwTL.m_dWert);
      eingegeben({&m_TwTL});
    } else {
      BerechneEinstellwerte();
    }
  } else if (wert == &m_PwTL) {
    if (mehrfachGewoehnlich || m_QnTL.m_dWert != 0.0) {
      eingegeben({&m_PwTL, &m_PwuTL});
      if (mehrfachGewoehnlich) m_Kennlinie.SetParameter(1, m_PwTL.m_dWert);
      m_PwuTL.m_dWert = -m_PwTL.m_dWert;
      BerechneEinstellwerte();
    }
  } else if (wert == &m_PwuTL) {
    m_PwTL.m_dWert = -m_PwuTL.m_dWert;
    eingegeben({&m_PwTL, &m_PwuTL});
    if (mehrfachGewoehnlich) m_Kennlinie.SetParameter(1, 0.0);
    BerechneEinstellwerte();
  } else if (wert == &m_O2VL || wert == &m_O2TL || wert == &m_QnEW) {
    BerechneEinstellwerte();
  } else if (wert == &m_Dh || wert == &m_Seite1 || wert == &m_Seite2) {
    double dh = m_Dh.m_dWert;
    BerechneQuerschnittInnen(m_Dh.m_dWert, m_Seite1.m_dWert, m_Seite2.m_dWert, m_QForm.m_nWert, m_Flaeche.m_dWert,
                             m_Umfang.m_dWert, dh);
    m_Dh.m_dWert = dh;
    BerechneLuftQuerschnitt();
    // The fireplace draught divides by the square of the connector's cross-section, so new
    // dimensions change it.
    if (StrukturArt(*this) == 1) BerechneAbhaengigeWerte();
  } else if (wert == &m_DhLuft) {
    BerechneLuftQuerschnitt();
  } else if (wert == &m_LuftVerhaeltnis) {
    eingegeben({&m_LuftVerhaeltnis});
  } else {
    return 0;
  }
  return 1;
}

// --- units and limits ------------------------------------------------------------------------------

std::uint16_t CWaerme::GetGruppenEinheit(int gruppe) {
  // 0 is returned both for an invalid group and for one without a unit yet.
  return gruppe >= 0 && gruppe < EINHEIT_GRUPPEN ? g_GruppenEinheit[gruppe] : 0;
}

// No value appears in two groups; fnEinheitChanged depends on this, as it stops at the first group
// containing the value.
std::vector<CWerte*> CWaerme::EinheitenGruppe(int gruppe) {
  switch (gruppe) {
    case EINHEIT_LEISTUNG: return {&m_QnVL, &m_QfVL, &m_QnTL, &m_QfTL, &m_QnEW, &m_QfEW};
    case EINHEIT_MASSENSTROM: return {&m_MVL, &m_MTL, &m_MEW};
    case EINHEIT_TEMPERATUR: return {&m_TwVL, &m_TwTL, &m_TwEW};
    case EINHEIT_DRUCK: return {&m_PwVL, &m_PwuVL, &m_PwTL, &m_PwuTL, &m_PwEW, &m_PwuEW, &m_PfMaxVL, &m_PfMaxTL};
    case EINHEIT_STUTZEN: return {&m_Dh, &m_Seite1, &m_Seite2, &m_DhLuft};
    case EINHEIT_OEFFNUNG: return {&m_FeuBreite, &m_FeuHoehe};
    default: return {};
  }
}

void CWaerme::SetzeGruppenEinheiten() {
  static bool gelesen = false;
  // The stored units are read once per process; later calls only apply the remembered ones to this
  // module's values.
  if (!gelesen) {
    gelesen = true;
    // Stored under the control id of the group's first value; the defaults are the units the
    // program calculates in.
    static const std::pair<std::uint16_t, const char*> schluessel[EINHEIT_GRUPPEN] = {
        {1035, "256 # 0x0100"}, {111, "1024 # 0x0400"}, {112, "512 # 0x0200"},
        {113, "768 # 0x0300"},  {120, "1280 # 0x0500"}, {104, "1280 # 0x0500"}};
    // A group whose unit was already changed by the user keeps it, since only entries still at 0
    // are filled from the profile.
    for (int g = 0; g < EINHEIT_GRUPPEN; ++g)
      if (g_GruppenEinheit[g] == 0) g_GruppenEinheit[g] = LoadEinheit(schluessel[g].first, schluessel[g].second);
  }
  for (int g = 0; g < EINHEIT_GRUPPEN; ++g)
    if (g_GruppenEinheit[g] != 0)
      for (CWerte* w : EinheitenGruppe(g)) w->m_nEinheit = g_GruppenEinheit[g];
}

// A unit applies to a whole group. The new one is copied to all its values, saved for each and
// remembered for the process, so that modules set up later by SetzeGruppenEinheiten receive it
// too.
void CWaerme::fnEinheitChanged(CWerte* wert) {
  if (wert == nullptr) return;
  for (int g = 0; g < EINHEIT_GRUPPEN; ++g) {
    const std::vector<CWerte*> gruppe = EinheitenGruppe(g);
    if (std::find(gruppe.begin(), gruppe.end(), wert) == gruppe.end()) continue;
    for (CWerte* w : gruppe) {
      w->m_nEinheit = wert->m_nEinheit;
      SaveEinheit(*w);
    }
    g_GruppenEinheit[g] = wert->m_nEinheit;
    return;
  }
}

// Rebuilds the limits from the current values, so it has to run again after an input that others
// are bounded by. The general limits are set first and then narrowed where a part load exists.
void CWaerme::fnEingabeGrenzen() {
  const CGrenzen& g = Grenzen();
  const int art = StrukturArt(*this);
  // The fuel's CO2 maximum; a fuel row without one keeps the general limit.
  const CBrennstoff* b = BrennstoffListe.Get(m_Brennstoff.m_nWert);
  SetzeGrenzen(m_CO2VL, g.co2Min, b != nullptr && b->CO2MAX > 0.0 ? b->CO2MAX : g.co2Max);

  if (art == 1) {
    // A fireplace needs only the draught maximum, which depends on whether overpressure is the
    // input, and the mass-flow limits.
    m_PwVL.m_dMax = m_PwuFlag ? g.pwuMax : g.pwMax;
    SetzeGrenzen(m_MVL, g.mMin, g.mMax);
    return;
  }
  SetzeGrenzen(m_MVL, g.mMin, g.mMax);
  SetzeGrenzen(m_VolVL, g.volMin, g.volMax);
  SetzeGrenzen(m_QnVL, g.qnMin, g.qnMax);
  m_TwVL.m_dMax = g.twMax;
  // An exhaust-air system keeps the lower temperature limit it already has.
  if (art != 2) m_TwVL.m_dMin = g.twMin;
  SetzeGrenzen(m_PwVL, g.pwMin, g.pwMax);
  SetzeGrenzen(m_PwuVL, g.pwuMin, g.pwuMax);

  if (m_Teillast.m_nWert) {
    // The part load lies below the full load in output, volume, temperature and draught.
    if (m_VolFlag != 0) {
      m_VolTL.m_dMax = m_VolVL.m_dWert != 0.0 ? m_VolVL.m_dWert : g.volMax;
      m_VolVL.m_dMin = m_VolTL.m_dWert != 0.0 ? m_VolTL.m_dWert : g.volMin;
    } else {
      // Each load bounds the other: outputs of 24 and 8 give the part load a maximum of 24 and the
      // full load a minimum of 8. A zero on the other side means not entered and brings back the
      // general limit.
      m_QnTL.m_dMax = m_QnVL.m_dWert != 0.0 ? m_QnVL.m_dWert : g.qnMax;
      m_QnVL.m_dMin = m_QnTL.m_dWert != 0.0 ? m_QnTL.m_dWert : g.qnMin;
    }
    SetzeGrenzen(m_MTL, g.mMin, g.mMax);
    m_TwTL.m_dMax = m_TwVL.m_dWert != 0.0 ? m_TwVL.m_dWert : g.twMax;
    m_TwVL.m_dMin = m_TwTL.m_dWert != 0.0 ? m_TwTL.m_dWert : g.twMin;
    // Without a full-load draught the maximum set above for the full load is reused, so this must
    // come after the general limits.
    m_PwTL.m_dMax = m_PwVL.m_dWert != 0.0 ? std::min(g.pwMax, m_PwVL.m_dWert) : m_PwVL.m_dMax;
    m_PwVL.m_dMin = m_PwTL.m_dWert != 0.0 ? std::min(g.pwMax, m_PwTL.m_dWert) : 0.0;
    m_PwuVL.m_dMin = m_PwuTL.m_dWert != 0.0 ? std::min(g.pwuMax, m_PwuTL.m_dWert) : 0.0;
    m_PwuTL.m_dMax = m_PwuVL.m_dWert != 0.0 ? std::min(g.pwuMax, m_PwuVL.m_dWert) : g.pwuMax;
    // Keeping the set output between the two loads keeps the interpolation from reaching beyond
    // its end points.
    if (m_Einstellwert.m_nWert) SetzeGrenzen(m_QnEW, m_QnTL.m_dWert, m_QnVL.m_dWert);
  }
  // The set value's overpressure has the overpressure limits of the two loads.
  SetzeGrenzen(m_PwuEW, g.pwuMin, g.pwuMax);

  // For connection 1 the duct must exceed the connector by 0.02, so a connector of 0.13 needs at
  // least 0.15.
  if (m_LuftAnschluss.m_nWert == 1)
    m_DhLuft.m_dMin = m_Dh.m_dWert + 0.02;
  else if (m_LuftAnschluss.m_nWert == 2)
    m_DhLuft.m_dMin = 0.04;
}
