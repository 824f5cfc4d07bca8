// The pieces of the report: placeholders, cross-section texts, the drawing callback, the room-air
// sketch and the surface-temperature report.
#include <gtest/gtest.h>

#include <filesystem>

#include "calc/room_air_network.h"
#include "exchange/print_surface_temperature.h"
#include "exchange/report_drawing.h"
#include "exchange/report_print_job.h"
#include "tests/exchange/report_tests/report_fixture.h"

namespace report_test_cases {
namespace {

namespace rep = plat::report;

// Records what is drawn.
class ProtokollCanvas : public rep::Canvas {
 public:
  // State changes have no effect on the record, except for the font; the tests look at shapes,
  // texts and the area they cover.
  void Save() override {}
  void Restore() override {}
  void SetPen(const rep::Pen&) override {}
  void SetBrush(const rep::Brush&) override {}
  void SetFont(const rep::Font& f) override { schrift = f; }
  void SetTextColour(rep::Colour) override {}
  void ClipTo(const rep::Rect&) override {}
  void DrawLine(rep::Point a, rep::Point b) override { Nimm(a), Nimm(b), ++linien; }
  // Polylines and polygons only widen the covered area; they are not counted in `linien`, which
  // stands for DrawLine calls alone.
  void DrawPolyline(const std::vector<rep::Point>& p) override {
    for (auto x : p) Nimm(x);
  }
  void DrawPolygon(const std::vector<rep::Point>& p) override {
    for (auto x : p) Nimm(x);
  }
  void DrawRectangle(const rep::Rect& r) override {
    Nimm({r.left, r.top});
    Nimm({r.right, r.bottom});
    rechtecke.push_back(r);
  }
  void DrawEllipse(const rep::Rect& r) override { Nimm({r.left, r.top}), Nimm({r.right, r.bottom}); }
  // The text is copied because a string_view need not outlive the call. Texts and alignments grow
  // together, so equal indexes belong to the same call. Only the anchor point enters the covered
  // area, not the width of the text.
  void DrawText(std::string_view t, rep::Point at, int align) override {
    Nimm(at);
    texte.emplace_back(t);
    ausrichtung.push_back(align);
  }
  // Fixed measures, 10 units per byte and 30 high, make layouts independent of installed fonts:
  // "oval" measures 40 wide.
  rep::TextExtent MeasureText(std::string_view t) override { return {double(t.size()) * 10, 30, 25, 5}; }
  void DrawImage(const rep::Image&, const rep::Rect& r) override { Nimm({r.left, r.top}); }
  void InvertRectangle(const rep::Rect& r) override { Nimm({r.left, r.top}), Nimm({r.right, r.bottom}); }

