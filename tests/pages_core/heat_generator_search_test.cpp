// The heat-generator search on a fixture WAERMEDB of the test's own: the filter expression of the
// criteria, the hit lines in both type modes, and the upkeep runs (export, duplicates, check)
// against golden texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/heat_generator.h"
#include "foundation/database.h"
#include "foundation/fuel_list.h"
#include "foundation/tab_heat_generators.h"
#include "pages/core/heat_generator_search.h"
#include "platform/dbase/expression.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"
#include "tests/calc/calc_test_support.h"
#include "tests/calc/fuel_fixture.h"
#include "tests/pages_core/read_only_folder.h"

// The cases name only the criteria they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

namespace db = plat::dbase;
using namespace waerme;

// The operand as the table's QueryText writes a text that a literal can carry.
std::string Literal(std::string_view text) { return db::Literal(text).value_or("M->X"); }

TEST(HeatGeneratorSearchFilter, CriteriaGiveTheExpression) {
  // Taken from the same function that supplies the stored keys, so the test fixes the shape of the
  // filter and not the phonetic code itself.
  const std::string key = CDatenbank::NamePhoneticKey("Therm 2000");
  struct Fall {
    const char* name;
    // A case that sets a type without a mode runs in the similar mode, the default. It gives an
    // exact match or a range of sound keys. In the mode Teil the type stays out of the expression,
    // so the substring has to be compared on the records themselves.
    SuchKriterien k;
    // Spelled out in full, so order and spacing of the terms are fixed as well. Without bounds the
    // term is Qn > 0, which keeps open fireplaces out, since these are found by Qn = 0.
    std::string filter;
    double von, bis;  // the bounds afterwards
  } faelle[] = {
      {"upper bound 0 takes the lower",
       {.von = 20.0},
       "DELETED()=.F. .and. Qn >= 20.000000 .and. Qn <= 20.000000",
       20.0,
       20.0},
      {"bounds the wrong way round are swapped",
       {.von = 30.0, .bis = 10.0},
       "DELETED()=.F. .and. Qn >= 10.000000 .and. Qn <= 30.000000",
       10.0,
       30.0},
      {"no bounds", {}, "DELETED()=.F. .and. Qn > 0", 0.0, 0.0},
      {"open fireplace ignores the bounds", {.von = 12.0, .anlagenart = 1}, "DELETED()=.F. .and. Qn = 0", 12.0, 0.0},
      {"manufacturer, fuel, year and condensing",
       {.brstnr = 6, .hersteller = "Wärmetechnik Odel", .baujahr = "2019", .brennwert = true},
       "DELETED()=.F. .and. Hersteller = \"Wärmetechnik Odel\" .and. Brst = 6 .and. Qn > 0 .and. Baujahr = \"2019\""
       " .and. PwuFlag = 1",
       0.0,
       0.0},
      {"type with an apostrophe",
       {.typ = "Kessel O'Neill", .modus = TypSuche::Teil},
       "DELETED()=.F. .and. Qn > 0",
       0.0,
       0.0},
      {"similar type",
       {.typ = "Therm 2000"},
       "DELETED()=.F. .and. Qn > 0 .and. (TYP=\"Therm 2000\" .or. (TYPSOUND>=\"" + key + "\" .and. TYPSOUND<=\"" +
           SchluesselNeun(key) + "\"))",
       0.0,
       0.0},
      {"similar type with an apostrophe",
       {.typ = "O'Neill"},
       "DELETED()=.F. .and. Qn > 0 .and. (TYP=\"O'Neill\" .or. (TYPSOUND>=\"" + CDatenbank::NamePhoneticKey("O'Neill") +
           "\" .and. TYPSOUND<=\"" + SchluesselNeun(CDatenbank::NamePhoneticKey("O'Neill")) + "\"))",
       0.0,
       0.0},
  };
  // Not const, because SuchFilter writes the bounds back into the criteria: 20 and 0 become 20 and
  // 20, 30 and 10 become 10 and 30. For an open fireplace they stay as entered.
  for (Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(SuchFilter(f.k, Literal), f.filter);
    EXPECT_DOUBLE_EQ(f.k.von, f.von);
    EXPECT_DOUBLE_EQ(f.k.bis, f.bis);
  }
  // The zeros at the end become nines, which gives the upper end of the key range. From B000 to
  // B999 lie all keys that begin with B, from T650 to T659 those that begin with T65.
  EXPECT_EQ(SchluesselNeun("T650"), "T659");
  EXPECT_EQ(SchluesselNeun("B000"), "B999");
}

