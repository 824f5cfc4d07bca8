// Crash-recovery copies: one per process, left-behind copies offered, a failed write told once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "document/calc_document.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"

namespace fs = std::filesystem;

namespace {

class CrashKopie : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("crash-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::replace);
    plat::SetProfileFile((dir_ / "none.ini").string());
    plat::FlushProfileCache();
    plat::SetPrivateTempFolder(dir_.string());
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The number of a process that has ended.
  static pid_t BeendeterProzess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
  }
  std::string Kopie(pid_t pid) const { return (dir_ / ("ZntTempCalc." + std::to_string(pid) + ".$$$")).string(); }
  fs::path dir_;
};

TEST_F(CrashKopie, JederProzessHatSeineEigeneKopie) {
  // Another process (still running: our parent) has its copy; ours is written beside it.
  const std::string fremd = Kopie(::getppid());
  std::ofstream(fremd) << "fremd";
  CZenthorDoc d;
  d.m_Bemerkung.m_strWert = "eigen";
  d.SchreibeCrashKopie();
  EXPECT_NE(fremd, CZenthorDoc::CrashPfad());
  EXPECT_TRUE(fs::exists(CZenthorDoc::CrashPfad()));
  // Neither is offered as left behind: both processes still run.
  EXPECT_TRUE(CZenthorDoc::ZurueckgelasseneCrashKopien().empty());
  CZenthorDoc::LoescheCrashKopie();
  EXPECT_FALSE(fs::exists(CZenthorDoc::CrashPfad()));
  std::ifstream f(fremd);
  std::string inhalt;
  f >> inhalt;
  EXPECT_EQ("fremd", inhalt);
}

TEST_F(CrashKopie, ZurueckgelasseneKopienWerdenAngebotenUndUebernommen) {
  // The copy of a process that ended, a copy under the plain name without a process id, and files
  // that only look alike.
  CZenthorDoc d;
  d.m_Bemerkung.m_strWert = "gerettet";
  d.SchreibeCrashKopie();
  const std::string verwaist = Kopie(BeendeterProzess());
  fs::rename(CZenthorDoc::CrashPfad(), verwaist);
  std::ofstream((dir_ / CZenthorDoc::CRASH_DATEI).string()) << "alt";
  fs::last_write_time(dir_ / CZenthorDoc::CRASH_DATEI, fs::last_write_time(verwaist) - std::chrono::hours(1));
  std::ofstream((dir_ / "ZntTempCalc.x1.$$$").string()) << "kein";
  std::ofstream((dir_ / "ZntTempCalc.1.$$$.tmp").string()) << "kein";

  const std::vector<std::string> kopien = CZenthorDoc::ZurueckgelasseneCrashKopien();
  ASSERT_EQ(2u, kopien.size());
  EXPECT_EQ(verwaist, kopien[0]);  // newest first
  EXPECT_EQ((dir_ / CZenthorDoc::CRASH_DATEI).string(), kopien[1]);

  CZenthorDoc e(CZenthorDoc::Art::Kopie);
  std::string fehler;
  ASSERT_TRUE(e.UebernimmCrashKopie(verwaist, &fehler)) << fehler;
  EXPECT_EQ("gerettet", e.m_Bemerkung.m_strWert);
  EXPECT_FALSE(fs::exists(verwaist));  // now this process's own copy
  EXPECT_TRUE(fs::exists(CZenthorDoc::CrashPfad()));
  CZenthorDoc::LoescheCrashKopie();
}

TEST_F(CrashKopie, FehlgeschlagenesSchreibenWirdEinmalGemeldet) {
  std::vector<std::string> meldungen;
  MessageBoxHandler alt = SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned type) {
    meldungen.push_back(text);
    return DefaultMessageBoxAnswer(type);
  });
  // A folder where the copy must go makes every write fail.
  fs::create_directory(CZenthorDoc::CrashPfad() + ".tmp");
  fs::create_directory(CZenthorDoc::CrashPfad() + ".tmp/x");
  CZenthorDoc d;
  for (int i = 0; i < 3; ++i) {
    d.m_bBerechnet = 0;
    d.OnBerechnung();
  }
  SetMessageBoxHandler(std::move(alt));
  int crashMeldungen = 0;
  for (const std::string& m : meldungen)
    if (m.find("Sicherungskopie") != std::string::npos) ++crashMeldungen;
  EXPECT_EQ(1, crashMeldungen);
}

}  // namespace
