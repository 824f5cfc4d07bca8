#include "uilib/core/input_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/values.h"

namespace {

using uilib::IsCharAccepted;
using uilib::IsSyntaxValid;

constexpr std::uint16_t kInt = CWerte::EING_INT;
constexpr std::uint16_t kUInt = CWerte::EING_UINT;
constexpr std::uint16_t kDbl = CWerte::EING_DOUBLE;
constexpr std::uint16_t kUDbl = CWerte::EING_UDOUBLE;
constexpr std::uint16_t kText = CWerte::EING_TEXT;
constexpr std::uint16_t kUnknown = 16;

// Typing: each kind against a set of keys, with "," as the user's separator. Backspace is taken
// by every kind, also one the table does not know.
TEST(InputFilter, KeysByKind) {
  struct Case {
    std::uint16_t kind;
    const char* accepted;
    const char* refused;
  };
  const std::vector<Case> cases = {
      {kInt, "0123456789-", "a.,+e "},  {kUInt, "0123456789", "-.,a+ "}, {kDbl, "0123456789-.,", "a+e "},
      {kUDbl, "0123456789.,", "-a+e "}, {kText, "aZ09-.,+ e", ""},       {kUnknown, "", "0a-.,"},
  };
  for (const Case& c : cases) {
    for (const char* p = c.accepted; *p; ++p)
      EXPECT_TRUE(IsCharAccepted(c.kind, static_cast<unsigned char>(*p), ",")) << "kind " << c.kind << " key " << *p;
    for (const char* p = c.refused; *p; ++p)
      EXPECT_FALSE(IsCharAccepted(c.kind, static_cast<unsigned char>(*p), ",")) << "kind " << c.kind << " key " << *p;
    EXPECT_TRUE(IsCharAccepted(c.kind, uilib::KEY_BACKSPACE, ",")) << "Backspace, kind " << c.kind;
  }
  // Control characters (Ctrl+V is 0x16) never reach a numeric field.
  EXPECT_FALSE(IsCharAccepted(kDbl, 0x16, ","));
  // The separator follows the user's setting.
  EXPECT_TRUE(IsCharAccepted(kUDbl, ';', ";"));
  EXPECT_FALSE(IsCharAccepted(kUDbl, ',', "."));
}

TEST(InputFilter, SyntaxIsAFullNumericParse) {
  struct Case {
    std::uint16_t kind;
    const char* text;
    bool valid;
  };
  const std::vector<Case> cases = {
      {kInt, "12-3", false},                                                   // a sign only in front
      {kInt, "-12", true},     {kInt, "--12", false},  {kUInt, "-12", false},  // no sign in unsigned kinds
      {kDbl, "1,2,5", false},                                                  // two separators
      {kDbl, "1.2.5", false},  // "." counts as a separator too: 1.2.5 is no number
      {kDbl, "1.2,5", false},  {kDbl, "1,25", true},   {kDbl, "1.25", true},  {kDbl, "-0,5", true},
      {kDbl, ",5", true},      {kUDbl, "1e5x", false},  // pasted junk
      {kDbl, "1e5", false},    {kInt, "12.5", false},   // no separator in integer kinds
      {kDbl, "-", false},                               // a sign alone is no number
      {kDbl, ",", false},      {kDbl, "", true},        // an empty field is an empty input
      {kDbl, "  3,5  ", true},                          // surrounding blanks
      {kDbl, "3 5", false},    {kDbl, "3,5*", true},    // the program's mark behind a value it set
      {kDbl, "*", true},       {kDbl, "3*5", false},   {kText, "1e5x", true}, {kUnknown, "1", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsSyntaxValid(c.kind, c.text, ","), c.valid) << "kind " << c.kind << " text '" << c.text << "'";
}

TEST(InputFilter, SpinStepsWithinIntegerLimits) {
  struct Case {
    const char* text;
    int delta;
    double min, max;
    std::optional<long long> result;
  };
  const std::vector<Case> cases = {
      {"0", +1, 0, 10, 1},
      {"9", +1, 0, 10, 10},
      {"10", +1, 0, 10, std::nullopt},  // above the limit
      {"0", -1, 0, 10, std::nullopt},   // down from 0
      {"5", -1, 0.9, 10.9, 4},          // limits cut to integers: 0 .. 10
      {"1", -1, 0.9, 10.9, 0},
      {"abc", +1, 0, 10, std::nullopt},  // not a number
      {"", +1, 0, 10, std::nullopt},
      {"-3", -1, 0, 0, -4},  // equal limits: no limits
      {"7*", +1, 0, 10, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(uilib::SpinStep(c.text, c.delta, c.min, c.max), c.result) << "'" << c.text << "' " << c.delta;
}

}  // namespace
