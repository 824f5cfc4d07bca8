// The bundled sample catalogue of the tender program (data/tender): its tables open and another
// dBASE reader reads them, every system has the diameters the extension translates to, every article
// is assigned to its system and diameter, and every pipe has the useful length the pipe rules count
// with. The catalogue table and the articles come from one definition: every number it names is in
// the catalogue.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "articledb_test_support.h"
#include "tender/articledb/catalogue_table.h"
#include "tender/articledb/database_folder.h"
#include "tender/articledb/tender_database.h"
#include "tests/foundation/python_dbf_support.h"

namespace fs = std::filesystem;
namespace db = plat::dbase;

namespace qktest {
namespace {

const std::string& TenderSources() {
  static const std::string dir = std::string(QK_SOURCE_DIR) + "/data/tender/tables";
  return dir;
}

// The catalogue diameters of each tender system [mm] (the diameter translation of the extension).
const std::map<int, std::vector<int>>& CatalogueDiameters() {
  // The order inside each list counts: the systems test joins it with "|" and compares the text
  // with the system's own diameter field, so 180 must read "60|80|110".
  static const std::map<int, std::vector<int>> d{
      {76, {80, 113, 120, 130, 150, 180, 200, 250, 300, 350, 400, 500, 600}},
      {80, {80, 113, 130, 150, 180, 200, 250, 300, 350, 400, 500, 600}},
      {60, {80}},
      {100, {80}},
      {110, {80, 113, 120, 130, 150, 180, 200, 250}},
      {180, {60, 80, 110}},
      {300, {60, 80, 110}},
      {310, {60, 80, 110}},
      {320, {60, 80, 110}},
      {185, {113, 130, 150, 180, 200}},
      {190, {113, 130, 150, 180, 200}},
      {200, {80, 110}},
  };
  return d;
}

// Pipe lengths of the pipe rules: length group of the key and useful length NL [mm] per system
// (the length split and the key table of the extension's pipe rule).
struct PipeLength {
  // The length group as it stands in the article number, four digits with leading zeros. It is the
  // nominal size and differs from the useful length in most rows: group "0333" of system 76 is 270
  // mm long.
  const char* group;
  int nl;
};
const std::map<int, std::vector<PipeLength>>& PipeLengths() {
  // Each system listed here needs an entry in CatalogueDiameters() too, because the pipe test
  // fetches its diameters with at(), which throws on a key that is not there.
  static const std::map<int, std::vector<PipeLength>> p{
      {76, {{"1000", 937}, {"0500", 437}, {"0333", 270}}},
      {80, {{"1000", 933}, {"0500", 433}, {"0333", 266}}},
      {110, {{"0001", 1000}}},
      {180, {{"1000", 940}, {"0500", 440}, {"0250", 190}}},
      {200, {{"1000", 965}, {"0500", 465}, {"0250", 215}}},
      {310, {{"2000", 2000}, {"1000", 1000}, {"0500", 500}, {"0250", 250}}},
      {320, {{"1000", 970}, {"0500", 470}, {"0250", 220}}},
  };
  return p;
}

// Gives the diameter group of an article number. System 320 has a code of its own for each of its
// three diameters, so 80 becomes "0812"; every other system uses the diameter padded to four
// digits, so 80 becomes "0080". An unlisted diameter of system 320 yields "0000".
std::string DiameterCode(int system, int d) {
  if (system == 320) return d == 60 ? "0610" : d == 80 ? "0812" : d == 110 ? "1116" : "0000";
  return plat::Format("%04d", d);
}

// The tables are written once for the whole suite, while every test opens them through a CDaBa of
// its own. A test that changed a table would therefore change it for the tests after it.
class SampleCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(NewTempDir("catalogue"));
    // Every table of the schema is built from the CSV file of the same name, so a table added to
    // the schema needs its source file here as well.
    for (const auto& t : TenderSchema())
      mkdata::WriteTable(t, mkdata::ReadCsv(TenderSources() + "/" + t.name + ".csv"), (*folder_ / t.name).string(),
                         TenderSources());
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    // The error_code overload keeps a folder that cannot be removed from throwing out of the
    // teardown.
    fs::remove_all(*folder_, ec);
    delete folder_;
  }
  void SetUp() override {
    // The folder has to be set before Open(), which looks for the tables there. Since this is an
    // ASSERT in SetUp, a table that does not open keeps the test body from running.
    daba_.SetDbPfad(folder_->string());
    ASSERT_TRUE(daba_.Open().AlleOffen());
  }

