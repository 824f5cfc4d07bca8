// Gas-state record and single-resistance entry.
#include <gtest/gtest.h>

#include <cstring>

#include "calc/gas_state.h"

namespace {

// Pins down how the gas-state record starts, how its accessors map to the stored arrays, and what
// a copy carries over. The accessors return references, so the tests write through them and read
// the raw members back, or the other way round. The copy tests fill a source with values that
// differ from the initial ones, assign it and compare field by field, so a field left out of the
// copy shows up.
TEST(AbgasZustand, FreshRecordIsEmptyAndValid) {
  CAbgasZustand z;
  EXPECT_EQ(z.m_bVarianteA, 1);
  EXPECT_EQ(z.m_bVarianteB, 1);
  EXPECT_EQ(z.m_bIteration, 0);
  EXPECT_EQ(z.m_nPruefFlags, 0u);
  for (int v : {0, 1}) {
    const CGasBlock& g = z.m_Gas[v];
    // The fields are listed by hand, so a field added to CGasBlock is checked only once it is
    // entered here as well.
    for (double x : {g.m_dCO2, g.m_dH2O, g.m_dR, g.m_dT, g.m_dCp, g.m_dC, g.m_dD, g.m_dE, g.m_dF, g.m_dKondMassenstrom,
                     g.m_dLuftTemp, g.m_dLuftzufuhr, g.m_dAlphaSpalt, g.m_dZustandIndex})
      EXPECT_EQ(x, 0.0);
  }
  for (int nr = 1; nr <= CAbgasZustand::PRUEF_ANZAHL; ++nr) EXPECT_EQ(z.Pruef(nr), 0.0) << nr;
  EXPECT_EQ(z.m_dMassenstrom, 0.0);
  EXPECT_EQ(z.m_nBrennstoff, 0);
  EXPECT_EQ(z.m_nAnschlussArt, 0);
  EXPECT_EQ(z.m_pSKopf, nullptr);
  EXPECT_EQ(z.m_Anschluss.m_nTyp, CEinzelWiderstand::TYP_LEER);
  EXPECT_EQ(z.m_Anschluss.m_dZetaStueck, 0.0);
  EXPECT_TRUE(z.m_Anschluss.m_Bezeichnung.m_strWert.empty());
}

TEST(AbgasZustand, VariantSelectorPicksBlockAndFlag) {
  CAbgasZustand z;
  // The selector runs against the array index: Gas(1) is m_Gas[0] and Gas(0) is m_Gas[1]. Indexing
  // m_Gas directly with a variant selector would reach the other variant's block.
  z.Gas(1).m_dT = 180.0;  // variant A
  z.Gas(0).m_dT = 150.0;  // variant B
  EXPECT_EQ(z.m_Gas[0].m_dT, 180.0);
  EXPECT_EQ(z.m_Gas[1].m_dT, 150.0);
  z.VariantenFlag(0) = 0;
  EXPECT_EQ(z.m_bVarianteB, 0);
  EXPECT_EQ(z.m_bVarianteA, 1);
  // Check values are addressed by numbers counted from 1, while the array behind them counts from
  // 0; this one must land at index 18.
  z.Pruef(CAbgasZustand::PR_LUFTTEMP_REFERENZ) = 12.5;
  EXPECT_EQ(z.m_dPruef[18], 12.5);
}

TEST(AbgasZustand, CopyTakesEveryFieldAndAnOwnCopyOfTheFittingText) {
  CAbgasZustand a;
  a.Gas(1).m_dCO2 = 9.0;
  a.Gas(0).m_dLuftTemp = 35.0;
  a.Pruef(1) = -3.5;
  a.Pruef(19) = 20.0;
  a.m_dMassenstrom = 0.012;
  a.m_dWrzWerte[4] = 4.0;
  a.m_nBrennstoff = 2;
  a.m_nFeuchte = 2;
  a.m_nAnschlussArt = CAbgasZustand::ANSCHLUSS_ABZWEIG;
  a.m_Anschluss.m_nTyp = CEinzelWiderstand::TYP_ABZWEIG;
  a.m_Anschluss.m_Bezeichnung.m_strWert = "Abzweig 90°";
  a.m_Anschluss.m_Zeta.m_dWert = 1.2;
  a.m_nAnschlussWerte[3] = 8;
  a.m_dLuftAnschluss[6] = 6.0;
  // The test only compares this pointer and does not follow it, so the address of a live object of
  // another type will do as a recognisable non-null value.
  a.m_pSKopf = reinterpret_cast<CSKopf*>(&a);
  a.m_nPruefFlags = 0xFFu;
  a.m_bVarianteA = 0;
  a.m_bIteration = 1;

  CAbgasZustand b;
  b = a;
  // The source is changed after the assignment on purpose: if both records shared one text, b
  // would now read the new one.
  a.m_Anschluss.m_Bezeichnung.m_strWert = "geändert";
  EXPECT_EQ(b.m_Anschluss.m_Bezeichnung.m_strWert, "Abzweig 90°");
  EXPECT_EQ(b.Gas(1).m_dCO2, 9.0);
  EXPECT_EQ(b.Gas(0).m_dLuftTemp, 35.0);
  EXPECT_EQ(b.Pruef(1), -3.5);
  EXPECT_EQ(b.Pruef(19), 20.0);
  EXPECT_EQ(b.m_dMassenstrom, 0.012);
  EXPECT_EQ(b.m_dWrzWerte[4], 4.0);
  EXPECT_EQ(b.m_nBrennstoff, 2);
  EXPECT_EQ(b.m_nFeuchte, 2);
  EXPECT_EQ(b.m_nAnschlussArt, CAbgasZustand::ANSCHLUSS_ABZWEIG);
  EXPECT_EQ(b.m_Anschluss.m_nTyp, CEinzelWiderstand::TYP_ABZWEIG);
  EXPECT_EQ(b.m_Anschluss.m_Zeta.m_dWert, 1.2);
  EXPECT_EQ(b.m_nAnschlussWerte[3], 8);
  EXPECT_EQ(b.m_dLuftAnschluss[6], 6.0);
  EXPECT_EQ(b.m_pSKopf, a.m_pSKopf);
  EXPECT_EQ(b.m_nPruefFlags, 0xFFu);
  EXPECT_EQ(b.m_bVarianteA, 0);
  // Only variant A was switched off in the source, so 0 here and 1 there would reveal swapped
  // flags.
  EXPECT_EQ(b.m_bVarianteB, 1);
  EXPECT_EQ(b.m_bIteration, 1);

  CAbgasZustand c(b);  // copy construction follows the same rules
  EXPECT_EQ(c.m_Anschluss.m_Bezeichnung.m_strWert, "Abzweig 90°");
  c = c;  // self-assignment keeps the record
  EXPECT_EQ(c.Pruef(19), 20.0);
}

TEST(EinzelWiderstand, CopyTakesTypedValuesWithTheirState) {
  CEinzelWiderstand w;
  w.m_nTyp = CEinzelWiderstand::TYP_HOSENSTUECK;
  w.m_Anzahl.m_nWert = 2;
  w.m_Winkel.m_dWert = 45.0;
  w.m_Zeta.m_dWert = 0.8;
  // The status is stored beside the number, so a copy of m_dWert alone would keep 0.8 but lose the
  // mark as a proposal.
  w.m_Zeta.m_nStatus = CWerte::STATUS_VORSCHLAG;
  w.m_bHosenstueck = 1;
  w.m_dZetaStueck = 10.0;
  w.m_dParameter2 = 90.0;
  w.m_nReserviert = 3;
  w.m_bAutomatisch = 1;
  CEinzelWiderstand k;
  k = w;
  EXPECT_EQ(k.m_nTyp, CEinzelWiderstand::TYP_HOSENSTUECK);
  EXPECT_EQ(k.m_Anzahl.m_nWert, 2);
  EXPECT_EQ(k.m_Winkel.m_dWert, 45.0);
  EXPECT_EQ(k.m_Zeta.m_dWert, 0.8);
  EXPECT_EQ(k.m_Zeta.m_nStatus, CWerte::STATUS_VORSCHLAG);
  EXPECT_EQ(k.m_bHosenstueck, 1);
  EXPECT_EQ(k.m_dZetaStueck, 10.0);
  EXPECT_EQ(k.m_dParameter2, 90.0);
  EXPECT_EQ(k.m_nReserviert, 3);
  EXPECT_EQ(k.m_bAutomatisch, 1);
}

}  // namespace
