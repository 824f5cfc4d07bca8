// What the main view does besides drawing and clicking: the close message of input pages and
// module dialogs, the pane keys of its window, the status bar's idle text, the internal values of
// a right click, and the report set-up its print commands start (the designer's list of the job's
// variables and fields, the options dialog's preselected target).
#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "document/calc_document.h"
#include "document/commands.h"
#include "exchange/report_forms.h"
#include "exchange/report_print_job.h"
#include "foundation/helpers.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "shell/core/help_book.h"
#include "shell/core/internal_values_view.h"
#include "shell/core/main_view_control.h"
#include "shell/ui/calculation_windows.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/main_view.h"
#include "shell/ui/report_windows.h"
#include "shell/ui/splitter_frame.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/command_ids.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

namespace {

using namespace hauptansicht;
namespace rep = plat::report;

// What the stand-ins were asked to do, in order.
struct Protokoll {
  std::vector<std::string> zeilen;
  void operator()(std::string s) { zeilen.push_back(std::move(s)); }
};

// Stands in for the master dialog that hosts the input pages (it comes with the module input
// pages): it records what the view asks of it.
class StandInMaster : public CMasterSteuerung {
 public:
  explicit StandInMaster(Protokoll& p) : m_p(p) {}
  void SetOffen(int befehl) { m_nOffen = befehl; }
  bool OeffneModul(int befehl) override {
    m_p("open " + std::to_string(befehl));
    m_nOffen = befehl;
    return true;
  }
  int SchliesseModul() override {
    m_p("close module");
    return std::exchange(m_nOffen, 0);
  }
  bool IstModulOffen() const override { return m_nOffen != 0; }
  void BitteSchliessen() override { m_p("master close"); }
  void BaueBaumNeu() override {}
  void Zeige(bool) override {}
  bool IstSichtbar() const override { return false; }

 private:
  Protokoll& m_p;
  int m_nOffen = 0;
};

// A minimal stand-in for an input page or module dialog: a modeless dialog that, when it closes,
// posts "QUARNDlgCloseMessage" to the view that owns it, with its result and close code, as the
// module pages do.
class StandInModulDialog : public wxDialog {
 public:
  StandInModulDialog(wxWindow* ansicht)
      : wxDialog(wxGetTopLevelParent(ansicht), wxID_ANY, "Stand-in"), m_pAnsicht(ansicht) {}
  bool SchliesseMit(int ergebnis, long code) {
    return PosteNachricht(m_pAnsicht, RegistriereNachricht(QUARN_DLG_CLOSE_NACHRICHT),
                          static_cast<std::uintptr_t>(ergebnis), code);
  }

 private:
  wxWindow* m_pAnsicht;
};

// The view's hold on its module dialog (fan or surface temperature): owns the stand-in window.
class StandInHalter : public CModulDialog {
 public:
  StandInHalter(Protokoll& p, int befehl, wxWindow* ansicht)
      : m_p(p), m_nBefehl(befehl), m_pFenster(new StandInModulDialog(ansicht)) {
    m_p("made " + std::to_string(befehl));
  }
  ~StandInHalter() override {
    m_p("dialog destroyed");
    if (m_pFenster) m_pFenster->Destroy();
  }
  int Befehl() const override { return m_nBefehl; }
  void Uebernimm(int ergebnis, bool schliessend) override {
    m_p("take over " + std::to_string(ergebnis) + (schliessend ? " closing" : ""));
  }
  void Beende() override { m_p("end"); }
  void Zeige(bool) override {}
  StandInModulDialog* Fenster() const { return m_pFenster.get(); }