  // Returns the article's dimension named "NL". The value starts at -1, which is no pipe length,
  // so a lookup that leaves it untouched fails the comparison in the caller.
  double NL(const std::string& artNr) {
    int zuord = 0;
    double nl = -1;
    daba_.GetArtikelMasz(artNr, "NL", zuord, nl);
    return nl;
  }
  bool Has(const std::string& artNr) {
    CZVArtikel art;
    return daba_.LoadArtikel(artNr, art);
  }

  static fs::path* folder_;
  CDaBa daba_;
};
fs::path* SampleCatalogue::folder_ = nullptr;

TEST_F(SampleCatalogue, AnotherDbaseReaderSeesTheSourcesValues) {
  if (!PythonDbf()) GTEST_SKIP() << "python3-dbf is not installed";
  CompareWithSources(folder_->string(), TenderSchema(), TenderSources());
}

TEST_F(SampleCatalogue, TheBuildLaysOutTheTenderFolder) {
  const fs::path prog = fs::path(QK_BINARY_DIR) / "prog";
  // The program folder is filled by a build target of its own, so a tree where that has not run
  // skips the test instead of failing it.
  if (!fs::exists(prog / "velkdaten" / "ARTIKEL.DBF"))
    GTEST_SKIP() << "the program folder has no tender tables yet (target sample_tables)";
  EXPECT_EQ(ReadVelkDbOrdner(prog.string()).ordner, (prog / "velkdaten").string());
  EXPECT_TRUE(ReadVelkDbOrdner(prog.string()).meldung.empty());
  if (PythonDbf()) CompareWithSources((prog / "velkdaten").string(), TenderSchema(), TenderSources());
}

TEST_F(SampleCatalogue, TwelveSystemsWithTheirCatalogueDiameters) {
  CSystemVector systeme;
  daba_.LoadSysteme(systeme, true);
  std::set<int> numbers;
  for (const CSystem& s : systeme) {
    numbers.insert(s.m_SysNr);
    ASSERT_TRUE(CatalogueDiameters().count(s.m_SysNr)) << s.m_SysNr;
    std::string expected;
    // The separator is put in front of every diameter but the first, so a system with one
    // diameter, such as 60, is expected as plain "80".
    for (int d : CatalogueDiameters().at(s.m_SysNr)) expected += (expected.empty() ? "" : "|") + std::to_string(d);
    EXPECT_EQ(s.m_Durchm.Text(), expected) << s.m_SysNr;
    EXPECT_FALSE(s.m_Herst.IsEmpty());
    std::string kurz, lang;
    EXPECT_TRUE(daba_.LoadAusschrText(s.m_SysNr, 1, kurz));
    EXPECT_TRUE(daba_.LoadAusschrText(s.m_SysNr, 0, lang));
    EXPECT_FALSE(kurz.empty());
    // Text 0 is the long tender text and text 1 the short one; comparing their sizes catches two
    // columns that were swapped or filled alike.
    EXPECT_GT(lang.size(), kurz.size()) << s.m_SysNr;
    EXPECT_FALSE(daba_.LoadWarengruppe(s.m_SysNr).empty());
  }
  // Each number was found in CatalogueDiameters(), which has twelve keys, so twelve different
  // numbers mean that no system is absent.
  EXPECT_EQ(numbers.size(), 12u);
  // The switch must be set before loading again. The same vector is passed in still holding the
  // first twelve systems, so the size of 15 also shows that LoadSysteme replaces its contents:
  // appending would give 27.
  daba_.SetAlleSysteme(true);
  daba_.LoadSysteme(systeme, true);
  EXPECT_EQ(systeme.size(), 15u);  // the hidden systems 130, 160 and 804 as well
  EXPECT_FALSE(daba_.m_pArtikel->GetVersionText().empty());
}

