// Transfer-data import: key lines into members, and the two burner stages into heat generators.
#include <gtest/gtest.h>

#include <cmath>

#include "document/transfer_import.h"
#include "foundation/fuel_list.h"
#include "foundation/tab_heat_generators.h"
#include "run_test_support.h"

namespace {

class TransferImportTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run_support::LadeBeispielBrennstoffe()); }
  void TearDown() override { BrennstoffListe.Clear(); }
  static std::string Zeile(const char* key, const char* wert) {
    return std::string("x\t") + key + "\t" + wert + "\r\n";
  }
  testsupport::ProfilScope profil;
  CAufBauE aufbau;
  CImportWaerme imp;
};

TEST_F(TransferImportTest, KeysAreExactOnlyTheDiameterIgnoresCase) {
  imp.ParseText(Zeile("BRST1_MassVL", "0.0123") + Zeile("brst1_massvl", "9") + Zeile("dabgas", "0.15") +
                "only\ttwo\r\n" + "\r\n\r\n" + Zeile("ORT_KUESTE", "3 Meter") + Zeile("BRE_LAND", "Österreich") +
                Zeile("ORT_HOEHE", "abc") + Zeile("BRST2_TYPNR", "99999999999") + Zeile("dHw", "1e999"));
  EXPECT_DOUBLE_EQ(imp.m_dMassVL1, 0.0123);
  EXPECT_DOUBLE_EQ(imp.m_dAbgasD, 0.15);
  EXPECT_EQ(imp.m_nKueste, 3);             // leading integer of the value
  EXPECT_EQ(imp.m_strLand, "Österreich");  // text kept unchanged
  EXPECT_DOUBLE_EQ(imp.m_dOrtHoehe, 0.0);  // no number reads as 0
  EXPECT_EQ(imp.m_nTypNr2, 0);             // beyond 32 bits: refused, never wrapped
  EXPECT_DOUBLE_EQ(imp.m_dHw, 0.0);        // a non-finite number is refused
  EXPECT_EQ(imp.Verweigert(),
            "BRST2_TYPNR: der Wert \"99999999999\" ist keine Zahl des gültigen Bereichs.\r\n"
            "dHw: der Wert \"1e999\" ist keine endliche Zahl.");
  // A key that comes twice keeps the last value; empty columns are skipped.
  imp.ParseText(Zeile("BRST1_MassVL", "0.02") + "a\t\tBRST1_TWVL\t\t140\n");
  EXPECT_DOUBLE_EQ(imp.m_dMassVL1, 0.02);
  EXPECT_DOUBLE_EQ(imp.m_dTwVL1, 140.0);
}

// Values a building cannot have are refused with their key named, and the member keeps its value.
TEST_F(TransferImportTest, ImplausibleNumbersAreRefusedWithTheirKey) {
  struct Fall {
    const char* key;
    const char* wert;
    const char* meldung;  // empty: taken
  };
  const Fall faelle[] = {
      {"VERB_Laenge", "inf", "VERB_Laenge: der Wert \"inf\" ist keine endliche Zahl."},
      {"VERB_Laenge", "nan", "VERB_Laenge: der Wert \"nan\" ist keine endliche Zahl."},
      {"VERB_Laenge", "1e309", "VERB_Laenge: der Wert \"1e309\" ist keine endliche Zahl."},
      {"VERB_Laenge", "1001", "VERB_Laenge: der Wert 1001 liegt nicht zwischen 0 und 1000."},
      {"VERB_Laenge", "-0.5", "VERB_Laenge: der Wert -0.5 liegt nicht zwischen 0 und 1000."},
      {"VERB_Laenge", "1000", ""},
      {"dHges", "1e12", "dHges: der Wert 1e12 liegt nicht zwischen 0 und 1000."},
      {"dHw", "-inf", "dHw: der Wert \"-inf\" ist keine endliche Zahl."},
      {"VERB_Bogen", "2147483647", "VERB_Bogen: der Wert 2147483647 liegt nicht zwischen 0 und 100."},
      {"VERB_Bogen", "100", ""},
      {"VERB_Bogen45", "-1", "VERB_Bogen45: der Wert -1 liegt nicht zwischen 0 und 100."},
      {"BRST1_TWVL", "nan", "BRST1_TWVL: der Wert \"nan\" ist keine endliche Zahl."},
      {"DABGAS", "inf", "DABGAS: der Wert \"inf\" ist keine endliche Zahl."},
      {"ORT_HOEHE", "-1e400", "ORT_HOEHE: der Wert \"-1e400\" ist keine endliche Zahl."},
  };
  for (const Fall& f : faelle) {
    CImportWaerme i;
    i.m_dVerbLaenge = 7.0;
    i.m_nVerbBogen = 7;
    i.ParseText(Zeile(f.key, f.wert));
    EXPECT_EQ(i.Verweigert(), f.meldung) << f.key << "=" << f.wert;
    if (*f.meldung != '\0') {
      EXPECT_DOUBLE_EQ(i.m_dVerbLaenge, 7.0) << f.key << "=" << f.wert;
      EXPECT_EQ(i.m_nVerbBogen, 7) << f.key << "=" << f.wert;
      EXPECT_TRUE(std::isfinite(i.m_dAbgasD) && std::isfinite(i.m_dHw) && std::isfinite(i.m_dOrtHoehe));
    }
  }
  // A later clean text forgets the refusals of the earlier one.
  imp.ParseText(Zeile("VERB_Laenge", "inf"));
  imp.ParseText(Zeile("VERB_Laenge", "2"));
  EXPECT_EQ(imp.Verweigert(), "");
  EXPECT_DOUBLE_EQ(imp.m_dVerbLaenge, 2.0);
}

