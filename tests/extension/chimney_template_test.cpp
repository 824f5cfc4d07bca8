// Chimney templates: the template text and the option lines become a chimney section with its foot
// fitting, base package and pipes, and a connecting-piece section; notes for the boiler connection
// and a wide wall distance; the build-up data handed over even when nothing was built.
#include <algorithm>
#include <cmath>

#include "base_package_fixture.h"

namespace exttest {
namespace {

// Builds a template from the attributes of its two tags. An empty argument leaves its tag out, and
// the connecting piece is written before the chimney although it is the second argument.
std::string Vorlage(const std::string& schorn, const std::string& verbind) {
  return "<SCHORNTEMPLATE>" + (verbind.empty() ? "" : "<VERBIND " + verbind + ">") +
         (schorn.empty() ? "" : "<SCHORN " + schorn + ">") + "</SCHORNTEMPLATE>";
}

// Converts a template into the fixture's document and keeps the converter, so tests can compare
// the tender's lines with the converter's counts and flags.
class ChimneyTemplate : public BasePackageTest {
 protected:
  // A new converter for each conversion keeps options and counts of an earlier text from leaking
  // into the next one. The document is not replaced here.
  void Umwandeln(const std::string& vorlage, const std::string& optionen = "") {
    k_ = CSP_Zenth2VELK();
    k_.vGetTemplateString(vorlage, optionen);
  }
  // Leaves out sections numbered 0, because an empty tender holds a blank placeholder with that
  // number.
  std::vector<std::string> Titel() {
    std::vector<std::string> t;
    for (const auto& s : doc_->Abschnitte)
      if (s->Nummer.m_nWert > 0) t.push_back(s->Bezeichnung.m_strWert);
    return t;
  }
};

// A connecting piece with system -1 counts as absent, so a single section is built. The length is
// given in metres: 8 becomes 8000 mm, of which the kit takes 1200.
TEST_F(ChimneyTemplate, DolvexWithoutConnectingPiece) {
  Umwandeln(Vorlage("SYSTEM=76 DURCHM=150 LAENGE=8", "SYSTEM=-1 DURCHM=0 LAENGE=0"));
  // Stops here unless there is exactly one section, since the lines below read section 1.
  ASSERT_EQ(Titel().size(), 1u);
  EXPECT_EQ(Abschnitt(1).SysNr.m_nWert, 76);
  EXPECT_EQ(Abschnitt(1).Durchm.m_nWert, 150);
  // type AL, one occupancy, no branch up to 200 mm: the base kit carries bottom and top
  const Art kit{76, "Grundbausatz", 0, 150, "10"};
  EXPECT_EQ(Menge(1, kit), 1);
  // Accepts 0 as well as the -1 that stands for a missing line.
  EXPECT_LE(Menge(1, {76, "Abzweig", 87, 150}), 0);
  // pipes for what the kit leaves of 8000 mm: 6800 = 7 x 937 + ... (the pipe split's business)
  EXPECT_GT(Menge(1, {76, "Rohr", 1000, 150}), 0);
  EXPECT_EQ(k_.m_nVerbAbschnAnz, 0);
  EXPECT_TRUE(protokoll_.meldungen.empty());

  // 160 mm is not in the catalogue: one section all the same, the kit's rows as lines to fill.
  Umwandeln(Vorlage("SYSTEM=76 DURCHM=160 LAENGE=8", "SYSTEM=-1 DURCHM=0 LAENGE=0"));
  EXPECT_EQ(Titel(), (std::vector<std::string>{"Schornsteinabschnitt"}));
  EXPECT_EQ(k_.m_bGrundKit, 1);
  EXPECT_EQ(k_.m_nAbzweigAnz, 0);
}

// The foot fitting depends on package and diameter: FU brings a branch, DD an 87-degree bend, but
// at 150 mm neither gets a line. The last-branch flag follows the package alone and is 1 for FU
// even at 150 mm. Both packages put the chimney outside and without a shaft.
TEST_F(ChimneyTemplate, PasmirFootByExtensionPackage) {
  const struct {
    const char* paket;
    double d;
    bool abzweig, winkel;
    double letzterAbzweig;
  } faelle[] = {{"FU", 200, true, false, 1},
                {"DD", 200, false, true, 0},
                {"FU", 150, false, false, 1},
                {"DD", 150, false, false, 0},
                {"FU", 80, true, false, 1}};
  for (const auto& f : faelle) {
    // Empties the tender before the next row, so the fittings counted below belong to this row.
    vClearVELK();
    // The cast to int matters because std::to_string of a double would write "200.000000" into the
    // template.
    Umwandeln(Vorlage("SYSTEM=80 DURCHM=" + std::to_string(static_cast<int>(f.d)) + " LAENGE=6",
                      "SYSTEM=-1 DURCHM=0 LAENGE=0"),
              std::string("\n<SCHORN ERWPAKET=\"") + f.paket + "\" ZWEITE_PRUEFOEFFNUNG=\"0\" SCHLEIFUNG=\"0\">");
    const std::string fall = std::string(f.paket) + " " + std::to_string(f.d);
    EXPECT_EQ(k_.m_bTypFU, std::string(f.paket) == "FU" ? 1 : 0) << fall;
    EXPECT_EQ(Menge(1, {80, "Abzweig", 87, f.d}) > 0, f.abzweig) << fall;
    EXPECT_EQ(Menge(1, {80, "Bogen87", 87, f.d}) > 0, f.winkel) << fall;
    EXPECT_EQ(k_.m_bLetzterAbzweig, f.letzterAbzweig) << fall;
    EXPECT_EQ(k_.m_nAussen, 1) << fall;
    EXPECT_EQ(k_.m_bSchacht, 0) << fall;
  }
}

// Chimney and connecting piece share the diameter of 200 mm, so the transition is caused by the
// change of system alone and not by a step in size.
TEST_F(ChimneyTemplate, PasmirWithAnotherConnectingSystemGetsTheTransition) {
  // (the transition rule has articles between Pasmir and the liners 76, 100 and 110)
  Umwandeln(Vorlage("SYSTEM=80 DURCHM=200 LAENGE=6", "SYSTEM=110 DURCHM=200 LAENGE=1"));
  // Both sections must exist before their lines are read by number.
  ASSERT_EQ(Titel(), (std::vector<std::string>{"Schornsteinabschnitt", "Verbindungsstück"}));
  // the transition stands in the chimney's section, beside its base package
  EXPECT_EQ(Menge(1, {80, "Uebergang von Pasmir", 0, 200}), 1);
  EXPECT_EQ(Menge(1, {80, "Bodenanschlussteil", 0, 200}), 1);
  EXPECT_LE(Menge(2, {80, "Uebergang von Pasmir", 0, 200}), 0);
}

TEST_F(ChimneyTemplate, GrindingCountsTwoBends) {
  const struct {
    int sys;
    double bogen, stoss;
    Art winkel;
  } faelle[] = {{110, 2, 0, {110, "Winkel", 30, 150}},
                {76, 2, 0, {76, "Verstellwinkel", 30, 150}},
                {80, 2, 2, {80, "Winkel", 30, 150}}};
  for (const auto& f : faelle) {
    vClearVELK();
    Umwandeln(Vorlage("SYSTEM=" + std::to_string(f.sys) + " DURCHM=150 LAENGE=5", "SYSTEM=-1 DURCHM=0 LAENGE=0"),
              "\n<SCHORN ERWPAKET=\"\" ZWEITE_PRUEFOEFFNUNG=\"0\" SCHLEIFUNG=\"1\">");
    EXPECT_TRUE(k_.m_bSchleifung);
    // A lower bound, because other fittings of the chimney may add bends to the two from the
    // grinding.
    EXPECT_GE(k_.m_nBogenAnz, f.bogen) << f.sys;
    // System 110 counts the two bends but must not list an elbow for them.
    if (f.sys == 110) {
      EXPECT_LE(Menge(1, f.winkel), 0) << "no elbow for 110";
    }
  }
}

// The chimney has 80 mm and the connecting piece 100 mm; the inspection bend is expected in the
// chimney's section with the chimney's diameter.
TEST_F(ChimneyTemplate, TorvelConnectingPieceAndBoilerNote) {
  Umwandeln(Vorlage("SYSTEM=60 DURCHM=80 LAENGE=3", "SYSTEM=60 DURCHM=100 LAENGE=1"),
            "\n<DACH FORM=0 AUFLAGE=-1 FARBE=-1>\n<UMLENK B45=0 PW=1 PWM=0>\n<KESSEL ART=3>\n<NURTORVEL TORVEL=0>");
  EXPECT_EQ(Titel(), (std::vector<std::string>{"Schornsteinabschnitt", "Verbindungsstück"}));
  EXPECT_EQ(k_.m_bLAS, 1) << "a Torvel connecting piece makes it an air-flue installation";
  EXPECT_EQ(k_.m_nVerbAbschnAnz, 1);
  EXPECT_EQ(Menge(1, {60, "Revisionsbogen", 87, 80, ""}), 1) << "PW 1 of the option line";
  // Guards the next line, since front() on an empty list is undefined behaviour.
  ASSERT_FALSE(protokoll_.meldungen.empty());
  // rfind with start position 0 returns 0 only if the note begins with this text.
  EXPECT_EQ(protokoll_.meldungen.front().rfind("Bitte wählen Sie den entsprechenden Kesselanschluss", 0), 0u);
}

// A boiler kind given just before the NURTORVEL line is kept, whatever KESSEL line follows: 1
// stays 1 although 3 comes later. Without that group the last KESSEL line decides, so 2 followed
// by 3 gives 3, and no line at all leaves 0.
TEST_F(ChimneyTemplate, AirFlueBoilerChoicePrevails) {
  const struct {
    const char* optionen;
    double art;
  } faelle[] = {
      // the air-flue boiler line, then the boiler page's default
      {"\n<DACH FORM=0 AUFLAGE=-1 FARBE=-1>\n<UMLENK B45=0 PW=0 PWM=0>\n<KESSEL ART=1>\n<NURTORVEL TORVEL=1>"
       "\n<KESSEL ART=3>\n<BRENNSTOFF ART=0>",
       1},
      {"\n<DACH FORM=0 AUFLAGE=-1 FARBE=-1>\n<UMLENK B45=0 PW=0 PWM=0>\n<KESSEL ART=3>\n<NURTORVEL TORVEL=1>"
       "\n<KESSEL ART=2>",
       3},
      // without the air-flue lines the boiler page decides
      {"\n<SCHORN ERWPAKET=\"FU\" ZWEITE_PRUEFOEFFNUNG=\"0\" SCHLEIFUNG=\"0\">\n<KESSEL ART=2>", 2},
      {"\n<KESSEL ART=2>\n<KESSEL ART=3>", 3},
      {"", 0},
  };
  for (const auto& f : faelle) {
    vClearVELK();
    Umwandeln(Vorlage("SYSTEM=60 DURCHM=80 LAENGE=3", "SYSTEM=-1 DURCHM=0 LAENGE=0"), f.optionen);
    EXPECT_EQ(k_.m_nKesselArt, f.art) << f.optionen;
    // Option lines carry a kind but no outlet, so a chosen kind comes with a fixed outlet of 700
    // mm. Without a kind the outlet is left unchecked.
    if (f.art != 0) {
      EXPECT_EQ(k_.m_nKesselDurchm, 700);
    }
  }
}

// Passes the option lines in one text and checks the field each one ends up in. The
// SLV_KONZENTRICH line overrides three earlier ones: the terminal colour goes from 1 to 2, the
// passage colour from 1 to 0 and the passage kind from 2 to 1.
TEST_F(ChimneyTemplate, OptionLinesReachTheConverter) {
  Umwandeln(Vorlage("SYSTEM=320 DURCHM=80 LAENGE=4", "SYSTEM=320 DURCHM=80 LAENGE=1"),
            "\n<TERMINAL FARBE=1>\n<SCHORN ZWEITE_PRUEFOEFFNUNG=\"1\">\n<DDFARBE FARBE=1>\n<DECKE MATERIAL=1>"
            "\n<L30L90 L=1>\n<DACHDURCHFUEHRUNG ART=2>\n<DORVIK_EINTRITT ART=0>\n<WANDABSTAND ABSTAND=120>"
            "\n<SLV_ABDECKUNG AUSFUEHRUNG=1>"
            "\n<SLV_KONZENTRICH FARBEMUENDUNG=2 FARBEDURCHFUEHRUNG=0 ARTDACHDURCHFUEHRUNG=1 UEBERSCHACHT=1000 "
            "OBERFLAESCHE=1>\n<KESSEL ART=3>\n<BRENNSTOFF ART=1>\n<ABGTEMP TW=250>");
  EXPECT_EQ(k_.m_nZweitePruef, 1);
  EXPECT_EQ(k_.m_nDeckeMaterial, 1);
  EXPECT_EQ(k_.m_nL30L90, 1);
  // The option value 0 switches the air inlet on, so the flag is not a plain copy of the number.
  EXPECT_TRUE(k_.m_bLuftEintritt);
  EXPECT_EQ(k_.m_nWandabstand, 120);
  EXPECT_EQ(k_.m_nAbdeckung, 1);
  EXPECT_EQ(k_.m_nTerminalFarbe, 2) << "the later line wins";
  EXPECT_EQ(k_.m_nDDFarbe, 0);
  EXPECT_EQ(k_.m_nDDArt, 1);
  EXPECT_EQ(k_.m_nUeberSchacht, 1000);
  EXPECT_EQ(k_.m_nOberflaeche, 1);
  EXPECT_TRUE(k_.m_bBrennstoff);
  EXPECT_EQ(k_.m_nAbgasTemp, 250);
  // the concentric top: long size, black; the connecting piece in white
  EXPECT_EQ(Menge(1, {320, "Kopfelement", 2, 80, "0R 9011"}), 1);
  EXPECT_EQ(Menge(2, {320, "Anschlussstueck", 0, 80, "1R 9016"}), 1);
}

// The two distances show that the note starts above 300 mm; 300 itself gives none.
TEST_F(ChimneyTemplate, WideWallDistanceAsksForTrapezoidConsoles) {
  for (const int abstand : {300, 400}) {
    // Drops the notes of the previous distance, which the search below would otherwise find again.
    protokoll_ = Protokoll();
    Umwandeln(Vorlage("SYSTEM=80 DURCHM=150 LAENGE=6", "SYSTEM=-1 DURCHM=0 LAENGE=0"),
              "\n<WANDABSTAND ABSTAND=" + std::to_string(abstand) + ">");
    const bool hinweis =
        std::any_of(protokoll_.meldungen.begin(), protokoll_.meldungen.end(),
                    [](const std::string& m) { return m.find("Trapezkonsolen") != std::string::npos; });
    EXPECT_EQ(hinweis, abstand > 300) << abstand;
    EXPECT_EQ(Titel().size(), 1u) << "the section stays";
  }
}

TEST_F(ChimneyTemplate, WithoutChimneyAndConnectingPieceOnlyTheBuildUp) {
  // Both flags start out false, so finding them true afterwards proves that the conversion wrote
  // them although no section was built.
  doc_->Aufbau.Schacht = false;
  doc_->Aufbau.Innen = false;
  Umwandeln("<SCHORNTEMPLATE></SCHORNTEMPLATE>");
  EXPECT_TRUE(Titel().empty());
  EXPECT_TRUE(protokoll_.meldungen.empty());
  EXPECT_TRUE(doc_->Aufbau.Schacht);
  EXPECT_TRUE(doc_->Aufbau.Innen) << "outside-chimney value 0";
  EXPECT_EQ(doc_->Aufbau.Anschlussart, 0) << "last-fitting flag 1";
  EXPECT_FALSE(doc_->Aufbau.Aufsatz);
}

TEST_F(ChimneyTemplate, WrongRootOrSystemBuildsNoChimney) {
  // Another root: nothing is read, nothing built.
  Umwandeln("<SCHORN SYSTEM=76 DURCHM=150 LAENGE=5><VERBIND SYSTEM=76 DURCHM=150 LAENGE=1>");
  EXPECT_TRUE(Titel().empty());
  // A chimney system without rules: the connecting piece still gets its section.
  Umwandeln(Vorlage("SYSTEM=90 DURCHM=150 LAENGE=5", "SYSTEM=76 DURCHM=150 LAENGE=1"));
  EXPECT_EQ(Titel(), (std::vector<std::string>{"Verbindungsstück"}));
  // A missing length takes the template default of 500 m.
  Umwandeln(Vorlage("SYSTEM=76 DURCHM=150", "SYSTEM=-1"));
  // The length is held in millimetres, so 500 m appear as 500000.
  EXPECT_EQ(k_.m_nGestreckt, 500000);
}

}  // namespace
}  // namespace exttest

