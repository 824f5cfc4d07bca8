/*
 * Finds the temperature at a wall face by treating flue gas, flue wall, insulation, building wall
 * and room air as thermal resistances in series. A caller hands over a section with SetzeRohr,
 * sets the inputs and calls Berechne, which first lets the section copy compute its state and then
 * feeds the resulting inner coefficient into m_Wdw. The results stay in the members, where
 * Serialize and Ausgabe pick them up without recalculating. BerechneVerlauf repeats Berechne on a
 * temporary copy, and drawing goes to one callback shared by all checks.
 */
#include "calc/surface_temperature.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "calc/module.h"
#include "calc/operating_state.h"
#include "calc/output_line_writer.h"
#include "calc/pipe.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "platform/archive/archive.h"

namespace {

// One statement serves both directions, so the order of writing and reading in Serialize cannot
// drift apart.
template <class T>
void Io(plat::Archive& ar, T& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

// The concrete type has to exist before the assignment through the base class. Every class name
// other than CVerb ends up as a CSchorn, so a further kind of section needs its own branch here.
std::unique_ptr<CRohr> KopiereRohr(const CRohr& quelle) {
  std::unique_ptr<CRohr> neu;
  if (std::strcmp(quelle.GetRuntimeClassName(), "CVerb") == 0)
    neu = std::make_unique<CVerb>();
  else
    neu = std::make_unique<CSchorn>();
  *neu = quelle;
  return neu;
}

}  // namespace

COberflTemp::COberflTemp() { m_Wdw.m_Schichten[0].m_bWlzGegeben = 0; }

COberflTemp::COberflTemp(const COberflTemp& other) : COberflTemp() { *this = other; }

COberflTemp::~COberflTemp() = default;

// m_pRohr owns its section, so the section is cloned, not shared. A new stored member has to be
// added here, in operator== and in Serialize.
COberflTemp& COberflTemp::operator=(const COberflTemp& other) {
  if (this == &other) return *this;
  m_dAlphaA = other.m_dAlphaA;
  m_dAlphaI = other.m_dAlphaI;
  m_dR1 = other.m_dR1;
  m_dR2 = other.m_dR2;
  m_dR3 = other.m_dR3;
  m_dTu = other.m_dTu;
  m_dTe = other.m_dTe;
  m_dTo = other.m_dTo;
  m_bSchorn = other.m_bSchorn;
  m_nPos = other.m_nPos;
  m_nBelegung = other.m_nBelegung;
  m_dDh = other.m_dDh;
  m_dDa = other.m_dDa;
  m_nQForm = other.m_nQForm;
  m_dK = other.m_dK;
  m_dTiw = other.m_dTiw;
  m_strSystem = other.m_strSystem;
  m_strBemerkung = other.m_strBemerkung;
  m_Wdw = other.m_Wdw;
  m_pRohr = other.m_pRohr ? KopiereRohr(*other.m_pRohr) : nullptr;
  // The chosen state belongs to the section copy; without it a copy would recalculate another
  // state than the one the user chose.
  m_nZustand = other.m_nZustand;
  return *this;
}

// Covers the members that Serialize stores. The section copy and m_nZustand do not count, so a
// loaded check can equal one that still has its section.
bool COberflTemp::operator==(const COberflTemp& o) const {
  return m_dAlphaA == o.m_dAlphaA && m_dAlphaI == o.m_dAlphaI && m_dR1 == o.m_dR1 && m_dR2 == o.m_dR2 &&
         m_dR3 == o.m_dR3 && m_dTu == o.m_dTu && m_dTe == o.m_dTe && m_dTo == o.m_dTo && m_bSchorn == o.m_bSchorn &&
         m_nPos == o.m_nPos && m_nBelegung == o.m_nBelegung && m_dDh == o.m_dDh && m_dDa == o.m_dDa &&
         m_nQForm == o.m_nQForm && m_dK == o.m_dK && m_dTiw == o.m_dTiw && m_strSystem == o.m_strSystem &&
         m_strBemerkung == o.m_strBemerkung && m_Wdw == o.m_Wdw;
}

// Replaces the section only; m_nZustand, m_dDh and the position fields remain the caller's to set.
void COberflTemp::SetzeRohr(const CRohr& rohr) { m_pRohr = KopiereRohr(rohr); }

void COberflTemp::Berechne() {
  if (!m_pRohr) return;
  // A state the copy does not hold leaves the check unchanged.
  CRechnen* z = m_pRohr->GetRecord(true, m_nZustand);
  if (z == nullptr) return;
  // Has to run before the three reads below, so that they belong to the gas temperature m_dTe.
  m_pRohr->BerechneWaermeuebergang(m_dTe, 1, *z);
  m_dK = z->m_KWert.m_dWert;
  m_dTiw = z->m_TOberflaeche.m_dWert;
  m_dAlphaI = z->m_AlphaI.m_dWert;
  m_Wdw.m_Wdw.m_dWert = 0.0;
  m_Wdw.BerechneOberflaeche(m_dDh, m_dTe, m_dTu, 0, m_dAlphaI, m_dAlphaA);
  const auto& s = m_Wdw.m_Schichten;
  m_dR1 = s[0].m_Wdw.m_dWert;
  m_dR2 = s[1].m_Wdw.m_dWert + s[2].m_Wdw.m_dWert;
  m_dR3 = s[3].m_Wdw.m_dWert + s[4].m_Wdw.m_dWert;
  // Without a heat-transfer coefficient the series of resistances is undefined; the face then
  // takes the ambient temperature rather than a division by zero.
  if (!(m_dAlphaA > 0) || !(m_dAlphaI > 0)) {
    // The negated comparisons above are also true for NaN, so such a coefficient ends here too.
    m_dTo = RoundTo(m_dTu, 1);
    return;
  }
  const double ra = 1 / m_dAlphaA;
  const double summe = ra + m_dR3 + m_dR2 + m_dR1 + 1 / m_dAlphaI;
  // The face lies between groups 2 and 3, so its share of the temperature drop is (R3 + ra) / sum.
  // With Te 200, Tu 20, ra 0.125, R3 0.125, R2 0.3, R1 0.4 and 1/AlphaI 0.05 the sum is 1.0 and t
  // = 20 + 0.25 * 180 = 65.
  const double t = m_dTu + (m_dR3 + ra) * (m_dTe - m_dTu) / summe;
  m_dTo = RoundTo(t, 1);
}

std::vector<COberflTemp::DiagrammPunkt> COberflTemp::BerechneVerlauf(double tVon, double tBis, int punkte) const {
  std::vector<DiagrammPunkt> verlauf;
  if (!m_pRohr || punkte < 2 || punkte > kMaxDiagrammPunkte || !std::isfinite(tVon) || !std::isfinite(tBis))
    return verlauf;
  COberflTemp kopie(*this);
  verlauf.reserve(static_cast<std::size_t>(punkte));
  for (int i = 0; i < punkte; ++i) {
    // The guard against fewer than two points keeps this divisor above zero. From 50 to 250 with 5
    // points the steps are 50, 100, 150, 200 and 250.
    kopie.m_dTe = tVon + (tBis - tVon) * i / (punkte - 1);
    kopie.Berechne();
    verlauf.push_back({kopie.m_dTe, kopie.m_dTo});
  }
  return verlauf;
}

namespace {
// A function-local static is built on first use, so a drawer can be registered even while other
// static objects are still being initialised.
COberflTemp::Zeichner& ZeichnerSlot() {
  static COberflTemp::Zeichner zeichner;
  return zeichner;
}
}  // namespace

bool COberflTemp::Zeichne(void* dc, int links, int oben, int rechts, int unten) const {
  const Zeichner& z = ZeichnerSlot();
  return z ? z(*this, dc, links, oben, rechts, unten) : false;
}

COberflTemp::Zeichner COberflTemp::SetzeZeichner(Zeichner zeichner) {
  return std::exchange(ZeichnerSlot(), std::move(zeichner));
}

void COberflTemp::Serialize(plat::Archive& ar) {
  for (double* d : {&m_dAlphaA, &m_dAlphaI, &m_dR1, &m_dR2, &m_dR3, &m_dTu, &m_dTe, &m_dTo}) Io(ar, *d);
  Io(ar, m_bSchorn);
  Io(ar, m_nPos);
  Io(ar, m_nBelegung);
  Io(ar, m_dDh);
  Io(ar, m_dDa);
  Io(ar, m_nQForm);
  Io(ar, m_dK);
  Io(ar, m_dTiw);
  Io(ar, m_strSystem);
  Io(ar, m_strBemerkung);
  m_Wdw.Serialize(ar);
}

void COberflTemp::Ausgabe(int& zeile, CObjektArray& zeilen) {
  ++zeile;
  auto neu = [&](int level) { return AddAusgabeZeile(zeilen, zeile, 0, 0, level); };
  neu(0)->m_strText = LoadString(10682);
  CAusgabeZeile* z = neu(1);
  z->m_strText = LoadString(10683);
  z->m_strWert1 = m_Wdw.m_Schichten[0].m_Bezeichnung.m_strWert;
  z = neu(0);
  z->m_strText = LoadString(10176);
  z->m_strWert1 = LoadString(10177);
  z->m_strWert2 = LoadString(10178);
  z->m_strWert3 = LoadString(10355) + " [" + m_Wdw.m_Schichten[0].m_Dicke.GetEinheitName() + "]";
  for (int k = 0; k < CWdw::ANZ_SCHICHTEN; ++k) {
    SCHICHT& s = m_Wdw.m_Schichten[static_cast<std::size_t>(k)];
    // A thickness of exactly zero means that the layer is absent, so it gets no line.
    if (s.m_Dicke.m_dWert == 0) continue;
    std::string text = k == 0 ? m_strSystem : s.m_Bezeichnung.m_strWert;
    const auto tab = text.find('\t');
    if (tab != std::string::npos) text.erase(tab);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // The group mark follows the cut, so a name with a tab keeps its mark.
    if (k == 0) text += " (1)";
    if (k == 1 || k == 2) text += " (2)";
    if (k == 3 || k == 4) text += " (3)";
    z = neu(0);
    z->m_strText = text;
    z->m_strWert2 = s.m_Wdw.GetShortText();
    z->m_strWert3 = s.m_Dicke.GetShortText();
  }
  CZeilenSchreiber w(zeilen, zeile, 0, 0);
  w.Zahl(LoadString(10685), RoundTo(m_dTe, 1), "°C");
  w.Zahl(LoadString(10686), RoundTo(m_dTu, 1), "°C");
  w.Zahl(LoadString(10120), RoundTo(m_dAlphaI, 10), "W/(m²K)");
  w.Zahl(LoadString(10121), RoundTo(m_dAlphaA, 10), "W/(m²K)");
  w.Zahl(LoadString(10687), RoundTo(m_dTo, 1), "°C");
  ++zeile;
  neu(0)->m_strText = LoadString(10688);
  neu(0)->m_strText = "  ";
}
