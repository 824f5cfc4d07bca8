/*
 * Runs the shared dialogs under gtest without their modal loops: a test shows a dialog, sets texts
 * by control number, sends wx events it builds itself, then compares control texts, return code,
 * tables, files and recorded message boxes. The CommonDialogs fixture supplies a places table with
 * three known records and a program window; message texts collect in boxes_, and replies must be
 * put in answers_ before the press that asks for them. DialogShot adds further tables and
 * photographs one dialog per test. It skips itself unless an environment variable is set, which
 * the last screenshot test does before starting this executable again for each picture.
 */
#include "platform/rtf/rtf.h"
#include "uilib/dlg_adr.h"
#include "uilib/dlg_adr_suche.h"
#include "uilib/dlg_adr_suche_v2.h"
#include "uilib/dlg_anwender.h"
#include "uilib/dlg_bem_dbv2.h"
#include "uilib/dlg_drucker_def.h"
#include "uilib/dlg_drucker_wahl.h"
#include "uilib/dlg_formular_konf.h"
#include "uilib/dlg_mandanten.h"
#include "uilib/dlg_match_code.h"
#include "uilib/dlg_orte.h"
#include "uilib/dlg_orte_search.h"
#include "uilib/folder_browse.h"
#include "uilib/remark_editor.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/dialog_test_support.h"
#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "foundation/value_context.h"
#include "platform/process/process.h"
#include "platform/profile/profile.h"
#include "test_ui_program.h"
#include "tests/support/gui/gui_test.h"
#include "uilib/core/form_setup.h"
#include "uilib/core/messages.h"
#include "uilib/core/printer_setup.h"
#include "uilib/core/remark_library.h"
#include "uilib/parsed_edit.h"
#include "uilib/prompt_message.h"
#include "uilib/window_message.h"

