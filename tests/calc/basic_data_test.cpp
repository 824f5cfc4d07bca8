// The engine's basic data: outside-air data and the ambient temperatures of a section.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/basic_data.h"
#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "foundation/object_array.h"
#include "foundation/output_line.h"
#include "platform/text/text.h"

namespace {

// p = 97000·exp(−9.81·z/(R_L·(t + 273.15))), ρ = p/(R_L·(t + 273.15)); hand values for the default
// site (325 m, 15 °C): 93344.0756 Pa, 1.1248009 kg/m³.
TEST(Grunddaten, OutsideAirDataOfTheDefaultSite) {
  CGrunddaten g;
  EXPECT_EQ(g.GetLuftdruck(), 0.0);  // nothing computed yet
  g.BerechneLuftdaten();
  EXPECT_NEAR(g.GetLuftdruck(), 93344.0756, 1e-3);
  EXPECT_NEAR(g.GetLuftdichte(), 1.1248009, 1e-6);
  EXPECT_EQ(g.GetLufttemperatur(), 15.0);
  EXPECT_EQ(g.GetRL(), 288.0);
  EXPECT_EQ(g.GetSE(), 1.5);
  EXPECT_EQ(g.GetSH(), 0.5);
  EXPECT_EQ(g.GetReynoldsMin(), 2300.0);
}

TEST(Grunddaten, AirPressureFallsWithHeightAndTheOtherSetsCanBeSelected) {
  CGrunddaten g;
  double vorher = 1e9;
  for (double z : {0.0, 500.0, 1000.0, 2000.0}) {
    g.m_GeoH.m_dWert = z;
    g.BerechneLuftdaten();
    EXPECT_LT(g.GetLuftdruck(), vorher) << z;
    vorher = g.GetLuftdruck();
  }
  g.m_GeoH.m_dWert = 0.0;
  g.BerechneLuftdaten();
  EXPECT_DOUBLE_EQ(g.GetLuftdruck(), 97000.0);
  g.SetzeLuftdaten(2);  // maximum-draught case at −15 °C: colder, denser air
  EXPECT_EQ(g.GetLufttemperatur(), -15.0);
  EXPECT_GT(g.GetLuftdichte(), g.m_Luftdichte[0].m_dWert);
  g.SetzeLuftdaten(7);  // unknown set: unchanged
  EXPECT_EQ(g.GetLufttemperatur(), -15.0);
}

TEST(Grunddaten, AmbientTemperatureAtTheOutlet) {
  CGrunddaten g;
  g.m_Tuo[0].m_dWert = 1.0;
  g.m_Tuo_f[0].m_dWert = -1.0;
  g.m_Tuo[1].m_dWert = 2.0;
  g.m_Tuo_f[1].m_dWert = -2.0;
  g.m_Tuo[2].m_dWert = 3.0;
  g.m_Tuo_f[2].m_dWert = -3.0;
  struct Fall {
    int art;
    bool nass;
    double laenge, t;
  } faelle[] = {
      {0, false, 10.0, 1.0}, {1, true, 10.0, -1.0},
      {7, true, 10.0, -1.0}, {2, true, 5.0, 2.0},  // short outside length: always the dry row
      {2, true, 5.01, -2.0}, {2, false, 8.0, 2.0},
      {3, true, 1.0, -3.0},  {3, false, 1.0, 3.0},
  };
  for (const auto& f : faelle) EXPECT_EQ(g.GetTu(f.art, f.nass, f.laenge), f.t) << f.art << "/" << f.laenge;
}

TEST(Grunddaten, ZoneTemperaturesOfASection) {
  CGrunddaten g;  // preset sets: kind 3 -> set 2 (Tuu 0, Tul 0, Tuo −15 wet / 0 dry)
  g.m_Tuu[2].m_dWert = 4.0;
  g.m_Tul[2].m_dWert = 6.0;
  g.m_Tuo[2].m_dWert = 8.0;
  double w = 99, k = 99, r = 99, f = 99;
  g.GetTemperaturen(5.0, false, 3, w, k, r, f);
  EXPECT_EQ(k, 4.0);  // short: the cold-area value
  EXPECT_EQ(f, 6.0);
  g.GetTemperaturen(5.01, false, 3, w, k, r, f);
  EXPECT_EQ(k, 8.0);  // long: the outlet temperature for both
  EXPECT_EQ(f, 8.0);
  EXPECT_EQ(w, g.m_Tuh[2].m_dWert);
  EXPECT_EQ(r, g.m_Tub[2].m_dWert);
  g.GetTemperaturen(1.0, false, 0, w, k, r, f);
  EXPECT_EQ(w, 20.0);  // set 0 presets: warm 20, room 15
  EXPECT_EQ(r, 15.0);
  w = k = r = f = 99.0;
  g.GetTemperaturen(1.0, false, 4, w, k, r, f);
  EXPECT_EQ(w, 99.0);  // kinds above 3 write nothing
}

TEST(Grunddaten, AmbientTemperatureOfASectionPart) {
  CGrunddaten g;
  const double raum = g.m_Tub[0].m_dWert, warm = g.m_Tuh[0].m_dWert;
  g.m_Tuu[1].m_dWert = 3.0;
  g.m_Tuu_f[1].m_dWert = -7.0;
  EXPECT_EQ(g.GetTuAbschnitt(0, 2.0, 0.0, 0.0, 1.0, 1), raum);  // no cold, no warm length
  EXPECT_EQ(g.GetTuAbschnitt(0, 2.0, 0.0, 3.0, 0.0, 1), warm);
  EXPECT_EQ(g.GetTuAbschnitt(2, 3.0, 2.5, 1.0, 1.0, 1), -7.0);  // outside + cold above 5 m
  EXPECT_EQ(g.GetTuAbschnitt(2, 3.0, 2.0, 1.0, 1.0, 1), 3.0);
  EXPECT_EQ(g.GetTuAbschnitt(0, 0.0, 0.0, 0.0, 0.0, 2), warm);
  EXPECT_EQ(g.GetTuAbschnitt(0, 0.0, 0.0, 0.0, 1.0, 2), raum);
}

TEST(Grunddaten, SelectFallKeepsUserValues) {
  CGrunddaten g;
  g.m_Tuh[1].m_dWert = 22.0;
  g.m_Tuh[1].m_nStatus = CWerte::STATUS_BENUTZER;
  g.m_Tub[1].m_dWert = 99.0;
  g.SelectFall(2);
  EXPECT_EQ(g.m_Tuh[1].m_dWert, 22.0);
  EXPECT_EQ(g.m_Tub[1].m_dWert, 15.0);  // proposal: back to the preset
  EXPECT_EQ(CGrunddaten::SetVonArt(2), 1);
  EXPECT_EQ(CGrunddaten::SetVonArt(3), 2);
  EXPECT_EQ(CGrunddaten::SetVonArt(1), 0);
}

}  // namespace

