// The windows of a calculation document: the status window of a run, the report's preview and
// print options, and the main view's keys, clicks and hover prompt, on both bundled samples.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/mdi.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/module.h"
#include "calc/results.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "exchange/report_print_job.h"
#include "foundation/quarn_base.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "shell/core/navigator_drawing.h"
#include "shell/core/value_balloon.h"
#include "shell/ui/calculation_windows.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/main_view.h"
#include "shell/ui/report_windows.h"
#include "shell/ui/result_pane.h"
#include "shell/ui/run_user_interface.h"
#include "shell/ui/sketch_bar.h"
#include "shell/ui/splitter_frame.h"
#include "shell/ui/status_window.h"
#include "shell_gui_fixture.h"
#include "uilib/command_ids.h"

namespace {

// Records the program commands (menu events) that reach any handler while it lives.
class BefehlsRekorder : public wxEventFilter {
 public:
  // The filter list is global to wxWidgets and holds a bare pointer, so the destructor must take
  // this object out again before it goes away.
  BefehlsRekorder() { wxEvtHandler::AddFilter(this); }
  ~BefehlsRekorder() override { wxEvtHandler::RemoveFilter(this); }
  // Looks at each event before its handlers do. Event_Skip lets normal handling go on, so
  // recording does not change what a command does.
  int FilterEvent(wxEvent& e) override {
    if (e.GetEventType() == wxEVT_MENU && ProgramCommandId(e.GetId()) > 0)
      befehle.push_back(ProgramCommandId(e.GetId()));
    return Event_Skip;
  }
  // The command numbers in the order they came, already turned back from wxWidgets ids into
  // program ids.
  std::vector<int> befehle;
};

// Base of the tests below: the running application of ShellGuiTest, the calculation windows
// registered on it, the main frame's sketch bar and the path of the multiple sample. The windows
// are made after the base SetUp, which provides app_, and released before the base TearDown.
class Rechenfenster : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    leiste_ = app_->MainFrame()->Skizzenleiste();
    ASSERT_NE(leiste_, nullptr) << "the main frame makes the sketch bar";
    // The tests open a copy in the program folder of the test. copy_file throws if the target
    // already exists, so the folder must not hold one yet.
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", prog_ + "/BeispielMehrfach.JX3");
    mehrfach_ = prog_ + "/BeispielMehrfach.JX3";
  }
  void TearDown() override {
    // Released first because the object was built on a reference to the application that the base
    // class takes down.
    fenster_.reset();
    ShellGuiTest::TearDown();
  }

  CZenthorView* Oeffne(const std::string& pfad) { return OeffneAnsicht(pfad); }

  // Not owned: the bar is a child of the main frame.
  CdlgSkizzeBar* leiste_ = nullptr;
  std::unique_ptr<CRechenfenster> fenster_;
  std::string mehrfach_;
};

// --- status window ---------------------------------------------------------------------------------

