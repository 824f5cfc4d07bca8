// Saves and deletions of the article database: articles and special articles (never a neighbour
// with a longer number), assignments, dimensions, cost positions, and numbers holding quotes.
#include "articledb_test_support.h"

namespace qktest {
namespace {

namespace db = plat::dbase;

// Fixture whose articles and special articles come in pairs where one number begins the other,
// such as A-100 and A-1001, so a lookup that matches only the beginning would hit the wrong row.
// Questions are answered from answer_ and their texts collected in boxes_, which lets a test check
// both the outcome and whether anything was asked.
class ArticleSave : public ArticleDbTest {
 protected:
  void SetUp() override {
    ArticleDbTest::SetUp();
    Write("ARTIKEL", {
                         {{"ARTNR", "A-100"}, {"ARTBEZ1", "kurz"}, {"EURO", "1.00"}},
                         {{"ARTNR", "A-1001"}, {"ARTBEZ1", "lang"}, {"EURO", "2.00"}},
                     });
    Write("SONDERAR", {
                          {{"ARTNR", "S-100"}, {"ARTBEZ1", "kurz"}},
                          {{"ARTNR", "S-1001"}, {"ARTBEZ1", "lang"}},
                      });
    Write("EXTRA", {
                       {{"NUMMER", "1"}, {"BEZEICH", "Lieferung"}, {"PREIS", "97.79"}, {"EURO", "50.00"}},
                       {{"NUMMER", "2"}, {"BEZEICH", "Gerüst"}, {"PREIS", "195.58"}, {"EURO", "100.00"}},
                       {{"NUMMER", "3"}, {"BEZEICH", "Entsorgung"}, {"PREIS", "39.12"}, {"EURO", "20.00"}},
                   });
    ASSERT_TRUE(OpenDaBa().AlleOffen());
    answer_ = IDNO;
    // The handler reads answer_ at the moment of the question, so a test can change its mind
    // between two saves without installing a new handler.
    SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
      boxes_.push_back(text);
      return answer_;
    });
  }

  static CZVArtikel Artikel(const char* nr, const char* bez, int euroCents) {
    CZVArtikel art;
    art.m_ArtNr = nr;
    art.m_ArtBez1 = bez;
    art.m_PreisEuro = euroCents;
    // Twice the euro price is deliberately simple and not the official rate; 99 cents becoming 198
    // after loading therefore proves that the given value was stored.
    art.m_PreisDM = euroCents * 2;
    art.m_ME = 1;
    art.m_PE = 1;
    return art;
  }

  // A missing article yields a marker text instead of a failure, so one comparison can check
  // either the content or the absence of a record.
  std::string Bez(const char* nr) {
    CZVArtikel art;
    return daba_.LoadArtikel(nr, art) ? art.m_ArtBez1.Text() : "<fehlt>";
  }

  int answer_ = IDNO;
};

TEST_F(ArticleSave, ExistingArticleIsOverwrittenOnlyWhenTheUserAgrees) {
  EXPECT_EQ(daba_.SaveArtikel(Artikel("A-100", "neu", 150), false), CDaBa::SaveResult::kBelassen);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].find("Artikelnummer existiert bereits!"), std::string::npos);
  EXPECT_EQ(Bez("A-100"), "kurz");
  answer_ = IDYES;
  EXPECT_EQ(daba_.SaveArtikel(Artikel("A-100", "neu", 150), false), CDaBa::SaveResult::kUeberschrieben);
  EXPECT_EQ(Bez("A-100"), "neu");
  EXPECT_EQ(Bez("A-1001"), "lang");  // the longer number is a different article and stays
  // Still the two rows from SetUp: overwriting replaced the record instead of appending a second
  // A-100.
  EXPECT_EQ(daba_.m_pArtikel->RecCount(), 2);
}

TEST_F(ArticleSave, HeadlessTheStoredArticleStays) {
  // An empty handler replaces the one from SetUp, so nobody can agree, and the save must then
  // behave as if the answer were no.
  SetMessageBoxHandler({});
  EXPECT_EQ(daba_.SaveArtikel(Artikel("A-100", "neu", 150), false), CDaBa::SaveResult::kBelassen);
  EXPECT_EQ(Bez("A-100"), "kurz");
}

