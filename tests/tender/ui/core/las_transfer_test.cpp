// Air-flue transfers: reading a transfer into the occupancy and refusing bad ones, building the
// installation text (golden texts), copying a connector, and the take-over as the windows run it
// (refusal, cancel, conversion of the built text, a poke kept for the loop).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/strings.h"
#include "tender/model/project_record.h"
#include "tender/ui/core/las_transfer.h"
#include "tests/tender/exchange/exchange_test_support.h"

namespace {

using velkui::CLasBelegung;
using velkui::CLasTransfer;
using velkui::GetAbgasanlageText;
using velkui::LeseLasTransfer;

// A transfer of two heat generators as an air-flue program writes it, the second on top.
const char* const kZweiWrz =
    "<ABGASANLAGE FORMAT=1 ERZEUGER=\"Luftflux 2\"><PROJEKT NUMMER=\"LA-7\" ENAME1=\"Bau Kiesel\">"
    "<AUFBAU BELEGUNGEN=2><BELEGUNG POS=1 ANZAHL=1><BELEGUNG POS=2 ANZAHL=1></AUFBAU>"
    "<ABSCHNITT POS=1 GESTRECKT=2.5 WIRKSAM=6.0 DURCHM=0.2>"
    "<VERBSTUECK BELEGUNG=1 GESTRECKT=1.2></VERBSTUECK>"
    "<WRZ BELEGUNG=1 TYP=\"Therma 24\" HERSTELL=\"Ofenwerk Nord\" BRENNSTOFF=\"Erdgas\" BAUJAHR=\"2019\" "
    "PWU=\"JA\" DURCHM=0.11 NENNWL=24 TW=95></ABSCHNITT>"
    "<ABSCHNITT POS=2 GESTRECKT=3.5 WIRKSAM=8.0 DURCHM=0.18>"
    "<VERBSTUECK GESTRECKT=0.7></VERBSTUECK>"
    "<WRZ BELEGUNG=2 TYP=\"Therma 18\" DURCHM=0.1 NENNWL=18 TW=80></ABSCHNITT></ABGASANLAGE>";

// AUFBAU sets the number of records, ABSCHNITT picks one by POS and gives its distance, and
// VERBSTUECK and WRZ fill in the connector and the heat generator.
TEST(LasTransferLesen, TwoHeatGeneratorsFillTheirRecordsAndTheVerticalPart) {
  CLasTransfer t;
  std::string fehler;
  ASSERT_TRUE(LeseLasTransfer(kZweiWrz, t, fehler)) << fehler;
  const CLasBelegung& b = t.Belegung;
  // The count must hold before the records are indexed below, so a mismatch ends the test here.
  ASSERT_EQ(2, b.Belegungen());
  EXPECT_DOUBLE_EQ(8.0, b.GesamtHoehe);  // the last height read
  EXPECT_DOUBLE_EQ(3.5, b.HoeheOben);    // GESTRECKT of the top position
  EXPECT_EQ(180, b.Durchm);              // the last diameter read, in mm
  // The transfer carries no SYSTEM option, so the number stays at -1, which the builder writes as
  // code 999.
  EXPECT_EQ(-1, b.SystemNr);
  const auto& r1 = b.Waermeerzeuger[0];
  // Index counts from 0 while BELEGUNG and POS count from 1, so BELEGUNG=1 is record 0.
  EXPECT_EQ(0, r1.Index);
  EXPECT_DOUBLE_EQ(2.5, r1.Abstand);
  EXPECT_DOUBLE_EQ(1.2, r1.GestrLaenge);
  EXPECT_EQ("Therma 24", r1.Typ);
  EXPECT_EQ("Ofenwerk Nord", r1.Hersteller);
  EXPECT_EQ("Erdgas", r1.Brennstoff);
  EXPECT_EQ("2019", r1.Baujahr);
  EXPECT_EQ("JA", r1.PWU);
  // The connection diameter stays in metres as read, unlike Durchm of the vertical part, which is
  // converted to whole millimetres.
  EXPECT_DOUBLE_EQ(0.11, r1.DurchmAnschluss);
  EXPECT_DOUBLE_EQ(24.0, r1.NennWL);
  EXPECT_DOUBLE_EQ(95.0, r1.TW);
  // Nothing in the transfer names a connector system, and the record then holds the concentric
  // one.
  EXPECT_EQ(velkui::kLasVerbSystemKonzentrisch, r1.VerbSystem);
  const auto& r2 = b.Waermeerzeuger[1];
  EXPECT_EQ(1, r2.Index);
  EXPECT_DOUBLE_EQ(0.7, r2.GestrLaenge);  // the VERBSTUECK belongs to the record the ABSCHNITT chose
  EXPECT_EQ("Therma 18", r2.Typ);
  EXPECT_EQ("", r2.Hersteller);
  EXPECT_EQ("NEIN", r2.PWU);  // absent options leave the record's values
  // The options of a PROJEKT tag are kept by name and looked up later, apart from the occupancy.
  ASSERT_EQ(1u, t.Projekte.size());
  std::string nummer;
  t.Projekte[0].GetOption("NUMMER", nummer);
  EXPECT_EQ("LA-7", nummer);
}

// GesamtHoehe follows WIRKSAM of any ABSCHNITT, but HoeheOben follows GESTRECKT only at the top
// position. With two positions and only POS=1 given, WIRKSAM=9 yields 9.0 while GESTRECKT=4 leaves
// HoeheOben at 1.0. An AUFBAU without a count has one position, so POS=1 is then the top one.
TEST(LasTransferLesen, WorkingValuesAndRoundedDiameter) {
  struct Fall {
    const char* name;
    std::string text;
    double gesamt, oben;
    int durchm;
  } const faelle[] = {
      // No ABSCHNITT at all: the reader's working height and diameter.
      {"ohne Abschnitt", "<AUFBAU BELEGUNGEN=2></AUFBAU><WRZ BELEGUNG=2>", 1.0, 1.0, 800},
      // Only the lower position: the height above the top heat generator keeps the working height.
      {"ohne oberste Position", "<AUFBAU BELEGUNGEN=2><ABSCHNITT POS=1 GESTRECKT=4 WIRKSAM=9 DURCHM=0.25>", 9.0, 1.0,
       250},
      // Defaults of an ABSCHNITT without options: position 1, 1 m, 0.18 m.
      {"Vorgaben", "<AUFBAU><ABSCHNITT>", 1.0, 1.0, 180},
      // A diameter a hair below its millimetre is rounded, not cut.
      {"knapp darunter", "<AUFBAU><ABSCHNITT DURCHM=0.1799999999>", 1.0, 1.0, 180},
      {"0.13", "<AUFBAU><ABSCHNITT DURCHM=0.13>", 1.0, 1.0, 130},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    CLasTransfer t;
    std::string fehler;
    ASSERT_TRUE(LeseLasTransfer(f.text, t, fehler)) << fehler;
    EXPECT_DOUBLE_EQ(f.gesamt, t.Belegung.GesamtHoehe);
    EXPECT_DOUBLE_EQ(f.oben, t.Belegung.HoeheOben);
    EXPECT_EQ(f.durchm, t.Belegung.Durchm);
  }
}

// The cases cover order (AUFBAU must come before ABSCHNITT and WRZ, and only once), ranges (1 to
// 20 occupancies, POS and BELEGUNG from 1 up to that count), a connector with no heat generator
// chosen, impossible diameters and a tag that breaks off.
TEST(LasTransferLesen, BadTransfersAreRefusedWithAMessageNamingTheFault) {
  struct Fall {
    const char* name;
    std::string text;
    std::vector<std::string> imText;  // pieces the message must hold
  } const faelle[] = {
      {"ohne Aufbau", "<ABGASANLAGE></ABGASANLAGE>", {"keinen AUFBAU"}},
      {"leer", "", {"keinen AUFBAU"}},
      {"WRZ davor", "<WRZ BELEGUNG=1><AUFBAU BELEGUNGEN=1>", {"WRZ vor dem AUFBAU"}},
      {"Abschnitt davor", "<ABSCHNITT POS=1><AUFBAU BELEGUNGEN=1>", {"ABSCHNITT vor dem AUFBAU"}},
      {"POS 3 von 2", "<AUFBAU BELEGUNGEN=2><ABSCHNITT POS=3>", {"ABSCHNITT", "POS 3", "2 Feuerstätten"}},
      {"POS 0", "<AUFBAU BELEGUNGEN=2><ABSCHNITT POS=0>", {"POS 0"}},
      {"BELEGUNG 0", "<AUFBAU BELEGUNGEN=2><WRZ BELEGUNG=0>", {"WRZ", "BELEGUNG 0"}},
      {"BELEGUNG 3", "<AUFBAU BELEGUNGEN=2><WRZ BELEGUNG=3>", {"BELEGUNG 3"}},
      {"BELEGUNGEN 0", "<AUFBAU BELEGUNGEN=0>", {"0 Belegungen", "1 bis 20"}},
      {"BELEGUNGEN 21", "<AUFBAU BELEGUNGEN=21>", {"21 Belegungen", "1 bis 20"}},
      {"BELEGUNGEN riesig", "<AUFBAU BELEGUNGEN=2000000000>", {"2000000000 Belegungen"}},
      {"zweiter Aufbau", "<AUFBAU BELEGUNGEN=1><AUFBAU BELEGUNGEN=3>", {"mehr als einen AUFBAU"}},
      {"Verbindungsstueck ohne Feuerstaette", "<AUFBAU><VERBSTUECK GESTRECKT=2>", {"VERBSTUECK"}},
      {"Durchmesser unmoeglich", "<AUFBAU><ABSCHNITT DURCHM=1e300>", {"Durchmesser \"1e300\""}},
      {"Durchmesser negativ", "<AUFBAU><ABSCHNITT DURCHM=-0.2>", {"Durchmesser \"-0.2\""}},
      {"abgebrochener Tag", "<AUFBAU BELEGUNGEN=1><ABSCHNITT POS=1 DURCHM=\"0.2", {"nicht lesbar"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    CLasTransfer t;
    std::string fehler;
    EXPECT_FALSE(LeseLasTransfer(f.text, t, fehler));
    // Only the telling pieces are searched for, so the wording around them can change without
    // breaking the test.
    for (const auto& teil : f.imText) EXPECT_NE(std::string::npos, fehler.find(teil)) << fehler;
  }
}

// The project of the golden texts; the recipient's name holds a double quote.
velk::CProjekt GoldProjekt() {
  // Fields not set here, such as the second name lines, must still appear in the built text as
  // empty options like ENAME2="".
  velk::CProjekt p;
  p.ProjektNr.m_strWert = "P-12";
  p.Bearbeiter.m_strWert = "Imke Sander";
  p.Datum.m_strWert = "03.02.2026";
  p.EKdNr.m_strWert = "4711";
  p.EMatchcode.m_strWert = "KIESEL";
  p.VertNr.m_strWert = "V9";
  p.ERabattgruppe.m_strWert = "3";
  p.EName1.m_strWert = "Bau \"Kiesel\" GmbH";
  p.EStrasse.m_strWert = "Am Hang 4";
  p.EPlz.m_strWert = "12345";
  p.EOrt.m_strWert = "Talstadt";
  p.SName1.m_strWert = "Haus Ost";
  p.SOrt.m_strWert = "Bergdorf";
  return p;
}

// The builder writes the records from the last to the first, so POS=2 precedes POS=1. The top
// position takes its GESTRECKT from HoeheOben (3.5), the lower one from its Abstand (2.5), and
// both carry GesamtHoehe as WIRKSAM.
TEST(LasTextBauen, TwoHeatGeneratorsTopPositionFirstWithBothConnectorKinds) {
  CLasBelegung b;
  b.CreateWrzListe(2);
  b.GesamtHoehe = 8.0;
  b.HoeheOben = 3.5;
  // Held in millimetres and written in metres: 180 becomes DURCHM=0.180000.
  b.Durchm = 180;
  b.SystemNr = 80;
  auto& r1 = b.Waermeerzeuger[0];
  r1.Abstand = 2.5;
  r1.GestrLaenge = 1.2;
  // This value still appears in the WRZ tag as 0.110000; only the VERBSTUECK tag gets the fixed
  // diameter of the concentric system.
  r1.DurchmAnschluss = 0.11;
  r1.VerbSystem = velkui::kLasVerbSystemKonzentrisch;  // written as code 22 with 0.08
  // A count becomes one WIDERSTAND tag with that ANZAHL, not one tag per bend; counts left at zero
  // write no tag.
  r1.AnzahlB45 = 2;
  r1.Typ = "Therma 24";
  // Quotes inside a value are written as single quotes, because double quotes delimit the option's
  // value.
  r1.Hersteller = "Ofenwerk \"Nord\"";
  r1.NennWL = 24.0;
  r1.TW = 95.0;
  auto& r2 = b.Waermeerzeuger[1];
  r2.Abstand = 7.0;  // the top one's distance is never written
  r2.GestrLaenge = 0.7;
  r2.DurchmAnschluss = 0.125;
  r2.VerbSystem = velkui::kLasVerbSystemAnderes;  // code 999 with its own diameter
  r2.AnzahlPW = 1;
  r2.AnzahlPWM = 3;
  // This shows only in the WRZ tag: the VERBSTUECK tags say PWU="JA" for both records, although
  // the first one's WRZ says NEIN.
  r2.PWU = "JA";
  const std::string erwartet =
      "<ABGASANLAGE FORMAT=1 ERZEUGER=\"ZEDIVO\">"
      "<PROJEKT NUMMER=\"P-12\" BEARBEITER=\"Imke Sander\" DATUM=\"03.02.2026\" KDNR=\"4711\" MATCHCODE=\"KIESEL\" "
      "VERTNR=\"V9\" RABATT=\"3\" ENAME1=\"Bau 'Kiesel' GmbH\" ENAME2=\"\" ESTR=\"Am Hang 4\" EPLZ=\"12345\" "
      "EORT=\"Talstadt\" SNAME1=\"Haus Ost\" SNAME2=\"\" SSTR=\"\" SPLZ=\"\" SORT=\"Bergdorf\">"
      "<AUFBAU BELEGUNGEN=2 ABSCHNITTE=2 TYP=\"AL\" LAS=\"JA\" AUSSEN=0 SCHACHT=\"JA\" SANIERUNG=\"NEIN\" "
      "HINTERLUFT=\"NEIN\" AUFSATZ=0 NLV=0 NLVORT=0 DHZ=0><BELEGUNG POS=1 ANZAHL=1><BELEGUNG POS=2 ANZAHL=1>"
      "</AUFBAU>"
      "<ABSCHNITT POS=2 SYSTEM=21 SYSTEM_S=0 GESTRECKT=3.500000 WIRKSAM=8.000000 LUES=0.00 QFORM=\"RUND\" "
      "DURCHM=0.180000 DURCHM2=0.000 ISOLIERUNG=\"NEIN\" WA=0.000000>"
      "<WIDERSTAND ANZAHL=1 TYP=\"ABZWEIGE\" BEZEICHNUNG=\"\" WINKEL=87.0 DURCHM=0>"
      "<VERBSTUECK BELEGUNG=2 POS=1 SYSTEM=999 GESTRECKT=0.700000 WIRKSAM=0.700000 QFORM=\"RUND\" DURCHM=0.125000 "
      "DURCHM2=0.000 ISOLIERUNG=\"???\" PWU=\"JA\" WA=0.000000>"
      "<WIDERSTAND ANZAHL=1 TYP=\"KNICK\" BEZEICHNUNG=\"PW\" WINKEL=87.0 DURCHM=0>"
      "<WIDERSTAND ANZAHL=3 TYP=\"KNICK\" BEZEICHNUNG=\"PWM\" WINKEL=87.0 DURCHM=0>"
      "</VERBSTUECK>"
      "<WRZ BELEGUNG=2 POS=1 QFORM=\"RUND\" DURCHM=0.125000 DURCHM2=0.000 TYP=\"\" HERSTELL=\"\" BRENNSTOFF=\"\" "
      "BAUJAHR=\"\" FEUERRAUM=0.0000 NENNWL=0.000000 PWU=\"JA\" TW=0.000000>"
      "</ABSCHNITT>"
      "<ABSCHNITT POS=1 SYSTEM=21 SYSTEM_S=0 GESTRECKT=2.500000 WIRKSAM=8.000000 LUES=0.00 QFORM=\"RUND\" "
      "DURCHM=0.180000 DURCHM2=0.000 ISOLIERUNG=\"NEIN\" WA=0.000000>"
      "<WIDERSTAND ANZAHL=1 TYP=\"ABZWEIGE\" BEZEICHNUNG=\"\" WINKEL=87.0 DURCHM=0>"
      "<VERBSTUECK BELEGUNG=1 POS=1 SYSTEM=22 GESTRECKT=1.200000 WIRKSAM=1.200000 QFORM=\"RUND\" DURCHM=0.080000 "
      "DURCHM2=0.000 ISOLIERUNG=\"???\" PWU=\"JA\" WA=0.000000>"
      "<WIDERSTAND ANZAHL=2 TYP=\"BOGEN\" BEZEICHNUNG=\"Bogen 45°\" WINKEL=45.0 DURCHM=0>"
      "</VERBSTUECK>"
      "<WRZ BELEGUNG=1 POS=1 QFORM=\"RUND\" DURCHM=0.110000 DURCHM2=0.000 TYP=\"Therma 24\" "
      "HERSTELL=\"Ofenwerk 'Nord'\" BRENNSTOFF=\"\" BAUJAHR=\"\" FEUERRAUM=0.0000 NENNWL=24.000000 PWU=\"NEIN\" "
      "TW=95.000000>"
      "</ABSCHNITT>"
      "</ABGASANLAGE>";
  // The whole text is compared, so the order of tags and options, the blanks and the number of
  // decimals are all fixed by this test.
  EXPECT_EQ(erwartet, GetAbgasanlageText(b, GoldProjekt()));
}

// Three system numbers have their own code, 80, 76 and 60; the unset -1 and the unlisted 185 both
// fall back to 999.
TEST(LasTextBauen, SystemCodesOfTheVerticalPart) {
  struct Fall {
    int systemNr;
    const char* erwartet;
  } const faelle[] = {
      {-1, "SYSTEM=999 "}, {80, "SYSTEM=21 "}, {76, "SYSTEM=20 "}, {60, "SYSTEM=22 "}, {185, "SYSTEM=999 "}};
  for (const auto& f : faelle) {
    CLasBelegung b;
    b.CreateWrzListe(1);
    b.SystemNr = f.systemNr;
    const std::string text = GetAbgasanlageText(b, velk::CProjekt());
    // The search includes the start of the ABSCHNITT tag because VERBSTUECK has a SYSTEM option
    // too, and the blank after the code stops a longer number from matching.
    EXPECT_NE(std::string::npos, text.find("<ABSCHNITT POS=1 " + std::string(f.erwartet))) << f.systemNr;
  }
}

// Reader and builder are checked against each other: a transfer is read, built into text and read
// again. A change to an option's name or unit on one side only shows up here.
TEST(LasTextBauen, TheBuiltTextReadsBackAsTheSameOccupancy) {
  CLasTransfer t;
  std::string fehler;
  ASSERT_TRUE(LeseLasTransfer(kZweiWrz, t, fehler)) << fehler;
  // Record 0 stays concentric, so its connector is written with 0.08 while its WRZ carries 0.11.
  // The equal DurchmAnschluss below therefore shows that the reader takes the WRZ diameter.
  t.Belegung.Waermeerzeuger[1].VerbSystem = velkui::kLasVerbSystemAnderes;
  velk::CProjekt p;
  p.ProjektNr.m_strWert = "LA-7";
  CLasTransfer zurueck;
  ASSERT_TRUE(LeseLasTransfer(GetAbgasanlageText(t.Belegung, p), zurueck, fehler)) << fehler;
  const CLasBelegung& a = t.Belegung;
  const CLasBelegung& z = zurueck.Belegung;
  ASSERT_EQ(a.Belegungen(), z.Belegungen());
  EXPECT_DOUBLE_EQ(a.GesamtHoehe, z.GesamtHoehe);
  EXPECT_DOUBLE_EQ(a.HoeheOben, z.HoeheOben);
  EXPECT_EQ(a.Durchm, z.Durchm);
  // Only the lower record's distance is compared, since the top one's is not written and cannot
  // come back.
  EXPECT_DOUBLE_EQ(a.Waermeerzeuger[0].Abstand, z.Waermeerzeuger[0].Abstand);
  for (int i = 0; i < a.Belegungen(); ++i) {
    SCOPED_TRACE(i);
    const auto& x = a.Waermeerzeuger[static_cast<std::size_t>(i)];
    const auto& y = z.Waermeerzeuger[static_cast<std::size_t>(i)];
    EXPECT_DOUBLE_EQ(x.GestrLaenge, y.GestrLaenge);
    EXPECT_DOUBLE_EQ(x.DurchmAnschluss, y.DurchmAnschluss);
    EXPECT_EQ(x.Typ, y.Typ);
    EXPECT_EQ(x.Hersteller, y.Hersteller);
    EXPECT_EQ(x.Brennstoff, y.Brennstoff);
    EXPECT_EQ(x.Baujahr, y.Baujahr);
    EXPECT_EQ(x.PWU, y.PWU);
    EXPECT_DOUBLE_EQ(x.NennWL, y.NennWL);
    EXPECT_DOUBLE_EQ(x.TW, y.TW);
  }
  ASSERT_EQ(1u, zurueck.Projekte.size());
}

// UebernehmeVerbindung takes a zero-based index and copies that record's bends, diameter, length,
// connector system and distance to the others, except that the last record keeps its own distance.
TEST(LasBelegung, CopyingAConnectorLeavesTheLastDistanceAlone) {
  CLasBelegung b;
  b.CreateWrzListe(3);
  for (auto& r : b.Waermeerzeuger) {
    // The 9.0 differs from the source record's 2.0, so the checks at the end can tell a copied
    // distance from a kept one.
    r.Abstand = 9.0;
    r.Typ = "eigen" + std::to_string(r.Index);
  }
  auto& q = b.Waermeerzeuger[1];
  q.AnzahlB45 = 1;
  q.AnzahlPW = 2;
  q.AnzahlPWM = 3;
  q.DurchmAnschluss = 0.13;
  q.GestrLaenge = 1.5;
  q.VerbSystem = velkui::kLasVerbSystemAnderes;
  q.Abstand = 2.0;
  b.UebernehmeVerbindung(1);
  for (const auto& r : b.Waermeerzeuger) {
    SCOPED_TRACE(r.Index);
    EXPECT_EQ(1, r.AnzahlB45);
    EXPECT_EQ(2, r.AnzahlPW);
    EXPECT_EQ(3, r.AnzahlPWM);
    EXPECT_DOUBLE_EQ(0.13, r.DurchmAnschluss);
    EXPECT_DOUBLE_EQ(1.5, r.GestrLaenge);
    EXPECT_EQ(velkui::kLasVerbSystemAnderes, r.VerbSystem);
    EXPECT_EQ("eigen" + std::to_string(r.Index), r.Typ);  // the heat generator's own data stay
  }
  EXPECT_DOUBLE_EQ(2.0, b.Waermeerzeuger[0].Abstand);
  EXPECT_DOUBLE_EQ(9.0, b.Waermeerzeuger[2].Abstand);  // the last one has no distance
}

// The program with windows as far as the take-over sees it: shows windows, and its air-flue
// take-over runs the core with a dialog the test plays.
class LasProgramm : public CVelkProgramm {
 public:
  using CVelkProgramm::CVelkProgramm;
  bool ZeigtFenster() const override { return true; }
  // The override passes the program itself and the test's dialog to the core function, and the
  // counter shows whether the program's own route was used. Tests that call velkui::LasUebernahme
  // directly leave the counter at 0.
  velk::Uebernahme LasUebernahme(const std::string& text) override {
    ++dialogAufrufe;
    return velkui::LasUebernahme(*this, text, dialog);
  }
  int dialogAufrufe = 0;  // take-overs that reached the core
  // It stands in for the user: it may change the occupancy it is given, and returns true to accept
  // or false to cancel. Set it before a take-over runs.
  velkui::LasDialog dialog;
};

// The fixture swaps the base fixture's program for a LasProgramm, while the counters in erw_ and
// the collected meldungen_ stay readable from the tests.
class LasUebernahmeTest : public velktest::VelkProgrammTest {
 protected:
  LasProgramm& Start() {
    auto app = std::make_unique<LasProgramm>(std::make_unique<velktest::TestErweiterung>(erw_));
    // The reference keeps access to the derived members after ownership moves to app_; it is valid
    // as long as app_ holds this program.
    LasProgramm& ref = *app;
    app_ = std::move(app);
    // An ASSERT cannot be used here, because it returns without a value and this function returns
    // a reference.
    EXPECT_TRUE(app_->InitInstance({}));
    return ref;
  }
};

TEST_F(LasUebernahmeTest, ARefusedTransferShowsNoDialogAndLeavesTheTender) {
  LasProgramm& app = Start();
  int gezeigt = 0;
  // This dialog would accept, so the take-over would go on to convert if it were ever shown.
  app.dialog = [&gezeigt](CLasBelegung&) { return ++gezeigt, true; };
  app.Dokument().Projekt.ProjektNr.m_strWert = "alt";
  // The PROJEKT tag is good and stands before the bad BELEGUNG, so an unchanged number shows that
  // project data are not taken over until the whole transfer has been accepted.
  const std::string text = "<PROJEKT NUMMER=\"neu\"><AUFBAU BELEGUNGEN=2><WRZ BELEGUNG=3>";
  EXPECT_EQ(velk::Uebernahme::Verweigert, velkui::LasUebernahme(app, text, app.dialog));
  EXPECT_EQ(0, gezeigt);
  EXPECT_EQ("alt", app.Dokument().Projekt.ProjektNr.m_strWert);
  EXPECT_FALSE(app.Dokument().IsModified());
  EXPECT_EQ(0, erw_.optionen);
  ASSERT_EQ(1u, meldungen_.size());
  EXPECT_NE(std::string::npos, meldungen_[0].find("BELEGUNG 3")) << meldungen_[0];
}

// The project data of a readable transfer reach the document even when the dialog is cancelled;
// only the options and the conversion depend on its answer. Cancelling gives no message.
TEST_F(LasUebernahmeTest, CancelKeepsTheProjectDataAndConvertsNothing) {
  LasProgramm& app = Start();
  app.dialog = [](CLasBelegung&) { return false; };
  EXPECT_EQ(velk::Uebernahme::Abgebrochen, velkui::LasUebernahme(app, kZweiWrz, app.dialog));
  EXPECT_EQ("LA-7", app.Dokument().Projekt.ProjektNr.m_strWert);
  EXPECT_EQ("Bau Kiesel", app.Dokument().Projekt.EName1.m_strWert);
  EXPECT_EQ(0, erw_.optionen);
  EXPECT_EQ(0, erw_.konvertiert);
  EXPECT_TRUE(meldungen_.empty());
}

// The accepted occupancy is built into a new text, and that text, not the received one, is used
// for both the options and the conversion.
TEST_F(LasUebernahmeTest, OptionsAreDerivedFromTheBuiltTextWithTheChosenSystem) {
  LasProgramm& app = Start();
  std::vector<int> belegungen;
  app.dialog = [&belegungen](CLasBelegung& b) {
    belegungen.push_back(b.Belegungen());
    b.SystemNr = 80;  // the user chooses another system than the transfer could name
    b.Durchm = 150;
    return true;
  };
  EXPECT_EQ(velk::Uebernahme::Konvertiert, velkui::LasUebernahme(app, kZweiWrz, app.dialog));
  // One entry of 2 shows that the dialog ran exactly once and saw both heat generators.
  EXPECT_EQ(std::vector<int>{2}, belegungen);
  EXPECT_EQ(1, erw_.optionen);
  EXPECT_EQ(1, erw_.konvertiert);
  EXPECT_EQ(erw_.letzterText, erw_.optionenText);
  // Position 0 means the text starts with the program's own header; the received transfer named
  // "Luftflux 2" as its producer.
  EXPECT_EQ(0u, erw_.optionenText.find("<ABGASANLAGE FORMAT=1 ERZEUGER=\"ZEDIVO\">"));
  // System 80, set in the dialog, is written as code 21, and the 150 mm set there as 0.150000 m.
  EXPECT_NE(std::string::npos, erw_.optionenText.find("SYSTEM=21 SYSTEM_S=0"));
  EXPECT_NE(std::string::npos, erw_.optionenText.find("DURCHM=0.150000"));
  EXPECT_TRUE(app.Dokument().IsModified());
}

// The received text is only stored and a command queued; running the queue then leads through the
// program's LasUebernahme to the dialog.
TEST_F(LasUebernahmeTest, APokeIsKeptAndTheDialogRunsFromTheLoop) {
  LasProgramm& app = Start();
  int gezeigt = 0;
  app.dialog = [&gezeigt](CLasBelegung&) { return ++gezeigt, false; };
  std::string text = kZweiWrz;
  app.m_LasData.Exchange(text, 1);  // as a poke arrives: the transaction returns at once
  // No take-over may have run yet, since a dialog opened here would hold up the sender's
  // transaction.
  EXPECT_EQ(0, app.dialogAufrufe);
  // The sender has already been answered once, before the dialog is shown.
  EXPECT_EQ(1, app.m_nBeantwortet);
  ASSERT_TRUE(app.HatAuftraege());
  EXPECT_EQ(velk::ID_DDE_GEPOKT, app.Auftraege().front());
  app.RunPostedCommands();
  EXPECT_EQ(1, app.dialogAufrufe);
  EXPECT_EQ(1, gezeigt);
  // The sender no longer waits for the outcome, so the program keeps it in this member; here it is
  // the dialog's cancel.
  EXPECT_EQ(velk::Uebernahme::Abgebrochen, app.m_nLetzteUebernahme);
}

}  // namespace
