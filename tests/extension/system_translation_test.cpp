// System and diameter translation and the codes of the article keys.
#include "extension_fixture.h"

namespace exttest {
namespace {

using SystemTranslation = ExtensionTest;

TEST_F(SystemTranslation, CalculationSystemsBecomeTenderSystems) {
  // Several calculation systems share one tender system, for example 22, 23 and 24 all become 60.
  // Numbers outside the table give -1, and the match is exact: 20.5 is not cut down to 20.
  const std::pair<double, double> faelle[] = {
      {20, 76},     {52401, 76}, {21, 80},     {52402, 80},  {22, 60},     {23, 60},     {24, 60},     {25, 100},
      {52403, 100}, {26, 110},   {52404, 110}, {27, 180},    {52405, 180}, {28, 180},    {52409, 180}, {29, 200},
      {52406, 200}, {53, 185},   {52407, 185}, {52410, 185}, {54, 190},    {52408, 190}, {52411, 310}, {52412, 300},
      {52413, 320}, {30, -1},    {-1, -1},     {0, -1},      {20.5, -1},
  };
  for (const auto& [calc, tender] : faelle) {
    CSP_Zenth2VELK k;
    EXPECT_EQ(k.nTranslateSysNr(calc), tender) << calc;
  }
  CSP_Zenth2VELK k;
  // Systems 52405 and 28 both become 180, so this field is what keeps them apart. It starts at 1
  // to show that the first translation really sets 0.
  k.m_nL30L90 = 1;
  k.nTranslateSysNr(52405);
  EXPECT_EQ(k.m_nL30L90, 0);
  k.nTranslateSysNr(28);
  EXPECT_EQ(k.m_nL30L90, 1);
}

TEST_F(SystemTranslation, DiametersBecomeCatalogueDiameters) {
  struct Fall {
    double sys, meter;
    bool antwort;
    double erwartet;
    bool gefragt, schalter;
  };
  // Metres become millimetres and are moved to a diameter the catalogue has. With 0.16 in system
  // 76 the user is asked about 150; a no still returns 150 but switches the articles off. An exact
  // match such as 0.15 asks nothing, and systems -1, 1 and 320 pass the value through without a
  // question.
  const Fall faelle[] = {
      {76, 0.15, true, 150, false, true},  {76, 0.16, false, 150, true, false}, {76, 0.16, true, 150, true, true},
      {76, 0.05, true, 80, true, true},    {185, 0.1, true, 113, true, true},   {60, 0.2, true, 80, true, true},
      {80, 0.7, true, 600, true, true},    {-1, 0.16, false, 160, false, true}, {1, 0.16, false, 160, false, true},
      {320, 0.08, false, 80, false, true}, {110, 0.3, true, 250, true, true},
  };
  for (const Fall& f : faelle) {
    protokoll_.fragen.clear();
    Antwort(f.antwort);
    CSP_Zenth2VELK k;
    // The switch starts as the opposite of the expected value, so a translation that forgot to set
    // it would fail.
    k.m_bArtikel = !f.schalter;
    EXPECT_EQ(k.nTranslateDurchm(f.sys, f.meter), f.erwartet) << f.sys << " " << f.meter;
    EXPECT_EQ(protokoll_.fragen.size(), f.gefragt ? 1u : 0u) << f.sys << " " << f.meter;
    EXPECT_EQ(k.m_bArtikel, f.schalter) << f.sys << " " << f.meter;
  }
}

TEST_F(SystemTranslation, NoCatalogueDiameterIsNeverProposedAsZero) {
  // These are three ways to have no diameter to offer: a system with no match for 150 mm, a
  // negative size and an unknown system.
  const std::pair<double, double> faelle[] = {{220, 0.15}, {76, -0.1}, {999, 0.2}};
  for (const auto& [sys, meter] : faelle) {
    protokoll_.fragen.clear();
    protokoll_.meldungen.clear();
    CSP_Zenth2VELK k;
    EXPECT_EQ(k.nTranslateDurchm(sys, meter), meter * 1000) << sys;
    EXPECT_FALSE(k.m_bArtikel) << "no article for a diameter the catalogue does not carry";
    EXPECT_TRUE(protokoll_.fragen.empty());
    ASSERT_EQ(protokoll_.meldungen.size(), 1u);
    // The leading blank matters, because "150 mm" also contains "0 mm" and would trip the search.
    EXPECT_EQ(protokoll_.meldungen[0].find(" 0 mm"), std::string::npos);
  }
}

TEST(KeyCodes, DiameterOuterSizeFamilyAndColourCodes) {
  CSP_Zenth2VELK k;
  // Most codes are the diameter in four digits with fractions cut off, 112.9 giving 0112. System
  // 320 uses paired codes instead, such as 0812 for 80, and 0000 for a size it lacks.
  const std::tuple<double, double, std::string> durchm[] = {
      {80, 80, "0080"},  {320, 113, "0000"}, {76, 112.9, "0112"}, {320, 60, "0610"},
      {320, 80, "0812"}, {320, 110, "1116"}, {76, 1000, "1000"},  {185, 113, "0113"},
  };
  for (const auto& [s, d, code] : durchm) EXPECT_EQ(k.sTranslateDurchm(s, d), code) << s << " " << d;

  // The code length depends on the system, two digits for 76 and 80 but four for 185, 190 and 320.
  // A combination without an entry gives an empty text.
  const std::tuple<double, double, std::string> aussen[] = {
      {185, 113, "2222"}, {185, 130, "2222"}, {185, 150, "2424"}, {190, 150, "2222"}, {190, 120, ""}, {320, 60, "0100"},
      {320, 80, "0125"},  {320, 110, ""},     {76, 80, "15"},     {80, 600, "68"},    {76, 120, ""},
  };
  for (const auto& [s, d, code] : aussen) EXPECT_EQ(k.sTranslateDmAussen(s, d), code) << s << " " << d;

  // Systems that share a family share its code; systems without one have none.
  EXPECT_EQ(k.sGetSystemkennung(76), k.sGetSystemkennung(220));
  EXPECT_EQ(k.sGetSystemkennung(76), k.sGetSystemkennung(240));
  EXPECT_EQ(k.sGetSystemkennung(185), k.sGetSystemkennung(190));
  EXPECT_EQ(k.sGetSystemkennung(300), k.sGetSystemkennung(320));
  EXPECT_NE(k.sGetSystemkennung(76), k.sGetSystemkennung(80));
  for (int s : {76, 80, 90, 95, 110, 180, 185, 200, 300}) EXPECT_EQ(k.sGetSystemkennung(s).size(), 3u) << s;
  for (int s : {130, 160, 60, 0}) EXPECT_EQ(k.sGetSystemkennung(s), "") << s;

  EXPECT_EQ(k.sGetFarbkennung(320), "10");
  k.m_nOberflaeche = 1;
  EXPECT_EQ(k.sGetFarbkennung(320), "1R 9016");
  k.m_nOberflaeche = 2;
  EXPECT_EQ(k.sGetFarbkennung(320), "");
  // The surface goes back to 1, which has a colour code in system 320, so the empty result for 310
  // is due to the system.
  k.m_nOberflaeche = 1;
  EXPECT_EQ(k.sGetFarbkennung(310), "");
}

TEST(KeyCodes, OnePieceBaseKitOfPasmir) {
  struct Fall {
    double sys, durchm;
    bool einzel, regenhaube, flach;
    double typAL;
    bool erwartet;
  };
  // The first case passes, and the next ones each break it in one respect: diameter 200, another
  // system, no single occupancy, a rain cowl, a flat branch. In the last case typAL 1 lifts the
  // exclusion by the flat branch.
  const Fall faelle[] = {
      {80, 180, true, false, false, 0, true},  {80, 200, true, false, false, 0, false},
      {76, 150, true, false, false, 0, false}, {80, 150, false, false, false, 0, false},
      {80, 150, true, true, false, 0, false},  {80, 150, true, false, true, 0, false},
      {80, 150, true, false, true, 1, true},
  };
  for (const Fall& f : faelle) {
    CSP_Zenth2VELK k;
    k.m_nAktSysNr = f.sys;
    k.m_nAktDurchm = f.durchm;
    k.m_bEinzelbelegung = f.einzel;
    k.m_bRegenhaube = f.regenhaube;
    k.m_bFlachAbzweig = f.flach;
    k.m_bTypAL = f.typAL;
    EXPECT_EQ(k.bIsGrundpaket(), f.erwartet) << f.sys << " " << f.durchm;
  }
}

}  // namespace
}  // namespace exttest
