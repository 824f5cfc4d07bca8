// Room-air network: tree, air of the rooms, the balance of both protection goals, report lines,
// archive; the room-network duct with its flow calculation and both sizing rules.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/room_air_network.h"
#include "calc/room_network_duct.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "tests/calc/air_supply_test_support.h"

namespace {

std::unique_ptr<CLVRaum> Raum(int art, int belegung, const std::string& name) {
  auto r = std::make_unique<CLVRaum>();
  r->m_nArt = art;
  r->m_nBelegung = belegung;
  r->m_strName = name;
  return r;
}

std::vector<std::string> Labels(const CObjektArray& liste) {
  std::vector<std::string> l;
  for (const CObject* o : liste) l.push_back(static_cast<const CAusgabeZeile*>(o)->m_strText);
  return l;
}

// A round duct of 0.1 m, 5 m long, with the air data of 96000 Pa.
struct Leitung {
  CAufBauE aufbau;
  CVerbLuftTRGI luft{&aufbau};
  Leitung() {
    aufbau.m_Grunddaten.m_dAktDruck = 96000.0;
    luft.m_QForm.m_nWert = 0;
    luft.m_Dh.m_dWert = 0.1;
    luft.BerechneGeometrie();
    luft.m_L.m_dWert = 5.0;
    luft.m_r.m_dWert = 0.001;
  }
};

}  // namespace

TEST(RoomNetwork, NewNetworkHoldsProjectOccupancyAndInstallationRoom) {
  air_supply_support::ProfilScope profil;
  CLuftVerbund v;
  ASSERT_NE(v.m_pWurzel, nullptr);
  EXPECT_EQ(v.m_pWurzel->m_strName, "Projekt");
  ASSERT_NE(v.m_pWurzel->m_pKind, nullptr);
  EXPECT_EQ(v.m_pWurzel->m_pKind->m_strName, "Belegung 1");
  ASSERT_NE(v.m_pWurzel->m_pKind->m_pKind, nullptr);
  EXPECT_EQ(v.m_pWurzel->m_pKind->m_pKind->m_strName, "Aufstellraum");
  EXPECT_EQ(v.GetAufstellraum(), v.m_pWurzel->m_pKind->m_pKind.get());
  EXPECT_EQ(v.m_pWurzel->ZaehleRaeume(), 3);
  EXPECT_EQ(v.GetBelegungAnzahl(), 5);

  plat::Archive ar("x");
  v.Serialize(ar);
  std::vector<CLVRaum*> alle;
  v.m_pWurzel->SammleRaeume(alle);
  ASSERT_EQ(alle.size(), 3u);
  EXPECT_EQ(alle[0]->m_strPfad, "");
  EXPECT_EQ(alle[1]->m_strPfad, "R");
  EXPECT_EQ(alle[2]->m_strPfad, "RR");
}

