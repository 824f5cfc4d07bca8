/*
 * Calculates a combustion-air duct in two directions: the flow that a given cross-section delivers
 * at the pressure difference m_Dp, and the smallest area that carries a required flow or output.
 * The second result, m_AMin, is then turned into a proposed diameter or side lengths. Both
 * directions share length, roughness, temperature and the list of single resistances, and take the
 * air pressure from the basic data. A changed input runs through geometry, sizing (when
 * m_bBemessen is set) and flow in that order. The profile entry "TrgiZvshk" and m_nRegel together
 * decide which sizing rule applies.
 */
#include "calc/room_network_duct.h"

#include <cmath>

#include "calc/basic_data.h"
#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "calc/module.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/units.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"

namespace {

constexpr double kVerhaeltnis[10] = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0};
// Own message: the sizing needs a positive pressure difference.
constexpr unsigned kMeldungDruck = 30901;
// Own message: the sizing needs a required volume flow.
constexpr unsigned kMeldungVolumen = 30902;

// Dynamic viscosity of air [Pa s] for t in °C; 20 °C gives 1.5932e-5.
double Eta(double t) { return 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t; }

// Read afresh at each call, so a changed setting applies from the next calculation; a missing
// entry counts as off.
bool Zvshk() { return plat::GetProfileInt("Luftverbund", "TrgiZvshk", 0) != 0; }

}  // namespace

double CVerbLuftTRGI::SeitenVerhaeltnis(int index) {
  if (index < 0) index = 0;
  if (index > 9) index = 9;
  return kVerhaeltnis[index];
}

CVerbLuftTRGI::CVerbLuftTRGI(CAufBauE* aufbau) : CVerbLuft(aufbau) {
  m_V.Init(1282, 0, 8, CWerte::CMD_HILFE, CWerte::EING_TEXT, 0, 0, 0, CWerte::STATUS_VORSCHLAG, 0, 0, 0);
  m_Dp.Init(0, 0, 0, 0, 0, EH_PA, EH_PA, 0, CWerte::STATUS_VORSCHLAG, 0, 0, 0);
  m_AMin.Init(1265, 0, 40, CWerte::CMD_HILFE, CWerte::EING_UDOUBLE, EH_M2, EH_M2, 1266, CWerte::STATUS_VORSCHLAG, 0, 0,
              0);
  m_VorschlagA.Init(1277, 0, 40, CWerte::CMD_HILFE, CWerte::EING_UDOUBLE, EH_M, EH_M, 1278, CWerte::STATUS_VORSCHLAG, 0,
                    0, 0);
  m_VorschlagB.Init(1280, 0, 40, CWerte::CMD_HILFE, CWerte::EING_UDOUBLE, EH_M, EH_M, 1281, CWerte::STATUS_VORSCHLAG, 0,
                    0, 0);
  m_Summe.Init(1267, 0, 10523, CWerte::CMD_HILFE | CWerte::CMD_VORSCHLAG, CWerte::EING_UDOUBLE, EH_M, EH_M, 1268,
               CWerte::STATUS_VORSCHLAG, 92, 0, 0);
}

const std::string& CVerbLuftTRGI::fnGetTopic() const {
  static const std::string topic = "VerbLuftTRGI";
  return topic;
}

void CVerbLuftTRGI::KopiereVonTRGI(const CVerbLuftTRGI& q) {
  if (this == &q) return;
  KopiereVon(q);
  m_V = q.m_V;
  m_dVErf = q.m_dVErf;
  m_dQN = q.m_dQN;
  m_Dp = q.m_Dp;
  m_bBemessen = q.m_bBemessen;
  m_nRegel = q.m_nRegel;
  m_AMin = q.m_AMin;
  m_nVorschlagForm = q.m_nVorschlagForm;
  m_VorschlagA = q.m_VorschlagA;
  m_VorschlagB = q.m_VorschlagB;
  m_nVerhaeltnis = q.m_nVerhaeltnis;
  m_Summe = q.m_Summe;
}

