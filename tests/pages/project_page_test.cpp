// The project page on a copy of the sample's project record: places of a postcode, the copy
// buttons, storing addresses, the outside address library and the district-sweep library (test
// stand-ins copied into the program folder), the heights on accept, the numbering of new projects,
// the editor list, and the modified mark of the document.
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <optional>

#include "document/commands.h"
#include "document/project.h"
#include "foundation/database.h"
#include "foundation/tab_office.h"
#include "pages/dlg_projekt.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

using namespace qkcmd;

namespace {

// Exercises the project page on a copy of the sample's project, with place and address tables made
// for the test. Seite() opens the sample, copies its project, lets the test prepare the copy and
// hosts the page in a frame of its own. The project's members and the controls hold separate
// values: UpdateData(0) writes members to controls, UpdateData(1) reads them back, and the tests
// call handlers or send messages in between. A test that needs a second page destroys the frame
// and clears halter_ before it calls Seite() again. The master test opens the page through the
// real master dialog instead, and the file name test needs no window.
class ProjektTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    std::optional<guitest::CMeldungsAntwort> neu(std::in_place);  // the new tables are reported as made
    orte_ = std::make_unique<CTabPlzOrt>(theDatenbank, prog_ + "/ORTE_TEST");
    adressen_ = std::make_unique<CTabAdresse>(theDatenbank, prog_ + "/ADR_TEST");
    neu.reset();
    ASSERT_TRUE(orte_->IsOpen());
    ASSERT_TRUE(adressen_->IsOpen());
    // The order matters: Bergstadt comes first and is the place that fills an empty field for
    // 12345, and Seedorf is record 4, which the F4 test returns. 123456 begins with 12345, so a
    // search by beginning would mix up their places. A height of -99 means unknown.
    for (auto [plz, ort, hoehe] : {std::tuple{"12345", "Bergstadt", 512.0}, std::tuple{"12345", "Talheim", 430.0},
                                   std::tuple{"123456", "Fernort", 700.0}, std::tuple{"54321", "Seedorf", -99.0}}) {
      ASSERT_EQ(orte_->AppendBlank(), 0);
      orte_->m_PLZ.Assign(plz);
      orte_->m_ORT.Assign(ort);
      orte_->m_GEOH.assignDouble(hoehe);
      ASSERT_EQ(orte_->Flush(), 0);
    }
  }
  // The frame is null where a test never called Seite() or has destroyed it already. Destroy() on
  // a frame only schedules the deletion, so events are processed before the tables used by the
  // page are closed.
  void TearDown() override {
    if (halter_ != nullptr) halter_->Destroy();
    guitest::Verarbeite();
    adressen_.reset();
    orte_.reset();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  // The page on a copy of the sample's project, hosted on its own; `vorher` prepares the copy.
  CDlgProjektV2& Seite(const std::function<void(CProjekt&)>& vorher = {}) {
    view_ = OeffneAnsicht(beispiel_, false);
    doc_ = &view_->GetDocument();
    // The page edits this copy; the document's own project stays as loaded.
    kopie_ = std::make_unique<CProjekt>(doc_->m_Projekt);
    // Runs before the page exists, because the page fills in number, date and editor of a new
    // project while it starts.
    if (vorher) vorher(*kopie_);
    halter_ = new wxFrame(nullptr, wxID_ANY, "Projekt", wxPoint(0, 0), wxSize(560, 560));
    seite_ = new CDlgProjektV2(kopie_.get());
    // Tables and date source are set before Create(), so the page already has them when it starts.
    seite_->m_pOrte = orte_.get();
    seite_->m_pAdressen = adressen_.get();
    // A fixed day, 3 April 2026, keeps the date of new projects predictable.
    seite_->m_Heute = [](int& t, int& m, int& j) { t = 3, m = 4, j = 2026; };
    // EXPECT is used because ASSERT needs a function returning void.
    EXPECT_TRUE(seite_->Create(halter_, "", doc_));
    halter_->Show();
    guitest::Verarbeite();
    return *seite_;
  }
  // Puts a library into the program folder under the name the page looks for. Call it before
  // Seite(), since the page decides at its start whether to show the district-sweep group.
  void Bibliothek(const char* quelle, const char* name) {
    std::filesystem::copy_file(quelle, prog_ + "/" + name, std::filesystem::copy_options::overwrite_existing);
  }
  // Works for text fields and combo boxes alike. The text "<fehlt>" keeps a missing control apart
  // from an empty one.
  static std::string Text(wxWindow& w, int id) {
    auto* t = dynamic_cast<wxTextEntry*>(w.FindWindow(id));
    return t != nullptr ? t->GetValue().utf8_string() : "<fehlt>";
  }
  static void Tippe(wxWindow& w, int id, const std::string& text) {
    auto* t = dynamic_cast<wxTextCtrl*>(w.FindWindow(id));
    ASSERT_NE(t, nullptr) << id;
    t->SetValue(wxString::FromUTF8(text));
    // SetValue() clears the control's modified mark, so it is set again to make the text count as
    // typed by a user.
    t->MarkDirty();
  }

  std::unique_ptr<CRechenfenster> fenster_;
  std::unique_ptr<CTabPlzOrt> orte_;
  std::unique_ptr<CTabAdresse> adressen_;
  CZenthorView* view_ = nullptr;
  CZenthorDoc* doc_ = nullptr;
  std::unique_ptr<CProjekt> kopie_;
  // Owned by wxWidgets and destroyed with Destroy(), which also deletes the page as its child. Set
  // it to null after destroying it in a test, or TearDown() does so a second time.
  wxFrame* halter_ = nullptr;
  CDlgProjektV2* seite_ = nullptr;
};

