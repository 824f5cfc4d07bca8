/*
 * Checks the output line, whose eight texts can be reached by member name or by place, and its
 * storage in the owning array. A place outside 0 to 7 throws.
 */
#include <gtest/gtest.h>

#include "foundation/object_array.h"
#include "foundation/output_line.h"

namespace {

TEST(AusgabeZeile, NewLineIsEmptyValueLine) {
  CAusgabeZeile z;
  EXPECT_EQ(z.m_nLevel, CAusgabeZeile::LEVEL_WERT);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(z.Text(i), "") << i;
}

TEST(AusgabeZeile, TextsByPlaceMatchTheMembers) {
  CAusgabeZeile z;
  // Each place gets its own letter, "a" to "h", so a swapped member would show: place 0 is the
  // text, 1 to 5 the values, 6 the unit, 7 the number.
  for (int i = 0; i < 8; ++i) z.Text(i) = std::string(1, static_cast<char>('a' + i));
  EXPECT_EQ(z.m_strText, "a");
  EXPECT_EQ(z.m_strWert1, "b");
  EXPECT_EQ(z.m_strWert5, "f");
  EXPECT_EQ(z.m_strEinheit, "g");
  EXPECT_EQ(z.m_strNummer, "h");
  const CAusgabeZeile& c = z;
  EXPECT_EQ(c.Text(3), "d");
  EXPECT_THROW(z.Text(8), std::out_of_range);
  EXPECT_THROW(z.Text(-1), std::out_of_range);
}

TEST(AusgabeZeile, LineListOwnsItsLines) {
  CObjektArray zeilen;
  auto* z = new CAusgabeZeile;
  z->m_strText = "Abgasmassenstrom";
  z->m_nLevel = CAusgabeZeile::LEVEL_MODUL;
  zeilen.Add(z);
  auto* gelesen = dynamic_cast<CAusgabeZeile*>(zeilen.GetAt(0));
  ASSERT_NE(gelesen, nullptr);
  EXPECT_EQ(gelesen->m_strText, "Abgasmassenstrom");
  EXPECT_EQ(gelesen->m_nLevel, 1);
}  // deleted by the list; the sanitizer build reports a leak otherwise

}  // namespace
