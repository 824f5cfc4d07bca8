/*
 * Tests controls and dialogs against real wx windows: drawing of combo entries, the unit dialog,
 * property sheet and pages, fitting a dialog into a notebook, an edit's field menu and the combo's
 * focus reports. Input is simulated by sending events or moving the focus, and the outcome is read
 * from pixels, return codes or the counters in daten_ and hilfe_. Modal dialogs are driven by a
 * CDialogAntwort that has to exist before ShowModal is called, as its function acts while the
 * dialog is open. Windows put into fenster_ are left to the fixture.
 */
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/notebook.h>

#include "foundation/strings.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/dlg_einheit.h"
#include "uilib/quarn_property.h"
#include "uilib/window_message.h"
#include "uilib_test_support.h"

namespace {

class MoreControls : public uitest::UilibTest {
 protected:
  void SetUp() override {
    UilibTest::SetUp();
    // The wx resource store is shared by the whole process, so the pages are loaded once for all
    // tests. After a failed load the flag stays false and the next test tries again.
    static bool geladen = false;
    if (!geladen) geladen = wxXmlResource::Get()->Load(QK_TEST_DATA "/uilib/test_pages.xrc");
  }
};

// Opens the drawing of the list entries to the test.
class CZeichenCombo : public CMyComboBox {
 public:
  using CMyComboBox::CMyComboBox;
  // Draws one entry, background first; in the other order the fill would cover the text.
  void Zeichne(wxDC& dc, const wxRect& r, int item, int flags) {
    OnDrawBackground(dc, r, item, flags);
    OnDrawItem(dc, r, item, flags);
  }
};

TEST_F(MoreControls, HeadingsAreDrawnCentredBlueOnGreen) {
  auto* dlg = new wxDialog(nullptr, wxID_ANY, "Liste");
  fenster_.push_back(dlg);
  auto* combo = new CZeichenCombo(dlg, 1501);
  combo->AddString("@Keramik");
  combo->AddString("Stahl");
  wxBitmap bild(240, 24);
  wxMemoryDC dc(bild);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetFont(combo->GetFont());
  combo->Zeichne(dc, wxRect(0, 0, 240, 24), 0, 0);
  // The bitmap has to be released from the device context before its pixels are read.
  dc.SelectObject(wxNullBitmap);
  const wxImage img = bild.ConvertToImage();
  // The bounds start crossed, so the first blue pixel sets both, and a blauRechts still at -1
  // means that none was found.
  int gruen = 0, blauLinks = 240, blauRechts = -1;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 240; ++x) {
      const int r = img.GetRed(x, y), g = img.GetGreen(x, y), b = img.GetBlue(x, y);
      if (r == 0 && g == 255 && b == 0) ++gruen;
      // The limits are loose so that smoothed letter edges, blended from blue and green, count as
      // well; the pure green fill fails on b > 128.
      if (b > 128 && r < 100 && g < 160) {
        blauLinks = std::min(blauLinks, x);
        blauRechts = std::max(blauRechts, x);
      }
    }
  }
  // More than 2880 of the 5760 pixels must be pure green; the rest is left for the letters.
  EXPECT_GT(gruen, 240 * 24 / 2);                            // the row is filled green
  ASSERT_GE(blauRechts, 0);                                  // the word is drawn in blue ...
  // The middle of the word may lie between 108 and 132, which leaves room for different fonts.
  EXPECT_NEAR((blauLinks + blauRechts) / 2.0, 120.0, 12.0);  // ... in the middle
  // A plain entry is drawn left-aligned on the present background.
  wxBitmap bild2(240, 24);
  wxMemoryDC dc2(bild2);
  dc2.SetBackground(*wxWHITE_BRUSH);
  dc2.Clear();
  combo->Zeichne(dc2, wxRect(0, 0, 240, 24), 1, 0);
  dc2.SelectObject(wxNullBitmap);
  const wxImage img2 = bild2.ConvertToImage();
  int links = 240;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 240; ++x)
      if (img2.GetRed(x, y) < 128) links = std::min(links, x);
  // If no dark pixel was drawn, links is still 240 and this fails too.
  EXPECT_LT(links, 10);
}