// A partner debugging its request sees every line, in order, through the sink it was given; without
// one nothing is shown and the message-box hook stays silent.
TEST_F(TransferImportTest, LinesGoToTheDisplaySinkOnlyWhenOneIsGiven) {
  run_support::MeldungsScope hook;
  const std::string text = Zeile("BRST1_MassVL", "0.0123") + Zeile("dHw", "2");
  imp.ParseText(text);
  EXPECT_TRUE(hook.texte.empty());
  std::vector<std::string> gezeigt;
  imp.SetZeilenAnzeige([&](const std::string& z, unsigned) { gezeigt.push_back(z); });
  imp.ParseText(text);
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"x\tBRST1_MassVL\t0.0123", "x\tdHw\t2"}));
  EXPECT_DOUBLE_EQ(imp.m_dMassVL1, 0.0123);
  EXPECT_DOUBLE_EQ(imp.m_dHw, 2.0);
  imp.SetZeilenAnzeige({});
  gezeigt.clear();
  imp.ParseText(text);
  EXPECT_TRUE(gezeigt.empty());
  EXPECT_TRUE(hook.texte.empty());
}

TEST_F(TransferImportTest, StageOneTakesFiringValuesAndPressureSign) {
  struct Fall {
    const char* druck;
    double pw, pwu;
    int flag;
  };
  for (const Fall& f : {Fall{"-5", 5.0, -5.0, 0}, Fall{"0", 0.0, 0.0, 1}, Fall{"12.5", -12.5, 12.5, 1}}) {
    SCOPED_TRACE(f.druck);
    CImportWaerme w;
    w.ParseText(Zeile("BRST1_TYPNR", "7") + Zeile("BRST1_MassVL", "0.0118") + Zeile("BRST1_TWVL", "165") +
                Zeile("BRST1_dPwVL", f.druck) + Zeile("DABGAS", "0.13"));
    w.UebernehmeStufe1(&aufbau);
    EXPECT_EQ(w.m_pAufBau, &aufbau);
    EXPECT_DOUBLE_EQ(w.m_PwVL.m_dWert, f.pw);
    EXPECT_DOUBLE_EQ(w.m_PwuVL.m_dWert, f.pwu);
    EXPECT_EQ(w.m_PwuFlag, f.flag);
    EXPECT_DOUBLE_EQ(w.m_MVL.m_dWert, 0.0118);
    EXPECT_DOUBLE_EQ(w.m_TwVL.m_dWert, 165.0);
    EXPECT_DOUBLE_EQ(w.m_QnVL.m_dWert, 10.0);
    EXPECT_DOUBLE_EQ(w.m_LuftVerhaeltnis.m_dWert, 0.9);
    // Type numbers 6 to 8 give fuel number 4, stored as its index in the fuel list.
    EXPECT_EQ(w.m_Brennstoff.m_nWert, CTabBrst::FindBrennstoff(4));
    EXPECT_NEAR(w.m_Flaeche.m_dWert, PI_MODUL / 4 * 0.13 * 0.13, 1e-12);
    EXPECT_TRUE(w.m_nEingabeStatus == 1 || w.m_nEingabeStatus == 2);
  }
}

