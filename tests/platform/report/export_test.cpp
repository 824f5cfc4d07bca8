// The outputs: HTML and RTF against golden files, JPEG pages, PDF text, embedded drawings.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>

#include "report_job_support.h"

namespace {

using namespace plat::report;
using report_test::ReportTest;

// A short report over two pages: the page break comes from an explicit Print, so the output does
// not depend on the fonts installed.
void PrintGoldenJob(Job& job, const std::string& format) {
  // The caller sets the output file before calling this. A failed ASSERT leaves just this helper,
  // so the calling test carries on and reports its own failures as well.
  report_test::DefineExampleValues(job);
  ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Export), kOk) << job.LastError();
  ASSERT_EQ(job.SetTarget(format), kOk);
  ASSERT_EQ(job.Print(), kOk);
  report_test::PrintExampleRows(job, 4, false);
  // Variables and fields keep their value until defined again, so this switches the variable off
  // before the second Print, and InfoFlag is likewise switched on for one row and off again.
  job.DefineVariable("Kopfdruck", "0", ValueKind::Boolean);
  ASSERT_EQ(job.Print(), kOk);
  job.DefineField("InfoFlag", "1", ValueKind::Number);
  // The text holds the characters that need escaping in HTML (<, &, quotes) or in RTF (backslash,
  // braces), along with umlauts and the euro sign.
  job.DefineField("Info1", "Zweite Seite: Ä Ö Ü ß € \\ {x} \"zitiert\" 10 < 20 & mehr");
  ASSERT_EQ(job.PrintFields(), kOk);
  job.DefineField("InfoFlag", "0", ValueKind::Number);
  // A line break and a tab inside one cell have to come through both formats.
  job.DefineField("Bezeichnung", "Mehrzeilig\nzweite Zeile\tmit Tab");
  job.DefineField("Einheit", "m³/h");
  job.DefineField("Wert1", "1.234,56");
  ASSERT_EQ(job.PrintFields(), kOk);
  job.DefineField("Summe", "Ende");
  ASSERT_EQ(job.PrintFieldsEnd(), kOk);
  ASSERT_EQ(job.PrintEnd(), kOk) << job.LastError();
  ASSERT_EQ(job.PageCount(), 2);
}

TEST_F(ReportTest, HtmlMatchesTheGoldenFileAndIsTheSameEveryTime) {
  std::string first;
  // Both runs write to the same path. The first is held against the golden file and the second
  // against the first, so anything that varies between runs, such as a time or a random name,
  // would fail.
  for (int run = 0; run < 2; ++run) {
    Job job;
    ASSERT_EQ(job.SetExportParameter("HTML", kExportFile, Path("bericht.htm")), kOk);
    PrintGoldenJob(job, "HTML");
    const std::string html = Read(Path("bericht.htm"));
    if (run == 0) {
      EXPECT_TRUE(report_test::MatchesGolden(html, "example_report.htm"));
      first = html;
    } else {
      EXPECT_EQ(html, first);
    }
  }
}

TEST_F(ReportTest, RtfMatchesTheGoldenFile) {
  Job job;
  ASSERT_EQ(job.SetExportParameter("RTF", kExportFile, Path("bericht.rtf")), kOk);
  PrintGoldenJob(job, "RTF");
  const std::string rtf = Read(Path("bericht.rtf"));
  EXPECT_TRUE(report_test::MatchesGolden(rtf, "example_report.rtf"));
  // plain 7-bit text with balanced groups, as RTF readers expect
  int depth = 0;
  // Walks the bytes while counting open groups. A backslash skips the byte after it, because \{
  // and \} are literal braces and open or close nothing.
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    ASSERT_LT(static_cast<unsigned char>(rtf[i]), 0x80) << "byte " << i;
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}') {
      // The depth is tested before it is lowered, so a closing brace too many fails at once, even
      // if a later opening one would even out the sum.
      ASSERT_GT(depth--, 0) << "byte " << i;
    }
  }
  EXPECT_EQ(depth, 0);
}

struct JpegInfo {
  int width = 0, height = 0, components = 0;
  bool complete = false;
};

