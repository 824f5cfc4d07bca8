// The report's drawn objects: the notification callback of the calculation report, the room-air
// network sketch and the page footer.
#include "exchange/report_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/room_air_network.h"
#include "document/calc_document.h"
#include "exchange/report_print_job.h"
#include "platform/profile/profile.h"

namespace rep = plat::report;

namespace {

// One set of drawing functions for the whole program, created on first use, so it can be set or
// read at any time during start-up. The setter, the getter and the notification callback share it.
CReportZeichner& Zeichner() {
  static CReportZeichner z;
  return z;
}

// Which element a picture id of the network sketch shows (the ids of CLVRaum::GetBildId).
enum class Symbol { Keins, Tuer, Feuerstaette, Zuluft, Abluft, Fenster };

// Supply and exhaust openings alternate by number, even for supply and odd for exhaust: 412 is
// Zuluft, 413 is Abluft. Ids outside the listed ones give Keins, for which ZeichneSymbol draws
// nothing.
Symbol SymbolVon(int id) {
  if (id >= 400 && id <= 408) return Symbol::Tuer;
  if (id == 410) return Symbol::Tuer;
  if (id >= 418 && id <= 422) return Symbol::Feuerstaette;
  if (id == 412 || id == 414 || id == 416) return Symbol::Zuluft;
  if (id == 411 || id == 413 || id == 415) return Symbol::Abluft;
  if (id == 397 || id == 398) return Symbol::Fenster;
  return Symbol::Keins;
}

// The pictures are small line symbols drawn on the canvas: they print sharp at every size and need
// no picture files.
void ZeichneSymbol(rep::Canvas& c, Symbol s, const rep::Rect& r) {
  const double w = r.Width(), h = r.Height();
  // Turns fractions of the box into canvas points, so a symbol stretches with its box. In a box
  // 100 wide and 50 high at (10, 20), P(0.5, 0.3) is (60, 35).
  auto P = [&r, w, h](double fx, double fy) { return rep::Point{r.left + fx * w, r.top + fy * h}; };
  // Save and Restore keep the symbol's pen and brush local; ZeichneLuftVerbund sets its own pen
  // just once before its loop and relies on that.
  c.Save();
  // The line grows with the symbol but never falls below 1: width 100 gives 4, width 20 would give
  // 0.8 and gets 1.
  c.SetPen({{60, 60, 60, 255}, std::max(1.0, w / 25), rep::LineStyle::Solid});
  switch (s) {
    case Symbol::Tuer:
      c.SetBrush({{235, 225, 205, 255}, false});
      c.DrawRectangle({r.left + 0.25 * w, r.top + 0.08 * h, r.left + 0.75 * w, r.bottom});
      c.SetBrush({{60, 60, 60, 255}, false});
      c.DrawEllipse({r.left + 0.62 * w, r.top + 0.5 * h, r.left + 0.7 * w, r.top + 0.59 * h});
      break;
    case Symbol::Feuerstaette:
      c.SetBrush({{220, 220, 220, 255}, false});
      c.DrawRectangle({r.left + 0.15 * w, r.top + 0.3 * h, r.left + 0.85 * w, r.bottom});
      c.SetBrush({{230, 120, 40, 255}, false});
      c.DrawPolygon({P(0.35, 0.9), P(0.5, 0.45), P(0.65, 0.9)});
      c.DrawLine(P(0.5, 0.3), P(0.5, 0.0));
      break;
    case Symbol::Zuluft:
    case Symbol::Abluft: {
      const bool zu = s == Symbol::Zuluft;
      c.SetBrush({zu ? rep::Colour{70, 130, 200, 255} : rep::Colour{150, 150, 150, 255}, false});
      if (zu) {
        c.DrawPolygon(
            {P(0.05, 0.4), P(0.55, 0.4), P(0.55, 0.2), P(0.95, 0.5), P(0.55, 0.8), P(0.55, 0.6), P(0.05, 0.6)});
      } else {
        c.DrawPolygon(
            {P(0.4, 0.95), P(0.4, 0.45), P(0.2, 0.45), P(0.5, 0.05), P(0.8, 0.45), P(0.6, 0.45), P(0.6, 0.95)});
      }
      break;
    }
    case Symbol::Fenster:
      c.SetBrush({{215, 235, 250, 255}, false});
      c.DrawRectangle({r.left + 0.1 * w, r.top + 0.1 * h, r.right - 0.1 * w, r.bottom - 0.05 * h});
      c.DrawLine(P(0.5, 0.1), P(0.5, 0.95));
      c.DrawLine(P(0.1, 0.52), P(0.9, 0.52));
      break;
    case Symbol::Keins: break;
  }
  c.Restore();
}

struct Grenzen {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// Smallest box around all elements. The start values lie far outside so that the first element
// replaces them, and an empty list gives zeros. A text counts only with its anchor point, because
// its second corner is not used; its printed length is therefore not part of the box.
Grenzen Umriss(const std::vector<LVSkizzenElement>& e) {
  Grenzen g{1e9, 1e9, -1e9, -1e9};
  for (const LVSkizzenElement& x : e) {
    const int x2 = x.art == LVSkizzenElement::TEXT ? x.x1 : x.x2;
    const int y2 = x.art == LVSkizzenElement::TEXT ? x.y1 : x.y2;
    g.left = std::min({g.left, double(x.x1), double(x2)});
    g.right = std::max({g.right, double(x.x1), double(x2)});
    g.top = std::min({g.top, double(x.y1), double(y2)});
    g.bottom = std::max({g.bottom, double(x.y1), double(y2)});
  }
  if (e.empty()) g = {};
  return g;
}

}  // namespace

// Hands back the previous set, so a caller can put it in again later.
CReportZeichner SetReportZeichner(CReportZeichner zeichner) { return std::exchange(Zeichner(), std::move(zeichner)); }

const CReportZeichner& GetReportZeichner() { return Zeichner(); }

double LuftVerbundHoehe(CLuftVerbund& verbund, double breite) {
  const std::vector<LVSkizzenElement> e = verbund.ErzeugeSkizze(0, 0);
  if (e.empty()) return 0;
  const Grenzen g = Umriss(e);
  const double b = g.right - g.left, h = g.bottom - g.top;
  // Only the width limits the size here, and nothing is enlarged: a sketch 2000 wide and 900 high
  // needs 675 in a box 1500 wide.
  const double massstab = b > breite && b > 0 ? breite / b : 1.0;
  return h * massstab;
}

double ZeichneLuftVerbund(CLuftVerbund& verbund, rep::Canvas& c, const rep::Rect& rect) {
  // Laid out at (100, 0) so the door pictures left of the first level stay inside.
  const std::vector<LVSkizzenElement> e = verbund.ErzeugeSkizze(100, 0);
  if (e.empty()) return 0;
  const Grenzen g = Umriss(e);
  const double b = g.right - g.left, h = g.bottom - g.top;
  // One scale for both directions keeps the proportions. A sketch of 2000 by 900 in a box of 1500
  // by 540 first gets 0.75 for the width; 675 is still too high, so the height sets 0.6 and the
  // result is 1200 by 540.
  double massstab = 1.0;
  if (b > rect.Width() && b > 0) massstab = rect.Width() / b;
  if (h * massstab > rect.Height() && h > 0) massstab = rect.Height() / h;
  auto X = [&](double x) { return rect.left + (x - g.left) * massstab; };
  auto Y = [&](double y) { return rect.top + (y - g.top) * massstab; };
  c.Save();
  // Text lengths are missing from the measured outline, so a long room name can run past the box;
  // clipping cuts it there.
  c.ClipTo(rect);
  c.SetPen({{0, 0, 0, 255}, 2 * massstab, rep::LineStyle::Solid});
  rep::Font f;
  f.face = "Arial";
  f.height = 28 * massstab;
  c.SetFont(f);
  c.SetTextColour({0, 0, 0, 255});
  for (const LVSkizzenElement& x : e) {
    switch (x.art) {
      case LVSkizzenElement::RAHMEN:
        // Frames are filled, so the list order matters: a frame covers whatever was drawn earlier
        // in its area.
        c.SetBrush({{245, 245, 245, 255}, false});
        c.DrawRectangle({X(x.x1), Y(x.y1), X(x.x2), Y(x.y2)});
        break;
      case LVSkizzenElement::TEXT:
        c.DrawText(x.text, {X(x.x1), Y(x.y1 + 15)}, rep::kAlignLeft | rep::kAlignMiddle);
        break;
      case LVSkizzenElement::LINIE: c.DrawLine({X(x.x1), Y(x.y1)}, {X(x.x2), Y(x.y2)}); break;
      case LVSkizzenElement::BILD: ZeichneSymbol(c, SymbolVon(x.bild), {X(x.x1), Y(x.y1), X(x.x2), Y(x.y2)}); break;
    }
  }
  c.Restore();
  return h * massstab;
}

// Line width and letter height are fixed in 0.1 mm units, 0.2 mm and 4 mm, and do not shrink with
// the box. The texts stand on its lower edge, so a low box brings them close to the rule.
void ZeichneFusszeile(rep::Canvas& c, const rep::Rect& r, const std::string& links, int seite) {
  c.Save();
  c.SetPen({{0, 0, 0, 255}, 2, rep::LineStyle::Solid});
  c.DrawLine({r.left, r.top}, {r.right, r.top});
  rep::Font f;
  f.face = "Arial";
  f.height = 40;
  c.SetFont(f);
  c.SetTextColour({0, 0, 0, 255});
  c.DrawText(links, {r.left, r.bottom}, rep::kAlignLeft | rep::kAlignBottom);
  c.DrawText(std::to_string(seite), {r.right, r.bottom}, rep::kAlignRight | rep::kAlignBottom);
  c.Restore();
}

// Serves table lines first, then objects by name. Objects drawn entirely here act in the Before
// phase and answer Handled, even when no drawing function is set, which leaves them empty. Names
// and phases not served answer Default.
rep::NoticeAnswer CZntPrint::NotifyCallback(rep::Notice& n, CZenthorDoc& doc) {
  const CReportZeichner& z = Zeichner();
  const int index = doc.m_SKopf.GetHauptErgebnisIndex();
  if (n.kind == rep::NoticeKind::TableLine) {
    if (n.name == "VBLuft" && n.canvas != nullptr) {
      // A sketch taller than the rest of the page is drawn smaller down to a third of its size;
      // below that it waits for the next page.
      const double hoehe = LuftVerbundHoehe(doc.m_LuftVerbund, n.rect.Width());
      const double rest = n.bottomLimit - n.rect.top;
      // With a full height of 900, a rest of 250 is below 300 and waits, while a rest of 400 is
      // used.
      if (hoehe > rest && rest < hoehe / 3) return rep::NoticeAnswer::NoRoom;
      const double abstand = 30;  // [logical units] above and below the sketch
      rep::Rect r = n.rect;
      r.top += abstand;
      // For a height of 900 and a rest of 400 the sketch gets 370. Adding both margins would make
      // 430, so the used height below is capped at the 400 that exist.
      r.bottom = r.top + std::max(0.0, std::min(hoehe, rest - abstand));
      n.usedHeight = std::min(rest, ZeichneLuftVerbund(doc.m_LuftVerbund, *n.canvas, r) + 2 * abstand);
      return rep::NoticeAnswer::Handled;
    }
    return rep::NoticeAnswer::Default;
  }
  const bool vorher = n.phase == rep::Phase::Before;
  if (n.name == "FunktionSkizze") {
    if (!vorher) return rep::NoticeAnswer::Default;
    // Only this function gets a negative index raised to 0; the metafile and multiple-occupancy
    // functions receive it unchanged.
    if (z.schema && n.canvas) z.schema(doc, *n.canvas, n.rect, std::max(0, index));
    return rep::NoticeAnswer::Handled;
  }
  if (n.name == "SkizzeMETA") {
    if (!vorher || n.job == nullptr) return rep::NoticeAnswer::Default;
    // the picture is a drawing kept in memory: nothing is written to disk for it
    rep::Picture bild;
    if (z.metafile) {
      CZenthorDoc* d = &doc;
      auto metafile = z.metafile;
      // The function and index are copied because the picture may be drawn after this call has
      // returned. The document is held by pointer only and must outlive the picture.
      bild.drawing = [d, metafile, index](rep::Canvas& c, const rep::Rect& r) { metafile(*d, c, r, index); };
    }
    n.job->DefineVariable("SkizzeMETA", std::move(bild));
    // Default leaves the object to the report, which by now has the variable, if only with an
    // empty picture.
    return rep::NoticeAnswer::Default;
  }
  if (n.name == "FunktionSkizzeMF") {
    if (!vorher) return rep::NoticeAnswer::Default;
    if (z.schemaMehrfach && n.canvas) z.schemaMehrfach(doc, *n.canvas, n.rect, index);
    return rep::NoticeAnswer::Handled;
  }
  if (n.name == "VBLuft") {
    // Unlike the other drawings, this one comes after the Before phase and leaves the object's own
    // handling in place. The box is fixed, so the returned height is not needed.
    if (vorher || n.canvas == nullptr) return rep::NoticeAnswer::Default;
    ZeichneLuftVerbund(doc.m_LuftVerbund, *n.canvas, n.rect);
    return rep::NoticeAnswer::Default;
  }
  if (n.name == "Rauchsauger") {
    if (!vorher) return rep::NoticeAnswer::Default;
    if (z.sauger && n.canvas) z.sauger(doc, *n.canvas, n.rect);
    return rep::NoticeAnswer::Handled;
  }
  if (n.name == "FUSS") {
    if (!vorher) return rep::NoticeAnswer::Default;
    if (n.canvas) {
      const std::string name =
          plat::GetPrivateProfileString("Anwender", "Name1", "", plat::ProgramFolder() + "/Anwender.dat");
      // The job's current page has priority; the page in the notice serves when no job is
      // attached.
      ZeichneFusszeile(*n.canvas, n.rect, name + " / Projekt : " + doc.m_Projekt.m_Nummer.m_strWert,
                       n.job ? n.job->CurrentPage() : n.page);
    }
    return rep::NoticeAnswer::Handled;
  }
  if (n.name == "Watermark") {
    // The program carries no watermark picture; the object stays empty whatever [LuL] "Wasser" says.
    return vorher ? rep::NoticeAnswer::Handled : rep::NoticeAnswer::Default;
  }
  return rep::NoticeAnswer::Default;
}
