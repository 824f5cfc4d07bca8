// Appliances from text: the block parser (keys, values with units, fuel names, connector forms,
// the efficiencies from the final values), the split of a manufacturer text with the manufacturer
// table and the mapping file, and the blocks of a text file in both encodings.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "calc/heat_generator.h"
#include "foundation/units.h"
#include "pages/core/heat_generator_text_import.h"
#include "platform/text/text.h"
#include "tests/calc/calc_test_support.h"

namespace {

using namespace waerme;

// Builds the parser's input: the header line, then each given line closed with CR LF. The caller
// writes the tab between key and value itself, and an empty string in the list becomes an empty
// line, which ends the block for the parser.
std::string Block(const std::vector<std::string>& zeilen) {
  std::string b = "Feuerstätte\r\n";
  for (const std::string& z : zeilen) b += z + "\r\n";
  return b;
}

// Table of independent cases: each names a fault, gives the lines under the header and checks the
// resulting heat generator in its own function. A new key or notation needs only a new row.
TEST(HeatGeneratorTextImport, ValuesUnitsAndKeys) {
  struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
    std::function<void(CWaerme&)> pruefe;
  };
  const Fall faelle[] = {
      {"full and part load in one line; part load only with a Teillast line",
       {"Nennwärmeleistung\t24,5 kW\t8 kW"},
       [](CWaerme& w) {
         // The decimal comma is read as such. The first value after the key goes to the full-load
         // field and the second to the part-load field, but the second value alone does not set
         // m_Teillast.
         EXPECT_DOUBLE_EQ(w.m_QnVL.m_dWert, 24.5);
         EXPECT_DOUBLE_EQ(w.m_QnTL.m_dWert, 8.0);
         EXPECT_EQ(w.m_Teillast.m_nWert, 0);
         EXPECT_EQ(w.m_QnVL.m_nStatus, 0);
       }},
      {"Teillast in any line",
       {"Hinweis: Werte bei Teillast gemessen"},
       [](CWaerme& w) { EXPECT_EQ(w.m_Teillast.m_nWert, 1); }},
      // 1 kcal/h = 1.163 W (international steam-table calorie): 20000 kcal/h = 23.26 kW; the unit
      // table rounds the factor to 1.16 W, hence the tolerance
      {"Mcal/h is a thousand kcal/h",
       {"Nennwärmeleistung\t20 Mcal/h"},
       [](CWaerme& w) {
         // The prefix is resolved into the number, not the unit: 20 Mcal/h is kept as 20000 in
         // EH_KCAL_H, while m_dWert holds kW. With the rounded factor that is 20000 * 1.16 W =
         // 23.2 kW, 0.06 below the exact value and so inside the 0.07 allowed.
         EXPECT_EQ(w.m_QnVL.m_nEinheit, EH_KCAL_H);
         EXPECT_NEAR(w.m_QnVL.m_dAnzeige, 20000.0, 1e-9);
         EXPECT_NEAR(w.m_QnVL.m_dWert, 23.26, 0.07);
       }},
      {"round connector in mm",
       {"Abgasstutzen\tRund 130 mm"},
       [](CWaerme& w) {
         // Form 0 is the round connector. The diameter is held in metres, 130 mm = 0.13, and the
         // unit that was read stays with the field.
         EXPECT_EQ(w.m_QForm.m_nWert, 0);
         EXPECT_NEAR(w.m_Dh.m_dWert, 0.13, 1e-9);
         EXPECT_EQ(w.m_Dh.m_nEinheit, EH_MM);
       }},
      {"rectangular connector",
       {"Abgasstutzen\tRechteckig 0,15 x 0,20 m"},
       [](CWaerme& w) {
         // Form 2 takes two sides separated by "x"; the one unit at the end applies to both.
         EXPECT_EQ(w.m_QForm.m_nWert, 2);
         EXPECT_NEAR(w.m_Seite1.m_dWert, 0.15, 1e-9);
         EXPECT_NEAR(w.m_Seite2.m_dWert, 0.20, 1e-9);
       }},
      {"another connector word",
       {"Abgasstutzen\tOval 10 x 20 cm"},
       [](CWaerme& w) {
         // A word that is neither round nor rectangular gives form 3, still with both sides read:
         // 10 x 20 cm becomes 0.10 and 0.20 m.
         EXPECT_EQ(w.m_QForm.m_nWert, 3);
         EXPECT_NEAR(w.m_Seite1.m_dWert, 0.10, 1e-9);
         EXPECT_NEAR(w.m_Seite2.m_dWert, 0.20, 1e-9);
       }},
      {"atmospheric before the fuel",
       {"Kategorie\tAtmosphärisch, B11", "Brennstoff\tErdgas E"},
       [](CWaerme& w) { EXPECT_EQ(w.m_Brennstoff.m_nWert, 1); }},
      {"Kategorie after Brennstoff changes nothing",
       {"Brennstoff\tErdgas E", "Kategorie\tAtmosphärisch"},
       [](CWaerme& w) { EXPECT_EQ(w.m_Brennstoff.m_nWert, 0); }},
      {"liquid gas",
       {"Kategorie\tAtmosphärisch", "Brennstoff\tFlüssiggas"},
       [](CWaerme& w) { EXPECT_EQ(w.m_Brennstoff.m_nWert, 3); }},
      {"fuel names", {"Brennstoff\tPellets"}, [](CWaerme& w) { EXPECT_EQ(w.m_Brennstoff.m_nWert, 11); }},
      {"an unknown fuel keeps the position",
       {"Brennstoff\tStroh"},
       [](CWaerme& w) { EXPECT_EQ(w.m_Brennstoff.m_nWert, 5); }},
      {"overpressure",
       {"Maximaler Förderdruck\t-10 Pa"},
       [](CWaerme& w) {
         // The two pressure fields carry opposite signs: the -10 Pa read stays in m_PwuVL and
         // appears as +10 in m_PwVL. A negative value under this key also sets m_PwuFlag.
         EXPECT_DOUBLE_EQ(w.m_PwuVL.m_dWert, -10.0);
         EXPECT_DOUBLE_EQ(w.m_PwVL.m_dWert, 10.0);
         EXPECT_EQ(w.m_PwuFlag, 1);
       }},
      {"required draught in mbar",
       {"Notwendiger Förderdruck\t0,1 mbar\t0,05 mbar"},
       [](CWaerme& w) {
         // Here the value read is the positive one: 0.1 mbar = 10 Pa in m_PwVL, and the part load
         // of 0.05 mbar = 5 Pa shows up as -5 in m_PwuTL. The flag stays 0, although m_PwuTL is
         // negative here too.
         EXPECT_NEAR(w.m_PwVL.m_dWert, 10.0, 1e-9);
         EXPECT_NEAR(w.m_PwuTL.m_dWert, -5.0, 1e-9);
         EXPECT_EQ(w.m_PwuVL.m_nEinheit, EH_MBAR);
         EXPECT_EQ(w.m_PwuFlag, 0);
       }},
      {"heat input 0 leaves the efficiency",
       {"Nennwärmeleistung\t20 kW", "Feuerungswärmeleistung\t0 kW"},
       [](CWaerme& w) { EXPECT_DOUBLE_EQ(w.m_EtaVL.m_dWert, 77.0); }},
      {"heat input before the rated output",
       {"Feuerungswärmeleistung\t25 kW\t10 kW", "Nennwärmeleistung\t23 kW\t9,5 kW"},
       [](CWaerme& w) {
         // Efficiency is output over heat input in percent: 23 / 25 = 92 and 9.5 / 10 = 95. The
         // heat input comes first in this block, so the ratio can only be formed once all lines
         // are read; computing it at the heat input line would use an output not yet known.
         EXPECT_DOUBLE_EQ(w.m_EtaVL.m_dWert, 92.0);
         EXPECT_DOUBLE_EQ(w.m_EtaTL.m_dWert, 95.0);
       }},
      {"mass flow, temperature, CO2 and beta",
       {"Abgasmassenstrom\t36 kg/h", "Abgastemperatur\t140 °C", "CO2-Gehalt\t9,5 %", "Luftbedarf (Faktor Beta)\t1,2"},
       [](CWaerme& w) {
         // Mass flow is held in kg/s: 36 kg/h / 3600 = 0.01.
         EXPECT_NEAR(w.m_MVL.m_dWert, 0.01, 1e-9);
         EXPECT_DOUBLE_EQ(w.m_TwVL.m_dWert, 140.0);
         EXPECT_DOUBLE_EQ(w.m_CO2VL.m_dWert, 9.5);
         EXPECT_DOUBLE_EQ(w.m_LuftVerhaeltnis.m_dWert, 1.2);
       }},
      {"the block ends at an empty line",
       {"Nennwärmeleistung\t20 kW", "", "Nennwärmeleistung\t30 kW"},
       [](CWaerme& w) { EXPECT_DOUBLE_EQ(w.m_QnVL.m_dWert, 20.0); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CWaerme w;
    // The presets differ from what a new object holds, so a case can tell a field left alone from
    // one set to zero. The unknown fuel and the zero heat input rely on these two values, and so
    // must any change to them.
    w.m_Brennstoff.m_nWert = 5;
    w.m_EtaVL.m_dWert = 77.0;
    ASSERT_TRUE(ParseFeuerstaette(Block(f.zeilen), w, {}));
    f.pruefe(w);
  }
  CWaerme w;
  // The header has to stand alone on its line; with text behind it the whole block is refused.
  // Neither refused call may write into w, which is why the output is still 0 afterwards.
  EXPECT_FALSE(ParseFeuerstaette("Feuerstätte A\r\nNennwärmeleistung\t20 kW\r\n", w, {}));
  EXPECT_FALSE(ParseFeuerstaette("", w, {}));
  EXPECT_DOUBLE_EQ(w.m_QnVL.m_dWert, 0.0);
  // Only the first separator cuts, so further columns stay in the rest. Without a separator the
  // whole text comes back, not an empty one.
  EXPECT_EQ(TextNachTrenner("a\tb\tc", '\t'), "b\tc");
  EXPECT_EQ(TextNachTrenner("abc", '\t'), "abc");
}

TEST(HeatGeneratorTextImport, ManufacturerAndTypeFromOneText) {
  testsupport::ProfilScope profil;
  const std::string datei = profil.Datei("Zuordnung.dat");
  // The stream is a temporary and closes at the end of this statement, so the mapping file is
  // complete on disk before anything reads it.
  std::ofstream(datei) << "[Thermo Lindner]\r\nHersteller=Thermowerk Lindner GmbH\r\n";
  ZuordnungsQuellen q;
  // Stands in for the manufacturer table. One name has two words and an apostrophe, so a split at
  // the first space or a quote taken as a delimiter would show.
  q.istHersteller = [](const std::string& n) { return n == "Ofenwerk" || n == "Kessel O'Brien"; };
  q.datei = datei;
  struct Fall {
    const char* text;
    const char* hersteller;
    const char* typ;
  } faelle[] = {
      {"Ofenwerk Kompakt 24", "Ofenwerk", "Kompakt 24"},
      {"Kessel O'Brien  Brenner 12", "Kessel O'Brien", "Brenner 12"},
      {"Thermo Lindner WB 20", "Thermowerk Lindner GmbH", "WB 20"},
      {"Unbekannt Gerät X", "Unbekannt", "Gerät X"},
      {"", "", ""},
  };
  for (const Fall& f : faelle) {
    // Both outputs start with old text, so the empty input proves that they are cleared and not
    // just left. The other rows cover a name from the table, one translated by the mapping file
    // and, when neither knows it, the first word as manufacturer.
    std::string h = "alt", t = "alt";
    LeseZuordnung(f.text, q, h, t);
    EXPECT_EQ(h, f.hersteller) << f.text;
    EXPECT_EQ(t, f.typ) << f.text;
  }
  CWaerme w;
  // The same split through the block parser: the single Hersteller line fills both the
  // manufacturer and the type.
  ASSERT_TRUE(ParseFeuerstaette(Block({"Hersteller\tThermo Lindner WB 20"}), w, q));
  EXPECT_EQ(w.m_Hersteller.m_strWert, "Thermowerk Lindner GmbH");
  EXPECT_EQ(w.m_Typ.m_strWert, "WB 20");
}

TEST(HeatGeneratorTextImport, BlocksOfATextFile) {
  const std::string datei =
      "Liste der Geräte\r\nStand 2026\r\n"
      "Feuerstätte\r\nHersteller\tOfenwerk Eins\r\nFeuerstättenart\tKessel\r\nNennwärmeleistung\t20 kW\r\n\r\n"
      "Feuerstätte\r\nHersteller\tOfenwerk Zwei\r\n"
      "Feuerstätte\nHersteller\tOfenwerk Zwei\n";
  // Both encodings run through the same expectations, and those are UTF-8 literals, so the blocks
  // must come back as UTF-8 whichever way the file was stored.
  for (const std::string& bytes : {datei, plat::Utf8ToCp1252(datei)}) {
    const std::vector<std::string> b = BloeckeAusDatei(bytes);
    ASSERT_EQ(b.size(), 3u);
    // the text before the first block belongs to none; "Feuerstättenart" starts no block
    CWaerme w;
    // With no sources given the manufacturer is the first word, "Ofenwerk", and the rest is the
    // type. The output stands after the "Feuerstättenart" line, so reading 20 kW also shows that
    // this line did not cut the block.
    ASSERT_TRUE(ParseFeuerstaette(b[0], w, {}));
    EXPECT_EQ(w.m_Hersteller.m_strWert, "Ofenwerk");
    EXPECT_EQ(w.m_Typ.m_strWert, "Eins");
    EXPECT_DOUBLE_EQ(w.m_QnVL.m_dWert, 20.0);
    // No empty line separates the second and third block; the next header alone ends the one
    // before. Each keeps the line ends it had in the file, CR LF here and a bare LF in the last.
    EXPECT_EQ(b[1], "Feuerstätte\r\nHersteller\tOfenwerk Zwei\r\n");
    EXPECT_EQ(b[2], "Feuerstätte\nHersteller\tOfenwerk Zwei\n");
  }
  EXPECT_TRUE(BloeckeAusDatei("kein Block\r\n").empty());
  // a clipboard text in Windows-1252 is recognised too
  CWaerme w;
  EXPECT_TRUE(ParseFeuerstaette(plat::Utf8ToCp1252(Block({"Nennwärmeleistung\t9 kW"})), w, {}));
  EXPECT_DOUBLE_EQ(w.m_QnVL.m_dWert, 9.0);
}

}  // namespace
