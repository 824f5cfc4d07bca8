// The heat-exchanger page and its "Lage" page on the single sample given a heat exchanger: the
// places offered, the part-load column, the connector shapes, the transition kinds, the
// connectors' cross-sections on accept and the "Lage" item that follows the module after it.
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "calc/heat_exchanger.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/pipe.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "pages/dlg_wtauscher.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/combo_box.h"
#include "uilib/parsed_edit.h"

using namespace qkcmd;

namespace {

// Opens the heat-exchanger module in a master dialog and checks its two pages against the document
// and the page's own data. The page is built from the document, so a test first stores the place,
// the connecting piece or the edit states there and then has the dialog made; after that it works
// through the page's selection methods and data. A new dialog replaces the one before, and
// references to its pages end with it. Tests on the multiple sample swap in another document and
// connect its structure again.
class WTauscherTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    register_ = StandardSeitenRegister();
    view_ = OeffneAnsicht(beispiel_, false);
    ASSERT_NE(view_, nullptr);
    // Place 2 is stored here because the place list is later expected to have it selected,
    // whichever places are offered.
    Doc().m_AufBau.m_WTauscher.m_nWert = 2;
    // The module points at the document's own structure, so both work on the same place value.
    Doc().m_pWTauscher->m_pAufBau = &Doc().m_AufBau;
  }
  void TearDown() override {
    // The master dialog was made on the view's document and is released while the windows are
    // still there.
    master_.reset();
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  CZenthorDoc& Doc() { return view_->GetDocument(); }
  CZntMasterDLG& Master() { return *MasterDialogVon(master_.get()); }
  // Each call makes a new dialog, and the returned reference is valid until master_ is reset or
  // replaced. The checks are EXPECT because an ASSERT returns without a value, which a function
  // returning a reference does not allow.
  CDlgWTauscher& Seite() {
    master_ = ErzeugeMasterDialog(view_, Doc(), register_, [](int) {});
    EXPECT_TRUE(Master().SelectModul(Doc().m_pWTauscher.get()));
    Master().Zeige(true);
    guitest::Verarbeite();
    auto* s = dynamic_cast<CDlgWTauscher*>(Master().Seite(0));
    EXPECT_NE(s, nullptr);
    return *s;
  }
  static CWTauscher& Kopie(CDlgWTauscher& s) { return *dynamic_cast<CWTauscher*>(s.Daten()); }
  // The place numbers are kept as integers in the client data of the items, in list order. Without
  // a choice control the result is empty.
  static std::vector<std::intptr_t> Orte(CDlgWTauscher& s) {
    std::vector<std::intptr_t> orte;
    auto* c = dynamic_cast<wxChoice*>(s.FindWindow(1217));
    for (unsigned i = 0; c != nullptr && i < c->GetCount(); ++i)
      orte.push_back(reinterpret_cast<std::intptr_t>(c->GetClientData(i)));
    return orte;
  }
  // Counts the direct children of the module's tree item by their exact label, so 0 means the item
  // is missing and 2 would show that it was added twice.
  int LageEintraege() {
    wxTreeCtrl& baum = Master().Baum();
    int n = 0;
    wxTreeItemIdValue c;
    for (wxTreeItemId k = baum.GetFirstChild(Master().ModulEintrag(), c); k.IsOk();
         k = baum.GetNextChild(Master().ModulEintrag(), c))
      if (baum.GetItemText(k).utf8_string() == "Lage Wärmetauscher") ++n;
    return n;
  }

  std::unique_ptr<CRechenfenster> fenster_;
  CSeitenRegister register_;
  CZenthorView* view_ = nullptr;
  std::unique_ptr<hauptansicht::CMasterSteuerung> master_;
};

}  // namespace

TEST_F(WTauscherTest, PlacesFollowTheConnectingPiece) {
  const struct {
    short verb;
    std::vector<std::intptr_t> orte;
  } faelle[] = {{0, {1, 2}}, {-1, {2}}};
  for (const auto& f : faelle) {
    Doc().m_AufBau.m_AbsVerb.m_nWert = f.verb;
    CDlgWTauscher& s = Seite();
    EXPECT_EQ(Orte(s), f.orte) << f.verb;
    auto* c = dynamic_cast<wxChoice*>(s.FindWindow(1217));
    ASSERT_NE(c, nullptr);
    // Read through the client data, as the index alone says nothing: place 2 is item 1 in the list
    // {1, 2} but item 0 in {2}.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(c->GetClientData(static_cast<unsigned>(c->GetSelection()))), 2)
        << "the stored place is selected";
    // Released here so that the next round builds its page from the changed connecting piece.
    master_.reset();
    guitest::Verarbeite();
  }
}

