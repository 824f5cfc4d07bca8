#include <gtest/gtest.h>

#include <cstring>

#include <utility>

#include "exchange/exchange_modes.h"
#include "exchange/installation_tag_text.h"
#include "exchange/outside_libraries.h"
#include "exchange/portal.h"
#include "exchange/project_database.h"
#include "foundation/database.h"
#include "foundation/tab_heat_generators.h"
#include "platform/dynlib/dynlib.h"
#include "platform/text/text.h"
#include "tests/document/run_test_support.h"
#include "tests/exchange/exchange_test_support.h"

namespace {

// Direct access to the stand-ins' "Test..." exports (the same loaded copy the program uses).
class Steuerung {
 public:
  // The state of a loaded library can outlast a test, so it is reset here. This has to happen
  // before the program starts its mode, or calls already counted would be lost.
  explicit Steuerung(const char* name) {
    EXPECT_TRUE(lib_.Open(name)) << lib_.Error();
    if (auto* reset = lib_.Function<void()>("TestReset")) reset();
  }
  // Fn is the plain function type, such as int(int), and has to match the export exactly, because
  // nothing checks it at run time. The returned pointer is valid as long as lib_ stays open.
  template <class Fn>
  Fn* F(const char* name) {
    auto* f = lib_.Function<Fn>(name);
    EXPECT_NE(f, nullptr) << name;
    return f;
  }

