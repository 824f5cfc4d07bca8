// Take-over of a calculation from a companion file and from texts that arrive on the calculation
// topic: which files and producers are accepted, what is refused with which message, the call
// protocol with the extension, and the state every way out restores.
#include <unistd.h>

#include <string>

#include "exchange_test_support.h"
#include "foundation/strings.h"

namespace velktest {
namespace {

using velk::Uebernahme;

// Runs the program object against files in the test folder and against texts handed to
// CallExchange, then compares the returned Uebernahme value, the messages shown and the calls
// counted in erw_. A table-driven test covers acceptance by file extension, first tag and
// producer, while the single tests cover cancelling, settings, pushed texts, an already changed
// tender and a program without the extension. The text built here holds one section with one
// article, so that only the producer varies between cases. Settings files are written before
// Starte, because the program has to find them when it starts.
std::string Anlage(const std::string& erzeuger) {
  return "<ABGASANLAGE FORMAT=1 ERZEUGER=\"" + erzeuger +
         "\"><ABSCHNITT BEZ=\"Schornstein\"><ARTIKEL ARTNR=\"DV- 100 0500 0150 00\" ANZAHL=2 PREIS=10.5>"
         "</ABSCHNITT></ABGASANLAGE>";
}

struct DateiFall {
  const char* name;
  bool las;            // the air-flue command
  const char* datei;   // file name in the test folder
  std::string inhalt;  // "" : the file is not written
  Uebernahme erwartet;
  unsigned meldung;  // number of the expected message, 0 for none
};

class Uebernahmedatei : public VelkProgrammTest, public ::testing::WithParamInterface<DateiFall> {};

// All side effects are derived from the expected result: only Konvertiert may count a conversion,
// mark the document modified and raise Benannt to 1. A refused case must leave all three
// untouched, whatever the reason for the refusal.
TEST_P(Uebernahmedatei, ErgebnisMeldungUndZustand) {
  const DateiFall& f = GetParam();
  const auto daten = dir_ / "daten";
  std::filesystem::create_directories(daten);
  SchreibeDatei(prog_ / "velk_qk.INI", "[Global]\n1stemal=0\nDatPfad=" + daten.string() + "\n");
  ASSERT_TRUE(Starte());
  const std::string datei = (dir_ / f.datei).string();
  // The file is written in code page 1252. An empty inhalt leaves it absent, which is how the two
  // "datei_fehlt" cases reach message 73.
  if (!f.inhalt.empty()) SchreibeDatei(datei, plat::Utf8ToCp1252(f.inhalt));
  // Taken after Starte, so a folder change made by the start itself does not count against the
  // take-over.
  char vorher[4096];
  ASSERT_NE(nullptr, ::getcwd(vorher, sizeof vorher));
  // Set beforehand so that the check for 0 at the end proves the flag was cleared; without this it
  // could pass on a flag that was never set.
  app_->m_bProjektBehalten = 1;

  const Uebernahme u = f.las ? app_->OnDdeLas(datei) : app_->OnDdeZenthor(datei);

  EXPECT_EQ(f.erwartet, u);
  if (f.meldung) {
    // The expected text is loaded by its number, so a new wording of the message does not break
    // the test.
    EXPECT_TRUE(HatMeldung(LoadString(f.meldung))) << LoadString(f.meldung);
  } else {
    // The streamed front() is evaluated only when the expectation fails, that is when the list has
    // an entry.
    EXPECT_TRUE(meldungen_.empty()) << meldungen_.front();
  }
  const bool konvertiert = f.erwartet == Uebernahme::Konvertiert;
  EXPECT_EQ(konvertiert ? 1 : 0, erw_.konvertiert);
  EXPECT_EQ(konvertiert, app_->Dokument().IsModified());
  EXPECT_EQ(konvertiert ? 1u : 0u, Benannt());
  // Every way out restores the working folder and clears the keep-project flag.
  char nachher[4096];
  ASSERT_NE(nullptr, ::getcwd(nachher, sizeof nachher));
  EXPECT_STREQ(vorher, nachher);
  EXPECT_EQ(0, app_->m_bProjektBehalten);
  EXPECT_FALSE(app_->m_bUebernahmeLaeuft);
}

// The plain command accepts "qk" in either case or no extension, and refuses Haus.txt with 57671
// although the same content passes as Haus.qk. A foreign producer gives 30872 instead. The
// air-flue command accepts Haus.txt but wants 4705 in the producer: "Harlen 13384" passes the
// plain command and is refused here. The name of each case becomes part of the test name, so it
// must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Uebernahmedatei,
    ::testing::Values(
        DateiFall{"endung_qk", false, "Haus.qk", Anlage("Harlen 13384 Windows"), Uebernahme::Konvertiert, 0},
        DateiFall{"endung_QK_gross", false, "Haus.QK", Anlage("Harlen 13384 Windows"), Uebernahme::Konvertiert, 0},
        DateiFall{"ohne_endung", false, "Haus", Anlage("Harlen 13384 Windows"), Uebernahme::Konvertiert, 0},
        DateiFall{"endung_txt", false, "Haus.txt", Anlage("Harlen 13384 Windows"), Uebernahme::Verweigert, 57671},
        DateiFall{"erster_tag_nicht_abgasanlage", false, "Haus.qk", "<PROJEKT NUMMER=\"1\"></PROJEKT>",
                  Uebernahme::Verweigert, 57671},
        DateiFall{"endtag_zuerst", false, "Haus.qk", "</ABGASANLAGE>", Uebernahme::Verweigert, 57671},
        DateiFall{"kein_tag", false, "Haus.qk", "nur Text", Uebernahme::Verweigert, 57671},
        DateiFall{"erzeuger_zenthor_gross", false, "Haus.qk", Anlage("ZENTHOR Plus"), Uebernahme::Konvertiert, 0},
        DateiFall{"erzeuger_morcalc_gemischt", false, "Haus.qk", Anlage("MorCalc 7"), Uebernahme::Konvertiert, 0},
        DateiFall{"erzeuger_4705", false, "Haus.qk", Anlage("QKW4705"), Uebernahme::Konvertiert, 0},
        DateiFall{"fremder_erzeuger_ist_luft_abgas", false, "Haus.qk", Anlage("AirPlan 3"), Uebernahme::Verweigert,
                  30872},
        DateiFall{"datei_fehlt", false, "Fehlt.qk", "", Uebernahme::Verweigert, 73},
        DateiFall{"las_4705_ist_berechnung", true, "Haus.txt", Anlage("QKW4705"), Uebernahme::Konvertiert, 0},
        DateiFall{"las_13384_ohne_4705", true, "Haus.qk", Anlage("Harlen 13384"), Uebernahme::Verweigert, 30872},
        DateiFall{"las_4705_klein_ist_nicht_gross", true, "Haus.qk", "<PROJEKT ERZEUGER=\"4705\">",
                  Uebernahme::Verweigert, 30872},
        DateiFall{"las_datei_fehlt", true, "Fehlt.qk", "", Uebernahme::Verweigert, 73}),
    [](const ::testing::TestParamInfo<DateiFall>& i) { return std::string(i.param.name); });

// The table only compares the message with its loaded text; this test makes sure that exactly one
// message appears and that it contains the full path.
TEST_F(VelkProgrammTest, DateiNichtLesbarNenntDenNamen) {
  ASSERT_TRUE(Starte());
  const std::string datei = (dir_ / "Weg.qk").string();
  EXPECT_EQ(Uebernahme::Verweigert, app_->OnDdeZenthor(datei));
  ASSERT_EQ(1u, meldungen_.size());
  EXPECT_NE(std::string::npos, meldungen_[0].find(datei));
}

TEST_F(VelkProgrammTest, KeinPartnerUndKeineDateiTutNichts) {
  ASSERT_TRUE(Starte());
  EXPECT_EQ(Uebernahme::Nichts, app_->OnDdeZenthor());
  EXPECT_EQ(0, erw_.optionen);
  EXPECT_TRUE(meldungen_.empty());
}

TEST_F(VelkProgrammTest, AbgebrocheneOptionenKonvertierenNichts) {
  ASSERT_TRUE(Starte());
  // With 2 as the result of the options step the take-over ends as Abgebrochen: the options were
  // asked for once, but no conversion follows and no message is shown.
  erw_.ergebnis = 2;
  const auto datei = dir_ / "Haus.qk";
  SchreibeDatei(datei, Anlage("Harlen 13384"));
  EXPECT_EQ(Uebernahme::Abgebrochen, app_->OnDdeZenthor(datei.string()));
  EXPECT_EQ(1, erw_.optionen);
  EXPECT_EQ(0, erw_.konvertiert);
  EXPECT_EQ(0u, Benannt());
  EXPECT_FALSE(app_->Dokument().IsModified());
  EXPECT_TRUE(meldungen_.empty());
}

// The first conversion leaves the tender modified. The flag is therefore cleared before the text
// is pushed, since a modified tender would be refused and keinHinweis would keep the 1 from the
// file.
TEST_F(VelkProgrammTest, KesselhinweisDerEinstellungGiltFuerDieDatei) {
  SchreibeDatei(prog_ / "velk_qk.INI", "[Global]\n1stemal=0\n[KESSELANSCHLUSS]\nKeinhinweis=1\n");
  ASSERT_TRUE(Starte());
  const auto datei = dir_ / "Haus.qk";
  SchreibeDatei(datei, Anlage("Harlen 13384"));
  ASSERT_EQ(Uebernahme::Konvertiert, app_->OnDdeZenthor(datei.string()));
  EXPECT_EQ(1, erw_.keinHinweis);
  // A text pushed on the topic gets a converter of its own with the value left at 0.
  app_->Dokument().SetModifiedFlag(false);
  std::string text = Anlage("Harlen 13384");
  app_->m_ZenthData.CallExchange(text, 1);
  EXPECT_EQ(0, erw_.keinHinweis);
}

// A text without content is still counted in m_nBeantwortet, but it ends with message 57672 before
// the options are asked for.
TEST_F(VelkProgrammTest, LeereAnlageUeberDdeGibtMeldung) {
  ASSERT_TRUE(Starte());
  std::string text = "<ABGASANLAGE FORMAT=0></ABGASANLAGE>";
  app_->m_ZenthData.CallExchange(text, 1);
  EXPECT_EQ(1, app_->m_nBeantwortet);
  EXPECT_TRUE(HatMeldung(LoadString(57672)));
  EXPECT_EQ(0, erw_.optionen);
  EXPECT_EQ(0u, Benannt());
}

// A file that starts with PROJEKT is refused with 57671 in the table above; the same first tag
// arriving on the topic is converted, even though its closing tag is absent here.
TEST_F(VelkProgrammTest, UeberDdeWirdAuchEinAndererErsterTagKonvertiert) {
  ASSERT_TRUE(Starte());
  std::string text = "<PROJEKT NUMMER=\"7\"><ABSCHNITT BEZ=\"X\"></ABSCHNITT>";
  app_->m_ZenthData.CallExchange(text, 1);
  EXPECT_EQ(1, erw_.konvertiert);
  EXPECT_EQ(1u, Benannt());
}

// The first take-over itself creates the modified state that blocks the second. The file command
// reports this by its return value and message 30870, the pushed text by throwing CDDEerrData;
// both counters stay at 1.
TEST_F(VelkProgrammTest, GeaendertesAngebotWirdOhneFensterNichtErsetzt) {
  ASSERT_TRUE(Starte());
  const auto datei = dir_ / "Haus.qk";
  SchreibeDatei(datei, Anlage("Harlen 13384"));
  ASSERT_EQ(Uebernahme::Konvertiert, app_->OnDdeZenthor(datei.string()));
  ASSERT_TRUE(app_->Dokument().IsModified());
  EXPECT_EQ(Uebernahme::Verweigert, app_->OnDdeZenthor(datei.string()));
  EXPECT_TRUE(HatMeldung(LoadString(30870)));
  // A pushed text is refused the same way, and the open tender stays as it was.
  std::string text = Anlage("Harlen 13384");
  EXPECT_THROW(app_->m_ZenthData.CallExchange(text, 1), CDDEerrData);
  EXPECT_EQ(1, erw_.konvertiert);
  EXPECT_EQ(1u, Benannt());
}

// The same call is made twice with only the flag changed: with 1 the number "P-1" survives the new
// tender, with 0 it is emptied.
TEST_F(VelkProgrammTest, ProjektBleibtNurMitBehaltenMerker) {
  ASSERT_TRUE(Starte());
  app_->Dokument().Projekt.ProjektNr.m_strWert = "P-1";
  app_->m_bProjektBehalten = 1;
  ASSERT_TRUE(app_->NeuesAngebot());
  EXPECT_EQ("P-1", app_->Dokument().Projekt.ProjektNr.m_strWert);
  app_->m_bProjektBehalten = 0;
  ASSERT_TRUE(app_->NeuesAngebot());
  EXPECT_EQ("", app_->Dokument().Projekt.ProjektNr.m_strWert);
}

TEST_F(VelkProgrammTest, OhneErweiterungWirdNichtsKonvertiert) {
  // Replaces the program object and calls InitInstance directly instead of Starte, so no extension
  // is connected and even a valid file is refused with 30871.
  app_ = std::make_unique<CVelkProgramm>();
  ASSERT_TRUE(app_->InitInstance({}));
  const auto datei = dir_ / "Haus.qk";
  SchreibeDatei(datei, Anlage("Harlen 13384"));
  EXPECT_EQ(Uebernahme::Verweigert, app_->OnDdeZenthor(datei.string()));
  EXPECT_TRUE(HatMeldung(LoadString(30871)));
}

}  // namespace
}  // namespace velktest
