// Flue-gas fan: operating data, operating point, proposals, value lines, data sheet, archive.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/fan.h"
#include "foundation/helpers.h"
#include "foundation/object_array.h"
#include "foundation/output_line.h"
#include "tests/calc/air_supply_test_support.h"

namespace {

// Operating data of a small installation: 120 °C flue gas, R = 300 J/(kg·K), p_L = 96000 Pa.
void Betriebsdaten(CSauger& s) {
  s.m_dT1 = 120.0;
  s.m_dR = 300.0;
  s.m_dPL = 96000.0;
  s.m_dM = 0.02;
  s.m_dRho1 = 1.0;
  s.m_dW1 = 5.0;
  s.m_dRho2 = 0.9;
  s.m_T.m_dWert = 120.04;
  s.SetBetriebsdaten(1.2, 10.004, 0, 0, 1, 0.0113);
}

}  // namespace

TEST(Fan, OperatingDataTurnTheUnsetDamperIntoNone) {
  air_supply_support::ProfilScope profil;
  CSauger s;
  EXPECT_EQ(s.m_Klappe.m_nWert, -1);
  EXPECT_EQ(s.m_nHerstellerNr, -1);
  EXPECT_DOUBLE_EQ(s.m_dZetaHose, 0.7);
  s.SetBetriebsdaten(1.5, 12.345, 1, 0, 2, 0.02);
  EXPECT_EQ(s.m_Klappe.m_nWert, 0);
  EXPECT_DOUBLE_EQ(s.m_dPv, 12.35);
  EXPECT_DOUBLE_EQ(s.m_DpKlappe.m_dWert, 25.0);  // damper default on a new fan
  EXPECT_EQ(s.m_nKlasse, 2);

  CSauger m;
  m.SetBetriebsdaten(1.5, 0, 0, 1, 1, 0.02);
  EXPECT_EQ(m.m_Klappe.m_nWert, -1);  // multiple occupancy keeps it unset
}

// ζ_K = 2·Δp_K / ρ_1 / w_1² / S_E = 2·25 / 1 / 25 / 1.2 = 1.667; ρ = p_L / R / (t + 273.15);
// V̇ = ṁ/ρ·3600; p_Z = −(p_v − S_E·ζ·ρ_2/2·w²) with w = ṁ/A/ρ (hand calculation).
TEST(Fan, OperatingPointOfAFanWithDamper) {
  air_supply_support::ProfilScope profil;
  CSauger s;
  Betriebsdaten(s);
  s.m_Klappe.m_nWert = 1;
  s.m_DpKlappe.m_dWert = 25.0;
  s.BerechneBetriebspunkt();
  EXPECT_DOUBLE_EQ(s.m_T.m_dWert, 120.0);
  const double rho = 96000.0 / 300.0 / 393.15;
  EXPECT_NEAR(s.m_Rho.m_dWert, rho, 1e-12);
  EXPECT_NEAR(s.m_ZetaKlappe.m_dWert, 2.0 * 25 / 1 / 25 / 1.2, 1e-12);
  EXPECT_DOUBLE_EQ(s.m_V.m_dWert, RoundTo(0.02 / rho * 3600, 10));
  const double w = 0.02 / 0.0113 / rho;
  EXPECT_DOUBLE_EQ(s.m_PZ.m_dWert, RoundTo(-(10.0 - 1.2 * (50.0 / 30.0) * 0.9 / 2 * w * w), 100));

  // A trouser piece adds its ζ; the requirement rises.
  const double ohneHose = s.m_PZ.m_dWert;
  s.m_nHose = 1;
  s.BerechneBetriebspunkt();
  EXPECT_GT(s.m_PZ.m_dWert, ohneHose);
}

TEST(Fan, UserValuesAreNotOverwrittenProposalsAre) {
  air_supply_support::ProfilScope profil;
  CSauger s;
  Betriebsdaten(s);
  s.m_V.m_dWert = 123.0;
  s.fnWechselEingabe(&s.m_V);
  EXPECT_EQ(s.m_V.m_nStatus, CWerte::STATUS_BENUTZER);
  s.BerechneBetriebspunkt();
  EXPECT_DOUBLE_EQ(s.m_V.m_dWert, 123.0);
  s.fnGetVorschlag(&s.m_V);
  EXPECT_EQ(s.m_V.m_nStatus, CWerte::STATUS_VORSCHLAG);
  EXPECT_NE(s.m_V.m_dWert, 123.0);
  EXPECT_DOUBLE_EQ(s.m_T.m_dWert, 120.0);  // t := t_1
  EXPECT_EQ(s.fnWechselEingabe(&s.m_Rho), 0);
}

TEST(Fan, MissingOperatingDataGiveNoNonFiniteValues) {
  air_supply_support::ProfilScope profil;
  CSauger s;
  s.BerechneBetriebspunkt();
  for (double x : {s.m_Rho.m_dWert, s.m_V.m_dWert, s.m_PZ.m_dWert, s.m_ZetaKlappe.m_dWert})
    EXPECT_TRUE(std::isfinite(x));
  EXPECT_EQ(s.BerechneDruckverlust(2.0, 0.0), 0.0);
  s.m_CR.m_dWert = 3.0;
  EXPECT_DOUBLE_EQ(s.BerechneDruckverlust(2.0, 4.0), 2.0 * (3.0 / 4.0 * 2.0));
  EXPECT_DOUBLE_EQ(s.m_PR.m_dWert, 3.0);
}

