// The master input dialog on the calculation windows of the samples: the module commands open
// their modules, "Weiter" and "Zurück" walk the calculation, the keyboard steers the pages, and
// leaving a module takes its working copy over.
#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "calc/basic_data.h"
#include "calc/connecting_piece.h"
#include "calc/heat_generator.h"
#include "document/commands.h"
#include "document/project.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "pages/page_base.h"
#include "pages/page_messages.h"
#include "pages/placeholder_page.h"
#include "pages/pointer_warp.h"
#include "platform/profile/profile.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/command_ids.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

using namespace qkcmd;
using namespace seiten;

namespace {

// A page with `felder` edit fields (none enabled when `gesperrt`), made in code.
class CFelderSeite : public CZntDialog {
 public:
  // Both values are only stored here. The fields appear when OnInitDialog runs, so `felder` is
  // empty until the page has been initialised.
  CFelderSeite(int vorlage, CQUARNBase* daten, int felder, bool gesperrt = false)
      : CZntDialog(vorlage, daten), m_nFelder(felder), m_bGesperrt(gesperrt) {
    m_bOhneVorlage = true;
  }
  // Public so that a test can focus a field by its index. The pointers do not own anything: the
  // controls are children of the page and go with it, so they must not be used after the page is
  // gone.
  std::vector<wxTextCtrl*> felder;

 protected:
  void OnInitDialog() override {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < m_nFelder; ++i) {
      // Creation order is the tab order, so felder[0] is the first field of the page and
      // felder.back() the last. With three fields the ids are 2000, 2001 and 2002.
      auto* t = new wxTextCtrl(this, 2000 + i, "x");
      // A locked page still has its fields, they just cannot take the focus. That separates "no
      // enabled field" from "no field at all".
      t->Enable(!m_bGesperrt);
      sizer->Add(t, 0, wxALL, 2);
      felder.push_back(t);
    }
    SetSizer(sizer);
  }

 private:
  int m_nFelder;
  bool m_bGesperrt;
};

// Gives each test a prepared profile, the calculation windows and a set of page makers. A test
// then either calls Master() for a master whose commands are merely recorded, or opens a view and
// uses the master that the view's own control holds.
class MasterTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    // The heat-generator page asks for the database terms and reminds of an old data stand; the
    // walk through the modules is not about those.
    plat::WriteProfileString("WRZ", "Haftung", "1");
    // Both profile entries have to be written before a module opens, because a question raised by
    // a page would get in the way of the simulated input.
    plat::WriteProfileString("Datenbank", "Anzeige_W", "1");
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    // Filled before the test body runs, so a test can put its own page makers into the register
    // first and call Master() afterwards. Makers registered in one test do not carry over, since
    // the register is built anew for the next.
    register_ = StandardSeitenRegister();
  }
  // Takes things down in the reverse of their making. The master goes first because it was created
  // over the view, its document and a callback into this fixture; the pending events are then
  // worked off before the windows and the application follow.
  void TearDown() override {
    master_.reset();
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  // A master of its own over the opened document, whose commands the test records.
  CZntMasterDLG& Master(const std::string& pfad) {
    // The view is kept as a plain pointer and is not deleted here. The tests reach the document
    // through it.
    view_ = OeffneAnsicht(pfad, false);
    EXPECT_NE(view_, nullptr);
    // The callback only notes the command and carries nothing out. An empty befehle_ therefore
    // means that the master has asked the view for nothing.
    master_ = ErzeugeMasterDialog(view_, view_->GetDocument(), register_, [this](int b) { befehle_.push_back(b); });
    return *MasterDialogVon(master_.get());
  }
  // Works on a copy in the test's program folder, so the sample in the source folder stays
  // untouched. Overwriting is allowed because an earlier call may have left the copy there.
  std::string Mehrfach() {
    const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                               std::filesystem::copy_options::overwrite_existing);
    return pfad;
  }
  // Converts to UTF-8 so that tree texts can be compared with the std::string values of the tests,
  // umlauts included.
  static std::string Text(wxTreeCtrl& baum, const wxTreeItemId& id) { return baum.GetItemText(id).utf8_string(); }

  std::unique_ptr<CRechenfenster> fenster_;
  CSeitenRegister register_;
  CZenthorView* view_ = nullptr;
  std::unique_ptr<hauptansicht::CMasterSteuerung> master_;
  std::vector<int> befehle_;
};

}  // namespace

