// The secondary-air device page and its "Lage" page on the sample documents given a device: the
// places offered, manufacturer and type from the accessory table or typed freely, the range text
// and the suitability warning, the groups that propose a1 and a2 (and the free entry that leaves
// them to the user), the curve, the "Lage" item that follows the module after the device, and the
// take-over of the divided run.
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/installation_structure.h"
#include "calc/pipe.h"
#include "calc/secondary_air.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "foundation/ui_hooks.h"
#include "pages/appliance_curves_page.h"
#include "pages/dlg_nlv.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "shell/core/diagram_curves.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/combo_box.h"
#include "uilib/parsed_edit.h"

using namespace qkcmd;

namespace {

class NebenLuftTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    register_ = StandardSeitenRegister();
    vorher_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
      meldungen_.push_back(text);
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(vorher_);
    master_.reset();
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  // Opens `pfad` with a secondary-air device at `ort`.
  void Oeffne(const std::string& pfad, short ort) {
    view_ = OeffneAnsicht(pfad, false);
    ASSERT_NE(view_, nullptr);
    Doc().m_AufBau.m_Nebenluft.m_nWert = 1;
    Doc().m_AufBau.m_NebenluftOrt.m_nWert = ort;
    Doc().m_NebenLuft.m_pAufBau = &Doc().m_AufBau;
  }
  // Opens the single sample given a second chimney section, with the device at a place that
  // divides a run of two sections; -1 when there is none.
  int OrtMitZweiAbschnitten() {
    Oeffne(beispiel_, 0);
    CAufBauE neu(Doc().m_AufBau);
    neu.m_AbsSchorn.m_nWert = 1;
    Doc().ApplyChangedData(neu, 1, true);
    Doc().m_NebenLuft.m_pAufBau = &Doc().m_AufBau;
    for (short ort : {5, 1})
      if (Modul(55, ort) != nullptr && Modul(56, ort) != nullptr) {
        Doc().m_AufBau.m_NebenluftOrt.m_nWert = ort;
        return ort;
      }
    return -1;
  }
  CZenthorDoc& Doc() { return view_->GetDocument(); }
  CZntMasterDLG& Master() { return *MasterDialogVon(master_.get()); }
  CDlgNLV* Seite() {
    master_ = ErzeugeMasterDialog(view_, Doc(), register_, [](int) {});
    EXPECT_TRUE(Master().SelectModul(&Doc().m_NebenLuft));
    Master().Zeige(true);
    guitest::Verarbeite();
    auto* s = dynamic_cast<CDlgNLV*>(Master().Seite(0));
    EXPECT_NE(s, nullptr);
    return s;
  }
  void Schliesse() {
    master_.reset();
    guitest::Verarbeite();
  }
  static CNebenLuft& Kopie(CDlgNLV& s) { return *dynamic_cast<CNebenLuft*>(s.Daten()); }
  static std::vector<std::intptr_t> Orte(CDlgNLV& s) {
    std::vector<std::intptr_t> orte;
    auto* c = dynamic_cast<wxChoice*>(s.FindWindow(1217));
    for (unsigned i = 0; c != nullptr && i < c->GetCount(); ++i)
      orte.push_back(reinterpret_cast<std::intptr_t>(c->GetClientData(i)));
    return orte;
  }
  static int Index(CDlgNLV& s, int ort) {
    const auto orte = Orte(s);
    return static_cast<int>(std::find(orte.begin(), orte.end(), ort) - orte.begin());
  }
  static int Eintrag(CMyComboBox& k, const std::string& text) {
    for (int i = 0; i < k.Anzahl(); ++i)
      if (k.GetLBText(i) == text) return i;
    return -1;
  }
  static std::string Text(CDlgNLV& s, int id) { return s.FindWindow(id)->GetLabel().utf8_string(); }
  int LageEintraege() {
    wxTreeCtrl& baum = Master().Baum();
    int n = 0;
    wxTreeItemIdValue c;
    for (wxTreeItemId k = baum.GetFirstChild(Master().ModulEintrag(), c); k.IsOk();
         k = baum.GetNextChild(Master().ModulEintrag(), c))
      if (baum.GetItemText(k).utf8_string() == "Lage") ++n;
    return n;
  }
  CRohr* Modul(int query, int ort) {
    return dynamic_cast<CRohr*>(reinterpret_cast<CModul*>(Doc().QueryFact(query, ort, 0)));
  }