// The result block: one raised counter for every line, the three air-data sets side by side per
// zone, and the outlet zone switching to the wet-operation temperatures when the installation
// runs wet.
TEST(Grunddaten, ResultLinesShowTheThreeSetsAndFollowWetOperation) {
  CGrunddaten g;
  g.BerechneLuftdaten();
  for (int i = 0; i < 3; ++i) {
    g.m_Tuo[i].m_dWert = 10.0 + i;
    g.m_Tuo_f[i].m_dWert = 20.0 + i;
  }
  CAufBauE aufbau;
  CDokumentKontext doc([&aufbau](int code, std::intptr_t, std::intptr_t) -> std::intptr_t {
    return code == DQ_AUFBAU ? reinterpret_cast<std::intptr_t>(&aufbau) : 0;
  });
  g.SetzeDokument(&doc);
  auto zeileMit = [](CObjektArray& liste, const std::string& text) -> CAusgabeZeile* {
    for (CObject* o : liste)
      if (auto* z = dynamic_cast<CAusgabeZeile*>(o); z && z->m_strText == text) return z;
    return nullptr;
  };

  CObjektArray trocken;
  int zeile = 4;
  g.Ausgabe(zeile, trocken);
  EXPECT_EQ(zeile, 5);
  ASSERT_EQ(trocken.GetSize(), 15);
  for (CObject* o : trocken) EXPECT_EQ(static_cast<CAusgabeZeile*>(o)->m_strNummer, "05.0.0");
  CAusgabeZeile* muendung = zeileMit(trocken, " - an der Mündung");
  ASSERT_NE(muendung, nullptr);
  EXPECT_EQ(plat::AtoF(muendung->Text(1)), 10.0);
  EXPECT_EQ(plat::AtoF(muendung->Text(3)), 12.0);
  CAusgabeZeile* druck = zeileMit(trocken, "Außenluftdruck");
  ASSERT_NE(druck, nullptr);
  EXPECT_EQ(druck->m_strEinheit, "Pa");
  EXPECT_NEAR(plat::AtoF(druck->Text(1)), g.m_Luftdruck[0].m_dWert, 1e-3);

  aufbau.m_NassTrocken.m_nWert = 1;
  CObjektArray nass;
  g.Ausgabe(zeile, nass);
  muendung = zeileMit(nass, " - an der Mündung");
  ASSERT_NE(muendung, nullptr);
  EXPECT_EQ(plat::AtoF(muendung->Text(1)), 20.0);
}
