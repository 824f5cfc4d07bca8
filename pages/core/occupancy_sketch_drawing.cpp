/*
 * Draws the chimney bar and, from the bottom upwards, one row of heat generators per occupancy,
 * with the numbers the flags select. The structure first computes its own rectangles for the hit
 * test; the drawing then works out its positions separately, so a change to offsets or spacing
 * here must be matched there. Within a row the drawing runs from the chimney outwards, each heat
 * generator starting where the previous one was placed.
 */
#include "pages/core/occupancy_sketch_drawing.h"

#include <algorithm>
#include <string>

namespace pages {

namespace rep = plat::report;

namespace {

constexpr rep::Colour kOrange{255, 128, 0, 255};
constexpr rep::Colour kWeiss{255, 255, 255, 255};
constexpr rep::Colour kBlau{0, 0, 255, 255};
constexpr rep::Colour kHellgelb{255, 255, 128, 255};

rep::Pen Stift(double breite) { return rep::Pen{kOrange, breite, rep::LineStyle::Solid}; }
rep::Brush Fuellung() { return rep::Brush{kOrange, false, rep::Hatch::None}; }
rep::Point P(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }
rep::Rect R(int l, int t, int r, int b) {
  return {static_cast<double>(l), static_cast<double>(t), static_cast<double>(r), static_cast<double>(b)};
}
std::string Nr(int a, int b) { return std::to_string(a) + "." + std::to_string(b); }

}  // namespace

void DrawOccupancySketch(CAufBauE& aufbau, rep::Canvas& c, int W, int H, int flags) {
  // The heat generators' rectangles, laid out by the structure for the hit test.
  aufbau.BerechneBelegungsSkizze(W, H);

  c.Save();
  rep::Font schrift;
  schrift.face = "Arial";
  schrift.height = 16;
  schrift.bold = true;
  c.SetFont(schrift);
  c.ClipTo(R(0, 0, W, H));
  // The frame with a window's default pen and brush.
  c.SetPen(rep::Pen{{0, 0, 0, 255}, 1, rep::LineStyle::Solid});
  c.SetBrush(rep::Brush{kWeiss, false, rep::Hatch::None});
  c.DrawRectangle(R(0, 0, W, H));

  const int belegungen = std::max(aufbau.m_Belegungen.m_nWert, 0);
  // Limited by the length of the count list, so that `anzahl` never reads past its end.
  const int zeilen = std::min(aufbau.GetBelegAnzahl(), static_cast<int>(aufbau.m_AnzWaerme.size()));
  auto anzahl = [&](int i) { return aufbau.m_AnzWaerme[static_cast<std::size_t>(i)].m_nWert; };
  auto anschluss = [&](int i) {
    return i < static_cast<int>(aufbau.m_Anschluss.size()) ? aufbau.m_Anschluss[static_cast<std::size_t>(i)].m_nWert
                                                           : 0;
  };
  // More than three heat generators in one of the first five rows selects the wide layout: the
  // chimney moves to the right edge and every row runs left. Otherwise it stands in the middle and
  // the rows alternate, the first to the left.
  bool breit = false;
  for (int i = 0; i < std::min(zeilen, 5); ++i)
    if (anzahl(i) > 3) breit = true;

  // The chimney bar.
  c.SetPen(Stift(4));
  c.SetBrush(Fuellung());
  const int x0 = breit ? W - 40 : W / 2;
  // The divisor is at least 5 or 6, so few occupancies do not spread too far and zero cannot
  // occur. With H = 350 and four occupancies in the narrow layout, the spacing is 300 / 6 = 50.
  const int teiler = breit ? std::max(belegungen, 5) : (belegungen > 5 ? belegungen : 6);
  const int abstand = (H - 50) / teiler;
  c.DrawRectangle(breit ? R(W - 40, 5, W - 20, H - 5) : R(W / 2 - 10, 5, W / 2 + 10, H - 5));
  const int nummerX = breit ? W - 35 : W / 2 - 5;

  int y = H - 10;
  int letzteBelegung = 0;
  for (int i = 0; i < zeilen; ++i) {
    const int n = anzahl(i);
    // An occupancy without heat generators takes up no height, but its number stays reserved.
    if (n <= 0) continue;
    y -= i == 0 ? 30 : abstand;
    const int d = breit ? -1 : (i % 2 == 0 ? -1 : 1);
    const int art = anschluss(i);
    const bool sammler = art == 1 && n > 1;
    // Highest number of the row's connecting pieces, counted down to 1 at the outer end. Three
    // heat generators use 5 to 1, as the outermost has only its own drop; a collector gives that
    // one a second piece, so it uses 6 to 1.
    int p = sammler ? 2 * n : 2 * n - 1;
    int x = x0;
    for (int k = n; k >= 1; --k) {
      int t = 0;
      c.SetPen(Stift(8));
      if (art == 2) {
        // The pipe overshoots to 60 and comes back to 40. With two heat generators, the second
        // starts at 40 + 20 = 60, exactly at that corner, so the two are joined.
        t = x + 40 * d;
        if (k < 2)
          c.DrawPolyline({P(t, y + 20), P(t, y + 10), P(x + 20 * d, y + 10)});
        else
          c.DrawPolyline({P(x, y), P(x + 60 * d, y), P(x + 60 * d, y + 10), P(t, y + 10), P(t, y + 20)});
      } else {
        t = x + 35 * d;
        c.DrawLine(P(x, y), P(sammler ? t + 10 * d : t, y));
        c.DrawLine(P(t, y), P(t, breit ? y + 10 : y + 20));
      }
      // The heat generator.
      c.SetPen(Stift(1));
      c.SetBrush(Fuellung());
      // Drawn after the pipes so that the box covers their ends.
      c.DrawRectangle(R(t - 15, y + 10, t + 15, y + 35));
      if (flags & kSkizzeFeuerstaetten) {
        c.SetTextColour(kWeiss);
        c.DrawText(Nr(i + 1, k), P(t - 12, y + 15), rep::kAlignLeft | rep::kAlignTop);
      }
      if (flags & kSkizzeVerbindungsstuecke) {
        // Rows running to the right are numbered right-aligned, those running left left-aligned.
        const int u = d == 1 ? -1 : 1;
        const int ausrichtung = (d == 1 ? rep::kAlignRight : rep::kAlignLeft) | rep::kAlignTop;
        c.SetTextColour(kBlau);
        if (k > 1 || sammler) {
          c.DrawText(" " + Nr(i + 1, p), P(t + 10 * u - 2, y - 22), ausrichtung);
          --p;
        }
        c.DrawText(" " + Nr(i + 1, p), P(t + 2 * u - 2, y + 2), ausrichtung);
        --p;
      }
      x = t;
    }
    if (flags & kSkizzeBelegungen) {
      c.SetTextColour(kWeiss);
      c.DrawText(std::to_string(i + 1), P(nummerX, y - 20), rep::kAlignLeft | rep::kAlignTop);
      letzteBelegung = i + 1;
    }
  }
  if (flags & kSkizzeBelegungen) {
    // The further chimney sections above the last row, one line each, upwards.
    c.SetTextColour(kHellgelb);
    // The numbering goes on from the last row drawn: after row 3, two further sections get 4 and
    // 5.
    const int weitere = std::max(aufbau.m_AbsSchorn.m_nWert, 0);
    for (int j = 1; j <= weitere; ++j)
      c.DrawText(std::to_string(letzteBelegung + j), P(nummerX, y - 45 - (j - 1) * kSkizzeZeilenabstand),
                 rep::kAlignLeft | rep::kAlignTop);
  }
  c.Restore();
}

}  // namespace pages
