/*
 * Lists the other heat generators and moves data between two places while occupancy number and
 * position stay put. The position and line indexes from TauschListe point into `alle`, so
 * Vertausche needs that vector in the same order.
 */
#include "pages/core/heat_generator_swap.h"

#include <cstdio>

#include "calc/heat_generator.h"

namespace waerme {

std::vector<TauschZeile> TauschListe(const std::vector<CWaerme*>& alle, const CWaerme& aktuell, int& position) {
  std::vector<TauschZeile> zeilen;
  position = -1;
  for (int i = 0; i < static_cast<int>(alle.size()); ++i) {
    const CWaerme* w = alle[static_cast<std::size_t>(i)];
    if (w == nullptr) continue;
    // The place is compared, not the pointer, because `aktuell` may be a working copy outside
    // `alle`.
    if (w->m_nBelegung == aktuell.m_nBelegung && w->m_nPosition == aktuell.m_nPosition) {
      position = i;
      continue;
    }
    char leistung[32];
    std::snprintf(leistung, sizeof leistung, "%.1f", w->m_QnVL.m_dWert);
    zeilen.push_back({std::to_string(w->m_nBelegung) + "." + std::to_string(w->m_nPosition) + "\t" +
                          w->m_Hersteller.m_strWert + "\t" + w->m_Typ.m_strWert + "\t" + leistung,
                      i});
  }
  return zeilen;
}

void UebernehmeDaten(CWaerme& ziel, const CWaerme& quelle) {
  if (&ziel == &quelle) return;
  const auto belegung = ziel.m_nBelegung;
  const auto position = ziel.m_nPosition;
  ziel = quelle;
  ziel.m_nBelegung = belegung;
  ziel.m_nPosition = position;
}

bool Vertausche(const std::vector<CWaerme*>& alle, int gewaehlt, int position, const CWaerme& aktuell) {
  const int n = static_cast<int>(alle.size());
  if (gewaehlt < 0 || gewaehlt >= n || position < 0 || position >= n || gewaehlt == position) return false;
  CWaerme* s = alle[static_cast<std::size_t>(gewaehlt)];
  CWaerme* c = alle[static_cast<std::size_t>(position)];
  if (s == nullptr || c == nullptr) return false;
  // The chosen data must be saved first, since the next step overwrites *s. What *c held before is
  // dropped, because `aktuell` replaces it as the current data.
  CWaerme alt(s->m_pAufBau);
  alt = *s;
  UebernehmeDaten(*s, aktuell);  // the page's data, unsaved edits included
  UebernehmeDaten(*c, alt);
  return true;
}

}  // namespace waerme
