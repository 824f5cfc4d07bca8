// A chain of heat generator, connecting piece and chimney section calculated for one operating
// state through the tree walk from the chimney top, in both variants.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calc/designation.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "pipe_test_support.h"
#include "platform/text/text.h"

namespace {

using pipetest::TestDokument;

class KetteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.kopf = &kopf;
    kopf.m_pAufBau = &doc.aufbau;
    pipetest::Heizkessel(waerme, doc.aufbau);
    pipetest::Rund(verb, doc.aufbau, 0.13, 1.5, 0.5, 0.05);
    pipetest::Rund(schorn, doc.aufbau, 0.16, 9.0, 9.0, 0.12);
    schorn.m_nBelegung = 1;
    verb.m_nBelegung = 1;
    CModul* wurzel = &kopf;
    CModul::HaengeAn(wurzel, &schorn);
    CModul::HaengeAn(wurzel, &verb);
    CModul::HaengeAn(wurzel, &waerme);
    kopf.NeuSummieren();
    doc.SetBetriebszustandFlags(BZ_VOLLLAST);
    doc.SetBetriebszustandIndex(-1);
  }

  CAbgasZustand* Rechne() { return kopf.BerechneBaum(); }

  TestDokument doc;
  CSKopf kopf;
  CSchorn schorn;
  CVerb verb;
  CWaerme waerme;
};

TEST_F(KetteTest, BothVariantsCoolAlongTheChainAndDrawDraught) {
  const CAbgasZustand* aus = Rechne();
  ASSERT_NE(aus, nullptr);
  EXPECT_EQ(aus->m_bVarianteA, 1);
  EXPECT_EQ(aus->m_bVarianteB, 1);
  for (bool a : {true, false}) {
    SCOPED_TRACE(a ? "variant A" : "variant B");
    const CRechnen* rv = verb.GetRecord(a, 0);
    const CRechnen* rs = schorn.GetRecord(a, 0);
    ASSERT_NE(rv, nullptr);
    ASSERT_NE(rs, nullptr);
    // The flue gas enters each section with the temperature the one below handed on, and cools.
    EXPECT_DOUBLE_EQ(rv->m_TEintritt.m_dWert, 120.0);
    EXPECT_LT(rv->m_TAustritt.m_dWert, 120.0);
    EXPECT_DOUBLE_EQ(rs->m_TEintritt.m_dWert, rv->m_TAustritt.m_dWert);
    EXPECT_LT(rs->m_TAustritt.m_dWert, rs->m_TEintritt.m_dWert);
    EXPECT_GT(rs->m_TMittel.m_dWert, rs->m_TAustritt.m_dWert);
    EXPECT_LT(rs->m_TMittel.m_dWert, rs->m_TEintritt.m_dWert);
    EXPECT_TRUE(std::isfinite(rs->m_KWert.m_dWert));
    EXPECT_GT(rs->m_KWert.m_dWert, 0.0);
    EXPECT_EQ(schorn.GetNichtKonvergiert(0), 0);
  }
  // Without steady state (variant B) the wall takes more heat: the gas arrives cooler.
  EXPECT_LT(schorn.GetRecord(false, 0)->m_TAustritt.m_dWert, schorn.GetRecord(true, 0)->m_TAustritt.m_dWert);
  // The outlet of the top carries the chimney's outlet temperature of both variants.
  EXPECT_DOUBLE_EQ(aus->Gas(1).m_dT, schorn.GetRecord(true, 0)->m_TAustritt.m_dWert);
  EXPECT_DOUBLE_EQ(aus->Gas(0).m_dT, schorn.GetRecord(false, 0)->m_TAustritt.m_dWert);

  // The check inside the walk computed the pressures of the non-steady record: a 9 m chimney with
  // 100 °C gas draws clearly more than its resistance.
  const CRechnen* b = schorn.GetRecord(false, 0);
  EXPECT_GT(b->m_PH.m_dWert, 20.0);
  EXPECT_GT(b->m_PR.m_dWert, 0.0);
  EXPECT_GT(b->m_PH.m_dWert, b->m_PR.m_dWert);
  // Pressure balance carried to the top: the connecting piece's resistance minus its draught.
  const CRechnen* bv = verb.GetRecord(false, 0);
  EXPECT_NEAR(aus->Pruef(CAbgasZustand::PR_DRUCKBILANZ), bv->m_PR.m_dWert - bv->m_PH.m_dWert, 1e-9);
  EXPECT_NEAR(aus->Pruef(CAbgasZustand::PR_DRUCK_SUMME),
              bv->m_PR.m_dWert - bv->m_PH.m_dWert + b->m_PR.m_dWert - b->m_PH.m_dWert, 1e-9);
}

TEST_F(KetteTest, NextStateAppendsRecordsAndCheckPassRuns) {
  Rechne();
  doc.SetBetriebszustandIndex(1);
  waerme.m_dMassenstrom = 0.006;
  Rechne();
  EXPECT_EQ(verb.GetZustandsAnzahl(), 2);
  EXPECT_EQ(schorn.GetZustandsAnzahl(), 2);
  // A smaller mass flow cools more on the same way.
  EXPECT_LT(schorn.GetRecord(true, 1)->m_TAustritt.m_dWert, schorn.GetRecord(true, 0)->m_TAustritt.m_dWert);

  const CAbgasZustand* p = kopf.PruefeAlle(nullptr, 0);
  ASSERT_NE(p, nullptr);
  EXPECT_NE(p->m_nPruefFlags, 0u);
  // The chimney section adds its effective height to the record it checks.
  EXPECT_DOUBLE_EQ(schorn.m_Zustand.Pruef(CAbgasZustand::PR_WIRKSAME_HOEHE), 9.0);
}

