// The heat generator per operating state: working values from the firing data, the gas state
// handed to the chain, the draught balance and the mass-flow iteration.
#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_room.h"
#include "calc/installation_structure.h"
#include "foundation/fuel_list.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "platform/profile/profile.h"

namespace {
constexpr int BZ_MAXZUG = 0x80;      // maximum-draught pass
constexpr int BZ_SAUGER = 0x40;      // fan pre-calculation pass
constexpr int kDqAnzahlWaerme = 79;  // document query: number of heat generators
constexpr double kRuhendUntergrenze = 2e-9;  // least air flow through an idle appliance, "zero" [kg/s]
}  // namespace

double CWaerme::GetMassenstrom(int last) const {
  if (last & BZ_TEILLAST) return m_MTL.m_dWert;
  if (last & BZ_VOLLLAST) return m_Einstellwert.m_nWert ? m_MEW.m_dWert : m_MVL.m_dWert;
  return 0.0;
}

// --- fuel tests ----------------------------------------------------------------------------------

bool CWaerme::CheckBrennstoffArt2() const {
  const int n = GetBrennstoffNummer();
  return n == 0 || (n >= 10 && n <= 13);
}

bool CWaerme::CheckBrennstoffArt() const {
  const int n = GetBrennstoffNummer();
  if (n == 0 || n == 2 || n == 4) return false;
  if (n >= 6 && n <= 10) return m_Kategorie.m_nWert != 1;
  return true;
}

int CWaerme::GetFeuerstaettenKategorie() const {
  const int n = GetBrennstoffNummer();
  const int k = m_Kategorie.m_nWert;
  if (n > 16 || n < 0) return 99;
  if (n == 0 || n == 2 || n == 4) return k == 0 ? 10 : 99;
  if (n == 1 || n == 3 || n == 5) return k >= 0 && k <= 5 ? 4 + k : 99;
  if (n >= 6 && n <= 10) return k == 0 ? 3 : 99;
  // Fuel numbers 11 to 16: kind 0 and kind 1 are both category 1 (a string id is no category).
  return k == 0 || k == 1 ? 1 : 99;
}

// --- draught relations ---------------------------------------------------------------------------

double CWaerme::BerechneCO2Betrieb(int last) const {
  if (!m_bInBetrieb) return 0.0;
  const double co2 = last == LAST_TEILLAST ? m_CO2TL.m_dWert : m_CO2EW.m_dWert;
  const double mLast = last == LAST_TEILLAST ? m_MTL.m_dWert : m_MEW.m_dWert;
  const CBrennstoff* b = Brennstoff();
  const bool gilt = (m_nBrennstoff >= 1 && m_nBrennstoff <= 9) || m_Kategorie.m_nWert >= 2;
  if (!gilt || b == nullptr || mLast <= 0.0 || co2 <= 0.0 || b->FM1 == 0.0) return co2;
  const double f = m_MAktuell.m_dWert / mLast;
  return 1.0 / (b->FM2 * (f - 1) / b->FM1 + f / co2);
}

const CWRZKennlinieFaktoren* CWaerme::KurvenSatz(int last, bool temperatur) const {
  // Curves entered freely have no kind (-1) but are curves all the same.
  if (m_Kennlinie.m_Art.m_nWert < 0 && m_FreieKennlinie.m_nWert == 0) return nullptr;
  if (!m_bInBetrieb) return &m_Kennlinie.m_Satz[CWRZKennlinie::SATZ_AUS];
  // While the set value is on it is the operating point, so the part-load draught follows it; the
  // part-load temperature curve stays the part-load one.
  if (last == LAST_TEILLAST)
    return &m_Kennlinie.m_Satz[temperatur || !m_Einstellwert.m_nWert ? CWRZKennlinie::SATZ_TEILLAST
                                                                     : CWRZKennlinie::SATZ_EINSTELLWERT];
  if (last == LAST_BETRIEB)
    return &m_Kennlinie
                .m_Satz[m_Einstellwert.m_nWert ? CWRZKennlinie::SATZ_EINSTELLWERT : CWRZKennlinie::SATZ_VOLLLAST];
  return nullptr;
}

double CWaerme::GetKennlinienWert(int last, int beharrung, double m, double mRef) const {
  const CWRZKennlinieFaktoren* satz = KurvenSatz(last, true);
  if (satz == nullptr || mRef <= 0.0) return last == LAST_TEILLAST ? m_TwTL.m_dWert : m_TwEW.m_dWert;
  return std::min(satz->Temperatur(m / mRef, beharrung != 0), 1500.0);
}

