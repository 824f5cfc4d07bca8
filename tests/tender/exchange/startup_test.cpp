// The start-up of the tender program: the settings it reads, the first start, the district
// library, and the commands the modes of the command line post.
#include <filesystem>
#include <string>

#include "exchange_test_support.h"
#include "foundation/strings.h"

namespace velktest {
namespace {

TEST_F(VelkProgrammTest, EinstellungenDesStarts) {
  // The file must exist before Starte, because the settings are read during the start. Kopfdruck=5
  // and Laengendruck=7 are there to tell the two kinds of setting apart: the first is a number and
  // stays 5, the second is a flag and becomes 1.
  SchreibeDatei(prog_ / "velk_qk.INI",
                "[Global]\n1stemal=0\nBedienung=2\nSprachKZ=PL\n[SYSTEMS]\nBENUTZER=AllSystems\n"
                "[intl]\nsDecimal=,\n[KESSELANSCHLUSS]\nKeinhinweis=1\n[QUARTALZUSCHLAG]\nPrintNextQuartal=1\n"
                "[LUL]\nKopfdruck=5\nLaengendruck=7\nKurzauftragsbestaetigun=3\nPrintDEM=0\n");
  ASSERT_TRUE(Starte());
  EXPECT_EQ(2, app_->m_nBedienung);
  EXPECT_EQ("PL", app_->m_strSprachKZ);
  EXPECT_TRUE(app_->m_bAlleSysteme);
  EXPECT_EQ(",", app_->m_strDezimal);
  EXPECT_EQ(1, app_->m_nKeinHinweis);
  EXPECT_EQ(1, app_->Dokument().PrintNextQuartal);
  EXPECT_EQ(LoadString(16), app_->m_strWaehrung1);
  EXPECT_EQ("", app_->m_strWaehrung2);
  // A number keeps its value; a flag becomes 1 for anything other than 0.
  EXPECT_EQ(5, app_->m_Druck["Kopfdruck"]);
  // Print settings are held twice, in the program's m_Druck and in the document, and both must
  // carry the converted value.
  EXPECT_EQ(5, app_->Dokument().Kopfdruck);
  EXPECT_EQ(1, app_->m_Druck["Laengendruck"]);
  EXPECT_EQ(1, app_->Dokument().Kurzauftragsbestaetigun);
  EXPECT_EQ(0, app_->Dokument().PrintDEM);
  EXPECT_EQ(1, app_->m_Druck["BESTELLUNG_MIT_PREISEN"]);  // default
  EXPECT_EQ(1, erw_.setPointers);
  // Copying settings into the new document must not count as an edit by the user.
  EXPECT_FALSE(app_->Dokument().IsModified());
}

TEST_F(VelkProgrammTest, AnwenderdatenUndErsterStart) {
  // The section is present but has no "1stemal" key, which makes this a first start.
  SchreibeDatei(prog_ / "velk_qk.INI", "[Global]\n");
  SchreibeDatei(prog_ / "Anwender.dat",
                "[Anwender]\nName1=Ofenbau Lindqvist\nPLZOrt=79100 Lenzau\nHandy=0170 1\n"
                "FAX=01234567890123456789012345678901234567890123456789012345\n");
  ASSERT_TRUE(Starte());
  // Each entry has a fixed index that does not depend on its place in the file: Handy comes before
  // FAX there, yet lands at 8 while FAX lands at 5.
  EXPECT_EQ("Ofenbau Lindqvist", app_->m_Anwender[0]);
  EXPECT_EQ("79100 Lenzau", app_->m_Anwender[3]);
  EXPECT_EQ("0170 1", app_->m_Anwender[8]);
  // The number in the file has 56 characters; only the first 49 are kept.
  EXPECT_EQ(49u, app_->m_Anwender[5].size());
  // Without windows the user-data dialog cannot be shown: the first-start mark stays.
  plat::FlushProfileCache();
  // Reading with default 1 gives 1 for a missing key as well as for a stored 1. The second read,
  // with an empty default, shows that the key is really absent.
  EXPECT_EQ(1, plat::GetPrivateProfileInt("Global", "1stemal", 1, (prog_ / "velk_qk.INI").string()));
  EXPECT_EQ("", plat::GetPrivateProfileString("Global", "1stemal", "", (prog_ / "velk_qk.INI").string()));
}

// kehrIni is the complete content of the file, and meldung tells whether the start must report
// text 10260.
struct KehrFall {
  // Becomes part of the test's name, so it must be unique within the suite and may hold only
  // letters, digits and underscores.
  const char* name;
  const char* kehrIni;
  bool meldung;
};

class Kehrbezirk : public VelkProgrammTest, public ::testing::WithParamInterface<KehrFall> {};

TEST_P(Kehrbezirk, NurEinfacheNamenAusDemProgrammordner) {
  SchreibeDatei(prog_ / "velkdaten" / "kehr.ini", GetParam().kehrIni);
  // A library planted beside the shared settings file must never be loaded.
  SchreibeDatei(prog_ / "velkdaten" / "Kehr.so", "kein Programm");
  // A library that is refused or missing does not stop the program: the start succeeds and the
  // feature stays off.
  ASSERT_TRUE(Starte());
  EXPECT_EQ(0, app_->m_nKehrSW);
  EXPECT_EQ(GetParam().meldung, HatMeldung(LoadString(10260)));
}

// Only the row "aus" stays silent, since the feature is not asked for there. The other four switch
// it on and must report: a plain name with no such library in the program folder, a relative path,
// an absolute path and no name at all.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Kehrbezirk,
    ::testing::Values(KehrFall{"aus", "[Kehrbezirk]\nKehrSW=0\nKehrSW_DLL=Kehr.dll\n", false},
                      KehrFall{"fehlt", "[Kehrbezirk]\nKehrSW=1\nKehrSW_DLL=Kehr.dll\n", true},
                      KehrFall{"pfad", "[Kehrbezirk]\nKehrSW=1\nKehrSW_DLL=../velkdaten/Kehr.so\n", true},
                      KehrFall{"absolut", "[Kehrbezirk]\nKehrSW=1\nKehrSW_DLL=/tmp/Kehr.so\n", true},
                      KehrFall{"leer", "[Kehrbezirk]\nKehrSW=1\n", true}),
    [](const ::testing::TestParamInfo<KehrFall>& i) { return std::string(i.param.name); });

struct ModusFall {
  const char* name;
  std::vector<std::string> args;
  // The expected queue is compared as a whole, so an extra command or another order fails too.
  std::deque<int> gepostet;
};

class Modi : public VelkProgrammTest, public ::testing::WithParamInterface<ModusFall> {};

TEST_P(Modi, GepostetNachDemStart) {
  ASSERT_TRUE(Starte(GetParam().args));
  EXPECT_EQ(GetParam().gepostet, app_->Auftraege());
}

// Mode words count only as whole arguments: "QKAUTO" and a path containing AUTO and LAS post
// nothing. After LAS or CAD, a following AUTO adds no command, so {"LAS", "AUTO"} posts ID_DDE_LAS
// alone.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Modi,
    ::testing::Values(ModusFall{"ohne", {}, {}}, ModusFall{"auto", {"AUTO"}, {velk::ID_DDE_ZENTHOR}},
                      ModusFall{"las", {"LAS", "AUTO"}, {velk::ID_DDE_LAS}}, ModusFall{"cad_auto", {"CAD", "AUTO"}, {}},
                      ModusFall{"zarvweb", {"<ZARVWEB PROJEKTID=\"9\">"}, {}}, ModusFall{"qkauto", {"QKAUTO"}, {}},
                      ModusFall{"pfad_mit_auto", {"/daten/AUTO/LAS.velk"}, {}}),
    [](const ::testing::TestParamInfo<ModusFall>& i) { return std::string(i.param.name); });