namespace {

namespace fs = std::filesystem;

// Hands the event straight to the dialog's handler, so its effects are there when the call
// returns. The button's own state plays no part: a disabled button would be "pressed" just the
// same, which is why a test has to check IsEnabled itself.
void Druecke(wxWindow& dlg, int id) {
  wxCommandEvent ev(wxEVT_BUTTON, id);
  ev.SetEventObject(dlg.FindWindow(id));
  dlg.GetEventHandler()->ProcessEvent(ev);
}

// SetValue on a wxRadioButton sends no event, so the one the dialog reacts to is built here by
// hand. The assertion leaves just this helper; the calling test goes on after a failure.
void Waehle(wxWindow& dlg, int id) {
  auto* r = dynamic_cast<wxRadioButton*>(dlg.FindWindow(id));
  ASSERT_NE(nullptr, r);
  r->SetValue(true);
  wxCommandEvent ev(wxEVT_RADIOBUTTON, id);
  ev.SetEventObject(r);
  ev.SetInt(1);
  dlg.GetEventHandler()->ProcessEvent(ev);
}

// Packs a pointer into the integer parameter of a window message. The object has to live until the
// message has been answered.
std::intptr_t P(const void* p) { return reinterpret_cast<std::intptr_t>(p); }

// Moves the focus and waits until it has arrived and the posted work is done.
bool Fokus(wxWindow* w) {
  w->SetFocus();
  // The result is taken before the posted work runs, because that work may move the focus on, for
  // instance back to a field whose content was refused.
  const bool da = guitest::WarteBis([w] { return wxWindow::FindFocus() == w; });
  guitest::Verarbeite();
  return da;
}

// Key events do not travel up to the parent window as command events do, so this one starts at the
// control itself and not at the dialog as in Druecke. The key code is a public member and is set
// after construction.
void Taste(wxWindow* w, wxEventType art, int key) {
  wxKeyEvent e(art);
  e.m_keyCode = key;
  e.SetEventObject(w);
  w->GetEventHandler()->ProcessEvent(e);
}

// A dialog shown without its modal loop, for a test to press its buttons and photograph it.
template <class D>
void Zeige(D& dlg) {
  // Shared with the paint handler, which stays bound to the dialog after this function has
  // returned; a plain local would be gone at the next repaint.
  auto gemalt = std::make_shared<bool>(false);
  dlg.Bind(wxEVT_PAINT, [gemalt](wxPaintEvent& ev) {
    *gemalt = true;
    // Passes the event on, so the dialog's normal painting still takes place.
    ev.Skip();
  });
  // Each window goes where the one before was not: the X server shows a new window where an old
  // one stood with the old picture until GTK has drawn it.
  static int neben = 0;
  // Successive calls for the same D put the window at y = 0, 430, 0 and so on; each template
  // instantiation has its own counter.
  dlg.Move(0, (neben++ % 2) * 430);
  dlg.Show();
  dlg.Refresh();
  // Both conditions are needed: a window can count as shown before its first paint event has
  // arrived. ASSERT also ties this helper to returning void.
  ASSERT_TRUE(guitest::WarteBis([&] { return dlg.IsShownOnScreen() && *gemalt; }));
  guitest::Verarbeite();
}

// Fixture for the dialogs that work on tables, forms and profile entries. Dialogs are locals of
// the test body and are therefore destroyed before TearDown takes away the window and the table
// they refer to.
class CommonDialogs : public qktest::DialogTest {
 protected:
  // The base comes first because ctx_ and Path belong to it. The tests rely on these three
  // records: in postcode order they are Bergstadt, Bachdorf, Seedorf, by name Bachdorf comes
  // before Bergstadt, and the height -99 of Bachdorf is what brings up the height note.
  void SetUp() override {
    DialogTest::SetUp();
    orte_ = std::make_unique<CTabPlzOrt>(ctx_, Path("PLZORT"));
    for (const COrtFelder& f :
         {COrtFelder{"12345", "Bergstadt", "Oberland", "420"}, COrtFelder{"30000", "Bachdorf", "Unterland", "-99"},
          COrtFelder{"54321", "Seedorf", "Niederland", "3"}})
      ASSERT_TRUE(NeuerOrt(*orte_, f));
    // Goes back to the first record after the inserts, so that a places dialog opens on Bergstadt.
    orte_->Top();
    // The dialogs open on a window of the program they run in.
    programmFenster_ = new wxFrame(nullptr, wxID_ANY, "Programm");
    // The window gets a pointer to the fixture's member, so a test can change programm_ later and
    // the dialogs opened on this window see the change.
    GibUiProgramm(*programmFenster_, &programm_);
  }
  void TearDown() override {
    // Destroy defers the deletion of a top-level window; processing the pending work lets it
    // happen while the fixture still exists.
    programmFenster_->Destroy();
    guitest::Verarbeite();
    // The table was built on ctx_, so it is released before the base class clears up.
    orte_.reset();
    DialogTest::TearDown();
  }
  wxWindow* Programm() const { return programmFenster_; }
  // Photographs a dialog that Zeige has already shown and checks the saved picture and the
  // window's size. An ASSERT in here ends the helper, not the test.
  void Foto(wxWindow& dlg, const std::string& name) {
    // The X server shows the window once GTK has drawn it: until then its corner is the black root.
    EXPECT_TRUE(guitest::WarteBis([&] {
      dlg.Refresh();
      dlg.Update();
      const wxImage b = guitest::FensterBild(dlg).ConvertToImage();
      // Samples one pixel four in from the lower right corner. The three channels combined by OR
      // give 0 for pure black alone, and the x and y checks keep an empty or tiny image from being
      // read outside its bounds.
      const int x = b.GetWidth() - 4, y = b.GetHeight() - 4;
      return x > 0 && y > 0 && (b.GetRed(x, y) | b.GetGreen(x, y) | b.GetBlue(x, y)) != 0;
    })) << name;
    // These dialogs colour their focused field: the picture is taken with the focus on the cancel
    // button, which shows none, so that it holds still from run to run.
    wxWindow* fokus = dlg.FindWindow(wxID_CANCEL);
    // A dialog without a cancel button is photographed with the focus on OK.
    if (fokus == nullptr) fokus = dlg.FindWindow(wxID_OK);
    ASSERT_NE(fokus, nullptr) << name;
    const std::string datei = guitest::Bildschirmfoto(dlg, name, true, fokus);
    ASSERT_FALSE(datei.empty());
    wxImage bild;
    // The file is read back, so the content check applies to the picture on disk and not to the
    // window.
    ASSERT_TRUE(bild.LoadFile(datei, wxBITMAP_TYPE_PNG));
    EXPECT_GT(guitest::Bildinhalt(wxBitmap(bild)), 0.01) << name;
    // The title bar shows the whole title beside its buttons.
    EXPECT_GE(dlg.GetSize().x, dlg.GetTextExtent(dlg.GetLabel()).x + 100) << name;
    // Upper limit of 800 by 600 pixels, so that the dialog fits a small screen.
    EXPECT_LE(dlg.GetSize().x, 800) << name;
    EXPECT_LE(dlg.GetSize().y, 600) << name;
  }
  std::unique_ptr<CTabPlzOrt> orte_;
  uitest::CTestUiProgramm programm_;
  // Not owned through a smart pointer: wx deletes the frame after Destroy in TearDown.
  wxFrame* programmFenster_ = nullptr;
};

// Walks through the places in postcode order and checks paging, a cancelled search, adding a
// record and the message at the end of the table.
TEST_F(CommonDialogs, PlacesShowTheHeightNoteAndReloadAfterACancelledSearch) {
  CDlgOrte dlg(nullptr, *orte_);
  ASSERT_TRUE(dlg.Geladen());
  Zeige(dlg);
  EXPECT_EQ(dlg.Text(1046), "Bergstadt");
  // The note depends on the height of the shown record: 420 for Bergstadt hides it, -99 for
  // Bachdorf shows it.
  EXPECT_FALSE(dlg.FindWindow(1556)->IsShown());
  Druecke(dlg, 1055);
  EXPECT_EQ(dlg.Text(1046), "Bachdorf");
  EXPECT_TRUE(dlg.FindWindow(1556)->IsShown());
  // A cancelled search shows the record that was current before it.
  dlg.m_Suche = [](CTabPlzOrt& t) {
    t.Top();
    return 0L;
  };
  // The replaced search leaves the table on Bergstadt and returns 0 for "nothing chosen". Seeing
  // Bachdorf afterwards shows that the dialog returned to its record instead of redrawing wherever
  // the table stood.
  Druecke(dlg, 1056);
  EXPECT_EQ(dlg.Text(1046), "Bachdorf");
  // "&Neu" stores the shown fields as a record entered by hand.
  dlg.SetText(1046, "Neudorf");
  // Just the name was changed, so the new record keeps Bachdorf's postcode 30000. It sorts before
  // 54321, and the three records become four.
  Druecke(dlg, 1052);
  EXPECT_EQ(orte_->RecCount(), 4);
  EXPECT_EQ(dlg.Text(1046), "Neudorf");
  EXPECT_TRUE(orte_->m_HAND.Bool());
  // In postcode order Seedorf follows; "&>" there: "Letzter Datensatz gelesen."
  Druecke(dlg, 1055);
  EXPECT_EQ(dlg.Text(1046), "Seedorf");
  EXPECT_TRUE(boxes_.empty());
  // Already on the last record: the message appears and the shown fields stay.
  Druecke(dlg, 1055);
  EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(189)});
  EXPECT_EQ(dlg.Text(1046), "Seedorf");
  // OK takes the shown fields.
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  EXPECT_EQ(dlg.Ergebnis().ort, "Seedorf");
}