// The cases run one after another on the same page, so the list must be emptied as well as filled:
// the third case expects 0 places right after the second left 2.
TEST_F(ProjektTest, APostcodeListsExactlyItsPlaces) {
  const struct {
    const char* plz;
    const char* ortVorher;
    const char* ortNachher;
    unsigned orte;
  } faelle[] = {
      {"12345", "", "Bergstadt", 2},       // a known postcode fills an empty place
      {"12345", "Talheim", "Talheim", 2},  // a typed place stays
      {"1234", "", "", 0},                 // the beginning of a longer postcode is no postcode
      {"123456", "", "Fernort", 1},        // the longer one has only its own place
      {"99999", "", "", 0},                // unknown
      {"", "", "", 0},                     // empty
  };
  CDlgProjektV2& s = Seite();
  for (const auto& f : faelle) {
    s.Projekt().m_EOrt.m_strWert = f.ortVorher;
    // Puts the preset place into the controls before the postcode is typed; done afterwards, it
    // would overwrite the typed text.
    s.UpdateData(0);
    Tippe(s, 1544, f.plz);
    // The message names the field to check by the address of its project member.
    SendeNachricht(&s, QUARNM_WERTPRUEFEN, 0, reinterpret_cast<std::intptr_t>(&s.Projekt().m_EPlz));
    EXPECT_EQ(s.Projekt().m_EOrt.m_strWert, f.ortNachher) << f.plz;
    EXPECT_EQ(dynamic_cast<wxComboBox*>(s.FindWindow(1210))->GetCount(), f.orte) << f.plz;
  }
  // The site's postcode fills the site's place.
  s.Projekt().m_SOrt.m_strWert.clear();
  s.UpdateData(0);
  Tippe(s, 1545, "54321");
  SendeNachricht(&s, QUARNM_WERTPRUEFEN, 0, reinterpret_cast<std::intptr_t>(&s.Projekt().m_SPlz));
  EXPECT_EQ(s.Projekt().m_SOrt.m_strWert, "Seedorf");
  EXPECT_EQ(Text(s, 1220), "Seedorf");
}