TEST_F(MasterTest, TheTreeHoldsTheCalculationInChainOrder) {
  CZntMasterDLG& m = Master(beispiel_);
  wxTreeCtrl& baum = m.Baum();
  std::vector<std::string> module;
  wxTreeItemIdValue c;
  // GetFirstChild sets the cookie `c` and GetNextChild moves it on, so both calls have to share
  // it. Only the direct children of the root are visited: the modules, not their input groups.
  for (wxTreeItemId k = baum.GetFirstChild(baum.GetRootItem(), c); k.IsOk();
       k = baum.GetNextChild(baum.GetRootItem(), c))
    module.push_back(Text(baum, k));
  // An assertion, not an expectation, because the lines below index the vector without a further
  // check.
  ASSERT_GE(module.size(), 6u);
  EXPECT_EQ(module[0], "Projektdaten");
  EXPECT_EQ(module[1], "Aufbau Feuerungsanlage");
  EXPECT_EQ(module[2], "Grunddaten der Berechnung");
  EXPECT_EQ(module.back(), m.Baum().GetItemText(baum.GetLastChild(baum.GetRootItem())).utf8_string());
  // The structure's input groups of a single occupancy open their set-up pages by index.
  const wxTreeItemId aufbau = baum.GetNextSibling(baum.GetFirstChild(baum.GetRootItem(), c));
  std::vector<int> seiten;
  for (wxTreeItemId k = baum.GetFirstChild(aufbau, c); k.IsOk(); k = baum.GetNextChild(aufbau, c))
    seiten.push_back(m.SeiteVon(k));
  // An item carries the index of the page it opens, not its place in the tree. The two groups
  // therefore give 1 and 4 instead of 0 and 1.
  EXPECT_EQ(seiten, (std::vector<int>{1, 4}));
}

TEST_F(MasterTest, ModuleCommandsOpenTheirModuleWithPagesAndHeading) {
  CZntMasterDLG& m = Master(beispiel_);
  const struct {
    int befehl;
    // Left empty where the exact heading is not compared; for those modules the test only asks
    // that there is some heading.
    std::string ueberschrift;
  } faelle[] = {
      {ID_PROJEKT, "Projektdaten"},
      {ID_AUFBAU, "Aufbau Feuerungsanlage"},
      {ID_GRUNDDATEN, "Grunddaten der Berechnung"},
      {ID_WAERMEERZEUGER, "Feuerstätte"},
      {ID_VERBINDUNGSSTUECK, ""},
      {ID_SCHORNSTEIN, ""},
      {ID_SCHORNSTEINKOPF, ""},
  };
  for (const auto& f : faelle) {
    // The same master is used for all rows, so each module is opened while the one before it is
    // still open. This also covers the change from one module to another.
    ASSERT_TRUE(m.OeffneModul(f.befehl)) << f.befehl;
    guitest::Verarbeite();
    EXPECT_TRUE(m.IsShown());
    EXPECT_EQ(m.GetModulCommand(), f.befehl);
    EXPECT_GT(m.SeitenAnzahl(), 0) << f.befehl;
    ASSERT_NE(m.GezeigteSeite(), nullptr) << f.befehl;
    if (!f.ueberschrift.empty()) {
      EXPECT_EQ(m.Ueberschrift(), f.ueberschrift) << f.befehl;
    } else {
      EXPECT_FALSE(m.Ueberschrift().empty()) << f.befehl;
    }
  }
}

TEST_F(MasterTest, EveryPageOfBothSamplesHasAMaker) {
  for (const std::string& pfad : {beispiel_, Mehrfach()}) {
    CZenthorView* v = OeffneAnsicht(pfad, false);
    ASSERT_NE(v, nullptr);
    // Takes the master belonging to the view rather than one from Master(), which proves that
    // CRechenfenster has wired the dialog to the views it opens.
    CZntMasterDLG* m = MasterDialogVon(v->Steuerung().Master());
    ASSERT_NE(m, nullptr) << "the program registers the master dialog with its views";
    wxTreeCtrl& baum = m->Baum();
    wxTreeItemIdValue c;
    int module = 0;
    for (wxTreeItemId k = baum.GetFirstChild(baum.GetRootItem(), c); k.IsOk();
         k = baum.GetNextChild(baum.GetRootItem(), c)) {
      // Selecting the item is enough to open the module, as a click in the tree would. The events
      // must be processed before the pages are counted.
      baum.SelectItem(k);
      guitest::Verarbeite();
      EXPECT_GT(m->SeitenAnzahl(), 0) << Text(baum, k);
      ++module;
    }
    EXPECT_GE(module, 6);
    m->Hide();
  }
}

