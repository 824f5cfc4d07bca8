// What the parts of the multiple-occupancy run share: stage numbering, profile reading and the
// heat-generator state operations the run needs (kept here until the module offers them).
#pragma once

#include <cmath>

#include "calc/heat_generator.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace laufmf {

// Stage indices of the chimney top (m_nStufenIndex) and element tables of the structure.
enum Stufe : int { ALLE_VL = 0, ALLE_TL = 1, EINZELN_VL = 2, EINZELN_TL = 3, MAXU_VL = 4, MAXU_TL = 5, TEMPERATUR = 6 };
enum Tabelle : int { T_ALLE_VL = 0, T_EINZELN_VL = 1, T_ALLE_TL = 2, T_EINZELN_TL = 3, T_TEMPERATUR = 4, T_MAXU = 5 };

constexpr int MAX_INNERE_SCHRITTE = 500;

inline double LiesProfilDouble(const char* abschnitt, const char* schluessel, const char* vorgabe) {
  const double d = plat::AtoF(plat::GetProfileString(abschnitt, schluessel, vorgabe));
  return std::isfinite(d) ? d : plat::AtoF(vorgabe);
}

inline bool TeillastOhneEinstellwert(const CWaerme& w) { return w.m_Teillast.m_nWert != 0 && w.m_Einstellwert.m_nWert == 0; }

// --- heat-generator state operations the run needs (kept here until the module offers them) ---

inline const CWaerme::CZustand* Zustand(const CWaerme& w, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= w.m_ZustaendeOhne.size()) return nullptr;
  return &w.m_ZustaendeOhne[static_cast<std::size_t>(index)];
}

// New remembered mass flow from the state's draught balance (load 1 or 2).
inline void KorrigiereMassenstrom(CWaerme& w, int last, int index) {
  const CWaerme::CZustand* z = Zustand(w, index);
  if (z == nullptr || std::fabs(z->pz - z->pGesamt) < 2.0) return;
  double m = z->rechnen.m_dMassenstrom > 0 ? z->rechnen.m_dMassenstrom : w.m_MIteration;
  if (m <= 0) return;
  const double start = m;
  if (w.LastAusFoerderdruck(last, z->pz - (z->pGesamt - z->pw), m) && std::isfinite(m) && m > 0)
    w.m_MIteration = m;
  else
    w.m_MIteration = w.m_bInBetrieb ? start / 2 : 1e-9;
}

struct ZustandsErgebnis {
  double pz = 0, pzeMax = 0, pb = 0, mSoll = 0, mIst = 0;
  bool berechnet = false;
};

inline ZustandsErgebnis GetZustandsErgebnis(const CWaerme& w, int index, int modus, bool ueberdruck) {
  ZustandsErgebnis e;
  const CWaerme::CZustand* z = Zustand(w, index);
  if (z == nullptr) return e;
  const int last = (modus & 2) && w.m_Teillast.m_nWert ? 2 : 1;
  const double vz = ueberdruck ? -1.0 : 1.0;
  if (modus & 0x80) {
    e.pz = vz * z->pw;
    e.pzeMax = vz * (last == 2 ? w.m_PfMaxTL.m_dWert : w.m_PfMaxVL.m_dWert);
  } else {
    e.pz = vz * z->pz;
    e.pzeMax = vz * z->pGesamt;
  }
  e.pb = z->pb;
  e.mSoll = last == 2 ? w.m_MTL.m_dWert : w.m_MVL.m_dWert;
  e.mIst = z->rechnen.m_dMassenstrom;
  e.berechnet = z->besuche > 0;
  return e;
}

}  // namespace laufmf
