#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/statusbr.h>
#include <wx/xrc/xmlres.h>

#include <fstream>

#include "platform/profile/profile.h"
#include "uilib/core/messages.h"
#include "uilib/dlg_einheit.h"
#include "uilib/prompt_message.h"
#include "uilib/window_message.h"
#include "uilib_test_support.h"

namespace {

using uitest::kAnzahl;
using uitest::kBem;
using uitest::kHoehe;
using uitest::kName;
using uitest::kTemp;

class DialogBase : public uitest::UilibTest {};

std::intptr_t P(const void* p) { return reinterpret_cast<std::intptr_t>(p); }

TEST_F(DialogBase, BindingOnceAndUnbinding) {
  auto* dlg = Zeige();
  auto& werte = dlg->Felder().m_Werte;
  EXPECT_EQ(werte.size(), 5u);
  dlg->AddWert(&daten_.m_Anzahl);  // bound twice: held once
  EXPECT_EQ(werte.size(), 5u);
  CWShort fremd;
  dlg->RemoveWert(&fremd);  // not bound: nothing happens
  EXPECT_EQ(werte.size(), 5u);
  dlg->RemoveWert(&daten_.m_Hoehe);
  EXPECT_EQ(werte.size(), 4u);
  EXPECT_FALSE(dlg->Felder().IstGebunden(&daten_.m_Hoehe));
}

// The dialog links the values of the object it edits to that object's document: a stored edit
// discards that document's calculation, and computed values show its state.
TEST_F(DialogBase, BoundValuesBelongToTheEditedObjectsDocument) {
  struct Dokument : CRechenstand {
    bool HatBerechnung() const override { return berechnet; }
    void VerwirfBerechnung() override { berechnet = false; }
    bool berechnet = true;
  } dokument;
  daten_.stand = &dokument;
  auto* dlg = Zeige();
  EXPECT_EQ(daten_.m_Temp.GetRechenstand(), &dokument);
  EXPECT_EQ(daten_.m_Anzahl.GetRechenstand(), &dokument);
  dlg->Edit(kTemp)->ChangeValue("12");
  dlg->Edit(kTemp)->MarkDirty();
  EXPECT_EQ(dlg->UpdateData(1), 1);
  EXPECT_FALSE(dokument.berechnet);
  daten_.m_Temp.m_nStatus = CWerte::STATUS_BERECHNET;
  EXPECT_EQ(daten_.m_Temp.GetText(), "*");
  dokument.berechnet = true;
  EXPECT_NE(daten_.m_Temp.GetText(), "*");
}

TEST_F(DialogBase, StorePassOrderAndStop) {
  auto* dlg = Zeige();
  // A parsed edit never typed into is not read.
  dlg->Edit(kHoehe)->ChangeValue("77");
  // A plain edit is always read, cut to 253 bytes.
  dynamic_cast<wxTextCtrl*>(dlg->FindWindow(kBem))->ChangeValue(std::string(300, 'x'));
  EXPECT_EQ(dlg->UpdateData(1), 1);
  EXPECT_EQ(daten_.m_Hoehe.m_nWert, 0);
  EXPECT_EQ(daten_.m_Bem.m_strWert, std::string(253, 'x'));

  // A syntax error stops the pass: values after it keep their contents, the focus goes there.
  dlg->Edit(kTemp)->ChangeValue("1,2,3");
  dlg->Edit(kTemp)->MarkDirty();
  dlg->Edit(kName)->ChangeValue("Sommer");
  dlg->Edit(kName)->MarkDirty();
  dynamic_cast<wxTextCtrl*>(dlg->FindWindow(kBem))->ChangeValue("neu");
  dlg->Edit(kAnzahl)->ChangeValue("3");
  dlg->Edit(kAnzahl)->MarkDirty();
  EXPECT_EQ(dlg->UpdateData(1), 0);
  EXPECT_EQ(daten_.m_Anzahl.m_nWert, 3);  // before the faulty field
  EXPECT_EQ(daten_.m_Name.m_strWert, "");
  EXPECT_EQ(daten_.m_Bem.m_strWert, std::string(253, 'x'));
  EXPECT_TRUE(guitest::WarteBis([&] { return wxWindow::FindFocus() == dlg->Edit(kTemp); }));
  // Accepting with the syntax error keeps the dialog open.
  dlg->SaveAndEnd();
  EXPECT_TRUE(dlg->IsShown());
  // The show pass writes every value back, limits first, with the unit label.
  const int grenzenVorher = daten_.grenzen;
  daten_.m_Hoehe.m_nWert = 12;
  dlg->UpdateData(0);
  EXPECT_EQ(daten_.grenzen, grenzenVorher + 1);
  EXPECT_EQ(dlg->Edit(kHoehe)->GetValue(), "12");
  EXPECT_EQ(dlg->FindWindow(1102)->GetLabel(), "K");
}

TEST_F(DialogBase, ProposalNeedsChecksPresetStoresFirst) {
  auto* dlg = Zeige();
  dlg->Felder().m_bChecksOn = 0;
  dlg->Edit(kName)->ChangeValue("Winter");
  dlg->Edit(kName)->MarkDirty();
  EXPECT_EQ(SendeNachricht(dlg, QUARNM_VORSCHLAG, 0, P(&daten_.m_Anzahl)), 0);
  EXPECT_EQ(daten_.vorschlaege, 0);
  EXPECT_EQ(daten_.m_Name.m_strWert, "");  // no store pass
  EXPECT_EQ(SendeNachricht(dlg, QUARNM_VOREINSTELLUNG, 0, P(&daten_.m_Anzahl)), 0);
  EXPECT_EQ(daten_.m_Name.m_strWert, "Winter");  // the store pass ran all the same
  EXPECT_EQ(daten_.voreinstellungen, 0);
  dlg->Felder().m_bChecksOn = 1;
  EXPECT_EQ(SendeNachricht(dlg, QUARNM_VORSCHLAG, 0, P(&daten_.m_Anzahl)), 1);
  EXPECT_EQ(dlg->Edit(kAnzahl)->GetValue(), "4");
  EXPECT_EQ(SendeNachricht(dlg, QUARNM_VOREINSTELLUNG, 0, P(&daten_.m_Anzahl)), 1);
  EXPECT_EQ(daten_.voreinstellungen, 1);
  // With a preset command the main window gets the command instead.
  auto* haupt = new wxFrame(nullptr, wxID_ANY, "Haupt");
  fenster_.push_back(haupt);
  int befehle = 0;
  haupt->Bind(
      wxEVT_MENU, [&](wxCommandEvent&) { ++befehle; }, 33001);
  programm_.pHauptfenster = haupt;
  dlg->Felder().m_nPresetCommand = 33001;
  EXPECT_EQ(SendeNachricht(dlg, QUARNM_VOREINSTELLUNG, 0, P(&daten_.m_Anzahl)), 1);
  EXPECT_EQ(befehle, 1);
  EXPECT_EQ(daten_.voreinstellungen, 1);
}

TEST_F(DialogBase, UnitRoundTripIntoTheProfile) {
  auto* dlg = Zeige();
  int gesehen = -1;
  {
    // The unit dialog opens on the second entry; the first is chosen.
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      auto* liste = dynamic_cast<CDlgEinheit&>(d).Liste();
      gesehen = liste->GetSelection();
      liste->SetSelection(0);
      dynamic_cast<CDlgEinheit&>(d).SaveAndEnd();
      return wxID_OK;
    });
    EXPECT_EQ(SendeNachricht(dlg, QUARNM_EINHEIT, 0, P(&daten_.m_Temp)), 1);
  }
  EXPECT_EQ(gesehen, 1);
  EXPECT_EQ(daten_.m_Temp.m_nEinheit, 0x0200);
  EXPECT_EQ(daten_.einheitGeaendert, 1);
  EXPECT_EQ(dlg->FindWindow(1102)->GetLabel(), wxString::FromUTF8("°C"));
  plat::FlushProfileCache();
  EXPECT_EQ(plat::GetProfileString("TESTDATEN", "0x0401", ""), "512 # 0x0200");
  {
    // Cancel changes nothing.
    guitest::CDialogAntwort antwort([](wxDialog&) { return wxID_CANCEL; });
    EXPECT_EQ(SendeNachricht(dlg, QUARNM_EINHEIT, 0, P(&daten_.m_Temp)), 0);
  }
  EXPECT_EQ(daten_.einheitGeaendert, 1);
  // A value not bound to the dialog cannot change its unit.
  CWDouble fremd;
  EXPECT_EQ(SendeNachricht(dlg, QUARNM_EINHEIT, 0, P(&fremd)), 0);
}

