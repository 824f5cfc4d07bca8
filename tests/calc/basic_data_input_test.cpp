// The input side of the basic data: presets and limits from the settings file, units, the
// plausibility check, proposals, entry marks, the page's take-over and the units of the report
// lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/basic_data.h"
#include "calc/document_query.h"
#include "calc_test_support.h"
#include "foundation/object_array.h"
#include "foundation/output_line.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

using testsupport::ProfilScope;

TEST(GrunddatenEingabe, EmptyProfileGivesTheDefaultsWithUnitsAndLimits) {
  ProfilScope profil;
  CGrunddaten g;
  EXPECT_EQ(g.GetHoehe(), 325.0);
  EXPECT_EQ(g.m_dVorschlagHoehe, 325.0);
  EXPECT_EQ(g.GetSE(), 1.5);
  EXPECT_EQ(g.GetSH(), 0.5);
  EXPECT_EQ(g.m_Tl.m_dWert, 15.0);
  EXPECT_EQ(g.GetReynoldsMin(), 2300.0);
  EXPECT_EQ(g.GetStatus(), 0);
  // Every input starts as a proposal and carries its unit.
  for (CWDouble* w : {&g.m_GeoH, &g.m_Se, &g.m_Sh, &g.m_Tl, &g.m_Tl_neb, &g.m_Tuo[1], &g.m_Tub[2]})
    EXPECT_EQ(w->m_nStatus, CWerte::STATUS_VORSCHLAG) << w->m_nID;
  EXPECT_EQ(g.m_GeoH.GetEinheitName(), "m");
  for (CWDouble* w :
       {&g.m_Tl, &g.m_Tl_neb, &g.m_Tuo[0], &g.m_Tuo_f[1], &g.m_Tul[2], &g.m_Tuu_f[0], &g.m_Tuh[1], &g.m_Tub[0]})
    EXPECT_EQ(w->GetEinheitName(), "°C") << w->m_nID;
  EXPECT_EQ(g.m_Se.GetEinheitName(), "");
  // Limits of the table; temperatures have none (equal limits switch the check off).
  EXPECT_EQ(g.m_GeoH.m_dMin, 0.0);
  EXPECT_EQ(g.m_GeoH.m_dMax, 5000.0);
  EXPECT_EQ(g.m_Se.m_dMin, 1.0);
  EXPECT_EQ(g.m_Se.m_dMax, 1.5);
  EXPECT_EQ(g.m_Sh.m_dMin, 0.5);
  EXPECT_EQ(g.m_Sh.m_dMax, 1.0);
  EXPECT_EQ(g.m_Tl.m_dMin, g.m_Tl.m_dMax);
  // The preset table: set 1 (back-ventilated shaft) has 15 °C outdoors and in the cold area.
  EXPECT_EQ(g.GetVorgabe(1, CGrunddaten::V_TUL), 15.0);
  EXPECT_EQ(g.GetVorgabe(2, CGrunddaten::V_TUU_F), -15.0);
  EXPECT_EQ(g.m_Tul[1].m_dWert, 15.0);
  EXPECT_EQ(g.m_Tuu_f[2].m_dWert, -15.0);
  EXPECT_EQ(g.m_Tuh[0].m_dWert, 20.0);
  EXPECT_EQ(g.m_Tuh[2].m_dWert, 0.0);
  // p = 97000·exp(−9.81·325/(288·288.15)) for set 0.
  g.BerechneLuftdaten();
  EXPECT_NEAR(g.GetLuftdruck(), 97000.0 * std::exp(-9.81 * 325.0 / (288.0 * 288.15)), 1e-9);
}