void CWaerme::GetFoerderdruckFaktoren(int last, std::array<double, 5>& b, double& mRef) const {
  b = {};
  const bool teil = last == LAST_TEILLAST && !m_Einstellwert.m_nWert;
  mRef = !m_bInBetrieb ? m_MEW.m_dWert : teil ? m_MTL.m_dWert : m_Einstellwert.m_nWert ? m_MEW.m_dWert : m_MVL.m_dWert;
  if (const CWRZKennlinieFaktoren* satz = KurvenSatz(last, false)) {
    for (std::size_t i = 0; i < 5; ++i) b[i] = satz->m_B[i].m_dWert;
    return;
  }
  // Without characteristic curves the required draught of a load is constant.
  if (!m_bInBetrieb) return;
  b[0] = teil ? m_PwTL.m_dWert : m_Einstellwert.m_nWert ? m_PwEW.m_dWert : m_PwVL.m_dWert;
}

double CWaerme::GetFoerderdruckKurve(int last, int nenn, double m) const {
  if (nenn && m_PwuFlag) {
    if (last == LAST_TEILLAST) return m_PwTL.m_dWert;
    return m_Einstellwert.m_nWert ? m_PwEW.m_dWert : m_PwVL.m_dWert;
  }
  std::array<double, 5> b{};
  double mRef = 0.0;
  GetFoerderdruckFaktoren(last, b, mRef);
  if (m <= 0.0) m = m_MAktuell.m_dWert;
  const double x = nenn ? 1.0 : (mRef > 0.0 ? m / mRef : 0.0);
  const double x2 = x * x;
  return b[0] + b[1] * x + b[2] * x2 + b[3] * x2 * x + b[4] * x2 * x2;
}

bool CWaerme::LastAusFoerderdruck(int last, double p, double& m) const {
  std::array<double, 5> b{};
  double mRef = 0.0;
  GetFoerderdruckFaktoren(last, b, mRef);
  if (std::all_of(b.begin(), b.end(), [](double v) { return v == 0.0; }) || mRef <= 0.0) return false;
  auto f = [&b, p](double x) {
    const double x2 = x * x;
    return b[0] + b[1] * x + b[2] * x2 + b[3] * x2 * x + b[4] * x2 * x2 - p;
  };
  if (b[0] == 0.0 && b[1] == 0.0 && b[3] == 0.0 && b[4] == 0.0 && p > 0.0) {
    if (b[2] <= 0.0) return false;
    m = std::sqrt(p / b[2]) * mRef;
    return true;
  }
  double x0 = m / mRef, x1 = x0 + 0.1;
  double f0 = f(x0), f1 = f(x1);
  for (int i = 0; i < 100; ++i) {
    if (std::fabs(f1) < 0.01) {
      const double r = x1 * mRef;
      if (!(r > 0.0) || !std::isfinite(r)) return false;
      m = r;
      return true;
    }
    if (f1 == f0) return false;  // a flat curve has no inverse here
    const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
    x0 = x1;
    f0 = f1;
    x1 = x2;
    f1 = f(x1);
  }
  return false;
}

double CWaerme::PruefeFoerderdruck(int index, int last, double x) {
  if (index < 0 || index >= static_cast<int>(m_ZustaendeOhne.size())) return 0.0;
  CZustand& r = m_ZustaendeOhne[static_cast<std::size_t>(index)];
  double p = 0.0;
  if (last & BZ_VOLLLAST)
    p = m_Einstellwert.m_nWert ? m_PwuEW.m_dWert : m_PwuVL.m_dWert;
  else if (last & BZ_TEILLAST)
    p = m_PwuTL.m_dWert;
  const double d = x - p;
  if (d >= 0) {
    r.defizit = 0.0;
    return p;
  }
  if (p > 0 && d >= -p) {
    r.defizit = -d;
    return x;
  }
  r.defizit = p;
  return 0.0;
}

double CWaerme::GetFoerderdruckDefizit(int flags) const {
  for (const CZustand& r : m_ZustaendeOhne)
    if ((r.flags & flags & ~BZ_MAXZUG) != 0) return r.defizit;
  return 0.0;
}

bool CWaerme::IsUnterdruck() const { return m_PwVL.m_dWert >= 0 || (m_Teillast.m_nWert && m_PwTL.m_dWert >= 0); }

int CWaerme::GetKleinsteAbweichung() const {
  int best = -1;
  double kleinste = 99999999.0;
  for (std::size_t i = 0; i < m_Residuen.size(); ++i) {
    if (std::fabs(m_Residuen[i]) < kleinste) {
      kleinste = std::fabs(m_Residuen[i]);
      best = static_cast<int>(i);
    }
  }
  return best;
}

int CWaerme::WaehleBestenWert(int leeren) {
  const int best = GetKleinsteAbweichung();
  if (best >= 0 && static_cast<std::size_t>(best) < m_Massenstroeme.size())
    m_MIteration = m_Massenstroeme[static_cast<std::size_t>(best)];
  if (leeren) {
    m_Residuen.clear();
    m_Massenstroeme.clear();
  }
  return best;
}

void CWaerme::ResetBetriebszustand(int index) {
  if (index < 0 || index >= static_cast<int>(m_ZustaendeOhne.size())) return;
  m_ZustaendeOhne[static_cast<std::size_t>(index)].besuche = 0;
  m_ZustaendeMit[static_cast<std::size_t>(index)].besuche = 0;
  m_nErsterSchritt = 0;
  m_dVorherM = 0.0;
}

