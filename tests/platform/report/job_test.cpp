// The report job: the page-full protocol on long tables, records and texts taller than a page,
// the notifications of drawn objects and table lines, call order errors and the GUI's hooks.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "platform/text/text.h"
#include "report_job_support.h"

namespace {

using namespace plat::report;
using report_test::ReportTest;

// Numbers N found as "<word> N" in a text, with how often each occurs.
std::map<int, int> Numbered(const std::string& text, const std::string& word) {
  std::map<int, int> found;
  const std::regex re(word + " ([0-9]+)\\b");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
    ++found[std::stoi((*it)[1])];
  }
  return found;
}

void ExpectEachOnce(const std::map<int, int>& found, int count, const std::string& what) {
  EXPECT_EQ(int(found.size()), count) << what;
  for (int i = 1; i <= count; ++i) {
    auto it = found.find(i);
    EXPECT_TRUE(it != found.end() && it->second == 1)
        << what << " " << i << " found " << (it == found.end() ? 0 : it->second) << " times";
  }
}

TEST_F(ReportTest, LongTableBreaksPagesThroughThePageFullAnswer) {
  Job job;
  report_test::DefineExampleValues(job);
  ASSERT_EQ(job.SetExportParameter("PDF", kExportFile, "bericht.pdf"), kOk);
  ASSERT_EQ(job.SetExportParameter("PDF", kExportPath, dir_), kOk);
  ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Export), kOk) << job.LastError();
  ASSERT_EQ(job.SetTarget("PDF"), kOk);
  ASSERT_EQ(job.Print(), kOk);
  const int pageFulls = report_test::PrintExampleRows(job, 200, /*checkPages=*/true);
  ASSERT_EQ(job.PrintEnd(), kOk) << job.LastError();

  EXPECT_GT(job.PageCount(), 1);
  EXPECT_EQ(job.PageCount(), pageFulls + 1);  // every new page came from one "page full"
  ASSERT_EQ(job.OutputFiles(), std::vector<std::string>{Path("bericht.pdf")});
  const std::string pdf = Read(Path("bericht.pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(pdf, m, std::regex("/Type /Pages[^>]*/Count ([0-9]+)"))) << "no page tree";
  EXPECT_EQ(std::stoi(m[1]), job.PageCount());
  EXPECT_TRUE(job.UnknownNames().empty()) << plat::Format("%s", job.UnknownNames().front().c_str());

  if (HaveTool("pdftotext")) {  // the text is selectable and no row got lost or doubled at a break
    const std::string text = Run("pdftotext -layout '" + Path("bericht.pdf") + "' -");
    ExpectEachOnce(Numbered(text, "Position"), 200, "Position");
    // the header above each page's rows (a last page may hold only the sum line)
    EXPECT_GE(int(Count(text, "Bezeichnung")), job.PageCount() - 1);
    EXPECT_LE(int(Count(text, "Bezeichnung")), job.PageCount());
  }
}

// The rows of following pages start in the table area of those pages, right below their narrow
// head, not at the first page's height under the address block.
TEST_F(ReportTest, FollowingPagesStartTheTableBelowTheirOwnHead) {
  const std::string head =
      "[Text Anschrift]\nRect=20,12,170,90\nPages=First\nLine=Anschrift\n"
      "[Text Folgekopf]\nRect=20,12,170,6\nPages=Following\nLine=Folgeseite\n";
  const std::string rows =
      "[TableHeader Kopf]\nCallback=1\nCell=*,Left,Bezeichnung\n"
      "[TableRow Zeile]\nCell=*,Left,{Text}\n";
  const struct {
    const char* name;
    std::string table;
    double expectedTop;  // [mm] of the header on pages 2 and 3
  } cases[] = {
      {"the form's area", "[Table]\nRect=20,112,170,160\nFollowingRect=20,30,170,242\n", 30},
      {"derived from the head", "[Table]\nRect=20,112,170,160\n", 28},  // 18 mm + the 10 mm gap of page 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(Path("folge.lst"), head + c.table + rows);
    std::map<int, double> headerTop;  // page -> [logical units]
    Job job;
    job.SetCallback([&](Notice& n) {
      if (n.kind == NoticeKind::TableLine && n.phase == Phase::Before && !headerTop.count(n.page)) {
        headerTop[n.page] = n.rect.top;
      }
      return NoticeAnswer::Default;
    });
    job.DefineVariableStart();
    job.DefineFieldStart();
    job.DefineField("Text", "Text");
    ASSERT_EQ(job.PrintStart(Path("folge.lst"), Destination::Preview), kOk) << job.LastError();
    ASSERT_EQ(job.Print(), kOk);
    for (int i = 1; i <= 150; ++i) {
      job.DefineField("Text", plat::Format("Zeile %d", i));
      report_test::PrintRow(job, true);
    }
    ASSERT_EQ(job.PrintFieldsEnd(), kOk);
    ASSERT_EQ(job.PrintEnd(), kOk);
    ASSERT_GE(job.PageCount(), 3);
    EXPECT_NEAR(headerTop[1], 1120, 1e-6);  // 0.1 mm per unit
    EXPECT_NEAR(headerTop[2], c.expectedTop * 10, 1e-6);
    EXPECT_NEAR(headerTop[3], c.expectedTop * 10, 1e-6);
  }
}

TEST_F(ReportTest, TheSameLongTableAsHtmlHasEveryRowOnce) {
  Job job;
  report_test::DefineExampleValues(job);
  ASSERT_EQ(job.SetExportParameter("HTML", kExportFile, Path("bericht.htm")), kOk);
  ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Export), kOk);
  ASSERT_EQ(job.SetTarget("HTML"), kOk);
  ASSERT_EQ(job.Print(), kOk);
  const int pageFulls = report_test::PrintExampleRows(job, 200, false);
  ASSERT_EQ(job.PrintEnd(), kOk) << job.LastError();
  const std::string html = Read(Path("bericht.htm"));
  ExpectEachOnce(Numbered(html, "Position"), 200, "Position");
  // a chapter line only where the chapter changes, also when its record had to go to a new page
  ExpectEachOnce(Numbered(html, "Kapitel"), 4, "Kapitel");
  EXPECT_EQ(Count(html, "<tr class=\"row\">"), 200u + 10u + 4u);  // rows, info and chapter lines
  EXPECT_EQ(Count(html, "<tr class=\"foot\">"), 1u);
  EXPECT_EQ(Count(html, "<div class=\"page\""), std::size_t(pageFulls + 1));
  // each page with rows starts them with the header line
  for (int p = 1; p <= job.PageCount(); ++p) {
    const std::size_t from = html.find("<div class=\"page\" id=\"page" + std::to_string(p) + "\">");
    ASSERT_NE(from, std::string::npos);
    const std::string page = html.substr(from, html.find("</div>", from) - from);
    const std::size_t head = page.find("<tr class=\"head\">"), row = page.find("<tr class=\"row\">");
    if (row == std::string::npos) {
      EXPECT_EQ(head, std::string::npos) << "page " << p;
    } else {
      EXPECT_EQ(Count(page, "<tr class=\"head\">"), 1u) << "page " << p;
      EXPECT_LT(head, row) << "page " << p;
    }
  }
  EXPECT_NE(html.find("Seite " + std::to_string(job.PageCount()) + "<"), std::string::npos);
}