// The list stays empty until something is typed. Upper and lower case do not matter: "b" finds
// Bachdorf and Bergstadt.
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
  // Bachdorf stands at index 0 and Bergstadt at index 1, so the second letter moves the selection
  // to 1 without shortening the test's expectation to a single entry.
  EXPECT_EQ(list->GetSelection(), 1);
  EXPECT_EQ(dlg.Gewaehlt(), 1);
  // Changing to the search by postcode empties the list, and the next character is compared with
  // postcodes: "5" leaves 54321 alone. List lines then begin with the postcode.
  Waehle(dlg, 1540);
  EXPECT_EQ(list->GetCount(), 0u);
  filter->SetValue("5");
  ASSERT_EQ(list->GetCount(), 1u);
  EXPECT_EQ(list->GetString(0).substr(0, 5), "54321");
}

// The place is typed into the dialog while the name comes from the data passed in; both must reach
// the file, so OK writes the whole record and not just the edited field.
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
  // A directory under the file's own name makes the write fail whatever rights the test runs with.
  // The first dialog is already gone at this point because of its block.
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
  // With the last row deleted there is no record to take, so OK ends the dialog with wxID_CANCEL
  // and the caller does not receive a vanished record.
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
}

// Two rounds, with help and without. The dialogs are opened on Programm(), the window that carries
// programm_, and are rebuilt in each round after bHilfe has been set.
TEST_F(CommonDialogs, HelpButtonsOpenTheHelpOrAreDisabledWithoutOne) {
  std::vector<int> gerufen;
  programm_.hilfe = [&](int kontext) { gerufen.push_back(kontext); };
  for (const bool hilfe : {true, false}) {
    programm_.bHilfe = hilfe;
    gerufen.clear();
    // A dialog of each base: typed values (places) and plain (printers).
    CDlgOrte orte(Programm(), *orte_);
    CDlgDruckerDEF drucker(Programm());
    for (wxDialog* dlg : {static_cast<wxDialog*>(&orte), static_cast<wxDialog*>(&drucker)}) {
      Zeige(*dlg);
      wxWindow* knopf = dlg->FindWindow(wxID_HELP);
      ASSERT_NE(knopf, nullptr) << dlg->GetTitle();
      EXPECT_EQ(knopf->IsEnabled(), hilfe) << dlg->GetTitle();
      // Pressed just in the round with help, since Druecke would deliver the event to a disabled
      // button too.
      if (hilfe) Druecke(*dlg, wxID_HELP);
    }
    // The list is cleared at the start of a round, so two dialogs give two calls with help and
    // none without.
    EXPECT_EQ(gerufen.size(), hilfe ? 2u : 0u);
  }
  programm_.bHilfe = true;
  // The callback refers to the local vector gerufen, while programm_ outlives this test body; it
  // is removed before the vector goes.
  programm_.hilfe = nullptr;
}

TEST_F(CommonDialogs, UserOverviewColumnsShowTheirWholeTexts) {
  CTabAnwender tab(ctx_, Path("ZNTANWENDER"));
  CAnwenderDaten lang;
  lang.name1 = "Kaminbau und Abgastechnik Ferbel-Wunderlich";
  lang.name2 = "Niederlassung Oberes Bachtal";
  lang.strasse = "Hauptstraße 128";
  lang.plzort = "12345 Bergstadt-Unterweiler";
  CAnwenderDaten kurz;
  kurz.name1 = "Ofenbau Ruß";
  ASSERT_TRUE(AnwenderHinzufuegen(tab, lang));
  ASSERT_TRUE(AnwenderHinzufuegen(tab, kurz));
  CDlgMandanten dlg(nullptr, tab);
  Zeige(dlg);
  auto* liste = dynamic_cast<wxListCtrl*>(dlg.FindWindow(1733));
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->GetItemCount(), 2);
  for (int spalte = 0; spalte < liste->GetColumnCount(); ++spalte) {
    wxListItem kopf;
    kopf.SetMask(wxLIST_MASK_TEXT);
    ASSERT_TRUE(liste->GetColumn(spalte, kopf));
    // The required width begins with the heading and grows to the widest cell, so a column whose
    // cells are empty must still show its title in full.
    int noetig = liste->GetTextExtent(kopf.GetText()).x;
    for (long zeile = 0; zeile < liste->GetItemCount(); ++zeile)
      noetig = std::max(noetig, liste->GetTextExtent(liste->GetItemText(zeile, spalte)).x);
    EXPECT_GE(liste->GetColumnWidth(spalte), noetig) << spalte;
  }
  EXPECT_LE(dlg.GetSize().x, 800) << "fits a small screen";
}

