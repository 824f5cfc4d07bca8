/*
 * Switches the document between single and multiple occupancy through its queries, and can put
 * back the kind and counts remembered beforehand.
 */
#include "pages/core/occupancy_switch.h"

#include <algorithm>
#include <cstdint>

#include "document/calc_document.h"
#include "pages/core/setup_rules.h"

namespace pages {

OccupancyKindBefore RememberOccupancyKind(const CZenthorDoc& doc) {
  OccupancyKindBefore v;
  v.mehrfach = doc.IsMehrfach();
  v.belegungen = doc.m_AufBau.m_Belegungen.m_nWert;
  for (const CWShort& n : doc.m_AufBau.m_AnzWaerme) v.waerme.push_back(n.m_nWert);
  return v;
}

bool SwitchOccupancyKind(CZenthorDoc& doc, const CAufBauE& kopie) {
  if (OccupancyKindOf(kopie).mehrfach) {
    // The counts travel as a raw address in an integer argument, so the vector must not be resized
    // during the query.
    doc.QueryFact(DQ_MEHRFACHBELEGUNG_SETZEN, kopie.m_Belegungen.m_nWert,
                  reinterpret_cast<std::intptr_t>(kopie.m_AnzWaerme.data()));
    return true;
  }
  doc.QueryFact(DQ_EINFACHBELEGUNG_SETZEN, 0, 0);
  return false;
}

void RestoreOccupancyKind(CZenthorDoc& doc, const OccupancyKindBefore& vorher) {
  // The kind goes first and the counts after it, so the remembered numbers have the last word.
  doc.QueryFact(vorher.mehrfach ? DQ_MEHRFACHBELEGUNG_SETZEN : DQ_EINFACHBELEGUNG_SETZEN, 0, 0);
  CAufBauE& a = doc.m_AufBau;
  a.m_Belegungen.m_nWert = vorher.belegungen;
  // Only rows present in both lists are restored; the document's list is not resized.
  const std::size_t n = std::min(vorher.waerme.size(), a.m_AnzWaerme.size());
  for (std::size_t i = 0; i < n; ++i) a.m_AnzWaerme[i].m_nWert = vorher.waerme[i];
}

}  // namespace pages
