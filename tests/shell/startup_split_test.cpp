// Which starts take the path without windows. The program is run as a process of its own with a
// display that does not exist: a start that initialised the toolkit would fail on it, so a job that
// finishes proves that it never touched the toolkit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/app_test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKeinDisplay = "DISPLAY=:97.0";  // no X server answers there

class StartOhneFenster : public apptest::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    apptest::KopiereBeispiel(prog_);
  }
};

TEST_F(StartOhneFenster, JobsWithoutAUserNeverTouchTheToolkit) {
  const std::string pdf = folder_.Path() + "/bericht.pdf";
  const std::string anfrage = folder_.Path() + "/anfrage.txt", antwort = folder_.Path() + "/antwort.txt";
  fs::copy_file(std::string(QK_SOURCE_DIR) + "/samples/Beispiel.anfrage", anfrage);
  auto anfrageGroesse = fs::file_size(anfrage);
  struct Fall {
    const char* name;
    std::vector<std::string> args;
    std::function<bool()> gelaufen;  // what the job leaves when it ran
  };
  const Fall faelle[] = {
      {"print", {"<PRINT PROJEKT=\"Beispiel\" DATEI=\"" + pdf + "\" FORMAT=\"PDF\">"}, [&] { return fs::exists(pdf); }},
      // The partner run appends its result lines to the request, or writes its warnings.
      {"partner",
       {"<QERMAND IN=\"" + anfrage + "\" OUT=\"" + antwort + "\">"},
       [&] { return fs::exists(antwort) || fs::file_size(anfrage) > anfrageGroesse; }},
  };
  // With a display nobody can open, and without any display.
  for (const std::vector<std::string>& umgebung :
       {std::vector<std::string>{kKeinDisplay}, std::vector<std::string>{"-u", "DISPLAY"}}) {
    for (const Fall& f : faelle) {
      std::error_code ec;
      fs::remove(pdf, ec);
      const apptest::Lauf l = apptest::StarteProgramm(prog_, f.args, 60000, umgebung);
      EXPECT_TRUE(f.gelaufen()) << f.name << ": " << l.fehler;
      EXPECT_EQ(std::string::npos, l.fehler.find("GTK")) << f.name << ": " << l.fehler;
      EXPECT_EQ(std::string::npos, l.fehler.find("display")) << f.name << ": " << l.fehler;
      if (std::string(f.name) == "print") {
        EXPECT_EQ(0, l.status) << l.fehler;
      }
    }
  }
}

TEST_F(StartOhneFenster, WithoutADisplayADocumentHasItsResultsPrinted) {
  const apptest::Lauf l = apptest::StarteProgramm(prog_, {prog_ + "/Beispiel.JX1"}, 60000, {"-u", "DISPLAY"});
  EXPECT_EQ(0, l.status) << l.fehler;
  EXPECT_NE(std::string::npos, l.aus.find("Dokument:")) << l.aus;
}

TEST_F(StartOhneFenster, WithADisplayAUserStartOpensTheToolkit) {
  // The display cannot be opened, so the windowed start fails at once, without a user's job having
  // run headless instead.
  const apptest::Lauf l = apptest::StarteProgramm(prog_, {prog_ + "/Beispiel.JX1"}, 60000, {kKeinDisplay});
  EXPECT_NE(0, l.status);
  EXPECT_EQ(std::string::npos, l.aus.find("Dokument:")) << l.aus;
}

}  // namespace