TEST_F(SampleCatalogue, EveryArticleIsAssignedToItsSystemAndDiameter) {
  CARTIKEL& art = *daba_.m_pArtikel;
  CSYSARTI& sysArti = *daba_.m_pSysArti;
  int count = 0;
  art.SelectTag({});
  for (int rc = art.Top(); rc == db::kSuccess; rc = art.Skip(1)) {
    const std::string nr = Str4ToCString(art.m_ARTNR);
    // One row of the article table carries the catalogue version under a reserved number. It has
    // no system, price or dimensions to check and is left out of the count.
    if (nr == CARTIKEL::kVersionArtNr) continue;
    ++count;
    // The tag is selected anew for every article, so the seek does not depend on what the calls
    // further down leave selected.
    sysArti.SelectTag("SEARCHART");
    EXPECT_EQ(sysArti.Seek(CSYSARTI::SearchArtKey(art.m_SYSNR.Int(), nr, art.m_DURCHM.Int())), db::kSuccess)
        << nr << " " << art.m_SYSNR.Int() << " " << art.m_DURCHM.Int();
    // Numbers containing "xxxxx" may have a price of zero, as 0.0 is still greater than -1.0;
    // every other article must cost more than nothing.
    EXPECT_GT(art.m_EURO.Double(), nr.find("xxxxx") == std::string::npos ? 0.0 : -1.0) << nr;
    // The DM price is held to the euro price by the program's own conversion, so the two columns
    // cannot be edited separately.
    EXPECT_DOUBLE_EQ(art.m_VKPREIS.Double(), EuroToDM(art.m_EURO.Double())) << nr;
    EXPECT_FALSE(Str4ToCString(art.m_IDENTNR).empty()) << nr;
    EXPECT_GT(art.m_GEWICHT.Double(), 0.0) << nr;
    int zuord = -1;
    double wert = 0;
    // Asked for "Zuordnung", the lookup is used for the assignment number alone. Starting at -1,
    // zuord passes the check below only if a real assignment was written to it.
    daba_.GetArtikelMasz(nr, "Zuordnung", zuord, wert);
    EXPECT_GT(zuord, 0) << nr << ": no dimension set";
  }
  // The checks above sit inside the loop and would all pass on an empty table; this lower bound
  // rules that out.
  EXPECT_GT(count, 900);
}

// The ordering basket and the tender name every article by its match code: two articles that
// shared one could not be told apart there.
TEST_F(SampleCatalogue, EveryArticleHasAMatchCodeOfItsOwn) {
  CARTIKEL& art = *daba_.m_pArtikel;
  std::map<std::string, std::string> erstes;  // match code -> the first article number with it
  std::vector<std::string> doppelt;
  art.SelectTag({});
  for (int rc = art.Top(); rc == db::kSuccess; rc = art.Skip(1)) {
    const std::string nr = Str4ToCString(art.m_ARTNR);
    if (nr == CARTIKEL::kVersionArtNr) continue;
    const std::string match = Str4ToCString(art.m_MATCH);
    EXPECT_FALSE(match.empty()) << nr;
    // emplace leaves an existing entry alone, so on a repeated match code "it" still points to the
    // first article and the message can name both.
    const auto [it, neu] = erstes.emplace(match, nr);
    if (!neu) doppelt.push_back(match + ": " + it->second + " und " + nr);
  }
  EXPECT_GT(erstes.size(), 900u);
  // The message is evaluated only when the check fails, so front() is not reached while the list
  // is empty.
  EXPECT_TRUE(doppelt.empty()) << doppelt.size() << " doubled, first " << doppelt.front();
}