// The program installs the automatic GAEB export at its start: a save writes the GAEB file beside
// the tender when [GAEB] "AutoSave" asks for one.
TEST_F(VelkProgrammTest, SpeichernSchreibtDieGaebDateiDerEinstellung) {
  struct Fall {
    const char* autoSave;
    bool gaeb;
  };
  for (const Fall f : {Fall{"11", true}, Fall{"0", false}}) {
    SCOPED_TRACE(f.autoSave);
    SchreibeDatei(prog_ / "velk_qk.INI", std::string("[Global]\n1stemal=0\n[GAEB]\nAutoSave=") + f.autoSave + "\n");
    // Both passes rewrite the same settings file, so the profile cache is flushed before the next
    // start reads it.
    plat::FlushProfileCache();
    ASSERT_TRUE(Starte());
    // A folder for each pass keeps the file written with "11" from being found in the pass with
    // "0".
    const auto ordner = dir_ / (std::string("AutoSave") + f.autoSave);
    std::filesystem::create_directories(ordner);
    ASSERT_TRUE(app_->Dokument().OnSaveDocument((ordner / "Anlage.velk").string()));
    // The export takes the tender's base name, so Anlage.velk gives Anlage.d81.
    EXPECT_EQ(f.gaeb, std::filesystem::exists(ordner / "Anlage.d81"));
    // The program object of this pass must be gone before the next one is started.
    app_.reset();
  }
}

TEST_F(VelkProgrammTest, AngebotsdateiMitLeerzeichenWirdGeoeffnet) {
  ASSERT_TRUE(Starte());
  const auto pfad = dir_ / "Mein Angebot.velk";
  ASSERT_TRUE(app_->Dokument().OnSaveDocument(pfad.string()));
  app_.reset();
  // Messages of the first start are dropped so that they cannot satisfy the check at the end.
  meldungen_.clear();
  const std::string teil1 = (dir_ / "Mein").string();
  // The path arrives split at its blank, as an unquoted command line would deliver it. The start
  // has to join "Mein" and "Angebot.velk" again to find the file saved above.
  ASSERT_TRUE(Starte({teil1, "Angebot.velk"}));
  EXPECT_TRUE(app_->m_bGeoeffnet);
  EXPECT_EQ(pfad.string(), app_->Dokument().GetPathName());
  app_.reset();
  // A missing file is reported, but the program still starts, with no tender opened.
  ASSERT_TRUE(Starte({(dir_ / "Fehlt.velk").string()}));
  EXPECT_FALSE(app_->m_bGeoeffnet);
  EXPECT_TRUE(HatMeldung("Die angegebene Datei"));
}

}  // namespace
}  // namespace velktest
