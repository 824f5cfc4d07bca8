/*
 * Models the duct that brings combustion air to an appliance: its inputs, their checks, the
 * pressure loss and the output and storage of the results. The constructor loads the limits from
 * the profile and hands them to the input values; fnPlausi then checks the inputs and sets the
 * status that GetWerteZeile depends on. BerechneDruck reads the inputs and a gas state and fills
 * one record per step in m_Ergebnisse, with m_nAktErgebnis as the current index. It only reads
 * m_A, m_Dh and m_FolgeQuerschnitt, so these must be set beforehand. ErzeugeAusgabe prints from
 * the first record, and Serialize stores the records up to the current index.
 */
#include "calc/combustion_air_duct.h"

#include <cmath>
#include <limits>

#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "calc/gas_state.h"
#include "calc/installation_structure.h"
#include "calc/module.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/units.h"
#include "foundation/value_context.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// One set of limits shared by all ducts; each constructor refills it through LeseGrenzen.
VerbLuftGrenzen g_Grenzen;

// Help context of every duct value.
constexpr std::uint16_t kHilfe = 129;
// Controls whose display unit is kept in the profile.
constexpr std::uint16_t kCtlL = 1127, kCtlDh = 1251, kCtlB = 1254, kCtlR = 1256, kCtlTl = 1258;

// The default is text too, so a stored entry and a default go through the same number conversion.
double ProfilZahl(const char* key, const char* def) { return plat::AtoF(plat::GetProfileString("VerbLuft", key, def)); }

// Returns the new line so that the caller can still fill in its value columns and unit.
CAusgabeZeile* Zeile(CObjektArray& liste, int n, int level, const std::string& label) {
  CAusgabeZeile* z = AddAusgabeZeile(liste, n, 0, 0, level);
  z->m_strText = label;
  return z;
}

// Value and unit are both taken from wert, so the printed number and its unit name belong
// together.
CAusgabeZeile* WertZeile(CObjektArray& liste, int n, unsigned textId, CWDouble& wert) {
  CAusgabeZeile* z = Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(textId));
  z->m_strWert1 = wert.GetShortText();
  z->m_strEinheit = wert.GetEinheitName();
  return z;
}

// Limit check of one value; the message is appended to `text`.
void Pruefe(CWerte& wert, std::string& text, CFehlerListe* fehler, int& anzahl) {
  // The flag starts at 0 for each value, so anzahl counts values outside their limits and a value
  // adds at most one.
  int flag = 0;
  std::string m;
  wert.CheckLimits(m, fehler, &flag);
  text += m;
  if (flag) ++anzahl;
}

}  // namespace

const VerbLuftGrenzen& GetVerbLuftGrenzen() { return g_Grenzen; }

// The four forms map to consecutive texts, for example form 2 to text 198. An index outside 0 to 3
// yields an empty string instead of an unrelated text.
std::string QuerschnittsFormText(int form) {
  if (form < 0 || form > 3) return {};
  return LoadString(196 + static_cast<unsigned>(form));
}

// --- CVerbLuftWerte ---------------------------------------------------------------------------

CVerbLuftWerte& CVerbLuftWerte::operator=(const CVerbLuftWerte& o) {
  // Copies the same ten numbers that Serialize stores. The junction values m_DpD, m_DpA, m_ZetaD
  // and m_ZetaA are not part of the assignment and keep the state of the target.
  if (this == &o) return *this;
  m_dEta = o.m_dEta;
  m_dRe = o.m_dRe;
  m_dLambda = o.m_dLambda;
  m_dRho = o.m_dRho;
  m_dW = o.m_dW;
  m_dDp = o.m_dDp;
  m_dM = o.m_dM;
  m_dV = o.m_dV;
  m_dT = o.m_dT;
  m_dDpX = o.m_dDpX;
  return *this;
}

// --- construction -------------------------------------------------------------------------------

