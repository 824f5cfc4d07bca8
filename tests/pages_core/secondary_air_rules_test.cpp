// The secondary-air device page's rules: the group list with and without a language code, which
// groups leave a1 and a2 to the user, the range text and suitability check of a chosen product, the
// recommendation text and the places that divide a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/core/secondary_air_rules.h"

namespace {

TEST(NebenluftRegeln, GroupListEndsWithTheFreeEntry) {
  const std::vector<std::string> deutsch{"1", "2", "3", "4", "5", "6", "Eingabe"};
  const std::vector<std::string> sprache{"1", "2", "3", "4", "5", "6", "---"};
  EXPECT_EQ(pages::NlvGruppen(false), deutsch);
  EXPECT_EQ(pages::NlvGruppen(true), sprache);
  for (int g : {-1, 0, 3, 5}) EXPECT_FALSE(pages::NlvKennwerteFrei(g)) << g;
  EXPECT_TRUE(pages::NlvKennwerteFrei(6));
}

TEST(NebenluftRegeln, RangeTextAndSuitability) {
  EXPECT_EQ(pages::NlvBereichText(true, 2, 4), "Einsatzbereich gewählter NLV: Gruppe 2 bis 4.");
  EXPECT_EQ(pages::NlvBereichText(false, 2, 4), "") << "free input shows no range";
  struct Fall {
    bool hersteller, typ;
    int gruppe, von, bis;
    bool ungeeignet;
  } faelle[] = {
      {true, true, 0, 2, 4, true},    // group 1 below the range 2..4
      {true, true, 1, 2, 4, false},   // group 2: lowest of the range
      {true, true, 3, 2, 4, false},   // group 4: highest
      {true, true, 4, 2, 4, true},    // group 5 above
      {true, true, 6, 1, 6, true},    // free input lies outside every range
      {true, false, 0, 2, 4, false},  // no type chosen: nothing to check
      {false, true, 0, 2, 4, false},  // manufacturer "freie Eingabe"
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(pages::NlvGruppeUngeeignet(f.hersteller, f.typ, f.gruppe, f.von, f.bis), f.ungeeignet)
        << f.gruppe << " in " << f.von << ".." << f.bis;
  EXPECT_NE(pages::NlvUngeeignetText().find("nicht geeignet"), std::string::npos);
}

TEST(NebenluftRegeln, RecommendationAndDividingPlaces) {
  EXPECT_EQ(pages::NlvEmpfehlung(2), "Nach DIN4795 NLV-Gruppe 3 empfohlen.");
  EXPECT_EQ(pages::NlvEmpfehlung(-1), "") << "no module at the place";
  const bool teilt[] = {false, true, true, false, false, true, true};
  for (int ort = 0; ort <= 6; ++ort) EXPECT_EQ(pages::NlvOrtTeilt(ort), teilt[ort]) << ort;
  EXPECT_FALSE(pages::NlvOrtTeilt(7));
}

}  // namespace