// --- operating-state records --------------------------------------------------------------------

void CWaerme::SichereZustaende(std::int16_t index) {
  if (index < 0 || index > m_LetzterZustand) {
    // Read once per new state: the balance of every pass asks for it.
    m_nPwuModus = plat::GetProfileInt("WRZ", "PwuModus", 0) != 0 ? 1 : 0;
  }
  if (index < 0) {
    m_MAktuell.m_dWert = 0.0;
    m_dVorherM = m_dVorherPz = m_dVorherE = 0.0;
    // A run adds a state per stage and appliance; room for them spares copying the records.
    for (std::vector<CZustand>* liste : {&m_ZustaendeOhne, &m_ZustaendeMit}) {
      liste->clear();
      liste->reserve(16);
      liste->emplace_back();
    }
    m_LetzterZustand = 0;
    m_Residuen.clear();
    m_Massenstroeme.clear();
  } else if (index > m_LetzterZustand) {
    m_LetzterZustand = index;
    m_MAktuell.m_dWert = 0.0;
    m_nErsterSchritt = 0;
    m_dVorherM = m_dVorherPz = m_dVorherE = 0.0;
    m_ZustaendeOhne.resize(static_cast<std::size_t>(index) + 1);
    m_ZustaendeMit.resize(static_cast<std::size_t>(index) + 1);
    m_Residuen.clear();
    m_Massenstroeme.clear();
  }
}

void CWaerme::SetzeMassenstrom(std::int16_t index, double m) {
  if (index < 0 || index >= static_cast<int>(m_ZustaendeOhne.size())) return;
  m_ZustaendeOhne[static_cast<std::size_t>(index)].rechnen.m_dMassenstrom = m;
  m_ZustaendeMit[static_cast<std::size_t>(index)].rechnen.m_dMassenstrom = m;
}

bool CWaerme::MitStroemSicherung() const {
  // Atmospheric gas appliances (fuel numbers 1, 3, 5) of an entered single occupancy without a
  // secondary-air device or an exhaust-air admixture, unless switched off in the settings.
  if (!HatFeuerungsdaten() || Dokument().IstMehrfach()) return false;
  const int n = GetBrennstoffNummer();
  if (n != 1 && n != 3 && n != 5) return false;
  if (m_pAufBau != nullptr && (m_pAufBau->m_Nebenluft.m_nWert != 0 || m_pAufBau->m_AbgasAbluft.m_nWert != 0))
    return false;
  return plat::GetProfileInt("Wrz", "StroemSicherung", 1) != 0;
}

void CWaerme::EntferneLetztenZustand() {
  if (MitStroemSicherung()) m_StroemSicherung.EntferneLetztenZustand();
  if (m_ZustaendeOhne.empty()) return;
  m_ZustaendeOhne.pop_back();
  m_ZustaendeMit.pop_back();
  m_LetzterZustand = static_cast<std::int16_t>(m_ZustaendeOhne.size()) - 1;
}

int CWaerme::EntferneZustand(int n) {
  if (n < 0 || n >= static_cast<int>(m_ZustaendeOhne.size())) return n;
  if (MitStroemSicherung()) m_StroemSicherung.EntferneZustand(n);
  m_ZustaendeOhne.erase(m_ZustaendeOhne.begin() + n);
  m_ZustaendeMit.erase(m_ZustaendeMit.begin() + n);
  m_LetzterZustand = static_cast<std::int16_t>(m_ZustaendeOhne.size()) - 1;
  return n;
}