// A group line belongs to the record that changes the group: when that record goes to the next
// page, its group line goes with it and is not lost.
TEST_F(ReportTest, GroupLinesPrintWhereTheirValueChanges) {
  bool fullAtGroupStart = false;
  for (int height = 10; height <= 30; height += 2) {
    const std::string form = Path("gruppen.lst");
    Write(form, "[Table]\nRect=20,20,170," + std::to_string(height) +
                    "\n[TableRow Gruppe]\nGroupBy=Kapitel\nCell=*,Left,{Kapitel}\n"
                    "[TableRow Zeile]\nCell=*,Left,Zeile {Nr}\n[TableFooter Ende]\nCell=*,Left,Ende\n");
    Job job;
    ASSERT_EQ(job.SetExportParameter("HTML", kExportFile, Path("gruppen.htm")), kOk);
    ASSERT_EQ(job.PrintStart(form, Destination::Export), kOk) << job.LastError();
    ASSERT_EQ(job.SetTarget("HTML"), kOk);
    ASSERT_EQ(job.Print(), kOk);
    for (int i = 1; i <= 12; ++i) {
      job.DefineField("Kapitel", "Gruppe " + std::to_string((i - 1) / 3 + 1));
      job.DefineField("Nr", std::to_string(i));
      int result;
      while ((result = job.PrintFields()) == kPageFull) {
        fullAtGroupStart = fullAtGroupStart || i % 3 == 1;
        ASSERT_EQ(job.Print(), kOk);
      }
      ASSERT_EQ(result, kOk);
    }
    while (job.PrintFieldsEnd() == kPageFull) {
    }
    ASSERT_EQ(job.PrintEnd(), kOk);
    const std::string html = Read(Path("gruppen.htm"));
    ExpectEachOnce(Numbered(html, "Gruppe"), 4, "Gruppe");
    for (int g = 1; g <= 4; ++g) {  // directly above the group's first row
      const std::size_t at = html.find(">Gruppe " + std::to_string(g) + "<");
      const std::size_t row = html.find(">Zeile " + std::to_string(3 * g - 2) + "<");
      ASSERT_NE(at, std::string::npos);
      EXPECT_LT(at, row);
      EXPECT_EQ(html.find("<tr", at), html.rfind("<tr", row)) << "height " << height << ", group " << g;
    }
  }
  EXPECT_TRUE(fullAtGroupStart) << "no table height put a group's first record onto a new page";
}

