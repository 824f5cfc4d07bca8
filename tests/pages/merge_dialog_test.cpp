// The question before the document joins two pipe sections: its text per component and section,
// and the document's join that "&Ja" lets through and "&Nein" stops.
#include <wx/dialog.h>

#include <memory>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "document/calc_document.h"
#include "pages/dlg_zusamm_rohr.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"

namespace {

class ZusammTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);  // registers the document's questions
  }
  void TearDown() override {
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  std::unique_ptr<CRechenfenster> fenster_;
};

}  // namespace

TEST_F(ZusammTest, QuestionByComponentAndSection) {
  CDlgZusammRohr dlg(app_->MainFrame(), 1, 1);
  ASSERT_TRUE(dlg.Geladen());
  EXPECT_EQ(dlg.Skizze(), "IDB_ROHR_ZU_1");
  EXPECT_EQ(dlg.Frage().rfind("Sie haben das Hosenstück aus dem Schornstein entfernt.", 0), 0u);
  EXPECT_EQ(dlg.FindWindow(1479)->GetLabel().utf8_string().rfind("Sie haben das Hosenstück", 0), 0u);
  CDlgZusammRohr leer(app_->MainFrame(), 7, 0);
  EXPECT_TRUE(leer.Frage().empty());
  EXPECT_TRUE(leer.FindWindow(1479)->GetLabel().empty());
}

// Joining the second connecting piece into the first: "&Nein" keeps both, "&Ja" adds the second's
// length to the first, both after the question for a heat exchanger in a connecting piece.
TEST_F(ZusammTest, TheDocumentJoinsOnlyOnYes) {
  CZenthorView* view = OeffneAnsicht(beispiel_, false);
  ASSERT_NE(view, nullptr);
  CZenthorDoc& doc = view->GetDocument();
  CVerb bleibt, weg;
  bleibt.m_L.m_dWert = 2.0;
  weg.m_L.m_dWert = 1.5;
  int gefragt = 0;
  std::string frage;
  int antwort = wxID_CANCEL;
  guitest::CDialogAntwort dialoge([&](wxDialog& d) -> int {
    if (auto* z = dynamic_cast<CDlgZusammRohr*>(&d)) {
      ++gefragt;
      frage = z->Frage();
    }
    return antwort;
  });
  int anzahl = 1, geteilt = 1;
  EXPECT_EQ(doc.ZusammRohr(2, 0, &weg, &bleibt, &anzahl, &geteilt), 0);
  EXPECT_EQ(gefragt, 1);
  EXPECT_EQ(frage.rfind("Sie haben den Wärmetauscher aus dem Verbindungsstück entfernt.", 0), 0u);
  EXPECT_DOUBLE_EQ(bleibt.m_L.m_dWert, 2.0);
  EXPECT_EQ(anzahl, 1);
  antwort = wxID_OK;
  EXPECT_EQ(doc.ZusammRohr(2, 0, &weg, &bleibt, &anzahl, &geteilt), 1);
  EXPECT_EQ(gefragt, 2);
  EXPECT_DOUBLE_EQ(bleibt.m_L.m_dWert, 3.5);
  EXPECT_EQ(anzahl, 0);
  EXPECT_EQ(geteilt, 0);
}

TEST_F(ZusammTest, Screenshot) {
  CDlgZusammRohr dlg(app_->MainFrame(), 0, 1);
  ASSERT_TRUE(dlg.Geladen());
  dlg.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(dlg, "dialog_merge_sections").empty());
  dlg.Hide();
}