TEST_F(WTauscherTest, PartLoadColumnFollowsTheFirstHeatGenerator) {
  ASSERT_GT(Doc().m_arrWaerme.GetSize(), 0);
  // Set before the page is made, with part load both off and on, so a disabled field must still
  // show it.
  Doc().m_pWTauscher->m_TAustrittTeil.m_dWert = 95.0;
  for (short teillast : {0, 1}) {
    Doc().m_arrWaerme.Get(0)->m_Teillast.m_nWert = teillast;
    CDlgWTauscher& s = Seite();
    for (int id : {1036, 1039, 1044}) EXPECT_EQ(s.FindWindow(id)->IsEnabled(), teillast != 0) << id;
    // Compares only the beginning of the text, so "95" and "95.0" both pass.
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(s.FindWindow(1036))->GetValue().utf8_string().rfind("95", 0), 0u)
        << "the part-load values are kept and shown";
    master_.reset();
    guitest::Verarbeite();
  }
}

TEST_F(WTauscherTest, ConnectorShapesShowTheirFields) {
  CDlgWTauscher& s = Seite();
  CWTauscher& t = Kopie(s);
  // Shape 0 has a diameter, shape 1 one width, shapes 2 and 3 two widths. The pointers lead into
  // the data of the one page opened above, so the rows also test changing from shape to shape: a
  // diameter still bound after shape 0 would fail in the next row.
  const struct {
    int form;
    std::string label;
    bool zweite;
    CWDouble* erstes;
  } faelle[] = {{0, "&Durchmesser", false, &t.m_EintrittD},
                {1, "lichte We&ite", false, &t.m_EintrittB1},
                {2, "lichte Weite &1", true, &t.m_EintrittB1},
                {3, "lichte Weite &1", true, &t.m_EintrittB1}};
  for (const auto& f : faelle) {
    s.WaehleEintrittForm(f.form);
    EXPECT_EQ(s.FindWindow(1575)->GetLabel().utf8_string(), f.label) << f.form;
    EXPECT_EQ(s.FindWindow(1048)->IsShown(), f.zweite) << f.form;
    EXPECT_EQ(s.Felder().IstGebunden(&t.m_EintrittB2), f.zweite) << f.form;
    EXPECT_TRUE(s.Felder().IstGebunden(f.erstes)) << f.form;
    EXPECT_EQ(s.Felder().IstGebunden(&t.m_EintrittD), f.form == 0) << "the diameter is checked only when shown";
  }
  s.WaehleAustrittForm(2);
  EXPECT_TRUE(s.FindWindow(1052)->IsShown());
  EXPECT_EQ(s.FindWindow(128)->GetLabel().utf8_string(), "lichte Weite &2");
}

TEST_F(WTauscherTest, TransitionKinds) {
  CDlgWTauscher& s = Seite();
  CZeta& z = Kopie(s).m_Zeta;
  auto* feld = dynamic_cast<wxTextCtrl*>(s.FindWindow(1104));
  ASSERT_NE(feld, nullptr);
  s.WaehleUebergang(2);
  EXPECT_TRUE(feld->IsShown());
  EXPECT_FALSE(s.FindWindow(1579)->IsShown()) << "no degree sign for a zeta";
  EXPECT_EQ(s.FindWindow(1578)->GetLabel().utf8_string(), "Zeta");
  feld->SetValue("1.7");
  // SetValue leaves the field marked as unmodified; this sets the mark that typing would leave
  // before UpdateData(1) reads the field into the data.
  feld->MarkDirty();
  s.UpdateData(1);
  EXPECT_DOUBLE_EQ(z.m_VerengungZeta.m_dWert, 1.7);
  EXPECT_EQ(z.m_VerengungZeta.m_nStatus, CWerte::STATUS_BENUTZER);
  // The cone shows its angle; the zeta typed before goes back to 0, not given.
  s.WaehleUebergang(1);
  EXPECT_TRUE(s.FindWindow(1579)->IsShown());
  EXPECT_TRUE(s.Felder().IstGebunden(&z.m_VerengungWinkel));
  EXPECT_FALSE(s.Felder().IstGebunden(&z.m_VerengungZeta));
  EXPECT_DOUBLE_EQ(z.m_VerengungZeta.m_dWert, 0.0);
  EXPECT_EQ(z.m_VerengungZeta.m_nStatus, CWerte::STATUS_BERECHNET);
  // Kinds 0 and 3 need no value, so the field is hidden and the angle is no longer bound.
  for (int art : {0, 3}) {
    s.WaehleUebergang(art);
    EXPECT_FALSE(feld->IsShown()) << art;
    EXPECT_FALSE(s.Felder().IstGebunden(&z.m_VerengungWinkel)) << art;
    EXPECT_EQ(z.m_VerengungZeta.m_nStatus, CWerte::STATUS_BERECHNET) << art;
  }
  // The last kind chosen in the loop is the one stored.
  EXPECT_EQ(z.m_VerengungModus.m_nWert, 3);
}

