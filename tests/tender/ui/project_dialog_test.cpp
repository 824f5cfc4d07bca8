// The project data dialog on the sample tender: numbering and editors from the settings, place
// lists by postcode and the place search, the address database both ways, the arrow copies, and
// the commands that open it (menu, start choice, another program's customer).
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <fstream>

#include "foundation/database.h"
#include "foundation/framework_commands.h"
#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "foundation/table_columns.h"
#include "platform/text/text.h"
#include "tender/articledb/tender_database.h"
#include "tender/exchange/dde_topics.h"
#include "tender/ui/core/project_data.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/project_dialog.h"
#include "tests/tender/exchange/dde_peer_support.h"
#include "velk_gui_fixture.h"

namespace {

// Starts the program without loading the sample and gives the tests access to dialog fields by
// number. Most tests build the dialog on a local project and call its handlers directly; those
// about commands let a dialog answerer act while the dialog runs.
class VelkProjekt : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
  }
  // The database belongs to the application; the tests only borrow the pointer.
  CVELKDatenbank* Db() { return app_->m_pVelkDatenbank; }
  // Reads a text field or a combo box alike. A missing field is recorded as a failure and read as
  // empty, so the test carries on instead of crashing.
  static std::string Text(wxDialog& d, int id) {
    if (auto* t = dynamic_cast<wxTextCtrl*>(d.FindWindow(id))) return t->GetValue().utf8_string();
    if (auto* c = dynamic_cast<wxComboBox*>(d.FindWindow(id))) return c->GetValue().utf8_string();
    ADD_FAILURE() << "no field " << id;
    return {};
  }
  static void Tippe(wxDialog& d, int id, const std::string& text) {
    if (auto* t = dynamic_cast<wxTextCtrl*>(d.FindWindow(id)))
      t->SetValue(wxString::FromUTF8(text));
    else if (auto* c = dynamic_cast<wxComboBox*>(d.FindWindow(id)))
      c->SetValue(wxString::FromUTF8(text));
    else
      ADD_FAILURE() << "no field " << id;
  }
  // The event is processed before the call returns, so the result of the button's handler can be
  // checked on the next line.
  static void Druecke(wxDialog& d, int id) {
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(d.FindWindow(id));
    d.GetEventHandler()->ProcessEvent(e);
  }
  // Appends a place to the tender's places table; its record number.
  long NeuerOrt(const std::string& plz, const std::string& ort) {
    // A return of 0 from AppendBlank and Flush means success. When the table is missing or the
    // append fails the result is 0, which the search hook in the postcode test uses for "nothing
    // chosen".
    CVelkTabPlzOrt* t = Db()->m_pPlzOrt;
    EXPECT_NE(t, nullptr);
    if (t == nullptr || t->AppendBlank() != 0) return 0;
    StringToField(t->m_PLZ, plz);
    StringToField(t->m_ORT, ort);
    EXPECT_EQ(t->Flush(), 0);
    return t->RecNo();
  }
};

TEST_F(VelkProjekt, RunningNumberOfANewProjectAndNoCountForADatedOne) {
  struct Fall {
    int nr, lfdNr;
    std::string datum;
    std::string projektNr;  // expected in the dialog
    int lfdNrDanach;
  } const faelle[] = {
      {1, 41, "", "42", 42},
      {1, 41, "01.02.2026", "", 41},  // reopened: already dated
      {0, 41, "", "", 41},            // numbering switched off
  };
  // With numbering on and a counter of 41, an undated project shows 42 and the counter becomes 42.
  // A dated project, or numbering switched off, shows no number and leaves 41.
  for (const Fall& f : faelle) {
    plat::WriteProfileInt("Projekt", "Nr", f.nr);
    plat::WriteProfileInt("Projekt", "LfdNr", f.lfdNr);
    velk::CProjekt p;
    p.Datum.m_strWert = f.datum;
    // Constructing the dialog is enough to draw the number: the counter is checked without OK ever
    // being pressed.
    CDlgProjektV3 dlg(&Frame(), p, Db());
    EXPECT_EQ(Text(dlg, 1001), f.projektNr) << f.datum;
    EXPECT_FALSE(Text(dlg, 1002).empty());
    EXPECT_EQ(plat::GetProfileInt("Projekt", "LfdNr", 0), f.lfdNrDanach) << f.nr << f.datum;
  }
}