TEST(HeatGeneratorSearchFilter, NoCriteria) {
  // The defaults count as no criteria; one member that differs is enough to count, even an upper
  // bound without a lower one.
  EXPECT_TRUE(KeineKriterien({}));
  EXPECT_FALSE(KeineKriterien({.brstnr = 1}));
  EXPECT_FALSE(KeineKriterien({.bis = 5.0}));
  EXPECT_FALSE(KeineKriterien({.brennwert = true}));
  EXPECT_FALSE(KeineKriterien({.typ = "x"}));
  EXPECT_EQ(LeistungText(true, 8.0, 24.5), "8.0 - 24.5 kW");
  // Without part load the lower output is ignored, even when one is passed.
  EXPECT_EQ(LeistungText(false, 8.0, 24.5), "24.5 kW");
}

// Describes one record of the fixture table. The defaults are complete, so a test names just what
// matters to it, and two entries with the same names are duplicates unless a value is set apart.
struct Geraet {
  std::string hersteller, typ;
  int brst = fixture::kHeizoelNr;
  double qn = 20.0, m = 0.01, tw = 150.0, pw = 10.0, co2 = 12.0;
  // 0 leaves the number to Fuelle, which counts from 101.
  int wrznr = 0;
  bool hand = false;
  bool teillast = false;
};