TEST_F(Rechenfenster, MultipleSampleRunShowsTheSmallStatusWindowWithTheConfiguredRange) {
  // Written before the run starts, because the range of the status window is expected to follow
  // this setting.
  plat::WriteProfileInt("Global", "MaxIteration", 50);
  CZenthorView* v = Oeffne(mehrfach_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  ASSERT_TRUE(doc.IsMehrfach());
  // Both marks are cleared so that the document counts as uncalculated and the run really takes
  // place.
  doc.m_bBerechnet = 0;
  doc.SetBerechnet(0);
  int vorlage = 0, bereich = 0, gauge = 0;
  // The run calls this function while it works, which is when the status window exists. The values
  // are therefore copied out here and compared after the run. The test for 0 keeps the first
  // window seen.
  auto alt = CModul::SetNachrichtenPumpe([&] {
    if (CDlgBStatusMF* f = GetAktivesStatusFenster(); f != nullptr && vorlage == 0) {
      vorlage = f->GetVorlage();
      bereich = f->GetBereich();
      gauge = XRCCTRL(*f, "1723", wxGauge)->GetRange();
    }
  });
  doc.OnBerechnung();
  // The previous pump goes back in at once, as the lambda refers to local variables of this test.
  CModul::SetNachrichtenPumpe(alt);
  EXPECT_EQ(vorlage, 355);
  EXPECT_EQ(bereich, 50);
  EXPECT_EQ(gauge, 50);
  EXPECT_NE(doc.GetBerechnet(), 0);
  EXPECT_EQ(GetAktivesStatusFenster(), nullptr) << "the window lives as long as the run";
}

// The program registers its run windows before it makes its main window; the status windows of
// later runs still belong to the main window (not to the document's view).
TEST_F(Rechenfenster, StatusWindowsBelongToAMainWindowMadeAfterTheRegistration) {
  CZenthorView* v = Oeffne(mehrfach_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  doc.m_bBerechnet = 0;
  doc.SetBerechnet(0);
  // Still null when the run interface is made below and filled in afterwards, which copies the
  // order of a program start.
  wxWindow* hauptfenster = nullptr;
  wxWindow* eltern = nullptr;
  {
    // The interface gets a function instead of a window. It captures the variable by reference, so
    // a call made during the run sees the main window assigned on the next line.
    CBerechnungsOberflaecheGui lauf([&hauptfenster] { return hauptfenster; }, *app_);
    hauptfenster = app_->MainFrame();
    auto alt = CModul::SetNachrichtenPumpe([&] {
      if (CDlgBStatusMF* f = GetAktivesStatusFenster(); f != nullptr && eltern == nullptr) eltern = f->GetParent();
    });
    doc.OnBerechnung();
    CModul::SetNachrichtenPumpe(alt);
  }
  ASSERT_NE(hauptfenster, nullptr);
  EXPECT_EQ(eltern, hauptfenster);
}

TEST_F(Rechenfenster, CancelStopsTheRunOfItsOwnDocumentWhileAnotherWindowIsActive) {
  CZenthorView* eins = Oeffne(mehrfach_);
  CZenthorView* zwei = Oeffne(beispiel_);
  ASSERT_NE(eins, nullptr);
  ASSERT_NE(zwei, nullptr);
  CZenthorDoc& laufend = eins->GetDocument();
  CZenthorDoc& andere = zwei->GetDocument();
  laufend.m_bBerechnet = 0;
  laufend.SetBerechnet(0);
  // Kept to show afterwards that the cancel did not touch the other document.
  const int andereVorher = andere.GetBerechnet();
  bool geklickt = false;
  auto alt = CModul::SetNachrichtenPumpe([&] {
    CDlgBStatusMF* f = GetAktivesStatusFenster();
    // The pump is called repeatedly, and the click must happen once, as soon as a window is there.
    if (f == nullptr || geklickt) return;
    geklickt = true;
    // The other calculation window is the active one when the user clicks cancel.
    app_->SetCurrentDocument(&andere);
    // A button event made by hand and given straight to the handler, so no real mouse input is
    // needed.
    wxCommandEvent klick(wxEVT_BUTTON, wxID_CANCEL);
    f->OnCancel(klick);
  });
  laufend.OnBerechnung();
  CModul::SetNachrichtenPumpe(alt);
  ASSERT_TRUE(geklickt);
  // Still 0 because the run did not reach its end.
  EXPECT_EQ(laufend.GetBerechnet(), 0) << "the run of the window's document was stopped";
  EXPECT_EQ(andere.GetBerechnet(), andereVorher);
  EXPECT_EQ(andere.m_nAbbruch, 0);
  EXPECT_EQ(laufend.m_nAbbruch, 0) << "the stop ends with the run it stopped";
}

TEST_F(Rechenfenster, SeriesLinesWriteTheCrossSectionInMetresWithAPointLikeTheTable) {
  CZenthorDoc doc;
  CStatusFensterAnbindung anbindung(376, doc, nullptr, app_->MainFrame());
  ASSERT_NE(anbindung.Fenster(), nullptr);
  // With this switch off the window does not wait for a click after a line; here nobody would give
  // one.
  XRCCTRL(*anbindung.Fenster(), "1496", wxCheckBox)->SetValue(false);
  // Before the run has a result: the cross-section and the verdict.
  anbindung.AddQuerschnittLine(0, 0.18, 0.0, 0.0, false);
  // With a result: its line, as the cross-section table shows it.
  doc.m_SKopf.m_pErgebnisMF = std::make_unique<CErgebnis_MF>(2, 2);
  CErgebnis_MF& mf = *doc.m_SKopf.m_pErgebnisMF;
  mf.QForm = 2;
  mf.Seite1 = 0.2;
  mf.Seite2 = 0.3;
  anbindung.AddQuerschnittLine(2, 0.0, 0.2, 0.3, false);
  auto* liste = XRCCTRL(*anbindung.Fenster(), "1495", wxListBox);
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->GetCount(), 2u);
  EXPECT_EQ(liste->GetString(0).utf8_string(), "rund : 0.180 m    - ");
  EXPECT_EQ(liste->GetString(1).utf8_string(), mf.GetReserveText());
  // rfind with start position 0 can match at the very beginning and nowhere else, which makes it a
  // test for a prefix. The verdict after the P is left open.
  EXPECT_EQ(liste->GetString(1).utf8_string().rfind("rechteckig : 0.200 x 0.300 m    P ", 0), 0u);
}

// Goes through the waiting state in order. A line added while the switch is on makes the window
// wait and shows the button 1498; OnWeiter ends the wait, and so does OnCancel, which also marks
// the series as cancelled in the document.
TEST_F(Rechenfenster, SeriesWindowWaitsAfterACrossSectionUntilWeiterOrCancel) {
  CZenthorDoc doc;
  CDlgBStatusMF* f = new CDlgBStatusMF(nullptr, &doc);
  ASSERT_TRUE(f->Create(376, app_->MainFrame()));
  EXPECT_TRUE(XRCCTRL(*f, "1496", wxCheckBox)->GetValue());
  EXPECT_FALSE(f->FindWindow(1498)->IsShown());
  f->AddQuerschnittLine("0,200 m  P+ T+");
  EXPECT_TRUE(f->IstWartend());
  EXPECT_TRUE(f->FindWindow(1498)->IsShown());
  const int icon = f->GetIconIndex();
  f->Tick();
  EXPECT_EQ(f->GetIconIndex(), icon) << "the icon stands still while the window waits";
  wxCommandEvent weiter(wxEVT_BUTTON, 1498);
  f->OnWeiter(weiter);
  EXPECT_FALSE(f->IstWartend());
  f->Tick();
  // Six icons take turns: after index 5 comes 0 again.
  EXPECT_EQ(f->GetIconIndex(), (icon + 1) % 6);
  // Cancel while waiting: the wait ends at once and the text says so.
  f->AddQuerschnittLine("0,250 m  P+ T-");
  ASSERT_TRUE(f->IstWartend());
  wxCommandEvent abbrechen(wxEVT_BUTTON, wxID_CANCEL);
  f->OnCancel(abbrechen);
  EXPECT_FALSE(f->IstWartend());
  // The window writes the cancel into the document it was made with, where the running series can
  // find it.
  EXPECT_EQ(doc.m_bReiheAbbrechen, 1);
  EXPECT_EQ(XRCCTRL(*f, "1397", wxStaticText)->GetLabel(), "Warte auf Abbruch...");
  // Once cancelled, later status texts of the run no longer replace the waiting message.
  f->ShowStatus("Druckbedingung");
  EXPECT_EQ(XRCCTRL(*f, "1397", wxStaticText)->GetLabel(), "Warte auf Abbruch...");
  // Without the waiting switch a line is only listed.
  XRCCTRL(*f, "1496", wxCheckBox)->SetValue(false);
  f->Hide();
  f->Destroy();
  // Pending events are handled while doc, declared in this function, still exists, because the
  // window holds a pointer to it.
  guitest::Verarbeite();
}

TEST_F(Rechenfenster, CalculateCommandsAreDroppedWhileARunPumpsEvents) {
  CZenthorView* eins = Oeffne(mehrfach_);
  CZenthorView* zwei = Oeffne(beispiel_);
  ASSERT_NE(eins, nullptr);
  ASSERT_NE(zwei, nullptr);
  CZenthorDoc& laufend = eins->GetDocument();
  laufend.m_bBerechnet = 0;
  laufend.SetBerechnet(0);
  // A handler where the calculate command would start the other document's run.
  int angekommen = 0;
  // Bound handlers are asked before those of an event table, and this one does not skip the event.
  // It therefore counts the command without starting the second calculation.
  zwei->Bind(
      wxEVT_MENU, [&](wxCommandEvent&) { ++angekommen; }, WxCommandId(qkcmd::ID_BERECHNEN));
  bool gesendet = false;
  auto alt = CModul::SetNachrichtenPumpe([&] {
    if (gesendet) return;
    // Set before the event is sent, so that a further call of the pump during its handling does
    // not send another.
    gesendet = true;
    wxCommandEvent befehl(wxEVT_MENU, WxCommandId(qkcmd::ID_BERECHNEN));
    zwei->ProcessWindowEvent(befehl);
  });
  laufend.OnBerechnung();
  CModul::SetNachrichtenPumpe(alt);
  ASSERT_TRUE(gesendet);
  EXPECT_EQ(angekommen, 0) << "a calculate command reached a window while a run was pumping events";
  // The counter-check: the same command now arrives, so the 0 above came from the run and not from
  // a handler that never works.
  wxCommandEvent danach(wxEVT_MENU, WxCommandId(qkcmd::ID_BERECHNEN));
  zwei->ProcessWindowEvent(danach);
  EXPECT_EQ(angekommen, 1) << "after the run the command works again";
}

// --- report windows ----------------------------------------------------------------------------------

TEST_F(Rechenfenster, PreviewCommandShowsThePagesOfTheReport) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  int seiten = -1, gezeigt = -1;
  bool emailAngeboten = true;
  wxRect groesse;
  // The lambda takes the place of the user: it gets the dialog that Drucke opens, and its return
  // value is the dialog's answer.
  guitest::CDialogAntwort antwort([&](wxDialog& dlg) {
    auto* vorschau = dynamic_cast<CBerichtVorschau*>(&dlg);
    // Another dialog is cancelled; seiten then stays at -1 and the checks below fail.
    if (vorschau == nullptr) return wxID_CANCEL;
    seiten = vorschau->GetSeitenzahl();
    // Asks for a page past the end. Pages count from 0, so with 4 pages the request is for page 9
    // and page 3 is shown.
    vorschau->ZeigeSeite(seiten + 5);
    gezeigt = vorschau->GetSeite();
    emailAngeboten = vorschau->FindWindow(CBerichtVorschau::ID_EMAIL) != nullptr;
    groesse = vorschau->GetRect();
    return wxID_CLOSE;
  });
  EXPECT_EQ(v->Drucke(hauptansicht::ID_SEITENANSICHT), 0);
  // The preview takes most of the screen and stays on it (also on a screen of 800 x 600).
  const wxRect schirm = wxGetClientDisplayRect();
  EXPECT_TRUE(schirm.Contains(groesse)) << groesse.width << " x " << groesse.height;
  // Eight tenths of the usable screen: at a width of 800 the preview must be at least 640 wide.
  EXPECT_GE(groesse.width, schirm.width * 8 / 10);
  EXPECT_GE(groesse.height, schirm.height * 8 / 10);
  EXPECT_EQ(antwort.Anzahl(), 1);
  // The same report exported: its page count is the preview's.
  const std::string pdf = prog_ + "/vergleich.pdf";
  CZntPrint druck;
  // A second print job, independent of the preview, so that its page count is a real comparison.
  ASSERT_EQ(druck.Print(CZntPrint::MODUS_EXPORT, v->GetDocument(), "PDF", pdf, ""), 0) << druck.LetzterFehler();
  EXPECT_GT(seiten, 0);
  EXPECT_EQ(seiten, druck.Seitenzahl());
  EXPECT_EQ(gezeigt, seiten - 1) << "page turning stops at the last page";
  EXPECT_FALSE(emailAngeboten) << "the report's print job prohibits sending from the preview";
}