TEST_F(VelkProjekt, EditorListAndTheLastEditor) {
  plat::WriteProfileString("Bearbeiter", "0", "Brenner");
  plat::WriteProfileString("Bearbeiter", "Letzter", "Brenner");
  struct Fall {
    std::string eingabe;
    std::vector<std::string> liste;
  } const faelle[] = {
      {"Kaminski", {"Brenner", "Kaminski"}},
      {"Brenner", {"Brenner", "Kaminski"}},
      {"", {"Brenner", "Kaminski"}},
  };
  // The rows build on each other through the settings. "Kaminski" is added behind "Brenner",
  // "Brenner" is already there and not added twice, and an empty name adds nothing but is still
  // stored as the last editor.
  for (const Fall& f : faelle) {
    velk::CProjekt p;
    // A dated project does not draw a running number, so opening the dialog here leaves the
    // counter alone.
    p.Datum.m_strWert = "01.01.2026";
    CDlgProjektV3 dlg(&Frame(), p, Db());
    EXPECT_FALSE(Text(dlg, 1145).empty()) << "an empty editor starts as the last one";
    Tippe(dlg, 1145, f.eingabe);
    Druecke(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(velk::LiesBearbeiterListe(), f.liste) << f.eingabe;
    EXPECT_EQ(plat::GetProfileString("Bearbeiter", "Letzter", "?"), f.eingabe);
  }
}

TEST_F(VelkProjekt, PostcodeFillsThePlaceListExactlyAndF4TakesTheSearchedPlace) {
  // "12345" begins with "1234" and would show up in the list if the search compared only the
  // beginning.
  NeuerOrt("1234", "Kleinhausen");
  NeuerOrt("1234", "Kleinhausen-Dorf");
  NeuerOrt("12345", "Grossstadt");
  const long weit = NeuerOrt("98765", "Fernweiler");
  velk::CProjekt p;
  CDlgProjektV3 dlg(&Frame(), p, Db());
  Tippe(dlg, 1006, "1234");
  // The argument chooses the address block: true is the recipient with postcode 1006 and places
  // 1210, false the site with 1016 and 1220.
  dlg.OnPlz(true);
  auto* orte = dynamic_cast<wxComboBox*>(dlg.FindWindow(1210));
  ASSERT_NE(orte, nullptr);
  ASSERT_EQ(orte->GetCount(), 2u);
  EXPECT_EQ(orte->GetString(0), "Kleinhausen");
  EXPECT_EQ(orte->GetString(1), "Kleinhausen-Dorf");
  // With several places found, the first one is also put into the field.
  EXPECT_EQ(Text(dlg, 1210), "Kleinhausen");
  // A postcode without places leaves the list empty.
  Tippe(dlg, 1016, "55555");
  dlg.OnPlz(false);
  EXPECT_EQ(dynamic_cast<wxComboBox*>(dlg.FindWindow(1220))->GetCount(), 0u);
  // F4: the searched place and its postcode become the site's.
  dlg.m_Ortsuche = [&](CTabPlzOrt&) { return weit; };
  dlg.OnOrtsuche(false);
  EXPECT_EQ(Text(dlg, 1016), "98765");
  EXPECT_EQ(Text(dlg, 1220), "Fernweiler");
  // A cancelled search changes nothing.
  dlg.m_Ortsuche = [](CTabPlzOrt&) { return 0L; };
  dlg.OnOrtsuche(true);
  // The recipient's postcode typed at the start is still there, although the cancelled search was
  // for that block.
  EXPECT_EQ(Text(dlg, 1006), "1234");
}

TEST_F(VelkProjekt, AddressDatabaseTakeOverAndStoringABlock) {
  // The address table has to be open before its pointer is used in the next line.
  ASSERT_TRUE(Db()->OpenAdresse(true));
  CTabVelkAdresse& tab = *Db()->m_pAdresse;
  ASSERT_EQ(tab.AppendBlank(), 0);
  const std::pair<CTabColumn*, std::string> werte[] = {{&tab.m_NAME1, "Ofenbau Mertens"},
                                                       {&tab.m_NAME2, "Abt. Kamine"},
                                                       {&tab.m_STRASSE, "Lindenweg 3"},
                                                       {&tab.m_PLZ, "34567"},
                                                       {&tab.m_ORT, "Birkenau"},
                                                       {&tab.m_TELEFON, "0123 456"},
                                                       {&tab.m_TELEFAX, "0123 457"},
                                                       {&tab.m_HANDY, "0170 1"},
                                                       {&tab.m_EMAIL, "info@mertens.example"},
                                                       {&tab.m_URL, "mertens.example"},
                                                       {&tab.m_DUMMY, "3"},
                                                       {&tab.m_ANSPRECH, "Frau Mertens"},
                                                       {&tab.m_MATCH, "MERTENS"},
                                                       {&tab.m_KUNDENNR, "4711"}};
  for (const auto& [spalte, wert] : werte) StringToField(*spalte, wert);
  ASSERT_EQ(tab.Flush(), 0);
  const long satz = tab.RecNo();

  // The value is the code the address dialog ends with: 1058 takes the address over as recipient,
  // 4 as site.
  for (const int knopf : {1058, 4}) {
    const bool empf = knopf == 1058;
    velk::CProjekt p;
    CDlgProjektV3 dlg(&Frame(), p, Db());
    // Takes the place of the address dialog, which hands over its choice in two ways: the table is
    // left on the chosen record and the return value names the button.
    dlg.m_AdressDialog = [&](CTabAdresse& t) {
      EXPECT_EQ(t.Go(satz), 0);
      return knopf;
    };
    dlg.OnDatenbank();
    const velk::CProjekt& r = dlg.Projekt();
    // The same expectations serve both passes, with empf picking the recipient or the site field.
    // The match code exists for the recipient only, so it stays empty when the site is filled.
    const std::pair<const CWString*, std::string> erwartet[] = {
        {empf ? &r.EName1 : &r.SName1, "Ofenbau Mertens"},
        {empf ? &r.EName2 : &r.SName2, "Abt. Kamine"},
        {empf ? &r.EStrasse : &r.SStrasse, "Lindenweg 3"},
        {empf ? &r.EPlz : &r.SPlz, "34567"},
        {empf ? &r.EOrt : &r.SOrt, "Birkenau"},
        {empf ? &r.ETel : &r.STel, "0123 456"},
        {empf ? &r.EFax : &r.SFax, "0123 457"},
        {empf ? &r.EHandy : &r.SHandy, "0170 1"},
        {empf ? &r.EEmail : &r.SEmail, "info@mertens.example"},
        {empf ? &r.EUrl : &r.SUrl, "mertens.example"},
        {empf ? &r.ERabattgruppe : &r.SRabattgruppe, "3"},
        {empf ? &r.EAnsprech : &r.SAnsprech, "Frau Mertens"},
        {empf ? &r.EKdNr : &r.SKdNr, "4711"},
        {&r.EMatchcode, empf ? "MERTENS" : ""},
        {empf ? &r.SName1 : &r.EName1, ""},  // the other block stays
    };
    for (const auto& [wert, text] : erwartet) EXPECT_EQ(wert->m_strWert, text) << knopf;
    // The project alone would not show that the address reached the screen, so the name field of
    // the filled block is read as well.
    EXPECT_EQ(Text(dlg, empf ? 1003 : 1013), "Ofenbau Mertens");
  }

  // "In Datenb." appends the site as a new address with its phonetic key.
  velk::CProjekt p;
  p.SName1.m_strWert = "Schornsteinfeger Holm";
  p.SPlz.m_strWert = "11111";
  CDlgProjektV3 dlg(&Frame(), p, Db());
  const long vorher = tab.RecCount();
  // Collects message boxes while it lives; storing the address successfully must not raise one.
  guitest::CMeldungsAntwort boxen;
  dlg.OnInDatenbank(false);
  EXPECT_TRUE(boxen.Meldungen().empty());
  ASSERT_EQ(tab.RecCount(), vorher + 1);
  // Records count from 1, so the record count is also the number of the address just appended.
  ASSERT_EQ(tab.Go(tab.RecCount()), 0);
  EXPECT_EQ(plat::Trim(FieldToString(tab.m_NAME1)), "Schornsteinfeger Holm");
  EXPECT_EQ(plat::Trim(FieldToString(tab.m_PLZ)), "11111");
  // The phonetic key is derived from the name when the address is stored; it must equal the key
  // computed here from the same name.
  EXPECT_EQ(plat::Trim(FieldToString(tab.m_NAME1_SOUN)), CDatenbank::NamePhoneticKey("Schornsteinfeger Holm"));
  // Without an address table: the message that it cannot be opened.
  EXPECT_EQ(velk::AdresseAnhaengen(nullptr, p, true), velk::AdressSpeichern::NichtOffen);
}

TEST_F(VelkProjekt, ArrowsCopyTheWholeBlock) {
  velk::CProjekt p;
  p.EName1.m_strWert = "Empfaenger";
  p.ETel.m_strWert = "1";
  p.EKdNr.m_strWert = "K1";
  p.SName1.m_strWert = "Standort";
  p.SFax.m_strWert = "2";
  CDlgProjektV3 dlg(&Frame(), p, Db());
  // The down arrow copies recipient to site. The site's fax "2" is replaced by the recipient's
  // empty fax, so nothing of the old site is mixed with the new one.
  dlg.OnPfeilRunter();
  EXPECT_EQ(Text(dlg, 1013), "Empfaenger");
  EXPECT_EQ(Text(dlg, 1017), "1");
  EXPECT_EQ(dlg.Projekt().SKdNr.m_strWert, "K1");
  EXPECT_EQ(dlg.Projekt().SFax.m_strWert, "") << "the whole block, empty fields too";
  // The new name is typed into the dialog and not set in the project, so the copy upwards has to
  // carry what the field shows.
  Tippe(dlg, 1013, "Neuer Standort");
  dlg.OnPfeilHoch();
  EXPECT_EQ(Text(dlg, 1003), "Neuer Standort");
}

TEST_F(VelkProjekt, CommandTakesTheProjectWithTheSiteFieldsAndLendsTheHelpId) {
  CVELKDoc& doc = app_->Dokument();
  doc.SetModifiedFlag(false);
  // The view's help number is set to a known value to show both halves of the loan: the dialog's
  // own number while it is open, and 7 again afterwards.
  app_->Liste()->SetHilfeId(7);
  int hilfeWaehrend = 0;
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      hilfeWaehrend = app_->Liste()->HilfeId();
      Tippe(d, 1001, "P-77");
      Tippe(d, 1017, "0999 1");      // site telephone
      Tippe(d, 1021, "Herr Stein");  // site contact
      Druecke(d, wxID_OK);
      return d.GetReturnCode();
    });
    EXPECT_TRUE(Frame().Befehl(velk::ID_PROJEKTDATEN));
    EXPECT_EQ(antwort.Anzahl(), 1);
  }
  EXPECT_EQ(hilfeWaehrend, CDlgProjektV3::kHilfeKontext);
  EXPECT_EQ(app_->Liste()->HilfeId(), 7);
  EXPECT_EQ(doc.Projekt.ProjektNr.m_strWert, "P-77");
  EXPECT_EQ(doc.Projekt.STel.m_strWert, "0999 1");
  EXPECT_EQ(doc.Projekt.SAnsprech.m_strWert, "Herr Stein");
  EXPECT_TRUE(doc.IsModified());
  // The project number also goes into the path name of the tender.
  EXPECT_NE(doc.GetPathName().find("P-77"), std::string::npos);

  // Cancel leaves the project as it was.
  {
    // The number is typed and then the dialog is cancelled, so the text must be dropped with the
    // dialog and P-77 stay in the tender.
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      Tippe(d, 1001, "verworfen");
      return static_cast<int>(wxID_CANCEL);
    });
    EXPECT_TRUE(Frame().Befehl(velk::ID_PROJEKTDATEN));
  }
  EXPECT_EQ(doc.Projekt.ProjektNr.m_strWert, "P-77");
}