TEST_F(MasterTest, WeiterWalksEveryModuleAndThenCalculates) {
  CZntMasterDLG& m = Master(beispiel_);
  ASSERT_TRUE(m.OeffneModul(ID_PROJEKT));
  guitest::Verarbeite();
  std::vector<int> gesehen;
  // The walk ends as soon as the master posts a command. The limit of 200 steps turns a walk that
  // never gets there into a failed assertion instead of a hanging test.
  for (int schritt = 0; schritt < 200 && befehle_.empty(); ++schritt) {
    // A module with several pages needs several steps but is noted once, since only a change of
    // module adds an entry. The list thus shows the order of the modules, not the number of pages.
    if (gesehen.empty() || gesehen.back() != m.GetModulCommand()) gesehen.push_back(m.GetModulCommand());
    wxCommandEvent weiter(wxEVT_BUTTON, wxID_OK);
    m.ProcessWindowEvent(weiter);
    guitest::Verarbeite();
  }
  // Compares the whole vector, so a second command or a different one posted along the way fails
  // as well.
  ASSERT_EQ(befehle_, std::vector<int>{ID_BERECHNEN}) << "after the last page the view calculates";
  EXPECT_FALSE(m.IsShown());
  ASSERT_GE(gesehen.size(), 5u);
  EXPECT_EQ(gesehen[0], ID_PROJEKT);
  EXPECT_EQ(gesehen[1], ID_AUFBAU);
  EXPECT_EQ(gesehen[2], ID_GRUNDDATEN);
  EXPECT_EQ(gesehen.back(), ID_SCHORNSTEINKOPF);
}

TEST_F(MasterTest, ZurueckOnTheFirstPageStays) {
  CZntMasterDLG& m = Master(beispiel_);
  ASSERT_TRUE(m.OeffneModul(ID_PROJEKT));
  guitest::Verarbeite();
  // Sends the button's event straight to the dialog, so the test depends neither on the pointer
  // nor on the button having the focus.
  wxCommandEvent zurueck(wxEVT_BUTTON, IDC_ZURUECK);
  m.ProcessWindowEvent(zurueck);
  guitest::Verarbeite();
  EXPECT_EQ(m.GetModulCommand(), ID_PROJEKT);
  EXPECT_EQ(m.AktuelleSeite(), 0);
  // Shift+Tab from the first page of the first module stays as well.
  SendeNachricht(&m, WM_VORIGE_SEITE);
  guitest::Verarbeite();
  EXPECT_EQ(m.GetModulCommand(), ID_PROJEKT);
  EXPECT_EQ(m.AktuelleSeite(), 0);
  EXPECT_TRUE(befehle_.empty());
}

TEST_F(MasterTest, ZurueckFromAModuleGoesToTheLastGroupOfThePreviousOne) {
  CZntMasterDLG& m = Master(beispiel_);
  ASSERT_TRUE(m.OeffneModul(ID_GRUNDDATEN));
  guitest::Verarbeite();
  wxCommandEvent zurueck(wxEVT_BUTTON, IDC_ZURUECK);
  m.ProcessWindowEvent(zurueck);
  guitest::Verarbeite();
  EXPECT_EQ(m.GetModulCommand(), ID_AUFBAU);
  EXPECT_EQ(m.AktuelleSeite(), 4) << "the components page, the last group of a single occupancy";
}