TEST(GrunddatenEingabe, SettingsFileGivesPresetsLimitsHeightAndUnits) {
  ProfilScope profil(
      "[Grunddaten]\n"
      "GeoHoehe=480\nGeoH_min=100\nGeoH_max=1500\nSe_max=1.6\nReynoldsZahl=2000\n"
      "m_dTl_min=-20\nm_dTl_max=30\nTuo_min=-25\nTuo_max=25\n"
      "Tuh0=22\nTub1=18\nTl2=12\nTuo_f0=-12\n"
      "0x0428=1283 # 0x0503\n0x0435=513 # 0x0201\n");
  CGrunddaten g;
  EXPECT_EQ(g.GetHoehe(), 480.0);
  EXPECT_EQ(g.m_GeoH.m_dMin, 100.0);
  EXPECT_EQ(g.m_GeoH.m_dMax, 1500.0);
  EXPECT_EQ(g.m_Se.m_dMax, 1.6);
  EXPECT_EQ(g.GetReynoldsMin(), 2000.0);
  EXPECT_EQ(g.m_Tl.m_dMin, -20.0);
  EXPECT_EQ(g.m_Tl.m_dMax, 30.0);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(g.m_Tuo[s].m_dMin, -25.0);
    EXPECT_EQ(g.m_Tuo_f[s].m_dMax, 25.0);  // the wet companion shares the outlet's limits
  }
  EXPECT_EQ(g.m_Tuh[0].m_dWert, 22.0);
  EXPECT_EQ(g.m_Tub[1].m_dWert, 18.0);
  EXPECT_EQ(g.m_Tuo_f[0].m_dWert, -12.0);
  // The outside air takes the preset of the set selected last (set 2 at construction).
  EXPECT_EQ(g.m_Tl.m_dWert, 12.0);
  // Stored display units: the height in mm, the outlet temperatures (and their wet companions) in K.
  EXPECT_EQ(g.m_GeoH.m_nEinheit, 0x0503);
  EXPECT_EQ(g.m_GeoH.m_nEinheitIntern, 0x0500);
  EXPECT_EQ(g.m_Tuo[1].m_nEinheit, 0x0201);
  EXPECT_EQ(g.m_Tuo_f[2].m_nEinheit, 0x0201);
  EXPECT_EQ(g.m_Tul[0].m_nEinheit, 0x0200);
}

// Values outside their limits are counted and reported in page order; a value whose limits are
// equal (no temperature limits in the settings) is never reported.
TEST(GrunddatenEingabe, PlausibilityCountsTheValuesOutsideTheirLimits) {
  ProfilScope profil("[Grunddaten]\nTuk_min=-30\nTuk_max=30\n");
  struct Fall {
    const char* was;
    double geoH, se, tuu1, tl;
    int anzahl;
    const char* text;  // part of the message, empty for none
  } faelle[] = {
      {"all within", 325.0, 1.5, 15.0, 15.0, 0, ""},
      {"height above 5000 m", 6000.0, 1.5, 15.0, 15.0, 1, "Geodätische Höhe"},
      {"S_E below 1", 325.0, 0.9, 15.0, 15.0, 1, "Strömungstechnische Sicherheitszahl"},
      {"cold area of set 1 at 40 °C", 325.0, 1.5, 40.0, 15.0, 1, "im Kaltbereich"},
      {"outside air without limits", 325.0, 1.5, 15.0, 90.0, 0, ""},
      {"three at once", -1.0, 2.0, -31.0, 15.0, 3, "Geodätische Höhe"},
  };
  for (const Fall& f : faelle) {
    CGrunddaten g;
    g.m_GeoH.m_dWert = f.geoH;
    g.m_Se.m_dWert = f.se;
    g.m_Tuu[1].m_dWert = f.tuu1;
    g.m_Tl.m_dWert = f.tl;
    std::string text = "alt";
    CFehlerListe fehler;
    EXPECT_EQ(g.fnPlausi(&text, &fehler), f.anzahl) << f.was;
    EXPECT_EQ(static_cast<int>(fehler.size()), f.anzahl) << f.was;
    if (f.anzahl == 0) {
      EXPECT_EQ(text, "") << f.was;
    } else {
      EXPECT_NE(text.find(f.text), std::string::npos) << f.was << ": " << text;
    }
  }
  // The height's message comes before the safety number's.
  CGrunddaten g;
  g.m_GeoH.m_dWert = 6000.0;
  g.m_Se.m_dWert = 0.5;
  std::string text;
  EXPECT_EQ(g.fnPlausi(&text, nullptr), 2);
  EXPECT_LT(text.find("Geodätische Höhe"), text.find("Sicherheitszahl"));
}

TEST(GrunddatenEingabe, ProposalAndEntryMarks) {
  ProfilScope profil("[Grunddaten]\nTuh1=19\n");
  CGrunddaten g;
  // An entered value keeps its number through SelectFall; F3 restores its own set's preset.
  EXPECT_EQ(g.fnWechselEingabe(&g.m_Tuh[1]), 1);
  EXPECT_EQ(g.m_Tuh[1].m_nStatus, CWerte::STATUS_BENUTZER);
  g.m_Tuh[1].m_dWert = 23.0;
  g.SelectFall(2);
  EXPECT_EQ(g.m_Tuh[1].m_dWert, 23.0);
  g.SelectFall(0);  // the current preset now is set 0's
  g.fnGetVorschlag(&g.m_Tuh[1]);
  EXPECT_EQ(g.m_Tuh[1].m_dWert, 19.0);
  EXPECT_EQ(g.m_Tuh[1].m_nStatus, CWerte::STATUS_VORSCHLAG);
  // Height, safety numbers and outside air.
  for (CWDouble* w : {&g.m_GeoH, &g.m_Se, &g.m_Sh, &g.m_Tl}) {
    EXPECT_EQ(g.fnWechselEingabe(w), 1);
    w->m_dWert = 1.23;
    g.fnGetVorschlag(w);
    EXPECT_NE(w->m_dWert, 1.23) << w->m_nID;
    EXPECT_EQ(w->m_nStatus, CWerte::STATUS_VORSCHLAG) << w->m_nID;
  }
  EXPECT_EQ(g.GetHoehe(), 325.0);
  EXPECT_EQ(g.GetSE(), 1.5);
  // A value of another record is none of this record's business.
  CWDouble fremd;
  fremd.m_dWert = 7.0;
  EXPECT_EQ(g.fnWechselEingabe(&fremd), 0);
  g.fnGetVorschlag(&fremd);
  EXPECT_EQ(fremd.m_dWert, 7.0);
  EXPECT_EQ(g.fnGetTopic(), "Grunddaten");
}

