// What the parts of the multiple-occupancy run share: stage numbering, profile reading and the
// element tables and state marks applied to every heat generator.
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

inline bool TeillastOhneEinstellwert(const CWaerme& w) { return w.m_Teillast.m_nWert != 0 && w.m_Einstellwert.m_nWert == 0; }

// The element table of a stage: in operation, out of operation or shut off. The document keeps
// the shut-off marks it sets; the heat generators take them over, since they decide what passes.
inline int WendeBelegungAn(CZenthorDoc& doc, const CWShortMatrix& tabelle) {
  const int keiner = doc.WendeBelegungAn(tabelle);
  for (int i = 0; i < doc.m_arrWaerme.GetSize(); ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    doc.m_arrWaerme[i]->m_bAbgesperrt = k < doc.m_arrAbgesperrt.size() ? doc.m_arrAbgesperrt[k] : 0;
  }
  return keiner;
}

// The flag byte of a state on every heat generator (and in the document's copy).
inline void SetZustandFlagAlle(CZenthorDoc& doc, int flag, int index) {
  doc.SetZustandFlagAlle(flag, index);
  for (int i = 0; i < doc.m_arrWaerme.GetSize(); ++i)
    doc.m_arrWaerme[i]->SetZustandFlag(static_cast<std::uint8_t>(flag), index);
}

}  // namespace laufmf
