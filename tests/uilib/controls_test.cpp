#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "foundation/strings.h"
#include "uilib/buttons.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/dlg_historie.h"
#include "uilib/list_dialog.h"
#include "uilib/prompt_message.h"
#include "uilib/quarn_property.h"
#include "uilib/statics.h"
#include "uilib/window_message.h"
#include "uilib_test_support.h"

namespace {

class Controls : public uitest::UilibTest {
 protected:
  void SetUp() override {
    UilibTest::SetUp();
    static bool geladen = false;
    if (!geladen) geladen = wxXmlResource::Get()->Load(QK_TEST_DATA "/uilib/test_pages.xrc");
    ASSERT_TRUE(geladen);
  }
  wxDialog* Auswahldialog() {
    auto* dlg = new wxDialog;
    ASSERT_RESULT_ = wxXmlResource::Get()->LoadDialog(dlg, nullptr, "9002");
    fenster_.push_back(dlg);
    return dlg;
  }
  bool ASSERT_RESULT_ = false;
};

// A property sheet with three pages over one data object.
struct CTestSheet {
  explicit CTestSheet(uitest::CTestDaten* daten) : sheet(new CQUARNPropSheet(IDS_WEITER, nullptr, 0)) {
    for (int i = 0; i < 3; ++i) {
      auto* page = new CQUARNPropPage(9101, IDS_HILFE, daten);
      sheet->AddPage(page);
      pages.push_back(page);
    }
  }
  CQUARNPropSheet* sheet;
  std::vector<CQUARNPropertyPage*> pages;
};

TEST_F(Controls, PropertySheetRemembersTheAcceptedPage) {
  CTestSheet s(&daten_);
  fenster_.push_back(s.sheet);
  int laeufe = 0;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    auto& sheet = dynamic_cast<CQUARNPropSheet&>(d);
    ++laeufe;
    if (laeufe == 1) {
      EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), 0);
      // Apply is never there, OK reads "&Weiter".
      wxWindow* apply = sheet.FindWindow(wxID_APPLY);
      EXPECT_TRUE(apply == nullptr || !apply->IsShown());
      EXPECT_EQ(sheet.FindWindow(wxID_OK)->GetLabel(), "&Weiter");
      EXPECT_EQ(sheet.FindWindow(wxID_CANCEL)->GetLabel(), "Abbrechen");
      EXPECT_EQ(sheet.FindWindow(wxID_HELP)->GetLabel(), "&Hilfe");
      sheet.GetBookCtrl()->SetSelection(2);  // the third page
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      sheet.ProcessWindowEvent(ok);
      return wxID_OK;
    }
    // Opened again: on the third page; cancelling keeps the index.
    EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), 2);
    sheet.GetBookCtrl()->SetSelection(1);
    return wxID_CANCEL;
  });
  EXPECT_EQ(s.sheet->ShowModal(), wxID_OK);
  EXPECT_EQ(s.sheet->m_nGemerkteSeite, 2);
  EXPECT_EQ(s.sheet->ShowModal(), wxID_CANCEL);
  EXPECT_EQ(s.sheet->m_nGemerkteSeite, 2);
  EXPECT_EQ(laeufe, 2);
  // Every command marks the page modified, also a button that changes nothing.
  auto* seite = s.pages[0];
  EXPECT_FALSE(seite->m_bSeiteGeaendert);
  wxCommandEvent klick(wxEVT_BUTTON, 1301);
  seite->FindWindow(1301)->GetEventHandler()->ProcessEvent(klick);
  EXPECT_TRUE(seite->m_bSeiteGeaendert);
  // A syntax error in a modified field keeps the user on the page.
  seite->AddWert(&daten_.m_Anzahl);
  auto* edit = dynamic_cast<CParsedEdit*>(seite->FindWindow(1001));
  ASSERT_NE(edit, nullptr);
  edit->BindeWert(&daten_.m_Anzahl);
  edit->ChangeValue("1-1");
  edit->MarkDirty();
  EXPECT_FALSE(seite->OnKillActive());
  edit->ChangeValue("3");
  EXPECT_TRUE(seite->OnKillActive());
}

