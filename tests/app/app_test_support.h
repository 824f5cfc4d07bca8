// Fixtures of the application tests: a private program folder with settings that point at the
// build's sample tables, a private DDE folder (so no other test process of the machine answers),
// and a recorder for message boxes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/helpers.h"
#include "foundation/ui_hooks.h"
#include "platform/dde/dde.h"
#include "platform/process/process.h"
#include "platform/profile/profile.h"

namespace apptest {

inline std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

inline void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// One run of the program as a separate process: exit status and what it wrote.
struct Lauf {
  int status = -1;
  std::string aus;
  std::string fehler;
};

// Runs the program copied into the program folder `prog` (so that it takes that folder's
// settings), with its output collected in files beside that folder; `umgebung` holds further
// environment settings ("NAME=value") of the run.
inline Lauf StarteProgramm(const std::string& prog, const std::vector<std::string>& args, int wartezeitMs = 30000,
                           const std::vector<std::string>& umgebung = {}) {
  const std::string exe = prog + "/qk13384";
  if (!std::filesystem::exists(exe)) std::filesystem::copy_file(QK_PROGRAM, exe);
  // The output goes beside the program folder, which a test may have made read-only.
  const std::string aus = prog + "/../qk-out.txt", fehlerAus = prog + "/../qk-err.txt";
  std::vector<std::string> argv{"/bin/sh", "-c", "\"$0\" \"$@\" >\"" + aus + "\" 2>\"" + fehlerAus + "\"",
                                "/usr/bin/env"};
  argv.insert(argv.end(), umgebung.begin(), umgebung.end());
  argv.push_back(exe);
  argv.insert(argv.end(), args.begin(), args.end());
  Lauf l;
  std::string fehler;
  l.status = plat::RunProgram(argv, {}, wartezeitMs, &fehler);
  l.aus = ReadAll(aus);
  l.fehler = ReadAll(fehlerAus) + fehler;
  return l;
}

// The bundled sample in a program folder: the report forms of the build, and the sample document
// made and calculated by the build's tool from the request in samples/.
inline void KopiereBeispiel(const std::string& prog) {
  for (const auto& e : std::filesystem::directory_iterator(QK_PROGRAM_DIR)) {
    const std::string name = e.path().filename().string();
    const std::string endung = name.size() > 4 ? name.substr(name.size() - 4) : "";
    if (e.is_regular_file() && (endung == ".LST" || endung == ".lst" || endung == ".rtf"))
      std::filesystem::copy_file(e.path(), prog + "/" + name, std::filesystem::copy_options::overwrite_existing);
  }
  std::string fehler;
  const int rc =
      plat::RunProgram({QK_MKSAMPLE, "--prog", prog, "--request",
                        std::string(QK_SOURCE_DIR) + "/samples/Beispiel.anfrage", "--out", prog + "/Beispiel.JX1"},
                       {}, 30000, &fehler);
  ASSERT_EQ(0, rc) << "the sample request no longer builds a calculated installation " << fehler;
}

class TempFolder {
 public:
  TempFolder() {
    const char* base = std::getenv("QK_TEST_TMP");
    std::filesystem::create_directories(base ? base : "/tmp");
    std::string tmpl = std::string(base ? base : "/tmp") + "/app-XXXXXX";
    path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Settings of a program folder whose tables are the build's sample tables; the terms of the
// heat-generator database are accepted and its data-stand reminder is off.
inline std::string SettingsText(const std::string& extra = {}) {
  const std::string daten = std::string(QK_PROGRAM_DIR) + "/daten";
  return "[Datenbank]\nPfad=" + daten + "\nPfad_B=" + daten + "\nPfad_M=" + daten + "\nPfad_H=" + daten +
         "\nPfad_P=" + daten + "\nPfad_A=" + daten + "\nPfad_W=" + daten +
         "/wdb\nWDBNeu=0\nAnzeige_W=1\n[WRZ]\nHaftung=1\n[Global]\nWithDBPfad=1\n"
         "ZarvKunde=0\nWDBPreOpen=1\nRSVariante=1\nDinKorrektur=1\nEN13384A3=0\nRingSpalt=1\nUndoSize=0\n"
         "MaxDistance=.3\n1stemal=0\n[MUENDUNG]\nInfoMuendung=1\n[INNENTAB]\nDatName=" +
         std::string(QK_PROGRAM_DIR) + "/INNENTAB\n[Sauger]\nLand=D\n" + extra;
}

// The process works in a fresh program folder (settings, temporary folder and DDE folder of its
// own) for the time of one test.
class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prog_ = folder_.Path() + "/prog";
    std::filesystem::create_directories(prog_ + "/tmp");
    std::filesystem::create_directories(folder_.Path() + "/dde");
    ::chmod((folder_.Path() + "/dde").c_str(), 0700);
    ::chmod((prog_ + "/tmp").c_str(), 0700);
    ::setenv(plat::dde::kFolderEnvironmentVariable, (folder_.Path() + "/dde").c_str(), 1);
    plat::dde::SetSocketFolder("");
    plat::SetProgramFolder(prog_);
    plat::SetPrivateTempFolder(prog_ + "/tmp");
    WriteAll(prog_ + "/qk13384.INI", SettingsText());
    plat::SetProfileFile(prog_ + "/qk13384.INI");
    plat::FlushProfileCache();
    ResetDataPathCache();
    previous_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned type) {
      messages_.push_back(text);
      return DefaultMessageBoxAnswer(type);
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(previous_);
    ::unsetenv(plat::dde::kFolderEnvironmentVariable);
    plat::dde::SetSocketFolder("");
    plat::FlushProfileCache();
    ResetDataPathCache();
  }

  bool SawMessage(const std::string& part) const {
    for (const auto& m : messages_)
      if (m.find(part) != std::string::npos) return true;
    return false;
  }

  TempFolder folder_;
  std::string prog_;
  std::vector<std::string> messages_;
  MessageBoxHandler previous_;
};

}  // namespace apptest