// The notification callback sees every named object with its place on the page (the form moves
// everything 5 mm to the right) and may draw, take over, or move an object.
TEST_F(ReportTest, DrawnObjectsAreAnnouncedWithTheirRectangles) {
  struct Seen {
    NoticeKind kind;
    Phase phase;
    std::string name;
    Rect rect;
    int page;
    std::vector<std::string> cells;
    double bottomLimit;
    bool canvas;
  };
  std::vector<Seen> seen;
  Rect drawnSketch;
  int sketchCalls = 0;
  Job job;
  job.SetCallback([&](Notice& n) {
    seen.push_back({n.kind, n.phase, n.name, n.rect, n.page, n.cells, n.bottomLimit, n.canvas != nullptr});
    if (n.phase == Phase::Before && n.name == "Huf") {
      n.rect.top = n.rect.bottom;
      n.rect.bottom = 2707;
    }
    if (n.phase == Phase::Before && n.name == "SkizzeMETA") {
      Picture sketch;
      sketch.drawing = [&](Canvas& c, const Rect& r) {
        ++sketchCalls;
        drawnSketch = r;
        c.SetPen(Pen{Colour{}, 5});
        c.SetBrush(Brush{Colour{0, 0, 0, 255}, false});
        c.DrawRectangle(r);
      };
      n.job->DefineVariable("SkizzeMETA", sketch);
    }
    if (n.phase == Phase::Before && n.name == "FUSS") {
      n.canvas->SetFont(Font{"Arial", 40});
      n.canvas->SetPen(Pen{Colour{}, 10});
      n.canvas->DrawLine({n.rect.left, n.rect.top}, {n.rect.right, n.rect.top});
      n.canvas->DrawText("Seite " + std::to_string(n.page), {n.rect.right, n.rect.bottom}, kAlignRight | kAlignBottom);
      return NoticeAnswer::Handled;
    }
    return NoticeAnswer::Default;
  });
  report_test::DefineCallbackFormValues(job);
  ASSERT_EQ(job.PrintStart(report_test::DataPath("callbacks.lst"), Destination::Preview), kOk) << job.LastError();
  ASSERT_EQ(job.Print(), kOk);
  for (int i = 0; i < 3; ++i) {
    job.DefineField("Text", "Zeile " + std::to_string(i + 1));
    ASSERT_EQ(job.PrintFields(), kOk);
  }
  job.DefineField("Summe", "99,5");
  ASSERT_EQ(job.PrintFieldsEnd(), kOk);
  ASSERT_EQ(job.PrintEnd(), kOk);

  auto find = [&](const std::string& name, Phase phase) -> const Seen* {
    for (const Seen& s : seen) {
      if (s.name == name && s.phase == phase) return &s;
    }
    return nullptr;
  };
  // x: 20 mm + 5 mm offset = 250 units; the logical unit is 0.1 mm
  const Seen* foot = find("FUSS", Phase::Before);
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(foot->rect, (Rect{250, 2750, 1950, 2850}));
  EXPECT_EQ(foot->page, 1);
  EXPECT_TRUE(foot->canvas);
  EXPECT_EQ(find("FUSS", Phase::After), nullptr);  // taken over by the callback

  const Seen* hufBefore = find("Huf", Phase::Before);
  const Seen* hufAfter = find("Huf", Phase::After);
  ASSERT_TRUE(hufBefore && hufAfter);
  EXPECT_EQ(hufBefore->rect, (Rect{250, 1000, 350, 1100}));
  EXPECT_EQ(hufAfter->rect, (Rect{250, 1100, 350, 2707}));  // drawn where the callback moved it

  ASSERT_NE(find("SkizzeMETA", Phase::Before), nullptr);
  EXPECT_EQ(sketchCalls, 1);
  EXPECT_EQ(drawnSketch, (Rect{250, 500, 1050, 900}));  // the picture defined in the callback is drawn

  const Seen* sum = find("Summe", Phase::Before);
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->kind, NoticeKind::TableLine);
  EXPECT_EQ(sum->cells, (std::vector<std::string>{"Summe :", "99,5"}));
  EXPECT_DOUBLE_EQ(sum->bottomLimit, 2500);  // the table ends at 250 mm
  EXPECT_DOUBLE_EQ(sum->rect.left, 250);
  EXPECT_DOUBLE_EQ(sum->rect.right, 1950);

  // what the callback drew is on the page: the sketch is a filled black box
  ASSERT_NE(job.Pages(), nullptr);
  const Image page = job.Pages()->RenderPage(0, 1.0);
  ASSERT_EQ(page.width, 210);
  ASSERT_EQ(page.height, 297);
  auto pixel = [&](int x, int y) { return page.rgba[(std::size_t(y) * page.width + x) * 4]; };
  EXPECT_LT(pixel(65, 70), 64);     // inside the sketch
  EXPECT_GT(pixel(150, 70), 192);   // beside it
  EXPECT_LT(pixel(100, 275), 128);  // the footer's line along the top of its box
}