// Fills in the options dialog as a user would, with the target, file name and folder, and confirms
// it. The command must then write the file without a further dialog, which the count of one answer
// shows.
TEST_F(Rechenfenster, PdfChosenInTheOptionsDialogWritesTheFile) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  const std::string ordner = prog_ + "/export";
  std::filesystem::create_directories(ordner);
  guitest::CDialogAntwort antwort([&](wxDialog& dlg) {
    auto* optionen = dynamic_cast<CDruckOptionen*>(&dlg);
    if (optionen == nullptr) return wxID_CANCEL;
    optionen->WaehleZiel(plat::report::Target::Pdf);
    static_cast<wxTextCtrl*>(optionen->FindWindow(CDruckOptionen::ID_DATEI))->SetValue("Bericht.pdf");
    static_cast<wxTextCtrl*>(optionen->FindWindow(CDruckOptionen::ID_ORDNER))->SetValue(ordner);
    return wxID_OK;
  });
  EXPECT_EQ(v->Drucke(hauptansicht::ID_DRUCKEN_EXPORT), 0);
  EXPECT_EQ(antwort.Anzahl(), 1);
  ASSERT_TRUE(std::filesystem::exists(ordner + "/Bericht.pdf"));
  // Size and signature together show that a document with content was written and not just an
  // empty file.
  EXPECT_GT(std::filesystem::file_size(ordner + "/Bericht.pdf"), 1000u);
  EXPECT_EQ(apptest::ReadAll(ordner + "/Bericht.pdf").substr(0, 5), "%PDF-");
}

TEST_F(Rechenfenster, CancelledOptionsDialogWritesNothing) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  guitest::CDialogAntwort antwort([&](wxDialog&) { return wxID_CANCEL; });
  // Cancelling is not an error: the result is 0, as after a successful job.
  EXPECT_EQ(v->Drucke(hauptansicht::ID_DRUCKEN_EXPORT), 0);
  EXPECT_EQ(antwort.Anzahl(), 1);
  for (const auto& e : std::filesystem::directory_iterator(prog_)) EXPECT_NE(e.path().extension(), ".pdf") << e.path();
}

