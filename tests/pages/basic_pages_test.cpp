// The basic-input pages on the sample documents: the basic-data page in its three cases, its
// place search and proposal, the roughness and inner-dimension dialogs with the INNENTAB list, the
// new cross-section dialog and the pipe split as a page and as the document's dialog.
#include <sys/stat.h>
#include <unistd.h>

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "calc/basic_data.h"
#include "calc/installation_structure.h"
#include "calc/pipe.h"
#include "document/commands.h"
#include "document/structure_building.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_office.h"
#include "foundation/tab_product_systems.h"
#include "pages/dlg_grunddaten.h"
#include "pages/dlg_inn_t_hin.h"
#include "pages/dlg_innen_aus.h"
#include "pages/dlg_rauh_aus.h"
#include "pages/dlg_splitt_rohr.h"
#include "pages/dlg_splitt_rohr_modal.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "platform/profile/profile.h"
#include "shell/ui/calculation_windows.h"
#include "tests/pages_core/german_locale.h"
#include "tests/pages_core/read_only_folder.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

using namespace qkcmd;

namespace {

// Binary mode keeps the line ends as given. The temporary stream closes at the end of the
// statement, so the file can be read straight afterwards.
void SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
  std::ofstream(pfad, std::ios::binary) << inhalt;
}
// A file that cannot be opened gives an empty string, which then shows up in the comparison.
std::string LiesDatei(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A missing control yields a marker text, so the comparison fails with a readable message where a
// null pointer would end the run.
std::string Label(wxWindow& w, int id) {
  wxWindow* c = w.FindWindow(id);
  return c != nullptr ? c->GetLabel().utf8_string() : std::string("<fehlt>");
}
// IsShown reports the control's own flag, so it also holds while a parent window is hidden.
bool Sichtbar(wxWindow& w, int id) {
  wxWindow* c = w.FindWindow(id);
  return c != nullptr && c->IsShown();
}
// The cast gives null both for a missing control and for one that is not a text field; both yield
// the marker.
std::string Feld(wxWindow& w, int id) {
  auto* t = dynamic_cast<wxTextCtrl*>(w.FindWindow(id));
  return t != nullptr ? t->GetValue().utf8_string() : std::string("<fehlt>");
}

// A host window for a page made on its own: it records the page's close message.
class CSeitenHalter : public wxFrame {
 public:
  CSeitenHalter() : wxFrame(nullptr, wxID_ANY, "Seite", wxPoint(0, 0), wxSize(520, 600)) {
    BindeNachricht(*this, RegistriereNachricht(QUARN_DLG_CLOSE_NACHRICHT),
                   [this](std::uintptr_t code, std::intptr_t) -> std::intptr_t {
                     schliessen.push_back(static_cast<int>(code));
                     return 1;
                   });
  }
  // Close codes in order of arrival, so a test can check the code and also that the page closed
  // exactly once.
  std::vector<int> schliessen;
};

// Hosts the page outside the master dialog. The page edits kopie_, so a test reads results there
// and not in the document; view_, doc_ and seite_ are plain pointers that the fixture never
// deletes.
class GrunddatenTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
  }
  void TearDown() override {
    // The host goes first and takes the page with it; pending events run before the calculation
    // window and then the base fixture are released.
    if (halter_ != nullptr) halter_->Destroy();
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  std::string Mehrfach() {
    const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
    // Works on a copy in the test's own program folder, so the sample stays unchanged; an older
    // copy is overwritten.
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                               std::filesystem::copy_options::overwrite_existing);
    return pfad;
  }
  // The basic-data page on a copy of the document's basic data, hosted on its own.
  CDlgGrunddaten& Seite(const std::string& pfad, std::uint32_t schacht = 0xFFFFFFFF) {
    view_ = OeffneAnsicht(pfad, false);
    doc_ = &view_->GetDocument();
    // Bits 4 to 7 of the layout hold the shaft kind. They are cleared and replaced while the other
    // bits stay; the default 0xFFFFFFFF leaves the document as loaded.
    if (schacht != 0xFFFFFFFF) doc_->m_AufBau.SetAnordnung((doc_->m_AufBau.GetAnordnung() & ~0xF0u) | schacht);
    // Copied after the shaft kind is set. Each call replaces this copy, so a loop has to destroy
    // the previous host, whose page still points to the old one, before it calls again.
    kopie_ = std::make_unique<CGrunddaten>(doc_->m_AufBau.m_Grunddaten);
    halter_ = new CSeitenHalter;
    seite_ = new CDlgGrunddaten(kopie_.get());
    // The owner receives the close message, so it is set before the page is created.
    seite_->SetOwner(halter_);
    EXPECT_TRUE(seite_->Create(halter_, "", doc_));
    halter_->Show();
    guitest::Verarbeite();
    return *seite_;
  }

  std::unique_ptr<CRechenfenster> fenster_;
  CZenthorView* view_ = nullptr;
  CZenthorDoc* doc_ = nullptr;
  std::unique_ptr<CGrunddaten> kopie_;
  CSeitenHalter* halter_ = nullptr;
  CDlgGrunddaten* seite_ = nullptr;
};

