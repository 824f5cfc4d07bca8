#include "platform/rtf/rtf.h"
#include "uilib/common_dialogs.h"
#include "uilib/remark_editor.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/dialog_test_support.h"
#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "platform/process/process.h"
#include "platform/profile/profile.h"
#include "tests/support/gui/gui_test.h"
#include "uilib/core/form_setup.h"
#include "uilib/core/messages.h"
#include "uilib/core/printer_setup.h"
#include "uilib/core/remark_library.h"
#include "uilib/window_message.h"

namespace {

namespace fs = std::filesystem;

void Druecke(wxWindow& dlg, int id) {
  wxCommandEvent ev(wxEVT_BUTTON, id);
  ev.SetEventObject(dlg.FindWindow(id));
  dlg.GetEventHandler()->ProcessEvent(ev);
}

void Waehle(wxWindow& dlg, int id) {
  auto* r = dynamic_cast<wxRadioButton*>(dlg.FindWindow(id));
  ASSERT_NE(nullptr, r);
  r->SetValue(true);
  wxCommandEvent ev(wxEVT_RADIOBUTTON, id);
  ev.SetEventObject(r);
  ev.SetInt(1);
  dlg.GetEventHandler()->ProcessEvent(ev);
}

// A dialog shown without its modal loop, for a test to press its buttons and photograph it.
template <class D>
void Zeige(D& dlg) {
  auto gemalt = std::make_shared<bool>(false);
  dlg.Bind(wxEVT_PAINT, [gemalt](wxPaintEvent& ev) {
    *gemalt = true;
    ev.Skip();
  });
  // Each window goes where the one before was not: the X server shows a new window where an old
  // one stood with the old picture until GTK has drawn it.
  static int neben = 0;
  dlg.Move(0, (neben++ % 2) * 430);
  dlg.Show();
  dlg.Refresh();
  ASSERT_TRUE(guitest::WarteBis([&] { return dlg.IsShownOnScreen() && *gemalt; }));
  guitest::Verarbeite();
}

class CommonDialogs : public qktest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    orte_ = std::make_unique<CTabPlzOrt>(ctx_, Path("PLZORT"));
    for (const COrtFelder& f :
         {COrtFelder{"12345", "Bergstadt", "Oberland", "420"}, COrtFelder{"30000", "Bachdorf", "Unterland", "-99"},
          COrtFelder{"54321", "Seedorf", "Niederland", "3"}})
      ASSERT_TRUE(NeuerOrt(*orte_, f));
    orte_->Top();
  }
  void TearDown() override {
    orte_.reset();
    DialogTest::TearDown();
  }
  void Foto(wxWindow& dlg, const std::string& name) {
    // The X server shows the window once GTK has drawn it: until then its corner is the black root.
    EXPECT_TRUE(guitest::WarteBis([&] {
      dlg.Refresh();
      dlg.Update();
      const wxImage b = guitest::FensterBild(dlg).ConvertToImage();
      const int x = b.GetWidth() - 4, y = b.GetHeight() - 4;
      return x > 0 && y > 0 && (b.GetRed(x, y) | b.GetGreen(x, y) | b.GetBlue(x, y)) != 0;
    })) << name;
    const std::string datei = guitest::Bildschirmfoto(dlg, name);
    ASSERT_FALSE(datei.empty());
    wxImage bild;
    ASSERT_TRUE(bild.LoadFile(datei, wxBITMAP_TYPE_PNG));
    EXPECT_GT(guitest::Bildinhalt(wxBitmap(bild)), 0.01) << name;
    EXPECT_LE(dlg.GetSize().x, 800) << name;
    EXPECT_LE(dlg.GetSize().y, 600) << name;
  }
  std::unique_ptr<CTabPlzOrt> orte_;
};