// m_Dh is both input and result here. BerechneDruck relies on the area and hydraulic diameter this
// leaves behind.
void CVerbLuftTRGI::BerechneGeometrie() {
  BerechneQuerschnittInnen(m_Dh.m_dWert, m_a.m_dWert, m_b.m_dWert, m_QForm.m_nWert, m_A.m_dWert, m_U.m_dWert,
                           m_Dh.m_dWert);
}

// --- air volume flow --------------------------------------------------------------------------------

bool CVerbLuftTRGI::BerechneDruck() {
  // Determines the volume flow m_V from the pressure difference, not a pressure. m_V is assigned
  // on success only, so callers must not take it as current after false.
  m_strMeldung.clear();
  if (m_pAufBau == nullptr) SetzeAufbau(Dokument().Aufbau());
  if (fnPlausi(nullptr, nullptr) != 0) return false;
  if (m_pGrunddaten == nullptr) return false;
  // A pressure of 0 stands for air data that have not been calculated yet.
  if (m_pGrunddaten->GetLuftdruck() == 0.0) m_pGrunddaten->BerechneLuftdaten();
  const double pL = m_pGrunddaten->GetLuftdruck();
  const double dp = m_Dp.m_dWert;
  if (!(dp > 0)) {
    m_strMeldung = LoadString(kMeldungDruck);
    return false;
  }
  m_SummeZeta.m_dWert = m_Zeta.BerechneGesamtZeta(1.0, 1.0, 1.0, 1.0, 1.0, 0);

  const double t = m_Tl.m_dWert;
  const double a = m_A.m_dWert;
  const double dh = m_Dh.m_dWert;
  // The factor enlarges the losses: at equal friction, 1.2 lowers the flow to 1/sqrt(1.2), about
  // 91 %.
  const double f = Zvshk() ? 1.0 : 1.2;
  double v = 100.0;
  // Friction depends on the Reynolds number and so on the flow sought. The loop starts from 100
  // m³/h, derives the friction, solves the pressure balance for a new flow and repeats until the
  // change rounds to 0, at most 27 times.
  for (int pass = 0;; ++pass) {
    const double w = v / 3600 / a;
    const double rho = pL / (phys::Kelvin(t) * phys::kGasConstantAir);
    const double re = w * dh * rho / Eta(t);
    const double lambda = BerechneRohrreibung(re, m_r.m_dWert, 0.0);
    const double neu = std::sqrt(2 * dp / rho / f / (lambda * m_L.m_dWert / dh + m_SummeZeta.m_dWert)) * a * 3600;
    const double aenderung = RoundTo(neu - v, 1000);
    v = neu;
    if (!std::isfinite(v) || aenderung == 0.0 || pass > 25) break;
  }
  // Reached for instance with length and resistance sum both 0, where the division by the losses
  // gives infinity.
  if (!std::isfinite(v)) return false;
  m_V.m_dWert = RoundTo(v, 10);
  return true;
}

// --- sizing ---------------------------------------------------------------------------------------------

