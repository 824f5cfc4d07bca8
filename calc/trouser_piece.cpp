/*
 * Halves a flue-gas flow, adds the enlargement loss to its pressure balance and keeps one result
 * row per operating state. Berechnen fills the newest row and hands out the module's own gas
 * state, which the next call overwrites. The leg area has to be set before Berechnen runs.
 * m_nAktZeile names the newest row, and removing, storing and loading states keep it in step with
 * the row list.
 */
#include "calc/trouser_piece.h"

#include <cmath>
#include <memory>

#include "calc/installation_structure.h"
#include "calc/single_resistances.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/value_context.h"
#include "platform/archive/archive.h"
#include "platform/text/text.h"

namespace {

void LiesOderSchreib(plat::Archive& ar, double& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

}  // namespace

void CHosenErgebnis::Serialize(plat::Archive& ar) {
  // The order of this list is the file layout. Seven doubles of 8 bytes make up the row size that
  // the loading check in CHosenSt::Serialize counts with.
  for (double* d : {&m_dMHalb, &m_dTB, &m_dTA, &m_dPw, &m_dRho, &m_dW, &m_dDp}) LiesOderSchreib(ar, *d);
}

// Rows are copied one by one, while the structure pointer is shared because it is not owned. The
// base-class parts and m_Zustand stay as they are.
CHosenSt& CHosenSt::operator=(const CHosenSt& o) {
  if (this == &o) return *this;
  m_AEin = o.m_AEin;
  m_ABein = o.m_ABein;
  m_DBein = o.m_DBein;
  m_Zeta = o.m_Zeta;
  m_pAufBau = o.m_pAufBau;
  m_nAktZeile = o.m_nAktZeile;
  m_Ergebnisse.DeleteAll();
  for (CObject* e : o.m_Ergebnisse) {
    const auto* z = dynamic_cast<const CHosenErgebnis*>(e);
    // An entry of another type becomes a null row, so that the later rows keep their state
    // numbers.
    m_Ergebnisse.Adopt(z != nullptr ? std::make_unique<CHosenErgebnis>(*z) : nullptr);
  }
  return *this;
}

const std::string& CHosenSt::fnGetTopic() const {
  static const std::string leer;
  return leer;
}

CHosenErgebnis* CHosenSt::GetErgebnis(int index) const {
  if (index < 0 || index >= m_Ergebnisse.GetSize()) return nullptr;
  return dynamic_cast<CHosenErgebnis*>(m_Ergebnisse.GetAt(index));
}

CAbgasZustand* CHosenSt::Berechnen(const CAbgasZustand* ein, std::int16_t, std::int16_t index, const CAbgasZustand*,
                                   int) {
  // Reset first, so that a call without input returns an empty state and not the result of the
  // previous call.
  m_Zustand = CAbgasZustand();
  // Index -1 starts a new calculation with row 0. A higher index than the newest opens rows up to
  // it, and repeating the newest index recalculates its row.
  if (index == -1) {
    m_Ergebnisse.DeleteAll();
    m_nAktZeile = 0;
    m_Ergebnisse.Emplace<CHosenErgebnis>();
  } else if (index > m_nAktZeile) {
    m_nAktZeile = index;
    // A skipped state index gets empty rows so that row i always belongs to state i.
    while (m_Ergebnisse.GetSize() <= index) m_Ergebnisse.Emplace<CHosenErgebnis>();
  }
  CHosenErgebnis* zeile = GetErgebnis(m_nAktZeile);
  if (ein == nullptr || zeile == nullptr) return &m_Zustand;
  zeile->m_dMHalb = 0.5 * ein->m_dMassenstrom;
  zeile->m_dTB = ein->Gas(0).m_dT;
  zeile->m_dTA = ein->Gas(1).m_dT;
  double pw = ein->Pruef(CAbgasZustand::PR_DRUCKBILANZ);
  m_AEin.m_dWert = ein->m_dQuerschnitt;
  // Diameter of the circle with the leg's area, rounded to millimetres: 0.0314 m² gives 0.200 m.
  m_DBein.m_dWert = RoundTo(std::sqrt(m_ABein.m_dWert * 4.0 / phys::kPi), 1000);
  // A loss arises where the leg is wider than half the feeding area. With 0.04 m² feeding, a leg
  // of 0.03 m² counts as an enlargement from 0.02 m²; a leg of 0.02 m² leaves the pressure
  // unchanged.
  if (0.5 * m_AEin.m_dWert < m_ABein.m_dWert) {
    const CGrunddaten& gd = m_pAufBau != nullptr ? m_pAufBau->GetGrunddaten() : CAufBauE::GetStandardGrunddaten();
    const CGasBlock& b = ein->Gas(0);
    // Ideal gas law: air pressure over gas constant and absolute temperature.
    zeile->m_dRho = gd.GetLuftdruck() / b.m_dR / phys::Kelvin(b.m_dT);
    // The whole flow over the whole feeding area gives the same velocity as half the flow over
    // half the area, which is the inlet the coefficient refers to.
    zeile->m_dW = ein->m_dMassenstrom / m_AEin.m_dWert / zeile->m_dRho;
    CZeta liste;
    m_Zeta.m_dWert = liste.ZetaErweiterung(0.5 * m_AEin.m_dWert, m_ABein.m_dWert);
    // With ζ = 0.2, a safety coefficient of 1.5, 0.8 kg/m³ and 5 m/s this gives 0.2 * 1.5 * 0.8 *
    // 25 / 2 = 3 Pa.
    zeile->m_dDp = m_Zeta.m_dWert * gd.GetSE() * zeile->m_dRho * zeile->m_dW * zeile->m_dW / 2.0;
    pw += zeile->m_dDp;
  }
  // The copy carries over what the fitting does not change, such as the temperatures, so it has to
  // come before the values that are replaced.
  m_Zustand = *ein;
  m_Zustand.m_dMassenstrom = zeile->m_dMHalb;
  m_Zustand.m_dQuerschnitt = m_ABein.m_dWert;
  m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ) = pw;
  m_Zustand.Pruef(CAbgasZustand::PR_DH) = m_DBein.m_dWert;
  m_Zustand.Pruef(CAbgasZustand::PR_DRUCK_SUMME) = 0.0;
  zeile->m_dPw = pw - m_Zustand.Pruef(CAbgasZustand::PR_LUFTDRUCK);
  return &m_Zustand;
}

