// The fan diagram in the calculation report: registered as the drawer of "Rauchsauger", so a
// report of an installation with a flue-gas fan carries it, also without windows.
#include <gtest/gtest.h>

#include "exchange/report_export.h"
#include "exchange/report_print_job.h"
#include "shell/core/diagram_curves.h"
#include "tests/exchange/report_tests/report_fixture.h"
#include "tests/support/recording_canvas.h"

namespace {

// The drawers a report uses are held globally and the tests replace them, so the fixture keeps the
// earlier set and puts it back afterwards.
class FanBericht : public report_test_cases::BerichtTest {
 protected:
  void SetUp() override {
    BerichtTest::SetUp();
    vorher_ = GetReportZeichner();
  }
  void TearDown() override {
    SetReportZeichner(vorher_);
    BerichtTest::TearDown();
  }
  static std::unique_ptr<CZenthorDoc> MitSauger() {
    auto doc = report_test_cases::EinfacheAnlage();
    CSauger& s = doc->m_Sauger;
    s.m_bAktiv = 1;
    s.m_nEingabeStatus = 1;
    s.m_nHerstellerNr = 9000;
    s.m_Hersteller.m_strWert = "Ventoria";
    s.m_Typ.m_strWert = "VX 250";
    s.m_V.m_dWert = 212.1;
    s.m_PZ.m_dWert = 87.05;
    s.m_T.m_dWert = 204.3;
    s.m_Rho.m_dWert = 0.753;
    s.m_VMin.m_dWert = 0;
    s.m_VMax.m_dWert = 712;
    // Highest power first. With these values the curve falls from 195.4 Pa at V = 0 to about 0 Pa
    // at m_VMax = 712, so it stays drawable over the whole range.
    s.m_Wert[0].m_dWert = -7.0957e-7;  // p(V) = A·V³ + B·V² + C·V + D
    s.m_Wert[1].m_dWert = 0.00042651;
    s.m_Wert[2].m_dWert = -0.21836;
    s.m_Wert[3].m_dWert = 195.4;
    s.m_nKlasse = 1;
    return doc;
  }
  CReportZeichner vorher_;
};

TEST_F(FanBericht, RegistrationKeepsTheOtherDrawersAndDrawsTheDocumentsFan) {
  CReportZeichner z;
  bool schema = false;
  // Stands for a drawer registered earlier, which the registration must leave in place. It refers
  // to a local of this test, so it must not be called once the body has ended; TearDown takes it
  // out again.
  z.schema = [&](CZenthorDoc&, plat::report::Canvas&, const plat::report::Rect&, int) { schema = true; };
  SetReportZeichner(z);
  RegistriereDiagrammZeichner();
  ASSERT_TRUE(GetReportZeichner().sauger);
  ASSERT_TRUE(GetReportZeichner().schema);
  auto doc = MitSauger();
  qktest::RecordingCanvas c;
  GetReportZeichner().sauger(*doc, c, {350, 1500, 1750, 2750});
  const std::vector<std::string> t = c.Texte();
  EXPECT_NE(std::find(t.begin(), t.end(), "Rauchgasmenge : 212.1 [m³/h]"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "Druck [Pa]"), t.end());
  // The x values of the recorded points must lie within the rectangle passed above, from 350 to
  // 1750; the slack of 1e-9 takes up rounding.
  for (const qktest::Aufruf& a : c.aufrufe) {
    for (const auto& p : a.punkte) {
      EXPECT_GE(p.x, 350 - 1e-9);
      EXPECT_LE(p.x, 1750 + 1e-9);
    }
  }
  EXPECT_FALSE(schema);
  // the chosen fan's curve is the module's: green, from VMin to VMax
  bool gruen = false;
  for (const qktest::Aufruf* a : c.Alle(qktest::Aufruf::Art::Polyline)) {
    // The colour singles out the chosen fan. Its full curve has 101 points, so a missing or
    // shortened one leaves gruen false.
    if (a->pen.colour == plat::report::Colour{0, 128, 0, 255}) gruen = a->punkte.size() == 101;
  }
  EXPECT_TRUE(gruen);
}

TEST_F(FanBericht, AHeadlessPdfOfAnInstallationWithAFanCarriesTheDiagram) {
  RegistriereDiagrammZeichner();
  auto doc = MitSauger();
  std::string fehler;
  ASSERT_EQ(ExportiereBericht(*doc, "PDF", Path("sauger.pdf"), &fehler, nullptr), 0) << fehler;
  // The export's return value is checked before this, so a machine without the tool still tests
  // that much.
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  const std::string text = PdfText(Path("sauger.pdf"));
  EXPECT_NE(text.find("Anlagencharakterristik"), std::string::npos) << text;
  EXPECT_NE(text.find("Abgasmenge [m³/h] x 1000"), std::string::npos);
  // without the fan, no diagram
  doc->m_Sauger.m_bAktiv = 0;
  // The drawer stays registered and the document is the same, so m_bAktiv alone decides that the
  // diagram's text is absent.
  ASSERT_EQ(ExportiereBericht(*doc, "PDF", Path("ohne.pdf"), &fehler, nullptr), 0) << fehler;
  EXPECT_EQ(PdfText(Path("ohne.pdf")).find("Anlagencharakterristik"), std::string::npos);
}

}  // namespace
