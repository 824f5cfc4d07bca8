// The drawn build-up: a fixed schematic of the chimney on a building (wall, storey, ground, roof),
// its shaft, foot, connection and opening pieces, column, cap and wall fixings, and the list of the
// tender's main components beside it.
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "tender/model/build_up.h"
#include "tender/model/section.h"
#include "tender/model/sketch_canvas.h"

namespace {

using plat::report::Canvas;
using plat::report::Colour;
using plat::report::Point;

constexpr double kSaeulenBreite = 20;  // W
constexpr double kStift = 4;           // P, the pen width
// The shaft is twice as wide as the column, so a centred column has 10 units of room on either
// side.
constexpr double kSchachtBreite = 40;  // S
constexpr double kWand = 300;          // x of the outer wall

const Colour kSchwarz{0, 0, 0};
const Colour kGruen{0, 128, 0};
const Colour kRot{255, 0, 0};
const Colour kGrau{128, 128, 128};

// The drawing state: the cursor and the positions of column and shaft.
struct Zeichnung {
  Canvas& dc;
  const CAufbau& a;
  double x = 263, y = 10;  // cursor
  // Stays at the base position while Saeule() moves x at an offset; Befestigung() needs the
  // unmoved value.
  double saeuleX = 263;    // column base x
  double schachtX = 254;
  double start = 10;  // start height

  void Stift(Colour c) { dc.SetPen({c, kStift, plat::report::LineStyle::Solid}); }
  void Linie(double x1, double y1, double x2, double y2) { dc.DrawLine({x1, y1}, {x2, y2}); }
  void Zug(std::vector<Point> punkte) { dc.DrawPolyline(punkte); }

  void Gebaeude() {
    Stift(kSchwarz);
    Zug({{kWand, 0}, {kWand, 700}, {100, 700}});
    Linie(kWand, 350, 100, 350);
    Linie(100, 6, kWand, 6);
    Stift(kGruen);
    Linie(kWand + 4, 6, 400, 6);
    Stift(kRot);
    Linie(310, 690, 100, 950);
  }

  // With an offset the shaft bends 20 units to the right between heights 513 and 598, matching the
  // shift Saeule() gives the column. It works from schachtX alone and leaves the cursor untouched.
  void Schacht() {
    Stift(kRot);
    const double sx = schachtX;
    if (a.Versatz) {
      Zug({{sx, 10},
           {sx, 513},
           {sx + 20, 598},
           {sx + 20, 1010},
           {sx + 60, 1010},
           {sx + 60, 598},
           {sx + 40, 513},
           {sx + 40, start}});
    } else {
      Linie(sx, 10, sx, 1010);
      Linie(sx + 4, 1010, sx + 44, 1010);
      Linie(sx + 44, 1010, sx + 44, 10);
    }
  }

  // Draws the foot at the cursor and raises y by its height of 15, so that the next piece stands
  // on it. With the box foot y goes from 10 to 25, with the bracket from 30 to 45.
  void Fuss() {
    Stift(kGrau);
    if (a.FussKasten) {
      dc.DrawRectangle({x + 2, y, x + 18, y + 15});
    } else if (a.Innen) {
      // An inside bracket hangs to the left of its support, the right side of the shaft or else
      // the building wall. With the shaft at 228 it spans 268 down to 234, under a column at 240
      // to 260.
      const double d = a.Schacht ? schachtX + kSchachtBreite : kWand;
      Zug({{d, y + 15}, {d - 34, y + 15}, {d, y}});
    } else {
      // Outside, the bracket points to the right and starts one pen width beyond the line it is
      // fixed to: 304 from the wall at 300.
      const double d = (a.Schacht ? schachtX : kWand) + kStift;
      Zug({{d, y + 15}, {d + 34, y + 15}, {d, y}});
    }
    y += 15;
  }

  // A piece W wide and `hoehe` high whose left side has a notch between y + von and y + bis,
  // `tiefe` deep: positive into the piece (an opening), negative out of it (a stub).
  void Stueck(double hoehe, double von, double bis, double tiefe) {
    Stift(kGrau);
    // One closed outline: along the bottom, up the right side, back over the top, then down the
    // left side with the detour for the notch. With y = 25, Oeffnung() cuts in 10 units between
    // heights 45 and 60.
    Zug({{x, y},
         {x + kSaeulenBreite, y},
         {x + kSaeulenBreite, y + hoehe},
         {x, y + hoehe},
         {x, y + bis},
         {x + tiefe, y + bis},
         {x + tiefe, y + von},
         {x, y + von},
         {x, y}});
    // Pieces stack because each one leaves y at its own top; the order of the calls in Draw() is
    // therefore the order from bottom to top.
    y += hoehe;
  }
  void Oeffnung() { Stueck(55, 20, 35, 10); }
  void AnschlussStueck() { Stueck(55, 20, 35, -33); }
  void AnschlussUnten() { Stueck(40, 0, 20, -33); }