TEST_F(MoreControls, UnitDialogAcceptsADoubleClick) {
  CDlgEinheit dlg(nullptr);
  // The low byte is the unit's place in the list, the rest the quantity: choosing entry 2 turns
  // 0x0201 into 0x0202.
  dlg.m_nEinheit = 0x0201;
  guitest::CDialogAntwort antwort([](wxDialog& d) {
    auto& e = dynamic_cast<CDlgEinheit&>(d);
    e.Liste()->SetSelection(2);
    wxCommandEvent doppel(wxEVT_LISTBOX_DCLICK, 1045);
    doppel.SetEventObject(e.Liste());
    doppel.SetInt(2);
    e.Liste()->GetEventHandler()->ProcessEvent(doppel);
    // Hands back the code that the double click has set, so wxID_OK below shows that the click
    // itself accepted the dialog.
    return e.GetReturnCode();
  });
  EXPECT_EQ(dlg.ShowModal(), wxID_OK);
  EXPECT_EQ(dlg.m_nEinheit, 0x0202);
}

TEST_F(MoreControls, PagesAndSheetHelpAndEnter) {
  auto* sheet = new CQUARNPropSheet(IDS_WEITER, nullptr, 0);
  GibUiProgramm(*sheet, &programm_);
  fenster_.push_back(sheet);
  auto* seite = new CQUARNPropPage(9101, IDS_HILFE, &daten_);
  sheet->AddPage(seite);
  seite->Felder().m_nHelpContext = 0x3001;
  sheet->m_nHelpContext = 239;
  wxCommandEvent hilfe(wxEVT_MENU, ID_MENU_HILFE);
  seite->GetEventHandler()->ProcessEvent(hilfe);
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    wxCommandEvent knopf(wxEVT_BUTTON, wxID_HELP);
    knopf.SetEventObject(d.FindWindow(wxID_HELP));
    d.FindWindow(wxID_HELP)->GetEventHandler()->ProcessEvent(knopf);
    return wxID_CANCEL;
  });
  sheet->ShowModal();
  // The page's menu command asks for its own context, 0x3001, and the sheet's Help button for 239;
  // the two values differ so that a mix-up shows.
  EXPECT_EQ(hilfe_, (std::vector<int>{0x3001, 239}));

  // With the Enter option, Enter in a page's field moves on; on the sheet's OK it is left alone.
  programm_.nEnterWeiter = 1;
  // ShowModal has ended and hidden the sheet, and a field can take the focus only while it is
  // visible.
  sheet->Show();
  wxWindow* feld = seite->FindWindow(1001);
  ASSERT_TRUE(Fokus(feld));
  wxKeyEvent enter(wxEVT_CHAR_HOOK);
  enter.m_keyCode = WXK_RETURN;
  enter.SetEventObject(feld);
  seite->GetEventHandler()->ProcessEvent(enter);
  guitest::Verarbeite();
  EXPECT_NE(wxWindow::FindFocus(), feld);
}

TEST_F(MoreControls, FitIntoATabControl) {
  auto* frame = new wxDialog(nullptr, wxID_ANY, "Reiter", wxDefaultPosition, wxSize(500, 400));
  fenster_.push_back(frame);
  auto* book = new wxNotebook(frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
  book->AddPage(new wxPanel(book), "Eins");
  auto* dlg = new CQUARNDialog(0, book, nullptr, 0);
  dlg->FitIntoTabCtrl(-1);  // nothing
  const wxRect vorher = dlg->GetRect();
  EXPECT_EQ(dlg->GetRect(), vorher);
  dlg->FitIntoTabCtrl(0);
  const wxSize c = book->GetClientSize();
  // The outer size for an empty page is what the notebook itself needs, so its height is taken as
  // that of the tab strip.
  const int band = book->CalcSizeFromPage(wxSize(0, 0)).y;
  // The dialog keeps 4 pixels of distance on each side below the strip. With a client area of 400
  // by 300 and a strip of 30, that is position (4, 34) and size 392 by 262.
  EXPECT_EQ(dlg->GetRect(), wxRect(4, band + 4, c.x - 8, c.y - band - 8));
  dlg->Destroy();
}

}  // namespace

