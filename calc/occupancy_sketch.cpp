// Layout of the occupancy sketch of the installation structure.
//
// The set-up pages draw the chimney as a bar and each occupancy as a row of heat generators. The
// layout is computed here, without any drawing, so that the hit test works the same in a window
// and in a headless test; the GUI draws the rectangles this leaves in m_Rechtecke.
#include <algorithm>

#include "calc/installation_structure.h"

void CAufBauE::BerechneBelegungsSkizze(int breite, int hoehe) {
  m_Rechtecke.clear();
  const int belegungen = std::max(m_Belegungen.m_nWert, 0);
  const int zeilen = std::min(m_nBelegAnz, static_cast<int>(m_AnzWaerme.size()));
  bool breit = false;
  for (int i = 0; i < std::min(zeilen, 5); ++i)
    if (m_AnzWaerme[static_cast<std::size_t>(i)].m_nWert > 3) breit = true;
  const int x0 = breit ? breite - 40 : breite / 2;
  const int teiler = breit ? std::max(belegungen, 5) : (belegungen > 5 ? belegungen : 6);
  const int abstand = (hoehe - 50) / teiler;
  int y = hoehe - 10;
  for (int i = 0; i < zeilen; ++i) {
    const int n = m_AnzWaerme[static_cast<std::size_t>(i)].m_nWert;
    if (n <= 0) continue;
    y -= i == 0 ? 30 : abstand;
    const int richtung = breit ? -1 : (i % 2 == 0 ? -1 : 1);
    const bool doppel = m_Anschluss[static_cast<std::size_t>(i)].m_nWert == 2;
    int x = x0;
    for (int k = n; k >= 1; --k) {
      const int t = x + (doppel ? 40 : 35) * richtung;
      m_Rechtecke.push_back(CSkizzenRechteck{t - 15, y + 10, t + 15, y + 35, i + 1, k});
      x = t;
    }
  }
}

bool CAufBauE::TrefferElement(int x, int y, int& belegung, int& platz) const {
  for (const CSkizzenRechteck& r : m_Rechtecke) {
    if (x >= r.m_nLinks && x < r.m_nRechts && y >= r.m_nOben && y < r.m_nUnten) {
      belegung = r.m_nBelegung;
      platz = r.m_nPlatz;
      return true;
    }
  }
  return false;
}

bool CAufBauE::GetElementRect(int belegung, int platz, CSkizzenRechteck& rechteck) const {
  for (const CSkizzenRechteck& r : m_Rechtecke) {
    if (r.m_nBelegung == belegung && r.m_nPlatz == platz) {
      rechteck = r;
      return true;
    }
  }
  return false;
}