TEST_F(CommonDialogs, PlacesShowTheHeightNoteAndReloadAfterACancelledSearch) {
  CDlgOrte dlg(nullptr, *orte_);
  ASSERT_TRUE(dlg.Geladen());
  Zeige(dlg);
  EXPECT_EQ(dlg.Text(1046), "Bergstadt");
  EXPECT_FALSE(dlg.FindWindow(1556)->IsShown());
  Druecke(dlg, 1055);
  EXPECT_EQ(dlg.Text(1046), "Bachdorf");
  EXPECT_TRUE(dlg.FindWindow(1556)->IsShown());
  // A cancelled search shows the record that was current before it.
  dlg.m_Suche = [](CTabPlzOrt& t) {
    t.Top();
    return 0L;
  };
  Druecke(dlg, 1056);
  EXPECT_EQ(dlg.Text(1046), "Bachdorf");
  // "&Neu" stores the shown fields as a record entered by hand.
  dlg.SetText(1046, "Neudorf");
  Druecke(dlg, 1052);
  EXPECT_EQ(orte_->RecCount(), 4);
  EXPECT_EQ(dlg.Text(1046), "Neudorf");
  EXPECT_TRUE(orte_->m_HAND.Bool());
  // In postcode order Seedorf follows; "&>" there: "Letzter Datensatz gelesen."
  Druecke(dlg, 1055);
  EXPECT_EQ(dlg.Text(1046), "Seedorf");
  EXPECT_TRUE(boxes_.empty());
  Druecke(dlg, 1055);
  EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(189)});
  EXPECT_EQ(dlg.Text(1046), "Seedorf");
  // OK takes the shown fields.
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  EXPECT_EQ(dlg.Ergebnis().ort, "Seedorf");
}

TEST_F(CommonDialogs, PlaceSearchFillsOnTheFirstLetterAndSelectsOnTheSecond) {
  CDlgOrteSearch dlg(nullptr, *orte_);
  Zeige(dlg);
  auto* filter = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(1551));
  auto* list = dynamic_cast<wxListBox*>(dlg.FindWindow(1539));
  ASSERT_TRUE(filter && list);
  EXPECT_EQ(list->GetCount(), 0u);
  filter->SetValue("b");
  EXPECT_EQ(list->GetCount(), 2u);
  filter->SetValue("be");
  EXPECT_EQ(list->GetSelection(), 1);
  EXPECT_EQ(dlg.Gewaehlt(), 1);
  Waehle(dlg, 1540);
  EXPECT_EQ(list->GetCount(), 0u);
  filter->SetValue("5");
  ASSERT_EQ(list->GetCount(), 1u);
  EXPECT_EQ(list->GetString(0).substr(0, 5), "54321");
}

TEST_F(CommonDialogs, UserDataOkWritesTheFileAndAFailedWriteKeepsTheDialogOpen) {
  CAnwenderDaten d;
  d.name1 = "Kaminbau Ferbel";
  {
    CDlgAnwender dlg(nullptr, d, nullptr);
    Zeige(dlg);
    dlg.SetText(1041, "12345 Bergstadt");
    Druecke(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(LiesAnwenderDatei(AnwenderDatei()).plzort, "12345 Bergstadt");
    EXPECT_EQ(LiesAnwenderDatei(AnwenderDatei()).name1, "Kaminbau Ferbel");
  }
  fs::remove(AnwenderDatei());
  fs::create_directories(AnwenderDatei());
  CDlgAnwender dlg(nullptr, d, nullptr);
  Zeige(dlg);
  Druecke(dlg, wxID_OK);
  EXPECT_TRUE(dlg.IsShown());
  EXPECT_EQ(boxes_.size(), 1u);
}

TEST_F(CommonDialogs, UserOverviewDeletingTheOnlyRecordThenTakingCancels) {
  CTabAnwender tab(ctx_, Path("ZNTANWENDER"));
  CAnwenderDaten d;
  d.name1 = "Einzig";
  ASSERT_TRUE(AnwenderHinzufuegen(tab, d));
  CDlgMandanten dlg(nullptr, tab);
  Zeige(dlg);
  ASSERT_EQ(dlg.Zeilen(), 1);
  dlg.Waehle(0);
  Druecke(dlg, 1732);
  EXPECT_EQ(dlg.Zeilen(), 0);
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
}

TEST_F(CommonDialogs, FormConfigurationLocksDetailsAndRefusesWideMargins) {
  const std::string form = Path("znt1.LST");
  fs::copy_file(std::string(QK_TEST_DATA) + "/dialogs/margins_form.LST", form);
  plat::WriteProfileString("LuL", "Formular1", form.c_str());
  plat::WriteProfileString("LuL", "Formular", "0");
  CDlgFormularKonf dlg(nullptr, false);
  Zeige(dlg);
  EXPECT_EQ(dlg.FormPfad(), form);
  EXPECT_EQ(dlg.Text(1039), "0.1");
  EXPECT_FALSE(dlg.FindWindow(1433)->IsEnabled());
  Waehle(dlg, 1293);
  EXPECT_TRUE(dlg.FindWindow(1433)->IsEnabled());
  Waehle(dlg, 1292);
  EXPECT_FALSE(dlg.FindWindow(1433)->IsEnabled());
  const std::string before = qktest::ReadAll(form);
  dlg.SetText(1040, "2.01");
  Druecke(dlg, wxID_OK);
  EXPECT_TRUE(dlg.IsShown());
  EXPECT_EQ(boxes_, std::vector<std::string>{RandMeldung()});
  EXPECT_EQ(qktest::ReadAll(form), before);
  dlg.SetText(1040, "2.0");
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  EXPECT_EQ(LiesSeitenraender(form).links, 2.0);
  EXPECT_EQ(plat::GetProfileInt("LuL", "Formular", -1), 0);  // short print stays short print

  CDlgFormularKonf multi(nullptr, true);
  EXPECT_FALSE(multi.FindWindow(1292)->IsShown());
  EXPECT_FALSE(multi.FindWindow(1293)->IsShown());
}

TEST_F(CommonDialogs, MatchCodeAsksBeforeOverwritingAndNoKeepsItOpen) {
  CTabBemerkung tab(ctx_, Path("BEMERKUN"));
  ASSERT_TRUE(SpeichereTextbaustein(tab, "Kessel", "alt", "", 0));
  CDlgMatchCode dlg(nullptr, tab);
  Zeige(dlg);
  dlg.SetText(1547, "Kessel");
  answers_ = {IDNO};
  Druecke(dlg, wxID_OK);
  EXPECT_TRUE(dlg.IsShown());
  EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(10915)});
  answers_ = {IDYES};
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  EXPECT_EQ(dlg.Ersetzt(), 1);
  EXPECT_EQ(tab.RecCount(), 1);  // nothing deleted before the new module is stored
}

