#include <gtest/gtest.h>

#include "foundation/database.h"

namespace {

TEST(NamePhoneticKey, CodesAsTheAddressAndTypeSearchesExpect) {
  struct {
    const char* name;
    const char* key;
  } cases[] = {
      {"", ""},
      {"A", "A000"},
      {"ANN", "A550"},     // the last character is coded even when it repeats the previous one
      {"MÜLLER", "M460"},  // the doubled L is coded once
      {"Müller", "M460"},  // upper case first, umlauts included
      {"SCHMIDT", "S753"},
      {"LLOYD", "L430"},  // the first character never counts as the previous one
      {"Bp", "B100"},     // only the same character is skipped, not the same digit
      {"Meyer", "M600"},  // vowels, H, W, Y add nothing
      {"Öl-Kessel 2000", "Ö427"},
      {"xavier", "X960"},
      {"JJJ", "J880"},    // the second J is coded (no previous yet), the last one never skipped
      {"JJJJA", "J800"},  // the run after the second J is skipped
      {"Schneider Heiztechnik", "S753"},
  };
  for (const auto& c : cases) EXPECT_EQ(CDatenbank::NamePhoneticKey(c.name), c.key) << c.name;
}

}  // namespace