 private:
  Protokoll& m_p;
  int m_nBefehl;
  wxWeakRef<StandInModulDialog> m_pFenster;
};

class AnsichtImRechenfenster : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    m_vorher = SetAnsichtsDienste({});
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", prog_ + "/BeispielMehrfach.JX3");
    mehrfach_ = prog_ + "/BeispielMehrfach.JX3";
  }
  void TearDown() override {
    fenster_.reset();
    ShellGuiTest::TearDown();
    SetAnsichtsDienste(m_vorher);
  }

  // The stand-ins answer the view's services; without a master only module dialogs are made.
  void MitStandIns(bool mitMaster) {
    CAnsichtsDienste dienste;
    if (mitMaster) {
      dienste.erzeugeMaster = [this](CZenthorDoc&) {
        auto m = std::make_unique<StandInMaster>(m_protokoll);
        m_pMaster = m.get();
        return std::unique_ptr<CMasterSteuerung>(std::move(m));
      };
    }
    dienste.erzeugeModulDialog = [this](CZenthorDoc& doc, int befehl) {
      auto d = std::make_unique<StandInHalter>(m_protokoll, befehl, CZenthorView::AnsichtVon(&doc));
      m_pHalter = d.get();
      return std::unique_ptr<CModulDialog>(std::move(d));
    };
    SetAnsichtsDienste(std::move(dienste));
  }

  CZenthorView* Oeffne(const std::string& pfad) { return OeffneAnsicht(pfad); }

  // Closes the document's window; a question about saving is answered "no".
  void Schliesse(CZenthorDoc& doc) {
    guitest::CMeldungsAntwort nein([](const guitest::CMeldung&) { return IDNO; });
    app_->CloseDocument(&doc);
    guitest::Verarbeite();
  }

  static void Befehl(wxWindow& ziel, int befehl) {
    wxCommandEvent e(wxEVT_MENU, WxCommandId(befehl));
    e.SetEventObject(&ziel);
    ziel.ProcessWindowEvent(e);
  }

  // A point of the view on an element, and one on none.
  static std::optional<wxPoint> PunktAufElement(CZenthorView& v) {
    const wxSize g = v.GetClientSize();
    for (int y = 4; y < g.GetHeight(); y += 6)
      for (int x = 4; x < g.GetWidth(); x += 6) {
        HauptansichtTreffer t;
        if (TreffeHauptansicht(v.GetDocument(), g, wxPoint(x, y), t)) return wxPoint(x, y);
      }
    return std::nullopt;
  }
  static std::optional<wxPoint> PunktNeben(CZenthorView& v) {
    const wxSize g = v.GetClientSize();
    for (const wxPoint p : {wxPoint(2, 2), wxPoint(g.GetWidth() - 3, 2), wxPoint(2, g.GetHeight() - 3)}) {
      HauptansichtTreffer t;
      if (!TreffeHauptansicht(v.GetDocument(), g, p, t)) return p;
    }
    return std::nullopt;
  }

  std::unique_ptr<CRechenfenster> fenster_;
  std::string mehrfach_;
  CAnsichtsDienste m_vorher;
  Protokoll m_protokoll;
  StandInMaster* m_pMaster = nullptr;
  StandInHalter* m_pHalter = nullptr;
};

// --- the close message ----------------------------------------------------------------------------

