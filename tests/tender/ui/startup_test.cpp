// The start of the tender program with windows: the start screen, the start dialog and its
// choices, the modes that show neither, and the hidden main window of the portal mode.
#include <wx/dialog.h>
#include <wx/listbox.h>

#include <filesystem>
#include <fstream>

#include "tender/ui/start_dialog.h"
#include "tender/ui/start_screen.h"
#include "uilib/file_dialog.h"
#include "velk_gui_fixture.h"

namespace {

// Starts the program object with various command lines and checks which windows come up and what
// ends up in the document. Scoped handlers answer dialogs, message boxes and file dialogs, so they
// have to be in place before Starte and stay until the pending events have run. Where a test
// starts the program more than once, the old object is released and its events are processed
// before the next one is made. Tenders to be opened are first written by a separate CVELKDoc.
class VelkStart : public VelkGuiTest {};

TEST_F(VelkStart, StartDialogAndStartScreenByMode) {
  // A stored tender to open.
  {
    CVELKDoc doc;
    doc.OnAbschnittHinzufuegen();
    ASSERT_TRUE(doc.OnSaveDocument((dir_ / "angebote" / "Haus Berg.velk").string()));
    ASSERT_TRUE(doc.OnSaveDocument((dir_ / "angebote" / "Altbau.velk").string()));
  }
  const std::string mitBlank = (dir_ / "angebote" / "Haus Berg.velk").string();
  // A command line and what it must lead to: start screen, start dialog, hidden main window and
  // number of message boxes. In the last row the file does not exist, which gives the one message
  // and brings the start dialog that an opened tender suppresses.
  struct Fall {
    std::vector<std::string> args;
    bool startbild;
    bool dialog;
    bool versteckt;
    int meldungen;
  } const faelle[] = {
      {{}, true, true, false, 0},
      {{mitBlank}, true, false, false, 0},  // a tender with a blank in its name
      {{(dir_ / "angebote" / "Altbau.velk").string()}, true, false, false, 0},
      {{"LOADPRJ=4711"}, true, false, false, 0},
      {{"QKAUTO"}, false, false, false, 0},
      {{"<ZARVWEB PROJEKTID=\"P-12\">"}, false, false, true, 0},               // portal: hidden
      {{(dir_ / "AUTOMATIK" / "fehlt.velk").string()}, true, true, false, 1},  // "AUTO" in a path is no mode
  };
  for (const Fall& f : faelle) {
    const std::string name = f.args.empty() ? "(keine)" : f.args[0];
    // Created anew for each row, so both counts begin at zero.
    guitest::CMeldungsAntwort boxen;
    guitest::CDialogAntwort dialoge([](wxDialog&) { return wxID_CANCEL; });
    app_ = std::make_unique<CVelkGuiProgramm>(BindeErweiterung());
    ASSERT_TRUE(app_->Starte(f.args)) << name;
    // Has to be checked before the next line destroys the screen.
    EXPECT_EQ(app_->StartScreen() != nullptr, f.startbild) << name;
    if (CDlgStart* s = app_->StartScreen()) s->Destroy();
    guitest::Verarbeite();
    // Counted only after the events have run, since the dialog need not have appeared by the time
    // Starte returns.
    EXPECT_EQ(dialoge.Anzahl(), f.dialog ? 1 : 0) << name;
    EXPECT_EQ(app_->Hauptfenster()->IsShown(), !f.versteckt) << name;
    EXPECT_EQ(static_cast<int>(boxen.Meldungen().size()), f.meldungen) << name;
    // The handlers above are still alive here, so a dialog or box raised while the program closes
    // is answered too.
    app_.reset();
    guitest::Verarbeite();
    plat::FlushProfileCache();
  }
}

TEST_F(VelkStart, StartScreenGoesAtTheSecondTickOrAClick) {
  // The weak reference becomes null when the window is destroyed, which is how the test sees it
  // go. The window deletes itself, so no smart pointer may own it.
  wxWeakRef<CDlgStart> screen = new CDlgStart;
  screen->Show();
  // Called by hand so that the test need not wait for a timer. The first tick must leave the
  // screen standing.
  screen->Tick();
  guitest::Verarbeite();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->Ticks(), 1);
  screen->Tick();
  // Destruction may be completed only while events are processed, hence the wait instead of a
  // direct check.
  EXPECT_TRUE(guitest::WarteBis([&] { return !screen; }));

