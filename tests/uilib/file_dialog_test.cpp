// The file dialog's filter: the toolkit matches patterns with regard to case, so each pattern
// also stands in small and in capital letters.
#include <gtest/gtest.h>

#include <string>

#include "uilib/file_dialog.h"

namespace {

TEST(DateiFilter, EachPatternMatchesBothCases) {
  struct Fall {
    const char* programm;
    const char* toolkit;
  };
  const Fall faelle[] = {
      {"QK (*.jx1;*.jx3)|*.jx1;*.jx3|Einfach (*.jx1)|*.jx1||",
       "QK (*.jx1;*.jx3)|*.jx1;*.JX1;*.jx3;*.JX3|Einfach (*.jx1)|*.jx1;*.JX1"},
      {"Harlen (*.jx1)|*.jx1", "Harlen (*.jx1)|*.jx1;*.JX1"},
      {"Alle|*.Jx3", "Alle|*.Jx3;*.jx3;*.JX3"},
      {"Alle Dateien|*", "Alle Dateien|*"},
      {"Bilder (*.png)|*.png;*.PNG|Text|*.txt", "Bilder (*.png)|*.png;*.PNG|Text|*.txt;*.TXT"},
      {"", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.toolkit, WxFilter(f.programm)) << f.programm;
}

}  // namespace
