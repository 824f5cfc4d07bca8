/*
 * Checks the user's address data in its two stores: the profile file Anwender.dat with its ten
 * keys, and the ZNTANWENDER table with one record per added user. In the table tests,
 * AnwenderHinzufuegen appends a record, MandantenListe returns rows that carry their record
 * numbers, MandantAusZeile turns a row index into such a number, and HoleAnwender reads that
 * record back. Rows count from 0 and records from 1, so 0 is free to mean that no record was
 * chosen.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "dialog_test_support.h"
#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "platform/dbase/table.h"
#include "platform/profile/profile.h"
#include "uilib/core/user_data.h"

namespace {

class UserData : public qktest::DialogTest {
 protected:
  // The texts are given by position; the sixth is the fax number and not the telephone number. All
  // ten differ, so a text read back into the wrong member fails the comparison with the sample.
  static CAnwenderDaten Sample() {
    return {"Kaminbau Ferbel", "Inh. R. Ferbel", "Abteilung Abgas", "Ringstr. 4",          "12345 Bergstadt",
            "0123 456-9",      "0123 456-0",     "0170 1234",       "info@ferbel.example", "www.ferbel.example"};
  }
};

TEST_F(UserData, OkWritesTheTenKeysInOrder) {
  const std::string file = AnwenderDatei();
  EXPECT_EQ(file, Path("Anwender.dat"));
  ASSERT_TRUE(SchreibeAnwenderDatei(Sample(), file));
  EXPECT_EQ(plat::GetPrivateProfileKeys("Anwender", file), AnwenderSchluessel());
  EXPECT_EQ(AnwenderSchluessel(), (std::vector<std::string>{"Name1", "Name2", "Name3", "Strasse", "PLZOrt", "FAX",
                                                            "TEL", "Handy", "eMail", "WWW"}));
  EXPECT_EQ(LiesAnwenderDatei(file), Sample());
  EXPECT_EQ(*AnwenderText(Sample(), "FAX"), "0123 456-9");
  // An unknown key gives a null pointer, which callers can tell from a known key with an empty
  // text.
  EXPECT_EQ(AnwenderText(Sample(), "Fax2"), nullptr);
  EXPECT_TRUE(boxes_.empty());

  // Writing again with a changed text keeps every other line where it was.
  const std::string before = qktest::ReadAll(file);
  CAnwenderDaten changed = Sample();
  changed.tel = "0999";
  ASSERT_TRUE(SchreibeAnwenderDatei(changed, file));
  // The keys are compared in order, so a rewrite that moved the changed TEL line to the end would
  // fail here.
  EXPECT_EQ(plat::GetPrivateProfileKeys("Anwender", file), AnwenderSchluessel());
  EXPECT_EQ(LiesAnwenderDatei(file).tel, "0999");
  EXPECT_NE(qktest::ReadAll(file), before);
}

TEST_F(UserData, AFailedWriteIsReported) {
  // A folder where the file should be: nothing can be written there.
  std::filesystem::create_directories(Path("Anwender.dat"));
  EXPECT_FALSE(SchreibeAnwenderDatei(Sample(), AnwenderDatei()));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], FormatString(19003, {AnwenderDatei()}));
  // The comparison above would also hold if text 19003 had no place for the path; this makes sure
  // that the file is really named.
  EXPECT_NE(boxes_[0].find("Anwender.dat"), std::string::npos);
}

TEST_F(UserData, AddingTwiceStoresTwoRecordsAndTheOverviewListsThem) {
  CTabAnwender tab(ctx_, Path("ZNTANWENDER"));
  ASSERT_TRUE(tab.IsOpen());
  ASSERT_TRUE(AnwenderHinzufuegen(tab, Sample()));
  ASSERT_TRUE(AnwenderHinzufuegen(tab, Sample()));
  EXPECT_EQ(tab.RecCount(), 2);
  // Equal data is not refused as a duplicate, and each addition is confirmed by its own box.
  EXPECT_EQ(boxes_, (std::vector<std::string>{LoadString(10887), LoadString(10887)}));
  // The overview never writes the file.
  EXPECT_FALSE(std::filesystem::exists(AnwenderDatei()));

  const auto rows = MandantenListe(tab);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].name1, "Kaminbau Ferbel");
  EXPECT_EQ(rows[1].ort, "12345 Bergstadt");
  // Row index 1 belongs to record 2.
  EXPECT_EQ(rows[1].satz, 2);
  CAnwenderDaten taken;
  ASSERT_TRUE(HoleAnwender(tab, MandantAusZeile(rows, 1), taken));
  EXPECT_EQ(taken, Sample());
  EXPECT_FALSE(HoleAnwender(tab, 3, taken));
}

TEST_F(UserData, DeletingTheOnlyRecordEmptiesTheListAndTakingThenCancels) {
  CTabAnwender tab(ctx_, Path("ZNTANWENDER"));
  ASSERT_TRUE(AnwenderHinzufuegen(tab, Sample()));
  auto rows = MandantenListe(tab);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(LoescheMandant(tab, rows[0].satz)) << (dbMessages_.empty() ? "" : dbMessages_.back());
  // The rows are a snapshot of the table, so the list has to be read again after a deletion.
  rows = MandantenListe(tab);
  EXPECT_TRUE(rows.empty());
  // An index outside the list gives 0, both for row 0 of an empty list and for -1, the index when
  // nothing is selected.
  EXPECT_EQ(MandantAusZeile(rows, 0), 0);
  EXPECT_EQ(MandantAusZeile(rows, -1), 0);
  EXPECT_FALSE(LoescheMandant(tab, 1));
}

TEST_F(UserData, ATableWithoutName3GivesAnEmptyName3) {
  {
    // An older user table: every column but NAME3.
    std::vector<plat::dbase::FieldDef> fields;
    for (const auto& f : CTabAnwender::Layout().fields)
      if (f.name != "NAME3") fields.push_back(f);
    // Context and table live only in this block, so the file is closed before CTabAnwender opens
    // it through ctx_.
    plat::dbase::Context ctx;
    auto t = plat::dbase::Table::Create(ctx, Path("ZNTANWENDER"), fields);
    ASSERT_TRUE(t);
  }
  CTabAnwender tab(ctx_, Path("ZNTANWENDER"));
  ASSERT_TRUE(tab.IsOpen());
  ASSERT_FALSE(tab.m_NAME3.IsBound());
  ASSERT_TRUE(AnwenderHinzufuegen(tab, Sample()));
  // The target starts out filled, so an empty name3 below proves that HoleAnwender clears the
  // member instead of skipping the unbound column.
  CAnwenderDaten taken = Sample();
  ASSERT_TRUE(HoleAnwender(tab, 1, taken));
  EXPECT_EQ(taken.name3, "");
  EXPECT_EQ(taken.name1, "Kaminbau Ferbel");
}

}  // namespace