TEST_F(ReportTest, ASumLineWithoutRoomBreaksThePage) {
  int calls = 0;
  Job job;
  job.SetCallback([&](Notice& n) {
    if (n.kind != NoticeKind::TableLine) return NoticeAnswer::Default;
    ++calls;
    if (calls == 1) return NoticeAnswer::NoRoom;
    n.canvas->DrawText(n.cells[0] + " " + n.cells[1], {n.rect.left, n.rect.top});
    n.usedHeight = 50;
    return NoticeAnswer::Handled;
  });
  report_test::DefineCallbackFormValues(job);
  ASSERT_EQ(job.PrintStart(report_test::DataPath("callbacks.lst"), Destination::Preview), kOk);
  ASSERT_EQ(job.Print(), kOk);
  ASSERT_EQ(job.PrintFields(), kOk);
  EXPECT_EQ(job.PrintFieldsEnd(), kPageFull);
  EXPECT_EQ(job.CurrentPage(), 1);
  EXPECT_EQ(job.PrintFieldsEnd(), kOk);  // the repeat starts the next page itself
  EXPECT_EQ(job.CurrentPage(), 2);
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(job.PrintEnd(), kOk);
  EXPECT_EQ(job.PageCount(), 2);
}

// A remark longer than a page continues on the next pages; no line is lost or printed twice.
TEST_F(ReportTest, ARecordTallerThanAPageIsPrintedInParts) {
  Job job;
  report_test::DefineCallbackFormValues(job);
  job.DefineVariable("Bemerk", "1", ValueKind::Boolean);
  std::string remark = "{\\rtf1\\ansi ";
  for (int i = 1; i <= 150; ++i)
    remark += "Bemerkungszeile " + std::to_string(i) + (i % 10 == 0 ? " {\\b fett}" : "") + "\\par ";
  remark += "}";
  job.DefineField("Bemerkung", remark, ValueKind::RichText);
  ASSERT_EQ(job.SetExportParameter("PDF", kExportFile, Path("lang.pdf")), kOk);
  ASSERT_EQ(job.PrintStart(report_test::DataPath("callbacks.lst"), Destination::Export), kOk);
  ASSERT_EQ(job.SetTarget("PDF"), kOk);
  ASSERT_EQ(job.Print(), kOk);
  int parts = 0, result;
  while ((result = job.PrintFields()) == kPageFull) {
    ASSERT_LT(++parts, 50) << "no progress";
    ASSERT_EQ(job.Print(), kOk);
  }
  EXPECT_EQ(result, kOk);
  EXPECT_GE(parts, 2);  // 150 lines of 10 pt do not fit into 150 mm twice
  job.DefineVariable("Bemerk", "0", ValueKind::Boolean);
  job.DefineField("Text", "danach");
  EXPECT_EQ(job.PrintFields(), kOk);
  ASSERT_EQ(job.PrintEnd(), kOk);
  EXPECT_EQ(job.PageCount(), parts + 1);
  if (HaveTool("pdftotext")) {
    const std::string text = Run("pdftotext '" + Path("lang.pdf") + "' -");
    ExpectEachOnce(Numbered(text, "Bemerkungszeile"), 150, "Bemerkungszeile");
    EXPECT_EQ(Count(text, "danach"), 1u);
  }
}