// The print commands as the windows send them: the tool bar's print button through the main frame,
// the print-export command and the shell's direct print through the document window. No print
// server is reachable here, so a job that goes to the printer ends in one error message.
TEST_F(Rechenfenster, PrintCommandsFromTheWindowsReachTheJobAndFailCleanlyWithoutAPrintServer) {
  // A path inside the test folder where no server listens, so that a job sent to the printer is
  // bound to fail.
  plat::report::SetPrintServer(prog_ + "/kein-druckserver.sock");
  // Puts the default server back when the test is left, also when an ASSERT returns early.
  struct ServerZurueck {
    ~ServerZurueck() { plat::report::SetPrintServer(""); }
  } zurueck;
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  // The view sits in a splitter and the splitter in the document window, hence two steps up.
  wxWindow* kind = v->GetParent()->GetParent();
  if (auto* mdi = dynamic_cast<wxMDIChildFrame*>(kind)) mdi->Activate();
  guitest::Verarbeite();

  struct Fall {
    const char* name;
    int befehl;
    bool ueberHauptfenster;
    bool ungerechnet;  // the document is changed (uncalculated) before the command
    bool optionen;     // the print-options dialog comes first; the test chooses the printer there
  };
  const Fall faelle[] = {
      {"tool bar print", qkcmd::ID_DRUCKEN, true, false, false},
      {"direct print", qkid::ID_FILE_PRINT_DIRECT, false, false, false},
      {"direct print of a changed document", qkid::ID_FILE_PRINT_DIRECT, false, true, false},
      {"print-export", qkcmd::ID_DRUCKEN_EXPORT, false, false, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Setting the modified flag discards the calculated state. The command must then calculate by
    // itself before it prints.
    if (f.ungerechnet) {
      doc.SetModifiedFlag(true);
      ASSERT_EQ(doc.GetBerechnet(), 0);
    }
    int dialoge = 0;
    // Made anew for each case, like the message recorder below, so the counts belong to one
    // command.
    guitest::CDialogAntwort antwort([&](wxDialog& dlg) {
      ++dialoge;
      auto* optionen = dynamic_cast<CDruckOptionen*>(&dlg);
      // A dialog other than the options is still counted, so an unexpected one shows up in the
      // comparison below.
      if (optionen == nullptr) return wxID_CANCEL;
      optionen->WaehleZiel(plat::report::Target::Printer);
      return wxID_OK;
    });
    guitest::CMeldungsAntwort boxen;
    // The tool bar command goes to the main frame, the others to the document window. The cast
    // gives both branches one pointer type.
    wxWindow* ziel = f.ueberHauptfenster ? static_cast<wxWindow*>(app_->MainFrame()) : kind;
    wxCommandEvent befehl(wxEVT_MENU, WxCommandId(f.befehl));
    befehl.SetEventObject(ziel);
    ziel->ProcessWindowEvent(befehl);
    guitest::Verarbeite();
    EXPECT_EQ(dialoge, f.optionen ? 1 : 0);
    EXPECT_NE(doc.GetBerechnet(), 0) << "a document is calculated before it is printed";
    // An ASSERT, because the next line reads the first message and needs it to exist.
    ASSERT_EQ(boxen.Meldungen().size(), 1u) << "the failed hand-over to the printer is reported once";
    EXPECT_FALSE(boxen.Meldungen()[0].text.empty());
  }
}

// --- main view ---------------------------------------------------------------------------------------

TEST_F(Rechenfenster, LetterKeysPostTheirCommandsAndRefusedKeysPassOn) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  struct Fall {
    int taste;
    int befehl;  // 0: nothing posted, the key goes on
    std::uint32_t anordnung;
    int nebenluft;
  } faelle[] = {
      {'A', qkcmd::ID_AUFBAU, 0x10000000u, 0},
      {'G', qkcmd::ID_GRUNDDATEN, 0x10000000u, 0},
      {'W', qkcmd::ID_WAERMEERZEUGER, 0x10000000u, 0},
      {'K', qkcmd::ID_SCHORNSTEINKOPF, 0x10000000u, 0},
      {'T', qkcmd::ID_SCHORNSTEIN, 0x10000000u, 0},
      {'I', qkcmd::ID_VERBINDUNGSSTUECK, 0x10000000u, 0},
      {'L', 0, 0x10000000u, 0},
      {'L', qkcmd::ID_NEBENLUFT, 0x10000000u, 1},
      {'M', qkcmd::ID_AUFSTELLRAUM, 0x10000000u, 0},
      {'M', 0, 0x10010000u, 0},
      {'M', 0, 0x10000030u, 0},
      {'X', 0, 0x10000000u, 0},
  };
  for (const Fall& f : faelle) {
    doc.m_AufBau.SetAnordnung(f.anordnung);
    doc.m_AufBau.m_Nebenluft.m_nWert = static_cast<std::int16_t>(f.nebenluft);
    // A new recorder for each row, so that its list starts empty.
    BefehlsRekorder rekorder;
    wxKeyEvent taste(wxEVT_KEY_DOWN);
    taste.m_keyCode = f.taste;
    taste.SetEventObject(v);
    // The handler is called directly, but it posts its command. The command reaches the recorder
    // when the pending events are handled on the next line.
    v->OnKeyDown(taste);
    guitest::Verarbeite();
    if (f.befehl == 0) {
      EXPECT_TRUE(rekorder.befehle.empty()) << char(f.taste);
      // A handler that skips an event hands it on; a key that was used must not be skipped, or it
      // would be handled twice.
      EXPECT_TRUE(taste.GetSkipped()) << char(f.taste) << ": a refused key goes to the framework";
    } else {
      ASSERT_FALSE(rekorder.befehle.empty()) << char(f.taste);
      EXPECT_EQ(rekorder.befehle.front(), f.befehl) << char(f.taste);
      EXPECT_FALSE(taste.GetSkipped()) << char(f.taste);
    }
  }
}

// The window point at the middle of a node's hit rectangle (single occupancy: y points up).
wxPoint Mitte(const CNavRect& r, const wxSize& g) {
  const double x = (r.left + r.right) / 2.0, y = (r.top + r.bottom) / 2.0;
  return wxPoint(static_cast<int>(x * g.GetWidth() / nav::kAusdehnung),
                 static_cast<int>(g.GetHeight() - y * g.GetHeight() / nav::kAusdehnung));
}

