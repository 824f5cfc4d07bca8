// Every test program runs inside a temporary folder of its own: before the first test it makes
// `<base>/qk-test-<program>-<pid>` (base: QK_TEST_TMP when set, else the system's temporary folder)
// and points TMPDIR there, so that each test's own folder, and the program's private temporary
// folder, lie inside it. After the last test the folder must be empty again, since every test
// removes what it made; anything left is named in a failure and then removed, so a test run never
// leaves anything behind in the system's temporary folder.
//
// Linked into every test program by qk_test().
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

std::string ProgramName() {
  std::ifstream comm("/proc/self/comm");
  std::string name;
  std::getline(comm, name);
  return name.empty() ? std::string("tests") : name;
}

class TempRoot : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* base = std::getenv("QK_TEST_TMP");
    std::error_code ec;
    const fs::path root = base && base[0] == '/' ? fs::path(base) : fs::temp_directory_path(ec);
    dir_ = root / ("qk-test-" + ProgramName() + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_, ec);
    fs::create_directories(dir_, ec);
    ASSERT_FALSE(ec) << "cannot make the test folder " << dir_ << ": " << ec.message();
    const char* old = std::getenv("TMPDIR");
    if (old) oldTmp_ = old, hadTmp_ = true;
    ::setenv("TMPDIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::string left;
    // The program's own private temporary folder ("qk13384-<uid>", made on first use when no test
    // named one) belongs to the program, not to a test, and is kept by it between runs.
    const std::string eigenerOrdner = "qk13384-" + std::to_string(::geteuid());
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().filename() != eigenerOrdner) left += "\n  " + it->path().filename().string();
    }
    EXPECT_TRUE(left.empty()) << "tests left these behind in their temporary folder:" << left;
    fs::remove_all(dir_, ec);
    if (hadTmp_)
      ::setenv("TMPDIR", oldTmp_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

 private:
  fs::path dir_;
  std::string oldTmp_;
  bool hadTmp_ = false;
};

const auto* const g_tempRoot = ::testing::AddGlobalTestEnvironment(new TempRoot);

}  // namespace