TEST_F(CommonDialogs, RemarkLibraryOkWithoutSelectionTakesTheFirstModule) {
  CTabBemerkung tab(ctx_, Path("BEMERKUN"));
  ASSERT_TRUE(SpeichereTextbaustein(tab, "B", "zwei", "", 0));
  ASSERT_TRUE(SpeichereTextbaustein(tab, "A", "eins", "{\\rtf1 eins}", 0));
  CDlgBemDBV2 dlg(nullptr, tab);
  Zeige(dlg);
  EXPECT_EQ(dlg.Liste()->GetCount(), 2u);
  dlg.Liste()->SetSelection(wxNOT_FOUND);
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.Text(), "zwei");
}

TEST_F(CommonDialogs, AddressBookFillsThePlaceFromThePostcodeAndAsksBeforeHandingOver) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  CAdressFelder f;
  f.name1 = "Heinz Meyer";
  ASSERT_TRUE(NeueAdresse(tab));
  ASSERT_TRUE(SchreibeAdresse(tab, f, true));
  CDlgAdr dlg(nullptr, tab, orte_.get(), true);
  Zeige(dlg);
  EXPECT_EQ(dlg.Text(1042), "Heinz Meyer");
  // The postcode field left with a new postcode fills the place list, the place and the region.
  dlg.SetText(1045, "54321");
  SendeNachricht(&dlg, QUARNM_WERTPRUEFEN, 1045, reinterpret_cast<std::intptr_t>(dlg.Wert(1045)));
  EXPECT_EQ(dlg.Text(1543), "Seedorf");
  EXPECT_EQ(dlg.Text(1047), "Niederland");
  // Page Down with the changed record: asked first (Cancel stays); on the only record then
  // "Letzter Datensatz gelesen." with the edits kept.
  answers_ = {IDCANCEL};
  dlg.OnTaste(false);
  EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(19007)});
  EXPECT_EQ(dlg.Text(1543), "Seedorf");
  boxes_.clear();
  // The changed record is not handed over silently.
  answers_ = {IDCANCEL};
  Druecke(dlg, 1058);
  EXPECT_TRUE(dlg.IsShown());
  EXPECT_EQ(boxes_.back(), LoadString(19001));
  answers_ = {IDYES};
  Druecke(dlg, 4);
  EXPECT_EQ(dlg.GetReturnCode(), 4);
  ASSERT_EQ(tab.Go(1), 0);
  EXPECT_EQ(tab.m_ORT.Text(), "Seedorf");
}

