// Shared parts of the window-library tests: a small data object with one value of every kind, the
// test dialog of tests/data/uilib bound to it, a private settings file, recorded beeps, and the
// fields' messages recorded as the dialog receives them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/xrc/xmlres.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/quarn_base.h"
#include "foundation/ui_hooks.h"
#include "foundation/value_context.h"
#include "foundation/values.h"
#include "platform/profile/profile.h"
#include "test_ui_program.h"
#include "tests/support/gui/gui_test.h"
#include "tests/support/test_folder.h"
#include "uilib/parsed_edit.h"
#include "uilib/quarn_dialog.h"
#include "uilib/ui_program.h"

namespace uitest {

inline constexpr int kTestDialog = 9001;
inline constexpr int kAnzahl = 1001;         // signed integer 0 .. 10 with a spin button
inline constexpr int kTemp = 1025;           // unsigned decimal with a unit label, every command
inline constexpr int kHoehe = 1003;          // unsigned integer, no limits
inline constexpr int kBem = 1004;            // text in a plain edit
inline constexpr int kName = 1005;           // text in a parsed edit
inline constexpr unsigned kLimitText = 124;  // "... Wert von %.1f bis %.1f"

// The object the test dialog edits; it records what the dialog asks of it.
class CTestDaten : public CQUARNBase {
 public:
  CTestDaten() {
    m_Anzahl.Init(kAnzahl, 0, 0, 0x0F, CWerte::EING_INT, 0, 0, 0, 0, kLimitText, 0, 10);
    m_Temp.Init(kTemp, 0, 0, 0x3F, CWerte::EING_UDOUBLE, 0x0201, 0x0201, 1102, 0, kLimitText, 0, 500);
    m_Hoehe.Init(kHoehe, 0, 0, 0x08, CWerte::EING_UINT, 0, 0, 0, 0, 0, 0, 0);
    m_Bem.Init(kBem, 0, 0, 0x08, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
    m_Name.Init(kName, 0, 0, 0x08, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  }
  void fnGetVorschlag(CWerte* wert) override {
    ++vorschlaege;
    if (wert == &m_Anzahl) {
      m_Anzahl.m_nWert = 4;
      m_Anzahl.m_nStatus = CWerte::STATUS_VORSCHLAG;
    }
  }
  void fnSetVorschlag() override { ++voreinstellungen; }
  void fnEinheitChanged(CWerte*) override { ++einheitGeaendert; }
  int fnWechselEingabe(CWerte* wert) override {
    geaendert.push_back(wert ? wert->m_nID : 0);
    return wechselAntwort;
  }
  void fnEingabeGrenzen() override { ++grenzen; }
  const std::string& fnGetTopic() const override { return topic; }
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override {
    for (int id : faulty) {
      if (meldung) *meldung += "Feld " + std::to_string(id) + " falsch\r\n";
      if (fehler) fehler->push_back(id);
    }
    if (plausiOhneFeld && meldung) *meldung += "Ohne Feld\r\n";
    return faulty.empty() && !plausiOhneFeld ? 0 : 1;
  }
  std::string GetFieldText(int id) override { return "Feldtext " + std::to_string(id); }
  CRechenstand* Rechenstand() const override { return stand; }

  CWShort m_Anzahl;
  CWDouble m_Temp;
  CWShort m_Hoehe;
  CWString m_Bem;
  CWString m_Name;
  std::string topic = "TESTDATEN";
  CRechenstand* stand = nullptr;  // calculation state of the document the object belongs to
  int vorschlaege = 0, voreinstellungen = 0, einheitGeaendert = 0, grenzen = 0;
  int wechselAntwort = 1;
  std::vector<int> geaendert;
  std::vector<int> faulty;
  bool plausiOhneFeld = false;
};

// The test dialog bound to a CTestDaten.
class CTestDialog : public CQUARNDialog {
 public:
  CTestDialog(CTestDaten* daten, int promptMode) : CQUARNDialog(kTestDialog, nullptr, daten, promptMode) {
    m_pDaten = daten;
    for (CWerte* w : Werte()) AddWert(w);
    CParsedEdit::SubclassWert(&daten->m_Anzahl, this);
    CParsedEdit::SubclassWert(&daten->m_Temp, this);
    CParsedEdit::SubclassWert(&daten->m_Hoehe, this);
    CParsedEdit::SubclassWert(&daten->m_Name, this);
  }
  std::vector<CWerte*> Werte() {
    return {&m_pDaten->m_Anzahl, &m_pDaten->m_Temp, &m_pDaten->m_Hoehe, &m_pDaten->m_Bem, &m_pDaten->m_Name};
  }
  void SaveAndEnd() override {
    ++endeVersuche;
    CQUARNDialog::SaveAndEnd();
  }
  CParsedEdit* Edit(int id) { return dynamic_cast<CParsedEdit*>(FindWindow(id)); }

  CTestDaten* m_pDaten;
  int endeVersuche = 0;
};

class UilibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = qktest::NeuerTestordner("uilib_");
    plat::SetProfileFile((dir_ / "quarn.ini").string());
    plat::FlushProfileCache();
    SetDecimalSeparator(",");
    CWerte::SetUndoSizeForTest(0);
    static bool geladen = false;
    if (!geladen) geladen = wxXmlResource::Get()->Load(QK_TEST_DATA "/uilib/test_dialog.xrc");
    ASSERT_TRUE(geladen);
    programm_.hilfe = [this](int k) { hilfe_.push_back(k); };
    oldBeep_ = SetMessageBeepHandler([this](int t) { beeps_.push_back(t); });
  }
  void TearDown() override {
    SetMessageBeepHandler(oldBeep_);
    for (wxWindow* w : fenster_) w->Destroy();
    guitest::Verarbeite();
    SetDecimalSeparator(".");
    plat::FlushProfileCache();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A test dialog shown modeless and initialised, with recorded prompts.
  CTestDialog* Zeige(int promptMode = 1) {
    auto* dlg = new CTestDialog(&daten_, promptMode);
    GibUiProgramm(*dlg, &programm_);
    fenster_.push_back(dlg);
    dlg->InitDialog();
    dlg->Show();
    guitest::WarteBis([dlg] { return dlg->IsShownOnScreen(); });
    return dlg;
  }
  // Moves the focus and waits until it has arrived and the posted work is done.
  bool Fokus(wxWindow* w) {
    w->SetFocus();
    const bool da = guitest::WarteBis([w] { return wxWindow::FindFocus() == w; });
    guitest::Verarbeite();
    return da;
  }
  void Tippe(wxWindow* w, int key) {
    wxKeyEvent e(wxEVT_CHAR);
    e.m_keyCode = key;
    e.m_uniChar = key < WXK_START ? static_cast<wxChar>(key) : static_cast<wxChar>(WXK_NONE);
    e.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(e);
  }
  void TasteLos(wxWindow* w, int key) {
    wxKeyEvent e(wxEVT_KEY_UP);
    e.m_keyCode = key;
    e.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(e);
  }

  std::filesystem::path dir_;
  CTestDaten daten_;
  std::vector<wxWindow*> fenster_;
  std::vector<int> beeps_;
  std::vector<int> hilfe_;
  // The program the test dialogs run in.
  CTestUiProgramm programm_;
  MessageBeepHandler oldBeep_;
};

}  // namespace uitest
