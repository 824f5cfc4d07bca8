/*
 * Mixes the exhaust air of one or two valves into the flue gas of a chimney section and records,
 * per operating state, the pressure each valve needs and the state of the mixture. Berechne picks
 * the record for the state and hands it to BerechneDruckverlust, which fills it and then changes
 * the caller's gas state in place. Valve 1 therefore has to run before valve 2, whose air meets
 * the mixture valve 1 left behind. Serialize stores the inputs together with these results.
 */
#include "calc/exhaust_valve.h"

#include <cmath>
#include <memory>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/single_resistances.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/units.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

double Profil(const char* key, const char* def) {
  const double v = plat::AtoF(plat::GetProfileString("ABLVTL", key, def));
  return std::isfinite(v) ? v : 0.0;
}

// One call serves both directions, so Serialize names each plain field once and the read order
// cannot drift from the write order.
template <typename T>
void LiesOderSchreib(plat::Archive& ar, T& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

}  // namespace

CAbluftVentil::CAbluftVentil() {
  m_V.Init(1218, 0, 10523, 0x09, CWerte::EING_UDOUBLE, 0xC000, 0xC000, 0, CWerte::STATUS_VORSCHLAG, 10501, 1.0, 1000.0);
  m_V.m_dWert = Profil("Vol", "40.0");
  m_Tl.Init(1221, 0, 10523, 0x09, CWerte::EING_DOUBLE, 0x0200, 0x0200, 1545, CWerte::STATUS_VORSCHLAG, 18802, -30.0,
            30.0);
  m_Tl.m_dWert = Profil("TL", "15.0");
  m_Bezeichnung1.Init(1215, 0, 10529, 0x38, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0.0, 0.0);
  m_Bezeichnung2.Init(1216, 0, 10529, 0x38, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0.0, 0.0);
  m_Zeta1.Init(1219, 0, 85, 0x09, CWerte::EING_DOUBLE, 0, 0, 0, CWerte::STATUS_VORSCHLAG, 92, 10.0, 1200.0);
  m_Zeta2.Init(1220, 0, 85, 0x09, CWerte::EING_DOUBLE, 0, 0, 0, CWerte::STATUS_VORSCHLAG, 92, 10.0, 1200.0);
}

CAbluftVentil::CAbluftVentil(const CAbluftVentil& other) : CQUARNBase() { *this = other; }

// Copies the inputs, diameters and structure pointer, but neither m_Liste nor m_nLetzterZustand:
// the target keeps its own results, and a copy-constructed valve starts with empty lists and state
// -1.
CAbluftVentil& CAbluftVentil::operator=(const CAbluftVentil& o) {
  if (this == &o) return *this;
  m_nEingabeStatus = o.m_nEingabeStatus;
  m_V = o.m_V;
  m_Tl = o.m_Tl;
  m_Bezeichnung1 = o.m_Bezeichnung1;
  m_Bezeichnung2 = o.m_Bezeichnung2;
  m_Zeta1 = o.m_Zeta1;
  m_Zeta2 = o.m_Zeta2;
  m_bListe1 = o.m_bListe1;
  m_bListe2 = o.m_bListe2;
  m_bZweites = o.m_bZweites;
  m_pAufBau = o.m_pAufBau;
  m_dD1 = o.m_dD1;
  m_dD2 = o.m_dD2;
  return *this;
}

// Compares inputs only. Diameters, m_pAufBau, the input status and the results do not count, so
// two valves that differ in m_dD1 alone are equal.
bool CAbluftVentil::operator==(const CAbluftVentil& o) const {
  return m_V.m_dWert == o.m_V.m_dWert && m_Tl.m_dWert == o.m_Tl.m_dWert && m_Zeta1.m_dWert == o.m_Zeta1.m_dWert &&
         m_Zeta2.m_dWert == o.m_Zeta2.m_dWert && m_Bezeichnung1.m_strWert == o.m_Bezeichnung1.m_strWert &&
         m_Bezeichnung2.m_strWert == o.m_Bezeichnung2.m_strWert && m_bZweites == o.m_bZweites &&
         m_bListe1 == o.m_bListe1 && m_bListe2 == o.m_bListe2;
}

const std::string& CAbluftVentil::fnGetTopic() const {
  static const std::string topic = "ABLVTL";
  return topic;
}