void CWaerme::LadeBetriebswerte(std::int16_t flags, CZustand& z) {
  const bool mehrfach = Dokument().IstMehrfach();
  m_nBrennstoff = m_Brennstoff.m_nWert;
  if (m_Flaeche.m_dWert <= 0.0 && m_Dh.m_dWert > 0.0) m_dStutzenD = m_Dh.m_dWert;
  // The state's first visit starts the iteration: from the set value of an appliance in
  // operation, else from the mass flow the driver remembered (its load's flow before a stage).
  auto starteIteration = [this](double mLast, bool vorrangLast) {
    if (m_dVorherM != 0.0) return;
    m_MAktuell.m_dWert = (m_bInBetrieb && vorrangLast) || !(m_MIteration > 0.0) ? mLast : m_MIteration;
    m_nErsterSchritt = 0;
    m_bStopp = 0;
    m_dSchritt = 1e-7;
  };
  // The temperature condition reads the curves with thermal steady state.
  const int beharrung = mehrfach && QueryDocumentFact(DQ_TEMPERATURBEDINGUNG) != 0 ? 1 : 0;
  const bool raumluftunabhaengig = m_pAufBau != nullptr && m_pAufBau->m_Zuluft.m_nWert != 0;
  auto kurvenTemperatur = [&](int last, double mRef) {
    if (m_bInBetrieb || !raumluftunabhaengig) return GetKennlinienWert(last, beharrung, m_dMassenstrom, mRef);
    // Air drawn through an idle appliance from the air side has the air side's temperature.
    double t = 0.0;
    if (QueryDocumentDouble(76, t, beharrung ? 1 : 2)) return t;
    return GetKennlinienWert(last, beharrung, m_dMassenstrom, mRef);
  };
  const bool teillast = (flags & BZ_TEILLAST) != 0 && m_Teillast.m_nWert && !m_Einstellwert.m_nWert;
  if (!teillast) {
    if (m_Einstellwert.m_nWert) {
      // Proposed set values follow the set-value output between part and full load.
      auto ew = [this](CWDouble& e, const CWDouble& tl, const CWDouble& vl) {
        if (e.m_nStatus != CWerte::STATUS_BENUTZER) e.m_dWert = InterpoliereEinstellwert(tl.m_dWert, vl.m_dWert);
      };
      ew(m_MEW, m_MTL, m_MVL);
      ew(m_CO2EW, m_CO2TL, m_CO2VL);
      ew(m_TwEW, m_TwTL, m_TwVL);
      ew(m_PwEW, m_PwTL, m_PwVL);
      ew(m_PwuEW, m_PwuTL, m_PwuVL);
    } else {
      for (auto [e, v] : {std::pair{&m_QnEW, &m_QnVL},
                          {&m_QfEW, &m_QfVL},
                          {&m_EtaEW, &m_EtaVL},
                          {&m_VolEW, &m_VolVL},
                          {&m_O2EW, &m_O2VL},
                          {&m_MEW, &m_MVL},
                          {&m_CO2EW, &m_CO2VL},
                          {&m_TwEW, &m_TwVL},
                          {&m_PwEW, &m_PwVL},
                          {&m_PwuEW, &m_PwuVL}})
        e->m_dWert = v->m_dWert;
    }
    z.mNenn = m_MEW.m_dWert;
    z.tBezug = m_TwEW.m_dWert;
    z.co2Bezug = m_CO2EW.m_dWert;
    m_dMassenstrom = m_MEW.m_dWert;
    m_dAbgasTemp = m_TwEW.m_dWert;
    m_dCO2 = m_CO2EW.m_dWert;
    if (mehrfach) {
      starteIteration(m_MEW.m_dWert, m_Einstellwert.m_nWert != 0);
      m_dMassenstrom = m_MAktuell.m_dWert;
      m_dAbgasTemp = kurvenTemperatur(LAST_BETRIEB, m_MEW.m_dWert);
      m_dCO2 = BerechneCO2Betrieb(LAST_BETRIEB);
    }
    if ((flags & BZ_SAUGER) && !m_Einstellwert.m_nWert && CheckBrennstoffArt2()) {
      // The fan is sized with the appliance at a fifth of its full load.
      m_dMassenstrom = 0.2 * m_MVL.m_dWert;
      if (m_nStrukturArt != 1) {
        m_dAbgasTemp = std::max(0.2 * m_TwVL.m_dWert, 80.0);
        m_dCO2 = m_CO2VL.m_dWert;
      }
    }
    if (flags & BZ_MAXZUG)
      m_dPw = m_PwuFlag ? -m_PfMaxVL.m_dWert : m_PfMaxVL.m_dWert;
    else
      m_dPw = m_PwEW.m_dWert;
  } else {
    z.mNenn = m_MTL.m_dWert;
    z.tBezug = m_TwTL.m_dWert;
    z.co2Bezug = m_CO2VL.m_dWert;
    m_dMassenstrom = m_MTL.m_dWert;
    m_dAbgasTemp = m_TwTL.m_dWert;
    m_dCO2 = m_CO2TL.m_dWert;
    if (mehrfach) {
      starteIteration(m_MTL.m_dWert, true);
      m_dMassenstrom = m_MAktuell.m_dWert;
      m_dAbgasTemp = kurvenTemperatur(LAST_TEILLAST, m_MTL.m_dWert);
      m_dCO2 = BerechneCO2Betrieb(LAST_TEILLAST);
    }
    if (flags & BZ_MAXZUG)
      m_dPw = m_PwuFlag ? -m_PfMaxTL.m_dWert : m_PfMaxTL.m_dWert;
    else
      m_dPw = m_PwTL.m_dWert;
  }
  // Combustion air: β of the nominal flow, plus whatever flows beyond it.
  const double beta = m_LuftVerhaeltnis.m_dWert > 0.0 ? m_LuftVerhaeltnis.m_dWert : 1.0;
  const double m = m_dMassenstrom;
  if (!m_bInBetrieb)
    m_dLuftMassenstrom = m;
  else
    m_dLuftMassenstrom = m >= z.mNenn ? (m - z.mNenn) + beta * z.mNenn : beta * m;
}