class WaermeSuche : public ::testing::Test {
 protected:
  void SetUp() override {
    profil_ = std::make_unique<testsupport::ProfilScope>();
    ctx_.errOpen = ctx_.errOther = false;
    // The fuel list is shared by the whole program, so it is emptied before filling and again in
    // TearDown. The order of the Add calls counts too: the check report takes its CO2 limit by
    // position, and heating oil stands at position 1.
    BrennstoffListe.Clear();
    CBrennstoff e = fixture::Erdgas(), h = fixture::Heizoel(), p = fixture::Pellets();
    e.RESID = h.RESID = p.RESID = 64999;  // no such text: the names are "Brennstoff <number>"
    BrennstoffListe.Add(e);
    BrennstoffListe.Add(h);
    BrennstoffListe.Add(p);
  }
  void TearDown() override {
    // The table goes first, since its file lies under a path that came from profil_.
    waerme_.reset();
    profil_.reset();
    BrennstoffListe.Clear();
  }
  void Fuelle(const std::vector<Geraet>& geraete) {
    waerme_ = std::make_unique<CTabWaerme>(ctx_, profil_->Datei("WAERMEDB"));
    ASSERT_TRUE(waerme_->IsOpen());
    int nr = 100;
    for (const Geraet& g : geraete) {
      ASSERT_EQ(waerme_->AppendBlank(), db::kSuccess);
      waerme_->m_HERSTELLER.Assign(g.hersteller);
      waerme_->m_TYP.Assign(g.typ);
      // The similar mode searches this field, so it must hold the key made by the same function
      // the filter uses.
      waerme_->m_TYPSOUND.Assign(CDatenbank::NamePhoneticKey(g.typ));
      waerme_->m_BAUJAHR.Assign("2020");
      waerme_->m_BRST.assignLong(g.brst);
      waerme_->m_QN.assignDouble(g.qn);
      // Fits the efficiency of 90 % set below: 20 kW gives 22.22 in the export.
      waerme_->m_QF.assignDouble(g.qn / 0.9);
      waerme_->m_ETA.assignDouble(90.0);
      waerme_->m_M.assignDouble(g.m);
      waerme_->m_TW.assignDouble(g.tw);
      waerme_->m_PW.assignDouble(g.pw);
      waerme_->m_CO2.assignDouble(g.co2);
      waerme_->m_DHW.assignDouble(0.13);
      waerme_->m_TLFLAG.assignLong(g.teillast ? 1 : 0);
      // A third of the rated output, so 20 kW shows as "6.7 - 20.0 kW" in the hit line.
      waerme_->m_QN_TL.assignDouble(g.teillast ? g.qn / 3.0 : 0.0);
      waerme_->m_HAND.assignBool(g.hand);
      waerme_->m_BETA.assignDouble(0.9);
      // A number given by the test does not advance the counter. Four records without one get 101
      // to 104.
      waerme_->m_WRZNR.assignLong(g.wrznr != 0 ? g.wrznr : ++nr);
      ASSERT_EQ(waerme_->Flush(), db::kSuccess);
    }
  }
  // Keeps the order of the hits, so comparisons with this list check the order too.
  static std::vector<std::string> Typen(const std::vector<Treffer>& t) {
    std::vector<std::string> s;
    for (const auto& z : t) s.push_back(z.typ);
    return s;
  }
  // Read in binary mode so that the "\r\n" line ends survive, then converted from code page 1252,
  // because the expected texts in this source are UTF-8.
  static std::string Lies(const std::string& datei) {
    std::ifstream in(datei, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return plat::Cp1252ToUtf8(s.str());
  }
  // One flag for each record, with record 1 at index 0. It moves the table's current record and
  // leaves it on the last one, so callers must not count on the position they had before.
  std::vector<bool> Geloescht() {
    std::vector<bool> g;
    for (long s = 1; s <= waerme_->RecCount(); ++s) {
      waerme_->Go(s);
      g.push_back(waerme_->Data()->Deleted());
    }
    return g;
  }

  std::unique_ptr<testsupport::ProfilScope> profil_;
  db::Context ctx_;
  std::unique_ptr<CTabWaerme> waerme_;
};

TEST_F(WaermeSuche, HitsOfBothTypeModes) {
  Fuelle({{.hersteller = "Ofenwerk Lindau", .typ = "Therm 20", .qn = 20.0, .teillast = true},
          {.hersteller = "Ofenwerk Lindau", .typ = "Kompakt THERM", .qn = 24.0},
          {.hersteller = "Ofenwerk Lindauer", .typ = "Brenner X", .brst = fixture::kErdgasNr, .qn = 12.0},
          {.hersteller = "Kaminbau Süd", .typ = "Offen 80", .qn = 0.0},
          {.hersteller = "Kaminbau Süd", .typ = "Unbekannt", .brst = 44, .qn = 15.0}});
  SuchKriterien teil{.typ = "therm", .modus = TypSuche::Teil};
  // Upper and lower case do not matter: "therm" is found at the start of one type and at the end
  // of the other, and the hits come in record order.
  const auto t = Suche(*waerme_, teil);
  EXPECT_EQ(Typen(t), (std::vector<std::string>{"Therm 20", "Kompakt THERM"}));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].hersteller, "Ofenwerk Lindau");
  EXPECT_EQ(t[0].brennstoff, "Brennstoff 6");
  EXPECT_EQ(t[0].leistung, "6.7 - 20.0 kW");
  EXPECT_EQ(t[1].leistung, "24.0 kW");
  // A hit carries its record number, which Go accepts directly.
  ASSERT_EQ(waerme_->Go(t[1].satz), db::kSuccess);
  EXPECT_EQ(plat::TrimRight(waerme_->m_TYP.Text()), "Kompakt THERM");

  // the similar mode finds the exact type (and sound-alikes), not a mere substring
  SuchKriterien aehnlich{.typ = "Therm 20"};
  EXPECT_EQ(Typen(Suche(*waerme_, aehnlich)), (std::vector<std::string>{"Therm 20"}));
  // a manufacturer compares as the start of the name, the bounds as they were put in order
  SuchKriterien firma{.hersteller = "Ofenwerk Lindau", .von = 22.0, .bis = 10.0};
  // "Ofenwerk Lindauer" begins with the searched name and so belongs to the hits. The bounds 22
  // and 10 act as 10 to 22, which admits 20 and 12 kW and leaves out the 24 kW appliance.
  EXPECT_EQ(Typen(Suche(*waerme_, firma)), (std::vector<std::string>{"Therm 20", "Brenner X"}));
  // The ordered bounds come back in the caller's criteria, as with SuchFilter.
  EXPECT_DOUBLE_EQ(firma.von, 10.0);
  EXPECT_DOUBLE_EQ(firma.bis, 22.0);
  // an open fireplace finds only Qn = 0; a fuel not loaded leaves the fuel column empty
  SuchKriterien kamin{.anlagenart = 1};
  EXPECT_EQ(Typen(Suche(*waerme_, kamin)), (std::vector<std::string>{"Offen 80"}));
  // Fuel 44 is not in the fuel list, but the record itself carries the number and is therefore
  // still found.
  SuchKriterien fremd{.brstnr = 44};
  const auto f = Suche(*waerme_, fremd);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].brennstoff, "");
  // quotes of every kind in a text never break the filter
  SuchKriterien quote{.hersteller = "A\"b'c]d"};
  EXPECT_TRUE(Suche(*waerme_, quote).empty());
}