TEST_F(DialogBase, EnterMovesOnOrAccepts) {
  auto* dlg = Zeige();
  struct Case {
    int option;
    bool alt;
    bool focusOnOk;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {1, false, false, false}, {1, true, false, true}, {1, false, true, true}, {0, false, false, true}};
  for (const Case& c : cases) {
    programm_.nEnterWeiter = c.option;
    dlg->Show();
    wxWindow* start = c.focusOnOk ? dlg->FindWindow(wxID_OK) : dlg->Edit(kAnzahl);
    ASSERT_TRUE(Fokus(start));
    const int vorher = dlg->endeVersuche;
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    enter.SetAltDown(c.alt);
    enter.SetEventObject(start);
    dlg->GetEventHandler()->ProcessEvent(enter);
    guitest::Verarbeite();
    EXPECT_EQ(dlg->endeVersuche > vorher, c.accepted) << "option " << c.option << " alt " << c.alt;
    if (!c.accepted) {
      EXPECT_NE(wxWindow::FindFocus(), start);
    }
  }
}

TEST_F(DialogBase, CheckInputsAndTheF8Walk) {
  auto* dlg = Zeige();
  daten_.m_nEingabeStatus = 2;
  daten_.faulty = {kAnzahl, kHoehe, kName};
  daten_.m_Anzahl.m_nWert = 20;  // out of limits
  dlg->UpdateData(0);
  EXPECT_EQ(dlg->CheckInputs(), 0);
  EXPECT_TRUE(guitest::WarteBis([&] { return wxWindow::FindFocus() == dlg->Edit(kAnzahl); }));
  const auto& prompt = dlg->Felder().m_pPrompt->Zustand();
  EXPECT_EQ(prompt.Kind(), PROMPT_FEHLER);
  EXPECT_NE(prompt.Current().find("(F8 = nächste Falscheingabe)"), std::string::npos);
  for (int id : {kAnzahl, kHoehe, kName})
    EXPECT_EQ(dlg->FindWindow(id)->GetBackgroundColour(), wxColour(255, 0, 0)) << id;
  // F8 on the still wrong first field stays there.
  SendeNachricht(dlg, QUARNM_NAECHSTERFEHLER, kAnzahl, P(&daten_.m_Anzahl));
  EXPECT_EQ(dlg->Felder().m_nAktFehler, 0);
  // Corrected: the walk goes on; the other two are not parsed edits with limits, so they go too.
  dlg->Edit(kAnzahl)->ChangeValue("5");
  SendeNachricht(dlg, QUARNM_NAECHSTERFEHLER, kAnzahl, P(&daten_.m_Anzahl));
  EXPECT_EQ(dlg->endeVersuche, 1);  // nothing left: accepted
  dlg->Show();

  // The error list: the first faulty field gets the focus, F8 continues with the second.
  daten_.m_nEingabeStatus = 0;
  daten_.faulty = {kTemp, kBem, kName};
  dlg->ValidateAll();
  {
    guitest::CDialogAntwort antwort([](wxDialog& d) {
      EXPECT_EQ(d.GetTitle(), "Eingabefehler");
      return wxID_OK;
    });
    EXPECT_EQ(SendeNachricht(dlg, QUARNM_ZEIGFEHLER), 1);
    EXPECT_EQ(antwort.Anzahl(), 1);
  }
  EXPECT_TRUE(guitest::WarteBis([&] { return wxWindow::FindFocus() == dlg->Edit(kTemp); }));
  EXPECT_EQ(dlg->Felder().m_nAktFehler, 1);
  // An error without a faulty field: 0 without moving the focus; the list still shows.
  daten_.m_nEingabeStatus = 2;
  daten_.faulty.clear();
  daten_.plausiOhneFeld = true;
  EXPECT_EQ(dlg->CheckInputs(), 0);
  guitest::CDialogAntwort antwort([](wxDialog&) { return wxID_OK; });
  EXPECT_EQ(SendeNachricht(dlg, QUARNM_ZEIGFEHLER), 1);
  daten_.plausiOhneFeld = false;
  dlg->ClearErrors();
  EXPECT_EQ(SendeNachricht(dlg, QUARNM_ZEIGFEHLER), 0);
}

