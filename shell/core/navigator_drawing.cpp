#include "shell/core/navigator_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/pipe.h"
#include "document/calc_document.h"
#include "exchange/report_print_job.h"
#include "foundation/quarn_base.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace nav {

namespace {

// Colours as the schematic names them.
constexpr rep::Colour kWeiss{255, 255, 255, 255};
constexpr rep::Colour kSchwarz{0, 0, 0, 255};
constexpr rep::Colour kBlau{0, 0, 255, 255};
constexpr rep::Colour kRot{255, 0, 0, 255};
constexpr rep::Colour kGruen{0, 255, 0, 255};
constexpr rep::Colour kDunkelgruen{0, 128, 0, 255};
constexpr rep::Colour kGelb{255, 255, 0, 255};
constexpr rep::Colour kGrau{192, 192, 192, 255};
constexpr rep::Colour kDunkelgrau{128, 128, 128, 255};
constexpr rep::Colour kMagenta{255, 0, 255, 255};
constexpr rep::Colour kBraun{128, 64, 0, 255};
constexpr rep::Colour kOliv{128, 128, 0, 255};  // walls, ground and ceilings of the building
constexpr rep::Colour kDunkelrot{128, 0, 0, 255};
constexpr rep::Colour kOrange{255, 128, 0, 255};
constexpr rep::Colour kHellgelb{255, 255, 128, 255};
constexpr rep::Colour kHellblau{128, 255, 255, 255};
constexpr rep::Colour kHintergrund{255, 255, 210, 255};  // ground of the multiple-occupancy view

// Navigator units onto a target rectangle of the canvas; y up (single occupancy) or down.
struct Abbildung {
  rep::Rect ziel;
  double ausdehnung = kAusdehnung;
  bool yOben = true;
  double Sx() const { return ziel.Width() / ausdehnung; }
  double Sy() const { return ziel.Height() / ausdehnung; }
  rep::Point P(double x, double y) const {
    return {ziel.left + x * Sx(), yOben ? ziel.bottom - y * Sy() : ziel.top + y * Sy()};
  }
  rep::Rect R(double l, double t, double r, double b) const {
    const rep::Point a = P(l, t), c = P(r, b);
    return {std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
  }
};

// The value interface of a node's module, or none.
CQUARNBase* Werte(CModul* m) { return dynamic_cast<CQUARNBase*>(m); }

// Facts of the installation the symbols read, gathered once per drawing.
struct Fakten {
  int hose = 0;        // trouser piece: 1 in the connecting piece, 2 in the chimney
  bool neben = false;  // secondary-air device present
  int nebenOrt = 0;    // its position code
  int wt = 0;          // heat exchanger: 1 in the connecting piece, 2 in the chimney
  bool aufsatz = false;
  bool teilweiseSchacht = false;  // partly in a shaft
  bool hinterlueftet = false;     // back-ventilated shaft
  bool konzSchacht = false;       // concentric shaft
  bool imSchacht = false;         // the chimney stands in a shaft
  bool geknickt = false;          // a chimney section has a knee among its single resistances
  bool konzVerb = false;          // concentric connecting piece
  bool luftLeitung = false;       // separate air duct beside the connecting piece
  bool sauger = false;            // flue-gas fan fitted
  int wrzArt = 0;                 // installation kind of the heat generator
  bool festBrennstoff = false;    // a heat generator burns a fuel of the stove kinds
  int kopfArt = 0;                // head kind of the chimney top
  int lage = 0;                   // position of the installation
  double winkel = 90;             // entry angle of the connecting piece [°]
  bool verbrennungsluftLeitung = false;
  bool druckModus = false;         // the installation runs with overpressure
  double anteilFrei = 0;           // chimney sections' shares in the open air, summed [1], one decimal
  bool ersterKonz = false;         // the lowest chimney section is of a concentric kind
  bool gemeinsamerSauger = false;  // one fan serves both legs of the trouser piece
  bool din18160 = false;           // the fan's proof after DIN 18160 is chosen
};

// The building's wall x, its eaves depth [navigator units] and whether the chimney's wall
// brackets are drawn.
struct Wand {
  double x = 1200;
  double traufe = 550;
  bool konsolen = false;
};
Wand WandLage(const Fakten& f);

// The layout state of one drawing.
struct Zustand {
  double x = 20, y = 980;        // cursor [navigator units]
  double xAlt = 20, yAlt = 980;  // saved cursor
  double schritt = 435;          // connecting-piece step
  double hoehe = 990;            // chimney-section height
  int nWrz = 0, nSchorn = 0, nVerb = 0;
  bool werte = false;  // value boxes and legend band (report)
  bool drucken = false;
  bool farbe = true;  // colour fills (screen, or colour report)
  bool gebaeude = true;
  int anzeigeModus = 0;
  double zeile = 30;  // line height
  double boxBreite = 222, boxHoehe = 200;
  double spalte[4] = {23, 23, 23, 23};        // next free x of the value-box rows
  bool variante1 = false, variante2 = false;  // chimney double pass
};

class Zeichnung {
 public:
  Zeichnung(rep::Canvas& c, Abbildung a, CZenthorDoc& d) : c_(c), a_(a), doc_(d) {}

  rep::Canvas& c_;
  Abbildung a_;
  CZenthorDoc& doc_;
  Fakten f_;
  Zustand z_;

  void Stift(rep::Colour col, double breite, rep::LineStyle s = rep::LineStyle::Solid) {
    c_.SetPen({col, breite * a_.Sy(), s});
  }
  void KeinStift() { c_.SetPen({kSchwarz, 0, rep::LineStyle::None}); }
  void Pinsel(rep::Colour col) { c_.SetBrush({col, false, rep::Hatch::None}); }
  void Schraffur(rep::Colour col, rep::Hatch h) { c_.SetBrush({col, false, h}); }
  void Hohl() { c_.SetBrush({kWeiss, true, rep::Hatch::None}); }
  void Schrift(double hoehe, bool fett = false, const char* face = "Arial") {
    rep::Font f;
    f.face = face;
    f.height = hoehe * a_.Sy();
    f.bold = fett;
    c_.SetFont(f);
  }
  // A fill in colour, or white (or the given hatch) in black-and-white print.
  void Fuellung(rep::Colour col, rep::Hatch sw = rep::Hatch::None) {
    if (z_.farbe)
      Pinsel(col);
    else if (sw != rep::Hatch::None)
      Schraffur(kSchwarz, sw);
    else
      Pinsel(kWeiss);
  }
  void Linie(double x1, double y1, double x2, double y2) { c_.DrawLine(a_.P(x1, y1), a_.P(x2, y2)); }
  void Rechteck(double l, double t, double r, double b) { c_.DrawRectangle(a_.R(l, t, r, b)); }
  void Polygon(const std::vector<rep::Point>& pts) {
    std::vector<rep::Point> v;
    v.reserve(pts.size());
    for (const rep::Point& p : pts) v.push_back(a_.P(p.x, p.y));
    c_.DrawPolygon(v);
  }
  void Polylinie(const std::vector<rep::Point>& pts) {
    std::vector<rep::Point> v;
    v.reserve(pts.size());
    for (const rep::Point& p : pts) v.push_back(a_.P(p.x, p.y));
    c_.DrawPolyline(v);
  }
  void Text(const std::string& t, double x, double y, int align = rep::kAlignLeft | rep::kAlignTop) {
    if (!t.empty()) c_.DrawText(t, a_.P(x, y), align);
  }
  // Solid first, then hatched over: the building's and the chimney's fills.
  void DoppeltGefuellt(const std::vector<rep::Point>& pts, rep::Colour col, rep::Colour schraffur, rep::Hatch h) {
    Fuellung(col);
    Polygon(pts);
    Schraffur(schraffur, h);
    Polygon(pts);
  }
  // The node's hit rectangle, stored normalized; on screen a selected node is inverted.
  void Treffer(CNavigate& k, double l, double t, double r, double b) {
    k.m_rcHit =
        CNavRect{int(std::lround(l)), int(std::lround(t)), int(std::lround(r)), int(std::lround(b))}.Normalisiert();
    if (k.m_bSelektiert && !z_.drucken)
      c_.InvertRectangle(a_.R(k.m_rcHit.left, k.m_rcHit.top, k.m_rcHit.right, k.m_rcHit.bottom));
  }

