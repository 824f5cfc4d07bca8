// The structure module's pages: the structure page with its trees, transfer opening and variants,
// the occupancy table with the switch between single and multiple occupancy, the groupings, the
// sections per connecting piece, the components and the treatment of the heat generators.
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>

#include "calc/installation_structure.h"
#include "document/commands.h"
#include "foundation/database.h"
#include "foundation/tab_office.h"
#include "pages/components_page.h"
#include "pages/core/occupancy_sketch_drawing.h"
#include "pages/group_row.h"
#include "pages/grouping_page.h"
#include "pages/legend_dialog.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "pages/occupancy_page.h"
#include "pages/occupancy_row.h"
#include "pages/picture_combo.h"
#include "pages/proof_row.h"
#include "pages/section_count_page.h"
#include "pages/sketch_control.h"
#include "pages/structure_page.h"
#include "pages/treatment_page.h"
#include "pages/variant_dialog.h"
#include "platform/dbase/dbase.h"
#include "platform/profile/profile.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/command_ids.h"
#include "uilib/list_dialog.h"

using namespace qkcmd;

namespace {

// A frame that hosts one page as the master's page frame would; the variant table is a table of
// the test's own.
class SeitenTest : public ::testing::Test {
 protected:
  // The order matters here: the profile file is redirected into the test's own folder before
  // anything reads settings, the cached defaults are dropped so that no earlier test's values are
  // used, and the variant table exists before any structure or page is made.
  void SetUp() override {
    // Process id and test name keep the folders of tests that run at the same time apart.
    ordner_ =
        std::filesystem::temp_directory_path() / ("qk_seiten_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(ordner_);
    plat::SetProfileFile((ordner_ / "qk13384.INI").string());
    plat::FlushProfileCache();
    CAufBauE::ResetStandardAnzahlenForTest();
    tab_ = std::make_unique<CTabVariante>(ctx_, (ordner_ / "VARIANTE").string());
    ASSERT_TRUE(tab_->IsOpen());
    // The program's global table pointer is swapped for the test's table; the former pointer is
    // kept, and TearDown puts it back.
    alteTabelle_ = std::exchange(theDatenbank.m_pVariante, tab_.get());
    rahmen_ = new wxFrame(nullptr, wxID_ANY, "Seite", wxDefaultPosition, wxSize(480, 480));
    rahmen_->SetSizer(new wxBoxSizer(wxVERTICAL));
  }
  void TearDown() override {
    // Destroy on a frame only queues the deletion, so the events are processed afterwards to let
    // the frame and its pages go while the structures they point to still exist.
    rahmen_->Destroy();
    guitest::Verarbeite();
    // The structures go after the pages that draw and edit them.
    aufbauten_.clear();
    // The global pointer is restored before the test's table is deleted, so it does not point at a
    // dead table in between.
    theDatenbank.m_pVariante = alteTabelle_;
    tab_.reset();
    CAufBauE::ResetStandardAnzahlenForTest();
    // With an error code the removal does not throw; a folder that cannot be deleted does not fail
    // the test.
    std::error_code ec;
    std::filesystem::remove_all(ordner_, ec);
  }
  // A structure that outlives the pages made on it.
  CAufBauE& Neu() { return *aufbauten_.emplace_back(std::make_unique<CAufBauE>()); }
  // Makes page `T` on `aufbau` in the frame and shows it.
  template <class T>
  T& Seite(CAufBauE& aufbau) {
    // The page gets a plain pointer to the structure, while the window itself belongs to the
    // frame. The reference returned holds until the page or the frame is destroyed.
    auto* s = new T(&aufbau);
    EXPECT_TRUE(s->Create(rahmen_, "INIT-EINFACH"));
    rahmen_->GetSizer()->Add(s, 1, wxEXPAND);
    rahmen_->Layout();
    rahmen_->Show();
    guitest::Verarbeite();
    return *s;
  }
  // Writes a record straight into the table, past the page's own saving, so that a test can also
  // supply short or contradictory configurations. Returns the record number.
  long Roh(const std::string& name, const std::string& config) {
    EXPECT_EQ(tab_->AppendBlank(), plat::dbase::kSuccess);
    const long satz = tab_->RecNo();
    tab_->m_VARIANTE.Assign(name);
    tab_->m_CONFIG = config;
    EXPECT_EQ(tab_->Flush(), plat::dbase::kSuccess);
    return satz;
  }
  // Occupancies with the heat generators given and the connecting-piece choices given.
  static void Belege(CAufBauE& a, std::vector<int> waerme, std::vector<int> anschluss = {}) {
    // The count comes from the first list, and missing connecting-piece choices become 0. Entries
    // beyond the count are left as they were: {2, 3} followed by {1} sets the count to 1 but
    // leaves the second entry at 3.
    a.m_Belegungen.m_nWert = static_cast<int>(waerme.size());
    for (std::size_t i = 0; i < waerme.size(); ++i) {
      a.m_AnzWaerme[i].m_nWert = waerme[i];
      a.m_Anschluss[i].m_nWert = i < anschluss.size() ? anschluss[i] : 0;
    }
  }
  // Collects the texts of the rows' field 1218 in row order. A row without such a text field is
  // skipped, so the result can be shorter than the list.
  static std::vector<std::string> Labels(CListDlg& liste) {
    std::vector<std::string> l;
    for (int i = 0; i < liste.GetCount(); ++i)
      if (auto* t = dynamic_cast<wxTextCtrl*>(liste.Row(i)->FindWindow(1218))) l.push_back(t->GetValue().utf8_string());
    return l;
  }
  // Chooses entry `index` of a list as the user does: the list's own selection event follows.
  static void Waehle(wxWindow& w, int index) {
    // wxChoice and wxComboBox both derive from wxItemContainer, so one cast serves both kinds of
    // list.
    auto* c = dynamic_cast<wxItemContainer*>(&w);
    ASSERT_NE(c, nullptr);
    // SetSelection sends no event in wxWidgets. The page would not notice the choice without the
    // event built below.
    c->SetSelection(index);
    // The event type has to match the control, because handlers are bound per type; whatever is
    // not a wxChoice is treated as a combo box.
    wxCommandEvent e(dynamic_cast<wxChoice*>(&w) != nullptr ? wxEVT_CHOICE : wxEVT_COMBOBOX, w.GetId());
    e.SetEventObject(&w);
    e.SetInt(index);
    w.ProcessWindowEvent(e);
  }

  std::filesystem::path ordner_;
  // Declared before the table that is built on it, so that it is destroyed after the table.
  plat::dbase::Context ctx_;
  std::unique_ptr<CTabVariante> tab_;
  // The global table pointer as it was before the test.
  CTabVariante* alteTabelle_ = nullptr;
  // A plain pointer, because wxWidgets deletes the frame itself after Destroy.
  wxFrame* rahmen_ = nullptr;
  // Each structure has its own allocation, so its address stays the same when the vector grows;
  // the pages keep pointers to them.
  std::vector<std::unique_ptr<CAufBauE>> aufbauten_;
};

std::string Text(wxTreeCtrl& b, const wxTreeItemId& i) { return b.GetItemText(i).utf8_string(); }

// --- structure page --------------------------------------------------------------------------------

TEST_F(SeitenTest, TheSupplySwitchesTreeAndCode) {
  CAufBauE& a = Neu();
  // Marks the structure as already entered. With status 0 the page would load the first variant of
  // the table over the values set here.
  a.m_nEingabeStatus = 1;
  CDlgAufbau& s = Seite<CDlgAufbau>(a);
  // The supply is switched to 1 first and then back to 0, so the second case also shows that the
  // larger tree is replaced, from six top-level items to three.
  const struct {
    int zuluft;
    std::uint32_t code;
    const char* item;
    const char* gruppe;  // "" for a top-level item
    std::size_t oben;    // top-level items of the tree
  } faelle[] = {
      {1, 0x20010130, "Verbindungsstück konzentrisch", "im Schacht, konzentrisch", 6},
      {0, 0x10000000, "ohne Schacht (oder Komplettsysteme)", "", 3},
  };
  for (const auto& f : faelle) {
    // The selection is set in the control and the handler is then called by hand, in the order a
    // user's choice would cause.
    s.BildCombo(1668)->SetCurSel(f.zuluft);
    s.OnZuluft();
    guitest::Verarbeite();
    EXPECT_EQ(a.GetAnordnung(), f.code) << f.zuluft;
    EXPECT_EQ(s.GewaehlterCode(), f.code) << f.zuluft;
    wxTreeCtrl& b = s.Baum();
    // The argument false counts direct children only; the items inside the groups are left out.
    EXPECT_EQ(b.GetChildrenCount(b.GetRootItem(), false), f.oben);
    ASSERT_TRUE(b.GetSelection().IsOk());
    EXPECT_EQ(Text(b, b.GetSelection()), f.item);
    const wxTreeItemId eltern = b.GetItemParent(b.GetSelection());
    // An item directly below the root has no group, which the table above writes as an empty
    // string.
    EXPECT_EQ(eltern == b.GetRootItem() ? std::string() : Text(b, eltern), f.gruppe);
  }
}

TEST_F(SeitenTest, AGroupSelectsItsFirstItemAndAnUnknownCodeNothing) {
  CAufBauE& a = Neu();
  a.m_nEingabeStatus = 1;
  // Supply and arrangement have to agree: in these tests the codes that begin with 0x2 go with
  // supply 1 and those that begin with 0x1 with supply 0.
  a.m_Zuluft.m_nWert = 1;
  a.SetAnordnung(0x20001000);
  CDlgAufbau& s = Seite<CDlgAufbau>(a);
  wxTreeCtrl& b = s.Baum();
  EXPECT_EQ(s.GewaehlterCode(), 0x20001000u);
  // "im Schacht hinterlüftet", the fourth group: its first item is chosen.
  wxTreeItemIdValue c;
  // The first child plus three steps to the next sibling gives the fourth group; the text check
  // below stops the test if the order of the tree changes.
  wxTreeItemId gruppe = b.GetFirstChild(b.GetRootItem(), c);
  for (int i = 0; i < 3; ++i) gruppe = b.GetNextSibling(gruppe);
  ASSERT_EQ(Text(b, gruppe), "im Schacht hinterlüftet");
  // A group carries no arrangement of its own, so the page has to pass the selection on to an item
  // and store that item's code in the structure.
  b.SelectItem(gruppe);
  guitest::Verarbeite();
  EXPECT_EQ(s.GewaehlterCode(), 0x20012120u);
  EXPECT_EQ(a.GetAnordnung(), 0x20012120u);
  // A code of no item: nothing is selected and the code stays.
  a.SetAnordnung(0x20099990);
  // 0 brings the structure's values into the controls, 1 stores the controls in the structure.
  // With nothing selected, storing must leave the code alone, or an arrangement the tree does not
  // know would be lost by merely showing the page.
  s.UpdateData(0);
  EXPECT_FALSE(b.GetSelection().IsOk());
  s.UpdateData(1);
  EXPECT_EQ(a.GetAnordnung(), 0x20099990u);
}

TEST_F(SeitenTest, TheTransferOpeningOnlyForIndependentSupplyUnderNegativePressure) {
  const struct {
    int zuluft, betriebsart;
    bool sichtbar;
    int wert;  // after "ja" was chosen
  } faelle[] = {{1, 0, true, 1}, {1, 1, false, 0}, {0, 0, false, 0}, {0, 1, false, 0}};
  // Each case starts with the opening set to 1. A result of 0 therefore shows that the page
  // cleared the value when it hid the field, not that the value was never set.
  for (const auto& f : faelle) {
    CAufBauE& a = Neu();
    a.m_nEingabeStatus = 1;
    a.m_Zuluft.m_nWert = 1;
    a.SetAnordnung(0x20010130);
    a.m_Ueberstroem.m_nWert = 1;
    CDlgAufbau& s = Seite<CDlgAufbau>(a);
    s.BildCombo(1666)->SetCurSel(f.betriebsart);
    s.OnBetriebsart();
    s.BildCombo(1668)->SetCurSel(f.zuluft);
    s.OnZuluft();
    if (f.sichtbar) {
      // The choice is operated only where it is visible; entry 1 is \"ja\" and is stored as 1 by
      // UpdateData(1).
      auto* c = dynamic_cast<wxChoice*>(s.FindWindow(1321));
      c->SetSelection(1);
      s.UpdateData(1);
    }
    EXPECT_EQ(s.FindWindow(1321)->IsShown(), f.sichtbar) << f.zuluft << f.betriebsart;
    EXPECT_EQ(s.FindWindow(1677)->IsShown(), f.sichtbar) << f.zuluft << f.betriebsart;
    EXPECT_EQ(a.m_Ueberstroem.m_nWert, f.wert) << f.zuluft << f.betriebsart;
    // The frame serves the next case too, so the page is removed here rather than in TearDown.
    s.Destroy();
  }
}

TEST_F(SeitenTest, VariantsLoadSaveAndDelete) {
  // The fifth number is the arrangement code in decimal: 536936752 is 0x20010130 and 268435744 is
  // 0x10000120. A sixth number, where present, is the top attachment.
  Roh("Fünf Zahlen", "1 1 1 0 536936752");  // 0x20010130
  Roh("Abhängig", "0 0 0 2 268435744 1");   // 0x10000120
  CAufBauE& a = Neu();                      // never entered: the first variant is loaded
  ASSERT_EQ(a.GetStatus(), 0);
  CDlgAufbau& s = Seite<CDlgAufbau>(a);
  EXPECT_EQ(s.Varianten().GetSelection(), 0);
  EXPECT_EQ(a.m_VariantenName.m_strWert, "Fünf Zahlen");
  EXPECT_EQ(a.GetAnordnung(), 0x20010130u);
  EXPECT_EQ(a.m_Aufsatz.m_nWert, 0) << "five numbers: no top attachment";
  EXPECT_EQ(s.BildCombo(1668)->GetCurSel(), 1);
  EXPECT_EQ(s.GewaehlterCode(), 0x20010130u);
  // Choosing the other one loads it, and its tree.
  s.Varianten().SetSelection(1);
  // Loading has to change the supply as well as the code, because 0x10000120 belongs to the other
  // tree and could not be selected in the one shown so far.
  s.OnVariante();
  EXPECT_EQ(a.m_VariantenName.m_strWert, "Abhängig");
  EXPECT_EQ(a.GetAnordnung(), 0x10000120u);
  EXPECT_EQ(s.GewaehlterCode(), 0x10000120u);
  EXPECT_EQ(dynamic_cast<wxChoice*>(s.FindWindow(1675))->GetSelection(), 1);
  // Any change of a choice clears the name.
  s.BildCombo(1669)->SetCurSel(0);
  s.OnAuswahlGeaendert();
  EXPECT_EQ(a.m_VariantenName.m_strWert, "");
  EXPECT_EQ(a.m_nBauart, -1);
  EXPECT_EQ(s.Varianten().GetSelection(), wxNOT_FOUND);
  // Saved under an empty and under a repeated name: every save adds a record and an entry.
  for (const std::string name : {"", "Abhängig"}) {
    const unsigned vorher = s.Varianten().GetCount();
    // The name prompt is replaced by a function, so no dialog opens. An empty string is a valid
    // name here, while an optional without a value means that the prompt was cancelled.
    s.SetNamensFrage([name] { return std::optional<std::string>(name); });
    s.SpeichereVariante();
    EXPECT_EQ(s.Varianten().GetCount(), vorher + 1) << name;
    // A new entry goes to the end: with two entries before the save, the new one gets index 2 and
    // is selected.
    EXPECT_EQ(s.Varianten().GetSelection(), static_cast<int>(vorher)) << name;
    EXPECT_EQ(s.Varianten().GetString(vorher).utf8_string(), name);
  }
  // Two records written directly and two saved through the page. The repeated name did not
  // overwrite the record that already had it.
  EXPECT_EQ(tab_->RecCount(), 4);
  // A cancelled name saves nothing.
  s.SetNamensFrage([] { return std::optional<std::string>(); });
  s.SpeichereVariante();
  EXPECT_EQ(s.Varianten().GetCount(), 4u);
  // Deleting asks first; "Nein" keeps the entry.
  std::vector<std::string> fragen;
  bool ja = false;
  // The question is answered by this function; it captures the answer by reference, so changing
  // the variable later changes the reply without setting the function again.
  s.SetFrage([&](const std::string& f) {
    fragen.push_back(f);
    return ja;
  });
  s.Varianten().SetSelection(1);
  s.LoescheVariante();
  EXPECT_EQ(s.Varianten().GetCount(), 4u);
  ASSERT_EQ(fragen.size(), 1u);
  EXPECT_EQ(fragen[0], "Soll die ausgewählte Variante \"Abhängig\" gelöscht werden ?");
  ja = true;
  // Entry 0 is deleted four times, because the remaining entries move up after each deletion. The
  // last round removes the only entry left.
  for (int i = 0; i < 4; ++i) {
    s.Varianten().SetSelection(0);
    s.LoescheVariante();
  }
  EXPECT_EQ(s.Varianten().GetCount(), 0u) << "deleting the only variant leaves the list empty";
  EXPECT_EQ(s.Varianten().GetSelection(), wxNOT_FOUND);
}

// The counterpart to loading the first variant: a structure with status 1 has values of its own,
// and these must not be replaced just because the table no longer holds its variant name.
TEST_F(SeitenTest, AnEnteredStructureKeepsItsChoicesWhenItsVariantIsUnknown) {
  Roh("Erste", "1 1 1 0 536936752 1");
  CAufBauE& a = Neu();
  a.m_nEingabeStatus = 1;
  a.m_VariantenName.m_strWert = "Gibt es nicht";
  // The text form of the choices lets one comparison cover whatever it contains, instead of
  // checking field by field.
  const std::string vorher = a.GetVariantenText();
  CDlgAufbau& s = Seite<CDlgAufbau>(a);
  EXPECT_EQ(s.Varianten().GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(a.GetVariantenText(), vorher);
}

TEST_F(SeitenTest, ADamagedVariantIsRefusedAndThePromptSaysWhy) {
  Roh("Heil", "0 0 0 1 268435456 0");
  // 536936752 is 0x20010130, a code of the independent tree, while 268435456 in the first record
  // is 0x10000000, the dependent code.
  Roh("Kaputt", "0 0 0 1 536936752 0");  // an independent arrangement under a dependent supply
  CAufBauE& a = Neu();
  a.m_nEingabeStatus = 1;
  a.m_VariantenName.m_strWert = "Heil";
  CDlgAufbau& s = Seite<CDlgAufbau>(a);
  ASSERT_EQ(s.Varianten().GetSelection(), 0);
  const std::string vorher = a.GetVariantenText();
  s.Varianten().SetSelection(1);
  s.OnVariante();
  // The refusal has to leave the structure wholly as it was. A partly loaded variant would combine
  // the old choices with the new ones under the wrong name.
  EXPECT_EQ(a.GetVariantenText(), vorher);
  EXPECT_EQ(a.m_VariantenName.m_strWert, "Heil");
  EXPECT_EQ(s.Varianten().GetSelection(), 0) << "the list shows the variant the choices belong to";
  EXPECT_NE(s.Hinweis().find("\"Kaputt\" wird nicht geladen"), std::string::npos) << s.Hinweis();
  // The same reason is checked in the page's field 1799, where the user reads it.
  EXPECT_NE(s.FindWindow(1799)->GetLabel().Find("Kaputt"), wxNOT_FOUND);
}

TEST_F(SeitenTest, ANameWithAnApostropheIsSavedMadeDefaultAndBuildsANewStructure) {
  // The name contains apostrophes and text that reads like a dBASE condition. The record \"Haus \"
  // equals the part before the first apostrophe, so a lookup that cut or evaluated the name would
  // load 0x10000000 instead of 0x20003110.
  const std::string name = "Haus 'Nord' .OR. .T.";
  Roh("Haus ", "0 0 0 0 268435456 0");
  CAufBauE& a = Neu();
  a.m_nEingabeStatus = 1;
  a.m_Zuluft.m_nWert = 1;
  a.SetAnordnung(0x20003110);
  a.m_Lage.m_nWert = 2;
  CDlgAufbau& s = Seite<CDlgAufbau>(a);
  s.SetNamensFrage([&] { return std::optional<std::string>(name); });
  s.SpeichereVariante();
  EXPECT_EQ(a.m_VariantenName.m_strWert, name);
  // F2 on the variant list.
  s.Varianten().SetFocus();
  // The key event is built by hand and sent to the list, so the test does not depend on the window
  // really having the keyboard focus.
  wxKeyEvent f2(wxEVT_CHAR_HOOK);
  f2.m_keyCode = WXK_F2;
  f2.SetEventObject(&s.Varianten());
  s.Varianten().ProcessWindowEvent(f2);
  plat::FlushProfileCache();
  EXPECT_EQ(plat::GetProfileString("INIT-EINFACH", "Variante", ""), name);
  // The constructor itself takes the default variant: it finds the name in the profile and the
  // choices in the global table, which is the fixture's table at this point.
  const CAufBauE neu;
  EXPECT_EQ(neu.m_VariantenName.m_strWert, name);
  EXPECT_EQ(neu.GetAnordnung(), 0x20003110u);
  EXPECT_EQ(neu.m_Lage.m_nWert, 2);
}

// Needs neither the frame nor the table, so it runs without the fixture.
TEST(VariantenDialog, TheNameTakesFiftyCharactersAndMayBeEmpty) {
  CDlgVariante dlg(nullptr);
  ASSERT_NE(dlg.Eingabe(), nullptr);
  EXPECT_EQ(dlg.Name(), "");
  // 30 + 11 + 9 gives 50 characters but 60 bytes in UTF-8, because ten of the eleven in the middle
  // take two bytes each. A limit that counted bytes would cut this name.
  const wxString fuenfzig = wxString::FromUTF8(std::string(30, 'x') + "ÄÖÜäößéèêày" + std::string(9, 'y'));
  ASSERT_EQ(fuenfzig.length(), 50u);
  dlg.Eingabe()->SetValue(fuenfzig);
  EXPECT_EQ(dlg.Name(), fuenfzig.utf8_string());
  // A 51st character cannot be entered.
  dlg.Eingabe()->SetInsertionPointEnd();
  // Writes at the insertion point as typing does, which is where the length limit applies; the
  // text has to stay as it was.
  dlg.Eingabe()->WriteText("z");
  EXPECT_EQ(dlg.Name(), fuenfzig.utf8_string());
  EXPECT_EQ(dlg.GetTitle(), "Variante definieren");
  EXPECT_EQ(dlg.FindWindow(1673)->GetForegroundColour(), wxColour(0, 0, 255));
}

// --- set-up pages -------------------------------------------------------------------------------------

TEST_F(SeitenTest, OfferedOccupancyCountsFollowTheSettings) {
  // The case without an entry has to come first, because a value written by a later case stays in
  // the profile file for the rest of the test.
  const struct {
    const char* belegung;  // nullptr: absent
    unsigned anzahl;
  } faelle[] = {{nullptr, 5}, {"5", 5}, {"8", 8}};
  for (const auto& f : faelle) {
    if (f.belegung != nullptr) {
      ASSERT_TRUE(plat::WriteProfileString("Global", "Belegung", f.belegung));
    }
    plat::FlushProfileCache();
    // The counts are kept after they have been read once. Without this reset the third case would
    // still see the 5 of the second.
    CAufBauE::ResetStandardAnzahlenForTest();
    CAufBauE& a = Neu();
    CPInitBeleg& s = Seite<CPInitBeleg>(a);
    EXPECT_EQ(s.Anzahl().GetCount(), f.anzahl) << (f.belegung ? f.belegung : "absent");
    // The entries are numbered from 1, so the last one, at index count - 1, reads as the count
    // itself: index 7 shows \"8\".
    EXPECT_EQ(s.Anzahl().GetString(f.anzahl - 1), wxString::Format("%u", f.anzahl));
    s.Destroy();
  }
}

TEST_F(SeitenTest, FewerOccupanciesRemoveTheLastRowsAndZeroTheirValues) {
  CAufBauE& a = Neu();
  Belege(a, {2, 3, 2}, {1, 0, 1});
  a.m_AbluftVentil[1].m_nWert = 1;
  a.m_AbluftVentil[2].m_nWert = 1;
  CPInitBeleg& s = Seite<CPInitBeleg>(a);
  ASSERT_EQ(s.Liste().GetCount(), 3);
  // The selection counts from 0 and the number of occupancies from 1, so three occupancies are
  // entry 2.
  EXPECT_EQ(s.Anzahl().GetSelection(), 2);
  s.OnAnzahl(std::nullopt);
  EXPECT_EQ(a.m_Belegungen.m_nWert, 3) << "no selection: the count stays";
  s.OnAnzahl(0);
  EXPECT_EQ(s.Liste().GetCount(), 1);
  EXPECT_EQ(a.m_Belegungen.m_nWert, 1);
  // Removing rows also has to clear their values, or the old numbers would come back when the
  // count is raised again.
  for (int i : {1, 2}) {
    EXPECT_EQ(a.m_AnzWaerme[i].m_nWert, 0) << i;
    EXPECT_EQ(a.m_Anschluss[i].m_nWert, 0) << i;
    EXPECT_EQ(a.m_AbluftVentil[i].m_nWert, 0) << i;
  }
  // Raising the count again starts the new occupancies with one heat generator.
  s.OnAnzahl(2);
  ASSERT_EQ(s.Liste().GetCount(), 3);
  // This occupancy had two heat generators before it was removed and 0 after that, so the 1 is a
  // fresh starting value and not a leftover.
  EXPECT_EQ(a.m_AnzWaerme[2].m_nWert, 1);
  EXPECT_EQ(s.Zeile(2)->Wert().waermeerzeuger, 1);
}

TEST_F(SeitenTest, OccupancyRowsStoreAtOnceAndEnableTheirFields) {
  CAufBauE& a = Neu();
  Belege(a, {1, 2});
  a.m_AbgasAbluft.m_nWert = 0;
  CPInitBeleg& s = Seite<CPInitBeleg>(a);
  CDlgBelegung* z = s.Zeile(0);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(s.Zeile(1)->FindWindow(1763))->GetValue(), "2");
  EXPECT_FALSE(z->FindWindow(1217)->IsEnabled()) << "one heat generator: nothing to connect";
  EXPECT_FALSE(z->FindWindow(1218)->IsEnabled()) << "no exhaust-gas/exhaust-air system";
  // Entry 2 stands for three heat generators, as the list starts at 1. The value reaches the
  // structure without UpdateData, and the connecting-piece choice becomes available in the same
  // step.
  Waehle(*z->FindWindow(1216), 2);
  EXPECT_EQ(a.m_AnzWaerme[0].m_nWert, 3);
  EXPECT_TRUE(z->FindWindow(1217)->IsEnabled());
  Waehle(*z->FindWindow(1217), 1);
  EXPECT_EQ(a.m_Anschluss[0].m_nWert, 1);
  // The list offers as many entries as the structure permits, so the expected number is asked for
  // rather than written down.
  EXPECT_EQ(dynamic_cast<wxChoice*>(z->FindWindow(1216))->GetCount(),
            static_cast<unsigned>(pages::MaxHeatGenerators(a)));
}

TEST_F(SeitenTest, ConnectingPieceRowsPerOccupancy) {
  // (n, v): one heat generator 1 row; two with a collector 4; two in cascade 3.
  CAufBauE& a = Neu();
  Belege(a, {1, 2, 2}, {0, 1, 0});
  PInitAnzVerb& s = Seite<PInitAnzVerb>(a);
  EXPECT_EQ(Labels(s.Liste()), (std::vector<std::string>{"1.1", "2.1", "2.2", "2.3", "2.4", "3.1", "3.2", "3.3"}));
  // Row 1 is \"2.1\", the first connecting piece of the second occupancy.
  auto* zeile = dynamic_cast<CDlgGruppe*>(s.Liste().Row(1));
  ASSERT_NE(zeile, nullptr);
  EXPECT_TRUE(zeile->AnzahlModus());
  EXPECT_EQ(zeile->FindWindow(1765)->GetLabel(), "Anzahl :");
  auto* wahl = dynamic_cast<wxChoice*>(zeile->FindWindow(1215));
  ASSERT_EQ(wahl->GetCount(), 3u);
  Waehle(*wahl, 2);
  // The rows are derived from the structure again, so this checks the stored value and not the
  // control. Entry 2 is stored as 3, because the counts start at 1.
  EXPECT_EQ(pages::SectionCountRows(a)[1].wert, 3);
  EXPECT_EQ(s.Skizze().Flags(), pages::kSkizzeVerbindungsstuecke);
}

TEST_F(SeitenTest, GroupingRowsPerKind) {
  CAufBauE& a = Neu();
  Belege(a, {2, 1}, {1, 0});
  PInitGruppe& s = Seite<PInitGruppe>(a);
  // With {2, 1} and {1, 0} the first occupancy has two heat generators on a collector and thus
  // four connecting pieces, the second has one. Chimney sections are counted per occupancy, which
  // is why their labels have no second number. The flag tells the sketch what to number.
  const struct {
    pages::GroupingKind art;
    std::vector<std::string> labels;
    int flag;
  } faelle[] = {
      {pages::GroupingKind::Feuerstaetten, {"1.1", "1.2", "2.1"}, 1},
      {pages::GroupingKind::Verbindungsstuecke, {"1.1", "1.2", "1.3", "1.4", "2.1"}, 2},
      {pages::GroupingKind::Schornsteinabschnitte, {"1", "2"}, 4},
      {pages::GroupingKind::Aufstellraeume, {"1.1", "1.2", "2.1"}, 1},
  };
  for (const auto& f : faelle) {
    s.WaehleArt(f.art);
    EXPECT_EQ(Labels(s.Liste()), f.labels) << static_cast<int>(f.art);
    EXPECT_EQ(s.Skizze().Flags(), f.flag);
    // The last row: group 5, then "-" which stores 0.
    auto* zeile = dynamic_cast<CDlgGruppe*>(s.Liste().Row(s.Liste().GetCount() - 1));
    ASSERT_NE(zeile, nullptr);
    auto* wahl = dynamic_cast<wxChoice*>(zeile->FindWindow(1215));
    // \"-\" is entry 0 and the groups 1 to 98 follow, so here the index equals the stored value,
    // unlike the count lists, where it is one less.
    ASSERT_EQ(wahl->GetCount(), 99u);
    EXPECT_EQ(wahl->GetString(0), "-");
    Waehle(*wahl, 5);
    EXPECT_EQ(pages::GroupingRows(a, f.art).back().wert, 5);
    Waehle(*wahl, 0);
    EXPECT_EQ(pages::GroupingRows(a, f.art).back().wert, 0);
  }
  // The kind chosen through the page's list.
  Waehle(*s.FindWindow(1215), 2);
  EXPECT_EQ(s.Art(), pages::GroupingKind::Schornsteinabschnitte);
}

TEST_F(SeitenTest, ProofRowsInOccupancyOrder) {
  CAufBauE& a = Neu();
  Belege(a, {2, 3});
  PInitFSTBerech& s = Seite<PInitFSTBerech>(a);
  EXPECT_EQ(Labels(s.Liste()), (std::vector<std::string>{"1.1", "1.2", "2.1", "2.2", "2.3"}));
  // Row 3 is \"2.2\": the two heat generators of the first occupancy take rows 0 and 1, so the
  // second occupancy starts at row 2.
  auto* zeile = dynamic_cast<CDlfFSTNachweis*>(s.Liste().Row(3));
  ASSERT_NE(zeile, nullptr);
  // The choices of a row have consecutive ids, and the offset from the first one is the index in
  // einstellung; the fifth choice therefore lands in element 4.
  Waehle(*zeile->FindWindow(CDlfFSTNachweis::kErsteWahl + 4), 1);
  EXPECT_EQ(pages::ProofRows(a)[3].einstellung[4], 1);
  // After the table changed, the next showing lists exactly the new heat generators.
  Belege(a, {1});
  s.Hide();
  s.Show();
  guitest::Verarbeite();
  EXPECT_EQ(Labels(s.Liste()), (std::vector<std::string>{"1.1"}));
  // The switch without iterations.
  wxCheckBox* box = s.OhneIteration();
  ASSERT_NE(box, nullptr);
  // SetValue sends no event, so the box reaches the structure only through UpdateData(1), unlike
  // the choices in the rows.
  box->SetValue(true);
  s.UpdateData(1);
  EXPECT_EQ(a.m_KeineIteration.m_nWert, 1);
  ASSERT_NE(s.Erklaerung(), nullptr);
  EXPECT_EQ(s.Erklaerung()->GetBackgroundColour(), wxColour(255, 255, 210));
}

TEST_F(SeitenTest, ComponentsOfferWhatTheConnectingPieceAllows) {
  // The lists carry their values as item data, so a missing value leaves the others unchanged. In
  // the first case place 1 is not offered and falls back to 0, while exchanger 1 falls back to 2
  // although 0 is offered. In the third case both stored values are offered and stay.
  const struct {
    int absVerb, absSchorn, nebenluftOrt, wTauscher;
    std::vector<int> orte;  // item data offered for the device
    int ortDanach;          // the device position afterwards
    std::vector<int> tauscher;
    int tauscherDanach;
  } faelle[] = {
      {3, 2, 1, 1, {0, 5, 6}, 0, {0, 2}, 2},
      {3, 0, 6, 2, {0, 5}, 0, {0, 2}, 2},
      {2, 2, 2, 1, {0, 1, 2, 3, 4, 5, 6}, 2, {0, 1, 2}, 1},
      {1, 1, 2, 0, {0, 1, 3, 4, 5}, 0, {0, 1, 2}, 0},
  };
  for (const auto& f : faelle) {
    CAufBauE& a = Neu();
    a.m_AbsVerb.m_nWert = f.absVerb;
    a.m_AbsSchorn.m_nWert = f.absSchorn;
    a.m_NebenluftOrt.m_nWert = f.nebenluftOrt;
    a.m_WTauscher.m_nWert = f.wTauscher;
    // The device has to be present for its place to be shown and checked below.
    a.m_Nebenluft.m_nWert = 1;
    CDlgKomponenten& s = Seite<CDlgKomponenten>(a);
    auto daten = [&](int id) {
      std::vector<int> d;
      auto* c = dynamic_cast<wxChoice*>(s.FindWindow(id));
      for (unsigned i = 0; c != nullptr && i < c->GetCount(); ++i)
        d.push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(c->GetClientData(i))));
      return d;
    };
    EXPECT_EQ(daten(1683), f.orte) << f.absVerb << "/" << f.absSchorn;
    EXPECT_EQ(a.m_NebenluftOrt.m_nWert, f.ortDanach) << f.absVerb << "/" << f.absSchorn;
    EXPECT_EQ(daten(1679), f.tauscher) << f.absVerb;
    EXPECT_EQ(a.m_WTauscher.m_nWert, f.tauscherDanach) << f.absVerb;
    EXPECT_TRUE(s.FindWindow(1683)->IsShown());
    s.Destroy();
  }
}