// Accept computes each connector's area, perimeter and hydraulic diameter: 0.2 m x 0.3 m gives
// A = 0.06 m², U = 1.0 m and Dh = 4A/U = 0.24 m.
TEST_F(WTauscherTest, AcceptComputesTheConnectorCrossSections) {
  CDlgWTauscher& s = Seite();
  CWTauscher& t = Kopie(s);
  s.WaehleEintrittForm(2);
  t.m_EintrittB1.m_dWert = 0.2;
  t.m_EintrittB2.m_dWert = 0.3;
  s.WaehleAustrittForm(0);
  t.m_AustrittD.m_dWert = 0.18;
  s.UpdateData(0);
  s.SaveAndEnd();
  // The values below mean something only if the page accepted its inputs.
  ASSERT_EQ(t.m_nEingabeStatus, CQUARNBase::EINGABE_BESTAETIGT);
  EXPECT_NEAR(t.m_EintrittFlaeche.m_dWert, 0.06, 1e-12);
  EXPECT_NEAR(t.m_EintrittUmfang.m_dWert, 1.0, 1e-12);
  // For a rectangular inlet the diameter member receives the hydraulic diameter, 4 · 0.06 / 1.0 =
  // 0.24. For the round outlet 4A/U is the diameter itself, so 0.18 stays.
  EXPECT_NEAR(t.m_EintrittD.m_dWert, 0.24, 1e-12);
  EXPECT_NEAR(t.m_AustrittD.m_dWert, 0.18, 1e-12);
}

// The "Lage" item is there while the module after the heat exchanger has been edited; the multiple
// sample has sections after either place.
TEST_F(WTauscherTest, LageFollowsTheModuleAfterIt) {
  // The test works on a copy in the program directory of the fixture, and overwriting lets a copy
  // left there be replaced.
  const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
  std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                             std::filesystem::copy_options::overwrite_existing);
  view_ = OeffneAnsicht(pfad, false);
  ASSERT_NE(view_, nullptr);
  // SetUp connected the structure of the first document only; Doc() now gives the newly opened
  // one.
  Doc().m_pWTauscher->m_pAufBau = &Doc().m_AufBau;
  int ort = 0;
  CRohr* nachher = nullptr;
  // Place 2 is tried first, and the null check keeps the first hit. The query returns an integer
  // holding a module pointer, and the cast leaves null if the module is not a pipe section.
  for (int o : {2, 1})
    if (nachher == nullptr) {
      nachher = dynamic_cast<CRohr*>(reinterpret_cast<CModul*>(Doc().QueryFact(58, o, 0)));
      ort = o;
    }
  if (nachher == nullptr) GTEST_SKIP() << "the sample has no module after either place";
  Doc().m_AufBau.m_WTauscher.m_nWert = static_cast<short>(ort);
  const int status = nachher->m_nEingabeStatus;
  nachher->m_nEingabeStatus = 0;
  CDlgWTauscher& s = Seite();
  EXPECT_EQ(LageEintraege(), 0) << "a run never edited after it is not divided";
  // Brings back the sample's own state, or 1 where that was 0, so the section counts as edited in
  // either case.
  nachher->m_nEingabeStatus = status != 0 ? status : 1;
  const auto orte = Orte(s);
  // WaehleOrt takes the position in the list, not the place number: with {1, 2} and place 2 it
  // gets 1.
  s.WaehleOrt(static_cast<int>(std::find(orte.begin(), orte.end(), ort) - orte.begin()));
  EXPECT_EQ(LageEintraege(), 1);
  s.WaehleOrt(static_cast<int>(std::find(orte.begin(), orte.end(), ort) - orte.begin()));
  EXPECT_EQ(LageEintraege(), 1) << "added once";
  auto* lage = dynamic_cast<CDlgWTauscherLage*>(Master().Seite(1));
  ASSERT_NE(lage, nullptr);
  EXPECT_EQ(lage->m_nModus, CDlgSplittRohr::WAERMETAUSCHER);
  // The divided run is the section before and the section after together; L2 starts as the length
  // of the latter.
  EXPECT_DOUBLE_EQ(lage->m_dGesamtL, lage->m_L1.m_dWert + lage->m_L2.m_dWert);
  EXPECT_DOUBLE_EQ(lage->m_L2.m_dWert, nachher->m_L.m_dWert);
  // What the user moves on the "Lage" page stays when the page is shown again.
  const double gesamt = lage->m_dGesamtL;
  ASSERT_GT(gesamt, 0.0);
  // Only the first part is moved. With a total of 4 m the section before ends at 1 m and the one
  // after at 3 m.
  lage->m_L1.m_dWert = gesamt / 4;
  lage->UpdateData(0);
  s.Hide();
  s.Show();
  guitest::Verarbeite();
  EXPECT_DOUBLE_EQ(lage->m_L1.m_dWert, gesamt / 4) << "showing the page again keeps the divided run";
  // Leaving the module writes the divided run into the modules before and after.
  CRohr* vorher = dynamic_cast<CRohr*>(reinterpret_cast<CModul*>(Doc().QueryFact(57, ort, 0)));
  ASSERT_NE(vorher, nullptr);
  // Cleared just before leaving, so that the flag checked at the end comes from writing the
  // lengths back.
  Doc().SetModifiedFlag(false);
  ASSERT_TRUE(Master().OeffneModul(ID_GRUNDDATEN));
  guitest::Verarbeite();
  EXPECT_NEAR(vorher->m_L.m_dWert, gesamt / 4, 1e-9);
  EXPECT_NEAR(nachher->m_L.m_dWert, gesamt - gesamt / 4, 1e-9);
  EXPECT_TRUE(Doc().IsModified());
}

