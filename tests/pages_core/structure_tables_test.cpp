// The structure page's tables: arrangement trees and codes, the transfer-opening rule and the named
// variants in the table VARIANTE.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

#include "foundation/database.h"
#include "foundation/tab_office.h"
#include "pages/core/structure_tables.h"
#include "platform/dbase/dbase.h"
#include "tests/support/test_folder.h"

namespace {

using pages::TreePath;

// Changing the supply replaces the whole arrangement, so the variant name and the construction
// number that went with the old choice are dropped (name empty, m_nBauart -1). The default is not
// simply the first entry of a tree: for supply 1 it is 0x20010130 at path {1, 0}, the first child
// of the second group, while for supply 0 it is 0x10000000 at {0, -1}, a top-level item without
// children.
TEST(Anordnung, SwitchingTheSupplySetsItsDefaultCodeAndClearsTheVariant) {
  CAufBauE a;
  a.m_VariantenName.m_strWert = "Haus Nord";
  a.m_nBauart = 4;
  pages::ChangeSupply(a, 1);
  EXPECT_EQ(a.GetAnordnung(), 0x20010130u);
  EXPECT_EQ(pages::FindArrangement(1, a.GetAnordnung()), (TreePath{1, 0}));
  EXPECT_EQ(pages::ArrangementTree(1)[1].Text(), "im Schacht, konzentrisch");
  EXPECT_EQ(pages::ArrangementTree(1)[1].kinder[0].Text(), "Verbindungsstück konzentrisch");
  EXPECT_TRUE(a.m_VariantenName.m_strWert.empty());
  EXPECT_EQ(a.m_nBauart, -1);
  pages::ChangeSupply(a, 0);
  EXPECT_EQ(a.GetAnordnung(), 0x10000000u);
  EXPECT_EQ(pages::FindArrangement(0, a.GetAnordnung()), (TreePath{0, -1}));
  EXPECT_EQ(pages::ArrangementTree(0)[0].Text(), "ohne Schacht (oder Komplettsysteme)");
}

// The counts depend on each other because each entry has its own picture. Supply 1 has 6 groups
// and 16 coded items, which gives 22 pictures; supply 0 has 2 groups and 5 coded items, which
// gives 7. A new arrangement therefore changes the code count and the picture count together.
TEST(Anordnung, TreesHoldEveryCodeOnceWithAPictureOfTheirList) {
  struct Fall {
    int zuluft;
    std::size_t oben, codes, bilder;
    std::uint32_t hoch;
  } faelle[] = {{1, 6, 16, 22, 0x20000000u}, {0, 3, 5, 7, 0x10000000u}};
  for (const Fall& f : faelle) {
    const auto& baum = pages::ArrangementTree(f.zuluft);
    EXPECT_EQ(baum.size(), f.oben);
    EXPECT_EQ(pages::ArrangementIcons(f.zuluft).size(), f.bilder);
    std::set<std::uint32_t> codes;
    std::set<int> bilder;
    // Runs for both levels of the tree and collects codes and pictures as it goes, so the totals
    // after the loops cover groups and items alike.
    auto pruefe = [&](const pages::ArrangementItem& e) {
      EXPECT_LT(e.bild, static_cast<int>(f.bilder)) << e.Text();
      bilder.insert(e.bild);
      EXPECT_FALSE(e.Text().empty());
      // Code 0 marks a group. It must have children, since it cannot be stored itself, and it
      // leaves here before the checks that hold for real codes only.
      if (e.code == 0) {
        EXPECT_FALSE(e.kinder.empty()) << "a group without items: " << e.Text();
        return;
      }
      // The top hex digit tells which supply a code belongs to, 2 for supply 1 and 1 for supply 0,
      // so the two trees can share no code. The lowest digit stays 0 in both.
      EXPECT_EQ(e.code & 0xF0000000u, f.hoch) << std::hex << e.code;
      EXPECT_EQ(e.code & 0xFu, 0u);
      EXPECT_TRUE(codes.insert(e.code).second) << std::hex << e.code;
    };
    for (const auto& o : baum) {
      pruefe(o);
      for (const auto& k : o.kinder) {
        EXPECT_TRUE(k.kinder.empty());
        pruefe(k);
      }
    }
    EXPECT_EQ(codes.size(), f.codes);
    EXPECT_EQ(bilder.size(), f.bilder);  // every picture of the list is used
    // Round trip for each code: it belongs to its own supply and not to the other (1 - zuluft
    // flips 0 and 1), its path is found, and that path leads back to the same code. The ASSERT
    // guards the dereference of the optional path.
    for (std::uint32_t c : codes) {
      EXPECT_TRUE(pages::IsArrangementOf(f.zuluft, c));
      EXPECT_FALSE(pages::IsArrangementOf(1 - f.zuluft, c));
      const auto pfad = pages::FindArrangement(f.zuluft, c);
      ASSERT_TRUE(pfad);
      EXPECT_EQ(pages::ArrangementCode(f.zuluft, *pfad), c);
    }
  }
}

// A TreePath holds the top-level index and the child index, with -1 as the child when the
// top-level entry itself is meant. A click is first turned into a selectable path and only then
// taken as a code, because a group has no code to store.
TEST(Anordnung, ClicksAndCodesWithoutItem) {
  struct Klick {
    int zuluft;
    TreePath geklickt, gewaehlt;
  } klicks[] = {
      {1, {0, -1}, {0, 0}},   // a group selects its first item
      {1, {4, -1}, {4, 0}},   //
      {1, {3, 2}, {3, 2}},    // an item stays
      {0, {0, -1}, {0, -1}},  // the top-level item without children stays
      {0, {2, -1}, {2, 0}},   //
      {0, {9, -1}, {9, -1}},  // outside the tree: nothing to change
  };
  for (const Klick& k : klicks)
    EXPECT_EQ(pages::ClickedArrangement(k.zuluft, k.geklickt), k.gewaehlt) << k.geklickt.oben << "/" << k.geklickt.kind;

  // Starts from 0x20003110 and moves to the second child of the fourth group, 0x20003120. The
  // calls after it use paths without a code and must leave that value alone.
  CAufBauE a;
  a.m_Zuluft.m_nWert = 1;
  a.SetAnordnung(0x20003110);
  EXPECT_EQ(pages::TakeArrangement(a, {3, 1}), 0x20003120u);
  // A group carries no code: the code stays.
  EXPECT_EQ(pages::TakeArrangement(a, {3, -1}), 0x20003120u);
  // The top-level index 17 lies beyond the six groups; it is ignored like a click on a group, so a
  // stale path cannot wipe the stored arrangement.
  EXPECT_EQ(pages::TakeArrangement(a, {17, 0}), 0x20003120u);
  // A code that no item of the tree carries selects nothing.
  for (std::uint32_t code : {0x10000000u, 0x20000000u, 0u, 0x20010131u})
    EXPECT_FALSE(pages::FindArrangement(1, code)) << std::hex << code;
  // A valid code is still not found when the wrong supply's tree is searched.
  EXPECT_FALSE(pages::FindArrangement(0, 0x20010130u));
}

// The opening is shown only for supply 1 with operating mode 0. In the other combinations the
// value is forced to 0 as well as hidden: {1, 1, 1} gives {false, 0}, so a choice made earlier
// cannot stay in effect unseen.
TEST(Anordnung, TransferOpeningOnlyForIndependentSupplyUnderNegativePressure) {
  struct Fall {
    int zuluft, betriebsart, wert;
    pages::TransferOpening ergebnis;
  } faelle[] = {
      {1, 0, 1, {true, 1}},  {1, 0, 0, {true, 0}},  {1, 1, 1, {false, 0}},
      {0, 0, 1, {false, 0}}, {0, 1, 1, {false, 0}}, {0, 0, 0, {false, 0}},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(pages::TransferOpeningRule(f.zuluft, f.betriebsart, f.wert), f.ergebnis)
        << f.zuluft << f.betriebsart << f.wert;
    // The same case again through a structure: ApplyTransferOpening returns the visibility and
    // writes the resulting value back, which has to agree with the pure rule above.
    CAufBauE a;
    a.m_Zuluft.m_nWert = f.zuluft;
    a.m_Betriebsart.m_nWert = f.betriebsart;
    a.m_Ueberstroem.m_nWert = f.wert;
    EXPECT_EQ(pages::ApplyTransferOpening(a), f.ergebnis.sichtbar);
    EXPECT_EQ(a.m_Ueberstroem.m_nWert, f.ergebnis.wert);
  }
}

// Positions in these lists are the stored numbers: supply 1 is "raumluftunabhängig", the supply
// whose codes begin with 0x2, and operating mode 0 is "Unterdruck", the one that allows the
// transfer opening. Reordering a list would change the meaning of records already saved.
TEST(Anordnung, ChoiceListsInTheirStoredOrder) {
  EXPECT_EQ(pages::OperatingModeEntries(), (std::vector<std::string>{"Unterdruck;@485", "Überdruck;@486"}));
  EXPECT_EQ(pages::OperationEntries(), (std::vector<std::string>{"trocken;@487", "feucht;@488"}));
  EXPECT_EQ(pages::SupplyEntries(), (std::vector<std::string>{"raumluftabhängig;@489", "raumluftunabhängig;@490"}));
  EXPECT_EQ(pages::PositionEntries(),
            (std::vector<std::string>{"im Gebäude;@491", "am Gebäude;@492", "freistehend;@493"}));
  EXPECT_EQ(pages::NoYesEntries(), (std::vector<std::string>{"nein", "ja"}));
  EXPECT_EQ(pages::SectionEntries().size(), 3u);
}

// A record holds operating mode, operation, supply, position, arrangement and top attachment,
// separated by blanks, with the arrangement in decimal: 536936752 is 0x20010130. The sixth number
// may be missing and then counts as 0; text after it is ignored. Each number is checked against
// its own range, and the arrangement also against the supply in the same record.
TEST(Varianten, RecordTexts) {
  struct Fall {
    const char* text;
    bool gut;
    pages::VariantChoices wahl;
  } faelle[] = {
      {"1 1 1 0 536936448 0", true, {1, 1, 1, 0, 0x20010000u, 0}},
      {"0 0 1 2 536936752 1", true, {0, 0, 1, 2, 0x20010130u, 1}},
      // Five numbers: no top attachment.
      {"0 1 1 1 536936752", true, {0, 1, 1, 1, 0x20010130u, 0}},
      {"  0 0 0 0 268435456 1 trailing", true, {0, 0, 0, 0, 0x10000000u, 1}},
      {"0 0 0 0", false, {}},
      {"", false, {}},
      {"abc", false, {}},
      {"2 0 0 0 268435456 0", false, {}},   // operating mode
      {"0 -1 0 0 268435456 0", false, {}},  // operation
      {"0 0 3 0 268435456 0", false, {}},   // supply
      {"0 0 0 3 268435456 0", false, {}},   // position
      {"0 0 0 0 536936752 0", false, {}},   // an independent code with a dependent supply
      {"0 0 1 0 268435456 0", false, {}},   // and the reverse
      {"0 0 0 0 12345 0", false, {}},       // no code of any tree
      {"0 0 0 0 268435456 2", false, {}},   // top attachment
      {"0 0 0 0 99999999999999999999 0", false, {}},
  };
  for (const Fall& f : faelle) {
    std::string grund;
    const auto wahl = pages::ParseVariantText(f.text, &grund);
    // Must be an ASSERT, since the value is dereferenced below when the case is a good one. The
    // reason string is new for each case, so a text in it comes from this call.
    ASSERT_EQ(wahl.has_value(), f.gut) << f.text;
    if (f.gut) {
      EXPECT_EQ(*wahl, f.wahl) << f.text;
    } else {
      EXPECT_FALSE(grund.empty()) << f.text;
    }
  }
  std::string grund;
  // The reason names the field and the offending number, because the table's loading message
  // quotes it to the user.
  pages::ParseVariantText("0 0 0 7 268435456 0", &grund);
  EXPECT_EQ(grund, "die Lage 7 ist keine Auswahl der Seite");
}

// The result is an index into the list and not a record number: "B" is record 2 but index 1. The
// input status decides what happens without a match: 0 falls back to the first entry, 1 selects
// nothing so that the user's own choices are not shown as a variant. An empty list gives -1 either
// way.
TEST(Varianten, InitialSelectionAndSelectionAfterDelete) {
  const std::vector<pages::VariantEntry> liste{{1, "A"}, {2, "B"}, {4, "C"}};
  CAufBauE a;
  a.m_VariantenName.m_strWert = "B";
  EXPECT_EQ(pages::InitialVariantIndex(liste, a), 1);
  a.m_VariantenName.m_strWert = "b";                   // exact names only
  EXPECT_EQ(pages::InitialVariantIndex(liste, a), 0);  // never entered: the first
  a.m_nEingabeStatus = 1;
  EXPECT_EQ(pages::InitialVariantIndex(liste, a), -1);  // entered: none
  a.m_nEingabeStatus = 0;
  EXPECT_EQ(pages::InitialVariantIndex({}, a), -1);
  // The second number is the count after the delete. The selection stays at the same index and
  // moves back to the last entry if that index is gone: deleting index 2 with 2 entries left
  // selects 1, and with none left the result is -1.
  struct Fall {
    int entfernt, anzahl, auswahl;
  } faelle[] = {{2, 2, 1}, {0, 2, 0}, {0, 0, -1}, {3, 3, 2}};
  for (const Fall& f : faelle) EXPECT_EQ(pages::SelectionAfterDelete(f.entfernt, f.anzahl), f.auswahl);
  EXPECT_EQ(pages::DeleteVariantQuestion("Haus 'Süd'"),
            "Soll die ausgewählte Variante \"Haus 'Süd'\" gelöscht werden ?");
}

// Gives each test a VARIANTE table of its own in the test folder. Some tests point theDatenbank at
// that table so that new structures read it, so the global pointer is put back before the table is
// destroyed; otherwise it would dangle into the next test.
class VariantenTabelle : public qktest::TestOrdner {
 protected:
  void SetUp() override {
    qktest::TestOrdner::SetUp();
    tab_ = std::make_unique<CTabVariante>(ctx_, Pfad("VARIANTE"));
    ASSERT_TRUE(tab_->IsOpen());
  }
  void TearDown() override {
    theDatenbank.m_pVariante = alteTabelle_;
    tab_.reset();
    qktest::TestOrdner::TearDown();
  }
  // Writes a record as another program (or a damaged file) might have.
  long Roh(const std::string& name, const std::string& config, const std::string& bart = "") {
    // Goes past VariantStore on purpose: Save writes only what a structure holds, so contradictory
    // or short texts have to be put into the memo directly.
    EXPECT_EQ(tab_->AppendBlank(), plat::dbase::kSuccess);
    const long satz = tab_->RecNo();
    tab_->m_VARIANTE.Assign(name);
    tab_->m_CONFIG = config;
    if (!bart.empty()) tab_->m_BART.Assign(bart);
    EXPECT_EQ(tab_->Flush(), plat::dbase::kSuccess);
    return satz;
  }
  // These choices give the record text "0 1 1 2 536883488 1". Each differs from 0 except the
  // operating mode, so a load that skips one of the others would show against a default of 0.
  static CAufBauE Unabhaengig() {
    CAufBauE a;
    a.m_Betriebsart.m_nWert = 0;
    a.m_NassTrocken.m_nWert = 1;
    a.m_Zuluft.m_nWert = 1;
    a.m_Lage.m_nWert = 2;
    a.SetAnordnung(0x20003120);
    a.m_Aufsatz.m_nWert = 1;
    return a;
  }