// The replaced search returns a record number of the place table, and 0 when nothing was chosen.
// The message answers 1 when the page has handled the field; for a field that is not a postcode,
// such as the name, it answers 0.
TEST_F(ProjektTest, F4OnAPostcodeTakesThePlaceSearch) {
  CDlgProjektV2& s = Seite();
  s.m_Ortsuche = [](CTabPlzOrt&) { return 4L; };  // Seedorf
  EXPECT_EQ(SendeNachricht(&s, QUARNM_AUSWAHL, 0, reinterpret_cast<std::intptr_t>(&s.Projekt().m_SPlz)), 1);
  EXPECT_EQ(s.Projekt().m_SPlz.m_strWert, "54321");
  EXPECT_EQ(s.Projekt().m_SOrt.m_strWert, "Seedorf");
  s.m_Ortsuche = [](CTabPlzOrt&) { return 0L; };
  EXPECT_FALSE(s.OrtSuche(true));
  EXPECT_EQ(SendeNachricht(&s, QUARNM_AUSWAHL, 0, reinterpret_cast<std::intptr_t>(&s.Projekt().m_EName1)), 0);
}

TEST_F(ProjektTest, TheCopyButtonsMoveOneAddressBlock) {
  CDlgProjektV2& s = Seite([](CProjekt& p) {
    p.m_EName1.m_strWert = "Empfänger GmbH";
    p.m_EName2.m_strWert = "z. Hd. Einkauf";
    p.m_EStrasse.m_strWert = "Hauptstr. 1";
    p.m_EPlz.m_strWert = "12345";
    p.m_EOrt.m_strWert = "Bergstadt";
    p.m_EAnsprech.m_strWert = "Herr Kunz";
    p.m_ETelefon.m_strWert = "0111";
    p.m_SName1.m_strWert = "Altbau";
    p.m_SStrasse.m_strWert = "Gartenweg 9";
  });
  s.OnStandort();
  EXPECT_EQ(Text(s, 1217), "Empfänger GmbH");
  EXPECT_EQ(Text(s, 1218), "z. Hd. Einkauf");
  EXPECT_EQ(Text(s, 1219), "Hauptstr. 1");
  EXPECT_EQ(Text(s, 1545), "12345");
  EXPECT_EQ(Text(s, 1220), "Bergstadt");
  // These texts stand only in the controls, so OnEmpfaenger() has to read the controls before it
  // copies the site to the recipient.
  Tippe(s, 1217, "Neubau");
  Tippe(s, 1219, "Feldweg 2");
  s.OnEmpfaenger();
  EXPECT_EQ(s.Projekt().m_EName1.m_strWert, "Neubau");
  EXPECT_EQ(s.Projekt().m_EStrasse.m_strWert, "Feldweg 2");
  EXPECT_EQ(s.Projekt().m_EAnsprech.m_strWert, "Herr Kunz") << "the recipient keeps his contact data";
  EXPECT_EQ(s.Projekt().m_ETelefon.m_strWert, "0111");
}

// Storing does not look for an equal address. Two calls for the recipient and one for the site
// make three records, with the site's at vorher + 3.
TEST_F(ProjektTest, StoringTheSameAddressTwiceAppendsTwoRecords) {
  CDlgProjektV2& s = Seite([](CProjekt& p) {
    p.m_EName1.m_strWert = "Berger";
    p.m_EOrt.m_strWert = "Bergstadt";
    p.m_SName1.m_strWert = "Schulhaus";
  });
  const long vorher = adressen_->RecCount();
  s.OnKundeInDatenbank();
  s.OnKundeInDatenbank();
  s.OnStandortInDatenbank();
  ASSERT_EQ(adressen_->RecCount(), vorher + 3);
  ASSERT_EQ(adressen_->Go(vorher + 1), 0);
  EXPECT_EQ(plat::TrimRight(adressen_->m_NAME1.Text()), "Berger");
  // The phonetic key is stored beside the name, while the match field stays empty.
  EXPECT_EQ(plat::TrimRight(adressen_->m_NAME1_SOUN.Text()), CDatenbank::NamePhoneticKey("Berger"));
  EXPECT_TRUE(plat::TrimRight(adressen_->m_MATCH.Text()).empty());
  ASSERT_EQ(adressen_->Go(vorher + 3), 0);
  EXPECT_EQ(plat::TrimRight(adressen_->m_NAME1.Text()), "Schulhaus");
}

