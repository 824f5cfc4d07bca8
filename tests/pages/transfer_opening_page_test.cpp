// The transfer-opening page of an air-flue chimney section of the multiple sample: the shape's
// fields, and the opening of the section's working copy, which Cancel leaves behind and the
// section's take-over writes back with the modified mark.
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <memory>

#include "calc/chimney_section.h"
#include "calc/transfer_opening.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "pages/dlg_ueber_stroem.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"

using namespace qkcmd;

namespace {

// Drives the transfer-opening page through the master dialog of a real document and compares what
// the page edits with what the document holds. SetUp gives the sample's first section an opening
// with known values, and Seite selects that section and finds its page. The tests then change
// shape or fields on the page and read the result through abschnitt_, which points into the
// document, or through Oeffnung, which gives the object the page edits. The screenshot test does
// without the master.
class UeberStroemTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    register_ = StandardSeitenRegister();
    const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
    // Without overwrite_existing, copy_file throws when a copy is already there.
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                               std::filesystem::copy_options::overwrite_existing);
    view_ = OeffneAnsicht(pfad, false);
    ASSERT_NE(view_, nullptr);
    master_ = ErzeugeMasterDialog(view_, view_->GetDocument(), register_, [](int) {});
    // A fatal failure here skips the test body but not TearDown, which copes because resetting an
    // empty pointer does nothing.
    ASSERT_GT(Doc().m_arrSchorn.GetSize(), 0);
    abschnitt_ = Doc().m_arrSchorn.Get(0);
    abschnitt_->ErzeugeUeberStroem();
    abschnitt_->m_pUeberStroem->m_QForm.m_nWert = 2;
    abschnitt_->m_pUeberStroem->m_a.m_dWert = 0.12;
    abschnitt_->m_pUeberStroem->m_b.m_dWert = 0.2;
    // Gives the flag a known start, so that IsModified later tells only what the page and the
    // master did.
    Doc().SetModifiedFlag(false);
  }
  void TearDown() override {
    master_.reset();
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  CZenthorDoc& Doc() { return view_->GetDocument(); }
  CZntMasterDLG& Master() { return *MasterDialogVon(master_.get()); }
  // Returns nullptr when no page of the section has the type, so callers assert on the result
  // before using it.
  CDlgUeberStroem* Seite() {
    EXPECT_TRUE(Master().SelectModul(abschnitt_));
    guitest::Verarbeite();
    for (int i = 0; i < Master().SeitenAnzahl(); ++i)
      if (auto* s = dynamic_cast<CDlgUeberStroem*>(Master().Seite(i))) return s;
    return nullptr;
  }
  static CUeberStroem& Oeffnung(CDlgUeberStroem& s) { return *dynamic_cast<CUeberStroem*>(s.Daten()); }
  // The assertion ends only this helper; the calling test runs on after a missing control.
  void Tippe(CDlgUeberStroem& s, int id, const char* text) {
    auto* e = dynamic_cast<wxTextCtrl*>(s.FindWindow(id));
    ASSERT_NE(e, nullptr);
    e->SetValue(text);
    // SetValue leaves a wxTextCtrl unmodified, so the mark a user's typing would set is made by
    // hand.
    e->MarkDirty();
    s.UpdateData(1);
  }

  std::unique_ptr<CRechenfenster> fenster_;
  CSeitenRegister register_;
  CZenthorView* view_ = nullptr;
  std::unique_ptr<hauptansicht::CMasterSteuerung> master_;
  CSchorn* abschnitt_ = nullptr;
};

}  // namespace