TEST_F(SeitenTest, ComponentsHideTheDeviceUnderPositivePressureAndFollowTheConnectingPiece) {
  CAufBauE& a = Neu();
  a.m_AbsVerb.m_nWert = 0;
  a.m_Nebenluft.m_nWert = 1;
  a.m_NebenluftOrt.m_nWert = 3;
  // Operating mode 1 is positive pressure; the device is hidden there but keeps its stored values,
  // so going back to 0 needs no new input.
  a.m_Betriebsart.m_nWert = 1;
  CDlgKomponenten& s = Seite<CDlgKomponenten>(a);
  for (int id : {1684, 1682, 1683}) EXPECT_FALSE(s.FindWindow(id)->IsShown()) << id;
  EXPECT_EQ(a.m_Nebenluft.m_nWert, 1) << "the stored values stay";
  EXPECT_EQ(a.m_NebenluftOrt.m_nWert, 3);
  // Negative pressure again, shown anew: the device can be chosen.
  a.m_Betriebsart.m_nWert = 0;
  s.Aktualisiere();
  for (int id : {1684, 1682, 1683}) EXPECT_TRUE(s.FindWindow(id)->IsShown()) << id;
  // No connecting piece any more: the device's place in it falls back to the first entry.
  Waehle(*s.FindWindow(1678), 3);
  EXPECT_EQ(a.m_AbsVerb.m_nWert, 3);
  EXPECT_EQ(a.m_NebenluftOrt.m_nWert, 0);
  // A trouser piece shows its shaft arrangement.
  EXPECT_FALSE(s.FindWindow(1681)->IsShown());
  // The stored value is 2 although entry 1 is chosen: the list leaves out what does not apply, and
  // the item's own value counts, not its position.
  Waehle(*s.FindWindow(1680), 1);  // without a connecting piece: "Im senkr. Abschnitt Abgasablage"
  EXPECT_EQ(a.m_Hosenstueck.m_nWert, 2);
  EXPECT_TRUE(s.FindWindow(1681)->IsShown());
}

