// The installation-room page of a single occupancy in the master dialog of the single sample:
// the supply kinds with their pressure, state word, field and picture, the duct's tree item, the
// roughness choice of the duct and the take-over of a duct room with faulty resistances.
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <filesystem>

#include "calc/installation_room.h"
#include "document/commands.h"
#include "document/project.h"
#include "pages/dlg_auf_raum.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

using namespace qkcmd;

namespace {

class RaumTest : public ShellGuiTest {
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
  CDlgAufRaum& Seite(int art) {
    view_ = OeffneAnsicht(beispiel_, false);
    view_->GetDocument().m_AufRaum.m_ZuluftArt.m_nWert = art;
    master_ = MasterDialogVon(view_->Steuerung().Master());
    EXPECT_NE(master_, nullptr);
    EXPECT_TRUE(master_->OeffneModul(ID_AUFSTELLRAUM));
    guitest::Verarbeite();
    auto* s = dynamic_cast<CDlgAufRaum*>(master_->GezeigteSeite());
    EXPECT_NE(s, nullptr);
    return *s;
  }
  int LeitungsEintraege() {
    wxTreeCtrl& baum = master_->Baum();
    int n = 0;
    wxTreeItemIdValue c;
    for (wxTreeItemId k = baum.GetFirstChild(master_->ModulEintrag(), c); k.IsOk();
         k = baum.GetNextChild(master_->ModulEintrag(), c))
      if (baum.GetItemText(k) == "Verbrennungsluftleitung") ++n;
    return n;
  }
  CAufRaum& Kopie(CDlgAufRaum& s) { return *dynamic_cast<CAufRaum*>(s.Daten()); }

  std::unique_ptr<CRechenfenster> fenster_;
  CZenthorView* view_ = nullptr;
  CZntMasterDLG* master_ = nullptr;
};

TEST_F(RaumTest, SupplyKindSetsPressureStateFieldAndPicture) {
  const struct {
    int art;
    double druck;
    unsigned short status;
    bool editierbar, sichtbar;
    int bild;
  } faelle[] = {{0, 3.0, 2, false, true, 60}, {1, 4.0, 2, false, true, 61}, {3, 0.0, 3, false, false, 62}};
  CDlgAufRaum& s = Seite(2);
  auto* druck = dynamic_cast<wxTextCtrl*>(s.FindWindow(1124));
  ASSERT_NE(druck, nullptr);
  EXPECT_TRUE(druck->IsEditable()) << "the pressure entered by hand";
  EXPECT_EQ(s.Bild(), 0);
  for (const auto& f : faelle) {
    druck->SetValue("17");
    druck->MarkDirty();
    s.WaehleArt(f.art);
    EXPECT_DOUBLE_EQ(Kopie(s).m_Foerderdruck.m_dWert, f.druck) << f.art;
    EXPECT_EQ(Kopie(s).m_Foerderdruck.m_nStatus, f.status) << f.art;
    EXPECT_EQ(druck->IsEditable(), f.editierbar) << f.art;
    EXPECT_EQ(druck->IsShown(), f.sichtbar) << f.art;
    EXPECT_EQ(s.Bild(), f.bild) << f.art;
    EXPECT_EQ(Kopie(s).m_ZuluftArt.m_nWert, f.art);
    const int knopf[] = {1121, 1122, 1123, 1126};
    EXPECT_TRUE(dynamic_cast<wxRadioButton*>(s.FindWindow(knopf[f.art]))->GetValue()) << f.art;
  }
  // Back to the entered pressure: the field takes input again and the value is the user's.
  s.WaehleArt(2);
  EXPECT_TRUE(druck->IsEditable());
  EXPECT_TRUE(druck->IsShown());
  EXPECT_EQ(Kopie(s).m_Foerderdruck.m_nStatus, CWerte::STATUS_BENUTZER);
}

TEST_F(RaumTest, TheDuctItemIsAddedOnceAndRemoved) {
  CDlgAufRaum& s = Seite(0);
  EXPECT_EQ(LeitungsEintraege(), 0);
  s.WaehleArt(3);
  EXPECT_EQ(LeitungsEintraege(), 1);
  s.WaehleArt(3);
  EXPECT_EQ(LeitungsEintraege(), 1) << "choosing the duct twice adds no second item";
  s.WaehleArt(1);
  EXPECT_EQ(LeitungsEintraege(), 0);
}

TEST_F(RaumTest, RoughnessChoiceAndFaultyDuctOnTakeOver) {
  CDlgAufRaum& s = Seite(3);
  s.m_RauhigkeitWahl = [] { return 0.0015; };
  SendeNachricht(&s, QUARNM_AUSWAHL, 0, reinterpret_cast<std::intptr_t>(&Kopie(s).m_Leitung.m_r));
  EXPECT_DOUBLE_EQ(Kopie(s).m_Leitung.m_r.m_dWert, 0.0015);
  s.m_RauhigkeitWahl = [] { return 0.0; };
  EXPECT_FALSE(s.RauhigkeitAuswahl());
  EXPECT_DOUBLE_EQ(Kopie(s).m_Leitung.m_r.m_dWert, 0.0015);
  Kopie(s).m_Leitung.m_Zeta.m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
  ASSERT_TRUE(master_->OeffneModul(ID_GRUNDDATEN));
  guitest::Verarbeite();
  const CAufRaum& raum = view_->GetDocument().m_AufRaum;
  EXPECT_EQ(raum.m_ZuluftArt.m_nWert, 3);
  EXPECT_EQ(raum.m_nEingabeStatus, CQUARNBase::EINGABE_FEHLER);
}

TEST_F(RaumTest, ScreenshotsOfTheKinds) {
  // Each kind as the page opens on it. The toolkit draws a radio button's check with a transition
  // whose progress a picture cannot wait for without sleeping; only the first kind, drawn as the
  // page first appears, is compared with its reference, the others are written to be looked at.
  const char* namen[] = {"page_room_opening", "page_room_network", "page_room_manual", "page_room_duct"};
  for (int art = 0; art < 4; ++art) {
    if (master_ != nullptr) {
      ASSERT_TRUE(master_->OeffneModul(ID_GRUNDDATEN));
      guitest::Verarbeite();
    }
    CDlgAufRaum& s = Seite(art);
    master_->Move(0, 0);
    guitest::Verarbeite();
    EXPECT_FALSE(guitest::Bildschirmfoto(s, namen[art], art == 0).empty());
  }
}

}  // namespace

namespace {
TEST_F(RaumTest, VisitingAModuleLeavesTheDocumentUnmodified) {
  const std::string mehrfach = prog_ + "/BeispielMehrfach.JX3";
  std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", mehrfach,
                             std::filesystem::copy_options::overwrite_existing);
  for (const std::string& pfad : {beispiel_, mehrfach})
    for (int befehl : {ID_PROJEKT, ID_GRUNDDATEN, ID_AUFSTELLRAUM}) {
      view_ = OeffneAnsicht(pfad, false);
      master_ = MasterDialogVon(view_->Steuerung().Master());
      ASSERT_TRUE(master_->OeffneModul(befehl));
      guitest::Verarbeite();
      view_->GetDocument().SetModifiedFlag(false);
      ASSERT_TRUE(master_->OeffneModul(befehl == ID_SCHORNSTEINKOPF ? ID_PROJEKT : ID_SCHORNSTEINKOPF));
      guitest::Verarbeite();
      EXPECT_FALSE(view_->GetDocument().IsModified()) << pfad << " " << befehl;
    }
}
}  // namespace