CVerbLuft::CVerbLuft(CAufBauE* aufbau) : m_Zeta(this) {
  // Must come before the Init calls, which take their minimum and maximum from g_Grenzen.
  LeseGrenzen();
  const VerbLuftGrenzen& g = g_Grenzen;
  const std::uint16_t ehL = LoadEinheit(kCtlL, "1280 # 0x0500");
  const std::uint16_t ehD = LoadEinheit(kCtlDh, "1280 # 0x0500");
  const std::uint16_t ehR = LoadEinheit(kCtlR, "1280 # 0x0500");
  const std::uint16_t ehT = LoadEinheit(kCtlTl, "512 # 0x0200");
  const std::uint16_t hilfeEinheit = CWerte::CMD_HILFE | CWerte::CMD_EINHEIT;
  m_L.Init(kCtlL, kHilfe, 74, hilfeEinheit, CWerte::EING_UDOUBLE, ehL, EH_M, 1262, 0, 232, g.Lmin, g.Lmax);
  // The diameter and the side m_a share the control kCtlDh, and m_b starts with the same unit ehD
  // although it has a control of its own. fnEinheitChanged keeps the three units equal later on.
  m_Dh.Init(kCtlDh, kHilfe, 74, hilfeEinheit, CWerte::EING_DOUBLE, ehD, EH_M, 1252, 0, 63, g.Dhmin, g.Dhmax);
  m_a.Init(kCtlDh, kHilfe, 74, hilfeEinheit, CWerte::EING_DOUBLE, ehD, EH_M, 1252, 0, 65, g.Dhmin, g.Dhmax);
  m_b.Init(kCtlB, kHilfe, 74, hilfeEinheit, CWerte::EING_DOUBLE, ehD, EH_M, 1255, 0, 64, g.Dhmin, g.Dhmax);
  m_QForm.Init(1249, kHilfe, 57, CWerte::CMD_HILFE, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_A.Init(0, kHilfe, 0, 0, 0, EH_M2, EH_M2, 0, 0, 0, 0, 0);
  m_U.Init(0, kHilfe, 0, 0, 0, EH_M, EH_M, 0, 0, 0, 0, 0);
  m_r.Init(kCtlR, kHilfe, 221, CWerte::CMD_HILFE | CWerte::CMD_AUSWAHL | CWerte::CMD_EINHEIT, CWerte::EING_DOUBLE, ehR,
           EH_M, 1257, 0, 76, g.rmin, g.rmax);
  m_Tl.Init(kCtlTl, kHilfe, 111, CWerte::CMD_HILFE | CWerte::CMD_VORSCHLAG | CWerte::CMD_EINHEIT, CWerte::EING_DOUBLE,
            ehT, EH_GRAD_C, 1259, CWerte::STATUS_VORSCHLAG, 231, g.Tlmin, g.Tlmax);
  m_Se.Init(0, kHilfe, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  m_SummeZeta.Init(1260, kHilfe, 40, CWerte::CMD_HILFE, CWerte::EING_UDOUBLE, 0, 0, 0, CWerte::STATUS_BERECHNET, 0, -10,
                   10);
  m_FolgeQuerschnitt.Init(0, kHilfe, 0, 0, 0, EH_M2, EH_M2, 0, 0, 0, 0, 0);
  // Start values of 1 mm roughness and 15 °C, both inside the default limits of 0.0005 to 0.005 m
  // and 0 to 30 °C.
  m_r.m_dWert = 0.001;
  m_Tl.m_dWert = 15.0;
  SetzeAufbau(aufbau);
}

// The duct owns its result records; KopiereVon builds new ones for the target, so no record is
// deleted twice.
CVerbLuft::~CVerbLuft() { m_Ergebnisse.DeleteAll(); }

void CVerbLuft::LeseGrenzen() {
  g_Grenzen.Lmin = ProfilZahl("Lmin", ".1");
  g_Grenzen.Lmax = ProfilZahl("Lmax", "50.0");
  g_Grenzen.Dhmin = ProfilZahl("Dhmin", "0.05");
  g_Grenzen.Dhmax = ProfilZahl("Dhmax", "2.0");
  g_Grenzen.rmin = ProfilZahl("rmin", "0.0005");
  g_Grenzen.rmax = ProfilZahl("rmax", "0.005");
  g_Grenzen.Tlmin = ProfilZahl("Tlmin", "0.0");
  g_Grenzen.Tlmax = ProfilZahl("Tlmax", "30.0");
}

const std::string& CVerbLuft::fnGetTopic() const {
  static const std::string topic = "VerbLuft";
  return topic;
}

void CVerbLuft::SetzeAufbau(CAufBauE* aufbau) {
  // A null structure also clears the basic data, and BerechneDruck then calculates with an air
  // pressure of 0. A document that was set earlier is kept.
  m_pAufBau = aufbau;
  m_pGrunddaten = aufbau != nullptr ? &aufbau->GetGrunddaten() : nullptr;
  // The duct belongs to the document of the structure it serves.
  if (aufbau != nullptr && aufbau->GetDokumentZeiger() != nullptr) SetzeDokument(aufbau->GetDokumentZeiger());
}

// --- copy and compare ---------------------------------------------------------------------------

void CVerbLuft::KopiereVon(const CVerbLuft& q) {
  // Without this test a self-copy would delete the records below before they could be read.
  if (this == &q) return;
  m_nEingabeStatus = q.m_nEingabeStatus;
  m_L = q.m_L;
  m_Dh = q.m_Dh;
  m_a = q.m_a;
  m_b = q.m_b;
  m_A = q.m_A;
  m_U = q.m_U;
  m_QForm = q.m_QForm;
  m_r = q.m_r;
  m_Tl = q.m_Tl;
  m_Se = q.m_Se;
  m_SummeZeta = q.m_SummeZeta;
  m_Zeta = q.m_Zeta;
  // Set after the assignment, so that the resistances refer to this duct whatever owner came along
  // with the copy.
  m_Zeta.m_pBesitzer = this;
  m_pAufBau = q.m_pAufBau;
  m_nReserve = q.m_nReserve;
  m_nAktErgebnis = q.m_nAktErgebnis;
  m_Ergebnisse.DeleteAll();
  // Creates a separate record for each one in the source, because both ducts delete their own.
  for (const CObject* o : q.m_Ergebnisse) m_Ergebnisse.Emplace<CVerbLuftWerte>(*static_cast<const CVerbLuftWerte*>(o));
}

bool CVerbLuft::operator==(const CVerbLuft& o) const {
  // Compares stored numbers exactly, without a tolerance, and includes the input status. Result
  // records, the structure and the display units of these values do not count as differences.
  return m_L.m_dWert == o.m_L.m_dWert && m_Dh.m_dWert == o.m_Dh.m_dWert && m_a.m_dWert == o.m_a.m_dWert &&
         m_b.m_dWert == o.m_b.m_dWert && m_A.m_dWert == o.m_A.m_dWert && m_U.m_dWert == o.m_U.m_dWert &&
         m_r.m_dWert == o.m_r.m_dWert && m_Tl.m_dWert == o.m_Tl.m_dWert && m_Se.m_dWert == o.m_Se.m_dWert &&
         m_SummeZeta.m_dWert == o.m_SummeZeta.m_dWert && m_QForm.m_nWert == o.m_QForm.m_nWert &&
         m_nEingabeStatus == o.m_nEingabeStatus && m_Zeta == o.m_Zeta;
}

// --- results ------------------------------------------------------------------------------------

void CVerbLuft::ResetErgebnisse() {
  m_Ergebnisse.DeleteAll();
  // The index -1 means "no record": BerechneDruck creates the first record from this state, and
  // Serialize writes a count without records.
  m_nAktErgebnis = -1;
}

// Any index outside the list gives null, which ErzeugeAusgabe uses to detect that nothing has been
// calculated yet.
CVerbLuftWerte* CVerbLuft::GetErgebnis(int index) const {
  if (index < 0 || index >= m_Ergebnisse.GetSize()) return nullptr;
  return static_cast<CVerbLuftWerte*>(m_Ergebnisse.GetAt(index));
}

// --- physics ------------------------------------------------------------------------------------

double CVerbLuft::BerechneRohrreibung(double re, double r, double d, bool* konvergiert) const {
  // Solves the Colebrook-White equation by repeated substitution, since lambda stands on both
  // sides. With re = 20000, r = 0.001 and d = 0.1 the start value is about 0.0527, the first pass
  // gives 0.0403 and the iteration settles near 0.0407. The result is NaN if 50 passes do not
  // settle.
  if (konvergiert) *konvergiert = true;
  // A diameter of 0 stands for the duct's own m_Dh; BerechneDruck calls it this way.
  if (d == 0.0) d = m_Dh.m_dWert;
  // The second form is the start value for a wall without roughness, where the first would yield 0
  // and lead to a division by zero in the iteration.
  const double lambda0 = r > 0 ? 0.118 * std::pow(r, 0.25) / std::pow(d, 0.4) : 0.3457 / std::pow(d, 0.4);
  // Slower flow is calculated as if at Reynolds number 2300, so no laminar formula is needed and
  // re = 0 cannot cause a division by zero.
  if (re < 2300) re = 2300;
  double lambda = lambda0;
  double alt = 0.0;
  for (int n = 0; n < 50; ++n) {
    // Two successive values must agree after rounding. The finiteness test keeps a NaN or infinity
    // from ever being accepted as settled.
    if (std::isfinite(lambda) && RoundTo(lambda, 100000) == RoundTo(alt, 100000)) return lambda;
    alt = lambda;
    const double x = -2 * std::log10(2.51 / (re * std::sqrt(lambda)) + r / 3.71 / d);
    lambda = 1 / (x * x);
  }
  // The start value is only an estimate; handing it on would pass an unconverged coefficient off
  // as a result. NaN makes the caller's finiteness check report the failure.
  if (konvergiert) *konvergiert = false;
  return std::numeric_limits<double>::quiet_NaN();
}

double CVerbLuft::BerechneDruck(const CAbgasZustand& g, int index) {
  // Index -1 starts a new series with record 0. A higher index than the current one extends the
  // list, and an index up to the current one overwrites the current record: the calls -1, 0, 1
  // leave two records, the first of them written twice.
  if (index == -1) {
    m_Ergebnisse.DeleteAll();
    m_nAktErgebnis = 0;
    m_Ergebnisse.Emplace<CVerbLuftWerte>();
  } else if (index > m_nAktErgebnis) {
    m_nAktErgebnis = index;
    do {
      m_Ergebnisse.Emplace<CVerbLuftWerte>();
    } while (m_Ergebnisse.GetSize() < m_nAktErgebnis + 1);
  }
  // A first call with an index other than -1 after a reset still needs its record.
  while (m_Ergebnisse.GetSize() < m_nAktErgebnis + 1 || m_nAktErgebnis < 0) {
    if (m_nAktErgebnis < 0) m_nAktErgebnis = 0;
    m_Ergebnisse.Emplace<CVerbLuftWerte>();
  }
  // The loop above guarantees a non-negative index and enough records, so the pointer cannot be
  // null here.
  CVerbLuftWerte& e = *GetErgebnis(m_nAktErgebnis);

  double mB = g.m_dLuftMassenstrom;
  // With this option set, the duct carries twice the air mass flow of the gas state; the
  // additional mass flow is not doubled.
  if (m_pAufBau != nullptr && m_pAufBau->m_Hosenstueck.m_nWert != 0) mB *= 2;
  const double t = m_Tl.m_dWert;
  // Viscosity of the air from its temperature in °C; 15 °C gives about 1.57e-5.
  const double eta = 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
  const double pL = m_pGrunddaten != nullptr ? m_pGrunddaten->GetLuftdruck() : 0.0;
  // Ideal gas law, which needs the absolute temperature, hence the conversion to Kelvin.
  const double rho = pL / (phys::kGasConstantAir * phys::Kelvin(t));
  const double a = m_A.m_dWert;
  // Velocity from mass flow, area and density: 0.024 kg/s through 0.02 m² at 1.2 kg/m³ gives 1
  // m/s.
  const double w = (mB + g.m_dZusatzMassenstrom) / a / rho;
  const double re = w * m_Dh.m_dWert * rho / eta;
  const double lambda = BerechneRohrreibung(re, m_r.m_dWert, 0.0);
  // The safety factor is fixed and set again on each call, so a value loaded from a document does
  // not influence the result.
  m_Se.m_dWert = 1.2;
  // Transitions are formed only against the neighbours on the air path: the air comes from the
  // module downstream of the flue (its air-side inlet area) and goes on to the module upstream
  // (the gas state's air-side area). The flue's own cross-section is no neighbour of the air.
  m_SummeZeta.m_dWert = m_Zeta.BerechneGesamtZeta(a, m_FolgeQuerschnitt.m_dWert, g.m_dLuftQuerschnitt, 1.0, 1.0, 0);

  // At most one of the two junction losses becomes non-zero, depending on the connection type.
  // Both use the velocity and density at the junction, not those of the duct.
  double zetaD = 0.0, dpD = 0.0, zetaA = 0.0, dpA = 0.0;
  const double m1 = g.m_dLuftAnschluss[5];
  const double m2 = g.m_dLuftAnschluss[6];
  const double wJ = g.m_dLuftAnschluss[0];
  const double rhoJ = g.m_dLuftAnschluss[1];
  if (g.m_nAnschlussArt == CAbgasZustand::ANSCHLUSS_DURCHGANG && m1 > 0) {
    // The test m1 > 0 protects this division. A ratio m2 / m1 of 0.5 gives 0.0875, which at 1.2
    // kg/m³ and 2 m/s makes a loss of 0.21 Pa.
    zetaD = 0.35 * (m2 / m1) * (m2 / m1);
    dpD = zetaD * rhoJ / 2 * wJ * wJ;
  } else if (g.m_nAnschlussArt == CAbgasZustand::ANSCHLUSS_ABZWEIG && m1 > 0 && g.m_dLuftAnschluss[4] != 0) {
    const double x = m2 / m1;
    const double y = g.m_dLuftAnschluss[3] / g.m_dLuftAnschluss[4];
    // The connection angle is held in degrees, but std::cos expects radians.
    const double phi = g.m_dAnschlussWert * phys::kPi / 180;
    zetaA = (1 - 2 * x * y * std::cos(phi) + (x * y) * (x * y)) * (1 - 0.3 * std::pow(x, 0.11) * std::pow(y, 0.27));
    dpA = zetaA * rhoJ / 2 * wJ * wJ;
  }
  const double se = m_Se.m_dWert;
  const double dpX = 0.0;
  // Friction and single resistances share the dynamic pressure of the duct. With 5 m, lambda 0.04,
  // diameter 0.1 m, a zeta sum of 1.5, 1.2 kg/m³ and 1 m/s this gives 1.2 * (2 + 1.5) * 0.6 = 2.52
  // Pa. Junction terms are raised by the safety factor only as losses; a negative term, a pressure
  // gain, enters unscaled.
  double dp = se * (m_L.m_dWert * lambda / m_Dh.m_dWert + m_SummeZeta.m_dWert) * rho / 2 * w * w +
              (dpD >= 0 ? se : 1.0) * dpD + (dpA >= 0 ? se : 1.0) * dpA + dpX;
  dp = RoundTo(dp, 100);

  // The record is filled before the result is tested, so a step that ends in NoSolutionError
  // leaves its intermediate values behind for inspection.
  e.m_dEta = eta;
  e.m_dRe = re;
  e.m_dLambda = lambda;
  e.m_dRho = rho;
  e.m_dW = w;
  e.m_dDp = dp;
  e.m_dM = g.m_dZusatzMassenstrom + mB;
  // Volume flow in m³/h, the unit ErzeugeAusgabe prints: 0.024 kg/s at 1.2 kg/m³ gives 72.
  e.m_dV = RoundTo(e.m_dM / rho * 3600, 10);
  e.m_dT = t;
  e.m_dDpX = dpX;
  e.m_DpD.m_dWert = dpD;
  e.m_DpA.m_dWert = dpA;
  e.m_ZetaD.m_dWert = zetaD;
  e.m_ZetaA.m_dWert = zetaA;
  // A duct without area, diameter or air data, or a friction iteration that did not settle, has
  // no pressure loss; the engine reports such a step as "no solution".
  if (!std::isfinite(dp))
    throw NoSolutionError("CVerbLuft", "Schritt " + std::to_string(index), "der Druckverlust ist keine Zahl");
  return dp;
}

// --- dialog reactions ---------------------------------------------------------------------------

void CVerbLuft::fnGetVorschlag(CWerte* wert) {
  // Only the air temperature has a suggestion. It repeats the start value of the constructor and
  // withdraws the user status set by fnWechselEingabe.
  if (wert == &m_Tl) {
    m_Tl.m_dWert = 15.0;
    m_Tl.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
}

int CVerbLuft::fnWechselEingabe(CWerte* wert) {
  // Typing a temperature marks it as the user's own value, and 1 tells the caller that the change
  // was handled. Other values are passed on to the resistances, which decide the return value.
  if (wert == &m_Tl) {
    m_Tl.m_nStatus = CWerte::STATUS_BENUTZER;
    return 1;
  }
  return m_Zeta.fnWechselEingabe(wert);
}

void CVerbLuft::fnEinheitChanged(CWerte* wert) {
  // The three cross-section dimensions are shown in one common unit, so a change to one is carried
  // over to the others and saved for each.
  if (wert == &m_Dh || wert == &m_a || wert == &m_b) {
    const std::uint16_t eh = wert->m_nEinheit;
    for (CWDouble* w : {&m_Dh, &m_a, &m_b}) {
      w->m_nEinheit = eh;
      SaveEinheit(*w);
    }
  } else if (wert == &m_r || wert == &m_Tl) {
    SaveEinheit(*wert);
  }
}

int CVerbLuft::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  std::string text;
  int anzahl = 0;
  Pruefe(m_L, text, fehler, anzahl);
  Pruefe(m_r, text, fehler, anzahl);
  Pruefe(m_Tl, text, fehler, anzahl);
  // Checks only the dimensions that describe the chosen form, so a leftover value from another
  // form cannot block the input.
  switch (m_QForm.m_nWert) {
    case QFORM_RUND: Pruefe(m_Dh, text, fehler, anzahl); break;
    case QFORM_QUADRAT: Pruefe(m_a, text, fehler, anzahl); break;
    case QFORM_RECHTECK:
      Pruefe(m_a, text, fehler, anzahl);
      Pruefe(m_b, text, fehler, anzahl);
      break;
    default: break;
  }
  if (meldung) *meldung = text;
  m_nEingabeStatus = anzahl == 0 ? EINGABE_BESTAETIGT : EINGABE_FEHLER;
  // The resistances are checked only once the duct's own values are in order. Their failure
  // changes the status but not the returned count, so a caller that needs the full answer must
  // read m_nEingabeStatus and not rely on a 0.
  if (m_nEingabeStatus == EINGABE_BESTAETIGT) {
    if (m_Zeta.fnPlausi(nullptr, nullptr) == 0) {
      m_Zeta.m_nEingabeStatus = EINGABE_BESTAETIGT;
    } else {
      m_Zeta.m_nEingabeStatus = EINGABE_FEHLER;
      m_nEingabeStatus = EINGABE_FEHLER;
    }
  }
  return anzahl;
}

int CVerbLuft::GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int, int) {
  if (m_nEingabeStatus != EINGABE_BESTAETIGT) return 0;
  // A null cursor starts a new walk and is pointed at a counter inside the duct. Two walks over
  // the same duct that both start this way would therefore disturb each other.
  if (cursor == nullptr) {
    cursor = &m_nWerteZeile;
    m_nWerteZeile = -1;
  }
  const int pos = ++*cursor;
  auto setze = [&](unsigned id, CWDouble* w, bool mitEinheit) {
    label = LoadString(id);
    wert = w != nullptr ? MitDezimaltrenner(w->GetText()) : std::string();
    einheit = w != nullptr && mitEinheit ? w->GetEinheitName() : std::string();
  };
  const int form = m_QForm.m_nWert;
  switch (pos) {
    case 0: setze(10188, &m_L, true); return 1;
    case 1:
      if (form == QFORM_RUND)
        setze(10190, &m_Dh, true);
      else
        setze(10191, &m_a, true);
      return 1;
    case 2:
      // Forms without a second side still deliver this row, but blank, so the following values
      // keep their row numbers.
      if (form == QFORM_RECHTECK || form == QFORM_OVAL) {
        setze(10192, &m_b, true);
      } else {
        label.clear();
        wert.clear();
        einheit.clear();
      }
      return 1;
    case 3: setze(10382, &m_r, true); return 1;
    case 4: setze(10383, &m_Tl, true); return 1;
    case 5: setze(10384, &m_SummeZeta, false); return 1;
    // A 0 ends the walk; the caller repeats the call with the same cursor as long as it gets 1.
    default: return 0;
  }
}

// --- output -------------------------------------------------------------------------------------

void CVerbLuft::ErzeugeAusgabe(int n, CObjektArray& liste) {
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10356));
  WertZeile(liste, n, 10144, m_L);
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10157))->m_strWert1 = QuerschnittsFormText(m_QForm.m_nWert);
  switch (m_QForm.m_nWert) {
    case QFORM_RUND: WertZeile(liste, n, 10158, m_Dh); break;
    // For a square the hydraulic diameter equals the side, 4a² / (4a) = a, so m_Dh can be printed
    // as the side length.
    case QFORM_QUADRAT: WertZeile(liste, n, 10159, m_Dh); break;
    case QFORM_RECHTECK:
    case QFORM_OVAL:
      WertZeile(liste, n, 10160, m_a);
      WertZeile(liste, n, 10161, m_b);
      WertZeile(liste, n, 10162, m_Dh);
      break;
    default: break;
  }
  WertZeile(liste, n, 10149, m_r);
  WertZeile(liste, n, 10357, m_Tl);
  // The flow lines come from record 0 and are missing until a calculation has run. The two
  // temporary values exist to format the plain numbers with their units.
  if (const CVerbLuftWerte* e = GetErgebnis(0)) {
    CWDouble m, v;
    m.Init(0, 0, 0, 0, 0, EH_KG_S, EH_KG_S, 0, 0, 0, 0, 0);
    v.Init(0, 0, 0, 0, 0, EH_M3_H, EH_M3_H, 0, 0, 0, 0, 0);
    m.m_dWert = e->m_dM;
    v.m_dWert = e->m_dV;
    WertZeile(liste, n, 10893, m);
    WertZeile(liste, n, 10894, v);
  }
  WertZeile(liste, n, 10097, m_Se);
  bool kopf = false;
  for (CEinzelWiderstand& w : m_Zeta.m_Eintrag) {
    // Resistances with a count of 0 are left out, and the table heading is written only when the
    // first used one turns up.
    if (w.m_Anzahl.m_nWert == 0) continue;
    if (!kopf) {
      CAusgabeZeile* z = Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10168));
      z->m_strWert1 = LoadString(10169);
      z->m_strWert2 = LoadString(10170);
      z->m_strWert3 = LoadString(10171);
      kopf = true;
    }
    CAusgabeZeile* z = Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, w.m_Bezeichnung.m_strWert);
    z->m_strWert1 = w.m_Anzahl.GetShortText();
    if (w.m_bHosenstueck) z->m_strWert2 = w.m_Winkel.GetShortText();
    z->m_strWert3 = w.m_Zeta.GetShortText(true);
  }
}