// Reads the frame header of a baseline or progressive JPEG and checks its end marker.
JpegInfo ReadJpeg(const std::string& b) {
  // The sizes stay 0 when no frame header is found, so a damaged file fails the comparison and is
  // not read beyond its end.
  JpegInfo info;
  if (b.size() < 4 || (unsigned char)b[0] != 0xFF || (unsigned char)b[1] != 0xD8) return info;
  info.complete = (unsigned char)b[b.size() - 2] == 0xFF && (unsigned char)b[b.size() - 1] == 0xD9;
  std::size_t p = 2;
  // The last byte needed is the component count at p + 9, so that one must still lie inside the
  // data.
  while (p + 9 < b.size()) {
    if ((unsigned char)b[p] != 0xFF) return info;
    const unsigned marker = (unsigned char)b[p + 1];
    // Lengths are stored high byte first and count their own two bytes but not the two of the
    // marker, hence the step of 2 + len to the next segment.
    const std::size_t len = std::size_t((unsigned char)b[p + 2]) << 8 | (unsigned char)b[p + 3];
    // These three markers start a baseline, extended or progressive frame. Behind the length and
    // one byte of sample precision follow the height, then the width, then the number of
    // components.
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
      info.height = int((unsigned char)b[p + 5]) << 8 | (unsigned char)b[p + 6];
      info.width = int((unsigned char)b[p + 7]) << 8 | (unsigned char)b[p + 8];
      info.components = (unsigned char)b[p + 9];
      return info;
    }
    p += 2 + len;
  }
  return info;
}

TEST_F(ReportTest, JpegExportWritesOnePictureOfThePageSizePerPage) {
  // Pixel sizes are rounded to the nearest whole number: at 150 dpi, 210 mm gives 1240.2 and so
  // 1240, and 297 mm gives 1753.9 and so 1754. At 72 dpi the sides are 595.3 and 841.9, which give
  // 595 and 842.
  const struct {
    int dpi;
    const char* bits;
    int pages;
    int width, height, components;
  } cases[] = {
      {100, "", 1, 827, 1169, 3},  // A4 at 100 dpi: 210 mm / 25.4 * 100, 297 mm / 25.4 * 100
      {150, "24", 2, 1240, 1754, 3},
      {72, "1", 1, 595, 842, 1},  // black and white: one component
  };
  for (const auto& c : cases) {
    Job job;
    report_test::DefineExampleValues(job);
    ASSERT_EQ(job.SetExportParameter("PICTURE_JPEG", kExportFile, Path("seite.jpg")), kOk);
    // Parameters set as "JPEG" must also apply to the target "PICTURE_JPEG"; the test mixes both
    // names on purpose.
    ASSERT_EQ(job.SetExportParameter("JPEG", kPictureResolution, std::to_string(c.dpi)), kOk);
    // An empty entry leaves the colour depth at its default, which has to give three components.
    if (*c.bits) {
      ASSERT_EQ(job.SetExportParameter("JPEG", kPictureBitsPerPixel, c.bits), kOk);
    }
    ASSERT_EQ(job.PrintStart(report_test::FormsPath("example_report.lst"), Destination::Export), kOk);
    ASSERT_EQ(job.SetTarget("PICTURE_JPEG"), kOk);
    for (int p = 0; p < c.pages; ++p) ASSERT_EQ(job.Print(), kOk);
    ASSERT_EQ(job.PrintEnd(), kOk) << job.LastError();
    std::vector<std::string> expected;
    // A single page keeps the given name. With two pages each file gets a number, seite_001.jpg
    // and seite_002.jpg, and the plain name is not used.
    if (c.pages == 1) {
      expected.push_back(Path("seite.jpg"));
    } else {
      for (int p = 1; p <= c.pages; ++p) expected.push_back(Path(plat::Format("seite_%03d.jpg", p)));
    }
    ASSERT_EQ(job.OutputFiles(), expected) << c.dpi;
    for (const std::string& file : expected) {
      const JpegInfo info = ReadJpeg(Read(file));
      EXPECT_TRUE(info.complete) << file;
      EXPECT_EQ(info.width, c.width) << file;
      EXPECT_EQ(info.height, c.height) << file;
      EXPECT_EQ(info.components, c.components) << file;
      // Removed so that the next case cannot pass with a file left over from this one.
      std::filesystem::remove(file);
    }
  }
}

TEST_F(ReportTest, PdfKeepsTheTextAsText) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  Job job;
  ASSERT_EQ(job.SetExportParameter("PDF", kExportFile, Path("bericht.pdf")), kOk);
  PrintGoldenJob(job, "PDF");
  // The dash sends the text to standard output, where Run picks it up. Words can only be found
  // there if the PDF holds them as text and not as outlines or a picture.
  const std::string text = Run("pdftotext '" + Path("bericht.pdf") + "' -");
  for (const char* expected :
       {"Projekt 2024-017", "Muster & Söhne GmbH", "Position 3", "Zweite Seite: Ä Ö Ü ß €", "m³/h"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in:\n" << text;
  }
}