TEST_F(DialogBase, EnterOnAFocusedPushButtonIsLeftToTheButton) {
  auto* dlg = Zeige();
  programm_.nEnterWeiter = 0;
  wxWindow* abbruch = dlg->FindWindow(wxID_CANCEL);
  ASSERT_TRUE(Fokus(abbruch));
  wxKeyEvent enter(wxEVT_CHAR_HOOK);
  enter.m_keyCode = WXK_RETURN;
  enter.SetEventObject(abbruch);
  dlg->GetEventHandler()->ProcessEvent(enter);
  guitest::Verarbeite();
  EXPECT_EQ(dlg->endeVersuche, 0);
  EXPECT_TRUE(dlg->IsShown());
}

TEST_F(DialogBase, PromptInTheStatusBar) {
  auto* haupt = new wxFrame(nullptr, wxID_ANY, "Haupt");
  fenster_.push_back(haupt);
  haupt->CreateStatusBar(2);
  haupt->Show();
  programm_.pHauptfenster = haupt;
  auto* dlg = Zeige(2);
  std::string text = "Erstes\tZweites";
  EXPECT_EQ(SendeNachricht(dlg, QUARNM_PROMPT, PROMPT_HINWEIS, P(&text)), 1);
  EXPECT_EQ(text, "Erstes Zweites");
  EXPECT_EQ(haupt->GetStatusBar()->GetStatusText(0), "Erstes Zweites");
  // A prompt without a text keeps what the bar shows.
  EXPECT_EQ(SendeNachricht(dlg, QUARNM_PROMPT, PROMPT_HINWEIS, 0), 1);
  EXPECT_EQ(haupt->GetStatusBar()->GetStatusText(0), "Erstes Zweites");
  // An error beeps only while the bar is visible.
  beeps_.clear();
  std::string fehler = "Falsch";
  SendeNachricht(dlg, QUARNM_PROMPT, PROMPT_FEHLER, P(&fehler));
  EXPECT_EQ(beeps_, std::vector<int>{MB_ICONEXCLAMATION});
  haupt->GetStatusBar()->Hide();
  SendeNachricht(dlg, QUARNM_PROMPT, PROMPT_FEHLER, P(&fehler));
  EXPECT_EQ(beeps_.size(), 1u);
  // Without a prompt line at all nothing is shown.
  auto* ohne = Zeige(0);
  EXPECT_EQ(SendeNachricht(ohne, QUARNM_PROMPT, PROMPT_HINWEIS, P(&text)), 0);
}

