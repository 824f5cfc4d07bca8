/*
 * Draws one grid row from the cells of the row editor. For each painted cell ZeichneZeile fills
 * the rectangle and then, by the cell's kind, writes the value fetched through `wert` or a
 * button's caption; RechtsBuendig and KnopfAktiv decide alignment and visibility.
 */
#include "tender/ui/core/row_painter.h"

#include <algorithm>
#include <cstdlib>

namespace velkui {

using plat::report::Colour;

// The current row is tested first, so it stays white even with a supplement text.
Colour ZeilenFarbe(bool aktuell, bool zusatztext) {
  if (aktuell) return {255, 255, 255, 255};
  if (zusatztext) return {208, 220, 245, 255};
  return {228, 240, 245, 255};
}

bool RechtsBuendig(int id) {
  static constexpr int kRechts[] = {1005, 1006, 1010, 1011, 1021, 1023, 1024, 1025, 1026, 1032, 1092};
  return std::find(std::begin(kRechts), std::end(kRechts), id) != std::end(kRechts);
}

// atoi reads leading digits and gives 0 for other text: "3 x" is active, "" and "x" are not.
bool KnopfAktiv(const std::string& wert) { return std::atoi(wert.c_str()) != 0; }

void ZeichneZeile(plat::report::Canvas& canvas, const std::vector<CZelle>& zellen, double oben, Colour farbe,
                  const plat::report::Font& schrift, const std::function<std::string(int id)>& wert) {
  canvas.Save();
  canvas.SetPen({farbe, 1, plat::report::LineStyle::None});
  canvas.SetBrush({farbe, false});
  canvas.SetFont(schrift);
  for (const CZelle& z : zellen) {
    if (z.id == kFangVor || z.id == kFangZurueck || z.id == kMarker) continue;
    const plat::report::Rect r{z.rect.left, z.rect.top + oben, z.rect.right, z.rect.bottom + oben};
    canvas.DrawRectangle(r);
    const double mitte = (r.top + r.bottom) / 2;
    if (z.art == CZelle::Art::Text) {
      const std::string text = wert(z.id);
      // Leaving here, before the inner Save, keeps Save and Restore paired; the background is
      // already drawn.
      if (text.empty()) continue;
      // A text longer than its cell ends at the cell's edge, as in the control.
      canvas.Save();
      canvas.ClipTo(r);
      canvas.SetTextColour({0, 0, 0, 255});
      if (RechtsBuendig(z.id))
        canvas.DrawText(text, {r.right - 2, mitte}, plat::report::kAlignRight | plat::report::kAlignMiddle);
      else
        canvas.DrawText(text, {r.left + 2, mitte}, plat::report::kAlignLeft | plat::report::kAlignMiddle);
      canvas.Restore();
    } else if (z.art == CZelle::Art::Knopf && KnopfAktiv(wert(z.id))) {
      canvas.SetTextColour({255, 0, 0, 255});
      canvas.DrawText(z.beschriftung, {r.right - 2, mitte}, plat::report::kAlignRight | plat::report::kAlignMiddle);
    }
  }
  canvas.Restore();
}

}  // namespace velkui