// Air of one room: 0.4 m³/h per m³ through a window of the installation room or an open
// connection, the door curves for closed doors (curve C: 1.6·5.1 at 60 m³), demand 1.6 m³/h per kW.
TEST(RoomNetwork, AirOfRooms) {
  CLVRaum aufstell;
  aufstell.m_nArt = CLVRaum::ART_AUFSTELLRAUM;
  aufstell.m_V.m_dWert = 30;
  aufstell.m_Fenster.m_nWert = 1;
  EXPECT_DOUBLE_EQ(aufstell.GetVerfuegbareLuft(false), 12.0);
  aufstell.m_Fenster.m_nWert = 0;
  EXPECT_DOUBLE_EQ(aufstell.GetVerfuegbareLuft(false), 0.0);

  CLVRaum neben;
  neben.m_nArt = CLVRaum::ART_RAUM;
  neben.m_V.m_dWert = 60;
  neben.m_Tuer.m_nWert = 3;
  neben.m_Fenster.m_nWert = 2;
  EXPECT_DOUBLE_EQ(neben.GetVerfuegbareLuft(false), RoundTo(1.6 * 5.1, 10));
  neben.m_Fenster.m_nWert = 0;
  EXPECT_DOUBLE_EQ(neben.GetVerfuegbareLuft(false), 0.0);
  neben.m_Fenster.m_nWert = 1;
  // Curves between their points and larger open connections give more air than a closed door.
  neben.m_V.m_dWert = 90;
  EXPECT_DOUBLE_EQ(neben.GetVerfuegbareLuft(false), RoundTo(1.6 * 5.4, 10));
  neben.m_V.m_dWert = 500;
  EXPECT_DOUBLE_EQ(neben.GetVerfuegbareLuft(false), RoundTo(1.6 * 5.6, 10));
  neben.m_V.m_dWert = 40;
  double vorher = 0.0;
  for (int tuer : {1, 6}) {
    neben.m_Tuer.m_nWert = tuer;
    const double luft = neben.GetVerfuegbareLuft(false);
    EXPECT_GT(luft, vorher) << tuer;
    vorher = luft;
  }
  // Supply from outside is added unless left out.
  neben.m_ZuluftArt.m_nWert = 2;
  neben.m_Zuluft.m_dWert = 50;
  EXPECT_DOUBLE_EQ(neben.GetVerfuegbareLuft(false) - neben.GetVerfuegbareLuft(true), 50.0);

  CLVRaum bedarf;
  bedarf.m_Feuerstaette.m_nWert = 4;
  bedarf.m_P.m_dWert = 11;
  bedarf.m_AbluftArt.m_nWert = 1;
  bedarf.m_Abluft.m_dWert = 30;
  EXPECT_DOUBLE_EQ(bedarf.GetLuftbedarf(), 30 + 17.6);
  bedarf.m_Feuerstaette.m_nWert = 10;
  bedarf.m_Feuerraum.m_dWert = 0.25;
  EXPECT_DOUBLE_EQ(bedarf.GetLuftbedarf(), 30 + 135.0);
}

TEST(RoomNetwork, BalanceRatedByOutput) {
  air_supply_support::ProfilScope profil;
  CLuftVerbund v;
  CLVRaum* r = v.GetAufstellraum();
  r->m_V.m_dWert = 30;
  r->m_Fenster.m_nWert = 1;
  r->m_Feuerstaette.m_nWert = 4;
  r->m_P.m_dWert = 5;
  CLVBelegung& b = *v.GetBelegung(1);
  b.m_nBewertung = CLVBelegung::BEWERTUNG_LEISTUNG;
  b.m_Q.m_dWert = 20;
  b.m_strBrennstoff = "Erdgas";
  // A connected room with an open passage counts for the dilution volume.
  r->m_pKind = Raum(CLVRaum::ART_RAUM, 1, "Flur");
  CLVRaum* k = r->m_pKind.get();
  k->m_V.m_dWert = 40;
  k->m_Tuer.m_nWert = 9;

  auto t = v.BerechneBilanz();
  EXPECT_DOUBLE_EQ(b.m_dQGesamt, 25.0);  // kind 4 adds its power
  EXPECT_EQ(t[7], "70.0");
  EXPECT_EQ(t[0], "45.0 m³ >> erfüllt");
  // Required: 1.6·20 + the installation room's appliance 8.0; available: 12.0 through the window.
  // The passage room is visited (door 9) but has no window, so it adds nothing.
  EXPECT_DOUBLE_EQ(b.m_dVErf, 32.0 + 8.0);
  EXPECT_DOUBLE_EQ(b.m_dVVorh, 12.0);
  EXPECT_EQ(t[1], "-28.0 m³/h >> nicht erfüllt");
  EXPECT_EQ(t[3], "Erdgas");
  EXPECT_EQ(t[5], "Nennwärmeleistung :");
  EXPECT_EQ(t[6], "20.0 kW");

  r->m_Feuerstaette.m_nWert = 6;  // kind 6 does not count for Schutzziel 1
  v.BerechneBilanz();
  EXPECT_DOUBLE_EQ(b.m_dQGesamt, 20.0);
}

TEST(RoomNetwork, BalanceRatedByFireboxOpening) {
  air_supply_support::ProfilScope profil;
  CLuftVerbund v;
  CLVBelegung& b = *v.GetBelegung(1);
  b.m_nBewertung = CLVBelegung::BEWERTUNG_FEUERRAUM;
  b.m_AF.m_dWert = 0.25;
  auto t = v.BerechneBilanz();
  EXPECT_EQ(t[0], "entfällt");
  EXPECT_TRUE(t[7].empty());
  EXPECT_DOUBLE_EQ(b.m_dVErf, 90.0);
  EXPECT_EQ(t[6], "0.2500 m²");
  // With an appliance in the occupancy the open fire needs 540 m³/h per m².
  v.GetAufstellraum()->m_Feuerstaette.m_nWert = 2;
  v.GetAufstellraum()->m_P.m_dWert = 0;
  v.BerechneBilanz();
  EXPECT_DOUBLE_EQ(b.m_dVErf, 135.0);
}