  std::unique_ptr<CRechenfenster> fenster_;
  CSeitenRegister register_;
  CZenthorView* view_ = nullptr;
  std::unique_ptr<hauptansicht::CMasterSteuerung> master_;
  MessageBoxHandler vorher_;
  std::vector<std::string> meldungen_;
};

}  // namespace

// The places follow the installation's connecting-piece and chimney choices; the entries carry
// their place numbers, so list index and place differ once one is left out.
TEST_F(NebenLuftTest, PlacesFollowTheInstallation) {
  Oeffne(beispiel_, 4);
  const struct {
    short verb, schorn;
    std::vector<std::intptr_t> orte;
  } faelle[] = {{2, 2, {0, 1, 2, 3, 4, 5, 6}}, {1, 1, {0, 1, 3, 4, 5}}, {0, 2, {0, 1, 3, 4, 5, 6}}};
  for (const auto& f : faelle) {
    Doc().m_AufBau.m_AbsVerb.m_nWert = f.verb;
    Doc().m_AufBau.m_AbsSchorn.m_nWert = f.schorn;
    CDlgNLV* s = Seite();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Orte(*s), f.orte) << f.verb << "/" << f.schorn;
    auto* c = dynamic_cast<wxChoice*>(s->FindWindow(1217));
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(c->GetClientData(static_cast<unsigned>(c->GetSelection()))), 4)
        << "the stored place is selected";
    Schliesse();
  }
}

// "freie Eingabe" types the type; a product from the table shows its range and warns of a group
// outside it; groups 1 to 6 propose a1 and a2 and lock them, the free entry opens them; the curve
// follows.
TEST_F(NebenLuftTest, ProductGroupsAndCurve) {
  Oeffne(beispiel_, 4);
  Doc().m_NebenLuft.m_Gruppe.m_nWert = 2;
  Doc().m_NebenLuft.fnWechselEingabe(&Doc().m_NebenLuft.m_Gruppe);
  CDlgNLV* s = Seite();
  ASSERT_NE(s, nullptr);
  CNebenLuft& n = Kopie(*s);
  auto* h = dynamic_cast<CMyComboBox*>(s->FindWindow(1215));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->GetLBText(0), "freie Eingabe");
  EXPECT_EQ(Eintrag(*h, "Schalltec Akustik GmbH"), -1) << "only secondary-air devices";
  s->WaehleHersteller(0);
  EXPECT_TRUE(s->FindWindow(2216)->IsShown());
  EXPECT_FALSE(s->FindWindow(1216)->IsShown());
  EXPECT_EQ(Text(*s, 1291), "");

  const int marx = Eintrag(*h, "Nebenluft Regeltechnik Marx");
  ASSERT_GT(marx, 0);
  s->WaehleHersteller(marx);
  auto* typ = dynamic_cast<CMyComboBox*>(s->FindWindow(1216));
  ASSERT_NE(typ, nullptr);
  EXPECT_TRUE(typ->IsShown());
  EXPECT_EQ(typ->Anzahl(), 3);
  const int nl2 = Eintrag(*typ, "NL 2 Nebenluftvorrichtung");
  ASSERT_GE(nl2, 0);
  meldungen_.clear();
  s->WaehleTyp(nl2);
  EXPECT_EQ(Text(*s, 1291), "Einsatzbereich gewählter NLV: Gruppe 3 bis 6.");
  EXPECT_TRUE(meldungen_.empty()) << "group 3 suits";
  EXPECT_EQ(n.m_Typ.m_strWert, "NL 2 Nebenluftvorrichtung");
  EXPECT_EQ(n.m_Hersteller.m_strWert, "Nebenluft Regeltechnik Marx");

  s->WaehleGruppe(0);
  ASSERT_EQ(meldungen_.size(), 1u) << "group 1 lies below the product's range";
  EXPECT_NE(meldungen_[0].find("nicht geeignet"), std::string::npos);
  EXPECT_EQ(n.m_Gruppe.m_nWert, 0) << "the group stays chosen";
  EXPECT_DOUBLE_EQ(n.m_A1.m_dWert, 400.0);
  EXPECT_DOUBLE_EQ(n.m_A2.m_dWert, 120000.0);
  EXPECT_FALSE(s->FindWindow(1102)->IsEnabled());
  EXPECT_FALSE(s->FindWindow(1103)->IsEnabled());
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(s->FindWindow(1102))->GetValue().utf8_string().substr(0, 3), "400");
  ASSERT_NE(s->Diagramm(), nullptr);
  auto* d = dynamic_cast<CWndDiagKennlinie_NLV*>(&s->Diagramm()->Diagramm());
  ASSERT_NE(d, nullptr);
  EXPECT_DOUBLE_EQ(d->m_dA1, 400.0);
  EXPECT_DOUBLE_EQ(d->m_dA2, 120000.0);

  s->WaehleGruppe(6);
  EXPECT_TRUE(s->FindWindow(1102)->IsEnabled());
  EXPECT_TRUE(s->FindWindow(1103)->IsEnabled());
  EXPECT_EQ(n.m_A1.m_nStatus, CWerte::STATUS_BENUTZER);
  EXPECT_DOUBLE_EQ(n.m_A1.m_dWert, 400.0) << "free input starts from the values there";

  // Leaving the module takes the copy over.
  ASSERT_TRUE(Master().OeffneModul(ID_GRUNDDATEN));
  guitest::Verarbeite();
  EXPECT_EQ(Doc().m_NebenLuft.m_Typ.m_strWert, "NL 2 Nebenluftvorrichtung");
  EXPECT_EQ(Doc().m_NebenLuft.m_Gruppe.m_nWert, 6);
}

