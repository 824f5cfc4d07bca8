// Printing the sample tender from the list view through the print part loaded on demand: the
// preview of the offer's pages, the export to PDF through the print options, and the printer
// commands that need a defined printer.
#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>

#include "foundation/framework_commands.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/margins_dialog.h"
#include "tender/ui/print_options_dialog.h"
#include "tender/ui/print_windows.h"
#include "uilib/command_ids.h"
#include "uilib/file_dialog.h"
#include "velk_gui_fixture.h"

namespace {

// Starts the program on the sample tender with the print library linked into its folder
// beforehand. The start dialog's answerer ends with SetUp, so each test installs its own.
class VelkDruck : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    // The print part and the report forms lie in the program folder.
    std::filesystem::create_symlink(std::string(QK_PROGRAM_DIR) + "/libvelkdruck.so", dir_ / "libvelkdruck.so");
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    UebernimmBeispiel();
  }
};

TEST_F(VelkDruck, ThePreviewShowsTheOfferPages) {
  // Starts at -1 so that a preview that never opened fails the page check after the command.
  int seiten = -1;
  bool bild = false;
  std::string titel;
  {
    guitest::CDialogAntwort vorschau([&](wxDialog& d) {
      auto* v = dynamic_cast<CVelkVorschau*>(&d);
      if (v == nullptr) return wxID_CANCEL;
      seiten = v->Seiten();
      bild = v->Bild().IsOk() && v->Bild().GetWidth() > 100;
      titel = v->GetTitle().utf8_string();
      // Pages count from zero, so the page count itself is one too far: with three pages, 3 is
      // asked for and 2 is shown.
      v->ZeigeSeite(seiten);  // past the last page: the last
      EXPECT_EQ(v->Seite(), seiten - 1);
      return wxID_CANCEL;
    });
    EXPECT_TRUE(Frame().Befehl(velkcmd::ID_VORSCHAU));
  }
  EXPECT_GE(seiten, 1);
  EXPECT_TRUE(bild) << "the first page is drawn";
  EXPECT_NE(titel.find("Vorschau"), std::string::npos);
}

TEST_F(VelkDruck, PrintToPdfThroughThePrintOptions) {
  const auto pdf = dir_ / "angebote" / "Angebot.pdf";
  std::vector<std::string> angeboten;
  int tenderOptionen = 0;
  // One handler serves each dialog the print command opens and tells them apart by type. An
  // unexpected dialog is cancelled, which ends the printing and makes the checks below fail.
  guitest::CDialogAntwort optionen([&](wxDialog& d) {
    // The tender's print options come first and are taken as they stand.
    if (dynamic_cast<CDlgDrkOptionen*>(&d) != nullptr) {
      ++tenderOptionen;
      return wxID_OK;
    }
    auto* wahl = dynamic_cast<wxSingleChoiceDialog*>(&d);
    if (wahl == nullptr) return wxID_CANCEL;
    // The entries are reached through the dialog's list.
    wxListBox* liste = nullptr;
    for (wxWindow* k : wahl->GetChildren())
      if (liste == nullptr) liste = dynamic_cast<wxListBox*>(k);
    if (liste == nullptr) return wxID_CANCEL;
    for (unsigned i = 0; i < liste->GetCount(); ++i) angeboten.push_back(liste->GetString(i).utf8_string());
    // The entry is looked up by its text, so its place in the list does not matter. The selection
    // has to be set on the dialog itself, since returning OK clicks nothing.
    const int i = liste->FindString("PDF-Datei");
    if (i == wxNOT_FOUND) return wxID_CANCEL;
    wahl->SetSelection(i);
    return wxID_OK;
  });
  int dateiDialoge = 0;
  // Replaces the file dialog: the request must be for saving with a PDF filter, and the answer is
  // the path in the test folder. The handler refers to locals of this test, so the previous one is
  // put back right after the command.
  const DateiDialogHandler vorher = SetDateiDialogHandler([&](const CDateiWahl& w) -> std::optional<std::string> {
    ++dateiDialoge;
    EXPECT_TRUE(w.speichern);
    EXPECT_NE(w.filter.find("*.pdf"), std::string::npos);
    return pdf.string();
  });
  EXPECT_TRUE(Frame().Befehl(velkcmd::ID_DRUCKEN));
  SetDateiDialogHandler(vorher);
  EXPECT_NE(std::find(angeboten.begin(), angeboten.end(), "PDF-Datei"), angeboten.end());
  EXPECT_EQ(tenderOptionen, 1);
  EXPECT_EQ(dateiDialoge, 1);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // Existence alone would also hold for an empty file, so the first five bytes are compared with
  // the signature a PDF starts with.
  std::ifstream f(pdf, std::ios::binary);
  std::string kopf(5, '\0');
  f.read(kopf.data(), 5);
  EXPECT_EQ(kopf, "%PDF-");
}

