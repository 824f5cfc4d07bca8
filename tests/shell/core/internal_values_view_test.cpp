/*
 * Checks that a long table of internal values survives the step from RTF to display content. One
 * document is built with the RTF writer, passed through InternaAusRtf, and compared both as
 * unchanged RTF and as plain text with tabs between cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rtf/rtf.h"
#include "platform/text/text.h"
#include "shell/core/internal_values_view.h"

namespace {

TEST(InternalValuesView, ALargeTableIsKeptWholeForScreenAndClipboard) {
  // A table larger than a text control's default limit of 32767 characters.
  plat::rtf::Writer w;
  w.Text("Interne Werte", {true, false, false, 24, ""});
  w.EndParagraph();
  // The cell texts alone pass the limit: at least 14 + 4 + 4 characters a row, so 44000 for 2000
  // rows.
  const int rows = 2000;
  for (int r = 1; r <= rows; ++r) {
    plat::rtf::Cell name, value, unit;
    name.runs = {{plat::Format("Zwischenwert %d", r), {}}};
    value.runs = {{plat::Format("%d.%02d", r, r % 100), {}}};
    unit.runs = {{"kg/s", {}}};
    w.Row({name, value, unit});
  }
  const std::string rtf = w.Finish();
  ASSERT_GT(rtf.size(), 32767u);

  const CInternaInhalt shown = InternaAusRtf(rtf);
  EXPECT_EQ(shown.rtf, rtf);
  EXPECT_EQ(shown.text.rfind("Interne Werte\r\n", 0), 0u);
  EXPECT_NE(shown.text.find("Zwischenwert 1\t1.01\tkg/s\r\n"), std::string::npos);
  // The last row, "2000.00", would be the first to go if the text were cut.
  EXPECT_NE(shown.text.find(plat::Format("Zwischenwert %d\t%d.%02d\tkg/s", rows, rows, rows % 100)), std::string::npos);
  std::size_t lines = 0;
  for (std::size_t p = shown.text.find("\r\n"); p != std::string::npos; p = shown.text.find("\r\n", p + 2)) ++lines;
  EXPECT_GE(lines, static_cast<std::size_t>(rows));
  EXPECT_EQ(shown.text.find('\n', 0), shown.text.find("\r\n") + 1);  // no bare line feeds
}

}  // namespace
