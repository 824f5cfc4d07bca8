/*
 * Tests the form designer by editing copies of the example form in a temporary folder, so the
 * original stays as it is. The tests find an object's index by its name, change the object through
 * that index and check the state in memory. For saving, the form is loaded again from disk and
 * compared with the one in the designer. Line numbers are cleared before that comparison, since
 * they tell where an entry stands in the file and not what it says.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/report/designer.h"
#include "report_test_support.h"

namespace plat::report {
namespace {

class Designer : public report_test::ReportTest {
 protected:
  std::string CopyExample() {
    const std::string form = Path("beispiel.lst");
    std::filesystem::copy_file(report_test::FormsPath("example_report.lst"), form);
    return form;
  }
  // The objects without the line numbers they were read from.
  static std::vector<FormObject> Objects(const Form& f) {
    std::vector<FormObject> o = f.objects;
    for (auto& x : o) x.line = 0;
    return o;
  }
  static std::vector<FormFont> Fonts(const Form& f) {
    std::vector<FormFont> o = f.fonts;
    for (auto& x : o) x.line = 0;
    return o;
  }
  // A table carries a line number of its own and one in each of its lines; both have to be cleared
  // for two tables to compare equal.
  static FormTable Table(const Form& f) {
    FormTable t = f.table;
    t.line = 0;
    for (auto& l : t.lines) l.line = 0;
    return t;
  }
  static std::string Bytes(const std::string& path) {
    std::string s;
    EXPECT_TRUE(plat::ReadFile(path, s)) << path;
    return s;
  }
  // The failure is not fatal: the test goes on with -1, so further errors after "no object" may
  // just follow from it.
  static int Find(const FormDesigner& d, const std::string& name) {
    for (int i = 0; i < d.ObjectCount(); ++i)
      if (d.Object(i).name == name) return i;
    ADD_FAILURE() << "no object " << name;
    return -1;
  }
};

TEST_F(Designer, ListsTheObjectsAndFindsThemOnThePage) {
  FormDesigner d(CopyExample());
  const auto labels = d.ObjectLabels();
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[0], "Text Briefkopf");
  EXPECT_EQ(labels[3], "Linie Trenner");
  const int kopf = Find(d, "Briefkopf");
  const MmRect r = d.Object(kopf).rect;
  EXPECT_EQ(d.HitTest(r.x + r.width / 2, r.y + r.height / 2), kopf);
  // The grip depends on the place within the rectangle: the middle moves the object, a corner
  // resizes both directions, and the middle of an edge resizes one.
  EXPECT_EQ(d.GripAt(kopf, r.x + r.width / 2, r.y + r.height / 2), FormDesigner::Grip::Move);
  EXPECT_EQ(d.GripAt(kopf, r.x + r.width, r.y + r.height), FormDesigner::Grip::BottomRight);
  EXPECT_EQ(d.GripAt(kopf, r.x, r.y + r.height / 2), FormDesigner::Grip::Left);
  EXPECT_EQ(d.HitTest(-50, -50), -1);
  const int linie = Find(d, "Trenner");
  const MmRect l = d.Object(linie).rect;
  // A line is too thin to hit exactly, so half a millimetre beside it still counts.
  EXPECT_EQ(d.HitTest(l.x + l.width / 2, l.y + l.height / 2 + 0.5), linie);
  // Five millimetres away the default tolerance must make no difference, whatever object lies
  // there: the result equals that of a search with tolerance 0.
  EXPECT_EQ(d.HitTest(l.x + l.width / 2, l.y + l.height / 2 + 5),
            d.HitTest(l.x + l.width / 2, l.y + l.height / 2 + 5, 0));
}

TEST_F(Designer, MovedAndResizedObjectsAreSavedAndReadBack) {
  const std::string form = CopyExample();
  FormDesigner d(form);
  const int kopf = Find(d, "Briefkopf");
  const int projekt = Find(d, "Projekt");
  const MmRect before = d.Object(kopf).rect;
  ASSERT_TRUE(d.Move(kopf, 5, 7.5));
  EXPECT_EQ(d.Object(kopf).rect, (MmRect{before.x + 5, before.y + 7.5, before.width, before.height}));
  const MmRect p = d.Object(projekt).rect;
  // Dragging the bottom right corner leaves x and y alone and adds 10 and 4 mm to width and
  // height.
  ASSERT_TRUE(d.Resize(projekt, FormDesigner::Grip::BottomRight, 10, 4));
  EXPECT_EQ(d.Object(projekt).rect, (MmRect{p.x, p.y, p.width + 10, p.height + 4}));
  ASSERT_TRUE(d.SetText(projekt, {"Projekt: {PrNr}", "zweite Zeile"}));
  ASSERT_TRUE(d.SetCondition(projekt, "PrNr <> \"\""));
  FormFont f;
  f.name = "Klein";
  f.face = "Liberation Serif";
  f.sizePt = 8;
  f.italic = true;
  // The font has to be defined before an object can refer to it; a name the form does not know is
  // refused.
  ASSERT_TRUE(d.SetFont(f));
  ASSERT_TRUE(d.SetObjectFont(projekt, "Klein"));
  EXPECT_TRUE(d.Modified());

  std::string error;
  ASSERT_TRUE(d.Save(&error)) << error;
  EXPECT_FALSE(d.Modified());
  const Form reread = LoadForm(form);
  EXPECT_EQ(Objects(reread), Objects(d.GetForm()));
  EXPECT_EQ(Fonts(reread), Fonts(d.GetForm()));
  EXPECT_EQ(reread.page, d.GetForm().page);
  EXPECT_EQ(Table(reread), Table(d.GetForm()));
  EXPECT_EQ(reread.objects[static_cast<std::size_t>(projekt)].lines,
            (std::vector<std::string>{"Projekt: {PrNr}", "zweite Zeile"}));
  EXPECT_EQ(reread.FindFont("Klein").face, "Liberation Serif");
}

TEST_F(Designer, LeavingWithoutSavingKeepsTheFileByteForByte) {
  const std::string form = CopyExample();
  const std::string before = Bytes(form);
  {
    // The inner block ends the designer's life before the bytes are compared, so a save on
    // destruction would show up as well.
    FormDesigner d(form);
    ASSERT_TRUE(d.Move(0, 20, 20));
    ASSERT_TRUE(d.SetCondition(0, "1 = 1"));
  }
  EXPECT_EQ(Bytes(form), before);
}

TEST_F(Designer, ObjectsStayOnThePageAndKeepAMinimumSize) {
  FormDesigner d(CopyExample());
  const int kopf = Find(d, "Briefkopf");
  // A move stops at the page edge and keeps the size: far up and left ends at 0,0, far to the
  // right ends with the right edge exactly on the page width.
  ASSERT_TRUE(d.Move(kopf, -1000, -1000));
  EXPECT_EQ(d.Object(kopf).rect.x, 0);
  EXPECT_EQ(d.Object(kopf).rect.y, 0);
  ASSERT_TRUE(d.Move(kopf, 5000, 5000));
  EXPECT_DOUBLE_EQ(d.Object(kopf).rect.x + d.Object(kopf).rect.width, d.GetForm().page.widthMm);
  // The left edge is dragged 5000 mm to the right, far past the right edge. The width stops at the
  // minimum instead of turning negative; the top edge does the same for the height.
  ASSERT_TRUE(d.Resize(kopf, FormDesigner::Grip::Left, 5000, 0));
  EXPECT_DOUBLE_EQ(d.Object(kopf).rect.width, FormDesigner::kMinSizeMm);
  ASSERT_TRUE(d.Resize(kopf, FormDesigner::Grip::Top, 0, 5000));
  EXPECT_DOUBLE_EQ(d.Object(kopf).rect.height, FormDesigner::kMinSizeMm);
  EXPECT_FALSE(d.Move(99, 1, 1));
  EXPECT_FALSE(d.Resize(kopf, FormDesigner::Grip::None, 1, 1));
}

// Each refused call must leave both the object and the Modified flag untouched, which is checked
// once at the end for all of them.
TEST_F(Designer, BrokenTextsConditionsAndFontsAreRefused) {
  FormDesigner d(CopyExample());
  const int kopf = Find(d, "Briefkopf");
  const int linie = Find(d, "Trenner");
  const FormObject before = d.Object(kopf);
  std::string error;
  EXPECT_FALSE(d.SetCondition(kopf, "PrNr = (", &error));
  EXPECT_FALSE(error.empty());
  // The form is a text file with sections, so a line break in a condition could start a new
  // [Layout] there. Text entries hold one line each for the same reason.
  EXPECT_FALSE(d.SetCondition(kopf, "1\n[Layout]"));
  EXPECT_FALSE(d.SetText(kopf, {"ok", "{unterbrochen"}));
  EXPECT_FALSE(d.SetText(kopf, {"zwei\nZeilen"}));
  EXPECT_FALSE(d.SetText(linie, {"Linie ohne Text"}));
  EXPECT_FALSE(d.SetObjectFont(kopf, "GibtEsNicht"));
  FormFont bad;
  // A closing bracket in the font's name would end its section header early.
  bad.name = "X]";
  EXPECT_FALSE(d.SetFont(bad));
  bad.name = "Riesig";
  bad.sizePt = 500;
  EXPECT_FALSE(d.SetFont(bad));
  EXPECT_EQ(d.Object(kopf), before);
  EXPECT_FALSE(d.Modified());
  EXPECT_THROW(FormDesigner(Path("fehlt.lst")), FormError);
}

TEST_F(Designer, ListsTheJobsVariablesAndFieldsWithTheirSamples) {
  Job job;
  job.DefineVariableStart();
  job.DefineVariable("PrNr", "4711");
  job.DefineFieldStart();
  job.DefineField("Wert1", "12,5", ValueKind::Number);
  FormDesigner d(CopyExample());
  d.SetDefinitions(job.Variables(), job.Fields());
  ASSERT_EQ(d.Variables().size(), 1u);
  EXPECT_EQ(d.Variables()[0].name, "PrNr");
  EXPECT_EQ(d.Variables()[0].sample, "4711");
  ASSERT_EQ(d.Fields().size(), 1u);
  EXPECT_EQ(d.Fields()[0].kind, ValueKind::Number);
  // Variables come before fields, and the prefix "[Feld]" tells the two apart.
  EXPECT_EQ(d.DefinitionLabels(), (std::vector<std::string>{"PrNr = 4711", "[Feld] Wert1 = 12,5"}));
  // A picture shows its file, or that it is a picture; an empty text stays empty.
  job.DefineVariable("SkizzeMETA", Picture{});
  job.DefineVariable("Logo", Picture{"logo.png", {}, {}});
  job.DefineVariable("Leer", "");
  // The second call replaces the earlier lists and does not add to them: PrNr and Wert1 still
  // appear once each.
  d.SetDefinitions(job.Variables(), job.Fields());
  EXPECT_EQ(d.DefinitionLabels(), (std::vector<std::string>{"PrNr = 4711", "SkizzeMETA = (Bild)", "Logo = logo.png",
                                                            "Leer = ", "[Feld] Wert1 = 12,5"}));
}

}  // namespace
}  // namespace plat::report
