// Surface-temperature check and the optimisers' proposals.
#include <gtest/gtest.h>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "calc/optimiser_measures.h"
#include "calc/surface_temperature.h"
#include "foundation/object_array.h"
#include "foundation/output_line.h"
#include "platform/archive/archive.h"
#include "tests/calc/chimney_top_test_support.h"

namespace {

using chimney_top_support::Zustand;

// Plane layers in series: the face between groups 2 and 3 lies at
// T = Tu + (R3 + 1/αa)(Te − Tu) / (1/αa + R3 + R2 + R1 + 1/αi).
TEST(ChimneyTopSurface, LayeredWallTemperatureWithoutASectionStaysUnchanged) {
  COberflTemp o;
  o.m_dTe = 200;
  o.m_dTu = 20;
  o.m_dTo = 33;
  o.Berechne();
  EXPECT_EQ(o.m_dTo, 33);  // no section copy: nothing changes
}

TEST(ChimneyTopSurface, CopyCompareArchiveAndLines) {
  COberflTemp a;
  a.m_dAlphaA = 8;
  a.m_dTe = 180;
  a.m_dTu = 20;
  a.m_dTo = 46;
  a.m_strSystem = "System A\tintern  ";
  a.m_Wdw.m_Schichten[0].m_Dicke.m_dWert = 0.01;
  a.m_Wdw.m_Schichten[1].m_Bezeichnung.m_strWert = "Mineralwolle\t035 ";
  a.m_Wdw.m_Schichten[1].m_Dicke.m_dWert = 0.04;
  a.m_Wdw.m_Schichten[3].m_Bezeichnung.m_strWert = "Ziegel";
  a.m_Wdw.m_Schichten[3].m_Dicke.m_dWert = 0.24;
  a.m_nZustand = 3;
  a.SetzeRohr(CSchorn());
  COberflTemp b;
  b = a;
  EXPECT_TRUE(b == a);
  EXPECT_EQ(b.m_nZustand, 3);  // the chosen state travels with the copy
  ASSERT_NE(b.GetRohr(), nullptr);
  EXPECT_STREQ(b.GetRohr()->GetRuntimeClassName(), "CSchorn");
  b.m_strBemerkung = "geändert";
  EXPECT_TRUE(b != a);

  plat::Archive out("o.JX1");
  a.Serialize(out);
  plat::Archive in(out.Bytes(), "o.JX1");
  COberflTemp c;
  c.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(c == a);
  EXPECT_EQ(c.GetRohr(), nullptr);

  CObjektArray zeilen;
  int zeile = 0;
  a.Ausgabe(zeile, zeilen);
  EXPECT_EQ(zeile, 2);
  // Aufbau, Bezug, header, three layers, five values, legend and its blank line.
  ASSERT_EQ(zeilen.GetSize(), 3 + 3 + 5 + 2);
  auto text = [&](int i) { return static_cast<CAusgabeZeile*>(zeilen.GetAt(i))->m_strText; };
  EXPECT_EQ(text(3), "System A (1)");
  EXPECT_EQ(text(4), "Mineralwolle (2)");
  EXPECT_EQ(text(5), "Ziegel (3)");
  EXPECT_EQ(static_cast<CAusgabeZeile*>(zeilen.GetAt(10))->m_strWert1.substr(0, 2), "46");
}

TEST(SurfaceOptimiser, SingleOccupancyProposalsFollowTheFailedRequirement) {
  chimney_top_support::Dokument doc;
  CSKopf kopf;
  kopf.m_pAufBau = &doc.aufbau;
  CSchorn schorn;
  schorn.m_r.m_dWert = 0.002;
  schorn.m_LF.m_dWert = 1.0;
  CVerb verb;
  verb.m_Wdw.m_dWert = 0.05;
  COptiDokument d;
  d.aufbau = &doc.aufbau;
  d.kopf = &kopf;
  d.schorn = {&schorn};
  d.verb = {&verb};
  doc.aufbau.SetAnordnung(0x10000000);
  // Temperature fails, pressure holds: no pressure measure is offered.
  const double wind = kopf.m_Muendung.GetWinddruck();
  CAbgasZustand kalt = Zustand(20 + wind, 10, 40);
  kopf.WerteAus(&kalt, 1, -1, nullptr);
  COpti_E e;
  e.Analysiere(&d);
  for (int m : {COpti_E::OPTIM, COpti_E::EINTRITT, COpti_E::SANA_DRUCK, COpti_E::ZULUFT, COpti_E::SAUGER})
    EXPECT_EQ(e.m_nMassnahme[m], COpti::NICHT) << m;
  EXPECT_EQ(e.m_nMassnahme[COpti_E::SCHORNFUA], COpti::ANGEBOTEN);
  EXPECT_EQ(e.m_nMassnahme[COpti_E::VERBISO], COpti::ANGEBOTEN);
  EXPECT_EQ(e.m_nMassnahme[COpti_E::NEBVOR], COpti::ANGEBOTEN);  // 10 Pa of reserve
  EXPECT_EQ(e.m_nMassnahme[COpti_E::KALTFREI], COpti::ANGEBOTEN);
  EXPECT_EQ(e.m_nMassnahme[COpti_E::KOND], COpti::NICHT);  // not in wet operation
  // Pressure fails as well: the room-air supply and renovation are offered.
  CAbgasZustand schwach = Zustand(5 + wind, 10, 40);
  kopf.WerteAus(&schwach, 1, -1, nullptr);
  e.Analysiere(&d);
  EXPECT_EQ(e.m_nMassnahme[COpti_E::ZULUFT], COpti::ANGEBOTEN);
  EXPECT_EQ(e.m_nMassnahme[COpti_E::SANA_DRUCK], COpti::ANGEBOTEN);
  EXPECT_EQ(e.m_nMassnahme[COpti_E::NEBVOR], COpti::NICHT);
  // Choosing and applying: wet operation and the top's insulation.
  COpti_E wahl = e;
  EXPECT_TRUE(wahl == e);
  wahl.m_nMassnahme[COpti_E::SCHORNFUA] = COpti::GEWAEHLT;
  wahl.m_nMassnahme[COpti_E::KALTFREI] = COpti::GEWAEHLT;
  EXPECT_TRUE(wahl != e);
  wahl.Anwenden();
  EXPECT_TRUE(doc.aufbau.IstNassbetrieb());
  EXPECT_EQ(kopf.m_wDaemmArt.m_nWert, CSKopf::DAEMM_FREI_KALT);
  EXPECT_EQ(kopf.m_bSchichten, 1);
}

TEST(SurfaceOptimiser, MultipleOccupancyProposals) {
  chimney_top_support::Dokument doc;
  doc.aufbau.SetzeAnzahlen(1, 1);
  doc.aufbau.m_Belegungen.m_nWert = 1;
  CSKopf kopf;
  kopf.m_pAufBau = &doc.aufbau;
  kopf.m_pErgebnisMF = std::make_unique<CErgebnis_MF>(1, 1);
  CErgebnis_MF& mf = *kopf.m_pErgebnisMF;
  COptiDokument d;
  d.aufbau = &doc.aufbau;
  d.kopf = &kopf;
  COpti_M m;
  m.Analysiere(&d);
  for (int k = 0; k < COpti_M::D_ANZAHL; ++k) EXPECT_EQ(m.m_nDruck[k], COpti::NICHT);
  // One heat generator short of mass flow: the general pressure measures come up.
  mf.Stufe[1].Eintrag(0, 0).m = 0.02;
  mf.Stufe[1].Eintrag(0, 0).mtat = 0.01;
  // One section below its limit temperature, one velocity check failing.
  mf.Abschnitte[1].Tiob = 40;
  mf.Abschnitte[1].Tg = 50;
  mf.Abschnitte[2].WertB = 1;
  mf.Abschnitte[2].GrenzeB = 2;
  m.Analysiere(&d);
  EXPECT_EQ(m.m_nDruck[COpti_M::D_OPTIM], COpti::ANGEBOTEN);
  EXPECT_EQ(m.m_nDruck[COpti_M::D_AUFS], COpti::ANGEBOTEN);
  EXPECT_EQ(m.m_nTemp[COpti_M::T_SCHORNFUA], COpti::ANGEBOTEN);
  EXPECT_EQ(m.m_nGeschw[COpti_M::W_OPTIM], COpti::ANGEBOTEN);
  EXPECT_EQ(m.m_nGeschw[COpti_M::W_SAUGER], COpti::NICHT);
  COpti_M k = m;
  EXPECT_TRUE(k == m);
  k.m_nTemp[COpti_M::T_SCHORNFUA] = COpti::GEWAEHLT;
  k.Anwenden();
  EXPECT_TRUE(doc.aufbau.IstNassbetrieb());
}

}  // namespace
