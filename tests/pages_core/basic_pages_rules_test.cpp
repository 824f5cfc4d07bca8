// The rules of the basic-input pages without a display: the basic-data page's view per case, the
// standard inner dimensions of INNENTAB (read, written back atomically, under any locale), the
// roughness entries, the check and text of a new cross-section, and the pipe split's limits,
// totals, list lines and moves.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "calc/single_resistances.h"
#include "pages/core/basic_data_view.h"
#include "pages/core/inner_dimensions.h"
#include "pages/core/split_rules.h"
#include "platform/profile/profile.h"
#include "tests/pages_core/german_locale.h"
#include "tests/pages_core/read_only_folder.h"
#include "tests/support/test_folder.h"

namespace {

// --- basic data ------------------------------------------------------------------------------------

TEST(GrunddatenAnsicht, ShaftKindChoosesTheCaseAndItsFields) {
  // The structure's column of defaults: 1 back-ventilated, 2 concentric, 0 and anything else none.
  const struct {
    // Columns 3 and -1 expect the same view as 0: a value other than 1 or 2 falls back to case 0.
    // Cases 1 and 2 both open the field for the open air, but the long-pipe hint in the cold area
    // differs: case 1 gives it a field of its own, case 2 only the lower note.
    int spalte, fall;
    bool freien, wieMuendung, langOben, kaltLang, langUnten;
    const char *labelFreien, *labelMuendung, *labelFeucht, *labelKalt;
  } faelle[] = {
      {0, 0, false, true, false, false, false, "- im Freien", "- &Mündung (trocken)", "- Mündung (feucht)",
       "- im Ka&ltbereich"},
      {1, 1, true, false, true, true, false, "- im &Freien (L<=5m)", "- &Mündung (L<=5m o. trocken)",
       "- Mündung (L>5m u. feucht))", "- im Ka&ltbereich (L<=5m)"},
      {2, 2, true, false, true, false, true, "- im &Freien (L<=5m)", "- &Mündung (trocken)", "- Mündung (feucht)",
       "- im Ka&ltbereich (L<=5m)"},
      {3, 0, false, true, false, false, false, "- im Freien", "- &Mündung (trocken)", "- Mündung (feucht)",
       "- im Ka&ltbereich"},
      {-1, 0, false, true, false, false, false, "- im Freien", "- &Mündung (trocken)", "- Mündung (feucht)",
       "- im Ka&ltbereich"},
  };
  for (const auto& f : faelle) {
    const int fall = pages::GrunddatenFall(f.spalte);
    EXPECT_EQ(fall, f.fall) << f.spalte;
    const pages::CGrunddatenAnsicht a = pages::GrunddatenAnsicht(fall);
    EXPECT_EQ(a.freienFeld, f.freien) << f.spalte;
    EXPECT_EQ(a.hinweisWieMuendung, f.wieMuendung) << f.spalte;
    EXPECT_EQ(a.hinweisLangOben, f.langOben) << f.spalte;
    EXPECT_EQ(a.kaltLangFeld, f.kaltLang) << f.spalte;
    EXPECT_EQ(a.hinweisLangUnten, f.langUnten) << f.spalte;
    EXPECT_EQ(a.labelFreien, f.labelFreien) << f.spalte;
    EXPECT_EQ(a.labelMuendung, f.labelMuendung) << f.spalte;
    EXPECT_EQ(a.labelMuendungFeucht, f.labelFeucht) << f.spalte;
    EXPECT_EQ(a.labelKalt, f.labelKalt) << f.spalte;
    EXPECT_EQ(a.hinweisLang, "(für L>5m entsprechend Temperatur Mündung)");
  }
}

// The flag decides whether the two outside-air values are told apart: true gives each its own
// condition label, false leaves both texts empty.
TEST(GrunddatenAnsicht, MultipleOccupancyNamesTheConditions) {
  const pages::CAussenluftLabels mehrfach = pages::AussenluftLabels(true);
  EXPECT_EQ(mehrfach.druck, "- für Druckbedingung");
  EXPECT_EQ(mehrfach.temperatur, "- für Temperaturbedingung");
  const pages::CAussenluftLabels einfach = pages::AussenluftLabels(false);
  EXPECT_TRUE(einfach.druck.empty());
  EXPECT_TRUE(einfach.temperatur.empty());
}

// --- inner dimensions --------------------------------------------------------------------------------

TEST(Innenmasse, DimensionTexts) {
  // The columns after ok count only when it is true, because a refused text gives an empty
  // optional. Refused are zero and negative sizes, a missing or zero second side, a second decimal
  // point and an empty text. Comma or point, x or X, blanks or tabs are accepted, and the list
  // text gets three decimals: "0,15" becomes "0.150".
  const struct {
    const char* text;
    bool ok;
    double a, b;
    bool zwei;
    const char* liste;
  } faelle[] = {
      {"0.150", true, 0.15, 0, false, "0.150"},
      {"0,15", true, 0.15, 0, false, "0.150"},
      {" 0.2 ", true, 0.2, 0, false, "0.200"},
      {"0.140x0.200", true, 0.14, 0.2, true, "0.140\tx\t0.200"},
      {"0.14\tx\t0.2", true, 0.14, 0.2, true, "0.140\tx\t0.200"},
      {"0,14 X 0,2", true, 0.14, 0.2, true, "0.140\tx\t0.200"},
      {"0", false, 0, 0, false, ""},
      {"-0.1", false, 0, 0, false, ""},
      {"abc", false, 0, 0, false, ""},
      {"0.1x", false, 0, 0, false, ""},
      {"0.1x0", false, 0, 0, false, ""},
      {"0.1.2", false, 0, 0, false, ""},
      {"", false, 0, 0, false, ""},
  };
  for (const auto& f : faelle) {
    const std::optional<pages::CInnenmass> m = pages::LiesInnenmass(f.text);
    // A mismatch must end the test here, since the lines below dereference m, which is not allowed
    // on an empty optional.
    ASSERT_EQ(m.has_value(), f.ok) << f.text;
    if (!m) continue;
    EXPECT_DOUBLE_EQ(m->a, f.a) << f.text;
    EXPECT_DOUBLE_EQ(m->b, f.b) << f.text;
    EXPECT_EQ(m->zwei, f.zwei) << f.text;
    EXPECT_EQ(pages::InnenmassListenText(*m), f.liste) << f.text;
  }
  // The file text is not the list text: tabs go and a comma becomes a point, but the digits stay
  // as typed, so 0.14 is not padded to 0.140.
  EXPECT_EQ(pages::InnenmassDateiText("0.14\tx\t0.2"), "0.14x0.2");
  EXPECT_EQ(pages::InnenmassDateiText("0,14\tx\t0,2"), "0.14x0.2");
  EXPECT_EQ(pages::InnentabPraefix(pages::kFormRund), "R");
  EXPECT_EQ(pages::InnentabPraefix(pages::kFormQuadrat), "Q");
  // Rectangle and oval share the prefix O and so one series of keys; a list changed for one form
  // is changed for the other too.
  EXPECT_EQ(pages::InnentabPraefix(pages::kFormRechteck), "O");
  EXPECT_EQ(pages::InnentabPraefix(pages::kFormOval), "O");
}

class Innentab : public qktest::TestOrdner {};

TEST_F(Innentab, ReadsUpToTheFirstEmptyKeyAndSkipsMalformedEntries) {
  const std::string datei = Pfad("INNENTAB.INI");
  // R3 cannot be parsed and is skipped, R5 is empty and ends the reading, so R6 is not reached
  // although it is valid. Three entries are returned, but four keys, R1 to R4, were read.
  Schreibe(datei, "[INNENTAB]\nR1=0.100\nR2=0,12\nR3=kaputt\nR4=0.150\nR5=\nR6=0.300\nO1=0.140x0.200\n");
  int gelesen = 0;
  EXPECT_EQ(pages::LiesInnentabListe(datei, "R", &gelesen), (std::vector<std::string>{"0.100", "0.120", "0.150"}));
  EXPECT_EQ(gelesen, 4) << "a malformed entry still counts as a key that was read";
  EXPECT_EQ(pages::LiesInnentabListe(datei, "O", &gelesen), (std::vector<std::string>{"0.140\tx\t0.200"}));
  EXPECT_EQ(gelesen, 1);
  EXPECT_TRUE(pages::LiesInnentabListe(datei, "Q", &gelesen).empty());
  EXPECT_EQ(gelesen, 0);
}

TEST_F(Innentab, AddAndDeleteWrittenUnderADecimalCommaLocaleReadBack) {
  const std::string datei = Pfad("INNENTAB.INI");
  Schreibe(datei, "; Standardmaße\n[INNENTAB]\nR1=0.100\nR2=0.120\nR3=0.150\nO1=0.140x0.200\n");
  qktest::DeutschesGebietsschema gebiet;
  // Without a comma locale the test would say nothing about number formatting, so it is skipped
  // instead of passing.
  if (!gebiet.Setze()) GTEST_SKIP() << "no German locale available";
  int gelesen = 0;
  std::vector<std::string> liste = pages::LiesInnentabListe(datei, "R", &gelesen);
  // The list goes from 0.100, 0.120, 0.150 to 0.100, 0.150 and then gains 0,25. The entries move
  // up to close the gap, so the new one lands on key R3.
  liste.erase(liste.begin() + 1);  // 0.120 deleted
  liste.push_back("0,25");         // typed with a comma
  // The writer needs the key count of the preceding read with the same prefix, not the list's
  // length, to know how far the old keys reach.
  ASSERT_TRUE(pages::SchreibeInnentabListe(datei, "R", liste, gelesen));
  // The flush comes first because the text is then read straight from the file, not through the
  // profile functions.
  plat::FlushProfileCache();
  const std::string inhalt = Lies(datei);
  EXPECT_NE(inhalt.find("R3=0.25"), std::string::npos) << inhalt;
  EXPECT_EQ(inhalt.find("0,25"), std::string::npos) << inhalt;
  EXPECT_NE(inhalt.find("; Standardmaße"), std::string::npos) << "the rest of the file stays";
  EXPECT_NE(inhalt.find("O1=0.140x0.200"), std::string::npos);
  EXPECT_EQ(pages::LiesInnentabListe(datei, "R", &gelesen), (std::vector<std::string>{"0.100", "0.150", "0.250"}));
  EXPECT_EQ(gelesen, 3) << "the key after the last entry is empty";
  // A rectangular entry from the new cross-section dialog is stored without its tabs.
  std::vector<std::string> oval = pages::LiesInnentabListe(datei, "O", &gelesen);
  // The read just above has set gelesen to the O count, 1, replacing the count for R. The new
  // entry therefore becomes the second of its series, key O2.
  oval.push_back(pages::NeuerQuerschnittText('O', 0.14, 0.2, 0.0, false));
  EXPECT_EQ(oval.back(), "0.14\tx\t0.2");
  ASSERT_TRUE(pages::SchreibeInnentabListe(datei, "O", oval, gelesen));
  plat::FlushProfileCache();
  EXPECT_NE(Lies(datei).find("O2=0.14x0.2"), std::string::npos);
}

TEST_F(Innentab, AShorterListEmptiesEveryOldKeyAfterIt) {
  const std::string datei = Pfad("INNENTAB.INI");
  Schreibe(datei, "[INNENTAB]\nQ1=0.1\nQ2=0.2\nQ3=0.3\nQ4=0.4\n");
  int gelesen = 0;
  pages::LiesInnentabListe(datei, "Q", &gelesen);
  // One entry replaces four: Q1 is rewritten, and the count of 4 tells the writer to empty Q2 to
  // Q4. Emptying Q2 alone would satisfy the reader, but a later list with two entries would then
  // bring the old Q3 and Q4 back.
  ASSERT_TRUE(pages::SchreibeInnentabListe(datei, "Q", {"0.500"}, gelesen));
  plat::FlushProfileCache();
  // The fallback "-" differs from the expected empty text, so a value that came from the fallback
  // would not pass as an emptied key.
  for (const char* key : {"Q2", "Q3", "Q4"})
    EXPECT_EQ(plat::GetPrivateProfileString("INNENTAB", key, "-", datei), "") << key;
  EXPECT_EQ(pages::LiesInnentabListe(datei, "Q", &gelesen), (std::vector<std::string>{"0.500"}));
}

TEST_F(Innentab, AFailedWriteKeepsTheOldListWhole) {
  // A subfolder of its own takes the write protection, so the test folder itself stays writable.
  const std::filesystem::path ordner = dir_ / "nurlesen";
  std::filesystem::create_directories(ordner);
  const std::string datei = (ordner / "INNENTAB.INI").string();
  const std::string alt = "[INNENTAB]\nR1=0.100\nR2=0.120\nR3=0.150\n";
  Schreibe(datei, alt);
  int gelesen = 0;
  pages::LiesInnentabListe(datei, "R", &gelesen);
  {
    // The guard lives in a block of its own and is destroyed before the file is compared. The file
    // has to be written and read beforehand, while the folder is still open for writing.
    qktest::NurLeseOrdner gesperrt(ordner.string());
    if (!gesperrt.Setze()) GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_FALSE(pages::SchreibeInnentabListe(datei, "R", {"0.200"}, gelesen));
  }
  EXPECT_EQ(Lies(datei), alt);
}

TEST(Querschnitte, SystemRowTexts) {
  // With schacht set, the shaft sizes w1s and w2s are shown instead of w1 and w2; if they are 0,
  // the pipe's own size stays, as in the third row. Form 1 shows a single number even for unequal
  // shaft sides: 0.35 and 0.36 give "0.360". Forms 2 and 3 show both sides.
  const struct {
    int form;
    bool schacht;
    double w1, w2, w1s, w2s;
    const char* text;
  } faelle[] = {
      {0, false, 0.15, 0, 0.3, 0.3, "0.150"},
      {0, true, 0.15, 0, 0.3, 0.3, "0.300"},
      {0, true, 0.15, 0, 0, 0, "0.150"},
      {1, true, 0.2, 0.2, 0.35, 0.36, "0.360"},
      {1, false, 0.2, 0.2, 0.35, 0.36, "0.200"},
      {2, false, 0.2, 0.3, 0.4, 0.5, "0.200\tx\t0.300"},
      {3, true, 0.2, 0.3, 0.4, 0.5, "0.400\tx\t0.500"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(pages::QuerschnittListenText(f.form, f.schacht, f.w1, f.w2, f.w1s, f.w2s), f.text) << f.form;
}

// --- roughness -----------------------------------------------------------------------------------------

TEST(Rauhigkeit, EntriesAndTheirValues) {
  // The name is padded to the given width and @ becomes a tab: "Stahl" has five letters, so width
  // 8 adds three blanks. A name longer than the width is not cut, and the value then follows
  // without a gap.
  EXPECT_EQ(pages::RauhigkeitEintrag("Stahl", 8, "neu@r=0,0001"), "Stahl   neu\tr=0,0001");
  EXPECT_EQ(pages::RauhigkeitEintrag("Schamotteröhre", 6, "r=0.002"), "Schamotteröhrer=0.002");
  // The number behind "r=" is read with comma or point, and text after it is ignored. An entry
  // without "r=" is accepted with the value 0, while an explicit r=0 is refused, so callers must
  // look at ok and not only at wert.
  const struct {
    const char* eintrag;
    bool ok;
    double wert;
  } faelle[] = {
      {"Mauerwerk\tr=0,2", true, 0.2}, {"Stahl\tr=0.001", true, 0.001}, {"Beton r=0", false, 0.0},
      {"ohne Wert", true, 0.0},        {"r=0,0015 mm", true, 0.0015},
  };
  for (const auto& f : faelle) {
    const pages::CRauhigkeitWahl w = pages::RauhigkeitAusEintrag(f.eintrag);
    EXPECT_EQ(w.ok, f.ok) << f.eintrag;
    EXPECT_DOUBLE_EQ(w.wert, f.wert) << f.eintrag;
  }
}

// --- new cross-section -------------------------------------------------------------------------------

TEST(NeuerQuerschnitt, LimitsOfTheValues) {
  using F = pages::CNeuFehler;
  // The limits 0.05 and 2.0 themselves are allowed; 0.04 and 2.01 are not. The second side b is
  // checked only for mode O, which is why Q passes with b at 5.0. A thickness of 0 counts as not
  // given; otherwise 0.00005 is too thin and 1.5 too thick.
  const struct {
    char modus;
    double a, b, dicke;
    F fehler;
  } faelle[] = {
      {'R', 0.15, 0, 0, F::Keiner},     {'R', 0.04, 0, 0, F::A},       {'R', 2.01, 0, 0, F::A},
      {'R', 0.05, 0, 0, F::Keiner},     {'R', 2.0, 0, 0, F::Keiner},   {'Q', 0.2, 5.0, 0, F::Keiner},
      {'O', 0.2, 0.01, 0, F::B},        {'O', 0.2, 0.3, 0, F::Keiner}, {'O', 0.01, 0.3, 0, F::A},
      {'R', 0.2, 0, 0.00005, F::Dicke}, {'R', 0.2, 0, 1.5, F::Dicke},  {'R', 0.2, 0, 0.002, F::Keiner},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(pages::PruefeNeuenQuerschnitt(f.modus, f.a, f.b, f.dicke), f.fehler)
        << f.modus << " " << f.a << " " << f.b << " " << f.dicke;
}

TEST(NeuerQuerschnitt, TextWithPointAndSeparator) {
  qktest::DeutschesGebietsschema gebiet;
  // The expected texts hold with or without the German locale, so a missing one is only logged at
  // the end and does not skip the test.
  const bool deutsch = gebiet.Setze();
  EXPECT_EQ(pages::NeuerQuerschnittText('R', 0.15, 0, 0, false), "0.15");
  // Mode Q writes the first side only and drops the 0.5.
  EXPECT_EQ(pages::NeuerQuerschnittText('Q', 0.2, 0.5, 0, false), "0.2");
  EXPECT_EQ(pages::NeuerQuerschnittText('O', 0.14, 0.2, 0, false), "0.14\tx\t0.2");
  // The last argument chooses the separator: false puts tabs around the x for the list columns,
  // true puts blanks. A thickness other than 0 is appended after an asterisk, as in the next line.
  EXPECT_EQ(pages::NeuerQuerschnittText('O', 0.14, 0.2, 0, true), "0.14 x 0.2");
  EXPECT_EQ(pages::NeuerQuerschnittText('R', 0.2, 0, 0.0025, false), "0.2 * 0.0025");
  EXPECT_EQ(pages::KurzeZahl(2.0), "2");
  if (!deutsch) GTEST_LOG_(INFO) << "checked without a German locale";
}

// --- pipe split ------------------------------------------------------------------------------------

TEST(Splitt, LimitsByTotalHeight) {
  // The range for a part's height runs between 0 and the total, whichever is lower first: -2.5
  // gives -2.5 to 0, and 6 gives 0 to 6. A total of 0 leaves nothing to divide, so the field is
  // inactive. The length range does not depend on h.
  const struct {
    double h;
    bool aktiv;
    double hMin, hMax;
  } faelle[] = {{0.0, false, 0.0, 0.0}, {-2.5, true, -2.5, 0.0}, {6.0, true, 0.0, 6.0}};
  for (const auto& f : faelle) {
    const pages::CSplittGrenzen g = pages::SplittGrenzen(8.0, f.h);
    EXPECT_EQ(g.hoeheAktiv, f.aktiv) << f.h;
    EXPECT_DOUBLE_EQ(g.hMin, f.hMin) << f.h;
    EXPECT_DOUBLE_EQ(g.hMax, f.hMax) << f.h;
    EXPECT_DOUBLE_EQ(g.lMin, 0.05);
    EXPECT_DOUBLE_EQ(g.lMax, 8.0);
  }
}

TEST(Splitt, KeepsTheTotals) {
  using W = pages::CSplittWert;
  // The values stand in the order l1, h1, l2, h2. The value named by welcher was just entered and
  // stays; its partner becomes the total minus it. With l1 = 3 of 10, l2 becomes 7, while h1 = 1
  // and h2 = 0 are left alone although they do not add up to 6.
  const struct {
    W welcher;
    pages::CSplittWerte vorher, nachher;
  } faelle[] = {
      {W::L1, {3, 1, 0, 0}, {3, 1, 7, 0}},
      {W::L2, {0, 1, 2.5, 0}, {7.5, 1, 2.5, 0}},
      {W::H1, {0, 4, 0, 0}, {0, 4, 0, 2}},
      {W::H2, {0, 0, 0, 1.5}, {0, 4.5, 0, 1.5}},
  };
  for (const auto& f : faelle) {
    pages::CSplittWerte w = f.vorher;
    pages::HalteSummen(w, f.welcher, 10.0, 6.0);
    EXPECT_DOUBLE_EQ(w.l1, f.nachher.l1);
    EXPECT_DOUBLE_EQ(w.h1, f.nachher.h1);
    EXPECT_DOUBLE_EQ(w.l2, f.nachher.l2);
    EXPECT_DOUBLE_EQ(w.h2, f.nachher.h2);
  }
}

// Fills an entry by writing its members directly. The zeta value is that of all pieces together,
// 0.3 for each, so it grows with anzahl.
void Stueck(CZeta& z, int i, int typ, const char* name, double winkel, int anzahl) {
  z.m_Eintrag[i].m_nTyp = static_cast<std::int16_t>(typ);
  z.m_Eintrag[i].m_Bezeichnung.m_strWert = name;
  z.m_Eintrag[i].m_Winkel.m_dWert = winkel;
  z.m_Eintrag[i].m_Anzahl.m_nWert = anzahl;
  z.m_Eintrag[i].m_Zeta.m_dWert = 0.3 * anzahl;
}

TEST(Splitt, ListLinesLeaveOutEntryZeroOfAChimney) {
  CZeta z;
  Stueck(z, 0, 20, "Anschlussstück", 0, 1);
  Stueck(z, 2, 3, "Bogen", 45, 2);
  Stueck(z, 5, 17, "Erweiterung", 0, 1);  // an automatic transition is never shown
  // Empty entries give no line, so the row number and the entry number drift apart: row 1 stands
  // for entry 2. A caller must use eintrag, not the row, to find the piece. The angle is printed
  // for the bend of 45 degrees but not for the piece with angle 0.
  const std::vector<pages::CSplittZeile> verb = pages::SplittZeilen(z, false);
  ASSERT_EQ(verb.size(), 2u);
  EXPECT_EQ(verb[0].text, " 1 x Anschlussstück");
  EXPECT_EQ(verb[0].eintrag, 0);
  EXPECT_EQ(verb[1].text, " 2 x Bogen 45.0°");
  EXPECT_EQ(verb[1].eintrag, 2);
  const std::vector<pages::CSplittZeile> schorn = pages::SplittZeilen(z, true);
  ASSERT_EQ(schorn.size(), 1u);
  EXPECT_EQ(schorn[0].eintrag, 2);
}

TEST(Splitt, MovesOnePieceWithoutOverwritingAnotherFitting) {
  // Each case fills source and target, moves one piece out of source entry k and names the
  // expected place. The target is searched for the same fitting or a free place at k first, then
  // for the first free entry.
  struct Fall {
    const char* name;
    bool schornstein;
    std::function<void(CZeta&, CZeta&)> fuelle;
    int k;
    bool bewegt;
    int ziel;         // entry of the target that took the piece
    int zielAnzahl;   // its count afterwards
    int quellAnzahl;  // the source entry's count afterwards (0: cleared)
  };
  const std::vector<Fall> faelle = {
      {"same fitting", false,
       [](CZeta& a, CZeta& b) {
         Stueck(a, 1, 3, "Bogen", 45, 2);
         Stueck(b, 1, 3, "Bogen", 45, 1);
       },
       1, true, 1, 2, 1},
      {"empty target", false, [](CZeta& a, CZeta&) { Stueck(a, 2, 19, "Knie", 90, 3); }, 2, true, 2, 1, 2},
      {"different fitting goes to the first free entry", false,
       [](CZeta& a, CZeta& b) {
         // Entry 1 of the target holds another fitting and entry 0 is taken, so the piece goes to
         // entry 2. It was the only one, so the source entry is cleared.
         Stueck(a, 1, 3, "Bogen", 45, 1);
         Stueck(b, 0, 20, "T-Stück", 0, 1);
         Stueck(b, 1, 19, "Knie", 90, 1);
       },
       1, true, 2, 1, 0},
      {"other angle is another fitting", false,
       [](CZeta& a, CZeta& b) {
         // Type and name agree, but 45 and 30 degrees are different fittings and must not be
         // counted together; the piece goes to entry 0, which is free.
         Stueck(a, 1, 3, "Bogen", 45, 1);
         Stueck(b, 1, 3, "Bogen", 30, 1);
       },
       1, true, 0, 1, 0},
      {"no free entry", false,
       [](CZeta& a, CZeta& b) {
         Stueck(a, 1, 3, "Bogen", 45, 1);
         // Four occupied entries fill the target: a moved piece gets no place beyond entry 3, and
         // the source keeps its count.
         for (int i = 0; i < 4; ++i) Stueck(b, i, 19, "Knie", 90, 1);
       },
       1, false, -1, 0, 1},
      {"chimney never uses entry 0", true,
       [](CZeta& a, CZeta& b) {
         // Entry 0 of the target is free here, yet the piece goes to entry 2, because a chimney's
         // entry 0 is reserved.
         Stueck(a, 1, 3, "Bogen", 45, 1);
         Stueck(b, 1, 19, "Knie", 90, 1);
       },
       1, true, 2, 1, 0},
      {"entry 0 of a chimney does not move", true, [](CZeta& a, CZeta&) { Stueck(a, 0, 20, "Anschluss", 0, 1); }, 0,
       false, -1, 0, 1},
      {"empty source", false, [](CZeta&, CZeta&) {}, 1, false, -1, 0, 0},
  };
  for (const Fall& f : faelle) {
    CZeta quelle, ziel;
    f.fuelle(quelle, ziel);
    const CZeta zielVorher = ziel;
    // The name is copied before the move, since moving the last piece empties the source entry.
    const std::string name = quelle.m_Eintrag[f.k].m_Bezeichnung.m_strWert;
    EXPECT_EQ(pages::VerschiebeStueck(quelle, ziel, f.k, f.schornstein), f.bewegt) << f.name;
    EXPECT_EQ(quelle.m_Eintrag[f.k].m_Anzahl.m_nWert, f.quellAnzahl) << f.name;
    if (f.quellAnzahl == 0) {
      EXPECT_EQ(quelle.m_Eintrag[f.k].m_nTyp, 0) << f.name << ": the last piece clears its entry";
      EXPECT_TRUE(quelle.m_Eintrag[f.k].m_Bezeichnung.m_strWert.empty()) << f.name;
    }
    // A refused move must leave the whole target unchanged. The loop has to go on here, because
    // ziel is -1 in these cases and would be an invalid index below.
    if (!f.bewegt) {
      EXPECT_TRUE(ziel == zielVorher) << f.name;
      continue;
    }
    const CEinzelWiderstand& e = ziel.m_Eintrag[f.ziel];
    EXPECT_EQ(e.m_Anzahl.m_nWert, f.zielAnzahl) << f.name;
    EXPECT_EQ(e.m_Bezeichnung.m_strWert, name) << f.name;
    // Every other entry of the target is as it was: no fitting was overwritten.
    for (int i = 0; i < CZeta::ANZ_FREI; ++i) {
      if (i == f.ziel) continue;
      EXPECT_EQ(ziel.m_Eintrag[i].m_Anzahl.m_nWert, zielVorher.m_Eintrag[i].m_Anzahl.m_nWert) << f.name << " " << i;
      EXPECT_EQ(ziel.m_Eintrag[i].m_Bezeichnung.m_strWert, zielVorher.m_Eintrag[i].m_Bezeichnung.m_strWert)
          << f.name << " " << i;
    }
  }
}

}  // namespace

// --- installation rooms ---------------------------------------------------------------------------------

#include "calc/installation_room.h"
#include "pages/core/room_rules.h"

namespace {

TEST(Aufstellraum, SupplyKindDecidesPressureAndField) {
  const struct {
    // Unknown kinds such as 7 follow the rule of kind 0. Kind 2 leaves the pressure to the user,
    // so even a click sets nothing. For kind 3 the click decides only whether the pressure is set
    // to 0; the field is hidden either way.
    int art;
    bool klick;
    bool setzt;
    double druck;
    unsigned short status;
    bool editierbar, sichtbar;
    int bild;
  } faelle[] = {
      {0, true, true, 3.0, 2, false, true, 60},    {1, true, true, 4.0, 2, false, true, 61},
      {2, true, false, 0.0, 0, true, true, 0},     {3, true, true, 0.0, 3, false, false, 62},
      {3, false, false, 0.0, 3, false, false, 62}, {7, true, true, 3.0, 2, false, true, 60},
  };
  for (const auto& f : faelle) {
    const pages::CZuluftArtRegel r = pages::ZuluftArtRegel(f.art, f.klick);
    EXPECT_EQ(r.setztDruck, f.setzt) << f.art;
    // Pressure and status have a meaning only when the rule sets them; the table's values for the
    // other rows are placeholders.
    if (r.setztDruck) {
      EXPECT_DOUBLE_EQ(r.druck, f.druck) << f.art;
      EXPECT_EQ(r.status, f.status) << f.art;
    }
    EXPECT_EQ(r.editierbar, f.editierbar) << f.art;
    EXPECT_EQ(r.sichtbar, f.sichtbar) << f.art;
    EXPECT_EQ(r.bild, f.bild) << f.art;
  }
}

TEST(Aufstellraum, RowsOfTheMultipleOccupancyRooms) {
  auto nummern = [](const std::vector<pages::CRaumZeile>& z) {
    std::vector<std::string> n;
    for (const auto& r : z) n.push_back(r.nummer);
    return n;
  };
  // Entries with the same first number share one row, so 1, 1, 2 gives two rows. If the first
  // number is 0, the second one is used, as in the three separate rows below.
  EXPECT_EQ(nummern(pages::RaumZeilen({{1, 1}, {1, 2}, {2, 3}})), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(pages::RaumZeilen({{1, 1}, {1, 2}, {2, 3}})[1].raum, 2);
  EXPECT_EQ(nummern(pages::RaumZeilen({{0, 1}, {0, 2}, {0, 3}})), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_TRUE(pages::RaumZeilen({}).empty());
  // Padding to three digits makes text order equal number order: unpadded, "12" would sort before
  // "2".
  for (auto [n, s] : {std::pair{"1", "001"}, std::pair{"12", "012"}, std::pair{"123", "123"}})
    EXPECT_EQ(pages::RaumSortText(n), s);
  EXPECT_DOUBLE_EQ(pages::RaumArtWerte(1).exponent, 1.5);
  EXPECT_DOUBLE_EQ(pages::RaumArtWerte(1).druck, 4.0);
  EXPECT_DOUBLE_EQ(pages::RaumArtWerte(0).exponent, 2.0);
  EXPECT_DOUBLE_EQ(pages::RaumArtWerte(0).druck, 3.0);
}

TEST(Aufstellraum, FaultyDuctResistancesMakeTheRoomFaulty) {
  CAufRaum raum;
  raum.m_ZuluftArt.m_nWert = CAufRaum::ZULUFT_LEITUNG;
  raum.m_Leitung.m_QForm.m_nWert = 2;
  raum.m_Leitung.m_a.m_dWert = 0.2;
  raum.m_Leitung.m_b.m_dWert = 0.3;
  // The caller asks for a confirmed status, but the fault in the duct's resistances takes
  // precedence and reaches the room.
  raum.m_Leitung.m_Zeta.m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
  pages::RaumStatusMitLeitung(raum, CQUARNBase::EINGABE_BESTAETIGT);
  EXPECT_EQ(raum.m_nEingabeStatus, CQUARNBase::EINGABE_FEHLER);
  raum.m_Leitung.m_Zeta.m_nEingabeStatus = CQUARNBase::EINGABE_BESTAETIGT;
  pages::RaumStatusMitLeitung(raum, CQUARNBase::EINGABE_BESTAETIGT);
  EXPECT_EQ(raum.m_nEingabeStatus, CQUARNBase::EINGABE_BESTAETIGT);
  // A complete duct room has its duct's cross-section computed: 0.2 x 0.3 gives Dh = 4A/U = 0.24.
  EXPECT_NEAR(raum.m_Leitung.m_A.m_dWert, 0.06, 1e-12);
  EXPECT_NEAR(raum.m_Leitung.m_Dh.m_dWert, 0.24, 1e-12);
  // Another kind never looks at the duct.
  raum.m_ZuluftArt.m_nWert = CAufRaum::ZULUFT_HEIZRAUM;
  raum.m_Leitung.m_Zeta.m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
  pages::RaumStatusMitLeitung(raum, CQUARNBase::EINGABE_BESTAETIGT);
  EXPECT_EQ(raum.m_nEingabeStatus, CQUARNBase::EINGABE_BESTAETIGT);
}

}  // namespace
