// Shared pieces of the report tests: a fresh folder per test (which is also the private temporary
// folder), golden-file comparison with a full line difference, and small file helpers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/report/report.h"

namespace report_test {

// MatchesGolden resolves its names here as well, so a golden update writes into this same data
// folder.
inline std::string DataPath(const std::string& name) { return std::string(QK_TEST_DATA) + "/report/" + name; }
inline std::string FormsPath(const std::string& name) {
  return std::string(QK_SOURCE_DIR) + "/resources/forms/" + name;
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("QK_TEST_TMP");
    // An unset or empty variable falls back to gtest's temporary folder. Trailing slashes are then
    // cut, though a root of "/" keeps its one character.
    std::string root = (base && *base) ? base : ::testing::TempDir();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    std::filesystem::create_directories(root);
    std::string tmpl = root + "/reportXXXXXX";
    // mkdtemp writes the name it picked over the six X in tmpl's own buffer, so tmpl is the real
    // path only after this call and is copied to dir_ then. A failure leaves SetUp, and gtest
    // skips the test body.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    ::chmod(dir_.c_str(), 0700);
    plat::SetPrivateTempFolder(dir_);
    // no test may reach a real print server
    plat::report::SetPrintServer(dir_ + "/no-cups.sock");
  }
  // Print server and hooks are set through free functions and outlive the fixture object, so they
  // are put back for the next test in the same process.
  void TearDown() override {
    plat::report::SetPrintServer("");
    plat::report::SetUiHooks(nullptr);
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string Read(const std::string& path) {
    std::string s;
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which does not
    // compile in a function that returns one.
    EXPECT_TRUE(plat::ReadFile(path, s)) << path;
    return s;
  }
  static void Write(const std::string& path, const std::string& content) {
    ASSERT_TRUE(plat::WriteFileAtomic(path, content)) << path;
  }
  static std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // Matches do not overlap, as the search resumes behind the whole match: "aa" is counted 2
    // times in "aaaa". `what` must not be empty, or the position would not advance.
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
    return n;
  }
  // Output of a command (for the optional PDF tools); empty when it cannot run.
  static std::string Run(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    return out;
  }
  static bool HaveTool(const std::string& name) { return ::access(("/usr/bin/" + name).c_str(), X_OK) == 0; }

  std::string dir_;
};

// A line feed ends a line rather than separating two: "a" and "a\n" both give one line, "a\n\nb"
// gives three, and an empty text gives none.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

// Line difference by longest common subsequence ("-" golden only, "+" result only).
inline std::string Diff(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  const std::size_t n = a.size(), m = b.size();
  // l[i][j] is the length of the longest common subsequence of a from i on and b from j on. The
  // extra row and column stay 0, so the fill from the end needs no bounds test.
  std::vector<std::vector<int>> l(n + 1, std::vector<int>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) l[i][j] = a[i] == b[j] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
  }
  std::string out;
  std::size_t i = 0, j = 0;
  // Walks from the front and takes the step that keeps the longer common rest. On a tie the "+"
  // line comes first: {"x"} against {"y"} gives "+ y", then "- x". Testing i == n before the table
  // keeps l[i + 1] in range.
  while (i < n || j < m) {
    if (i < n && j < m && a[i] == b[j]) {
      out += "  " + a[i++] + "\n";
      ++j;
    } else if (j < m && (i == n || l[i][j + 1] >= l[i + 1][j])) {
      out += "+ " + b[j++] + "\n";
    } else {
      out += "- " + a[i++] + "\n";
    }
  }
  return out;
}

// Compares with tests/data/report/<name>; QK_UPDATE_GOLDEN=1 rewrites the golden file instead.
inline ::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& name) {
  const std::string path = DataPath(name);
  const char* update = std::getenv("QK_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    if (!plat::WriteFileAtomic(path, actual)) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess();
  }
  std::string expected;
  if (!plat::ReadFile(path, expected)) return ::testing::AssertionFailure() << "cannot read golden file " << path;
  if (expected == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "differs from golden file " << path << " (- golden, + result):\n"
                                       << Diff(SplitLines(expected), SplitLines(actual));
}

}  // namespace report_test
