// The exhaust-air pages: the opening of a combined flue-gas and exhaust-air system as a module of
// the master dialog (shape fields, take-over with the modified mark), and the exhaust-air valves
// of a chimney section with their products from the valve list, typed input and the second valve.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <tuple>

#include "calc/chimney_section.h"
#include "calc/exhaust_air.h"
#include "calc/exhaust_valve.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "pages/dlg_abgas_abl.h"
#include "pages/dlg_abluftventil.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "pages/page_messages.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

using namespace qkcmd;

namespace {

// Fixture for both kinds of page. Master() and Oeffnung() build a master dialog on an opened
// sample document, while Ventilseite() sets a valve page directly on a caller's CAbluftVentil. The
// members own what these helpers build, so the references they return stay valid only until
// TearDown() or until the same helper replaces the object.
class AbluftTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    register_ = StandardSeitenRegister();
  }
  // The order matters. The page is a child of rahmen_ but owned by ventilSeite_, so it goes first;
  // otherwise the frame would delete it as well. Destroy() on a frame is deferred, which is why
  // events are processed before the valve list, to which the page was given a pointer, is
  // released.
  void TearDown() override {
    ventilSeite_.reset();
    if (rahmen_ != nullptr) rahmen_->Destroy();
    master_.reset();
    guitest::Verarbeite();
    sonst_.reset();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  CZntMasterDLG& Master(const std::string& pfad) {
    view_ = OeffneAnsicht(pfad, false);
    EXPECT_NE(view_, nullptr);
    master_ = ErzeugeMasterDialog(view_, view_->GetDocument(), register_, [](int) {});
    return *MasterDialogVon(master_.get());
  }
  // The single sample with an exhaust-air system: the opening's pages in the master.
  CDlgAbgasABL& Oeffnung() {
    view_ = OeffneAnsicht(beispiel_, false);
    // The system is switched on before the dialog is built, so the opening can be selected without
    // the RebuildTree() that a later change of the flag needs.
    view_->GetDocument().m_AufBau.m_AbgasAbluft.m_nWert = 1;
    master_ = ErzeugeMasterDialog(view_, view_->GetDocument(), register_, [](int) {});
    CZntMasterDLG& m = *MasterDialogVon(master_.get());
    EXPECT_TRUE(m.SelectModul(&view_->GetDocument().m_AbgasAbluft));
    guitest::Verarbeite();
    auto* s = dynamic_cast<CDlgAbgasABL*>(m.GezeigteSeite());
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // A valve list of its own: three products, one data text without ";".
  CTabSonst& Sonst() {
    // The prepared answer exists only while the constructor runs, since the list is opened under a
    // path of its own in the test's program directory. It is reset before the first check so that
    // it cannot cover later messages.
    std::optional<guitest::CMeldungsAntwort> neu(std::in_place);
    sonst_ = std::make_unique<CTabSonst>(theDatenbank, (std::filesystem::path(prog_) / "SONST_ABLV").string());
    neu.reset();
    EXPECT_TRUE(sonst_->IsOpen());
    // The RAUH record stands between the valve records on purpose: the page must skip it, so
    // product index 2 is "Sonderventil", the fourth record. In "20;80#0.125" the limits are 20 and
    // 80 and the diameter is 0.125; "30;900" has no diameter and "ohne Angaben" has neither.
    for (auto [key, bez, werte] :
         {std::tuple{"ABLV", "Tellerventil 80", "20;80#0.125"}, std::tuple{"ABLV", "Schlitzventil", "30;900"},
          std::tuple{"RAUH", "Beton", "r=0,3"}, std::tuple{"ABLV", "Sonderventil", "ohne Angaben"}}) {
      EXPECT_EQ(sonst_->AppendBlank(), 0);
      sonst_->m_KEY.Assign(key);
      sonst_->m_BEZ.Assign(bez);
      sonst_->m_WERTE.Assign(werte);
      EXPECT_EQ(sonst_->Flush(), 0);
    }
    sonst_->Reindex();
    return *sonst_;
  }
  // The page works directly on v, not on a copy, so the tests read results from v. Fields of v
  // that should count as stored data must be set before this call.
  CDlgAbluftventil& Ventilseite(CAbluftVentil& v) {
    // The page in a frame of its own, as a tab of its section's pages would hold it.
    rahmen_ = new wxFrame(app_->MainFrame(), wxID_ANY, "Abluftventile", wxPoint(0, 0), wxSize(380, 330));
    ventilSeite_ = std::make_unique<CDlgAbluftventil>(&v, &Sonst());
    EXPECT_TRUE(ventilSeite_->Create(rahmen_, "ABLVTL"));
    rahmen_->Show();
    ventilSeite_->SetSize(rahmen_->GetClientSize());
    ventilSeite_->Show();
    guitest::Verarbeite();
    return *ventilSeite_;
  }
  // A missing window counts as inactive, so a false result alone does not prove that the control
  // exists.
  static bool Aktiv(wxWindow& s, int id) { return s.FindWindow(id) != nullptr && s.FindWindow(id)->IsEnabled(); }

  std::unique_ptr<CRechenfenster> fenster_;
  CSeitenRegister register_;
  CZenthorView* view_ = nullptr;
  std::unique_ptr<hauptansicht::CMasterSteuerung> master_;
  std::unique_ptr<CTabSonst> sonst_;
  std::unique_ptr<CDlgAbluftventil> ventilSeite_;
  wxFrame* rahmen_ = nullptr;  // destroyed by the toolkit
};

}  // namespace