TEST(RoomNetwork, OccupancyWithoutNodeHasNothingToProve) {
  air_supply_support::ProfilScope profil;
  CLuftVerbund v;
  v.m_nAktBelegung = 3;
  EXPECT_EQ(v.GetAufstellraum(), nullptr);
  EXPECT_EQ(v.GetZuluftVolumenstrom(), 0.0);
  auto t = v.BerechneBilanz();
  EXPECT_EQ(t[0], "entfällt");
  v.m_nAktBelegung = 99;
  EXPECT_EQ(v.BerechneBilanz()[1], "entfällt");
}

TEST(RoomNetwork, EditedSupplyFlowDropsTheDuctAndSupplyQueries) {
  air_supply_support::ProfilScope profil;
  CLuftVerbund v;
  CLVRaum* r = v.GetAufstellraum();
  r->m_ZuluftArt.m_nWert = 3;
  r->m_pLeitung = std::make_unique<CVerbLuftTRGI>();
  r->m_pLeitung->m_L.m_dWert = 7;
  r->m_Zuluft.m_dWert = 80;
  r->m_Zuluft.m_nStatus = CWerte::STATUS_BERECHNET;
  EXPECT_DOUBLE_EQ(v.GetZuluftVolumenstrom(), 80.0);
  CVerbLuft ziel;
  EXPECT_TRUE(v.GetZuluftLeitung(ziel));
  EXPECT_DOUBLE_EQ(ziel.m_L.m_dWert, 7.0);

  v.m_pAktRaum = r;
  EXPECT_EQ(v.fnWechselEingabe(&r->m_Zuluft), 1);
  EXPECT_EQ(r->m_pLeitung, nullptr);
  EXPECT_EQ(v.GetZuluftVolumenstrom(), 0.0);  // a user value is not a duct's flow
  EXPECT_FALSE(v.GetZuluftLeitung(ziel));
  r->m_pRaum = std::make_unique<CRaum>();
  EXPECT_EQ(v.fnWechselEingabe(&r->m_V), 1);
  EXPECT_EQ(r->m_pRaum, nullptr);
  EXPECT_EQ(v.fnWechselEingabe(&r->m_Tuer), 0);
}

TEST(RoomNetwork, ReportBlocks) {
  air_supply_support::ProfilScope profil;
  CLuftVerbund v;
  CObjektArray liste;
  int zeile = 0;
  v.ErzeugeAusgabe(zeile, liste);
  EXPECT_EQ(zeile, 1);
  const auto l = Labels(liste);
  // Occupancy block of nine lines, then the installation room without a door line.
  ASSERT_EQ(l.size(), 9u + 7u);
  EXPECT_EQ(l[0], "Nachweis Verbrennungsluft (Belegung 1)");
  EXPECT_EQ(l[9], "Aufstellraum (1.3)");
  for (const std::string& s : l) EXPECT_NE(s, "Tür/Öffnung");

  CLVRaum neben;
  neben.m_nArt = CLVRaum::ART_RAUM;
  neben.m_strName = "Bad";
  neben.m_strPfad = "4";
  CObjektArray raum;
  neben.ErzeugeAusgabe(2, raum);
  EXPECT_EQ(raum.GetSize(), 8);
  // Each appliance kind has its own name; kind 1 is no "opening" text.
  for (int art = 0; art <= 11; ++art) {
    const std::string text = CLVRaum::FeuerstaetteText(art);
    EXPECT_FALSE(text.empty()) << art;
    EXPECT_EQ(text.find(';'), std::string::npos);
    EXPECT_NE(text, CLVRaum::OeffnungText(0)) << art;
  }
  EXPECT_EQ(CLVRaum::FeuerstaetteText(12), "");
  EXPECT_EQ(CLVRaum::FeuerstaetteText(-1), "");
  neben.m_Feuerstaette.m_nWert = 9;
  neben.m_Oberflaeche.m_dWert = 2;
  CObjektArray mitOfen;
  neben.ErzeugeAusgabe(2, mitOfen);
  EXPECT_EQ(Labels(mitOfen)[7], " - Oberfläche");
  EXPECT_DOUBLE_EQ(neben.m_Angerechnet.m_dWert, -RoundTo(1.6 * 2, 10));
}

