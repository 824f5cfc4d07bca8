#include <gtest/gtest.h>

#include <algorithm>

#include "dialog_test_support.h"
#include "foundation/database.h"
#include "foundation/strings.h"
#include "foundation/tab_list_sink.h"
#include "foundation/tab_office.h"
#include "uilib/core/address_records.h"
#include "uilib/core/record_browsing.h"

namespace {

class AddressRecords : public qktest::DialogTest {
 protected:
  // Appends and saves an address the way the dialog's "&Neu" and "Akt&uall" do.
  static void Add(CTabAdresse& tab, const CAdressFelder& f, bool erweitert = false) {
    ASSERT_TRUE(NeueAdresse(tab));
    ASSERT_TRUE(SchreibeAdresse(tab, f, erweitert));
  }
  static CAdressFelder Name(std::string name1, std::string strasse = {}, std::string ort = {}) {
    CAdressFelder f;
    f.name1 = std::move(name1);
    f.strasse = std::move(strasse);
    f.ort = std::move(ort);
    return f;
  }
  static std::vector<std::string> Names(const std::vector<CAdressTreffer>& t) {
    std::vector<std::string> n;
    for (const auto& h : t) n.push_back(h.name1);
    return n;
  }
};

TEST_F(AddressRecords, SavingStoresThePhoneticKeyAndASimilarNameFindsIt) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  ASSERT_TRUE(tab.IsOpen());
  Add(tab, Name("Maier", "Am Hang 3", "Bergstadt"));
  Add(tab, Name("Schulz", "Lindenweg 8", "Essel"));
  ASSERT_EQ(tab.Go(1), 0);
  EXPECT_EQ(tab.m_NAME1_SOUN.Text(), "M600");
  EXPECT_EQ(LiesAdresse(tab).strasse, "Am Hang 3");

  // "Meyer" is not in any record's text: only its key (M600) finds "Maier".
  const auto hits = SucheAdressen(tab, "Meyer");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].name1, "Maier");
  EXPECT_EQ(hits[0].satz, 1);
  EXPECT_TRUE(dbMessages_.empty());
}

TEST_F(AddressRecords, OneLetterCoversItsKeysAndTheTextSearchFindsTheStreet) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  Add(tab, Name("Maier", "Am Hang 3"));
  Add(tab, Name("Schulz", "Lindenweg 8"));
  Add(tab, Name("Müller", "Bachgasse 1"));
  Add(tab, Name("Kurz", "Oberdorf 2"));

  // "M" gives the key M000: every key M... is covered by the range query; the text search then
  // lists the same two records again (they contain an M), Schulz and Kurz have none.
  const auto m = SucheAdressen(tab, "m");
  ASSERT_EQ(m.size(), 4u);
  std::vector<std::string> similar = {m[0].name1, m[1].name1};
  std::sort(similar.begin(), similar.end());
  EXPECT_EQ(similar, (std::vector<std::string>{"Maier", "Müller"}));
  EXPECT_EQ(Names({m.begin() + 2, m.end()}), (std::vector<std::string>{"Maier", "Müller"}));

  // A word of the street finds its record through the text search only (letter case ignored).
  const auto street = SucheAdressen(tab, "lindenWEG");
  ASSERT_EQ(street.size(), 1u);
  EXPECT_EQ(street[0].name1, "Schulz");
  EXPECT_EQ(street[0].satz, 2);

  // A complete key that no record has gives the text hits only.
  EXPECT_TRUE(SucheAdressen(tab, "Xaver").empty());
}

TEST_F(AddressRecords, TermsThatAreNoKeyNeverReachTheQuery) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  Add(tab, Name("O'Brien", "Hafenstr. 1"));
  Add(tab, Name("Maier"));
  for (const char* term : {"'Brien", "' .or. .T. .or. '", "'", "\"; x", "1234"}) {
    dbMessages_.clear();
    const auto hits = SucheAdressen(tab, term);
    EXPECT_TRUE(dbMessages_.empty()) << term << ": " << (dbMessages_.empty() ? "" : dbMessages_[0]);
    if (std::string(term) == "'Brien" || std::string(term) == "'") {
      ASSERT_EQ(hits.size(), 1u) << term;
      EXPECT_EQ(hits[0].name1, "O'Brien");
    } else {
      EXPECT_TRUE(hits.empty()) << term;
    }
  }
  // The key check itself.
  EXPECT_TRUE(IstSuchschluessel("M600"));
  EXPECT_TRUE(IstSuchschluessel("Ö427"));
  EXPECT_FALSE(IstSuchschluessel("'000"));
  EXPECT_FALSE(IstSuchschluessel("M60"));
  EXPECT_FALSE(IstSuchschluessel("M60'"));
  EXPECT_FALSE(IstSuchschluessel(""));
}