// The recommendation comes from the module at the stored place, and a device never given a group
// starts with it; F3 on the group brings it back.
TEST_F(NebenLuftTest, RecommendedGroup) {
  Oeffne(beispiel_, 3);
  Doc().m_NebenLuft.m_Gruppe.m_nWert = -1;
  const int g = Doc().m_NebenLuft.BestimmeGroesse(3);
  ASSERT_GE(g, 0) << "the sample has a chimney section";
  CDlgNLV* s = Seite();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Text(*s, 1290), "Nach DIN4795 NLV-Gruppe " + std::to_string(g + 1) + " empfohlen.");
  EXPECT_EQ(Kopie(*s).m_Gruppe.m_nWert, g);
  EXPECT_EQ(dynamic_cast<wxChoice*>(s->FindWindow(1100))->GetSelection(), g);
  s->WaehleGruppe(6);
  s->SchlageGruppeVor();
  EXPECT_EQ(Kopie(*s).m_Gruppe.m_nWert, g);
  EXPECT_FALSE(s->FindWindow(1102)->IsEnabled());
  // Another place and a freely typed type are taken over when the module is left.
  s->WaehleOrt(Index(*s, 4));
  s->WaehleHersteller(0);
  dynamic_cast<wxTextCtrl*>(s->FindWindow(2216))->ChangeValue("Eigenbau 7");
  ASSERT_TRUE(Master().OeffneModul(ID_GRUNDDATEN));
  guitest::Verarbeite();
  EXPECT_EQ(Doc().m_AufBau.m_NebenluftOrt.m_nWert, 4);
  EXPECT_EQ(Doc().m_NebenLuft.m_Gruppe.m_nWert, g);
  EXPECT_EQ(Doc().m_NebenLuft.m_Typ.m_strWert, "Eigenbau 7");
}