// Short print (1292) locks the details box 1433 and the other choice (1293) releases it. A left
// margin above 2.00 cm is refused as a whole, with nothing written.
TEST_F(CommonDialogs, FormConfigurationLocksDetailsAndRefusesWideMargins) {
  const std::string form = Path("znt1.LST");
  // Works on a copy, because OK writes the margins into the form file.
  fs::copy_file(std::string(QK_TEST_DATA) + "/dialogs/margins_form.LST", form);
  programm_.formular[0] = form;
  // Set before the dialog is constructed, which then starts with short print and a locked details
  // box.
  plat::WriteProfileString("LuL", "Formular", "0");
  CDlgFormularKonf dlg(Programm(), false);
  Zeige(dlg);
  EXPECT_EQ(dlg.FormPfad(), form);
  EXPECT_EQ(dlg.Text(1039), "0.1");
  EXPECT_FALSE(dlg.FindWindow(1433)->IsEnabled());
  Waehle(dlg, 1293);
  EXPECT_TRUE(dlg.FindWindow(1433)->IsEnabled());
  Waehle(dlg, 1292);
  EXPECT_FALSE(dlg.FindWindow(1433)->IsEnabled());
  // Snapshot of the complete file, so that a refused OK is shown to have left every byte alone,
  // not just the margin.
  const std::string before = qktest::ReadAll(form);
  dlg.SetText(1040, "2.01");
  Druecke(dlg, wxID_OK);
  EXPECT_TRUE(dlg.IsShown());
  EXPECT_EQ(boxes_, std::vector<std::string>{RandMeldung()});
  EXPECT_EQ(qktest::ReadAll(form), before);
  // The limit itself is allowed: 2.01 is refused and 2.0 accepted.
  dlg.SetText(1040, "2.0");
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  EXPECT_EQ(LiesSeitenraender(form).links, 2.0);
  EXPECT_EQ(plat::GetProfileInt("LuL", "Formular", -1), 0);  // short print stays short print

  CDlgFormularKonf multi(Programm(), true);
  // IsShown reports the control's own flag, so it can be asked although multi itself is never
  // shown.
  EXPECT_FALSE(multi.FindWindow(1292)->IsShown());
  EXPECT_FALSE(multi.FindWindow(1293)->IsShown());
}

TEST_F(CommonDialogs, MarginsAreLimitedValuesAndAWideOneIsAFieldError) {
  const std::string form = Path("rand.LST");
  fs::copy_file(std::string(QK_TEST_DATA) + "/dialogs/margins_form.LST", form);
  // A margin is a print setting: entering one leaves the document's calculated state alone.
  struct ZaehlDokument : CRechenstand {
    bool HatBerechnung() const override { return true; }
    void VerwirfBerechnung() override { ++geloescht; }
    int geloescht = 0;
  } dokument;
  CDlgFormularRand dlg(nullptr, form);
  // The counting document stands in for a real one with a calculation; a margin value that
  // invalidated it would raise geloescht above 0.
  dlg.Wert(1040).SetzeRechenstand(&dokument);
  Zeige(dlg);
  auto* links = dynamic_cast<CParsedEdit*>(dlg.FindWindow(1040));
  ASSERT_NE(nullptr, links);
  struct Fall {
    const char* text;
    bool gut;
  };
  for (const Fall& fall : {Fall{"0", true}, Fall{"2.0", true}, Fall{"1.25", true}, Fall{"2.01", false}}) {
    // ChangeValue sets the text without a text event, so GetFehlerText judges the content alone.
    // Three inputs within 0 to 2.00 give an empty text, 2.01 gives the margin message followed by
    // a line break.
    links->ChangeValue(fall.text);
    EXPECT_EQ(links->GetFehlerText(), fall.gut ? std::string() : RandMeldung() + "\r\n") << fall.text;
    // Each case starts with the error display off, so the 2.01 case cannot be confused with an
    // earlier one.
    links->m_bFehlerAnzeige = 0;
  }
  EXPECT_EQ(dokument.geloescht, 0);

  // Left with 2.01 cm: the prompt line shows the margin message and the field gets the focus back.
  ASSERT_TRUE(Fokus(links));
  dlg.SetText(1040, "2.01");
  // Plain SetFocus and not Fokus: the check sends the focus back to 1040, so a wait for 1039 to
  // hold it could miss the moment.
  dlg.FindWindow(1039)->SetFocus();
  const auto& prompt = dlg.Felder().m_pPrompt->Zustand();
  ASSERT_TRUE(guitest::WarteBis([&] { return prompt.Kind() == PROMPT_FEHLER && wxWindow::FindFocus() == links; }));
  EXPECT_NE(prompt.Current().find("zwischen 0.00 .. 2.00 cm"), std::string::npos) << prompt.Current();
  // Accepting all the same is refused with the message; the form stays as it was.
  const std::string vorher = qktest::ReadAll(form);
  Druecke(dlg, wxID_OK);
  EXPECT_TRUE(dlg.IsShown());
  EXPECT_EQ(boxes_, std::vector<std::string>{RandMeldung()});
  EXPECT_EQ(qktest::ReadAll(form), vorher);
  dlg.SetText(1040, "0.25");
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  // 0.25 has an exact binary value, as has 2.0 in the test above, so the doubles can be compared
  // with EXPECT_EQ.
  EXPECT_EQ(LiesSeitenraender(form).links, 0.25);
}

