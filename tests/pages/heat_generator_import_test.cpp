// Appliances from text on the heat-generator page: the combustion-air connection dialog, the
// text-file import and the clipboard viewer, storing into fixture tables of the test's own.
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/listbox.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/heat_generator.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "pages/air_connection_dialog.h"
#include "pages/heat_generator_page.h"
#include "platform/dbase/table.h"
#include "platform/dbase/types.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"

namespace {

namespace db = plat::dbase;

TEST(LuftAnschlussTest, DefaultsListsAndDoubleClick) {
  CLuftAnschluss d(nullptr);
  EXPECT_EQ(d.Art(), 1);
  EXPECT_EQ(dynamic_cast<wxListBox*>(d.FindWindow(CLuftAnschluss::IDC_ART))->GetStringSelection(), "konzentrisch");
  EXPECT_EQ(d.Durchmesser(), "0.125");
  auto* liste = dynamic_cast<wxListBox*>(d.FindWindow(CLuftAnschluss::IDC_DURCHMESSER_LISTE));
  // The ends fit a step of 0.005: (0.295 - 0.080) / 0.005 = 43 steps, so 44 entries with both ends
  // counted.
  ASSERT_EQ(liste->GetCount(), 44u);
  EXPECT_EQ(liste->GetString(0), "0.080");
  EXPECT_EQ(liste->GetString(43), "0.295");
  auto* groessen = dynamic_cast<wxListBox*>(d.FindWindow(CLuftAnschluss::IDC_GROESSE_LISTE));
  ASSERT_EQ(groessen->GetCount(), 6u);
  groessen->SetSelection(1);
  // Setting the selection from code sends no list box event, so the handler is called directly.
  d.OnGroesseGewaehlt();
  EXPECT_EQ(d.Groesse(), "80/60");
  d.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(d, "air_connection").empty());
  // The dialog was only shown, not run modally, so the double click's effect is read from the
  // return code: it takes the entry as the diameter and ends with OK.
  liste->SetSelection(liste->FindString("0.150"));
  d.OnDurchmesserDoppelklick();
  EXPECT_EQ(d.GetReturnCode(), wxID_OK);
  EXPECT_EQ(d.Durchmesser(), "0.150");
}

// A complete appliance as a data sheet writes it (an overpressure appliance, as the sample
// installation works with overpressure).
std::string Block(const std::string& typ) {
  // Label and value are separated by a tab, numbers carry a decimal comma and a unit. The first
  // row after the heading holds manufacturer and type in one text, so the import has to split
  // "Ofenwerk Lindau Kompakt 20" into the two fields the tests look at.
  return "Feuerstätte\r\n"
         "Hersteller\tOfenwerk Lindau " +
         typ +
         "\r\n"
         "Brennstoff\tErdgas H\r\n"
         "Nennwärmeleistung\t20 kW\r\n"
         "Feuerungswärmeleistung\t21,5 kW\r\n"
         "CO2-Gehalt\t9 %\r\n"
         "Abgasmassenstrom\t0,0095 kg/s\r\n"
         "Abgastemperatur\t120 °C\r\n"
         "Maximaler Förderdruck\t10 Pa\r\n"
         "Abgasstutzen\tRund 130 mm\r\n";
}