TEST(RoomNetwork, ArchiveRoundTripCopyAndRepair) {
  air_supply_support::ProfilScope profil;
  CLuftVerbund v;
  v.m_strBeschreibung = "Wohnhaus";
  v.GetBelegung(1)->m_strBrennstoff = "Heizöl";
  CLVRaum* r = v.GetAufstellraum();
  r->m_V.m_dWert = 30;
  r->m_pRaum = std::make_unique<CRaum>();
  r->m_pRaum->m_Hoehe.m_dWert = 2.5;
  r->m_pLeitung = std::make_unique<CVerbLuftTRGI>();
  r->m_pLeitung->m_L.m_dWert = 4;
  r->m_pLeitung->m_nVerhaeltnis = 6;
  r->m_pKind = Raum(CLVRaum::ART_RAUM, 1, "Küche");
  r->m_pKind->m_pNaechster = Raum(CLVRaum::ART_RAUM, 1, "Bad");

  CLuftVerbund k;
  air_supply_support::RundReise(v, k);
  ASSERT_EQ(k.m_pWurzel->ZaehleRaeume(), 5);
  CLVRaum* kr = k.GetAufstellraum();
  ASSERT_NE(kr, nullptr);
  EXPECT_DOUBLE_EQ(kr->m_V.m_dWert, 30.0);
  ASSERT_NE(kr->m_pRaum, nullptr);
  EXPECT_DOUBLE_EQ(kr->m_pRaum->m_Hoehe.m_dWert, 2.5);
  ASSERT_NE(kr->m_pLeitung, nullptr);
  EXPECT_DOUBLE_EQ(kr->m_pLeitung->m_L.m_dWert, 4.0);
  EXPECT_EQ(kr->m_pLeitung->m_nVerhaeltnis, 6);
  ASSERT_NE(kr->m_pKind, nullptr);
  ASSERT_NE(kr->m_pKind->m_pNaechster, nullptr);
  EXPECT_EQ(kr->m_pKind->m_pNaechster->m_strName, "Bad");
  EXPECT_EQ(k.m_strBeschreibung, "Wohnhaus");
  EXPECT_EQ(k.GetBelegung(1)->m_strBrennstoff, "Heizöl");

  CLuftVerbund c;
  c = v;
  EXPECT_EQ(c.m_pWurzel->ZaehleRaeume(), 5);
  EXPECT_NE(c.GetAufstellraum()->m_pLeitung, r->m_pLeitung);  // its own duct
  EXPECT_DOUBLE_EQ(c.GetAufstellraum()->m_pLeitung->m_L.m_dWert, 4.0);

  // A network stored without rooms is repaired to the constructed one.
  plat::Archive leer("x");
  leer << std::int32_t{1};
  for (CLVBelegung& b : v.m_Belegungen) b.Serialize(leer);
  leer << std::int32_t{0} << std::string("") << std::int32_t{0} << std::int32_t{0};
  CLuftVerbund repariert;
  plat::Archive ein(leer.Bytes(), "x");
  repariert.Serialize(ein);
  EXPECT_EQ(repariert.m_pWurzel->ZaehleRaeume(), 3);
  EXPECT_NE(repariert.GetAufstellraum(), nullptr);

  // A room count the file cannot hold is refused.
  plat::Archive falsch("x");
  falsch << std::int32_t{1};
  for (CLVBelegung& b : v.m_Belegungen) b.Serialize(falsch);
  falsch << std::int32_t{5000};
  plat::Archive ein2(falsch.Bytes(), "x");
  CLuftVerbund ziel;
  EXPECT_THROW(ziel.Serialize(ein2), plat::ArchiveError);
}