  wxWeakRef<CDlgStart> geklickt = new CDlgStart;
  geklickt->Show();
  wxMouseEvent klick(wxEVT_LEFT_DOWN);
  klick.SetEventObject(geklickt.get());
  // The click is built and handed straight to the window's handler, so neither a pointer position
  // nor the focus matters.
  geklickt->GetEventHandler()->ProcessEvent(klick);
  EXPECT_TRUE(guitest::WarteBis([&] { return !geklickt; }));
}

TEST_F(VelkStart, EachChoiceOfTheStartDialog) {
  const std::string gespeichert = (dir_ / "angebote" / "Gespeichert.velk").string();
  {
    CVELKDoc doc;
    doc.OnAbschnittHinzufuegen();
    // Two sections make the stored tender recognisable: the check on the count below tells it from
    // the document of the other choices.
    doc.OnAbschnittHinzufuegen();
    ASSERT_TRUE(doc.OnSaveDocument(gespeichert));
  }
  // The code the start dialog returns and its consequences. The last two fields differ for kNeu,
  // which leaves a window open but without the stored tender.
  struct Fall {
    int code;
    int dateiDialoge;       // open or take-over file dialogs asked
    bool offen;             // the main window is still there
    bool gespeichertOffen;  // the stored tender was opened
  } const faelle[] = {
      {CDlgOpen::kNeu, 0, true, false},       {CDlgOpen::kZuletzt, 0, true, true},
      {CDlgOpen::kAnderes, 1, true, true},    {CDlgOpen::kUebernahme, 1, true, false},
      {CDlgOpen::kBeenden, 0, false, false},  {wxID_CANCEL, 0, true, false},
      {CDlgOpen::kLuftAbgas, 1, true, false},
  };
  for (const Fall& f : faelle) {
    int dateiDialoge = 0;
    // The handler refers to locals of this pass, so the previous one is kept and put back before
    // the pass ends.
    const DateiDialogHandler vorher = SetDateiDialogHandler([&](const CDateiWahl& w) -> std::optional<std::string> {
      ++dateiDialoge;
      // The filter tells the two file dialogs apart: opening a tender gets the stored file, the
      // take-over gets a cancel.
      if (w.filter.find("*.velk") != std::string::npos) {
        EXPECT_EQ(w.ordner, (dir_ / "angebote").string() + "/");
        return gespeichert;
      }
      return std::nullopt;  // the take-over's file dialog cancelled
    });
    guitest::CMeldungsAntwort boxen;
    app_ = std::make_unique<CVelkGuiProgramm>(BindeErweiterung());
    // Entered before the start, because the start dialog is expected to list exactly this one
    // tender.
    app_->MerkeZuletzt(gespeichert);
    // A weak reference, since the kBeenden choice destroys the main window and a plain pointer
    // would dangle at the check below.
    wxWeakRef<wxWindow> frame;
    {
      guitest::CDialogAntwort dialoge([&](wxDialog& d) {
        if (dynamic_cast<CDlgOpen*>(&d) == nullptr) return static_cast<int>(wxID_CANCEL);  // the project data
        auto* liste = dynamic_cast<wxListBox*>(d.FindWindow(CDlgOpen::kListe));
        EXPECT_TRUE(liste != nullptr && liste->GetCount() == 1u);
        if (f.code == CDlgOpen::kZuletzt) {
          // Goes through the dialog's own choice before its code is returned. The other choices
          // are answered with the code alone.
          static_cast<CDlgOpen&>(d).Waehle(f.code);
          return f.code;
        }
        return f.code;
      });
      ASSERT_TRUE(app_->Starte({}));
      frame = app_->Hauptfenster();
      if (CDlgStart* s = app_->StartScreen()) s->Destroy();
      guitest::Verarbeite();
      // A new project asks for its project data after the start choice.
      EXPECT_EQ(dialoge.Anzahl(), f.code == CDlgOpen::kNeu ? 2 : 1) << f.code;
    }
    guitest::Verarbeite();
    EXPECT_EQ(dateiDialoge, f.dateiDialoge) << f.code;
    EXPECT_EQ(bool(frame), f.offen) << f.code;
    // After kBeenden there is no main window, and the document is then left unchecked.
    if (f.offen) {
      EXPECT_EQ(app_->Dokument().GetPathName() == gespeichert, f.gespeichertOffen) << f.code;
      EXPECT_EQ(app_->Dokument().Abschnitte.size() == 2u, f.gespeichertOffen) << f.code;
    }
    SetDateiDialogHandler(vorher);
    app_.reset();
    guitest::Verarbeite();
  }
}