  void Nimm(rep::Point p) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  std::vector<rep::Rect> rechtecke;
  std::vector<std::string> texte;
  std::vector<int> ausrichtung;
  int linien = 0;
  rep::Font schrift;
  // The limits start inverted, so the first point sets both ends; if nothing is drawn, minX stays
  // above maxX.
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
};

using TeileTest = BerichtTest;

TEST_F(TeileTest, PlaceholdersAreFilledOnceEachInAnyLetterCase) {
  struct Fall {
    const char* anrede;
    const char* name;
    const char* text;
    const char* erwartet;
  };
  // The rows cover the special cases: letter case is ignored, "-" prints no salutation, an unknown
  // one such as "Dr." leaves the greeting empty, only the first occurrence of a placeholder is
  // filled, and "\r\n" turns into a blank and a newline.
  const Fall faelle[] = {
      {"Herr", "Klein", "@begruessung@", "Sehr geehrter Herr Klein"},
      {"Frau", "Schmitz", "@BEGRUESSUNG@!", "Sehr geehrte Frau Schmitz!"},
      {"Herr", "", "@BEGRUESSUNG@", "Sehr geehrter Damen und Herren"},
      {"-", "Klein", "@ANREDE@@ANREDENAME@", "Klein"},
      {"Dr.", "Klein", "@BEGRUESSUNG@.", "."},
      {"Herr", "Klein", "Nr. @PrjNr@ und @PRJNR@", "Nr. P-2026-017 und @PRJNR@"},
      {"Herr", "Klein", "Zeile 1\r\nZeile 2 @BEARBEITER@", "Zeile 1 \nZeile 2 Dipl.-Ing. Weber"},
  };
  CZenthorDoc doc;
  FuelleProjekt(doc);
  for (const Fall& f : faelle) {
    // Each row overwrites salutation and name; project number and editor stay as FuelleProjekt set
    // them.
    doc.m_Projekt.m_Anrede.m_strWert = f.anrede;
    doc.m_Projekt.m_EAnsprech.m_strWert = f.name;
    std::string text = f.text;
    CZntPrint::ReplacePlatzhalter(text, doc);
    EXPECT_EQ(text, f.erwartet) << f.text;
  }
  // the surface-temperature report knows only the first three
  std::string text = "@PRJNR@ @BEGRUESSUNG@";
  COFTDruck::ReplacePlatzhalter(text, doc);
  EXPECT_EQ(text, "P-2026-017 @BEGRUESSUNG@");
}

TEST_F(TeileTest, CrossSectionTextsByShape) {
  CZenthorDoc doc;
  doc.BuildStructure();
  ASSERT_GT(doc.m_arrSchorn.GetSize(), 0);
  CRohr& r = *doc.m_arrSchorn[0];
  // Diameter and both sides are filled together, so the shape number alone decides which of them
  // appear in the text.
  r.m_Dh.m_dWert = 0.2;
  r.m_a.m_dWert = 0.2;
  r.m_b.m_dWert = 0.3;
  // The expected text is built from the field's own formatting and unit, so the test does not
  // depend on the decimal separator in use.
  const std::string d = r.m_Dh.GetShortText() + " " + r.m_Dh.GetEinheitName();
  r.m_QForm.m_nWert = 0;
  EXPECT_EQ(CZntPrint::GetQuerschnittText(r), d + " (rund)");
  r.m_QForm.m_nWert = 2;
  EXPECT_EQ(CZntPrint::GetQuerschnittText(r),
            r.m_a.GetShortText() + " * " + r.m_b.GetShortText() + " " + r.m_a.GetEinheitName() + " (rechteckig)");
  // A shape number without a text gives an empty string, with no size or unit left over.
  r.m_QForm.m_nWert = 7;
  EXPECT_EQ(CZntPrint::GetQuerschnittText(r), "");
  EXPECT_EQ(CZntPrint::GetText(3), "oval");
  EXPECT_EQ(CZntPrint::GetText(4), "");
}

TEST_F(TeileTest, CallbackDrawsByExactNameAndLeavesTheSchematicToItsDrawer) {
  auto doc = EinfacheAnlage();
  rep::Job job;
  ProtokollCanvas c;
  rep::Notice n;
  n.job = &job;
  n.canvas = &c;
  n.rect = {200, 2810, 1900, 2870};
  // Deliberately different from the page the job reports: the footer is expected to print
  // job.CurrentPage(), not the page number of the notice.
  n.page = 7;

  // footer: rule, sender and project left, the page number plainly right
  n.name = "FUSS";
  EXPECT_EQ(CZntPrint::NotifyCallback(n, *doc), rep::NoticeAnswer::Handled);
  EXPECT_EQ(c.linien, 1);
  ASSERT_EQ(c.texte.size(), 2u);
  EXPECT_EQ(c.texte[0], "Ingenieurbüro Beispiel GmbH / Projekt : P-2026-017");
  EXPECT_EQ(c.texte[1], std::to_string(job.CurrentPage()));
  EXPECT_EQ(c.ausrichtung[1], rep::kAlignRight | rep::kAlignBottom);
  EXPECT_EQ(c.schrift.height, 40);

  // letter case counts; without a registered drawer the schematic stays empty
  c.texte.clear();
  n.name = "funktionSkizze";
  // Default tells the caller that the name was not dealt with; Handled below means it was, even if
  // nothing was drawn.
  EXPECT_EQ(CZntPrint::NotifyCallback(n, *doc), rep::NoticeAnswer::Default);
  n.name = "FunktionSkizze";
  EXPECT_EQ(CZntPrint::NotifyCallback(n, *doc), rep::NoticeAnswer::Handled);
  EXPECT_TRUE(c.rechtecke.empty());

  // with a drawer: the main result index, at least 0, and the picture only in memory
  std::vector<int> indizes;
  CReportZeichner z;
  // Notes the result index passed in and draws one rectangle, so a call can be recognised from
  // both the list and the canvas.
  z.schema = [&indizes](CZenthorDoc&, rep::Canvas& cv, const rep::Rect& r, int index) {
    indizes.push_back(index);
    cv.DrawRectangle(r);
  };
  // the metafile picture has a drawer of its own
  z.metafile = z.schema;
  // The drawer is process-wide and refers to the local `indizes`, so the former one is kept here
  // and put back before the test ends.
  const CReportZeichner alt = SetReportZeichner(z);
  EXPECT_EQ(CZntPrint::NotifyCallback(n, *doc), rep::NoticeAnswer::Handled);
  ASSERT_EQ(indizes.size(), 1u);
  EXPECT_EQ(indizes[0], std::max(0, doc->m_SKopf.GetHauptErgebnisIndex()));
  // The entries of the folder are counted before and after the picture is made; an equal count
  // shows that no file was written for it.
  const auto vorher = std::distance(std::filesystem::directory_iterator(dir_), {});
  n.name = "SkizzeMETA";
  CZntPrint::NotifyCallback(n, *doc);
  const rep::Value* v = job.FindVariable("SkizzeMETA");
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(bool(v->picture.drawing));
  // The variable holds a drawing function, not a finished picture. It runs only now, which is why
  // the list grows from one entry to two here and not during the callback.
  v->picture.drawing(c, {0, 0, 100, 100});
  EXPECT_EQ(indizes.size(), 2u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), vorher);
  SetReportZeichner(alt);

