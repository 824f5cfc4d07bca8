// The shell-balance step kernel of a concentric section: the heat the flue gas gives off in a step
// warms the counter-flowing air and leaves through the outer shell. With Q_g = (t_o − t_in)·C_g
// (negative while the gas cools) the step's energy balance reads −Q_g = Q_L + Q_a, so the shell
// temperature is T_s = T_u − Q_g/G_a − (C_L/G_a)(t_Bs − t_Be): a cooling gas warms the shell above
// the ambient air, never below it.
#include <gtest/gtest.h>

#include <cmath>

#include "pipe_test_support.h"

namespace {

using pipetest::Spalt;

TEST(PipeKernelShell, StepKeepsTheEnergyBalanceAndWarmsTheShell) {
  struct Fall {
    double tIn, tBs, tu, h;  // flue gas and air at the step start, ambient [°C], step length [m]
  } faelle[] = {{120.0, 60.0, 15.0, 0.375}, {200.0, 40.0, -10.0, 0.375}, {80.0, 30.0, 0.0, 0.75}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.tIn << " °C gas, " << f.tBs << " °C air, " << f.tu << " °C ambient");
    Spalt s;
    CRechnen r = s.Start(f.tIn);
    ASSERT_TRUE(s.schorn.BerechneTeilstueck(r, f.h, f.tu, f.tIn, f.tBs, 1.0, s.g, 1, true));
    const double qG = r.m_KernB[0].m_dWert, qL = r.m_KernB[3].m_dWert, qA = r.m_KernB[4].m_dWert;
    const double tw = r.m_KernB43.m_dWert, ts = r.m_KernB44.m_dWert;
    ASSERT_LT(qG, 0.0);  // the gas cools
    // What the gas gives off goes into the air and through the shell to the ambient.
    EXPECT_NEAR(-qG, qL + qA, 1e-6 * std::fabs(qG));
    // Temperatures fall from the gas over the flue pipe and the air to the shell and the ambient.
    EXPECT_GT(r.m_TMittel.m_dWert, tw);
    EXPECT_GT(tw, r.m_TLuftMittel.m_dWert);
    EXPECT_GT(r.m_TLuftMittel.m_dWert, ts);
    EXPECT_GT(ts, f.tu);
    EXPECT_GT(qA, 0.0);
    // The shell balance closed: radiation and convection in, loss to the ambient out.
    EXPECT_NEAR(r.m_KernB[5].m_dWert + r.m_KernB[2].m_dWert, qA, 0.01);
  }
}

}  // namespace