  // Closes the chimney from the top of the last stacked piece to 1025. The heights 513, 593, 700
  // and 900 are fixed, so the pieces below only decide where the two lowest lines begin.
  void Saeule() {
    Stift(kGrau);
    const double W = kSaeulenBreite;
    Linie(x, y, x, 513);
    Linie(x + W, y, x + W, 513);
    double unten = 513;
    if (a.Versatz) {
      Linie(x, 513, x + 20, 593);
      Linie(x + W, 513, x + W + 20, 593);
      // The shift stays in x after this method, which puts the upper column, the second opening
      // and the cap over the offset part.
      x += 20;
      unten = 593;
    }
    Linie(x, unten, x, 900);
    Linie(x + W, unten, x + W, 700);
    double rechts = 700;
    if (a.ZweiteOeffnung) {
      // The cursor jumps to 700 for the further opening, which raises it to 755; the right side
      // then runs from 1025 down to 755 instead of 700.
      y = 700;
      Oeffnung();
      rechts = y;
      Stift(kGrau);
    }
    Linie(x, 900, x, 1025);
    Linie(x, 1025, x + W, 1025);
    Linie(x + W, 1025, x + W, rechts);
    y = 1025;
  }

  void Aufsatz() {
    Stift(kGrau);
    // A trapezium 10 units high on the column's top edge; it takes x as Saeule() left it, so it
    // must follow that call.
    Zug({{x, 1025}, {x + 5, 1035}, {x + 15, 1035}, {x + 20, 1025}, {x, 1025}});
  }

  void Befestigung() {
    Stift(kSchwarz);
    const double oben = a.Schacht ? 600 : 585;
    // Only the upper fixing lies on the shifted part of the column, so the lower one at 185 never
    // takes the 20 units.
    const double versatz = a.Versatz ? 20 : 0;
    if (a.Schacht) {
      Linie(schachtX + 4, 185, schachtX + 40, 185);
      Linie(schachtX + 4 + versatz, oben, schachtX + 40 + versatz, oben);
    } else if (a.Innen) {
      Linie(saeuleX, 185, kWand, 185);
      Linie(saeuleX + versatz, oben, kWand, oben);
    } else {
      Linie(kWand + 4, 185, kWand + 35, 185);
      Linie(kWand + 4, oben, kWand + 35 + versatz, oben);
    }
  }

  void Beschriftung(const CVelkAbschnitt* abschnitt) {
    dc.SetTextColour(kSchwarz);
    plat::report::Font gross;
    gross.face = "Arial";
    gross.height = 75;
    dc.SetFont(gross);
    dc.DrawText("Aufbauskizze", {500, 1200});
    dc.DrawText("Bauteile", {500, 1095});
    if (!abschnitt) return;
    plat::report::Font klein = gross;
    klein.height = 40;
    dc.SetFont(klein);
    int n = 0;
    for (const auto& zeile : abschnitt->Artikel) {
      // Lines without quantity are passed over before n is raised, so they leave no gap: the first
      // listed line stands at 999, the second at 958.
      if (zeile->Menge.m_dWert == 0.0) continue;
      ++n;
      CWDouble menge = zeile->Menge;
      dc.DrawText(plat::Format("%sx  %s", menge.GetText().c_str(), zeile->Bezeichnung1.m_strWert.c_str()),
                  {500, 1040.0 - 41.0 * n});
    }
  }
};

}  // namespace

void CAufbau::Draw(plat::report::Canvas& dc, const CVelkAbschnitt* ersterAbschnitt) const {
  dc.Save();
  dc.SetBrush({{255, 255, 255, 255}, true});
  Zeichnung z{dc, *this};
  z.start = FussKasten ? 10 : 30;
  z.y = z.start;
  if (Schacht) {
    z.saeuleX = Innen ? 240 : 325;
    // Centres the shaft on the column and moves it left by half a pen width: inside, 240 + 10 - 20
    // - 2 = 228. saeuleX must be set first.
    z.schachtX = z.saeuleX + kSaeulenBreite / 2 - kSchachtBreite / 2 - kStift / 2;
  } else {
    z.saeuleX = Innen ? 240 : 315;
  }
  z.x = z.saeuleX;
  z.Gebaeude();
  if (Schacht) z.Schacht();
  z.Fuss();
  // With any other value no piece is drawn and the column starts directly on the foot.
  if (Anschlussart == 0) {
    z.Oeffnung();
    z.AnschlussStueck();
  } else if (Anschlussart == 1) {
    z.AnschlussUnten();
    z.Oeffnung();
  }
  z.Saeule();
  z.Aufsatz();
  z.Befestigung();
  z.Beschriftung(ersterAbschnitt);
  dc.Restore();
}

void CAufbau::DrawSketch(plat::report::Canvas& dc, const plat::report::Rect& rect,
                         const CVelkAbschnitt* ersterAbschnitt) const {
  // The wrapper maps sketch coordinates into `rect`, so Draw() serves every output with the same
  // numbers.
  velk::SkizzenCanvas skizze(dc, rect);
  Draw(skizze, ersterAbschnitt);
}
