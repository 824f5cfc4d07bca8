// The section page's system and diameter changes without a window: which quantities a new
// diameter carries, which it cannot, and which system entry a choice lands on.
#include <gtest/gtest.h>

#include "tender/articledb/catalogue_table.h"
#include "tender/model/section.h"
#include "tender/ui/core/db_string.h"
#include "tender/ui/core/section_change.h"

namespace {

// A free section with lines of the given numbers and quantities.
std::unique_ptr<CVelkAbschnitt> Abschnitt(const std::vector<std::pair<std::string, double>>& zeilen) {
  // The section belongs to no document. Each line is created by the section, filled, and then
  // handed back by move, so z must not be used after Anhaengen.
  auto a = std::make_unique<CVelkAbschnitt>(nullptr);
  for (const auto& [nummer, menge] : zeilen) {
    auto z = a->NeueZeile();
    z->ArtNr.m_strWert = nummer;
    z->Bezeichnung1.m_strWert = "Teil " + nummer;
    z->Menge.m_dWert = menge;
    a->Anhaengen(std::move(z));
  }
  return a;
}

// The first list holds families, given as the first 12 characters of a number. The second holds
// whole numbers that keep their size at every diameter.
const velkui::CGroessenRegeln kRegeln{{"DV- 840 0200"}, {"DV- 971 0000 0130 10"}};

}  // namespace

TEST(Durchmesserwechsel, QuantitiesGoToTheRewrittenNumbersAndTheRestIsNamedFirst) {
  // From 130 to 150 the numbers become 0130 -> 0150 and 0190 -> 0210, which stays 60 wider. The
  // 870 line has size 0000 and keeps its number, so it finds itself again in the new section.
  const auto alt = Abschnitt({{"DV- 110 0500 0130 00", 3},
                              {"DV- 110 0500 0190 00", 2},
                              {"DV- 840 0200 0130 00", 1},
                              {"DV- 870 0001 0000 00", 4},
                              {"DV- 300 0000 0130 00", 5},  // nothing of that number at 150
                              {"DV- 110 1000 0130 00", 0}});
  alt->Artikel[1]->Alternativ = 1;
  // The flag has to be set before this call, because the lines are remembered as they are now.
  const auto gemerkt = velkui::ZeilenMerken(*alt);
  ASSERT_EQ(gemerkt.size(), 6u);

  auto neu = Abschnitt({{"DV- 110 0500 0150 00", 0},
                        {"DV- 110 0500 0210 00", 0},
                        {"DV- 840 0200 0150 00", 0},
                        {"DV- 870 0001 0000 00", 0},
                        {"DV- 110 1000 0150 00", 0}});
  std::vector<std::string> nummern;
  for (const auto& p : neu->Artikel) nummern.push_back(p->ArtNr.m_strWert);

  // The check needs just the numbers of the new section and runs before any quantity is moved, so
  // the question can be put while nothing has changed yet.
  const auto verloren = velkui::NichtUebertragbar(gemerkt, nummern, 130, 150, kRegeln);
  ASSERT_EQ(verloren.size(), 1u) << "a line without quantity is no loss";
  EXPECT_EQ(verloren[0].artNr, "DV- 300 0000 0130 00");
  const std::string frage = velkui::FrageDurchmesserwechsel(verloren, 150);
  EXPECT_NE(frage.find("DV- 300 0000 0130 00"), std::string::npos) << frage;
  EXPECT_NE(frage.find("150"), std::string::npos);

  // Four of the six remembered lines are carried over: the 300 line has no counterpart and the
  // last one has no quantity to bring.
  EXPECT_EQ(velkui::ApplyDurchmesser(gemerkt, *neu, 130, 150, kRegeln), 4);
  const double erwartet[] = {3, 2, 1, 4, 0};
  for (std::size_t i = 0; i < neu->Artikel.size(); ++i)
    EXPECT_EQ(neu->Artikel[i]->Menge.m_dWert, erwartet[i]) << neu->Artikel[i]->ArtNr.m_strWert;
  EXPECT_EQ(neu->Artikel[1]->Alternativ, 1) << "the alternative flag goes with the quantity";
  EXPECT_EQ(neu->Artikel[0]->Alternativ, 0);
}