  // --- value boxes (report only) --------------------------------------------------------------
  void BoxText(const std::string& t, double l, double t0, double r, double b, bool senkrecht) {
    if (!senkrecht) {
      Text(t, (l + r) / 2, (t0 + b) / 2, rep::kAlignCenter | rep::kAlignMiddle);
      return;
    }
    // One character per line, the block centred vertically.
    std::vector<std::string> zeichen;
    for (std::size_t i = 0; i < t.size();) {
      std::size_t n = 1;
      const unsigned char u = static_cast<unsigned char>(t[i]);
      if (u >= 0xF0)
        n = 4;
      else if (u >= 0xE0)
        n = 3;
      else if (u >= 0xC0)
        n = 2;
      zeichen.push_back(t.substr(i, n));
      i += n;
    }
    const double h = 25;
    Schrift(h, true, "Courier New");
    double y = (t0 + b) / 2 + h * double(zeichen.size()) / 2;
    for (const std::string& z : zeichen) {
      Text(z, (l + r) / 2, y, rep::kAlignCenter | rep::kAlignTop);
      y -= h;
    }
  }
  void LegendenBand() {
    if (!z_.werte) return;
    z_.boxBreite = 222;
    z_.boxHoehe = 235;
    c_.Save();
    KeinStift();
    Pinsel(kBlau);
    Rechteck(0, 1250, 25, 310);
    c_.SetTextColour(kWeiss);
    const char* namen[4] = {"Nachweis", "Waagr.", "Senkr.", "Diverse"};
    const unsigned ids[4] = {10697, 10698, 10699, 10700};
    for (int i = 0; i < 4; ++i) {
      const double oben = 1250 - 235 * i;
      std::string t = LoadString(ids[i]);
      if (t.empty()) t = namen[i];
      BoxText(t, 0, oben, 25, oben - 235, true);
    }
    c_.Restore();
  }
  // Row 0 "Nachweis", 1 "Waagr.", 2 "Senkr.", 3 "Diverse": the top of its boxes.
  double ZeilenOben(int reihe) const {
    switch (reihe) {
      case 0: return 1250;
      case 1: return 3 * z_.boxHoehe + 310;
      case 2: return 2 * z_.boxHoehe + 310;
      default: return z_.boxHoehe + 310;
    }
  }
  void ValueBox(double x, double oben, const std::string& titel) {
    Stift(kSchwarz, 2);
    Pinsel(kWeiss);
    Rechteck(x, oben, x + z_.boxBreite, oben - z_.boxHoehe);
    Rechteck(x, oben, x + z_.boxBreite, oben - 40);
    c_.SetTextColour(kSchwarz);
    Schrift(27);
    BoxText(titel, x, oben, x + z_.boxBreite, oben - 40, false);
  }
  // How a box writes the module's lines. Section and heat-exchanger boxes write the title on one
  // line (broken after its first "/" when too wide), the others with word break over up to three
  // lines; `zeilen` limits the lines shown; the result box starts at the result lines; compact
  // boxes start their labels at the box's edge.
  struct BoxArt {
    int zeilen = 40;
    bool titelEinzeilig = false;
    bool ergebnis = false;
    bool kompakt = false;
  };
  static constexpr BoxArt kAbschnitt{6, true, false, false};
  static constexpr BoxArt kTauscher{40, true, false, false};
  static constexpr BoxArt kAbluft{6, false, false, false};
  static constexpr BoxArt kSonstige{40, false, false, false};
  static constexpr BoxArt kKompakt{40, false, false, true};
  static constexpr BoxArt kErgebnis{40, false, true, true};