// Runs the page on tables in the test's own program directory: WAERMEDB receives the imported
// records, HERSTELL holds the one manufacturer that the blocks name. The page edits a copy of the
// sample's first heat generator.
class WaermeImportTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    plat::WriteProfileString("WRZ", "Haftung", "1");
    plat::WriteProfileString("Datenbank", "Anzeige_W", "1");
    ctx_.errOpen = ctx_.errOther = false;
    waerme_ = std::make_unique<CTabWaerme>(ctx_, prog_ + "/WAERMEDB");
    herstell_ = std::make_unique<CTabHerstell>(ctx_, prog_ + "/HERSTELL");
    ASSERT_TRUE(waerme_->IsOpen());
    // The blank record comes first because the assignments fill the current record; Flush then
    // writes it. The name must match the one in Block().
    ASSERT_EQ(herstell_->AppendBlank(), db::kSuccess);
    herstell_->m_HERSTELLER.Assign("Ofenwerk Lindau");
    herstell_->m_VONWAS.assignLong(1);
    herstell_->m_HNR.assignLong(2001);
    ASSERT_EQ(herstell_->Flush(), db::kSuccess);
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    CZenthorView* view = OeffneAnsicht(beispiel_, false);
    ASSERT_NE(view, nullptr);
    CZenthorDoc& doc = view->GetDocument();
    CWaerme& original = *doc.m_arrWaerme.Get(0);
    kopie_ = std::make_unique<CWaerme>(original.m_pAufBau);
    *kopie_ = original;
    CWaermeSeitenKontext k = StandardWaermeKontext();
    // These replace the program's own tables in the page's context. They hand out plain pointers,
    // so the page must be gone before the two tables are released.
    k.tabelle = [this] { return waerme_.get(); };
    k.herstell = [this] { return herstell_.get(); };
    k.oeffneTabelle = {};
    rahmen_ = new wxFrame(nullptr, wxID_ANY, "Feuerstätte", wxPoint(0, 0), wxSize(760, 640));
    seite_ = new CDlgWaerme(kopie_.get(), k);
    ASSERT_TRUE(seite_->Create(rahmen_, {}, &doc, &original));
    rahmen_->Show();
    guitest::Verarbeite();
  }
  void TearDown() override {
    // Destroying a frame is deferred to event processing. The page in it points to the copy and
    // reaches the tables through its context, so events are processed before any of these is
    // released.
    if (rahmen_ != nullptr) rahmen_->Destroy();
    guitest::Verarbeite();
    kopie_.reset();
    fenster_.reset();
    waerme_.reset();
    herstell_.reset();
    ShellGuiTest::TearDown();
  }
  // The types of the records, in record order.
  std::vector<std::string> Typen() {
    std::vector<std::string> t;
    // Record numbers start at 1. The field text is padded to the field's width, hence the
    // trimming.
    for (long s = 1; s <= waerme_->RecCount(); ++s)
      if (waerme_->Go(s) == db::kSuccess) t.push_back(plat::TrimRight(waerme_->m_TYP.Text()));
    return t;
  }
  static void SetzeZwischenablage(const std::string& text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
    wxTheClipboard->Close();
    guitest::Verarbeite();
  }
  // Returns an empty string both when the clipboard cannot be opened and when it holds no text.
  static std::string Zwischenablage() {
    std::string text;
    if (wxTheClipboard->Open()) {
      wxTextDataObject d;
      if (wxTheClipboard->GetData(d)) text = d.GetText().utf8_string();
      wxTheClipboard->Close();
    }
    return text;
  }

  // Declared before the tables built on it, so it is destroyed after them.
  db::Context ctx_;
  std::unique_ptr<CTabWaerme> waerme_;
  std::unique_ptr<CTabHerstell> herstell_;
  std::unique_ptr<CRechenfenster> fenster_;
  std::unique_ptr<CWaerme> kopie_;
  wxFrame* rahmen_ = nullptr;
  CDlgWaerme* seite_ = nullptr;
};

TEST_F(WaermeImportTest, TextFileBlocksAreStoredWithoutQuestions) {
  const std::string datei = prog_ + "/geraete.txt";
  // Covers three transitions: two lines of other text before the first block, an empty line
  // between blocks, and a further row followed at once by the next heading. The repeated "Kompakt
  // 20" must be stored twice, as a file import does not drop duplicates.
  const std::string inhalt = "Geräteliste\r\nStand 2026\r\n" + Block("Kompakt 20") + "\r\n" + Block("Kompakt 20") +
                             "Feuerstättenart\tKessel\r\n" + Block("Wand 24");
  // The same content once as UTF-8 and once as code page 1252; both must give the same three
  // types, umlauts in the labels included.
  for (const std::string& bytes : {inhalt, plat::Utf8ToCp1252(inhalt)}) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // import opens it.
    std::ofstream(datei, std::ios::binary) << bytes;
    const long vorher = waerme_->RecCount();
    guitest::CMeldungsAntwort keine;
    EXPECT_EQ(seite_->ImportiereTextDatei(datei), 3);
    // The index is evaluated only if the expectation fails, and then there is at least one
    // message.
    EXPECT_TRUE(keine.Meldungen().empty()) << keine.Meldungen()[0].text;
    EXPECT_EQ(waerme_->RecCount(), vorher + 3);
  }
  EXPECT_EQ(Typen(),
            (std::vector<std::string>{"Kompakt 20", "Kompakt 20", "Wand 24", "Kompakt 20", "Kompakt 20", "Wand 24"}));
  ASSERT_EQ(waerme_->Go(3), db::kSuccess);
  EXPECT_EQ(plat::TrimRight(waerme_->m_HERSTELLER.Text()), "Ofenwerk Lindau");
  EXPECT_DOUBLE_EQ(waerme_->m_QN.Double(), 20.0);
  // The tight tolerance requires the rounded value 93.0 in the record, not 93.02.
  EXPECT_NEAR(waerme_->m_ETA.Double(), 93.0, 1e-9);  // 20 / 21.5 = 93.02 %
  // 130 mm in the text is stored as 0.13 m.
  EXPECT_NEAR(waerme_->m_DHW.Double(), 0.13, 1e-9);
  EXPECT_TRUE(waerme_->m_HAND.Bool());
  // After the import the page holds the last block's appliance.
  EXPECT_EQ(kopie_->m_Typ.m_strWert, "Wand 24");
  // A file that cannot be read gives -1, which differs from 0 stored appliances.
  EXPECT_EQ(seite_->ImportiereTextDatei(prog_ + "/fehlt.txt"), -1);
}

