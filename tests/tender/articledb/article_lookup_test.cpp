// Keyed lookups of the article database: articles by number and match code, dimensions by label,
// systems, tender texts and the assignment of articles to systems.
#include <algorithm>
#include <tuple>

#include "articledb_test_support.h"
#include "tender/articledb/dll_database.h"

namespace qktest {
namespace {

// Fills five tables with a small catalogue and opens the database on them for every test below.
// The records are picked for their near misses: numbers that are prefixes of others, labels
// differing only in case, an article assigned to two systems. A changed or added record can
// therefore alter the expected results of several tests.
class ArticleLookup : public ArticleDbTest {
 protected:
  void SetUp() override {
    ArticleDbTest::SetUp();
    // 12345 is a prefix of 123456, and the 16 character number one of the 18 character number, to
    // expose lookups that stop at a partial key. XXX is no real article: its ARTBEZ1 is what
    // GetVersionText returns.
    Write("ARTIKEL", {
                         {{"ARTNR", "12345"}, {"MATCH", "ABCD"}, {"ARTBEZ1", "Rohr 1000"}, {"EURO", "10.00"}},
                         {{"ARTNR", "123456"}, {"MATCH", "ABX"}, {"ARTBEZ1", "Rohr 500"}, {"EURO", "5.00"}},
                         {{"ARTNR", "ABCDEFGHIJKLMNOP"}, {"MATCH", "LANG"}, {"ARTBEZ1", "Sechzehn"}},
                         {{"ARTNR", "ABCDEFGHIJKLMNOPQR"}, {"MATCH", "LAENGER"}, {"ARTBEZ1", "Achtzehn"}},
                         {{"ARTNR", "XXX"}, {"ARTBEZ1", "Katalog 2026/1"}},
                     });
    // 12345 uses label set 7, which exists below; 123456 points to set 9, which has no record in
    // ZUORD and so leads to the default labels.
    Write("MASZE", {
                       {{"ARTNR", "12345"}, {"ZUORDNR", "7"}, {"M1", "933.0"}, {"M2", "113.0"}, {"M3", "120.5"}},
                       {{"ARTNR", "123456"}, {"ZUORDNR", "9"}, {"M1", "433.0"}},
                   });
    Write("ZUORD", {
                       {{"ZUORDNR", "7"}, {"BEZEICH", "Rohr"}, {"M1", "NL"}, {"M2", "DN"}, {"M3", "nl"}},
                   });
    // The records are not in display order: POS puts 76 before 80. In these literals \\n is a
    // backslash and an n, which LoadAusschrText later gives out as a real line break.
    Write("SYSTEMS",
          {
              {{"SYSNR", "80"}, {"HERST", "Norwald"}, {"BEZEICH", "Pasmir"}, {"ENABLE", "1"}, {"POS", "2"},
               {"DURCHM", "80|113|130\\nzweite Zeile"}, {"AUS_KURZ", "kurz 80"}, {"AUS_LANG", "lang 80\\nZeile 2"},
               {"WG", "PM1"}, {"VERB", "T"}, {"SCHORN", "F"}},
              {{"SYSNR", "76"}, {"HERST", "Norwald"}, {"BEZEICH", "Dolvex"}, {"ENABLE", "1"}, {"POS", "1"}},
              {{"SYSNR", "130"}, {"HERST", "Norwald"}, {"BEZEICH", "Verdeckt"}, {"ENABLE", "1"}, {"POS", "3"}},
              {{"SYSNR", "160"}, {"HERST", "Norwald"}, {"BEZEICH", "Alt"}, {"ENABLE", "1"}, {"POS", "4"}},
              {{"SYSNR", "300"}, {"HERST", "Kunststoffwerk"}, {"BEZEICH", "Selvo flex"}, {"ENABLE", "0"}, {"POS", "5"}},
              {{"SYSNR", "804"}, {"HERST", "Norwald"}, {"BEZEICH", "Intern"}, {"ENABLE", "0"}, {"POS", "6"}},
          });
    // 12345 belongs to system 80 and to 76. Record order matters, because lookups that start from
    // the article see only its first assignment, here 80.
    Write("SYSARTI", {
                         {{"SYSNR", "80"}, {"ARTNR", "123456"}, {"DURCHM", "113"}},
                         {{"SYSNR", "80"}, {"ARTNR", "12345"}, {"DURCHM", "130"}},
                         {{"SYSNR", "76"}, {"ARTNR", "12345"}, {"DURCHM", "150"}},
                     });
    // The records are written before the open. A fatal failure here makes GoogleTest skip the test
    // body, so no test runs on closed tables.
    ASSERT_TRUE(OpenDaBa().AlleOffen());
  }
};

// --- LoadArtikel -------------------------------------------------------------------------------

struct ArtikelCase {
  const char* asked;
  const char* found;  // nullptr: nothing found, the record stays unchanged
};

class LoadArtikelCases : public ArticleLookup, public ::testing::WithParamInterface<ArtikelCase> {};

TEST_P(LoadArtikelCases, FindsOnlyTheExactNumber) {
  const ArtikelCase& c = GetParam();
  CZVArtikel art;
  // A marker in a field that no lookup key touches: if it survives, a failed lookup has left the
  // whole record alone.
  art.m_ArtBez2 = "vorher";
  const bool found = daba_.LoadArtikel(c.asked, art);
  EXPECT_EQ(found, c.found != nullptr);
  if (c.found) {
    EXPECT_EQ(art.m_ArtNr, c.found);
  } else {
    EXPECT_TRUE(art.m_ArtNr.IsEmpty());
    EXPECT_EQ(art.m_ArtBez2, "vorher");
  }
  // The facade answers the same and leaves a fresh record empty when nothing is found.
  CDLLDatabase facade(&daba_);
  CZVArtikel fresh;
  EXPECT_EQ(facade.LoadArtikel(c.asked, fresh), c.found != nullptr);
  EXPECT_EQ(fresh.m_ArtNr, c.found ? c.found : "");
  // The price is checked for 12345 only, where 10.00 in the table becomes 1000 cents.
  EXPECT_EQ(fresh.m_PreisEuro, c.found && std::string(c.found) == "12345" ? 1000 : fresh.m_PreisEuro);
}

// Blanks at the end do not count because dBase pads character fields with them, so "12345   " and
// "12345" are the same key. Shorter and longer numbers are refused even when a stored number
// begins with them or they begin with one.
INSTANTIATE_TEST_SUITE_P(
    Numbers, LoadArtikelCases,
    ::testing::Values(ArtikelCase{"12345", "12345"},              // exact
                      ArtikelCase{"1234", nullptr},               // shorter: no prefix match
                      ArtikelCase{"123456", "123456"},            // the longer neighbour is its own
                      ArtikelCase{"1234567", nullptr},            // longer than any stored number
                      ArtikelCase{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},  // 16 characters
                      ArtikelCase{"ABCDEFGHIJKLMNO", nullptr},    // 15 characters, a prefix of two
                      ArtikelCase{"ABCDEFGHIJKLMN", nullptr},     // 14 characters
                      ArtikelCase{"ABCDEFGHIJKLMNOPQ", nullptr},  // 17: between the two stored ones
                      ArtikelCase{"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQR"},
                      ArtikelCase{"12345   ", "12345"},           // trailing blanks do not count
                      ArtikelCase{"", nullptr},
                      ArtikelCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", nullptr}));  // wider than the field

// --- LoadArtikelByMatch ------------------------------------------------------------------------

TEST_F(ArticleLookup, MatchCodeFindsTheFirstCodeThatBeginsWithIt) {
  // The search takes the first code, in code order, that starts with the text: AB fits both ABCD
  // and ABX and gives ABCD. An empty text finds nothing, although every code starts with it.
  const std::tuple<const char*, const char*, bool> cases[] = {
      // asked, match code of the result (nullptr: not found), equal to the asked code
      {"ABCD", "ABCD", true},
      {"ABC", "ABCD", false},  // the caller's comparison tells it is not the exact code
      {"AB", "ABCD", false},
      {"ABX", "ABX", true},
      {"ZZZ", nullptr, false},
      {"", nullptr, false},
  };
  CDLLDatabase facade(&daba_);
  for (const auto& [asked, match, exact] : cases) {
    CZVArtikel art;
    EXPECT_EQ(facade.LoadArtikelByMatch(asked, art), match != nullptr) << asked;
    EXPECT_EQ(art.m_Match, match ? match : "") << asked;
    if (match) {
      EXPECT_EQ(art.m_Match == asked, exact) << asked;
    }
    CZVArtikel exactArt;
    // The return value is 0 even when nothing was found, so it does not signal a hit; the caller
    // has to look at m_Match. The record is the same as from LoadArtikelByMatch, so ABC gives ABCD
    // here too.
    EXPECT_EQ(facade.LoadArtikelByMatchExact(asked, exactArt, "", 0), 0);
    EXPECT_EQ(exactArt.m_Match, art.m_Match);
  }
}

// --- GetArtikelMasz ----------------------------------------------------------------------------

struct MaszCase {
  const char* artNr;
  const char* name;
  // The expected dimension, 0.0 when the article or the label is unknown.
  double wert;
  int zuordNr;  // -5: left unchanged
};

class GetArtikelMaszCases : public ArticleLookup, public ::testing::WithParamInterface<MaszCase> {};

TEST_P(GetArtikelMaszCases, GivesTheDimensionOfTheLabel) {
  const MaszCase& c = GetParam();
  // Both start values differ from anything a lookup would deliver. They show that wert is reset to
  // 0.0 even for an empty article number, while zuordNr then keeps its -5.
  int zuordNr = -5;
  double wert = 42.0;
  CDLLDatabase facade(&daba_);
  facade.GetArtikelMasz(c.artNr, c.name, zuordNr, wert);
  EXPECT_DOUBLE_EQ(wert, c.wert);
  EXPECT_EQ(zuordNr, c.zuordNr);
}

// The way from label to value runs over two tables: 12345 has label set 7 in MASZE, set 7 names M2
// "DN", so DN gives M2 of the article, 113.0. Without a label set the default names apply, and
// "Maß 1" gives M1, 433.0 for 123456. An article without a MASZE record answers with set number 0.
INSTANTIATE_TEST_SUITE_P(
    Labels, GetArtikelMaszCases,
    ::testing::Values(MaszCase{"12345", "NL", 933.0, 7},         // the useful length
                      MaszCase{"12345", "DN", 113.0, 7},
                      MaszCase{"12345", "nl", 120.5, 7},         // labels compare with their case
                      MaszCase{"12345", "Zuordnung", 7.0, 7},    // the assignment number itself
                      MaszCase{"12345", "Länge", 0.0, 7},        // no such label
                      MaszCase{"", "NL", 0.0, -5},               // empty number: nothing changes
                      MaszCase{"123456", "NL", 0.0, 9},          // no label set 9: default labels
                      MaszCase{"123456", "Maß 1", 433.0, 9},
                      MaszCase{"ABCDEFGHIJKLMNOP", "Maß 1", 0.0, 0},  // no MASZE record
                      MaszCase{"1234", "NL", 0.0, 0}));          // a prefix is no article

// --- systems -----------------------------------------------------------------------------------

TEST_F(ArticleLookup, SystemListLeavesOutHiddenSystemsUnlessAllAreSwitchedOn) {
  // Two filters work independently. Hiding takes out 130, 160 and 804 unless all systems are
  // switched on; it does not come from ENABLE, which is 1 for 130 and 160. The offered filter
  // takes out those with ENABLE 0, that is 300 and 804, whichever way the switch stands.
  const std::tuple<bool, bool, std::vector<int>> cases[] = {
      // only offered, all systems, numbers in display order
      {false, false, {76, 80, 300}},
      {true, false, {76, 80}},
      {false, true, {76, 80, 130, 160, 300, 804}},
      {true, true, {76, 80, 130, 160}},
  };
  for (const auto& [offered, all, numbers] : cases) {
    // The switch stays set on the database object, so each pass sets it anew.
    daba_.SetAlleSysteme(all);
    CSystemVector systeme;
    systeme.emplace_back();  // emptied first
    daba_.LoadSysteme(systeme, offered);
    std::vector<int> got;
    for (const CSystem& s : systeme) got.push_back(s.m_SysNr);
    EXPECT_EQ(got, numbers) << offered << all;
  }
}

TEST_F(ArticleLookup, SystemRecordAndItsTexts) {
  CSystem system;
  ASSERT_TRUE(daba_.LoadSystem(80, system));
  EXPECT_EQ(system.m_Herst, "Norwald");
  EXPECT_EQ(system.m_Bezeich, "Pasmir");
  EXPECT_EQ(system.m_Durchm, "80|113|130");  // the first line of the memo
  EXPECT_TRUE(system.m_bVerb);
  EXPECT_FALSE(system.m_bSchorn);
  CSystem unchanged;
  unchanged.m_Bezeich = "bleibt";
  EXPECT_FALSE(daba_.LoadSystem(81, unchanged));
  // 8 is the beginning of 80 but no system of its own: numbers have to match in full as well.
  EXPECT_FALSE(daba_.LoadSystem(8, unchanged));
  EXPECT_EQ(unchanged.m_Bezeich, "bleibt");
  // -1 is the number of a fresh CSystem and so marks a record that was never loaded.
  EXPECT_EQ(unchanged.m_SysNr, -1);

  // Kind 0 asks for the long text; 1 gives the short one, and so does 7. For the unknown system 81
  // the output string keeps its former content, so callers must heed the return value.
  const std::tuple<int, int, const char*, bool> texts[] = {
      {80, 0, "lang 80\nZeile 2", true}, {80, 1, "kurz 80", true}, {80, 7, "kurz 80", true}, {81, 0, "bleibt", false}};
  CDLLDatabase facade(&daba_);
  for (const auto& [nr, kind, text, found] : texts) {
    std::string out = "bleibt";
    EXPECT_EQ(facade.LoadAusschrText(nr, kind, out), found);
    EXPECT_EQ(out, text) << nr << " " << kind;
  }
  EXPECT_EQ(facade.LoadWarengruppe(80), "PM1");
  EXPECT_EQ(facade.LoadWarengruppe(81), "");
  EXPECT_EQ(daba_.m_pSystems->GetSystemText(76), "Dolvex");
  EXPECT_EQ(daba_.m_pSystems->GetHersteller(76), "Norwald");
  // The second argument lifts the hiding, as for 130, but not a cleared ENABLE: 300 stays disabled
  // even with true.
  EXPECT_TRUE(daba_.m_pSystems->IsEnabled(80, false));
  EXPECT_FALSE(daba_.m_pSystems->IsEnabled(130, false));
  EXPECT_TRUE(daba_.m_pSystems->IsEnabled(130, true));
  EXPECT_FALSE(daba_.m_pSystems->IsEnabled(300, true));
}

TEST_F(ArticleLookup, SystemNumberByItsDisplayText) {
  // The display text is maker and name joined by exactly one blank, and it has to match as a
  // whole; a second blank already gives -1.
  EXPECT_EQ(daba_.GetSysNrByText("Norwald Pasmir"), 80);
  EXPECT_EQ(daba_.GetSysNrByText("Norwald Dolvex"), 76);
  EXPECT_EQ(daba_.GetSysNrByText("Norwald  Pasmir"), -1);
  EXPECT_EQ(daba_.GetSysNrByText("Kunststoffwerk Selvo flex"), -1);  // not offered
  EXPECT_EQ(daba_.GetSysNrByText("Norwald Verdeckt"), -1);           // hidden
  daba_.SetAlleSysteme(true);
  EXPECT_EQ(daba_.GetSysNrByText("Norwald Verdeckt"), 130);
}

TEST_F(ArticleLookup, AssignmentOfAnArticle) {
  EXPECT_EQ(daba_.m_pSysArti->GetSysNrByArtNr("123456"), 80);
  EXPECT_EQ(daba_.m_pSysArti->GetDurchmByArtNr("123456"), 113);
  // -1 stands for "no assignment", be it for a prefix of a number, an article without a SYSARTI
  // record or an empty number.
  EXPECT_EQ(daba_.m_pSysArti->GetSysNrByArtNr("1234"), -1);
  EXPECT_EQ(daba_.m_pSysArti->GetDurchmByArtNr("ABCDEFGHIJKLMNOP"), -1);
  EXPECT_EQ(daba_.m_pSysArti->GetSysNrByArtNr(""), -1);
  EXPECT_EQ(daba_.m_pArtikel->GetVersionText(), "Katalog 2026/1");
}

TEST_F(ArticleLookup, SectionSearchOfOneSystemAndDiameter) {
  std::vector<std::string> found;
  // RunQuery moves to the first hit and SkipRelation(1) to the next; both return 0 as long as
  // there is a record. The article table follows each assignment through the relation, which is
  // why its ARTBEZ1 can be read directly. System 80 has the diameters 113 and 130, and only the
  // second, article 12345, passes.
  for (int rc = daba_.m_pSysArti->RunQuery("(SYSARTI->SYSNR=        80).AND.(SYSARTI->DURCHM= 130)",
                                           "SYSARTI->SORT+ARTIKEL->ARTBEZ1+ARTIKEL->ARTBEZ2");
       rc == 0; rc = daba_.m_pSysArti->SkipRelation(1))
    found.push_back(Str4ToCString(daba_.m_pArtikel->m_ARTBEZ1));
  EXPECT_EQ(found, std::vector<std::string>{"Rohr 1000"});
  EXPECT_NE(daba_.m_pSysArti->RunQuery("(SYSARTI->SYSNR=", ""), 0);  // a broken query finds nothing
}

TEST_F(ArticleLookup, ArticleQueriesReachTheAssignmentAndTheSystem) {
  // Here ARTIKEL leads and each article brings just its first record from SYSARTI. 12345 is
  // therefore found under system 80 but not under 76, although an assignment to 76 exists.
  const std::tuple<const char*, std::vector<std::string>> cases[] = {
      {"(SYSARTI->SYSNR=80)", {"12345", "123456"}},  // an article's first assignment counts
      {"(SYSARTI->SYSNR=76)", {}},
      {"(SYSARTI->SYSNR=80) .AND. (SYSARTI->DURCHM=113)", {"123456"}},
      {"ARTNR>='12345' .and. ARTNR<='123456'", {"12345", "123456"}},
      {"SYSTEMS->BEZEICH='Dolvex'", {}},  // the articles carry no SYSNR of their own here
      {"MASZE->ZUORDNR=9", {"123456"}},
  };
  for (const auto& [query, numbers] : cases) {
    std::vector<std::string> got;
    for (int rc = daba_.m_pArtikel->RunQuery(query, "ARTIKEL->ARTBEZ1+ARTIKEL->MATCH+ARTIKEL->ARTNR"); rc == 0;
         rc = daba_.m_pArtikel->SkipRelation(1))
      got.push_back(Str4ToCString(daba_.m_pArtikel->m_ARTNR));
    // Sorted by number so that the comparison does not depend on the sort expression of the query.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, numbers) << query;
  }
}

TEST_F(ArticleLookup, QuickSelectionListsEverySystemRecord) {
  std::vector<CVelkSystems> systeme;
  // Neither filter applies here: hidden systems and those with ENABLE 0 are listed without
  // SetAlleSysteme. The order is still that of POS, so 76 comes first and 804 last.
  daba_.LoadVelkSystems(systeme);
  ASSERT_EQ(systeme.size(), 6u);
  EXPECT_EQ(systeme[0].m_Nummer, 76);
  EXPECT_EQ(systeme[0].m_Text1, "Norwald Dolvex");
  EXPECT_EQ(systeme[5].m_Nummer, 804);
}

}  // namespace
}  // namespace qktest