TEST_F(SeitenTest, TheSketchShowsTheStructure) {
  CAufBauE& a = Neu();
  Belege(a, {2, 1}, {1, 0});
  CPInitBeleg& s = Seite<CPInitBeleg>(a);
  CMehrStatic& skizze = s.Skizze();
  // Refresh only requests a repaint, so the test waits for the control's drawing counter. Picture
  // and hit test below depend on a finished drawing.
  skizze.Refresh();
  EXPECT_TRUE(guitest::WarteBis([&] { return skizze.Zeichnungen() > 0; }))
      << skizze.GetSize().x << "x" << skizze.GetSize().y;
  // A lower bound shows that something was drawn without tying the test to exact pixels, which
  // differ with fonts and themes.
  EXPECT_GT(guitest::Bildinhalt(guitest::FensterBild(skizze)), 0.05);
  // The hit test answers for what was drawn: the first heat generator's rectangle.
  CSkizzenRechteck r;
  ASSERT_TRUE(a.GetElementRect(1, 1, r));
  // Both start at 0, which is not a valid answer, because occupancies and places count from 1. The
  // centre of the rectangle keeps the point away from its edges.
  int belegung = 0, platz = 0;
  EXPECT_TRUE(skizze.Treffer(wxPoint((r.m_nLinks + r.m_nRechts) / 2, (r.m_nOben + r.m_nUnten) / 2), belegung, platz));
  EXPECT_EQ(belegung, 1);
  EXPECT_EQ(platz, 1);
}