CAbgasZustand* CWaerme::Berechnen(const CAbgasZustand*, std::int16_t flags, std::int16_t index, const CAbgasZustand*,
                                  int aufruf) {
  if (HatFeuerungsdaten() && (flags & BZ_TEILLAST) && !m_Teillast.m_nWert)
    flags = static_cast<std::int16_t>((flags & ~BZ_TEILLAST) | BZ_VOLLLAST);
  m_Zustand = CAbgasZustand();
  BerechneStutzenUebergang();
  SichereZustaende(index);
  const std::size_t zi = index < 0 ? 0 : static_cast<std::size_t>(index);
  const bool mehrfach = Dokument().IstMehrfach();
  // A multiple occupancy calculates one variant per pass: the temperature condition works on the
  // records with thermal steady state, the pressure condition on those without.
  const bool mitListe = mehrfach && QueryDocumentFact(DQ_TEMPERATURBEDINGUNG) != 0;
  if (mehrfach) {
    m_Zustand.m_nAnschlussWerte[ANSCHLUSS_MEHRFACH_FALL] = mitListe ? 1 : 0;
    // A shut-off appliance (closed flap, or shut off by the driver) passes no gas at all.
    const bool klappeZu = !m_bInBetrieb && QueryDocumentFact(63, CDokumentAbfrage::Arg(this)) != 0;
    if (klappeZu || m_bAbgesperrt) {
      for (std::vector<CZustand>* liste : {&m_ZustaendeOhne, &m_ZustaendeMit}) {
        CZustand& r = (*liste)[std::min(zi, liste->size() - 1)];
        r.inBetrieb = 0;
        r.rechnen.m_dMassenstrom = 0.0;
      }
      m_dMassenstrom = m_dLuftMassenstrom = 0.0;
      m_Zustand.m_nAnschlussWerte[ANSCHLUSS_IN_BETRIEB] = 0;
      if (m_bAbgesperrt) m_Zustand.m_nAnschlussWerte[ANSCHLUSS_KEIN_DURCHFLUSS] = 1;
      return &m_Zustand;
    }
  }
  std::vector<CZustand>& zustaende = mitListe ? m_ZustaendeMit : m_ZustaendeOhne;
  CZustand& z = zustaende[std::min(zi, zustaende.size() - 1)];
  if (HatFeuerungsdaten()) LadeBetriebswerte(flags, z);

  CGrunddaten* gd = m_pAufBau != nullptr ? &m_pAufBau->GetGrunddaten() : nullptr;
  m_Stoff.m_pGrunddaten = gd;
  const CGrunddaten& g = m_Stoff.Grunddaten();
  const CBrennstoff* b = BrennstoffListe.Get(m_nBrennstoff);
  // A fuel that is not loaded leaves no solution.
  if (b == nullptr)
    throw NoSolutionError(GetRuntimeClassName(), "Betriebszustand " + std::to_string(index),
                          "Brennstoff " + std::to_string(m_nBrennstoff) + " ist nicht geladen");

  const bool inBetrieb = m_bInBetrieb != 0 && (flags & (BZ_VOLLLAST | BZ_TEILLAST)) != 0;
  // An idle appliance of a multiple occupancy passes air at the mass flow its balance asks for.
  const double m = inBetrieb || (mehrfach && aufruf == 0) ? m_dMassenstrom : 0.0;
  for (int variante : {1, 0}) {
    CGasBlock& blk = m_Zustand.Gas(variante);
    m_Stoff.m_nFeuchte = CStoff::TROCKEN;
    blk.m_dCO2 = m_dCO2;
    blk.m_dH2O = inBetrieb || !mehrfach ? m_Stoff.BerechneWasserdampf(m_nBrennstoff, m_dCO2) : phys::kAirWaterVapour;
    blk.m_dR = m_Stoff.BerechneGaskonstante(m_nBrennstoff, m_dCO2);
    blk.m_dT = m_dAbgasTemp;
    blk.m_dC = b->FC0;
    blk.m_dD = b->FC1;
    blk.m_dE = b->FC2;
    blk.m_dF = b->FC3;
    blk.m_dCp = m_Stoff.BerechneCp(m_dAbgasTemp, m_dCO2, b->FC0, b->FC1, b->FC2, b->FC3);
    blk.m_dKondMassenstrom = m;
    double tLuft = 0.0;
    if (QueryDocumentDouble(DQ_LUFTTEMPERATUR, tLuft, variante ? 1 : 2)) blk.m_dLuftTemp = tLuft;
  }
  m_Zustand.m_pSKopf = Dokument().SKopf();
  m_Zustand.m_bVarianteA = 1;
  m_Zustand.m_bVarianteB = 1;
  m_Zustand.m_bIteration = 0;
  m_Zustand.m_nBrennstoff = m_nBrennstoff;
  m_Zustand.m_nFeuchte = CStoff::TROCKEN;
  m_Zustand.m_dQuerschnitt = GetEintrittsQuerschnitt();
  m_Zustand.m_dMassenstrom = m;
  m_Zustand.m_dLuftMassenstrom = inBetrieb ? m_dLuftMassenstrom : m;
  m_Zustand.m_dWrzWerte[WRZ_TU_B] = g.GetLufttemperatur();
  m_Zustand.m_dWrzWerte[WRZ_RHO_LUFT] = g.GetLuftdichte();
  m_Zustand.m_nAnschlussWerte[ANSCHLUSS_IN_BETRIEB] = inBetrieb ? 1 : 0;
  // The required pressure the chain accumulates and the chimney top judges starts with the
  // appliance's own draught requirement.
  const double pw = HatFeuerungsdaten() ? m_dPw : 0.0;
  m_Zustand.DruckBedarf() = pw;
  m_Zustand.Pruef(CAbgasZustand::PR_DRUCK_SUMME) = pw;

  // The state records keep what the heat generator delivered: the flue gas at the connector
  // outlet with its density and velocity, which the report shows and the open fireplace's draught
  // requirement reads.
  const bool nass = m_pAufBau != nullptr && m_pAufBau->IstNassbetrieb();
  const double flaeche = GetEintrittsQuerschnitt();
  for (std::vector<CZustand>* liste : {&m_ZustaendeOhne, &m_ZustaendeMit}) {
    CZustand& r = (*liste)[std::min(zi, liste->size() - 1)];
    const CGasBlock& blk = m_Zustand.Gas(liste == &m_ZustaendeMit ? 1 : 0);
    CRechnen& st = r.rechnen;
    st.m_pGrunddaten = gd;
    st.m_dMassenstrom = m;
    st.m_dLuftMassenstrom = m_Zustand.m_dLuftMassenstrom;
    st.m_dCO2 = m_dCO2;
    st.m_TEintritt.m_dWert = m_dAbgasTemp;
    st.m_H2O.m_dWert = blk.m_dH2O;
    st.BerechneTaupunkt();
    st.SetzeAusStofftabelle(m_nBrennstoff);
    st.m_nFeuchte = nass && st.m_Taupunkt.m_dWert > (mehrfach ? 0.0 : m_dAbgasTemp) ? CStoff::NASS : CStoff::TROCKEN;
    st.m_R.m_dWert = blk.m_dR;
    st.BerechneDichte(m_dAbgasTemp);
    st.m_W.m_dWert = flaeche > 0.0 && st.m_Rho.m_dWert > 0.0 ? m / flaeche / st.m_Rho.m_dWert : 0.0;
    st.m_Cp.m_dWert = blk.m_dCp;
    r.pw = pw;
    r.inBetrieb = inBetrieb ? 1 : 0;
    r.flags = flags;
  }
  z.rechnen.GetBezeichnung(flags);
  {
    // The connector's own loss counts toward the demand on the chimney (first list's record).
    CZustand& r = m_ZustaendeOhne[std::min(zi, m_ZustaendeOhne.size() - 1)];
    const CGasBlock& blk = m_Zustand.Gas(0);
    r.rechnen.m_pGrunddaten = gd;
    m_Zustand.DruckBedarf() += BerechneStutzenVerlust(r.rechnen, blk.m_dR, blk.m_dT, m);
  }
  if (MitStroemSicherung()) {
    m_StroemSicherung.SetzeFolgeQuerschnitt(GetEintrittsQuerschnitt());
    m_StroemSicherung.m_pAufBau = m_pAufBau;
    return m_StroemSicherung.Berechnen(&m_Zustand, flags, index, nullptr, aufruf);
  }
  return &m_Zustand;
}

