// The input pages as a planner meets them: keys typed on the keyboard of a desktop (a window
// manager runs, so focus and stacking are a desktop's), nothing called on the windows. The test
// runs under openbox in a CTest entry of its own; without a window manager it has nothing to test.
//
// - On the opened sample: the connecting piece opened by its key in the main view, the geometry
//   page reached with "Weiter", a length typed, the module left by Ctrl+Enter: the document holds
//   the typed length; the calculation started by its key computes, and the report goes to a PDF.
// - A new calculation: the structure opened by its key and walked with "Weiter" page by page
//   through the set-up pages into the basic data.
#include <wx/uiaction.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calc/connecting_piece.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "exchange/report_print_job.h"
#include "pages/master_dialog.h"
#include "pages/page_base.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"

using namespace qkcmd;
using namespace std::chrono_literals;

namespace {

class PlanerGang : public ShellGuiTest {
 protected:
  void SetUp() override {
    if (std::getenv("QK_FENSTERVERWALTER") == nullptr) GTEST_SKIP() << "runs under a window manager only";
    ShellGuiTest::SetUp();
    ASSERT_TRUE(guitest::WarteBis([] { return guitest::FensterverwalterLaeuft(); })) << "no window manager";
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    vorher_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned typ) {
      meldungen_.push_back(text);
      return DefaultMessageBoxAnswer(typ);
    });
  }
  void TearDown() override {
    if (fenster_ == nullptr) return;
    // The pointer leaves the windows, so no later window of this run finds it resting on itself.
    const wxSize schirm = wxGetDisplaySize();
    tastatur_.MouseMove(schirm.GetWidth() - 1, schirm.GetHeight() - 1);
    SetMessageBoxHandler(vorher_);
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  // The view holds the keyboard focus, as after a click into it.
  bool FokusAufAnsicht(CZenthorView& v) {
    app_->MainFrame()->Raise();
    v.SetFocus();
    return guitest::WarteBis([&] { return wxWindow::FindFocus() == &v; }, 3000ms);
  }
  // The master dialog of the view, once a module command made it.
  static CZntMasterDLG* MasterVon(CZenthorView& v) {
    for (wxWindow* w : wxTopLevelWindows)
      if (auto* m = dynamic_cast<CZntMasterDLG*>(w); m != nullptr && m->GetParent() == &v) return m;
    for (wxWindow* w : wxTopLevelWindows)
      if (auto* m = dynamic_cast<CZntMasterDLG*>(w)) return m;
    return nullptr;
  }
  // Waits until the master shows page `seite` of a module and a field of that page has the focus.
  static bool SeiteMitFokus(CZntMasterDLG& m, int seite) {
    return guitest::WarteBis(
        [&] {
          CZntDialog* s = m.GezeigteSeite();
          wxWindow* fokus = wxWindow::FindFocus();
          return m.IsShown() && m.AktuelleSeite() == seite && s != nullptr && fokus != nullptr &&
                 s->IsDescendant(fokus);
        },
        5000ms);
  }
  void Tippe(const std::string& text) {
    for (char c : text) {
      tastatur_.Char(c);
      guitest::Verarbeite();
    }
  }

  std::unique_ptr<CRechenfenster> fenster_;
  MessageBoxHandler vorher_;
  std::vector<std::string> meldungen_;
  wxUIActionSimulator tastatur_;
};

}  // namespace