TEST_F(WTauscherTest, TheLageItemGoesWhenTheModuleAfterItWasNeverEdited) {
  const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
  std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                             std::filesystem::copy_options::overwrite_existing);
  view_ = OeffneAnsicht(pfad, false);
  ASSERT_NE(view_, nullptr);
  Doc().m_pWTauscher->m_pAufBau = &Doc().m_AufBau;
  Doc().m_AufBau.m_WTauscher.m_nWert = 2;
  CRohr* nachher = dynamic_cast<CRohr*>(reinterpret_cast<CModul*>(Doc().QueryFact(58, 2, 0)));
  if (nachher == nullptr) GTEST_SKIP() << "the sample has no section after the first";
  // The item must exist at first, or its removal could not be seen.
  nachher->m_nEingabeStatus = 1;
  CDlgWTauscher& s = Seite();
  EXPECT_EQ(LageEintraege(), 1);
  // The module after it is found never edited when the place is chosen again: the item goes.
  nachher->m_nEingabeStatus = 0;
  const auto orte = Orte(s);
  // Choosing the place already selected is enough to have the state of the module after it looked
  // at again.
  s.WaehleOrt(static_cast<int>(std::find(orte.begin(), orte.end(), 2) - orte.begin()));
  EXPECT_EQ(LageEintraege(), 0);
}

TEST_F(WTauscherTest, Screenshots) {
  CDlgWTauscher& s = Seite();
  Master().Move(0, 0);
  Master().Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(Master(), "page_heat_exchanger").empty());
  (void)s;
  // The "Lage" page of the heat exchanger, through its tree item.
  wxTreeCtrl& baum = Master().Baum();
  wxTreeItemIdValue c;
  // Selecting the tree item switches the shown page. Without such an item the first page would
  // stay, and the check on the shown page would fail.
  for (wxTreeItemId k = baum.GetFirstChild(Master().ModulEintrag(), c); k.IsOk();
       k = baum.GetNextChild(Master().ModulEintrag(), c))
    if (baum.GetItemText(k).utf8_string() == "Lage Wärmetauscher") baum.SelectItem(k);
  guitest::Verarbeite();
  ASSERT_NE(dynamic_cast<CDlgWTauscherLage*>(Master().GezeigteSeite()), nullptr);
  EXPECT_FALSE(guitest::Bildschirmfoto(Master(), "page_heat_exchanger_position").empty());
}