TEST_F(GrunddatenTest, ShaftKindOpensItsCaseWithItsFields) {
  // The kinds 0x00 and 0x10 share case 0; 0x20 gives case 1 and 0x30 case 2. The flags say which
  // fields a case shows, and label 1689 has a text of its own in case 1.
  const struct {
    std::uint32_t schacht;
    int fall;
    bool freien, wieMuendung, langOben, kaltLang, langUnten;
    const char* label1689;
  } faelle[] = {
      {0x00, 0, false, true, false, false, false, "- &Mündung (trocken)"},
      {0x10, 0, false, true, false, false, false, "- &Mündung (trocken)"},
      {0x20, 1, true, false, true, true, false, "- &Mündung (L<=5m o. trocken)"},
      {0x30, 2, true, false, true, false, true, "- &Mündung (trocken)"},
  };
  for (const auto& f : faelle) {
    CDlgGrunddaten& s = Seite(beispiel_, f.schacht);
    EXPECT_EQ(s.Fall(), f.fall) << f.schacht;
    EXPECT_EQ(dynamic_cast<wxChoice*>(s.FindWindow(1685))->GetSelection(), f.fall);
    EXPECT_EQ(Sichtbar(s, 1078), f.freien) << f.schacht;
    EXPECT_EQ(Sichtbar(s, 1082), f.freien) << f.schacht;
    EXPECT_EQ(Sichtbar(s, 1686), f.wieMuendung) << f.schacht;
    EXPECT_EQ(Sichtbar(s, 1688), f.langOben) << f.schacht;
    EXPECT_EQ(Sichtbar(s, 1090), f.kaltLang) << f.schacht;
    EXPECT_EQ(Sichtbar(s, 1692), f.kaltLang) << f.schacht;
    EXPECT_EQ(Sichtbar(s, 1693), f.langUnten) << f.schacht;
    EXPECT_EQ(Label(s, 1689), f.label1689);
    // Only the height takes input.
    EXPECT_TRUE(dynamic_cast<wxTextCtrl*>(s.FindWindow(1064))->IsEditable());
    EXPECT_FALSE(dynamic_cast<wxTextCtrl*>(s.FindWindow(1077))->IsEditable());
    // The host must be gone, and its events processed, before Seite replaces the basic data the
    // page works on. Resetting the pointer keeps TearDown from destroying it twice.
    halter_->Destroy();
    halter_ = nullptr;
    guitest::Verarbeite();
  }
}

TEST_F(GrunddatenTest, SwitchingTheCaseShowsItsValuesInTheSameFields) {
  CDlgGrunddaten& s = Seite(beispiel_);
  // Gives the cases different numbers, so a field left over from another case is noticed: case 2
  // gets -12 and 13.
  for (int fall = 0; fall < 3; ++fall) {
    kopie_->m_Tuo[fall].m_dWert = -10.0 - fall;
    kopie_->m_Tub[fall].m_dWert = 11.0 + fall;
  }
  for (int fall : {2, 0, 1}) {
    s.WechsleFall(fall);
    // Formats a copy, because GetText writes to the value it formats and the page is still using
    // the original.
    CWDouble erwartet = kopie_->m_Tuo[fall];
    EXPECT_EQ(Feld(s, 1077), erwartet.GetText()) << fall;
    CWDouble raum = kopie_->m_Tub[fall];
    EXPECT_EQ(Feld(s, 1085), raum.GetText()) << fall;
  }
}

TEST_F(GrunddatenTest, MultipleOccupancyNamesBothOutsideTemperatures) {
  CDlgGrunddaten& s = Seite(Mehrfach());
  EXPECT_EQ(Label(s, 1431), "- für Druckbedingung");
  EXPECT_EQ(Label(s, 1088), "- für Temperaturbedingung");
  EXPECT_TRUE(Sichtbar(s, 1074));
  EXPECT_TRUE(Sichtbar(s, 1072));
}

TEST_F(GrunddatenTest, PlaceSearchTakesAKnownHeightAsProposal) {
  // Answers the message shown while the table is created. It is released right after, so a later
  // message is not answered unnoticed.
  std::optional<guitest::CMeldungsAntwort> neu(std::in_place);  // the new table is reported as made
  CTabPlzOrt orte(theDatenbank, (std::filesystem::path(prog_) / "ORTE_TEST").string());
  neu.reset();
  ASSERT_TRUE(orte.IsOpen());
  // The height -99 in the second row stands for a place whose height is not known.
  for (auto [plz, ort, hoehe, id] :
       {std::tuple{"12345", "Bergstadt", 512.0, 77L}, std::tuple{"54321", "Seedorf", -99.0, 78L}}) {
    ASSERT_EQ(orte.AppendBlank(), 0);
    orte.m_PLZ.Assign(plz);
    orte.m_ORT.Assign(ort);
    orte.m_GEOH.assignDouble(hoehe);
    orte.m_ID.assignLong(id);
    ASSERT_EQ(orte.Flush(), 0);
  }
  CDlgGrunddaten& s = Seite(beispiel_);
  // The search is replaced by a function that returns a record number: 1 is Bergstadt, 2 is
  // Seedorf, and 0 means that the search was cancelled.
  s.m_pOrte = &orte;
  const double vorher = kopie_->m_GeoH.m_dWert;
  doc_->m_nBildNr = 0;
  // A place without a known height changes nothing.
  s.m_Ortsuche = [](CTabPlzOrt&) { return 2L; };
  EXPECT_FALSE(s.OrtAuswahl());
  EXPECT_DOUBLE_EQ(kopie_->m_GeoH.m_dWert, vorher);
  EXPECT_EQ(doc_->m_nBildNr, 0);
  // A cancelled search neither.
  s.m_Ortsuche = [](CTabPlzOrt&) { return 0L; };
  EXPECT_FALSE(s.OrtAuswahl());
  EXPECT_DOUBLE_EQ(kopie_->m_GeoH.m_dWert, vorher);
  // F4 in the height field: the place's height becomes a proposal, its number goes to the document.
  s.m_Ortsuche = [](CTabPlzOrt&) { return 1L; };
  // Set to the user's status first, so the change to a proposal can be seen.
  kopie_->m_GeoH.m_nStatus = CWerte::STATUS_BENUTZER;
  // The message carries the address of the value whose field asked for a choice; the page compares
  // it with the height and ignores other fields.
  SendeNachricht(&s, QUARNM_AUSWAHL, 0, reinterpret_cast<std::intptr_t>(&kopie_->m_GeoH));
  EXPECT_DOUBLE_EQ(kopie_->m_GeoH.m_dWert, 512.0);
  EXPECT_EQ(kopie_->m_GeoH.m_nStatus, CWerte::STATUS_VORSCHLAG);
  // 77 comes from the ID column of the record and is not its record number, which is 1.
  EXPECT_EQ(doc_->m_nBildNr, 77);
  CWDouble hoehe = kopie_->m_GeoH;
  EXPECT_EQ(Feld(s, 1064), hoehe.GetText());
  // F4 on another field does nothing.
  kopie_->m_GeoH.m_dWert = 100.0;
  EXPECT_EQ(SendeNachricht(&s, QUARNM_AUSWAHL, 0, reinterpret_cast<std::intptr_t>(&kopie_->m_Tl)), 0);
  EXPECT_DOUBLE_EQ(kopie_->m_GeoH.m_dWert, 100.0);
}

