// The converter reading installation texts: build-up, sections, resistances, connecting pieces, heat
// generator, option lines and the notes it gives.
#include <algorithm>

#include "extension_fixture.h"

namespace exttest {
namespace {

// An installation text; `aufbau` options come first and so win over the defaults behind them.
std::string Anlage(const std::string& aufbau, const std::string& abschnitte, const std::string& hose = "") {
  // The first occurrence of an attribute counts: "BELEGUNGEN=2" passed in `aufbau` stands before
  // the default of 1 and is the one read. The Y-piece tag has to stand inside AUFBAU, hence its
  // own parameter.
  return "<ABGASANLAGE FORMAT=1 ERZEUGER=\"Harlen 13384 Windows\"><PROJEKT NUMMER=\"P-17\" ENAME1=\"Kunde\">"
         "<AUFBAU " +
         aufbau +
         " BELEGUNGEN=1 ABSCHNITTE=1 TYP=\"KONV\" LAS=\"NEIN\" AUSSEN=0 SCHACHT=\"NEIN\" AUFSATZ=0 NLV=0 NLVORT=0 "
         "GEGV=0 GEGS=0 LUFT=-1>" +
         hose + "<BELEGUNG POS=1 ANZAHL=1></AUFBAU>" + abschnitte + "</ABGASANLAGE>";
}

// The caller's attributes come first here as well, with lengths and diameters in metres. With
// `schliessen` false the end tag is missing, and the next section follows directly on the open
// one.
std::string AbschnittTag(const std::string& optionen, const std::string& kinder, bool schliessen = true) {
  return "<ABSCHNITT " + optionen +
         " KASKADE=0 SYSTEM_S=-1 HGES=0.00 WIRKSAM=3.00 QFORM=\"RUND\" ISOLIERUNG=\"NEIN\">" + kinder +
         (schliessen ? "</ABSCHNITT>" : "");
}

// Describes a fitting by kind, number and angle. Its own diameter is 0, so the articles expected
// in the tests carry the diameter of the section or connecting piece around it.
std::string Widerstand(const std::string& typ, int anzahl, double winkel, const std::string& bez = "") {
  return "<WIDERSTAND ANZAHL=" + std::to_string(anzahl) + " TYP=\"" + typ + "\" BEZEICHNUNG=\"" + bez +
         "\" WINKEL=" + std::to_string(winkel) + " DURCHM=0>";
}

// A heat generator with an outlet of 0.150 m and a flue-gas temperature of 180 degrees; the caller
// adds the attributes that decide boiler kind and fuel.
std::string Wrz(const std::string& optionen) {
  return "<WRZ BELEGUNG=1 POS=1 QFORM=\"RUND\" DURCHM=0.150 " + optionen + " TW=180.0>";
}

class ConverterReading : public ExtensionTest {
 protected:
  // Takes both texts by value, so the converter works on strings of its own and callers can pass
  // temporaries. The converter is replaced first and stays available in k_ for checks after the
  // run.
  void Umwandeln(std::string text, std::string optionen = "") {
    k_ = CSP_Zenth2VELK();
    k_.vGetZenthString(text, optionen);
  }
  // The sections the conversion made (the tender program shows an empty tender with a blank
  // placeholder section numbered 0).
  std::vector<std::string> Titel() {
    std::vector<std::string> t;
    for (const auto& s : doc_->Abschnitte)
      if (s->Nummer.m_nWert > 0) t.push_back(s->Bezeichnung.m_strWert);
    return t;
  }
  // Returns the quantity of the first line with this article number, or 0 if there is none, so an
  // expected 0 also stands for a missing line.
  double Menge(double n, const std::string& artNr) {
    for (const Zeile& z : Zeilen(n))
      if (z.artNr == artNr) return z.menge;
    return 0;
  }
  CSP_Zenth2VELK k_;
};

// Sections 1 and 2 have no end tag and section 1 also contains an unknown tag. Neither may swallow
// the sections behind it, so three titles and three created sections are expected.
TEST_F(ConverterReading, MultipleOccupancyWithUnclosedSectionsConvertsEverySection) {
  const std::string s1 =
      AbschnittTag("POS=1 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.150", Wrz("PWU=\"NEIN\"") + "<FREMD X=1>", false);
  const std::string s2 = AbschnittTag("POS=2 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.150", "", false);
  const std::string s3 = AbschnittTag("POS=3 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.150", "");
  Umwandeln(Anlage("BELEGUNGEN=2 ABSCHNITTE=3", s1 + s2 + s3));
  EXPECT_EQ(Titel(),
            (std::vector<std::string>{"Schornsteinabschnitt 1", "Schornsteinabschnitt 2", "Schornsteinabschnitt 3"}));
  // Pipes for what the base package leaves of 3000 mm (one 333-mm pipe of it in every section):
  // the lowest section keeps 2030 mm, the middle one 2730 mm, the top one 2280 mm.
  const double rohre1000[] = {2, 3, 2}, rohre333[] = {2, 1, 1};
  for (int n : {1, 2, 3}) {
    // A 1000-mm pipe covers 937 mm. The lowest section's 2030 mm take two of them and leave 156 mm
    // for a second 333-mm pipe beside the one from the base package; the middle section's 2730 mm
    // need a third long pipe.
    EXPECT_EQ(Menge(n, "DV- 100 1000 0150 00"), rohre1000[n - 1]) << n;
    EXPECT_EQ(Menge(n, "DV- 100 0333 0150 00"), rohre333[n - 1]) << n;
  }
  // Two occupancies in the build-up rule out single occupancy, whatever the sections contain.
  EXPECT_FALSE(k_.m_bEinzelbelegung);
  EXPECT_EQ(k_.m_nAbschnAngelegt, 3);
  EXPECT_EQ(doc_->Projekt.ProjektNr.m_strWert, "P-17");
}

// The base package supplies one 87-degree branch itself, so the first one read gets no line: one
// gives none, two give one. A 45-degree branch cannot be replaced in this way; it keeps its line
// and sets the flat-branch flag.
TEST_F(ConverterReading, BranchesLeftToTheBasePackageOrKept) {
  struct Fall {
    int anzahl;
    double winkel;
    std::vector<Zeile> abzweige;
    bool grundFitting, flach;
  };
  const Fall faelle[] = {
      {1, 87, {}, true, false},
      {2, 87, {{"DV- 300 0087 0150 00", 1, 0}}, true, false},
      {1, 45, {{"DV- 300 0045 0150 00", 1, 0}}, true, true},
  };
  for (const Fall& f : faelle) {
    Umwandeln(Anlage(
        "", AbschnittTag("POS=1 SYSTEM=20 GESTRECKT=0 DURCHM=0.150", Widerstand("ABZWEIGE", f.anzahl, f.winkel))));
    // Collects by the start of the article number, so a branch with an unexpected angle would show
    // up as well.
    std::vector<Zeile> abzweige;
    for (const Zeile& z : Zeilen(1))
      if (z.artNr.compare(0, 7, "DV- 300") == 0) abzweige.push_back(z);
    EXPECT_EQ(abzweige, f.abzweige) << f.anzahl << " x " << f.winkel;
    EXPECT_EQ(k_.m_bGrundFitting, f.grundFitting) << f.winkel;
    EXPECT_EQ(k_.m_bFlachAbzweig, f.flach) << f.winkel;
  }
}

// The same bend is written twice, once inside the connecting piece and once in the section behind
// it. The two are treated differently, which the expectations for sections 2 and 1 tell apart.
TEST_F(ConverterReading, ConnectingPieceGetsItsSectionAndKeepsItsBends) {
  const std::string verb =
      "<VERBSTUECK BELEGUNG=1 POS=1 SYSTEM=20 GESTRECKT=1.50 WIRKSAM=0.50 QFORM=\"RUND\" DURCHM=0.150 "
      "ISOLIERUNG=\"NEIN\" PWU=\"NEIN\">" +
      Widerstand("BOGEN", 1, 87, "Bogen B87°") + "</VERBSTUECK>";
  Umwandeln(Anlage("", AbschnittTag("POS=1 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.150",
                                    verb + Widerstand("BOGEN", 1, 87, "Bogen B87°"))));
  ASSERT_EQ(Titel(), (std::vector<std::string>{"Schornsteinabschnitt 1", "Verbindungsstück 1.1"}));
  EXPECT_EQ(Menge(2, "DV- 220 0087 0150 00"), 1) << "a bend in a connecting piece is never left to the base package";
  EXPECT_EQ(Menge(1, "DV- 220 0087 0150 00"), 0) << "the chimney's first bend is";
  EXPECT_EQ(Menge(2, "DV- 110 0400 0150 00"), 1) << "the 400-mm connecting element";
  bool alternativ = false;
  for (const Zeile& z : Zeilen(2))
    if (z.artNr == "DV- 250 0087 0150 00") alternativ = z.menge == 1 && z.alternativ == 1;
  EXPECT_TRUE(alternativ) << "the inspection bend at the boiler is an alternative";
  // Only requires that some pipe was placed; how the length is split among the three sizes is left
  // open.
  EXPECT_GT(Menge(2, "DV- 100 1000 0150 00") + Menge(2, "DV- 100 0500 0150 00") + Menge(2, "DV- 100 0333 0150 00"), 0);
  EXPECT_EQ(k_.m_nVerbAbschnAnz, 1);
}

// The connecting piece is counted by the converter, but its 1500 mm bring neither a section nor
// pipes. The two pipes come from the 1900 mm that the chimney has left after the kit.
TEST_F(ConverterReading, MinorConnectingPieceInAPasmirChimneyGetsNoSection) {
  const std::string verb =
      "<VERBSTUECK BELEGUNG=1 POS=1 SYSTEM=53 GESTRECKT=1.50 WIRKSAM=0.50 DURCHM=0.150 PWU=\"NEIN\">" +
      Widerstand("BOGEN", 1, 87, "Bogen B87°") + "</VERBSTUECK>";
  Umwandeln(Anlage("", AbschnittTag("POS=1 SYSTEM=21 GESTRECKT=3.00 DURCHM=0.150", verb)));
  EXPECT_EQ(Titel(), (std::vector<std::string>{"Schornsteinabschnitt 1"}));
  // 3000 mm less the base kit's 1100 mm
  EXPECT_EQ(Menge(1, "PM- 100 1000 0150 00"), 2) << "the chimney is read to its end";
  // The running number still advances for a piece that gets no section.
  EXPECT_EQ(k_.m_nVerbZaehler, 1);
}

// The length of 1874 mm is twice the 937 mm a long pipe covers. At POS 0 it takes two pipes; at
// POS 1 the 674 mm left by the kit take one. EINBAU 1 doubles both, to 4 and 2, and gives a note.
// EINBAU 2 doubles only at POS 1 and gives no note.
TEST_F(ConverterReading, YPieceDoublesTheFlues) {
  struct Fall {
    int einbau;
    int pos;
    double rohre;
    bool hinweis;
  };
  // A lowest section (POS 1) keeps 1874 mm less the base kit's 1200 mm for its pipes.
  const Fall faelle[] = {{0, 1, 1, false}, {1, 1, 2, true}, {1, 0, 4, true}, {2, 1, 2, false}, {2, 0, 2, false}};
  for (const Fall& f : faelle) {
    // Clears earlier notes, because the check below looks at the last note recorded.
    protokoll_.meldungen.clear();
    Umwandeln(Anlage("", AbschnittTag("POS=" + std::to_string(f.pos) + " SYSTEM=20 GESTRECKT=1.874 DURCHM=0.150", ""),
                     "<HOSE EINBAU=" + std::to_string(f.einbau) + ">"));
    EXPECT_EQ(Menge(1, "DV- 100 1000 0150 00"), f.rohre) << f.einbau << " " << f.pos;
    // Tests for an empty list first, since back() must not be called on one.
    const bool hinweis =
        !protokoll_.meldungen.empty() && protokoll_.meldungen.back().find("Hosenstück") != std::string::npos;
    EXPECT_EQ(hinweis, f.hinweis) << f.einbau;
  }
}

// Reading goes line by line and ends at a tag that does not belong to the expected ones. In the
// first text KESSEL is such a tag, so the wall distance behind it is not read and stays at its
// default of 50; in the second text the line is reached and gives 80.
TEST_F(ConverterReading, OptionLinesStopAtTheFirstOtherTag) {
  Umwandeln(Anlage("", ""), "\n<SCHORN ZWEITE_PRUEFOEFFNUNG=\"1\">\n<KESSEL ART=3>\n<WANDABSTAND ABSTAND=80>");
  EXPECT_EQ(k_.m_nZweitePruef, 1);
  EXPECT_EQ(k_.m_nWandabstand, 50);
  Umwandeln(Anlage("", ""),
            "\n<TERMINAL FARBE=2.7>\n<DDFARBE FARBE=1>\n<DECKE MATERIAL=1>\n<L30L90 L=1>\n<DACHDURCHFUEHRUNG ART=3>"
            "\n<WANDABSTAND ABSTAND=80>");
  // The fraction is cut off, not rounded: 2.7 becomes 2.
  EXPECT_EQ(k_.m_nTerminalFarbe, 2);
  EXPECT_EQ(k_.m_nDDFarbe, 1);
  EXPECT_EQ(k_.m_nDeckeMaterial, 1);
  EXPECT_EQ(k_.m_nL30L90, 1);
  EXPECT_EQ(k_.m_nDDArt, 3);
  EXPECT_EQ(k_.m_nWandabstand, 80);
}

TEST_F(ConverterReading, TextWithoutInstallationRootBuildsNothing) {
  // Puts a section into the tender first, so that the empty result shows the conversion cleared
  // it.
  NeuerAbschnitt();
  Umwandeln("<ANLAGE><ABSCHNITT POS=1 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.150></ABSCHNITT></ANLAGE>");
  EXPECT_TRUE(Titel().empty()) << "the tender is emptied all the same";
  Umwandeln("");
  EXPECT_TRUE(Titel().empty());
}

// The height HGES decides how much is filled when it is given, while the recorded stretched length
// stays at 7000. For 6500 mm, 5300 remain: five times 937 and 615 mm more, which take a sixth long
// pipe. For 7000 mm, 5800 remain: six times 937 and 178 mm, which a 333-mm pipe covers.
TEST_F(ConverterReading, TotalHeightIsTheLengthToFill) {
  struct Fall {
    std::string hoehen;
    double gestreckt;
    std::vector<Zeile> rohre;
  };
  const Fall faelle[] = {
      // 6500 or 7000 mm less the base kit's 1200 mm
      {"HGES=6.50 GESTRECKT=7.00", 7000, {{"DV- 100 1000 0150 00", 6, 0}}},
      {"GESTRECKT=7.00", 7000, {{"DV- 100 0333 0150 00", 1, 0}, {"DV- 100 1000 0150 00", 6, 0}}},
  };
  for (const Fall& f : faelle) {
    // The tag is written out here because AbschnittTag would add an HGES of its own, and the
    // second row must have none.
    Umwandeln(Anlage("", "<ABSCHNITT POS=1 SYSTEM=20 DURCHM=0.150 " + f.hoehen + "></ABSCHNITT>"));
    EXPECT_EQ(k_.m_nGestreckt, f.gestreckt) << f.hoehen;
    EXPECT_EQ(k_.m_nGestrecktSchorn, f.gestreckt) << f.hoehen;
    std::vector<Zeile> rohre;
    for (const Zeile& z : Zeilen(1))
      if (z.artNr.compare(0, 7, "DV- 100") == 0) rohre.push_back(z);
    EXPECT_EQ(rohre, f.rohre) << f.hoehen;
  }
}

// The flue-gas system flag LAS accepts "ja" in small letters, whereas Schacht="ja" leaves the
// shaft flag at 0.
TEST_F(ConverterReading, BuildUpFlagsAndTheirCase) {
  struct Fall {
    std::string aufbau;
    double las, schacht, typAL;
  };
  const Fall faelle[] = {
      {"LAS=\"ja\" Schacht=\"ja\"", 1, 0, 0},
      {"LAS=\"JA\" SCHACHT=\"JA\" TYP=\"AL\"", 1, 1, 1},
      {"", 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    Umwandeln(Anlage(f.aufbau, ""));
    EXPECT_EQ(k_.m_bLAS, f.las) << f.aufbau;
    EXPECT_EQ(k_.m_bSchacht, f.schacht) << f.aufbau;
    EXPECT_EQ(k_.m_bTypAL, f.typAL) << f.aufbau;
  }
}

// PWU="JA" gives kind 3 and comes before the fuel text. Otherwise a fuel "ohne Gebläse" gives kind
// 2 and other fuels give kind 1; without a heat generator the kind stays 0. The fuel flag marks
// wood and also recognises it inside a longer word such as "Scheitholz".
TEST_F(ConverterReading, BoilerKindAndFuelFromTheHeatGenerator) {
  struct Fall {
    std::string wrz;
    double kesselArt;
    bool brennstoff;
  };
  const Fall faelle[] = {
      {Wrz("PWU=\"JA\" BRENNSTOFF=\"Holz\""), 3, true},
      {Wrz("PWU=\"NEIN\" BRENNSTOFF=\"Gas ohne Gebläse\""), 2, false},
      {Wrz("PWU=\"NEIN\" BRENNSTOFF=\"Scheitholz\""), 1, true},
      {Wrz("PWU=\"NEIN\" BRENNSTOFF=\"Heizöl EL\""), 1, false},
      {"", 0, false},
  };
  for (const Fall& f : faelle) {
    Umwandeln(Anlage("", AbschnittTag("POS=1 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.150", f.wrz)));
    EXPECT_EQ(k_.m_nKesselArt, f.kesselArt) << f.wrz;
    EXPECT_EQ(k_.m_bBrennstoff, f.brennstoff) << f.wrz;
    if (!f.wrz.empty()) {
      EXPECT_EQ(k_.m_nKesselDurchm, 150);
      EXPECT_EQ(k_.m_nAbgasTemp, 180);
    }
  }
}

// Each note is tested on both sides of its condition: a wall distance of 301 against 300, and GEGS
// set without and with GEGV.
TEST_F(ConverterReading, NotesAfterTheTenderIsDrawn) {
  struct Fall {
    std::string optionen, aufbau;
    const char* wort;
    bool erwartet;
  };
  const Fall faelle[] = {
      {"\n<WANDABSTAND ABSTAND=301>", "", "Trapezkonsolen", true},
      {"\n<WANDABSTAND ABSTAND=300>", "", "Trapezkonsolen", false},
      {"", "GEGS=1 GEGV=0", "Luftleitung", true},
      {"", "GEGS=1 GEGV=1", "Luftleitung", false},
  };
  for (const Fall& f : faelle) {
    protokoll_.meldungen.clear();
    Umwandeln(Anlage(f.aufbau, AbschnittTag("POS=1 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.150", "")), f.optionen);
    bool gefunden = false;
    for (const std::string& m : protokoll_.meldungen) gefunden = gefunden || m.find(f.wort) != std::string::npos;
    EXPECT_EQ(gefunden, f.erwartet) << f.optionen << f.aufbau;
    // A note is only advice, so the section must still be there in each case.
    EXPECT_EQ(doc_->Abschnitte.size(), 1u);
  }
}

// The catalogue has no 160 mm, so the converter asks before using another diameter. Refusing
// leaves the tender without a section; agreeing builds it with 150 mm. The answer has to be set
// before the conversion because the question comes up during it.
TEST_F(ConverterReading, RefusedDiameterBuildsNoSection) {
  Antwort(false);
  Umwandeln(Anlage("", AbschnittTag("POS=1 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.160", "")));
  EXPECT_TRUE(Titel().empty());
  // Checked before the second conversion, which may ask again and add to the list.
  EXPECT_EQ(protokoll_.fragen.size(), 1u);
  Antwort(true);
  Umwandeln(Anlage("", AbschnittTag("POS=1 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.160", "")));
  ASSERT_EQ(doc_->Abschnitte.size(), 1u);
  EXPECT_EQ(doc_->Abschnitte[0]->Durchm.m_nWert, 150);
}

TEST_F(ConverterReading, CascadeSectionAsksForItsConnectingPiece) {
  Umwandeln(Anlage("", "<ABSCHNITT POS=2 KASKADE=1 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.150></ABSCHNITT>"));
  ASSERT_FALSE(protokoll_.meldungen.empty());
  // The space after the number makes sure that section 2 is named and not, for example, 20.
  EXPECT_NE(protokoll_.meldungen[0].find("Schornsteinabschnitt 2 "), std::string::npos);
}

}  // namespace
}  // namespace exttest

namespace exttest {
namespace {

// Records the display changes and the messages in one sequence.
struct Ablauf {
  std::vector<std::string> schritte;
};
// Stands in for the tender's display and writes each request to show, hide or redraw into the log
// shared with the messages. Two separate logs would lose the order between display changes and
// notes, which is what the tests below check.
class AblaufAnsicht : public CVelkAnsicht {
 public:
  explicit AblaufAnsicht(Ablauf& a) : a_(a) {}
  void AbschnittSeiteZeigen(bool zeigen) override { a_.schritte.push_back(zeigen ? "zeigen" : "verbergen"); }
  void AbschnitteNeuZeigen(int) override { a_.schritte.push_back("zeichnen"); }