// Each fan counts the lines of its own walk: walks over two fans started one after the other and
// read in turns give each fan's lines in full, as a walk over that fan alone does.
TEST(Fan, InterleavedValueLineWalksOfTwoFansStayApart) {
  air_supply_support::ProfilScope profil;
  CSauger a, b;
  for (CSauger* s : {&a, &b}) {
    Betriebsdaten(*s);
    s->BerechneBetriebspunkt();
  }
  a.m_Hersteller.m_strWert = "Zugwerk AG";
  b.m_Hersteller.m_strWert = "Luftmeister KG";
  auto allein = [](CSauger& s) {
    std::vector<std::string> werte;
    int* cursor = nullptr;
    std::string l, w, e;
    while (s.GetWerteZeile(cursor, l, w, e, 0, 0)) werte.push_back(w);
    return werte;
  };
  const std::vector<std::string> nurA = allein(a), nurB = allein(b);
  ASSERT_EQ(nurA.size(), 6u);
  ASSERT_EQ(nurB.size(), 6u);
  std::vector<std::string> werteA, werteB;
  int* cursorA = nullptr;
  int* cursorB = nullptr;
  std::string l, w, e;
  bool weiterA = true, weiterB = true;
  while (weiterA || weiterB) {
    if (weiterA && (weiterA = a.GetWerteZeile(cursorA, l, w, e, 0, 0) != 0)) werteA.push_back(w);
    if (weiterB && (weiterB = b.GetWerteZeile(cursorB, l, w, e, 0, 0) != 0)) werteB.push_back(w);
  }
  EXPECT_EQ(werteA, nurA);
  EXPECT_EQ(werteB, nurB);
  EXPECT_NE(cursorA, cursorB);
}

TEST(Fan, ValueLinesAndDataSheet) {
  air_supply_support::ProfilScope profil;
  CSauger s;
  Betriebsdaten(s);
  s.BerechneBetriebspunkt();
  s.m_Hersteller.m_strWert = "Zugwerk AG \t17";
  s.m_Typ.m_strWert = "RS 200";
  std::vector<std::string> labels, werte;
  int* cursor = nullptr;
  std::string l, w, e;
  while (s.GetWerteZeile(cursor, l, w, e, 0, 0)) {
    labels.push_back(l);
    werte.push_back(w);
  }
  ASSERT_EQ(labels.size(), 6u);
  EXPECT_EQ(werte[0], "Zugwerk AG");
  EXPECT_EQ(labels[2], "V");
  EXPECT_TRUE(labels[5].empty() && werte[5].empty());
  s.m_Din18160.m_nWert = 1;
  cursor = nullptr;
  labels.clear();
  while (s.GetWerteZeile(cursor, l, w, e, 0, 0)) labels.push_back(l);
  EXPECT_EQ(labels[5], "Pr");
  cursor = nullptr;
  EXPECT_EQ(s.GetWerteZeile(cursor, l, w, e, 0, 1), 0);

  CObjektArray liste;
  int zeile = 3;
  s.m_Klappe.m_nWert = 1;
  s.ErzeugeDatenblatt(zeile, liste);
  EXPECT_EQ(zeile, 6);
  // fan, maker, type | heading, six values, damper, its loss, DIN proof | curve heading, blank
  ASSERT_EQ(liste.GetSize(), 3 + 1 + 6 + 3 + 2);
  EXPECT_EQ(static_cast<CAusgabeZeile*>(liste.GetAt(1))->m_strWert1, "Zugwerk AG");
  EXPECT_EQ(static_cast<CAusgabeZeile*>(liste.GetAt(0))->m_strNummer, "04.0.0");
  EXPECT_EQ(static_cast<CAusgabeZeile*>(liste.GetAt(13))->m_strNummer, "06.0.0");
}

TEST(Fan, CopyCompareAndArchive) {
  air_supply_support::ProfilScope profil;
  CSauger s;
  Betriebsdaten(s);
  s.m_Hersteller.m_strWert = "Zugwerk AG";
  s.m_nHerstellerNr = 17;
  s.m_Din18160.m_nWert = 1;
  s.m_CR.m_dWert = 2.5;
  s.m_strBeschreibung = "Kellerabzug";
  s.m_nEingabeStatus = 1;
  CSauger k;
  air_supply_support::RundReise(s, k);
  EXPECT_DOUBLE_EQ(k.m_Rho.m_dWert, s.m_Rho.m_dWert);
  EXPECT_DOUBLE_EQ(k.m_V.m_dWert, s.m_V.m_dWert);
  EXPECT_DOUBLE_EQ(k.m_PZ.m_dWert, s.m_PZ.m_dWert);
  EXPECT_EQ(k.m_Klappe.m_nWert, s.m_Klappe.m_nWert);
  EXPECT_DOUBLE_EQ(k.m_dA, s.m_dA);
  EXPECT_EQ(k.m_nKlasse, s.m_nKlasse);
  EXPECT_TRUE(k == s);
  EXPECT_EQ(k.m_nHerstellerNr, 17);
  EXPECT_DOUBLE_EQ(k.m_dPv, s.m_dPv);

  // Before version 73 the number travelled after a tab in the name.
  CSauger alt;
  alt.m_Hersteller.m_strWert = "Zugwerk AG \t17";
  CSauger geladen;
  air_supply_support::RundReise(alt, geladen, 72);
  EXPECT_EQ(geladen.m_Hersteller.m_strWert, "Zugwerk AG");
  EXPECT_EQ(geladen.m_nHerstellerNr, 17);

  CSauger kopie;
  kopie = s;
  EXPECT_FALSE(kopie != s);
  kopie.m_T.m_dWert += 0.005;  // compared to 0.1
  EXPECT_TRUE(kopie == s);
  kopie.m_Typ.m_strWert = "X";
  EXPECT_TRUE(kopie != s);
}
