/*
 * Turns room kinds and room lists into plain values for the pages and sets a room's completion
 * state. Most functions depend on nothing but their arguments. The one that takes a CAufRaum
 * changes it, storing the state first and then letting the duct correct it.
 */
#include "pages/core/room_rules.h"

namespace pages {

CZuluftArtRegel ZuluftArtRegel(int art, bool klick) {
  CZuluftArtRegel r;
  switch (art) {
    case 1: r = {true, 4.0, 2, false, true, 61}; break;
    case 2: r = {false, 0.0, 0, true, true, 0}; break;
    case 3: r = {klick, 0.0, 3, false, false, 62}; break;
    default: r = {true, 3.0, 2, false, true, 60}; break;
  }
  return r;
}

std::vector<CRaumZeile> RaumZeilen(const std::vector<std::pair<int, int>>& raeume) {
  std::vector<CRaumZeile> zeilen;
  std::string vorher;
  for (std::size_t i = 0; i < raeume.size(); ++i) {
    const auto [gruppe, nummer] = raeume[i];
    const std::string text = std::to_string(gruppe != 0 ? gruppe : nummer);
    // Only neighbours are merged: (0,1), (5,2), (5,3), (0,4) give the rows "1", "5", "4" with
    // rooms 0, 1 and 3.
    if (i > 0 && text == vorher) continue;
    zeilen.push_back({text, static_cast<int>(i)});
    vorher = text;
  }
  return zeilen;
}

std::string RaumSortText(const std::string& nummer) {
  // The size test also keeps the unsigned subtraction from wrapping. "9" becomes "009" and sorts
  // before "010".
  return nummer.size() >= 3 ? nummer : std::string(3 - nummer.size(), '0') + nummer;
}

CRaumArtWerte RaumArtWerte(int art) { return art == 1 ? CRaumArtWerte{1.5, 4.0} : CRaumArtWerte{2.0, 3.0}; }

}  // namespace pages

#include "calc/installation_room.h"
#include "calc/module.h"

namespace pages {

void RaumStatusMitLeitung(CAufRaum& raum, int status) {
  raum.m_nEingabeStatus = status;
  if (raum.m_ZuluftArt.m_nWert != CAufRaum::ZULUFT_LEITUNG) return;
  // This must precede the check below, so that a faulty duct stops the cross-section calculation.
  if (raum.m_Leitung.m_Zeta.m_nEingabeStatus == CQUARNBase::EINGABE_FEHLER)
    raum.m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
  if (raum.m_nEingabeStatus != CQUARNBase::EINGABE_BESTAETIGT) return;
  CVerbLuft& l = raum.m_Leitung;
  BerechneQuerschnittInnen(l.m_Dh.m_dWert, l.m_a.m_dWert, l.m_b.m_dWert, l.m_QForm.m_nWert, l.m_A.m_dWert,
                           l.m_U.m_dWert, l.m_Dh.m_dWert);
}

}  // namespace pages
