// The document commands of a calculation window: open, save and save as with the kind's
// extension, the modified mark in the title and the question before closing, files that cannot be
// opened, and the guard that keeps a running calculation's window and the program open.
#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/menu.h>

#include <filesystem>
#include <string>

#include "document/calc_document.h"
#include "exchange/installation_tag_text.h"
#include "platform/process/process.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/splitter_frame.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/command_ids.h"
#include "uilib/file_dialog.h"

namespace {

namespace fs = std::filesystem;

// Sends a menu command to the main frame the way a click in the menu does.
void Befehl(wxWindow& fenster, int befehl) {
  // ProcessWindowEvent runs the handlers before it returns, so a test can check the command's
  // effect, including what a file dialog was asked, right after the call.
  wxCommandEvent e(wxEVT_MENU, WxCommandId(befehl));
  e.SetEventObject(&fenster);
  fenster.ProcessWindowEvent(e);
}

// Stands in for the file dialog as long as the object lives. The handler records the request it
// was given, counts the call and answers with the fixed path; an empty path answers with no
// choice. It holds `this`, so it must not outlive the object: the destructor puts the earlier
// handler back, and nested objects have to end in reverse order.
class DateiDialog {
 public:
  explicit DateiDialog(std::string antwort) : antwort_(std::move(antwort)) {
    vorher_ = SetDateiDialogHandler([this](const CDateiWahl& w) -> std::optional<std::string> {
      gesehen_ = w;
      ++anzahl_;
      if (antwort_.empty()) return std::nullopt;
      return antwort_;
    });
  }
  ~DateiDialog() { SetDateiDialogHandler(vorher_); }
  const CDateiWahl& Gesehen() const { return gesehen_; }
  int Anzahl() const { return anzahl_; }