TEST_F(Rechenfenster, AClickOnEachElementOfTheSinglesSchematicPostsItsCommand) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  ASSERT_NE(doc.m_pNavigator, nullptr);
  // Pipe and collector share the command of the connecting piece. TYP_SAUGER is not in the map and
  // is handled where the expected command is chosen.
  const std::map<int, int> befehlVonTyp = {
      {CNavigate::TYP_WRZ, qkcmd::ID_WAERMEERZEUGER},        {CNavigate::TYP_NEBENLUFT, qkcmd::ID_NEBENLUFT},
      {CNavigate::TYP_SCHORN, qkcmd::ID_SCHORNSTEIN},        {CNavigate::TYP_ROHR, qkcmd::ID_VERBINDUNGSSTUECK},
      {CNavigate::TYP_SAMMLER, qkcmd::ID_VERBINDUNGSSTUECK}, {CNavigate::TYP_KOPF, qkcmd::ID_SCHORNSTEINKOPF},
      {CNavigate::TYP_WTAUSCHER, qkcmd::ID_WAERMETAUSCHER}};
  std::vector<const CNavigate*> knoten;
  // Nodes without a message or without a hit rectangle cannot be clicked and are left out. The
  // list holds pointers into the document's navigator, not copies.
  doc.m_pNavigator->FuerAlle([&](const CNavigate& k) {
    if (k.m_nNachricht != 0 && !k.m_rcHit.IstLeer()) knoten.push_back(&k);
  });
  ASSERT_GE(knoten.size(), 3u) << "heat generator, connecting piece and chimney at least";
  std::set<int> gesehen;
  for (const CNavigate* k : knoten) {
    const wxPoint p = Mitte(k->m_rcHit, v->GetClientSize());
    HauptansichtTreffer t;
    // Another element may lie over the middle of this one and take the click. The hit test decides
    // which one answers, and such nodes are passed over.
    if (!TreffeHauptansicht(doc, v->GetClientSize(), p, t) || t.bereich != k->m_rcHit) continue;  // overlapped
    BefehlsRekorder rekorder;
    wxMouseEvent klick(wxEVT_LEFT_DOWN);
    klick.SetPosition(p);
    v->OnLeftDown(klick);
    // The command does not have to arrive within the click handler itself, so the test waits up to
    // two seconds for it.
    guitest::WarteBis([&] { return !rekorder.befehle.empty(); }, std::chrono::milliseconds(2000));
    // The kind a click stands for can differ from the node's own kind, depending on whether
    // SaugerEingebaut reports one for the document.
    const int typ = nav::KlickTyp(*k, nav::SaugerEingebaut(doc));
    // at() throws for a kind that is not in the map, so a new clickable kind fails here instead of
    // passing unnoticed.
    const int erwartet = typ == CNavigate::TYP_SAUGER ? qkcmd::ID_SAUGER : befehlVonTyp.at(typ);
    ASSERT_FALSE(rekorder.befehle.empty()) << "kind " << typ;
    EXPECT_EQ(rekorder.befehle.back(), erwartet) << "kind " << typ;
    if (typ == CNavigate::TYP_SCHORN) {
      // Node numbers start at 1 and the document's current chimney at 0: a click on number 1
      // selects 0.
      EXPECT_EQ(doc.m_nAktSchorn, k->m_nNummer - 1);
    }
    gesehen.insert(typ);
  }
  // Overlapped nodes were skipped above, so these two lines make sure that the main elements were
  // really clicked.
  EXPECT_TRUE(gesehen.count(CNavigate::TYP_WRZ));
  EXPECT_TRUE(gesehen.count(CNavigate::TYP_SCHORN));
}

TEST_F(Rechenfenster, EveryMarkerOfTheMultipleSchematicIsFoundWithItsOccupancyAndPosition) {
  CZenthorView* v = Oeffne(mehrfach_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  const wxSize g = v->GetClientSize();
  const CNavigate& kopf = *doc.m_pNavigator;
  ASSERT_FALSE(kopf.m_lstMarker.empty());
  // Every element the window shows, found by walking its points, answers its marker's numbers.
  std::set<std::pair<int, std::intptr_t>> gefunden;
  // A grid of 4 pixels keeps the walk short and still meets each element that is at least 4 pixels
  // wide and high.
  for (int y = 2; y < g.GetHeight(); y += 4) {
    for (int x = 2; x < g.GetWidth(); x += 4) {
      HauptansichtTreffer t;
      if (!TreffeHauptansicht(doc, g, wxPoint(x, y), t)) continue;
      gefunden.insert({t.typ, t.parameter});
      // The rectangle that the hit test returns must contain the very point that was asked for.
      EXPECT_TRUE(ImBereich(doc, g, wxPoint(x, y), t.bereich)) << x << "," << y;
    }
  }
  int heatGenerators = 0;
  for (const CNavPosM& m : kopf.m_lstMarker) {
    if (m.m_nTyp != CNavigate::TYP_WRZ) continue;
    ++heatGenerators;
    // The parameter carries the occupancy in the low 16 bits and the position above them:
    // occupancy 2 at position 1 gives 2 + 65536 = 65538. The cast comes before the shift so that
    // it happens in the wider type.
    EXPECT_TRUE(gefunden.count({m.m_nTyp, m.m_nBelegung | (static_cast<std::intptr_t>(m.m_nPosition) << 16)}))
        << "heat generator " << m.m_nBelegung << "." << m.m_nPosition << " cannot be clicked";
  }
  // The number in the bundled sample; it also shows that the loop had markers to check.
  EXPECT_EQ(heatGenerators, 5);
}

TEST_F(Rechenfenster, HoverShowsThePromptWithItsIndexAndLeavingShowsTheHelpLine) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  const CNavigate* schorn = nullptr;
  doc.m_pNavigator->FuerAlle([&](const CNavigate& k) {
    // Keeps the first chimney node that has a hit rectangle.
    if (schorn == nullptr && k.m_nTyp == CNavigate::TYP_SCHORN && !k.m_rcHit.IstLeer()) schorn = &k;
  });
  ASSERT_NE(schorn, nullptr);
  wxMouseEvent bewegung(wxEVT_MOTION);
  bewegung.SetPosition(Mitte(schorn->m_rcHit, v->GetClientSize()));
  const wxPoint element = bewegung.GetPosition();
  {
    // Without input pages a click on the element opens nothing: no invitation to click.
    hauptansicht::CAnsichtsDienste ohne = hauptansicht::GetAnsichtsDienste();
    ohne.erzeugeMaster = nullptr;
    // The setter returns the services it replaces. They are put back at the end of the block, and
    // the EXPECT lines in between do not leave the test early.
    hauptansicht::CAnsichtsDienste vorher = hauptansicht::SetAnsichtsDienste(std::move(ohne));
    v->OnMotion(bewegung);
    EXPECT_TRUE(v->IstHover());
    EXPECT_EQ(v->GetPrompt(), "Bereit");
    hauptansicht::SetAnsichtsDienste(std::move(vorher));
  }
  // The windows register the input pages: the element invites a click.
  bewegung.SetPosition(wxPoint(2, 2));
  // The mouse goes to an empty corner first, so that the next move enters the element anew, now
  // with the input pages available.
  v->OnMotion(bewegung);
  bewegung.SetPosition(element);
  v->OnMotion(bewegung);
  EXPECT_TRUE(v->IstHover());
  EXPECT_EQ(v->GetPrompt(), nav::Prompt(*schorn, nav::SaugerEingebaut(doc)));
  // The prompt names the element by its index, so that several chimneys can be told apart.
  EXPECT_NE(v->GetPrompt().find(schorn->GetIndexText()), std::string::npos) << v->GetPrompt();
  bewegung.SetPosition(wxPoint(2, 2));
  v->OnMotion(bewegung);
  EXPECT_FALSE(v->IstHover());
  EXPECT_EQ(v->GetPrompt(), "Bereit") << "the idle text without a help book";
  EXPECT_FALSE(v->GetPrompt().empty());
}