TEST_F(TransferImportTest, StageOnePartLoadOnlyWithItsMassFlow) {
  const CWaerme neu;
  imp.ParseText(Zeile("BRST1_MassVL", "0.01") + Zeile("BRST1_TWTL", "80"));
  imp.UebernehmeStufe1(&aufbau);
  EXPECT_EQ(imp.m_Teillast.m_nWert, neu.m_Teillast.m_nWert);
  EXPECT_DOUBLE_EQ(imp.m_TwTL.m_dWert, neu.m_TwTL.m_dWert);
  EXPECT_DOUBLE_EQ(imp.m_MTL.m_dWert, neu.m_MTL.m_dWert);
  // Without any DABGAS line the connector has diameter 0.
  EXPECT_DOUBLE_EQ(imp.m_Dh.m_dWert, 0.0);
  EXPECT_DOUBLE_EQ(imp.m_Flaeche.m_dWert, 0.0);

  CImportWaerme mitTL;
  mitTL.ParseText(Zeile("BRST1_MassVL", "0.01") + Zeile("BRST1_MassTL", "0.004") + Zeile("BRST1_TWTL", "80") +
                  Zeile("BRST1_dPwTL", "-3"));
  mitTL.UebernehmeStufe1(&aufbau);
  EXPECT_EQ(mitTL.m_Teillast.m_nWert, 1);
  EXPECT_DOUBLE_EQ(mitTL.m_MTL.m_dWert, 0.004);
  EXPECT_DOUBLE_EQ(mitTL.m_TwTL.m_dWert, 80.0);
  EXPECT_DOUBLE_EQ(mitTL.m_PwTL.m_dWert, 3.0);
}

// Stage 2: heating oil of type 4 by sulphur content; every fuel is stored as a list index.
TEST_F(TransferImportTest, StageTwoFuelBySulphurContent) {
  struct Fall {
    const char* typ;
    const char* schwefel;
    int nummer;  // fuel number, -1: none
  };
  const Fall faelle[] = {{"4", "0.5", 10}, {"4", "1.0", 9}, {"4", "3.99", 8}, {"4", "4.0", -1}, {"3", "9", 6}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.typ) + "/" + f.schwefel);
    CImportWaerme w;
    w.ParseText(Zeile("BRST2_TYPNR", f.typ) + Zeile("BRST2_SG", f.schwefel) + Zeile("BRST2_MassVL", "0.02") +
                Zeile("BRST2_TWVL", "180") + Zeile("DABGAS", "0.15"));
    const std::string meldung = w.UebernehmeStufe2(&aufbau);
    EXPECT_EQ(w.m_Stufe2.m_pAufBau, &aufbau);
    EXPECT_DOUBLE_EQ(w.m_Stufe2.m_MVL.m_dWert, 0.02);
    if (f.nummer < 0) {
      EXPECT_EQ(meldung, CImportWaerme::MELDUNG_SCHWEFEL);
      EXPECT_EQ(w.m_Stufe2.m_nEingabeStatus, 2);
      EXPECT_EQ(w.m_Stufe2.m_Brennstoff.m_nWert, 0);  // an index of the list, never -1
    } else {
      ASSERT_GE(CTabBrst::FindBrennstoff(f.nummer), 0);
      EXPECT_EQ(w.m_Stufe2.m_Brennstoff.m_nWert, CTabBrst::FindBrennstoff(f.nummer));
      EXPECT_EQ(BrennstoffListe.Get(w.m_Stufe2.m_Brennstoff.m_nWert)->BRSTNR, f.nummer);
    }
  }
}

// A fuel number the list does not hold leaves the stage incomplete with a message naming it; it
// is never calculated with the list's first fuel.
TEST_F(TransferImportTest, FuelMissingFromTheListLeavesTheStageIncomplete) {
  imp.ParseText(Zeile("BRST1_TYPNR", "2"));  // town gas (number 2) is not in the general list
  ASSERT_LT(CTabBrst::FindBrennstoff(2), 0);
  const std::string meldung = imp.UebernehmeStufe1(&aufbau);
  EXPECT_EQ(imp.m_Brennstoff.m_nWert, -1);
  EXPECT_EQ(imp.m_nEingabeStatus, 2);
  EXPECT_NE(meldung.find("Brennstoff 2 "), std::string::npos) << meldung;
}

}  // namespace
