// Option derivation and option lines: which option groups a take-over or template needs, what the
// chooser is handed, and the exact lines written after it.
#include "extension_fixture.h"

namespace exttest {
namespace {

// Records what the chooser was handed and answers with a fixed result.
class AufzeichnendeWahl : public COptionenWahl {
 public:
  // Lives outside the chooser because SetOptionenWahl takes ownership of that; the test reads the
  // record here afterwards. l30l90 starts at -1, a value no expectation uses, so a missing call
  // cannot look like a recorded 0 or 1.
  struct Aufruf {
    unsigned flags = 0;
    int sys = 0, durchm = 0, l30l90 = -1;
    bool fest = false;
    int aufrufe = 0;
  };
  AufzeichnendeWahl(Aufruf& a, int ergebnis) : a_(a), ergebnis_(ergebnis) {}
  // Leaves werte as it came, so the lines written afterwards show the presets. The returned number
  // reaches the caller of GetOptionen as its result: 1 carries on, 2 cancels.
  int Waehlen(unsigned flags, int sys, int durchm, COptionenWerte& werte) override {
    a_.flags = flags;
    a_.sys = sys;
    a_.durchm = durchm;
    a_.l30l90 = werte.l30l90;
    a_.fest = werte.l30l90Fest;
    ++a_.aufrufe;
    return ergebnis_;
  }

