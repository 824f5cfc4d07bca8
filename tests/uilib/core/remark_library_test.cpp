/*
 * Exercises the text module library, which keeps match code, plain text and RTF text of each
 * module in the BEMERKUN table. The tests append records with Add, let FuelleBemerkungsListe build
 * a list from them and read the record number back out of a line's text. That number ties the two
 * together, because the list is sorted while the table keeps the order of appending. Saving takes
 * the result of GleicherMatchcode, a record to replace or 0 for none. Deleting only marks a record
 * until PackeBemerkungen removes it.
 */
#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "foundation/strings.h"
#include "foundation/tab_list_sink.h"
#include "foundation/tab_office.h"
#include "platform/dbase/table.h"
#include "uilib/core/remark_library.h"

namespace {

class RemarkLibrary : public qktest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    tab_ = std::make_unique<CTabBemerkung>(ctx_, Path("BEMERKUN"));
    ASSERT_TRUE(tab_->IsOpen());
  }
  void TearDown() override {
    // The table was opened with the base fixture's ctx_, so it is closed before the base class
    // tears down.
    tab_.reset();
    DialogTest::TearDown();
  }
  // Appends one module; the assignments go to the record that AppendBlank has just made current,
  // and Flush stores it. A failing ASSERT leaves only this helper, not the calling test.
  void Add(const std::string& match, const std::string& text, const std::string& rtf) {
    ASSERT_EQ(tab_->AppendBlank(), 0);
    tab_->m_MATCH.Assign(match);
    tab_->m_BEMERKUNG.Assign(text);
    tab_->m_RTFBEMERK.Assign(rtf);
    ASSERT_EQ(tab_->Flush(), 0);
  }
  long Count() { return tab_->RecCount(); }
  std::unique_ptr<CTabBemerkung> tab_;
};

TEST_F(RemarkLibrary, LinesCarryTheRecordNumberAfterTheirLastBlank) {
  const std::string line = BemerkungsZeile("ABC", "Hallo Welt mit Blanks", 12);
  // The code is padded to 20 characters (3 + 17) and followed by one blank. The text is not
  // padded; 30 blanks part it from the number, so blanks inside the text cannot be mistaken for
  // that gap.
  EXPECT_EQ(line, "ABC" + std::string(17, ' ') + " Hallo Welt mit Blanks" + std::string(30, ' ') + "12");
  EXPECT_EQ(SatzAusBemerkungsZeile(line), 12);
  // Long codes and texts are cut; line breaks of the text do not break the line.
  const std::string cut = BemerkungsZeile(std::string(25, 'M'), "a\r\nb " + std::string(80, 't'), 3);
  EXPECT_EQ(cut.substr(0, 21), std::string(20, 'M') + " ");
  // CR and LF each become one blank, which gives two between a and b.
  EXPECT_EQ(cut.substr(21, 4), "a  b");
  EXPECT_EQ(cut.size(), 20u + 1 + 50 + 30 + 1);
  EXPECT_EQ(SatzAusBemerkungsZeile(cut), 3);

  Add("ZZ", "letzter", "");
  Add("AA", "erster", "");
  CTabStringList list;
  FuelleBemerkungsListe(*tab_, list);
  ASSERT_EQ(list.GetCount(), 2);
  // AA was appended second, so the first line carries record 2.
  EXPECT_EQ(SatzAusBemerkungsZeile(list.GetText(0)), 2);  // sorted by text
  EXPECT_EQ(SatzAusBemerkungsZeile(list.GetText(1)), 1);
}

TEST_F(RemarkLibrary, OkWithoutSelectionLoadsTheFirstModuleAndAnEmptyTableNothing) {
  CTabStringList list;
  FuelleBemerkungsListe(*tab_, list);
  EXPECT_EQ(LadeTextbaustein(*tab_, list), "");

  Add("B", "zweiter", "{\\rtf1 zweiter}");
  Add("A", "erster", "{\\rtf1 erster}");
  FuelleBemerkungsListe(*tab_, list);
  EXPECT_EQ(LadeTextbaustein(*tab_, list), "{\\rtf1 zweiter}");  // record order: the first record
  list.SetCurSel(0);                                             // "A": record 2
  EXPECT_EQ(LadeTextbaustein(*tab_, list), "{\\rtf1 erster}");
}