void CWaerme::BerechneAnschlussFormstueck(const CAbgasZustand& g, CZustand& r) {
  r.zeta23B = r.p23B = r.pgB = 0.0;
  // Only an appliance on the branch of a junction carries the fitting the check pass hands it.
  // The values are shown with the intermediate results; the balance takes the junction's loss
  // from the connecting piece that joins the branch, so it is not counted here a second time.
  if (g.m_nAnschlussArt != CAbgasZustand::ANSCHLUSS_ABZWEIG) return;
  double zeta = 0.0;
  if (g.m_Anschluss.m_nTyp == CEinzelWiderstand::TYP_ABZWEIG) {
    CZeta rechner;
    zeta = rechner.BerechneAbzweigZeta(-1, g.m_dAndereFlaeche, g.m_dAnschlussFlaeche, r.rechnen.m_dMassenstrom,
                                       g.m_dAnschlussMassenstrom, g.m_dAnschlussWert);
  } else if (g.m_Anschluss.m_nTyp != CEinzelWiderstand::TYP_LEER) {
    CZeta liste;
    liste.m_Eintrag[0] = g.m_Anschluss;
    liste.BerechneZeta(0);
    zeta = liste.m_Eintrag[0].m_Zeta.m_dWert;
  }
  if (!std::isfinite(zeta)) zeta = 0.0;
  const double dyn = g.m_dAnschlussDichte / 2 * g.m_dAnschlussGeschw * g.m_dAnschlussGeschw;
  r.zeta23B = zeta;
  r.p23B = zeta * dyn;
  // The change of velocity from the connector to the fitting.
  const double rg = r.rechnen.m_R.m_dWert, t = r.rechnen.m_TEintritt.m_dWert;
  const double a = GetEintrittsQuerschnitt();
  const double pL = m_Stoff.m_pGrunddaten != nullptr ? m_Stoff.m_pGrunddaten->GetLuftdruck() : 0.0;
  if (rg > 0.0 && a > 0.0 && pL > 0.0 && g.m_dAnschlussDichte > 0.0) {
    const double rho = pL / (rg * phys::Kelvin(t));
    const double w = r.rechnen.m_dMassenstrom / (a * rho);
    r.pgB = dyn - rho / 2 * w * w;
  }
}

