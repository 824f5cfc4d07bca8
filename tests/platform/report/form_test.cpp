// Form files: the shipped forms parse, broken forms are refused with file and line, the writer
// gives back what the parser reads, and the margin dialog's way of editing a form keeps working.
#include <gtest/gtest.h>

#include "platform/profile/profile.h"
#include "platform/report/form.h"
#include "platform/text/text.h"
#include "report_test_support.h"

namespace {

using namespace plat::report;
using report_test::ReportTest;

// The path and the line numbers say where a form was read from, not what it contains. They differ
// between a form and its rewritten copy, so both sides are cleared before they are compared.
void ClearLines(Form& f) {
  f.path.clear();
  for (auto& x : f.fonts) x.line = 0;
  for (auto& x : f.objects) x.line = 0;
  for (auto& x : f.table.lines) x.line = 0;
  f.table.line = 0;
}

TEST_F(ReportTest, ShippedAndTestFormsParse) {
  const Form example = LoadForm(report_test::FormsPath("example_report.lst"));
  EXPECT_EQ(example.page.widthMm, 210);
  EXPECT_EQ(example.page.heightMm, 297);
  EXPECT_EQ(example.page.title, "Beispielbericht");
  // ASSERT, because the checks below index into the table's lines and cells.
  ASSERT_TRUE(example.table.present);
  EXPECT_EQ(example.table.lines.size(), 5u);
  EXPECT_EQ(example.table.lines[1].groupBy, "Header");
  EXPECT_EQ(example.table.lines[0].kind, TableLineKind::Header);
  EXPECT_TRUE(example.table.lines[0].cells[2].rest);
  EXPECT_EQ(example.table.lines[4].cells[0].font, "Fett");
  EXPECT_EQ(example.FindFont("Titel").sizePt, 14);
  EXPECT_TRUE(example.FindFont("Titel").bold);
  EXPECT_EQ(example.FindFont("").sizePt, 9);  // objects without a font take "Default"

  const Form callbacks = LoadForm(report_test::DataPath("callbacks.lst"));
  // Micrometres: 5000 is an offset of 5 mm.
  EXPECT_EQ(callbacks.page.xOffsetUm, 5000);
  EXPECT_TRUE(callbacks.objects[1].flow);
  EXPECT_EQ(callbacks.objects[4].kind, ObjectKind::Drawing);
  EXPECT_EQ(callbacks.objects[4].name, "FUSS");
  EXPECT_TRUE(callbacks.table.lines.back().callback);
}

TEST_F(ReportTest, PaperAndOrientation) {
  // The order of Paper and Orientation does not matter: in the second case the orientation comes
  // first and A5 is still turned from 148 x 210 to 210 x 148. An explicit Portrait also turns a
  // size given in figures, so 100 x 50 becomes 50 x 100. Without any entry the page is A4 upright.
  const struct {
    const char* layout;
    double width, height;
  } cases[] = {
      {"Paper=A4\nOrientation=Landscape", 297, 210},
      {"Orientation=Landscape\nPaper=A5", 210, 148},
      {"Paper=Letter", 215.9, 279.4},
      {"Paper=100x50", 100, 50},  // a size given keeps its shape
      {"Paper=100x50\nOrientation=Portrait", 50, 100},
      {"", 210, 297},
  };
  for (const auto& c : cases) {
    const Form f = ParseForm(std::string("[Layout]\n") + c.layout + "\n", "test.lst");
    EXPECT_DOUBLE_EQ(f.page.widthMm, c.width) << c.layout;
    EXPECT_DOUBLE_EQ(f.page.heightMm, c.height) << c.layout;
  }
}

TEST_F(ReportTest, BrokenFormsNameTheFileAndTheLine) {
  const struct {
    const char* text;
    // Counted from 1, with empty lines and comments included; otherwise an editor would show
    // another line than the message.
    int line;
    // A part of the expected message. The text "Nullbytes" also serves as a marker for the loop
    // below, so changing it there alone breaks that case.
    const char* message;
  } cases[] = {
      {"[Layout]\nPaper=B7\n", 2, "Papier \"B7\""},
      {"[Layout]\nxOffset=1.5\n", 2, "ganze Zahl"},
      {"[Layout]\n[Layout]\n", 2, "zweimal"},
      {"[Text A]\nRect=1,2,3\n", 2, "4 Zahlen"},
      {"[Text A]\nRect=0,0,-1,10\n", 2, "negativ"},
      {"[Text A]\nRect=0,0,1e9,10\n", 2, "zwischen"},
      {"[Text A]\nRect=0,0,10,10\nLine=Hallo {Name\n", 3, "ohne \"}\""},
      {"[Text A]\nRect=0,0,10,10\nCondition=a = = b\n", 3, "Ausdruck \"a = = b\""},
      {"[Text A]\nRect=0,0,10,10\nLine={Unbekannt(1)}\n", 3, "unbekannte Funktion"},
      {"[Text A]\nRect=0,0,10,10\nColour=red\n", 3, "#rrggbb"},
      {"[Text A]\nRect=0,0,10,10\nFont=Nope\n", 3, "Schrift \"Nope\""},
      {"[Text A]\nRect=0,0,10,10\nRect=0,0,10,10\n", 3, "zweimal"},
      {"[Text A]\nRect=0,0,10,10\nWidht=1\n", 3, "unbekannter Schlüssel \"Widht\""},
      {"[Text A]\nRect=0,0,10,10\nFlow=vielleicht\n", 3, "0 oder 1"},
      {"[Text A]\nRect=0,0,10,10\nnur Text\n", 3, "ohne \"=\""},
      {"[Text A]\nLine=x\n", 1, "\"Rect=\" fehlt"},
      {"\n\n[Text A\nRect=0,0,1,1\n", 3, "\"]\" fehlt"},
      {"; Kommentar\nRect=0,0,1,1\n", 2, "vor dem ersten Abschnitt"},
      {"[Bogus X]\n", 1, "unbekannter Abschnitt"},
      {"[Font]\n", 1, "ohne Namen"},
      {"[Font A]\n[Font a]\n", 2, "schon in Zeile 1"},
      {"[Font A]\nSize=0\n", 2, "zwischen"},
      {"[Line L]\nFrom=0,0\n", 1, "\"To=\" fehlt"},
      {"[Line L]\nTo=1,1\nFrom=0,0\n", 2, "From muss vor To"},
      {"[Picture P]\nRect=0,0,10,10\n", 1, "\"Source=\" fehlt"},
      {"[Rectangle R]\nRect=0,0,10,10\nStyle=Wavy\n", 3, "Solid, Dash oder Dot"},
      {"[TableRow X]\nCell=10,Left,a\n", 1, "ohne vorangehendes [Table]"},
      {"[Table]\nRect=0,0,100,100\n[Table]\n", 3, "nur eine Tabelle"},
      {"[Table]\nRect=0,0,100,100\n[TableRow X]\nCondition=1\n", 3, "keine Zelle"},
      {"[Table]\nRect=0,0,100,100\n[TableRow X]\nCell=60,Left,a\nCell=60,Left,b\n", 3, "120 mm breit"},
      {"[Table]\nRect=0,0,100,100\n[TableRow X]\nCell=*,Left,a\nCell=*,Left,b\n", 5, "\"*\""},
      {"[Table]\nRect=0,0,100,100\n[TableRow X]\nCell=10,Left\n", 4, "Breite, Ausrichtung und Text"},
      {"[Table]\nRect=0,0,100,100\n[TableRow X]\nCell=10,Mitte,a\n", 4, "Left, Center oder Right"},
      {"[Table]\nRect=0,0,100,100\n[TableRow X]\nCell=10,Left/Fett,a\n", 4, "Schrift \"Fett\""},
      {"[Table]\nRect=0,0,100,100\n[TableRow X]\nFrame=Dick\nCell=10,Left,a\n", 4, "TopBottom"},
      {"[Table]\nRect=0,0,100,100\n[TableFooter X]\nGroupBy=Header\n", 4, "unbekannter Schlüssel \"GroupBy\""},
      {"[Table]\nRect=20,100,170,100\nFollowingRect=25,30,170,170\n", 3, "dieselbe Lage x und Breite"},
      {"[Table]\nFollowingRect=20,30,160,170\nRect=20,100,170,100\n", 2, "dieselbe Lage x und Breite"},
      {"[Text A]\nRect=0,0,10,10\nLine=a\0b\n", 3, "Nullbytes"},
  };
  for (const auto& c : cases) {
    std::string source = c.text;
    // A const char* ends at the first null byte, so the table entry would arrive as just "Line=a".
    // The source is built again with its length given: 9 + 15 + 9 = 33 bytes for the three lines.
    if (std::string_view(c.message) == "Nullbytes") source = std::string("[Text A]\nRect=0,0,10,10\nLine=a\0b\n", 33);
    try {
      ParseForm(source, "kaputt.lst");
      // Reached only when nothing was thrown. Without it a broken form that is accepted would pass
      // the test unnoticed.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const FormError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.text << " -> " << e.what();
      // what() carries the file and the line in front, in the form shown to the user, while
      // Message() is searched for the reason alone.
      EXPECT_NE(std::string(e.what()).find("Formular kaputt.lst, Zeile " + std::to_string(c.line) + ": "),
                std::string::npos)
          << e.what();
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << c.text << " -> " << e.what();
    }
  }
}

// Where the table's rows start on the pages after the first: the form's own area, else the first
// area moved up below the head of the following pages, keeping the gap it has on the first page.
TEST_F(ReportTest, TheTableAreaOfFollowingPages) {
  // The area ends at 112 + 168 = 280 mm. Every derived area below keeps this lower edge, so
  // whatever the top moves up is added to the height: a top of 25 gives a height of 255.
  const std::string table = "[Table]\nRect=20,112,170,168\n";
  // In the case with the narrow head the address block ends at 12 + 96 = 108 mm, 4 mm above the
  // table. The line at 21 mm plus this gap gives 25. With a head on every page the block still
  // ends at 108 on the following pages, so the result stays 112. "Rand" begins at 195 mm, right of
  // the table's edge at 190, and "Fuss" lies below 280, so neither counts as head.
  const struct {
    const char* name;
    std::string text;
    MmRect expected;
  } cases[] = {
      {"given by the form", table + "FollowingRect=20,26,170,250\n", {20, 26, 170, 250}},
      {"no head at all", table, {20, 112, 170, 168}},
      {"head on the first page only: the table starts where that head started",
       "[Text Kopf]\nRect=20,12,170,90\nPages=First\n" + table,
       {20, 12, 170, 268}},
      {"a narrow head on following pages: the first page's gap of 4 mm below it",
       "[Text Kopf]\nRect=20,12,170,96\nPages=First\n[Line Linie]\nFrom=20,21\nTo=190,21\nPages=Following\n" + table,
       {20, 25, 170, 255}},
      {"a head on every page keeps the table where it is",
       "[Text Kopf]\nRect=20,12,170,96\n[Text Folge]\nRect=20,10,170,5\nPages=Following\n" + table,
       {20, 112, 170, 168}},
      {"objects beside or below the table are no head",
       "[Text Kopf]\nRect=20,90,170,20\nPages=First\n[Text Fuss]\nRect=20,284,170,5\n"
       "[Text Rand]\nRect=195,100,10,50\n" +
           table,
       {20, 90, 170, 190}},
      {"a line drawn upwards counts by its lower end",
       "[Text Kopf]\nRect=20,12,170,96\nPages=First\n[Line Linie]\nFrom=20,30\nTo=190,20\nPages=Following\n" + table,
       {20, 34, 170, 246}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Form form = ParseForm(c.text, "folge.lst");
    const MmRect area = form.FollowingTableArea();
    EXPECT_NEAR(area.x, c.expected.x, 1e-9);
    EXPECT_NEAR(area.y, c.expected.y, 1e-9);
    EXPECT_NEAR(area.width, c.expected.width, 1e-9);
    EXPECT_NEAR(area.height, c.expected.height, 1e-9);
    // the writer keeps the form's own area
    EXPECT_EQ(ParseForm(FormToText(form), "wieder.lst").table.following, form.table.following);
  }
}

TEST_F(ReportTest, AMissingFormFileIsAnErrorNamingIt) {
  try {
    LoadForm(Path("fehlt.lst"));
    FAIL() << "no error";
  } catch (const FormError& e) {
    EXPECT_EQ(e.Line(), 0);
    EXPECT_NE(std::string(e.what()).find(Path("fehlt.lst")), std::string::npos);
  }
}

TEST_F(ReportTest, WriterAndParserAgree) {
  for (const std::string& path :
       {report_test::FormsPath("example_report.lst"), report_test::DataPath("callbacks.lst")}) {
    Form original = LoadForm(path);
    const std::string text = FormToText(original);
    // The name is only used for messages; the form is read from the text in memory.
    Form again = ParseForm(text, "wieder.lst");
    ClearLines(original);
    ClearLines(again);
    // The parts are compared one by one so that a failure shows which of them the writer and the
    // parser disagree on.
    EXPECT_EQ(original.page, again.page) << path;
    EXPECT_EQ(original.fonts, again.fonts) << path;
    EXPECT_EQ(original.objects, again.objects) << path;
    EXPECT_EQ(original.table, again.table) << path;
  }
}

TEST_F(ReportTest, SavedFormsAreWindows1252WithCrLfAndReadBack) {
  Form f = LoadForm(report_test::FormsPath("example_report.lst"));
  // In memory the texts are UTF-8. The umlauts here and in the title make the conversion on saving
  // and on loading visible.
  f.objects[0].lines.push_back("Grüße an {AnwName1}");
  f.page.title = "Überschrift";
  const std::string file = Path("gespeichert.lst");
  ASSERT_TRUE(SaveForm(f, file));
  const std::string bytes = Read(file);
  // FC and DF are "ü" and "ß" as single Windows-1252 bytes. The literal is split because "e" would
  // count as a further hex digit.
  EXPECT_NE(bytes.find("Gr\xFC\xDF"
                       "e an"),
            std::string::npos);
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  Form back = LoadForm(file);
  ClearLines(f);
  ClearLines(back);
  // Equal objects show that the bytes were turned back into UTF-8, including the line added above.
  EXPECT_EQ(f.objects, back.objects);
  EXPECT_EQ(back.page.title, "Überschrift");
}

// The margin dialog reads [Layout] with the profile functions and rewrites the lines holding
// "xOffset" / "yOffset" as " xOffset=%ld".
TEST_F(ReportTest, MarginsStayReadableAndEditableLikeASettingsFile) {
  const std::string file = Path("rand.lst");
  std::string text = Read(report_test::FormsPath("example_report.lst"));
  // The default of -1 differs from the expected 0, so a key that is not found cannot pass as a
  // margin of 0.
  EXPECT_EQ(plat::GetPrivateProfileInt("Layout", "xOffset", -1, report_test::FormsPath("example_report.lst")), 0);
  std::string rewritten;
  for (const std::string& line : report_test::SplitLines(text)) {
    if (line.find("xOffset") != std::string::npos) {
      // The leading blank is part of the test: the profile functions and the form parser must both
      // accept a key that is indented.
      rewritten += " xOffset=2500\n";
    } else if (line.find("yOffset") != std::string::npos) {
      rewritten += " yOffset=10000\n";
    } else {
      rewritten += line + "\n";
    }
  }
  Write(file, rewritten);
  // The file was written without the profile functions, so their cached contents are dropped
  // before they read it.
  plat::FlushProfileCache();
  EXPECT_EQ(plat::GetPrivateProfileInt("Layout", "xOffset", 0, file), 2500);
  EXPECT_EQ(plat::GetPrivateProfileInt("Layout", "yOffset", 0, file), 10000);
  const Form f = LoadForm(file);
  // The parser must arrive at the same figures as the profile functions, here 2500 µm or 2.5 mm.
  EXPECT_EQ(f.page.xOffsetUm, 2500);
  EXPECT_EQ(f.page.yOffsetUm, 10000);
}

}  // namespace