 private:
  Ablauf& a_;
};
class AblaufMeldungen : public CVelkqkMeldungen {
 public:
  explicit AblaufMeldungen(Ablauf& a) : a_(a) {}
  void Meldung(const std::string&) override { a_.schritte.push_back("meldung"); }

 private:
  Ablauf& a_;
};

class MessageProtocol : public ExtensionTest {
 protected:
  // Converts the installation and returns the display changes and notes in their order.
  std::vector<std::string> Umwandeln(const std::string& aufbau, const std::string& abschnitte) {
    Ablauf ablauf;
    app_->SetAnsicht(std::make_unique<AblaufAnsicht>(ablauf));
    CVelkqkApp::Get().SetMeldungen(std::make_unique<AblaufMeldungen>(ablauf));
    std::string text = Anlage(aufbau, abschnitte);
    std::string optionen;
    CSP_Zenth2VELK k;
    k.vGetZenthString(text, optionen);
    // The view holds a reference to the local log, so it is removed from the application before
    // the log goes out of scope.
    app_->SetAnsicht(nullptr);
    return ablauf.schritte;
  }
};

// The cascade mark stands on section 2, so section 1 already exists when the note appears. The
// display must be hidden directly before the note and shown directly after it, with no other step
// between them.
TEST_F(MessageProtocol, DisplayIsHiddenAroundANoteOnceSectionsExist) {
  const auto schritte = Umwandeln("ABSCHNITTE=2",
                                  "<ABSCHNITT POS=1 KASKADE=0 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.150></ABSCHNITT>"
                                  "<ABSCHNITT POS=2 KASKADE=1 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.150></ABSCHNITT>");
  const auto meldung = std::find(schritte.begin(), schritte.end(), "meldung");
  ASSERT_NE(meldung, schritte.end());
  // Makes sure there is a step before the note, so that looking one position back stays inside the
  // list.
  ASSERT_NE(meldung, schritte.begin());
  EXPECT_EQ(*(meldung - 1), "verbergen");
  ASSERT_NE(meldung + 1, schritte.end());
  EXPECT_EQ(*(meldung + 1), "zeigen");
}

// Here the cascade mark is on the first section, so the note comes while the tender has none yet.
// The step directly before it is a redraw, and nothing is hidden up to that point.
TEST_F(MessageProtocol, NoteBeforeTheFirstSectionRedrawsAndEmptiesTheTender) {
  const auto schritte = Umwandeln("", "<ABSCHNITT POS=1 KASKADE=1 SYSTEM=20 GESTRECKT=3.00 DURCHM=0.150></ABSCHNITT>");
  const auto meldung = std::find(schritte.begin(), schritte.end(), "meldung");
  ASSERT_NE(meldung, schritte.end());
  ASSERT_NE(meldung, schritte.begin());
  EXPECT_EQ(*(meldung - 1), "zeichnen");
  // Counts only the steps before the note; hiding the display later on would not fail this check.
  EXPECT_EQ(std::count(schritte.begin(), meldung, "verbergen"), 0);
  EXPECT_EQ(doc_->Abschnitte.size(), 1u) << "the section is made after the note";
}

}  // namespace
}  // namespace exttest