TEST_F(CommonDialogs, FormOptionsAreValuesOfTheCheckBoxesAndTheRadioPair) {
  plat::WriteProfileString("LuL", "Kopfdruck", "0");
  plat::WriteProfileString("LuL", "Formular", "1");
  plat::WriteProfileString("LuL", "Detail", "1");
  CDlgFormularKonf dlg(Programm(), false);
  // The dialog is never shown here: the profile entries written above already set the check boxes
  // and the radio pair during construction.
  EXPECT_FALSE(dlg.Checked(1041));
  EXPECT_TRUE(dlg.Checked(1042));
  EXPECT_TRUE(dlg.Checked(1293));
  EXPECT_TRUE(dlg.Checked(1433));
  dlg.SetChecked(1041, true);
  // Short print: the store pass takes the radio group's index, the rule clears the details.
  Waehle(dlg, 1292);
  // The pair is stored as an index, 0 for 1292 and 1 for 1293. Choosing 0 also turns the stored
  // detail value from 1 to 0, not just the box on the screen.
  EXPECT_EQ(dlg.Optionen().formular, 0);
  EXPECT_EQ(dlg.Optionen().kopfdruck, 1);
  EXPECT_EQ(dlg.Optionen().detail, 0);
  EXPECT_FALSE(dlg.Checked(1433));
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  // The default -1 tells a stored 0 from an entry that does not exist.
  EXPECT_EQ(plat::GetProfileInt("LuL", "Formular", -1), 0);
  EXPECT_EQ(plat::GetProfileInt("LuL", "Kopfdruck", -1), 1);
  EXPECT_EQ(plat::GetProfileInt("LuL", "Detail", -1), 0);
}

TEST_F(CommonDialogs, UserDataTakesARecordFromTheOverviewAndCancelWritesNothing) {
  CTabAnwender tab(ctx_, Path("ZNTANWENDER"));
  CAnwenderDaten zweit;
  zweit.name1 = "Zweitfirma";
  zweit.plzort = "30000 Bachdorf";
  ASSERT_TRUE(AnwenderHinzufuegen(tab, zweit));
  CAnwenderDaten d;
  d.name1 = "Kaminbau Ferbel";
  CDlgAnwender dlg(nullptr, d, &tab);
  Zeige(dlg);
  // Replaces the overview by a fixed answer, record 1, which is the record added above.
  dlg.m_Uebersicht = [](CTabAnwender&) { return 1L; };
  Druecke(dlg, 1733);
  EXPECT_EQ(dlg.Text(1038), "Zweitfirma");
  EXPECT_EQ(dlg.Daten().plzort, "30000 Bachdorf");
  // Adding stores the texts as typed.
  dlg.SetText(1039, "Niederlassung Nord");
  // Adding acts on the table at once, giving two records, and stays in force although the dialog
  // is cancelled afterwards. Cancel just keeps the user file from being written.
  Druecke(dlg, 1731);
  EXPECT_EQ(tab.RecCount(), 2);
  EXPECT_EQ(dlg.Daten().name2, "Niederlassung Nord");
  Druecke(dlg, wxID_CANCEL);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
  EXPECT_FALSE(fs::exists(AnwenderDatei()));
}

// The dialogs answer a message with their help context and need neither a program window nor to be
// shown for it. Both address books share 80, both form dialogs 245.
TEST_F(CommonDialogs, TheTypedDialogsAnswerTheirHelpContexts) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  const std::string form = Path("rand.LST");
  fs::copy_file(std::string(QK_TEST_DATA) + "/dialogs/margins_form.LST", form);
  CDlgAdr adr(nullptr, tab, orte_.get(), false);
  CDlgAdrV2 adr2(nullptr, tab, orte_.get());
  CDlgAnwender anw(nullptr, CAnwenderDaten{}, nullptr);
  CDlgFormularKonf konf(nullptr, false);
  CDlgFormularRand rand(nullptr, form);
  const std::pair<wxWindow*, int> faelle[] = {{&adr, 80}, {&adr2, 80}, {&anw, 23}, {&konf, 245}, {&rand, 245}};
  for (const auto& [dlg, kontext] : faelle)
    EXPECT_EQ(SendeNachricht(dlg, QUARNM_HILFEKONTEXT), kontext) << dlg->GetLabel();
}

TEST_F(CommonDialogs, MatchCodeAsksBeforeOverwritingAndNoKeepsItOpen) {
  CTabBemerkung tab(ctx_, Path("BEMERKUN"));
  ASSERT_TRUE(SpeichereTextbaustein(tab, "Kessel", "alt", "", 0));
  CDlgMatchCode dlg(nullptr, tab);
  Zeige(dlg);
  dlg.SetText(1547, "Kessel");
  // The question is asked and answered inside the button press, so the reply has to be ready
  // beforehand.
  answers_ = {IDNO};
  Druecke(dlg, wxID_OK);
  EXPECT_TRUE(dlg.IsShown());
  EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(10915)});
  answers_ = {IDYES};
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  // The dialog reports that an existing module is to be replaced and leaves the replacing to the
  // code that stores the new one.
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
  // Clears any selection the dialog may have made itself, so that OK has to fall back on the first
  // module. That is "B" with the text "zwei", stored first, not "A", which comes first by name.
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
  // SetText does not move the focus, so the check that normally follows leaving the field is
  // requested by hand, with the control number and the pointer to its value.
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
  // Yes stores the changes and ends the dialog with the pressed button's number, 4. Reading record
  // 1 again below shows that the place reached the table.
  answers_ = {IDYES};
  Druecke(dlg, 4);
  EXPECT_EQ(dlg.GetReturnCode(), 4);
  ASSERT_EQ(tab.Go(1), 0);
  EXPECT_EQ(tab.m_ORT.Text(), "Seedorf");
}