  // A box of the module's value lines in a row.
  void ModulBox(CQUARNBase* m, int reihe, const std::string& titel, BoxArt art) {
    if (!z_.werte || m == nullptr) return;
    const double x = z_.spalte[reihe];
    const double oben = ZeilenOben(reihe);
    ValueBox(x, oben, titel);
    z_.spalte[reihe] += z_.boxBreite - 1;
    Schrift(27);
    c_.SetTextColour(kSchwarz);
    int start = -1;
    int* cursor = art.ergebnis ? &start : nullptr;
    std::string label, wert, einheit;
    double y = oben - 40 - 10;
    // Compact boxes set every column one unit further left; the result box's unit stands a little
    // further right.
    const double l0 = art.kompakt ? 1 : 0;
    const double einheitX = art.kompakt ? (art.ergebnis ? 185 : 182) : 183;
    // Nothing of a box spills into its neighbours.
    c_.Save();
    c_.ClipTo(a_.R(x, oben, x + z_.boxBreite, oben - z_.boxHoehe));
    int gezeigt = 0;
    for (int n = 0; n < 200; ++n) {
      label.clear();
      if (m->GetWerteZeile(cursor, label, wert, einheit, z_.anzeigeModus, 0) == 0) break;
      if (cursor != nullptr && *cursor >= (art.ergebnis ? 106 : 1000)) break;
      if (label.empty() && wert.empty() && einheit.empty()) continue;
      if (gezeigt >= art.zeilen) break;
      ++gezeigt;
      const bool titelZeile = n == 0 && !art.ergebnis && wert.empty() && einheit.empty();
      const std::size_t strich = label.find('/');
      if (titelZeile && art.titelEinzeilig) {
        if (strich != std::string::npos && c_.MeasureText(label).width > 218 * a_.Sx()) {
          // A title wider than the box goes on two lines, broken after its first "/".
          Text(label.substr(0, strich + 1), x + 1, y);
          y -= z_.zeile;
          Text(label.substr(strich + 1), x + 1, y);
        } else {
          Text(label, x + 1, y);
        }
      } else if (titelZeile) {
        // Word break within the box's width, at most three lines; the lines below follow the
        // last one written, so nothing is written over.
        std::vector<std::string> zeilen = TextZeilen(c_, label, 218 * a_.Sx(), true);
        if (zeilen.size() > 3) zeilen.resize(3);
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
          if (i > 0) y -= z_.zeile;
          Text(zeilen[i], x + 1, y);
        }
      } else if (wert.empty() && einheit.empty()) {
        Text(label, x + 1, y);
      } else {
        Text(label, x + 86 - l0, y, rep::kAlignRight | rep::kAlignTop);
        Text("=", x + 86 - l0, y);
        Text(wert, x + 181 - l0, y, rep::kAlignRight | rep::kAlignTop);
        Text(einheit, x + einheitX, y);
      }
      y -= z_.zeile;
      if (y < oben - z_.boxHoehe + 5) break;
    }
    c_.Restore();
  }
  // The compact value list under a heat generator.
  void NodeValues(CQUARNBase* m, double x, double oben, bool titel) {
    if (!z_.werte || m == nullptr) return;
    Schrift(27);
    c_.SetTextColour(kSchwarz);
    int* cursor = nullptr;
    std::string label, wert, einheit;
    double y = oben;
    for (int n = 0; n <= 5; ++n) {
      label.clear();
      if (m->GetWerteZeile(cursor, label, wert, einheit, z_.anzeigeModus, 0) == 0) break;
      if (n == 2) {
        // The heat generator's name, word-broken within 150 units over up to three lines.
        std::size_t zeilen = 0;
        if (titel) {
          std::vector<std::string> z = TextZeilen(c_, label, 150 * a_.Sx(), true);
          if (z.size() > 3) z.resize(3);
          for (const std::string& t : z) Text(t, x, y - z_.zeile * double(zeilen++));
        }
        y -= z_.zeile * double(std::max<std::size_t>(2, zeilen));
        continue;
      }
      if (wert.empty()) {
        Text(label, x + 2, y);
      } else {
        Text(label + "=", x + 2, y);
        Text(wert, x + 110, y, rep::kAlignRight | rep::kAlignTop);
        Text(einheit, x + 112, y);
      }
      y -= z_.zeile;
    }
  }

  // --- symbols --------------------------------------------------------------------------------
  void Zeichne(CNavigate& k, int tiefe) {
    if (tiefe == 0) {
      for (double& s : z_.spalte) s = 23;
      if (!(z_.drucken && !z_.gebaeude) && k.m_nArt == CNavigate::NAV_KOPF_NEU) Gebaeude();
      LegendenBand();
    }
    // The chain is drawn from its far end: each symbol continues at the cursor of the previous.
    if (tiefe > 2000) return;  // a tree deeper than any installation: stop rather than exhaust the stack
    if (k.m_pNaechster) Zeichne(*k.m_pNaechster, tiefe + 1);
    if (k.m_pZweig) Zeichne(*k.m_pZweig, tiefe + 1);
    if (k.m_nArt == CNavigate::NAV_SCHORN_NEU) {
      SchornDoppelt(k);
      return;
    }
    Knoten(k);
  }
  void SchornDoppelt(CNavigate& k) {
    z_.xAlt = z_.x;
    z_.yAlt = z_.y;
    const bool hose = f_.hose != 0;
    z_.variante1 = hose;
    z_.variante2 = false;
    Schorn(k);
    if (!hose) return;
    const double xEnde = z_.x;
    const double yStart = z_.yAlt;
    z_.x = z_.xAlt + 120;
    z_.y = yStart;
    z_.variante1 = false;
    z_.variante2 = true;
    Schorn(k);
    z_.x = xEnde;
    z_.variante2 = false;
  }
  void Knoten(CNavigate& k) {
    switch (k.m_nArt) {
      case CNavigate::NAV_WRZ_NEU: Waerme(k); break;
      case CNavigate::NAV_ROHR_NEU:
      case CNavigate::NAV_SAMMLER: Rohr(k); break;
      case CNavigate::NAV_NEB_NEU: Neben(k); break;
      case CNavigate::NAV_WTAUSCHER: Tauscher(k); break;
      case CNavigate::NAV_ABGAS_ABL: break;  // drawn with the bottom chimney section
      case CNavigate::NAV_HOSE_NEU: ModulBox(Werte(k.m_pModul), 3, "Hosenstück", kSonstige); break;
      case CNavigate::NAV_KOPF_NEU:
      case CNavigate::NAV_KOPF: Kopf(k); break;
      default: break;
    }
  }

  void Gebaeude() {
    const Wand wd = WandLage(f_);
    const double w = wd.x, e = wd.traufe;
    c_.Save();
    KeinStift();
    const rep::Colour wand = z_.farbe ? kOliv : kWeiss;
    const rep::Hatch kreuz = rep::Hatch::DiagCross;
    DoppeltGefuellt({{w, 10}, {w, 850}, {w - 10, 850}, {w - 10, 10}}, wand, kSchwarz, kreuz);
    DoppeltGefuellt({{1200, 20}, {210, 20}, {210, 0}, {1200, 0}}, wand, kSchwarz, kreuz);
    if (z_.nVerb > 0 && !f_.teilweiseSchacht) {
      for (double d : {0.0, 300.0})
        DoppeltGefuellt({{w - 10, 750 - d}, {w - e, 750 - d}, {w - e, 740 - d}, {w - 10, 740 - d}}, wand, kSchwarz,
                        kreuz);
    }
    DoppeltGefuellt({{w + 50, 830}, {w - 330, 1000}, {w - 340, 980}, {w + 40, 810}}, z_.farbe ? kDunkelrot : kWeiss,
                    kSchwarz, kreuz);
    // An overpressure installation at the outer wall: the wall brackets that hold the chimney.
    if (wd.konsolen) {
      Stift(kSchwarz, 10);
      Linie(w, 300, w + 83, 300);
      Linie(w, 500, w + 83, 500);
      Linie(w, 700, w + (f_.geknickt ? 90 : 83), 700);
    }
    c_.Restore();
  }