TEST_F(VelkProjekt, PostedCommandAndNewTenderOpenTheDialog) {
  // The command another program's customer posts.
  int gesehen = 0;
  {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      if (dynamic_cast<CDlgProjektV3*>(&d) != nullptr) ++gesehen;
      return static_cast<int>(wxID_CANCEL);
    });
    // A posted command runs later from the event loop, so the test has to wait for the dialog;
    // Befehl below has finished when it returns.
    app_->PostCommand(velk::ID_PROJEKTDATEN);
    EXPECT_TRUE(guitest::WarteBis([&] { return gesehen == 1; }));
    // A new tender after the first one asks for its project data.
    app_->Dokument().ErsteNeuanlage = 0;
    // With the flag cleared, the tender being replaced has no pending changes when the new one is
    // started.
    app_->Dokument().SetModifiedFlag(false);
    EXPECT_TRUE(Frame().Befehl(qkid::ID_FILE_NEW));
    EXPECT_EQ(gesehen, 2);
  }
}

TEST_F(VelkProjekt, AFailedAppendToTheAddressTableIsReported) {
  // The address table opened without write access: the append is refused and said so.
  ASSERT_TRUE(Db()->OpenAdresse(true));
  // Read-only, and no private copy to carry on in.
  Db()->OpenAdresse(false);
  // The hook is saved because the database object is changed for this test; it is put back at the
  // end after the table has been closed.
  const auto kopie = Db()->copyOnWrite;
  Db()->copyOnWrite = [](const std::string&) { return std::string(); };
  // The flag is set only around the opening. The table opened under it keeps refusing the append
  // after the flag is cleared again.
  Db()->readOnly = true;
  ASSERT_TRUE(Db()->OpenAdresse(true));
  Db()->readOnly = false;
  CTabVelkAdresse& tab = *Db()->m_pAdresse;
  const long vorher = tab.RecCount();
  velk::CProjekt p;
  p.EName1.m_strWert = "Ofenbau Mertens";
  CDlgProjektV3 dlg(&Frame(), p, Db());
  // The refusal has to reach the user as a message, with the text of string 61636, while record
  // count and dialog stay as they were.
  guitest::CMeldungsAntwort boxen;
  dlg.OnInDatenbank(true);
  ASSERT_FALSE(boxen.Meldungen().empty());
  EXPECT_EQ(boxen.Meldungen().back().text, LoadString(61636));
  EXPECT_EQ(tab.RecCount(), vorher) << "nothing was stored";
  EXPECT_EQ(dlg.Projekt().EName1.m_strWert, "Ofenbau Mertens") << "the dialog keeps what was typed";
  Db()->OpenAdresse(false);
  Db()->copyOnWrite = kopie;
}

