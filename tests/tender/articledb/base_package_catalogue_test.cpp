// The catalogue carries every article the base-package rules of the product systems look up: each
// role in each variant for every catalogue diameter of its system, and a component list for every
// composite article (base kits and sets) that the tender print expands.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/profile/profile.h"
#include "tender/articledb/catalogue_table.h"

namespace qktest {
namespace {

const std::map<int, std::vector<int>>& Diameters() {
  static const std::map<int, std::vector<int>> d{
      {60, {80}},
      {76, {80, 113, 120, 130, 150, 180, 200, 250, 300, 350, 400, 500, 600}},
      {80, {80, 113, 130, 150, 180, 200, 250, 300, 350, 400, 500, 600}},
      {100, {80}},
      {110, {80, 113, 120, 130, 150, 180, 200, 250}},
      {180, {60, 80, 110}},
      {185, {113, 130, 150, 180, 200}},
      {190, {113, 130, 150, 180, 200}},
      {200, {80, 110}},
      {300, {60, 80, 110}},
      {310, {60, 80, 110}},
      {320, {60, 80, 110}},
  };
  return d;
}

// Which diameters of the system a row must cover.
enum class Bereich {
  alle,       // every catalogue diameter of the system (or of `durchmVon`)
  fest,       // one row without diameter
  bis150,     // up to 150 mm
  unter250,   // below 250 mm
  bis180,     // up to 180 mm
  bis200,     // up to 200 mm
  ab300,      // from 300 mm (the "10" variants of type AL)
  mitAussen,  // only where the system has an outer-size code
};

struct Rolle {
  int sys;
  const char* rolle;
  std::vector<int> groessen;
  std::vector<std::string> varianten;
  Bereich bereich;
  int durchmVon = 0;  // the system whose diameters count, when not `sys`
};

// Source: the article tables of the base-package rules (one row per role and variant range).
const std::vector<Rolle>& Rollen() {
  static const std::vector<Rolle> r{
      // Dolvex
      {76, "Bodenelement", {1, 2, 3}, {"00"}, Bereich::alle},
      {76, "Revisionselement", {0}, {"00"}, Bereich::alle},
      {76, "Revisionselement", {0}, {"10"}, Bereich::ab300},
      {76, "Bodenabschluss", {0}, {"00"}, Bereich::bis150},
      {76, "Revisionstuer", {1, 2, 3, 4}, {""}, Bereich::fest},
      {76, "Bodenformstueck", {1}, {"00"}, Bereich::unter250},
      {76, "Bodenformstueck", {2}, {"00"}, Bereich::alle},
      {76, "Rohr", {333}, {"00"}, Bereich::alle},
      {76, "Rohr", {333}, {"10"}, Bereich::ab300},
      {76, "Anschlussteil", {0}, {"00"}, Bereich::alle},
      {76, "Schornsteinanschluss", {0}, {"00"}, Bereich::alle},
      {76, "Schornsteinanschluss", {0}, {"10"}, Bereich::ab300},
      {76, "Kopfelement", {1, 2}, {"00"}, Bereich::alle},
      {76, "Kopfelement", {1}, {"10"}, Bereich::ab300},
      {76, "Kopfabschluss", {0}, {""}, Bereich::fest},
      {76, "Grundbausatz", {0}, {"00", "10"}, Bereich::bis200},
      {76, "Isolierung", {0}, {"00"}, Bereich::alle},
      {76, "Grundbau-Festartikel", {0}, {""}, Bereich::fest},
      {76, "Bausatz-Kopfteil", {0}, {"00"}, Bereich::alle, 110},
      {76, "Kopfzubehoer", {0}, {"00"}, Bereich::alle, 110},
      {76, "Isolierung Druck", {0}, {"00"}, Bereich::alle, 185},
      // Pasmir
      {80, "LAS-Bodenteil", {0}, {"00"}, Bereich::alle},
      {80, "Bodenanschlussteil", {0}, {"00"}, Bereich::alle},
      {80, "Bodenanschlussteil", {0}, {"10"}, Bereich::ab300},
      {80, "Bodenelement", {0}, {"00"}, Bereich::alle},
      {80, "Revisionselement", {0}, {"00"}, Bereich::alle},
      {80, "Revisionselement", {0}, {"10"}, Bereich::ab300},
      {80, "Revisionselement Feststoff", {0}, {"00"}, Bereich::alle},
      {80, "Grundbausatz", {0}, {"00", "10"}, Bereich::bis180},
      {80, "Aufsatzteil", {0}, {"00"}, Bereich::alle},
      {80, "Kopfelement", {0}, {"00"}, Bereich::alle},
      {80, "Kopfelement Regenhaube", {0}, {"00"}, Bereich::alle},
      // Torvel
      {60, "Revisionsbogen", {87}, {""}, Bereich::alle},
      {60, "Messrevisionsbogen", {87}, {""}, Bereich::alle},
      {60, "Grundstueck", {0}, {""}, Bereich::fest},
      {60, "Muendung 1", {0, 3}, {"0", "1", "X"}, Bereich::fest},
      {60, "Muendung 2", {0}, {"0", "1", "X"}, Bereich::fest},
      {60, "Dachteil", {0}, {""}, Bereich::fest},
      {60, "Dachteil", {1}, {"00", "0X", "X0", "XX"}, Bereich::fest},
      {60, "Kesselanschlusselement", {0}, {""}, Bereich::fest},
      {200, "LAS-Anschlussteil", {0}, {"00"}, Bereich::alle, 60},
      // ZIRO
      {180, "Deckendurchfuehrung", {1, 2, 3, 4}, {"00"}, Bereich::alle},
      {180, "Grundbau-Bodenteil", {0}, {"00"}, Bereich::alle},
      {180, "Zubehoer", {1, 2}, {""}, Bereich::fest},
      {200, "Kopfbogen45", {45}, {"0R8004", "0R9011"}, Bereich::alle, 180},
      {180, "Kopfelement", {0}, {"0R8004", "0R9011", ""}, Bereich::alle},
      {180, "Kopfdurchfuehrung", {1, 2, 3}, {""}, Bereich::fest},
      {185, "Bodenelement", {300}, {"00"}, Bereich::alle},
      {190, "Bodenelement", {50}, {"00"}, Bereich::alle},
      {185, "Basiselement", {1200}, {"00"}, Bereich::alle},
      {190, "Basiselement", {1200}, {"00"}, Bereich::alle},
      {190, "Bodenzubehoer", {0}, {""}, Bereich::fest},
      {190, "Bodenanschlussteil", {0}, {"10"}, Bereich::alle},
      {185, "Kopfelement", {600}, {"00"}, Bereich::alle},
      {190, "Kopfelement", {600}, {"00", "10"}, Bereich::alle},
      {185, "Fuellrohr", {1200, 600, 300}, {"00"}, Bereich::alle},
      {190, "Fuellrohr", {1200, 600, 300}, {"00"}, Bereich::alle},
      // DORVIK
      {200, "Revisionselement", {0}, {"00"}, Bereich::alle},
      {200, "Bodenteil", {1, 2}, {"00"}, Bereich::alle},
      {200, "Wandabstandsteil", {1, 2, 3}, {"00"}, Bereich::alle},
      {200, "Kopfelement", {0}, {"00"}, Bereich::alle},
      {200, "Grundbau-Dachdurchfuehrung", {1, 2, 3}, {"00"}, Bereich::alle},
      // Selvo
      {300, "Grundbausatz", {1, 2}, {"1R 9011", "10"}, Bereich::alle},
      {310, "Grundbausatz", {0}, {"1R 9011", "10"}, Bereich::alle},
      {310, "Grundbauset", {0}, {"0R 9011", "00"}, Bereich::alle},
      {310, "VS-Element", {1, 2}, {"10"}, Bereich::alle},
      {320, "Kopfelement", {1, 2}, {"00", "0R 8004", "0R 9011"}, Bereich::alle},
      {320, "Anschlussset", {0}, {"10", "1R 9016"}, Bereich::alle},
      {320, "VS-Revisionselement", {0}, {"10", "1R 9016"}, Bereich::alle},
      {320, "Anschlussstueck", {0}, {"10", "1R 9016"}, Bereich::alle},
      {320, "Anschlussteil weiss", {0}, {"0R 9016"}, Bereich::mitAussen},
      // Keldrix
      {100, "Grundelement", {0}, {""}, Bereich::alle},
      {110, "Grundelement", {0}, {"00"}, Bereich::alle},
      {110, "Grundbausatz", {0}, {"00", "10"}, Bereich::alle},
  };
  return r;
}

bool Gilt(Bereich b, int d) {
  switch (b) {
    case Bereich::bis150: return d <= 150;
    case Bereich::unter250: return d < 250;
    case Bereich::bis180: return d <= 180;
    case Bereich::bis200: return d <= 200;
    case Bereich::ab300: return d >= 300;
    case Bereich::mitAussen: return d == 60 || d == 80;  // the concentric outer sizes
    default: return true;
  }
}

TEST(BasePackageCatalogue, EveryRoleHasItsArticleForEveryCatalogueDiameter) {
  const CKatalog& k = CKatalog::Standard();
  for (const Rolle& r : Rollen()) {
    const std::vector<int> durchm =
        r.bereich == Bereich::fest ? std::vector<int>{0} : Diameters().at(r.durchmVon ? r.durchmVon : r.sys);
    for (int d : durchm) {
      if (!Gilt(r.bereich, d)) continue;
      for (int g : r.groessen)
        for (const std::string& v : r.varianten)
          EXPECT_FALSE(k.ArtNr(r.sys, r.rolle, g, d, v).empty())
              << r.sys << " " << r.rolle << " " << g << " " << d << " \"" << v << "\"";
    }
  }
}

TEST(BasePackageCatalogue, VariantsOfARoleAreDistinctArticles) {
  const CKatalog& k = CKatalog::Standard();
  // Rows whose variants must not fall on one article (a wrong variant would go unnoticed).
  EXPECT_NE(k.ArtNr(76, "Grundbausatz", 0, 200, "10"), k.ArtNr(76, "Grundbausatz", 0, 200, "00"));
  EXPECT_NE(k.ArtNr(76, "Revisionselement", 0, 300, "10"), k.ArtNr(76, "Revisionselement", 0, 300, "00"));
  EXPECT_NE(k.ArtNr(60, "Muendung 1", 3, 0, "0"), k.ArtNr(60, "Muendung 1", 0, 0, "0"));
  EXPECT_NE(k.ArtNr(60, "Dachteil", 0, 0, ""), k.ArtNr(60, "Muendung 1", 0, 0, "0"));
  EXPECT_NE(k.ArtNr(300, "Grundbausatz", 1, 80, "10"), k.ArtNr(300, "Grundbausatz", 2, 80, "10"));
  EXPECT_NE(k.ArtNr(180, "Deckendurchfuehrung", 1, 80, "00"), k.ArtNr(180, "Deckendurchfuehrung", 1, 110, "00"));
  EXPECT_NE(k.ArtNr(180, "Deckendurchfuehrung", 1, 60, "00"), k.ArtNr(180, "Deckendurchfuehrung", 1, 80, "00"));
  // Shared by design: the top bend of 60 and 80 mm is one group; the concentric top of another
  // colour has no variant group at all.
  EXPECT_EQ(k.ArtNr(200, "Kopfbogen45", 45, 60, "0R8004"), k.ArtNr(200, "Kopfbogen45", 45, 80, "0R8004"));
  EXPECT_TRUE(k.ArtNr(320, "Kopfelement", 1, 80, "").empty());
}

TEST(BasePackageCatalogue, CompositeArticlesHaveTheirComponentLists) {
  const CKatalog& k = CKatalog::Standard();
  const std::string ini = std::string(QK_SOURCE_DIR) + "/data/tender/composite_articles.ini";
  int anzahl = 0;
  for (const CKatalogEintrag& e : k.Eintraege()) {
    if (e.rolle != "Verbundartikel") continue;
    ++anzahl;
    const std::string abschnitt = "QK_" + std::to_string(e.sysNr) + "_" + e.variante;
    EXPECT_FALSE(plat::GetPrivateProfileString(abschnitt, "1", "", ini).empty()) << abschnitt;
    EXPECT_LE(e.variante.size(), 15u) << e.variante;  // a match code
  }
  // Every base kit and base set is composite.
  for (const CKatalogEintrag& e : k.Eintraege()) {
    if (e.rolle != "Grundbausatz" && e.rolle != "Grundbauset") continue;
    bool markiert = false;
    for (const CKatalogEintrag& c : k.Eintraege())
      markiert = markiert || (c.rolle == "Verbundartikel" && c.artNr == e.artNr && c.sysNr == e.sysNr);
    EXPECT_TRUE(markiert) << e.artNr;
  }
  EXPECT_GT(anzahl, 0);
}

}  // namespace
}  // namespace qktest