TEST_F(AbluftTest, OpeningShapeShowsItsFields) {
  CDlgAbgasABL& s = Oeffnung();
  auto& o = *dynamic_cast<CAbgasAbluft*>(s.Daten());
  // Form 2 comes first and last, so the second width is seen shown, hidden through forms 0 and 1,
  // and shown again. The pointer names the value that field 1590 must be bound to in each form.
  const struct {
    int form;
    std::string label;
    bool zweite;
    CWDouble* erstes;
  } faelle[] = {{2, "lichte Weite &1", true, &o.m_a},
                {0, "&Durchmesser", false, &o.m_Dh},
                {1, "lichte We&ite", false, &o.m_a},
                {2, "lichte Weite &1", true, &o.m_a}};
  // Set once before the loop and never again, so the check after it proves that hiding and
  // rebinding do not overwrite the value.
  o.m_b.m_dWert = 0.25;
  for (const auto& f : faelle) {
    s.WaehleForm(f.form);
    EXPECT_EQ(o.m_QForm.m_nWert, f.form);
    EXPECT_EQ(s.FindWindow(1250)->GetLabel().utf8_string(), f.label) << f.form;
    EXPECT_EQ(s.FindWindow(1592)->IsShown(), f.zweite) << f.form;
    EXPECT_EQ(s.FindWindow(1253)->IsShown(), f.zweite) << f.form;
    EXPECT_EQ(s.Felder().IstGebunden(&o.m_b), f.zweite) << "the second width is checked only when shown";
    EXPECT_TRUE(s.Felder().IstGebunden(f.erstes)) << f.form;
    auto* e = dynamic_cast<wxTextCtrl*>(s.FindWindow(1590));
    EXPECT_EQ(e->GetValue().utf8_string(), f.erstes->GetText()) << f.form;
  }
  EXPECT_DOUBLE_EQ(o.m_b.m_dWert, 0.25) << "the second width keeps its value while hidden";
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(s.FindWindow(1262))->GetValue(), "*") << "no calculation yet";
}