// The database's question sink answers instead of the message box: its answer decides, the box
// never opens; an emptied sink falls back to the box again.
TEST_F(ArticleSave, OverwriteQuestionGoesThroughTheDatabasesSink) {
  std::vector<std::pair<std::string, unsigned>> gefragt;
  bool ja = false;
  // The sink answers with a bool, not a button code, and holds references to two local variables.
  // The database object outlives them, so the sink must be gone before the test ends; the reset
  // further down sees to that.
  daba_.SetFrage([&](const std::string& text, unsigned typ) {
    gefragt.emplace_back(text, typ);
    return ja;
  });
  EXPECT_EQ(daba_.SaveArtikel(Artikel("A-100", "neu", 150), false), CDaBa::SaveResult::kBelassen);
  EXPECT_EQ(Bez("A-100"), "kurz");
  ja = true;
  EXPECT_EQ(daba_.SaveSonderart(Artikel("S-100", "geändert", 5), false), CDaBa::SaveResult::kUeberschrieben);
  ASSERT_EQ(gefragt.size(), 2u);
  EXPECT_NE(gefragt[0].first.find("Artikelnummer existiert bereits!"), std::string::npos);
  // The second button, No, is preselected, so confirming without reading keeps the stored article.
  EXPECT_EQ(gefragt[0].second, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  EXPECT_TRUE(boxes_.empty());
  daba_.SetFrage({});
  EXPECT_EQ(daba_.SaveArtikel(Artikel("A-100", "neu", 150), false), CDaBa::SaveResult::kBelassen);
  EXPECT_EQ(boxes_.size(), 1u);
}

TEST_F(ArticleSave, NewNumbersAreAppendedEvenWhenALongerOneBeginsWithThem) {
  EXPECT_EQ(daba_.SaveArtikel(Artikel("A-10", "kürzer", 99), true), CDaBa::SaveResult::kAngelegt);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(Bez("A-10"), "kürzer");
  EXPECT_EQ(Bez("A-100"), "kurz");
  EXPECT_EQ(daba_.m_pArtikel->RecCount(), 3);
  CZVArtikel art;
  ASSERT_TRUE(daba_.LoadArtikel("A-10", art));
  EXPECT_EQ(art.m_PreisEuro, 99);
  EXPECT_EQ(art.m_PreisDM, 198);
  // Numbers that are empty or too long, here 31 characters, are refused with an error instead of
  // being shortened, which could make them equal to another article's number.
  EXPECT_EQ(daba_.SaveArtikel(Artikel("", "leer", 1), false), CDaBa::SaveResult::kFehler);
  EXPECT_EQ(daba_.SaveArtikel(Artikel("0123456789012345678901234567890", "zu lang", 1), false),
            CDaBa::SaveResult::kFehler);
}

TEST_F(ArticleSave, SpecialArticlesKeepTheirNeighbours) {
  EXPECT_EQ(daba_.SaveSonderart(Artikel("S-10", "neu", 5), false), CDaBa::SaveResult::kAngelegt);
  answer_ = IDYES;
  EXPECT_EQ(daba_.SaveSonderart(Artikel("S-100", "geändert", 5), false), CDaBa::SaveResult::kUeberschrieben);
  ASSERT_EQ(daba_.m_pSonderart->SeekArtNr("S-1001"), 0);
  // The field belongs to the current record, so each check needs its own seek directly before it.
  EXPECT_EQ(Str4ToCString(daba_.m_pSonderart->m_ARTBEZ1), "lang");
  ASSERT_EQ(daba_.m_pSonderart->SeekArtNr("S-100"), 0);
  EXPECT_EQ(Str4ToCString(daba_.m_pSonderart->m_ARTBEZ1), "geändert");
  EXPECT_EQ(daba_.m_pSonderart->RecCount(), 3);
}

TEST_F(ArticleSave, DeletionTakesExactlyTheNumberAsked) {
  EXPECT_FALSE(daba_.DeleteArtikel("A-10"));  // a prefix of two numbers deletes nothing
  EXPECT_FALSE(daba_.DeleteArtikel(""));
  EXPECT_TRUE(daba_.DeleteArtikel("A-100"));
  EXPECT_EQ(Bez("A-100"), "<fehlt>");
  EXPECT_EQ(Bez("A-1001"), "lang");
  EXPECT_FALSE(daba_.DeleteSonderart("S-10"));
  // This is the opposite direction to the articles above: deleting the longer number must leave
  // the shorter one in place.
  EXPECT_TRUE(daba_.DeleteSonderart("S-1001"));
  EXPECT_EQ(daba_.m_pSonderart->SeekArtNr("S-100"), 0);
  EXPECT_NE(daba_.m_pSonderart->SeekArtNr("S-1001"), 0);
}

// Article number, system and diameter together identify an assignment. Of the five successful
// saves, three repeat A-100, 80, 113, so three rows remain.
TEST_F(ArticleSave, AssignmentSavedTwiceGivesOneRow) {
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(daba_.SaveSysArti("A-100", 80, 113, "", i == 0));
  EXPECT_TRUE(daba_.SaveSysArti("A-100", 80, 130, "", false));   // another diameter
  EXPECT_TRUE(daba_.SaveSysArti("A-1001", 80, 113, "", false));  // a longer number
  EXPECT_TRUE(daba_.SaveSysArti("A-100", 80, 113, "", false));
  EXPECT_EQ(daba_.m_pSysArti->RecCount(), 3);
  // A-100 now has rows for 113 and 130, and the one saved first is returned.
  EXPECT_EQ(daba_.m_pSysArti->GetDurchmByArtNr("A-100"), 113);
  EXPECT_FALSE(daba_.SaveSysArti("", 80, 113, "", false));
}

TEST_F(ArticleSave, DimensionsAndLabelsAreWrittenOverOrAdded) {
  CMaszWerte werte;
  werte.m_ZuordNr = 4;
  werte.m_M[0].m_dWert = 933.0;
  ASSERT_TRUE(daba_.SaveMasze("A-100", werte));
  werte.m_M[0].m_dWert = 433.0;
  ASSERT_TRUE(daba_.SaveMasze("A-1001", werte));
  // The second save for A-100 replaces 933.0, which leaves one row per article and makes 937.0 the
  // value found below.
  werte.m_M[0].m_dWert = 937.0;
  ASSERT_TRUE(daba_.SaveMasze("A-100", werte));
  EXPECT_EQ(daba_.m_pMasze->RecCount(), 2);
  CMaszNamen namen;
  namen.m_Bezeich = "Rohr";
  namen.m_M[0] = "NL";
  ASSERT_TRUE(daba_.SaveZuord(4, namen));
  ASSERT_TRUE(daba_.SaveZuord(4, namen));
  EXPECT_EQ(daba_.m_pZuord->RecCount(), 1);
  int zuord = 0;
  double nl = 0;
  // The lookup combines both tables: the article's dimensions name assignment 4, its labels place
  // "NL" at index 0, and the value at that index is returned.
  daba_.GetArtikelMasz("A-100", "NL", zuord, nl);
  EXPECT_EQ(zuord, 4);
  EXPECT_DOUBLE_EQ(nl, 937.0);
  daba_.GetArtikelMasz("A-1001", "NL", zuord, nl);
  EXPECT_DOUBLE_EQ(nl, 433.0);
}

// Position numbers stay without gaps. Deleting number 2 moves "Entsorgung" from 3 to 2, so a
// number kept from before a deletion may afterwards mean another position or none.
TEST_F(ArticleSave, CostPositionsSavedDeletedRenumberedAndListed) {
  std::string liste;
  daba_.GetExtraListe(liste);
  EXPECT_EQ(liste, "Lieferung|Gerüst|Entsorgung|");
  ASSERT_TRUE(daba_.DeleteExtra(2));
  daba_.GetExtraListe(liste);
  EXPECT_EQ(liste, "Lieferung|Entsorgung|");
  std::string text = "unverändert";
  double dm = -1, euro = -1;
  ASSERT_TRUE(daba_.LoadExtra(2, text, dm, euro));
  EXPECT_EQ(text, "Entsorgung");
  EXPECT_DOUBLE_EQ(euro, 20.0);
  text = "unverändert";
  // A failed load leaves the caller's text untouched, so the return value has to be checked before
  // the text is used.
  EXPECT_FALSE(daba_.LoadExtra(3, text, dm, euro));
  EXPECT_EQ(text, "unverändert");

  ASSERT_TRUE(daba_.SaveExtra(-1, "Montage", 195.58, 100.0));  // new: numbered after the last
  ASSERT_TRUE(daba_.SaveExtra(1, "Lieferung frei Baustelle", 0.0, 0.0));
  // The requested 17 is not kept; the position gets the next free number and is loaded as 4 below.
  ASSERT_TRUE(daba_.SaveExtra(17, "Kran", 1.96, 1.0));  // unknown number: a new position
  daba_.GetExtraListe(liste);
  EXPECT_EQ(liste, "Lieferung frei Baustelle|Entsorgung|Montage|Kran|");
  ASSERT_TRUE(daba_.LoadExtra(4, text, dm, euro));
  EXPECT_EQ(text, "Kran");
  EXPECT_FALSE(daba_.DeleteExtra(9));
}

TEST_F(ArticleSave, ArticleNumberHoldingQuotesChangesNoQuery) {
  // The numbers hold single quotes, double quotes, both with a bracket, and a whole condition.
  // Pasted unquoted into a filter, the last one could be true for every row.
  const char* tricky[] = {"A'-1", "A\"-1", "A'\"]-1", "X') .OR. .T. .OR. ('"};
  for (const char* nr : tricky) {
    ASSERT_EQ(daba_.SaveArtikel(Artikel(nr, nr, 100), false), CDaBa::SaveResult::kAngelegt) << nr;
    ASSERT_TRUE(daba_.SaveSysArti(nr, 76, 150, "", false)) << nr;
  }
  // The lookups run only after all four articles are stored, so each number has to be told apart
  // from the other three.
  for (const char* nr : tricky) {
    EXPECT_EQ(Bez(nr), nr);
    EXPECT_EQ(daba_.m_pSysArti->GetSysNrByArtNr(nr), 76) << nr;
    EXPECT_EQ(daba_.m_pSysArti->GetDurchmByArtNr(nr), 150) << nr;
  }
  // A query naming the number as a value finds exactly that article.
  const std::string q = "ARTNR=" + daba_.m_pSysArti->QueryText(tricky[3]);
  int n = 0;
  // RunQuery returns 0 when it stands on a first hit, and SkipRelation moves on until it returns
  // something else. A condition that took effect would count all four rows instead of one.
  for (int rc = daba_.m_pSysArti->RunQuery(q, ""); rc == 0; rc = daba_.m_pSysArti->SkipRelation(1)) ++n;
  EXPECT_EQ(n, 1);
  EXPECT_EQ(daba_.m_pSysArti->GetSysNrByArtNr("A"), -1);
}

}  // namespace
}  // namespace qktest
