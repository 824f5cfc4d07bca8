// Two calculation windows with their real main views: the window that becomes active fills the
// main frame's sketch bar with its document's states, and each window keeps its own result pane.
// Undo and redo rebuild the main view from the document they restore.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/mdi.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "calc/module.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "shell/core/navigator_drawing.h"
#include "shell/core/result_pane_page.h"
#include "shell/ui/calculation_windows.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/main_view.h"
#include "shell/ui/result_pane.h"
#include "shell/ui/sketch_bar.h"
#include "shell/ui/splitter_frame.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/command_ids.h"

namespace {

class FensterWechsel : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    leiste_ = app_->MainFrame()->Skizzenleiste();
    ASSERT_NE(leiste_, nullptr);
  }
  void TearDown() override {
    if (app_) app_->ExitInstance();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  CZenthorView* Oeffne(const std::string& pfad) {
    CZenthorDoc* doc = app_->OeffneMitMeldung(pfad);
    EXPECT_NE(doc, nullptr) << pfad;
    if (doc == nullptr) return nullptr;
    guitest::Verarbeite();
    CZenthorView* v = CZenthorView::AnsichtVon(doc);
    EXPECT_NE(v, nullptr);
    return v;
  }
  static CSplitterFrame* Rahmen(CZenthorView& v) { return dynamic_cast<CSplitterFrame*>(v.GetParent()->GetParent()); }
  // What the desktop does when the user brings a window to the front.
  void Aktiviere(CZenthorView& v) {
    CSplitterFrame* frame = Rahmen(v);
    ASSERT_NE(frame, nullptr);
    frame->Activate();
    wxActivateEvent aktiv(wxEVT_ACTIVATE, true, frame->GetId());
    aktiv.SetEventObject(frame);
    frame->HandleWindowEvent(aktiv);
    CZenthorDoc* doc = &v.GetDocument();
    ASSERT_TRUE(guitest::WarteBis([&] { return app_->ActiveFrameDocument() == doc; }));
    guitest::Verarbeite();
  }
  // The bar shows the states of `doc` (none, and disabled, while it is not calculated).
  void PruefeLeiste(CZenthorDoc& doc) {
    if (doc.GetBerechnet() != 0) {
      ASSERT_GT(doc.m_SKopf.GetErgebnisAnzahl(), 0);
      EXPECT_EQ(leiste_->GetAnzahl(), doc.m_SKopf.GetErgebnisAnzahl());
      EXPECT_TRUE(leiste_->Liste()->IsEnabled());
    } else {
      EXPECT_EQ(leiste_->GetAnzahl(), 0);
      EXPECT_FALSE(leiste_->Liste()->IsEnabled());
    }
    EXPECT_EQ(leiste_->GetStatusText(), doc.GetAnlagenText(3));
  }
  void Befehl(CZenthorView& v, int befehl) {
    wxCommandEvent e(wxEVT_MENU, WxCommandId(befehl));
    Rahmen(v)->ProcessWindowEvent(e);
    guitest::Verarbeite();
  }
  bool Aktiv(CZenthorView& v, int befehl) {
    wxUpdateUIEvent e(WxCommandId(befehl));
    app_->FensterDokument(v.GetDocument())->ProcessEvent(e);
    return e.GetEnabled();
  }

  std::unique_ptr<CRechenfenster> fenster_;
  CdlgSkizzeBar* leiste_ = nullptr;
};

TEST_F(FensterWechsel, ActivationRefillsTheSketchBarAndEachWindowKeepsItsPane) {
  const std::string zweite = prog_ + "/Zweite.JX1";
  std::filesystem::copy_file(beispiel_, zweite);
  CZenthorView* berechnet = Oeffne(beispiel_);
  CZenthorView* geaendert = Oeffne(zweite);
  ASSERT_TRUE(berechnet && geaendert);
  ASSERT_NE(berechnet->GetDocument().GetBerechnet(), 0);
  // The second document is changed, so it is no longer calculated and has no states to show.
  geaendert->GetDocument().SetModifiedFlag(true);
  ASSERT_EQ(geaendert->GetDocument().GetBerechnet(), 0);

  for (CZenthorView* v : {berechnet, geaendert, berechnet, geaendert}) {
    SCOPED_TRACE(v == berechnet ? "calculated window" : "changed window");
    Aktiviere(*v);
    EXPECT_EQ(app_->GetCurrentDocument(), &v->GetDocument());
    PruefeLeiste(v->GetDocument());
    // Each window shows the result pane of its own document; only the active one is on screen.
    for (CZenthorView* w : {berechnet, geaendert}) {
      auto* pane = dynamic_cast<CFunkView*>(Rahmen(*w)->HtmlBereich());
      ASSERT_NE(pane, nullptr);
      std::string zeilen;
      w->GetDocument().m_SKopf.GetInfoHtml(zeilen);
      pane->Aktualisiere();
      EXPECT_EQ(pane->GetSeite(), ergebnisseite::BaueSeite(zeilen));
      EXPECT_EQ(pane->IsShownOnScreen(), w == v);
    }
  }
}