TEST_F(CommonDialogs, AddressToolTipsFollowTheSetting) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  {
    CDlgAdrV2 dlg(nullptr, tab, orte_.get());
    ASSERT_NE(nullptr, dlg.FindWindow(1539)->GetToolTip());
    EXPECT_EQ(dlg.FindWindow(1539)->GetToolTipText(), wxString::FromUTF8("Liste aller erfassten Adressen."));
    EXPECT_EQ(dlg.FindWindow(1055)->GetToolTipText(), wxString::FromUTF8("Nachfolgende Adresse bearbeiten."));
  }
  plat::WriteProfileString("Global", "ToolTip", "0");
  CDlgAdrV2 dlg(nullptr, tab, orte_.get());
  EXPECT_EQ(nullptr, dlg.FindWindow(1539)->GetToolTip());
  // An empty table: the opening message of a failed table is not shown for an open one.
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(CommonDialogs, AddressSearchFindsBySimilarityAndTheListShowsTheRecord) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  CAdressFelder f;
  f.name1 = "Anna Maier";
  f.plz = "12345";
  f.ort = "Bergstadt";
  ASSERT_TRUE(NeueAdresse(tab));
  ASSERT_TRUE(SchreibeAdresse(tab, f, true));
  CDlgAdrSuche suche(nullptr, tab);
  Zeige(suche);
  suche.SetText(1054, "'; Anna");
  Druecke(suche, 4);
  Druecke(suche, wxID_OK);
  EXPECT_EQ(suche.Ergebnis(), -1);

  CDlgAdrSucheV2 liste(nullptr, tab);
  Zeige(liste);
  ASSERT_EQ(liste.Liste()->GetCount(), 1u);
  EXPECT_EQ(liste.Liste()->GetString(0).substr(0, 6), "maier ");
  liste.Liste()->SetSelection(0);
  liste.OnAuswahl();
  EXPECT_EQ(liste.Text(1223), "12345 Bergstadt");
}

TEST_F(CommonDialogs, APrinterThatCannotBeSetUpIsReported) {
  plat::report::SetPrintServer(Path("no-cups.sock"));
  CDlgDruckerDEF dlg(nullptr);
  Zeige(dlg);
  EXPECT_EQ(dlg.Text(1595), "Drucker 1");
  dlg.m_Einrichten = [](plat::report::PrinterSettings& s) {
    s.name = "Buero";
    return true;
  };
  Druecke(dlg, 1596);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(dlg.Text(1595), "Drucker 1");
  EXPECT_EQ(GespeicherterDruckerName(1), "Drucker 1");
  plat::report::SetPrintServer("");
}

// --- pictures for a person to look at --------------------------------------------------------------------

class DialogShot : public CommonDialogs {
 protected:
  void SetUp() override {
    // Each picture is taken in a process of its own (ScreenshotCommonDialogs below): GTK under
    // Xvfb without a window manager does not draw a second top-level window of a process
    // reliably.
    if (std::getenv("QK_DIALOG_SHOT") == nullptr) GTEST_SKIP() << "only in the screenshot run";
    CommonDialogs::SetUp();
    adressen_ = std::make_unique<CTabAdresse>(ctx_, Path("ADRESSE"));
    CAdressFelder f;
    f.name1 = "Heinz Meyer";
    f.strasse = "Ringstr. 4";
    f.plz = "12345";
    f.ort = "Bergstadt";
    ASSERT_TRUE(NeueAdresse(*adressen_));
    ASSERT_TRUE(SchreibeAdresse(*adressen_, f, true));
    bem_ = std::make_unique<CTabBemerkung>(ctx_, Path("BEMERKUN"));
    ASSERT_TRUE(SpeichereTextbaustein(*bem_, "Kessel", "Der Kessel steht im Keller.", "", 0));
    anw_ = std::make_unique<CTabAnwender>(ctx_, Path("ZNTANWENDER"));
    ASSERT_TRUE(AnwenderHinzufuegen(*anw_, d_));
    boxes_.clear();
    form_ = Path("znt1.LST");
    fs::copy_file(std::string(QK_TEST_DATA) + "/dialogs/margins_form.LST", form_);
  }
  void TearDown() override {
    if (std::getenv("QK_DIALOG_SHOT") == nullptr) return;
    EXPECT_TRUE(boxes_.empty());
    adressen_.reset();
    bem_.reset();
    anw_.reset();
    CommonDialogs::TearDown();
  }
  std::unique_ptr<CTabAdresse> adressen_;
  std::unique_ptr<CTabBemerkung> bem_;
  std::unique_ptr<CTabAnwender> anw_;
  CAnwenderDaten d_{"Kaminbau Ferbel", "", "", "Ringstr. 4", "12345 Bergstadt", "", "0123 4567", "", "", ""};
  std::string form_;
};