// The page keyboard: focus position x key -> shown page, selected module, posted command.
TEST_F(MasterTest, KeyboardTable) {
  // Replaces three makers so that the number of fields is known: three on the project page (388),
  // one on the basic data page (153), and two locked ones on the first structure page (490). This
  // has to happen before Master() is called.
  register_.Registriere(388, [](CQUARNBase* d) { return std::make_unique<CFelderSeite>(388, d, 3); });
  register_.Registriere(153, [](CQUARNBase* d) { return std::make_unique<CFelderSeite>(153, d, 1); });
  register_.Registriere(490, [](CQUARNBase* d) { return std::make_unique<CFelderSeite>(490, d, 2, true); });
  CZntMasterDLG& m = Master(beispiel_);
  struct Fall {
    const char* name;
    int befehl;  // the module opened
    int feld;    // the field with the focus (-1: the last)
    bool shift;
    bool ctrl;
    int taste;
    // The 0 in the row "one field, Tab: the module ends" is not a module to be reached. The loop
    // treats that row apart and only checks that the basic data module has been left.
    int erwartetModul;
    int erwartetSeite;
  };
  const Fall faelle[] = {
      {"Tab on the last field: next module", ID_PROJEKT, -1, false, false, WXK_TAB, ID_AUFBAU, 0},
      {"Tab inside the page: stays", ID_PROJEKT, 0, false, false, WXK_TAB, ID_PROJEKT, 0},
      {"Shift+Tab on the first field of the first module: stays", ID_PROJEKT, 0, true, false, WXK_TAB, ID_PROJEKT, 0},
      {"one field, Tab: the module ends", ID_GRUNDDATEN, 0, false, false, WXK_TAB, 0, 0},
      {"one field, Shift+Tab: previous module", ID_GRUNDDATEN, 0, true, false, WXK_TAB, ID_AUFBAU, 4},
      {"Ctrl+Enter: next module", ID_PROJEKT, 0, false, true, WXK_RETURN, ID_AUFBAU, 0},
      {"one field, Up: previous module", ID_GRUNDDATEN, 0, false, false, WXK_UP, ID_AUFBAU, 4},
      {"Up in a page of several fields: stays", ID_PROJEKT, 1, false, false, WXK_UP, ID_PROJEKT, 0},
  };
  for (const Fall& f : faelle) {
    ASSERT_TRUE(m.OeffneModul(f.befehl)) << f.name;
    guitest::Verarbeite();
    // The cast also proves that the replaced maker was used; a standard page would give null here.
    auto* seite = dynamic_cast<CFelderSeite*>(m.GezeigteSeite());
    ASSERT_NE(seite, nullptr) << f.name;
    // A field number of -1 picks the last field. On the project page that is felder[2], from which
    // Tab leads on to the structure, whereas Tab from felder[0] stays on the page.
    wxTextCtrl* feld = f.feld < 0 ? seite->felder.back() : seite->felder[static_cast<std::size_t>(f.feld)];
    feld->SetFocus();
    guitest::Verarbeite();
    // A character hook event travels up through the parent windows, unlike ordinary key events.
    // Sent to the field, it can therefore reach the handlers of the page and the master.
    wxKeyEvent taste(wxEVT_CHAR_HOOK);
    taste.m_keyCode = f.taste;
    taste.SetShiftDown(f.shift);
    taste.SetControlDown(f.ctrl);
    taste.SetEventObject(feld);
    feld->ProcessWindowEvent(taste);
    guitest::Verarbeite();
    if (f.befehl == ID_GRUNDDATEN && f.taste == WXK_TAB && !f.shift) {
      EXPECT_NE(m.GetModulCommand(), ID_GRUNDDATEN) << f.name << ": the module ends after its one page";
    } else {
      EXPECT_EQ(m.GetModulCommand(), f.erwartetModul) << f.name;
      EXPECT_EQ(m.AktuelleSeite(), f.erwartetSeite) << f.name;
    }
    // Closes the row with a hidden dialog so that the next one opens its module from the same
    // starting point.
    m.Hide();
  }
  // None of the keys ran past the end of the calculation, so nothing was posted to the view.
  EXPECT_TRUE(befehle_.empty());
}

// A page on a data object of its own whose check always reports a faulty value in its one field.
class CFehlerDaten : public CQUARNBase {
 public:
  // The faulty state is there from construction, so the data count as faulty even before the first
  // check.
  CFehlerDaten() { m_nEingabeStatus = EINGABE_FEHLER; }
  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override { return m_strThema; }
  // Reports the same fault on each call and returns 1. Both output pointers may be null and are
  // then skipped. The 2100 put into the list is the id of the edit field on CFehlerSeite, which
  // ties the fault to that control.
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override {
    if (meldung != nullptr) *meldung = "Wert fehlt.";
    if (fehler != nullptr) fehler->push_back(2100);
    return 1;
  }

 private:
  std::string m_strThema = "TEST";
};
class CFehlerSeite : public CZntDialog {
 public:
  // Passes no data to the base class, because m_Daten is constructed only after the base.
  // OnInitDialog attaches it later.
  explicit CFehlerSeite(int vorlage) : CZntDialog(vorlage, nullptr) { m_bOhneVorlage = true; }

 protected:
  void OnInitDialog() override {
    Felder().m_pData = &m_Daten;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The id must stay equal to the one that CFehlerDaten::fnPlausi reports, or the fault would
    // name a field that the page does not have.
    sizer->Add(new CParsedEdit(this, 2100), 0, wxALL, 2);
    SetSizer(sizer);
  }

 private:
  CFehlerDaten m_Daten;
};

TEST_F(MasterTest, AModuleWhoseThirdPageIsFaultyOpensOnIt) {
  // The structure's first two pages become harmless ones and the third gets the faulty data. The
  // only reason to leave page 0 is then the fault on page 2.
  register_.Registriere(490, [](CQUARNBase* d) { return std::make_unique<CFelderSeite>(490, d, 2); });
  register_.Registriere(542, [](CQUARNBase* d) { return std::make_unique<CFelderSeite>(542, d, 2); });
  register_.Registriere(362, [](CQUARNBase*) { return std::make_unique<CFehlerSeite>(362); });
  CZntMasterDLG& m = Master(beispiel_);
  ASSERT_TRUE(m.OeffneModul(ID_AUFBAU));
  m.Show();
  // The activation message follows Show(), and the events are processed before the page is read,
  // so the check sees the page the master has settled on.
  SendeNachricht(&m, WM_AKTIVIEREN);
  guitest::Verarbeite();
  EXPECT_EQ(m.GetModulCommand(), ID_AUFBAU);
  // Page indexes start at 0, so 2 is the third page. The template id below confirms that it is the
  // faulty page itself.
  EXPECT_EQ(m.AktuelleSeite(), 2);
  ASSERT_NE(m.GezeigteSeite(), nullptr);
  EXPECT_EQ(m.GezeigteSeite()->TemplateId(), 362);
  m.Hide();
}

