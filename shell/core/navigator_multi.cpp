// The multiple-occupancy schematic: laid out as a whole, its clickable elements recorded as
// markers of the head node; and the occupancy sketch of the report.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "document/calc_document.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "shell/core/navigator_drawing.h"

namespace nav {

namespace {

constexpr rep::Colour kSchwarz{0, 0, 0, 255};
constexpr rep::Colour kWeiss{255, 255, 255, 255};

// Navigator units of a multiple occupancy (y down) onto a canvas rectangle.
struct Mf {
  rep::Canvas& c;
  rep::Rect ziel;
  double e;
  double S() const { return ziel.Height() / e; }
  rep::Point P(double x, double y) const { return {ziel.left + x * ziel.Width() / e, ziel.top + y * S()}; }
  rep::Rect R(double l, double t, double r, double b) const {
    const rep::Point a = P(l, t), d = P(r, b);
    return {std::min(a.x, d.x), std::min(a.y, d.y), std::max(a.x, d.x), std::max(a.y, d.y)};
  }
  void Stift(rep::Colour col, double w) { c.SetPen({col, w * S(), rep::LineStyle::Solid}); }
  void Pinsel(rep::Colour col, rep::Hatch h = rep::Hatch::None) { c.SetBrush({col, false, h}); }
  void Linie(double x1, double y1, double x2, double y2) { c.DrawLine(P(x1, y1), P(x2, y2)); }
  void Rechteck(double l, double t, double r, double b) { c.DrawRectangle(R(l, t, r, b)); }
  void Linien(const std::vector<rep::Point>& pts) {
    std::vector<rep::Point> v;
    for (const rep::Point& p : pts) v.push_back(P(p.x, p.y));
    c.DrawPolyline(v);
  }
  // A pipe: a black 24-unit stroke overlaid by a light grey 20-unit one.
  void Rohr(const std::vector<rep::Point>& pts) {
    Stift(kSchwarz, 24);
    Linien(pts);
    Stift({192, 192, 192, 255}, 20);
    Linien(pts);
  }
  void Schrift(double h, bool fett = false) {
    rep::Font f;
    f.height = h * S();
    f.bold = fett;
    c.SetFont(f);
  }
};

std::string Antwort(CZenthorDoc& doc, int code, int a1, int a2) {
  // Text answers point at a string of the document that the next query overwrites: copied at once.
  const auto* t = reinterpret_cast<const std::string*>(doc.QueryFact(code, a1, a2));
  return t != nullptr ? *t : std::string();
}

CNavRect Rc(double l, double t, double r, double b) {
  return CNavRect{int(std::lround(l)), int(std::lround(t)), int(std::lround(r)), int(std::lround(b))}.Normalisiert();
}

bool Breit(const CNavigate& kopf, const CZenthorDoc& doc) {
  const std::vector<int>& n = kopf.m_arrBelegungWrz;
  for (std::size_t j = 0; j < n.size() && j < 5; ++j)
    if (n[j] > 3) return true;
  return doc.m_AufBau.GetLage() != 0;
}

// A text written line by line into a box and cut at its edges, as a window's text box does: tabs
// expanded, and with `umbruch` words wrapped at the box's width.
void TextKasten(rep::Canvas& c, const std::string& text, const rep::Rect& kasten, double zeile, bool umbruch) {
  c.Save();
  c.ClipTo(kasten);
  double y = kasten.top;
  for (const std::string& z : TextZeilen(c, text, kasten.Width(), umbruch)) {
    if (y >= kasten.bottom) break;
    c.DrawText(z, {kasten.left, y});
    y += zeile;
  }
  c.Restore();
}

// The box of the sketch's description: `kasten` unless it would cover something of `belegt`; then
// whichever shows more of the text: the shorter box above the highest element in its way, or the
// narrower box left of the elements (at least 100 units wide).
rep::Rect BeschreibungsKasten(rep::Canvas& c, const std::string& text, const rep::Rect& kasten,
                              const std::vector<rep::Rect>& belegt, double zeile) {
  auto schneidet = [&](const rep::Rect& b) {
    return b.left < kasten.right && b.right > kasten.left && b.bottom > kasten.top && b.top < kasten.bottom;
  };
  rep::Rect kurz = kasten, schmal = kasten;
  bool frei = true;
  for (const rep::Rect& b : belegt) {
    if (!schneidet(b)) continue;
    frei = false;
    kurz.bottom = std::max(kurz.top, std::min(kurz.bottom, b.top - 10));
    schmal.right = std::max(schmal.left, std::min(schmal.right, b.left - 10));
  }
  if (frei) return kasten;
  // The share of the text's lines a box shows (its lines are cut at its edges).
  auto anteil = [&](const rep::Rect& k) {
    if (k.Width() < 100 || k.Height() < zeile) return 0.0;
    const double zeilen = double(TextZeilen(c, text, k.Width(), true).size());
    return zeilen > 0 ? std::min(1.0, std::floor(k.Height() / zeile) / zeilen) : 1.0;
  };
  return anteil(kurz) >= anteil(schmal) ? kurz : schmal;
}

// Lays out and draws all occupancies, recording the markers. `shift` moves the whole drawing.
void DrawMultiOverview(CNavigate& kopf, CZenthorDoc& doc, Mf& m, double shift, bool werte, double zeile) {
  const std::vector<int>& tab = kopf.m_arrBelegungWrz;
  const int anzahl = int(tab.size());
  const double E = m.e;
  const bool breit = kopf.m_bBreit;
  const double a = shift;
  auto vorn = [&](CNavPosM p) { kopf.m_lstMarker.insert(kopf.m_lstMarker.begin(), p); };
  auto hinten = [&](CNavPosM p) { kopf.m_lstMarker.push_back(p); };
  auto marker = [](int bel, int pos, int typ, CNavRect r) {
    return CNavPosM{bel, pos, CNavigate::NAV_KLICK_NACHRICHT, CNavigate::PromptVonTyp(typ), typ, r};
  };
  const bool posWahl = doc.m_AufBau.GetLage() != 0;

  // Building.
  if (!(anzahl == 5 && breit)) {
    m.Stift({128, 0, 0, 255}, 8);
    m.Linie(E, 220, 420, 50);
    m.Stift({0, 128, 0, 255}, 8);
    m.Linie(E - 10, 220, 420, 220);
  }
  m.Stift({0, 128, 0, 255}, 8);
  const double wx = posWahl ? E - 77 : E - 10;
  m.Linie(wx, posWahl ? 220 : 220, wx, breit ? E - 55 : E - 15);
  if (!breit) m.Linie(wx, E - 15, 500, E - 15);

  // Chimney.
  m.Stift({255, 128, 0, 255}, 8);
  m.Pinsel({128, 0, 0, 255});
  double t;
  if (breit) {
    m.Rechteck(a + E - 70, 50, a + E - 20, E - 55);
    t = E - 45;
  } else {
    m.Rechteck(a + E / 2 - 25, 50, a + E / 2 + 25, E - 15);
    t = E / 2;
  }
  const double s = (E - 100) / (breit ? std::max(anzahl, 5) : std::max(anzahl, 5) + 1);

  const rep::Colour brushes[4] = {{255, 255, 128, 255}, {128, 255, 255, 255}, {128, 0, 0, 255}, {255, 255, 255, 255}};
  const rep::Colour texte[4] = {kSchwarz, kSchwarz, kWeiss, kSchwarz};
  double u = E - 25, B = E + 25;
  for (int j = 1; j <= anzahl; ++j) {
    const int N = tab[std::size_t(j - 1)];
    if (N <= 0) continue;  // no heat generator: no storey
    const double sigma = breit ? -1 : (j % 2 == 1 ? -1 : 1);
    double d = breit ? E - 70 : (j % 2 == 1 ? E / 2 - 25 : E / 2 + 25);
    const double D = 110 * sigma;
    u -= s;
    B -= s;
    m.Stift({0, 128, 0, 255}, 8);
    m.Linie(d + (j == 1 ? 50 : 6) * sigma + a, B + 150, d + sigma * 190 * (breit ? 3.5 : 2) + a, B + 150);
    const int anschluss = static_cast<int>(doc.QueryFact(39, j - 1, 0));
    int P = 2 * N - 1 + (anschluss == 1 ? 1 : 0);
    int wpos = N;
    for (int i = 0; i < N; ++i) {
      const double K = a + d, L = d + 20;
      if (anschluss == 2 && P == 3) {
        m.Rohr({{K, B - 100}, {K + 160 * sigma, B - 100}, {K + 160 * sigma, u}, {d + a + D, u}, {d + a + D, B}});
        hinten(marker(j, P--, CNavigate::TYP_ROHR, Rc(L, B - 150, L + 160 * sigma, B - 70)));
        hinten(marker(j, P--, CNavigate::TYP_ROHR, Rc(d + 160 * sigma, B - 90, d + 160 * sigma + 50, B)));
        P = 1;
      } else if (anschluss == 2) {
        m.Rohr({{d + a + D, B}, {d + a + D, u}, {K - 45, u}});
        hinten(marker(j, P, CNavigate::TYP_ROHR, Rc(d + D, B - 90, d + D + 50, B)));
        --P;
      } else {
        if (P > 1 || (P == 1 && anschluss == 1)) {
          hinten(marker(j, P, CNavigate::TYP_ROHR, Rc(L, B - 75, L + D, B - 25)));
          vorn(marker(j, P - 1, CNavigate::TYP_ROHR, Rc(d + D - 20, u, d + D + 20, B)));
          P -= 2;
        } else {
          hinten(marker(j, P, CNavigate::TYP_ROHR, Rc(d, u, d + D, B)));
          --P;
        }
        // The collector of connection kind 1 runs 30 units past its last riser, which then
        // leaves the collector from below instead of turning out of its end.
        const bool ende = P <= 0 && anschluss == 1;
        const double steig = d + a + D;  // the riser's x
        if (ende) {
          m.Stift(kSchwarz, 24);
          m.Linie(K, u, K + 140 * sigma, u);
          m.Linie(steig, u, steig, B);
          m.Stift({192, 192, 192, 255}, 20);
          m.Linie(K, u, K + D + 30 * sigma, u);
          m.Linie(K + D, u, K + D, B);
        } else {
          m.Rohr({{K, u}, {steig, u}, {steig, B}});
        }
      }
      d += D;
      // The box's label, fill and texts name the heat generator its click opens.
      const int pos = wpos--;
      const int g = std::clamp(int(doc.QueryFact(4, j, pos)), 0, 3);
      m.Stift(kSchwarz, 1);
      m.Pinsel(brushes[g]);
      m.Rechteck(a + d - 50, B, a + d + 50, B + 150);
      vorn(marker(j, pos, CNavigate::TYP_WRZ, Rc(d - 50, B, d + 50, B + 150)));
      if (werte) {
        m.c.SetTextColour(texte[g]);
        m.Schrift(anzahl < 8 ? 16 : 25);
        m.c.DrawText(plat::Format("%d.%d", j, pos), m.P(a + d - 10, B), rep::kAlignLeft | rep::kAlignTop);
        double y = B + zeile - 4;
        for (int code : {5, 6, 7, 20}) {
          m.c.DrawText(Antwort(doc, code, j, pos), m.P(a + d - 50, y), rep::kAlignLeft | rep::kAlignTop);
          y += zeile - 4;
        }
      }
    }
    vorn(marker(j, 0, CNavigate::TYP_SCHORN, Rc(t - 25, u - s, t + 25, u)));
  }
  // Chimney sections above the top storey, numbered on from the last occupancy, which has its
  // section also when it has no heat generator.
  const int oben = std::max(0, int(doc.QueryFact(32, 0, 0)));
  const double rest = u - 60;
  const double teil = rest / (oben + 1);
  if (!kopf.m_lstMarker.empty() && kopf.m_lstMarker.front().m_nTyp == CNavigate::TYP_SCHORN) {
    CNavPosM& lm = kopf.m_lstMarker.front();
    lm.m_rc.top = int(std::lround(oben == 0 ? 60 : u - teil));
  }
  for (int i = 0; i < oben; ++i) {
    const double unten = u - teil * (i + 1);
    vorn(marker(anzahl + i + 1, 0, CNavigate::TYP_SCHORN, Rc(t - 25, unten - teil, t + 25, unten)));
  }
  if (doc.QueryFact(14, 0, 0) != 0) {
    const int kopfArt = static_cast<int>(doc.QueryFact(14, 0, 0));
    const double links = kopfArt == 1 ? 105 : 205, rechts = kopfArt == 1 ? 115 : 205;
    m.Stift({128, 128, 128, 255}, 20);
    m.Linien({{a + t - 30, links}, {a + t - 30, 50}, {a + t + 30, 50}, {a + t + 30, rechts}});
    vorn(marker(0, 0, CNavigate::TYP_KOPF, Rc(t - 30, 0, t + 30, 70)));
  }
}

// Frames the marker of the element under edit, except in the host that asked not to.
void DrawSelectionMulti(CNavigate& kopf, Mf& m, const void* fenster) {
  if (!kopf.m_bSelektiert || (fenster != nullptr && fenster == kopf.m_pOhneMarkierung)) return;
  for (const CNavPosM& p : kopf.m_lstMarker) {
    if (p.m_nTyp != kopf.m_nTyp || p.m_nBelegung != kopf.m_nSelBelegung || p.m_nPosition != kopf.m_nSelPosition)
      continue;
    const double d = kopf.m_bBreit ? -300 : 0;
    m.Stift(kSchwarz, 1);
    m.Pinsel({0, 255, 0, 255});
    m.Rechteck(p.m_rc.left + d, p.m_rc.top, p.m_rc.right + d, p.m_rc.bottom);
    m.Pinsel(kSchwarz, rep::Hatch::DiagCross);
    m.Rechteck(p.m_rc.left + d, p.m_rc.top, p.m_rc.right + d, p.m_rc.bottom);
  }
}

}  // namespace

void DrawOnViewMulti(CNavigate& kopf, CZenthorDoc& doc, rep::Canvas& canvas, int breite, int hoehe, Ort ort,
                     const void* fenster) {
  if (breite <= 0 || hoehe <= 0 || !doc.IsMehrfach()) return;
  const int anzahl = int(kopf.m_arrBelegungWrz.size());
  const double E = AusdehnungMehrfach(anzahl);
  Mf m{canvas, {0, 0, double(breite), double(hoehe)}, E};
  canvas.Save();
  canvas.SetPen({kSchwarz, 0, rep::LineStyle::None});
  m.Pinsel({255, 255, 210, 255});
  m.Rechteck(0, 0, E, E);
  m.Schrift(25);
  const double zeile = canvas.MeasureText("Ag").height / m.S();
  if (ort == Ort::Eingabeseite) {
    canvas.DrawText(NavigatorUeberschrift(canvas, 200 * m.S()), m.P(0, 0), rep::kAlignLeft | rep::kAlignTop);
  }
  kopf.ClearMarkers();
  kopf.m_bBreit = Breit(kopf, doc);
  const double shift = ort == Ort::Hauptansicht ? (kopf.m_bBreit ? 0 : 200) : (kopf.m_bBreit ? -300 : 0);
  if (!kopf.m_arrBelegungWrz.empty()) DrawMultiOverview(kopf, doc, m, shift, ort == Ort::Hauptansicht, zeile);
  DrawSelectionMulti(kopf, m, fenster);
  canvas.Restore();
}

void RenderSchematic(CNavigate& kopf, CZenthorDoc& doc, rep::Canvas& c, const rep::Rect& r) {
  if (!(r.Width() > 0) || !(r.Height() > 0)) return;
  const double L = r.left, T = r.top, R = r.right, Bm = r.bottom;
  const double h = (R - L) / 2;
  const std::vector<int>& tab = kopf.m_arrBelegungWrz;
  const int anzahl = int(tab.size());
  const bool breit = Breit(kopf, doc);
  c.Save();
  c.ClipTo(r);
  rep::Font f25;
  f25.height = 25;
  rep::Font f25senkrecht = f25;
  f25senkrecht.angle = 90;
  c.SetFont(f25);
  c.SetTextColour(kSchwarz);
  const double zeile = c.MeasureText("Ag").height;
  c.SetPen({kSchwarz, 2, rep::LineStyle::Solid});
  c.SetBrush({kWeiss, false, rep::Hatch::None});
  const double kaminL = breit ? R - 400 : L + h - 50;
  const double boden = Bm - 430;
  c.DrawRectangle({kaminL, T, kaminL + 100, boden});
  c.SetPen({kSchwarz, 8, rep::LineStyle::Solid});
  c.DrawLine({L + 400, boden}, {R - 400, boden});
  const double fs = breit ? (Bm - 600) / 5 : (Bm - 600) / (std::max(anzahl, 5) + 2);
  double y = Bm - 500;
  int gezeichnet = 0;
  // What the storeys take up left and right of the chimney: the description keeps clear of it.
  std::vector<rep::Rect> belegt;
  for (int j = 1; j <= anzahl; ++j) {
    const int N = tab[std::size_t(j - 1)];
    if (N <= 0) continue;
    y -= fs;
    ++gezeichnet;
    const double sigma = breit ? -1 : (j % 2 == 1 ? -1 : 1);
    const double kante = sigma < 0 ? kaminL : kaminL + 100;
    const int anschluss = static_cast<int>(doc.QueryFact(39, j - 1, 0));
    const double yy = anschluss == 2 ? y - 100 : y;
    // The storey's chimney section: a tick across the chimney, its number below and its data
    // written upwards in the chimney above the tick, two lines side by side.
    c.SetPen({kSchwarz, 2, rep::LineStyle::Solid});
    c.DrawLine({kante - 10 * sigma, yy}, {kante - 90 * sigma, yy});
    c.SetFont(f25);
    c.DrawText(std::to_string(j), {kante - 50 * sigma, yy + 5}, rep::kAlignCenter);
    {
      // A storey lower than the texts are long gets them smaller (down to half), and cut at the
      // next storey rather than written over its texts.
      const std::string lh = Antwort(doc, 30, j, 0), dh = Antwort(doc, 31, j, 0);
      const double lang = std::max(c.MeasureText(lh).width, c.MeasureText(dh).width);
      rep::Font f = f25senkrecht;
      if (lang > fs - 20 && lang > 0) f.height = std::max(12.5, 25 * (fs - 20) / lang);
      c.Save();
      c.ClipTo({kaminL, yy - fs, kaminL + 100, yy});
      c.SetFont(f);
      c.DrawText(lh, {kante - 50 * sigma - zeile, yy - 10});
      c.DrawText(dh, {kante - 50 * sigma, yy - 10});
      c.Restore();
    }
    c.SetFont(f25);
    for (int i = 0; i < N; ++i) {
      const double mx = kante + sigma * 250 * (i + 1);
      c.SetPen({kSchwarz, 2, rep::LineStyle::Solid});
      c.DrawLine({kante + sigma * 250 * i, yy}, {mx, yy});
      c.DrawLine({mx, yy}, {mx, yy + 130});
      // The connecting piece's designation and dimensions above its line, word-broken within
      // its 250 units and ending just above it.
      const int vpos = 2 * N - 1 - 2 * i;
      const std::vector<std::string> verb =
          TextZeilen(c, Antwort(doc, 29, j, vpos) + plat::Format(" %d.%d", j, vpos), 240, true);
      double ly = yy - 2 - zeile * double(verb.size());
      // The line from the chimney, the box (100 either side of the riser) and the texts above the
      // line (up to 120 either side of their middle).
      const double textMitte = mx - sigma * 125;
      belegt.push_back({std::min({kante, mx - 100, textMitte - 120}), ly, std::max({kante, mx + 100, textMitte + 120}),
                        yy + (anzahl <= 5 ? 360 : 220)});
      for (const std::string& z : verb) {
        c.DrawText(z, {mx - sigma * 125, ly}, rep::kAlignCenter);
        ly += zeile;
      }
      if (doc.QueryFact(24, j, i + 1) != 0) {
        c.SetPen({kSchwarz, 8, rep::LineStyle::Solid});
        c.DrawLine({kante + 250 * sigma - 25, yy + 25}, {kante + 250 * sigma + 25, yy + 50});
      }
      c.SetPen({kSchwarz, 2, rep::LineStyle::Solid});
      c.SetBrush({kWeiss, false, rep::Hatch::None});
      if (anzahl <= 5) {
        c.DrawRectangle({mx - 100, yy + 130, mx + 100, yy + 360});
        c.DrawText(plat::Format("%d.%d", j, i + 1), {mx - 10, yy + 135});
        rep::Rect z{mx - 95, yy + zeile + 135, mx + 95, yy + 360};
        for (int code : {26, 27, 28, 25, 5, 20}) {
          c.Save();
          c.ClipTo(z);
          c.DrawText(Antwort(doc, code, j, i + 1), {z.left, z.top});
          c.Restore();
          z.top += zeile;
        }
      } else {
        c.DrawRectangle({mx - 50, yy + 130, mx + 50, yy + 220});
      }
    }
  }
  // Chimney sections above the storeys.
  const int oben = std::max(0, int(doc.QueryFact(32, 0, 0)));
  const double dach = Bm - 600 - fs * (gezeichnet + 1);
  for (int i = 0; i < oben; ++i) {
    const double hh = (dach - T) / std::max(oben, 1);
    const double ys = dach - hh * i;
    // Right of the chimney above its tick: length and height on two lines, the diameter and the
    // section's number.
    const int nr = anzahl + i + 1;
    c.SetPen({kSchwarz, 2, rep::LineStyle::Solid});
    c.DrawLine({kaminL + 100, ys}, {kaminL + 180, ys});
    const std::string lh = Antwort(doc, 30, nr, 0);
    const std::size_t blank = lh.find(' ');
    c.DrawText(lh.substr(0, blank), {kaminL + 110, ys - 4 * zeile});
    if (blank != std::string::npos) c.DrawText(lh.substr(blank + 1), {kaminL + 110, ys - 3 * zeile});
    c.DrawText(Antwort(doc, 31, nr, 0), {kaminL + 110, ys - 2 * zeile});
    c.DrawText(std::to_string(nr), {kaminL + 110, ys - zeile});
    if (i == oben - 1 && doc.QueryFact(33, 0, 0) != 0) c.DrawText("Aufsatz", {kaminL + 110, ys - hh / 2});
  }
  if (doc.QueryFact(14, 0, 0) != 0) {
    c.SetPen({kSchwarz, 0, rep::LineStyle::None});
    c.SetBrush({kSchwarz, false, rep::Hatch::DiagCross});
    if (breit) {
      c.DrawRectangle({R - 420, T, R - 400, dach});
      c.DrawRectangle({R - 300, T, R - 280, dach});
    } else {
      const double mitte = kaminL + 50;
      c.DrawRectangle({mitte - 75, T, mitte - 54, dach});
      c.DrawRectangle({mitte + 54, T, mitte + 75, dach});
    }
  }
  rep::Font fett;
  fett.height = 50;
  fett.bold = true;
  c.SetFont(fett);
  c.DrawText("Belegungsskizze", {L, T});
  rep::Font f30;
  f30.height = 30;
  c.SetFont(f30);
  const double zeile30 = c.MeasureText("Ag").height;
  const std::string beschreibung = Antwort(doc, 34, 0, 0);
  TextKasten(c, beschreibung, BeschreibungsKasten(c, beschreibung, {L, T + 100, L + 750, T + 1100}, belegt, zeile30),
             zeile30, true);
  c.SetFont(fett);
  c.DrawText("Funktionstechnische Bewertung", {(L + R) / 2, Bm - 350}, rep::kAlignCenter | rep::kAlignMiddle);
  c.SetFont(f30);
  TextKasten(c, Antwort(doc, 35, 0, 0), {h - 250, Bm - 300, h + 700, Bm - 300 + 5 * zeile}, zeile30, false);
  std::string urteil;
  if (!doc.GetBerechnet())
    urteil = "Achtung: Es wurden nicht alle Betriebszustände überprüft.";
  else if (doc.QueryFact(72, 0, 0) != 0)
    urteil = doc.QueryFact(36, 0, 0) != 0 ? "Die Bedingungen nach EN 13384 Teil 2 sind alle erfüllt !"
                                          : "Die Bedingungen nach EN 13384 Teil 2 sind NICHT erfüllt !";
  else
    urteil = doc.QueryFact(36, 0, 0) != 0 ? "Die Bedingungen sind alle erfüllt !"
                                          : "Die Bedingungen sind NICHT alle erfüllt !";
  c.DrawText(urteil, {(L + R) / 2, Bm - 300 + 7 * zeile}, rep::kAlignCenter);
  if (SaugerEingebaut(doc))
    c.DrawText(
        "Nach Herstellerangaben ist bei Einbau eines Rauchsaugers lt. Anlage die Funktionssicherheit der "
        "Abgasanlage gewährleistet !",
        {(L + R) / 2, Bm - 300 + 8 * zeile}, rep::kAlignCenter);
  c.Restore();
}

}  // namespace nav