TEST_F(ReportTest, AFlowingTextContinuesOnTheNextPage) {
  Job job;
  report_test::DefineCallbackFormValues(job);
  job.DefineVariable("LangText", "1", ValueKind::Boolean);
  std::string text;
  for (int i = 1; i <= 30; ++i) text += "Absatz " + std::to_string(i) + "\n";
  job.DefineVariable("Langtext", text);
  ASSERT_EQ(job.SetExportParameter("PDF", kExportFile, Path("fluss.pdf")), kOk);
  ASSERT_EQ(job.PrintStart(report_test::DataPath("callbacks.lst"), Destination::Export), kOk);
  ASSERT_EQ(job.SetTarget("PDF"), kOk);
  int pages = 1;
  int result = job.Print();
  while (result == kPageFull) {
    ASSERT_LT(++pages, 20);
    result = job.Print();
  }
  EXPECT_EQ(result, kOk);
  EXPECT_GT(pages, 2);  // 30 lines in boxes 20 mm high
  ASSERT_EQ(job.PrintEnd(), kOk);
  EXPECT_EQ(job.PageCount(), pages);
  if (HaveTool("pdftotext")) {
    ExpectEachOnce(Numbered(Run("pdftotext '" + Path("fluss.pdf") + "' -"), "Absatz"), 30, "Absatz");
  }
}