TEST_F(ProjektTest, TheAddressLibraryFillsRecipientOrSite) {
  Bibliothek(QK_PEER_ADRESSEN, "_Zarv.so");
  // This profile entry switches the page from its own address table to the library, so it has to
  // be written before the page is made.
  plat::WriteProfileString("Global", "ZarvKunde", "1");
  CDlgProjektV2& s = Seite([](CProjekt& p) {
    p.m_EName1.m_strWert = "Alt";
    p.m_SName1.m_strWert.clear();
  });
  EXPECT_FALSE(s.FindWindow(1442)->IsShown()) << "the site is not stored in the library";
  // The mode decides what the library's answer fills: -1 nothing, 0 the recipient, 1 the site. The
  // values build up over the cases, so the recipient filled by mode 0 is still there after mode 1.
  const struct {
    const char* modus;
    const char* empfaenger;
    const char* standort;
  } faelle[] = {{"-1", "Alt", ""}, {"0", "Kaminbau Lindner", ""}, {"1", "Kaminbau Lindner", "Kaminbau Lindner"}};
  for (const auto& f : faelle) {
    ::setenv("QK_PEER_ADRESSE_MODUS", f.modus, 1);
    s.OnDatenbank();
    EXPECT_EQ(s.Projekt().m_EName1.m_strWert, f.empfaenger) << f.modus;
    EXPECT_EQ(s.Projekt().m_SName1.m_strWert, f.standort) << f.modus;
  }
  ::unsetenv("QK_PEER_ADRESSE_MODUS");
  EXPECT_EQ(s.Projekt().m_EAnsprech.m_strWert, "Frau Lindner");
  EXPECT_EQ(s.Projekt().m_EPlz.m_strWert, "54321");
  EXPECT_EQ(s.Projekt().m_KundenNr.m_strWert, "K-100");
  EXPECT_DOUBLE_EQ(s.Projekt().m_dHoeheEmpfaenger, -99.0) << "Seedorf has no known height";
  EXPECT_EQ(Text(s, 1207), "Kaminbau Lindner");
  // A buffer filled to its last byte is read as the text it can hold.
  ::setenv("QK_PEER_ADRESSE_VOLL", "1", 1);
  s.OnDatenbank();
  ::unsetenv("QK_PEER_ADRESSE_VOLL");
  EXPECT_EQ(s.Projekt().m_EAnsprech.m_strWert, std::string(255, 'A'));
  // Storing the recipient hands it to the library, which answers the customer number.
  s.OnKundeInDatenbank();
  // The number answered on storing replaces the "K-100" that came with the address.
  EXPECT_EQ(s.Projekt().m_KundenNr.m_strWert, "K-4711");
}

// The profile asks for the library but its file is absent: one message appears and the recipient
// stays unchanged.
TEST_F(ProjektTest, WithoutTheAddressLibraryAMessage) {
  plat::WriteProfileString("Global", "ZarvKunde", "1");
  CDlgProjektV2& s = Seite([](CProjekt& p) { p.m_EName1.m_strWert = "Alt"; });
  guitest::CMeldungsAntwort meldungen;
  s.OnDatenbank();
  ASSERT_EQ(meldungen.Meldungen().size(), 1u);
  EXPECT_EQ(meldungen.Meldungen()[0].text, "Kann Adressdatenbank nicht initalisieren !");
  EXPECT_EQ(s.Projekt().m_EName1.m_strWert, "Alt");
}

