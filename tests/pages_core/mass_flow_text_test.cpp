// The mass-flow form as clipboard text: blocks by group caption, rows of label, value and unit
// in fixed columns (umlauts count as one character), CR LF line ends.
#include <gtest/gtest.h>

#include "pages/core/mass_flow_text.h"

namespace {

using waerme::FormTeil;

TEST(MassenstromFormular, BlocksAndRows) {
  const std::string text = waerme::FormularText({{true, "Parameter"},
                                                 {false, "Dampfmenge"},
                                                 {false, "1000"},
                                                 {false, "kg/h"},
                                                 {false, "Luftüberschusss"},
                                                 {false, "1,2"},
                                                 {false, ""},
                                                 {true, "Ergebnis"},
                                                 {false, "Nennwärmeleistung"},
                                                 {false, "712,5"},
                                                 {false, "kW"}});
  EXPECT_EQ(text,
            "Parameter\r\n"
            "Dampfmenge                    :      1000 kg/h\r\n"
            "Luftüberschusss               :       1,2 \r\n"
            "\r\n"
            "Ergebnis\r\n"
            "Nennwärmeleistung             :     712,5 kW\r\n"
            "\r\n");
}

TEST(MassenstromFormular, EmptyAndUnfinishedRows) {
  EXPECT_EQ(waerme::FormularText({}), "\r\n");
  // A row cut short by the next group still ends its line, so the caption stands alone.
  EXPECT_EQ(waerme::FormularText({{true, "A"}, {false, "x"}, {false, "1"}, {true, "B"}}),
            "A\r\nx                             :         1 \r\n\r\nB\r\n\r\n");
}

}  // namespace