TEST_F(ReportTest, CallsOutOfOrderAndBrokenFormsAreRefused) {
  Job job;
  EXPECT_EQ(job.Print(), kErrState);
  EXPECT_EQ(job.PrintFields(), kErrState);
  EXPECT_EQ(job.PrintEnd(), kErrState);

  EXPECT_EQ(job.PrintStart(Path("fehlt.lst"), Destination::Preview), kErrForm);
  EXPECT_NE(job.LastError().find(Path("fehlt.lst")), std::string::npos) << job.LastError();

  Write(Path("kaputt.lst"), "[Text A]\r\nRect=0,0,10,10\r\nLine={Name\r\n");
  EXPECT_EQ(job.PrintStart(Path("kaputt.lst"), Destination::Preview), kErrForm);
  EXPECT_NE(job.LastError().find("kaputt.lst, Zeile 3:"), std::string::npos) << job.LastError();

  ASSERT_EQ(job.PrintStart(report_test::DataPath("callbacks.lst"), Destination::Preview), kOk);
  EXPECT_EQ(job.PrintStart(report_test::DataPath("callbacks.lst"), Destination::Preview), kErrState);
  // print calls from inside the callback are refused (the kit calls it from within its own)
  int inner = kOk;
  job.SetCallback([&](Notice& n) {
    if (n.name == "FUSS") inner = n.job->Print();
    return NoticeAnswer::Default;
  });
  EXPECT_EQ(job.Print(), kOk);
  EXPECT_EQ(inner, kErrState);
  EXPECT_EQ(job.PrintEnd(), kOk);
  EXPECT_EQ(job.Print(), kErrState);
  // names the form uses that nobody defined are reported
  const std::vector<std::string> unknown = job.UnknownNames();
  EXPECT_NE(std::find(unknown.begin(), unknown.end(), "Titel"), unknown.end());
}

TEST_F(ReportTest, ExportParametersAndFileNames) {
  Job job;
  EXPECT_EQ(job.SetExportParameter("DOCX", kExportFile, "x"), kErrTarget);
  EXPECT_EQ(job.SetExportParameter("PRN", kExportFile, "x"), kErrTarget);
  EXPECT_EQ(job.SetExportParameter("PDF", "Export.Farbe", "1"), kErrArgument);
  EXPECT_EQ(job.SetExportParameter("pdf", "export.quiet", "1"), kOk);
  EXPECT_EQ(job.SetExportParameter("RTF", kPictureBitsPerPixel, "1"), kOk);  // the callers set it for every format
  EXPECT_EQ(job.SetTarget("XLS"), kErrTarget);
  EXPECT_EQ(job.SetOfferedTargets("PRN;FILE;HTML;RTF;PICTURE_JPEG;PDF"), kOk);
  EXPECT_EQ(job.SetOfferedTargets("PRN;TIFF"), kErrTarget);

  // a folder written the Windows way; no file name: the form's title
  std::string folder = dir_;
  std::replace(folder.begin(), folder.end(), '/', '\\');
  ASSERT_EQ(job.SetExportParameter("RTF", kExportPath, folder), kOk);
  report_test::DefineExampleValues(job);
  ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Export), kOk);
  ASSERT_EQ(job.SetTarget("RTF"), kOk);
  EXPECT_EQ(job.TargetNameChosen(), "RTF");
  ASSERT_EQ(job.Print(), kOk);
  ASSERT_EQ(job.PrintEnd(), kOk) << job.LastError();
  EXPECT_EQ(job.OutputFiles(), std::vector<std::string>{Path("Beispielbericht.rtf")});

  // a folder that does not exist: a clear error, nothing half written
  ASSERT_EQ(job.SetExportParameter("HTML", kExportFile, Path("fehlt/bericht.htm")), kOk);
  ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Export), kOk);
  ASSERT_EQ(job.SetTarget("HTML"), kOk);
  ASSERT_EQ(job.Print(), kOk);
  EXPECT_EQ(job.PrintEnd(), kErrOutput);
  EXPECT_NE(job.LastError().find(Path("fehlt/bericht.htm")), std::string::npos) << job.LastError();

  // a print that never printed a page writes nothing
  ASSERT_EQ(job.SetExportParameter("PDF", kExportFile, Path("leer.pdf")), kOk);
  ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Export), kOk);
  ASSERT_EQ(job.SetTarget("PDF"), kOk);
  EXPECT_EQ(job.PrintEnd(), kOk);
  EXPECT_TRUE(job.OutputFiles().empty());
  EXPECT_FALSE(std::filesystem::exists(Path("leer.pdf")));
}