// --- in the master dialog ------------------------------------------------------------------------------

class AufbauImMaster : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    register_ = StandardSeitenRegister();
  }
  // The dialog goes first, since it works on the view and document of the window. Pending events
  // are processed before the window itself is deleted.
  void TearDown() override {
    master_.reset();
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  CZntMasterDLG& Master(const std::string& pfad) {
    view_ = OeffneAnsicht(pfad, false);
    EXPECT_NE(view_, nullptr);
    // Commands the dialog sends are collected in befehle_ instead of being carried out. The
    // reference returned holds until master_ is reset or replaced.
    master_ = ErzeugeMasterDialog(view_, view_->GetDocument(), register_, [this](int b) { befehle_.push_back(b); });
    return *MasterDialogVon(master_.get());
  }
  // Returns the page index behind each entry below the module, in tree order. This is what the
  // user can reach there, which can be fewer pages than the module has.
  std::vector<int> Gruppen(CZntMasterDLG& m) {
    std::vector<int> g;
    wxTreeItemIdValue c;
    for (wxTreeItemId k = m.Baum().GetFirstChild(m.ModulEintrag(), c); k.IsOk();
         k = m.Baum().GetNextChild(m.ModulEintrag(), c))
      g.push_back(m.SeiteVon(k));
    return g;
  }
  // Selects the entry that leads to the page. If no entry does, the selection stays as it is; that
  // is the case for page 0, which does not appear in the lists checked below.
  void Zeige(CZntMasterDLG& m, int seite) {
    wxTreeItemIdValue c;
    for (wxTreeItemId k = m.Baum().GetFirstChild(m.ModulEintrag(), c); k.IsOk();
         k = m.Baum().GetNextChild(m.ModulEintrag(), c))
      if (m.SeiteVon(k) == seite) m.Baum().SelectItem(k);
    guitest::Verarbeite();
  }

  std::unique_ptr<CRechenfenster> fenster_;
  CSeitenRegister register_;
  CZenthorView* view_ = nullptr;
  std::unique_ptr<hauptansicht::CMasterSteuerung> master_;
  std::vector<int> befehle_;
};