TEST_F(Controls, ComboBoxPartners) {
  auto* dlg = Auswahldialog();
  ASSERT_TRUE(ASSERT_RESULT_);
  auto* mode0 = dynamic_cast<CMyComboBox*>(dlg->FindWindow(1501));
  auto* mode2 = dynamic_cast<CMyComboBox*>(dlg->FindWindow(1502));
  auto* anzeige = dynamic_cast<CMyComboBox*>(dlg->FindWindow(1504));
  ASSERT_TRUE(mode0 && mode2 && anzeige);
  CWString w0, w2, w4;
  w0.Init(1501, 0, 0, 0x18, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  w2.Init(1502, 0, 0, 0x18, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  w4.Init(1504, 0, 0, 0x08, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(mode0->SubclassWert(&w0, dlg, 0, 1, 0, 0x18, false), 1);
  EXPECT_EQ(mode2->SubclassWert(&w2, dlg, 2, 1, 0, 0x18, false), 1);
  EXPECT_EQ(anzeige->SubclassWert(&w4, dlg, 1503, 1, 0, 0x08, false), 1);
  dlg->Show();
  // Mode 0: F6 is blocked and shows message 269.
  {
    guitest::CMeldungsAntwort meldung;
    mode0->FieldCommand(FELD_EINGABE, dlg);
    EXPECT_EQ(meldung.Meldungen().size(), 1u);
  }
  // Mode 2: the partner edit shares the slot; F6 brings it to the front.
  CParsedEdit* partner = mode2->PartnerEdit();
  ASSERT_NE(partner, nullptr);
  EXPECT_LT(partner->GetId(), 0);  // an id of wx's pool, not a counter near the templates' ids
  EXPECT_EQ(partner->GetContainingSizer(), mode2->GetContainingSizer());
  EXPECT_TRUE(mode2->IsShown());
  EXPECT_FALSE(partner->IsShown());
  int eingaben = 0;
  BindeNachricht(*dlg, QUARNM_EINGABE, [&](std::uintptr_t, std::intptr_t) -> std::intptr_t { return ++eingaben; });
  mode2->FieldCommand(FELD_EINGABE, dlg);
  EXPECT_EQ(eingaben, 1);
  EXPECT_TRUE(partner->IsShown());
  EXPECT_FALSE(mode2->IsShown());
  // SetText with a text that is not an entry: the selection stays, the partner shows the text.
  for (const char* t : {"Stahl", "@Keramik", "Schamotte"}) mode2->AddString(t);
  mode2->SetCurSel(0);
  mode2->SetText("Kunststoff");
  EXPECT_EQ(mode2->GetCurSel(), 0);
  EXPECT_EQ(partner->GetValue(), "Kunststoff");
  EXPECT_EQ(mode2->GetEingabeText(), "Kunststoff");  // the partner is in front
  mode2->ShowAuswahl(0);
  EXPECT_EQ(mode2->GetEingabeText(), "Stahl");
  // A heading is skipped on selection.
  mode2->SetSelection(1);
  wxCommandEvent wahl(wxEVT_COMBOBOX, 1502);
  wahl.SetEventObject(mode2);
  mode2->GetEventHandler()->ProcessEvent(wahl);
  EXPECT_EQ(mode2->GetCurSel(), 0);
  // Display partner: shows the chosen text while the combo box is hidden.
  for (const char* t : {"Nord", "Süd"}) anzeige->AddString(t);
  EXPECT_FALSE(anzeige->IsShown());
  auto* anzeigeEdit = dynamic_cast<wxTextCtrl*>(dlg->FindWindow(1503));
  anzeige->SetCurSel(1);
  EXPECT_EQ(anzeigeEdit->GetValue(), wxString::FromUTF8("Süd"));
  anzeige->SetCurSel(-1);
  EXPECT_EQ(anzeigeEdit->GetValue(), "");
}

TEST_F(Controls, ComboBoxDropWidthAndDelete) {
  auto* dlg = Auswahldialog();
  auto* combo = dynamic_cast<CMyComboBox*>(dlg->FindWindow(1501));
  CWString w;
  w.Init(1501, 0, 0, 0x08, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  combo->SubclassWert(&w, dlg, 0, 1, 0, 0x08, false);
  dlg->Show();
  combo->AddString("kurz");
  combo->AddString("ein deutlich längerer Eintrag");
  ASSERT_TRUE(Fokus(combo));
  EXPECT_EQ(combo->MeasureCount(), 1);
  const int breit = combo->DropWidth();
  EXPECT_GT(breit, combo->GetTextExtent("kurz").x);
  ASSERT_TRUE(Fokus(dlg->FindWindow(1500)));
  ASSERT_TRUE(Fokus(combo));
  EXPECT_EQ(combo->MeasureCount(), 1);  // without a reset measured only once
  combo->ResetContent();
  combo->AddString("x");
  ASSERT_TRUE(Fokus(dlg->FindWindow(1500)));
  ASSERT_TRUE(Fokus(combo));
  EXPECT_EQ(combo->MeasureCount(), 2);
  EXPECT_LT(combo->DropWidth(), breit);
  // Delete clears only with its flag.
  combo->SetCurSel(0);
  wxKeyEvent entf(wxEVT_KEY_DOWN);
  entf.m_keyCode = WXK_DELETE;
  combo->GetEventHandler()->ProcessEvent(entf);
  EXPECT_EQ(combo->GetCurSel(), 0);
  combo->m_bDeleteLoescht = 1;
  combo->GetEventHandler()->ProcessEvent(entf);
  EXPECT_EQ(combo->GetCurSel(), -1);
  // The combo box is a list the tables fill.
  CTabListSink& sink = combo->Liste();
  sink.ResetContent();
  sink.AddString("Alpha");
  sink.AddString("Beta");
  sink.SetItemData(1, 42);
  EXPECT_EQ(sink.GetItemData(1), 42);
  EXPECT_EQ(sink.FindStringExact("beta"), 1);
}

// A row with three edits, the last disabled.
class CTestZeile : public CListDialog {
 public:
  CTestZeile(int n, std::string sort) : CListDialog(9110, n), m_strSort(std::move(sort)) {}
  std::string GetSortText() const override { return m_strSort; }
  std::string m_strSort;
};

TEST_F(Controls, ListDialogSizesColoursAndFocus) {
  auto* dlg = new wxDialog(nullptr, wxID_ANY, "Liste");
  fenster_.push_back(dlg);
  auto* vorher = new wxTextCtrl(dlg, 1700);
  auto* liste = new CListDlg(dlg, 1701, 10);
  auto* nachher = new wxTextCtrl(dlg, 1702);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(vorher);
  sizer->Add(liste);
  sizer->Add(nachher);
  dlg->SetSizer(sizer);
  for (int i = 0; i < 3; ++i) liste->AddDialog(new CTestZeile(i, std::string(1, static_cast<char>('c' - i))));
  const int h = liste->Row(0)->GetBestSize().y;
  const int w = liste->Row(0)->GetBestSize().x;
  EXPECT_EQ(liste->Groesse().height, 3 * h + 2);
  for (int i = 3; i < 10; ++i) liste->AddDialog(new CTestZeile(i, "z"));
  EXPECT_EQ(liste->Groesse().height, 10 * h + 4);
  liste->AddDialog(new CTestZeile(10, "z"));
  EXPECT_EQ(liste->Groesse().height, 10 * h + 4);
  EXPECT_EQ(liste->Groesse().width, w + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, dlg));
  // Row colours: light yellow, white, light yellow.
  EXPECT_EQ(liste->Row(0)->ZeilenFarbe(), wxColour(255, 255, 192));
  EXPECT_EQ(liste->Row(1)->ZeilenFarbe(), *wxWHITE);
  EXPECT_EQ(liste->Row(2)->ZeilenFarbe(), wxColour(255, 255, 192));
  dlg->Layout();
  dlg->Show();
  // Tab from the last field of row 1 goes into row 2 (the trap behind row 1 takes it on).
  liste->SetCurSel(0);
  liste->Row(0)->FindWindow(ID_ZEILE_FALLE_HINTEN)->SetFocus();
  EXPECT_TRUE(guitest::WarteBis([&] { return liste->Row(1)->IsDescendant(wxWindow::FindFocus()); }));
  EXPECT_EQ(liste->GetCurSel(), 1);
  // Shift+Tab before the first field of row 2: the last enabled field of row 1, no notification.
  int meldungen = 0;
  dlg->Bind(wxEVT_LISTBOX, [&](wxCommandEvent&) { ++meldungen; });
  guitest::Verarbeite();
  meldungen = 0;
  liste->Row(1)->FindWindow(ID_ZEILE_FALLE_VORN)->SetFocus();
  EXPECT_TRUE(guitest::WarteBis([&] { return wxWindow::FindFocus() == liste->Row(0)->FindWindow(1402); }));
  guitest::Verarbeite();
  EXPECT_EQ(meldungen, 0);
  EXPECT_EQ(liste->GetCurSel(), 0);
  // Tab after the last row leaves the list for the page's next control.
  liste->SetCurSel(10);
  liste->Row(10)->FindWindow(ID_ZEILE_FALLE_HINTEN)->SetFocus();
  EXPECT_TRUE(guitest::WarteBis([&] { return !liste->IsDescendant(wxWindow::FindFocus()); }));
  // Sorting by the rows' sort texts.
  liste->Sort();
  EXPECT_EQ(liste->Row(0)->GetSortText(), "a");
  EXPECT_EQ(liste->Row(2)->GetSortText(), "c");
}

TEST_F(Controls, ListRowEscape) {
  for (bool mitAbbruch : {true, false}) {
    auto* dlg = new wxDialog(nullptr, wxID_ANY, "Liste");
    fenster_.push_back(dlg);
    auto* liste = new CListDlg(dlg, 1701, 10);
    if (mitAbbruch) new wxButton(dlg, wxID_CANCEL, "Abbruch", wxPoint(0, 200));
    int abbrueche = 0;
    dlg->Bind(
        wxEVT_BUTTON, [&](wxCommandEvent&) { ++abbrueche; }, wxID_CANCEL);
    liste->AddDialog(new CTestZeile(0, "a"));
    dlg->Show();
    wxKeyEvent esc(wxEVT_CHAR_HOOK);
    esc.m_keyCode = WXK_ESCAPE;
    liste->Row(0)->GetEventHandler()->ProcessEvent(esc);
    guitest::Verarbeite();
    EXPECT_EQ(abbrueche, mitAbbruch ? 1 : 0);
    EXPECT_TRUE(liste->Row(0)->IsShown());  // the row itself never closes
  }
}

TEST_F(Controls, BitmapButtonGroup) {
  auto* dlg = Auswahldialog();
  CQUARNBitmapButtonGroup gruppe;
  int var = 1;
  std::vector<std::uintptr_t> knopf;
  BindeNachricht(*dlg, QUARNM_KNOPF, [&](std::uintptr_t w, std::intptr_t) -> std::intptr_t {
    knopf.push_back(w);
    return 0;
  });
  for (int id : {1601, 1602, 1603}) EXPECT_TRUE(gruppe.AddButton(dlg, id, false, &var));
  dlg->Show();
  guitest::Verarbeite();
  EXPECT_EQ(gruppe.GetPressed(), 1);
  EXPECT_TRUE(knopf.empty());  // selecting from the variable tells nobody
  // A mouse press on the third: variable 2, posted notification.
  wxMouseEvent klick(wxEVT_LEFT_DOWN);
  gruppe.Button(2)->GetEventHandler()->ProcessEvent(klick);
  guitest::WarteBis([&] { return !knopf.empty(); });
  EXPECT_EQ(var, 2);
  EXPECT_EQ(knopf, std::vector<std::uintptr_t>{2});
  // Right on the third: nothing. A disabled second is skipped by Left.
  wxKeyEvent rechts(wxEVT_KEY_DOWN);
  rechts.m_keyCode = WXK_RIGHT;
  gruppe.Button(2)->GetEventHandler()->ProcessEvent(rechts);
  EXPECT_EQ(var, 2);
  gruppe.EnableButton(1, false);
  EXPECT_FALSE(gruppe.Button(1)->IsEnabled());
  EXPECT_FALSE(dlg->FindWindow(1612)->IsEnabled());  // its label follows
  wxKeyEvent links(wxEVT_KEY_DOWN);
  links.m_keyCode = WXK_LEFT;
  gruppe.Button(2)->GetEventHandler()->ProcessEvent(links);
  EXPECT_EQ(var, 0);
  EXPECT_EQ(gruppe.GetPressed(), 0);
  // Created buttons get ids from wx's pool, distinct from each other and from the templates'.
  const int a = gruppe.CreateButton(dlg, wxRect(0, 0, 20, 20));
  const int b = gruppe.CreateButton(dlg, wxRect(20, 0, 20, 20));
  EXPECT_NE(gruppe.Button(a)->GetId(), gruppe.Button(b)->GetId());
  EXPECT_LT(gruppe.Button(a)->GetId(), 0);
  // A toggle button with -1 starts disabled with its label.
  CQUARNBitmapButtonGroup schalter;
  int an = -1;
  schalter.AddButton(dlg, 1604, true, &an);
  EXPECT_FALSE(schalter.Button(0)->IsEnabled());
  EXPECT_FALSE(dlg->FindWindow(1614)->IsEnabled());
  // The focus mark blinks.
  an = 0;
  schalter.UpdateFromValue();
  ASSERT_TRUE(Fokus(schalter.Button(0)));
  EXPECT_TRUE(schalter.Button(0)->FokusMarkeSichtbar());
  schalter.Button(0)->Blinke();
  EXPECT_FALSE(schalter.Button(0)->FokusMarkeSichtbar());
}

TEST_F(Controls, HelpTextButtonsAndPromptLine) {
  auto* dlg = Zeige(1);
  auto* knopf = new CTibButton(dlg, 1800, "Info", uitest::kLimitText);
  auto& prompt = dlg->Felder().m_pPrompt->Zustand();
  std::string hinweis = "Feldhinweis";
  SendeNachricht(dlg, QUARNM_PROMPT, PROMPT_HINWEIS, reinterpret_cast<std::intptr_t>(&hinweis));
  wxMouseEvent rein(wxEVT_ENTER_WINDOW);
  knopf->GetEventHandler()->ProcessEvent(rein);
  EXPECT_EQ(prompt.Kind(), PROMPT_KNOPFHILFE);
  EXPECT_NE(prompt.Current().find("Wert von"), std::string::npos);
  wxMouseEvent raus(wxEVT_LEAVE_WINDOW);
  knopf->GetEventHandler()->ProcessEvent(raus);
  EXPECT_EQ(prompt.Current(), "Feldhinweis");
  // A field's hint on focus; errors beep every time.
  ASSERT_TRUE(Fokus(dlg->Edit(uitest::kName)));
  EXPECT_EQ(prompt.Current(), "F1 = Hilfe");
  beeps_.clear();
  std::string fehler = "Fehler";
  SendeNachricht(dlg, QUARNM_PROMPT, PROMPT_FEHLER, reinterpret_cast<std::intptr_t>(&fehler));
  SendeNachricht(dlg, QUARNM_PROMPT, PROMPT_FEHLER, reinterpret_cast<std::intptr_t>(&fehler));
  EXPECT_EQ(beeps_, (std::vector<int>{MB_ICONEXCLAMATION, MB_ICONEXCLAMATION}));
  // The font follows the screen height.
  EXPECT_EQ(dlg->Felder().m_pPrompt->SchriftHoehe(),
            uilib::PromptFontPixelHeight(wxSystemSettings::GetMetric(wxSYS_SCREEN_Y)));
}

TEST_F(Controls, TabControlCarriesTheFocus) {
  auto* dlg = new wxDialog(nullptr, wxID_ANY, "Reiter");
  fenster_.push_back(dlg);
  auto* vorher = new wxTextCtrl(dlg, 1900, "", wxPoint(0, 0));
  auto* tab = new CQUARNCtrlTab(dlg, 1901);
  tab->SetPosition(wxPoint(0, 40));
  tab->SetSize(300, 200);
  auto* seite = new wxPanel(tab);
  auto* erstes = new wxTextCtrl(seite, 1910, "", wxPoint(0, 0));
  auto* zweites = new wxTextCtrl(seite, 1911, "", wxPoint(0, 30));
  tab->AddPage(seite, "Eins");
  dlg->Show();
  ASSERT_TRUE(Fokus(vorher));
  tab->FokusInSeite(true);
  EXPECT_TRUE(guitest::WarteBis([&] { return wxWindow::FindFocus() == erstes; }));
  tab->FokusInSeite(false);  // back: the page names no field, so its last tab stop
  EXPECT_TRUE(guitest::WarteBis([&] { return wxWindow::FindFocus() == zweites; }));
  BindeNachricht(*seite, QUARNM_FOKUSFELD,
                 [&](std::uintptr_t, std::intptr_t) { return reinterpret_cast<std::intptr_t>(erstes); });
  tab->FokusInSeite(false);
  EXPECT_TRUE(guitest::WarteBis([&] { return wxWindow::FindFocus() == erstes; }));
}

TEST_F(Controls, FontsAndDrawingSurface) {
  CQUARNFont f;
  EXPECT_TRUE(f.CreateForDC(96.0, "Liberation Sans", 100, 0, 0, 1));
  EXPECT_EQ(f.PixelHoehe(), 13);
  EXPECT_EQ(f.GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_FALSE(f.CreateForDC(0.0, "Liberation Sans", 100, 0, 0, 0));
  auto* dlg = new wxDialog(nullptr, wxID_ANY, "Fläche");
  fenster_.push_back(dlg);
  auto* flaeche = new CMehrStatic(dlg, 2000, wxPoint(0, 0), wxSize(100, 80));
  wxPoint gesehen;
  BindeNachricht(*dlg, QUARNM_MEHRKLICK, [&](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    gesehen = *reinterpret_cast<wxPoint*>(l);
    return 1;
  });
  wxMouseEvent klick(wxEVT_LEFT_DOWN);
  klick.SetPosition(wxPoint(12, 34));
  flaeche->GetEventHandler()->ProcessEvent(klick);
  EXPECT_EQ(gesehen, wxPoint(12, 34));
}

TEST_F(Controls, HistoryDialog) {
  CWString w;
  w.m_Undo.resize(4);
  w.PushUndo("");
  {
    // Only empty texts: an empty list, and "&Weiter" ends with Cancel.
    guitest::CDialogAntwort antwort([](wxDialog& d) {
      auto& h = dynamic_cast<CDlgHistorie&>(d);
      EXPECT_EQ(h.Liste()->GetCount(), 0u);
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      h.ProcessWindowEvent(ok);
      return h.GetReturnCode();
    });
    std::string text;
    EXPECT_FALSE(ZeigeHistorie(nullptr, w, text));
  }
  w.PushUndo("1,5");
  w.PushUndo("2,5");
  guitest::CDialogAntwort antwort([](wxDialog& d) {
    auto& h = dynamic_cast<CDlgHistorie&>(d);
    EXPECT_EQ(h.Liste()->GetString(0), "2,5");  // newest first
    h.Liste()->SetSelection(1);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    h.ProcessWindowEvent(ok);
    return h.GetReturnCode();
  });
  std::string text;
  EXPECT_TRUE(ZeigeHistorie(nullptr, w, text));
  EXPECT_EQ(text, "1,5");
  // Without a value the dialog ends with Cancel at once.
  CDlgHistorie leer(nullptr, nullptr);
  EXPECT_EQ(leer.ShowModal(), wxID_CANCEL);
}

}  // namespace