  void Waerme(CNavigate& k) {
    const bool mitVerb = z_.nVerb > 0;
    c_.Save();
    Stift(kSchwarz, 2);
    int sym = 0;  // 0 boiler, 1 stove, 2 installation kind 1, 3 installation kind 2
    if (f_.wrzArt == 2)
      sym = 3;
    else if (f_.wrzArt == 1)
      sym = 2;
    else if (f_.festBrennstoff)
      sym = 1;
    const double x = mitVerb ? 200 : (sym == 2 ? 970 : sym == 3 ? 900 : 935);
    double nx = 0, ny = 0;
    switch (sym) {
      case 0:
        Pinsel(kWeiss);
        Rechteck(x + 40, 60, x + 190, 280);
        Fuellung(kBlau);
        Rechteck(x + 20, 80, x + 40, 160);
        Fuellung(kGruen);
        Rechteck(x + 60, 280, x + 75, 295);
        Pinsel(kSchwarz);
        Rechteck(x + 60, 20, x + 80, 60);
        Rechteck(x + 150, 20, x + 170, 60);
        if (mitVerb) Rechteck(x + 190, 100, x + 210, 170);
        Treffer(k, x + 40, 60, x + 190, 280);
        nx = mitVerb ? 410 : x + 110;
        ny = mitVerb ? 160 : 280;
        NodeValues(Werte(k.m_pModul), x + 40, 280 - 10, true);
        break;
      case 1: {
        Pinsel(kWeiss);
        Polygon({{x + 10, 10}, {x + 225, 10}, {x + 225, 100}, {x + 160, 100}, {x + 160, 250}, {x + 10, 250}});
        Fuellung(kGruen);
        Rechteck(x, 185, x + 10, 205);
        Pinsel(z_.farbe ? kGelb : kSchwarz);
        Rechteck(x + 175, 100, x + 225, 140);
        Polygon({{x + 165, 140}, {x + 175, 155}, {x + 175, 165}, {x + 225, 165}, {x + 225, 155}, {x + 235, 140}});
        Rechteck(x + 175, 165, x + 225, 250);
        Treffer(k, x, 10, x + 190, 300);
        nx = mitVerb ? 425 : x + 175;
        ny = 250;
        NodeValues(Werte(k.m_pModul), x + 10, 250 - 10, true);
        break;
      }
      case 2:
        Fuellung(kBraun);
        Polygon({{x + 40, 10},
                 {x + 190, 10},
                 {x + 190, 280},
                 {x + 40, 200},
                 {x + 40, 185},
                 {x + 180, 185},
                 {x + 180, 35},
                 {x + 40, 35},
                 {x + 40, 10}});
        Pinsel(kSchwarz);
        if (mitVerb) Rechteck(x + 190, 200, x + 210, 270);
        Treffer(k, x + 40, 20, x + 190, 280);
        nx = mitVerb ? x + 210 : x + 140;
        ny = 260;
        NodeValues(Werte(k.m_pModul), x + 40, 190, false);
        break;
      default:
        Stift(kSchwarz, 5);
        if (mitVerb) {
          Hohl();
          Rechteck(x + 190, 200, x + 210, 270);
          Polylinie({{x + 190, 270}, {x + 100, 270}, {x + 100, 200}, {x + 30, 50}});
          Polylinie({{x + 190, 200}, {x + 150, 200}, {x + 220, 50}});
        }
        Treffer(k, x + 40, 20, x + 190, 280);
        nx = mitVerb ? x + 210 : x + 140;
        ny = 260;
        NodeValues(Werte(k.m_pModul), x, 200, false);
        break;
    }
    c_.Restore();
    z_.x = nx;
    z_.y = ny;
  }

  static double Eintrittswinkel(double w) {
    if (w < 45) return 90;
    if (w <= 80) return 80;
    return w;
  }

  void Rohr(CNavigate& k) {
    // With the trouser piece in the connecting piece, the third section is the second leg that
    // section 2 already shows (the count treats the three as two): no symbol, no move, no area.
    if (f_.hose == 1 && k.m_nTyp == CNavigate::TYP_ROHR && k.m_nNummer == 3) {
      ModulBox(Werte(k.m_pModul), 1, plat::Format("Abschnitt %d", k.m_nNummer), kAbschnitt);
      return;
    }
    const double w = z_.schritt;
    const double winkel = Eintrittswinkel(f_.winkel) * 3.14159265358979323846 / 180.0;
    const double dx = std::trunc(w * std::sin(winkel));
    const double dy = std::trunc(w * std::cos(winkel));
    const bool letzter = k.m_nTyp == CNavigate::TYP_ROHR && k.m_nNummer == z_.nVerb;
    const double extra = letzter ? 100 : 0;
    const double x = z_.x, y = z_.y;
    c_.Save();
    Stift(kSchwarz, 2);
    Fuellung(kGrau);
    c_.SetTextColour(kSchwarz);
    const bool zweiBeine = f_.hose == 1 && k.m_nNummer >= 2 && k.m_nTyp == CNavigate::TYP_ROHR;
    if (zweiBeine) {
      // Two legs 23 high with 27 between them; the last section's upper leg runs on behind the
      // first column into the second, 120 units further right.
      for (double o : {0.0, 50.0}) {
        const double ende = x + dx + extra + (letzter && o == 0 ? 120 : 0);
        Polygon({{x, y - o}, {ende, y + dy - o}, {ende, y + dy - o - 23}, {x, y - o - 23}});
      }
    } else {
      Polygon({{x, y}, {x + dx + extra, y + dy}, {x + dx + extra, y + dy - 50}, {x, y - 50}});
      if (f_.konzVerb) {
        KeinStift();
        Fuellung(kBlau);
        Polygon({{x, y}, {x + dx + extra, y + dy}, {x + dx + extra, y + dy + 12}, {x, y + 12}});
        Polygon({{x, y - 50}, {x + dx + extra, y + dy - 50}, {x + dx + extra, y + dy - 62}, {x, y - 62}});
      }
      if (f_.luftLeitung) {
        KeinStift();
        Fuellung(kBlau);
        Rechteck(x - (k.m_nNummer == 1 ? 20 : 0), 70, x + extra + w, 90);
      }
    }
    c_.Restore();
    if (k.m_nTyp == CNavigate::TYP_ROHR)
      ModulBox(Werte(k.m_pModul), 1, plat::Format("Abschnitt %d", k.m_nNummer), kAbschnitt);
    Treffer(k, x, y - 50, x + dx, y + dy);
    z_.x += dx + extra;
    z_.y += dy;
    z_.xAlt = z_.x;
    z_.yAlt = z_.y;
  }

  void Neben(CNavigate& k) {
    c_.Save();
    Stift(kSchwarz, 2);
    Fuellung(kMagenta, rep::Hatch::DiagCross);
    // Beside a bent chimney of two sections the device moves clear of the knee.
    const double x = z_.x + (f_.geknickt && f_.nebenOrt > 4 && z_.nSchorn == 2 ? 20 : 0), y = z_.y;
    if (k.m_bImSchornstein || k.m_bUnterEintritt || f_.nebenOrt >= 3) {
      const double oben = f_.nebenOrt == 3 ? 100 : y + 120;
      const double unten = oben - 80;
      Rechteck(x - 65, oben, x - 25, unten);
      Linie(x - 65, (oben + unten) / 2, x - 85, (oben + unten) / 2 - 30);
      Treffer(k, x - 65, unten, x - 25, oben);
    } else {
      Rechteck(x, y - 50, x + 40, y);
      Linie(x, y - 50, x + 40, y);
      Linie(x, y, x + 40, y - 50);
      Treffer(k, x, y - 50, x + 40, y);
      z_.x += 40;
    }
    c_.Restore();
    ModulBox(Werte(k.m_pModul), 3, "Nebenluftvorrichtung", kKompakt);
  }