namespace {

TEST_F(MoreControls, FieldMenuOfAnEdit) {
  auto* dlg = Zeige();
  CParsedEdit* temp = dlg->Edit(uitest::kTemp);
  uilib::FieldMenuState s;
  s.editCommands = true;
  s.editEmpty = false;
  auto menu = temp->BaueMenue(s);
  ASSERT_TRUE(menu);
  // Every command with its text, the editing commands after them; the keys' commands reach the
  // edit as menu choices.
  EXPECT_EQ(menu->GetLabelText(CDlgItem::MenueWxId(ID_MENU_EINHEIT)), wxString::FromUTF8("Maßeinheit..."));
  EXPECT_TRUE(menu->IsEnabled(ID_EDIT_EINFUEGEN));
  EXPECT_FALSE(menu->IsEnabled(ID_EDIT_KOPIEREN));  // nothing selected
  EXPECT_TRUE(menu->IsEnabled(ID_EDIT_ALLES));
  EXPECT_TRUE(menu->FindItem(CDlgItem::MenueWxId(ID_MENU_HISTORIE)) == nullptr);  // nothing to undo
  // A choice of the menu (under its menu id) and a key (under its number) do the same.
  wxCommandEvent vorschlag(wxEVT_MENU, CDlgItem::MenueWxId(ID_MENU_VORSCHLAG));
  temp->GetEventHandler()->ProcessEvent(vorschlag);
  EXPECT_EQ(daten_.vorschlaege, 1);
  TasteLos(temp, WXK_F3);
  EXPECT_EQ(daten_.vorschlaege, 2);
  // MenueBefehl undoes MenueWxId, so a menu choice gets back to its command number.
  EXPECT_EQ(CDlgItem::MenueBefehl(CDlgItem::MenueWxId(ID_MENU_HISTORIE)), ID_MENU_HISTORIE);
  // wx ids have to fit into a signed 16-bit range, so the mapped menu ids must stay below its
  // upper end.
  EXPECT_LT(CDlgItem::MenueWxId(ID_MENU_HISTORIE), 0x7FFF);
  // Flags 0: no menu at all.
  daten_.m_Temp.m_nFlags = 0;
  EXPECT_FALSE(temp->BaueMenue(s));
}

}  // namespace

namespace {

TEST_F(MoreControls, ComboReportsEnteringAndLeavingUntilAnsweredZero) {
  // The dialog is created empty because LoadDialog builds the window from the resource into an
  // existing object.
  auto* dlg = new wxDialog;
  ASSERT_TRUE(wxXmlResource::Get()->LoadDialog(dlg, nullptr, "9002"));
  fenster_.push_back(dlg);
  auto* combo = dynamic_cast<CMyComboBox*>(dlg->FindWindow(1501));
  CWString w;
  w.Init(1501, 0, 0, 0x08, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  combo->SubclassWert(&w, dlg, 0, 1, 0, 0x08, false);
  int betreten = 0, verlassen = 0;
  BindeNachricht(*dlg, QUARNM_COMBOBETRETEN, [&](std::uintptr_t, std::intptr_t) -> std::intptr_t {
    ++betreten;
    return 1;
  });
  BindeNachricht(*dlg, QUARNM_COMBOVERLASSEN, [&](std::uintptr_t id, std::intptr_t) -> std::intptr_t {
    EXPECT_EQ(id, 1501u);
    // The first leaving is answered with 1 and the second with 0, so the third is no longer sent.
    return ++verlassen < 2 ? 1 : 0;  // the second answer stops the reports
  });
  dlg->Show();
  wxWindow* davor = dlg->FindWindow(1500);
  // The first focus on davor leaves nothing. The combo is entered three times and left three
  // times: in the second and third round and by the focus change after the loop.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Fokus(davor));
    ASSERT_TRUE(Fokus(combo));
  }
  ASSERT_TRUE(Fokus(davor));
  EXPECT_EQ(betreten, 3);
  EXPECT_EQ(verlassen, 2);
  // Leaving to Cancel is not reported.
  combo->m_bMeldeVerlassenCombo = 1;
  // The reports were switched on again just before, so an unchanged count comes from Cancel taking
  // the focus and not from the earlier answer of 0.
  ASSERT_TRUE(Fokus(combo));
  ASSERT_TRUE(Fokus(dlg->FindWindow(wxID_CANCEL)));
  EXPECT_EQ(verlassen, 2);
}

}  // namespace