// The view's close codes take the shown module's pages over: the document gets the edit and is
// marked modified; -3 asks for the module again.
TEST_F(MasterTest, TheViewsCloseCodesTakeThePagesOver) {
  CZenthorView* v = OeffneAnsicht(beispiel_, false);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  const std::string alt = doc.m_Projekt.m_Nummer.GetText();
  for (int code : {-1, -2, -3}) {
    // Number and modified flag are reset in each round; otherwise the result of the previous code
    // would already satisfy the checks.
    doc.m_Projekt.m_Nummer.SetText(alt);
    doc.SetModifiedFlag(false);
    ASSERT_TRUE(v->Steuerung().OeffneModul(ID_PROJEKT)) << code;
    CZntMasterDLG* m = MasterDialogVon(v->Steuerung().Master());
    ASSERT_NE(m, nullptr);
    guitest::Verarbeite();
    ASSERT_NE(m->Seite(0), nullptr) << code;
    // The page's data object is the working copy of the project. Writing to it stands in for
    // typing into the field.
    auto* kopie = dynamic_cast<CProjekt*>(m->Seite(0)->Daten());
    ASSERT_NE(kopie, nullptr) << code;
    // The code goes into the value, so -2 writes "P-2" and each round has to deliver a text of its
    // own.
    kopie->m_Nummer.SetText("P-" + std::to_string(-code));
    v->Steuerung().DialogSchliesst(1, code);
    guitest::Verarbeite();
    EXPECT_EQ(doc.m_Projekt.m_Nummer.GetText(), "P-" + std::to_string(-code)) << code;
    EXPECT_TRUE(doc.IsModified()) << code;
    // -3 has the module opened again by the command it posts.
    EXPECT_EQ(m->IstModulOffen(), code == -3) << code;
    if (code == -3) {
      EXPECT_EQ(v->Steuerung().GemerkterBefehl(), ID_PROJEKT);
    }
  }
}

TEST_F(MasterTest, APageWithoutAnEnabledFieldStopsTheWalk) {
  register_.Registriere(490, [](CQUARNBase* d) { return std::make_unique<CFelderSeite>(490, d, 2, true); });
  CZntMasterDLG& m = Master(beispiel_);
  ASSERT_TRUE(m.OeffneModul(ID_AUFBAU));
  guitest::Verarbeite();
  CZntDialog* seite = m.GezeigteSeite();
  ASSERT_NE(seite, nullptr);
  // EingabeFelder() leaves out disabled fields: the page has two, and the list is still empty.
  EXPECT_TRUE(seite->EingabeFelder().empty());
  // The focus is handed to the page, and a Tab there changes nothing.
  seite->SetFocus();
  wxKeyEvent tab(wxEVT_CHAR_HOOK);
  tab.m_keyCode = WXK_TAB;
  // With no field to take the focus, the key goes to the page itself. The rule for this case is
  // the row with 0 fields and index -1 in SteuerRegel, which stays put.
  seite->ProcessWindowEvent(tab);
  guitest::Verarbeite();
  EXPECT_EQ(m.GetModulCommand(), ID_AUFBAU);
  EXPECT_EQ(m.AktuelleSeite(), 0);
}

