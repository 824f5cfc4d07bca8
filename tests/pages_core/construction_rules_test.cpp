// The construction-type page's rules over fixture tables: construction numbers, the manufacturer
// and system lists with their headings, prefixes and product check, the entry a stored layer
// keeps, the wall thickness by pipe kind and the preset keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/pipe.h"
#include "pages/core/construction_rules.h"

namespace {

using pages::BauartSatz;
using pages::HerstellerSatz;
using pages::ListenEintrag;
using pages::MaterialSatz;

// Fixture tables: two manufacturers, a manufacturer-less system and material layers.
struct Tabellen {
  std::vector<BauartSatz> bauart = {
      // satz, hersteller, bezeichnung, schacht, geeignet, sysnr, hatKlassi, klnorm, klassi
      {1, 7, "Brennwert 60", false, true, 107, true, "EN 1856-1", "T120 P1 W 1 O00"},
      {2, 7, "x-Alpha Edelstahl", false, true, 108, false, "", ""},
      {3, 7, "Leichtschacht 5", true, false, 109, false, "", ""},
      {4, 9, "Keramo Rund", false, false, 201, false, "", ""},  // refused by the product check
      {5, 9, "Keramo Schacht", true, false, 202, false, "", ""},
      {6, 0, "Mauerwerk frei", false, true, 1, false, "", ""},
      {7, 0, "Schacht frei", true, false, 2, false, "", ""},
      {8, 7, "Beta Rohr", false, true, 110, false, "", ""},
  };
  std::vector<HerstellerSatz> herstell = {{0, "ohne Hersteller"}, {7, "Nordkamin"}, {9, "Tonwerk Ries"}};
  std::vector<MaterialSatz> material = {
      {11, "Schamotte", true, false, false, false},
      {12, "Mineralwolle", false, false, true, false},
      {13, "Luftschicht", false, false, false, true},
      {14, "Leichtbeton", false, true, false, false},
  };
};

std::vector<std::string> Texte(const pages::Liste& l) {
  std::vector<std::string> t;
  for (const auto& e : l.eintraege) t.push_back(e.text);
  return t;
}

TEST(Bauart, NummerNachAbschnittRohrartDruckAufsatz) {
  struct Fall {
    bool verb;
    int art;
    bool ueberdruck, aufsatz;
    int nummer;
  } faelle[] = {
      {true, 0, false, false, 1},  {true, 3, false, false, 1},   {true, 1, true, false, 8},
      {false, 0, false, false, 2}, {false, 0, true, false, 2},   {false, 1, false, false, 16},
      {false, 1, true, false, 16}, {false, 2, false, false, 16}, {false, 2, true, false, 8},
      {false, 3, true, false, 8},  {false, 3, false, false, 16}, {false, 0, true, true, 2},
      {false, 1, true, true, 8},   {false, 1, false, true, 16},  {false, 3, true, true, 8},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(pages::BauartNummer({f.verb, f.art, f.ueberdruck, f.aufsatz}), f.nummer)
        << "verb " << f.verb << " art " << f.art << " ueberdruck " << f.ueberdruck << " aufsatz " << f.aufsatz;
}

TEST(Bauart, StandardTextVarianteVorProfil) {
  EXPECT_EQ(pages::StandardBauartText(false, 107, "Z-Brennwert 60", "Mauerwerk frei"), "Z-Brennwert 60");
  EXPECT_EQ(pages::StandardBauartText(false, 107, "", "Mauerwerk frei"), "Mauerwerk frei");
  EXPECT_EQ(pages::StandardBauartText(false, -1, "Z-Brennwert 60", "Mauerwerk frei"), "Mauerwerk frei");
  // A connecting piece always takes the profile's default.
  EXPECT_EQ(pages::StandardBauartText(true, 107, "Z-Brennwert 60", "Mauerwerk frei"), "Mauerwerk frei");
}

// The variant's construction number names a system by its number; a number no system has (or none
// chosen) gives no designation, so the profile's default stays.
TEST(Bauart, VariantenSystemBezeichnung) {
  std::vector<pages::BauartSatz> bauart(3);
  bauart[0].sysnr = 20;
  bauart[0].bezeichnung = "Dämmschale 20";
  bauart[1].sysnr = 107;
  bauart[1].bezeichnung = "Z-Brennwert 60";
  bauart[2].sysnr = 107;
  bauart[2].bezeichnung = "Z-Brennwert 60 zweiter Satz";
  EXPECT_EQ(pages::SystemBezeichnung(bauart, 107), "Z-Brennwert 60") << "the first record of the number";
  for (int sysnr : {0, -1, 999}) EXPECT_EQ(pages::SystemBezeichnung(bauart, sysnr), "") << sysnr;
  EXPECT_EQ(pages::StandardBauartText(false, 999, pages::SystemBezeichnung(bauart, 999), "Mauerwerk frei"),
            "Mauerwerk frei");
}

TEST(Bauart, HerstellerListeNachProduktpruefungUndSchacht) {
  Tabellen t;
  // Layer 1 of a chimney section: only accepted records, no manufacturer-less systems.
  pages::Liste l = pages::HerstellerListe(t.bauart, t.herstell, false, true, 7);
  EXPECT_EQ(Texte(l), (std::vector<std::string>{"Nordkamin"}));
  EXPECT_EQ(l.auswahl, 0);
  // Layer 1 of a connecting piece: manufacturer 0 is offered.
  l = pages::HerstellerListe(t.bauart, t.herstell, false, false, 0);
  EXPECT_EQ(Texte(l), (std::vector<std::string>{"Nordkamin", "ohne Hersteller"}));
  EXPECT_EQ(l.auswahl, 1);
  EXPECT_EQ(l.eintraege[1].daten, 0);
  // The shaft list takes shaft records whatever the product check says.
  l = pages::HerstellerListe(t.bauart, t.herstell, true, true, 9);
  EXPECT_EQ(Texte(l), (std::vector<std::string>{"Nordkamin", "Tonwerk Ries", "ohne Hersteller"}));
  EXPECT_EQ(l.auswahl, 1);
  // An unknown current manufacturer selects the first entry; an empty table selects nothing.
  EXPECT_EQ(pages::HerstellerListe(t.bauart, t.herstell, true, true, 55).auswahl, 0);
  EXPECT_EQ(pages::HerstellerListe({}, t.herstell, true, true, 7).auswahl, -1);
}

TEST(Bauart, SystemListeUeberschriftenPraefixUndMaterialien) {
  Tabellen t;
  // Manufacturer 7, layer 1: accepted systems by designation, the "x-" prefix stripped.
  pages::Liste l = pages::SystemListe(t.bauart, t.material, 7, false);
  EXPECT_EQ(Texte(l), (std::vector<std::string>{"Beta Rohr", "Brennwert 60", "Alpha Edelstahl"}));
  EXPECT_EQ(l.eintraege[2].daten, 2);
  // Manufacturer 0: headings around systems and inner-pipe materials (item data minus MATNR).
  l = pages::SystemListe(t.bauart, t.material, 0, false);
  EXPECT_EQ(Texte(l), (std::vector<std::string>{"@Systeme", "Mauerwerk frei", "@Schichtmaterialien", "Schamotte"}));
  EXPECT_EQ(l.eintraege[3].daten, -11);
  // The shaft list of manufacturer 0 takes shaft records and shaft materials.
  l = pages::SystemListe(t.bauart, t.material, 0, true);
  EXPECT_EQ(Texte(l), (std::vector<std::string>{"@Systeme", "Schacht frei", "@Schichtmaterialien", "Leichtbeton"}));
  // A heading gives way to the next entry; a heading at the end has none.
  EXPECT_EQ(pages::WaehlbarerEintrag(l.eintraege, 0), 1);
  EXPECT_EQ(pages::WaehlbarerEintrag(l.eintraege, 2), 3);
  EXPECT_EQ(pages::WaehlbarerEintrag({{"@Systeme", 0}}, 0), -1);
  EXPECT_EQ(pages::AnzeigeBezeichnung("x-"), "");
  EXPECT_EQ(pages::AnzeigeBezeichnung("Z-Brennwert"), "Brennwert");
  EXPECT_EQ(pages::AnzeigeBezeichnung("Brennwert"), "Brennwert");
}

TEST(Bauart, EintragTextMitKlassifizierung) {
  Tabellen t;
  EXPECT_EQ(pages::EintragText({"Brennwert 60", 1}, t.bauart), "Brennwert 60 { EN 1856-1 - T120 P1 W 1 O00 }");
  EXPECT_EQ(pages::EintragText({"Beta Rohr", 8}, t.bauart), "Beta Rohr");
  EXPECT_EQ(pages::EintragText({"Schamotte", -11}, t.bauart), "Schamotte");
  EXPECT_EQ(pages::Kennzeichnung(t.bauart[0]), "EN 1856-1 - T120 P1 W 1 O00");
  EXPECT_EQ(pages::Kennzeichnung(t.bauart[1]), "");
}

TEST(Bauart, GespeicherteSchichtBehaeltIhrenEintrag) {
  Tabellen t;
  const pages::Liste l = pages::SystemListe(t.bauart, t.material, 7, false);
  // By system number first, even when the stored designation differs.
  EXPECT_EQ(pages::EintragEinerSchicht(l.eintraege, t.bauart, 108, "alt"), 2);
  // By the exact designation (with or without its prefix), never by a prefix of it.
  EXPECT_EQ(pages::EintragEinerSchicht(l.eintraege, t.bauart, 0, "x-Alpha Edelstahl"), 2);
  EXPECT_EQ(pages::EintragEinerSchicht(l.eintraege, t.bauart, 0, "Beta"), -1);
  // A system the list does not offer: no entry (the page shows it as free input).
  EXPECT_EQ(pages::EintragEinerSchicht(l.eintraege, t.bauart, 999, "Fremdsystem"), -1);
  EXPECT_EQ(pages::EintragEinerSchicht(l.eintraege, t.bauart, 0, ""), -1);
}

TEST(Bauart, WangendickeNachRohrart) {
  const std::array<double, 5> d = {0.001, 0.02, 0.03, 0.04, 0.115};
  EXPECT_NEAR(pages::Wangendicke(d, 0), 0.206, 1e-12);
  EXPECT_NEAR(pages::Wangendicke(d, 1), 0.206, 1e-12);
  EXPECT_NEAR(pages::Wangendicke(d, 2), 0.051, 1e-12);
  EXPECT_NEAR(pages::Wangendicke(d, 3), 0.051, 1e-12);
}

TEST(Bauart, VoreinstellungsSchluessel) {
  EXPECT_EQ(pages::HerstellerSchluessel(true, false, false), "HerstellerSysV");
  EXPECT_EQ(pages::HerstellerSchluessel(true, false, true), "HerstellerSysV_S");
  EXPECT_EQ(pages::HerstellerSchluessel(false, false, false), "HerstellerSysS");
  EXPECT_EQ(pages::HerstellerSchluessel(false, true, true), "HerstellerSysA_S");
  // The page writes its construction presets under the keys the sections read them back from.
  struct Fall {
    const char* topic;
    int nummer, mantel, art;
    bool aufsatz;
    const char* key;
  } faelle[] = {
      {"SCHORN", 16, 0, 1, false, "DefBauArt16"},     {"SCHORN", 16, 0, 1, true, "DefBauArt16_A"},
      {"SCHORN", 2, 0, 0, true, "DefBauArt2"},        {"SCHORN", 8, 0, 3, false, "DefBauArt8_LAS"},
      {"SCHORN", 8, 1, 3, false, "DefBauArt8_S_LAS"}, {"SCHORN", 16, 1, 2, false, "DefBauArt16_S"},
      {"VERB", 8, 0, 3, false, "DefBauArt8_LAS"},     {"VERB", 8, 1, 3, false, "DefBauArt8_S"},
      {"VERB", 1, 0, 1, false, "DefBauArt1"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(CRohr::BauartProfilSchluessel(f.topic, f.nummer, f.mantel, f.art, f.aufsatz), f.key) << f.key;
}

}  // namespace
