// The pressure conditions of the calculated multiple sample: each entry's rows, the shut-off button
// with its modified mark and recalculation, "OK" alone, the command's enabling, and the pictures.
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/listctrl.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "document/calc_document.h"
#include "document/commands.h"
#include "document/run_progress.h"
#include "pages/dlg_druck_ver_h.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/command_ids.h"

namespace {

constexpr int kDqAbsperrung = 63;

class DruckTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                               std::filesystem::copy_options::overwrite_existing);
    view_ = OeffneAnsicht(pfad, false);
    ASSERT_NE(view_, nullptr);
    doc_ = &view_->GetDocument();
    ASSERT_TRUE(doc_->IsMehrfach());
    doc_->OnBerechnung();
    ASSERT_NE(doc_->m_bBerechnet, 0);
    doc_->SetModifiedFlag(false);
    // The posts of the dialog are recorded instead of reaching the view.
    CBerechnungsOberflaeche o = GetBerechnungsOberflaeche();
    o.postBefehl = [this](CZenthorDoc&, int befehl) { gepostet_.push_back(befehl); };
    vorher_ = SetBerechnungsOberflaeche(std::move(o));
  }
  void TearDown() override {
    SetBerechnungsOberflaeche(std::move(vorher_));
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  int Abgesperrt() {
    int n = 0;
    for (int i = 0; i < doc_->m_arrWaerme.GetSize(); ++i)
      n += doc_->QueryFact(kDqAbsperrung, reinterpret_cast<std::intptr_t>(doc_->m_arrWaerme[i]), 0) != 0 ? 1 : 0;
    return n;
  }
  std::unique_ptr<CRechenfenster> fenster_;
  CZenthorView* view_ = nullptr;
  CZenthorDoc* doc_ = nullptr;
  std::vector<int> gepostet_;
  CBerechnungsOberflaeche vorher_;
};

// The rows of a state, read from the list: name -> (pressure, in operation).
std::vector<std::vector<std::string>> Zeilen(wxDialog& dlg) {
  std::vector<std::vector<std::string>> z;
  auto* liste = dynamic_cast<wxListCtrl*>(dlg.FindWindow(1707));
  if (liste == nullptr) return z;
  for (long i = 0; i < liste->GetItemCount(); ++i) {
    std::vector<std::string> zeile;
    for (int s = 0; s < 4; ++s) zeile.push_back(liste->GetItemText(i, s).utf8_string());
    z.push_back(zeile);
  }
  return z;
}

}  // namespace

// Every generator of the sample gets its own full-load entry, whose state is the one in which that
// generator ran alone: the state where its flue-gas mass flow is largest. The rows come last
// generator first and name no shut-off device yet.
TEST_F(DruckTest, EachEntryNamesItsGeneratorsState) {
  CDlgDruckVerH dlg(app_->MainFrame(), *doc_);
  ASSERT_TRUE(dlg.Geladen());
  const int n = doc_->m_arrWaerme.GetSize();
  ASSERT_GE(n, 2);
  auto* combo = dynamic_cast<wxChoice*>(dlg.FindWindow(1215));
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->GetCount(), dlg.Zustaende().size());
  EXPECT_EQ(combo->GetSelection(), 0);
  EXPECT_EQ(combo->GetString(0).utf8_string(), "Alle Feuerstätten bei max. Leistung");
  const auto zeilen = Zeilen(dlg);
  ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(n));
  const CWaerme& letzter = *doc_->m_arrWaerme[n - 1];
  EXPECT_EQ(zeilen[0][0], std::to_string(letzter.m_nBelegung) + "." + std::to_string(letzter.m_nPosition));
  for (const auto& z : zeilen) {
    EXPECT_TRUE(z[1] == "Unterdruck" || z[1] == "Überdruck") << z[1];
    EXPECT_TRUE(z[2] == "ja" || z[2] == "nein") << z[2];
    EXPECT_EQ(z[3], "nein");
  }
  int einzelne = 0;
  for (const pages::CBetriebszustand& e : dlg.Zustaende()) {
    if (e.text.rfind("Feuerstätte ", 0) != 0) continue;
    ++einzelne;
    const std::string name = e.text.substr(13, 3);
    const CWaerme* eigener = nullptr;
    for (int i = 0; i < n; ++i) {
      const CWaerme* w = doc_->m_arrWaerme[i];
      if (std::to_string(w->m_nBelegung) + "." + std::to_string(w->m_nPosition) == name) eigener = w;
    }
    ASSERT_NE(eigener, nullptr) << e.text;
    ASSERT_GE(e.index, 0);
    ASSERT_LT(static_cast<std::size_t>(e.index), eigener->m_ZustaendeOhne.size()) << e.text;
    // Alone, the generator carries its full flow; every other stands by with a small one.
    const double eigen = eigener->m_ZustaendeOhne[static_cast<std::size_t>(e.index)].rechnen.m_dMassenstrom;
    for (int i = 0; i < n; ++i) {
      const CWaerme* w = doc_->m_arrWaerme[i];
      if (w == eigener || static_cast<std::size_t>(e.index) >= w->m_ZustaendeOhne.size()) continue;
      EXPECT_GT(eigen, w->m_ZustaendeOhne[static_cast<std::size_t>(e.index)].rechnen.m_dMassenstrom) << e.text;
    }
  }
  EXPECT_EQ(einzelne, n) << "one full-load entry per heat generator, no part load in the sample";
}

