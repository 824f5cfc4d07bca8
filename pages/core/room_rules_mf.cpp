/*
 * Groups the rooms of a multiple occupancy into rows and carries the edited row values back to the
 * rooms. The take-over forms its rows from the page's copies, so the copies' group numbers decide
 * which rooms share values. Copies and document rooms are paired by index, so both lists must keep
 * the same order.
 */
#include "pages/core/room_rules_mf.h"

#include <utility>

#include "pages/core/room_rules.h"

namespace pages {

std::vector<CRaumReiheMF> RaumReihenMF(const std::vector<const CAufRaum_MF*>& raeume) {
  std::vector<std::pair<int, int>> nummern;
  // A null room counts as ungrouped but keeps its place, so row indices still fit the caller's
  // list.
  for (std::size_t i = 0; i < raeume.size(); ++i)
    nummern.emplace_back(raeume[i] != nullptr ? raeume[i]->m_nRaumGruppe : 0, static_cast<int>(i) + 1);
  std::vector<CRaumReiheMF> reihen;
  for (const CRaumZeile& z : RaumZeilen(nummern)) {
    // A row's length is known once the next one starts: groups 0, 5, 5, 0 start rows at 0, 1 and
    // 3, giving lengths 1 and 2. The last row gets 4 - 3 = 1 after the loop.
    if (!reihen.empty()) reihen.back().anzahl = z.raum - reihen.back().erster;
    reihen.push_back({z.nummer, z.raum, 1});
  }
  if (!reihen.empty()) reihen.back().anzahl = static_cast<int>(raeume.size()) - reihen.back().erster;
  return reihen;
}

void WechsleRaumArt(CAufRaum_MF& raum, int art) {
  const CRaumArtWerte w = RaumArtWerte(art);
  raum.m_RaumArt.m_nWert = static_cast<short>(art == 1 ? 1 : 0);
  raum.m_Exponent.m_dWert = w.exponent;
  if (raum.m_Foerderdruck.m_nStatus == CWerte::STATUS_VORSCHLAG) raum.m_Foerderdruck.m_dWert = w.druck;
}

bool UebernimmRaeumeMF(const std::vector<CAufRaum_MF*>& raeume,
                       const std::vector<std::unique_ptr<CAufRaum_MF>>& kopien) {
  if (raeume.size() != kopien.size()) return false;
  std::vector<const CAufRaum_MF*> liste;
  for (const auto& k : kopien) liste.push_back(k.get());
  bool geaendert = false;
  for (const CRaumReiheMF& r : RaumReihenMF(liste)) {
    // The first copy of the row is the edited one. Copies are dereferenced unchecked and must not
    // be null, while a null target room is skipped.
    const CAufRaum_MF& zeile = *kopien[static_cast<std::size_t>(r.erster)];
    for (int i = r.erster; i < r.erster + r.anzahl; ++i) {
      CAufRaum_MF* ziel = raeume[static_cast<std::size_t>(i)];
      if (ziel == nullptr) continue;
      // Starting from the room's own copy keeps its other values; the row's kind, exponent,
      // pressure and pressure status are then laid over it.
      CAufRaum_MF neu = *kopien[static_cast<std::size_t>(i)];
      neu.m_RaumArt.m_nWert = zeile.m_RaumArt.m_nWert;
      neu.m_Exponent.m_dWert = zeile.m_Exponent.m_dWert;
      neu.m_Foerderdruck.m_dWert = zeile.m_Foerderdruck.m_dWert;
      neu.m_Foerderdruck.m_nStatus = zeile.m_Foerderdruck.m_nStatus;
      // Only a changed value counts as a change; the completion state follows the room's check.
      if (*ziel != neu) {
        *ziel = neu;
        geaendert = true;
      }
      ziel->m_nEingabeStatus =
          ziel->fnPlausi(nullptr, nullptr) == 0 ? CQUARNBase::EINGABE_BESTAETIGT : CQUARNBase::EINGABE_FEHLER;
    }
  }
  return geaendert;
}

}  // namespace pages