 private:
  std::string antwort_;
  CDateiWahl gesehen_;
  int anzahl_ = 0;
  DateiDialogHandler vorher_;
};

using DokumentBefehle = ShellGuiTest;

// Follows one calculation through open, save as, close and reopen. Both saved copies are compared
// byte for byte with the sample, so a field lost or changed on reading or writing shows up here.
TEST_F(DokumentBefehle, OpenCommandOffersTheDataFolderAndSaveWritesTheSameBytesBack) {
  // Has to be set before the command: the dialog is expected to start in this folder.
  plat::WriteProfileString("Global", "DatPfad", prog_.c_str());
  {
    DateiDialog dialog(beispiel_);
    Befehl(*app_->MainFrame(), qkid::ID_FILE_OPEN);
    EXPECT_EQ(prog_, dialog.Gesehen().ordner);
    EXPECT_EQ("*.jx?", dialog.Gesehen().dateiname);
    EXPECT_FALSE(dialog.Gesehen().speichern);
  }
  ASSERT_EQ(1u, app_->Dokumente().size());
  CZenthorDoc* doc = app_->Dokumente().front();
  const std::string kopie = prog_ + "/Kopie.JX1";
  {
    DateiDialog dialog(kopie);
    ASSERT_TRUE(app_->FensterDokument(*doc)->SaveAs());
    EXPECT_TRUE(dialog.Gesehen().speichern);
    EXPECT_EQ("jx1", dialog.Gesehen().endung);
    // The filter of save as names the extension of this document's kind only, while opening above
    // offers every kind with `*.jx?`.
    EXPECT_NE(std::string::npos, dialog.Gesehen().filter.find("*.jx1"));
    EXPECT_EQ(std::string::npos, dialog.Gesehen().filter.find("*.jx3"));
  }
  EXPECT_EQ(apptest::ReadAll(beispiel_), apptest::ReadAll(kopie));
  EXPECT_EQ(kopie, doc->GetPathName());
  EXPECT_EQ(kopie, app_->ZuletztGeoeffnet().Eintraege().front()) << "saved under a name: first recent file";

  // Reopened, it is the same document again.
  app_->CloseDocument(doc);
  CZenthorDoc* wieder = app_->OeffneMitMeldung(kopie);
  ASSERT_NE(nullptr, wieder);
  const std::string nochmal = prog_ + "/Nochmal.JX1";
  // Calls the document directly, without adapter or dialog, so the comparison below is of loading
  // and writing alone.
  wieder->OnSaveDocument(nochmal);
  EXPECT_EQ(apptest::ReadAll(beispiel_), apptest::ReadAll(nochmal));
}

// Runs the three answers to the question before closing: yes saves and closes, no closes without
// saving, cancel does neither. Each round opens its own document and marks it modified by hand.
TEST_F(DokumentBefehle, ChangeMarksTheTitleAndClosingAsksFirst) {
  struct Fall {
    int antwort;
    bool geschlossen;
    bool gespeichert;
  };
  for (const Fall f : {Fall{IDYES, true, true}, Fall{IDNO, true, false}, Fall{IDCANCEL, false, false}}) {
    SCOPED_TRACE(f.antwort);
    const std::string datei = prog_ + "/Frage.JX1";
    // Each round starts from the unchanged sample again; the yes round has rewritten this file, so
    // copying must be allowed to replace it.
    fs::copy_file(beispiel_, datei, fs::copy_options::overwrite_existing);
    CZenthorDoc* doc = app_->OeffneMitMeldung(datei);
    ASSERT_NE(nullptr, doc);
    CZenthorWxDoc* adapter = app_->FensterDokument(*doc);
    ASSERT_NE(nullptr, adapter);
    const wxString titel = adapter->FensterTitel();
    EXPECT_FALSE(titel.EndsWith("*"));
    doc->SetModifiedFlag(true);
    guitest::Verarbeite();
    EXPECT_EQ(titel + " *", adapter->FensterTitel());
    auto* frame = dynamic_cast<wxTopLevelWindow*>(adapter->GetFirstView()->GetFrame());
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(titel + " *", frame->GetTitle());

    const auto vorher = fs::last_write_time(datei);
    const std::string inhalt = apptest::ReadAll(datei);
    // Puts the file an hour back so that a save is seen even if it falls within the clock tick of
    // the copy. With a copy made at 12:00 the file now says 11:00: a save moves it past 11:00, and
    // without one the comparison below stays false.
    fs::last_write_time(datei, vorher - std::chrono::hours(1));
    guitest::CMeldungsAntwort boxen([&](const guitest::CMeldung&) { return f.antwort; });
    app_->DocManager().CloseDocument(adapter);
    guitest::Verarbeite();
    ASSERT_EQ(1u, boxen.Meldungen().size());
    EXPECT_NE(std::string::npos, boxen.Meldungen()[0].text.find("speichern"));
    EXPECT_EQ(f.geschlossen, app_->Dokumente().empty());
    EXPECT_EQ(f.gespeichert, fs::last_write_time(datei) > vorher - std::chrono::hours(1));
    // Only after cancel is `doc` still open and may be used. Its modified mark is cleared first,
    // so that this clean-up has no unsaved change to ask about, and the next round starts with no
    // document.
    if (!f.geschlossen) {
      doc->SetModifiedFlag(false);
      app_->CloseDocument(doc);
    }
  }
}

// Tries two unreadable files through the menu command: one cut off in the middle, one complete but
// with a version one above the program's own. Each must give exactly one message naming its path.
TEST_F(DokumentBefehle, DamagedAndNewerFilesGetTheirMessageAndNoWindow) {
  const std::string kaputt = prog_ + "/kaputt.JX1", neuer = prog_ + "/neuer.JX1";
  std::string bytes = apptest::ReadAll(beispiel_);
  apptest::WriteAll(kaputt, bytes.substr(0, bytes.size() / 2));
  const int version = CZenthorDoc::DATEI_VERSION + 1;
  // Overwrites the first four bytes with the version, lowest byte first. A version of 300 (0x012C)
  // would become 2C 01 00 00.
  for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((version >> (8 * i)) & 0xFF);
  apptest::WriteAll(neuer, bytes);
  for (const std::string& pfad : {kaputt, neuer}) {
    // Created anew for each file, so the count of messages starts at zero.
    guitest::CMeldungsAntwort boxen;
    {
      DateiDialog dialog(pfad);
      Befehl(*app_->MainFrame(), qkid::ID_FILE_OPEN);
    }
    ASSERT_EQ(1u, boxen.Meldungen().size()) << pfad;
    EXPECT_NE(std::string::npos, boxen.Meldungen()[0].text.find(pfad));
    EXPECT_TRUE(app_->Dokumente().empty());
    // The program and wx keep separate lists of documents; a failed open must leave an entry in
    // neither.
    EXPECT_TRUE(app_->DocManager().GetDocumentsVector().empty());
  }
}

TEST_F(DokumentBefehle, RecentFileThatIsGoneLeavesTheList) {
  const std::string weg = prog_ + "/weg.JX1";
  fs::copy_file(beispiel_, weg);
  CZenthorDoc* doc = app_->OeffneMitMeldung(weg);
  ASSERT_NE(nullptr, doc);
  app_->CloseDocument(doc);
  fs::remove(weg);
  // The command below opens the first entry, so the missing file has to stand there or the test
  // would try another one.
  ASSERT_EQ(weg, app_->ZuletztGeoeffnet().Eintraege().front());
  guitest::CMeldungsAntwort boxen;
  Befehl(*app_->MainFrame(), qkid::ID_FILE_MRU_FILE1);
  EXPECT_EQ(1u, boxen.Meldungen().size());
  // The list may end up empty or with other entries; emptiness is tested first because front()
  // needs an element.
  EXPECT_TRUE(app_->ZuletztGeoeffnet().Eintraege().empty() || app_->ZuletztGeoeffnet().Eintraege().front() != weg);
  EXPECT_TRUE(app_->Dokumente().empty());
}

// Everything is tried from inside the running calculation, because the guard holds only until
// FuehreLaufAus returns.
TEST_F(DokumentBefehle, ARunningCalculationKeepsItsWindowAndTheProgramAndAllowsNoSecondRun) {
  CZenthorDoc* doc = app_->OeffneMitMeldung(beispiel_);
  ASSERT_NE(nullptr, doc);
  CZenthorWxDoc* adapter = app_->FensterDokument(*doc);
  int innen = 0;
  // These three start as the opposite of what is expected, so a run whose body was never entered
  // fails the checks.
  bool zweiterGestartet = true;
  bool fensterZu = true;
  bool programmZu = true;
  std::vector<std::string> fragen;
  ASSERT_TRUE(app_->FuehreLaufAus(*doc, [&] {
    ++innen;
    // While the run pumps events: a second run, closing the window, closing the program.
    zweiterGestartet = app_->FuehreLaufAus(*doc, [&] { ++innen; });
    // Answers no to every question. The texts go into `fragen`, declared outside the run, because
    // `boxen` is gone when the run ends.
    guitest::CMeldungsAntwort boxen([&](const guitest::CMeldung& m) {
      fragen.push_back(m.text);
      return IDNO;
    });
    fensterZu = app_->DocManager().CloseDocument(adapter);
    programmZu = app_->MainFrame()->Close();
    guitest::Verarbeite();
  }));
  EXPECT_EQ(1, innen);
  EXPECT_FALSE(zweiterGestartet);
  EXPECT_FALSE(fensterZu);
  EXPECT_FALSE(programmZu);
  // One question for the window and one for the program; the refused second run asks nothing.
  EXPECT_EQ(2u, fragen.size());
  ASSERT_NE(nullptr, app_->MainFrame());
  EXPECT_EQ(1u, app_->Dokumente().size());
  // The guard is released once the run is over.
  EXPECT_FALSE(app_->LaeuftBerechnung());
}

// Saving in the windows leaves the companion file beside the calculation, and the tender program
// takes that file over: its ordering-program run prices the installation the save described.
TEST_F(DokumentBefehle, SaveWritesTheCompanionFileTheTenderProgramTakesOver) {
  const std::string quelle = prog_ + "/Quelle.JX1";
  // Works on a copy in the test's own folder, so companion files are written there and not beside
  // the delivered sample.
  fs::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.JX1", quelle);
  CZenthorDoc* doc = app_->OeffneMitMeldung(quelle);
  ASSERT_NE(nullptr, doc);
  EXPECT_FALSE(fs::exists(prog_ + "/Quelle.QK")) << "opening a calculation writes no companion file";
  CZenthorWxDoc* adapter = app_->FensterDokument(*doc);
  ASSERT_NE(nullptr, adapter);

  const std::string haus = prog_ + "/Haus.JX1", begleit = prog_ + "/Haus.QK";
  {
    DateiDialog dialog(haus);
    ASSERT_TRUE(adapter->SaveAs());
  }
  ASSERT_TRUE(fs::exists(begleit));
  // The companion file takes the calculation's name with the extension QK and holds the
  // installation text in code page 1252, hence the conversion before comparing bytes.
  EXPECT_EQ(plat::Utf8ToCp1252(DdeAnlagenAntwort(doc)), apptest::ReadAll(begleit));

  // A plain save after a change renews it with the text as it stands now.
  doc->SetzeBemerkung("zweiter Stand");
  // Changes a value that appears in the companion text, so a file left over from the first save
  // would fail the search for "Haus 2".
  doc->m_Projekt.m_Nummer.m_strWert = "Haus 2";
  ASSERT_TRUE(adapter->Save());
  const std::string text = apptest::ReadAll(begleit);
  EXPECT_EQ(plat::Utf8ToCp1252(DdeAnlagenAntwort(doc)), text);
  EXPECT_NE(std::string::npos, text.find("NUMMER=\"Haus 2\"")) << text;

  // The tender program takes the saved file over.
  const std::string ausgabe = folder_.Path() + "/korb";
  fs::create_directories(ausgabe);
  const std::string aus = folder_.Path() + "/velk-out.txt", err = folder_.Path() + "/velk-err.txt";
  std::string fehler;
  // The shell only redirects both outputs to files. Its `$0` is env and `$@` the rest; exec
  // replaces the shell, so the status is the program's own. What stands before QK_VELK is set by
  // env as a variable, giving the program its own configuration folder; what follows QK_VELK are
  // its arguments.
  const int status = plat::RunProgram(
      {"/bin/sh", "-c", "exec \"$0\" \"$@\" >\"" + aus + "\" 2>\"" + err + "\"", "/usr/bin/env",
       "XDG_CONFIG_HOME=" + folder_.Path() + "/config", QK_VELK, "ULMO_File=" + ausgabe + "/Warenkorb.xml",
       "ULMO_VERSION=1", "ULMO_MODE=0", "EN_FILE=" + begleit},
      {}, 60000, &fehler);
  ASSERT_EQ(0, status) << apptest::ReadAll(err) << fehler;
  const std::string korb = apptest::ReadAll(ausgabe + "/Warenkorb.xml");
  EXPECT_NE(std::string::npos, korb.find("<Warenkorbzeile>")) << korb;
  // The basket file shows that the companion file was read, the net sum on the output that it was
  // priced.
  EXPECT_NE(std::string::npos, apptest::ReadAll(aus).find("Nettosumme: ")) << apptest::ReadAll(aus);
}

}  // namespace