void CHosenSt::EntferneLetztenZustand() {
  if (GetErgebnis(m_nAktZeile) == nullptr) return;
  m_Ergebnisse.DeleteAt(m_nAktZeile);
  --m_nAktZeile;
}

// Returns n whether or not a row was removed. Removing the last remaining row brings m_nAktZeile
// back to -1.
int CHosenSt::EntferneZustand(int n) {
  if (n < 0 || n > m_nAktZeile || GetErgebnis(m_nAktZeile) == nullptr) return n;
  m_Ergebnisse.DeleteAtFillFrom(n, m_nAktZeile);
  --m_nAktZeile;
  return n;
}

void CHosenSt::Serialize(plat::Archive& ar) {
  m_AEin.Serialize(ar);
  m_ABein.Serialize(ar);
  m_DBein.Serialize(ar);
  m_Zeta.Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_nAktZeile;
    for (int i = 0; i <= m_nAktZeile; ++i) {
      // A missing row is written as zeros, because loading expects exactly m_nAktZeile + 1 rows.
      CHosenErgebnis leer;
      CHosenErgebnis* z = GetErgebnis(i);
      (z != nullptr ? z : &leer)->Serialize(ar);
    }
    return;
  }
  std::int32_t n = 0;
  ar >> n;
  // Each row takes 56 bytes; a count the file cannot hold is corrupt.
  if (n < -1 || static_cast<std::uint64_t>(n + 1) * 56 > ar.Remaining())
    throw plat::ArchiveError(plat::ArchiveError::Kind::BadData, ar.GetFileName(), ar.Position(),
                             "Ungültige Anzahl von Ergebniszeilen");
  m_Ergebnisse.DeleteAll();
  for (int i = 0; i <= n; ++i) {
    m_Ergebnisse.Emplace<CHosenErgebnis>()->Serialize(ar);
  }
  m_nAktZeile = n;
}

// Steps through the value lines of one state. A null cursor starts the listing; the first call
// yields a blank line, the next six yield the values, and the eighth returns 0. The position lives
// in the module, so two listings of the same module cannot run interleaved.
int CHosenSt::GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                            int skip) {
  if (skip != 0) return 0;
  if (cursor == nullptr) {
    cursor = &m_nWerteZeile;
    *cursor = -1;
  }
  const CHosenErgebnis* z = GetErgebnis(index);
  if (z == nullptr) return 0;
  const int nr = ++*cursor;
  label.clear();
  wert.clear();
  einheit.clear();
  switch (nr) {
    case 0: break;
    case 1: label = LoadString(10013), wert = plat::Format("%.2f", z->m_dMHalb * 1000.0), einheit = "g/s"; break;
    case 2: label = LoadString(10014), wert = plat::Format("%.2f", z->m_dTB), einheit = "°C"; break;
    case 3: label = LoadString(10015), wert = plat::Format("%.2f", z->m_dTA), einheit = "°C"; break;
    case 4:
      // With a non-zero operating mode the pressure is shown with its sign reversed and under a
      // different label.
      if (m_pAufBau != nullptr && m_pAufBau->m_Betriebsart.m_nWert != 0)
        label = LoadString(10016), wert = plat::Format("%.2f", -z->m_dPw);
      else
        label = LoadString(10017), wert = plat::Format("%.2f", z->m_dPw);
      einheit = "Pa";
      break;
    case 5: label = LoadString(10018), wert = plat::Format("%.2f", m_DBein.m_dWert), einheit = "m"; break;
    case 6: label = LoadString(10019), wert = plat::Format("%.2f", z->m_dDp), einheit = "Pa"; break;
    default: return 0;
  }
  wert = MitDezimaltrenner(wert);
  return 1;
}

CDokumentAbfrage* CHosenSt::DokumentDesBesitzers() const {
  return m_pAufBau != nullptr ? m_pAufBau->GetDokumentZeiger() : nullptr;
}