TEST_F(AufbauImMaster, TheStructureHasItsSixPagesInOrder) {
  CZntMasterDLG& m = Master(beispiel_);
  ASSERT_TRUE(m.OeffneModul(ID_AUFBAU));
  guitest::Verarbeite();
  // The sample has a single occupancy and its tree lists just pages 1 and 4, yet all six pages
  // exist; the tree decides which are reachable.
  ASSERT_EQ(m.SeitenAnzahl(), 6);
  EXPECT_NE(dynamic_cast<CDlgAufbau*>(m.Seite(0)), nullptr);
  EXPECT_NE(dynamic_cast<CPInitBeleg*>(m.Seite(1)), nullptr);
  EXPECT_NE(dynamic_cast<PInitGruppe*>(m.Seite(2)), nullptr);
  EXPECT_NE(dynamic_cast<PInitAnzVerb*>(m.Seite(3)), nullptr);
  EXPECT_NE(dynamic_cast<CDlgKomponenten*>(m.Seite(4)), nullptr);
  EXPECT_NE(dynamic_cast<PInitFSTBerech*>(m.Seite(5)), nullptr);
  // Every page fits the master's page frame.
  for (int i = 0; i < m.SeitenAnzahl(); ++i) {
    EXPECT_LE(m.Seite(i)->GetBestSize().x, 500) << i;
    EXPECT_LE(m.Seite(i)->GetBestSize().y, 460) << i;
  }
}