TEST_F(PlanerGang, SampleEditedCalculatedAndPrinted) {
  CZenthorView* v = OeffneAnsicht(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  ASSERT_GT(doc.m_arrVerb.GetSize(), 0);
  doc.SetModifiedFlag(false);
  ASSERT_TRUE(FokusAufAnsicht(*v));
  tastatur_.MouseMove(v->ClientToScreen(wxPoint(5, 5)));

  // "I" opens the connecting piece on its construction-type page; "Weiter" leads to its geometry.
  tastatur_.Char('i');
  ASSERT_TRUE(guitest::WarteBis([&] { return MasterVon(*v) != nullptr && MasterVon(*v)->IsShown(); }, 5000ms));
  CZntMasterDLG& m = *MasterVon(*v);
  ASSERT_TRUE(SeiteMitFokus(m, 0)) << "the construction-type page with the focus in a field";
  tastatur_.Char('w', wxMOD_ALT);
  ASSERT_TRUE(SeiteMitFokus(m, 1)) << "Alt+W walks to the geometry page; shown " << m.AktuelleSeite() << ", focus on "
                                   << (wxWindow::FindFocus()
                                           ? wxString(wxWindow::FindFocus()->GetClassInfo()->GetClassName())
                                           : wxString("nothing"))
                                   << " " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : 0);

  // The first field is the stretched length; its text is replaced by what the planner types.
  tastatur_.Char('a', wxMOD_CONTROL);
  Tippe("2.75");
  // Ctrl+Enter leaves the module towards the next one: the length is taken over.
  tastatur_.Char(WXK_RETURN, wxMOD_CONTROL);
  ASSERT_TRUE(guitest::WarteBis([&] { return doc.m_arrVerb.Get(0)->m_L.m_dWert == 2.75; }, 5000ms))
      << "the connecting piece's length is " << doc.m_arrVerb.Get(0)->m_L.m_dWert;
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.m_arrVerb.Get(0)->m_L.m_nStatus, CWerte::STATUS_BENUTZER);

  // Escape closes the master; "E" in the view calculates the changed installation.
  tastatur_.Char(WXK_ESCAPE);
  ASSERT_TRUE(guitest::WarteBis([&] { return !m.IsShown(); }, 5000ms));
  ASSERT_TRUE(FokusAufAnsicht(*v));
  tastatur_.Char('e');
  ASSERT_TRUE(guitest::WarteBis([&] { return doc.GetBerechnet() != 0; }, 30000ms)) << "the calculation ran";
  EXPECT_DOUBLE_EQ(doc.m_arrVerb.Get(0)->m_L.m_dWert, 2.75);

  // The report of the calculated installation as a PDF.
  const std::string pdf = prog_ + "/Planer.pdf";
  CZntPrint druck;
  ASSERT_EQ(druck.Print(CZntPrint::MODUS_EXPORT, doc, "PDF", pdf, ""), 0) << druck.LetzterFehler();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(apptest::ReadAll(pdf).substr(0, 5), "%PDF-");
  EXPECT_GT(druck.Seitenzahl(), 0);
  for (const std::string& t : meldungen_) ADD_FAILURE() << "unexpected message: " << t;
}

TEST_F(PlanerGang, NewCalculationWalksTheStructurePages) {
  CZenthorDoc* doc = app_->OnFileNew();
  ASSERT_NE(doc, nullptr);
  guitest::Verarbeite();
  CZenthorView* v = CZenthorView::AnsichtVon(doc);
  ASSERT_NE(v, nullptr);
  v->GetParent()->GetParent()->SetSize(1000, 750);
  ASSERT_TRUE(FokusAufAnsicht(*v));
  tastatur_.MouseMove(v->ClientToScreen(wxPoint(5, 5)));

  // "A" opens the structure; "Weiter" walks its pages and then the set-up pages, until the tree
  // stands on the basic data.
  tastatur_.Char('a');
  ASSERT_TRUE(guitest::WarteBis([&] { return MasterVon(*v) != nullptr && MasterVon(*v)->IsShown(); }, 5000ms));
  CZntMasterDLG& m = *MasterVon(*v);
  ASSERT_TRUE(SeiteMitFokus(m, 0));
  std::vector<int> vorlagen;
  for (int schritt = 0; schritt < 12 && m.GetModulCommand() == ID_AUFBAU; ++schritt) {
    CZntDialog* s = m.GezeigteSeite();
    ASSERT_NE(s, nullptr);
    vorlagen.push_back(s->TemplateId());
    const int seite = m.AktuelleSeite();
    tastatur_.Char('w', wxMOD_ALT);
    ASSERT_TRUE(
        guitest::WarteBis([&] { return m.AktuelleSeite() != seite || m.GetModulCommand() != ID_AUFBAU; }, 5000ms))
        << "Alt+W on page " << s->TemplateId();
    guitest::Verarbeite();
  }
  EXPECT_EQ(m.GetModulCommand(), ID_GRUNDDATEN) << "after the structure's pages the basic data";
  ASSERT_FALSE(vorlagen.empty());
  EXPECT_EQ(vorlagen.front(), 490) << "the structure page first";
  EXPECT_GE(vorlagen.size(), 3u) << "the set-up pages follow the structure page";
  EXPECT_FALSE(doc->IsMehrfach());
  EXPECT_GT(doc->m_arrSchorn.GetSize(), 0) << "the walk left a document that has built its modules";
  for (const std::string& t : meldungen_) ADD_FAILURE() << "unexpected message: " << t;
}
