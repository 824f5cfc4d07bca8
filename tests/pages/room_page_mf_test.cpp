// The rooms page of the multiple sample in its master dialog: one row per room group with its
// number and sort text, a row's change of kind, and the take-over into every room of the group.
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>

#include "calc/installation_room.h"
#include "document/commands.h"
#include "pages/core/room_rules_mf.h"
#include "pages/dlg_aufraum_mf.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"

using namespace qkcmd;

namespace {

class RaumMFTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
  }
  void TearDown() override {
    if (master_ != nullptr) master_->Hide();
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  CDlgAufraumMF_V2* Seite() {
    const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                               std::filesystem::copy_options::overwrite_existing);
    view_ = OeffneAnsicht(pfad, false);
    if (view_ == nullptr) return nullptr;
    doc_ = &view_->GetDocument();
    master_ = MasterDialogVon(view_->Steuerung().Master());
    if (master_ == nullptr || !master_->OeffneModul(ID_AUFSTELLRAUM)) return nullptr;
    guitest::Verarbeite();
    return dynamic_cast<CDlgAufraumMF_V2*>(master_->GezeigteSeite());
  }
  std::unique_ptr<CRechenfenster> fenster_;
  CZenthorView* view_ = nullptr;
  CZenthorDoc* doc_ = nullptr;
  CZntMasterDLG* master_ = nullptr;
};

}  // namespace

// One row per group of the sample's rooms, numbered and sorted by the group; a kind change in a
// row follows its proposal, and leaving the module gives the row's values to every room of the group.
TEST_F(RaumMFTest, RowsKindChangeAndTakeOver) {
  CDlgAufraumMF_V2* s = Seite();
  ASSERT_NE(s, nullptr);
  std::vector<const CAufRaum_MF*> raeume;
  for (int i = 0; i < doc_->m_arrAufRaumMF.GetSize(); ++i) raeume.push_back(doc_->m_arrAufRaumMF.Get(i));
  const auto reihen = pages::RaumReihenMF(raeume);
  ASSERT_FALSE(reihen.empty());
  ASSERT_EQ(s->Liste().GetCount(), static_cast<int>(reihen.size()));
  // The rows stand sorted by their sort texts; each shows its group's number.
  std::vector<std::string> erwartet, gezeigt;
  for (const auto& r : reihen) erwartet.push_back(r.nummer);
  std::string vorher;
  for (int i = 0; i < s->Liste().GetCount(); ++i) {
    CDlgAufraumLine* z = s->Zeile(i);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->GetSortText().size(), std::max<std::size_t>(3, z->Nummer().size()));
    EXPECT_LE(vorher, z->GetSortText());
    vorher = z->GetSortText();
    auto* nummer = dynamic_cast<wxTextCtrl*>(z->FindWindow(1767));
    ASSERT_NE(nummer, nullptr);
    EXPECT_EQ(nummer->GetValue().utf8_string(), z->Nummer());
    gezeigt.push_back(z->Nummer());
  }
  std::sort(erwartet.begin(), erwartet.end());
  std::sort(gezeigt.begin(), gezeigt.end());
  EXPECT_EQ(gezeigt, erwartet);
  // The first row edits the first room of its group.
  const pages::CRaumReiheMF* reihe0 = nullptr;
  for (const auto& r : reihen)
    if (r.nummer == s->Zeile(0)->Nummer()) reihe0 = &r;
  ASSERT_NE(reihe0, nullptr);
  CDlgAufraumLine* z = s->Zeile(0);
  const int neueArt = z->Raum().m_RaumArt.m_nWert == 1 ? 0 : 1;
  z->Raum().m_Foerderdruck.m_nStatus = CWerte::STATUS_VORSCHLAG;
  z->WaehleArt(neueArt);
  EXPECT_EQ(z->Raum().m_RaumArt.m_nWert, neueArt);
  EXPECT_DOUBLE_EQ(z->Raum().m_Exponent.m_dWert, neueArt == 1 ? 1.5 : 2.0);
  EXPECT_DOUBLE_EQ(z->Raum().m_Foerderdruck.m_dWert, neueArt == 1 ? 4.0 : 3.0);
  auto* druck = dynamic_cast<wxTextCtrl*>(z->FindWindow(1769));
  ASSERT_NE(druck, nullptr);
  EXPECT_NE(druck->GetValue().ToStdString().find(neueArt == 1 ? '4' : '3'), std::string::npos);
  // Leaving the module takes the page over.
  ASSERT_TRUE(master_->OeffneModul(ID_PROJEKT));
  guitest::Verarbeite();
  for (int i = reihe0->erster; i < reihe0->erster + reihe0->anzahl; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(doc_->m_arrAufRaumMF.Get(i)->m_RaumArt.m_nWert, neueArt);
    EXPECT_DOUBLE_EQ(doc_->m_arrAufRaumMF.Get(i)->m_Exponent.m_dWert, neueArt == 1 ? 1.5 : 2.0);
  }
  EXPECT_TRUE(doc_->IsModified());
}

TEST_F(RaumMFTest, Screenshot) {
  CDlgAufraumMF_V2* s = Seite();
  ASSERT_NE(s, nullptr);
  master_->Move(0, 0);
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(*master_, "master_rooms_multiple").empty());
}

TEST_F(RaumMFTest, KleinerBildschirm) {
  const wxRect schirm = wxDisplay(0u).GetGeometry();
  if (schirm.width >= 1024) GTEST_SKIP() << "a screen of 800 x 600 only";
  CDlgAufraumMF_V2* s = Seite();
  ASSERT_NE(s, nullptr);
  guitest::Verarbeite();
  const wxRect r = master_->GetScreenRect();
  EXPECT_LE(r.GetRight(), schirm.GetRight());
  EXPECT_LE(r.GetBottom(), schirm.GetBottom());
  EXPECT_FALSE(guitest::Bildschirmfoto(*master_, "master_rooms_multiple_800x600").empty());
}