TEST(RoomNetwork, OldFilesInsertRoomsByNumber) {
  air_supply_support::ProfilScope profil;
  CLuftVerbund v;
  // Version 38 files place the rooms by their number texts; the constructed ones are "1.1".."1.3".
  plat::Archive ar("x");
  ar << std::int32_t{0};
  for (int i = 0; i < 5; ++i) v.m_Belegungen[0].Serialize(ar);
  ar << std::int32_t{3};
  std::vector<CLVRaum*> alle;
  v.m_pWurzel->SammleRaeume(alle);
  const char* nummern[] = {"1.1", "1.2", "1.3"};
  for (int i = 0; i < 3; ++i) {
    alle[static_cast<std::size_t>(i)]->m_strPfad = nummern[i];
    // Storing writes the flags of version 26 on; version 38 reads them.
    alle[static_cast<std::size_t>(i)]->Serialize(ar);
  }
  plat::Archive ein(ar.Bytes(), "x");
  ein.SetContentVersion(38);
  CLuftVerbund k;
  k.Serialize(ein);
  EXPECT_EQ(k.m_pWurzel->ZaehleRaeume(), 3);
  ASSERT_NE(k.GetAufstellraum(), nullptr);
  EXPECT_EQ(k.GetAufstellraum()->m_strName, "Aufstellraum");
}

// --- room-network duct ---------------------------------------------------------------------------

// The flow that Δp drives satisfies Δp = f·(λ·L/D + Σζ)·ρ/2·w² (f = 1.2) to the 0.1 m³/h rounding.
TEST(RoomDuct, FlowClosesThePressureBalance) {
  air_supply_support::ProfilScope profil;
  Leitung t;
  t.luft.m_Dp.m_dWert = 10.0;
  ASSERT_TRUE(t.luft.BerechneDruck());
  const double v = t.luft.m_V.m_dWert;
  const double rho = 96000.0 / (288.15 * 288);
  const double a = t.luft.m_A.m_dWert;
  const double w = v / 3600 / a;
  const double eta = 1.5e-5 + 4.7e-8 * 15 - 2e-11 * 225;
  const double lambda = t.luft.BerechneRohrreibung(w * 0.1 * rho / eta, 0.001, 0.0);
  EXPECT_NEAR(1.2 * (lambda * 5.0 / 0.1) * rho / 2 * w * w, 10.0, 0.05);
  // More pressure, more air.
  t.luft.m_Dp.m_dWert = 20.0;
  ASSERT_TRUE(t.luft.BerechneDruck());
  EXPECT_GT(t.luft.m_V.m_dWert, v);
}

TEST(RoomDuct, NoFlowWithoutPressureOrWithFailedCheck) {
  air_supply_support::ProfilScope profil;
  Leitung t;
  t.luft.m_V.m_dWert = 55.0;
  t.luft.m_Dp.m_dWert = 0.0;
  EXPECT_FALSE(t.luft.BerechneDruck());
  EXPECT_DOUBLE_EQ(t.luft.m_V.m_dWert, 55.0);
  EXPECT_FALSE(t.luft.m_strMeldung.empty());
  t.luft.m_Dp.m_dWert = 10.0;
  t.luft.m_L.m_dWert = 500.0;  // outside the duct's limits
  EXPECT_FALSE(t.luft.BerechneDruck());
  EXPECT_DOUBLE_EQ(t.luft.m_V.m_dWert, 55.0);
}

TEST(RoomDuct, SizingAfterTrgiRule) {
  air_supply_support::ProfilScope profil("[Luftverbund]\nTrgiZvshk=1\n");
  Leitung t;
  t.luft.m_dVErf = 100.0;
  t.luft.m_Dp.m_dWert = 4.0;
  t.luft.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 2;
  t.luft.m_Zeta.m_Eintrag[0].m_Zeta.m_dWert = 0.7;  // Σζ = 1.4 is raised to 2
  ASSERT_TRUE(t.luft.BemesseNachTrgi());
  EXPECT_DOUBLE_EQ(t.luft.m_Summe.m_dWert, 2.0);
  EXPECT_NEAR(t.luft.m_AMin.m_dWert, std::sqrt(2.0 / 4.0) * 100 * 2.1517 / 10000, 1e-15);
  // A user value below 2 is raised as well.
  t.luft.m_Summe.m_dWert = 1.5;
  t.luft.m_Summe.m_nStatus = CWerte::STATUS_BENUTZER;
  t.luft.BemesseNachTrgi();
  EXPECT_DOUBLE_EQ(t.luft.m_Summe.m_dWert, 2.0);

  std::string meldung;
  t.luft.m_AMin.m_dWert = 0.5;
  for (double dp : {0.0, -3.0}) {
    t.luft.m_Dp.m_dWert = dp;
    EXPECT_FALSE(t.luft.BemesseNachTrgi(&meldung)) << dp;
    EXPECT_FALSE(meldung.empty());
    EXPECT_DOUBLE_EQ(t.luft.m_AMin.m_dWert, 0.5);
  }
}

