// The windowed program as a process of its own, under the test's display: started with the
// sample on its command line it opens its window without asking anything, and a second process
// asking over DDE gets the sample's installation text, served by the program's event loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/process/process.h"
#include "tests/app/app_test_support.h"
#include "tests/support/gui/gui_test.h"

namespace {

namespace fs = std::filesystem;

using ProgrammMitFenster = apptest::ProgramFolderTest;

TEST_F(ProgrammMitFenster, OpensTheDocumentAndAnswersDdeFromItsEventLoop) {
  ASSERT_NE(nullptr, std::getenv("DISPLAY")) << "GUI tests run under xvfb-run";
  apptest::KopiereBeispiel(prog_);
  fs::copy_file(QK_PROGRAM, prog_ + "/qk13384");
  fs::copy_file(QK_PROGRAM_WINDOWS, prog_ + "/" + fs::path(QK_PROGRAM_WINDOWS).filename().string());
  plat::Process programm;
  ASSERT_TRUE(programm.Start({prog_ + "/qk13384", prog_ + "/Beispiel.JX1"}));

  const std::string antwort = folder_.Path() + "/antwort.txt";
  std::string text;
  // The program needs a moment to register its service; the request is repeated until it
  // answers or the deadline passes.
  const bool beantwortet = guitest::WarteBis(
      [&] {
        if (!programm.Running()) return true;
        plat::Process frage;
        if (!frage.Start({QK_APP_PEER, "request", antwort}) || !frage.Wait(10000)) return false;
        text = apptest::ReadAll(antwort);
        return frage.Exited() && frage.ExitCode() == 0 && !text.empty();
      },
      std::chrono::seconds(30));
  const bool laeuft = programm.Running();
  programm.Terminate();
  programm.Wait(5000);
  ASSERT_TRUE(laeuft) << "the program ended by itself";
  ASSERT_TRUE(beantwortet);
  EXPECT_EQ(0u, text.rfind("<ABGASANLAGE", 0)) << text;
  EXPECT_EQ(std::string::npos, text.find("FORMAT=0")) << "the sample's text, not the empty answer: " << text;
}

}  // namespace