 private:
  Aufruf& a_;
  int ergebnis_;
};

std::string Installation(const std::string& aufbau, const std::string& abschnitte) {
  return "<ABGASANLAGE FORMAT=1><PROJEKT NUMMER=\"1\"><AUFBAU BELEGUNGEN=1 ABSCHNITTE=1 " + aufbau + "></AUFBAU>" +
         abschnitte + "</ABGASANLAGE>";
}
// durchm is text in metres and not a number, so that a test can put nan, 1e309 or 8.8e7 into the
// document literally. The default 0.150 reaches the chooser as 150 mm.
std::string AbschnittText(int pos, int sys, const std::string& durchm = "0.150") {
  return "<ABSCHNITT POS=" + std::to_string(pos) + " SYSTEM=" + std::to_string(sys) + " DURCHM=" + durchm +
         " GESTRECKT=7.00></ABSCHNITT>";
}

// Ends the output of each table case that writes lines, whatever its groups, and shows the
// presets. The temperature is a choice that gets translated: the preset gives TW=190, the value 1
// in the OptionLines test gives TW=250.
constexpr const char* kEnde = "\n<KESSEL ART=3>\n<BRENNSTOFF ART=0>\n<ABGTEMP TW=190>";

using OptionDerivation = ExtensionTest;

// The flags are sums of group bits, and each group adds its own lines. System 21 without a shaft
// has 0x38 = 0x08 + 0x10 + 0x20: the second inspection opening, then the roof lead-through with
// its colour, then the wall distance. In a shaft 0x10 and 0x20 drop out and 0x08 stays.
TEST_F(OptionDerivation, GroupsAndLinesOfInstallationsAndTemplates) {
  struct Fall {
    const char* name;
    int modus;
    std::string text;
    unsigned flags;
    int ergebnis;  // the caller presets 7
    std::string zeilen;
  };
  const std::string zweite = "\n<SCHORN ZWEITE_PRUEFOEFFNUNG=\"0\">";
  // SCHACHT counts as a shaft when it reads JA in capitals; ja is treated like NEIN. The section
  // with POS=1 decides wherever it stands in the text: system 21 at position 2 ahead of system 20
  // at position 1 gives 0x08. The diameter limit is inclusive, so 10 m passes and 10.001 m does
  // not. A refused installation leaves the flags at 0, while a refused template keeps the bits
  // already derived, such as 0x10 for system 185.
  const Fall faelle[] = {
      {"system 20", 0, Installation("SCHACHT=\"NEIN\"", AbschnittText(1, 20)), 0x08, 1, zweite + kEnde},
      {"system 21 without shaft", 0, Installation("SCHACHT=\"NEIN\"", AbschnittText(1, 21)), 0x38, 1,
       zweite + "\n<DACHDURCHFUEHRUNG ART=0>\n<DDFARBE FARBE=1>\n<WANDABSTAND ABSTAND=50>" + kEnde},
      {"system 21 in a shaft", 0, Installation("SCHACHT=\"JA\"", AbschnittText(1, 21)), 0x08, 1, zweite + kEnde},
      {"system 21, shaft in lower case", 0, Installation("SCHACHT=\"ja\"", AbschnittText(1, 21)), 0x38, 1,
       zweite + "\n<DACHDURCHFUEHRUNG ART=0>\n<DDFARBE FARBE=1>\n<WANDABSTAND ABSTAND=50>" + kEnde},
      {"system 23 terminal", 0, Installation("", AbschnittText(1, 23)), 0x04, 1,
       "\n<TERMINAL FARBE=0>" + std::string(kEnde)},
      {"system 28", 0, Installation("", AbschnittText(1, 28)), 0x48, 1,
       zweite + "\n<DDFARBE FARBE=1>\n<DECKE MATERIAL=0>\n<L30L90 L=1>" + kEnde},
      {"system 52413", 0, Installation("", AbschnittText(1, 52413)), 0x428, 1,
       zweite +
           "\n<WANDABSTAND ABSTAND=50>\n<SLV_KONZENTRICH FARBEMUENDUNG=0 FARBEDURCHFUEHRUNG=0 "
           "ARTDACHDURCHFUEHRUNG=0 UEBERSCHACHT=400 OBERFLAESCHE=0>" +
           kEnde},
      {"section at position 2 only", 0, Installation("", AbschnittText(2, 20)), 0, 7, ""},
      {"section 1 after section 2", 0, Installation("", AbschnittText(2, 21) + AbschnittText(1, 20)), 0x08, 1,
       zweite + kEnde},
      {"mode 1", 1, Installation("", AbschnittText(1, 20)), 0, 7, ""},
      {"template 60 of 4 m", 2,
       "<SCHORNTEMPLATE><VERBIND SYSTEM=60 DURCHM=80 LAENGE=1><SCHORN SYSTEM=60 DURCHM=80 LAENGE=4>"
       "</SCHORNTEMPLATE>",
       0x05, 1,
       "\n<TERMINAL FARBE=0>\n<DACH FORM=0 AUFLAGE=-1 FARBE=-1>\n<UMLENK B45=0 PW=0 PWM=0>\n<KESSEL ART=3>"
       "\n<NURTORVEL TORVEL=1>" +
           std::string(kEnde)},
      {"template 60 of 4.5 m", 2, "<SCHORNTEMPLATE><SCHORN SYSTEM=60 DURCHM=80 LAENGE=4.5></SCHORNTEMPLATE>", 0x05, 2,
       ""},
      {"template 60 without length", 2, "<SCHORNTEMPLATE><SCHORN SYSTEM=60 DURCHM=80></SCHORNTEMPLATE>", 0x05, 2, ""},
      {"template 185", 2, "<SCHORNTEMPLATE><SCHORN SYSTEM=185 DURCHM=150 LAENGE=8></SCHORNTEMPLATE>", 0x10, 1,
       "\n<DACHDURCHFUEHRUNG ART=0>\n<DDFARBE FARBE=1>" + std::string(kEnde)},
      {"template 200", 2, "<SCHORNTEMPLATE><SCHORN SYSTEM=200 DURCHM=80 LAENGE=8></SCHORNTEMPLATE>", 0x1a0, 1,
       "\n<DACHDURCHFUEHRUNG ART=0>\n<DORVIK_EINTRITT ART=0>\n<WANDABSTAND ABSTAND=50>" + std::string(kEnde)},
      {"template without chimney", 2, "<SCHORNTEMPLATE></SCHORNTEMPLATE>", 0x02, 1,
       "\n<SCHORN ERWPAKET=\"FU\" ZWEITE_PRUEFOEFFNUNG=\"0\" SCHLEIFUNG=\"0\">" + std::string(kEnde)},
      // Diameters from a damaged file are refused with their key named, the chooser is not asked.
      {"section of 88,000 km", 0, Installation("", AbschnittText(1, 20, "8.8e7")), 0, 2, ""},
      {"section of 10.001 m", 0, Installation("", AbschnittText(1, 20, "10.001")), 0, 2, ""},
      {"section of 10 m", 0, Installation("", AbschnittText(1, 20, "10")), 0x08, 1, zweite + kEnde},
      {"section of -0.15 m", 0, Installation("", AbschnittText(1, 20, "-0.15")), 0, 2, ""},
      {"template of -1 mm", 2, "<SCHORNTEMPLATE><SCHORN SYSTEM=185 DURCHM=-1 LAENGE=8></SCHORNTEMPLATE>", 0x10, 2, ""},
      {"template of 1e300 mm", 2, "<SCHORNTEMPLATE><SCHORN SYSTEM=185 DURCHM=1e300 LAENGE=8></SCHORNTEMPLATE>", 0x10, 2,
       ""},
  };
  // The cases share one application object, so each call has to derive the flags anew: system
  // 52413 leaves 0x428, and the next case, with no section at position 1, expects 0.
  for (const Fall& f : faelle) {
    protokoll_.meldungen.clear();
    // Old text in the output must go even when no line is written, as the cases with an empty
    // expectation check.
    std::string optionen = "alt";
    // No case gets 7 from GetOptionen itself, so a 7 afterwards proves that the caller's variable
    // was left alone, as happens when no group is needed.
    int ergebnis = 7;
    GetOptionen(0, 0, f.modus, f.text, optionen, &ergebnis);
    EXPECT_EQ(CVelkqkApp::Get().m_nOptionFlags, f.flags) << f.name;
    EXPECT_EQ(ergebnis, f.ergebnis) << f.name;
    EXPECT_EQ(optionen, f.zeilen) << f.name;
    EXPECT_EQ(protokoll_.meldungen.size(), f.ergebnis == 2 ? 1u : 0u) << f.name;
  }
}

TEST_F(OptionDerivation, ImplausibleDiameterNamesItsKey) {
  AufzeichnendeWahl::Aufruf aufruf;
  CVelkqkApp::Get().SetOptionenWahl(std::make_unique<AufzeichnendeWahl>(aufruf, 1));
  std::string optionen;
  int ergebnis = 1;
  GetOptionen(0, 0, 2, "<SCHORNTEMPLATE><SCHORN SYSTEM=185 DURCHM=8.8e10 LAENGE=8></SCHORNTEMPLATE>", optionen,
              &ergebnis);
  EXPECT_EQ(ergebnis, 2);
  EXPECT_EQ(aufruf.aufrufe, 0);
  ASSERT_EQ(protokoll_.meldungen.size(), 1u);
  EXPECT_NE(protokoll_.meldungen[0].find("DURCHM"), std::string::npos) << protokoll_.meldungen[0];
  EXPECT_NE(protokoll_.meldungen[0].find("nicht plausibel"), std::string::npos) << protokoll_.meldungen[0];
}

TEST_F(OptionDerivation, DamagedNumbersOfATakeOverAreRefusedWithTheirKey) {
  std::string viele, zuViele;
  for (int i = 0; i < optionen::kHoechstAbschnitte; ++i) viele += AbschnittText(i + 1, 20);
  // The extra section repeats position 1, so the limit is on the number of section elements and
  // not on the highest position.
  zuViele = viele + AbschnittText(1, 20);
  struct Fall {
    const char* name;
    std::string text;
    const char* teil;  // part of the message; empty: taken over
  };
  // 1e309 lies beyond the range of a double and is reported as not finite, like nan and -inf. The
  // word Infrarot must pass although it starts with the letters of inf. Messages quote the value
  // as the document spells it, so NaN keeps its capitals.
  const Fall faelle[] = {
      {"sound", Installation("", AbschnittText(1, 20)), ""},
      {"text option that starts like inf", Installation("TYP=\"Infrarot\"", AbschnittText(1, 20)), ""},
      {"count of the int range", Installation("", "<BELEGUNG POS=1 ANZAHL=2147483647></BELEGUNG>"),
       "BELEGUNG ANZAHL=2147483647"},
      {"length of 10^12 m", Installation("", "<ABSCHNITT POS=1 SYSTEM=20 DURCHM=0.15 GESTRECKT=1e12></ABSCHNITT>"),
       "GESTRECKT=1e12"},
      {"diameter nan", Installation("", AbschnittText(1, 20, "nan")), "DURCHM=nan keine endliche Zahl"},
      {"diameter -inf", Installation("", AbschnittText(1, 20, "-inf")), "DURCHM=-inf keine endliche Zahl"},
      {"diameter 1e309", Installation("", AbschnittText(1, 20, "1e309")), "DURCHM=1e309 keine endliche Zahl"},
      {"diameter of 88,000 km", Installation("", AbschnittText(1, 20, "8.8e7")), "DURCHM=8.8e7"},
      {"wall of no number", Installation("", "<ABSCHNITT POS=1 SYSTEM=20 DURCHM=0.15 WA=NaN></ABSCHNITT>"), "WA=NaN"},
      {"as many sections as a document holds", Installation("", viele), ""},
      {"one section more", Installation("", zuViele), "mehr als 500 Abschnitte"},
  };
  for (const Fall& f : faelle) {
    const std::string grund = PruefeAnlagenText(f.text);
    // Acceptance needs its own branch, because a search for an empty string succeeds in whatever
    // message is returned.
    if (*f.teil == '\0') {
      EXPECT_EQ(grund, "") << f.name;
    } else {
      EXPECT_NE(grund.find(f.teil), std::string::npos) << f.name << ": " << grund;
    }
    // The take-over stops before the chooser: the caller learns of the refusal.
    protokoll_.meldungen.clear();
    std::string optionen;
    int ergebnis = 1;
    GetOptionen(0, 0, 0, f.text, optionen, &ergebnis);
    EXPECT_EQ(ergebnis, *f.teil == '\0' ? 1 : 2) << f.name;
    EXPECT_EQ(protokoll_.meldungen.size(), *f.teil == '\0' ? 0u : 1u) << f.name;
  }
}

// The chooser is handed the first argument as the system, 180 here, while the flags 0x48 are the
// same ones that system 28 in the text gives with a first argument of 0.
TEST_F(OptionDerivation, ChooserGetsFlagsSystemDiameterAndFireRating) {
  AufzeichnendeWahl::Aufruf aufruf;
  CVelkqkApp::Get().SetOptionenWahl(std::make_unique<AufzeichnendeWahl>(aufruf, 1));
  std::string optionen;
  int ergebnis = 1;
  GetOptionen(180, 0, 0, Installation("", AbschnittText(1, 28)), optionen, &ergebnis);
  EXPECT_EQ(aufruf.flags, 0x48u);
  EXPECT_EQ(aufruf.sys, 180);
  EXPECT_EQ(aufruf.durchm, 150);
  EXPECT_EQ(aufruf.l30l90, 1) << "system 28 is L90";
  EXPECT_TRUE(aufruf.fest) << "an installation text fixes the fire rating";

  // The preset stays for the next call that does not set it; a template shows the choice.
  GetOptionen(185, 0, 2, "<SCHORNTEMPLATE><SCHORN SYSTEM=180 DURCHM=80 LAENGE=8></SCHORNTEMPLATE>", optionen,
              &ergebnis);
  EXPECT_EQ(aufruf.flags, 0x40u);
  EXPECT_EQ(aufruf.l30l90, 1);
  EXPECT_FALSE(aufruf.fest);
  EXPECT_EQ(aufruf.durchm, 80) << "a template's diameter is in mm already";

  // No option group: the chooser is not asked.
  GetOptionen(0, 0, 0, Installation("", AbschnittText(2, 20)), optionen, &ergebnis);
  EXPECT_EQ(aufruf.aufrufe, 2);
}

// A cancel and a refused document both give 2, but here the lines are still written from the
// values as they stand, while a refusal leaves the text empty. A caller has to go by the result
// and not by whether there is text.
TEST_F(OptionDerivation, CancelledSheetStopsAndStillWritesTheLines) {
  AufzeichnendeWahl::Aufruf aufruf;
  CVelkqkApp::Get().SetOptionenWahl(std::make_unique<AufzeichnendeWahl>(aufruf, 2));
  std::string optionen;
  int ergebnis = 1;
  GetOptionen(0, 0, 0, Installation("", AbschnittText(1, 20)), optionen, &ergebnis);
  EXPECT_EQ(ergebnis, 2);
  EXPECT_EQ(optionen, "\n<SCHORN ZWEITE_PRUEFOEFFNUNG=\"0\">" + std::string(kEnde));
}

// The fields hold choices and not the printed values: slvUeberSchacht 1 becomes UEBERSCHACHT=1000
// where the preset prints 400, and erwPaket 1 becomes DD where the preset prints FU.
TEST(OptionLines, ChosenValuesAreWrittenAsTheyWereChosen) {
  COptionenWerte w;
  w.kessel = 1;
  w.brennstoff = 1;
  w.abgasTemp = 1;
  w.erwPaket = 1;
  w.zweitePruefSchorn = 1;
  w.schleifung = 1;
  w.lasKessel = 1;
  w.slvUeberSchacht = 1;
  KesselCodesSetzen(w);
  EXPECT_EQ(OptionsZeilen(optionen::kSchornstein | optionen::kLas | optionen::kSlvKonzentrisch, w),
            "\n<DACH FORM=0 AUFLAGE=-1 FARBE=-1>\n<UMLENK B45=0 PW=0 PWM=0>\n<KESSEL ART=1>\n<NURTORVEL TORVEL=1>"
            "\n<SCHORN ERWPAKET=\"DD\" ZWEITE_PRUEFOEFFNUNG=\"1\" SCHLEIFUNG=\"1\">"
            "\n<SLV_KONZENTRICH FARBEMUENDUNG=0 FARBEDURCHFUEHRUNG=0 ARTDACHDURCHFUEHRUNG=0 UEBERSCHACHT=1000 "
            "OBERFLAESCHE=0>\n<KESSEL ART=1>\n<BRENNSTOFF ART=1>\n<ABGTEMP TW=250>");
}

}  // namespace
}  // namespace exttest