TEST_F(CommonDialogs, AddressFieldsAreTextValuesWithTheirPromptsAndF4SearchesThePlace) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  CAdressFelder f;
  f.name1 = "Heinz Meyer";
  f.plz = "12345";
  f.ort = "Bergstadt";
  ASSERT_TRUE(NeueAdresse(tab));
  ASSERT_TRUE(SchreibeAdresse(tab, f, true));
  CDlgAdrV2 dlg(nullptr, tab, orte_.get());
  Zeige(dlg);
  // Every field is a text value bound to its control; the place is the combo box's value.
  for (int id : {1042, 1043, 1044, 1045, 1047, 1048, 1049, 1050, 1061, 1063, 1059, 1060})
    EXPECT_NE(nullptr, dynamic_cast<CParsedEdit*>(dlg.FindWindow(id))) << id;
  ASSERT_NE(nullptr, dlg.Wert(1042));
  EXPECT_EQ(dlg.Wert(1042)->m_strWert, "Heinz Meyer");
  EXPECT_EQ(dlg.Wert(1543)->m_strWert, "Bergstadt");
  // The place has its value under 1543, the combo box, and none under 1046, the number used for it
  // in the places dialog.
  EXPECT_EQ(nullptr, dlg.Wert(1046));
  dlg.SetText(1043, "Bauamt");
  EXPECT_EQ(dlg.Gezeigt().name2, "Bauamt");
  EXPECT_EQ(dlg.Wert(1043)->m_strWert, "Bauamt");

  // The prompt line names F4 where a field offers it, and F1 while the program has a help.
  ASSERT_NE(nullptr, dlg.Felder().m_pPrompt);
  const auto& prompt = dlg.Felder().m_pPrompt->Zustand();
  // The dialog has no parent to find a program through, so the program is attached to the dialog
  // itself.
  GibUiProgramm(dlg, &programm_);
  struct Hinweis {
    int id;
    bool hilfe;
    std::string text;
  } const hinweise[] = {{1045, true, "F1 = Hilfe, F4 = Ortssuche"},
                        {1061, true, "F1 = Hilfe, F4 = Adressliste"},
                        {1042, true, "F1 = Hilfe"},
                        {1045, false, "F4 = Ortssuche"},
                        {1061, false, "F4 = Adressliste"},
                        {1042, false, ""}};
  for (const Hinweis& h : hinweise) {
    programm_.bHilfe = h.hilfe;
    // The focus goes by way of another field first: the hint is made when a field receives the
    // focus, and it must be made anew under the bHilfe just set. Field 1042 cannot be its own
    // detour and uses 1043.
    ASSERT_TRUE(Fokus(dlg.FindWindow(h.id == 1042 ? 1043 : 1042))) << h.id;
    ASSERT_TRUE(Fokus(dlg.FindWindow(h.id))) << h.id;
    EXPECT_EQ(prompt.Current(), h.text) << h.id << " help " << h.hilfe;
  }
  programm_.bHilfe = true;
  GibUiProgramm(dlg, nullptr);

  // F4 on the postcode: the place search by postcodes; the chosen place fills three fields.
  std::vector<int> sortierungen;
  long antwort = 3;  // 54321 Seedorf
  // Stands in for the search window and notes the requested order. antwort is captured by
  // reference, so changing it later changes the next answer: 3 chooses Seedorf, 0 means nothing
  // chosen.
  dlg.m_Ortsuche = [&](CTabPlzOrt&, int sortierung) {
    sortierungen.push_back(sortierung);
    return antwort;
  };
  Taste(dlg.FindWindow(1045), wxEVT_KEY_UP, WXK_F4);
  // The search may start only after the key handler has returned, so the test waits for the call
  // before it looks at the fields.
  ASSERT_TRUE(guitest::WarteBis([&] { return sortierungen.size() == 1; }));
  EXPECT_EQ(sortierungen[0], COrteSuche::kNachPlz);
  EXPECT_EQ(dlg.Text(1045), "54321");
  EXPECT_EQ(dlg.Text(1543), "Seedorf");
  EXPECT_EQ(dlg.Text(1047), "Niederland");
  EXPECT_EQ(dlg.Text(1043), "Bauamt");  // the other fields keep what was typed
  // F4 on the place: the search by names; nothing chosen changes nothing.
  antwort = 0;
  Taste(dlg.FindWindow(1543), wxEVT_KEY_UP, WXK_F4);
  ASSERT_TRUE(guitest::WarteBis([&] { return sortierungen.size() == 2; }));
  EXPECT_EQ(sortierungen[1], COrteSuche::kNachNamen);
  EXPECT_EQ(dlg.Text(1543), "Seedorf");
  // F4 on the match code opens the search list (the changed record is asked about first).
  int listen = 0;
  dlg.m_Liste = [&](CTabAdresse&) {
    ++listen;
    return 0L;
  };
  // No discards the changes. The list then returns 0, so the stored record is shown again, with an
  // empty second name and Bergstadt in place of the unsaved Seedorf.
  answers_ = {IDNO};
  Taste(dlg.FindWindow(1061), wxEVT_KEY_UP, WXK_F4);
  ASSERT_TRUE(guitest::WarteBis([&] { return listen == 1; }));
  EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(19007)});
  EXPECT_EQ(dlg.Text(1043), "");  // dropped on the user's word, the record shown again
  EXPECT_EQ(dlg.Text(1543), "Bergstadt");
  // A field without a selection answers F4 with nothing.
  EXPECT_EQ(SendeNachricht(&dlg, QUARNM_AUSWAHL, 0, P(dlg.Wert(1042))), 0);
}