// Pictures from PNG and JPEG files (named in the form or by a variable) and from memory; a
// missing or broken file prints as nothing.
TEST_F(ReportTest, PicturesFromFilesAndMemory) {
  {  // a red PNG and, through our own JPEG export, a blue JPEG
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 20, 10);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s, Path("logo.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
    // The page is as small as the picture wanted, 20 by 10 mm, and a blue rectangle without a
    // border covers all of it.
    Write(Path("blau.lst"), "[Layout]\nPaper=20x10\n[Rectangle R]\nRect=0,0,20,10\nWidth=0\nFill=#0000ff\n");
    Job job;
    ASSERT_EQ(job.SetExportParameter("JPEG", kExportFile, Path("foto.jpg")), kOk);
    ASSERT_EQ(job.PrintStart(Path("blau.lst"), Destination::Export), kOk);
    ASSERT_EQ(job.SetTarget("JPEG"), kOk);
    ASSERT_EQ(job.Print(), kOk);
    ASSERT_EQ(job.PrintEnd(), kOk) << job.LastError();
  }
  // The length 6 is needed because the header contains a NUL. The frame's length field says 2,
  // which covers only itself, so no picture size can be read from it.
  Write(Path("kaputt.jpg"), std::string("\xFF\xD8\xFF\xC0\x00\x02", 6) + std::string(50, '\x17'));  // bogus frame
  // A valid PNG signature followed by plain text: a check of the first bytes alone would take it
  // for a picture.
  Write(Path("kaputt.png"), "\x89PNG\r\n\x1a\nkein Bild");
  Write(Path("bilder.lst"),
        "[Layout]\nPaper=A5\n"
        "[Picture Logo]\nRect=10,10,40,20\nSource=\"logo.png\"\nKeepAspect=0\n"
        "[Picture Foto]\nRect=60,10,40,20\nSource=Foto\nKeepAspect=0\n"
        "[Picture Speicher]\nRect=10,40,40,20\nSource=Speicher\nKeepAspect=0\n"
        "[Picture Fehlt]\nRect=60,40,40,20\nSource=\"fehlt.png\"\n"
        "[Picture Kaputt]\nRect=10,70,40,20\nSource=\"kaputt.jpg\"\n"
        "[Picture KaputtPng]\nRect=60,70,40,20\nSource=\"kaputt.png\"\n");
  Job job;
  job.DefineVariable("Foto", Path("foto.jpg"), ValueKind::Picture);
  Picture memory;
  memory.image.width = 2;
  memory.image.height = 2;
  // Four pixels of four bytes each. The loop sets the second and fourth byte of each to 255, which
  // makes opaque green.
  memory.image.rgba.assign(16, 0);
  for (int i = 0; i < 4; ++i)
    memory.image.rgba[std::size_t(i) * 4 + 1] = memory.image.rgba[std::size_t(i) * 4 + 3] = 255;
  job.DefineVariable("Speicher", memory);
  ASSERT_EQ(job.SetExportParameter("HTML", kExportFile, Path("bilder.htm")), kOk);
  ASSERT_EQ(job.PrintStart(Path("bilder.lst"), Destination::Export), kOk) << job.LastError();
  ASSERT_EQ(job.SetTarget("HTML"), kOk);
  ASSERT_EQ(job.Print(), kOk);
  ASSERT_EQ(job.PrintEnd(), kOk) << job.LastError();

  const Image page = job.Pages()->RenderPage(0, 1.0);
  // At scale 1.0 one pixel stands for one millimetre, so the points below are the centres of the
  // picture frames: the logo spans 10 to 50 across and 10 to 30 down, with its centre at 30,20.
  auto rgb = [&](int x, int y) {
    const std::size_t at = (std::size_t(y) * page.width + x) * 4;
    return std::vector<int>{page.rgba[at], page.rgba[at + 1], page.rgba[at + 2]};
  };
  EXPECT_EQ(rgb(30, 20), (std::vector<int>{255, 0, 0}));
  const std::vector<int> blue = rgb(80, 20);
  // The blue went through JPEG, which does not keep colours exactly, so limits are checked instead
  // of 0 and 255.
  EXPECT_LT(blue[0], 30);
  EXPECT_GT(blue[2], 220);
  EXPECT_EQ(rgb(30, 50), (std::vector<int>{0, 255, 0}));
  // The absent file and the two broken ones must leave white paper, and the job must still end
  // with kOk.
  EXPECT_EQ(rgb(80, 50), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(rgb(80, 80), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(rgb(30, 80), (std::vector<int>{255, 255, 255}));

  const std::string html = Read(Path("bilder.htm"));
  // The two PNG entries are the logo and the picture from memory; the three that print nothing
  // must not leave an image in the page either.
  EXPECT_EQ(Count(html, "data:image/png;base64,"), 2u);
  EXPECT_EQ(Count(html, "data:image/jpeg;base64,"), 1u);  // the JPEG file travels as it is
}

int PngWidth(const std::string& png) {
  // The width stands high byte first at offset 16, after the 8 byte signature and the length and
  // type of the first chunk. Anything too short or without "PNG" gives -1, which equals no real
  // width.
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return -1;
  return int((unsigned char)png[16]) << 24 | int((unsigned char)png[17]) << 16 | int((unsigned char)png[18]) << 8 |
         int((unsigned char)png[19]);
}

// Each character adds six bits, and a byte goes out as soon as eight are there. "TQ==" gives 19
// and 16, together 010011 010000: the first eight bits are "M" and the other four are dropped.
// Padding and line breaks have no value and are skipped.
std::string Unbase64(const std::string& s) {
  std::string out;
  unsigned v = 0;
  int bits = 0;
  for (char c : s) {
    int d = c >= 'A' && c <= 'Z'   ? c - 'A'
            : c >= 'a' && c <= 'z' ? c - 'a' + 26
            : c >= '0' && c <= '9' ? c - '0' + 52
            : c == '+'             ? 62
            : c == '/'             ? 63
                                   : -1;
    if (d < 0) continue;
    // Old bits run out at the top of the unsigned value, which does no harm: at most six are still
    // waiting when the next six come in.
    v = (v << 6) | unsigned(d);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += char((v >> bits) & 0xFF);
    }
  }
  return out;
}

// The program's own drawings travel into HTML and RTF as pictures of the object's size.
TEST_F(ReportTest, DrawingsAreEmbeddedInHtmlAndRtf) {
  for (const char* format : {"HTML", "RTF"}) {
    Job job;
    job.SetCallback([](Notice& n) {
      // Draws for the object FUSS alone and before its own output; for every notice the answer is
      // Default, so the job carries on as usual.
      if (n.name == "FUSS" && n.phase == Phase::Before) {
        n.canvas->SetPen(Pen{Colour{}, 4});
        n.canvas->DrawLine({n.rect.left, n.rect.top}, {n.rect.right, n.rect.bottom});
      }
      return NoticeAnswer::Default;
    });
    report_test::DefineCallbackFormValues(job);
    const std::string file = Path(std::string("zeichnung.") + format);
    ASSERT_EQ(job.SetExportParameter(format, kExportFile, file), kOk);
    ASSERT_EQ(job.PrintStart(report_test::DataPath("callbacks.lst"), Destination::Export), kOk);
    ASSERT_EQ(job.SetTarget(format), kOk);
    ASSERT_EQ(job.Print(), kOk);
    ASSERT_EQ(job.PrintEnd(), kOk) << job.LastError();
    const std::string out = Read(file);
    if (std::string(format) == "HTML") {
      const std::string mark = "<img src=\"data:image/png;base64,";
      const std::size_t at = out.find(mark);
      ASSERT_NE(at, std::string::npos);
      const std::size_t end = out.find('"', at + mark.size());
      // 170 / 25.4 * 150 is 1003.9, rounded to 1004.
      EXPECT_EQ(PngWidth(Unbase64(out.substr(at + mark.size(), end - at - mark.size()))), 1004);  // 170 mm at 150 dpi
      EXPECT_NE(out.find("alt=\"FUSS\""), std::string::npos);
      EXPECT_EQ(Count(out, "<img"), 1u);  // the objects nobody drew stay out
    } else {
      // The RTF carries the same picture in two measures. At 150 dpi, 170 by 10 mm gives 1004 by
      // 59 pixels; in twips, 1440 to the inch, it gives 9638 by 567.
      EXPECT_EQ(Count(out, "\\pngblip\\picw1004\\pich59\\picwgoal9638\\pichgoal567"), 1u);
    }
  }
}

}  // namespace