TEST_F(GrunddatenTest, F2WritesTheHeightProposalWithADecimalPoint) {
  CDlgGrunddaten& s = Seite(beispiel_);
  qktest::DeutschesGebietsschema gebiet;
  // The test goes on when no German locale can be set; the result is used only to name the locale
  // in a failure text.
  const bool deutsch = gebiet.Setze();
  auto* hoehe = dynamic_cast<wxTextCtrl*>(s.FindWindow(1064));
  ASSERT_NE(hoehe, nullptr);
  kopie_->m_GeoH.m_dWert = 487.5;
  kopie_->m_GeoH.m_nStatus = CWerte::STATUS_BENUTZER;
  SendeNachricht(&s, QUARNM_VOREINSTELLUNG, 0, reinterpret_cast<std::intptr_t>(&kopie_->m_GeoH));
  // Drops the cached settings, so the check reads what was really written to the file.
  plat::FlushProfileCache();
  // Under a decimal comma a locale-bound conversion would write 487,500000, and a reader that
  // expects a point would stop at 487.
  EXPECT_EQ(plat::GetProfileString("Grunddaten", "GeoHoehe", ""), "487.500000") << (deutsch ? "de_DE" : "C");
  EXPECT_DOUBLE_EQ(kopie_->m_dVorschlagHoehe, 487.5);
  EXPECT_EQ(kopie_->m_GeoH.m_nStatus, CWerte::STATUS_VORSCHLAG);
}

TEST_F(GrunddatenTest, AcceptWithAFaultyHeightMarksTheFaultAndCloses) {
  CDlgGrunddaten& s = Seite(beispiel_);
  // The accept test needs a real range; with equal limits the height below would not count as
  // faulty.
  ASSERT_LT(kopie_->m_GeoH.m_dMin, kopie_->m_GeoH.m_dMax) << "the sample settings give the height limits";
  kopie_->m_GeoH.m_dWert = kopie_->m_GeoH.m_dMax + 1000.0;
  kopie_->m_GeoH.m_nStatus = CWerte::STATUS_BENUTZER;
  // Puts the number set in code into the controls first, since accepting the page takes over what
  // the fields hold.
  s.UpdateData(0);
  s.SaveAndEnd();
  guitest::Verarbeite();
  EXPECT_EQ(kopie_->m_nEingabeStatus, CQUARNBase::EINGABE_FEHLER);
  // A fault is recorded in the input status and does not keep the page open; the one close code is
  // 1.
  EXPECT_EQ(halter_->schliessen, std::vector<int>{1}) << "the page still closes";
  // A good height gives state 1.
  kopie_->m_GeoH.m_dWert = kopie_->m_GeoH.m_dMin;
  s.UpdateData(0);
  s.SaveAndEnd();
  guitest::Verarbeite();
  EXPECT_EQ(kopie_->m_nEingabeStatus, CQUARNBase::EINGABE_BESTAETIGT);
}

TEST_F(GrunddatenTest, TheMasterOpensTheBasicDataPage) {
  CZenthorView* v = OeffneAnsicht(beispiel_, false);
  CZntMasterDLG* m = MasterDialogVon(v->Steuerung().Master());
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->OeffneModul(ID_GRUNDDATEN));
  guitest::Verarbeite();
  auto* s = dynamic_cast<CDlgGrunddaten*>(m->GezeigteSeite());
  ASSERT_NE(s, nullptr);
  // A height typed in is taken over when the module is left.
  auto* hoehe = dynamic_cast<wxTextCtrl*>(s->FindWindow(1064));
  hoehe->SetValue("444");
  // SetValue clears the control's modified flag, so it is set by hand to make the text count as
  // typed.
  hoehe->MarkDirty();
  // Opening another module is what makes the page hand its values over; no explicit save takes
  // place.
  ASSERT_TRUE(m->OeffneModul(ID_PROJEKT));
  guitest::Verarbeite();
  // Here the page works for the master, so the result is read from the document itself.
  EXPECT_DOUBLE_EQ(v->GetDocument().m_AufBau.m_Grunddaten.m_GeoH.m_dWert, 444.0);
  EXPECT_TRUE(v->GetDocument().IsModified());
  m->Hide();
}

// --- roughness and inner dimensions --------------------------------------------------------------

class DialogeTest : public ShellGuiTest {
 protected:
  void TearDown() override {
    guitest::Verarbeite();
    ShellGuiTest::TearDown();
  }
};

