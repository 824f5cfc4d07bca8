// The heat-generator search dialog on fixture tables of the test's own (criteria, both type
// modes, the question without criteria, no hit, deleting a self-entered record and the pack when
// the dialog ends, the upkeep runs by their commands, the picture with the information window),
// and the heat-generator page's search button taking a hit over.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <fstream>
#include <sstream>

#include "calc/heat_generator.h"
#include "foundation/database.h"
#include "foundation/fuel_list.h"
#include "foundation/helpers.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "pages/heat_generator_info_window.h"
#include "pages/heat_generator_page.h"
#include "pages/heat_generator_search_dialog.h"
#include "platform/dbase/table.h"
#include "platform/dbase/types.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/combo_box.h"

namespace {

namespace db = plat::dbase;

// One appliance of the fixture table. `hand` marks a record as entered by the user; the dialog
// offers deletion for such records and not for the others.
struct Eintrag {
  const char* hersteller;
  const char* typ;
  double qn;
  bool hand;
};

// Builds small tables in a folder of its own, so hits, record numbers and deletions are known
// exactly. The dialog gets the tables as plain pointers and therefore has to end before they do.
class WrzSucheTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    ctx_.errOpen = ctx_.errOther = false;
    daten_ = prog_ + "/wdbsuche";
    std::filesystem::create_directories(daten_);
    // The data path is cached, so after writing the setting the cache has to be reset, or the old
    // folder would stay in use. TearDown does the same to leave no trace for later tests.
    plat::WriteProfileString("Datenbank", "Pfad_W", daten_.c_str());
    ResetDataPathCache();
    ASSERT_GT(BrennstoffListe.Anzahl(), 0);
    // Takes the number of the first fuel in the list, so the records fit whatever list is loaded.
    brstnr_ = BrennstoffListe.Get(0)->BRSTNR;
    waerme_ = std::make_unique<CTabWaerme>(ctx_, daten_ + "/WAERMEDB");
    herstell_ = std::make_unique<CTabHerstell>(ctx_, daten_ + "/HERSTELL");
    ASSERT_TRUE(waerme_->IsOpen());
    // The rows are chosen for the searches: two types contain "therm" in different case and
    // position, one record is entered by hand, and one manufacturer has an apostrophe in its name.
    const Eintrag eintraege[] = {{"Ofenwerk Lindau", "Therm 20", 20.0, false},
                                 {"Ofenwerk Lindau", "Kompakt THERM 24", 24.0, true},
                                 {"Kessel O'Brien", "Brenner 12", 12.0, false}};
    int nr = 500;
    for (const Eintrag& e : eintraege) {
      ASSERT_EQ(waerme_->AppendBlank(), db::kSuccess);
      waerme_->m_HERSTELLER.Assign(e.hersteller);
      waerme_->m_TYP.Assign(e.typ);
      // The similar search needs this key beside the plain name, so it is derived from the same
      // type text.
      waerme_->m_TYPSOUND.Assign(CDatenbank::NamePhoneticKey(e.typ));
      waerme_->m_BAUJAHR.Assign("2022");
      waerme_->m_BRST.assignLong(brstnr_);
      waerme_->m_QN.assignDouble(e.qn);
      waerme_->m_M.assignDouble(0.01);
      waerme_->m_TW.assignDouble(120.0);
      waerme_->m_CO2.assignDouble(9.0);
      waerme_->m_DHW.assignDouble(0.13);
      waerme_->m_HAND.assignBool(e.hand);
      waerme_->m_BETA.assignDouble(0.9);
      // Counts up before storing, so the three records get the numbers 501, 502 and 503.
      waerme_->m_WRZNR.assignLong(++nr);
      ASSERT_EQ(waerme_->Flush(), db::kSuccess);
    }
    for (const char* name : {"Ofenwerk Lindau", "Kessel O'Brien"}) {
      ASSERT_EQ(herstell_->AppendBlank(), db::kSuccess);
      herstell_->m_HERSTELLER.Assign(name);
      herstell_->m_VONWAS.assignLong(1);
      herstell_->m_HNR.assignLong(2000 + herstell_->RecNo());
      // The fuels of a manufacturer are stored as two-digit numbers, each closed by a semicolon:
      // fuel 3 would give "03;".
      herstell_->m_BRST.Assign(plat::Format("%02d;", brstnr_));
      ASSERT_EQ(herstell_->Flush(), db::kSuccess);
    }
  }
  void TearDown() override {
    // The dialog goes first, because it packs the table when it ends and needs it open for that.
    dialog_.reset();
    guitest::Verarbeite();
    waerme_.reset();
    herstell_.reset();
    plat::WriteProfileString("Datenbank", "Pfad_W", "");
    ResetDataPathCache();
    ShellGuiTest::TearDown();
  }
  // Replaces an earlier dialog and returns the new one. Text, Typen and Waehle work on it, so this
  // call has to come before them.
  CdlgWrzSuche& Dialog(int anlagenart = 0) {
    dialog_ = std::make_unique<CdlgWrzSuche>(nullptr, waerme_.get(), herstell_.get(), vorlage_, anlagenart);
    return *dialog_;
  }
  void Text(int id, const std::string& t) {
    auto* e = dynamic_cast<wxTextCtrl*>(dialog_->FindWindow(id));
    ASSERT_NE(e, nullptr) << id;
    e->ChangeValue(wxString::FromUTF8(t));
  }
  // Reads the types in display order from column 1 of the rows. Comparing the whole vector checks
  // number, order and content of the hits at once.
  std::vector<std::string> Typen() {
    std::vector<std::string> t;
    for (int i = 0; i < dialog_->Liste()->GetItemCount(); ++i) t.push_back(dialog_->Zeile(i)[1]);
    return t;
  }
  // Selecting through the item state works like a user's click; the events are then processed so
  // that the delete button and the information window follow.
  void Waehle(int zeile) {
    dialog_->Liste()->SetItemState(zeile, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    guitest::Verarbeite();
  }
  // Reads in binary mode so that the line ends stay as written; the export test looks for "\r\n".
  static std::string Lies(const std::string& datei) {
    std::ifstream in(datei, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  db::Context ctx_;
  std::string daten_;
  int brstnr_ = 0;
  CWaerme vorlage_;
  std::unique_ptr<CTabWaerme> waerme_;
  std::unique_ptr<CTabHerstell> herstell_;
  // Declared after the tables, so it is also destroyed before them if TearDown has not done it.
  std::unique_ptr<CdlgWrzSuche> dialog_;
};

TEST_F(WrzSucheTest, ManufacturerListAndPresets) {
  CdlgWrzSuche& d = Dialog();
  d.SetzeVorgaben(brstnr_, "Kessel O'Brien");
  auto* h = dynamic_cast<wxComboBox*>(d.FindWindow(CdlgWrzSuche::IDC_HERSTELLER));
  ASSERT_NE(h, nullptr);
  // Three entries: the one for all manufacturers and the two of the fixture.
  ASSERT_EQ(h->GetCount(), 3u);
  EXPECT_EQ(h->GetString(0).utf8_string(), "----- alle");
  EXPECT_EQ(h->GetStringSelection().utf8_string(), "Kessel O'Brien");
  auto* c = dynamic_cast<wxChoice*>(d.FindWindow(CdlgWrzSuche::IDC_BRENNSTOFF));
  EXPECT_EQ(c->GetString(0).utf8_string(), "alle");
  // Entry 0 stands for all fuels, so a greater index means that the preset fuel was found.
  EXPECT_GT(c->GetSelection(), 0);
  // a manufacturer name with an apostrophe searches as a value
  d.OnSuchen();
  EXPECT_EQ(Typen(), std::vector<std::string>{"Brenner 12"});
  EXPECT_EQ(d.Text(CdlgWrzSuche::IDC_ANZAHL), "1");
}

TEST_F(WrzSucheTest, SubstringModeIgnoresLetterCase) {
  CdlgWrzSuche& d = Dialog();
  Text(CdlgWrzSuche::IDC_TYP, "therm");
  dynamic_cast<wxRadioButton*>(d.FindWindow(CdlgWrzSuche::IDC_TEIL))->SetValue(true);
  d.OnSuchen();
  // The hits come in record order. "Therm 20" matches at its start, "Kompakt THERM 24" in the
  // middle and in capitals.
  EXPECT_EQ(Typen(), (std::vector<std::string>{"Therm 20", "Kompakt THERM 24"}));
  EXPECT_EQ(d.Zeile(0)[3], "20.0 kW");
  // the similar mode finds the whole name
  dynamic_cast<wxRadioButton*>(d.FindWindow(CdlgWrzSuche::IDC_AEHNLICH))->SetValue(true);
  Text(CdlgWrzSuche::IDC_TYP, "Kompakt THERM 24");
  d.OnSuchen();
  EXPECT_EQ(Typen(), std::vector<std::string>{"Kompakt THERM 24"});
}

TEST_F(WrzSucheTest, NoCriteriaAsksAndNoHitTells) {
  CdlgWrzSuche& d = Dialog();
  {
    guitest::CMeldungsAntwort nein([](const guitest::CMeldung&) { return IDNO; });
    d.OnSuchen();
    ASSERT_EQ(nein.Meldungen().size(), 1u);
    // The question is compared up to its 45th character, enough to recognise it.
    EXPECT_EQ(nein.Meldungen()[0].text.substr(0, 45), "Sie haben keine Suchkriterien eingegeben!\nWen");
    EXPECT_EQ(d.Liste()->GetItemCount(), 0);
  }
  {
    guitest::CMeldungsAntwort ja([](const guitest::CMeldung&) { return IDYES; });
    d.OnSuchen();
    // After yes, a search without criteria lists the three records; after no, the list stayed
    // empty.
    EXPECT_EQ(d.Liste()->GetItemCount(), 3);
  }
  // bounds 30 / 10 search 10 to 30, and the fields show the order searched
  Text(CdlgWrzSuche::IDC_VON, "30");
  Text(CdlgWrzSuche::IDC_BIS, "10");
  d.OnSuchen();
  EXPECT_EQ(Typen(), (std::vector<std::string>{"Therm 20", "Kompakt THERM 24", "Brenner 12"}));
  EXPECT_EQ(d.Text(CdlgWrzSuche::IDC_VON), "10");
  EXPECT_EQ(d.Text(CdlgWrzSuche::IDC_BIS), "30");
  // Here the bounds must not be swapped. The range 0 to 99 would find the three records, but the
  // zero counts as no upper bound, and nothing reaches 99 kW.
  Text(CdlgWrzSuche::IDC_VON, "99");
  Text(CdlgWrzSuche::IDC_BIS, "0");
  guitest::CMeldungsAntwort keine;
  d.OnSuchen();
  ASSERT_EQ(keine.Meldungen().size(), 1u);
  EXPECT_EQ(keine.Meldungen()[0].text, "Es wurden keine passenden Feuerstättendaten gefunden.");
  EXPECT_EQ(d.Liste()->GetItemCount(), 0);
}

TEST_F(WrzSucheTest, OnlySelfEnteredRecordsAreDeletedAndPackedAtTheEnd) {
  CdlgWrzSuche& d = Dialog();
  Text(CdlgWrzSuche::IDC_TYP, "THERM");
  dynamic_cast<wxRadioButton*>(d.FindWindow(CdlgWrzSuche::IDC_TEIL))->SetValue(true);
  d.Show();
  d.OnSuchen();
  ASSERT_EQ(d.Liste()->GetItemCount(), 2);
  // The first hit was not entered by hand, so the delete button stays hidden while the information
  // window opens.
  Waehle(0);
  EXPECT_FALSE(d.FindWindow(CdlgWrzSuche::IDC_LOESCHEN)->IsShown());
  EXPECT_TRUE(d.Info()->IsShown());
  EXPECT_EQ(d.Info()->FeldText(1023), "2022");
  Waehle(1);
  EXPECT_TRUE(d.FindWindow(CdlgWrzSuche::IDC_LOESCHEN)->IsShown());
  {
    guitest::CMeldungsAntwort nein([](const guitest::CMeldung&) { return IDNO; });
    d.OnLoeschen();
    EXPECT_EQ(nein.Meldungen().at(0).text, "Soll die Feuerstätte tatsächlich gelöscht werden ?");
    EXPECT_EQ(d.Zeile(1)[1], "Kompakt THERM 24");
  }
  guitest::CMeldungsAntwort ja([](const guitest::CMeldung&) { return IDYES; });
  d.OnLoeschen();
  // The deleted line stays in the list with a star, so the rows below keep their index.
  EXPECT_EQ(d.Zeile(1)[1], "*");
  EXPECT_FALSE(d.Info()->IsShown());
  EXPECT_FALSE(d.FindWindow(CdlgWrzSuche::IDC_LOESCHEN)->IsShown());
  EXPECT_TRUE(d.Geloescht());
  // the deleted line gives no record
  d.OnUebernehmen();
  EXPECT_EQ(d.Datensatz(), 0);
  // Deleting only marks the record: the table still counts 3. Ending the dialog packs it, and the
  // count drops to 2.
  EXPECT_EQ(waerme_->RecCount(), 3);
  dialog_.reset();
  EXPECT_EQ(waerme_->RecCount(), 2);
}

TEST_F(WrzSucheTest, TheUpkeepRunsWriteIntoTheDataFolder) {
  CdlgWrzSuche& d = Dialog();
  // The range 1 to 100 is a criterion that fits the three records and avoids the question about an
  // empty search.
  Text(CdlgWrzSuche::IDC_VON, "1");
  Text(CdlgWrzSuche::IDC_BIS, "100");
  d.OnSuchen();
  ASSERT_EQ(d.Liste()->GetItemCount(), 3);
  // The upkeep buttons are hidden, so their commands are sent straight to the dialog.
  auto klick = [&d](int id) {
    wxCommandEvent e(wxEVT_BUTTON, id);
    d.GetEventHandler()->ProcessEvent(e);
  };
  for (int id : {CdlgWrzSuche::IDC_EXPORT, CdlgWrzSuche::IDC_DUPLIKATE, CdlgWrzSuche::IDC_CHECK})
    EXPECT_FALSE(d.FindWindow(id)->IsShown()) << id;
  klick(CdlgWrzSuche::IDC_EXPORT);
  const std::string export_ = Lies(daten_ + "/wdbexport.csv");
  EXPECT_EQ(std::count(export_.begin(), export_.end(), '\n'), 7);  // header, 3 lines, 3 closing lines
  EXPECT_NE(export_.find("\r\nKessel O'Brien;Brenner 12;2022;"), std::string::npos);
  {
    guitest::CMeldungsAntwort antwort([](const guitest::CMeldung&) { return IDYES; });
    klick(CdlgWrzSuche::IDC_DUPLIKATE);
    // Two messages come up: one before the run, answered with yes, and then the result.
    ASSERT_EQ(antwort.Meldungen().size(), 2u);
    EXPECT_EQ(antwort.Meldungen()[1].text, "Anzahl Duplikate: 0");
    EXPECT_TRUE(std::filesystem::exists(daten_ + "/wdb_duplikate.txt"));
  }
  klick(CdlgWrzSuche::IDC_CHECK);
  EXPECT_TRUE(std::filesystem::exists(daten_ + "/wdbcheck.txt"));
  // an export that cannot be written is told
  std::filesystem::remove(daten_ + "/wdbexport.csv");
  // A folder with the name of the export file makes opening it for writing fail.
  std::filesystem::create_directory(daten_ + "/wdbexport.csv");
  guitest::CMeldungsAntwort fehler;
  klick(CdlgWrzSuche::IDC_EXPORT);
  ASSERT_EQ(fehler.Meldungen().size(), 1u);
  EXPECT_NE(fehler.Meldungen()[0].text.find("kann nicht geschrieben werden"), std::string::npos);
}

TEST_F(WrzSucheTest, PictureWithHitsAndTheInformationWindow) {
  CdlgWrzSuche& d = Dialog();
  d.SetzeVorgaben(brstnr_, "Ofenwerk Lindau");
  d.Show();
  d.OnSuchen();
  Waehle(0);
  // The dialog has to fit a screen of 800 by 600.
  EXPECT_LE(d.GetSize().x, 800);
  EXPECT_LE(d.GetSize().y, 600);
  // The information window stands to the right of the list; an overlap of one pixel is accepted.
  EXPECT_GE(d.Info()->GetScreenPosition().x, d.Liste()->GetScreenPosition().x + d.Liste()->GetSize().x - 1);
  EXPECT_FALSE(guitest::Bildschirmfoto(d, "heat_generator_search").empty());
}

// The page's search button: the hit is read into the page's appliance.
class WrzSucheSeiteTest : public WrzSucheTest {};

TEST_F(WrzSucheSeiteTest, ThePageTakesTheHitOver) {
  auto fenster = std::make_unique<CRechenfenster>(*app_);
  CZenthorView* view = OeffneAnsicht(beispiel_, false);
  ASSERT_NE(view, nullptr);
  CZenthorDoc& doc = view->GetDocument();
  CWaerme& original = *doc.m_arrWaerme.Get(0);
  auto kopie = std::make_unique<CWaerme>(original.m_pAufBau);
  *kopie = original;
  kopie->SetzeBrennstoffNummer(0);
  CWaermeSeitenKontext k = StandardWaermeKontext();
  // The page uses the fixture's tables, so record numbers and values are known.
  k.tabelle = [this] { return waerme_.get(); };
  k.herstell = [this] { return herstell_.get(); };
  k.oeffneTabelle = {};
  auto* rahmen = new wxFrame(nullptr, wxID_ANY, "Feuerstätte", wxPoint(0, 0), wxSize(760, 640));
  auto* seite = new CDlgWaerme(kopie.get(), k);
  ASSERT_TRUE(seite->Create(rahmen, {}, &doc, &original));
  rahmen->Show();
  guitest::Verarbeite();
  wxWindow* knopf = seite->FindWindow(1239);
  ASSERT_NE(knopf, nullptr);
  EXPECT_TRUE(knopf->IsEnabled());
  int gesehen = 0;
  {
    // Runs while the page's click handler waits in the modal dialog, and plays the user: type,
    // search, choose the first hit, take it over. Other dialogs are cancelled, and gesehen shows
    // that the search came up exactly once.
    guitest::CDialogAntwort antwort([&](wxDialog& dlg) {
      auto* s = dynamic_cast<CdlgWrzSuche*>(&dlg);
      if (s == nullptr) return static_cast<int>(wxID_CANCEL);
      ++gesehen;
      auto* e = dynamic_cast<wxTextCtrl*>(s->FindWindow(CdlgWrzSuche::IDC_TYP));
      e->ChangeValue("Brenner 12");
      s->OnSuchen();
      s->Liste()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
      s->OnUebernehmen();
      return static_cast<int>(wxID_OK);
    });
    // Answers no to messages that may come up while the hit is taken over, so none blocks the
    // test.
    guitest::CMeldungsAntwort meldungen([](const guitest::CMeldung&) { return IDNO; });
    wxCommandEvent klick(wxEVT_BUTTON, 1239);
    klick.SetEventObject(knopf);
    knopf->GetEventHandler()->ProcessEvent(klick);
  }
  EXPECT_EQ(gesehen, 1);
  EXPECT_EQ(kopie->m_Hersteller.m_strWert, "Kessel O'Brien");
  EXPECT_EQ(kopie->m_Typ.m_strWert, "Brenner 12");
  EXPECT_DOUBLE_EQ(kopie->m_QnVL.m_dWert, 12.0);
  // "Brenner 12" was appended third, so its record number is 3.
  EXPECT_EQ(seite->m_nDatensatz, 3);
  EXPECT_EQ(seite->Hersteller()->GetLBText(seite->Hersteller()->GetCurSel()), "Kessel O'Brien");
  // The page still points to the local copy and the fixture's tables, so it has to go before
  // either of them.
  rahmen->Destroy();
  guitest::Verarbeite();
}

}  // namespace