// A customer poked from a second process opens the dialog with it (a short name: the socket path
// holds it).
TEST_F(VelkProjekt, PokedCustomer) {
  const auto kunde = dir_ / "kunde.txt";
  std::ofstream(kunde) << "LOADKNR=\"4711\"";
  std::string kdNr;
  int gesehen = 0;
  // The answerer is in place before the second process starts, so the dialog is caught whenever
  // the poked customer opens it.
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    if (auto* p = dynamic_cast<CDlgProjektV3*>(&d)) {
      ++gesehen;
      kdNr = p->Projekt().EKdNr.m_strWert;
    }
    return static_cast<int>(wxID_CANCEL);
  });
  CDDESrv* srv = CDDESrv::GetServer();
  ASSERT_NE(srv, nullptr);
  ASSERT_EQ(srv->GetInitError(), "") << "the program serves its topics";
  velktest::Peer peer({QK_VELK_PEER, (dir_ / "dde").string(), "poke", velk::kThemaFromKunde, kunde.string()});
  // Serves the other process until it ends and returns its exit code; 0 means its poke was
  // accepted. The dialog may open only after that, hence the wait below.
  EXPECT_EQ(peer.BedieneBisEnde(), 0) << "the poke was accepted";
  ASSERT_TRUE(guitest::WarteBis([&] { return gesehen == 1; }));
  EXPECT_EQ(kdNr, "4711");
  // The dialog was cancelled, yet the customer number is in the tender: it is taken over before
  // the dialog opens.
  EXPECT_EQ(app_->Dokument().Projekt.EKdNr.m_strWert, "4711");
}