  void Tauscher(CNavigate& k) {
    double l, b, r, t;
    const double x = z_.x, y = z_.y;
    if (f_.wt == 1) {
      l = x, b = y - 100, r = x + 80, t = y + 50;
      z_.x = x + 80;
    } else if (f_.geknickt) {
      l = x - 80, b = 350, r = x + 32, t = 420;
    } else {
      l = x - 30, b = y, r = x + 82, t = y + 70;
      z_.y = y + 70;
    }
    c_.Save();
    KeinStift();
    Fuellung(kRot, rep::Hatch::Horizontal);
    Polygon({{l, b}, {r, b}, {r, t}});
    Fuellung(kBlau, rep::Hatch::Vertical);
    Polygon({{l, b}, {l, t}, {r, t}});
    Stift(kSchwarz, 2);
    Hohl();
    Rechteck(l, t, r, b);
    c_.Restore();
    Treffer(k, l, b, r, t);
    ModulBox(Werte(k.m_pModul), 1, "Wärmetauscher", kTauscher);
  }

  void Schorn(CNavigate& k) {
    const double x = z_.x, y = z_.y, h = z_.hoehe;
    const bool istAufsatz = k.m_nNummer > z_.nSchorn;
    // A bent chimney is drawn in three parts, the middle one slanted: one section in thirds of
    // its height, or the first of two sections in thirds of both heights (the second then only
    // adds its value box).
    const bool geknickt = f_.geknickt && !istAufsatz && (z_.nSchorn == 1 || (z_.nSchorn == 2 && k.m_nNummer <= 2));
    if (geknickt && k.m_nNummer == 2) {
      if (!z_.variante2) ModulBox(Werte(k.m_pModul), 2, "Abschnitt 2", kAbschnitt);
      return;
    }
    const double hh = geknickt ? (z_.nSchorn == 1 ? h / 3 : 2 * h / 3) : h;
    c_.Save();
    if (istAufsatz) {
      // Under a common fan over both legs the collector takes the attachment's place: only its
      // value box remains.
      if (f_.sauger && f_.hose != 0 && f_.gemeinsamerSauger) {
        c_.Restore();
        if (!z_.variante2) ModulBox(Werte(k.m_pModul), 2, "Aufsatz", kAbschnitt);
        return;
      }
      const double bh = f_.sauger ? 90 : 180;
      KeinStift();
      Fuellung(kGrau);
      Rechteck(x, y, x + 50, y + bh);
      Schraffur(kDunkelgruen, rep::Hatch::Cross);
      Rechteck(x, y, x + 50, y + bh);
      c_.Restore();
      Treffer(k, x, y, x + 50, y + bh);
      z_.y = y + bh;
      if (!z_.variante2) ModulBox(Werte(k.m_pModul), 2, "Aufsatz", kAbschnitt);
      return;
    }
    // A concentric section has thin walls and a liner; a section partly in a shaft that is not
    // concentric shows no walls at all.
    const CRohr* rohr = dynamic_cast<const CRohr*>(k.m_pModul);
    const bool konz = rohr != nullptr ? rohr->GetArt() != 0 : f_.konzSchacht;
    const bool ring = rohr != nullptr && rohr->HatRingspalt();
    const double kk = konz ? 0 : 16;
    const bool waende = konz || !f_.teilweiseSchacht;
    // Behind a trouser piece in the connecting piece each column carries one leg, half the flow:
    // its flue is 25 units wide and the right wall thickens to keep the column's outline.
    const double fw = f_.hose == 1 ? 25 : 50;
    const double ri = x + fw + 16 - kk;  // inner edge of the right wall
    KeinStift();
    const rep::Colour schale = z_.farbe ? kRot : kSchwarz;
    auto schalen = [&](const std::vector<rep::Point>& pts) {
      Pinsel(schale);
      Polygon(pts);
      Schraffur(kSchwarz, rep::Hatch::BDiagonal);
      Polygon(pts);
    };
    double yEnde = y + hh;
    if (k.m_nNummer == 1 && z_.nVerb > 0) {
      // Standing on the floor, with the opening where the connecting piece enters.
      // With the trouser piece in the connecting piece the lower pipe leg enters the first
      // column, the upper one the second.
      const double o = f_.hinterlueftet ? 12 : 0;
      const double oben = y - (f_.hose == 1 && z_.variante1 ? 50 : 0) + o;
      const double e = oben - 2 * o - (f_.hose == 1 ? 23 : 50);
      yEnde = hh + 50;
      if (waende) {
        schalen({{x - 31, 15},
                 {x + 81, 15},
                 {x + 81, hh + 50},
                 {ri, hh + 50},
                 {ri, 40},
                 {x - 16 + kk, 40},
                 {x - 16 + kk, e},
                 {x - 31, e}});
        if (oben < hh + 50) schalen({{x - 31, oben}, {x - 16 + kk, oben}, {x - 16 + kk, hh + 50}, {x - 31, hh + 50}});
      }
      if (z_.drucken) {
        c_.SetTextColour(kSchwarz);
        Schrift(25);
        const double wi = f_.winkel == 0 ? 90 : f_.winkel;
        Text("γ=" + plat::Format("%g", wi) + "°", x - 31 - 70, y - 70);
      }
    } else if (waende) {
      schalen({{x - 31, y}, {x - 16 + kk, y}, {x - 16 + kk, y + hh}, {x - 31, y + hh}});
      schalen({{ri, y}, {x + 81, y}, {x + 81, y + hh}, {ri, y + hh}});
    }
    const double y0 = k.m_nNummer == 1 && z_.nVerb > 0 ? 40 : y;
    if (ring) {
      // The annular gap beside the flue, grey in a shaft.
      Fuellung(f_.imSchacht ? kGrau : kWeiss);
      Rechteck(x - 8, y0, x, yEnde);
      Rechteck(x + fw, y0, x + fw + 8, yEnde);
      Schraffur(kSchwarz, rep::Hatch::BDiagonal);
      Rechteck(x - 8, y0, x, yEnde);
      Rechteck(x + fw, y0, x + fw + 8, yEnde);
    }
    if (konz) {
      const double wl = ring ? 8 : 16, g = ring ? 8 : 0;
      Fuellung(f_.konzSchacht ? kBlau : kWeiss);
      Rechteck(x - g - wl, y0, x - g, yEnde);
      Rechteck(x + fw + g, y0, x + fw + g + wl, yEnde);
    }
    if (geknickt) {
      const double ym = yEnde, yo = ym + hh;
      if (waende) {
        schalen({{x - 31, ym}, {x - 16 + kk, ym}, {x + 34 + kk, yo}, {x + 19, yo}});
        schalen({{ri, ym}, {x + 81, ym}, {x + 131, yo}, {ri + 50, yo}});
        schalen({{x + 19, yo}, {x + 34 + kk, yo}, {x + 34 + kk, yo + hh}, {x + 19, yo + hh}});
        schalen({{ri + 50, yo}, {x + 131, yo}, {x + 131, yo + hh}, {ri + 50, yo + hh}});
      }
      yEnde = yo + hh;
    }
    // The exhaust-air opening of the bottom section.
    if (k.m_nNummer == 1)
      for (CNavigate* n = k.m_pNaechster.get(); n != nullptr; n = n->m_pNaechster.get()) {
        CNavigate* o = n->m_nArt == CNavigate::NAV_ABZWEIGE ? n->m_pZweig.get() : nullptr;
        if (o == nullptr || o->m_nArt != CNavigate::NAV_ABGAS_ABL) continue;
        double ot = y - 120, ob = y - 170;
        if (ob <= 0) ot = 90, ob = 40;
        Stift(kSchwarz, 2);
        Pinsel(kWeiss);
        Rechteck(x - 31, ot, x + 1, ob);
        Treffer(*o, x - 31, ob, x + 1, ot);
        ModulBox(Werte(o->m_pModul), 3, "Abluftöffnung", kAbluft);
        break;
      }
    c_.Restore();
    Treffer(k, x - (f_.geknickt ? 81 : 31), y, x + 81, std::min(yEnde, 1040.0));
    z_.y = yEnde;
    if (geknickt) z_.x = x + 50;
    if (!z_.variante2) ModulBox(Werte(k.m_pModul), 2, plat::Format("Abschnitt %d", k.m_nNummer), kAbschnitt);
  }