TEST_F(ReportTest, PageNumbersStartAtTheFirstPageNumber) {
  Job job;
  report_test::DefineExampleValues(job);
  job.Options().firstPageNumber = 5;
  ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Preview), kOk);
  ASSERT_EQ(job.Print(), kOk);
  EXPECT_EQ(job.CurrentPage(), 5);
  ASSERT_EQ(job.Print(), kOk);
  EXPECT_EQ(job.CurrentPage(), 6);
  ASSERT_EQ(job.PrintEnd(), kOk);
  EXPECT_EQ(job.PageCount(), 2);
}

class FakeHooks : public UiHooks {
 public:
  int optionsAnswer = 0;
  Target chosen = Target::Html;
  std::string chosenFile;
  PrintOptionsRequest optionsSeen;
  int previews = 0;
  int previewPages = 0;
  Image firstPage;
  std::vector<PreviewAction> prohibited;
  DesignerRequest designerSeen;

  int PrintOptionsDialog(PrintOptionsRequest& r) override {
    optionsSeen = r;
    r.target = chosen;
    r.exportFile = chosenFile;
    r.options.copies = 3;
    return optionsAnswer;
  }
  int ShowPreview(const PreviewRequest& r) override {
    ++previews;
    previewPages = r.document->PageCount();
    firstPage = r.document->RenderPage(0, 2.0);
    prohibited = r.prohibited;
    return 0;
  }
  int Designer(const DesignerRequest& r) override {
    designerSeen = r;
    return 0;
  }
};

TEST_F(ReportTest, DialogsPreviewAndDesignerGoThroughTheHooks) {
  Job job;
  report_test::DefineExampleValues(job);
  // without a GUI
  EXPECT_EQ(job.DefineLayout("Designer", report_test::FormsPath("example_report.lst")), kErrNoUserInterface);
  ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Preview), kOk);
  ASSERT_EQ(job.Print(), kOk);
  ASSERT_EQ(job.PrintEnd(), kOk);
  EXPECT_EQ(job.PreviewDisplay(), kErrNoUserInterface);

  FakeHooks hooks;
  SetUiHooks(&hooks);
  job.ProhibitPreviewAction(PreviewAction::SendMail);
  job.ProhibitPreviewAction(PreviewAction::SendMail);
  EXPECT_EQ(job.PreviewDisplay(), 0);
  EXPECT_EQ(hooks.previewPages, 1);
  EXPECT_EQ(hooks.firstPage.width, 420);
  EXPECT_EQ(hooks.firstPage.height, 594);
  EXPECT_EQ(hooks.prohibited, std::vector<PreviewAction>{PreviewAction::SendMail});
  job.PreviewDeleteFiles();
  EXPECT_EQ(job.Pages(), nullptr);

  EXPECT_EQ(job.DefineLayout("Designer", report_test::FormsPath("example_report.lst")), 0);
  EXPECT_EQ(hooks.designerSeen.title, "Designer");
  ASSERT_FALSE(hooks.designerSeen.variables.empty());
  EXPECT_EQ(hooks.designerSeen.variables[0].name, "AnwName1");
  EXPECT_EQ(hooks.designerSeen.fields[0].name, "InfoFlag");
  EXPECT_EQ(hooks.designerSeen.fields[0].kind, ValueKind::Number);

  // cancelled: nothing is printed
  hooks.optionsAnswer = -1;
  ASSERT_EQ(job.SetDefaultTarget("RTF"), kOk);
  ASSERT_EQ(job.SetOfferedTargets("PRN;HTML;RTF"), kOk);
  job.Options().offerCopies = false;
  ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Export), kOk);
  EXPECT_EQ(job.TargetNameChosen(), "RTF");
  EXPECT_EQ(job.PrintOptionsDialog("Drucke Projekt: 2024-017"), kErrCancelled);
  EXPECT_EQ(hooks.optionsSeen.title, "Drucke Projekt: 2024-017");
  EXPECT_EQ(hooks.optionsSeen.offered, (std::vector<Target>{Target::Printer, Target::Html, Target::Rtf}));
  EXPECT_EQ(hooks.optionsSeen.target, Target::Rtf);
  EXPECT_EQ(job.PrintEnd(), kOk);
  EXPECT_TRUE(job.OutputFiles().empty());

  // confirmed: the chosen target and file are used; copies stay when they were not offered
  hooks.optionsAnswer = 0;
  hooks.chosenFile = Path("gewaehlt.htm");
  ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Export), kOk);
  EXPECT_EQ(job.PrintOptionsDialog("Drucken"), kOk);
  EXPECT_EQ(job.TargetNameChosen(), "HTML");
  EXPECT_EQ(job.Options().copies, 1);
  ASSERT_EQ(job.Print(), kOk);
  ASSERT_EQ(job.PrintEnd(), kOk) << job.LastError();
  EXPECT_EQ(job.OutputFiles(), std::vector<std::string>{Path("gewaehlt.htm")});
}