TEST_F(FensterWechsel, UndoAndRedoRebuildTheMainViewAndItsSketchBar) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  Aktiviere(*v);
  CZenthorDoc& doc = v->GetDocument();
  EXPECT_FALSE(Aktiv(*v, qkcmd::ID_UNDO));
  EXPECT_FALSE(Aktiv(*v, qkcmd::ID_REDO));
  // A changed input: the site's height above sea level.
  const double geladen = doc.GetGrunddaten().m_GeoH.m_dWert;
  const double geaendert = geladen + 150.0;
  doc.GetGrunddaten().m_GeoH.m_dWert = geaendert;
  doc.SetModifiedFlag(true);
  {
    guitest::CMeldungsAntwort boxen;  // whatever the run reports
    Befehl(*v, qkcmd::ID_BERECHNEN);
  }
  ASSERT_NE(doc.GetBerechnet(), 0);
  PruefeLeiste(doc);
  ASSERT_TRUE(Aktiv(*v, qkcmd::ID_UNDO)) << "a calculation after a change can be undone";
  EXPECT_FALSE(Aktiv(*v, qkcmd::ID_REDO));

  // The view is rebuilt from the document the step restores: the sketch bar is filled again,
  // and a hover over the first chimney section of the new tree finds it (the view has let go of
  // every node of the tree the step replaced).
  auto pruefeAnsicht = [&] {
    PruefeLeiste(doc);
    v->ZeichneSofort();
    const CNavigate* schorn = nullptr;
    ASSERT_NE(doc.m_pNavigator, nullptr);
    doc.m_pNavigator->FuerAlle([&](const CNavigate& k) {
      if (schorn == nullptr && k.m_nTyp == CNavigate::TYP_SCHORN && !k.m_rcHit.IstLeer()) schorn = &k;
    });
    ASSERT_NE(schorn, nullptr) << "the view drew the restored tree";
    const wxSize g = v->GetClientSize();
    const double x = (schorn->m_rcHit.left + schorn->m_rcHit.right) / 2.0;
    const double y = (schorn->m_rcHit.top + schorn->m_rcHit.bottom) / 2.0;
    wxMouseEvent bewegung(wxEVT_MOTION);
    bewegung.SetPosition(wxPoint(static_cast<int>(x * g.GetWidth() / nav::kAusdehnung),
                                 static_cast<int>(g.GetHeight() - y * g.GetHeight() / nav::kAusdehnung)));
    MitEingabeseiten seiten;  // the element's prompt invites its input page
    v->OnMotion(bewegung);
    EXPECT_TRUE(v->IstHover());
    EXPECT_EQ(v->GetPrompt(), nav::Prompt(*schorn, nav::SaugerEingebaut(doc)));
    bewegung.SetPosition(wxPoint(1, 1));
    v->OnMotion(bewegung);
  };

  struct Schritt {
    const char* name;
    int befehl;
    double hoehe;     // the site's height in the restored state
    bool undo, redo;  // enabled afterwards
  };
  const Schritt schritte[] = {{"undo", qkcmd::ID_UNDO, geladen, false, true},
                              {"redo", qkcmd::ID_REDO, geaendert, true, false}};
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(s.name);
    // Whatever the bar showed before, the rebuilt view fills it from the restored document.
    leiste_->Leeren();
    leiste_->SetStatusText("");
    Befehl(*v, s.befehl);
    EXPECT_EQ(doc.GetGrunddaten().m_GeoH.m_dWert, s.hoehe);
    EXPECT_NE(doc.GetBerechnet(), 0);
    EXPECT_EQ(Aktiv(*v, qkcmd::ID_UNDO), s.undo);
    EXPECT_EQ(Aktiv(*v, qkcmd::ID_REDO), s.redo);
    pruefeAnsicht();
  }
}