// Volume flow and temperature go back to the profile entry, the coefficients to their lower limit.
// For another value, such as a designation, w stays null and nothing changes.
void CAbluftVentil::fnGetVorschlag(CWerte* wert) {
  CWDouble* w = nullptr;
  if (wert == &m_V)
    (w = &m_V)->m_dWert = Profil("Vol", "40.0");
  else if (wert == &m_Tl)
    (w = &m_Tl)->m_dWert = Profil("TL", "15.0");
  else if (wert == &m_Zeta1)
    (w = &m_Zeta1)->m_dWert = m_Zeta1.m_dMin;
  else if (wert == &m_Zeta2)
    (w = &m_Zeta2)->m_dWert = m_Zeta2.m_dMin;
  if (w != nullptr) w->m_nStatus = CWerte::STATUS_VORSCHLAG;
}

int CAbluftVentil::fnWechselEingabe(CWerte* wert) {
  if (wert != &m_V && wert != &m_Tl && wert != &m_Zeta1 && wert != &m_Zeta2) return 0;
  wert->m_nStatus = CWerte::STATUS_BENUTZER;
  return 1;
}

int CAbluftVentil::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  int flag = 0;
  std::string text;
  auto pruefe = [&](CWerte& w) {
    std::string m;
    w.CheckLimits(m, fehler, &flag);
    text += m;
  };
  pruefe(m_V);
  pruefe(m_Tl);
  pruefe(m_Zeta1);
  if (m_bZweites != 0) pruefe(m_Zeta2);
  // A valve needs a connection diameter: without one its velocity has no meaning.
  if (!(m_dD1 > 0.0) || (m_bZweites != 0 && !(m_dD2 > 0.0))) {
    // The negated comparisons above also catch a NaN diameter, which a plain test for d <= 0 would
    // let through.
    flag = 1;
    text += LoadString(18801) + "\r\n";
  }
  m_nEingabeStatus = flag != 0 ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
  if (meldung != nullptr) *meldung = text;
  return flag;
}

CNebWerte* CAbluftVentil::GetErgebnis(int liste, int index) const {
  if (liste < 1 || liste > 4) return nullptr;
  return NebWerteAt(m_Liste[liste - 1], index);
}

// Reads lists 1 and 3, which Berechne fills while ANSCHLUSS_MEHRFACH_FALL is zero; results of the
// other case, in lists 2 and 4, do not enter.
double CAbluftVentil::GetErgebnisSumme(int zweites) const {
  if (m_Liste[0].IsEmpty()) return 0.0;
  const CNebWerte* r = GetErgebnis(zweites != 0 ? 3 : 1, 0);
  return r != nullptr ? r->m_dPE + r->m_dPNL : 0.0;
}

// Index -1 starts afresh with one record per list as state 0. An index above the last state
// lengthens the lists up to it; any other index leaves the lists as they are, and the run
// overwrites the last state's record. After -1, a call with 0 thus reuses record 0, and a call
// with 1 appends record 1.
void CAbluftVentil::Berechne(CAbgasZustand& g, double flaeche, int /*code*/, int index) {
  if (index == -1) {
    for (CObjektArray& l : m_Liste) {
      l.DeleteAll();
      AddNebWerte(l);
    }
    m_nLetzterZustand = 0;
  } else if (index > m_nLetzterZustand) {
    m_nLetzterZustand = index;
    for (CObjektArray& l : m_Liste) {
      while (l.GetSize() <= index) AddNebWerte(l);
      l.ReplaceAt(index, std::make_unique<CNebWerte>());
    }
  }
  const bool a = g.m_nAnschlussWerte[ANSCHLUSS_MEHRFACH_FALL] != 0;
  if (CNebWerte* r = GetErgebnis(a ? 2 : 1, m_nLetzterZustand))
    BerechneDruckverlust(*r, g, m_dD1, m_Zeta1.m_dWert, flaeche);
  if (m_bZweites != 0) {
    if (CNebWerte* r = GetErgebnis(a ? 4 : 3, m_nLetzterZustand))
      BerechneDruckverlust(*r, g, m_dD2, m_Zeta2.m_dWert, flaeche);
  }
}

