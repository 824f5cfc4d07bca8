// The rule runtime: texts and numbers, tag access, the section bridge and the article-database
// functions against the sample catalogue.
#include "extension_fixture.h"
#include "tagtext/quarn_string.h"

namespace exttest {
namespace {

// A pipe of the Dolvex system (useful length 937 mm in the sample catalogue).
constexpr const char* kRohr = "DV- 100 1000 0150 00";
constexpr const char* kBogen = "DV- 200 0045 0150 00";

// A failed load is reported with EXPECT because the ASSERT macros of GoogleTest only work in
// functions returning void. The caller then goes on with the article as it stands, so failures
// that follow are consequences of this one.
CZVArtikel Laden(CDLLDatabase& db, const std::string& artNr) {
  CZVArtikel art;
  EXPECT_TRUE(db.LoadArtikel(CQUARNString(artNr), art)) << artNr;
  return art;
}

TEST(RuleRuntimeText, SubStringNumbersAndTexts) {
  struct Fall {
    std::string text;
    double start, ende;
    std::string erwartet;
  };
  // Both positions count from 0 and the end is included, so 2 to 3 of "abcdef" is "cd". An end
  // past the text is cut back to its last character, but a start below 0 or past the text gives
  // nothing. Fractions matter: start 1.6 means position 2, and end 0.5 means position 0.
  const Fall faelle[] = {
      {"abcdef", 2, 3, "cd"}, {"abcdef", 4, 10, "ef"}, {"abcdef", 6, 8, ""},    {"abcdef", -1, 2, ""},
      {"abcdef", 3, 2, ""},   {"abcdef", 1.6, 2, "c"}, {"abcdef", 0, 0.5, "a"}, {"", 0, 3, ""},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(sSubString(f.text, f.start, f.ende), f.erwartet) << f.text << " " << f.start << " " << f.ende;

  // The width 7.6 counts as 8: four blanks and the four characters of 3.14. Cutting it down to 7
  // would give one blank less.
  EXPECT_EQ(sNum2Str(3.14159, 7.6, 2), "    3.14");
  EXPECT_EQ(sNum2Str(1, 2, 0), " 1");
  EXPECT_LE(sNum2Str(1, 1e12, 1e12).size(), 100u) << "width and decimals are held to sane sizes";

  // Reading stops at the first character that cannot belong to the number, and the decimal sign is
  // a point. So "12,5" gives 12 and "0.15m" gives 0.15, while a text without any number gives 0.
  const std::pair<const char*, double> zahlen[] = {{"12,5", 12}, {"x", 0}, {" -2.5e1", -25}, {"", 0}, {"0.15m", 0.15}};
  for (const auto& [text, wert] : zahlen) EXPECT_DOUBLE_EQ(nStr2Num(text), wert) << text;

  EXPECT_EQ(nStringLength("Bogen 45°"), std::string("Bogen 45°").size());
  EXPECT_EQ(nABS(-3.5), 3.5);
  EXPECT_EQ(nProgramType(), 3);
  std::string name, name2;
  // The start values differ from the expected ones, so the checks show that both numbers were
  // really written.
  double version = 0, unter = -1;
  vProgramInfo(name, name2, version, unter);
  EXPECT_EQ(name, "VELK");
  EXPECT_EQ(name2, "VELK");
  EXPECT_EQ(version, 1);
  EXPECT_EQ(unter, 0);
}

TEST(RuleRuntimeTags, ReadsTagsAndWritesOne) {
  // Lower and upper case, quoted and bare values are mixed on purpose: names come back in capitals
  // and options are found in either case.
  const std::string text = "<abschnitt POS=2 isolierung=\"ja\"> <WIDERSTAND ANZAHL=3></ABSCHNITT>";
  // nReadTag moves this position behind the tag it has read, and the query functions answer for
  // the tag read last. The order of the calls below therefore follows the three tags in the text.
  double pos = 0;
  ASSERT_EQ(nReadTag(text, pos), 1);
  std::string name;
  vTagName(name);
  EXPECT_EQ(name, "ABSCHNITT");
  EXPECT_EQ(nIsEndTag(), 0);
  EXPECT_EQ(nGetTagNumOption("pos", 0), 2);
  EXPECT_EQ(nGetTagNumOption("FEHLT", 7), 7);
  EXPECT_EQ(nTestTagOption("ISOLIERUNG"), 1);
  // A missing text option leaves the target alone, so the caller's earlier value acts as the
  // default. The numeric form takes its default as an argument instead.
  std::string wert = "vorher";
  vGetTagOption("FEHLT", wert);
  EXPECT_EQ(wert, "vorher");
  vGetTagOption("ISOLIERUNG", wert);
  EXPECT_EQ(wert, "ja");
  // This reads WIDERSTAND and the next call reads the closing ABSCHNITT, which is why the end-tag
  // check comes only after both.
  ASSERT_EQ(nReadTag(text, pos), 1);
  ASSERT_EQ(nReadTag(text, pos), 1);
  EXPECT_EQ(nIsEndTag(), 1);
  EXPECT_EQ(nReadTag(text, pos), 0) << "end of the text";
  EXPECT_EQ(pos, static_cast<double>(text.size()));
  double weit = 1e12;
  EXPECT_EQ(nReadTag(text, weit), 0) << "a position behind the text reads nothing";

  // The second argument chooses the form: 0 opens a tag, 1 writes a closing one. Options are
  // appended in call order, numbers bare and texts in quotes, and the next vGenerateTag starts
  // afresh.
  vGenerateTag("T", 0);
  vAddTagNumOption("D", 0.15);
  vAddTagStrOption("S", "JA");
  EXPECT_EQ(sGetTag(), "<T D=0.15 S=\"JA\">");
  vGenerateTag("ABSCHNITT", 1);
  EXPECT_EQ(sGetTag(), "</ABSCHNITT>");
  vResetTag();
  vTagName(name);
  EXPECT_EQ(name, "");
}

using RuleRuntime = ExtensionTest;

TEST_F(RuleRuntime, ArticleFromCatalogueRoundsQuantitiesAndAddsToItsLine) {
  const double n = NeuerAbschnitt();
  // Quantities become whole numbers: 1.4 counts as 1 and 2.6 as 3, together 4. Cutting off the
  // fractions would give 3.
  vArtikelFromDB(n, kRohr, 1.4, 0);
  vArtikelFromDB(n, kRohr, 2.6, 0);
  ASSERT_EQ(Zeilen(n), (std::vector<Zeile>{{kRohr, 4, 0}}));
  const CVelkArtikel& z = *Abschnitt(n).Artikel[0];
  const CZVArtikel art = Laden(*facade_, kRohr);
  EXPECT_EQ(z.Bezeichnung1.m_strWert, art.m_ArtBez1.Text());
  EXPECT_EQ(z.Match.m_strWert, art.m_Match.Text());
  EXPECT_EQ(z.IdentNr.m_strWert, "999999");
  // The catalogue holds prices in hundredths, the tender line in whole currency units.
  EXPECT_DOUBLE_EQ(z.ListeEUR, art.m_PreisEuro / 100.0);
  EXPECT_DOUBLE_EQ(z.KatalogDM, art.m_PreisDM / 100.0);
  EXPECT_DOUBLE_EQ(z.EP.m_dWert, art.m_PreisEuro / 100.0) << "the tender is in euro";
  // nGetMasz answers in millimetres and the line holds metres, so 937 becomes 0.937.
  EXPECT_DOUBLE_EQ(z.Laenge.m_dWert, nGetMasz(kRohr, "NL") / 1000.0);
  EXPECT_DOUBLE_EQ(nGetMasz(kRohr, "NL"), 937.0);
  EXPECT_EQ(z.LfdNr, 1);
  EXPECT_EQ(nGetArtikelAnz(n, kRohr), 4);
  // The value -1 says that the section has no line for the number. A line that exists with
  // quantity 0 answers 0, as the section bridge test shows.
  EXPECT_EQ(nGetArtikelAnz(n, "XX- 000"), -1);
  EXPECT_EQ(nGetAnzArtikel(n), 1);
}

TEST_F(RuleRuntime, AlternativeFlagMarksTheLine) {
  const double n = NeuerAbschnitt();
  vArtikelFromDB(n, kBogen, 1, 0);
  // The flag belongs to the whole line and not to the added pieces: 1 plain and 2 alternative ones
  // become a single line of 3 that is marked.
  vArtikelFromDB(n, kBogen, 2, 1);
  EXPECT_EQ(Zeilen(n), (std::vector<Zeile>{{kBogen, 3, 1}}));
  vArtikelFromDB(n, kRohr, 1, 1);
  EXPECT_EQ(Zeilen(n).back(), (Zeile{kRohr, 1, 1}));
}

TEST_F(RuleRuntime, UnknownNumberLeavesOneEmptyLinePerCallAndEmptyNumberNone) {
  const double n = NeuerAbschnitt();
  vArtikelFromDB(n, "DV- 999 0000 0150 00", 2, 0);
  vArtikelFromDB(n, "DV- 999 0000 0150 00", 2, 0);
  // Without the second argument Zeilen leaves out lines of quantity 0, and these two would not be
  // seen. As they carry no number, the second call cannot find the first one's line and adds
  // another.
  EXPECT_EQ(Zeilen(n, true), (std::vector<Zeile>{{"", 0, 0}, {"", 0, 0}}));
  vArtikelFromDB(n, "", 3, 0);
  vArtikelFromDB(n, "", 3, 0);
  EXPECT_EQ(Zeilen(n, true).size(), 2u) << "an empty number adds nothing";
  vArtikelFromDB(n + 5, kRohr, 1, 0);
  EXPECT_EQ(nGetAnzAbschnitt(), 1) << "a section that does not exist gets nothing";
}

TEST_F(RuleRuntime, PricesFollowTheTenderCurrencyUnderEitherName) {
  const CZVArtikel art = Laden(*facade_, kRohr);
  app_->m_strWaehrung1 = "Euro";
  app_->m_strWaehrung2 = "EUR";
  struct Fall {
    const char* waehrung;
    double ep;
  };
  const Fall faelle[] = {
      {"Euro", art.m_PreisEuro / 100.0}, {"EUR", art.m_PreisEuro / 100.0}, {"DM", art.m_PreisDM / 100.0}};
  for (const Fall& f : faelle) {
    vClearVELK();
    doc_->Waehrung.m_strWert = f.waehrung;
    const double n = NeuerAbschnitt();
    vArtikelFromDB(n, kRohr, 1, 0);
    // The line was created by article number and is found again by match code, so the quantity
    // grows to 1 + 1 = 2.
    vArtikelByMatch(n, art.m_Match.Text(), 1);
    ASSERT_EQ(Abschnitt(n).Artikel.size(), 1u) << "the match code names the same line";
    const CVelkArtikel& z = *Abschnitt(n).Artikel[0];
    EXPECT_DOUBLE_EQ(z.EP.m_dWert, f.ep) << f.waehrung;
    EXPECT_DOUBLE_EQ(z.Menge.m_dWert, 2) << f.waehrung;
    const double m = NeuerAbschnitt();
    // In a fresh section the match code has to create the line itself, including number and
    // prices. The quantity 2.5 becomes 3, so halves go up.
    vArtikelByMatch(m, art.m_Match.Text(), 2.5);
    ASSERT_EQ(Abschnitt(m).Artikel.size(), 1u);
    const CVelkArtikel& b = *Abschnitt(m).Artikel[0];
    EXPECT_EQ(b.ArtNr.m_strWert, kRohr);
    EXPECT_DOUBLE_EQ(b.EP.m_dWert, f.ep) << f.waehrung;
    // Both currencies are kept in the line whatever the tender uses; only the unit price EP
    // follows the tender currency.
    EXPECT_DOUBLE_EQ(b.ListeDM, art.m_PreisDM / 100.0);
    EXPECT_DOUBLE_EQ(b.KatalogEUR, art.m_PreisEuro / 100.0);
    EXPECT_DOUBLE_EQ(b.Menge.m_dWert, 3);
  }
  EXPECT_DOUBLE_EQ(nGetArtikelPreis(kRohr, 2), 2 * art.m_PreisDM / 100.0);
  EXPECT_DOUBLE_EQ(nGetArtikelPreis("XX- 000", 2), 0);
}

TEST_F(RuleRuntime, MatchCodeMustMatchExactly) {
  const CZVArtikel art = Laden(*facade_, kRohr);
  const std::string match = art.m_Match.Text();
  ASSERT_GT(match.size(), 3u);
  const double n = NeuerAbschnitt();
  vArtikelByMatch(n, match, 1);
  // The code less its last character matches neither the existing line nor an article. Unlike an
  // unknown article number, an unknown match code leaves a line that keeps the code, the quantity
  // and a notice as its text.
  const std::string vorn = match.substr(0, match.size() - 1);
  vArtikelByMatch(n, vorn, 1);
  ASSERT_EQ(Abschnitt(n).Artikel.size(), 2u) << "a prefix names no line of another article";
  const CVelkArtikel& z = *Abschnitt(n).Artikel[1];
  EXPECT_EQ(z.Match.m_strWert, vorn);
  EXPECT_EQ(z.Bezeichnung1.m_strWert, "Artikel nicht in Datenbank!");
  EXPECT_DOUBLE_EQ(z.Menge.m_dWert, 1);
  EXPECT_DOUBLE_EQ(Abschnitt(n).Artikel[0]->Menge.m_dWert, 1);
}

TEST_F(RuleRuntime, SectionBridge) {
  // The start values must not survive: asking for a section that does not exist overwrites all
  // three with 0 or an empty text.
  double sys = -1, durchm = -1;
  std::string text = "x";
  vGetAbschnitt(1, sys, durchm, text);
  EXPECT_EQ(sys, 0);
  EXPECT_EQ(durchm, 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(nGetAnzAbschnitt(), 0);

  const double n = nNewAbschnitt();
  EXPECT_EQ(n, 1);
  // Besides setting the head data this fills the section with catalogue lines of quantity 0. The
  // diameter is rounded to whole millimetres, 149.6 to 150.
  vSetAbschnitt(n, 76, 149.6, "Schornsteinabschnitt 1");
  vGetAbschnitt(n, sys, durchm, text);
  EXPECT_EQ(sys, 76);
  EXPECT_EQ(durchm, 150);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(nGetAbschnDurchm(n), 150);
  EXPECT_EQ(Abschnitt(n).Bezeichnung.m_strWert, "Schornsteinabschnitt 1");
  EXPECT_GT(nGetAnzArtikel(n), 10) << "every catalogue article of the system and diameter";
  EXPECT_TRUE(Zeilen(n).empty()) << "all with quantity 0";
  EXPECT_EQ(nGetArtikelAnz(n, kRohr), 0);
  EXPECT_FALSE(Abschnitt(n).TextLang.empty());

  vArtikelFromDB(n, kRohr, 2, 0);
  EXPECT_EQ(nGetArtikelAnz(n, kRohr), 2) << "the catalogue line takes the quantity";
  // The third argument picks which text is set: 2 changes the second description, and the call
  // with 3 must leave that one untouched.
  vSetArtBez(n, kRohr, 2, "zweite");
  vSetArtBez(n, kRohr, 3, "keine");
  for (const auto& a : Abschnitt(n).Artikel) {
    if (a->ArtNr.m_strWert == kRohr) {
      EXPECT_EQ(a->Bezeichnung2.m_strWert, "zweite");
    }
  }

  // The returned number equals the new count, so lines are numbered from 1 and a new one goes to
  // the end.
  const double z = nNewArtikel(n);
  EXPECT_EQ(z, nGetAnzArtikel(n));
  vClearVELK();
  EXPECT_EQ(nGetAnzAbschnitt(), 0);
}

TEST_F(RuleRuntime, NothingHappensBeforeSetPointers) {
  SetPointers(nullptr, nullptr);
  EXPECT_FALSE(bLaufzeitBereit());
  EXPECT_EQ(nNewAbschnitt(), 0);
  vArtikelFromDB(1, kRohr, 1, 0);
  EXPECT_EQ(nGetMasz(kRohr, "NL"), 0);
  EXPECT_TRUE(doc_->Abschnitte.empty());

  // System 20 translates to 76 and 0.15 m to 150 mm, a combination the catalogue carries. An empty
  // tender therefore comes from the missing pointers and not from the input.
  std::string text =
      "<ABGASANLAGE><AUFBAU ABSCHNITTE=1></AUFBAU><ABSCHNITT POS=1 SYSTEM=20 DURCHM=0.15 "
      "GESTRECKT=5></ABSCHNITT></ABGASANLAGE>";
  std::string optionen;
  CSP_Zenth2VELK k;
  k.vGetZenthString(text, optionen);
  EXPECT_TRUE(doc_->Abschnitte.empty());
  ASSERT_EQ(protokoll_.meldungen.size(), 1u) << "the conversion says why it builds nothing";
}

TEST(ExtensionFrame, SettingsFileLiesInTheHostProgramsFolder) {
  EXPECT_EQ(VelkqkIniPfad("/opt/velk/bin/velk"), "/opt/velk/bin/VELKQK.INI");
  EXPECT_EQ(VelkqkIniPfad("/velk"), "/VELKQK.INI");
  // Without an absolute host path the library's folder stands in; the working folder never does.
  const struct {
    // A relative host path such as "bin/velk" counts as none, and the substitute must be absolute
    // too: "lib" gives an empty path. A trailing slash on the substitute is not doubled.
    const char* programm;
    const char* ersatz;
    const char* erwartet;
  } faelle[] = {
      {"", "/opt/velk/lib", "/opt/velk/lib/VELKQK.INI"},
      {"velk", "/opt/velk/lib/", "/opt/velk/lib/VELKQK.INI"},
      {"bin/velk", "/opt/velk", "/opt/velk/VELKQK.INI"},
      {"/opt/velk/bin/velk", "/anderswo", "/opt/velk/bin/VELKQK.INI"},
      {"", "", ""},
      {"velk", "lib", ""},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(VelkqkIniPfad(f.programm, f.ersatz), f.erwartet) << f.programm << " " << f.ersatz;
  // The test program is the host here, not the library's folder.
  EXPECT_EQ(std::filesystem::path(CVelkqkApp::Get().IniPfad()).parent_path(),
            std::filesystem::canonical("/proc/self/exe").parent_path());
}

TEST(ExtensionFrame, SecondSetPointersReplacesBoth) {
  CDLLDatabase a(nullptr), b(nullptr);
  EXPECT_EQ(SetPointers(&a, nullptr), &a);
  EXPECT_EQ(CVelkqkApp::Get().m_pDatenbank, &a);
  EXPECT_EQ(SetPointers(&b, nullptr), &b);
  EXPECT_EQ(CVelkqkApp::Get().m_pDatenbank, &b);
  EXPECT_EQ(CVelkqkApp::Get().m_pApp, nullptr);
  // Both databases are local objects, so the global application object must let go of their
  // addresses before they are destroyed.
  SetPointers(nullptr, nullptr);
}

}  // namespace
}  // namespace exttest