// "OK" alone changes nothing and posts nothing; the shut-off button gives every connecting piece
// its shut-off device, marks the document modified and posts the calculation.
TEST_F(DruckTest, ShutOffButtonMarksModifiedAndRecalculates) {
  ASSERT_EQ(Abgesperrt(), 0);
  bool knopf = false;
  guitest::CDialogAntwort antwort([&](wxDialog& d) -> int {
    auto* druck = dynamic_cast<CDlgDruckVerH*>(&d);
    if (druck == nullptr) return wxID_CANCEL;
    if (knopf)
      druck->OnAlleSperren();
    else
      druck->SaveAndEnd();
    return druck->GetReturnCode();
  });
  EXPECT_FALSE(ZeigeDruckverhaeltnisse(app_->MainFrame(), *doc_));
  EXPECT_FALSE(doc_->IsModified());
  EXPECT_TRUE(gepostet_.empty());
  EXPECT_EQ(Abgesperrt(), 0);
  knopf = true;
  EXPECT_TRUE(ZeigeDruckverhaeltnisse(app_->MainFrame(), *doc_));
  EXPECT_EQ(antwort.Anzahl(), 2);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(gepostet_, std::vector<int>{qkcmd::ID_BERECHNEN});
  EXPECT_EQ(Abgesperrt(), doc_->m_arrWaerme.GetSize());
}

// With results gone (the command was posted before a change) the rows show "-" for what the
// states said, and the shut-off column still answers from the document.
TEST_F(DruckTest, LostResultsShowDashes) {
  doc_->m_bBerechnet = 0;
  CDlgDruckVerH dlg(app_->MainFrame(), *doc_);
  ASSERT_TRUE(dlg.Geladen());
  EXPECT_EQ(dlg.Zustaende().size(), 1u);
  for (const auto& z : Zeilen(dlg)) {
    EXPECT_EQ(z[1], "-");
    EXPECT_EQ(z[2], "-");
    EXPECT_EQ(z[3], "nein");
  }
}

TEST_F(DruckTest, Screenshot) {
  CDlgDruckVerH dlg(app_->MainFrame(), *doc_);
  ASSERT_TRUE(dlg.Geladen());
  dlg.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(dlg, "dialog_pressure_conditions").empty());
  dlg.Hide();
}

TEST_F(DruckTest, KleinerBildschirm) {
  const wxRect schirm = wxDisplay(0u).GetGeometry();
  if (schirm.width >= 1024) GTEST_SKIP() << "a screen of 800 x 600 only";
  CDlgDruckVerH dlg(app_->MainFrame(), *doc_);
  ASSERT_TRUE(dlg.Geladen());
  dlg.Show();
  guitest::Verarbeite();
  const wxRect r = dlg.GetScreenRect();
  EXPECT_LE(r.width, schirm.width);
  EXPECT_LE(r.height, schirm.height);
  EXPECT_FALSE(guitest::Bildschirmfoto(dlg, "dialog_pressure_conditions_800x600").empty());
  dlg.Hide();
}

// The command is enabled for a calculated multiple occupancy while no calculation runs, and opens
// the dialog.
TEST_F(DruckTest, CommandEnablingAndHandler) {
  wxEvtHandler ziel;
  bool laeuft = false;
  BindeDruckverhaeltnisse(
      ziel, [this] { return doc_; }, [&laeuft] { return laeuft; }, [this]() -> wxWindow* { return app_->MainFrame(); });
  const int id = WxCommandId(qkcmd::ID_DRUCKVERHAELTNISSE);
  auto aktiv = [&] {
    wxUpdateUIEvent e(id);
    ziel.ProcessEvent(e);
    return e.GetEnabled();
  };
  EXPECT_TRUE(aktiv());
  laeuft = true;
  EXPECT_FALSE(aktiv());
  laeuft = false;
  int gezeigt = 0;
  guitest::CDialogAntwort antwort([&](wxDialog& d) -> int {
    if (dynamic_cast<CDlgDruckVerH*>(&d) != nullptr) ++gezeigt;
    return wxID_CANCEL;
  });
  wxCommandEvent befehl(wxEVT_MENU, id);
  ziel.ProcessEvent(befehl);
  EXPECT_EQ(gezeigt, 1);
  doc_->m_bBerechnet = 0;
  EXPECT_FALSE(aktiv());
}