TEST_F(DialogeTest, RoughnessEntries) {
  std::optional<guitest::CMeldungsAntwort> neu(std::in_place);  // the new table is reported as made
  CTabSonst sonst(theDatenbank, (std::filesystem::path(prog_) / "SONST_TEST").string());
  neu.reset();
  ASSERT_TRUE(sonst.IsOpen());
  // Four rows, three of them with the key RAUH; the ZETA row checks that the list is filtered by
  // key.
  for (auto [key, bez, werte] : {std::tuple{"RAUH", "Mauerwerk", "neu@r=0,2"}, std::tuple{"RAUH", "Beton", "r=0"},
                                 std::tuple{"ZETA", "Haube", "1.5"}, std::tuple{"RAUH", "Sonstiges", "ohne"}}) {
    ASSERT_EQ(sonst.AppendBlank(), 0);
    sonst.m_KEY.Assign(key);
    sonst.m_BEZ.Assign(bez);
    sonst.m_WERTE.Assign(werte);
    ASSERT_EQ(sonst.Flush(), 0);
  }
  sonst.Reindex();
  // The number is read from behind "r=", with a comma accepted as the decimal sign: "neu@r=0,2"
  // gives 0.2. "r=0" ends the dialog as cancelled, whereas a text without "r=" ends it with OK and
  // 0.
  const struct {
    std::string beginn;
    int ende;
    double wert;
  } faelle[] = {{"Mauerwerk", wxID_OK, 0.2}, {"Beton", wxID_CANCEL, 0.0}, {"Sonstiges", wxID_OK, 0.0}};
  for (const auto& f : faelle) {
    CDlgRauhAus dlg(app_->MainFrame(), &sonst);
    ASSERT_TRUE(dlg.Geladen());
    ASSERT_EQ(dlg.Eintraege().size(), 3u) << "only the roughness entries";
    int index = -1;
    // Searches by the beginning of the line, so neither the order of the list nor text after the
    // name matters.
    for (std::size_t i = 0; i < dlg.Eintraege().size(); ++i)
      if (dlg.Eintraege()[i].rfind(f.beginn, 0) == 0) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << f.beginn;
    dlg.Waehle(index);
    dlg.SaveAndEnd();
    EXPECT_EQ(dlg.GetReturnCode(), f.ende) << f.beginn;
    EXPECT_DOUBLE_EQ(dlg.m_dRauhigkeit, f.wert) << f.beginn;
  }
}

class InnenAusTest : public DialogeTest {
 protected:
  void SetUp() override {
    DialogeTest::SetUp();
    datei_ = (std::filesystem::path(prog_) / "INNEN_TEST.INI").string();
    // R keys hold diameters and serve form 0; O keys hold length and width and serve the forms 2
    // and 3.
    SchreibeDatei(datei_, "[INNENTAB]\nR1=0.100\nR2=0.120\nR3=0.150\nO1=0.140x0.200\n");
    plat::FlushProfileCache();
  }
  std::unique_ptr<CDlgInnenAus> Dialog(int form, long system = 0) {
    auto dlg = std::make_unique<CDlgInnenAus>(app_->MainFrame());
    // File, form and system are set before Zeige, which builds the list from them.
    dlg->m_strDatei = datei_;
    dlg->m_nForm = form;
    dlg->m_nSystem = system;
    dlg->Zeige();
    return dlg;
  }
  std::string datei_;
};

TEST_F(InnenAusTest, ASystemWithoutCrossSectionsOffersTheFreeList) {
  // No cross-section belongs to system 99999, so the dialog falls back to the list in the file,
  // where entries can also be added and deleted.
  auto dlg = Dialog(0, 99999);
  EXPECT_TRUE(dlg->AusInnentab());
  EXPECT_EQ(dlg->Eintraege(), (std::vector<std::string>{"0.100", "0.120", "0.150"}));
  EXPECT_TRUE(Sichtbar(*dlg, 1166));
  EXPECT_TRUE(Sichtbar(*dlg, 1169));
  EXPECT_EQ(Label(*dlg, 1168), "Durchmesser [m]");
  dlg->Waehle(1);
  dlg->SaveAndEnd();
  EXPECT_EQ(dlg->GetReturnCode(), wxID_OK);
  EXPECT_DOUBLE_EQ(dlg->m_dMass1, 0.12);
  // Choosing an entry is no change; the flag tells the caller whether the list itself was
  // rewritten.
  EXPECT_FALSE(dlg->m_bGeaendert);
}

TEST_F(InnenAusTest, TheSystemsCrossSectionsComeFromTheTable) {
  CTabQuerschn* q = theDatenbank.m_pQuerschn;
  ASSERT_NE(q, nullptr);
  ASSERT_TRUE(q->IsOpen());
  ASSERT_EQ(q->Top(), 0);
  // System and form are taken from the first record, so at least one cross-section is certain to
  // match.
  const long system = q->m_SYSNR.Long();
  const int form = q->m_QFORM.Int();
  auto dlg = Dialog(form, system);
  EXPECT_FALSE(dlg->AusInnentab());
  EXPECT_FALSE(dlg->Eintraege().empty());
  EXPECT_FALSE(Sichtbar(*dlg, 1166));
  EXPECT_FALSE(Sichtbar(*dlg, 1169));
}

