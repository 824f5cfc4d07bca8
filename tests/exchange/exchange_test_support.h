// Shared fixtures of the exchange tests: a private folder with its own settings file and program
// folder, golden-file comparison and a small installation built through the document.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "document/calc_document.h"
#include "exchange/exchange_modes.h"
#include "foundation/database.h"
#include "foundation/tab_heat_generators.h"
#include "platform/profile/profile.h"

namespace exchange_support {

// Binary mode keeps line-end bytes as they are, so comparisons are byte for byte. A file that
// cannot be opened gives an empty string, because the stream iterator is at its end from the
// start.
inline std::string LiesDatei(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Replaces an existing file. The temporary stream is destroyed at the end of the statement, so the
// content is flushed and closed before a caller reads the file back or hands its path on.
inline void SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

// Compares `ist` with the golden file tests/data/exchange/<name>; QK_UPDATE_GOLDEN=1 rewrites it.
inline void VergleicheGolden(const std::string& name, const std::string& ist) {
  const std::string pfad = std::string(QK_TEST_DATA) + "/exchange/" + name;
  // Update mode writes and returns before any comparison, so a run with it says nothing about
  // whether the output was right. Values other than exactly "1" compare as usual.
  if (const char* u = std::getenv("QK_UPDATE_GOLDEN"); u != nullptr && std::string(u) == "1") {
    SchreibeDatei(pfad, ist);
    return;
  }
  // A failed ASSERT leaves just this helper, and the calling test carries on. The check comes
  // first because LiesDatei would turn a missing file into an empty string and show a misleading
  // difference.
  ASSERT_TRUE(std::filesystem::exists(pfad)) << "golden file missing: " << pfad;
  EXPECT_EQ(LiesDatei(pfad), ist) << "differs from " << pfad;
}

// A test folder with its own settings file; the program folder points at the test libraries.
class Umgebung : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite name, test name and process id together keep tests that run at the same time in
    // separate processes out of each other's folder. A leftover folder of the same name is cleared
    // below.
    dir_ = std::filesystem::temp_directory_path() /
           ("exchange_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Both old values have to be read before the setters below replace them; TearDown puts them
    // back for the next test in the process.
    altesProfil_ = plat::GetProfileFile();
    altesProgramm_ = plat::ProgramFolder();
    plat::SetProfileFile(Pfad("qk13384.INI"));
    plat::FlushProfileCache();
    plat::SetProgramFolder(QK_TESTLIB_DIR);
    // The modes and hooks are shared by the whole process, so each test starts from default modes
    // and default hooks, and then installs its recorders.
    AustauschModus() = CAustauschModus();
    SetzeAustauschHooksZurueck();
    // The hooks capture this fixture by pointer. TearDown resets them, since a call after the
    // fixture is gone would write into a dead object.
    AustauschHooks().meldung = [this](const std::string& t) { meldungen_ += t + "\n"; };
    AustauschHooks().beenden = [this] { ++beendet_; };
    // Records the command line instead of starting a process, and answers with startErfolg_, which
    // a test can set to false to play a failed start.
    AustauschHooks().starteUndWarte = [this](const std::vector<std::string>& argv, const std::string&, std::string*) {
      gestartet_.push_back(argv);
      return startErfolg_;
    };
  }
  // The modes are ended first, while the mode data and program folder of the test still apply;
  // after that the global state is put back and the folder deleted.
  void TearDown() override {
    BeendeAustauschModi();
    SetzeAustauschHooksZurueck();
    AustauschModus() = CAustauschModus();
    plat::SetProgramFolder(altesProgramm_);
    plat::SetProfileFile(altesProfil_);
    plat::FlushProfileCache();
    // The error_code overload keeps a failed deletion from throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // An empty name gives the folder itself with a trailing separator, which the tests use to pass
  // the folder as a setting.
  std::string Pfad(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
  std::string altesProfil_, altesProgramm_;
  std::string meldungen_;
  int beendet_ = 0;
  bool startErfolg_ = true;
  std::vector<std::vector<std::string>> gestartet_;
};

// The sample heat-generator table of the build as the program's table while the object lives.
class BeispielWaermeTabelle {
 public:
  // Members are initialised in declaration order, so the table is already open when its address is
  // put into the global pointer and the former pointer is kept in alt_.
  BeispielWaermeTabelle() : alt_(std::exchange(theDatenbank.m_pWaerme, &tabelle_)) {}
  // Runs before the members are destroyed, so the global pointer no longer refers to the table
  // when it closes.
  ~BeispielWaermeTabelle() { theDatenbank.m_pWaerme = alt_; }
  BeispielWaermeTabelle(const BeispielWaermeTabelle&) = delete;
  BeispielWaermeTabelle& operator=(const BeispielWaermeTabelle&) = delete;
  bool IstOffen() const { return tabelle_.IsOpen(); }

 private:
  // Has to stand before tabelle_, which is built with it and must be destroyed before it.
  plat::dbase::Context ctx_;
  CTabWaerme tabelle_{ctx_, std::string(QK_BINARY_DIR) + "/prog/daten/wdb/WAERMEDB.DBF"};
  CTabWaerme* alt_;
};

// A new single-occupancy document with its module chain built.
inline std::unique_ptr<CZenthorDoc> NeuesDokument() {
  auto doc = std::make_unique<CZenthorDoc>();
  doc->OnNewDocument();
  doc->BuildStructureSingle();
  return doc;
}

// Fills a single occupancy with fixed dimensions, fittings and texts, including texts that carry
// the format's structure characters.
inline void FuelleEinfacheAnlage(CZenthorDoc& doc) {
  CProjekt& p = doc.m_Projekt;
  p.m_Nummer.m_strWert = "P\"17\"";
  p.m_Bearbeiter.m_strWert = "Kühn";
  p.m_Datum.m_strWert = "03.02.2025";
  p.m_EName1.m_strWert = "Müller <Heizung> GmbH";
  p.m_EOrt.m_strWert = "Zell a. H.";
  p.m_EPlz.m_strWert = "77736";
  p.m_EEmail.m_strWert = "info@example.org";
  p.m_SName1.m_strWert = "Haus\tAm Hang";
  p.m_SOrt.m_strWert = "Ort/Teil=2";
  // ASSERT returns from this function, not from the test, so a document without a chimney section
  // is left with its project texts alone.
  ASSERT_GT(doc.m_arrSchorn.GetSize(), 0);
  CSchorn& s = *doc.m_arrSchorn.Get(0);
  s.m_Aufbauhoehe.m_dWert = 10.0;
  s.m_L.m_dWert = 9.5;
  s.m_LS.m_dWert = 0.75;
  s.m_H.m_dWert = 9.25;
  s.m_QForm.m_nWert = 0;
  s.m_Dh.m_dWert = 0.16;
  s.m_s.m_dWert = 0.0125;
  s.m_Zeta.m_Eintrag[0].m_nTyp = 3;
  s.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 2;
  s.m_Zeta.m_Eintrag[0].m_Winkel.m_dWert = 0.0;
  s.m_Zeta.m_Eintrag[1].m_nTyp = 20;
  s.m_Zeta.m_Eintrag[1].m_Anzahl.m_nWert = 1;
  s.m_Zeta.m_Eintrag[2].m_nTyp = 24;
  s.m_Zeta.m_Eintrag[2].m_Anzahl.m_nWert = 1;
  s.m_Zeta.m_Eintrag[2].m_Bezeichnung.m_strWert = "Klappe \"K2\" <alt>";
  s.m_Zeta.m_SchalldBezeichnung.m_strWert = "SD \"50\"/x";
  // The connecting piece is optional here, unlike the chimney section and the heat generator,
  // whose absence fails the test.
  if (doc.m_arrVerb.GetSize() > 0) {
    CVerb& v = *doc.m_arrVerb.Get(0);
    v.m_L.m_dWert = 1.5;
    v.m_LS.m_dWert = 0.0;
    v.m_H.m_dWert = 0.5;
    v.m_QForm.m_nWert = 2;
    v.m_a.m_dWert = 0.12;
    v.m_b.m_dWert = 0.1;
    v.m_s.m_dWert = 0.001;
    v.m_Zeta.m_Eintrag[0].m_nTyp = 1;
    v.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 1;
    v.m_Zeta.m_Eintrag[0].m_Winkel.m_dWert = 87.0;
    v.m_Zeta.m_Eintrag[0].m_Bezeichnung.m_strWert = "Knie 87°";
  }
  ASSERT_GT(doc.m_arrWaerme.GetSize(), 0);
  CWaerme& w = *doc.m_arrWaerme.Get(0);
  w.m_Hersteller.m_strWert = "Nordwerk \"Premium\"";
  w.m_Typ.m_strWert = "NW\n24";
  w.m_Baujahr.m_strWert = "2019";
  w.m_QnVL.m_dWert = 24.0;
  w.m_TwVL.m_dWert = 65.0;
  w.m_Dh.m_dWert = 0.08;
  w.m_Zeta.m_Eintrag[0].m_nTyp = 3;
  w.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 1;
  w.m_Zeta.m_Eintrag[0].m_Winkel.m_dWert = 0.0;
  w.m_Zeta.m_Eintrag[1].m_nTyp = 20;
  w.m_Zeta.m_Eintrag[1].m_Anzahl.m_nWert = 1;
  w.m_Zeta.m_Eintrag[1].m_Bezeichnung.m_strWert = "Revision";
  doc.m_SKopf.m_Muendung.m_AusfuehrungNr.m_nWert = CSKopf::AUFSATZ_REGENHAUBE;
  doc.m_SKopf.m_Muendung.m_Ausfuehrung.m_strWert = "Haube \"H1\"";
}

}  // namespace exchange_support
