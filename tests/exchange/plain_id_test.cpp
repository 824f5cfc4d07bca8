/*
 * Runs IstEinfacheId over a table of accepted and rejected ids, then over one long id.
 */
#include <gtest/gtest.h>

#include "exchange/plain_id.h"

namespace {

TEST(PlainId, AcceptsOnlyLettersDigitsDashUnderscore) {
  struct Case {
    const char* id;
    bool ok;
  };
  const Case cases[] = {
      {"P-2024_17", true}, {"abc", true},       {"0815", true}, {"", false},    {"-rf", false},
      {"../x", false},     {"a b", false},      {"a;b", false}, {"a/b", false}, {"a\\b", false},
      {"x$(id)", false},   {"\xC3\xA4", false}, {"a.b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IstEinfacheId(c.id), c.ok) << c.id;
  // The letter a is accepted in "abc", so only the length of 200 can cause this rejection.
  EXPECT_FALSE(IstEinfacheId(std::string(200, 'a')));
}

}  // namespace