  void Kopf(CNavigate& k) {
    const double x = z_.x, y = z_.y;
    c_.Save();
    if (f_.hinterlueftet || f_.konzSchacht) {
      KeinStift();
      Pinsel(z_.farbe ? kGrau : kWeiss);
      if (!f_.aufsatz) {
        Rechteck(x, y, x + 50, y + 60);
        if (f_.hose) Rechteck(x + 120, y, x + 170, y + 60);
      }
      Stift(kSchwarz, 4);
      const double hy = z_.nVerb > 0 ? 1070 : y + 30;
      Linie(x - 31, hy, x + 81, hy);
      if (f_.hose) Linie(x + 89, hy, x + 201, hy);
    }
    if (f_.kopfArt != 0) {
      KeinStift();
      const double li = (f_.kopfArt == 1 || f_.kopfArt == 3) ? 65 : 290;
      const double re = (f_.kopfArt == 1 || f_.kopfArt == 3) ? 120 : 290;
      for (double d : {0.0, f_.hose ? 120.0 : -1.0}) {
        if (d < 0) continue;
        Fuellung(kGelb);
        Rechteck(x - 39 + d, y, x - 31 + d, y - li);
        Rechteck(x + 81 + d, y, x + 89 + d, y - re);
        Schraffur(kDunkelgruen, rep::Hatch::Cross);
        Rechteck(x - 39 + d, y, x - 31 + d, y - li);
        Rechteck(x + 81 + d, y, x + 89 + d, y - re);
      }
    }
    if (f_.verbrennungsluftLeitung)
      ModulBox(static_cast<CQUARNBase*>(&doc_.m_SKopf), 3, "Verbrennungsluftleitung", kKompakt);
    Treffer(k, x + 81, y - 290, x + 89, 1040);
    if (z_.werte) Ergebnisse(k);
    if (f_.sauger) {
      if (f_.hose && f_.gemeinsamerSauger) {
        // A collector joins both legs under one fan.
        Stift(kSchwarz, 2);
        Polylinie({{x, y}, {x + 60, y + 100}, {x + 60, y + 110}, {x + 110, y + 110}, {x + 110, y + 100}, {x + 170, y}});
        Polylinie({{x + 50, y}, {x + 86, y + 60}, {x + 120, y}});
        Sauger(x + 60, y + 108);
        Treffer(k, x + 60, y + 108, x + 110, y + 208);
      } else {
        Sauger(x, y);
        if (f_.hose) Sauger(x + 120, y);
        Treffer(k, x, y, x + 50, y + 100);
      }
      ModulBox(static_cast<CQUARNBase*>(&doc_.m_Sauger), 3, "Rauchsauger", kSonstige);
    }
    c_.Restore();
  }

  // The flue-gas fan standing on the chimney, 50 × 100 units from (x, y) upwards: an inlet collar,
  // the spiral casing with its impeller, the outlet to the side and the motor on top. Drawn with
  // strokes so it scales with the schematic and prints in black and white.
  void Sauger(double x, double y) {
    c_.Save();
    Stift(kSchwarz, 2);
    Fuellung(kDunkelgrau);
    Rechteck(x + 12, y, x + 38, y + 12);  // inlet collar
    Fuellung(kGrau);
    Polygon({{x + 2, y + 12}, {x + 48, y + 12}, {x + 48, y + 50}, {x + 40, y + 64}, {x + 10, y + 64}, {x + 2, y + 50}});
    Rechteck(x + 40, y + 40, x + 50, y + 58);  // outlet to the side
    Pinsel(kWeiss);
    c_.DrawEllipse(a_.R(x + 9, y + 54, x + 41, y + 22));
    // Four curved blades drawn as bent strokes about the hub.
    const double mx = x + 25, my = y + 38;
    for (int i = 0; i < 4; ++i) {
      const double w = i * 3.14159265358979323846 / 2;
      const double c = std::cos(w), sn = std::sin(w);
      Polylinie({{mx + 4 * c, my + 4 * sn},
                 {mx + 10 * c - 4 * sn, my + 10 * sn + 4 * c},
                 {mx + 14 * c - 9 * sn, my + 14 * sn + 9 * c}});
    }
    Fuellung(kDunkelgrau);
    Rechteck(x + 17, y + 64, x + 33, y + 70);  // motor flange
    Fuellung(kBlau);
    Rechteck(x + 13, y + 70, x + 37, y + 100);  // motor
    c_.Restore();
  }