 private:
  // This second handle keeps the library loaded after the program has freed its own, so counters
  // can still be read after BeendeAustauschModi.
  plat::DynLib lib_;
};

// The empty classes add nothing to the fixture; they give the tests their suite names, which also
// become part of the folder name.
class Projektbibliothek : public exchange_support::Umgebung {};
class Portal : public exchange_support::Umgebung {};

TEST_F(Projektbibliothek, SaveHandsTheCalculationOverAndClearsTheModifiedMark) {
  Steuerung test("ProjectDLL.dll");
  AustauschModus().projektDatenbank = true;
  AustauschModus().anlageId = 42;
  AustauschModus().berechnungId = 7;
  std::string fehler;
  ASSERT_TRUE(StarteProjektDatenbankModus(&fehler)) << fehler;
  auto doc = exchange_support::NeuesDokument();
  doc->SetModifiedFlag(true);
  ASSERT_TRUE(SpeichereInProjektDatenbank(*doc, false, &fehler)) << fehler;
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(test.F<int()>("TestSchreibAufrufe")(), 1);
  EXPECT_EQ(test.F<int()>("TestLetzteAnlage")(), 42);
  EXPECT_EQ(AustauschModus().berechnungId, 8);  // updated by reference
  // The block holds exactly the bytes of a saved calculation file.
  const std::string erwartet = doc->SpeichereBytes();
  // The first call passes no buffer and just asks for the size; the second one copies into a
  // string of that length.
  const std::size_t n = test.F<std::size_t(unsigned char*, std::size_t)>("TestLetzteBerechnung")(nullptr, 0);
  std::string erhalten(n, '\0');
  test.F<std::size_t(unsigned char*, std::size_t)>("TestLetzteBerechnung")(
      reinterpret_cast<unsigned char*>(erhalten.data()), n);
  EXPECT_EQ(erhalten, erwartet);
  // Not calculated: no result lines, both texts empty and both flags 0.
  EXPECT_STREQ(test.F<const char*(int)>("TestErgebnis")(1), "");
  // The number selects one of the two results; an uncalculated document must not be handed over as
  // passed.
  EXPECT_EQ(test.F<int(int)>("TestFlag")(1), 0);
}

TEST_F(Projektbibliothek, SaveWithoutTheLibraryReportsAndKeepsTheModifiedMark) {
  plat::SetProgramFolder(Pfad(""));  // no library there
  std::string fehler;
  EXPECT_FALSE(StarteProjektDatenbankModus(&fehler));
  EXPECT_NE(fehler.find("ProjectDLL"), std::string::npos) << fehler;
  auto doc = exchange_support::NeuesDokument();
  doc->SetModifiedFlag(true);
  // Emptied so that the last check proves that the save itself gives a reason, not the failed
  // start before it.
  fehler.clear();
  EXPECT_FALSE(SpeichereInProjektDatenbank(*doc, true, &fehler));
  EXPECT_TRUE(doc->IsModified());
  EXPECT_FALSE(fehler.empty());
}

TEST_F(Projektbibliothek, ImportLoadsAWholeCalculationOrRefusesADamagedOne) {
  Steuerung test("ProjectDLL.dll");
  ASSERT_TRUE(StarteProjektDatenbankModus());
  auto quelle = exchange_support::NeuesDokument();
  quelle->m_Projekt.m_Nummer.m_strWert = "aus der Bibliothek";
  const std::string bytes = quelle->SpeichereBytes();
  // Puts a complete saved calculation into the library as its answer, which the import below has
  // to turn back into a document.
  test.F<void(const unsigned char*, std::size_t)>("TestSetzeBerechnung")(
      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  AustauschModus().berechnungId = 3;
  // No module chain is built here: the document gets its content from the imported calculation.
  CZenthorDoc doc;
  doc.OnNewDocument();
  std::string pfad, fehler;
  EXPECT_EQ(ImportProjectDLL(doc, pfad, &fehler), ProjektImport::Berechnung) << fehler;
  EXPECT_EQ(doc.m_Projekt.m_Nummer.m_strWert, "aus der Bibliothek");
  // A whole calculation brings no file name with it, unlike the structure import, which proposes
  // one.
  EXPECT_TRUE(pfad.empty());

  // A truncated calculation fails the import; an oversized block is refused unread.
  const std::string kaputt = bytes.substr(0, bytes.size() / 2);
  test.F<void(const unsigned char*, std::size_t)>("TestSetzeBerechnung")(
      reinterpret_cast<const unsigned char*>(kaputt.data()), kaputt.size());
  // A fresh document keeps the successful import above from hiding what the damaged one does.
  CZenthorDoc doc2;
  doc2.OnNewDocument();
  EXPECT_EQ(ImportProjectDLL(doc2, pfad, &fehler), ProjektImport::Fehler);
  EXPECT_FALSE(fehler.empty());
  // Mode 1 makes the library announce a block that is too large. The message is cleared first,
  // because the truncated import has already filled it.
  test.F<void(int)>("TestSetzeModus")(1);
  fehler.clear();
  EXPECT_EQ(ImportProjectDLL(doc2, pfad, &fehler), ProjektImport::Fehler);
  EXPECT_NE(fehler.find("zu groß"), std::string::npos) << fehler;
}

TEST_F(Projektbibliothek, StructureImportChecksTheLibrarysAnswers) {
  Steuerung test("ProjectDLL.dll");
  ASSERT_TRUE(StarteProjektDatenbankModus());
  std::string pfad, fehler;
  {
    auto doc = exchange_support::NeuesDokument();
    // The result has three values in this test: 1 for an import that went through, 0 when the
    // library refuses to start, and -1 when one of its answers is rejected.
    ASSERT_EQ(ImportProjectDLLAufbau(*doc, pfad, &fehler), 1) << fehler;
    EXPECT_EQ(doc->m_Projekt.m_EName1.m_strWert, "Herr Berg");
    EXPECT_EQ(doc->m_Projekt.m_Nummer.m_strWert, "P-2024-17");
    ASSERT_GT(doc->m_arrWaerme.GetSize(), 0);
    EXPECT_EQ(doc->m_arrWaerme.Get(0)->m_Hersteller.m_strWert, "Nordwerk");
    ASSERT_GT(doc->m_arrSchorn.GetSize(), 0);
    EXPECT_DOUBLE_EQ(doc->m_arrSchorn.Get(0)->m_L.m_dWert, 9.0);
    EXPECT_DOUBLE_EQ(doc->m_AufRaum.m_Foerderdruck.m_dWert, 3.0);
    // The proposed file name is built from the project number "P-2024-17" and the extension of a
    // calculation.
    EXPECT_NE(pfad.find("P-2024-17.JX1"), std::string::npos) << pfad;
    EXPECT_EQ(test.F<int()>("TestStoppAufrufe")(), 1);
  }
  {
    // A library that answers 100000 occupancies is refused before anything uses the count.
    test.F<void(int)>("TestSetzeModus")(1);
    auto doc = exchange_support::NeuesDokument();
    EXPECT_EQ(ImportProjectDLLAufbau(*doc, pfad, &fehler), -1);
    EXPECT_NE(fehler.find("100000"), std::string::npos) << fehler;
  }
  {
    test.F<void(int)>("TestSetzeModus")(2);  // Start refuses
    auto doc = exchange_support::NeuesDokument();
    // The two imports above have already raised the counter, so the test compares against its
    // current value. The library is stopped once even when its start was refused.
    const int stopps = test.F<int()>("TestStoppAufrufe")();
    EXPECT_EQ(ImportProjectDLLAufbau(*doc, pfad, &fehler), 0);
    EXPECT_EQ(test.F<int()>("TestStoppAufrufe")(), stopps + 1);
  }
}

TEST_F(Projektbibliothek, UnterminatedTextBuffersAreReadNoFurtherThanTheirSize) {
  Steuerung test("ProjectDLL.dll");
  // In mode 1 the library fills its text buffers to the last byte with 'X' and leaves no
  // terminator.
  test.F<void(int)>("TestSetzeModus")(1);
  CProjektBibliothek lib;
  ASSERT_TRUE(lib.Laden());
  CProjektBibliothek::Projekt p;
  ASSERT_TRUE(lib.GetProjekt(p));
  // Each text must be exactly QK_TEXTPUFFER characters long: a shorter one would have lost data, a
  // longer one would have read past the buffer.
  for (const std::string& t : p) EXPECT_EQ(t, std::string(QK_TEXTPUFFER, 'X'));
  // Non-finite outputs are refused.
  CProjektBibliothek::WrzVerb w;
  std::string fehler;
  EXPECT_FALSE(lib.GetWrzVerb(1, 1, w, &fehler));
  EXPECT_FALSE(fehler.empty());
}

TEST(PortalProjekt, TagsAreReadAndTheRecipientNameIsBuilt) {
  // Values may stand with or without quotes. Reading ends at the closing tag, so the second
  // ZARVWEB tag is not taken and the list has one entry.
  const auto liste = LesePortalProjekte(
      "<X A=1><ZARVWEB ANREDE=\"-\" VORNAME=\"\" NAME=\"Berg\" FIRMA=\"Berg & Co\" PLZ=\"79100\" WRZNR=17 "
      "DH=0.15 LV=1.5></ZARVWEB><ZARVWEB NAME=\"zu spät\">");
  ASSERT_EQ(liste.size(), 1u);
  // The salutation "-" and the empty first name are left out together with their spaces, and the
  // name keeps a trailing one, which gives "Berg ". With all three parts the result is "Frau Eva
  // Sommer ".
  EXPECT_EQ(PortalEmpfaengerName(liste[0]), "Berg ");
  EXPECT_EQ(liste[0].firma, "Berg & Co");
  EXPECT_EQ(liste[0].wrznr, 17);
  EXPECT_DOUBLE_EQ(liste[0].dh, 0.15);
  CPortalProjekt p;
  p.anrede = "Frau";
  p.vorname = "Eva";
  p.name = "Sommer";
  EXPECT_EQ(PortalEmpfaengerName(p), "Frau Eva Sommer ");
}

TEST_F(Portal, ImportWithoutHeatGeneratorLookupReportsTheFilter) {
  Steuerung test("_ZarvWEB.dll");
  test.F<void(const char*, int)>("TestSetzeProjektDaten")("<ZARVWEB NAME=\"Berg\" WRZNR=5>", 1);
  AustauschModus().portal = true;
  AustauschModus().portalProjektId = "P-1";
  auto doc = exchange_support::NeuesDokument();
  // The import fails because appliance 5 is not found, but the project data were taken over before
  // that, so the name is in the document all the same.
  EXPECT_FALSE(ImportZarvWeb(*doc));
  EXPECT_NE(meldungen_.find("WRZNR = 5 Finde DB nicht"), std::string::npos) << meldungen_;
  EXPECT_EQ(doc->m_Projekt.m_EName1.m_strWert, " Berg ");  // an absent salutation is taken as empty
  EXPECT_STREQ(test.F<const char*()>("TestLetzteId")(), "P-1");
}

TEST_F(Portal, NoProjectDataAsksTheProgramToEnd) {
  Steuerung test("_ZarvWEB.dll");
  auto doc = exchange_support::NeuesDokument();
  EXPECT_FALSE(ImportZarvWeb(*doc));
  EXPECT_EQ(beendet_, 2);  // once for the missing data, once after the failed check
}

TEST_F(Portal, ResultLinesAreGroupedAndStopWhenTheLibrarySaysSo) {
  // The first member is the line's kind within its group, and kind 0 opens a new group. The blank
  // line is not sent. Kind 0 goes out as "01", 2 as "03" and 3 as "04"; the headings are "00" for
  // the first group and "10" for the second.
  std::vector<CErgebnisZeile> zeilen = {
      {0, "Druck", "12.50", "Pa"},          {1, "", "", ""},
      {2, "Vergleich", "-1.00", "Pa"},      {3, "Temperatur", "4.00", "K"},
      {0, "Druck@Teillast", "-0.50", "Pa"}, {3, "Temperatur", "2.00", "K"},
  };
  std::string protokoll;
  SendeErgebnisZeilen(zeilen, [&](const std::string& code, const std::string& label, const std::string& name,
                                  const std::string& wert, int ok) {
    protokoll += code + "|" + label + "|" + name + "|" + wert + "|" + std::to_string(ok) + "\n";
    return 1;
  });
  // The last field is 1 for a value that is not negative and 0 otherwise: 12.50 gives 1, -1.00
  // gives 0. In "Druck@Teillast" the part from the @ on is cut off the name.
  EXPECT_EQ(protokoll,
            "00|Volllast|||0\n"
            "01|Druckbedingung|Druck|12.50 Pa|1\n"
            "03|Temperaturbedingung|Vergleich|-1.00 Pa|0\n"
            "04||Temperatur|4.00 K|1\n"
            "10|Teillast|||0\n"
            "01|Druckbedingung|Druck|-0.50 Pa|0\n"
            "04||Temperatur|2.00 K|1\n");
  // The callback answers 1 to the first line and 0 to the second, so sending ends after two of the
  // seven lines.
  int n = 0;
  SendeErgebnisZeilen(zeilen, [&](const std::string&, const std::string&, const std::string&, const std::string&, int) {
    return ++n < 2 ? 1 : 0;
  });
  EXPECT_EQ(n, 2);
}

TEST_F(Portal, HandOverWritesTheFileRunsTheTenderProgramAndRemovesIt) {
  AustauschModus().portalProjektId = "P-2024_7";
  plat::SetProgramFolder(Pfad(""));
  auto doc = exchange_support::NeuesDokument();
  const std::string datei = PortalUebergabeDatei("P-2024_7");
  std::string inhalt;
  // Replaces the recorder of the fixture, because the hand-over file exists just while the tender
  // program runs and has to be read from inside this call.
  AustauschHooks().starteUndWarte = [&](const std::vector<std::string>& argv, const std::string& ordner, std::string*) {
    gestartet_.push_back(argv);
    inhalt = exchange_support::LiesDatei(datei);
    EXPECT_EQ(ordner, plat::ProgramFolder());
    return true;
  };
  std::string fehler;
  ASSERT_TRUE(HandOverZarvWeb(*doc, &fehler)) << fehler;
  // The file holds the same tag text as the DDE answer, converted to code page 1252.
  EXPECT_EQ(inhalt, plat::Utf8ToCp1252(DdeAnlagenAntwort(doc.get())));
  EXPECT_FALSE(std::filesystem::exists(datei));
  ASSERT_EQ(gestartet_.size(), 1u);
  ASSERT_EQ(gestartet_[0].size(), 2u);
  // Element 0 is the program; the project id travels inside a tag as the single argument.
  EXPECT_EQ(gestartet_[0][1], "<ZARVWEB FORMAT=1 PROJEKTID=\"P-2024_7\"></ZARVWEB>");
}

TEST_F(Portal, AProjectIdThatIsNoPlainIdNeverReachesAFileOrACommand) {
  // With the program folder moved into the test folder, a file written there would show up in the
  // check for an empty folder at the end.
  plat::SetProgramFolder(Pfad(""));
  auto doc = exchange_support::NeuesDokument();
  // The ids stand for different dangers: a path out of the folder, a space, characters that would
  // break the tag, a leading dash that reads like an option, and no id at all. An inner dash and
  // an underscore are accepted, as "P-2024_7" above shows.
  for (const char* id : {"../../etc/x", "a b", "\"><X>", "-x", ""}) {
    AustauschModus().portalProjektId = id;
    std::string fehler;
    EXPECT_FALSE(HandOverZarvWeb(*doc, &fehler)) << id;
    EXPECT_FALSE(fehler.empty());
  }
  EXPECT_TRUE(gestartet_.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(Portal, TransferSendsCalculationResultsAndHandsOver) {
  Steuerung test("_ZarvWEB.dll");
  AustauschModus().portal = true;
  AustauschModus().portalProjektId = "P9";
  // Loaded beforehand, as the transfer sends its data through this shared library object.
  ASSERT_TRUE(PortalBibliothek().Laden());
  auto doc = exchange_support::NeuesDokument();
  doc->SetModifiedFlag(true);
  OnTransferCalculation(*doc);
  EXPECT_EQ(test.F<std::size_t()>("TestBerechnungGroesse")(), doc->SpeichereBytes().size());
  // The fixture's recorder answers with success, so the hand-over counts as done and the modified
  // mark is cleared.
  EXPECT_EQ(gestartet_.size(), 1u);
  EXPECT_FALSE(doc->IsModified());
  // Messages of a failed run go to the library as one "00" line.
  WriteErgebnisLines("Eingabe fehlerhaft.");
  EXPECT_NE(std::string(test.F<const char*()>("TestZeilen")()).find("00|Eingabe fehlerhaft.|||0"), std::string::npos);
  // The library is stopped and freed with the end of the run.
  const int stopps = test.F<int()>("TestStoppAufrufe")();
  BeendeAustauschModi();
  // The counter can be read after the program has let go of the library because the control object
  // still holds it open.
  EXPECT_EQ(test.F<int()>("TestStoppAufrufe")(), stopps + 1);
}

}  // namespace

// Without a registered look-up, the portal import finds the appliance in the program's
// heat-generator table by its number (the sample table of the build).
TEST(PortalWaermeSuche, DefaultLooksTheApplianceUpInTheProgramsTable) {
  plat::dbase::Context ctx;
  CTabWaerme tabelle(ctx, std::string(QK_BINARY_DIR) + "/prog/daten/wdb/WAERMEDB.DBF");
  ASSERT_TRUE(tabelle.IsOpen());
  // From here to the last line the checks are EXPECT, not ASSERT, so a failure cannot skip putting
  // the old pointer back while the local table goes out of scope.
  CTabWaerme* alt = std::exchange(theDatenbank.m_pWaerme, &tabelle);
  CWaerme w;
  bool ueberdruck = true;
  EXPECT_TRUE(PortalWaermeSucheFunktion()(2, w, ueberdruck));
  EXPECT_EQ(w.m_Typ.m_strWert, "Lindner Condens WB 20");
  EXPECT_TRUE(ueberdruck);  // the condensing boiler's record has PWUFLAG 1
  // A number without a record gives false, which is what the import relies on to report an
  // appliance as not found.
  EXPECT_FALSE(PortalWaermeSucheFunktion()(999999, w, ueberdruck));
  theDatenbank.m_pWaerme = alt;
}

namespace {

// The structure import looks every heat generator the library names up in the program's
// heat-generator table (the sample table of the build) by manufacturer, type, fuel and output.
class StrukturImportTabelle : public exchange_support::Umgebung {
 protected:
  // The import needs all three: the fuel list to check fuel numbers, the open table for the
  // look-up and the started library mode. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    Umgebung::SetUp();
    ASSERT_TRUE(run_support::LadeBeispielBrennstoffe());
    ASSERT_TRUE(tabelle_.IstOffen());
    ASSERT_TRUE(StarteProjektDatenbankModus());
  }
  void TearDown() override {
    BrennstoffListe.Clear();
    Umgebung::TearDown();
  }
  // As a member it is in place before SetUp runs and goes away after TearDown, so the global table
  // pointer is valid for the whole test.
  exchange_support::BeispielWaermeTabelle tabelle_;
  // Hides the base fixture's string of the same name. In these tests meldungen_ is the list of
  // messages caught by the scope, while the hook still fills the hidden string.
  run_support::MeldungsScope meldungen_;
};

TEST_F(StrukturImportTabelle, KnownApplianceTakesTheTablesFiringData) {
  Steuerung test("ProjectDLL.dll");
  // Looks up the position in the loaded fuel list; the library passes fuels as such positions.
  const int gas = CTabBrst::FindBrennstoff(0);
  ASSERT_GE(gas, 0);
  // Manufacturer, type, fuel and output must all fit the table's record, otherwise the look-up
  // would end as in the next test.
  test.F<void(const char*, const char*, int, double)>("TestSetzeWrz")("Thermowerk Lindner", "Lindner Condens WB 20",
                                                                      gas, 20.0);
  auto doc = exchange_support::NeuesDokument();
  std::string pfad, fehler;
  ASSERT_EQ(ImportProjectDLLAufbau(*doc, pfad, &fehler), 1) << fehler;
  EXPECT_TRUE(meldungen_.texte.empty());
  const CWaerme& w = *doc->m_arrWaerme.Get(0);
  // The record's values (sample table WAERMEDB, appliance WE-0002), not the library's.
  EXPECT_EQ(w.m_AusDatenbank, 1);
  // The output of 20.0 was also the library's answer, but mass flow, temperature and part load
  // below can come from the record alone, as the test gave the library none of them.
  EXPECT_DOUBLE_EQ(w.m_QnVL.m_dWert, 20.0);
  EXPECT_DOUBLE_EQ(w.m_MVL.m_dWert, 0.00944);
  EXPECT_DOUBLE_EQ(w.m_TwVL.m_dWert, 65.0);
  EXPECT_DOUBLE_EQ(w.m_QnTL.m_dWert, 3.5);
  EXPECT_EQ(w.m_Teillast.m_nWert, 1);
  EXPECT_EQ(w.m_Beschreibung.m_strWert, "Brennwertkessel");  // the library's description stays
  // The connecting piece was set up from the library and checked.
  const CVerb& v = *doc->m_arrVerb.Get(0);
  EXPECT_DOUBLE_EQ(v.m_L.m_dWert, 1.5);
  // A status other than 0 shows that the input check has run on the connecting piece.
  EXPECT_NE(v.m_nEingabeStatus, 0);
}

TEST_F(StrukturImportTabelle, UnknownApplianceIsReportedAndMarkedFaulty) {
  Steuerung test("ProjectDLL.dll");  // answers "Nordwerk" "NW 24", which the table does not hold
  auto doc = exchange_support::NeuesDokument();
  std::string pfad, fehler;
  // An unknown appliance does not stop the import: the result is still 1, with one message and a
  // marked heat generator.
  ASSERT_EQ(ImportProjectDLLAufbau(*doc, pfad, &fehler), 1) << fehler;
  ASSERT_EQ(meldungen_.texte.size(), 1u);
  EXPECT_NE(meldungen_.texte[0].find("nicht gefunden"), std::string::npos) << meldungen_.texte[0];
  EXPECT_NE(meldungen_.texte[0].find("NW 24"), std::string::npos) << meldungen_.texte[0];
  const CWaerme& w = *doc->m_arrWaerme.Get(0);
  EXPECT_EQ(w.m_AusDatenbank, 0);
  // Status 2 marks the input as faulty, while the manufacturer and output named by the library
  // stay in place for the user to correct.
  EXPECT_EQ(w.m_nEingabeStatus, 2);
  EXPECT_EQ(w.m_Hersteller.m_strWert, "Nordwerk");
  EXPECT_DOUBLE_EQ(w.m_QnVL.m_dWert, 24.0);
}

TEST_F(StrukturImportTabelle, FuelOutsideTheFuelListIsRefused) {
  Steuerung test("ProjectDLL.dll");
  // Positions count from 0, so the number of fuels is the first one past the end. 70000 lies far
  // outside and would turn into 4464 if it were cut to 16 bits, so the message must name the full
  // number.
  for (int brennstoff : {BrennstoffListe.Anzahl(), 70000}) {
    test.F<void(const char*, const char*, int, double)>("TestSetzeWrz")("Thermowerk Lindner", "Lindner Condens WB 20",
                                                                        brennstoff, 20.0);
    auto doc = exchange_support::NeuesDokument();
    std::string pfad, fehler;
    const int stopps = test.F<int()>("TestStoppAufrufe")();
    EXPECT_EQ(ImportProjectDLLAufbau(*doc, pfad, &fehler), -1) << brennstoff;
    EXPECT_NE(fehler.find(plat::Format("Brennstoff %d", brennstoff)), std::string::npos) << fehler;
    // The refusal must still stop the library exactly once; the counter is read anew in each round
    // because it keeps growing.
    EXPECT_EQ(test.F<int()>("TestStoppAufrufe")(), stopps + 1);
  }
}

}  // namespace