TEST_F(AnsichtImRechenfenster, TheCloseMessageOfAPageOrModuleDialogActsByItsCloseCode) {
  MitStandIns(true);
  struct Fall {
    const char* name;
    int ergebnis;
    long code;
    int offenesModul;  // module open in the master dialog (0 none)
    int dialog;        // module dialog opened through its command first (0 none)
    std::vector<std::string> erwartet;
    bool dialogBleibt;  // the module dialog is still the view's afterwards
  };
  const Fall faelle[] = {
      {"close all",
       1,
       QUARN_SCHLIESSEN_ALLE,
       0,
       qkcmd::ID_SAUGER,
       {"master close", "take over 2 closing", "dialog destroyed"},
       false},
      {"page reopens its module",
       1,
       QUARN_SCHLIESSEN_NEU_OEFFNEN,
       qkcmd::ID_SCHORNSTEIN,
       0,
       {"close module", "open 32785"},
       false},
      {"fan reopens through its command",
       1,
       QUARN_SCHLIESSEN_NEU_OEFFNEN,
       0,
       qkcmd::ID_SAUGER,
       {"close module", "end", "take over 1 closing", "dialog destroyed", "made 41033"},
       true},
      {"surface temperature reopens through its command",
       1,
       QUARN_SCHLIESSEN_NEU_OEFFNEN,
       0,
       qkcmd::ID_OBERFLAECHENTEMPERATUR,
       {"close module", "end", "take over 1 closing", "dialog destroyed", "made 41037"},
       true},
      {"save and stay open",
       1,
       QUARN_SCHLIESSEN_OFFEN_BLEIBEN,
       0,
       qkcmd::ID_SAUGER,
       {"close module", "end", "take over 1 closing"},
       true},
      {"save and close, cancelled",
       2,
       QUARN_SCHLIESSEN_SPEICHERN,
       qkcmd::ID_GRUNDDATEN,
       qkcmd::ID_OBERFLAECHENTEMPERATUR,
       {"close module", "end", "take over 2 closing", "dialog destroyed"},
       false},
      {"the fan dialog's own close", 1, 101, 0, qkcmd::ID_SAUGER, {"take over 1", "dialog destroyed"}, false},
      {"the surface-temperature dialog's own close",
       2,
       453,
       0,
       qkcmd::ID_OBERFLAECHENTEMPERATUR,
       {"take over 2", "dialog destroyed"},
       false},
      {"a page's plain close", 1, 0, 0, 0, {}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    m_pMaster = nullptr;
    m_pHalter = nullptr;
    CZenthorView* v = Oeffne(beispiel_);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(m_pMaster, nullptr) << "the view makes its master dialog";
    ASSERT_NE(v->GetDocument().GetBerechnet(), 0);
    m_pMaster->SetOffen(f.offenesModul);
    StandInModulDialog* sender = nullptr;
    std::unique_ptr<StandInModulDialog> seite;
    if (f.dialog != 0) {
      Befehl(*v, f.dialog);
      ASSERT_NE(m_pHalter, nullptr);
      ASSERT_EQ(v->Steuerung().ModulDialog(), m_pHalter);
      sender = m_pHalter->Fenster();
    } else {
      seite = std::make_unique<StandInModulDialog>(v);
      sender = seite.get();
    }
    m_protokoll.zeilen.clear();
    ASSERT_TRUE(sender->SchliesseMit(f.ergebnis, f.code));
    guitest::WarteBis([&] { return m_protokoll.zeilen.size() >= f.erwartet.size(); }, std::chrono::milliseconds(3000));
    guitest::Verarbeite();
    EXPECT_EQ(m_protokoll.zeilen, f.erwartet);
    EXPECT_EQ(v->Steuerung().ModulDialog() != nullptr, f.dialogBleibt);
    seite.reset();
    Schliesse(v->GetDocument());
  }
}

TEST_F(AnsichtImRechenfenster, WithoutAMasterDialogTheCloseMessageChangesNothing) {
  MitStandIns(false);
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  Befehl(*v, qkcmd::ID_SAUGER);
  ASSERT_NE(m_pHalter, nullptr);
  m_protokoll.zeilen.clear();
  for (long code : {QUARN_SCHLIESSEN_ALLE, QUARN_SCHLIESSEN_NEU_OEFFNEN, QUARN_SCHLIESSEN_SPEICHERN, 101L})
    ASSERT_TRUE(m_pHalter->Fenster()->SchliesseMit(1, code));
  guitest::Verarbeite();
  guitest::Verarbeite();
  EXPECT_TRUE(m_protokoll.zeilen.empty());
  EXPECT_EQ(v->Steuerung().ModulDialog(), m_pHalter);
}

// --- pane keys --------------------------------------------------------------------------------------

TEST_F(AnsichtImRechenfenster, F6AndShiftF6MoveTheFocusBetweenThePanesOfTheActiveWindow) {
  CMainFrame* frame = app_->MainFrame();
  wxAcceleratorTable* tasten = frame->GetAcceleratorTable();
  ASSERT_NE(tasten, nullptr);
  wxKeyEvent f6(wxEVT_KEY_DOWN);
  f6.m_keyCode = WXK_F6;
  EXPECT_EQ(tasten->GetCommand(f6), WxCommandId(qkid::ID_NEXT_PANE));
  f6.m_shiftDown = true;
  EXPECT_EQ(tasten->GetCommand(f6), WxCommandId(qkid::ID_PREV_PANE));
  // Without a calculation window the keys do nothing.
  Befehl(*frame, qkid::ID_NEXT_PANE);

  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  auto* kind = dynamic_cast<CSplitterFrame*>(v->GetParent()->GetParent());
  ASSERT_NE(kind, nullptr);
  ASSERT_EQ(frame->GetActiveChild(), kind);
  EXPECT_EQ(kind->AktiverBereich(), 1) << "the main view is the active pane of a new window";
  struct Schritt {
    int befehl;
    int bereich;
  };
  const Schritt schritte[] = {
      {qkid::ID_NEXT_PANE, 0}, {qkid::ID_NEXT_PANE, 1}, {qkid::ID_PREV_PANE, 0}, {qkid::ID_PREV_PANE, 1}};
  wxWindow* const bereiche[] = {kind->HtmlBereich(), kind->HauptAnsicht()};
  for (const Schritt& s : schritte) {
    Befehl(*frame, s.befehl);
    guitest::Verarbeite();
    EXPECT_EQ(kind->AktiverBereich(), s.bereich) << s.befehl;
    // Where the toolkit reports the focus, it is in the chosen pane.
    if (wxWindow* fokus = wxWindow::FindFocus()) {
      bool drin = false;
      for (wxWindow* w = fokus; w != nullptr && !drin; w = w->GetParent()) drin = w == bereiche[s.bereich];
      EXPECT_TRUE(drin) << s.befehl;
    }
  }

  // The keys themselves, typed on the keyboard while the main view holds the focus (where the X
  // server gives the window the focus at all).
  app_->MainFrame()->Raise();
  v->SetFocus();
  if (!guitest::WarteBis([&] { return wxWindow::FindFocus() == v; }, std::chrono::milliseconds(2000))) return;
  wxUIActionSimulator tastatur;
  tastatur.MouseMove(v->ClientToScreen(wxPoint(5, 5)));
  guitest::Verarbeite();
  tastatur.Char(WXK_F6);
  EXPECT_TRUE(guitest::WarteBis([&] { return kind->AktiverBereich() == 0; })) << "F6";
  tastatur.Char(WXK_F6, wxMOD_SHIFT);
  EXPECT_TRUE(guitest::WarteBis([&] { return kind->AktiverBereich() == 1; })) << "Shift+F6";
  // The pointer leaves the windows, so no later window of this run finds it resting on itself.
  const wxSize schirm = wxGetDisplaySize();
  tastatur.MouseMove(schirm.GetWidth() - 1, schirm.GetHeight() - 1);
  guitest::Verarbeite();
}

// --- idle text ------------------------------------------------------------------------------------------

TEST_F(AnsichtImRechenfenster, TheIdleTextInvitesToPressF1OnlyWhileAHelpBookIsInstalled) {
  const std::string bereit = "Bereit";
  const std::string hilfeHinweis = "Drücken Sie F1, um Hilfe zu erhalten.";
  EXPECT_EQ(std::string(app_->MainFrame()->GetStatusBar()->GetStatusText(0).utf8_str()), bereit);
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  const auto neben = PunktNeben(*v);
  const auto auf = PunktAufElement(*v);
  ASSERT_TRUE(neben && auf);
  struct Fall {
    const char* name;
    bool buch;
    int hilfe;  // [Global] "Hilfe"
    std::string erwartet;
  };
  const Fall faelle[] = {
      {"no book", false, 1, bereit}, {"a book", true, 1, hilfeHinweis}, {"a book, help switched off", true, 0, bereit}};
  MitEingabeseiten seiten;  // an element's prompt invites its input page
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove(CZenthorGuiApp::HilfeBuch());
    if (f.buch) apptest::WriteAll(CZenthorGuiApp::HilfeBuch(), "ein Hilfebuch");
    plat::WriteProfileInt("Global", "Hilfe", f.hilfe);
    EXPECT_EQ(hilfe::LeerlaufPrompt(), f.erwartet);
    // On an element the prompt names it; beside it the idle text comes back, also in the status bar.
    wxMouseEvent bewegung(wxEVT_MOTION);
    bewegung.SetPosition(*auf);
    v->OnMotion(bewegung);
    EXPECT_NE(v->GetPrompt(), f.erwartet);
    bewegung.SetPosition(*neben);
    v->OnMotion(bewegung);
    EXPECT_EQ(v->GetPrompt(), f.erwartet);
    EXPECT_EQ(std::string(app_->MainFrame()->GetStatusBar()->GetStatusText(0).utf8_str()), f.erwartet);
  }
}