  // The chimney top's results in row "Nachweis": a new box every ten lines, a red or green cell
  // beside each line in colour; then the "Ergebnis" box.
  void Ergebnisse(CNavigate& k) {
    CQUARNBase* m = Werte(k.m_pModul);
    if (m == nullptr) return;
    std::string titel = f_.sauger && f_.din18160 ? "DIN18160-1 (S.47,A.11.2)" : "Volllast/Einstellwert";
    int* cursor = nullptr;
    std::string label = z_.farbe ? std::string() : std::string("*"), wert, einheit;
    double x = z_.spalte[0];
    const double oben = ZeilenOben(0);
    double y = oben - 50;
    bool offen = false;
    for (int n = 0; n < 100; ++n) {
      if (m->GetWerteZeile(cursor, label, wert, einheit, z_.anzeigeModus, 0) == 0) break;
      const int nr = cursor ? *cursor : n;
      if (nr >= 100) break;
      std::string marke;
      if (const auto at = label.find('@'); at != std::string::npos) {
        marke = label.substr(at + 1);
        label.resize(at);
      }
      if (!offen || (nr % 10 == 0 && nr != 0)) {
        if (offen) x += z_.boxBreite;
        ValueBox(x, oben, offen ? marke : titel);
        offen = true;
        y = oben - 50;
        Schrift(27);
      }
      if (z_.farbe && !marke.empty()) {
        std::string m2 = marke;
        std::replace(m2.begin(), m2.end(), ',', '.');
        const bool negativ = std::strtod(m2.c_str(), nullptr) < 0;
        KeinStift();
        Pinsel(negativ ? kRot : kGruen);
        Rechteck(x, y, x + 27, y - z_.zeile);
        Stift(kSchwarz, 2);
      }
      c_.SetTextColour(kSchwarz);
      Text(label, x + 85, y, rep::kAlignRight | rep::kAlignTop);
      if (!wert.empty()) Text("=", x + 85, y);
      Text(wert, x + 180, y, rep::kAlignRight | rep::kAlignTop);
      Text(einheit, x + 182, y);
      y -= z_.zeile;
      label = z_.farbe ? std::string() : std::string("*");
    }
    z_.spalte[0] = x + z_.boxBreite;
    ModulBox(m, 3, "Ergebnis", kErgebnis);
  }
};

// Where the building's wall stands and how deep its eaves reach.
//
// A chimney mostly in the open air (at least three quarters of its outer surface, summed over the
// sections) or an installation at the outer wall moves the wall left beside the chimney. Without
// overpressure the position decides the depth; with overpressure the kind of the lowest section
// does, and the chimney gets its brackets.
Wand WandLage(const Fakten& f) {
  const bool aussen = f.anteilFrei >= 0.75;
  if (!f.druckModus) {
    if (aussen || f.lage == 1) return {910, 250, false};
    if (f.lage == 2) return {900, 240, false};
    return {1200, 550, false};
  }
  if (aussen || f.lage != 0) {
    const bool konsolen = f.lage != 0;
    return f.ersterKonz ? Wand{910, 250, konsolen} : Wand{900, 240, konsolen};
  }
  return {1200, 550, false};
}

Fakten LiesFakten(CZenthorDoc& doc) {
  Fakten f;
  const CAufBauE& a = doc.m_AufBau;
  f.hose = a.m_Hosenstueck.m_nWert == 1 || a.m_Hosenstueck.m_nWert == 2 ? a.m_Hosenstueck.m_nWert : 0;
  f.neben = a.m_Nebenluft.m_nWert != 0;
  f.nebenOrt = a.m_NebenluftOrt.m_nWert;
  f.wt = doc.m_pWTauscher ? a.m_WTauscher.m_nWert : 0;
  f.aufsatz = a.m_Aufsatz.m_nWert != 0;
  f.teilweiseSchacht = a.IstAnordnung(0x200);
  f.hinterlueftet = a.IstAnordnung(0x20);
  f.konzSchacht = a.IstAnordnung(0x30);
  for (int i = 0; i < doc.m_arrSchorn.GetSize(); ++i)
    if (doc.m_arrSchorn.Get(i)->m_Zeta.HatKnick(0)) f.geknickt = true;
  f.imSchacht = a.IstAnordnung(0x10000010) || a.IstAnordnung(0x10000020) || a.IstAnordnung(0x10000030);
  // The connecting piece is concentric when the first one is of a concentric pipe kind.
  f.konzVerb = doc.QueryFact(45, 0, 0) != 0;
  f.luftLeitung = a.IstAnordnung(0x1000);
  f.sauger = SaugerEingebaut(doc);
  f.wrzArt = a.m_WrzArt.m_nWert;
  f.festBrennstoff = doc.QueryFact(0, 0, 0) != 0;
  f.kopfArt = static_cast<int>(doc.QueryFact(14, 0, 0));
  f.lage = a.GetLage();
  // The entry angle is the lowest chimney section's; a tree drawn without sections keeps 90°.
  if (doc.m_arrSchorn.GetSize() > 0) {
    const double w = doc.m_arrSchorn.Get(0)->m_Winkel.m_dWert;
    if (std::isfinite(w)) f.winkel = w;
  }
  f.verbrennungsluftLeitung = a.m_Zuluft.m_nWert == 3;
  f.druckModus = a.m_Betriebsart.m_nWert != 0;
  double anteil = 0;
  for (int i = 0; i < doc.m_arrSchorn.GetSize(); ++i) {
    const CSchorn* s = doc.m_arrSchorn.Get(i);
    if (s->m_bAufsatz == 0 && std::isfinite(s->m_fF.m_dWert)) anteil += s->m_fF.m_dWert;
  }
  f.anteilFrei = std::round(anteil / 100.0 * 10.0) / 10.0;
  f.ersterKonz = doc.m_arrSchorn.GetSize() > 0 && doc.m_arrSchorn.Get(0)->GetArt() != 0;
  f.gemeinsamerSauger = doc.m_Sauger.m_nHose != 0;
  f.din18160 = doc.m_Sauger.m_Din18160.m_nWert != 0;
  return f;
}

// Counts and layout values of a single-occupancy drawing; false when no chimney section remains.
bool Vorbereiten(Zeichnung& z, CNavigate& wurzel, bool bericht) {
  z.f_ = LiesFakten(z.doc_);
  wurzel.CountNodes(z.z_.nWrz, z.z_.nSchorn, z.z_.nVerb);
  if (z.f_.hose == 1 && z.z_.nVerb == 3) z.z_.nVerb = 2;
  if (z.f_.aufsatz) --z.z_.nSchorn;
  if (z.z_.nSchorn <= 0) return false;
  const double r = z.f_.neben && (z.f_.nebenOrt == 1 || z.f_.nebenOrt == 2) ? 40 : 0;
  z.z_.schritt = (435 - r) / std::max(z.z_.nVerb, 1);
  double hh = z.z_.nVerb == 0 ? 710 : (z.f_.wt == 2 ? 920 : 990);
  if (bericht) hh = 990;
  z.z_.hoehe = hh / z.z_.nSchorn;
  return true;
}

bool Farbdruck() { return plat::GetProfileInt("LuL", "Farbe", 0) != 0; }
bool GebaeudeDrucken() { return plat::GetProfileInt("LuL", "Gebauede", 1) != 0; }

}  // namespace