TEST_F(AufbauImMaster, OccupanciesSwitchTheKindAndTheTree) {
  CZntMasterDLG& m = Master(beispiel_);
  CZenthorDoc& doc = view_->GetDocument();
  ASSERT_TRUE(m.OeffneModul(ID_AUFBAU));
  guitest::Verarbeite();
  ASSERT_FALSE(doc.IsMehrfach());
  EXPECT_EQ(Gruppen(m), (std::vector<int>{1, 4}));
  Zeige(m, 1);
  auto* beleg = dynamic_cast<CPInitBeleg*>(m.GezeigteSeite());
  ASSERT_NE(beleg, nullptr);
  // The page edits a working copy of the structure, so the number of heat generators is changed
  // there and not in the document.
  auto* kopie = dynamic_cast<CAufBauE*>(beleg->Daten());
  ASSERT_NE(beleg->Zeile(0), nullptr);
  EXPECT_TRUE(beleg->Zeile(0)->FindWindow(1216)->IsEnabled()) << "the heat generators can be chosen";
  const struct {
    std::optional<int> anzahl;  // occupancy choice
    int waerme;                 // heat generators of the first occupancy
    bool mehrfach;
    std::vector<int> gruppen;
  } faelle[] = {
      {1, 1, true, {1, 2, 3, 5}},
      {0, 1, false, {1, 4}},
      {0, 2, true, {1, 2, 3, 5}},
      {0, 1, false, {1, 4}},
  };
  for (const auto& f : faelle) {
    kopie->m_AnzWaerme[0].m_nWert = f.waerme;
    // Writing to the copy notifies nobody. Calling the handler makes the page evaluate the table
    // again, even where the count itself has not changed.
    beleg->OnAnzahl(f.anzahl);
    guitest::Verarbeite();
    EXPECT_EQ(doc.IsMehrfach(), f.mehrfach) << *f.anzahl << "/" << f.waerme;
    EXPECT_EQ(Gruppen(m), f.gruppen) << *f.anzahl << "/" << f.waerme;
  }
}