TEST(SteuerRegel, FieldsFocusAndDirection) {
  const struct {
    // The index counts from 0, and -1 means that no field has the focus. In that case the result
    // is to stay, even if the page has fields.
    int felder, index;
    // `gehostet` decides who continues at the edge of a page. From the last of three fields,
    // forwards, a hosted page goes to the next page, while one that is not hosted hands over to
    // its holder. In the middle the focus just moves to another field.
    bool rueckwaerts, gehostet;
    CSteuerZiel ziel;
  } faelle[] = {
      {3, 2, false, true, CSteuerZiel::NaechsteSeite}, {3, 0, true, true, CSteuerZiel::VorigeSeite},
      {3, 1, false, true, CSteuerZiel::Feld},          {3, 0, false, true, CSteuerZiel::Feld},
      {1, 0, false, true, CSteuerZiel::NaechsteSeite}, {1, 0, true, true, CSteuerZiel::VorigeSeite},
      {1, 0, false, false, CSteuerZiel::HalterWeiter}, {1, 0, true, false, CSteuerZiel::HalterZurueck},
      {3, 2, false, false, CSteuerZiel::HalterWeiter}, {0, -1, false, true, CSteuerZiel::Bleiben},
      {2, -1, false, true, CSteuerZiel::Bleiben},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(BestimmeSteuerZiel(f.felder, f.index, f.rueckwaerts, f.gehostet), f.ziel)
        << f.felder << " " << f.index << " " << f.rueckwaerts << " " << f.gehostet;
}

// Leaving a module takes its copy over; closing does not.
TEST_F(MasterTest, TakeOverTable) {
  CZntMasterDLG& m = Master(beispiel_);
  CZenthorDoc& doc = view_->GetDocument();
  const std::string alt = doc.m_Projekt.m_Nummer.GetText();
  struct Fall {
    const char* name;
    // The lambdas hold the master by reference and run once per row, after the copy has been
    // edited, so they act on the module just opened.
    std::function<int()> verlassen;  // answers the command the master names (0: none)
    bool uebernommen;
    int befehl;
  };
  const Fall faelle[] = {
      {"through the tree",
       [&] {
         // Selecting the next entry below the root leaves the project module without any button,
         // and leaving is what takes the copy over.
         m.Baum().SelectItem(m.Baum().GetNextSibling(m.ModulEintrag()));
         return 0;
       },
       true, 0},
      {"closed by the view (-1 to -3)", [&] { return m.SchliesseModul(); }, true, ID_PROJEKT},
      {"Abbruch",
       [&] {
         wxCommandEvent abbruch(wxEVT_BUTTON, wxID_CANCEL);
         m.ProcessWindowEvent(abbruch);
         return 0;
       },
       false, 0},
      {"closed with -4",
       [&] {
         // The close request takes effect through the event queue, so the events are processed
         // before the row reports back.
         m.BitteSchliessen();
         guitest::Verarbeite();
         return 0;
       },
       false, 0},
  };
  for (const Fall& f : faelle) {
    // Starts each row from the old number and an unmodified document, so the take-over of an
    // earlier row cannot be mistaken for this one.
    doc.m_Projekt.m_Nummer.SetText(alt);
    doc.SetModifiedFlag(false);
    ASSERT_TRUE(m.OeffneModul(ID_PROJEKT)) << f.name;
    guitest::Verarbeite();
    auto* kopie = dynamic_cast<CProjekt*>(m.Seite(0)->Daten());
    ASSERT_NE(kopie, nullptr) << f.name;
    ASSERT_NE(kopie, &doc.m_Projekt) << f.name << ": the pages edit a copy";
    // Only the copy changes here. The document must still hold the old number until the module is
    // left, and keep it where the row expects no take-over.
    kopie->m_Nummer.SetText("P-4711");
    EXPECT_EQ(f.verlassen(), f.befehl) << f.name;
    guitest::Verarbeite();
    EXPECT_EQ(doc.m_Projekt.m_Nummer.GetText(), f.uebernommen ? "P-4711" : alt) << f.name;
    // The flag has to agree with the data: a discarded edit must not leave the document marked as
    // modified.
    EXPECT_EQ(doc.IsModified(), f.uebernommen) << f.name;
    m.Hide();
  }
}

TEST_F(MasterTest, TreeMessages) {
  CZntMasterDLG& m = Master(beispiel_);
  ASSERT_TRUE(m.OeffneModul(ID_AUFBAU));
  guitest::Verarbeite();
  // +34: an existing child only expands; a missing one is the shown page's to add.
  EXPECT_EQ(SendeNachricht(&m, WM_BAUM_ERGAENZEN, 1), 0);
  EXPECT_EQ(SendeNachricht(&m, WM_BAUM_ERGAENZEN, 9), 1);
  // +35 deletes the child with that item data.
  const std::size_t vorher = m.Baum().GetChildrenCount(m.ModulEintrag(), false);
  // The 4 is the item data, not a position; the structure has just two children in this sample.
  // The count afterwards is taken without grandchildren.
  EXPECT_EQ(SendeNachricht(&m, WM_BAUM_LOESCHEN, 4), 1);
  EXPECT_EQ(m.Baum().GetChildrenCount(m.ModulEintrag(), false), vorher - 1);
  // +37 answers only for the single-resistance templates, and only when such a page is hosted.
  EXPECT_EQ(SendeNachricht(&m, WM_ZETA_SEITEN, 1, 200), 0);
  EXPECT_EQ(SendeNachricht(&m, WM_ZETA_SEITEN, 1, 442), 0) << "the structure hosts no single-resistance page";
  ASSERT_TRUE(m.OeffneModul(ID_VERBINDUNGSSTUECK));
  guitest::Verarbeite();
  const bool zeta = SendeNachricht(&m, WM_ZETA_SEITEN, 1, 442) != 0;
  // The templates 442 and 445 have to get the same answer, whichever of the two the connecting
  // piece hosts.
  EXPECT_EQ(zeta, SendeNachricht(&m, WM_ZETA_SEITEN, 1, 445) != 0);
  EXPECT_TRUE(zeta) << "a connecting piece has its single-resistance page";
  EXPECT_EQ(SendeNachricht(&m, WM_ZETA_SEITEN, 1, 200), 0);
}

TEST_F(MasterTest, SelectByKindOpensTheModule) {
  CZntMasterDLG& m = Master(beispiel_);
  // The first parameter is the kind of module: 2 leads to the heat generator and 7 to the chimney
  // head.
  EXPECT_EQ(SendeNachricht(&m, WM_MODUL_WAEHLEN, 2, 0), 1);
  EXPECT_EQ(m.GetModulCommand(), ID_WAERMEERZEUGER);
  EXPECT_EQ(SendeNachricht(&m, WM_MODUL_WAEHLEN, 7, 0), 1);
  EXPECT_EQ(m.GetModulCommand(), ID_SCHORNSTEINKOPF);
  EXPECT_EQ(SendeNachricht(&m, WM_MODUL_WAEHLEN, 12, 0), 0) << "a kind outside 2 to 9 selects nothing";
  // A refused kind must leave the selection as it was, so the module chosen before is still open.
  EXPECT_EQ(m.GetModulCommand(), ID_SCHORNSTEINKOPF);
}

TEST_F(MasterTest, TheViewsModuleCommandsOpenTheMaster) {
  CZenthorView* v = OeffneAnsicht(beispiel_, false);
  ASSERT_NE(v, nullptr);
  // Compared with a filled optional, so an empty answer fails just as `false` does.
  EXPECT_EQ(v->Steuerung().IstAktiv(ID_GRUNDDATEN), std::optional<bool>(true));
  ASSERT_TRUE(v->Steuerung().OeffneModul(ID_GRUNDDATEN));
  CZntMasterDLG* m = MasterDialogVon(v->Steuerung().Master());
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->IsShown());
  EXPECT_EQ(m->GetModulCommand(), ID_GRUNDDATEN);
  // The view's close code -1 takes the pages over and closes the module.
  v->Steuerung().DialogSchliesst(1, -1);
  EXPECT_FALSE(m->IstModulOffen());
  EXPECT_FALSE(m->IsShown());
}