// The chimney-sweep district library, loaded from the program folder as kehr.ini names it.
class VelkKehrbezirk : public VelkProjekt {
 protected:
  // The program starts once the library is in place (Starte below).
  void SetUp() override { VelkGuiTest::SetUp(); }
  // Hides the base method of the same name. The library and kehr.ini have to be in place before
  // the program starts, as it loads the library while starting.
  void Starte(const char* bibliothek, const char* quelle) {
    namespace fs = std::filesystem;
    fs::copy_file(quelle, dir_ / bibliothek);
    // The temporary stream is closed at the end of this statement, so the ini file is completely
    // written before the program reads it.
    std::ofstream(dir_ / "velkdaten" / "kehr.ini") << "[Kehrbezirk]\nKehrSW=1\nKehrSW_DLL=" << bibliothek << "\n";
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(VelkGuiTest::Starte({}));
    ASSERT_NE(app_->m_nKehrSW, 0) << "the library loaded";
  }
  // Environment variables belong to the whole test process and would otherwise carry over into the
  // next test.
  void TearDown() override {
    ::unsetenv("QK_KEHR_INDEX");
    ::unsetenv("QK_KEHR_DLG");
    VelkGuiTest::TearDown();
  }
  // Runs the project data command; `pruefe` sees the dialog.
  void Projektdaten(const std::function<void(CDlgProjektV3&)>& pruefe) {
    // Counts the dialogs so that a command which opens none fails, instead of quietly skipping the
    // checks in pruefe. The dialog is cancelled each time, so one run's entries do not reach the
    // tender.
    int gesehen = 0;
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      if (auto* p = dynamic_cast<CDlgProjektV3*>(&d)) {
        ++gesehen;
        pruefe(*p);
      }
      return static_cast<int>(wxID_CANCEL);
    });
    EXPECT_TRUE(Frame().Befehl(velk::ID_PROJEKTDATEN));
    EXPECT_EQ(gesehen, 1);
  }

 public:
  // Shown, with every window between it and the dialog.
  static bool Gezeigt(wxDialog& d, int id) {
    // IsShown tells only a window's own state, and a shown field inside a hidden panel is still
    // invisible. The walk therefore goes up through the parents and stops at the dialog, whose own
    // state does not count.
    wxWindow* w = d.FindWindow(id);
    if (w == nullptr) return false;
    for (; w != nullptr && w != &d; w = w->GetParent())
      if (!w->IsShown()) return false;
    return true;
  }
  static std::string Label(wxDialog& d, int id) {
    wxWindow* w = d.FindWindow(id);
    return w != nullptr ? w->GetLabel().utf8_string() : std::string();
  }
};