TEST_F(DialogBase, CornerBitmap) {
  auto* dlg = Zeige(0);
  wxBitmap bild(40, 30);
  {
    wxMemoryDC dc(bild);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
  }
  dlg->Felder().m_nCornerBitmap = 1;
  dlg->Felder().m_pCornerBild = &bild;
  wxBitmap ziel(300, 200);
  wxMemoryDC dc(ziel);
  dc.SetBackground(wxBrush(wxColour(10, 200, 10)));
  dc.Clear();
  dlg->DrawCornerBitmap(dc, wxSize(300, 200));
  dc.SelectObject(wxNullBitmap);
  const wxImage img = ziel.ConvertToImage();
  auto farbe = [&](int x, int y) { return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y)); };
  EXPECT_EQ(farbe(256, 166), *wxBLACK);                 // top-left pixel of the bitmap
  EXPECT_EQ(farbe(295, 195), *wxBLACK);                 // bottom-right pixel
  EXPECT_EQ(farbe(255, 180), wxColour(128, 128, 128));  // grey frame on the left
  EXPECT_EQ(farbe(270, 165), wxColour(128, 128, 128));  // and on top
  EXPECT_EQ(farbe(296, 180), wxColour(255, 255, 255));  // white frame on the right
  EXPECT_EQ(farbe(254, 180), wxColour(10, 200, 10));    // outside untouched
}

TEST_F(DialogBase, CornerBitmapFromTheBitmapResourceTheIdNames) {
  auto* dlg = Zeige(0);
  // A bitmap resource named by its number, as the program's resources carry them.
  wxImage blau(40, 30);
  blau.SetRGB(wxRect(0, 0, 40, 30), 20, 40, 220);
  const std::string png = (dir_ / "eckbild.png").string();
  ASSERT_TRUE(blau.SaveFile(png, wxBITMAP_TYPE_PNG));
  const std::string xrc = (dir_ / "eckbild.xrc").string();
  {
    std::ofstream f(xrc);
    f << "<?xml version=\"1.0\"?>\n<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
         "<object class=\"wxBitmap\" name=\"9901\">eckbild.png</object>\n</resource>\n";
  }
  ASSERT_TRUE(wxXmlResource::Get()->LoadFile(wxFileName(wxString::FromUTF8(xrc))));
  struct Fall {
    int id;
    wxColour ecke;  // the bitmap's top-left pixel, or the untouched background
  } const faelle[] = {{9901, wxColour(20, 40, 220)}, {9902, wxColour(10, 200, 10)}, {0, wxColour(10, 200, 10)}};
  for (const Fall& f : faelle) {
    dlg->Felder().m_nCornerBitmap = f.id;
    dlg->Felder().m_pCornerBild = nullptr;
    wxBitmap ziel(300, 200);
    wxMemoryDC dc(ziel);
    dc.SetBackground(wxBrush(wxColour(10, 200, 10)));
    dc.Clear();
    dlg->DrawCornerBitmap(dc, wxSize(300, 200));
    dc.SelectObject(wxNullBitmap);
    const wxImage img = ziel.ConvertToImage();
    EXPECT_EQ(wxColour(img.GetRed(256, 166), img.GetGreen(256, 166), img.GetBlue(256, 166)), f.ecke) << f.id;
  }
  wxXmlResource::Get()->Unload(wxFileSystem::FileNameToURL(wxFileName(wxString::FromUTF8(xrc))));
}