TEST_F(ProjektTest, TheAddressDatabaseDialogFillsRecipientOrSite) {
  ASSERT_EQ(adressen_->AppendBlank(), 0);
  adressen_->m_NAME1.Assign("Heizungsbau Ost");
  adressen_->m_PLZ.Assign("12345");
  adressen_->m_ORT.Assign("Talheim");
  adressen_->m_HANDY.Assign("0171");
  ASSERT_EQ(adressen_->Flush(), 0);
  CDlgProjektV2& s = Seite();
  // The first two results between them fill recipient and site. Cancel comes last, so the checks
  // below would fail if it cleared anything.
  for (int ergebnis : {1058, 4, static_cast<int>(wxID_CANCEL)}) {
    s.m_AdressDialog = [ergebnis](CTabAdresse&) { return ergebnis; };
    s.OnDatenbank();
  }
  EXPECT_EQ(s.Projekt().m_EName1.m_strWert, "Heizungsbau Ost");
  EXPECT_EQ(s.Projekt().m_EHandy.m_strWert, "0171");
  // Both places of 12345 have a height, 512 for Bergstadt and 430 for Talheim, so the lookup has
  // to use the place name as well as the postcode.
  EXPECT_DOUBLE_EQ(s.Projekt().m_dHoeheEmpfaenger, 430.0);
  EXPECT_EQ(s.Projekt().m_SName1.m_strWert, "Heizungsbau Ost");
  EXPECT_DOUBLE_EQ(s.Projekt().m_dHoeheStandort, 430.0);
}

TEST_F(ProjektTest, TheDistrictSweepSearch) {
  CDlgProjektV2& ohne = Seite();
  EXPECT_FALSE(ohne.FindWindow(1561)->IsShown()) << "no library, no group";
  // The first page started without the library and keeps its group hidden, so a new page is made
  // after the library is copied.
  halter_->Destroy();
  halter_ = nullptr;
  Bibliothek(QK_PEER_BSM, "DEZOvarur.so");
  CDlgProjektV2& s = Seite([](CProjekt& p) {
    p.m_EPlz.m_strWert = "12345";
    p.m_EOrt.m_strWert = "Bergstadt";
    p.m_EStrasse.m_strWert = "Hauptstr. 1";
    p.m_SPlz.m_strWert = "54321";
    p.m_SOrt.m_strWert = "Seedorf";
    p.m_SStrasse.m_strWert = "";
  });
  EXPECT_TRUE(s.FindWindow(1561)->IsShown());
  s.OnBsmSuchen();  // the site has no street: the recipient's address is asked
  EXPECT_EQ(s.Projekt().m_strBezirksschornsteinfeger, "BSM Kehrbezirk 12345 Bergstadt, Hauptstr. 1");
  // With a street the site's address is complete and is preferred to the recipient's; the handler
  // takes the typed text from the control.
  Tippe(s, 1219, "Am Deich 4");
  s.OnBsmSuchen();
  EXPECT_EQ(s.Projekt().m_strBezirksschornsteinfeger, "BSM Kehrbezirk 54321 Seedorf, Am Deich 4");
  EXPECT_EQ(Text(s, 1560), "BSM Kehrbezirk 54321 Seedorf, Am Deich 4");
  ::setenv("QK_PEER_BSM_LANG", "1", 1);
  s.OnBsmSuchen();
  ::unsetenv("QK_PEER_BSM_LANG");
  EXPECT_EQ(s.Projekt().m_strBezirksschornsteinfeger, std::string(1024, 'B'));
}