double CWaerme::BilanziereFoerderdruck(CZustand& r, double pw, double pt, double pd, double pb, double pz) {
  const double e = pw + pt + pd + pb;
  r.pGesamt = e;
  r.pz = pz;
  r.pb = pb;
  m_Zustand.DruckBedarf() = e;
  m_Zustand.LuftseitenDruck() = pb;
  return pz - e;
}

double CWaerme::GetRaumZuluftdruck() const {
  if (m_pRaumMF != nullptr) return m_pRaumMF->m_dRaumdruck;
  if (m_pRaum != nullptr) return m_pRaum->m_Foerderdruck.m_dWert;
  return 0.0;
}

void CWaerme::UebernehmeZweigWert(double& wert, int& art, int) {
  wert = GetRaumZuluftdruck();
  art = m_RaumNr.m_nWert;
}

CAbgasZustand* CWaerme::Pruefe(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index, int aufruf) {
  if (ein != nullptr) m_Zustand = *ein;
  m_Zustand.m_nPruefFlags = 1;
  if (!HatFeuerungsdaten() || ein == nullptr || index < 0 || index >= static_cast<int>(m_ZustaendeOhne.size()))
    return &m_Zustand;

  const int n = std::max<int>(1, static_cast<int>(QueryDocumentFact(kDqAnzahlWaerme)));
  const bool pwuModus = m_nPwuModus != 0;
  const int last =
      ((flags & BZ_TEILLAST) && m_Teillast.m_nWert && !m_Einstellwert.m_nWert) ? LAST_TEILLAST : LAST_BETRIEB;
  const bool mitListe = ein->m_nAnschlussWerte[ANSCHLUSS_MEHRFACH_FALL] != 0;
  CZustand& r = (mitListe ? m_ZustaendeMit : m_ZustaendeOhne)[static_cast<std::size_t>(index)];
  if (r.besuche == 0) {
    m_Residuen.clear();
    m_Massenstroeme.clear();
  }
  ++r.besuche;
  r.rueckfall = false;
  if (!m_bInBetrieb && QueryDocumentFact(63, CDokumentAbfrage::Arg(this)) != 0) {
    m_Zustand.m_nPruefFlags &= 1u;
    return &m_Zustand;
  }

  // Draught requirement at the current mass flow; an appliance whose curve asks for no draught
  // at its nominal flow enters the balance with 0 unless the overpressure mode says otherwise.
  double pw = GetFoerderdruckKurve(last, 0);
  const double pw0 = pw;
  r.pwNenn = GetFoerderdruckKurve(last, 1);
  if (!pwuModus && m_bInBetrieb && r.pwNenn < 0) pw = 0.0;
  if (m_bSaugerMassnahme) {
    if (CheckBrennstoffArt()) pw += 20.0;
    m_bStopp = 1;
  }
  r.pw = pw;
  BerechneAnschlussFormstueck(*ein, r);
  // The check pass arrives from the top with the draught the chimney offers and the resistance
  // of the connecting pieces; the appliance adds its own requirement, its connector and the
  // combustion-air supply.
  const double pz = ein->Zug();
  const double pd = ein->DruckBedarf();
  const bool raumluftunabhaengig = m_pAufBau != nullptr && m_pAufBau->m_Zuluft.m_nWert != 0;
  const double pb = raumluftunabhaengig ? ein->LuftseitenDruck() : GetRaumZuluftdruck();
  // The connector into a wider module costs what the calculation pass found for this state.
  const double pt = m_dFolgeQuerschnitt > GetEintrittsQuerschnitt() ? r.rechnen.m_PR.m_dWert : 0.0;
  double rest = BilanziereFoerderdruck(r, pw, pt, pd, pb, pz);
  const double pa = pz - (pt + pd + pb);
  if (m_PwuFlag && m_bInBetrieb) {
    if (rest - r.pwNenn < 0) {
      r.pw = pw0;
      rest = BilanziereFoerderdruck(r, pw0, pt, pd, pb, pz);
      r.nichtMoeglich = true;
    } else if (!pwuModus) {
      r.pw = rest;
      r.pGesamt += rest;
      rest = 0.0;
    }
  }
  const double mR = m_MAktuell.m_dWert;
  r.rechnen.m_dMassenstrom = mR;
  m_Residuen.push_back(rest);
  m_Massenstroeme.push_back(mR);

  // Zero flow is the lower limit of the air an idle appliance lets through: resting at that limit
  // with the draught still short, the appliance is settled (no flow is left to take away).
  const bool ruhtAmRand = !m_bInBetrieb && mR <= kRuhendUntergrenze && rest < 0;
  if (std::fabs(RoundTo(rest, 100)) <= 0.1 || m_bStopp || aufruf != 0 || ruhtAmRand) {
    m_dVorherM = mR;
    m_dVorherPz = r.pz;
    m_dVorherE = r.pGesamt;
    m_nErsterSchritt = 0;
    if (aufruf != 0 && (RoundTo(rest, 100) < 0 || r.nichtMoeglich)) r.rechnen.m_dMassenstrom = 0.0;
    m_Zustand.m_nPruefFlags &= 1u;
    return &m_Zustand;
  }

  double neu;
  if (m_nErsterSchritt <= 0) {
    neu = mR + m_dSchritt;
    if (neu < 0) neu = mR - m_dSchritt;
    m_nErsterSchritt = 1;
  } else {
    const double dm = mR - m_dVorherM;
    const double rVorher = m_dVorherPz - m_dVorherE;
    const double dr = rest - rVorher;
    // Curves of kind 0 share one correction among all appliances of the chimney (one fewer when
    // an idle appliance shares its room through a transfer opening).
    double d = 1.0;
    if (m_Kennlinie.m_Art.m_nWert == 0)
      d = m_pAufBau != nullptr && m_pAufBau->m_Ueberstroem.m_nWert != 0 && m_bRuhend && n > 1 ? n - 1 : n;
    if (dm == 0.0 || dr == 0.0) {
      neu = mR + m_dSchritt;
      if (neu < 0) neu = mR - m_dSchritt;
    } else {
      neu = m_dVorherM - rVorher * dm / dr / d;
    }
  }
  const double mLast = GetMassenstrom(last == LAST_TEILLAST ? BZ_TEILLAST : BZ_VOLLLAST);
  const double f = m_bInBetrieb ? std::fabs(neu - mLast) / 10 : 0.0;
  const bool ausserhalb = neu < 0 || neu < f || neu > 10 * mLast || !std::isfinite(neu);
  if (ausserhalb) {
    double m = m_bInBetrieb ? mR : neu;
    if (m_bInBetrieb) {
      neu = LastAusFoerderdruck(last, pa, m) ? m : 1.1 * mR;
      if (neu > 100 * mLast) neu = 1.1 * mLast;
    } else if ((!LastAusFoerderdruck(last, pa, m) && std::fabs(pa) > 5) || m < 0) {
      // The draught cannot draw the idle appliance's flow down to where the balance closes.
      // When the secant puts that balance below zero flow with the draught short here, it is short
      // at zero flow too: the flow goes to the lower limit, and the next pass, calculated with that
      // flow, finds it settled there. Otherwise, when the flow came back to the same least flow as
      // two visits before with the draught short both times, no smaller flow is left to try: the
      // flow rests at that bound and counts as settled (else the stage would walk between the same
      // two flows to its pass limit).
      const bool unterNull = neu < 0 && rest < 0;
      const std::size_t h = m_Massenstroeme.size();
      const bool amRand = !unterNull && h >= 3 && m_Massenstroeme[h - 1] == m_Massenstroeme[h - 3] &&
                          m_Residuen[h - 1] < 0 && m_Residuen[h - 3] < 0;
      WaehleBestenWert(0);
      const double best = unterNull || m_Massenstroeme.empty() ? kRuhendUntergrenze : m_MIteration;
      r.rechnen.m_dMassenstrom = best;
      m_dSchritt = 1e-7;
      r.rueckfall = true;
      m_dVorherM = mR;
      m_MAktuell.m_dWert = best;
      m_dVorherPz = r.pz;
      m_dVorherE = r.pGesamt;
      m_nErsterSchritt = 0;
      m_Zustand.m_nPruefFlags = amRand ? (m_Zustand.m_nPruefFlags & 1u) : 0u;
      return &m_Zustand;
    } else {
      neu = m;
    }
  }
  if (m_bSaugerMassnahme && m_bInBetrieb && neu < mLast) {
    neu = mLast;
    m_bStopp = 1;
  }
  r.rechnen.m_dMassenstrom = neu;
  m_Zustand.m_nPruefFlags = 0;
  m_dVorherM = mR;
  m_MAktuell.m_dWert = neu;
  m_dVorherPz = r.pz;
  m_dVorherE = r.pGesamt;
  return &m_Zustand;
}

void CWaerme::GetStroemungsWerte(double& m, double& a, double& aLuft, double& mLuft, int) {
  m = m_dMassenstrom;
  a = GetEintrittsQuerschnitt();
  aLuft = 0.0;
  mLuft = m_dLuftMassenstrom;
}