TEST_F(WaermeSuche, ExportQuotesFieldsThatNeedIt) {
  Fuelle({{.hersteller = "Herd;Bau", .typ = "Typ \"Eins\"", .qn = 20.0}, {.hersteller = "Ofenwerk", .typ = "Zwei"}});
  const std::string datei = profil_->Datei("wdbexport.csv");
  std::string fehler;
  // The records are written in the order of the list, so record 2 comes first. Number 7 is passed
  // over without making the export fail.
  ASSERT_TRUE(SchreibeExport(*waerme_, {2, 1, 7}, datei, &fehler)) << fehler;
  const std::string text = Lies(datei);
  std::vector<std::string> zeilen;
  // Pieces count just when "\r\n" follows them. Six lines therefore also mean that the last note
  // is closed by a line end.
  for (std::size_t a = 0, e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2)
    zeilen.push_back(text.substr(a, e - a));
  ASSERT_EQ(zeilen.size(), 6u);  // header, two records (7 does not exist), empty line, two notes
  EXPECT_EQ(zeilen[0],
            "Hersteller;Typ;Bau/Erfassungsjahr;Brennstoff;Nennwärmeleistung [kW];Feuerungswärmeleistung [kw];"
            "Wirkungsgrad [%];CO2-Gehalt [%];Abgasmassenstromm [kg/s];Abgastemperatur [°C];Förder/Überdruck [Pa];"
            "Nennwärmelesitung - TL;Feuerungswärmelesitung - TL;Wirkungsgrad - TL;CO2-Geahlt - TL;"
            "Abgasmassenstrom - TL;Abgastemperatur - TL;Förder/Überdruck - TL;Durchmesser Abgasstutzen [m];"
            "Durchmesser Luftanschluss [m]");
  // display texts of the values: trailing zeros dropped, heat input 20 / 0.9
  EXPECT_EQ(zeilen[1], "Ofenwerk;Zwei;2020;Brennstoff 6;20;22.22;90;12;0.01;150;10;0;0;0;0;0;0;0;0.13;0");
  // A field with a separator or a quote is put in quotes, and quotes inside it are doubled. "Zwei"
  // and "Ofenwerk" in the line before stay bare.
  EXPECT_TRUE(zeilen[2].starts_with("\"Herd;Bau\";\"Typ \"\"Eins\"\"\";2020;Brennstoff 6;20;")) << zeilen[2];
  // twenty fields each: the quoted separator does not count
  EXPECT_EQ(std::count(zeilen[1].begin(), zeilen[1].end(), ';'), 19);
  // One more than the 19 separators of twenty fields, because the manufacturer "Herd;Bau" contains
  // a semicolon itself.
  EXPECT_EQ(std::count(zeilen[2].begin(), zeilen[2].end(), ';'), 20);
  EXPECT_EQ(zeilen[3], "");
  EXPECT_EQ(zeilen[4], "Unterdruck < 0 Pa bedeuted Überdruck");
  EXPECT_EQ(zeilen[5], "Werte mit * keine Herstellerangaben");
}

TEST_F(WaermeSuche, ExportToAFolderThatCannotBeWrittenIsReported) {
  Fuelle({{.hersteller = "Ofenwerk", .typ = "Eins"}});
  std::string fehler;
  // The folder "fehlt" is never created here, so the file cannot be opened. The message has to
  // name the file.
  EXPECT_FALSE(SchreibeExport(*waerme_, {1}, profil_->Datei("fehlt") + "/wdbexport.csv", &fehler));
  EXPECT_NE(fehler.find("wdbexport.csv"), std::string::npos);
}

