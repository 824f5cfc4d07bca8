// The members of a chimney section that take part in a multiple-occupancy run: the transfer
// opening (air enters the bottom section through it) and the exhaust-air valves (exhaust air of an
// occupancy mixes into the flue gas). Each installation is calculated with and without the member;
// the member must leave its trace in the results, and removing it must change them.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/transfer_opening.h"
#include "run_test_support.h"

namespace {

class MehrfachMitgliederTest : public run_support::LaufTest {
 protected:
  // Flue-gas mass flow [kg/s] leaving the uppermost chimney section in the all-at-full-load state.
  static double MassenstromOben(CZenthorDoc& doc) {
    const int index = doc.m_SKopf.m_nStufenIndex[0];
    const CSchorn* oben = doc.m_arrSchorn[0];
    for (int i = 1; i < doc.m_arrSchorn.GetSize(); ++i)
      if (doc.m_arrSchorn[i]->m_nBelegung > oben->m_nBelegung) oben = doc.m_arrSchorn[i];
    double m = 0.0;
    EXPECT_TRUE(oben->GetZustandsWert(false, index, 4, m));
    return m;
  }
};

// Three storeys with a transfer opening: the document adds a section of its own at the bottom of
// the chimney that carries the air entering through the opening.
TEST_F(MehrfachMitgliederTest, TransferOpeningFeedsAirIntoTheChimney) {
  auto doc = run_support::BaueMehrfach(3);
  doc->m_AufBau.m_Ueberstroem.m_nWert = 1;
  const int vorher = doc->m_arrSchorn.GetSize();
  doc->BuildStructureMulti();
  ASSERT_EQ(doc->m_arrSchorn.GetSize(), vorher + 1);
  CSchorn* unten = doc->m_arrSchorn[doc->m_arrSchorn.GetSize() - 1];
  ASSERT_TRUE(unten->HatUeberStroem());
  run_support::Abschnitt(*unten, doc->m_AufBau, 0.15, 1.0, 1.0, 0.12, 0.001, unten->m_nArt);
  unten->m_nBelegung = 0;
  unten->m_pUeberStroem->m_a.m_dWert = 0.1;
  doc->m_pWurzel->NeuSummieren();

  doc->OnBerechnung();
  ASSERT_EQ(doc->m_bBerechnet, 1);
  const int index = doc->m_SKopf.m_nStufenIndex[0];
  const CUeberStroem& o = *unten->m_pUeberStroem;
  ASSERT_GT(o.GetZustandAnzahl(), index);
  const CWerteUeberStroem* r = o.GetWerte(false, index);
  ASSERT_NE(r, nullptr);
  // The opening ran its balance: air flows, the opening's own loss is a real pressure.
  EXPECT_GT(r->m_ML.m_dWert, 0.0);
  EXPECT_GT(r->m_RhoUe.m_dWert, 1.0);
  EXPECT_GT(r->m_RUe.m_dWert, 0.0);
  // The bottom section carries that air into the chimney.
  double mUnten = 0.0;
  ASSERT_TRUE(unten->GetZustandsWert(false, index, 4, mUnten));
  EXPECT_NEAR(mUnten, r->m_ML.m_dWert, 1e-9);
  const double mMit = MassenstromOben(*doc);

  // The same chimney without the opening carries less by about the air that entered.
  auto ohne = run_support::BaueMehrfach(3);
  ohne->OnBerechnung();
  ASSERT_EQ(ohne->m_bBerechnet, 1);
  EXPECT_NEAR(mMit - MassenstromOben(*ohne), r->m_ML.m_dWert, 0.3 * r->m_ML.m_dWert);
}

// Three storeys with an exhaust-air system; every occupancy has one valve of 40 m³/h.
TEST_F(MehrfachMitgliederTest, ExhaustAirValvesMixIntoTheFlueGas) {
  auto rechne = [](bool ventile, double& mOben, double& reserve, double& summe) {
    auto doc = run_support::BaueMehrfach(3);
    CAufBauE& a = doc->m_AufBau;
    a.m_AbgasAbluft.m_nWert = 1;
    for (CWShort& zeile : a.m_AbluftVentil) zeile.m_nWert = ventile ? 1 : 0;
    for (int i = 0; i < doc->m_arrSchorn.GetSize(); ++i) {
      CAbluftVentil& v = doc->m_arrSchorn[i]->m_AbluftVentil;
      v.m_V.m_dWert = 40.0;
      v.m_Tl.m_dWert = 15.0;
      v.m_Zeta1.m_dWert = 10.0;
      v.m_dD1 = 0.1;
      v.m_nEingabeStatus = 1;
    }
    doc->OnBerechnung();
    ASSERT_EQ(doc->m_bBerechnet, 1);
    mOben = MassenstromOben(*doc);
    reserve = doc->GetAbluftVentilReserve(doc->m_SKopf.m_nStufenIndex[0]);
    summe = 0.0;
    for (int i = 0; i < doc->m_arrSchorn.GetSize(); ++i)
      summe += doc->m_arrSchorn[i]->m_AbluftVentil.GetErgebnisSumme(0);
  };
  double mMit = 0, reserveMit = 0, summeMit = 0, mOhne = 0, reserveOhne = 0, summeOhne = 0;
  rechne(true, mMit, reserveMit, summeMit);
  rechne(false, mOhne, reserveOhne, summeOhne);
  // 40 m³/h of air at 15 °C is 0.0136 kg/s per valve (the valve's own reference case); the three
  // occupancies' valves add about three times that to the flue gas leaving the top.
  EXPECT_NEAR(mMit - mOhne, 3 * 0.0136136, 0.3 * 0.0136136);
  // The valves need pressure (own loss and junction), so the document sees their sums.
  EXPECT_GT(summeMit, 0.0);
  EXPECT_EQ(summeOhne, 0.0);
  EXPECT_LT(reserveMit, 9999.0);
  EXPECT_EQ(reserveOhne, 9999.0);
}

}  // namespace