TEST_F(SampleCatalogue, PipesHaveTheUsefulLengthsOfThePipeRules) {
  const CKatalog& k = CKatalog::Standard();
  for (const auto& [system, lengths] : PipeLengths()) {
    for (int d : CatalogueDiameters().at(system)) {
      // Which variants a pipe must exist in depends on the system: 310 has "10" alone, 320 has
      // "10" and "1R 9016", the rest have "00". Systems 76 and 80 add "10" from diameter 300
      // upwards.
      std::vector<std::string> variants = {system == 310 ? "10" : "00"};
      if (system == 320) variants = {"10", "1R 9016"};
      if ((system == 76 || system == 80) && d >= 300) variants.push_back("10");
      for (const std::string& v : variants) {
        for (const PipeLength& p : lengths) {
          // The number is put together from family, product group 100, length, diameter and
          // variant. For system 320, length 0500, diameter 80 and variant "1R 9016" the part after
          // the family is "100 0500 0812 1R 9016".
          const std::string key = k.Familie(system) + " 100 " + p.group + " " + DiameterCode(system, d) + " " + v;
          ASSERT_TRUE(Has(key)) << key;
          EXPECT_DOUBLE_EQ(NL(key), p.nl) << key;
          // The catalogue table is asked by plain numbers and must arrive at the same key. stoi
          // reads the group as decimal despite its leading zeros, so "0333" asks for size 333.
          EXPECT_EQ(k.ArtNr(system, "Rohr", std::stoi(p.group), d, v), key);
        }
      }
    }
  }
  // The negative- and overpressure ZIRO systems take the pipes of system 76's family.
  for (int system : {185, 190})
    for (int d : CatalogueDiameters().at(system)) {
      const std::string key = k.Familie(76) + " 100 1000 " + DiameterCode(system, d) + " 00";
      EXPECT_TRUE(Has(key)) << key;
      // The variant is left out here and the expected key ends in "00", which is what ArtNr falls
      // back to.
      EXPECT_EQ(k.ArtNr(system, "Rohr", 1000, d), key);
      // The article itself stays with system 76: looking the system up by number does not lead
      // back to 185 or 190.
      EXPECT_EQ(daba_.m_pSysArti->GetSysNrByArtNr(key), 76);
    }
  // Flexible rolls of system 300: product group 111, variant 10.
  const std::map<int, std::vector<PipeLength>> rolls{{60, {{"0050", 50000}, {"0016", 16500}, {"0012", 12500}}},
                                                     {80, {{"0050", 50000}, {"0016", 16500}, {"0012", 12500}}},
                                                     {110, {{"0050", 50000}, {"0030", 30000}, {"0016", 16500}}}};
  for (const auto& [d, lengths] : rolls)
    for (const PipeLength& p : lengths) {
      // The length group of a roll is only a rounded label: "0016" stands for 16500 mm and "0012"
      // for 12500 mm, so NL cannot be worked out from the key.
      const std::string key = k.Familie(300) + " 111 " + p.group + " " + DiameterCode(300, d) + " 10";
      ASSERT_TRUE(Has(key)) << key;
      EXPECT_DOUBLE_EQ(NL(key), p.nl) << key;
    }
  // Torvel: eight-digit numbers for 955, 455, 288 and 205 mm; Keldrix PRO: a 6-m roll.
  for (int nl : {955, 455, 288, 205}) {
    // These numbers have no variant, so an empty one is passed explicitly; leaving it out would
    // ask for "00". The size is the useful length itself here, not a nominal length as in the
    // pipes above.
    const std::string nr = k.ArtNr(60, "Rohr", nl, 80, "");
    EXPECT_EQ(nr.size(), 8u) << nl;
    EXPECT_DOUBLE_EQ(NL(nr), nl);
  }
  const std::string pro = k.ArtNr(100, "Rohr", 6000, 80, "");
  EXPECT_EQ(pro.size(), 10u);
  EXPECT_DOUBLE_EQ(NL(pro), 6000.0);
  EXPECT_EQ(NL(k.Familie(80) + " 100 1000 0080 00"), 933.0);  // the 1000-mm pipe of system 80
}