// Shown with the pointer over it, the master puts the pointer onto "Weiter"; a pointer elsewhere
// stays where it is.
TEST_F(MasterTest, ThePointerMovesOntoWeiter) {
  CZntMasterDLG& m = Master(beispiel_);
  // Centred so that there is room beside the dialog for the pointer; the frame is read only after
  // this move.
  m.CenterDialog();
  const wxRect rahmen = m.GetScreenRect();
  wxWindow* weiter = m.FindWindow(wxID_OK);
  ASSERT_NE(weiter, nullptr);
  // Outside the dialog: nothing moves.
  m.Show();
  guitest::Verarbeite();
  wxWindow* ansicht = wxGetTopLevelParent(view_);
  ASSERT_NE(ansicht, nullptr);
  // Picks a point 5 pixels right of the dialog, or x = 2 if that would reach 1270 or more. A right
  // edge at 1000 gives 1005; one at 1268 would give 1273 and so falls back to 2.
  const wxPoint aussen(rahmen.GetRight() + 5 < 1270 ? rahmen.GetRight() + 5 : 2, 2);
  // WarpPointer expects coordinates relative to the window, so the window's screen position is
  // subtracted from the screen point.
  ansicht->WarpPointer(aussen.x - ansicht->GetScreenPosition().x, aussen.y - ansicht->GetScreenPosition().y);
  guitest::Verarbeite();
  // Reads back where the pointer really is instead of relying on the requested point. If it is
  // still over the dialog, the first half cannot be tested and the test is skipped.
  const wxPoint vorher = wxGetMousePosition();
  if (m.GetScreenRect().Contains(vorher)) GTEST_SKIP() << "no place outside the dialog on this screen";
  EXPECT_FALSE(ZieheMausAufOK(m));
  EXPECT_EQ(wxGetMousePosition(), vorher);
  // Over the dialog: onto the button's centre.
  m.WarpPointer(10, 10);
  guitest::Verarbeite();
  ASSERT_TRUE(m.GetScreenRect().Contains(wxGetMousePosition()));
  EXPECT_TRUE(ZieheMausAufOK(m));
  guitest::Verarbeite();
  const wxRect knopf = weiter->GetScreenRect();
  const wxPoint mitte(knopf.x + knopf.width / 2, knopf.y + knopf.height / 2);
  // One pixel of tolerance covers the whole-number halving: a button 75 wide has its centre at 37.
  EXPECT_LE(std::abs(wxGetMousePosition().x - mitte.x), 1);
  EXPECT_LE(std::abs(wxGetMousePosition().y - mitte.y), 1);
  m.Hide();
}

