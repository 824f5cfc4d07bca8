// The article and system records: copies, texts, special strings, and the mappings between the
// article tables and the records (prices in cents, DM derived from the euro price, trimmed texts).
#include "articledb_test_support.h"

namespace qktest {
namespace {

// The two text forms differ: Text(1) puts the number in front and the maker in brackets, while
// Text(0) gives maker and name only. FindSysNr is matched against the Text(0) form, so a system's
// number plays no part in the search.
TEST(ArticleRecords, SystemTextWithAndWithoutNumber) {
  CSystem system;
  EXPECT_EQ(system.m_SysNr, -1);
  EXPECT_TRUE(system.m_bVerb);
  EXPECT_TRUE(system.m_bSchorn);
  system.m_SysNr = 12;
  system.m_Bezeich = "Tower";
  system.m_Herst = "Acme";
  EXPECT_EQ(system.Text(1), " 12: Tower (Acme)");
  EXPECT_EQ(system.Text(0), "Acme Tower");
  CSystemVector list;
  list.push_back(system);
  system.m_SysNr = 13;
  list.push_back(system);  // same text: the first one counts
  EXPECT_EQ(list.FindSysNr("Acme Tower"), 12);
  // The search distinguishes upper and lower case, and an empty text finds nothing, so callers
  // must expect -1 in both cases.
  EXPECT_EQ(list.FindSysNr("acme tower"), -1);
  EXPECT_EQ(list.FindSysNr(""), -1);
}

// A special string holds flags, article number, designation and DXF name, in that order and
// separated by "|". Each getter overwrites the output string, so one variable can serve them all.
TEST(ArticleRecords, SpecialStringParts) {
  const std::string special = "U|A-100|Elbow|E1.dxf";
  std::string part;
  CZVArtikel::FlagsFromSpecial(special, part);
  EXPECT_EQ(part, "U");
  CZVArtikel::ArtNrFromSpecial(special, part);
  EXPECT_EQ(part, "A-100");
  CZVArtikel::BezeichFromSpecial(special, part);
  EXPECT_EQ(part, "Elbow");
  EXPECT_TRUE(CZVArtikel::DxfTextFromSpecial(special, part));
  EXPECT_EQ(part, "E1.dxf");
  EXPECT_TRUE(CZVArtikel::SpecialEnabled(special));
  // SpecialEnable and ExchangeDXF edit the string in place. Disabling turns the leading U into X,
  // enabling turns it back, and the other three parts must come through both steps unaltered.
  std::string changed = special;
  CZVArtikel::SpecialEnable(changed, false);
  EXPECT_EQ(changed, "X|A-100|Elbow|E1.dxf");
  EXPECT_FALSE(CZVArtikel::SpecialEnabled(changed));
  CZVArtikel::SpecialEnable(changed, true);
  EXPECT_EQ(changed, "U|A-100|Elbow|E1.dxf");
  CZVArtikel::ExchangeDXF(changed, "E2.dxf");
  EXPECT_EQ(changed, "U|A-100|Elbow|E2.dxf");
}

TEST(ArticleRecords, SpecialStringsWithPartsMissing) {
  const struct {
    const char* special;
    const char* flags;
    const char* artNr;
    const char* bez;
    bool hasDxf;
  } cases[] = {
      {"", "", "", "", false},
      {"X", "", "", "", false},
      {"X|", "", "", "", false},  // the only "|" is the last character
      {"X|A", "X", "A", "", false},
      {"X|A|B", "X", "A", "B", false},
      {"X|A|B|", "X", "A", "B", false},  // nothing after the third "|"
      {"|A|B|C", "", "A", "B", true},
  };
  for (const auto& c : cases) {
    // The old content shows whether a getter clears its output when its part is missing. The later
    // getters inherit the previous result: for "X|A" the number getter leaves "A", which
    // BezeichFromSpecial must replace with an empty text.
    std::string out = "alt";
    CZVArtikel::FlagsFromSpecial(c.special, out);
    EXPECT_EQ(out, c.flags) << c.special;
    CZVArtikel::ArtNrFromSpecial(c.special, out);
    EXPECT_EQ(out, c.artNr) << c.special;
    CZVArtikel::BezeichFromSpecial(c.special, out);
    EXPECT_EQ(out, c.bez) << c.special;
    EXPECT_EQ(CZVArtikel::DxfTextFromSpecial(c.special, out), c.hasDxf) << c.special;
    std::string unchanged = c.special;
    CZVArtikel::ExchangeDXF(unchanged, "neu.dxf");
    // Both sides are truth values, so this checks two directions at once: "X|A|B|" has no DXF part
    // and must stay as it is, while "|A|B|C" must change.
    EXPECT_EQ(unchanged == c.special, !c.hasDxf) << c.special;
  }
}

// The dimensions sit behind a unique_ptr, so copying cannot share them. The copy constructor
// starts with a null pointer and number 0, whereas assignment leaves the target's pair alone; code
// that needs the dimensions in a copy has to supply them itself.
TEST(ArticleRecords, CopyOfAnArticleOwnsNoDimensions) {
  CZVArtikel art;
  art.m_ArtNr = "DV- 100 1000 0113 00";
  art.m_PreisEuro = 4590;
  art.m_dFrei = 2.5;
  art.m_MaszNr = 7;
  art.m_pMasze = std::make_unique<CMaszWerte>();
  art.m_pMasze->m_M[0].m_dWert = 937.0;

  CZVArtikel copy(art);
  EXPECT_EQ(copy.m_ArtNr, art.m_ArtNr);
  EXPECT_EQ(copy.m_PreisEuro, 4590);
  EXPECT_DOUBLE_EQ(copy.m_dFrei, 2.5);
  EXPECT_EQ(copy.m_MaszNr, 0);
  EXPECT_EQ(copy.m_pMasze, nullptr);

  // The target's 3 and 1.0 differ from the source's 7 and 937.0, so taking over the source's pair
  // or resetting it would both be noticed.
  CZVArtikel target;
  target.m_MaszNr = 3;
  target.m_pMasze = std::make_unique<CMaszWerte>();
  target.m_pMasze->m_M[0].m_dWert = 1.0;
  target = art;
  EXPECT_EQ(target.m_ArtNr, art.m_ArtNr);
  EXPECT_EQ(target.m_MaszNr, 3);  // an assignment keeps its own two
  ASSERT_NE(target.m_pMasze, nullptr);
  EXPECT_DOUBLE_EQ(target.m_pMasze->m_M[0].m_dWert, 1.0);

  std::string info;
  art.m_Durchm = 113;
  art.m_Match = "ROHR1000";
  art.Info(info);
  // The line consists of the 20-character number, the right-aligned diameter and the match code
  // filled up to 12 characters, here with four blanks.
  EXPECT_EQ(info, "DV- 100 1000 0113 00   113 ROHR1000    ");
}

TEST(ArticleRecords, DimensionRecordDefaults) {
  CMaszNamen namen;
  EXPECT_EQ(namen.m_Bezeich, "---");
  // Labels count from 1 but the array from 0, so index 9 carries "Maß 10".
  EXPECT_EQ(namen.m_M[0], "Maß 1");
  EXPECT_EQ(namen.m_M[9], "Maß 10");
  CMaszWerte werte;
  EXPECT_EQ(werte.m_ZuordNr, 0);
  EXPECT_EQ(werte.m_M[6].m_nID, 1431);
  EXPECT_EQ(werte.m_M[6].m_nPromptID, 1031);
  EXPECT_EQ(werte.m_M[0].m_nEinheit, 0x0503);
  EXPECT_EQ(werte.m_M[0].m_nEingabeArt, 4);
}

// Fixture with one fully filled article, two sparse ones and a special article. The base SetUp has
// to run first because it creates the folder the tables are written to, and the database is opened
// only once they exist.
class ArticleMapping : public ArticleDbTest {
 protected:
  void SetUp() override {
    ArticleDbTest::SetUp();
    // E-10 has a VKPREIS of 99.99, far from the 19.56 that its euro price yields, so a test can
    // tell a stored DM price from a derived one.
    Write("ARTIKEL", {
                         {{"ARTNR", "E-10"}, {"EURO", "10.00"}, {"VKPREIS", "99.99"}, {"ARTBEZ1", "  Rohr  "},
                          {"IDENTNR", "ID 7"}, {"ZUSATZ", "Erste Zeile\\nzweite Zeile"}, {"SORT", "0010"},
                          {"MATCH", "ROHR"}, {"SYSNR", "80"}, {"DURCHM", "113"}, {"ARTGR", "12"}, {"ME", "1"},
                          {"PE", "1"}, {"MASZNR", "4"}, {"GEWICHT", "2.350"}},
                         {{"ARTNR", "E-29"}, {"EURO", "0.29"}, {"VKPREIS", "0.57"}},
                         {{"ARTNR", "E-LEER"}, {"EURO", "1.00"}, {"ZUSATZ", "Nur Zusatz\\nmehr"}},
                     });
    Write("SONDERAR", {
                          {{"ARTNR", "SO-1"}, {"EURO", "10.00"}, {"VKPREIS", "20.00"}, {"ARTBEZ1", "Sonderteil"},
                           {"GEWICHT", "1.5"}, {"MATCH", "SOND"}},
                      });
    ASSERT_TRUE(OpenDaBa().AlleOffen());
  }
};

TEST_F(ArticleMapping, TenderLineTakesTheEuroPriceAndDerivesTheDMPrice) {
  // SeekArtNr returns 0 on a hit and makes that record current; ToVelkArtikel then reads from the
  // current record, so the seek has to come first.
  ASSERT_EQ(daba_.m_pArtikel->SeekArtNr("E-10"), 0);
  CVelkArtikelDaten line;
  daba_.m_pArtikel->ToVelkArtikel(line);
  EXPECT_DOUBLE_EQ(line.ListeDM, 19.56);  // 10.00 x 1.95583, whatever VKPREIS holds
  EXPECT_DOUBLE_EQ(line.KatalogDM, 19.56);
  EXPECT_DOUBLE_EQ(line.ListeEUR, 10.0);
  EXPECT_DOUBLE_EQ(line.KatalogEUR, 10.0);
  // Only trailing blanks are removed here, whereas LoadArtikel also drops the leading ones and
  // gives "Rohr".
  EXPECT_EQ(line.ArtBez1, "  Rohr");
  EXPECT_EQ(line.IdentNr, "ID 7");
  EXPECT_EQ(line.Zusatz, "Erste Zeile\nzweite Zeile");
  EXPECT_EQ(line.SysNr, 80);
  EXPECT_EQ(line.Durchm, 113);
  EXPECT_EQ(line.MaszNr, 4);
  EXPECT_DOUBLE_EQ(line.Gewicht, 2.35);

  ASSERT_EQ(daba_.m_pArtikel->SeekArtNr("E-LEER"), 0);
  // The line still holds E-10's designation, so the supplement text must replace it rather than
  // merely fill a blank.
  daba_.m_pArtikel->ToVelkArtikel(line);
  EXPECT_EQ(line.ArtBez1, "Nur Zusatz\nmehr");  // an empty designation takes the supplement text
}

TEST_F(ArticleMapping, ArticleRecordInCentsTrimmedIdentNumberAsStored) {
  CZVArtikel art;
  ASSERT_TRUE(daba_.LoadArtikel("E-29", art));
  // Prices must be rounded to cents, not cut off: 0.29 * 100 is slightly below 29 in floating
  // point and would end up as 28, just as 0.57 would become 56.
  EXPECT_EQ(art.m_PreisEuro, 29);
  EXPECT_EQ(art.m_PreisDM, 57);
  ASSERT_TRUE(daba_.LoadArtikel("E-10", art));
  EXPECT_EQ(art.m_ArtBez1, "Rohr");
  EXPECT_EQ(art.m_Zusatz, "Erste Zeile");  // memo texts keep their first line
  EXPECT_EQ(art.m_IdentNr.Text(), "ID 7                ");  // all 20 characters
  EXPECT_EQ(art.m_PreisEuro, 1000);
  // Unlike the tender line, the article record takes its DM price from VKPREIS.
  EXPECT_EQ(art.m_PreisDM, 9999);
  EXPECT_EQ(art.m_Sort, "0010");
  EXPECT_EQ(art.m_ArtGr, 12);
  EXPECT_EQ(art.m_ME, 1);
  EXPECT_EQ(art.m_MaszNr, 4);
}

TEST_F(ArticleMapping, WrittenFieldsReadBackAndTheOthersStay) {
  CZVArtikel art;
  ASSERT_TRUE(daba_.LoadArtikel("E-10", art));
  art.m_ArtBez1 = "Rohr neu";
  art.m_PreisEuro = 1234;
  // 12.34 euros at 1.95583 would give 2413 cents, so reading back 2414 shows that the DM price is
  // stored as given and not recalculated.
  art.m_PreisDM = 2414;
  SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDYES; });
  ASSERT_EQ(daba_.SaveArtikel(art, false), CDaBa::SaveResult::kUeberschrieben);
  CZVArtikel back;
  ASSERT_TRUE(daba_.LoadArtikel("E-10", back));
  EXPECT_EQ(back.m_ArtBez1, "Rohr neu");
  EXPECT_EQ(back.m_PreisEuro, 1234);
  EXPECT_EQ(back.m_PreisDM, 2414);
  EXPECT_EQ(back.m_Zusatz, "Erste Zeile");  // not written
  EXPECT_EQ(back.m_IdentNr, art.m_IdentNr);
  EXPECT_DOUBLE_EQ(back.m_Gewicht, 2.35);
}

