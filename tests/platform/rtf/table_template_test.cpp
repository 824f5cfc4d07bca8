/*
 * Checks how an RTF template is cut at its markers into blocks and how table lines are written
 * through these blocks. SplitTableTemplate gives the prolog, the epilog and one block per kind of
 * line; FillTableTemplate picks a block for each TableLine by its number and level, fills the
 * placeholders and joins the results. The filled table is compared with a golden file and also
 * read back with the RTF reader, so both the exact bytes and the readable text are held fixed.
 */
#include "platform/rtf/table_template.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rtf/rtf.h"
#include "rtf_test_support.h"

namespace {

using plat::rtf::TableLine;

TableLine Line(const std::string& number, int level, const std::string& label, const std::string& unit = "",
               std::array<std::string, 5> values = {}) {
  TableLine l;
  l.number = number;
  l.level = level;
  l.label = label;
  l.unit = unit;
  l.values = std::move(values);
  return l;
}

TEST(RtfTableTemplate, SplitsTheTemplateAtItsMarkers) {
  const plat::rtf::TableTemplate t = plat::rtf::SplitTableTemplate(rtftest::ReadData("tabelle.rtf"));
  EXPECT_TRUE(t.missingMarkers.empty());
  EXPECT_EQ(
      t.prolog,
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n\\viewkind4\\uc1\\pard\\f0\\fs18");
  EXPECT_EQ(t.epilog, "\n\\pard\\par\n}\n");
  EXPECT_EQ(t.header, "\\pard\\keepn\\sb120\\b\\fs22 @HEADER@\\b0\\fs18\\par\n");
  EXPECT_EQ(t.twoColumn,
            "\\trowd\\trgaph70\\cellx3600\\cellx9000\\pard\\intbl\\i @ZEILE2_1@\\cell @ZEILE2_2@\\i0\\cell\\row\n");
  EXPECT_EQ(t.info, "\\pard\\fs16 @INFO@\\fs18\\par\n");
  EXPECT_EQ(t.row.substr(0, 6), "\\trowd");
  EXPECT_NE(t.row.find("@W5@"), std::string::npos);

  // The length of 24 keeps the zero byte inside the string. The split stops at that byte, so the
  // "END>" behind it counts as missing and the epilog is empty. The missing markers are listed
  // with END> first.
  const plat::rtf::TableTemplate cut = plat::rtf::SplitTableTemplate(std::string("<BEGIN<INFO x/INFO>\0END>", 24));
  EXPECT_EQ(cut.info, " x");
  EXPECT_EQ(cut.epilog, "");
  EXPECT_EQ(cut.missingMarkers, (std::vector<std::string>{"END>", "<HEADER", "<ZEILE2", "<ZEILE"}));
}

TEST(RtfTableTemplate, FillsTheInternalValuesTable) {
  const plat::rtf::TableTemplate t = plat::rtf::SplitTableTemplate(rtftest::ReadData("tabelle.rtf"));
  // The first line of a group becomes a header, level 1 puts label and first value into two cells,
  // and the level 4 line must leave no trace. An ordinary row keeps its empty values as cells, so
  // later values stay in their columns: 10.1, 9.8, two empty cells, 7.
  const std::vector<TableLine> lines = {
      Line("01.0.0", 0, "Abgasanlage"),
      Line("01.1.0", 0, "Wirksame Höhe", "m", {"12.50", "", "", "", ""}),
      Line("01.1.1", 1, "Spalte 1", "", {"Alle Feuerstätten bei max. Leistung", "", "", "", ""}),
      Line("01.2.0", 2, "Hinweis: {Wert} mit \\ Zeichen"),
      Line("02.0.0", 0, "Verbindungsstück"),
      Line("02.1.0", 0, "Druck", "Pa", {"10.1", "9.8", "", "", "7"}),
      Line("02.9.9", 4, "wird nicht geschrieben"),
  };
  const std::string rtf = plat::rtf::FillTableTemplate(t, lines);
  rtftest::ExpectGolden(rtf, "tabelle_filled.rtf");

  plat::rtf::ReadInfo info;
  EXPECT_EQ(plat::rtf::RtfToPlainText(rtf),
            "Abgasanlage\nWirksame Höhe\tm\t12.50\t\t\t\t\nSpalte 1\tAlle Feuerstätten bei max. Leistung\n"
            "Hinweis: {Wert} mit \\ Zeichen\nVerbindungsstück\nDruck\tPa\t10.1\t9.8\t\t\t7\n");
  // The label with braces and a backslash would upset the group structure if it went in unescaped;
  // an undamaged read shows that it did not.
  plat::rtf::Read(rtf, &info);
  EXPECT_FALSE(info.damaged);
}

TEST(RtfTableTemplate, PlaceholderRules) {
  // Built by hand to repeat placeholders within a block. Prolog and epilog stay empty, so the
  // result consists of the filled blocks alone.
  plat::rtf::TableTemplate t;
  t.row = "[@BEZEICHNUNG@|@BEZEICHNUNG@|@BEZEICHNUNG@|@W5@|@W5@]";
  t.info = "[@INFO@|@INFO@|@W5@|@W1@]";
  t.header = "<@HEADER@>";
  const std::vector<TableLine> lines = {
      Line("03.0.0", 0, "Kopf"),  // first line of a group: a header only, never a row
      Line("03.1.0", 0, "Name", "", {"", "", "", "", "v5"}),
      Line("03.2.0", 3, "Info"),
  };
  // The first placeholder is filled, the clean-up empties one further row placeholder; any other
  // repetition, and W5 outside the row block, stays as it is.
  EXPECT_EQ(plat::rtf::FillTableTemplate(t, lines), "<Kopf>[Name||@BEZEICHNUNG@|v5|@W5@][Info|@INFO@|@W5@|]");

  // The value is escaped for RTF on its way in, ä to \'e4 and { to \{, and just the first match is
  // replaced. A name that does not occur leaves the text as it was.
  EXPECT_EQ(plat::rtf::FillPlaceholder("a @X@ b @X@", "X", "ä{"), "a \\'e4\\{ b @X@");
  EXPECT_EQ(plat::rtf::FillPlaceholder("a @Y@", "X", "v"), "a @Y@");
}

}  // namespace
