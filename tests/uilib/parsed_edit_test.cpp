#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/spinbutt.h>

#include "uilib/core/messages.h"
#include "uilib/prompt_message.h"
#include "uilib/window_message.h"
#include "uilib_test_support.h"

namespace {

using uitest::kAnzahl;
using uitest::kHoehe;
using uitest::kName;
using uitest::kTemp;

class ParsedEdit : public uitest::UilibTest {};

TEST_F(ParsedEdit, TypingFiltersByKind) {
  auto* dlg = Zeige();
  struct Case {
    int id;
    const char* keys;
    const char* text;
    int beeps;
  };
  const std::vector<Case> cases = {
      {kAnzahl, "-12a", "-12", 1},   // signed integer: a letter beeps
      {kHoehe, "1-2.", "12", 2},     // unsigned integer: no sign, no separator
      {kTemp, "3,5x.", "3,5.", 1},   // unsigned decimal: both separators pass the key test
      {kName, "a-1,Z", "a-1,Z", 0},  // text takes everything
  };
  for (const Case& c : cases) {
    CParsedEdit* e = dlg->Edit(c.id);
    ASSERT_NE(e, nullptr);
    e->ChangeValue("");
    beeps_.clear();
    for (const char* p = c.keys; *p; ++p) Tippe(e, static_cast<unsigned char>(*p));
    EXPECT_EQ(e->GetValue().utf8_string(), c.text) << "field " << c.id;
    EXPECT_EQ(static_cast<int>(beeps_.size()), c.beeps) << "field " << c.id;
    EXPECT_TRUE(e->IsModified());
  }
  // Backspace always passes the filter, in every kind (the edit deletes it itself).
  CParsedEdit* e = dlg->Edit(kHoehe);
  beeps_.clear();
  Tippe(e, WXK_BACK);
  EXPECT_TRUE(beeps_.empty());
  // A control character in a numeric field beeps and is dropped.
  wxKeyEvent ctrlV(wxEVT_CHAR);
  ctrlV.m_keyCode = 'V';
  ctrlV.m_uniChar = 'V';
  ctrlV.SetControlDown(true);
  e->GetEventHandler()->ProcessEvent(ctrlV);
  EXPECT_EQ(beeps_.size(), 1u);
}

TEST_F(ParsedEdit, SyntaxTestOnTheWholeText) {
  auto* dlg = Zeige();
  struct Case {
    int id;
    const char* text;
    bool valid;
  };
  const std::vector<Case> cases = {
      {kAnzahl, "12-3", false}, {kAnzahl, "-12", true}, {kTemp, "1,2,5", false},
      {kTemp, "1.2.5", false},  {kTemp, "1e5x", false}, {kTemp, "12,5", true},
  };
  for (const Case& c : cases) {
    beeps_.clear();
    dlg->Edit(c.id)->ChangeValue(c.text);
    EXPECT_EQ(dlg->Edit(c.id)->CheckValue(), c.valid) << c.text;
    EXPECT_EQ(beeps_, c.valid ? std::vector<int>{} : std::vector<int>{MB_ICONHAND}) << c.text;
  }
}

TEST_F(ParsedEdit, LeavingTheField) {
  auto* dlg = Zeige();
  CParsedEdit* anzahl = dlg->Edit(kAnzahl);
  CParsedEdit* hoehe = dlg->Edit(kHoehe);
  CParsedEdit* temp = dlg->Edit(kTemp);
  // Unmodified: nothing is tested or reported as changed.
  ASSERT_TRUE(Fokus(anzahl));
  ASSERT_TRUE(Fokus(hoehe));
  EXPECT_TRUE(daten_.geaendert.empty());

  // A pasted junk text: beep, the focus comes back, the value keeps its number.
  daten_.m_Temp.m_dWert = 200;
  ASSERT_TRUE(Fokus(temp));
  temp->ChangeValue("1e5x");
  temp->MarkDirty();
  beeps_.clear();
  hoehe->SetFocus();
  EXPECT_TRUE(guitest::WarteBis([&] { return wxWindow::FindFocus() == temp; }));
  EXPECT_EQ(beeps_, std::vector<int>{MB_ICONHAND});
  EXPECT_DOUBLE_EQ(daten_.m_Temp.m_dWert, 200.0);
  EXPECT_TRUE(daten_.geaendert.empty());
  temp->ChangeValue("250");
  temp->MarkDirty();
  ASSERT_TRUE(Fokus(hoehe));
  EXPECT_EQ(daten_.geaendert, std::vector<int>{kTemp});

  // Out of limits: the error shows and the focus comes back; leaving again keeps the value.
  daten_.geaendert.clear();
  ASSERT_TRUE(Fokus(anzahl));
  anzahl->ChangeValue("12");
  anzahl->MarkDirty();
  hoehe->SetFocus();
  EXPECT_TRUE(guitest::WarteBis([&] { return wxWindow::FindFocus() == anzahl; }));
  guitest::Verarbeite();
  const auto& prompt = dlg->Felder().m_pPrompt->Zustand();
  EXPECT_EQ(prompt.Kind(), PROMPT_FEHLER);
  EXPECT_NE(prompt.Current().find("Wert von 0.0 bis 10.0"), std::string::npos) << prompt.Current();
  EXPECT_TRUE(daten_.geaendert.empty());
  ASSERT_TRUE(Fokus(hoehe));
  EXPECT_EQ(daten_.m_Anzahl.m_nWert, 12);
  EXPECT_EQ(daten_.geaendert, std::vector<int>{kAnzahl});
}

TEST_F(ParsedEdit, LeavingWithoutTest) {
  auto* dlg = Zeige();
  CParsedEdit* anzahl = dlg->Edit(kAnzahl);
  auto fehlerhaft = [&] {
    anzahl->ChangeValue("1-2");
    anzahl->MarkDirty();
  };
  // To Cancel: no test.
  ASSERT_TRUE(Fokus(anzahl));
  fehlerhaft();
  beeps_.clear();
  ASSERT_TRUE(Fokus(dlg->FindWindow(wxID_CANCEL)));
  EXPECT_TRUE(beeps_.empty());
  // The parent vetoes the test for this focus change.
  int gefragt = 0;
  bool veto = true;
  BindeNachricht(*dlg, QUARNM_KEINEPRUEFUNG, [&](std::uintptr_t, std::intptr_t) -> std::intptr_t {
    ++gefragt;
    return veto ? 1 : 0;
  });
  ASSERT_TRUE(Fokus(anzahl));
  fehlerhaft();
  ASSERT_TRUE(Fokus(dlg->Edit(kHoehe)));
  EXPECT_EQ(gefragt, 1);
  EXPECT_TRUE(beeps_.empty());
  // To another window (last: the dialog is no longer the active window afterwards): no test,
  // and the parent is not asked.
  veto = false;
  ASSERT_TRUE(Fokus(anzahl));
  fehlerhaft();
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Anderes Fenster");
  fenster_.push_back(frame);
  auto* fremd = new wxTextCtrl(frame, wxID_ANY);
  frame->Show();
  fremd->SetFocus();
  guitest::WarteBis([&] { return wxWindow::FindFocus() != anzahl; });
  guitest::Verarbeite();
  EXPECT_TRUE(beeps_.empty());
  EXPECT_EQ(gefragt, 2);  // once more for leaving the height field, never for the other window
}

TEST_F(ParsedEdit, SpinSteps) {
  auto* dlg = Zeige();
  CParsedEdit* e = dlg->Edit(kAnzahl);
  e->AttachSpin(dynamic_cast<wxSpinButton*>(dlg->FindWindow(1101)));
  e->ChangeValue("0");
  e->Spin(0);
  EXPECT_EQ(e->GetValue(), "1");
  EXPECT_EQ(daten_.m_Anzahl.m_nWert, 1);  // the step is reported and stored
  for (int i = 0; i < 9; ++i) e->Spin(0);
  EXPECT_EQ(e->GetValue(), "10");
  beeps_.clear();
  e->Spin(0);  // above 10
  EXPECT_EQ(e->GetValue(), "10");
  EXPECT_EQ(beeps_, std::vector<int>{-1});
  e->ChangeValue("0");
  e->Spin(1);  // down from 0
  EXPECT_EQ(e->GetValue(), "0");
  EXPECT_EQ(beeps_.size(), 2u);
  // A parent that steps the value itself: the limits are not tested by the edit.
  BindeNachricht(*dlg, QUARNM_SPIN, [&](std::uintptr_t code, std::intptr_t) -> std::intptr_t {
    daten_.m_Anzahl.m_nWert += code == 0 ? 5 : -5;
    return 1;
  });
  daten_.m_Anzahl.m_nWert = 0;
  e->Spin(1);
  EXPECT_EQ(e->GetValue(), "-5");
  EXPECT_EQ(beeps_.size(), 2u);
}

TEST_F(ParsedEdit, AltBackspaceAndReadOnly) {
  daten_.m_Name.m_Undo.resize(4);  // a history ring of four entries
  auto* dlg = Zeige();
  CParsedEdit* name = dlg->Edit(kName);
  daten_.m_Name.PushUndo("Alt");
  ASSERT_TRUE(Fokus(name));
  name->ChangeValue("Neu");
  wxKeyEvent alt(wxEVT_KEY_DOWN);
  alt.m_keyCode = WXK_BACK;
  alt.SetAltDown(true);
  name->GetEventHandler()->ProcessEvent(alt);
  EXPECT_EQ(name->GetValue(), "Alt");
  // Without history entries nothing visible happens.
  CParsedEdit* hoehe = dlg->Edit(kHoehe);
  hoehe->ChangeValue("7");
  hoehe->GetEventHandler()->ProcessEvent(alt);
  EXPECT_EQ(hoehe->GetValue(), "7");

  // A read-only field hands the focus back.
  hoehe->SetReadOnly(true);
  EXPECT_FALSE(hoehe->AcceptsFocusFromKeyboard());
  ASSERT_TRUE(Fokus(name));
  hoehe->SetFocus();
  guitest::Verarbeite();
  EXPECT_EQ(wxWindow::FindFocus(), name);
  hoehe->SetReadOnly(false);
  EXPECT_TRUE(hoehe->AcceptsFocusFromKeyboard());
}

TEST_F(ParsedEdit, MarkerAndColours) {
  auto* dlg = Zeige();
  CParsedEdit* e = dlg->Edit(kAnzahl);
  EXPECT_EQ(SendeNachricht(e, QUARNM_QUERYMARKER), 0);
  daten_.m_Anzahl.m_nStatus = CWerte::STATUS_VORSCHLAG;
  EXPECT_EQ(SendeNachricht(e, QUARNM_QUERYMARKER), 4711);
  // The focused edit turns cyan, a faulty one red (also while focused).
  ASSERT_TRUE(Fokus(e));
  EXPECT_EQ(e->GetBackgroundColour(), wxColour(0, 255, 255));
  daten_.faulty = {kAnzahl};
  dlg->ValidateAll();
  EXPECT_EQ(e->GetBackgroundColour(), wxColour(255, 0, 0));
}

}  // namespace