TEST_F(VelkKehrbezirk, SearchKeysFollowTheLibrarysIndexAndFillTheProject) {
  Starte("kehrtest.so", QK_KEHR_TEST);
  const struct {
    const char* index;
    bool drei;
    const char* label1;
  } faelle[] = {{"2", true, "Ort"}, {"1", false, "Lfd.-"}};
  // The program is started once, and the dialog follows the index on each opening: "2" gives three
  // keys beginning with "Ort" and "Straße", "1" gives two keys labelled "Lfd.-" and "Nr.".
  for (const auto& f : faelle) {
    ::setenv("QK_KEHR_INDEX", f.index, 1);
    Projektdaten([&](CDlgProjektV3& d) {
      EXPECT_TRUE(Gezeigt(d, 1221)) << f.index;
      EXPECT_TRUE(Gezeigt(d, 1222)) << f.index;
      EXPECT_EQ(Gezeigt(d, 1223), f.drei) << f.index;
      EXPECT_EQ(Gezeigt(d, 1053), f.drei) << f.index;
      EXPECT_TRUE(Gezeigt(d, 1555)) << f.index;
      EXPECT_EQ(Label(d, 1051), f.label1) << f.index;
      EXPECT_EQ(Label(d, 1052), f.drei ? "Straße" : "Nr.") << f.index;
    });
  }
  // A key edited: the library's address, its places split into postcode and place.
  Projektdaten([&](CDlgProjektV3& d) {
    // The index is still "1" from the loop, so the third key is hidden here; it can be filled all
    // the same because FindWindow also finds hidden controls.
    Tippe(d, 1221, "Nord");
    Tippe(d, 1222, "Hauptstr.");
    Tippe(d, 1223, "5");
    d.OnSuchschluessel();
    const velk::CProjekt& p = d.Projekt();
    EXPECT_EQ(p.EName1.m_strWert, "Bezirk Nord");
    EXPECT_EQ(p.EStrasse.m_strWert, "Hauptstr. 5");
    EXPECT_EQ(p.EPlz.m_strWert, "34567");
    EXPECT_EQ(p.EOrt.m_strWert, "Birkenau");
    EXPECT_EQ(p.SOrt.m_strWert, "Talheim-Ost") << "a place without a blank stays whole";
    EXPECT_EQ(p.ProjektNr.m_strWert, "K-77");
    EXPECT_EQ(p.EEmail.m_strWert, "nord@bezirk.test");
    EXPECT_EQ(p.EHandy.m_strWert, "0170 1");
    EXPECT_EQ(Text(d, 1003), "Bezirk Nord") << "shown";
    // A key the library finds nothing for leaves the project as it is.
    Tippe(d, 1221, "unbekannt");
    d.OnSuchschluessel();
    // These are the values of the search before, which shows that a failed search does not empty
    // the address either.
    EXPECT_EQ(d.Projekt().EName1.m_strWert, "Bezirk Nord");
    EXPECT_EQ(d.Projekt().SOrt.m_strWert, "Talheim-Ost");
    // A buffer the library filled to its end without an end mark is read up to its size.
    Tippe(d, 1221, "lang");
    d.OnSuchschluessel();
    // The name must come out as exactly 52 characters, with nothing read from behind the buffer.
    EXPECT_EQ(d.Projekt().EName1.m_strWert, std::string(52, 'L'));
  });
  // "Übersicht...": the chosen address; nothing when the user chose nothing.
  for (const char* dlg : {"1", "0"}) {
    ::setenv("QK_KEHR_DLG", dlg, 1);
    Projektdaten([&](CDlgProjektV3& d) {
      // The typed name serves as a marker: a chosen address replaces it, and without a choice it
      // must still be there.
      Tippe(d, 1003, "vorher");
      d.OnKehrUebersicht();
      const velk::CProjekt& p = d.Projekt();
      if (std::string(dlg) == "1") {
        EXPECT_EQ(p.EName1.m_strWert, "Gewählt Eins");
        EXPECT_EQ(p.EPlz.m_strWert, "45678");
        EXPECT_EQ(p.EOrt.m_strWert, "Ahornfeld Süd") << "split at the first blank only";
        EXPECT_EQ(p.SPlz.m_strWert, "45679");
        EXPECT_EQ(p.SOrt.m_strWert, "Lindental");
      } else {
        EXPECT_EQ(p.EName1.m_strWert, "vorher");
      }
    });
  }
}

