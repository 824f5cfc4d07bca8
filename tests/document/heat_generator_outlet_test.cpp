// The heat generator's state records after a run: the flue gas at the connector outlet with its
// density, velocity and state name, also when the connector does not widen into the connecting
// piece. The report's outlet block and the open fireplace's draught requirement read them.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "run_test_support.h"

namespace {

using WaermeAustrittTest = run_support::LaufTestMit<::testing::TestWithParam<run_support::Einfach (*)()>>;

TEST_P(WaermeAustrittTest, StateRecordsCarryTheFlueGasAtTheConnector) {
  const run_support::Einfach e = GetParam()();
  auto doc = run_support::BaueEinfach(e);
  doc->OnBerechnung();
  ASSERT_EQ(doc->m_bBerechnet, 1);
  CWaerme& w = *doc->m_arrWaerme[0];
  ASSERT_FALSE(w.m_ZustaendeOhne.empty());
  const double pL = doc->GetGrunddaten().GetLuftdruck();
  const double a = phys::kPi / 4 * e.dStutzen * e.dStutzen;
  for (std::size_t i = 0; i < w.m_ZustaendeOhne.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "state " << i);
    for (const CWaerme::CZustand* z : {&w.m_ZustaendeOhne[i], &w.m_ZustaendeMit[i]}) {
      const CRechnen& r = z->rechnen;
      if (r.m_dMassenstrom <= 0.0) continue;
      const double t = r.m_TEintritt.m_dWert;
      // Ideal gas at the connector: ρ = p_L / (R·(t + 273.15)), w = m / (A·ρ).
      ASSERT_GT(r.m_R.m_dWert, 250.0);
      EXPECT_NEAR(r.m_Rho.m_dWert, pL / (r.m_R.m_dWert * (t + 273.15)), 1e-9);
      EXPECT_NEAR(r.m_W.m_dWert, r.m_dMassenstrom / (a * r.m_Rho.m_dWert), 1e-9);
      // Hot flue gas is lighter than air and has a dew point well below its temperature.
      EXPECT_LT(r.m_Rho.m_dWert, 1.2);
      EXPECT_GT(r.m_Taupunkt.m_dWert, 20.0);
    }
    EXPECT_FALSE(w.m_ZustaendeOhne[i].rechnen.m_strBezeichnung.empty());
  }
  // The report's outlet block shows the density and the velocity.
  CObjektArray liste;
  int zeile = 0;
  w.Ausgabe(liste, zeile);
  int gefunden = 0;
  for (int i = 0; i < liste.GetSize(); ++i) {
    const auto* z = static_cast<const CAusgabeZeile*>(liste.GetAt(i));
    if (z->m_strText == "mittlere Dichte" || z->m_strText == "mittlere Abgasgeschwindigkeit") {
      ++gefunden;
      EXPECT_GT(std::atof(z->m_strWert1.c_str()), 0.0) << z->m_strText << " " << z->m_strWert1;
      EXPECT_FALSE(z->m_strEinheit.empty());
    }
  }
  EXPECT_EQ(gefunden, 2 * static_cast<int>(w.m_ZustaendeOhne.size()));
  liste.DeleteAll();
}

INSTANTIATE_TEST_SUITE_P(Beispiele, WaermeAustrittTest,
                         ::testing::Values(&run_support::GasBrennwert, &run_support::OelStahl,
                                           &run_support::Kaminofen));

// An open fireplace's draught requirement uses the density of its own flue gas, not a fixed one.
TEST_F(WaermeAustrittTest, OpenFireplaceDraughtUsesTheRecordedDensity) {
  auto doc = run_support::BaueEinfach(run_support::Kaminofen());
  doc->OnBerechnung();
  ASSERT_EQ(doc->m_bBerechnet, 1);
  CWaerme& w = *doc->m_arrWaerme[0];
  const double rho = w.m_ZustaendeOhne.front().rechnen.m_Rho.m_dWert;
  ASSERT_GT(rho, 0.0);
  ASSERT_GT(std::fabs(rho - 0.9167), 0.01);  // a 250 °C wood flue gas is lighter than that
  w.m_Flaeche.m_dWert = 0.05;
  const double m = 0.02;
  EXPECT_NEAR(w.FoerderdruckKamin(m), m * m / (0.05 * 0.05) / rho * 0.75, 1e-12);
}

}  // namespace