bool CVerbLuftTRGI::BemesseNachTrgi(std::string* meldung) {
  m_strMeldung.clear();
  const double dp = m_Dp.m_dWert;
  if (!(dp > 0)) {
    m_strMeldung = LoadString(kMeldungDruck);
  } else if (!(m_dVErf > 0)) {
    m_strMeldung = LoadString(kMeldungVolumen);
  }
  if (!m_strMeldung.empty()) {
    if (meldung) *meldung = m_strMeldung;
    return false;
  }
  double summe = 0.0;
  for (int i = 0; i < CZeta::ANZ_FREI; ++i)
    if (m_Zeta.m_Eintrag[i].m_Anzahl.m_nWert != 0) summe += m_Zeta.m_Eintrag[i].m_Zeta.m_dWert;
  // An entered sum takes precedence over the one from the list, but the lower limit of 2 applies
  // to both and is written back to the field: 1.4 becomes 2.
  if (m_Summe.m_nStatus == CWerte::STATUS_VORSCHLAG)
    m_Summe.m_dWert = summe;
  else
    summe = m_Summe.m_dWert;
  if (summe < 2) {
    summe = 2;
    m_Summe.m_dWert = 2;
  }
  // Closed-form estimate in cm², converted to m²: sum 2, 4 Pa and 100 m³/h give about 152 cm², or
  // 0.0152 m². It stands as the result when the switch is on or no air pressure is available.
  double aMin = std::sqrt(summe / dp) * m_dVErf * 2.1517 / 10000;
  if (!Zvshk()) {
    if (m_pAufBau == nullptr) SetzeAufbau(Dokument().Aufbau());
    double pL = 0.0;
    if (m_pGrunddaten != nullptr) {
      if (m_pGrunddaten->GetLuftdruck() == 0.0) m_pGrunddaten->BerechneLuftdaten();
      pL = m_pGrunddaten->GetLuftdruck();
    }
    const double t = m_Tl.m_dWert;
    double rho = 1.2;
    for (int pass = 0; pL > 0; ++pass) {
      // The friction is taken for a round duct of equal area, whichever shape is proposed later.
      // The starting density of 1.2 serves the first Reynolds number, then the calculated one
      // replaces it.
      const double d = std::sqrt(4 * aMin / phys::kPi);
      const double re = m_dVErf / 3600 / aMin * d * rho / Eta(t);
      const double lambda = BerechneRohrreibung(re, m_r.m_dWert, d);
      rho = pL / (phys::Kelvin(t) * phys::kGasConstantAir);
      const double neu = m_dVErf / (3600 * std::sqrt(2 * dp / rho / 1.2 / (lambda * m_L.m_dWert / d + summe)));
      if (!std::isfinite(neu)) break;  // keeps the closed-form estimate
      const double aenderung = RoundTo(neu - aMin, 10000);
      aMin = neu;
      if (aenderung == 0.0 || pass > 25) break;
    }
  }
  m_AMin.m_dWert = aMin;
  return true;
}

bool CVerbLuftTRGI::BemesseNachZvshk(std::string* meldung) {
  if (!Zvshk()) return BemesseNachTrgi(meldung);
  m_strMeldung.clear();
  // Equivalent length: the duct length plus an addition per resistance. 4 m with two type 1 bends
  // of 90° and one resistance of type 26 give 4 + 6 + 0.5 = 10.5 m.
  double lEq = m_L.m_dWert;
  for (int i = 0; i < CZeta::ANZ_FREI; ++i) {
    const CEinzelWiderstand& e = m_Zeta.m_Eintrag[i];
    const int n = e.m_Anzahl.m_nWert;
    if (n == 0) continue;
    if (e.m_nTyp == 1 || e.m_nTyp == 2)
      lEq += e.m_Winkel.m_dWert <= 45 ? 1.5 * n : 3.0 * n;
    else if (e.m_nTyp >= 3 && e.m_nTyp <= 11)
      lEq += 3.0 * n;
    else if (e.m_nTyp == 26)
      lEq += 0.5 * n;
  }
  // Base area in cm². Both branches meet at 150 for an m_dQN of 50; 70 gives 190.
  const double a0 = m_dQN <= 50 ? 150.0 : 2 * m_dQN + 50;
  // Under this rule m_Summe holds the equivalent length, whereas BemesseNachTrgi keeps the
  // resistance sum in the same field.
  if (m_Summe.m_nStatus == CWerte::STATUS_VORSCHLAG)
    m_Summe.m_dWert = lEq;
  else
    lEq = m_Summe.m_dWert;
  double a = a0;
  // The area stands on both sides of the equation, so it is iterated from the base area. Rounding
  // each step lets the comparison for equality end the loop; length 0 returns the base area at
  // once.
  for (int pass = 0; pass < 51; ++pass) {
    const double neu = RoundTo(std::sqrt(15.8 * lEq / std::pow(a, 0.7) + 1) * a0, 100);
    if (!std::isfinite(neu)) break;
    const bool gleich = neu == a;
    a = neu;
    if (gleich) break;
  }
  // Whole cm², stored as m². This branch needs no pressure difference and leaves `meldung`
  // untouched.
  m_AMin.m_dWert = RoundTo(a, 1) / 10000;
  (void)meldung;
  return true;
}

