// Pictures of the library's dialogs for a person to look at (build/screenshots/), each checked
// for its size and for showing more than a blank face.
#include <gtest/gtest.h>
#include <wx/listbox.h>

#include <cstring>

#include "uilib/core/messages.h"
#include "uilib/dlg_einheit.h"
#include "uilib/dlg_historie.h"
#include "uilib/prompt_message.h"
#include "uilib/quarn_property.h"
#include "uilib/window_message.h"
#include "uilib_test_support.h"

namespace {

class Screenshots : public uitest::UilibTest {
 protected:
  void SetUp() override {
    UilibTest::SetUp();
    static bool geladen = false;
    if (!geladen) geladen = wxXmlResource::Get()->Load(QK_TEST_DATA "/uilib/test_pages.xrc");
  }
  // Saves the picture and checks it: a file of the window's size with something drawn in it.
  void Foto(wxWindow& w, const std::string& name) {
    // The picture is taken from the screen: wait until the window and its children have painted.
    bool gemalt = false;
    auto merke = [&gemalt](wxPaintEvent& e) {
      gemalt = true;
      e.Skip();
    };
    w.Bind(wxEVT_PAINT, merke);
    w.Show();
    w.Raise();
    w.Refresh();
    for (wxWindow* kind : w.GetChildren()) kind->Refresh();
    EXPECT_TRUE(guitest::WarteBis([&] { return gemalt && w.IsShownOnScreen(); })) << name;
    w.Unbind(wxEVT_PAINT, merke);
    // What the screen showed there before may linger until the server has the new picture: wait
    // until the picture holds still for a few rounds of events.
    wxImage vorher = guitest::FensterBild(w).ConvertToImage();
    // The theme fades colour changes in, so the picture must hold still for a while, not a round.
    auto seit = std::chrono::steady_clock::now();
    guitest::WarteBis(
        [&] {
          const wxImage jetzt = guitest::FensterBild(w).ConvertToImage();
          const bool gleich = jetzt.GetWidth() == vorher.GetWidth() && jetzt.GetHeight() == vorher.GetHeight() &&
                              memcmp(jetzt.GetData(), vorher.GetData(), 3u * jetzt.GetWidth() * jetzt.GetHeight()) == 0;
          if (!gleich) seit = std::chrono::steady_clock::now();
          vorher = jetzt;
          return std::chrono::steady_clock::now() - seit > std::chrono::milliseconds(500);
        },
        std::chrono::milliseconds(3000));
    const std::string datei = guitest::Bildschirmfoto(w, name);
    ASSERT_FALSE(datei.empty()) << name;
    wxImage bild;
    ASSERT_TRUE(bild.LoadFile(datei, wxBITMAP_TYPE_PNG)) << datei;
    EXPECT_GT(bild.GetWidth(), 50);
    EXPECT_GT(guitest::Bildinhalt(wxBitmap(bild)), 0.01) << name;
  }
  // Runs a modal dialog whose picture the hook takes instead of waiting for a user.
  guitest::CDialogAntwort FotoImDialog(const std::string& name) {
    return guitest::CDialogAntwort([this, name](wxDialog& d) {
      Foto(d, name);
      d.Hide();
      return wxID_CANCEL;
    });
  }
};

TEST_F(Screenshots, TestDialogHint) {
  daten_.m_Anzahl.m_nStatus = CWerte::STATUS_VORSCHLAG;  // the hint tells that the program set it
  auto* dlg = Zeige(1);
  dlg->AddHighlightId(1201);
  ASSERT_TRUE(Fokus(dlg->Edit(uitest::kAnzahl)));  // cyan
  EXPECT_EQ(dlg->Felder().m_pPrompt->Zustand().Current(), "F1 = Hilfe, (Wert wird vom Programm gesetzt)");
  Foto(*dlg, "uilib_test_dialog_hint");
}

TEST_F(Screenshots, TestDialogError) {
  auto* dlg = Zeige(1);
  daten_.faulty = {uitest::kAnzahl, uitest::kHoehe, uitest::kName};
  daten_.m_nEingabeStatus = 2;
  daten_.m_Anzahl.m_nWert = 12;
  dlg->UpdateData(0);
  // Red fields; the first has the focus and shows its limit message, which stays while the
  // field's own error is showing.
  EXPECT_EQ(dlg->CheckInputs(), 0);
  guitest::Verarbeite();
  Foto(*dlg, "uilib_test_dialog_error");
}

TEST_F(Screenshots, UnitDialog) {
  auto antwort = FotoImDialog("uilib_unit_dialog");
  CDlgEinheit dlg(nullptr);
  dlg.m_nEinheit = 0x0201;
  dlg.ShowModal();
  EXPECT_EQ(antwort.Anzahl(), 1);
}

TEST_F(Screenshots, ErrorList) {
  auto* dlg = Zeige(1);
  daten_.faulty = {uitest::kAnzahl, uitest::kTemp, uitest::kName};
  dlg->ValidateAll();
  auto antwort = FotoImDialog("uilib_error_list");
  SendeNachricht(dlg, QUARNM_ZEIGFEHLER);
  EXPECT_EQ(antwort.Anzahl(), 1);
}

TEST_F(Screenshots, HistoryDialog) {
  CWString w;
  w.m_Undo.resize(5);
  for (const char* t : {"Nordhausen", "Süderbrarup", "Ostheim vor der Rhön"}) w.PushUndo(t);
  auto antwort = FotoImDialog("uilib_history_dialog");
  std::string text;
  ZeigeHistorie(nullptr, w, text);
  EXPECT_EQ(antwort.Anzahl(), 1);
}

TEST_F(Screenshots, PropertySheet) {
  auto* sheet = new CQUARNPropSheet(IDS_WEITER, nullptr, 1);
  fenster_.push_back(sheet);
  for (int i = 0; i < 3; ++i) sheet->AddPage(new CQUARNPropPage(9101, IDS_HILFE, &daten_));
  auto antwort = FotoImDialog("uilib_property_sheet");
  sheet->ShowModal();
  EXPECT_EQ(antwort.Anzahl(), 1);
}

}  // namespace