TEST_F(CommonDialogs, TheFirstAddressBookHasNoF4AndPagesWithTheKeys) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  for (const char* name : {"Anna Maier", "Bernd Roth"}) {
    CAdressFelder f;
    f.name1 = name;
    ASSERT_TRUE(NeueAdresse(tab));
    ASSERT_TRUE(SchreibeAdresse(tab, f, false));
  }
  CDlgAdr dlg(nullptr, tab, orte_.get(), false);
  Zeige(dlg);
  int suchen = 0;
  // Counts the call and answers "nothing chosen"; the comma expression yields the 0L.
  dlg.m_Ortsuche = [&](CTabPlzOrt&, int) { return ++suchen, 0L; };
  EXPECT_EQ(SendeNachricht(&dlg, QUARNM_AUSWAHL, 0, P(dlg.Wert(1045))), 0);
  EXPECT_EQ(suchen, 0);
  EXPECT_EQ(dlg.Text(1042), "Anna Maier");
  // Page Down and Page Up in a field browse like "&>" and "&<".
  wxWindow* name = dlg.FindWindow(1042);
  Taste(name, wxEVT_KEY_DOWN, WXK_PAGEDOWN);
  EXPECT_EQ(dlg.Text(1042), "Bernd Roth");
  // Bernd Roth is the last record, so the second Page Down gives the message and stays there; Page
  // Up then leads back to Anna Maier.
  Taste(name, wxEVT_KEY_DOWN, WXK_PAGEDOWN);
  EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(189)});
  Taste(name, wxEVT_KEY_DOWN, WXK_PAGEUP);
  EXPECT_EQ(dlg.Text(1042), "Anna Maier");
  // A remark longer than a field's text is kept whole: leaving the record asks nothing.
  CAdressFelder lang;
  lang.name1 = "Carla Lang";
  lang.bemerkung = std::string(300, 'b') + "\nEnde";
  ASSERT_TRUE(NeueAdresse(tab));
  ASSERT_TRUE(SchreibeAdresse(tab, lang, false));
  // Writing left the table on the new record, and Lade brings it into the fields. Its remark has
  // 300 letters, a line break and "Ende", and must come back whole.
  dlg.Lade();
  EXPECT_EQ(dlg.Gezeigt().bemerkung, lang.bemerkung);
  boxes_.clear();
  // Going back compares the fields with the record; a shortened remark would look like an edit and
  // raise the question whether to save.
  Druecke(dlg, 1054);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(dlg.Text(1042), "Bernd Roth");
  Taste(name, wxEVT_KEY_DOWN, WXK_PAGEUP);
  // Enter has no default button here: the fields are stored and the dialog stays.
  dlg.SetText(1043, "Kundendienst");
  dlg.SaveAndEnd();
  EXPECT_TRUE(dlg.IsShown());
  EXPECT_EQ(dlg.Wert(1043)->m_strWert, "Kundendienst");
}

TEST_F(CommonDialogs, AddressToolTipsFollowTheSetting) {
  CTabAdresse tab(ctx_, Path("ADRESSE"));
  {
    CDlgAdrV2 dlg(nullptr, tab, orte_.get());
    ASSERT_NE(nullptr, dlg.FindWindow(1539)->GetToolTip());
    EXPECT_EQ(dlg.FindWindow(1539)->GetToolTipText(), wxString::FromUTF8("Liste aller erfassten Adressen."));
    EXPECT_EQ(dlg.FindWindow(1055)->GetToolTipText(), wxString::FromUTF8("Nachfolgende Adresse bearbeiten."));
  }
  // Written after the first dialog is gone and before the second is built, which then has no tips
  // at all.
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
  // The line begins with "maier ", taken from "Anna Maier": surname first and in lower case.
  EXPECT_EQ(liste.Liste()->GetString(0).substr(0, 6), "maier ");
  liste.Liste()->SetSelection(0);
  // SetSelection on a wxListBox sends no event, so the handler is called directly to fill the
  // detail fields.
  liste.OnAuswahl();
  EXPECT_EQ(liste.Text(1223), "12345 Bergstadt");
}

TEST_F(CommonDialogs, APrinterThatCannotBeSetUpIsReported) {
  // Nothing listens at this path, so setting up the printer must fail even though the replaced
  // setup window below reports success with the name "Buero".
  plat::report::SetPrintServer(Path("no-cups.sock"));
  programm_.druckerOrdner = Path("drucker");
  CDlgDruckerDEF dlg(Programm());
  Zeige(dlg);
  EXPECT_EQ(dlg.Text(1595), "Drucker 1");
  dlg.m_Einrichten = [](plat::report::PrinterSettings& s) {
    s.name = "Buero";
    return true;
  };
  Druecke(dlg, 1596);
  ASSERT_EQ(boxes_.size(), 1u);
  // After the failure both the shown and the stored name are still the old one.
  EXPECT_EQ(dlg.Text(1595), "Drucker 1");
  EXPECT_EQ(GespeicherterDruckerName(1), "Drucker 1");
  // The print server is set for the process and not for this fixture, so it must not keep pointing
  // into this test's directory.
  plat::report::SetPrintServer("");
}

