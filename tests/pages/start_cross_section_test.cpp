// The start of a cross-section series: the recommended entry, the free list, OK and cancel, and
// the series of the multiple sample starting from the cross-section chosen in the dialog.
#include <wx/dialog.h>
#include <wx/listbox.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "calc/chimney_section.h"
#include "document/calc_document.h"
#include "foundation/database.h"
#include "foundation/tab_product_systems.h"
#include "pages/dlg_opti_querschnitt.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"

namespace {

class StartQuerschnittTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    innentab_ = (std::filesystem::path(prog_) / "INNEN_START.INI").string();
    std::ofstream(innentab_) << "[INNENTAB]\nO1=0.140x0.200\nO2=0x0.3\nO3=0.200x0.300\nO4=0.300x0.400\n";
  }
  void TearDown() override {
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  std::unique_ptr<CRechenfenster> fenster_;
  std::string innentab_;
};

}  // namespace

// A system without rows in the cross-section table offers the free list; 0.05 m² is first reached
// by 0.2 m x 0.3 m (0.06 m²), whose sides and Dh = 4A/U = 0.24 m OK hands on.
TEST_F(StartQuerschnittTest, RecommendedEntryAndOk) {
  CDlgOptiQuerschnitt dlg(app_->MainFrame(), 2, 99999, 0.05, nullptr, innentab_);
  ASSERT_TRUE(dlg.Geladen());
  ASSERT_EQ(dlg.Eintraege().size(), 3u) << "the entry without positive sides is skipped";
  EXPECT_EQ(dlg.Auswahl(), 1);
  dlg.SaveAndEnd();
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  EXPECT_DOUBLE_EQ(dlg.m_dA, 0.2);
  EXPECT_DOUBLE_EQ(dlg.m_dB, 0.3);
  EXPECT_NEAR(dlg.m_dDh, 0.24, 1e-12);
}

TEST_F(StartQuerschnittTest, AnAreaAboveEveryEntrySelectsNothingAndCancels) {
  CDlgOptiQuerschnitt dlg(app_->MainFrame(), 2, 99999, 1.0, nullptr, innentab_);
  ASSERT_TRUE(dlg.Geladen());
  EXPECT_EQ(dlg.Auswahl(), wxNOT_FOUND);
  dlg.SaveAndEnd();
  EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
}

TEST_F(StartQuerschnittTest, ASystemsRowsComeFromTheTable) {
  CTabQuerschn* q = theDatenbank.m_pQuerschn;
  ASSERT_NE(q, nullptr);
  ASSERT_TRUE(q->IsOpen());
  ASSERT_EQ(q->Top(), 0);
  const long system = q->m_SYSNR.Long();
  const int form = q->m_QFORM.Int();
  CDlgOptiQuerschnitt dlg(app_->MainFrame(), form, system, 0.0, nullptr, innentab_);
  ASSERT_FALSE(dlg.Eintraege().empty());
  EXPECT_EQ(dlg.Auswahl(), 0) << "no area required: the first entry";
  for (const auto& e : dlg.Eintraege()) EXPECT_GT(e.flaeche, 0.0) << e.text;
}

// The series of the multiple sample asks for its start; OK sets the chosen cross-section into the
// chimney sections, cancel stops the series.
TEST_F(StartQuerschnittTest, TheSeriesStartsFromTheChosenCrossSection) {
  const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
  std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                             std::filesystem::copy_options::overwrite_existing);
  CZenthorView* view = OeffneAnsicht(pfad, false);
  ASSERT_NE(view, nullptr);
  CZenthorDoc& doc = view->GetDocument();
  ASSERT_GT(doc.m_arrSchorn.GetSize(), 0);
  int gefragt = 0;
  int wahl = -1;
  double dh = 0, a = 0, b = 0;
  guitest::CDialogAntwort dialoge([&](wxDialog& d) -> int {
    auto* start = dynamic_cast<CDlgOptiQuerschnitt*>(&d);
    if (start == nullptr) return wxID_CANCEL;
    ++gefragt;
    if (wahl < 0) return wxID_CANCEL;
    start->Waehle(wahl);
    start->SaveAndEnd();
    dh = start->m_dDh;
    a = start->m_dA;
    b = start->m_dB;
    return start->GetReturnCode();
  });
  double d0 = 0, a0 = 0, b0 = 0;
  doc.m_bQuerschnittReihe = 1;
  EXPECT_EQ(doc.NaechsterQuerschnitt(&d0, &a0, &b0), 0);
  EXPECT_EQ(gefragt, 1);
  EXPECT_EQ(doc.m_bQuerschnittReihe, 0) << "cancelled, the series stops";
  wahl = 0;
  doc.m_bQuerschnittReihe = 1;
  d0 = a0 = b0 = 0;
  EXPECT_EQ(doc.NaechsterQuerschnitt(&d0, &a0, &b0), 1);
  EXPECT_EQ(gefragt, 2);
  EXPECT_GT(dh, 0.0);
  const CSchorn* s = doc.m_arrSchorn.Get(0);
  EXPECT_DOUBLE_EQ(s->m_a.m_dWert, a);
  EXPECT_DOUBLE_EQ(s->m_b.m_dWert, b);
}

TEST_F(StartQuerschnittTest, Screenshot) {
  CDlgOptiQuerschnitt dlg(app_->MainFrame(), 2, 99999, 0.05, nullptr, innentab_);
  ASSERT_TRUE(dlg.Geladen());
  dlg.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(dlg, "dialog_start_cross_section").empty());
  dlg.Hide();
}
