/*
 * Traces the cooling of flue gas and the heating or cooling of the supply air along a concentric
 * chimney, printing the values of each section to standard output. It makes no assertions, so the
 * printed numbers are its only result.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "pipe_test_support.h"
TEST(Dbg, Konz) {
  pipetest::TestDokument doc;
  CSKopf kopf; doc.kopf=&kopf;
  CWaerme waerme; CSchorn schorn;
  pipetest::Heizkessel(waerme, doc.aufbau);
  pipetest::Konzentrisch(schorn, doc.aufbau, 0.08, 0.125, 6.0);
  CAbgasZustand g = *waerme.Berechnen(nullptr, 1, -1, nullptr, 0);
  CRechnen rec(&doc.aufbau.m_Grunddaten);
  const CGasBlock& b = g.Gas(1);
  // The three gas temperatures start at the appliance's value, before the first section overwrites
  // them.
  rec.m_TEintritt.m_dWert = rec.m_TMittel.m_dWert = rec.m_TAustritt.m_dWert = b.m_dT;
  rec.m_R.m_dWert=b.m_dR; rec.m_dCO2=b.m_dCO2; rec.m_dC=b.m_dC; rec.m_dD=b.m_dD; rec.m_dE=b.m_dE; rec.m_dF=b.m_dF;
  rec.m_Luftzufuhr.m_dWert=2.0;
  printf("air A=%g Dh=%g L=%g  shell U=%g Ua=%g Dia=%g A=%g  U=%g A=%g\n", schorn.m_pVerbLuft->m_A.m_dWert, schorn.m_pVerbLuft->m_Dh.m_dWert, schorn.m_pVerbLuft->m_L.m_dWert, schorn.m_MantelU.m_dWert, schorn.m_MantelUa.m_dWert, schorn.m_MantelDh.m_dWert, schorn.m_MantelA.m_dWert, schorn.m_U.m_dWert, schorn.m_A.m_dWert);
  double t=120, tb=b.m_dLuftTemp;
  // 16 sections of 0.375 m make up the 6 m given to Konzentrisch.
  for (int i=1;i<=16;i++){
    schorn.BerechneTeilstueckRS(rec, 0.375, 15, t, tb, 1.0, g, 1, true, i);
    printf("step %d tIn %.3f to %.3f tBs %.3f tBe %.3f tm %.3f k %.3f K %.4f KB %.4f C %.4f aLi %.3f aLa %.3f aI %.3f kB %.3f\n", i, t, rec.m_TAustritt.m_dWert, tb, rec.m_TLuftEintritt.m_dWert, rec.m_TMittel.m_dWert, rec.m_KWert.m_dWert, rec.m_Abkuehlzahl.m_dWert, rec.m_LuftWert37.m_dWert, rec.m_LuftWert41.m_dWert, rec.m_AlphaIL.m_dWert, rec.m_AlphaAL.m_dWert, rec.m_AlphaI.m_dWert, rec.m_LuftWert36.m_dWert);
    // The section's end temperatures become the next start values, so the sections must run in
    // order.
    t = rec.m_TAustritt.m_dWert; tb = rec.m_TLuftEintritt.m_dWert;
  }
}