TEST_F(SampleCatalogue, EveryNumberOfTheCatalogueTableIsACatalogueArticle) {
  const CKatalog& k = CKatalog::Standard();
  ASSERT_GT(k.Eintraege().size(), 500u);
  // Rows with these roles hold a piece of a number, such as a three-character family code, not a
  // whole article number. They are skipped before the lookup, which would not find them as
  // articles.
  const std::set<std::string> codes = {"Familie", "Zweite Familie", "Sonderteil-Praefix", "Schalldaempfer-Familie"};
  std::set<std::string> fittings;
  for (const CKatalogEintrag& e : k.Eintraege()) {
    if (codes.count(e.rolle)) continue;
    EXPECT_TRUE(Has(e.artNr)) << e.sysNr << " " << e.rolle << " " << e.groesse << " " << e.durchm << ": " << e.artNr;
    // Collected as system and role, "76 Rohr" for example, so that the list of required roles
    // below can be checked in one pass, whatever sizes and diameters each role comes in.
    fittings.insert(std::to_string(e.sysNr) + " " + e.rolle);
    // Five groups with the family code first (third character "-"), or a fixed number.
    if (e.artNr.find(' ') != std::string::npos) {
      // A space marks a number built from groups. Numbers without one are fixed and are checked by
      // length alone: eight characters for system 60, ten for the others.
      EXPECT_EQ(e.artNr[2], '-') << e.artNr;
      // The ZIRO pressure systems take the pipes of system 76's family.
      const bool dolvexPipe = (e.sysNr == 185 || e.sysNr == 190) && e.rolle == "Rohr";
      // The maker's own rows (system 0) carry the silencer family, which belongs to no system.
      const std::string family =
          e.sysNr == 0 ? k.ArtNr(0, "Schalldaempfer-Familie", 0, 0, "") : k.Familie(dolvexPipe ? 76 : e.sysNr);
      EXPECT_EQ(e.artNr.substr(0, 3), family) << e.artNr;
    } else if (e.sysNr == 60) {
      EXPECT_EQ(e.artNr.size(), 8u) << e.artNr;
    } else {
      EXPECT_EQ(e.artNr.size(), 10u) << e.artNr;
    }
  }
  // The roles of the pipe, bend and branch rules and of the connecting pieces.
  for (const char* role : {"76 Rohr",
                           "76 Winkel",
                           "76 Verstellwinkel",
                           "76 Winkel87",
                           "76 T-Bogen",
                           "76 Revisionsbogen",
                           "76 Revisionswinkel",
                           "76 Revisions-T-Winkel",
                           "76 Abzweig",
                           "76 Reduzierabzweig",
                           "76 Bodenteil",
                           "76 Bogenstuetze",
                           "76 Wandhalter",
                           "76 VS-Revisionsbogen",
                           "76 VS-Daemmung",
                           "76 Anschlusselement",
                           "80 Rohr",
                           "80 Winkel",
                           "80 Bogen87",
                           "80 Revisionsbogen",
                           "80 Stuetzwinkel",
                           "80 LAS-Stuetzwinkel",
                           "80 Stuetzwinkel-Platzhalter",
                           "80 Abzweig",
                           "80 LAS-Abzweig",
                           "80 VS-Revisionsbogen",
                           "80 Anschlusselement",
                           "80 VS-Ueberdruckelement",
                           "60 Rohr",
                           "60 Bogen45",
                           "60 Bogen87",
                           "60 Revisionsbogen",
                           "60 Messrevisionsbogen",
                           "100 Rohr",
                           "110 Rohr",
                           "110 Abzweig",
                           "110 Reduzierabzweig",
                           "180 Rohr",
                           "185 Rohr",
                           "190 Rohr",
                           "200 Rohr",
                           "200 Winkel",
                           "200 Bogen87",
                           "200 Luftwinkel",
                           "200 Abzweig",
                           "300 Rohr",
                           "310 Rohr",
                           "310 Winkel",
                           "310 Bogen87",
                           "310 Anschlussbogen87",
                           "310 Stuetzbogen",
                           "320 Rohr",
                           "320 Winkel",
                           "320 Bogen87",
                           "320 Stuetzbogen"})
    EXPECT_TRUE(fittings.count(role)) << role;
  EXPECT_EQ(k.SonderteilPraefix().size(), 2u);
  for (int s : {76, 80, 110, 180, 185, 190, 200, 300, 310, 320}) {
    EXPECT_EQ(k.Familie(s).size(), 3u) << s;
    EXPECT_EQ(k.Familie(s)[2], '-') << s;
  }
  // Two systems can share a family, so a family code alone does not tell which system an article
  // belongs to.
  EXPECT_EQ(k.Familie(185), k.Familie(190));
  EXPECT_EQ(k.Familie(300), k.Familie(320));
  EXPECT_TRUE(k.Familie(60).empty());
  EXPECT_TRUE(k.Familie(130).empty());
}