TEST(RoomDuct, TrgiRefinementWithFrictionNeedsMoreAreaThanTheClosedForm) {
  air_supply_support::ProfilScope profil;
  Leitung t;
  t.luft.m_dVErf = 100.0;
  t.luft.m_Dp.m_dWert = 4.0;
  ASSERT_TRUE(t.luft.BemesseNachTrgi());
  const double offen = std::sqrt(2.0 / 4.0) * 100 * 2.1517 / 10000;
  EXPECT_GT(t.luft.m_AMin.m_dWert, offen);  // 5 m of friction on top of Σζ = 2
  // The refined area passes V̇_erf at Δp (with the 1.2 factor of the rule).
  const double a = t.luft.m_AMin.m_dWert;
  const double d = std::sqrt(4 * a / phys::kPi);
  const double rho = 96000.0 / (288.15 * 288);
  const double w = 100.0 / 3600 / a;
  const double lambda = t.luft.BerechneRohrreibung(w * d * rho / (1.5e-5 + 4.7e-8 * 15 - 2e-11 * 225), 0.001, d);
  EXPECT_NEAR(1.2 * (lambda * 5.0 / d + 2.0) * rho / 2 * w * w, 4.0, 0.05);
}

TEST(RoomDuct, SizingAfterEquivalentLengthRule) {
  air_supply_support::ProfilScope profil("[Luftverbund]\nTrgiZvshk=1\n");
  Leitung t;
  t.luft.m_L.m_dWert = 0.0;
  t.luft.m_dQN = 50;
  ASSERT_TRUE(t.luft.BemesseNachZvshk());
  EXPECT_DOUBLE_EQ(t.luft.m_AMin.m_dWert, 150.0 / 10000);  // A_0 = 150 cm², no length
  t.luft.m_dQN = 60;
  t.luft.BemesseNachZvshk();
  EXPECT_DOUBLE_EQ(t.luft.m_AMin.m_dWert, 170.0 / 10000);

  // Two knees of 30° (1.5 m each) and a bend (3 m) on 4 m: L_eq = 10 m.
  t.luft.m_L.m_dWert = 4.0;
  t.luft.m_Zeta.m_Eintrag[0].m_nTyp = 1;
  t.luft.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 2;
  t.luft.m_Zeta.m_Eintrag[0].m_Winkel.m_dWert = 30;
  t.luft.m_Zeta.m_Eintrag[1].m_nTyp = 5;
  t.luft.m_Zeta.m_Eintrag[1].m_Anzahl.m_nWert = 1;
  t.luft.BemesseNachZvshk();
  EXPECT_DOUBLE_EQ(t.luft.m_Summe.m_dWert, 10.0);
  // The fixed point A = √(15.8·L_eq/A^0.7 + 1)·A_0 holds for the result (to its cm² rounding).
  const double a = t.luft.m_AMin.m_dWert * 10000;
  EXPECT_NEAR(a, std::sqrt(15.8 * 10.0 / std::pow(a, 0.7) + 1) * 170.0, 1.0);
  EXPECT_GT(a, 170.0);
}