// Accepting looks up the heights of recipient and site by postcode and place together. Only the
// first case finds one. The others give -99 because Seedorf's height is unknown, 1234 is just the
// beginning of a postcode, or the place does not belong to 12345. They also show that the 430 of
// the first case does not linger.
TEST_F(ProjektTest, HeightsOnAccept) {
  const struct {
    const char *plz, *ort;
    double hoehe;
  } faelle[] = {{"12345", "Talheim", 430.0},
                {"54321", "Seedorf", -99.0},
                {"1234", "Bergstadt", -99.0},
                {"12345", "Nirgendwo", -99.0}};
  CDlgProjektV2& s = Seite();
  for (const auto& f : faelle) {
    s.Projekt().m_EPlz.m_strWert = f.plz;
    s.Projekt().m_EOrt.m_strWert = f.ort;
    s.Projekt().m_SPlz.m_strWert = f.plz;
    s.Projekt().m_SOrt.m_strWert = f.ort;
    // Accepting reads the controls, so they must show the new values first.
    s.UpdateData(0);
    s.Uebernehmen();
    EXPECT_DOUBLE_EQ(s.Projekt().m_dHoeheEmpfaenger, f.hoehe) << f.plz << " " << f.ort;
    EXPECT_DOUBLE_EQ(s.Projekt().m_dHoeheStandort, f.hoehe) << f.plz << " " << f.ort;
  }
}

// "Nr" switches automatic numbering. With 1 the counter goes from 41 to 42, and 42 becomes the
// project number; with 0 the project keeps "P-7" and the counter stays at 41. The date is filled
// in both cases.
TEST_F(ProjektTest, RunningNumberOfANewProject) {
  const struct {
    const char* nr;
    const char* nummerNachher;
    int lfdNachher;
  } faelle[] = {{"1", "42", 42}, {"0", "P-7", 41}};
  for (const auto& f : faelle) {
    plat::WriteProfileString("Projekt", "Nr", f.nr);
    plat::WriteProfileString("Projekt", "LfdNr", "41");
    CDlgProjektV2& s = Seite([](CProjekt& p) {
      // Status 0 together with an empty date makes the project count as new; the dated project
      // further down has status 0 too and is not renumbered.
      p.m_nEingabeStatus = 0;  // a new project
      p.m_Datum.m_strWert.clear();
      p.m_Nummer.m_strWert = "P-7";
    });
    EXPECT_EQ(s.Projekt().m_Nummer.m_strWert, f.nummerNachher) << f.nr;
    EXPECT_EQ(plat::GetProfileInt("Projekt", "LfdNr", 0), f.lfdNachher) << f.nr;
    EXPECT_EQ(s.Projekt().m_Datum.m_strWert, "03.04.2026");
    EXPECT_EQ(Text(s, 1203), f.nummerNachher);
    halter_->Destroy();
    halter_ = nullptr;
    guitest::Verarbeite();
  }
  // A project with a date keeps its number.
  plat::WriteProfileString("Projekt", "Nr", "1");
  CDlgProjektV2& s = Seite([](CProjekt& p) {
    p.m_nEingabeStatus = 0;
    p.m_Datum.m_strWert = "01.01.2020";
    p.m_Nummer.m_strWert = "P-8";
  });
  EXPECT_EQ(s.Projekt().m_Nummer.m_strWert, "P-8");
  // Still the 41 that the second case left behind, so no number was used up.
  EXPECT_EQ(plat::GetProfileInt("Projekt", "LfdNr", 0), 41);
}

// The list is stored under "0", "1" and so on, here out of order. After "Zander" is entered and
// accepted, the three names are written back sorted, which moves "Albers" from "1" to "0".
TEST_F(ProjektTest, TheEditorListIsWrittenBackSorted) {
  plat::WriteProfileString("Bearbeiter", "0", "Meier");
  plat::WriteProfileString("Bearbeiter", "1", "Albers");
  plat::WriteProfileString("Bearbeiter", "Letzter", "Albers");
  CDlgProjektV2& s = Seite([](CProjekt& p) {
    p.m_nEingabeStatus = 0;
    p.m_Bearbeiter.m_strWert.clear();
  });
  EXPECT_EQ(s.Projekt().m_Bearbeiter.m_strWert, "Albers") << "an empty editor takes the last one";
  EXPECT_EQ(dynamic_cast<wxComboBox*>(s.FindWindow(1215))->GetCount(), 2u);
  dynamic_cast<wxComboBox*>(s.FindWindow(1215))->SetValue(wxString::FromUTF8("Zander"));
  s.Uebernehmen();
  EXPECT_EQ(plat::GetProfileString("Bearbeiter", "0", ""), "Albers");
  EXPECT_EQ(plat::GetProfileString("Bearbeiter", "1", ""), "Meier");
  EXPECT_EQ(plat::GetProfileString("Bearbeiter", "2", ""), "Zander");
  EXPECT_EQ(plat::GetProfileString("Bearbeiter", "Letzter", ""), "Zander");
  // A known editor in other letter case: only "Letzter".
  dynamic_cast<wxComboBox*>(s.FindWindow(1215))->SetValue("meier");
  // The comparison ignores letter case, so "meier" adds no fourth entry, but "Letzter" keeps the
  // spelling as typed.
  s.Uebernehmen();
  EXPECT_EQ(plat::GetProfileString("Bearbeiter", "3", ""), "");
  EXPECT_EQ(plat::GetProfileString("Bearbeiter", "Letzter", ""), "meier");
}