TEST(CatalogueTable, ReadsItsFormatAndReportsLinesThatDoNotFit) {
  const std::string text =
      "# comment\n"
      "SYSNR;ROLLE;GROESSE;DURCHM;VARIANTE;ARTNR\n"
      "76;Familie;0;0;;DV-\n"
      "76;Rohr;1000;113;00;DV- 100 1000 0113 00\n"
      "76;Rohr;1000;113;00;DV- 100 1000 0113 99\n"  // a repeated key: the first row counts
      "76;Rohr;x;113;00;DV- kaputt\n"
      "76;Rohr;500;113\n"
      "0;Sonderteil-Praefix;0;0;;SN\r\n";
  std::string fehler;
  const CKatalog k = CKatalog::Parse(text, &fehler);
  EXPECT_EQ(k.Eintraege().size(), 4u);
  EXPECT_NE(fehler.find("line 6"), std::string::npos) << fehler;
  EXPECT_NE(fehler.find("line 7"), std::string::npos) << fehler;
  EXPECT_EQ(k.ArtNr(76, "Rohr", 1000, 113), "DV- 100 1000 0113 00");
  EXPECT_EQ(k.ArtNr(76, "Rohr", 1000, 113, "10"), "");
  EXPECT_EQ(k.ArtNr(76, "Rohr", 500, 113), "");
  EXPECT_EQ(k.Familie(76), "DV-");
  EXPECT_EQ(k.Familie(80), "");
  // The last line ends in CR LF, so this also shows that the carriage return does not become part
  // of the number.
  EXPECT_EQ(k.SonderteilPraefix(), "SN");
}