// --- internal values -------------------------------------------------------------------------------------

TEST_F(AnsichtImRechenfenster, ARightClickOnAnElementShowsTheCalculationsInternalValues) {
  // The table's template "tabelle.rtf" is read from the data folder: a copy of the build's data
  // folder, which holds the template beside the tables.
  const std::string daten = prog_ + "/daten";
  std::filesystem::copy(std::string(QK_PROGRAM_DIR) + "/daten", daten,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(std::filesystem::exists(daten + "/tabelle.rtf"));
  plat::WriteProfileString("Datenbank", "Pfad", daten.c_str());
  ResetDataPathCache();
  for (const std::string& pfad : {beispiel_, mehrfach_}) {
    SCOPED_TRACE(pfad);
    CZenthorView* v = Oeffne(pfad);
    ASSERT_NE(v, nullptr);
    CZenthorDoc& doc = v->GetDocument();
    const auto auf = PunktAufElement(*v);
    const auto neben = PunktNeben(*v);
    ASSERT_TRUE(auf && neben);
    const std::optional<CInternaInhalt> tabelle = InternaFuerDokument(doc);
    ASSERT_TRUE(tabelle.has_value());
    ASSERT_FALSE(tabelle->text.empty());

    std::string gezeigt, titel;
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      // The internal values: dialog 519 with its rich text control 1429.
      auto* editor = dynamic_cast<wxRichTextCtrl*>(d.FindWindow(1429));
      if (d.GetName() != "519" || editor == nullptr) return static_cast<int>(wxID_CANCEL);
      gezeigt = std::string(editor->GetValue().utf8_str());
      titel = std::string(d.GetTitle().utf8_str());
      return static_cast<int>(wxID_OK);
    });
    wxMouseEvent klick(wxEVT_RIGHT_UP);
    klick.SetPosition(*neben);
    v->OnRightUp(klick);
    EXPECT_EQ(antwort.Anzahl(), 0) << "a right click beside every element opens nothing";
    EXPECT_TRUE(klick.GetSkipped());

    klick.SetPosition(*auf);
    v->OnRightUp(klick);
    ASSERT_EQ(antwort.Anzahl(), 1);
    EXPECT_EQ(titel, "Interne Werte");
    // Every line of the table is shown, in order.
    std::istringstream zeilen(tabelle->text);
    std::size_t ab = 0;
    int gezaehlt = 0;
    for (std::string zeile; std::getline(zeilen, zeile);) {
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      if (zeile.find_first_not_of(" \t") == std::string::npos) continue;
      const std::size_t bei = gezeigt.find(zeile, ab);
      ASSERT_NE(bei, std::string::npos) << "missing: " << zeile;
      ab = bei + zeile.size();
      ++gezaehlt;
    }
    EXPECT_GT(gezaehlt, 10);

    // Without results there is no table: nothing opens.
    doc.m_bBerechnet = 0;
    doc.SetBerechnet(0);
    v->OnRightUp(klick);
    EXPECT_EQ(antwort.Anzahl(), 1);
    Schliesse(doc);
  }
}

