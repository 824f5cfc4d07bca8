// The plausibility check of a heat generator in set-value operation: the whole set-value group is
// checked, chosen by the same switches as the two loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/heat_generator.h"
#include "pipe_test_support.h"

namespace {

// A 20 kW gas boiler with a part load of 8 kW and a set value of 14 kW, its set-value firing data
// interpolated between the two loads.
void KesselMitEinstellwert(CWaerme& w, CAufBauE& aufbau) {
  w.m_pAufBau = &aufbau;
  w.m_Brennstoff.m_nWert = 0;
  w.m_nBrennstoff = 0;
  w.m_QnVL.m_dWert = 20.0;
  w.m_EtaVL.m_dWert = 92.0;
  w.m_CO2VL.m_dWert = 9.0;
  w.m_TwVL.m_dWert = 120.0;
  w.m_PwVL.m_dWert = 5.0;
  w.m_MVL.m_dWert = 0.0093;
  w.m_Teillast.m_nWert = 1;
  w.m_QnTL.m_dWert = 8.0;
  w.m_EtaTL.m_dWert = 94.0;
  w.m_CO2TL.m_dWert = 7.0;
  w.m_TwTL.m_dWert = 80.0;
  w.m_PwTL.m_dWert = 2.0;
  w.m_MTL.m_dWert = 0.0045;
  w.m_LuftVerhaeltnis.m_dWert = 0.9;
  w.m_Dh.m_dWert = 0.13;
  w.m_Einstellwert.m_nWert = 1;
  w.m_QnEW.m_dWert = 14.0;
  w.BerechneEinstellwerte();
}

bool Gemeldet(const CFehlerListe& fehler, int id) {
  return std::find(fehler.begin(), fehler.end(), id) != fehler.end();
}

TEST(Einstellwert, PlausibilityChecksTheWholeSetValueGroup) {
  pipetest::TestDokument doc;
  struct Fall {
    const char* was;
    CWDouble CWaerme::*wert;
    double zahl;
    int o2Flag, pwuFlag, volFlag;
    int id;  // control of the reported value, 0 = nothing reported
  } faelle[] = {
      {"all within", &CWaerme::m_MEW, 0.0069, 0, 0, 0, 0},
      {"mass flow above its limit", &CWaerme::m_MEW, 80.0, 0, 0, 0, 133},
      {"flue-gas temperature below its limit", &CWaerme::m_TwEW, 5.0, 0, 0, 0, 134},
      {"draught above its limit", &CWaerme::m_PwEW, 900.0, 0, 0, 0, 135},
      {"CO2 above its limit", &CWaerme::m_CO2EW, 40.0, 0, 0, 0, 132},
      {"efficiency above its limit", &CWaerme::m_EtaEW, 200.0, 0, 0, 0, 131},
      {"O2 in place of CO2", &CWaerme::m_O2EW, 30.0, 1, 0, 0, 132},
      {"CO2 not checked with O2 entered", &CWaerme::m_CO2EW, 40.0, 1, 0, 0, 0},
      {"overpressure in place of draught", &CWaerme::m_PwuEW, 6000.0, 0, 1, 0, 135},
      {"an overpressure of 1000 Pa is within its limits", &CWaerme::m_PwuEW, 1000.0, 0, 1, 0, 0},
      {"volume flow in place of the output", &CWaerme::m_VolEW, 0.0, 0, 0, 1, 130},
  };
  for (const Fall& f : faelle) {
    CWaerme w;
    KesselMitEinstellwert(w, doc.aufbau);
    w.m_O2Flag = f.o2Flag;
    w.m_O2VL.m_dWert = w.m_O2TL.m_dWert = w.m_O2EW.m_dWert = 5.0;
    w.m_PwuFlag = f.pwuFlag;
    w.m_PwuEW.m_dWert = 10.0;
    w.m_VolFlag = f.volFlag;
    w.m_VolVL.m_dWert = 30.0;
    w.m_VolTL.m_dWert = 20.0;
    w.m_VolEW.m_dWert = 25.0;
    (w.*f.wert).m_dWert = f.zahl;
    std::string text;
    CFehlerListe fehler;
    const int ergebnis = w.fnPlausi(&text, &fehler);
    if (f.id == 0) {
      EXPECT_EQ(ergebnis, 0) << f.was << ": " << text;
    } else {
      EXPECT_NE(ergebnis, 0) << f.was;
      EXPECT_TRUE(Gemeldet(fehler, f.id)) << f.was << ": " << text;
    }
  }
}

// Without set-value operation the set-value group is never checked.
TEST(Einstellwert, GroupIsIgnoredWhileSetValueOperationIsOff) {
  pipetest::TestDokument doc;
  CWaerme w;
  KesselMitEinstellwert(w, doc.aufbau);
  w.m_Einstellwert.m_nWert = 0;
  w.m_MEW.m_dWert = 80.0;
  w.m_TwEW.m_dWert = 5.0;
  CFehlerListe fehler;
  EXPECT_EQ(w.fnPlausi(nullptr, &fehler), 0);
  EXPECT_TRUE(fehler.empty());
}

}  // namespace