TEST_F(UeberStroemTest, ShapeShowsItsFields) {
  CDlgUeberStroem* s = Seite();
  ASSERT_NE(s, nullptr);
  CUeberStroem& u = Oeffnung(*s);
  EXPECT_NE(&u, abschnitt_->m_pUeberStroem.get()) << "the page edits the working copy's opening";
  // Shape 2 stands at both ends, so the second width is seen shown, hidden twice and shown again.
  const struct {
    int form;
    std::string label;
    bool zweite;
  } faelle[] = {{2, "lichte Weite &1", true},
                {0, "&Durchmesser", false},
                {1, "lichte We&ite", false},
                {2, "lichte Weite &1", true}};
  for (const auto& f : faelle) {
    s->WaehleForm(f.form);
    EXPECT_EQ(u.m_QForm.m_nWert, f.form);
    EXPECT_EQ(s->FindWindow(1078)->GetLabel().utf8_string(), f.label) << f.form;
    EXPECT_EQ(s->FindWindow(1194)->IsShown(), f.zweite) << f.form;
    EXPECT_EQ(s->FindWindow(1079)->IsShown(), f.zweite) << f.form;
    EXPECT_TRUE(s->FindWindow(1726)->IsShown());
    EXPECT_EQ(s->Felder().IstGebunden(&u.m_b), f.zweite) << "the second width is checked only when shown";
  }
  // A second width out of its limits is no fault while the shape is round.
  s->WaehleForm(0);
  u.m_b.m_dWert = 5.0;
  // With shape 0 the second width is not bound, so its 5.0 is not checked and the result stays 1.
  EXPECT_EQ(s->Felder().ValidateAll(), 1);
  // The spin control steps the first width by a centimetre within its limits.
  u.m_a.m_dWert = 0.12;
  s->UpdateData(0);
  s->Schritt(1);
  EXPECT_NEAR(u.m_a.m_dWert, 0.13, 1e-12);
  u.m_a.m_dWert = u.m_a.m_dMax;
  s->Schritt(1);
  EXPECT_DOUBLE_EQ(u.m_a.m_dWert, u.m_a.m_dMax);
}

TEST_F(UeberStroemTest, CancelLeavesTheDocumentsOpening) {
  CDlgUeberStroem* s = Seite();
  ASSERT_NE(s, nullptr);
  Tippe(*s, 1195, "2.5");
  s->WaehleForm(0);
  wxCommandEvent abbruch(wxEVT_BUTTON, wxID_CANCEL);
  Master().ProcessWindowEvent(abbruch);
  guitest::Verarbeite();
  // The page went to shape 0, yet the section still has the 2 from SetUp.
  EXPECT_EQ(abschnitt_->m_pUeberStroem->m_QForm.m_nWert, 2);
  EXPECT_NE(abschnitt_->m_pUeberStroem->m_Zeta.m_dWert, 2.5);
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(UeberStroemTest, AChangeIsTakenOverAndMarksTheDocument) {
  CDlgUeberStroem* s = Seite();
  ASSERT_NE(s, nullptr);
  Tippe(*s, 1195, "2.5");
  // Opening another module makes the master leave the section, and this takes the working copy
  // over; before it, the 2.5 is only in the copy.
  ASSERT_TRUE(Master().OeffneModul(ID_GRUNDDATEN));
  guitest::Verarbeite();
  EXPECT_DOUBLE_EQ(abschnitt_->m_pUeberStroem->m_Zeta.m_dWert, 2.5);
  EXPECT_TRUE(Doc().IsModified());
}

// The page as the section's pages show it, in a frame of its own.
TEST_F(UeberStroemTest, Screenshot) {
  auto* rahmen = new wxFrame(app_->MainFrame(), wxID_ANY, "Überströmöffnung", wxPoint(0, 0), wxSize(380, 250));
  auto* s = new CDlgUeberStroem(abschnitt_->m_pUeberStroem.get());
  ASSERT_TRUE(s->Create(rahmen, "UeberStroem"));
  rahmen->Show();
  s->SetSize(rahmen->GetClientSize());
  s->Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(*s, "page_transfer_opening").empty());
  rahmen->Destroy();  // with the page, its child
  // Destroy on a frame only schedules the deletion, so events are handled once more to carry it
  // out before TearDown.
  guitest::Verarbeite();
}