TEST_F(CommonDialogs, PrinterChoiceOffersTheChosenPrintersOwnOptionsInGerman) {
  std::vector<std::string> gefragt;
  // Answers like a print server and records who was asked. For any name other than "Buero" the
  // choices stay empty.
  auto quelle = [&](const std::string& name) {
    gefragt.push_back(name);
    plat::report::PrinterChoices c;
    if (name == "Buero") {
      c.media = {"iso_a4_210x297mm", "iso_a3_297x420mm"};
      c.sides = {"one-sided", "two-sided-short-edge"};
      c.defaultMedia = "iso_a3_297x420mm";
    }
    return c;  // the other printer names nothing
  };
  CDlgDruckerWahl dlg(nullptr, {"Buero", "Etagendrucker"}, quelle);
  Zeige(dlg);
  // Opening asks about the first printer alone; the other one is not queried until it is selected.
  EXPECT_EQ(gefragt, std::vector<std::string>{"Buero"});
  auto* papier = dynamic_cast<wxComboBox*>(dlg.FindWindow(5439));
  auto* seiten = dynamic_cast<wxComboBox*>(dlg.FindWindow(5440));
  ASSERT_NE(papier, nullptr);
  ASSERT_NE(seiten, nullptr);
  EXPECT_EQ(papier->GetCount(), 2u);
  // The printer's own default is preselected, A3, although A4 comes first in its list.
  EXPECT_EQ(papier->GetValue().utf8_string(), "A3 (297 × 420 mm)");
  EXPECT_EQ(seiten->GetString(1).utf8_string(), "beidseitig, Wenden an der kurzen Kante");
  seiten->SetSelection(1);
  // The lists show German texts, while the result carries the printer's own keywords for the same
  // entries.
  plat::report::PrinterSettings wahl = dlg.Wahl();
  EXPECT_EQ(wahl.name, "Buero");
  EXPECT_EQ(wahl.options["media"], "iso_a3_297x420mm");
  EXPECT_EQ(wahl.options["sides"], "two-sided-short-edge");

  // Another printer: its offers replace the first one's.
  auto* liste = dynamic_cast<wxListBox*>(dlg.FindWindow(5438));
  ASSERT_NE(liste, nullptr);
  liste->SetSelection(1);
  // Selecting by code sends no wxEVT_LISTBOX, so the event is built by hand; as a command event it
  // travels from the list up to the dialog.
  wxCommandEvent wechsel(wxEVT_LISTBOX, 5438);
  wechsel.SetEventObject(liste);
  liste->GetEventHandler()->ProcessEvent(wechsel);
  EXPECT_EQ(gefragt.back(), "Etagendrucker");
  // A printer that names nothing gets the dialog's own offers: three papers and one-sided
  // printing, with "A4" as the paper in the result.
  EXPECT_EQ(papier->GetCount(), 3u);
  EXPECT_EQ(seiten->GetValue().utf8_string(), "einseitig");
  wahl = dlg.Wahl();
  EXPECT_EQ(wahl.options["media"], "A4");
  EXPECT_EQ(wahl.options["sides"], "one-sided");
}

// --- pictures for a person to look at --------------------------------------------------------------------

class DialogShot : public CommonDialogs {
 protected:
  void SetUp() override {
    // Each picture is taken in a process of its own (ScreenshotCommonDialogs below): GTK under
    // Xvfb without a window manager does not draw a second top-level window of a process
    // reliably.
    if (std::getenv("QK_DIALOG_SHOT") == nullptr) GTEST_SKIP() << "only in the screenshot run";
    // Reached in the screenshot run only; the skip above returns from SetUp, and gtest then leaves
    // out the test body.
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
    // Forgets messages from the preparation, so the check in TearDown concerns those of the
    // photographed dialog.
    boxes_.clear();
    form_ = Path("znt1.LST");
    fs::copy_file(std::string(QK_TEST_DATA) + "/dialogs/margins_form.LST", form_);
  }
  void TearDown() override {
    // gtest calls TearDown even after a skip in SetUp. Without the same check here the base class
    // would destroy a program window that was never created.
    if (std::getenv("QK_DIALOG_SHOT") == nullptr) return;
    EXPECT_TRUE(boxes_.empty());
    // These tables use ctx_ as well, so they are released before the base class takes it down.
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
  // Spelled differently from the stored "Heinz Meyer", so a hit depends on the search by
  // similarity.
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
  // Without a letter the list would be empty in the picture.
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
  // Entered before the dialog is built, which takes its form from the program window.
  programm_.formular[0] = form_;
  CDlgFormularKonf dlg(Programm(), false);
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
  // One paragraph of four runs with differing attributes, so that the picture shows formatted and
  // plain text side by side.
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

// Starts this executable again for each picture with a filter for one DialogShot test. The
// variable set above is inherited by the child and lifts the skip there; it is removed at the end,
// so that DialogShot tests in this process stay skipped.
TEST(ScreenshotCommonDialogs, EveryDialogInAProcessOfItsOwn) {
  ::setenv("QK_DIALOG_SHOT", "1", 1);
  // The names must match the DialogShot tests exactly: by default gtest also exits with 0 when a
  // filter selects no test, so a misspelt name would go unnoticed. A new picture test needs its
  // entry here.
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
  // Must exist before Browse is called, which blocks in its modal dialog until the callback has
  // answered.
  guitest::CDialogAntwort antwort([&](wxDialog&) {
    ++shown;
    return wxID_CANCEL;
  });
  // Starts with a text, so that the empty path afterwards shows that a cancelled choice clears it
  // and does not just leave it alone.
  std::string path = "vorher";
  EXPECT_FALSE(CFolderBrowse::Browse(nullptr, "Ordner", path));
  EXPECT_TRUE(path.empty());
  EXPECT_EQ(shown, 1);
}

}  // namespace