TEST_F(ArticleMapping, SpecialArticleIntoATenderLine) {
  ASSERT_EQ(daba_.m_pSonderart->SeekArtNr("SO-1"), 0);
  CVelkArtikelDaten line;
  // ToVelkArtikel fills an existing line, and fields the special article does not supply keep
  // their earlier value.
  line.SysNr = 77;  // the special article has no say about it
  daba_.m_pSonderart->ToVelkArtikel(line);
  EXPECT_EQ(line.ArtNr, "SO-1");
  EXPECT_EQ(line.IdentNr, "SO-1");
  EXPECT_EQ(line.Match, "SOND");
  // The DM price is the stored 20.00; deriving it from 10.00 euros would give 19.56.
  EXPECT_DOUBLE_EQ(line.ListeDM, 20.0);
  EXPECT_DOUBLE_EQ(line.ListeEUR, 10.0);
  EXPECT_DOUBLE_EQ(line.Gewicht, 1.5);
  EXPECT_EQ(line.SysNr, 77);
}

// Results are rounded to whole pfennigs, for example 0.29 x 1.95583 = 0.567 to 0.57. Negative
// amounts mirror positive ones: adding a half and cutting off would turn -19.5583 into -19.55.
TEST(ArticleRecords, EuroToDMUsesTheSinglePrecisionRate) {
  const struct {
    double euro, dm;
  } cases[] = {{10.0, 19.56}, {0.0, 0.0}, {1.0, 1.96}, {100.0, 195.58}, {-10.0, -19.56}, {0.29, 0.57}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(EuroToDM(c.euro), c.dm) << c.euro;
}

}  // namespace
}  // namespace qktest