// --- archive ------------------------------------------------------------------------------------

void CVerbLuft::Serialize(plat::Archive& ar) {
  // The order of these calls is the file format for both reading and writing; moving one would
  // make existing documents unreadable.
  m_L.Serialize(ar);
  m_Dh.Serialize(ar);
  m_a.Serialize(ar);
  m_b.Serialize(ar);
  m_QForm.Serialize(ar);
  m_A.Serialize(ar);
  m_U.Serialize(ar);
  m_r.Serialize(ar);
  m_Tl.Serialize(ar);
  m_Se.Serialize(ar);
  m_SummeZeta.Serialize(ar);
  m_Zeta.Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(m_nEingabeStatus);
    ar << m_nAktErgebnis;
    // Writes m_nAktErgebnis + 1 records, so -1 writes none. A missing record is replaced by an
    // empty one, because the reader expects exactly the announced number.
    for (int i = 0; i <= m_nAktErgebnis; ++i) {
      const CVerbLuftWerte* e = GetErgebnis(i);
      const CVerbLuftWerte leer;
      if (e == nullptr) e = &leer;
      ar << e->m_dEta << e->m_dRe << e->m_dLambda << e->m_dRho << e->m_dW << e->m_dDp << e->m_dM << e->m_dV << e->m_dT
         << e->m_dDpX;
    }
    return;
  }
  // Documents before version 18 hold no status here, so the present one is kept.
  if (DokumentVersionAb(ar, 18)) {
    std::int32_t status = 0;
    ar >> status;
    m_nEingabeStatus = status;
  }
  std::int32_t n = 0;
  // This is the last index and not the count: 2 announces three records, which need at least 3 *
  // 48 = 144 bytes. The test widens to 64 bits before adding 1, so the largest index cannot
  // overflow.
  ar >> n;
  // Each record takes at least six doubles; a count the rest of the file cannot hold is damage.
  if (n < -1 || (n >= 0 && static_cast<std::uint64_t>(n) + 1 > ar.Remaining() / 48))
    ar.Fail(plat::ArchiveError::Kind::BadData, "Verbrennungsluftleitung: unzulässige Zahl von Ergebnis-Datensätzen");
  m_Ergebnisse.DeleteAll();
  m_nAktErgebnis = n;
  for (int i = 0; i <= n; ++i) {
    CVerbLuftWerte* e = m_Ergebnisse.Emplace<CVerbLuftWerte>();
    ar >> e->m_dEta >> e->m_dRe >> e->m_dLambda >> e->m_dRho >> e->m_dW >> e->m_dDp;
    // The older the document, the shorter the record. Fields it lacks are not read and keep the
    // values of the newly created record.
    if (DokumentVersionAb(ar, 91)) ar >> e->m_dM >> e->m_dV;
    if (DokumentVersionAb(ar, 110)) ar >> e->m_dT >> e->m_dDpX;
  }
}

CDokumentAbfrage* CVerbLuft::DokumentDesBesitzers() const {
  // The document is reached through the structure, so a duct without one has no document to answer
  // here.
  return m_pAufBau != nullptr ? m_pAufBau->GetDokumentZeiger() : nullptr;
}