std::vector<std::string> TextZeilen(rep::Canvas& c, std::string_view text, double breite, bool umbruch) {
  std::vector<std::string> aus;
  const double stopp = 8 * c.MeasureText("x").width;
  for (std::size_t i = 0; i <= text.size();) {
    std::size_t e = text.find('\n', i);
    if (e == std::string_view::npos) e = text.size();
    std::string_view roh = text.substr(i, e - i);
    if (!roh.empty() && roh.back() == '\r') roh.remove_suffix(1);
    // Each tab becomes the blanks that reach the next stop.
    std::string zeile;
    for (const char ch : roh) {
      if (ch != '\t') {
        zeile += ch;
        continue;
      }
      const double ziel = stopp > 0 ? (std::floor(c.MeasureText(zeile).width / stopp) + 1) * stopp : 0;
      do zeile += ' ';
      while (c.MeasureText(zeile).width < ziel && zeile.size() < 4096);
    }
    if (!umbruch || !(breite > 0) || c.MeasureText(zeile).width <= breite) {
      aus.push_back(zeile);
    } else {
      // Words move to the next line when the line would grow too wide; a word wider than the
      // width stands alone.
      std::string jetzt;
      bool leer = true;
      for (std::size_t p = 0; p <= zeile.size();) {
        std::size_t q = zeile.find(' ', p);
        if (q == std::string::npos) q = zeile.size();
        const std::string wort = zeile.substr(p, q - p);
        const std::string probe = leer ? wort : jetzt + " " + wort;
        if (!leer && c.MeasureText(probe).width > breite) {
          aus.push_back(jetzt);
          jetzt = wort;
        } else {
          jetzt = probe;
        }
        leer = false;
        p = q + 1;
      }
      aus.push_back(jetzt);
    }
    if (e == text.size()) break;
    i = e + 1;
  }
  return aus;
}

std::string UeberschriftSchriftart(std::string_view sprachKz) {
  // "Arial" stands for whatever sans face the font configuration substitutes, which need not
  // cover Cyrillic; a Russian caption names a face that does (installed with fonts-liberation).
  return sprachKz == "RUS" ? "Liberation Sans" : "Arial";
}

std::string NavigatorUeberschrift(rep::Canvas& canvas, double hoehe) {
  std::string t = LoadString(10268);
  if (t.empty()) t = "Navigator";
  rep::Font f;
  f.face = UeberschriftSchriftart(plat::GetProfileString("Global", "SprachKZ", ""));
  f.height = hoehe;
  canvas.SetFont(f);
  canvas.SetTextColour(kSchwarz);
  return t;
}

int AusdehnungMehrfach(int belegungen) { return belegungen >= 6 ? 250 * belegungen : kAusdehnung; }

std::optional<NavPunkt> ClientToNavPoint(int breite, int hoehe, int x, int y) {
  if (breite <= 0 || hoehe <= 0) return std::nullopt;
  return NavPunkt{int(std::floor(double(x) * kAusdehnung / breite)),
                  int(std::floor(double(hoehe - y) * kAusdehnung / hoehe))};
}

std::optional<NavPunkt> ClientToNavPointMulti(int ausdehnung, int breite, int hoehe, int x, int y) {
  if (breite <= 0 || hoehe <= 0 || ausdehnung <= 0) return std::nullopt;
  return NavPunkt{int(std::floor(double(x) * ausdehnung / breite)), int(std::floor(double(y) * ausdehnung / hoehe))};
}

bool SaugerEingebaut(const CZenthorDoc& doc) {
  return doc.m_Sauger.m_bAktiv != 0 && doc.m_Sauger.m_nEingabeStatus == 1;
}

void DrawOnView(CNavigate& wurzel, CZenthorDoc& doc, rep::Canvas& canvas, int breite, int hoehe, Ort ort,
                int anzeigeModus) {
  if (breite <= 0 || hoehe <= 0) return;
  Zeichnung z(canvas, Abbildung{{0, 0, double(breite), double(hoehe)}, kAusdehnung, true}, doc);
  if (!Vorbereiten(z, wurzel, false)) return;
  z.z_.anzeigeModus = anzeigeModus;
  canvas.Save();
  z.Schrift(25);
  z.z_.zeile = canvas.MeasureText("Ag").height / z.a_.Sy();
  if (ort == Ort::Eingabeseite) {
    z.Text(NavigatorUeberschrift(canvas, 200 * z.a_.Sy()), 0, 1250);
    z.Schrift(25);
  }
  z.Zeichne(wurzel, 0);
  canvas.Restore();
  wurzel.JoinSplitRects();
}

void RenderToPrinter(CNavigate& wurzel, CZenthorDoc& doc, rep::Canvas& canvas, const rep::Rect& rect,
                     int anzeigeModus) {
  if (!(rect.Width() > 0) || !(rect.Height() > 0)) return;
  Zeichnung z(canvas, Abbildung{rect, kAusdehnung, true}, doc);
  if (!Vorbereiten(z, wurzel, true)) return;
  z.z_.anzeigeModus = anzeigeModus;
  z.z_.werte = true;
  z.z_.drucken = true;
  z.z_.farbe = Farbdruck();
  z.z_.gebaeude = GebaeudeDrucken();
  canvas.Save();
  canvas.ClipTo(rect);
  z.Schrift(27);
  z.z_.zeile = canvas.MeasureText("Ag").height / z.a_.Sy();
  z.Stift(kSchwarz, 2);
  z.Zeichne(wurzel, 0);
  canvas.Restore();
}

void RenderNavigatorMetafile(rep::Canvas& canvas, const rep::Rect& rect) {
  if (!(rect.Width() > 0) || !(rect.Height() > 0)) return;
  const Abbildung a{rect, kAusdehnung, true};
  canvas.Save();
  rep::Font f;
  f.height = 27 * a.Sy();
  canvas.SetFont(f);
  canvas.SetTextColour(kSchwarz);
  canvas.DrawText("Navigator-Skizze", a.P(0, 0), rep::kAlignLeft | rep::kAlignBottom);
  canvas.DrawText("Ende der Skizze", a.P(0, 1500), rep::kAlignLeft | rep::kAlignTop);
  canvas.Restore();
}

std::string Prompt(const CNavigate& knoten, bool saugerEingebaut) {
  if (KlickTyp(knoten, saugerEingebaut) == CNavigate::TYP_SAUGER) return LoadString(10557);
  return LoadString(static_cast<unsigned>(knoten.m_nPrompt)) + knoten.GetIndexText();
}

std::string Prompt(const CNavPosM& m) {
  std::string f = LoadString(10020);
  if (f.empty()) f = " (Belegung %d.%d)";
  return LoadString(static_cast<unsigned>(m.m_nPrompt)) + plat::Format(f.c_str(), m.m_nBelegung, m.m_nPosition);
}

int KlickTyp(const CNavigate& knoten, bool saugerEingebaut) {
  if (knoten.m_nArt == CNavigate::NAV_KOPF_NEU && saugerEingebaut) return CNavigate::TYP_SAUGER;
  return knoten.m_nTyp;
}

}  // namespace nav