TEST_F(MasterTest, ItFitsTheSmallestScreen) {
  CZntMasterDLG& m = Master(beispiel_);
  ASSERT_TRUE(m.OeffneModul(ID_PROJEKT));
  guitest::Verarbeite();
  EXPECT_LE(m.GetSize().x, 800);
  EXPECT_LE(m.GetSize().y, 600);
  // A braced list in a range-for needs elements of one type. The wxWidgets ids are enumerators,
  // hence the casts to int.
  for (int id : {IDC_UEBERSCHRIFT, IDC_PLATZHALTER, IDC_BAUM, IDC_NAVIGATOR, IDC_ZURUECK, WxCommandId(IDC_HILFE),
                 static_cast<int>(wxID_OK), static_cast<int>(wxID_CANCEL)})
    EXPECT_NE(m.FindWindow(id), nullptr) << id;
}

TEST(SeitenRegister, UnknownTemplatesHaveNoMakerAndEveryModuleKindExists) {
  const CSeitenRegister reg = StandardSeitenRegister();
  // An unknown template gives a null page instead of a failure, so a caller has to check the
  // result.
  EXPECT_EQ(reg.Erzeuge(99999, nullptr), nullptr);
  // The kinds are looked up by their German names, so the spelling with umlauts is part of the
  // key.
  for (const char* art :
       {"Projekt", "Aufbau", "Grunddaten", "Aufstellraum", "Aufstellraum MF", "Wärmeerzeuger", "Verbindungsstück",
        "Abgasanlage", "Nebenluftvorrichtung", "Wärmetauscher", "Schornsteinkopf"})
    EXPECT_NE(ModulArt(art), nullptr) << art;
}

// --- pictures ---------------------------------------------------------------------------------------

class ScreenshotMaster : public MasterTest {};

TEST_F(ScreenshotMaster, SingleOccupancy) {
  CZntMasterDLG& m = Master(beispiel_);
  ASSERT_TRUE(m.OeffneModul(ID_AUFBAU));
  guitest::Verarbeite();
  // Moved to the corner so that the whole dialog lies on the screen when the picture is taken.
  m.Move(0, 0);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "master_single").empty());
}

TEST_F(ScreenshotMaster, MultipleOccupancy) {
  CZntMasterDLG& m = Master(Mehrfach());
  ASSERT_TRUE(m.OeffneModul(ID_WAERMEERZEUGER));
  guitest::Verarbeite();
  m.Move(0, 0);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "master_multiple").empty());
}

TEST_F(MasterTest, KleinerBildschirm) {
  const wxRect schirm = wxDisplay(0u).GetGeometry();
  // On a screen 1024 or more wide the test is skipped, because staying within the edges would
  // prove nothing about the small one.
  if (schirm.width >= 1024) GTEST_SKIP() << "a screen of 800 x 600 only";
  CZntMasterDLG& m = Master(beispiel_);
  ASSERT_TRUE(m.OeffneModul(ID_PROJEKT));
  guitest::Verarbeite();
  const wxRect r = m.GetScreenRect();
  // GetRight() and GetBottom() name the last pixel inside a rectangle, so equal values still mean
  // that the dialog fits.
  EXPECT_LE(r.GetRight(), schirm.GetRight());
  EXPECT_LE(r.GetBottom(), schirm.GetBottom());
  EXPECT_GE(r.x, 0);
  EXPECT_GE(r.y, 0);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "master_single_800x600").empty());
}

namespace {

// The multiple occupancy's heat generator on the small screen: its page and the curve page beside
// it fit, the curve page reached by the page walk.
TEST_F(MasterTest, KleinerBildschirmMehrfach) {
  const wxRect schirm = wxDisplay(0u).GetGeometry();
  if (schirm.width >= 1024) GTEST_SKIP() << "a screen of 800 x 600 only";
  CZntMasterDLG& m = Master(Mehrfach());
  ASSERT_TRUE(m.OeffneModul(ID_WAERMEERZEUGER));
  guitest::Verarbeite();
  const wxRect r = m.GetScreenRect();
  EXPECT_LE(r.GetRight(), schirm.GetRight());
  EXPECT_LE(r.GetBottom(), schirm.GetBottom());
  EXPECT_GE(r.x, 0);
  EXPECT_GE(r.y, 0);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "master_multiple_800x600").empty());
  // Uses the message for the next page rather than opening the curve page directly, so the walk
  // within the module is tested along with the layout.
  SendeNachricht(&m, WM_NAECHSTE_SEITE);
  guitest::Verarbeite();
  ASSERT_NE(m.GezeigteSeite(), nullptr);
  EXPECT_EQ(m.GezeigteSeite()->TemplateId(), 346);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "master_curves_800x600").empty());
}

}  // namespace