// Leaving the opening takes the copy over: a change marks the document modified, a visit does not.
TEST_F(AbluftTest, OpeningTakeOverMarksAChange) {
  CDlgAbgasABL& s = Oeffnung();
  CZenthorDoc& doc = view_->GetDocument();
  CZntMasterDLG& m = *MasterDialogVon(master_.get());
  // Cleared after the setup, so that the flag afterwards reflects only the visit.
  doc.SetModifiedFlag(false);
  ASSERT_TRUE(m.OeffneModul(ID_GRUNDDATEN));
  guitest::Verarbeite();
  EXPECT_FALSE(doc.IsModified()) << "a visit changes nothing";
  ASSERT_TRUE(m.SelectModul(&doc.m_AbgasAbluft));
  guitest::Verarbeite();
  // The page is fetched afresh after the module has been left and selected again; the earlier
  // reference is not used any more.
  auto* s2 = dynamic_cast<CDlgAbgasABL*>(m.GezeigteSeite());
  ASSERT_NE(s2, nullptr);
  (void)s;
  // Form 0 binds field 1590 to the diameter, so the text entered next ends up in m_Dh and not in
  // m_a.
  s2->WaehleForm(0);
  auto* e = dynamic_cast<wxTextCtrl*>(s2->FindWindow(1590));
  e->SetValue("0.16");
  // SetValue() leaves a wxTextCtrl unmodified, so the dirty mark is needed to make the text look
  // typed before UpdateData(1) carries it into the page's data.
  e->MarkDirty();
  s2->UpdateData(1);
  ASSERT_TRUE(m.OeffneModul(ID_GRUNDDATEN));
  guitest::Verarbeite();
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.m_AbgasAbluft.m_QForm.m_nWert, 0);
  EXPECT_DOUBLE_EQ(doc.m_AbgasAbluft.m_Dh.m_dWert, 0.16);
}

TEST_F(AbluftTest, ValveProductsGiveTheirOwnLimits) {
  CAbluftVentil v;
  CDlgAbluftventil& s = Ventilseite(v);
  ASSERT_EQ(s.Produkte().size(), 3u) << "only the valve entries";
  CMyComboBox* k1 = s.Kombi(1);
  ASSERT_NE(k1, nullptr);
  // An empty stored name takes the first product and its data.
  EXPECT_EQ(k1->GetCurSel(), 0);
  EXPECT_EQ(v.m_Bezeichnung1.m_strWert, "Tellerventil 80");
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dMin, 20.0);
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dMax, 80.0);
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dWert, 20.0);
  EXPECT_DOUBLE_EQ(v.m_dD1, 0.125);
  s.WaehleProdukt(1, 1);
  EXPECT_EQ(v.m_Bezeichnung1.m_strWert, "Schlitzventil");
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dMin, 30.0);
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dMax, 900.0);
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dWert, 30.0);
  EXPECT_DOUBLE_EQ(v.m_dD1, 0.125) << "a text without a diameter keeps the one before";
  // A product without limits keeps them; the proposal takes the lower one.
  s.WaehleProdukt(1, 2);
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dMin, 30.0);
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dWert, 30.0);
  // An entered zeta is kept when another product is chosen; only its limits change.
  auto* zeta = dynamic_cast<wxTextCtrl*>(s.FindWindow(1219));
  zeta->SetValue("55");
  zeta->MarkDirty();
  s.UpdateData(1);
  // The user status is what protects the value: with it, going back to product 0 narrows the
  // limits from 30..900 to 20..80 but leaves 55, where a proposal would become 20.
  v.m_Zeta1.m_nStatus = CWerte::STATUS_BENUTZER;
  s.WaehleProdukt(1, 0);
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dWert, 55.0);
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dMax, 80.0);
}

TEST_F(AbluftTest, TypedInputAndBackToTheList) {
  CAbluftVentil v;
  CDlgAbluftventil& s = Ventilseite(v);
  s.WaehleProdukt(1, 1);
  // The same message toggles both ways. The first one leaves the list and widens the limits from
  // 30..900 to 0.1..1000; the second returns to the list with the first product's 20..80 and a
  // proposed value of 20.
  SendeNachricht(&s, QUARNM_EINGABE, 1215, reinterpret_cast<std::intptr_t>(&v.m_Bezeichnung1));
  EXPECT_EQ(v.m_bListe1, 0);
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dMin, 0.1);
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dMax, 1000.0);
  EXPECT_EQ(v.m_Zeta1.m_nStatus, CWerte::STATUS_BENUTZER);
  SendeNachricht(&s, QUARNM_EINGABE, 1215, reinterpret_cast<std::intptr_t>(&v.m_Bezeichnung1));
  EXPECT_EQ(v.m_bListe1, 1);
  EXPECT_EQ(s.Kombi(1)->GetCurSel(), 0) << "back to the list starts at the first product";
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dMin, 20.0);
  EXPECT_DOUBLE_EQ(v.m_Zeta1.m_dWert, 20.0);
  EXPECT_EQ(v.m_Zeta1.m_nStatus, CWerte::STATUS_VORSCHLAG);
}