TEST_F(Rechenfenster, RestingOnAnElementForThreeTicksShowsItsValueBalloonAndMovingOnHidesIt) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  const CNavigate* schorn = ErsterSchornstein(doc);
  ASSERT_NE(schorn, nullptr);
  // The lines the chimney section itself gives for the view's display mode.
  CWndWerteInfo erwartet;
  erwartet.SammleZeilen(*dynamic_cast<CQUARNBase*>(schorn->m_pModul), v->Steuerung().AnzeigeModus(),
                        CNavigate::TYP_SCHORN);
  ASSERT_FALSE(erwartet.m_Zeilen.empty());

  wxMouseEvent bewegung(wxEVT_MOTION);
  bewegung.SetPosition(Mitte(schorn->m_rcHit, v->GetClientSize()));
  v->OnMotion(bewegung);
  ASSERT_NE(v->WerteInfo(), nullptr);
  EXPECT_FALSE(v->WerteInfo()->m_bSichtbar) << "shown before the mouse rested";
  // This timer is not started. It is there to build the event, and OnTimer is called by hand, so
  // the test does not have to wait for real time.
  wxTimer uhr;
  wxTimerEvent takt(uhr);
  v->OnTimer(takt);
  v->OnTimer(takt);
  // Unless the view's own timer ticked in between, two ticks are not enough.
  if (v->GetTicks() == 2) {
    EXPECT_FALSE(v->WerteInfo()->m_bSichtbar);
  }
  // The third tick with the mouse at rest makes the balloon visible.
  v->OnTimer(takt);
  // Refers to the balloon owned by the view. It must not be used after the OnUpdate at the end of
  // the test, which removes the balloon.
  const CWndWerteInfo& ballon = *v->WerteInfo();
  EXPECT_TRUE(ballon.m_bSichtbar);
  ASSERT_EQ(ballon.m_Zeilen.size(), erwartet.m_Zeilen.size());
  for (std::size_t i = 0; i < ballon.m_Zeilen.size(); ++i) {
    EXPECT_EQ(ballon.m_Zeilen[i].label, erwartet.m_Zeilen[i].label) << i;
    EXPECT_EQ(ballon.m_Zeilen[i].wert, erwartet.m_Zeilen[i].wert) << i;
    EXPECT_EQ(ballon.m_Zeilen[i].einheit, erwartet.m_Zeilen[i].einheit) << i;
  }
  // Placed inside the view, beside the element it points at.
  EXPECT_GE(ballon.m_Rechteck.top, 0);
  EXPECT_GT(ballon.m_Rechteck.Width(), 0);
  EXPECT_GT(ballon.m_Rechteck.Height(), 0);
  v->ZeichneSofort();  // paints the overlay

  // Moving within the element keeps it; moving off every element hides it.
  v->OnMotion(bewegung);
  EXPECT_TRUE(v->WerteInfo()->m_bSichtbar);
  bewegung.SetPosition(wxPoint(2, 2));
  v->OnMotion(bewegung);
  EXPECT_FALSE(v->WerteInfo()->m_bSichtbar);
  // A view that kept the mouse captured would go on receiving the moves meant for other windows.
  EXPECT_FALSE(v->HasCapture());
  // Resting off the elements shows nothing.
  for (int i = 0; i < 4; ++i) v->OnTimer(takt);
  EXPECT_FALSE(v->WerteInfo()->m_bSichtbar);

  // New results make a new balloon on the next rest.
  v->OnUpdate(CZenthorView::kHintNeuZeichnen);
  // The old balloon is gone, not just hidden, so it cannot show values from before the update.
  EXPECT_EQ(v->WerteInfo(), nullptr);
}

TEST_F(Rechenfenster, RestingOnAHeatGeneratorOfTheMultipleSchematicShowsThatGeneratorsValues) {
  CZenthorView* v = Oeffne(mehrfach_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  const wxSize g = v->GetClientSize();
  // The first heat generator found by walking the window's points.
  wxPoint punkt;
  HauptansichtTreffer t;
  bool gefunden = false;
  // Both loop conditions test gefunden, so the walk ends at the first hit and t keeps that
  // generator.
  for (int y = 2; y < g.GetHeight() && !gefunden; y += 4)
    for (int x = 2; x < g.GetWidth() && !gefunden; x += 4)
      gefunden = TreffeHauptansicht(doc, g, wxPoint(x, y), t) && t.typ == CNavigate::TYP_WRZ;
  ASSERT_TRUE(gefunden);
  // Takes the parameter apart again: the low 16 bits are the occupancy, the rest is the position.
  const int belegung = int(t.parameter & 0xFFFF), position = int(t.parameter >> 16);
  CQUARNBase* modul = doc.FindModul(CNavigate::TYP_WRZ, belegung, position);
  ASSERT_NE(modul, nullptr);
  // The module the hit test names and the one found by its numbers must be the same object.
  EXPECT_EQ(t.modul, modul);
  CWndWerteInfo erwartet;
  erwartet.SammleZeilen(*modul, v->Steuerung().AnzeigeModus(), CNavigate::TYP_WRZ);
  ASSERT_FALSE(erwartet.m_Zeilen.empty());

  // Looks for a point that answers with the same kind and the same numbers; the mouse is placed
  // there.
  for (int y = 2; y < g.GetHeight(); y += 4)
    for (int x = 2; x < g.GetWidth(); x += 4) {
      HauptansichtTreffer u;
      if (TreffeHauptansicht(doc, g, wxPoint(x, y), u) && u.typ == t.typ && u.parameter == t.parameter) {
        punkt = wxPoint(x, y);
        // break leaves the inner loop alone; setting y to the height ends the outer one as well.
        y = g.GetHeight();
        break;
      }
    }
  wxMouseEvent bewegung(wxEVT_MOTION);
  bewegung.SetPosition(punkt);
  v->OnMotion(bewegung);
  wxTimer uhr;
  wxTimerEvent takt(uhr);
  // Three ticks are the rest a balloon needs.
  for (int i = 0; i < 3; ++i) v->OnTimer(takt);
  ASSERT_NE(v->WerteInfo(), nullptr);
  const CWndWerteInfo& ballon = *v->WerteInfo();
  EXPECT_TRUE(ballon.m_bSichtbar);
  ASSERT_EQ(ballon.m_Zeilen.size(), erwartet.m_Zeilen.size());
  for (std::size_t i = 0; i < ballon.m_Zeilen.size(); ++i)
    EXPECT_EQ(ballon.m_Zeilen[i].wert, erwartet.m_Zeilen[i].wert);
  // The balloon lies within the window's width and starts inside it.
  EXPECT_GE(ballon.m_Rechteck.top, 0);
  EXPECT_LT(ballon.m_Rechteck.left, g.GetWidth());
  EXPECT_GT(ballon.m_Rechteck.right, 0);
  bewegung.SetPosition(wxPoint(0, 0));
  v->OnMotion(bewegung);
  EXPECT_FALSE(ballon.m_bSichtbar);
}

TEST_F(Rechenfenster, TheResultPaneFollowsNoLink) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  // The document window lies two levels above the view and also holds the pane with the results.
  CSplitterFrame* rahmen = dynamic_cast<CSplitterFrame*>(v->GetParent()->GetParent());
  ASSERT_NE(rahmen, nullptr);
  auto* pane = dynamic_cast<CFunkView*>(rahmen->HtmlBereich());
  ASSERT_NE(pane, nullptr);
  pane->Aktualisiere();
  const wxString vorher = pane->ToText();
  // A page and a web address a row's link could name: neither is opened.
  const std::string ziel = prog_ + "/../fremd.html";
  // The file really exists, so a link that was followed would replace the pane's text. The stream
  // is a temporary and closes the file at the end of the statement.
  std::ofstream(ziel) << "<html><body>fremde Seite</body></html>";
  int gemeldet = 0;
  pane->Bind(wxEVT_HTML_LINK_CLICKED, [&](wxHtmlLinkEvent&) { ++gemeldet; });
  for (const std::string& adresse : {ziel, std::string("file://") + ziel, std::string("https://example.invalid/")}) {
    // OnLinkClicked is virtual in wxHtmlWindow, so the call through the base class still reaches
    // the pane's own version.
    static_cast<wxHtmlWindow*>(pane)->OnLinkClicked(wxHtmlLinkInfo(wxString::FromUTF8(adresse)));
    guitest::Verarbeite();
    EXPECT_TRUE(pane->GetOpenedPage().empty()) << adresse;
    EXPECT_EQ(pane->ToText(), vorher) << adresse;
  }
  // The link event is not raised either, so no handler outside the pane could open the address.
  EXPECT_EQ(gemeldet, 0);
  std::filesystem::remove(ziel);
}