// The table compiled in is the shipped file as it parses: every row in its order, and every key
// finds the first row that has it.
TEST(CatalogueTable, CompiledInIsTheShippedFileAsItParses) {
  std::ifstream in(std::string(QK_SOURCE_DIR) + "/data/tender/catalogue.csv", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened also gives an empty text, so the test stops here instead of
  // comparing against nothing.
  ASSERT_FALSE(text.empty());
  std::string fehler;
  const CKatalog gelesen = CKatalog::Parse(text, &fehler);
  EXPECT_TRUE(fehler.empty()) << fehler;
  const CKatalog& k = CKatalog::Standard();
  // The loop indexes both tables with one counter, so it may run only when their sizes agree.
  ASSERT_EQ(k.Eintraege().size(), gelesen.Eintraege().size());
  for (std::size_t i = 0; i < k.Eintraege().size(); ++i) {
    const CKatalogEintrag& a = k.Eintraege()[i];
    const CKatalogEintrag& b = gelesen.Eintraege()[i];
    SCOPED_TRACE(b.artNr);
    EXPECT_EQ(std::tie(a.sysNr, a.rolle, a.groesse, a.durchm, a.variante, a.artNr),
              std::tie(b.sysNr, b.rolle, b.groesse, b.durchm, b.variante, b.artNr));
    // The expected value is the parsed table's answer and not b.artNr, because for a repeated key
    // both tables must return the first row's number, which may differ from that of the row at
    // hand.
    EXPECT_EQ(k.ArtNr(b.sysNr, b.rolle, b.groesse, b.durchm, b.variante),
              gelesen.ArtNr(b.sysNr, b.rolle, b.groesse, b.durchm, b.variante));
  }
  EXPECT_EQ(k.SonderteilPraefix(), gelesen.SonderteilPraefix());
}

// Rows given as compiled in: their order by key is what the lookup searches, whatever the order of
// the rows, and a key repeated takes its first row.
TEST(CatalogueTable, RowsWithTheirOrderFindEveryKey) {
  const CKatalogZeile zeilen[] = {
      {80, "Rohr", 500, 130, "00", "DW- 100 0500 0130 00"},
      {76, "Rohr", 1000, 113, "00", "DV- 100 1000 0113 00"},
      {76, "Familie", 0, 0, "", "DV-"},
      {76, "Rohr", 1000, 113, "00", "DV- zweite"},
      {76, "Rohr", 1000, 113, "10", "DV- 100 1000 0113 10"},
      {0, "Sonderteil-Praefix", 0, 0, "", "SN"},
  };
  std::vector<CKatalogEintrag> eintraege;
  for (const CKatalogZeile& z : zeilen)
    eintraege.push_back({z.sysNr, z.rolle, z.groesse, z.durchm, z.variante, z.artNr});
  const std::vector<std::uint32_t> sortiert = CKatalog::Sortierung(eintraege);
  // Sorted by system, role, size, diameter and variant, as indexes into the rows: system 0 is row
  // 5, then come the 76 family in row 2, its pipes "00" and "10" in rows 1 and 4, and system 80 in
  // row 0. Row 3 is absent because it repeats the key of row 1.
  EXPECT_EQ(sortiert, (std::vector<std::uint32_t>{5, 2, 1, 4, 0}));
  const CKatalog k = CKatalog::AusZeilen(zeilen, sortiert);
  EXPECT_EQ(k.Eintraege().size(), 6u);
  EXPECT_EQ(k.ArtNr(76, "Rohr", 1000, 113), "DV- 100 1000 0113 00");
  EXPECT_EQ(k.ArtNr(76, "Rohr", 1000, 113, "10"), "DV- 100 1000 0113 10");
  EXPECT_EQ(k.ArtNr(80, "Rohr", 500, 130), "DW- 100 0500 0130 00");
  // Both absent keys fall between existing ones, 113 just before the 130 of system 80 and system
  // 75 just before 76, so a search that returned the nearest row would be caught.
  EXPECT_EQ(k.ArtNr(80, "Rohr", 500, 113), "");
  EXPECT_EQ(k.ArtNr(75, "Rohr", 500, 130), "");
  EXPECT_EQ(k.Familie(76), "DV-");
  EXPECT_EQ(k.SonderteilPraefix(), "SN");
  // An order that names rows the table does not have is not followed there.
  const std::uint32_t falsch[] = {2, 99};
  // Index 2 is the family row of system 76, while 99 lies beyond the six rows; the lookup has to
  // find the first without reading at the second.
  EXPECT_EQ(CKatalog::AusZeilen(zeilen, falsch).Familie(76), "DV-");
}

TEST_F(SampleCatalogue, SpecialArticlesCostPositionsAndTheTenderTables) {
  ASSERT_EQ(daba_.m_pSonderart->SeekArtNr("SN-4711"), 0);
  EXPECT_EQ(Str4ToCString(daba_.m_pSonderart->m_ARTNR).substr(0, 2), CKatalog::Standard().SonderteilPraefix());
  std::string liste;
  daba_.GetExtraListe(liste);
  EXPECT_NE(liste.find("Lieferung"), std::string::npos);
  EXPECT_NE(liste.find("Gerüst"), std::string::npos);
  EXPECT_NE(liste.find("Entsorgung"), std::string::npos);

  CVELKDatenbank velk;
  velk.SetOrdner(folder_->string());
  ASSERT_TRUE(velk.OpenDatabase().AlleOffen());
  // The shipped address table already has the current layout, so opening it must not rebuild its
  // index.
  EXPECT_FALSE(velk.m_pAdresse->m_bIndexNeu);
  int mitNummer = 0;
  for (int rc = velk.m_pAdresse->Top(); rc == db::kSuccess; rc = velk.m_pAdresse->Skip(1))
    mitNummer += !Str4ToCString(velk.m_pAdresse->m_KUNDENNR).empty();
  // Each record with a customer number adds one, so equality with the record count means that none
  // is without.
  EXPECT_EQ(mitNummer, velk.m_pAdresse->RecCount());
  // A place that is not found yields -99, so the bound of 100 checks both that the postcode and
  // place match and that a plausible height is stored.
  EXPECT_GT(velk.m_pPlzOrt->LookupPlz("01067", "Dresden"), 100.0);
  // The remarks are opened separately from OpenDatabase(), and m_pBemerkung may be used only after
  // this has succeeded.
  ASSERT_TRUE(velk.OpenBemerkung(true));
  EXPECT_FALSE(velk.m_pBemerkung->GetText("STANDARD").empty());
}

}  // namespace
}  // namespace qktest