TEST(Durchmesserwechsel, AQuantityGoesToTheFirstLineOfItsNumberOnly) {
  // The section is a temporary that is gone after this statement, so the remembered lines have to
  // hold their own data.
  const auto gemerkt = velkui::ZeilenMerken(*Abschnitt({{"DV- 110 0500 0130 00", 2}}));
  // Two new lines share one number. Filling both would turn a quantity of 2 into 4.
  auto neu = Abschnitt({{"DV- 110 0500 0200 00", 0}, {"DV- 110 0500 0200 00", 0}});
  EXPECT_EQ(velkui::ApplyDurchmesser(gemerkt, *neu, 130, 200, kRegeln), 1);
  EXPECT_EQ(neu->Artikel[0]->Menge.m_dWert, 2);
  EXPECT_EQ(neu->Artikel[1]->Menge.m_dWert, 0);
}

TEST(Systemwechsel, OnlyALineWithAQuantityAsksFirst) {
  // Neither an empty section nor one whose quantities are all 0 counts as having quantities; a
  // single non-zero line among others is enough.
  EXPECT_FALSE(velkui::HatMengen(*Abschnitt({})));
  EXPECT_FALSE(velkui::HatMengen(*Abschnitt({{"DV- 110 0500 0130 00", 0}})));
  EXPECT_TRUE(velkui::HatMengen(*Abschnitt({{"DV- 110 0500 0130 00", 0}, {"DV- 120 0500 0130 00", 1}})));
}

TEST(Systemwechsel, AHeadingEntryMovesTheChoiceToItsNeighbourInward) {
  // Entries starting with "@" are headings and cannot stay selected; here they are 0, 3 and 5.
  const std::vector<std::string> liste{"@Abgas", "A", "B", "@Luft", "C", "@Ende"};
  struct Fall {
    // The entry selected before gives the direction of travel. Coming from 4 onto heading 3 leads
    // up to 2, coming from 1 leads down to 4. At either end of the list the direction turns:
    // heading 0 reached from 2 gives 1, since nothing lies above it.
    int gewaehlt, vorher, ergebnis;
    const char* was;
  } const faelle[] = {
      {1, -1, 1, "a system entry stays"},
      {3, 4, 2, "from below: one up"},
      {3, 1, 4, "from above: one down"},
      {3, 0, 4, "from the first entry: down"},
      {0, 2, 1, "a heading at the top: inward"},
      {5, 1, 4, "a heading at the bottom: inward"},
      {9, 1, -1, "outside the list"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(velkui::SystemEintragWaehlen(liste, f.gewaehlt, f.vorher), f.ergebnis) << f.was;
  EXPECT_EQ(velkui::SystemEintragWaehlen({"@A", "@B"}, 0, -1), -1) << "headings only select nothing";
  // One step is not enough here: entry 1 is a heading too, so the search runs on to 2.
  EXPECT_EQ(velkui::SystemEintragWaehlen({"@A", "@B", "X"}, 0, -1), 2) << "past further headings";
}

TEST(Systemwechsel, TheSizeRulesComeFromTheCatalogue) {
  // These rules come from the standard catalogue and not from kRegeln, so the test checks their
  // form and upper limits instead of exact entries.
  const velkui::CGroessenRegeln regeln = velkui::GroessenRegelnAusKatalog(CKatalog::Standard());
  ASSERT_FALSE(regeln.familien.empty());
  EXPECT_LE(regeln.familien.size(), 3u);
  EXPECT_LE(regeln.fest.size(), 8u);
  // 12 characters are the prefix, the type group and the next group, as in "DV- 840 0200"; the
  // size group comes after them.
  for (const std::string& f : regeln.familien) EXPECT_EQ(f.size(), 12u) << f;
  for (const std::string& f : regeln.fest) {
    EXPECT_TRUE(velkui::IstFuenfGruppenNummer(f)) << f;
    EXPECT_EQ(velkui::AdjustArtNrSize(f, 130, 200, regeln), f) << "a single article never changes";
  }
}

TEST(Datenbanktext, AFieldKeepsItsLengthAndNothingOfTheRecordAfterIt) {
  const std::string satz = "DV- 100  Rohrelement";
  // The view ends after 9 characters but the text behind it runs on, with no terminator in
  // between. The conversion must go by the view's length, or "Rohrelement" would follow.
  EXPECT_EQ(Str4ToQuarnString(std::string_view(satz).substr(0, 9)).Text(), "DV- 100  ") << "trailing blanks stay";
  EXPECT_EQ(Str4ToQuarnString(std::string_view(satz).substr(9)).Text(), "Rohrelement");
  // A default view has length 0 and a null data pointer, and must still give an empty text.
  EXPECT_EQ(Str4ToQuarnString({}).Text(), "");
}