TEST(RoomDuct, ProposalDimensionsAndRuleSwitch) {
  air_supply_support::ProfilScope profil("[Luftverbund]\nTrgiZvshk=1\n");
  Leitung t;
  t.luft.m_AMin.m_dWert = 0.017;
  t.luft.m_nVorschlagForm = 0;
  t.luft.BerechneAbmessungen();
  EXPECT_DOUBLE_EQ(t.luft.m_VorschlagA.m_dWert, RoundTo(std::sqrt(4 * 0.017 / phys::kPi), 1000));
  t.luft.m_nVorschlagForm = 2;
  t.luft.m_nVerhaeltnis = 6;
  EXPECT_DOUBLE_EQ(CVerbLuftTRGI::SeitenVerhaeltnis(6), 1.7);
  t.luft.BerechneAbmessungen();
  EXPECT_DOUBLE_EQ(t.luft.m_VorschlagA.m_dWert, RoundTo(std::sqrt(0.017 / 1.7), 1000));
  EXPECT_DOUBLE_EQ(t.luft.m_VorschlagB.m_dWert, RoundTo(1.7 * std::sqrt(0.017 / 1.7), 1000));

  // With sizing on, a user resistance sum re-runs the chosen rule and the proposal.
  t.luft.m_bBemessen = 1;
  t.luft.m_nRegel = 1;
  t.luft.m_dQN = 50;
  t.luft.m_Summe.m_dWert = 0.0;
  EXPECT_EQ(t.luft.fnWechselEingabe(&t.luft.m_Summe), 1);
  EXPECT_EQ(t.luft.m_Summe.m_nStatus, CWerte::STATUS_BENUTZER);
  EXPECT_DOUBLE_EQ(t.luft.m_AMin.m_dWert, 0.015);
  EXPECT_GT(t.luft.m_VorschlagA.m_dWert, 0.0);
}

TEST(RoomDuct, ArchiveRoundTripAndCopy) {
  air_supply_support::ProfilScope profil;
  Leitung t;
  t.luft.m_dVErf = 120;
  t.luft.m_dQN = 35;
  t.luft.m_Dp.m_dWert = 4;
  t.luft.m_nRegel = 0;
  t.luft.m_nVerhaeltnis = 3;
  t.luft.m_Summe.m_dWert = 4.5;
  CVerbLuftTRGI k;
  air_supply_support::RundReise(t.luft, k);
  EXPECT_TRUE(k == t.luft);
  EXPECT_DOUBLE_EQ(k.m_dVErf, 120.0);
  EXPECT_DOUBLE_EQ(k.m_dQN, 35.0);
  EXPECT_EQ(k.m_nRegel, 0);
  EXPECT_EQ(k.m_nVerhaeltnis, 3);
  EXPECT_EQ(k.m_Summe.m_dWert, 0.0);  // not stored: a proposal again
  EXPECT_EQ(k.m_Summe.m_nStatus, CWerte::STATUS_VORSCHLAG);
  EXPECT_TRUE(k.IstKlasse("CVerbLuft"));

  CVerbLuftTRGI c;
  c.KopiereVonTRGI(t.luft);
  EXPECT_DOUBLE_EQ(c.m_Summe.m_dWert, 4.5);
  EXPECT_DOUBLE_EQ(c.m_Dp.m_dWert, 4.0);
}

TEST(RoomNetwork, SketchOfTheNewNetwork) {
  air_supply_support::ProfilScope profil;
  CLuftVerbund v;
  const std::vector<LVSkizzenElement> e = v.ErzeugeSkizze(100, 200);
  std::vector<const LVSkizzenElement*> rahmen, linien;
  for (const LVSkizzenElement& x : e) {
    if (x.art == LVSkizzenElement::RAHMEN) rahmen.push_back(&x);
    if (x.art == LVSkizzenElement::LINIE) linien.push_back(&x);
  }
  // Three boxes stepping 100 right and 75 down; the root has no connecting lines, each other
  // room two (across to its box and up to its parent).
  ASSERT_EQ(rahmen.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rahmen[static_cast<std::size_t>(i)]->x1, 100 + 100 * i);
    EXPECT_EQ(rahmen[static_cast<std::size_t>(i)]->y1, 200 + 75 * i);
    EXPECT_EQ(rahmen[static_cast<std::size_t>(i)]->x2 - rahmen[static_cast<std::size_t>(i)]->x1, 300);
  }
  EXPECT_EQ(linien.size(), 4u);
  EXPECT_EQ(v.GetAufstellraum()->m_strPfad, "3");  // numbered for the drawing
  bool text = false;
  for (const LVSkizzenElement& x : e) text = text || x.text == "Aufstellraum(3)";
  EXPECT_TRUE(text);
  EXPECT_EQ(CLVRaum::GetBildId(0, 9), 400);
  EXPECT_EQ(CLVRaum::GetBildId(3, 4), 0);
  EXPECT_EQ(CLVRaum::GetBildId(4, 2), 397);
}