TEST_F(VelkKehrbezirk, ALibraryWithoutTheEntriesOffersTwoKeysAndDoesNothing) {
  Starte("kehrleer.so", QK_KEHR_LEER);
  // With no entry to ask for an index, the dialog falls back to the two-key form that index "1"
  // gives above.
  Projektdaten([&](CDlgProjektV3& d) {
    EXPECT_TRUE(Gezeigt(d, 1221));
    EXPECT_FALSE(Gezeigt(d, 1223));
    EXPECT_EQ(Label(d, 1051), "Lfd.-");
    Tippe(d, 1003, "bleibt");
    Tippe(d, 1221, "Nord");
    // Both handlers are called although the library has nothing for them; they must return without
    // touching the name typed before.
    d.OnSuchschluessel();
    d.OnKehrUebersicht();
    EXPECT_EQ(d.Projekt().EName1.m_strWert, "bleibt");
  });
}

TEST_F(VelkProjekt, WithoutTheDistrictLibraryItsFieldsStayHidden) {
  velk::CProjekt p;
  CDlgProjektV3 dlg(&Frame(), p, Db());
  for (const int id : {1221, 1222, 1223, 1555}) {
    // The fields have to exist and be hidden. Gezeigt alone would return false for a missing field
    // too, so existence is asserted first.
    ASSERT_NE(dlg.FindWindow(id), nullptr) << id;
    EXPECT_FALSE(VelkKehrbezirk::Gezeigt(dlg, id)) << id;
  }
}

}  // namespace