// A caller may name the offered targets and the default only after the print has started; the
// options dialog then offers that default, unless a target was already chosen.
TEST_F(ReportTest, ADefaultNamedAfterTheStartIsWhatTheOptionsDialogOffers) {
  struct Fall {
    const char* name;
    Destination ziel;
    const char* vorherGewaehlt;  // SetTarget before the default is named ("" none)
    Target erwartet;
  };
  const Fall faelle[] = {
      {"export without a choice", Destination::Export, "", Target::Rtf},
      {"export with a chosen format", Destination::Export, "PDF", Target::Pdf},
      {"print", Destination::Printer, "", Target::Printer},
      {"preview", Destination::Preview, "", Target::Preview},
  };
  FakeHooks hooks;
  hooks.optionsAnswer = -1;
  SetUiHooks(&hooks);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Job job;
    report_test::DefineExampleValues(job);
    const int start = job.PrintStart(report_test::FormsPath("example_report.lst"), f.ziel);
    if (start == kErrPrinter) continue;  // no print server reachable here
    ASSERT_EQ(start, kOk) << job.LastError();
    if (*f.vorherGewaehlt != 0) {
      ASSERT_EQ(job.SetTarget(f.vorherGewaehlt), kOk);
    }
    ASSERT_EQ(job.SetOfferedTargets("PRN;FILE;HTML;RTF;PICTURE_JPEG;PDF"), kOk);
    ASSERT_EQ(job.SetDefaultTarget("RTF"), kOk);
    EXPECT_EQ(job.ChosenTarget(), f.erwartet);
    EXPECT_EQ(job.PrintOptionsDialog("Drucken"), kErrCancelled);
    EXPECT_EQ(hooks.optionsSeen.target, f.erwartet);
    job.PrintEnd();
  }
  // A default named once the user has chosen in the dialog changes nothing.
  hooks.optionsAnswer = 0;
  hooks.chosen = Target::Html;
  hooks.chosenFile = Path("gewaehlt.htm");
  Job job;
  report_test::DefineExampleValues(job);
  ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Export), kOk);
  ASSERT_EQ(job.PrintOptionsDialog("Drucken"), kOk);
  ASSERT_EQ(job.SetDefaultTarget("RTF"), kOk);
  EXPECT_EQ(job.ChosenTarget(), Target::Html);
  job.PrintEnd();
}

TEST_F(ReportTest, FormPathsFromTheSettings) {
  const std::string programFolder = plat::ProgramFolder();
  plat::SetProgramFolder(dir_);
  Write(Path("ZNT1.LST"), "[Layout]\n");
  EXPECT_EQ(ResolveFormPath("znt1.lst"), Path("ZNT1.LST"));
  std::string windows = dir_ + "\\znt1.LST";
  EXPECT_EQ(ResolveFormPath(windows), Path("ZNT1.LST"));
  EXPECT_EQ(ResolveFormPath(""), "");
  plat::SetProgramFolder(programFolder);
}

}  // namespace