TEST_F(Rechenfenster, CalculatingTheChangedSampleFillsSketchBarAndOneSetOfResultTables) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  CSplitterFrame* rahmen = dynamic_cast<CSplitterFrame*>(v->GetParent()->GetParent());
  ASSERT_NE(rahmen, nullptr);
  auto* pane = dynamic_cast<CFunkView*>(rahmen->HtmlBereich());
  ASSERT_NE(pane, nullptr);
  // Counts the opening table tags in a page. The search goes on one character after the last hit,
  // so none is counted twice.
  auto zaehle = [](const std::string& s) {
    int n = 0;
    for (std::size_t p = s.find("<table"); p != std::string::npos; p = s.find("<table", p + 1)) ++n;
    return n;
  };
  // The second round matters: results that were appended instead of replaced would double the
  // number of tables.
  for (int lauf = 0; lauf < 2; ++lauf) {
    doc.SetModifiedFlag(true);  // a change makes the document uncalculated
    ASSERT_EQ(doc.GetBerechnet(), 0);
    // Tells the view about the change; with an uncalculated document the sketch bar must be empty.
    v->OnUpdate(0);
    EXPECT_EQ(leiste_->GetAnzahl(), 0);
    doc.OnBerechnung();
    pane->Aktualisiere();
    ASSERT_NE(doc.GetBerechnet(), 0) << "run " << lauf;
    EXPECT_EQ(leiste_->GetAnzahl(), doc.m_SKopf.GetErgebnisAnzahl());
    EXPECT_EQ(leiste_->GetEintrag(0), "Skizze : Volllast/Einstellwert");
    EXPECT_EQ(leiste_->GetAuswahl(), 0);
    EXPECT_EQ(leiste_->GetStatusText(), doc.GetAnlagenText(3));
    std::string zeilen;
    doc.m_SKopf.GetInfoHtml(zeilen);
    // The reference comes from the document itself, so the test does not depend on how many tables
    // a result has.
    EXPECT_EQ(zaehle(pane->GetSeite()), zaehle(zeilen)) << "run " << lauf << ": one set of result tables";
  }
}

TEST_F(Rechenfenster, MainFrameCarriesTheSketchBarAndTheCalculateCommandFillsIt) {
  CMainFrame* haupt = app_->MainFrame();
  ASSERT_EQ(leiste_->GetParent(), haupt);
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Skizzenleiste(), leiste_) << "the view fills the frame's bar";

  // The bar spans the top of the client area; the document windows start below it.
  auto pruefeLage = [&](bool leisteDa) {
    haupt->Layout();
    const wxRect dokumente = haupt->GetClientWindow()->GetRect();
    const int breite = haupt->GetClientSize().GetWidth();
    EXPECT_EQ(dokumente.GetWidth(), breite);
    if (!leisteDa) {
      EXPECT_EQ(dokumente.GetTop(), 0);
      return;
    }
    const wxRect leiste = leiste_->GetRect();
    EXPECT_EQ(leiste.GetTop(), 0);
    EXPECT_GT(leiste.GetHeight(), 0);
    EXPECT_EQ(leiste.GetWidth(), breite);
    EXPECT_EQ(dokumente.GetTop(), leiste.GetBottom() + 1);
  };
  EXPECT_TRUE(leiste_->IsShown());
  pruefeLage(true);

  CZenthorDoc& doc = v->GetDocument();
  doc.SetModifiedFlag(true);  // a change makes the document uncalculated
  ASSERT_EQ(doc.GetBerechnet(), 0);
  v->OnUpdate(0);
  EXPECT_EQ(leiste_->GetAnzahl(), 0);
  // With no states to choose from, the list is disabled too.
  EXPECT_FALSE(leiste_->Liste()->IsEnabled());

  // The calculate command, routed from the document window to its document.
  wxWindow* kind = v->GetParent()->GetParent();
  wxCommandEvent berechnen(wxEVT_MENU, WxCommandId(qkcmd::ID_BERECHNEN));
  // Sent to the document window and not to the document, so the routing between them is tested as
  // well.
  kind->ProcessWindowEvent(berechnen);
  guitest::Verarbeite();
  ASSERT_NE(doc.GetBerechnet(), 0);
  EXPECT_EQ(leiste_->GetAnzahl(), doc.m_SKopf.GetErgebnisAnzahl());
  EXPECT_EQ(leiste_->GetEintrag(0), "Skizze : Volllast/Einstellwert");
  EXPECT_EQ(leiste_->GetAuswahl(), 0);
  EXPECT_TRUE(leiste_->Liste()->IsEnabled());
  EXPECT_EQ(leiste_->GetStatusText(), doc.GetAnlagenText(3));

  // Choosing another state in the bar reaches the active document's view through the frame.
  ASSERT_GE(leiste_->GetAnzahl(), 2);
  leiste_->SetAuswahl(1);
  // Setting a wxChoice from code sends no event, so the one a user's choice would cause is built
  // here, with the index in SetInt.
  wxCommandEvent auswahl(wxEVT_CHOICE, CdlgSkizzeBar::IDC_LISTE);
  auswahl.SetEventObject(leiste_->Liste());
  auswahl.SetInt(1);
  leiste_->Liste()->ProcessWindowEvent(auswahl);
  EXPECT_EQ(doc.m_nAuswahlAnsicht, 1);

  // The tool bar command hides and shows the sketch bar with the tool bar.
  for (const bool danach : {false, true}) {
    wxCommandEvent umschalten(wxEVT_MENU, WxCommandId(qkid::ID_VIEW_TOOLBAR));
    haupt->ProcessWindowEvent(umschalten);
    EXPECT_EQ(haupt->GetToolBar()->IsShown(), danach);
    EXPECT_EQ(leiste_->IsShown(), danach);
    pruefeLage(danach);
  }
}