namespace exttest {
namespace {

// Feeds in huge, infinite, negative and non-numeric values as well as tags cut off in the middle.
// A plain cast of 1e20 or nan to int would be undefined behaviour in C++, so such numbers have to
// be limited before they serve as system, diameter or colour. The test passes if each conversion
// returns and leaves only finite quantities.
TEST_F(ChimneyTemplate, ExtremeNumbersConvertWithoutFault) {
  const struct {
    const char* vorlage;
    const char* optionen;
  } faelle[] = {
      {"<SCHORNTEMPLATE><SCHORN SYSTEM=185 DURCHM=150 LAENGE=1e300><VERBIND SYSTEM=1e20 DURCHM=-5 LAENGE=1e300>",
       "\n<TERMINAL FARBE=1e300>\n<SLV_KONZENTRICH UEBERSCHACHT=-1e300 OBERFLAESCHE=nan>"},
      {"<SCHORNTEMPLATE><SCHORN SYSTEM=320 DURCHM=80 LAENGE=inf><VERBIND SYSTEM=320 DURCHM=1e308 LAENGE=2>",
       "\n<SLV_KONZENTRICH FARBEMUENDUNG=-1e300 UEBERSCHACHT=1e300>\n<SLV_ABDECKUNG AUSFUEHRUNG=1e300>"},
      {"<SCHORNTEMPLATE><SCHORN SYSTEM=190 DURCHM=-150 LAENGE=-3><VERBIND SYSTEM=-1>", "<KESSEL ART=-1e300>"},
      {"<SCHORNTEMPLATE><SCHORN", "<"},
  };
  for (const auto& f : faelle) {
    vClearVELK();
    Umwandeln(f.vorlage, f.optionen);
    for (const auto& s : doc_->Abschnitte)
      for (const auto& a : s->Artikel) EXPECT_TRUE(std::isfinite(a->Menge.m_dWert)) << f.vorlage;
  }
}

}  // namespace
}  // namespace exttest