bool CVerbLuftTRGI::Bemesse(std::string* meldung) {
  return m_nRegel != 0 ? BemesseNachZvshk(meldung) : BemesseNachTrgi(meldung);
}

void CVerbLuftTRGI::BerechneAbmessungen() {
  const double aMin = m_AMin.m_dWert;
  switch (m_nVorschlagForm) {
    case QFORM_RUND: m_VorschlagA.m_dWert = RoundTo(std::sqrt(4 * aMin / phys::kPi), 1000); break;
    case QFORM_QUADRAT: m_VorschlagA.m_dWert = RoundTo(std::sqrt(aMin), 1000); break;
    case QFORM_RECHTECK: {
      // From a · b = aMin and b = k · a follows a = sqrt(aMin / k): 0.015 m² with k = 1.5 gives
      // 0.1 m by 0.15 m.
      const double k = SeitenVerhaeltnis(m_nVerhaeltnis);
      m_VorschlagA.m_dWert = RoundTo(std::sqrt(aMin / k), 1000);
      m_VorschlagB.m_dWert = RoundTo(k * std::sqrt(aMin / k), 1000);
      break;
    }
    default: break;
  }
}

// --- dialog reactions ---------------------------------------------------------------------------------------

void CVerbLuftTRGI::fnGetVorschlag(CWerte* wert) {
  CVerbLuft::fnGetVorschlag(wert);
  if (wert == &m_Summe) {
    // Back to a proposal before sizing, so that Bemesse derives the sum again instead of keeping
    // the entered one.
    m_Summe.m_nStatus = CWerte::STATUS_VORSCHLAG;
    if (m_bBemessen && Bemesse()) BerechneAbmessungen();
  }
}

int CVerbLuftTRGI::fnWechselEingabe(CWerte* wert) {
  CVerbLuft::fnWechselEingabe(wert);
  if (wert == &m_L || wert == &m_Dh || wert == &m_a || wert == &m_b || wert == &m_r || wert == &m_Tl ||
      wert == &m_SummeZeta) {
    BerechneGeometrie();
    if (m_bBemessen) Bemesse();
    BerechneDruck();
    return 1;
  }
  if (wert == &m_Summe) {
    // Must precede Bemesse, which would otherwise overwrite the value just entered with its own
    // sum.
    m_Summe.m_nStatus = CWerte::STATUS_BENUTZER;
    if (m_bBemessen && Bemesse()) BerechneAbmessungen();
    return 1;
  }
  return 0;
}

// --- archive -------------------------------------------------------------------------------------------------

void CVerbLuftTRGI::Serialize(plat::Archive& ar) {
  // The order of the fields is the file format, base class first, and must stay the same for
  // storing and loading.
  CVerbLuft::Serialize(ar);
  for (CWDouble* w : {&m_V, &m_Dp, &m_AMin, &m_VorschlagA, &m_VorschlagB}) w->Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_bBemessen << m_nRegel << m_nVorschlagForm << m_nVerhaeltnis;
    ar << m_dVErf << m_dQN;
    return;
  }
  ar >> m_bBemessen >> m_nRegel >> m_nVorschlagForm;
  // Files before version 28 lack the ratio index, and those before 92 lack the required flow and
  // output; the members then keep the values they had.
  if (DokumentVersionAb(ar, 28)) ar >> m_nVerhaeltnis;
  // The ratio table has ten entries; a damaged index falls back to the first.
  if (m_nVerhaeltnis < 0 || m_nVerhaeltnis > 9) m_nVerhaeltnis = 0;
  if (DokumentVersionAb(ar, 92)) ar >> m_dVErf >> m_dQN;
  // Σ is not stored: after loading it is a proposal again.
  m_Summe.m_dWert = 0.0;
  m_Summe.m_nStatus = CWerte::STATUS_VORSCHLAG;
}
