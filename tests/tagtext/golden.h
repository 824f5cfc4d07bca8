// Comparison with golden files: on a difference the whole line difference is printed, so a failing
// run shows every changed line at once. With QK_UPDATE_GOLDEN=1 in the environment the golden file
// is rewritten instead (review the change before committing it).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace golden {

inline std::string DataPath(const std::string& name) { return std::string(QK_TEST_DATA) + "/tagtext/" + name; }

inline bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Line difference by longest common subsequence ("-" only in the golden file, "+" only in the
// result, " " in both).
inline std::string Diff(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<int>> l(n + 1, std::vector<int>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      l[i][j] = a[i] == b[j] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
    }
  }
  std::string out;
  std::size_t i = 0, j = 0;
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

// `toLines` turns a text into the lines the difference is shown in (for one-line tag texts: one
// tag per line).
template <class ToLines>
::testing::AssertionResult Compare(const std::string& actual, const std::string& goldenName, ToLines toLines) {
  const std::string path = DataPath(goldenName);
  const char* update = std::getenv("QK_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionSuccess() << "golden file rewritten";
  }
  std::string expected;
  if (!ReadFile(path, expected)) return ::testing::AssertionFailure() << "cannot read golden file " << path;
  if (expected == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "differs from golden file " << path << " (- golden, + result):\n"
                                       << Diff(toLines(expected), toLines(actual));
}

inline ::testing::AssertionResult Compare(const std::string& actual, const std::string& goldenName) {
  return Compare(actual, goldenName, SplitLines);
}

}  // namespace golden