TEST_F(VelkDruck, ThePrinterCommandsNeedADefinedPrinter) {
  // Each printer command depends on its own setting only: with just "Lager" as the second printer,
  // the first command stays disabled and the second is enabled.
  struct Fall {
    const char* drucker1;
    const char* drucker2;
    bool aktiv1, aktiv2;
  } const faelle[] = {{"", "", false, false}, {"Buero Laser", "", true, false}, {"", "Lager", false, true}};
  for (const Fall& f : faelle) {
    plat::WriteProfileString("LuL", "Drucker1", f.drucker1);
    plat::WriteProfileString("LuL", "Drucker2", f.drucker2);
    EXPECT_EQ(Frame().Aktiv(velkcmd::ID_DRUCKER1), f.aktiv1) << f.drucker1;
    EXPECT_EQ(Frame().Aktiv(velkcmd::ID_DRUCKER2), f.aktiv2) << f.drucker2;
  }
  // After the last row the first printer is still undefined; preview, print and printer definition
  // have to be available all the same.
  EXPECT_TRUE(Frame().Aktiv(velkcmd::ID_VORSCHAU));
  EXPECT_TRUE(Frame().Aktiv(velkcmd::ID_DRUCKEN));
  EXPECT_TRUE(Frame().Aktiv(velkcmd::ID_DRUCKER_DEF));
}

TEST_F(VelkDruck, ThePrinterDefinitionWritesTheTenderPrinterFile) {
  EXPECT_EQ(DruckerDefiniert(1), false);
  // The file name carries the printer number, so 2 gives velk_PRT_2.prt. It is asked once from an
  // object made here and once from the one found through the frame.
  CVelkUiProgramm programm;
  EXPECT_EQ(programm.DruckerDatei(2), plat::UserConfigFolder() + "/velk_PRT_2.prt");
  EXPECT_EQ(UiProgramm(&Frame())->DruckerDatei(1), plat::UserConfigFolder() + "/velk_PRT_1.prt")
      << "the frame's dialogs reach the tender's printer files";
}

}  // namespace

namespace {

// Needs neither the print library nor the sample tender, so it only starts the program.
class VelkSeitenraender : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
  }
};

TEST_F(VelkSeitenraender, TheFormsAndMarginsGoToTheSettingsAndAMarginOutsideItsLimitsIsRefused) {
  plat::WriteProfileString("LuL", "Formular1", "velk.LST");
  plat::WriteProfileString("LuL", "RandOben", "0.50");
  // The accepted row must stay last. Each pass opens a new dialog and expects "velk.LST" from the
  // settings, which the accepted row replaces with "eigen.lst".
  struct Fall {
    const char* oben;
    const char* links;
    bool angenommen;
  } const faelle[] = {{"2.5", "0", false}, {"1", "-1", false}, {"abc", "0", false}, {"1.25", "0.75", true}};
  for (const Fall& f : faelle) {
    CDlgVelkFormularKonf dlg(&Frame());
    auto* oben = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(1039));
    auto* links = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(1040));
    auto* angebot = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(1301));
    ASSERT_TRUE(oben != nullptr && links != nullptr && angebot != nullptr);
    EXPECT_EQ(angebot->GetValue(), "velk.LST");
    // ChangeValue sends no text event and leaves the field unmodified, so the margins are marked
    // dirty below to count as edited.
    angebot->ChangeValue("eigen.lst");
    oben->ChangeValue(f.oben);
    oben->MarkDirty();
    links->ChangeValue(f.links);
    links->MarkDirty();
    guitest::CMeldungsAntwort boxen([](const guitest::CMeldung&) { return IDOK; });
    EXPECT_EQ(dlg.Uebernehmen(), f.angenommen) << f.oben << " " << f.links;
    if (!f.angenommen) {
      // The form name was changed in the same dialog and is valid by itself; it must stay
      // unwritten too when a margin is refused.
      EXPECT_EQ(plat::GetProfileString("LuL", "Formular1", ""), "velk.LST") << "nothing is written";
      EXPECT_EQ(plat::GetProfileString("LuL", "RandOben", ""), "0.50");
    }
  }
  EXPECT_EQ(plat::GetProfileString("LuL", "Formular1", ""), "eigen.lst");
  EXPECT_EQ(plat::GetProfileString("LuL", "RandOben", ""), "1.25");
  EXPECT_EQ(plat::GetProfileString("LuL", "RandLinks", ""), "0.75");
  EXPECT_TRUE(Frame().Aktiv(velkcmd::ID_SEITENRAND));
  EXPECT_TRUE(Frame().Aktiv(qkid::ID_FILE_PRINT_SETUP));
}

}  // namespace
