/*
 * Divides a pipe run between two parts. SplittGrenzen derives the allowed ranges from the run's
 * totals and HalteSummen recomputes the partner of an edited value so the totals hold.
 * SplittZeilen turns a part's single resistances into list lines that carry the entry index.
 * VerschiebeStueck takes such an index, lets SplittZielEintrag choose the place in the other list
 * and moves one piece there. The listing and the target search share the same first index, so a
 * hidden entry 0 is never a target.
 */
#include "pages/core/split_rules.h"

#include <algorithm>
#include <cmath>

#include "calc/single_resistances.h"
#include "platform/text/text.h"

namespace pages {

namespace {
int ErsterSichtbarer(bool schornstein) { return schornstein ? 1 : 0; }

// The count is not compared, so 3 pieces and 1 piece of one fitting still match. The angle is a
// double and gets a tolerance instead of an exact comparison.
bool GleichesStueck(const CEinzelWiderstand& a, const CEinzelWiderstand& b) {
  return a.m_nTyp == b.m_nTyp && a.m_Bezeichnung.m_strWert == b.m_Bezeichnung.m_strWert &&
         std::fabs(a.m_Winkel.m_dWert - b.m_Winkel.m_dWert) < 1e-9;
}

bool Leer(const CEinzelWiderstand& e) { return e.m_Anzahl.m_nWert == 0; }
}  // namespace

CSplittGrenzen SplittGrenzen(double gesamtLaenge, double gesamtHoehe) {
  CSplittGrenzen g;
  g.lMax = gesamtLaenge;
  g.hoeheAktiv = gesamtHoehe != 0.0;
  // Taking min and max against 0 keeps hMin <= hMax for either sign: a total of 3 gives 0 to 3, a
  // total of -2 gives -2 to 0.
  g.hMin = std::min(0.0, gesamtHoehe);
  g.hMax = std::max(0.0, gesamtHoehe);
  return g;
}

// The result is not held to the limits of SplittGrenzen: with a total length of 5, l1 = 7 gives l2
// = -2.
void HalteSummen(CSplittWerte& w, CSplittWert bearbeitet, double gesamtLaenge, double gesamtHoehe) {
  switch (bearbeitet) {
    case CSplittWert::L1: w.l2 = gesamtLaenge - w.l1; break;
    case CSplittWert::L2: w.l1 = gesamtLaenge - w.l2; break;
    case CSplittWert::H1: w.h2 = gesamtHoehe - w.h1; break;
    case CSplittWert::H2: w.h1 = gesamtHoehe - w.h2; break;
  }
}

std::vector<CSplittZeile> SplittZeilen(const CZeta& liste, bool schornstein) {
  std::vector<CSplittZeile> zeilen;
  for (int i = ErsterSichtbarer(schornstein); i < CZeta::ANZ_FREI; ++i) {
    const CEinzelWiderstand& e = liste.m_Eintrag[i];
    if (Leer(e)) continue;
    const std::string& name = e.m_Bezeichnung.m_strWert;
    const std::string text =
        e.m_Winkel.m_dWert != 0.0
            ? plat::Format("%2d x %s %.1f°", static_cast<int>(e.m_Anzahl.m_nWert), name.c_str(), e.m_Winkel.m_dWert)
            : plat::Format("%2d x %s", static_cast<int>(e.m_Anzahl.m_nWert), name.c_str());
    // The index travels with the text because skipped entries shift the lines: with only entries 0
    // and 2 filled, the second line stands for entry 2.
    zeilen.push_back({text, i});
  }
  return zeilen;
}

int SplittZielEintrag(const CZeta& quelle, const CZeta& ziel, int k, bool schornstein) {
  if (k < ErsterSichtbarer(schornstein) || k >= CZeta::ANZ_FREI) return -1;
  const CEinzelWiderstand& stueck = quelle.m_Eintrag[k];
  if (Leer(ziel.m_Eintrag[k]) || GleichesStueck(ziel.m_Eintrag[k], stueck)) return k;
  // Another fitting holds the same place in the target: the piece goes to a free place rather
  // than overwrite it.
  for (int i = ErsterSichtbarer(schornstein); i < CZeta::ANZ_FREI; ++i)
    if (Leer(ziel.m_Eintrag[i])) return i;
  return -1;
}

bool VerschiebeStueck(CZeta& quelle, CZeta& ziel, int k, bool schornstein) {
  if (k < 0 || k >= CZeta::ANZ_FREI || Leer(quelle.m_Eintrag[k])) return false;
  const int j = SplittZielEintrag(quelle, ziel, k, schornstein);
  if (j < 0) return false;
  // The target's count must be read before the next line copies the whole source entry over it.
  // With 3 pieces in the source and 2 in the target, the target ends at 3 and the source at 2.
  const int anzahl = Leer(ziel.m_Eintrag[j]) ? 0 : ziel.m_Eintrag[j].m_Anzahl.m_nWert;
  ziel.m_Eintrag[j] = quelle.m_Eintrag[k];
  ziel.m_Eintrag[j].m_Anzahl.m_nWert = static_cast<std::int32_t>(anzahl + 1);
  quelle.m_Eintrag[k].m_Anzahl.m_nWert = static_cast<std::int32_t>(quelle.m_Eintrag[k].m_Anzahl.m_nWert - 1);
  if (quelle.m_Eintrag[k].m_Anzahl.m_nWert <= 0) quelle.LoescheEintrag(k);
  return true;
}

}  // namespace pages
