/*
 * Turns a module's values into a drawn balloon in three steps that share the members. Zeige
 * collects the lines first, because Platziere derives the balloon's height from their number, and
 * only then marks it visible. Platziere leaves the rectangle, the pointer's side and the downward
 * shift behind, and Zeichne reads them without changing anything. Headings are split only while
 * drawing, since the split depends on text widths measured on the canvas.
 */
#include "shell/core/value_balloon.h"

#include <cctype>
#include <functional>

#include <algorithm>
#include <cmath>

#include "foundation/quarn_base.h"
#include "platform/text/text.h"

namespace rep = plat::report;

namespace {}  // namespace

// `position` starts as null and goes back into each call, so the module can continue its list; a
// return of 0 ends it. Skipped lines also count towards kMaxZeilen.
void CWndWerteInfo::SammleZeilen(CQUARNBase& modul, int selektor, int knotenArt) {
  m_Zeilen.clear();
  int* position = nullptr;
  std::string label, wert, einheit;
  for (int n = 0; n < kMaxZeilen; ++n) {
    if (modul.GetWerteZeile(position, label, wert, einheit, selektor, 0) == 0) break;
    if (knotenArt == kKnotenNurAb100 && position != nullptr && *position < 100) {
      *position = 99;  // the next call answers line 100
      continue;
    }
    if (label.empty() && wert.empty() && einheit.empty()) continue;
    m_Zeilen.push_back({plat::TrimRight(label), plat::TrimRight(wert), plat::TrimRight(einheit)});
  }
}

std::size_t KopfUmbruch(const std::string& kopf, const std::function<bool(const std::string&)>& passt) {
  // `erster` is noted before the width test, so a heading whose first word is already too wide
  // still gets a place to split.
  std::size_t bester = std::string::npos, erster = std::string::npos;
  for (std::size_t i = kopf.find(' '); i != std::string::npos; i = kopf.find(' ', i + 1)) {
    if (i == 0) continue;
    // A number stays with the unit after it.
    const bool zahlDavor = std::isdigit(static_cast<unsigned char>(kopf[i - 1])) != 0;
    // Only a non-digit after the blank counts as a unit: in "Stahlblech 2 mm" the blank before "2"
    // may split, the one before "mm" may not.
    const bool einheitDanach = i + 1 < kopf.size() && std::isdigit(static_cast<unsigned char>(kopf[i + 1])) == 0;
    if (zahlDavor && einheitDanach) continue;
    if (erster == std::string::npos) erster = i;
    if (!passt(kopf.substr(0, i))) break;
    bester = i;
  }
  return bester != std::string::npos ? bester : erster;
}

// Example: layout 1250 x 1250, view 1000 x 800, module left 500, right 750, top 500, bottom 375
// gives x 400 to 600 and y 480 to 560. It is wider than high, so the balloon goes above it: with
// `breite` 220, five lines and height 18 it spans x 390 to 610 and y 332 to 480.
void CWndWerteInfo::Platziere(int breite, const CDiagRect& modul, int layoutB, int layoutH, int clientB, int clientH) {
  const int n = int(m_Zeilen.size()), h = m_nZeilenhoehe;
  const int lb = layoutB != 0 ? layoutB : 1, lh = layoutH != 0 ? layoutH : 1;
  // layout y grows upwards, the view's downwards
  int links = int(static_cast<long long>(clientB) * modul.left / lb);
  int rechts = int(static_cast<long long>(clientB) * modul.right / lb);
  int oben = clientH - int(static_cast<long long>(clientH) * modul.top / lh);
  int unten = clientH - int(static_cast<long long>(clientH) * modul.bottom / lh);
  if (links > rechts) std::swap(links, rechts);
  if (oben > unten) std::swap(oben, unten);
  CDiagRect r;
  if (rechts - links > unten - oben) {
    r.left = links + (rechts - links) / 2 - breite / 2;
    r.right = r.left + breite;
    r.bottom = oben;
    // One row more than there are lines leaves room for a heading that wraps; the 40 pixels hold
    // the pointer and match the 40 that Zeichne takes off the body.
    r.top = oben - ((n + 1) * h + 40);
    m_nSeite = 0;
  } else {
    r.right = links;
    r.left = links - breite - 40;
    r.top = oben + (unten - oben) / 2 - n * h / 2;
    r.bottom = r.top + (n + 1) * h;
    m_nSeite = 1;
  }
  if (r.top < 0) {
    // Moves the bottom before the top is reset, so the height stays: -30 to 118 becomes 0 to 148
    // with a shift of 30.
    r.bottom -= r.top;
    m_nVerschiebung = -r.top;
    r.top = 0;
  } else {
    m_nVerschiebung = 0;
  }
  m_Rechteck = r;
}

