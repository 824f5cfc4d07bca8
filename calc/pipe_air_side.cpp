// Combustion-air side of concentric sections: the annular gap and its pressure.
#include <algorithm>
#include <cmath>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/operating_state.h"
#include "calc/pipe.h"
#include "foundation/physical_constants.h"

namespace {
// Flow safety coefficient of the air path.
constexpr double kSeLuft = 1.2;
// Only a positive value, a resistance, is enlarged by the factor; a gain keeps its plain amount,
// so the margin cannot improve the result: 10 becomes 12, while -10 stays -10.
double MitSicherheit(double x) { return x >= 0 ? kSeLuft * x : x; }
}  // namespace

// The outer contour of the flue pipe is found by running the bore calculation on dimensions
// enlarged by both wall thicknesses on each side. The gap area is the jacket area less that
// contour, while the perimeters add up because air touches both surfaces.
void CRohr::BerechneLuftQuerschnitt() {
  if (m_pVerbLuft == nullptr) return;
  const double zuschlag = 2 * (m_s2.m_dWert + m_s1.m_dWert);
  double aKontur = 0.0, uKontur = 0.0, dhKontur = 0.0;
  BerechneQuerschnittInnen(m_Dh.m_dWert + zuschlag, m_a.m_dWert + zuschlag, m_b.m_dWert + zuschlag, m_QForm.m_nWert,
                           aKontur, uKontur, dhKontur);
  CVerbLuft& l = *m_pVerbLuft;
  l.m_L.m_dWert = m_L.m_dWert;
  l.m_QForm.m_nWert = m_MantelQForm.m_nWert;
  l.m_r.m_dWert = std::max(m_rAussen.m_dWert, m_MantelRauhigkeit.m_dWert);
  l.m_A.m_dWert = m_MantelA.m_dWert - aKontur;
  l.m_U.m_dWert = m_MantelU.m_dWert + uKontur;
  // For round pipes this gives the difference of the diameters: jacket 0.2 and contour 0.1 yield
  // 0.03 / 0.3 = 0.1. A zero perimeter gives 0, which later drops the friction term.
  l.m_Dh.m_dWert = l.m_U.m_dWert > 0 ? 4 * l.m_A.m_dWert / l.m_U.m_dWert : 0.0;
}

double CRohr::GetLuftQuerschnitt() {
  if (m_pVerbLuft == nullptr) return 0.0;
  if (m_nArt == 3) BerechneLuftQuerschnitt();
  return m_pVerbLuft->m_A.m_dWert;
}

// Sections without stepwise integration leave the work to the air path's own pressure calculation,
// and rec stays untouched. Otherwise the result is draught plus losses, and every part is also
// kept in rec.
double CRohr::BerechneLuftseite(const CAbgasZustand& g, std::int16_t, std::int16_t index, double, CRechnen& rec) {
  if (m_pVerbLuft == nullptr) return 0.0;
  CVerbLuft& luft = *m_pVerbLuft;
  CAbgasZustand lokal = g;
  luft.m_Zeta = m_ZetaLuft;
  if (!m_bStufenweise) return luft.BerechneDruck(lokal, index);

  // Resistance coefficients of the air path.
  double summeZeta = luft.m_Zeta.BerechneGesamtZeta(luft.m_A.m_dWert, luft.m_FolgeQuerschnitt.m_dWert,
                                                    g.m_dLuftQuerschnitt, 1.0, 1.0, 0);
  if (!m_bVerb) {
    double zetaEintritt = 0.0;
    if (QueryDocumentDouble(DQ_ZETA_EINTRITT, zetaEintritt, CDokumentAbfrage::Arg(this))) summeZeta += zetaEintritt;
  }
  luft.m_SummeZeta.m_dWert = summeZeta;

  // Draught of the air path (effective height alone).
  const double rhoA = g.m_dWrzWerte[WRZ_RHO_LUFT];
  const double rhoL = rec.m_RhoL.m_dWert;
  const double wL = rec.m_WL.m_dWert;
  // Positive when the ambient air is denser than the air in the gap: a height of 10 with densities
  // 1.2 and 1.0 gives about 19.6.
  const double pHL = m_H.m_dWert * phys::kGravity * (rhoA - rhoL);

  // Change of velocity.
  const double wJ = g.m_dLuftAnschluss[0];
  const double rhoJ = g.m_dLuftAnschluss[1];
  double pGL;
  if (Dokument().IstMehrfach())
    pGL = wJ > 0 ? rhoL / 2 * wL * wL - rhoJ / 2 * wJ * wJ : rhoL / 2 * wL * wL;
  else
    pGL = rec.m_RhoLA.m_dWert / 2 * rec.m_WLA.m_dWert * rec.m_WLA.m_dWert -
          rec.m_RhoLE.m_dWert / 2 * rec.m_WLE.m_dWert * rec.m_WLE.m_dWert;

  // Junction below.
  double zeta1 = 0.0, p1 = 0.0, zeta2 = 0.0, p2 = 0.0;
  const double v1 = g.m_dLuftAnschluss[5];
  const double v2 = g.m_dLuftAnschluss[6];
  if (g.m_nAnschlussArt == CAbgasZustand::ANSCHLUSS_DURCHGANG && v1 > 0) {
    zeta1 = 0.35 * (v2 / v1) * (v2 / v1);
    p1 = zeta1 * rhoJ / 2 * wJ * wJ;
  } else if (g.m_nAnschlussArt == CAbgasZustand::ANSCHLUSS_ABZWEIG && v1 > 0 && g.m_dLuftAnschluss[4] != 0) {
    const double q = v2 / v1;
    const double a = g.m_dLuftAnschluss[3] / g.m_dLuftAnschluss[4];
    const double c = std::cos(g.m_dAnschlussWert * phys::kPi / 180);
    // With v2 = 0 the ratio q is 0, both brackets become 1 and so does zeta2.
    zeta2 = (1 - 2 * q * a * c + (q * a) * (q * a)) * (1 - 0.3 * std::pow(a, 0.27) * std::pow(q, 0.11));
    p2 = zeta2 * rhoJ / 2 * wJ * wJ;
  }

  // Friction and single resistances of the air path, and the air side's pressure sum.
  const double dhL = luft.m_Dh.m_dWert;
  const double reibung = dhL > 0 ? rec.m_PsiL.m_dWert * luft.m_L.m_dWert / dhL : 0.0;
  const double pRL = (reibung + summeZeta) * rhoL / 2 * wL * wL;
  // The factor is applied to each part separately, so a gain in one does not shrink the margin on
  // another: pGL = -2, p2 = 1, p1 = 0 and pRL = 5 give -2 + 1.2 + 0 + 6 = 5.2.
  const double pL = MitSicherheit(pGL) + MitSicherheit(p2) + MitSicherheit(p1) + kSeLuft * pRL;
  rec.m_PHL.m_dWert = pHL;
  rec.m_PGL.m_dWert = pGL;
  rec.m_Zeta13L.m_dWert = zeta1;
  rec.m_P13L.m_dWert = p1;
  rec.m_Zeta23L.m_dWert = zeta2;
  rec.m_P23L.m_dWert = p2;
  rec.m_DruckReibungL.m_dWert = pRL;
  rec.m_PRL.m_dWert = pL;
  return pHL + pL;
}