TEST_F(AddressRecords, BrowsingStopsAtBothEnds) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  tab.SelectTag({});
  Add(tab, Name("Erster"));
  Add(tab, Name("Zweiter"));
  ASSERT_EQ(tab.Top(), 0);
  EXPECT_EQ(BlaettereZurueck(tab), EBlaettern::kErster);
  EXPECT_EQ(tab.RecNo(), 1);
  EXPECT_EQ(BlaettereVor(tab), EBlaettern::kWeiter);
  EXPECT_EQ(tab.RecNo(), 2);
  EXPECT_EQ(BlaettereVor(tab), EBlaettern::kLetzter);
  EXPECT_EQ(tab.RecNo(), 2);
  EXPECT_EQ(LiesAdresse(tab).name1, "Zweiter");
  EXPECT_EQ(BlaetternText(EBlaettern::kLetzter), 189u);
  EXPECT_EQ(BlaetternText(EBlaettern::kErster), 188u);
  EXPECT_EQ(LoadString(189), "Letzter Datensatz gelesen.");
  EXPECT_EQ(LoadString(188), "Erster Datensatz gelesen.");
  EXPECT_EQ(BlaettereZurueck(tab), EBlaettern::kWeiter);
  EXPECT_EQ(tab.RecNo(), 1);
}

TEST_F(AddressRecords, DeletingRemovesTheRecordAndShowsTheFirst) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  tab.SelectTag({});
  Add(tab, Name("Erster"));
  Add(tab, Name("Zweiter"));
  ASSERT_TRUE(LoescheAdresse(tab));
  EXPECT_EQ(tab.RecCount(), 1);
  EXPECT_EQ(LiesAdresse(tab).name1, "Erster");
}

TEST_F(AddressRecords, SearchListLinesAndTheMatchFallback) {
  struct {
    const char* match;
    const char* name1;
    const char* text;
  } cases[] = {
      {"KUNDE7", "Heinz Meyer", "KUNDE7"},      {"", "Heinz Meyer", "meyer"},  // the surname in lower case
      {"", "Kesselbau Dorn GmbH", "dorn gmbh"}, {"", "Nordwerk", "nordwerk"},  // no blank: all of it
      {"  ", "Anna Ölberg", "ölberg"},          {"  AB", "X", "AB"},           // leading blanks removed
  };
  for (const auto& c : cases) EXPECT_EQ(AdressMatchText(c.match, c.name1), c.text) << c.name1;

  const std::string line = AdressListenZeile("", "Heinz Meyer", "Bergstadt", 7);
  EXPECT_EQ(line, "meyer      Heinz Meyer               Bergstadt                     \t\t\t\t\t\t\t\t7");
  EXPECT_EQ(SatzAusAdressZeile(line), 7);
  // Long texts are cut to their columns, so the record number stays findable.
  const std::string longLine = AdressListenZeile("ABCDEFGHIJKL", std::string(40, 'n'), std::string(40, 'o'), 12345);
  EXPECT_EQ(longLine.substr(0, 11), "ABCDEFGHIJ ");
  EXPECT_EQ(longLine.find('\t'), 10u + 1 + 25 + 1 + 30);
  EXPECT_EQ(SatzAusAdressZeile(longLine), 12345);
  EXPECT_EQ(SatzAusAdressZeile("no tab"), 0);
  // Columns count characters: a name of umlauts is cut between characters and padded to the same
  // width as a plain one, so the list shows it and its columns line up.
  const std::string umlaute = AdressListenZeile("ÄÖÜÄÖÜÄÖÜÄÖÜ", std::string(30, 'n'), "Übelsdorf", 8);
  EXPECT_EQ(umlaute.substr(0, umlaute.find(' ')), "ÄÖÜÄÖÜÄÖÜÄ");
  EXPECT_EQ(umlaute.find("Übelsdorf"), 10u * 2 + 1 + 25 + 1);
  EXPECT_EQ(umlaute.find('\t'), umlaute.find("Übelsdorf") + std::string("Übelsdorf").size() + 30 - 9);
  EXPECT_EQ(SatzAusAdressZeile(umlaute), 8);

  CTabAdresse tab(ctx_, Path("ADRESSE"));
  CAdressFelder a = Name("Heinz Meyer", "", "Bergstadt");
  CAdressFelder b = Name("Anna Ölberg", "", "Tal");
  b.match = "AOE";
  Add(tab, a, true);
  Add(tab, b, true);
  CTabStringList list;
  long chosen = 0;
  FuelleAdressListe(tab, list, chosen);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_NE(chosen, 0);
  // Index order PRIMARY (the match code): the blank code first.
  EXPECT_EQ(SatzAusAdressZeile(list.GetText(0)), 1);
  EXPECT_EQ(list.GetText(1).substr(0, 4), "AOE ");

  // A full list stops adding.
  CTabStringList small(1);
  long none = 0;
  FuelleAdressListe(tab, small, none);
  EXPECT_EQ(small.GetCount(), 1);
}

