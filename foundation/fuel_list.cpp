/*
 * Fills and searches the fixed fuel table; m_nLetzter marks the last slot in use, and lookups
 * treat slots beyond it as absent.
 */
#include "foundation/fuel_list.h"

CBrennstoffListe BrennstoffListe;

void CBrennstoffListe::Clear() {
  for (auto& e : m_Eintraege) e = CBrennstoff{};
  m_nLetzter = -1;
}

bool CBrennstoffListe::Add(const CBrennstoff& eintrag) {
  // With 30 slots the last index accepted is 29.
  if (m_nLetzter + 1 >= MAX_EINTRAEGE) return false;
  ++m_nLetzter;
  m_Eintraege[m_nLetzter] = eintrag;
  return true;
}

int CBrennstoffListe::Find(int brstnr) const {
  for (int i = 0; i <= m_nLetzter; ++i)
    if (m_Eintraege[i].BRSTNR == brstnr) return i;
  return -1;
}

const CBrennstoff* CBrennstoffListe::Get(int index) const {
  if (index < 0 || index > m_nLetzter) return nullptr;
  return &m_Eintraege[index];
}