// The name comes from the project number, with JX3 for a multiple and JX1 for a single occupancy.
// ".." and "/" each become one underscore, so "../x" gives "__x"; an empty number gives
// "Unbenann".
TEST(ProjektDateiname, UnnamedDocumentsTakeASafeName) {
  const struct {
    const char* nummer;
    bool mehrfach;
    const char* name;
  } faelle[] = {{"4711", false, "4711.JX1"}, {"4711", true, "4711.JX3"},  {"../x", false, "__x.JX1"},
                {"a/b", true, "a_b.JX3"},    {"", false, "Unbenann.JX1"}, {"..", true, "_.JX3"}};
  for (const auto& f : faelle) {
    CProjekt p;
    p.m_Nummer.m_strWert = f.nummer;
    EXPECT_EQ(p.GetStandardDateiname(f.mehrfach), f.name) << f.nummer;
  }
}

// Follows an edit from the control to the document: UpdateData(1) moves the text into the page's
// project, and opening another module makes the master take that project into the document.
// halter_ stays null here, since Seite() is not used.
TEST_F(ProjektTest, TheMasterTakesTheProjectBackAndADistrictTextAloneMarksTheDocument) {
  CZenthorView* v = OeffneAnsicht(beispiel_, false);
  CZntMasterDLG* m = MasterDialogVon(v->Steuerung().Master());
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->OeffneModul(ID_PROJEKT));
  guitest::Verarbeite();
  auto* s = dynamic_cast<CDlgProjektV2*>(m->GezeigteSeite());
  ASSERT_NE(s, nullptr) << "the project page is the first page";
  CZenthorDoc& doc = v->GetDocument();
  // Cleared after the page has opened, so that only the district text can set the mark.
  doc.SetModifiedFlag(false);
  dynamic_cast<wxTextCtrl*>(s->FindWindow(1560))->SetValue(wxString::FromUTF8("Bezirk 7, Herr Ruß"));
  s->UpdateData(1);
  ASSERT_EQ(s->Projekt().m_strBezirksschornsteinfeger, "Bezirk 7, Herr Ruß");
  // Both must be the same object, or the edit would be missing from what Daten() hands out.
  ASSERT_EQ(&s->Projekt(), s->Daten());
  ASSERT_TRUE(m->OeffneModul(ID_GRUNDDATEN));
  guitest::Verarbeite();
  EXPECT_EQ(doc.m_Projekt.m_strBezirksschornsteinfeger, "Bezirk 7, Herr Ruß");
  EXPECT_TRUE(doc.IsModified());
  m->Hide();
}

TEST_F(ProjektTest, Screenshot) {
  // With the library present the district-sweep group is shown and appears in the picture.
  Bibliothek(QK_PEER_BSM, "DEZOvarur.so");
  CDlgProjektV2& s = Seite();
  // At least 480 by 460, and larger where the page's best size asks for it, so that the picture
  // cuts nothing off.
  halter_->SetClientSize(wxSize(std::max(480, s.GetBestSize().x), std::max(460, s.GetBestSize().y)));
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(s, "page_project").empty());
}

}  // namespace