  // the watermark has no picture, whatever "Wasser" says
  n.name = "Watermark";
  const std::size_t r0 = c.rechtecke.size();
  EXPECT_EQ(CZntPrint::NotifyCallback(n, *doc), rep::NoticeAnswer::Handled);
  EXPECT_EQ(c.rechtecke.size(), r0);
  n.name = "Unbekannt";
  EXPECT_EQ(CZntPrint::NotifyCallback(n, *doc), rep::NoticeAnswer::Default);
}

TEST_F(TeileTest, RoomAirSketchFitsItsBox) {
  CLuftVerbund verbund;
  ProtokollCanvas breit;
  // 1700 units of width serve as the reference at full size; the returned height is compared with
  // LuftVerbundHoehe at the end.
  const double h = ZeichneLuftVerbund(verbund, breit, {200, 300, 1900, 2000});
  if (breit.rechtecke.empty()) GTEST_SKIP() << "the constructed network has no rooms";
  EXPECT_GT(h, 0);
  // one box per room of the pre-order, 75 units apart at full size
  ASSERT_GE(breit.rechtecke.size(), 2u);
  EXPECT_DOUBLE_EQ(breit.rechtecke[1].top - breit.rechtecke[0].top, 75);
  // Every room box comes with one text, so both lists must have the same length.
  EXPECT_EQ(breit.rechtecke.size(), breit.texte.size());
  // a narrow box scales the whole sketch down and nothing leaves it
  ProtokollCanvas schmal;
  // Only 150 units wide, so the sketch has to shrink; the height is left ample, which makes the
  // width the limit.
  const rep::Rect box{100, 100, 250, 2000};
  ZeichneLuftVerbund(verbund, schmal, box);
  // The small tolerance allows for rounding in the scaled coordinates.
  EXPECT_GE(schmal.minX, box.left - 1e-6);
  EXPECT_LE(schmal.maxX, box.right + 1e-6);
  EXPECT_LT(schmal.rechtecke[0].Width(), breit.rechtecke[0].Width());
  // At a width of 1e6 nothing needs scaling, so the same height as in the 1700 wide box shows that
  // that one was drawn at full size too.
  EXPECT_NEAR(LuftVerbundHoehe(verbund, 1e6), h, 1e-6);
}

TEST_F(TeileTest, SurfaceTemperatureReportExports) {
  auto doc = EinfacheAnlage();
  COberflTemp& check = doc->m_OberflTemp;
  check.m_dTe = 180.0;
  check.m_dTu = 20.0;
  check.m_dAlphaI = 20.0;
  check.m_dAlphaA = 8.0;
  check.m_dR1 = 0.05;
  check.m_dR2 = 0.8;
  check.m_dR3 = 0.2;
  check.m_dTo = 33.0;
  check.m_strBemerkung = "Prüfung der Wand zum Schlafzimmer.";
  // The remark is set in the document as well as in the check, and its text is then expected in
  // the report.
  doc->m_Bemerkung.m_strWert = check.m_strBemerkung;
  COFTDruck druck;
  ASSERT_EQ(druck.Drucken(0, *doc, check, "PDF", "oft.pdf", dir_), 0) << meldungen_;
  ASSERT_FALSE(druck.Ausgabedateien().empty());
  if (HaveTool("pdftotext")) {
    const std::string text = PdfText(Path("oft.pdf"));
    for (const char* t : {"Nachweis der Oberflächentemperatur", "Prüfung der Wand zum Schlafzimmer.",
                          "Ort der Oberflächentemperatur", "Projekt : P-2026-017"}) {
      EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    }
  }
  // a missing form is reported, nothing is written
  Setze("Formular1_OFT", "fehlt.LST");
  // A fresh object, so the error text read below can only come from this run.
  COFTDruck zweiter;
  EXPECT_LT(zweiter.Drucken(0, *doc, check, "PDF", "oft2.pdf", dir_), 0);
  EXPECT_NE(zweiter.LetzterFehler().find("LlPrintStart"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Path("oft2.pdf")));
}

TEST_F(TeileTest, SurfaceDiagramStaysInsideAndSurvivesEmptyChecks) {
  COberflTemp check;
  ProtokollCanvas leer;
  ZeichneOberflaechenDiagramm(check, leer, {0, 0, 800, 580});  // all zero: no division by zero
  check.m_dTe = 200;
  check.m_dTu = 15;
  check.m_dAlphaI = 25;
  check.m_dAlphaA = 8;
  check.m_dR1 = 0.1;
  check.m_dR2 = 1.0;
  check.m_dR3 = 0.3;
  // A new canvas, because the limits recorded by the first drawing would otherwise mix into this
  // check.
  ProtokollCanvas c;
  const rep::Rect r{100, 200, 900, 780};
  ZeichneOberflaechenDiagramm(check, c, r);
  EXPECT_GE(c.minY, r.top);
  // Up to 60 units below the rectangle are accepted, here y up to 840 for a bottom of 780; the
  // other three sides are exact limits.
  EXPECT_LE(c.maxY, r.bottom + 60);
  EXPECT_GE(c.minX, r.left);
  EXPECT_LE(c.maxX, r.right);
}

}  // namespace
}  // namespace report_test_cases