TEST_F(DialogShot, Address) {
  CDlgAdr dlg(nullptr, *adressen_, orte_.get(), false);
  Zeige(dlg);
  Foto(dlg, "dlg_address");
}
TEST_F(DialogShot, AddressV2) {
  CDlgAdr dlg(nullptr, *adressen_, orte_.get(), true);
  Zeige(dlg);
  Foto(dlg, "dlg_address_v2");
}
TEST_F(DialogShot, AddressSearch) {
  CDlgAdrSuche dlg(nullptr, *adressen_);
  Zeige(dlg);
  dlg.SetText(1054, "Meier");
  Druecke(dlg, 4);
  Foto(dlg, "dlg_address_search");
}
TEST_F(DialogShot, AddressList) {
  CDlgAdrSucheV2 dlg(nullptr, *adressen_);
  Zeige(dlg);
  Foto(dlg, "dlg_address_list");
}
TEST_F(DialogShot, Places) {
  CDlgOrte dlg(nullptr, *orte_);
  Zeige(dlg);
  Foto(dlg, "dlg_places");
}
TEST_F(DialogShot, PlaceSearch) {
  CDlgOrteSearch dlg(nullptr, *orte_);
  Zeige(dlg);
  dynamic_cast<wxTextCtrl*>(dlg.FindWindow(1551))->SetValue("B");
  Foto(dlg, "dlg_place_search");
}
TEST_F(DialogShot, Printers) {
  CDlgDruckerDEF dlg(nullptr);
  Zeige(dlg);
  Foto(dlg, "dlg_printers");
}
TEST_F(DialogShot, PrinterChoice) {
  CDlgDruckerWahl dlg(nullptr, {"Buero", "Etagendrucker"});
  Zeige(dlg);
  Foto(dlg, "dlg_printer_choice");
}
TEST_F(DialogShot, FormConfiguration) {
  CDlgFormularKonf dlg(nullptr, false);
  Zeige(dlg);
  Foto(dlg, "dlg_form_configuration");
}
TEST_F(DialogShot, Margins) {
  CDlgFormularKonf dlg(nullptr, form_);
  Zeige(dlg);
  Foto(dlg, "dlg_margins");
}
TEST_F(DialogShot, UserData) {
  CDlgAnwender dlg(nullptr, d_, anw_.get());
  Zeige(dlg);
  Foto(dlg, "dlg_user_data");
}
TEST_F(DialogShot, UserOverview) {
  CDlgMandanten dlg(nullptr, *anw_);
  Zeige(dlg);
  Foto(dlg, "dlg_user_overview");
}
TEST_F(DialogShot, RemarkLibrary) {
  CDlgBemDBV2 dlg(nullptr, *bem_);
  Zeige(dlg);
  Foto(dlg, "dlg_remark_library");
}
TEST_F(DialogShot, MatchCode) {
  CDlgMatchCode dlg(nullptr, *bem_);
  Zeige(dlg);
  Foto(dlg, "dlg_match_code");
}

TEST_F(DialogShot, RemarkEditor) {
  plat::rtf::Document doc;
  doc.paragraphs.push_back({{{"Bemerkung: ", {true, false, false, 24, "Arial"}},
                             {"die Abgasanlage wird ", {false, false, false, 20, "Arial"}},
                             {"vor Inbetriebnahme", {false, true, true, 20, "Arial"}},
                             {" geprüft.", {false, false, false, 20, "Arial"}}},
                            plat::rtf::Align::Left,
                            false});
  CDlgBemerk dlg(nullptr, plat::rtf::Write(doc), bem_.get());
  Zeige(dlg);
  Foto(dlg, "dlg_remark_editor");
}

TEST(ScreenshotCommonDialogs, EveryDialogInAProcessOfItsOwn) {
  ::setenv("QK_DIALOG_SHOT", "1", 1);
  for (const char* fall :
       {"Address", "AddressV2", "AddressSearch", "AddressList", "Places", "PlaceSearch", "Printers", "PrinterChoice",
        "FormConfiguration", "Margins", "UserData", "UserOverview", "RemarkLibrary", "MatchCode", "RemarkEditor"}) {
    std::string fehler;
    const int rc =
        plat::RunProgram({"/proc/self/exe", std::string("--gtest_filter=DialogShot.") + fall}, {}, 60000, &fehler);
    EXPECT_EQ(rc, 0) << fall << " " << fehler;
  }
  ::unsetenv("QK_DIALOG_SHOT");
}

}  // namespace

namespace {

TEST(FolderBrowse, ACancelledChoiceGivesFalseAndAnEmptyPath) {
  int shown = 0;
  guitest::CDialogAntwort antwort([&](wxDialog&) {
    ++shown;
    return wxID_CANCEL;
  });
  std::string path = "vorher";
  EXPECT_FALSE(CFolderBrowse::Browse(nullptr, "Ordner", path));
  EXPECT_TRUE(path.empty());
  EXPECT_EQ(shown, 1);
}

}  // namespace