TEST_F(VelkStart, TheProgramItselfStartsWithWindowsAndWithoutADisplayStaysHeadless) {
  // Without a display the command line's tender is printed, as before the windows came.
  const std::string datei = (dir_ / "angebote" / "Leer.velk").string();
  {
    CVELKDoc doc;
    doc.OnAbschnittHinzufuegen();
    ASSERT_TRUE(doc.OnSaveDocument(datei));
  }
  // The quotes keep paths with blanks together, provided that no path contains a single quote.
  // Because of && the result is 0 only if the change of directory and the program both succeed.
  // Output and errors go to aus.txt.
  const std::string befehl = "cd '" + dir_.string() + "' && env -u DISPLAY '" + QK_VELK + "' '" + datei + "' > '" +
                             (dir_ / "aus.txt").string() + "' 2>&1";
  EXPECT_EQ(std::system(befehl.c_str()), 0);
}

}  // namespace

namespace {

// Opening A1 to A5 leaves A5, A4, A3, A2, as the fifth pushes out the oldest. Opening A3 again
// moves it to the front instead of adding it twice: A3, A5, A4, A2.
TEST_F(VelkStart, TheRecentListOfFourOutlivesTheRun) {
  std::vector<std::string> dateien;
  for (int i = 1; i <= 5; ++i) {
    dateien.push_back((dir_ / "angebote" / ("A" + std::to_string(i) + ".velk")).string());
    CVELKDoc doc;
    doc.OnAbschnittHinzufuegen();
    ASSERT_TRUE(doc.OnSaveDocument(dateien.back()));
  }
  {
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
  }
  for (const std::string& d : dateien) ASSERT_TRUE(app_->OpenDocumentFile(d));
  ASSERT_TRUE(app_->OpenDocumentFile(dateien[2]));  // again: to the top, once
  // The first program must be gone before the second starts, so that the list can only come from
  // what was stored.
  app_.reset();
  guitest::Verarbeite();
  std::vector<std::string> gezeigt;
  guitest::CDialogAntwort start([&](wxDialog& d) {
    auto* liste = dynamic_cast<wxListBox*>(d.FindWindow(CDlgOpen::kListe));
    // Without a list box nothing is collected, and the comparison below fails instead of the test
    // crashing.
    for (unsigned i = 0; liste != nullptr && i < liste->GetCount(); ++i)
      gezeigt.push_back(liste->GetString(i).utf8_string());
    return wxID_CANCEL;
  });
  ASSERT_TRUE(Starte({}));
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"A3.velk", "A5.velk", "A4.velk", "A2.velk"}));
  // The dialog shows bare file names, while the program keeps the full paths.
  EXPECT_EQ(app_->Zuletzt().front(), dateien[2]);
}

}  // namespace

namespace {

TEST_F(VelkStart, AutoTakesOverWithoutStartScreenOrDialogAndOffersTheFile) {
  int dateiDialoge = 0;
  const DateiDialogHandler vorher = SetDateiDialogHandler([&](const CDateiWahl& w) -> std::optional<std::string> {
    ++dateiDialoge;
    EXPECT_EQ(w.ordner, (dir_ / "angebote").string() + "/");
    // A real file is returned instead of a cancel, so the take-over runs through and fills the
    // document and the list.
    return std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.QK";
  });
  guitest::CDialogAntwort dialoge([](wxDialog&) { return wxID_CANCEL; });
  app_ = std::make_unique<CVelkGuiProgramm>(BindeErweiterung());
  ASSERT_TRUE(app_->Starte({"AUTO"}));
  EXPECT_EQ(app_->StartScreen(), nullptr);
  // The file dialog may come only from an event after Starte has returned, so the test waits for
  // it.
  EXPECT_TRUE(guitest::WarteBis([&] { return dateiDialoge == 1; }));
  guitest::Verarbeite();
  // Put back after the last events and before the checks, as the handler refers to the local
  // counter.
  SetDateiDialogHandler(vorher);
  EXPECT_EQ(dialoge.Anzahl(), 0) << "no start dialog after AUTO";
  EXPECT_FALSE(app_->Dokument().Abschnitte.empty());
  EXPECT_GT(app_->Liste()->ZeilenAnzahl(), 0) << "the list shows the new tender";
}

}  // namespace