TEST_F(DialogBase, EndCodeAndPostOk) {
  auto* dlg = Zeige();
  EXPECT_EQ(SendeNachricht(dlg, QUARNM_ENDCODE, 7), 1);
  EXPECT_EQ(dlg->ResultCode(), 7);
  EXPECT_FALSE(dlg->IsShown());
  EXPECT_EQ(dlg->GetReturnCode(), 7);
  dlg->Show();
  EXPECT_EQ(SendeNachricht(dlg, QUARNM_POSTOK, 11, 22), 1);
  EXPECT_EQ(dlg->Felder().m_nPostedW, 11u);
  EXPECT_EQ(dlg->Felder().m_nPostedL, 22);
  const int vorher = dlg->endeVersuche;
  guitest::WarteBis([&] { return dlg->endeVersuche > vorher; });
  EXPECT_EQ(dlg->endeVersuche, vorher + 1);
  EXPECT_EQ(dlg->ResultCode(), 1);
}

TEST_F(DialogBase, FieldKeysSendTheirMessages) {
  auto* dlg = Zeige();
  CParsedEdit* temp = dlg->Edit(kTemp);
  ASSERT_TRUE(Fokus(temp));
  std::vector<unsigned> gesehen;
  for (unsigned n : {QUARNM_AUSWAHL, QUARNM_EINGABE}) {
    BindeNachricht(*dlg, n, [&gesehen, n](std::uintptr_t, std::intptr_t) -> std::intptr_t {
      gesehen.push_back(n);
      return 1;
    });
  }
  TasteLos(temp, WXK_F3);
  EXPECT_EQ(daten_.vorschlaege, 1);
  TasteLos(temp, WXK_F2);
  EXPECT_EQ(daten_.voreinstellungen, 1);
  TasteLos(temp, WXK_F4);
  guitest::WarteBis([&] { return !gesehen.empty(); });
  EXPECT_EQ(gesehen, std::vector<unsigned>{QUARNM_AUSWAHL});
  {
    guitest::CDialogAntwort antwort([](wxDialog&) { return wxID_CANCEL; });
    TasteLos(temp, WXK_F5);
    EXPECT_EQ(antwort.Anzahl(), 1);
  }
  TasteLos(temp, WXK_F6);
  EXPECT_EQ(gesehen.back(), QUARNM_EINGABE);
  // Shift held: F2 does nothing; Shift+F1 opens the help with the field's context.
  CDlgItem::ShiftGehalten() = true;
  TasteLos(temp, WXK_F2);
  EXPECT_EQ(daten_.voreinstellungen, 1);
  dlg->Felder().m_nHelpContext = 0x2345;
  TasteLos(temp, WXK_F1);
  EXPECT_EQ(hilfe_, std::vector<int>{0x2345});
  TasteLos(temp, WXK_SHIFT);
  EXPECT_FALSE(CDlgItem::ShiftGehalten());
  TasteLos(temp, WXK_F2);
  EXPECT_EQ(daten_.voreinstellungen, 2);
  // F6 blocked: message 269, no QUARNM_EINGABE.
  temp->m_bUmschaltenGesperrt = 1;
  gesehen.clear();
  {
    guitest::CMeldungsAntwort meldung;
    SendeNachricht(temp, 0);  // nothing
    temp->FieldCommand(FELD_EINGABE, dlg);
    ASSERT_EQ(meldung.Meldungen().size(), 1u);
    EXPECT_NE(meldung.Meldungen()[0].text.find("F6 nicht möglich"), std::string::npos);
  }
  EXPECT_TRUE(gesehen.empty());
  // F5 on a field without the unit flag does nothing.
  CParsedEdit* anzahl = dlg->Edit(kAnzahl);
  daten_.m_Anzahl.m_nFlags = 0x0B;
  TasteLos(anzahl, WXK_F5);  // an unexpected unit dialog would fail the test
}

}  // namespace