// The calculate command (Ctrl+E in the menu) and a run started by the document itself (as the
// print commands do) both leave the result pane showing the new results.
TEST_F(FensterWechsel, ACalculationRefreshesTheResultPane) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  Aktiviere(*v);
  CZenthorDoc& doc = v->GetDocument();
  auto* pane = dynamic_cast<CFunkView*>(Rahmen(*v)->HtmlBereich());
  ASSERT_NE(pane, nullptr);
  auto seiteDesDokuments = [&] {
    std::string zeilen;
    doc.m_SKopf.GetInfoHtml(zeilen);
    return ergebnisseite::BaueSeite(zeilen);
  };
  struct Fall {
    const char* name;
    std::function<void()> rechne;
  };
  const Fall faelle[] = {
      {"calculate command", [&] { Befehl(*v, qkcmd::ID_BERECHNEN); }},
      {"run of the document", [&] { doc.OnBerechnung(); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    doc.SetModifiedFlag(true);  // uncalculated: the pane shows the page without results
    ASSERT_EQ(doc.GetBerechnet(), 0);
    pane->Aktualisiere();
    const std::string ohneErgebnis = pane->GetSeite();
    {
      guitest::CMeldungsAntwort boxen;  // whatever the run reports
      f.rechne();
      guitest::Verarbeite();
    }
    ASSERT_NE(doc.GetBerechnet(), 0);
    EXPECT_NE(pane->GetSeite(), ohneErgebnis);
    EXPECT_EQ(pane->GetSeite(), seiteDesDokuments());
  }
}

// A window closed with its close box goes with its document (the frame itself is destroyed at the
// next idle time); the other window goes on drawing, hovering and calculating, and a third one
// opens. A view or pane left behind that still used the closed document would be caught here by
// the address checker of the sanitizer build.
TEST_F(FensterWechsel, ClosingOneWindowLeavesTheOtherWorking) {
  const std::string zweite = prog_ + "/Zweite.JX1";
  std::filesystem::copy_file(beispiel_, zweite);
  CZenthorView* erste = Oeffne(beispiel_);
  CZenthorView* bleibt = Oeffne(zweite);
  ASSERT_TRUE(erste && bleibt);
  Aktiviere(*erste);
  CZenthorDoc* geschlossen = &erste->GetDocument();
  ASSERT_TRUE(Rahmen(*erste)->Close());
  guitest::Verarbeite();
  EXPECT_EQ(CZenthorView::AnsichtVon(geschlossen), nullptr);
  ASSERT_EQ(app_->Dokumente().size(), 1u);
  EXPECT_EQ(app_->Dokumente().front(), &bleibt->GetDocument());

  Aktiviere(*bleibt);
  CZenthorDoc& doc = bleibt->GetDocument();
  PruefeLeiste(doc);
  bleibt->ZeichneSofort();
  wxMouseEvent bewegung(wxEVT_MOTION);
  bewegung.SetPosition(wxPoint(bleibt->GetClientSize().GetWidth() / 2, bleibt->GetClientSize().GetHeight() / 2));
  bleibt->OnMotion(bewegung);
  doc.SetModifiedFlag(true);
  {
    guitest::CMeldungsAntwort boxen;  // whatever the run reports
    Befehl(*bleibt, qkcmd::ID_BERECHNEN);
  }
  EXPECT_NE(doc.GetBerechnet(), 0);
  PruefeLeiste(doc);

  CZenthorView* dritte = Oeffne(beispiel_);
  ASSERT_NE(dritte, nullptr);
  Aktiviere(*dritte);
  PruefeLeiste(dritte->GetDocument());
  EXPECT_EQ(app_->Dokumente().size(), 2u);
}

// A run the document starts by itself (as direct print calculates first) pumps events like a
// run of the calculate command: its window and the program may not be closed meanwhile. The user
// is asked whether to stop the run; answered "no", the run goes on to its end and the window stays.
TEST_F(FensterWechsel, ARunOfTheDocumentItselfKeepsItsWindowOpen) {
  const std::string mehrfach = prog_ + "/BeispielMehrfach.JX3";
  std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", mehrfach);
  CZenthorView* v = Oeffne(mehrfach);
  ASSERT_NE(v, nullptr);
  Aktiviere(*v);
  CZenthorDoc& doc = v->GetDocument();
  int gepumpt = 0;
  bool fensterZu = true, programmEnde = true;
  std::function<void()> pumpe;
  pumpe = CModul::SetNachrichtenPumpe([&] {
    if (gepumpt++ == 0) {
      fensterZu = Rahmen(*v)->Close();
      programmEnde = app_->DarfBeenden(true);
    }
    if (pumpe) pumpe();
  });
  {
    guitest::CMeldungsAntwort boxen([](const guitest::CMeldung& m) {
      return m.text.find("Berechnung läuft noch") != std::string::npos ? IDNO : IDOK;
    });
    doc.SetModifiedFlag(true);
    doc.OnBerechnung();
    CModul::SetNachrichtenPumpe(pumpe);
    guitest::Verarbeite();
    const auto& gefragt = boxen.Meldungen();
    EXPECT_EQ(std::count_if(
                  gefragt.begin(), gefragt.end(),
                  [](const guitest::CMeldung& m) { return m.text.find("Berechnung läuft noch") != std::string::npos; }),
              2);
  }
  ASSERT_GT(gepumpt, 0) << "the run never pumped events";
  EXPECT_FALSE(fensterZu);
  EXPECT_FALSE(programmEnde);
  EXPECT_EQ(CZenthorView::AnsichtVon(&doc), v);
  EXPECT_NE(doc.GetBerechnet(), 0);
  EXPECT_FALSE(doc.IstImLauf());
}

}  // namespace