TEST_F(AufbauImMaster, ACancelAfterTheSwitchLeavesADocumentThatCalculates) {
  CZntMasterDLG& m = Master(beispiel_);
  CZenthorDoc& doc = view_->GetDocument();
  const int waerme = doc.m_arrWaerme.GetSize();
  ASSERT_TRUE(m.OeffneModul(ID_AUFBAU));
  guitest::Verarbeite();
  Zeige(m, 1);
  auto* beleg = dynamic_cast<CPInitBeleg*>(m.GezeigteSeite());
  ASSERT_NE(beleg, nullptr);
  // Entry 1 means two occupancies. The document's kind changes at once, before anything is taken
  // over, so cancelling has to undo it explicitly.
  beleg->OnAnzahl(1);
  guitest::Verarbeite();
  ASSERT_TRUE(doc.IsMehrfach());
  wxCommandEvent abbruch(wxEVT_BUTTON, wxID_CANCEL);
  m.ProcessWindowEvent(abbruch);
  guitest::Verarbeite();
  EXPECT_FALSE(m.IsShown());
  EXPECT_FALSE(doc.IsMehrfach()) << "nothing was taken over: the kind is back";
  EXPECT_EQ(doc.m_AufBau.m_Belegungen.m_nWert, 1);
  // The heat generators are held in the document, outside the structure, so their number is
  // compared separately.
  EXPECT_EQ(doc.m_arrWaerme.GetSize(), waerme);
  // Marked as changed, so that there is a reason to calculate; the result then shows that kind and
  // data of the document fit together again.
  doc.SetModifiedFlag(true);
  wxCommandEvent berechnen(wxEVT_MENU, WxCommandId(ID_BERECHNEN));
  view_->GetParent()->GetParent()->ProcessWindowEvent(berechnen);
  guitest::Verarbeite();
  EXPECT_NE(doc.GetBerechnet(), 0);
}

