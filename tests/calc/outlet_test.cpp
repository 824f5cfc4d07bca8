// Chimney outlet: wind pressure from the roof position and from obstacles, advice texts, checks,
// report lines and the archive record.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/outlet.h"
#include "foundation/object_array.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "structure_modules_test_support.h"

namespace {

using structure_support::ProfilScope;

struct Lage {
  double neigung, a, h;
  int seite;
  double winddruck;     // expected P_L [Pa], inland default 25 Pa
  const char* hinweis;  // expected advice (substring), "" for none
};

// Reference: the position rules of the outlet (pitch > 40°: inside 2.3 m of the roof skin below
// 0.4 m above the ridge; 25°..40° only with the air supply opposite). Advice lengths computed by
// hand: (2.3 - 1.0) tan 45° = 1.30; 0.5 tan² 30° = 0.1667.
TEST(Outlet, WindPressureFromRoofPosition) {
  ProfilScope profil;
  const Lage faelle[] = {
      {45.0, 1.0, 0.2, 0, 25.0, "Erhöhung der Abgasanlage um 1.30 m"},
      {40.0, 1.0, 0.2, 0, 0.0, ""},
      {40.0, 1.0, 0.2, 1, 0.0, ""},  // 40° with the opposite side but a = 1 is not above 1
      {30.0, 0.8, -0.5, 1, 25.0, "Kürzung der Abgasanlage um 0.17 m"},
      {30.0, 0.4, -0.5, 1, 0.0, "Kürzung der Abgasanlage um 0.17 m"},
      {30.0, 1.5, 0.1, 1, 25.0, "Erhöhung der Abgasanlage um 0.29 m"},
      {45.0, 2.3, 0.2, 0, 0.0, ""},
      {45.0, 1.0, 0.4, 0, 0.0, ""},
  };
  for (const Lage& f : faelle) {
    CMuendung m;
    m.m_Dachneigung.m_dWert = f.neigung;
    m.m_A.m_dWert = f.a;
    m.m_H.m_dWert = f.h;
    m.m_LuftSeite.m_nWert = f.seite;
    EXPECT_DOUBLE_EQ(m.GetWinddruck(), f.winddruck) << f.neigung << " " << f.a << " " << f.h;
    EXPECT_DOUBLE_EQ(m.m_Winddruck.m_dWert, f.winddruck);
    if (*f.hinweis == '\0')
      EXPECT_EQ(m.m_strWindHinweis, "");
    else
      EXPECT_NE(m.m_strWindHinweis.find(f.hinweis), std::string::npos) << m.m_strWindHinweis;
  }
}

TEST(Outlet, RegionAndProfilePressure) {
  {
    ProfilScope profil;
    CMuendung m;
    m.m_Dachneigung.m_dWert = 45.0;
    m.m_A.m_dWert = 1.0;
    m.m_Region.m_nWert = 1;
    EXPECT_DOUBLE_EQ(m.GetWinddruck(), 40.0);
  }
  {
    ProfilScope profil("[MUENDUNG]\nPL_INLAND=33.5\nPL_KUESTE=abc\n");
    CMuendung m;
    m.m_Dachneigung.m_dWert = 45.0;
    m.m_A.m_dWert = 1.0;
    EXPECT_DOUBLE_EQ(m.GetWinddruck(), 33.5);
    m.m_Region.m_nWert = 1;
    EXPECT_DOUBLE_EQ(m.GetWinddruck(), 0.0) << "a value that is no number gives no wind pressure";
  }
}

TEST(Outlet, NoWindPressureDesignSkipsEverything) {
  ProfilScope profil;
  CMuendung m;
  m.m_Dachneigung.m_dWert = 45.0;
  m.m_A.m_dWert = 1.0;
  m.GetWinddruck();
  ASSERT_FALSE(m.m_strWindHinweis.empty());
  m.m_bKeinWind = 1;
  m.m_A.m_dWert = 99.0;  // outside its limits
  EXPECT_DOUBLE_EQ(m.GetWinddruck(), 0.0);
  EXPECT_EQ(m.m_strWindHinweis, "");
  std::string text = "x";
  EXPECT_EQ(m.fnPlausi(&text, nullptr), 0);
  EXPECT_EQ(text, "");
}

// The obstacle angles are read from the geometry: L is the horizontal distance from the outlet
// to the obstacle, the height how far it rises above the outlet, s1 and s2 how far it extends to
// either side of the line of sight. β = atan(height / L), α = atan(s1 / L) + atan(s2 / L).
TEST(Outlet, ObstacleAnglesGrowWithTheObstacle) {
  ProfilScope profil;
  CMuendung m;
  m.m_Hindernisse.m_nWert = 1;
  m.m_L.m_dWert = 15.0;
  m.m_S1.m_dWert = 20.0;
  m.m_S2.m_dWert = 20.0;
  m.m_HoeheHindernis.m_dWert = 40.0;
  EXPECT_DOUBLE_EQ(m.GetWinddruck(), 25.0);
  EXPECT_NEAR(m.m_Alpha.m_dWert, 2 * std::atan(20.0 / 15.0) * 180 / phys::kPi, 0.05);
  EXPECT_NEAR(m.m_Beta.m_dWert, std::atan(40.0 / 15.0) * 180 / phys::kPi, 0.05);
  EXPECT_EQ(m.m_strWindHinweis, "") << "an obstacle gives no raise-or-shorten advice";

  double betaVorher = -1.0;
  for (double hoehe : {1.0, 2.0, 5.0, 10.0, 40.0}) {
    m.m_HoeheHindernis.m_dWert = hoehe;
    m.BerechneWinkel();
    EXPECT_GT(m.m_Beta.m_dWert, betaVorher) << "higher obstacles are seen under larger angles";
    betaVorher = m.m_Beta.m_dWert;
  }
  m.m_HoeheHindernis.m_dWert = 2.0;  // β ≈ 7.6° is below the 10° threshold
  EXPECT_DOUBLE_EQ(m.GetWinddruck(), 0.0);
  m.m_HoeheHindernis.m_dWert = 40.0;
  m.m_L.m_dWert = 15.1;
  EXPECT_DOUBLE_EQ(m.GetWinddruck(), 0.0) << "beyond 15 m no obstacle counts";
  m.m_L.m_dWert = 15.0;
  m.m_S1.m_dWert = m.m_S2.m_dWert = 3.0;  // α ≈ 22.6° is below 30°
  EXPECT_DOUBLE_EQ(m.GetWinddruck(), 0.0);
  m.m_L.m_dWert = 0.0;
  m.BerechneWinkel();
  EXPECT_DOUBLE_EQ(m.m_Alpha.m_dWert, 0.0) << "without a distance the angles count as 0";
  EXPECT_DOUBLE_EQ(m.m_Beta.m_dWert, 0.0);
}

TEST(Outlet, CheckReportsObstacleValuesOnlyWithObstacles) {
  ProfilScope profil;
  CMuendung m;
  m.m_S1.m_dWert = 60.0;
  std::string text;
  EXPECT_EQ(m.fnPlausi(&text, nullptr), 0);
  m.m_Hindernisse.m_nWert = 1;
  EXPECT_EQ(m.fnPlausi(&text, nullptr), 1);
  EXPECT_NE(text.find("Länge s1"), std::string::npos) << text;
  m.m_Dachneigung.m_dWert = 85.0;
  EXPECT_EQ(m.fnPlausi(&text, nullptr), 1);
  EXPECT_LT(text.find("Dachneigung"), text.find("Länge s1")) << "messages in field order";
}

TEST(Outlet, AirInletNumberAndStandard) {
  ProfilScope profil;
  CMuendung m;
  EXPECT_EQ(m.GetLuftNr(), -1);
  m.m_LuftAusfuehrung.m_strWert = "07 Luftansaugung";
  EXPECT_EQ(m.GetLuftNr(), 7);
  m.m_LuftAusfuehrung.m_strWert = "Ansaugung";
  EXPECT_EQ(m.GetLuftNr(), 0);
  m.m_A.m_dWert = 3.0;
  m.SetzeStandard();
  EXPECT_EQ(m.m_Ausfuehrung.m_strWert, "Offene Mündung");
  EXPECT_EQ(m.m_nEingabeStatus, 1);
  EXPECT_DOUBLE_EQ(m.m_A.m_dWert, 0.0);
}

TEST(Outlet, ProposalAndEditStates) {
  ProfilScope profil;
  CMuendung m;
  m.m_dVorschlagZetaAustritt = 1.3;
  m.m_ZetaAustritt.m_dWert = 2.0;
  m.fnWechselEingabe(&m.m_ZetaAustritt);
  EXPECT_EQ(m.m_ZetaAustritt.m_nStatus, CWerte::STATUS_BENUTZER);
  m.fnGetVorschlag(&m.m_ZetaAustritt);
  EXPECT_DOUBLE_EQ(m.m_ZetaAustritt.m_dWert, 1.3);
  EXPECT_EQ(m.m_ZetaAustritt.m_nStatus, CWerte::STATUS_VORSCHLAG);
}

TEST(Outlet, CopyCompareAndArchive) {
  ProfilScope profil;
  CMuendung a;
  a.m_Ausfuehrung.m_strWert = "Regenhaube";
  a.m_LuftAusfuehrung.m_strWert = "03 Ring";
  a.m_bVergittert = 1;
  a.m_ZetaAustritt.m_dWert = 1.5;
  a.m_Hindernisse.m_nWert = 1;
  a.m_L.m_dWert = 12.0;
  a.m_S1.m_dWert = 4.0;
  a.m_S2.m_dWert = 6.0;
  a.m_HoeheHindernis.m_dWert = 9.0;
  a.m_AusfuehrungNr.m_nWert = 17;
  a.m_dVorschlagZetaEintritt = 0.7;
  a.GetWinddruck();
  CMuendung b;
  EXPECT_NE(a, b);
  b = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(b.m_strWindHinweis, "") << "the advice is not copied";
  CMuendung c;
  structure_support::Rundreise(a, c);
  EXPECT_EQ(a, c);
  EXPECT_EQ(c.m_AusfuehrungNr.m_nWert, 17);
  EXPECT_DOUBLE_EQ(c.m_dVorschlagZetaEintritt, 0.7);

  // A version-61 file has neither the obstacle lengths nor the later parts.
  plat::Archive aus("alt.zen");
  std::int32_t kein = 0;
  double v = 0.0;
  aus << kein << v << v;
  for (CWerte* w : std::initializer_list<CWerte*>{&a.m_Ausfuehrung, &a.m_ZetaAustritt, &a.m_ZetaEintritt, &a.m_A,
                                                  &a.m_H, &a.m_Dachneigung, &a.m_LuftSeite, &a.m_Region,
                                                  &a.m_Hindernisse, &a.m_L, &a.m_Alpha, &a.m_Beta, &a.m_Winddruck})
    w->Serialize(aus);
  plat::Archive ein(aus.Bytes(), "alt.zen");
  ein.SetContentVersion(61);
  CMuendung d;
  d.Serialize(ein);
  EXPECT_TRUE(ein.AtEnd());
  EXPECT_DOUBLE_EQ(d.m_L.m_dWert, 12.0);
  EXPECT_DOUBLE_EQ(d.m_S1.m_dWert, 0.0);
  EXPECT_EQ(d.m_LuftAusfuehrung.m_strWert, "");
}

TEST(Outlet, ReportLines) {
  ProfilScope profil;
  CMuendung m;
  m.m_Ausfuehrung.m_strWert = "Offen";
  CObjektArray liste;
  int zeile = 4;
  m.Ausgabe(liste, zeile);
  EXPECT_EQ(zeile, 5);
  ASSERT_EQ(liste.GetSize(), 4) << "heading, design, wind pressure, region";
  m.m_Dachneigung.m_dWert = 30.0;
  m.m_Hindernisse.m_nWert = 1;
  CObjektArray voll;
  m.Ausgabe(voll, zeile);
  ASSERT_EQ(voll.GetSize(), 4 + 5 + 4);
  auto* seite = dynamic_cast<CAusgabeZeile*>(voll.GetAt(8));
  ASSERT_NE(seite, nullptr);
  EXPECT_EQ(seite->m_strWert1, "gleiche Seite ");
  EXPECT_EQ(seite->m_strNummer, "06.0.0");
}

}  // namespace