TEST_F(WaermeImportTest, TheClipboardViewerTakesNewBlocksAndLeavesTheClipboardAlone) {
  SetzeZwischenablage("schon vorher da");
  seite_->OnViewer();
  ASSERT_TRUE(seite_->ViewerAn());
  int dialoge = 0;
  // Answers dialogs while the viewer works. Only the air connection dialog is filled in and
  // counted; another dialog would be cancelled, and the block's record would then be missing
  // below.
  guitest::CDialogAntwort antwort([&dialoge](wxDialog& d) {
    auto* l = dynamic_cast<CLuftAnschluss*>(&d);
    if (l == nullptr) return static_cast<int>(wxID_CANCEL);
    ++dialoge;
    l->SetText(CLuftAnschluss::IDC_DURCHMESSER, "0.150");
    l->SetText(CLuftAnschluss::IDC_GROESSE, "80/60");
    return static_cast<int>(wxID_OK);
  });
  // plain text is ignored and stays on the clipboard
  SetzeZwischenablage("Einkaufsliste: Brot, Milch");
  seite_->PruefeZwischenablage();
  EXPECT_EQ(waerme_->RecCount(), 0);
  EXPECT_EQ(Zwischenablage(), "Einkaufsliste: Brot, Milch");
  // a block goes through the air-connection dialog and is stored; the clipboard keeps it
  SetzeZwischenablage(Block("Kompakt 20"));
  // No explicit check is called here: the viewer has to notice the new clipboard content by itself
  // while events are processed.
  ASSERT_TRUE(guitest::WarteBis([&] { return waerme_->RecCount() == 1; }));
  EXPECT_EQ(dialoge, 1);
  // The size entered in the dialog is appended to the type from the text: "Kompakt 20" and
  // "80/60".
  EXPECT_EQ(Typen(), std::vector<std::string>{"Kompakt 20 80/60"});
  ASSERT_EQ(waerme_->Go(1), db::kSuccess);
  EXPECT_EQ(waerme_->m_KONZ.Long(), 1);
  EXPECT_NEAR(waerme_->m_DHA.Double(), 0.150, 1e-9);
  EXPECT_EQ(Zwischenablage(), Block("Kompakt 20"));
  // the same text again is not taken twice
  seite_->PruefeZwischenablage();
  // Putting the text on the clipboard again is a new clipboard change with the same content, so
  // the viewer has to compare the text itself.
  SetzeZwischenablage(Block("Kompakt 20"));
  seite_->PruefeZwischenablage();
  EXPECT_EQ(waerme_->RecCount(), 1);
  // switched off, nothing is taken
  seite_->OnViewer();
  EXPECT_FALSE(seite_->ViewerAn());
  // This type has not been taken before, so only the switched-off viewer can keep it out, not the
  // check for repeated text.
  SetzeZwischenablage(Block("Wand 24"));
  seite_->PruefeZwischenablage();
  EXPECT_EQ(waerme_->RecCount(), 1);
  EXPECT_EQ(dialoge, 1);
}

// The request hands the letter to the desktop's mail program (here a stand-in that writes down
// its arguments); without one, message 61840.
TEST_F(WaermeImportTest, TheRequestHandsTheLetterToTheMailProgram) {
  const std::string ordner = prog_ + "/mailbin";
  std::filesystem::create_directories(ordner);
  const std::string protokoll = prog_ + "/mail_argumente.txt";
  {
    std::ofstream skript(ordner + "/xdg-email");
    // Each argument is appended on a line of its own. The enclosing block closes the file before
    // it is run, as a file still open for writing cannot be executed.
    skript << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << protokoll << "'; done\n";
  }
  std::filesystem::permissions(ordner + "/xdg-email", std::filesystem::perms::owner_all);
  const char* alt = std::getenv("PATH");
  // Copied into a string, because the pointer from getenv may become invalid once PATH is set.
  const std::string altPfad = alt != nullptr ? alt : "";
  plat::WriteProfileString("WRZ", "Email", "anfrage@ofenwerk.example");
  // From here PATH names the test's directory alone, so no installed mail program can be found.
  // The script still runs because it names its shell by full path.
  kopie_->m_Typ.m_strWert = "Kompakt 20";
  ::setenv("PATH", ordner.c_str(), 1);
  {
    guitest::CMeldungsAntwort keine;
    seite_->OnAnfrage();
    EXPECT_TRUE(keine.Meldungen().empty());
  }
  // Read as soon as OnAnfrage has returned, so the request must have waited for the mail program
  // to finish.
  std::ifstream in(protokoll);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_NE(s.str().find("Feuerstätte nicht in Datenbank"), std::string::npos) << s.str();
  EXPECT_NE(s.str().find("anfrage@ofenwerk.example"), std::string::npos) << s.str();
  EXPECT_NE(s.str().find("Typ : Kompakt 20"), std::string::npos) << s.str();
  // With the script gone, the directory in PATH offers no mail program, which leads to the
  // message.
  std::filesystem::remove(ordner + "/xdg-email");
  {
    guitest::CMeldungsAntwort meldung;
    seite_->OnAnfrage();
    ASSERT_EQ(meldung.Meldungen().size(), 1u);
    EXPECT_EQ(meldung.Meldungen()[0].text, "Die Unterstützung für das Mailsystem kann nicht geladen werden.");
  }
  ::setenv("PATH", altPfad.c_str(), 1);
}

}  // namespace