// --- screenshots -------------------------------------------------------------------------------------

// Screenshots run as a test program of their own (label `screenshot`).
class ScreenshotRechenfenster : public Rechenfenster {};

// Paints the window and all its children now, so the screen holds their current picture.
void MaleAlles(wxWindow& w) {
  w.Refresh();
  w.Update();
  for (wxWindow* kind : w.GetChildren()) MaleAlles(*kind);
}

TEST_F(ScreenshotRechenfenster, MainFrameWithBothSamples) {
  for (const std::string& pfad : {beispiel_, mehrfach_}) {
    CZenthorView* v = Oeffne(pfad);
    ASSERT_NE(v, nullptr);
    app_->MainFrame()->SetSize(1200, 900);
    guitest::Verarbeite();
    v->ZeichneSofort();
    const std::string name = v->GetDocument().IsMehrfach() ? "main_frame_multiple" : "main_frame_single";
    // Brings the document window to the front of the main frame before the picture is taken.
    if (auto* kind = dynamic_cast<wxMDIChildFrame*>(v->GetParent()->GetParent())) kind->Activate();
    wxWindow* rahmen = wxGetTopLevelParent(v);
    // The picture is taken from the screen, so another window on top would be in it.
    rahmen->Raise();
    guitest::Verarbeite();
    MaleAlles(*rahmen);
    EXPECT_FALSE(guitest::Bildschirmfoto(*rahmen, name).empty());
    // A view that stayed blank would not pass this threshold.
    EXPECT_GT(guitest::Bildinhalt(guitest::FensterBild(*v)), 0.01) << name << ": the schematic is drawn";
    // The view's own picture, drawn off the screen through the same paint code.
    wxBitmap bild(v->GetClientSize().GetWidth(), v->GetClientSize().GetHeight(), 24);
    {
      // The device context lives in a block of its own because a bitmap must be released from it
      // before it is examined or saved.
      wxMemoryDC dc(bild);
      dc.SetBackground(wxBrush(wxColour(255, 255, 210)));
      dc.Clear();
      ZeichneHauptansicht(dc, v->GetDocument(), v->GetClientSize(), v->Steuerung().AnzeigeModus(), v);
    }
    EXPECT_GT(guitest::Bildinhalt(bild), 0.01) << name;
    const std::string ansicht = name == "main_frame_single" ? "main_view_single" : "main_view_multiple";
    EXPECT_TRUE(bild.SaveFile(std::string(QK_BINARY_DIR) + "/screenshots/" + ansicht + ".png", wxBITMAP_TYPE_PNG));
    // One document window at a time, so the next one is the one on the screen.
    app_->CloseDocument(&v->GetDocument());
    // The view and its document must not be used after the close above; the next round opens a new
    // view.
    guitest::Verarbeite();
  }
}

TEST_F(ScreenshotRechenfenster, PreviewAndPrintOptions) {
  CZenthorView* v = Oeffne(beispiel_);
  ASSERT_NE(v, nullptr);
  std::string vorschau, optionen;
  guitest::CDialogAntwort antwort([&](wxDialog& dlg) {
    // The dialog is shown without its modal loop for the picture, given a fixed size and hidden
    // again before the answer goes back.
    dlg.Show();
    dlg.SetSize(780, 580);
    guitest::Verarbeite();
    if (dynamic_cast<CBerichtVorschau*>(&dlg)) vorschau = guitest::Bildschirmfoto(dlg, "report_preview");
    if (dynamic_cast<CDruckOptionen*>(&dlg)) optionen = guitest::Bildschirmfoto(dlg, "print_options");
    dlg.Hide();
    // Cancel ends both commands after the picture, so nothing is printed or exported.
    return wxID_CANCEL;
  });
  v->Drucke(hauptansicht::ID_SEITENANSICHT);
  v->Drucke(hauptansicht::ID_DRUCKEN_EXPORT);
  EXPECT_FALSE(vorschau.empty());
  EXPECT_FALSE(optionen.empty());
}

TEST_F(ScreenshotRechenfenster, StatusWindows) {
  CZenthorDoc doc;
  // 355 is the small window of a single run, 376 the one of a series, with a list of
  // cross-sections.
  for (int vorlage : {355, 376}) {
    CDlgBStatusMF* f = new CDlgBStatusMF(nullptr, &doc);
    ASSERT_TRUE(f->Create(vorlage, app_->MainFrame()));
    f->ShowStatus("Druckbedingung: alle Feuerstätten mit Volllast");
    // Moves the progress display on, so that the picture shows a run under way.
    for (int i = 0; i < 120; ++i) f->StepProgress();
    if (vorlage == 376) {
      // Switched off so that the lines are listed one after the other without waiting for a click.
      XRCCTRL(*f, "1496", wxCheckBox)->SetValue(false);
      // The lines as a run writes them.
      CErgebnis_MF mf(2, 2);
      mf.QForm = 0;
      for (double d : {0.18, 0.2}) {
        // One result object serves both lines; its text is taken anew after each change of the
        // diameter.
        mf.Durchmesser = d;
        f->AddQuerschnittLine(mf.GetReserveText());
      }
    }
    guitest::Verarbeite();
    MaleAlles(*f);
    const std::string pfad = guitest::Bildschirmfoto(*f, "status_" + std::to_string(vorlage));
    EXPECT_FALSE(pfad.empty());
    EXPECT_GT(guitest::Bildinhalt(guitest::FensterBild(*f)), 0.0) << "the window shows something";
    f->Hide();
    // Removed before the next round, so that the windows do not cover each other on the screen.
    f->Destroy();
    guitest::Verarbeite();
  }
}

}  // namespace