TEST_F(AbluftTest, SecondValveAndAStoredNameWithoutEntry) {
  CAbluftVentil v;
  // Name and zeta are filled in before the page exists, as if loaded from a document. "Altventil"
  // is in no record of the list.
  v.m_Bezeichnung2.m_strWert = "Altventil";
  v.m_Zeta2.m_dWert = 44.0;
  CDlgAbluftventil& s = Ventilseite(v);
  EXPECT_FALSE(Aktiv(s, 1220));
  EXPECT_FALSE(Aktiv(s, 1216));
  s.SchalteZweites(true);
  EXPECT_EQ(v.m_bZweites, 1);
  EXPECT_TRUE(Aktiv(s, 1220));
  EXPECT_TRUE(Aktiv(s, 1216));
  s.SchalteZweites(false);
  EXPECT_FALSE(Aktiv(s, 1220));
  // The stored name matches no product: no selection and no product data.
  EXPECT_EQ(s.Kombi(2)->GetCurSel(), wxNOT_FOUND);
  EXPECT_DOUBLE_EQ(v.m_Zeta2.m_dWert, 44.0);
  // The lower limit 10 belongs to no product, whose limits start at 20 or 30, so it shows that no
  // product data was applied.
  EXPECT_DOUBLE_EQ(v.m_Zeta2.m_dMin, 10.0);
}

// A section of the multiple sample with an exhaust-air system and valves shows the valve page among
// its own pages, on the section's copy.
TEST_F(AbluftTest, TheChimneySectionHasTheValvePage) {
  const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
  // Works on a copy in the test's own directory; overwriting lets the test run even if a copy is
  // already there.
  std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                             std::filesystem::copy_options::overwrite_existing);
  CZntMasterDLG& m = Master(pfad);
  CZenthorDoc& doc = view_->GetDocument();
  ASSERT_GT(doc.m_arrSchorn.GetSize(), 0);
  CSchorn* s = doc.m_arrSchorn.Get(0);
  ASSERT_GE(s->m_nBelegung, 1);
  doc.m_AufBau.m_AbgasAbluft.m_nWert = 1;
  // m_nBelegung counts from 1 and the array from 0, so 1 addresses element 0. Without the check
  // above, a value of 0 would wrap to a huge index in the cast.
  doc.m_AufBau.m_AbluftVentil[static_cast<std::size_t>(s->m_nBelegung - 1)].m_nWert = 1;
  // Both flags changed after the dialog was built, so the tree is rebuilt before the section is
  // selected and its pages are made.
  m.RebuildTree();
  ASSERT_TRUE(m.SelectModul(s));
  guitest::Verarbeite();
  CDlgAbluftventil* ventil = nullptr;
  for (int i = 0; i < m.SeitenAnzahl(); ++i)
    if (auto* v = dynamic_cast<CDlgAbluftventil*>(m.Seite(i))) ventil = v;
  ASSERT_NE(ventil, nullptr);
  EXPECT_NE(ventil->Daten(), &s->m_AbluftVentil) << "the page edits the copy";
  // Only the system flag is cleared while the valve flag stays 1, so the page must vanish because
  // of the system alone.
  doc.m_AufBau.m_AbgasAbluft.m_nWert = 0;
  m.RebuildTree();
  ASSERT_TRUE(m.SelectModul(s));
  guitest::Verarbeite();
  for (int i = 0; i < m.SeitenAnzahl(); ++i) EXPECT_EQ(dynamic_cast<CDlgAbluftventil*>(m.Seite(i)), nullptr);
}

TEST_F(AbluftTest, Screenshots) {
  CDlgAbgasABL& s = Oeffnung();
  CZntMasterDLG& m = *MasterDialogVon(master_.get());
  m.Move(0, 0);
  guitest::Verarbeite();
  // Taken before the valve frame is created, because that frame also opens at the screen origin
  // and could cover the dialog.
  EXPECT_FALSE(guitest::Bildschirmfoto(s, "page_exhaust_air_opening").empty());
  CAbluftVentil v;
  CDlgAbluftventil& ventil = Ventilseite(v);
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(ventil, "page_exhaust_valve").empty());
}