TEST_F(RemarkLibrary, AModuleWithoutFormattingLoadsItsPlainText) {
  Add("PLAIN", "nur Text", "");
  ASSERT_EQ(tab_->Go(1), 0);
  EXPECT_EQ(TextbausteinText(*tab_), "nur Text");
}

TEST_F(RemarkLibrary, MatchCodesCompareExactlyAfterTrimming) {
  Add("  Kessel  ", "a", "");
  Add("Rohr", "b", "");
  // The result is the record number, counted from 1; 0 means that no code matches. The blanks
  // stored around Kessel do not count.
  EXPECT_EQ(GleicherMatchcode(*tab_, "Kessel"), 1);
  EXPECT_EQ(GleicherMatchcode(*tab_, "Rohr"), 2);
  EXPECT_EQ(GleicherMatchcode(*tab_, "kessel"), 0);
  EXPECT_EQ(GleicherMatchcode(*tab_, "Kess"), 0);
  // A code differing in letter case is stored as a second module.
  ASSERT_TRUE(SpeichereTextbaustein(*tab_, "kessel", "c", "", GleicherMatchcode(*tab_, "kessel")));
  EXPECT_EQ(Count(), 3);
}

TEST_F(RemarkLibrary, OverwritingReplacesTheOldModuleOnlyAfterTheNewIsStored) {
  Add("Kessel", "alt", "{\\rtf1 alt}");
  Add("Rohr", "bleibt", "");
  ASSERT_TRUE(SpeichereTextbaustein(*tab_, "Kessel", "neu", "{\\rtf1 neu}", GleicherMatchcode(*tab_, "Kessel")));
  // Count includes records that are merely marked as deleted, so 2 shows that no marked leftover
  // of the old module stays behind.
  EXPECT_EQ(Count(), 2);
  // The record number is looked up again, since replacing a module may move it.
  const long at = GleicherMatchcode(*tab_, "Kessel");
  ASSERT_GT(at, 0);
  ASSERT_EQ(tab_->Go(at), 0);
  EXPECT_EQ(tab_->m_BEMERKUNG.MemoText(), "neu");
  EXPECT_EQ(TextbausteinText(*tab_), "{\\rtf1 neu}");
  EXPECT_GT(GleicherMatchcode(*tab_, "Rohr"), 0);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(RemarkLibrary, OverwritingKeepsTheOldModuleWhenTheNewOneCannotBeStored) {
  Add("Kessel", "alt", "{\\rtf1 alt}");
  // A unique tag on the code refuses the new record while the old one holds the code.
  ASSERT_EQ(tab_->Data()->AddTag({"UNIQ", "MATCH", "", 20}), 0);
  EXPECT_FALSE(SpeichereTextbaustein(*tab_, "Kessel", "neu", "{\\rtf1 neu}", GleicherMatchcode(*tab_, "Kessel")));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], LoadString(194));
  const long at = GleicherMatchcode(*tab_, "Kessel");
  ASSERT_GT(at, 0);
  ASSERT_EQ(tab_->Go(at), 0);
  EXPECT_EQ(tab_->m_BEMERKUNG.MemoText(), "alt");
  // The refused record leaves no blank or half-filled entry in the table.
  EXPECT_EQ(Count(), 1);
}

TEST_F(RemarkLibrary, DeletingFromTheLibraryIsPackedWhenItCloses) {
  Add("A", "eins", "");
  Add("B", "zwei", "");
  CTabStringList list;
  FuelleBemerkungsListe(*tab_, list);
  EXPECT_FALSE(LoescheTextbaustein(*tab_, list));  // nothing selected
  list.SetCurSel(0);
  ASSERT_TRUE(LoescheTextbaustein(*tab_, list));
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(Count(), 2);  // marked only
  ASSERT_TRUE(PackeBemerkungen(*tab_));
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(GleicherMatchcode(*tab_, "A"), 0);
  // Packing renumbers the records: B moves from 2 to 1, so lists filled earlier hold stale
  // numbers.
  EXPECT_EQ(GleicherMatchcode(*tab_, "B"), 1);
}

}  // namespace