void CWndWerteInfo::Zeige(CQUARNBase& modul, int breite, int spaltenBezug, int selektor, const CDiagRect& modulRechteck,
                          int knotenArt, int layoutB, int layoutH, int clientB, int clientH) {
  m_nSpaltenBezug = spaltenBezug;
  SammleZeilen(modul, selektor, knotenArt);
  Platziere(breite, modulRechteck, layoutB, layoutH, clientB, clientH);
  m_bSichtbar = true;
}

rep::Font CWndWerteInfo::Schrift() const {
  rep::Font f;
  f.face = "Arial";
  f.height = m_dSchriftHoehe;
  return f;
}

void CWndWerteInfo::Zeichne(rep::Canvas& c) const {
  const double x0 = m_Rechteck.left, y0 = m_Rechteck.top;
  const int ww = m_Rechteck.Width(), wh = m_Rechteck.Height();
  c.Save();
  const rep::Colour cyan{0, 255, 255, 255};
  c.SetBrush({cyan, false});
  c.SetPen({cyan, 1, rep::LineStyle::Solid});
  // Rounded body and pointer as one outline: a polygon through the rounded corners (radius 15).
  auto koerper = [&](double l, double t, double r, double b) {
    std::vector<rep::Point> p;
    const double rad = 15;
    // Seven points, 15 degrees apart, make a quarter circle; the sine is subtracted because y
    // grows downwards here.
    auto bogen = [&](double cx, double cy, double von) {
      for (int i = 0; i <= 6; ++i) {
        const double w = (von + 15.0 * i) * 3.14159265358979 / 180;
        p.push_back({cx + rad * std::cos(w), cy - rad * std::sin(w)});
      }
    };
    bogen(r - rad, t + rad, 0);
    bogen(l + rad, t + rad, 90);
    bogen(l + rad, b - rad, 180);
    bogen(r - rad, b - rad, 270);
    return p;
  };
  if (m_nSeite == 0) {
    c.DrawPolygon(koerper(x0, y0, x0 + ww, y0 + wh - 40));
    // The pointer's base starts one pixel inside the body, so the two shapes overlap without a
    // gap.
    c.DrawPolygon({{x0 + ww / 2 - 10, y0 + wh - 41}, {x0 + ww / 2, y0 + wh}, {x0 + ww / 2 + 10, y0 + wh - 41}});
  } else {
    c.DrawPolygon(koerper(x0, y0, x0 + ww - 40, y0 + wh));
    const double m = (wh - m_nVerschiebung) / 2;
    c.DrawPolygon({{x0 + ww - 41, y0 + m - 10}, {x0 + ww, y0 + m}, {x0 + ww - 41, y0 + m + 10}});
  }
  c.SetFont(Schrift());
  c.SetTextColour({0, 0, 0, 255});
  const int a = m_nSeite == 1 ? ww - 40 : ww;
  const int d = m_nSpaltenBezug > 0 ? m_nSpaltenBezug : 1;
  // Columns scale with the body width: at 222 for both `a` and `d` they lie at 85, 180 and 182, at
  // `a` = 444 at 170, 360 and 364.
  const int c1 = a * 85 / d, c3 = a * 180 / d, c4 = a * 182 / d;
  const int h = m_nZeilenhoehe;
  int y = 0;
  for (const CWerteZeile& z : m_Zeilen) {
    // A line without a value is a heading and is centred over the whole body, without "=" or unit.
    if (!z.wert.empty()) {
      c.DrawText(z.label, {x0 + c1, y0 + y}, rep::kAlignRight | rep::kAlignTop);
      c.DrawText("=", {x0 + c1, y0 + y}, rep::kAlignLeft | rep::kAlignTop);
      c.DrawText(z.wert, {x0 + c3, y0 + y}, rep::kAlignRight | rep::kAlignTop);
      c.DrawText(z.einheit, {x0 + c4, y0 + y}, rep::kAlignLeft | rep::kAlignTop);
    } else if (c.MeasureText(z.label).width <= a) {
      c.DrawText(z.label, {x0 + a / 2.0, y0 + y}, rep::kAlignCenter | rep::kAlignTop);
    } else {
      // A heading wider than the balloon goes on two lines, split at the last blank after which
      // the first line fits; never between a number and its unit ("2 mm").
      const std::size_t blank = KopfUmbruch(z.label, [&](const std::string& t) { return c.MeasureText(t).width <= a; });
      if (blank == std::string::npos || blank == 0) {
        c.DrawText(z.label, {x0, y0 + y}, rep::kAlignLeft | rep::kAlignTop);
      } else {
        c.DrawText(z.label.substr(0, blank), {x0 + a / 2.0, y0 + y}, rep::kAlignCenter | rep::kAlignTop);
        // The second half takes a row of its own, so all later lines move down by one.
        y += h;
        c.DrawText(z.label.substr(blank + 1), {x0 + a / 2.0, y0 + y}, rep::kAlignCenter | rep::kAlignTop);
      }
    }
    y += h;
  }
  c.Restore();
}