TEST_F(KetteTest, DesignationFromBothVariants) {
  Rechne();
  CSchornBezeichnung bez;
  bez.Erstelle(*schorn.GetRecord(true, 0), *schorn.GetRecord(false, 0), 0.0, fixture::kPellets, 1);
  EXPECT_EQ(bez.m_strTemperatur, "T120");
  EXPECT_EQ(bez.m_strDruck, "N1/N2");
  EXPECT_EQ(bez.m_strWdw, "TR12");
  EXPECT_EQ(bez.m_Bezeichnung.m_strWert.rfind("DIN V 18160-1 - T120-N1/N2-", 0), 0u) << bez.m_Bezeichnung.m_strWert;
}

// The navigator summaries of both sections list the same result lines, each from its own records:
// the mean temperature of variant A and the draught of variant B.
TEST_F(KetteTest, SummariesShowTheSectionsOwnResults) {
  Rechne();
  verb.m_nEingabeStatus = 1;
  schorn.m_nEingabeStatus = 1;
  auto zeilen = [](CRohr& rohr) {
    std::vector<std::pair<std::string, std::string>> z;
    int* cursor = nullptr;
    std::string label, wert, einheit;
    while (rohr.GetWerteZeile(cursor, label, wert, einheit, 0, 0) != 0) z.emplace_back(label, wert);
    return z;
  };
  auto suche = [](const std::vector<std::pair<std::string, std::string>>& z, unsigned text) {
    for (const auto& [l, w] : z)
      if (l == LoadString(text)) return w;
    return std::string("(fehlt)");
  };
  const auto v = zeilen(verb);
  const auto s = zeilen(schorn);
  // Connecting piece: five input lines and twelve results; chimney: one more (condensation length).
  EXPECT_EQ(v.size(), 17u);
  EXPECT_EQ(s.size(), 18u);
  EXPECT_EQ(suche(v, 10664), plat::Format("%.2f", RoundTo(verb.GetRecord(true, 0)->m_TMittel.m_dWert, 10)));
  EXPECT_EQ(suche(s, 10664), plat::Format("%.2f", RoundTo(schorn.GetRecord(true, 0)->m_TMittel.m_dWert, 10)));
  EXPECT_EQ(suche(s, 10193), plat::Format("%.2f", RoundTo(schorn.GetRecord(false, 0)->m_PH.m_dWert, 100)));
  EXPECT_NE(suche(v, 10664), suche(s, 10664));
}

// A concentric chimney whose combustion air comes down the annular gap, integrated stepwise with
// either kernel.
class KonzentrischTest : public ::testing::TestWithParam<int> {};

TEST_P(KonzentrischTest, AirWarmsWhileFlueGasCools) {
  TestDokument doc;
  CSKopf kopf;
  doc.kopf = &kopf;
  CWaerme waerme;
  CSchorn schorn;
  pipetest::Heizkessel(waerme, doc.aufbau);
  pipetest::Konzentrisch(schorn, doc.aufbau, 0.08, 0.125, 6.0);
  CModul* wurzel = &kopf;
  CModul::HaengeAn(wurzel, &schorn);
  CModul::HaengeAn(wurzel, &waerme);
  kopf.NeuSummieren();
  const int alt = CRohr::GetRechenkern();
  CRohr::SetRechenkern(GetParam());
  doc.SetBetriebszustandFlags(BZ_VOLLLAST);
  // As the driver does: guess the air temperature at the heat-generator end until the air at the
  // top of the gap has the outside temperature.
  const double tAussen = doc.aufbau.m_Grunddaten.GetLufttemperatur();
  double x = 40.0, xAlt = 0.0, rAlt = 0.0, toleranz = 0.1, r = 1e9;
  int zaehler = 0;
  bool abbruch = false;
  const CAbgasZustand* aus = nullptr;
  for (int pass = 0; pass < 100; ++pass) {
    doc.luftTempA = doc.luftTempB = x;
    doc.SetBetriebszustandIndex(-1);
    aus = kopf.BerechneBaum();
    ASSERT_EQ(aus->m_bIteration, 1);
    r = schorn.GetRecord(true, 0)->m_TLuftEintritt.m_dWert - tAussen;
    if (!kopf.IterationsSchritt(abbruch, r, x, xAlt, rAlt, true, zaehler, 0.01, toleranz, false)) break;
  }
  CRohr::SetRechenkern(alt);
  ASSERT_FALSE(abbruch);
  EXPECT_LE(std::fabs(r), toleranz);
  for (bool a : {true, false}) {
    SCOPED_TRACE(a ? "variant A" : "variant B");
    const CRechnen* rec = schorn.GetRecord(a, 0);
    ASSERT_NE(rec, nullptr);
    EXPECT_LT(rec->m_TAustritt.m_dWert, 120.0);
    EXPECT_GT(rec->m_TAustritt.m_dWert, 40.0);
    // Air enters at the top and is warmed on its way down to the heat generator: the air at the
    // heat-generator end is the driver's guess, the air at the top end is what the gap gives back.
    EXPECT_TRUE(std::isfinite(rec->m_TLuftEintritt.m_dWert));
    EXPECT_LT(rec->m_TLuftEintritt.m_dWert, rec->m_TLuftAustritt.m_dWert + 1e-9);
  }
  EXPECT_NEAR(doc.gespeichertA, schorn.GetRecord(true, 0)->m_TLuftEintritt.m_dWert, 1e-12);
}

std::string KernName(const ::testing::TestParamInfo<int>& p) { return p.param ? "RS" : "Bilanz"; }
INSTANTIATE_TEST_SUITE_P(BeideKerne, KonzentrischTest, ::testing::Values(1, 0), KernName);

}  // namespace