void CAbluftVentil::BerechneDruckverlust(CNebWerte& r, CAbgasZustand& g, double d, double zeta, double flaeche) {
  const int variante = g.m_nAnschlussWerte[ANSCHLUSS_MEHRFACH_FALL] != 0 ? 1 : 0;
  CGasBlock& gas = g.Gas(variante);
  const CGrunddaten& gd = m_pAufBau != nullptr ? m_pAufBau->GetGrunddaten() : CAufBauE::GetStandardGrunddaten();
  const double pL = gd.GetLuftdruck();
  const double rL = gd.GetRL();
  const double sE = gd.GetSE();
  const double tL = m_Tl.m_dWert;
  const double mg = g.m_dMassenstrom;
  const double rhoL = pL / (rL * phys::Kelvin(tL));
  const double m = rhoL * m_V.m_dWert / 3600.0;
  r.m_dMNL = m;
  // A valve without a connection diameter (free entry) has no velocity and no own loss; its
  // check reports the missing diameter.
  const double v = d > 0.0 ? m / (d * d * phys::kPi / 4.0) / rhoL : 0.0;
  // The density cancels out of v: 40 m³/h through d = 0.1 m is 0.01111 m³/s over 0.00785 m², about
  // 1.41 m/s. The loss grows with the square of that.
  r.m_dPE = sE * zeta * rhoL * v * v / 2.0;
  const double cpL = CpLuft(tL);
  r.m_dCp = cpL;
  const GasLuftMischung mix = MischeAbgasMitLuft(gas, mg, m, cpL, tL, rL);
  r.m_dT = mix.t;
  r.m_dH2O = mix.h2o;
  r.m_dCO2 = mix.co2;
  // The valve's mixture takes the mass-weighted gas constant of flue gas and air.
  r.m_dR = (gas.m_dR * mg + phys::kGasConstantAir * m) / (m + mg);
  r.m_dRho = pL / (r.m_dR * phys::Kelvin(r.m_dT));
  r.m_dW = flaeche > 0.0 ? (m + mg) / (flaeche * r.m_dRho) : 0.0;
  CZeta temp;
  temp.m_Eintrag[0].m_Winkel.m_dWert = 90.0;
  r.m_dZeta = temp.BerechneAbzweigZeta(0, 1.0, 1.0, m, m + mg, 90.0);
  const double p = (1.0 + r.m_dZeta) * r.m_dRho * r.m_dW * r.m_dW / 2.0;
  // sE scales only a loss. A branch coefficient below -1 makes p negative, a gain that is entered
  // as it is: with sE = 1.5, 4 Pa becomes 6 Pa but -4 Pa stays -4 Pa.
  r.m_dPNL = p > 0.0 ? sE * p : p;
  // f and faktor need the CO2 content and m_dF from before the mixing, so they are worked out
  // before gas is overwritten. The test below keeps faktor from dividing by zero.
  const double f = gas.m_dCO2 * gas.m_dF + 1.0;
  const double mm = mg / f + m;
  if (r.m_dCO2 != 0.0 && mm != 0.0) {
    const double faktor = gas.m_dCO2 * mg / f / mm / r.m_dCO2;
    gas.m_dC *= faktor;
    gas.m_dD *= faktor;
    gas.m_dE *= faktor;
    gas.m_dF *= faktor;
  }
  gas.m_dT = r.m_dT;
  gas.m_dCp = cpL;
  gas.m_dCO2 = r.m_dCO2;
  gas.m_dH2O = r.m_dH2O;
  gas.m_dR = r.m_dR;
  g.m_dMassenstrom = mg + m;
}

void CAbluftVentil::Serialize(plat::Archive& ar) {
  for (CWerte* w : std::initializer_list<CWerte*>{&m_V, &m_Tl, &m_Bezeichnung1, &m_Bezeichnung2, &m_Zeta1, &m_Zeta2})
    w->Serialize(ar);
  std::int32_t n = m_Liste[0].GetSize();
  LiesOderSchreib(ar, n);
  LiesOderSchreib(ar, m_bListe1);
  LiesOderSchreib(ar, m_bListe2);
  LiesOderSchreib(ar, m_bZweites);
  LiesOderSchreib(ar, m_nLetzterZustand);
  LiesOderSchreib(ar, m_dD1);
  LiesOderSchreib(ar, m_dD2);
  // The product is formed in 64 bits and cannot overflow: n = 10 asks for 4000 remaining bytes.
  // The test comes before DeleteAll, so a bad count throws with the old records still in place.
  if (ar.IsLoading()) {
    // Four records of at least 100 bytes per state: a larger count cannot be in the file.
    if (n < 0 || static_cast<std::uint64_t>(n) * 4 * 100 > ar.Remaining())
      throw plat::ArchiveError(plat::ArchiveError::Kind::BadData, ar.GetFileName(), ar.Position(),
                               "Ungültige Anzahl von Abluftventil-Ergebnissen");
    for (CObjektArray& l : m_Liste) l.DeleteAll();
    for (int i = 0; i < n; ++i)
      for (CObjektArray& l : m_Liste) NebWerteAt(l, AddNebWerte(l))->Serialize(ar);
  } else {
    for (int i = 0; i < n; ++i) {
      for (CObjektArray& l : m_Liste) {
        // A list without a record for this state writes an empty one, because the loading branch
        // expects exactly four records per state.
        CNebWerte leer;
        CNebWerte* r = NebWerteAt(l, i);
        (r != nullptr ? r : &leer)->Serialize(ar);
      }
    }
  }
  if (DokumentVersionAb(ar, 59)) LiesOderSchreib(ar, m_nEingabeStatus);
}