TEST_F(InnenAusTest, AddAndDeleteUnderADecimalCommaLocale) {
  qktest::DeutschesGebietsschema gebiet;
  // Without a decimal comma in force the test would prove nothing, so it is skipped and not
  // passed.
  if (!gebiet.Setze()) GTEST_SKIP() << "no German locale available";
  auto dlg = Dialog(2);
  EXPECT_EQ(Label(*dlg, 1168), "Länge x Breite [m]");
  // Replaces the dialog for a new cross-section. Form 2 asks for mode "O", and the answer has the
  // list's own layout with tabs around the x.
  dlg->m_NeuerQuerschnitt = [](const std::string& modus) {
    EXPECT_EQ(modus, "O");
    return std::string("0.16\tx\t0.25");
  };
  dlg->OnHinzufuegen();
  // The added entry keeps the text it came with, 0.16, while entries read from the file show three
  // decimals.
  EXPECT_EQ(dlg->Eintraege(), (std::vector<std::string>{"0.140\tx\t0.200", "0.16\tx\t0.25"}));
  dlg->Waehle(0);
  dlg->OnLoeschen();
  EXPECT_EQ(dlg->Eintraege(), (std::vector<std::string>{"0.16\tx\t0.25"}));
  EXPECT_EQ(dlg->Auswahl(), 0) << "the entry at the same place, here the new last one";
  dlg->SaveAndEnd();
  EXPECT_EQ(dlg->GetReturnCode(), wxID_OK);
  EXPECT_DOUBLE_EQ(dlg->m_dMass1, 0.16);
  EXPECT_DOUBLE_EQ(dlg->m_dMass2, 0.25);
  EXPECT_TRUE(dlg->m_bGeaendert);
  plat::FlushProfileCache();
  const std::string inhalt = LiesDatei(datei_);
  // Saving numbers the entries anew: after the deletion the second one has become O1. The tabs of
  // the list are not written.
  EXPECT_NE(inhalt.find("O1=0.16x0.25"), std::string::npos) << inhalt;
  EXPECT_NE(inhalt.find("R3=0.150"), std::string::npos) << "the other shapes stay";
  // Form 3 reads the same O entries, and after reading they have three decimals again.
  auto neu = Dialog(3);
  EXPECT_EQ(neu->Eintraege(), (std::vector<std::string>{"0.160\tx\t0.250"}));
}

TEST_F(InnenAusTest, AFailedWriteKeepsTheOldListWithMessage103) {
  const std::filesystem::path ordner = std::filesystem::path(prog_) / "nurlesen";
  std::filesystem::create_directories(ordner);
  // The file gets a folder of its own, so the write protection does not reach the rest of the
  // program folder.
  datei_ = (ordner / "INNENTAB.INI").string();
  const std::string alt = "[INNENTAB]\nR1=0.100\nR2=0.120\n";
  SchreibeDatei(datei_, alt);
  auto dlg = Dialog(0);
  {
    qktest::NurLeseOrdner gesperrt(ordner.string());
    // Setze reports whether the protection took hold; if writing is still possible, the failure
    // cannot be produced.
    if (!gesperrt.Setze()) GTEST_SKIP() << "the folder cannot be made read-only here";
    guitest::CMeldungsAntwort meldungen;
    dlg->Waehle(0);
    dlg->OnLoeschen();
    // The deletion has changed the list in memory only; this is where the write is tried and
    // fails.
    dlg->SaveAndEnd();
    ASSERT_EQ(meldungen.Meldungen().size(), 1u);
    EXPECT_EQ(meldungen.Meldungen()[0].text, "Fehler beim Schreiben der Querschnittstabelle !");
  }
  // Compared byte for byte, so a half-written file would be noticed too.
  EXPECT_EQ(LiesDatei(datei_), alt);
  EXPECT_FALSE(dlg->m_bGeaendert) << "the caller has nothing new to read";
}

TEST_F(DialogeTest, NewCrossSectionLimitsAndText) {
  // The letter O adds the second size and a star adds the thickness. mitX chooses between " x "
  // and an x between tabs. For a refused size, fokus is the field that must receive the focus:
  // 1175 for the first size, 1178 for the second, 1182 for the thickness.
  const struct {
    const char* modus;
    bool mitX;
    double a, b, dicke;
    bool ok;
    int fokus;
    const char* text;
  } faelle[] = {
      {"R", false, 0.15, 0, 0, true, 0, "0.15"},
      {"R", false, 0.01, 0, 0, false, 1175, ""},
      {"Q", false, 0.2, 0, 0, true, 0, "0.2"},
      {"O", false, 0.14, 0.2, 0, true, 0, "0.14\tx\t0.2"},
      {"O", true, 0.14, 0.2, 0, true, 0, "0.14 x 0.2"},
      {"O", false, 0.14, 3.0, 0, false, 1178, ""},
      {"R*", false, 0.2, 0, 0.002, true, 0, "0.2 * 0.002"},
      {"R*", false, 0.2, 0, 2.0, false, 1182, ""},
  };
  for (const auto& f : faelle) {
    CDlgInnTHin dlg(app_->MainFrame());
    ASSERT_TRUE(dlg.Geladen());
    dlg.m_strModus = f.modus;
    dlg.m_bMitX = f.mitX;
    dlg.Zeige();
    EXPECT_EQ(Sichtbar(dlg, 1178), f.modus[0] == 'O') << f.modus;
    EXPECT_EQ(Sichtbar(dlg, 1182), std::string(f.modus).find('*') != std::string::npos) << f.modus;
    dlg.m_A.m_dWert = f.a;
    dlg.m_B.m_dWert = f.b;
    dlg.m_Dicke.m_dWert = f.dicke;
    // Transfers the three numbers to the fields, from which accepting the dialog reads them.
    dlg.UpdateData(0);
    // The dialog has to be visible, because a hidden window cannot take the focus checked below.
    dlg.Show();
    // Cleared first, so an OK found afterwards can only come from this SaveAndEnd.
    dlg.SetReturnCode(0);
    dlg.SaveAndEnd();
    EXPECT_EQ(dlg.GetReturnCode() == wxID_OK, f.ok) << f.modus << " " << f.a;
    EXPECT_EQ(dlg.m_strErgebnis, f.text) << f.modus;
    if (!f.ok) {
      wxWindow* fokus = wxWindow::FindFocus();
      EXPECT_TRUE(fokus != nullptr && fokus->GetId() == f.fokus) << f.modus << " " << f.fokus;
    }
    dlg.Hide();
  }
  CDlgInnTHin q(app_->MainFrame());
  q.m_strModus = "Q";
  q.Zeige();
  EXPECT_EQ(Label(q, 1176), "lichte We&ite");
}

