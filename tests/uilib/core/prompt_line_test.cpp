#include "uilib/core/prompt_line.h"

#include <gtest/gtest.h>

#include "uilib/core/font_size.h"

#include <pango/pango.h>

namespace {

using uilib::PromptState;

TEST(PromptLine, LineBreaksAndTabsBecomeBlanks) {
  PromptState p;
  p.ShowMessage(0, std::string("Zeile 1\r\nZeile\t2"));
  EXPECT_EQ(p.Current(), "Zeile 1  Zeile 2");
}

TEST(PromptLine, PreviousTextRules) {
  PromptState p;
  EXPECT_EQ(p.PaintText(), "F1 = Hilfe");  // an empty line paints the general hint
  p.ShowMessage(0, std::string("A"));
  p.ShowMessage(0, std::string("B"));
  EXPECT_EQ(p.Previous(), "A");
  // The same hint again keeps the remembered previous text.
  p.ShowMessage(0, std::string("B"));
  EXPECT_EQ(p.Current(), "B");
  EXPECT_EQ(p.Previous(), "A");
  // A button's help text, then the mouse leaves: the hint comes back.
  p.ShowMessage(3, std::string("Knopfhilfe"));
  p.ShowMessage(0, std::nullopt);
  EXPECT_EQ(p.Current(), "B");
}

TEST(PromptLine, EveryErrorBeepsAndKindsColour) {
  PromptState p;
  EXPECT_FALSE(p.ShowMessage(0, std::string("Hinweis")));
  EXPECT_EQ(p.Background(), uilib::kBlau);
  EXPECT_EQ(p.TextColour(), uilib::kWeiss);
  EXPECT_TRUE(p.ShowMessage(1, std::string("Fehler")));
  EXPECT_TRUE(p.ShowMessage(1, std::string("Fehler")));  // the same error again beeps again
  EXPECT_EQ(p.Background(), uilib::kRot);
  p.ShowMessage(3, std::string("Hilfe"));
  EXPECT_EQ(p.Background(), uilib::kBlau);
  p.ShowMessage(2, std::string("x"));
  EXPECT_FALSE(p.Background().has_value());
}

TEST(PromptLine, FontFollowsTheScreenHeight) {
  EXPECT_EQ(uilib::PromptFontPixelHeight(768), 12);
  EXPECT_EQ(uilib::PromptFontPixelHeight(1024), 16);
  EXPECT_EQ(uilib::PromptFontPixelHeight(600), 9);    // 9.375
  EXPECT_EQ(uilib::PromptFontPixelHeight(1200), 19);  // 18.75
}

TEST(Fonts, PointsToPixels) {
  // 10 points at 96 dpi: 133 tenths of a pixel, 13 pixels.
  EXPECT_EQ(uilib::PointsToPixels(100, 96), 13);
  EXPECT_EQ(uilib::PointsToPixels(-100, 96), 13);
  EXPECT_EQ(uilib::PointsToPixels(80, 96), 11);  // 106.6 -> 106 -> 10.6 -> 11
  EXPECT_EQ(uilib::PointsToPixels(120, 72), 12);
  EXPECT_EQ(uilib::PointsToPixels(100, 600), 83);  // a printer: 833 -> 83.3
  // A printer page of 4961 pixels on 210 mm: 600 dpi.
  EXPECT_NEAR(uilib::PrinterPixelsPerInch(4961, 210.0), 600.0, 0.1);
  EXPECT_EQ(uilib::PrinterPixelsPerInch(100, 0.0), 0.0);
}

TEST(Fonts, PangoDescription) {
  PangoFontDescription* d = uilib::CreateFontDescription("Liberation Sans", 100, 96, uilib::FONT_FETT);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(pango_font_description_get_size_is_absolute(d));
  EXPECT_EQ(pango_font_description_get_size(d), 13 * PANGO_SCALE);
  EXPECT_EQ(pango_font_description_get_weight(d), PANGO_WEIGHT_BOLD);
  EXPECT_EQ(pango_font_description_get_style(d), PANGO_STYLE_NORMAL);
  pango_font_description_free(d);
  EXPECT_EQ(uilib::CreateFontDescription("", 100, 96, 0), nullptr);
  EXPECT_EQ(uilib::CreateFontDescription("Liberation Sans", 100, 0, 0), nullptr);
}

}  // namespace