  // Declared before the table, so the context is destroyed after it even if TearDown did not run.
  plat::dbase::Context ctx_;
  std::unique_ptr<CTabVariante> tab_;
  CTabVariante* alteTabelle_ = theDatenbank.m_pVariante;
};

// Names need not be unique or filled; the record number returned by Save is what identifies a
// variant. The store lives in an inner block because the record count is checked after its
// destructor has run.
TEST_F(VariantenTabelle, SaveUnderEmptyAndRepeatedNamesLoadAndDeleteTheOnlyOne) {
  long nord = 0;
  {
    pages::VariantStore v(*tab_);
    EXPECT_TRUE(v.List().empty());
    const CAufBauE a = Unabhaengig();
    const auto s1 = v.Save("Haus Nord", a);
    const auto s2 = v.Save("", a);
    const auto s3 = v.Save("Haus Nord", a);
    ASSERT_TRUE(s1 && s2 && s3);
    nord = *s1;
    EXPECT_EQ(v.List(), (std::vector<pages::VariantEntry>{{*s1, "Haus Nord"}, {*s2, ""}, {*s3, "Haus Nord"}}));
    // 536883488 is 0x20003120 in decimal. The memo is read from the table's current record, here
    // the one saved last.
    EXPECT_EQ(tab_->m_CONFIG.MemoText(), "0 1 1 2 536883488 1");
    // A loaded variant sets the six choices, the name and the construction number (empty: 0).
    CAufBauE b;
    ASSERT_TRUE(v.Load(*s3, b));
    EXPECT_EQ(b.m_VariantenName.m_strWert, "Haus Nord");
    EXPECT_EQ(b.GetAnordnung(), 0x20003120u);
    EXPECT_EQ(b.m_Zuluft.m_nWert, 1);
    EXPECT_EQ(b.m_NassTrocken.m_nWert, 1);
    EXPECT_EQ(b.m_Lage.m_nWert, 2);
    EXPECT_EQ(b.m_Aufsatz.m_nWert, 1);
    EXPECT_EQ(b.m_nBauart, 0);
    // Deleting all but one, then the only one.
    EXPECT_TRUE(v.Delete(*s2));
    EXPECT_FALSE(v.Delete(*s2));  // already deleted
    EXPECT_TRUE(v.Delete(*s3));
    EXPECT_EQ(v.List().size(), 1u);
    EXPECT_TRUE(v.Delete(*s1));
    EXPECT_TRUE(v.List().empty());
    EXPECT_EQ(pages::SelectionAfterDelete(0, 0), -1);
    CAufBauE c;
    std::string grund;
    EXPECT_FALSE(v.Load(*s1, c, &grund));  // a deleted record loads nothing
    EXPECT_FALSE(grund.empty());
    // A refused load leaves the target as it was constructed, with the default arrangement of
    // supply 0.
    EXPECT_EQ(c.GetAnordnung(), 0x10000000u);
    EXPECT_FALSE(v.Load(999, c));
  }
  // The store packed the table when it ended.
  EXPECT_EQ(tab_->RecCount(), 0);
  EXPECT_GT(nord, 0);
}

// Loading is all or nothing: the text is checked completely before a choice is written. The first
// record pairs supply 0 with a code of supply 1, the second stops after two numbers.
TEST_F(VariantenTabelle, ADamagedConfigIsRefusedWithAReason) {
  const long kaputt = Roh("Altbestand", "0 0 0 0 536936752 0", "3");
  const long kurz = Roh("Kurz", "1 0");
  const long gut = Roh("Fünf Zahlen", "1 1 1 0 536936752", "7");
  pages::VariantStore v(*tab_);
  CAufBauE a = Unabhaengig();
  a.m_VariantenName.m_strWert = "bisher";
  // The six choices as one text make the comparison after each refusal cover them together; the
  // name is compared separately.
  const std::string vorher = a.GetVariantenText();
  for (long satz : {kaputt, kurz}) {
    std::string grund;
    EXPECT_FALSE(v.Load(satz, a, &grund)) << satz;
    EXPECT_NE(grund.find("wird nicht geladen"), std::string::npos) << grund;
    EXPECT_EQ(a.GetVariantenText(), vorher);
    EXPECT_EQ(a.m_VariantenName.m_strWert, "bisher");
  }
  std::string grund;
  v.Load(kaputt, a, &grund);
  // The message is built from the variant's name, the reason given by the text check and the note
  // that the previous selection stays.
  EXPECT_EQ(grund,
            "Die Variante \"Altbestand\" wird nicht geladen, die Anordnung 536936752 ist keine Auswahl der Seite; die "
            "bisherige Auswahl bleibt.");
  ASSERT_TRUE(v.Load(gut, a));
  // The structure came in with 1 here, so 0 shows that a missing sixth number overwrites the old
  // value.
  EXPECT_EQ(a.m_Aufsatz.m_nWert, 0);  // five numbers: no top attachment
  EXPECT_EQ(a.m_Betriebsart.m_nWert, 1);
  EXPECT_EQ(a.m_nBauart, 7);
  EXPECT_EQ(a.m_VariantenName.m_strWert, "Fünf Zahlen");
}

// Names are compared as values and in full. Put into a quoted filter expression, the quotes and
// .OR. .T. in this name would end the string early and match other records. The shorter "Haus " is
// stored first, so a search by beginning would return the wrong record.
TEST_F(VariantenTabelle, ANameWithQuotesIsSavedMadeDefaultAndBuildsANewStructure) {
  const std::string name = "Haus 'Süd' .OR. .T. \"x\"";
  const CAufBauE a = Unabhaengig();
  pages::VariantStore v(*tab_);
  Roh("Haus ", "0 0 0 0 268435456 0");  // a name that the quoted one begins with
  const auto satz = v.Save(name, a);
  ASSERT_TRUE(satz);
  EXPECT_EQ(v.Find(name), satz);
  EXPECT_FALSE(v.Find("Haus 'Süd'"));
  EXPECT_FALSE(v.Find("x' .OR. .T. .OR. 'x"));
  // F2 on the variant field: the name becomes the default variant.
  CAufBauE gewaehlt;
  ASSERT_TRUE(v.Load(*satz, gewaehlt));
  ASSERT_TRUE(pages::StoreDefaultVariant(gewaehlt));
  plat::FlushProfileCache();
  EXPECT_EQ(plat::GetProfileString("INIT-EINFACH", "Variante", ""), name);
  // A new structure reads its default variant from the table.
  theDatenbank.m_pVariante = tab_.get();
  // The constructor takes the name from the settings and looks it up in the table behind
  // theDatenbank, so both must be in place before this line.
  const CAufBauE neu;
  EXPECT_EQ(neu.m_VariantenName.m_strWert, name);
  EXPECT_EQ(neu.GetVariantenText(), a.GetVariantenText());
}

TEST_F(VariantenTabelle, ANewStructureRefusesADamagedDefaultVariant) {
  // The default variant named in the settings is looked up by value and checked like the page's.
  Roh("Altbestand", "0 1 0 2 536936752 1");  // an independent arrangement under a dependent supply
  Roh("Gut", "0 1 1 2 536936752 1");
  theDatenbank.m_pVariante = tab_.get();
  const struct {
    const char* name;
    bool geladen;
  } faelle[] = {{"Altbestand", false}, {"Gut", true}};
  for (const auto& f : faelle) {
    ASSERT_TRUE(plat::WriteProfileString("INIT-EINFACH", "Variante", f.name));
    plat::FlushProfileCache();
    const CAufBauE neu;
    // Builds a structure for comparison with no table set, so no default variant can be read. The
    // lambda leaves the global pointer null, which is why it is set again right after; the next
    // pass needs it.
    const CAufBauE standard = [] {
      theDatenbank.m_pVariante = nullptr;
      CAufBauE s;
      return s;
    }();
    theDatenbank.m_pVariante = tab_.get();
    EXPECT_EQ(neu.m_VariantenName.m_strWert, f.geladen ? f.name : "") << f.name;
    if (f.geladen) {
      EXPECT_EQ(neu.GetVariantenText(), "0 1 1 2 536936752 1");
    } else {
      EXPECT_EQ(neu.GetVariantenText(), standard.GetVariantenText()) << "the choices stay the defaults";
    }
  }
}

TEST(Anordnungsbaum, TheStructuresCodesAreTheTreesCodes) {
  // The structure checks a variant's arrangement against its own list; the page shows the trees.
  for (int zuluft : {0, 1}) {
    std::vector<std::uint32_t> baum;
    for (const pages::ArrangementItem& oben : pages::ArrangementTree(zuluft)) {
      if (oben.code != 0) baum.push_back(oben.code);
      for (const pages::ArrangementItem& kind : oben.kinder) baum.push_back(kind.code);
    }
    // Both lists are sorted because only their contents have to agree. Comparing vectors instead
    // of sets also catches a code listed twice.
    std::vector<std::uint32_t> liste = CAufBauE::AnordnungsCodes(zuluft);
    std::sort(baum.begin(), baum.end());
    std::sort(liste.begin(), liste.end());
    EXPECT_EQ(baum, liste) << zuluft;
  }
}

TEST_F(VariantenTabelle, NoDefaultVariantForAnEmptyOrBrokenName) {
  CAufBauE a;
  EXPECT_FALSE(pages::StoreDefaultVariant(a));
  a.m_VariantenName.m_strWert = "zwei\nZeilen";
  EXPECT_FALSE(pages::StoreDefaultVariant(a));
  plat::FlushProfileCache();
  // The fallback "-" comes back only if no entry was written; an empty fallback could not be told
  // from an entry saved with an empty name.
  EXPECT_EQ(plat::GetProfileString("INIT-EINFACH", "Variante", "-"), "-");
}

// The field holds 50 characters: 49 times "b" leaves room for "Ä" but not for "ÖÜ". The name is
// cut without an error, so the list can show a shorter name than the one passed to Save.
TEST_F(VariantenTabelle, LongNamesAreCutToTheField) {
  pages::VariantStore v(*tab_);
  const std::string lang(60, 'a');
  const auto satz = v.Save(std::string(49, 'b') + "ÄÖÜ", Unabhaengig());
  ASSERT_TRUE(satz);
  EXPECT_EQ(v.List().back().name, std::string(49, 'b') + "Ä");
  ASSERT_TRUE(v.Save(lang, Unabhaengig()));
  EXPECT_EQ(v.List().back().name, std::string(50, 'a'));
}

// A folder with the table file's name makes opening fail. The store must then still be usable: the
// list is empty and each other call reports failure. The inner block destroys store and table
// before the folder is removed.
TEST(VariantenOhneTabelle, AClosedTableListsNothingAndRefusesChanges) {
  plat::dbase::Context ctx;
  const std::string ordner = qktest::NeuerTestordner("varianten");
  std::filesystem::create_directories(ordner + "/VARIANTE.DBF");  // a folder where the file should be
  {
    CTabVariante tab(ctx, ordner + "/VARIANTE");
    ASSERT_FALSE(tab.IsOpen());
    pages::VariantStore v(tab);
    CAufBauE a;
    EXPECT_TRUE(v.List().empty());
    EXPECT_FALSE(v.Save("x", a));
    EXPECT_FALSE(v.Delete(1));
    EXPECT_FALSE(v.Load(1, a));
    EXPECT_FALSE(v.Find("x"));
  }
  std::filesystem::remove_all(ordner);
}

}  // namespace