// --- pipe split ----------------------------------------------------------------------------------------

void Stueck(CZeta& z, int i, int typ, const char* name, double winkel, int anzahl) {
  // Type 0 marks a free entry, so a piece exists only with another type; moving the last piece
  // away sets it back to 0.
  z.m_Eintrag[i].m_nTyp = static_cast<std::int16_t>(typ);
  z.m_Eintrag[i].m_Bezeichnung.m_strWert = name;
  z.m_Eintrag[i].m_Winkel.m_dWert = winkel;
  z.m_Eintrag[i].m_Anzahl.m_nWert = anzahl;
}

// Builds the page with both parts at half the totals. In the second list the knee sits in entry 1,
// the same index as the bend in the first, so moving the bend meets a taken place.
class SplittTest : public DialogeTest {
 protected:
  CDlgSplittRohr& Seite(double gesamtL, double gesamtH, int modus = CDlgSplittRohr::NEBENLUFT) {
    halter_ = new CSeitenHalter;
    seite_ = new CDlgSplittRohr();
    // Totals, parts and lists are set before Create, which derives limits and list lines from
    // them.
    seite_->m_dGesamtL = gesamtL;
    seite_->m_dGesamtH = gesamtH;
    seite_->m_L1.m_dWert = gesamtL / 2;
    seite_->m_L2.m_dWert = gesamtL / 2;
    seite_->m_H1.m_dWert = gesamtH / 2;
    seite_->m_H2.m_dWert = gesamtH / 2;
    seite_->m_nModus = modus;
    Stueck(seite_->m_Liste1, 0, 20, "Anschluss", 0, 1);
    Stueck(seite_->m_Liste1, 1, 3, "Bogen", 45, 2);
    Stueck(seite_->m_Liste2, 1, 19, "Knie", 90, 1);
    EXPECT_TRUE(seite_->Create(halter_, "Nebenluft"));
    halter_->Show();
    guitest::Verarbeite();
    return *seite_;
  }
  void TearDown() override {
    if (halter_ != nullptr) halter_->Destroy();
    DialogeTest::TearDown();
  }
  CSeitenHalter* halter_ = nullptr;
  CDlgSplittRohr* seite_ = nullptr;
};

TEST_F(SplittTest, TotalHeightDecidesEnablingAndLimits) {
  // The range runs between 0 and the total, whatever its sign: -3 allows -3 to 0, and 5 allows 0
  // to 5. With a total of 0 there is nothing to divide, so both height fields are disabled.
  const struct {
    double h;
    bool aktiv;
    double min, max;
  } faelle[] = {{0.0, false, 0, 0}, {-3.0, true, -3.0, 0.0}, {5.0, true, 0.0, 5.0}};
  for (const auto& f : faelle) {
    CDlgSplittRohr& s = Seite(10.0, f.h);
    EXPECT_EQ(s.FindWindow(1219)->IsEnabled(), f.aktiv) << f.h;
    EXPECT_EQ(s.FindWindow(1221)->IsEnabled(), f.aktiv) << f.h;
    EXPECT_DOUBLE_EQ(s.m_H1.m_dMin, f.min);
    EXPECT_DOUBLE_EQ(s.m_H1.m_dMax, f.max);
    EXPECT_DOUBLE_EQ(s.m_L1.m_dMax, 10.0);
    // The cross-section belongs to a breeches piece only.
    EXPECT_FALSE(Sichtbar(s, 1216));
    halter_->Destroy();
    halter_ = nullptr;
    guitest::Verarbeite();
  }
}

TEST_F(SplittTest, AnEditedValueKeepsTheTotals) {
  CDlgSplittRohr& s = Seite(10.0, 6.0);
  // The rows build on each other, starting from 5 and 5 for the length and 3 and 3 for the height.
  // An edit gives the other part the rest of the total: 3 typed for the first length leaves 10 - 3
  // = 7, then 2.5 for the second makes the first 7.5. The other pair stays as it was.
  const struct {
    int feld;
    const char* text;
    double l1, h1, l2, h2;
  } faelle[] = {{1218, "3", 3, 3, 7, 3},
                {1220, "2.5", 7.5, 3, 2.5, 3},
                {1219, "4", 7.5, 4, 2.5, 2},
                {1221, "1.5", 7.5, 4.5, 2.5, 1.5}};
  for (const auto& f : faelle) {
    auto* e = dynamic_cast<wxTextCtrl*>(s.FindWindow(f.feld));
    e->SetValue(f.text);
    e->MarkDirty();
    // The message carries the address of the edited value, so the field number has to be matched
    // with its member.
    CWerte* wert = f.feld == 1218   ? static_cast<CWerte*>(&s.m_L1)
                   : f.feld == 1220 ? static_cast<CWerte*>(&s.m_L2)
                   : f.feld == 1219 ? static_cast<CWerte*>(&s.m_H1)
                                    : static_cast<CWerte*>(&s.m_H2);
    EXPECT_EQ(SendeNachricht(&s, QUARNM_WERTPRUEFEN, 0, reinterpret_cast<std::intptr_t>(wert)), 1);
    EXPECT_DOUBLE_EQ(s.m_L1.m_dWert, f.l1) << f.feld;
    EXPECT_DOUBLE_EQ(s.m_H1.m_dWert, f.h1) << f.feld;
    EXPECT_DOUBLE_EQ(s.m_L2.m_dWert, f.l2) << f.feld;
    EXPECT_DOUBLE_EQ(s.m_H2.m_dWert, f.h2) << f.feld;
  }
  // A length beyond the run is refused by the limit check.
  s.m_L1.m_dWert = 12.0;
  // The message handler is bypassed here: 12 is written straight into the member and exceeds the
  // limit of 10.
  EXPECT_FALSE(s.PruefeGrenzen());
}