// A dividing place whose module after the device was never edited shows no "Lage"; once edited it
// does, and leaving the module writes the divided run into both modules, the one after first made
// a copy of the one before when it was not complete.
TEST_F(NebenLuftTest, LageFollowsTheModuleAfterIt) {
  const int ort = OrtMitZweiAbschnitten();
  ASSERT_GE(ort, 0) << "no run of two sections";
  CRohr* vorher = Modul(55, ort);
  CRohr* nachher = Modul(56, ort);
  nachher->m_nEingabeStatus = 0;
  CDlgNLV* s = Seite();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(LageEintraege(), 0) << "a run never edited after the device is not divided";
  nachher->m_nEingabeStatus = 2;
  vorher->m_nEingabeStatus = 1;
  const double dhVorher = vorher->m_Dh.m_dWert;
  nachher->m_Dh.m_dWert = dhVorher + 0.05;
  s->WaehleOrt(Index(*s, ort));
  EXPECT_EQ(LageEintraege(), 1);
  s->WaehleOrt(Index(*s, ort));
  EXPECT_EQ(LageEintraege(), 1) << "added once";
  auto* lage = dynamic_cast<CDlgNLVLage*>(Master().Seite(1));
  ASSERT_NE(lage, nullptr);
  EXPECT_EQ(lage->m_nModus, CDlgSplittRohr::NEBENLUFT);
  EXPECT_EQ(lage->m_bSchornstein, ort == 5);
  const double gesamt = lage->m_dGesamtL;
  EXPECT_DOUBLE_EQ(gesamt, vorher->m_L.m_dWert + nachher->m_L.m_dWert);
  ASSERT_GT(gesamt, 0.0);
  lage->m_L1.m_dWert = gesamt / 4;
  lage->m_L2.m_dWert = gesamt - gesamt / 4;
  lage->UpdateData(0);
  // A place outside a run removes the item again; choosing the run's place brings it back.
  s->WaehleOrt(Index(*s, 3));
  EXPECT_EQ(LageEintraege(), 0);
  s->WaehleOrt(Index(*s, ort));
  EXPECT_EQ(LageEintraege(), 1);
  lage->m_L1.m_dWert = gesamt / 4;
  lage->m_L2.m_dWert = gesamt - gesamt / 4;
  lage->UpdateData(0);
  Doc().SetModifiedFlag(false);
  ASSERT_TRUE(Master().OeffneModul(ID_GRUNDDATEN));
  guitest::Verarbeite();
  vorher = Modul(55, ort);
  nachher = Modul(56, ort);
  ASSERT_NE(nachher, nullptr);
  EXPECT_NEAR(vorher->m_L.m_dWert, gesamt / 4, 1e-9);
  EXPECT_NEAR(nachher->m_L.m_dWert, gesamt - gesamt / 4, 1e-9);
  EXPECT_DOUBLE_EQ(nachher->m_Dh.m_dWert, dhVorher) << "the module after took the one before";
  EXPECT_TRUE(Doc().IsModified());
}

TEST_F(NebenLuftTest, Screenshots) {
  const int ort = OrtMitZweiAbschnitten();
  ASSERT_GE(ort, 0) << "no run of two sections";
  if (CRohr* nachher = Modul(56, ort)) nachher->m_nEingabeStatus = 1;
  Doc().m_NebenLuft.m_Gruppe.m_nWert = 2;
  Doc().m_NebenLuft.fnWechselEingabe(&Doc().m_NebenLuft.m_Gruppe);
  CDlgNLV* s = Seite();
  ASSERT_NE(s, nullptr);
  Master().Move(0, 0);
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(Master(), "page_secondary_air").empty());
  wxTreeCtrl& baum = Master().Baum();
  wxTreeItemIdValue c;
  for (wxTreeItemId k = baum.GetFirstChild(Master().ModulEintrag(), c); k.IsOk();
       k = baum.GetNextChild(Master().ModulEintrag(), c))
    if (baum.GetItemText(k).utf8_string() == "Lage") baum.SelectItem(k);
  guitest::Verarbeite();
  ASSERT_NE(dynamic_cast<CDlgNLVLage*>(Master().GezeigteSeite()), nullptr);
  EXPECT_FALSE(guitest::Bildschirmfoto(Master(), "page_secondary_air_position").empty());
}