TEST_F(WaermeSuche, DuplicatesAreMarkedAfterTheQuestion) {
  // Records 1, 3 and 4 agree in the compared values. Record 7 has the same names but a mass flow
  // of 0.02 and must stay out of the group, while the hand mark of record 3 does not protect it.
  Fuelle({{.hersteller = "Ofenwerk", .typ = "Drei", .wrznr = 11},
          {.hersteller = "Ofenwerk", .typ = "Anders", .wrznr = 12},
          {.hersteller = "Ofenwerk", .typ = "Drei", .wrznr = 13, .hand = true},
          {.hersteller = "Ofenwerk", .typ = "Drei", .wrznr = 14},
          {.hersteller = "Ofenwerk", .typ = "Zwilling", .wrznr = 15},
          {.hersteller = "Ofenwerk", .typ = "Zwilling", .wrznr = 16},
          {.hersteller = "Ofenwerk", .typ = "Drei", .m = 0.02, .wrznr = 17}});
  // the twin 16 was deleted before the run: 15 stays
  ASSERT_EQ(waerme_->Go(6), db::kSuccess);
  waerme_->Data()->Delete();
  waerme_->Flush();
  const std::string datei = profil_->Datei("wdb_duplikate.txt");
  // Question and closing note go into one log, so the order between them is checked and not just
  // their presence.
  std::vector<std::string> ablauf;
  auto frage = [&](const std::string& text, unsigned) {
    ablauf.push_back("Frage");
    EXPECT_NE(text.find("als gelöscht markiert"), std::string::npos);
    return false;
  };
  auto hinweis = [&](const std::string& text, unsigned) { ablauf.push_back(text); };
  // declined: nothing is marked and no file written
  EXPECT_FALSE(SucheDuplikate(*waerme_, datei, frage, hinweis).gelaufen);
  EXPECT_EQ(ablauf, std::vector<std::string>{"Frage"});
  EXPECT_FALSE(std::filesystem::exists(datei));
  // Just record 6 is marked, the one deleted above, so a declined question leaves the table as it
  // was.
  EXPECT_EQ(Geloescht(), (std::vector<bool>{false, false, false, false, false, true, false}));

  ablauf.clear();
  auto ja = [&](const std::string&, unsigned) {
    ablauf.push_back("Frage");
    // Looks at the table while the question is still open: nothing may be marked before the
    // answer. The look also moves the current record, so the run has to position itself anew
    // afterwards.
    EXPECT_EQ(Geloescht(), (std::vector<bool>{false, false, false, false, false, true, false}));
    return true;
  };
  const DuplikatLauf lauf = SucheDuplikate(*waerme_, datei, ja, hinweis);
  EXPECT_TRUE(lauf.gelaufen);
  // Counts the marked records, 1 and 3, and not the one that is kept. Record 5 adds nothing, as
  // its twin was already deleted.
  EXPECT_EQ(lauf.anzahl, 2);
  EXPECT_EQ(ablauf, (std::vector<std::string>{"Frage", "Anzahl Duplikate: 2"}));
  // the last of the three is visited first and kept
  EXPECT_EQ(Geloescht(), (std::vector<bool>{true, false, true, false, false, true, false}));
  // The line lists the values the group shares. The first number, 14, is the record that stays,
  // followed by the marked ones, 11 and 13.
  EXPECT_EQ(Lies(datei),
            "BRST=6 HERSTELLER='Ofenwerk' TYP='Drei' QN=20.000000 M=0.010000 TW=150.000000 PW=10.000000 "
            "WRZNR=14 / 11 / 13 Duplikate=2\r\n");
}

TEST_F(WaermeSuche, CheckReportListsFaultsAndImplausibleValues) {
  // The numbers run from 101 in the order written, and the report names them as "Datensatz". The
  // first record is the counterexample that must not appear.
  Fuelle({{.hersteller = "Ofenwerk", .typ = "Gut", .brst = fixture::kPelletsNr, .co2 = 12.0},
          {.hersteller = "Gaswerk", .typ = "Zu viel CO2", .brst = fixture::kHeizoelNr, .co2 = 9.5},
          {.hersteller = "Ofenwerk", .typ = "Ohne Massenstrom", .m = 0.0},
          {.hersteller = "Ofenwerk", .typ = "Geloescht", .m = 0.0}});
  ASSERT_EQ(waerme_->Go(4), db::kSuccess);
  // Deleted on purpose, to show that the check reads deleted records as well.
  waerme_->Data()->Delete();
  waerme_->Flush();
  const std::string datei = profil_->Datei("wdbcheck.txt");
  std::string fehler;
  ASSERT_TRUE(SchreibeCheck(*waerme_, datei, &fehler)) << fehler;
  const std::string text = Lies(datei);
  const std::string linie(70, '=');
  // position 1 of the fuel list (fuel 6) allows at most 9 % CO2
  EXPECT_NE(
      text.find(linie + "\r\nGaswerk, Zu viel CO2, Brennstoff 6 (Datensatz:102, Fehler:1)\r\nCO2-Gehalt : 9.50\r\n"),
      std::string::npos)
      << text;
  // a record without mass flow fails the plausibility check, deleted or not
  EXPECT_NE(text.find("Ofenwerk, Ohne Massenstrom, Brennstoff 6 (Datensatz:103, Fehler:2)"), std::string::npos) << text;
  // The number after "Fehler" runs on through the report, 1, 2, 3, so leaving out the deleted
  // record would also shift the count of those behind it.
  EXPECT_NE(text.find("Ofenwerk, Geloescht, Brennstoff 6 (Datensatz:104, Fehler:3)"), std::string::npos) << text;
  // "Gut" occurs in no other name of this table, so its absence shows that the pellet record with
  // 12 % CO2 passed the check. The limit depends on the fuel: heating oil was already reported at
  // 9.5 %.
  EXPECT_EQ(text.find("Gut"), std::string::npos) << text;
}

}  // namespace