TEST_F(SplittTest, MovesPiecesBetweenTheLists) {
  CDlgSplittRohr& s = Seite(10.0, 6.0);
  EXPECT_EQ(s.ZeilenEintraege(true), (std::vector<int>{0, 1}));
  s.WaehleZeile(true, 1);  // "2 x Bogen 45.0°"
  // Moves one piece and not the whole entry: of the two bends one stays and one arrives, both with
  // the count 1.
  ASSERT_TRUE(s.Verschiebe(true));
  // The target's entry 1 holds another fitting: the bend goes into the first free entry.
  EXPECT_EQ(s.m_Liste2.m_Eintrag[1].m_Bezeichnung.m_strWert, "Knie");
  EXPECT_EQ(s.m_Liste2.m_Eintrag[0].m_Bezeichnung.m_strWert, "Bogen");
  EXPECT_EQ(s.m_Liste2.m_Eintrag[0].m_Anzahl.m_nWert, 1);
  EXPECT_EQ(s.m_Liste1.m_Eintrag[1].m_Anzahl.m_nWert, 1);
  // 1475 is the target's list, now with one line for the bend and one for the knee.
  EXPECT_EQ(dynamic_cast<wxListBox*>(s.FindWindow(1475))->GetCount(), 2u);
  // The last piece clears its entry in the source; entry 1 of the target still holds the knee,
  // so this bend goes to the next free entry.
  s.WaehleZeile(true, 1);
  ASSERT_TRUE(s.Verschiebe(true));
  EXPECT_EQ(s.m_Liste1.m_Eintrag[1].m_nTyp, 0);
  EXPECT_EQ(s.ZeilenEintraege(true), (std::vector<int>{0}));
  // The second bend has an entry of its own; it is not added to the count of the bend already in
  // entry 0.
  EXPECT_EQ(s.ZeilenEintraege(false), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(s.m_Liste2.m_Eintrag[2].m_Bezeichnung.m_strWert, "Bogen");
  // Back again: the knee returns to its place, now empty.
  s.WaehleZeile(false, 1);
  // The argument names the source: true moves from the first list to the second, false moves back.
  ASSERT_TRUE(s.Verschiebe(false));
  EXPECT_EQ(s.m_Liste1.m_Eintrag[1].m_Bezeichnung.m_strWert, "Knie");
  EXPECT_EQ(s.m_Liste2.m_Eintrag[1].m_nTyp, 0);
  // With no list line chosen nothing moves.
  dynamic_cast<wxListBox*>(s.FindWindow(1473))->SetSelection(wxNOT_FOUND);
  EXPECT_FALSE(s.Verschiebe(true));
}

TEST_F(SplittTest, TheChimneyFlagHidesEntryZero) {
  halter_ = new CSeitenHalter;
  seite_ = new CDlgSplittRohr();
  seite_->m_dGesamtL = 8;
  seite_->m_bSchornstein = true;
  Stueck(seite_->m_Liste1, 0, 20, "Anschluss", 0, 1);
  Stueck(seite_->m_Liste1, 2, 3, "Bogen", 30, 1);
  ASSERT_TRUE(seite_->Create(halter_, "Abgasanlage"));
  EXPECT_EQ(seite_->ZeilenEintraege(true), (std::vector<int>{2}));
}

TEST_F(SplittTest, TheDocumentsBreechesSplitTakesFormAndSizes) {
  CRechenfenster fenster(*app_);
  const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
  std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                             std::filesystem::copy_options::overwrite_existing);
  CZenthorView* v = OeffneAnsicht(pfad, false);
  ASSERT_NE(v, nullptr);
  CZenthorDoc& doc = v->GetDocument();
  ASSERT_GE(doc.m_arrSchorn.GetSize(), 2);
  CRohr* erster = doc.m_arrSchorn.Get(0);
  CRohr* zweiter = doc.m_arrSchorn.Get(1);
  // Fixed start states, so the check after the cancelled dialog can tell whether the second part
  // was touched.
  erster->m_nEingabeStatus = 1;
  zweiter->m_nEingabeStatus = 0;
  const bool schorn = true;
  const double l1 = erster->m_L.m_dWert, l2 = zweiter->m_L.m_dWert;
  // Copies, not references, so the lists can be compared after the split has worked on the
  // originals.
  const CZeta zeta1 = erster->m_Zeta, zeta2 = zweiter->m_Zeta;
  // Cancel changes nothing, not even the breeches piece the split inserts for the dialog.
  {
    // Answers the modal dialog in place of a user; without an answer the call to SplitRohr would
    // wait.
    guitest::CDialogAntwort antwort([](wxDialog&) { return wxID_CANCEL; });
    doc.SplitRohr(1, schorn ? 1 : 0, 0);
    EXPECT_EQ(antwort.Anzahl(), 1);
  }
  EXPECT_DOUBLE_EQ(erster->m_L.m_dWert, l1);
  EXPECT_DOUBLE_EQ(zweiter->m_L.m_dWert, l2);
  EXPECT_EQ(zweiter->m_nEingabeStatus, 0);
  EXPECT_TRUE(erster->m_Zeta == zeta1);
  EXPECT_TRUE(zweiter->m_Zeta == zeta2);
  // OK in breeches mode: the second part takes the form and sizes of the dialog.
  {
    guitest::CDialogAntwort antwort([](wxDialog& d) {
      auto* dlg = dynamic_cast<CDlgSplittRohrModal*>(&d);
      EXPECT_NE(dlg, nullptr);
      // Ends an unexpected dialog with cancel, since going on with the null pointer would crash
      // the run.
      if (dlg == nullptr) return static_cast<int>(wxID_CANCEL);
      EXPECT_EQ(d.GetTitle().utf8_string(), "Lage Hosenstück");
      CDlgSplittRohr& s = dlg->Seite();
      EXPECT_TRUE(s.FindWindow(1216)->IsShown());
      s.SetzeForm(2);
      s.m_S1.m_dWert = 0.2;
      s.m_S2.m_dWert = 0.3;
      // Keeps the first length inside the total even if the sample's run is shorter than 1 m, so
      // the limit check cannot refuse it.
      s.m_L1.m_dWert = std::min(s.m_dGesamtL, 1.0);
      // Brings the form's sizes and the length into the fields before OnWeiter accepts the dialog.
      s.UpdateData(0);
      dlg->OnWeiter();
      return dlg->GetReturnCode();
    });
    doc.SplitRohr(1, schorn ? 1 : 0, 0);
  }
  EXPECT_EQ(zweiter->m_QForm.m_nWert, 2);
  EXPECT_DOUBLE_EQ(zweiter->m_a.m_dWert, 0.2);
  EXPECT_DOUBLE_EQ(zweiter->m_b.m_dWert, 0.3);
  // With A = 0.2 * 0.3 = 0.06 and U = 2 * (0.2 + 0.3) = 1, 4A/U is 0.24.
  EXPECT_NEAR(zweiter->m_Dh.m_dWert, 0.24, 1e-9) << "4A/U of 0.2 x 0.3";
  // Only the first length was set in the dialog; the second must have taken the rest.
  EXPECT_DOUBLE_EQ(erster->m_L.m_dWert + zweiter->m_L.m_dWert, l1 + l2);
}

