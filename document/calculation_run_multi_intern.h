// What the parts of the multiple-occupancy run share: stage numbering and profile reading.
#pragma once

#include <cmath>

#include "calc/heat_generator.h"
#include "document/calc_document.h"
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

inline bool TeillastOhneEinstellwert(const CWaerme& w) {
  return w.m_Teillast.m_nWert != 0 && w.m_Einstellwert.m_nWert == 0;
}

}  // namespace laufmf
