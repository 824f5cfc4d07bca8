/*
 * Maps values to device positions for a diagram with a horizontal and a vertical axis, linear or
 * logarithmic, and draws, exports and stores it. A value goes first through PlotPosition into the
 * diagram's own units, then through the axis's WertZuPixel, which adds the offset and scales to
 * the target rectangle; PixelZuWert goes back through PlotWert. The diagram owns both axes and
 * copies its rectangles into them, so the copies must be renewed when its own change. SetBereich
 * has to set the target and the offsets before anything is drawn or converted.
 */
#include "uilib/core/diagram_axes.h"

#include <cmath>
#include <cstdint>

#include "foundation/helpers.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace rep = plat::report;

namespace {

// Truncation toward zero into an int; values beyond int's range (a degenerate scale) stop at its
// ends instead of being undefined.
int Trunc(double x) {
  // NaN and the infinities become 0, before the range tests below handle the finite values.
  if (!std::isfinite(x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  // Written as a difference because 2147483648 does not fit into an int, so its negation would not
  // be an int constant.
  if (x <= -2147483648.0) return -2147483647 - 1;
  return int(x);
}

// a / b, or 0 when b is 0 (a rectangle without size maps everything onto its edge).
double Quotient(double a, double b) { return b != 0.0 ? a / b : 0.0; }

// 10^t by repeated multiplication, as the decades of a logarithmic axis are stepped.
double Zehnerpotenz(int t) {
  double p = 1.0;
  const int n = t < 0 ? -t : t;
  // The cap limits the loop for extreme exponents. A double ends near 1e308, so after 400 steps p
  // is already infinite and further steps would change nothing.
  for (int i = 0; i < n && i < 400; ++i) p *= 10.0;
  return t < 0 ? 1.0 / p : p;
}

const rep::Pen kAchsenStift{{0, 0, 0, 255}, 1, rep::LineStyle::Solid};

}  // namespace

// --- axis base --------------------------------------------------------------------------------

void CQUARNAchse::Setze(const AchsParameter& p, int fontGroesse) {
  m_bLogarithmisch = p.Logarithmisch;
  m_dStartwert = p.Startwert;
  m_dEndwert = p.Endwert;
  m_dStep = p.Step;
  m_strBeschriftung = p.Beschriftung;
  m_bGrid = p.Grid;
  m_bSci = p.Sci;
  m_nLaenge = p.Laenge;
  m_nNachkomma = p.Nachkomma;
  m_nFontGroesse = fontGroesse;
  // The axis takes over the marks and empties the caller's list. A null pointer leaves the present
  // marks in place, while an empty list removes them.
  if (p.Achsmasse != nullptr) {
    m_Achsmasse.clear();
    m_Achsmasse.insert(m_Achsmasse.end(), p.Achsmasse->begin(), p.Achsmasse->end());
    p.Achsmasse->clear();
  }
  // Runs after start and end are set, since the decades are derived from them. A linear axis keeps
  // its old decades, which Marken does not read in that case.
  if (m_bLogarithmisch) BerechneDekaden();
}

void CQUARNAchse::BerechneDekaden() {
  // The negated form also catches NaN, for which every comparison is false.
  if (!(m_dStartwert > 0.0) || !(m_dEndwert > 0.0) || !std::isfinite(m_dStartwert) || !std::isfinite(m_dEndwert)) {
    m_nStartdekade = m_nEnddekade = 0;
    return;
  }
  // Rounds outwards so that the decades enclose the scale: 20 to 5000 gives floor(1.30) = 1 and
  // ceil(3.70) = 4, that is 10 to 10000.
  m_nStartdekade = Trunc(std::floor(std::log10(m_dStartwert)));
  m_nEnddekade = Trunc(std::ceil(std::log10(m_dEndwert)));
}

bool CQUARNAchse::IstGueltig() const {
  // Equal ends would make the divisor in PlotPosition and PlotWert zero.
  if (!std::isfinite(m_dStartwert) || !std::isfinite(m_dEndwert) || m_dStartwert == m_dEndwert) return false;
  if (m_bLogarithmisch && (!(m_dStartwert > 0.0) || !(m_dEndwert > 0.0))) return false;
  return true;
}

int CQUARNAchse::PlotPosition(double v) const {
  if (!IstGueltig()) return 0;
  // NaN would slip through both limits below, because its comparisons are false; it is placed at
  // the start instead.
  if (std::isnan(v)) v = m_dStartwert;
  // Values outside the scale stick to its ends, so curves and marks cannot leave the plot along
  // this axis.
  if (v > m_dEndwert) v = m_dEndwert;
  if (v < m_dStartwert) v = m_dStartwert;
  const double l = GetPixelLaenge();
  double p;
  if (m_bLogarithmisch) {
    // Equal ratios take equal distances: on a scale from 1 to 1000 with length 600, the value 10
    // lies at 1 * 600 / 3 = 200.
    p = (std::log10(v) - std::log10(m_dStartwert)) * l / (std::log10(m_dEndwert) - std::log10(m_dStartwert));
  } else {
    // On a scale from 0 to 100 with length 650, the value 25 lies at 6.5 * 25 = 162.5, cut to 162.
    p = l / (m_dEndwert - m_dStartwert) * (v - m_dStartwert);
  }
  return Trunc(p);
}

// The inverse of PlotPosition, but without its limits: a position outside the axis gives a value
// beyond the scale. On 0 to 100 with length 650, position 325 gives 325 / 6.5 = 50.
double CQUARNAchse::PlotWert(double q) const {
  const double l = GetPixelLaenge();
  if (!IstGueltig() || l == 0.0) return m_dStartwert;
  if (m_bLogarithmisch) {
    const double a = std::log10(m_dStartwert), b = std::log10(m_dEndwert);
    return std::pow(10.0, a + q / (l / (b - a)));
  }
  return m_dStartwert + q / (l / (m_dEndwert - m_dStartwert));
}

// Returns the values to mark, or none at all when there would be more than kMaxMarken; a partial
// list is never returned. Explicit marks take precedence over the step in both kinds of scale.
std::vector<double> CQUARNAchse::Marken() const {
  std::vector<double> marken;
  if (!m_bGrid || !IstGueltig()) return marken;
  auto zuViele = [&] { return marken.size() > std::size_t(kMaxMarken); };
  if (m_bLogarithmisch) {
    if (!m_Achsmasse.empty()) {
      for (int t = m_nStartdekade; t <= m_nEnddekade; ++t) {
        const double p = Zehnerpotenz(t);
        bool gezeichnet = false;
        // The marks are factors for each decade and must ascend, because the first one past the
        // end stops the decade. Factors 1, 2, 5 on 20 to 5000 give 20, 50, 100, 200, 500, 1000,
        // 2000, 5000.
        for (double m : m_Achsmasse) {
          const double v = m * p;
          if (v < m_dStartwert) continue;
          if (v > m_dEndwert) break;
          // in the last decade only its first value: the end of the scale, not a repetition
          if (t == m_nEnddekade && gezeichnet) break;
          marken.push_back(v);
          gezeichnet = true;
          if (zuViele()) return {};
        }
      }
      return marken;
    }
    if (!(m_dStep > 0.0) || !std::isfinite(m_dStep)) return {};
    for (int t = m_nStartdekade; t <= m_nEnddekade; ++t) {
      // The step is scaled with the decade: a step of 2 goes 1, 3, 5, 7, 9 and then 10, 30, 50.
      const double p = Zehnerpotenz(t), bis = Zehnerpotenz(t + 1), schritt = m_dStep * p;
      for (double v = p; v <= bis; v += schritt) {
        if (v < m_dStartwert) continue;
        if (v > m_dEndwert) break;
        marken.push_back(v);
        // A step too small to change v in double precision would repeat the same value, so the
        // axis gets no marks instead.
        if (zuViele() || v + schritt == v) return {};
      }
    }
    return marken;
  }
  // Returned unfiltered; marks outside the scale are drawn at its ends, because PlotPosition
  // limits them.
  if (!m_Achsmasse.empty()) return m_Achsmasse;
  if (!(m_dStep > 0.0) || !std::isfinite(m_dStep)) return {};
  // Rejects an excessive count before the loop starts to collect values.
  if ((m_dEndwert - m_dStartwert) / m_dStep > double(kMaxMarken)) return {};
  for (double v = m_dStartwert; v <= m_dEndwert; v += m_dStep) {
    marken.push_back(v);
    if (zuViele() || v + m_dStep == v) return {};
  }
  return marken;
}

rep::Font CQUARNAchse::MarkenFont() const {
  rep::Font f;
  f.face = "Courier New";
  // The size is held in tenths of a point: 80 means 8 points, then converted to the units of the
  // target.
  f.height = m_nFontGroesse / 10.0 * m_dEinheitenProPunkt;
  return f;
}

// Reading and writing must keep the same order and widths, with flags and counts as 32-bit
// integers. Font size, target rectangle and offsets are not stored and have to be set again after
// loading.
void CQUARNAchse::Serialize(plat::Archive& ar) {
  if (ar.IsStoring()) {
    ar << std::int32_t(m_bLogarithmisch ? 1 : 0) << m_dStartwert << m_dEndwert << m_dStep;
    ar << std::int32_t(m_nStartdekade) << std::int32_t(m_nEnddekade) << m_strBeschriftung;
    ar << std::int32_t(m_bXAchse ? 1 : 0) << std::int32_t(m_bGrid ? 1 : 0) << std::int32_t(m_bSci ? 1 : 0);
    ar << std::int32_t(m_nLaenge) << std::int32_t(m_nNachkomma);
    ar << std::int32_t(m_Achsmasse.size());
    for (double m : m_Achsmasse) ar << m;
    return;
  }
  std::int32_t log = 0, xachse = 0, grid = 0, sci = 0, laenge = 0, nachkomma = 0, start = 0, ende = 0, n = 0;
  ar >> log >> m_dStartwert >> m_dEndwert >> m_dStep >> start >> ende >> m_strBeschriftung;
  ar >> xachse >> grid >> sci >> laenge >> nachkomma >> n;
  // Checks the count against 1048576 entries before the loop below relies on it.
  ar.CheckCount(n, 1 << 20, sizeof(double), "Achsmasse");
  m_bLogarithmisch = log != 0;
  // The decades are taken as stored, not derived again from start and end.
  m_nStartdekade = start;
  m_nEnddekade = ende;
  m_bXAchse = xachse != 0;
  m_bGrid = grid != 0;
  m_bSci = sci != 0;
  m_nLaenge = laenge;
  m_nNachkomma = nachkomma;
  m_Achsmasse.clear();
  for (std::int32_t i = 0; i < n; ++i) {
    double m = 0.0;
    ar >> m;
    m_Achsmasse.push_back(m);
  }
}

// --- horizontal axis ------------------------------------------------------------------------

int CQUARN_X_Achse::WertZuPixel(double wert) const {
  const double skala = Quotient(m_Device.right - m_Device.left, m_Bereich.right - m_Bereich.left);
  // With an area 800 wide on a target 400 wide starting at 10, position 325 and offset 125 give 10
  // + 0.5 * 450 = 235.
  return m_Device.left + Trunc(skala * (PlotPosition(wert) + m_nOffsetX));
}

double CQUARN_X_Achse::PixelZuWert(int pixel) const {
  const double skala = Quotient(m_Bereich.right - m_Bereich.left, m_Device.right - m_Device.left);
  // The pixel counts from the left edge of the target, so m_Device.left is not subtracted.
  // Rounding up counters the truncation in WertZuPixel: pixel 225 at scale 2 gives 450 - 125 =
  // 325.
  const double q = std::ceil(skala * pixel) - m_nOffsetX;
  return PlotWert(q);
}

void CQUARN_X_Achse::Zeichnen(rep::Canvas& c) const {
  c.Save();
  c.SetPen(kAchsenStift);
  const double skalaY = Quotient(m_Device.Height(), m_Bereich.Height());
  const int y0 = m_Device.bottom - Trunc(skalaY * m_nOffsetY);
  // The upper end of the grid lines, the plot height above the axis. For a target height of 400,
  // an area of 800 and a plot from 50 to 675, y0 lies 62 and yT 375 above the bottom.
  const int yT = m_Device.bottom - Trunc(skalaY * (m_nOffsetY + m_Diag.bottom - m_Diag.top));
  c.DrawLine({double(WertZuPixel(m_dStartwert)), double(y0)}, {double(WertZuPixel(m_dEndwert)), double(y0)});
  for (double v : Marken()) {
    const int x = WertZuPixel(v);
    c.DrawLine({double(x), double(y0)}, {double(x), double(yT)});
    const std::string text = FormatDouble(v, m_nLaenge, m_nNachkomma);
    c.DrawLine({double(x), double(y0 - 5)}, {double(x), double(y0 + 5)});
    const rep::TextExtent e = c.MeasureText(text);
    const int cy = Trunc(e.height);
    const int top = y0 + cy / 2;
    c.DrawText(text, {double(x), double(top)}, rep::kAlignCenter | rep::kAlignTop);
  }
  if (!m_strBeschriftung.empty()) {
    const rep::TextExtent e = c.MeasureText(m_strBeschriftung);
    const int cx = Trunc(e.width);
    // The half width subtracted here is added again when drawing, so the centred text stands at
    // the middle of the target's width.
    const int left = m_Device.left - Trunc(cx / 2.0 - m_Device.Width() * 0.5);
    // Places the title's top halfway into the strip below the plot: a strip of 125 gives 62,
    // scaled by 0.5 to 31 above the bottom edge.
    const int top = m_Device.bottom - Trunc(Trunc((m_Bereich.bottom - m_Diag.bottom) * 0.5) * skalaY);
    c.DrawText(m_strBeschriftung, {double(left + cx / 2), double(top)}, rep::kAlignCenter | rep::kAlignTop);
  }
  c.Restore();
}

// --- vertical axis ----------------------------------------------------------------------------

int CQUARN_Y_Achse::WertZuPixel(double wert) const {
  const double skala = Quotient(m_Device.bottom - m_Device.top, m_Bereich.bottom - m_Bereich.top);
  // Device rows grow downwards but values upwards, so the distance is taken off the bottom edge.
  return m_Device.bottom - Trunc(skala * (PlotPosition(wert) + m_nOffsetY));
}

double CQUARN_Y_Achse::PixelZuWert(int pixel) const {
  const int h = m_Device.bottom - m_Device.top;
  const double skala = Quotient(m_Bereich.bottom - m_Bereich.top, h);
  // Turns the row, counted from the top of the target, into a height above its bottom before
  // scaling.
  const double q = std::ceil(skala * (h - pixel)) - m_nOffsetY;
  return PlotWert(q);
}

void CQUARN_Y_Achse::Zeichnen(rep::Canvas& c) const {
  c.Save();
  c.SetPen(kAchsenStift);
  const double skalaX = Quotient(m_Device.Width(), m_Bereich.Width());
  const int x0 = m_Device.left + Trunc(skalaX * m_nOffsetX);
  const int xR = m_Device.left + Trunc(skalaX * (m_nOffsetX + m_Diag.right - m_Diag.left));
  c.DrawLine({double(x0), double(WertZuPixel(m_dStartwert))}, {double(x0), double(WertZuPixel(m_dEndwert))});
  for (double v : Marken()) {
    const int y = WertZuPixel(v);
    c.DrawLine({double(x0), double(y)}, {double(xR), double(y)});
    const std::string text = FormatDouble(v, m_nLaenge, m_nNachkomma);
    c.DrawLine({double(x0 - 5), double(y)}, {double(x0 + 5), double(y)});
    const rep::TextExtent e = c.MeasureText(text);
    // Right-aligned at the outer end of the tick and raised by half the text height, so the number
    // is centred on its line.
    c.DrawText(text, {double(x0 - 5), double(Trunc(y - e.height * 0.5))}, rep::kAlignRight | rep::kAlignTop);
  }
  if (!m_strBeschriftung.empty()) {
    // The title in the axis's own font size, written upwards along the area's left edge.
    rep::Font f = MarkenFont();
    f.angle = 90;
    c.SetFont(f);
    const rep::TextExtent e = c.MeasureText(m_strBeschriftung);
    const int cx = Trunc(e.width);
    // Turned by 90 degrees, the text's width runs along the height. It starts at v + cx and runs
    // up to v: with height and bottom 400 and a width of 100, from 250 to 150, around the middle
    // 200.
    const int v = m_Device.bottom - Trunc(m_Device.Height() * 0.5 + cx * 0.5);
    c.DrawText(m_strBeschriftung, {double(m_Device.left), double(v + cx)}, rep::kAlignLeft | rep::kAlignTop);
  }
  c.Restore();
}

// --- diagram -----------------------------------------------------------------------------------

CQUARNDiagramm::CQUARNDiagramm() {
  const int diagX = plat::GetProfileInt("Diagramm", "DiagX", 800);
  const int diagY = plat::GetProfileInt("Diagramm", "DiagY", 800);
  m_Bereich = {0, 0, diagX, diagY};
  m_Diag.left = plat::GetProfileInt("Diagramm", "BeschriftL", 125);
  m_Diag.right = diagX - plat::GetProfileInt("Diagramm", "BeschriftR", 25);
  m_Diag.top = plat::GetProfileInt("Diagramm", "BeschriftO", 50);
  m_Diag.bottom = diagY - plat::GetProfileInt("Diagramm", "BeschriftU", 125);
  for (CQUARNAchse* a : {static_cast<CQUARNAchse*>(&m_XAchse), static_cast<CQUARNAchse*>(&m_YAchse)}) {
    a->m_Diag = m_Diag;
    a->m_Bereich = m_Bereich;
  }
}

void CQUARNDiagramm::SetBereich(const CDiagRect& ziel) {
  for (CQUARNAchse* a : {static_cast<CQUARNAchse*>(&m_XAchse), static_cast<CQUARNAchse*>(&m_YAchse)}) {
    a->m_Device = ziel;
    a->m_nOffsetX = m_Diag.left;
    // The vertical offset is measured from the bottom, as the vertical mapping expects: 800 - 675
    // = 125 with the default layout.
    a->m_nOffsetY = m_Bereich.bottom - m_Diag.bottom;
  }
}

void CQUARNDiagramm::SetBereich(const rep::Rect& ziel) {
  SetBereich(CDiagRect{Trunc(ziel.left), Trunc(ziel.top), Trunc(ziel.right), Trunc(ziel.bottom)});
}

void CQUARNDiagramm::Zeichnen(rep::Canvas& c) const {
  rep::Font f;
  f.face = "Courier New";
  // Both axes write their numbers in this font, so the horizontal axis's units per point serve for
  // the whole diagram.
  f.height = m_nFontGroesse / 10.0 * m_XAchse.m_dEinheitenProPunkt;
  c.Save();
  c.SetFont(f);
  c.SetTextColour({0, 0, 0, 255});
  m_XAchse.Zeichnen(c);
  m_YAchse.Zeichnen(c);
  c.Restore();
}

void CQUARNDiagramm::WriteXml(std::string& xml) const {
  for (const CQUARNAchse* a :
       {static_cast<const CQUARNAchse*>(&m_XAchse), static_cast<const CQUARNAchse*>(&m_YAchse)}) {
    const char* tag = a->m_bXAchse ? "XAchse" : "YAchse";
    xml += plat::Format("<%s>", tag);
    xml += plat::Format(
        "<Attribute Logarit=\"%d\" Startwert=\"%.1f\" Endwert=\"%.1f\" Step=\"%.1f\" Startdekade=\"%d\" "
        "Enddekade=\"%d\" Beschriftung=\"%s\" XAchse=\"%d\" Grid=\"%d\" Sci=\"%d\" Laenge=\"%d\" Nachkomma=\"%d\"/>",
        a->m_bLogarithmisch ? 1 : 0, a->m_dStartwert, a->m_dEndwert, a->m_dStep, a->m_nStartdekade, a->m_nEnddekade,
        plat::XmlText(a->m_strBeschriftung, true).c_str(), a->m_bXAchse ? 1 : 0, a->m_bGrid ? 1 : 0, a->m_bSci ? 1 : 0,
        a->m_nLaenge, a->m_nNachkomma);
    xml += plat::Format("<Achsmasse Anz=\"%d\">", int(a->m_Achsmasse.size()));
    for (double m : a->m_Achsmasse) xml += plat::Format("<Wert>%f</Wert>", m);
    xml += plat::Format("</Achsmasse></%s>", tag);
  }
  xml += "<Diagramm>";
  xml += plat::Format("<Bereich Left=\"%d\" Top=\"%d\" Width=\"%d\" Height=\"%d\"/>", m_Bereich.left, m_Bereich.top,
                      m_Bereich.Width(), m_Bereich.Height());
  xml += plat::Format("<Diag Left=\"%d\" Top=\"%d\" Width=\"%d\" Height=\"%d\"/>", m_Diag.left, m_Diag.top,
                      m_Diag.Width(), m_Diag.Height());
  xml += "</Diagramm>";
}

void CQUARNDiagramm::Serialize(plat::Archive& ar) {
  m_XAchse.Serialize(ar);
  m_YAchse.Serialize(ar);
  if (ar.IsStoring()) {
    ar << std::int32_t(m_Bereich.left) << std::int32_t(m_Bereich.right) << std::int32_t(m_Bereich.top)
       << std::int32_t(m_Bereich.bottom);
    ar << std::int32_t(m_Diag.left) << std::int32_t(m_Diag.right) << std::int32_t(m_Diag.top)
       << std::int32_t(m_Diag.bottom);
    return;
  }
  std::int32_t v[8] = {};
  for (std::int32_t& x : v) ar >> x;
  // The archive holds left, right, top, bottom, while the rectangle is built as left, top, right,
  // bottom, hence the swapped middle indices.
  m_Bereich = {v[0], v[2], v[1], v[3]};
  m_Diag = {v[4], v[6], v[5], v[7]};
  for (CQUARNAchse* a : {static_cast<CQUARNAchse*>(&m_XAchse), static_cast<CQUARNAchse*>(&m_YAchse)}) {
    // The axes do not store these rectangles themselves, so the loaded ones are copied into them
    // as in the constructor.
    a->m_Diag = m_Diag;
    a->m_Bereich = m_Bereich;
  }
}