// --- report set-up ----------------------------------------------------------------------------------------

TEST_F(AnsichtImRechenfenster, WithTheDesignerSwitchedOnItListsTheJobsVariablesAndFieldsWithTheirSamples) {
  plat::WriteProfileInt("LuL", "Designer", 1);
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  std::vector<std::string> liste;
  std::string titel;
  guitest::CMeldungsAntwort boxen;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    // The designer is dialog 5520; the preview follows it.
    if (d.GetName() != "5520") return static_cast<int>(wxID_CLOSE);
    titel = std::string(d.GetTitle().utf8_str());
    if (auto* namen = dynamic_cast<wxListBox*>(d.FindWindow(5526)))
      for (unsigned i = 0; i < namen->GetCount(); ++i) liste.push_back(std::string(namen->GetString(i).utf8_str()));
    return static_cast<int>(wxID_CANCEL);
  });
  std::string vorher;
  ASSERT_TRUE(plat::ReadFile(ZntFormularPfad(false), vorher));
  EXPECT_EQ(v->Drucke(ID_SEITENANSICHT), 0);
  EXPECT_TRUE(boxen.Meldungen().empty()) << boxen.Meldungen().front().text;
  ASSERT_EQ(antwort.Anzahl(), 2) << "the designer, then the preview";
  EXPECT_EQ(titel, "Designer");
  auto steht = [&](const std::string& zeile) { return std::find(liste.begin(), liste.end(), zeile) != liste.end(); };
  // The job's own variables with what they hold, and its table fields with their names as samples.
  for (const char* zeile : {"FormArt = 0", "FktNW = 0", "Bemerk = 1", "SkizzeMETA = (Bild)",
                            "[Feld] Bezeichnung = Bezeichnung", "[Feld] Wert1 = Wert1", "[Feld] InfoFlag = 1"})
    EXPECT_TRUE(steht(zeile)) << zeile;
  const std::string projekt = v->GetDocument().m_Projekt.m_Nummer.m_strWert;
  ASSERT_FALSE(projekt.empty());
  EXPECT_TRUE(steht("PrNr = " + projekt)) << "the project number stands as its sample";
  std::string nachher;
  ASSERT_TRUE(plat::ReadFile(ZntFormularPfad(false), nachher));
  EXPECT_EQ(nachher, vorher) << "leaving the designer without saving keeps the form";
}

TEST_F(AnsichtImRechenfenster, PrintExportOffersTheJobsDefaultTargetRtf) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  std::optional<rep::Target> vorgewaehlt;
  bool dateiOffen = false, druckerOffen = true;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    auto* optionen = dynamic_cast<CDruckOptionen*>(&d);
    if (optionen == nullptr) return static_cast<int>(wxID_CANCEL);
    vorgewaehlt = optionen->GewaehltesZiel();
    dateiOffen = optionen->FindWindow(CDruckOptionen::ID_DATEI)->IsEnabled();
    druckerOffen = optionen->FindWindow(CDruckOptionen::ID_DRUCKER)->IsEnabled();
    return static_cast<int>(wxID_CANCEL);
  });
  EXPECT_EQ(v->Drucke(ID_DRUCKEN_EXPORT), 0);
  ASSERT_EQ(antwort.Anzahl(), 1);
  ASSERT_TRUE(vorgewaehlt.has_value());
  EXPECT_EQ(*vorgewaehlt, rep::Target::Rtf);
  EXPECT_TRUE(dateiOffen);
  EXPECT_FALSE(druckerOffen);
}

}  // namespace