TEST_F(AddressRecords, APostcodeFillsPlaceAndRegion) {
  CTabPlzOrt places(ctx_, Path("PLZORT"));
  ASSERT_TRUE(places.IsOpen());
  for (auto [plz, ort, land] :
       {std::tuple{"12345", "Bergstadt", "Oberland"}, std::tuple{"12345", "Talheim", "Oberland"},
        std::tuple{"54321", "Seedorf", "Niederland"}}) {
    ASSERT_EQ(places.AppendBlank(), 0);
    places.m_PLZ.Assign(plz);
    places.m_ORT.Assign(ort);
    places.m_LAND.Assign(land);
    ASSERT_EQ(places.Flush(), 0);
  }
  CAdressFelder f;
  f.plz = "54321";
  CTabStringList list;
  EXPECT_TRUE(PlzEingegeben(places, f, list));
  EXPECT_EQ(f.ort, "Seedorf");
  EXPECT_EQ(f.land, "Niederland");
  EXPECT_EQ(list.GetCount(), 1);

  // A place already typed stays; the list offers the postcode's places.
  CAdressFelder g;
  g.plz = "12345";
  g.ort = "Talheim";
  EXPECT_FALSE(PlzEingegeben(places, g, list));
  EXPECT_EQ(g.ort, "Talheim");
  EXPECT_EQ(list.GetCount(), 2);
  // Choosing it from the list sets its region.
  EXPECT_TRUE(OrtGewaehlt(places, g));
  EXPECT_EQ(g.land, "Oberland");
  g.ort = "Nirgendwo";
  g.land = "bleibt";
  EXPECT_FALSE(OrtGewaehlt(places, g));
  EXPECT_EQ(g.land, "bleibt");
}

TEST_F(AddressRecords, AChangedRecordAsksBeforeItIsHandedOver) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  Add(tab, Name("Maier", "Am Hang 3"));
  const CAdressFelder loaded = LiesAdresse(tab);
  CAdressFelder shown = loaded;

  // Unchanged: no question.
  EXPECT_TRUE(AdresseVorUebergabe(tab, shown, loaded, false));
  EXPECT_TRUE(boxes_.empty());

  shown.strasse = "Am Hang 5";
  answers_ = {IDCANCEL};
  EXPECT_FALSE(AdresseVorUebergabe(tab, shown, loaded, false));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], LoadString(19001));
  EXPECT_EQ(LiesAdresse(tab).strasse, "Am Hang 3");

  answers_ = {IDNO};
  EXPECT_TRUE(AdresseVorUebergabe(tab, shown, loaded, false));
  EXPECT_EQ(LiesAdresse(tab).strasse, "Am Hang 3");

  answers_ = {IDYES};
  EXPECT_TRUE(AdresseVorUebergabe(tab, shown, loaded, false));
  EXPECT_EQ(LiesAdresse(tab).strasse, "Am Hang 5");
  EXPECT_EQ(boxes_.size(), 3u);
}

}  // namespace