// --- pictures ---------------------------------------------------------------------------------------

class ScreenshotGrunddaten : public GrunddatenTest {};

TEST_F(ScreenshotGrunddaten, ThreeCases) {
  const char* namen[] = {"page_basic_data_case0", "page_basic_data_case1", "page_basic_data_case2"};
  for (int fall = 0; fall < 3; ++fall) {
    CDlgGrunddaten& s = Seite(beispiel_, fall == 0 ? 0x00 : fall == 1 ? 0x20 : 0x30);
    // At least 470 high, and higher when the page asks for more, so the picture is not cut off at
    // the bottom.
    halter_->SetClientSize(wxSize(480, std::max(470, s.GetBestSize().y)));
    halter_->Layout();
    guitest::Verarbeite();
    EXPECT_FALSE(guitest::Bildschirmfoto(s, namen[fall]).empty());
    halter_->Destroy();
    halter_ = nullptr;
    guitest::Verarbeite();
  }
}

TEST_F(SplittTest, ScreenshotBreechesDialog) {
  CSplitDaten daten;
  daten.art = 1;
  daten.dGesamtL = 6.0;
  daten.dGesamtH = 4.0;
  // The parts add up to the totals, 1.5 + 4.5 = 6 in length and 1 + 3 = 4 in height, as the page
  // expects.
  daten.dL[0] = 1.5;
  daten.dL[1] = 4.5;
  daten.dH[0] = 1.0;
  daten.dH[1] = 3.0;
  daten.d = 0.18;
  Stueck(daten.zeta[0], 0, 20, "Anschlussstück", 0, 1);
  Stueck(daten.zeta[0], 1, 3, "Bogen", 45, 2);
  Stueck(daten.zeta[0], 2, 14, "Hosenstück", 0, 1);
  CDlgSplittRohrModal dlg(app_->MainFrame(), daten);
  ASSERT_TRUE(dlg.Geladen());
  dlg.Move(0, 0);
  dlg.Show();
  guitest::Verarbeite();
  // The dialog has to fit on a screen of 800 x 600.
  EXPECT_LE(dlg.GetSize().x, 800);
  EXPECT_LE(dlg.GetSize().y, 600);
  EXPECT_FALSE(guitest::Bildschirmfoto(dlg, "dlg_pipe_split_breeches", true, dlg.FindWindow(wxID_OK)).empty());
  dlg.Hide();
}

TEST_F(InnenAusTest, ScreenshotsOfTheChoices) {
  auto innen = Dialog(0);
  innen->Move(0, 0);
  innen->Show();
  guitest::Verarbeite();
  EXPECT_FALSE(
      guitest::Bildschirmfoto(*innen, "dlg_inner_dimensions_innentab", true, innen->FindWindow(wxID_OK)).empty());
  innen->Hide();
  CTabQuerschn* q = theDatenbank.m_pQuerschn;
  // Both conditions stand in one check, because the second may only be evaluated when the table
  // exists.
  ASSERT_TRUE(q != nullptr && q->Top() == 0);
  auto system = Dialog(q->m_QFORM.Int(), q->m_SYSNR.Long());
  system->Move(0, 0);
  system->Show();
  guitest::Verarbeite();
  EXPECT_FALSE(
      guitest::Bildschirmfoto(*system, "dlg_inner_dimensions_system", true, system->FindWindow(wxID_OK)).empty());
  system->Hide();
  CDlgInnTHin neu(app_->MainFrame());
  // O with a star shows the second size and the thickness together, so the picture contains the
  // optional fields.
  neu.m_strModus = "O*";
  neu.Zeige();
  neu.Move(0, 0);
  neu.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(neu, "dlg_new_cross_section", true, neu.FindWindow(wxID_OK)).empty());
  neu.Hide();
  CDlgRauhAus rauh(app_->MainFrame());
  rauh.Move(0, 0);
  rauh.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(rauh, "dlg_roughness_choice", true, rauh.FindWindow(wxID_OK)).empty());
  rauh.Hide();
}

}  // namespace
