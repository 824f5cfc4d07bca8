// What the heat generator keeps per operating state for the multiple-occupancy run: the results
// the result matrices read, the driver's flag byte, the sums of the installation rooms and the
// curves an appliance needs before its mass flow can follow the chimney's draught.
#include <cstdint>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "foundation/fuel_list.h"

namespace {
constexpr int kDqGeblaeseAus = 50;  // document query: 1 while the fan is not active
}  // namespace

bool CWaerme::GetZustandsErgebnis(int index, int modus, CZustandsErgebnis& e, int besuchsGrenze) const {
  e = CZustandsErgebnis();
  if (index < 0 || index >= static_cast<int>(m_ZustaendeOhne.size())) return false;
  // Part load asked of an appliance without it reads the operating point.
  const bool teillast = (modus & BZ_TEILLAST) != 0 && m_Teillast.m_nWert != 0;
  const CZustand& r = m_ZustaendeOhne[static_cast<std::size_t>(index)];
  // An installation with overpressure judges positive pressures: the signs turn.
  const double vz = m_pAufBau != nullptr && m_pAufBau->m_Betriebsart.m_nWert != 0 ? -1.0 : 1.0;
  e.belegung = m_nBelegung - 1;
  e.position = m_nPosition - 1;
  if (modus & 0x80) {
    e.druck1 = vz * r.pw;
    e.druck2 = vz * (teillast ? m_PfMaxTL.m_dWert : m_PfMaxVL.m_dWert);
  } else {
    e.druck1 = vz * r.pz;
    e.druck2 = vz * r.pGesamt;
  }
  e.pb = r.pb;
  e.mLast = teillast ? m_MTL.m_dWert : (m_Einstellwert.m_nWert ? m_MEW.m_dWert : m_MVL.m_dWert);
  e.mIst = r.rechnen.m_dMassenstrom;
  e.nichtBerechnet = r.besuche < besuchsGrenze && r.zustandFlag == 0 ? 1 : 0;
  // Without an active fan the appliance is judged by its demand.
  if (QueryDocumentFact(kDqGeblaeseAus) != 0 && (modus & 0x80) == 0) e.druck1 = e.druck2;
  return true;
}

bool CWaerme::GetNaechstesZustandsErgebnis(int& position, int modus, CZustandsErgebnis& e) const {
  e = CZustandsErgebnis();
  if ((modus & BZ_TEILLAST) && (m_Teillast.m_nWert == 0 || m_Einstellwert.m_nWert != 0)) return false;
  if (position < 0) return false;
  for (int i = position; i < static_cast<int>(m_ZustaendeOhne.size()); ++i) {
    if (m_ZustaendeOhne[static_cast<std::size_t>(i)].inBetrieb == 0) continue;
    position = i;
    return GetZustandsErgebnis(i, modus, e);
  }
  return false;
}

bool CWaerme::GetZustandsWert(int mit, int index, int code, double& wert) const {
  const std::vector<CZustand>& liste = mit ? m_ZustaendeMit : m_ZustaendeOhne;
  if (index < 0 || index >= static_cast<int>(liste.size())) return false;
  const CRechnen& r = liste[static_cast<std::size_t>(index)].rechnen;
  switch (code) {
    case 1: wert = r.m_TAustritt.m_dWert; break;
    case 2: wert = r.m_WA.m_dWert; break;
    case 3: wert = r.m_RhoA.m_dWert; break;
    case 4: wert = r.m_dMassenstrom; break;
    case 5: wert = r.m_R.m_dWert; break;
    case 6: wert = r.m_W.m_dWert; break;
    case 7: wert = r.m_Rho.m_dWert; break;
    case 8: wert = r.m_PH.m_dWert - r.m_PR.m_dWert; break;
    case 9: wert = r.m_Cp.m_dWert; break;
    default: wert = 0.0; break;
  }
  return true;
}

void CWaerme::SummiereZustand(int index, double& summeZustand, double& summeBetrieb) const {
  double m = 0.0;
  if (index >= 0 && index < static_cast<int>(m_ZustaendeOhne.size())) {
    m = m_ZustaendeOhne[static_cast<std::size_t>(index)].rechnen.m_dMassenstrom;
    if (!(m > 0.0) && index < static_cast<int>(m_ZustaendeMit.size()))
      m = m_ZustaendeMit[static_cast<std::size_t>(index)].rechnen.m_dMassenstrom;
  }
  summeZustand += m;
  summeBetrieb += m_MEW.m_dWert > 0.0 ? m_MEW.m_dWert : m_MVL.m_dWert;
}

void CWaerme::SetZustandFlag(std::uint8_t flag, int index) {
  if (index < 0) return;
  for (std::vector<CZustand>* liste : {&m_ZustaendeOhne, &m_ZustaendeMit})
    if (index < static_cast<int>(liste->size())) (*liste)[static_cast<std::size_t>(index)].zustandFlag = flag;
}

std::uint8_t CWaerme::GetZustandFlag(int index) const {
  if (index < 0 || index >= static_cast<int>(m_ZustaendeOhne.size())) return 0;
  return m_ZustaendeOhne[static_cast<std::size_t>(index)].zustandFlag;
}

bool CWaerme::SetzeStandardKennlinie() {
  // Curves entered freely (kind -1 with the free mode) are the user's as well.
  if (m_Kennlinie.m_Art.m_nWert >= 0 || m_FreieKennlinie.m_nWert != 0) return false;
  // The fuel as entered: the working fuel is only loaded by a calculation.
  const CBrennstoff* b = BrennstoffListe.Get(m_Brennstoff.m_nWert);
  const int n = b != nullptr ? b->BRSTNR : -1;
  int art = -1;
  if (n == 0 || n == 2 || n == 4)
    art = 3;  // fan-assisted gas appliances: closed when off, overpressure offset when on
  else if (n == 1 || n == 3 || n == 5)
    art = 2;  // atmospheric gas appliances with draught diverter
  else if (n >= 6 && n <= 10)
    art = 1;
  else if (n == 13)
    art = m_Kategorie.m_nWert == 1 ? 0 : 3;
  else if (n >= 11 && n <= 16)
    art = 0;
  if (art < 0) return false;
  m_Kennlinie.m_nSchluessel = (static_cast<std::int32_t>(m_Kategorie.m_nWert) << 16) | (n & 0xFFFF);
  m_Kennlinie.SetArt(art);
  // The firing values reach the curves as the value reactions pass them on.
  // A value never entered (0) keeps the kind's default, so that the curve keeps its shape.
  auto uebergib = [this](int typ, double wert) {
    if (wert != 0.0) m_Kennlinie.SetParameter(typ, wert);
  };
  uebergib(0, m_PwuFlag ? 0.0 : m_PwVL.m_dWert);
  uebergib(3, m_TwVL.m_dWert);
  if (m_Teillast.m_nWert) {
    uebergib(1, m_PwuFlag ? 0.0 : m_PwTL.m_dWert);
    uebergib(4, m_TwTL.m_dWert);
  }
  if (m_Einstellwert.m_nWert) {
    uebergib(2, m_PwuFlag ? 0.0 : m_PwEW.m_dWert);
    uebergib(5, m_TwEW.m_dWert);
  }
  return true;
}