TEST_F(AufbauImMaster, TakeOverOfTheStructurePages) {
  CZntMasterDLG& m = Master(beispiel_);
  CZenthorDoc& doc = view_->GetDocument();
  const int lage = doc.m_AufBau.m_Lage.m_nWert;
  // The new value has to differ from the stored one, or taking it over could not be told from
  // discarding it: 2 becomes 1, anything else becomes 2.
  const int neu = lage == 2 ? 1 : 2;
  struct Fall {
    const char* name;
    std::function<void()> verlassen;
    bool uebernommen;
  };
  // The case that takes over has to be last. It changes the document, and the two others expect
  // the original value in it.
  const Fall faelle[] = {
      {"Abbruch",
       [&] {
         wxCommandEvent abbruch(wxEVT_BUTTON, wxID_CANCEL);
         m.ProcessWindowEvent(abbruch);
       },
       false},
      {"closed with -4", [&] { m.BitteSchliessen(); }, false},
      {"through the tree", [&] { m.Baum().SelectItem(m.Baum().GetNextSibling(m.ModulEintrag())); }, true},
  };
  for (const Fall& f : faelle) {
    // Cleared for each case, so that the flag checked at the end comes from this case alone.
    doc.SetModifiedFlag(false);
    ASSERT_TRUE(m.OeffneModul(ID_AUFBAU)) << f.name;
    guitest::Verarbeite();
    auto* seite = dynamic_cast<CDlgAufbau*>(m.Seite(0));
    ASSERT_NE(seite, nullptr) << f.name;
    seite->BildCombo(1669)->SetCurSel(neu);
    seite->OnAuswahlGeaendert();
    f.verlassen();
    guitest::Verarbeite();
    EXPECT_EQ(doc.m_AufBau.m_Lage.m_nWert, f.uebernommen ? neu : lage) << f.name;
    EXPECT_EQ(doc.IsModified(), f.uebernommen) << f.name;
    m.Hide();
  }
}

TEST_F(AufbauImMaster, WalkingThroughUnchangedPagesChangesNothing) {
  // The empty string stands for the sample with multiple occupancy, which is copied into the
  // test's program folder first so that the file opened is a copy.
  for (const std::string& pfad : {beispiel_, std::string()}) {
    std::string datei = pfad;
    if (datei.empty()) {
      datei = prog_ + "/BeispielMehrfach.JX3";
      std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", datei,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    CZntMasterDLG& m = Master(datei);
    CZenthorDoc& doc = view_->GetDocument();
    doc.SetModifiedFlag(false);
    ASSERT_TRUE(m.OeffneModul(ID_AUFBAU));
    guitest::Verarbeite();
    // As the working copy was made: unset choices count as their defaults.
    const CAufBauE vorher = doc.m_AufBau;
    for (int i = 0; i < m.SeitenAnzahl(); ++i) {
      Zeige(m, i);
    }
    // Leaving through the tree takes the pages over. Storing unchanged pages must neither alter a
    // value nor mark the document as modified.
    m.Baum().SelectItem(m.Baum().GetNextSibling(m.ModulEintrag()));
    guitest::Verarbeite();
    EXPECT_TRUE(doc.m_AufBau == vorher) << datei;
    EXPECT_FALSE(doc.IsModified()) << datei;
    // The dialog goes before the next round opens another view and replaces view_.
    master_.reset();
    guitest::Verarbeite();
  }
}

// --- pictures ---------------------------------------------------------------------------------------------

class ScreenshotAufbau : public AufbauImMaster {};

TEST_F(ScreenshotAufbau, PagesOfBothSamples) {
  const std::string mehrfach = prog_ + "/BeispielMehrfach.JX3";
  std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", mehrfach,
                             std::filesystem::copy_options::overwrite_existing);
  const struct {
    std::string datei;
    int seite;
    const char* name;
  } bilder[] = {
      {beispiel_, 0, "structure_page"},  {beispiel_, 1, "occupancy_table_single"},
      {beispiel_, 4, "components_page"}, {mehrfach, 1, "occupancy_table_multiple"},
      {mehrfach, 2, "groupings_page"},   {mehrfach, 3, "section_counts_page"},
      {mehrfach, 5, "treatment_page"},
  };
  std::string offen;
  for (const auto& b : bilder) {
    // A change of file needs a new dialog; the old one is removed before the next view is opened.
    if (offen != b.datei) {
      master_.reset();
      guitest::Verarbeite();
      Master(b.datei);
      offen = b.datei;
    }
    CZntMasterDLG& m = *MasterDialogVon(master_.get());
    // The module stays open from one picture to the next of the same file and is opened only after
    // a change of file.
    if (!m.IstModulOffen()) {
      ASSERT_TRUE(m.OeffneModul(ID_AUFBAU));
      guitest::Verarbeite();
    }
    Zeige(m, b.seite);
    m.Move(0, 0);
    // The picture is not compared with a reference; the test fails only if none could be made.
    EXPECT_FALSE(guitest::Bildschirmfoto(m, b.name).empty()) << b.name;
  }
}

TEST_F(ScreenshotAufbau, TheIndependentTreeAndTheVariantName) {
  CZntMasterDLG& m = Master(beispiel_);
  ASSERT_TRUE(m.OeffneModul(ID_AUFBAU));
  guitest::Verarbeite();
  auto* s = dynamic_cast<CDlgAufbau*>(m.Seite(0));
  ASSERT_NE(s, nullptr);
  s->BildCombo(1668)->SetCurSel(1);
  s->OnZuluft();
  m.Move(0, 0);
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "structure_page_independent").empty());
  CDlgVariante dlg(&m);
  dlg.Eingabe()->SetValue("Reihenhaus Nord");
  // Show instead of ShowModal, because a modal dialog would hold up the test before the picture is
  // taken.
  dlg.Show();
  dlg.Move(0, 0);
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(dlg, "variant_name", true, dlg.Eingabe()).empty());
  dlg.Hide();
}

TEST_F(ScreenshotAufbau, TheLegend) {
  CZntMasterDLG& m = Master(beispiel_);
  CDlgLegende dlg(&m, "Legende\n  Norm  die Feuerstätte wird berücksichtigt\n  Aus   sie ist außer Betrieb");
  // Line breaks and runs of spaces have to survive, since the text lines up its columns with them.
  EXPECT_EQ(dlg.Text(), "Legende\n  Norm  die Feuerstätte wird berücksichtigt\n  Aus   sie ist außer Betrieb");
  // The dialog sizes itself by its text but has to fit a screen of 800 by 600.
  EXPECT_LE(dlg.GetSize().x, 800);
  EXPECT_LE(dlg.GetSize().y, 600);
  dlg.Show();
  dlg.Move(0, 0);
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(dlg, "legend", true, dlg.FindWindow(wxID_OK)).empty());
  dlg.Hide();
}

}  // namespace