TEST(GrunddatenEingabe, HeightAsProposalIsWrittenToTheSettingsAndReadByTheNextRecord) {
  ProfilScope profil;
  CGrunddaten g;
  g.m_GeoH.m_dWert = 612.5;
  g.fnSetVorschlag();
  plat::FlushProfileCache();
  EXPECT_EQ(plat::AtoF(plat::GetProfileString("Grunddaten", "GeoHoehe", "")), 612.5);
  CGrunddaten neu;
  EXPECT_EQ(neu.GetHoehe(), 612.5);
}

TEST(GrunddatenEingabe, TakeOverOfTheEditedCopy) {
  ProfilScope profil;
  CGrunddaten g;
  CGrunddaten kopie = g;
  EXPECT_FALSE(g.UebernehmeKopie(kopie));
  EXPECT_EQ(g.GetStatus(), CQUARNBase::EINGABE_BESTAETIGT);
  kopie = g;
  kopie.m_Sh.m_dWert = 0.8;
  EXPECT_TRUE(g.UebernehmeKopie(kopie));
  EXPECT_EQ(g.GetSH(), 0.8);
  EXPECT_EQ(g.GetStatus(), CQUARNBase::EINGABE_BESTAETIGT);
  kopie = g;
  kopie.m_Sh.m_dWert = 1.2;  // above 1.0
  EXPECT_TRUE(g.UebernehmeKopie(kopie));
  EXPECT_EQ(g.GetSH(), 1.2);  // kept: out-of-limit values are reported, never refused
  EXPECT_EQ(g.GetStatus(), CQUARNBase::EINGABE_FEHLER);
}

// The report block: every value line with a unit carries it, the zone lines the unit of their row.
TEST(GrunddatenEingabe, ReportLinesCarryTheUnits) {
  ProfilScope profil;
  CGrunddaten g;
  g.BerechneLuftdaten();
  testsupport::DocumentQueryScope dq([](int, std::intptr_t, std::intptr_t) -> std::intptr_t { return 0; });
  CObjektArray liste;
  int zeile = 0;
  g.Ausgabe(zeile, liste);
  auto einheit = [&](const std::string& label) -> std::string {
    for (CObject* o : liste)
      if (auto* z = dynamic_cast<CAusgabeZeile*>(o); z && z->m_strText == label) return z->m_strEinheit;
    return "<keine Zeile>";
  };
  EXPECT_EQ(einheit("geodätische Höhe"), "m");
  EXPECT_EQ(einheit("Außenlufttemperatur"), "°C");
  for (const char* zone :
       {" - an der Mündung", " - im Freien", " - im Kaltbereich", " - im Warmbereich", " - im Aufstellraum"})
    EXPECT_EQ(einheit(zone), "°C") << zone;
  EXPECT_EQ(einheit("Außenluftdruck"), "Pa");
}

// A stored record without display units (written before the inputs had them) reads back with
// the internal units, so that its report lines are never without a unit.
TEST(GrunddatenEingabe, StoredRecordWithoutUnitsReadsBackWithTheInternalUnits) {
  ProfilScope profil;
  CGrunddaten alt;
  for (CWDouble* w : {&alt.m_GeoH, &alt.m_Tl, &alt.m_Tl_neb, &alt.m_Tuo[0], &alt.m_Tub[2]}) w->m_nEinheit = 0;
  plat::Archive out;
  alt.Serialize(out);
  plat::Archive in(out.Bytes(), "alt");
  CGrunddaten g;
  g.Serialize(in);
  EXPECT_EQ(g.m_GeoH.GetEinheitName(), "m");
  EXPECT_EQ(g.m_Tl.GetEinheitName(), "°C");
  EXPECT_EQ(g.m_Tub[2].GetEinheitName(), "°C");
}

}  // namespace
