/*
 * Computes curves in axis units and draws them on a canvas that belongs to a window or a report.
 * DrawToDC is the common path: it sets the target area, lets the diagram derive its ranges, draws
 * the axes, then maps and draws what Kurven() returns, and finally adds extras such as the fan
 * legend. Ranges come first because the axes carry the mapping from values to canvas units. A
 * diagram must therefore have its data before DrawToDC runs. The fan diagram also queries a table
 * that may be the program's shared one, and reports reach it through a registered callback.
 */
#include "shell/core/diagram_curves.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/heat_generator.h"
#include "document/calc_document.h"
#include "exchange/report_print_job.h"
#include "foundation/database.h"
#include "foundation/tab_fans.h"
#include "platform/dbase/dbase.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace rep = plat::report;

namespace {

constexpr rep::Colour kBlau{0, 0, 255, 255};
constexpr rep::Colour kGruen{0, 128, 0, 255};
constexpr rep::Colour kRot{255, 0, 0, 255};

rep::Pen Stift(rep::Colour c, double breite) { return {c, breite, rep::LineStyle::Solid}; }

// Grid is switched on and Sci off for each axis built here; the fan diagram turns Sci back on
// before it hands its horizontal axis over.
AchsParameter Achse(double start, double ende, double step, const char* titel) {
  AchsParameter p;
  p.Startwert = start;
  p.Endwert = ende;
  p.Step = step;
  p.Beschriftung = titel;
  p.Grid = true;
  p.Sci = false;
  return p;
}

int SchriftFuerBildschirm(int breite) { return breite < 1024 ? 75 : 100; }

}  // namespace

// --- frame ----------------------------------------------------------------------------------------

rep::Point CWndDiagBasis::Abbilden(rep::Point w) const {
  return {double(m_XAchse.WertZuPixel(w.x)), double(m_YAchse.WertZuPixel(w.y))};
}

// The corners go through the same mapping as the curve points, so clip and curves agree. The top
// edge is the vertical axis's end value, the bottom edge its start value.
rep::Rect CWndDiagBasis::PlotRechteck() const {
  return {double(m_XAchse.WertZuPixel(m_XAchse.m_dStartwert)), double(m_YAchse.WertZuPixel(m_YAchse.m_dEndwert)),
          double(m_XAchse.WertZuPixel(m_XAchse.m_dEndwert)), double(m_YAchse.WertZuPixel(m_YAchse.m_dStartwert))};
}

void CWndDiagBasis::DrawToDC(rep::Canvas& c, const rep::Rect& ziel, bool fenster) {
  if (fenster) {
    c.Save();
    c.SetPen({{0, 0, 0, 255}, 0, rep::LineStyle::None});
    c.SetBrush({{255, 255, 255, 255}, false});
    c.DrawRectangle(ziel);
    c.Restore();
  }
  // The order matters: BerechneBereich may replace the axes that Zeichnen and the later Abbilden
  // calls work with. In the fan diagram it also stores the maxima that Kurven and ZeichneZusatz
  // read.
  SetBereich(ziel);
  BerechneBereich();
  Zeichnen(c);
  c.Save();
  // Secondary-air and heat-generator curves are clipped in both cases, the surface temperature
  // only in a window, the fan diagram not at all. The Restore below ends the clip before
  // ZeichneZusatz draws.
  if (Beschneiden(fenster)) c.ClipTo(PlotRechteck());
  for (const CDiagKurve& k : Kurven()) {
    // A line needs two points, so a curve that broke off after its first one is left out.
    if (k.punkte.size() < 2) continue;
    std::vector<rep::Point> punkte;
    punkte.reserve(k.punkte.size());
    for (const rep::Point& p : k.punkte) punkte.push_back(Abbilden(p));
    c.SetPen(k.pen);
    c.DrawPolyline(punkte);
  }
  c.Restore();
  ZeichneZusatz(c);
}

// --- secondary-air device ---------------------------------------------------------------------

CWndDiagKennlinie_NLV::CWndDiagKennlinie_NLV() {
  SetFontGroesse(75);
  SetXAchse(Achse(0, 500, 100, "Volumenstrom in m³/h"));
  SetYAchse(Achse(0, 40, 10, "Regelabweichung in Pa"));
}

std::vector<CDiagKurve> CWndDiagKennlinie_NLV::Kurven() const {
  CDiagKurve k;
  k.pen = Stift(kBlau, 3);
  for (int i = 0; i <= 50; ++i) {
    const double v = 10.0 * i;          // [m³/h]
    // Volume flow becomes mass flow at 1.123 kg/m³: 360 m³/h give 0.1123 kg/s.
    const double m = v * 1.123 / 3600;  // [kg/s]
    const double p = m_dA1 * m + m_dA2 * m * m;
    k.punkte.push_back({v, p});
    // The test follows the push, so the first point above the axis end is kept and the line runs
    // out through the top edge, where the clip cuts it. Testing earlier would end the line short
    // of the edge.
    if (p > m_YAchse.m_dEndwert) break;
  }
  return {k};
}

// --- heat generator ---------------------------------------------------------------------------

CPwBereich BerechnePwBereich(double maximum, double minimum) {
  // Both limits widen to tens. A maximum of 37 gives trunc(-3.7) = -3 and so 40, while 40 itself
  // moves on to 50; the end is capped at 1000. A negative minimum goes to the next ten below, -5
  // to -10 and -10 to -20. With 37 and -5 the axis runs from -10 to 40, a span of 50 with step 10.
  CPwBereich b{};
  b.ende = std::min(10.0 * (1.0 - std::trunc(maximum / -10.0)), 1000.0);
  if (minimum >= 0)
    b.start = 10.0 * std::trunc(minimum / 10.0);
  else
    b.start = -10.0 * (std::trunc(std::fabs(minimum) / 10.0) + 1.0);
  const double spanne = b.ende - b.start;
  b.step = spanne <= 100 ? 10 : spanne <= 300 ? 20 : spanne <= 500 ? 50 : 100;
  return b;
}

// Works like the draught range but in hundreds: 250 gives 300, a full 300 moves on to 400, and
// 1000 is the cap.
double BerechneTwEnde(double maximum) { return std::min(100.0 * (1.0 - std::trunc(maximum / -100.0)), 1000.0); }

CWndDiagKennlinie_WRZ::CWndDiagKennlinie_WRZ(Art art, int fontGroesse) : m_eArt(art) {
  SetFontGroesse(fontGroesse);
  SetXAchse(Achse(0, 2, 0.2, "m(tat) / m"));
  SetYAchse(Achse(0, 500, 100, art == Art::PW ? "Pw(tat) [Pa]" : "Tw(tat) [°C]"));
}

CWndDiagKennlinie_PW::CWndDiagKennlinie_PW(int breite)
    : CWndDiagKennlinie_WRZ(Art::PW, SchriftFuerBildschirm(breite)) {}
CWndDiagKennlinie_TW::CWndDiagKennlinie_TW(int breite)
    : CWndDiagKennlinie_WRZ(Art::TW, SchriftFuerBildschirm(breite)) {}

std::vector<int> CWndDiagKennlinie_WRZ::Modi() const {
  // The empty list keeps Wert from being called without a heat generator, which it dereferences
  // unchecked.
  if (m_pWaerme == nullptr) return {};
  std::vector<int> modi{0, 1};
  if (!m_pWaerme->m_Einstellwert.m_nWert && m_pWaerme->m_Teillast.m_nWert) modi.push_back(2);
  return modi;
}

double CWndDiagKennlinie_WRZ::Wert(int modus, double x) const {
  // Each curve is worked out with the selector it belongs to; the heat generator keeps its own.
  CWaerme& w = *m_pWaerme;
  // The method is const, yet it changes the heat generator it points to for the length of the
  // call, so the old selector has to go back before returning. Modes 1 and 2 both run with
  // selector 1 and differ only in the modus argument.
  const std::int32_t vorher = w.m_bInBetrieb;
  w.m_bInBetrieb = modus == 0 ? 0 : 1;
  double y;
  if (m_eArt == Art::PW) {
    std::array<double, 5> b{};
    double mRef = 0.0;
    w.GetFoerderdruckFaktoren(modus, b, mRef);
    // A fourth-degree polynomial in x with b[0] as the constant term; mRef is filled by the call
    // but not needed here.
    y = b[0] + b[1] * x + b[2] * x * x + b[3] * x * x * x + b[4] * x * x * x * x;
  } else {
    y = w.GetKennlinienWert(modus, 1, x, 1.0);
  }
  w.m_bInBetrieb = vorher;
  return y;
}

void CWndDiagKennlinie_WRZ::BerechneBereich() {
  if (m_pWaerme == nullptr) return;
  const std::vector<int> modi = Modi();
  // The axis parameters are rebuilt as a whole, so the existing label has to be passed along.
  AchsParameter y = Achse(0, 500, 100, m_YAchse.m_strBeschriftung.c_str());
  if (m_eArt == Art::PW) {
    double maximum = 0, minimum = 0;
    bool erster = true;
    for (int i = 0; i <= 10; ++i) {
      for (int modus : modi) {
        const double v = Wert(modus, 0.2 * i);
        if (!std::isfinite(v)) continue;
        // The first finite value seeds both limits; starting from 0 would stretch the axis to zero
        // for curves that stay clear of it. Values from 23 to 37 give an axis from 20 to 40. If no
        // value is finite, both stay 0 and the axis runs from 0 to 10.
        if (erster) {
          maximum = minimum = v;
          erster = false;
        }
        maximum = std::max(maximum, v);
        minimum = std::min(minimum, v);
      }
    }
    const CPwBereich b = BerechnePwBereich(maximum, minimum);
    y.Startwert = b.start;
    y.Endwert = b.ende;
    y.Step = b.step;
  } else {
    // Starting at 100 sets a floor: the axis reaches at least 200, even when no value is finite.
    // The samples begin at 0.01 like the curves in Kurven, so each one lies on a drawn point.
    double maximum = 100;
    for (int i = 0; i <= 10; ++i) {
      for (int modus : modi) {
        const double v = Wert(modus, 0.01 + 0.2 * i);
        if (std::isfinite(v)) maximum = std::max(maximum, v);
      }
    }
    y.Endwert = BerechneTwEnde(maximum);
    y.Step = y.Endwert <= 100 ? 10 : 100;
  }
  SetYAchse(y);
}

std::vector<CDiagKurve> CWndDiagKennlinie_WRZ::Kurven() const {
  std::vector<CDiagKurve> kurven;
  // The shift keeps x away from 0 for the temperature curves. Their last point falls at 2.01, just
  // past the axis end, where the clip cuts it.
  const double versatz = m_eArt == Art::TW ? 0.01 : 0.0;
  for (int modus : Modi()) {
    CDiagKurve k;
    k.pen = Stift(modus == 0 ? kGruen : modus == 1 ? kBlau : kRot, 2);
    // out of operation every 0.2, in operation every 0.1, over 0..2
    const int schritte = modus == 0 ? 10 : 20;
    const double weite = modus == 0 ? 0.2 : 0.1;
    for (int i = 0; i <= schritte; ++i) {
      const double x = versatz + weite * i;
      k.punkte.push_back({x, Wert(modus, x)});
    }
    kurven.push_back(std::move(k));
  }
  return kurven;
}

// --- surface temperature ------------------------------------------------------------------------

CWndDiagOberFLTemo::CWndDiagOberFLTemo(int breite) {
  SetFontGroesse(SchriftFuerBildschirm(breite));
  SetXAchse(Achse(50, 500, 50, "Eintrittstemperatur [°C]"));
  SetYAchse(Achse(0, 400, 40, "Oberfächentemperatur (4) [°C]"));
}

std::vector<CDiagKurve> CWndDiagOberFLTemo::Kurven() const {
  CDiagKurve verlauf;
  verlauf.pen = Stift(kBlau, 3);
  // The sweep overwrites inlet temperature and result 91 times, so it runs on a copy and
  // m_Pruefung keeps the values of the actual check.
  COberflTemp lokal(m_Pruefung);
  for (int i = 0; i <= 90; ++i) {
    const double t = 50.0 + 5.0 * i;
    lokal.m_dTe = t;
    lokal.Berechne();
    verlauf.punkte.push_back({t, lokal.m_dTo});
  }
  CDiagKurve grenze;
  grenze.pen = Stift(kRot, 3);
  grenze.punkte = {{m_XAchse.m_dStartwert, 85.0}, {m_XAchse.m_dEndwert, 85.0}};
  CDiagKurve punkt;
  punkt.pen = Stift(kGruen, 3);
  // Two strokes lead from the horizontal axis at the checked inlet temperature up to its result,
  // then left to the vertical axis. The result is read as stored, so m_Pruefung must have been
  // calculated before drawing.
  punkt.punkte = {{m_Pruefung.m_dTe, m_YAchse.m_dStartwert},
                  {m_Pruefung.m_dTe, m_Pruefung.m_dTo},
                  {m_XAchse.m_dStartwert, m_Pruefung.m_dTo}};
  return {verlauf, grenze, punkt};
}

// --- fan -------------------------------------------------------------------------------------------

CWndDiagSauger::CWndDiagSauger() {
  SetFontGroesse(100);
  SetXAchse(Achse(0, 5, 0.5, "Abgasmenge [m³/h] x 1000"));
  SetYAchse(Achse(0, 550, 50, "Druck [Pa]"));
}

void CWndDiagSauger::Uebernehme(const CZenthorDoc& doc) {
  // As the fan page fills it: the fan's curve and range, the operating point and the class code
  // of the installation, which is the mask of the fans' applications.
  const CSauger& s = doc.m_Sauger;
  // The four values run from the cubic coefficient down to the constant term, the order in which
  // kennlinie in Kurven takes them.
  m_dA = s.m_Wert[0].m_dWert;
  m_dB = s.m_Wert[1].m_dWert;
  m_dC = s.m_Wert[2].m_dWert;
  m_dD = s.m_Wert[3].m_dWert;
  m_dVolMin = s.m_VMin.m_dWert;
  m_dVolMax = s.m_VMax.m_dWert;
  m_dDruck = s.m_PZ.m_dWert;
  m_dVolumen = s.m_V.m_dWert;
  m_dTemperatur = s.m_T.m_dWert;
  m_dDichte = s.m_Rho.m_dWert;
  m_nEinsatz = s.m_nKlasse;
  m_nHersteller = s.m_nHerstellerNr;
}

std::string CWndDiagSauger::Land() {
  std::string land = plat::GetProfileString("Sauger", "Land", "D");
  // the table's country field holds four characters; a longer setting cannot match anyway
  std::size_t n = 0, zeichen = 0;
  // Counts UTF-8 characters, not bytes: the inner loop takes in continuation bytes, so the cut
  // never splits a character. "ÖSTERR" becomes "ÖSTE", which is four characters in five bytes.
  while (n < land.size() && zeichen < 4) {
    ++n;
    while (n < land.size() && (static_cast<unsigned char>(land[n]) & 0xC0) == 0x80) ++n;
    ++zeichen;
  }
  return land.substr(0, n);
}

CTabSauger* CWndDiagSauger::Tabelle() const {
  // A table set on the diagram takes precedence over the program's. The result can be null, which
  // both callers test before they query.
  if (m_pTabelle != nullptr) return m_pTabelle;
  return theDatenbank.m_pSauger;
}

bool CWndDiagSauger::Abfrage(CTabSauger& t, bool sortiert) const {
  const std::string land = plat::Format("%-4s", Land().c_str());
  // The country is a value of the query, never a piece of its text.
  const int rc = t.SetQuery(plat::Format("HERSTELLER=%d .and. LAND=", m_nHersteller) + t.QueryText(land),
                            sortiert ? "STR(VOLMAX)" : "");
  return rc == plat::dbase::kSuccess;
}

bool CWndDiagSauger::Qualifiziert(const CTabSauger& t) const {
  // Judges the table's current record. It must share an application bit with the installation: 6
  // and 4 do, 6 and 1 do not, and a mask of 0 rejects every fan. BerechneBereich and Kurven both
  // apply this test, so the axes are sized from the fans that are drawn.
  if ((int(t.m_EINSATZ.Double()) & m_nEinsatz) == 0) return false;
  return Korrigiert(t.GetKennlinienDruck(m_dVolumen)) >= m_dDruck;
}

void CWndDiagSauger::BerechneBereich() {
  double druckMax = 0, volumenMax = 0;
  bool gefunden = false;
  if (CTabSauger* t = Tabelle(); t != nullptr && Abfrage(*t, true)) {
    for (int rc = t->RelTop(); rc == plat::dbase::kSuccess; rc = t->RelSkip(1)) {
      if (!Qualifiziert(*t)) continue;
      double p = 0, v = 0;
      t->GetDiagrammGrenzen(p, v);
      druckMax = std::max(druckMax, p);
      volumenMax = std::max(volumenMax, v);
      gefunden = true;
    }
    // The table may be the program-wide one, so the manufacturer's selection must not stay on it
    // after the loop.
    t->SetQuery({});
  }
  // Written as negations so that a NaN also leads to the default ranges.
  if (!gefunden || !(druckMax > 0) || !(volumenMax > 0)) {
    druckMax = 550;
    volumenMax = 5000;
  }
  m_dDruckMax = druckMax;
  m_dVolumenMax = volumenMax;
  AchsParameter y = Achse(0, druckMax, 50, m_YAchse.m_strBeschriftung.c_str());
  SetYAchse(y);
  // The horizontal axis counts in thousands of m³/h: 5000 gives an end of 5 with step 0.5, 8000 an
  // end of 8 with step 2.
  const double ende = volumenMax / 1000;
  AchsParameter x = Achse(0, ende, ende > 5 ? 2 : 0.5, m_XAchse.m_strBeschriftung.c_str());
  x.Sci = true;
  SetXAchse(x);
}

std::vector<CDiagKurve> CWndDiagSauger::Kurven() const {
  std::vector<CDiagKurve> kurven;
  // A curve over [von, bis] in a hundred steps; none when the range has no width.
  auto kennlinie = [&](double a, double b, double c, double d, double von, double bis, rep::Pen pen) {
    const double schritt = (bis - von) / 100;
    // The negated comparison rejects NaN as well as an empty or reversed range.
    if (!(schritt > 0) || !std::isfinite(schritt)) return;
    CDiagKurve k;
    k.pen = pen;
    for (int i = 0; i <= 100; ++i) {
      const double v = von + schritt * i;
      k.punkte.push_back({v / 1000, Korrigiert(d + c * v + b * v * v + a * v * v * v)});
    }
    kurven.push_back(std::move(k));
  };
  if (CTabSauger* t = Tabelle(); t != nullptr && Abfrage(*t, false)) {
    for (int rc = t->RelTop(); rc == plat::dbase::kSuccess; rc = t->RelSkip(1)) {
      if (!Qualifiziert(*t)) continue;
      kennlinie(t->m_A.Double(), t->m_B.Double(), t->m_C.Double(), t->m_D.Double(), t->m_VOLMIN.Double(),
                t->m_VOLMAX.Double(), Stift(kBlau, 2));
    }
    t->SetQuery({});
  }
  // Comes after the table fans, so the chosen fan's wider green line lies over the blue ones.
  kennlinie(m_dA, m_dB, m_dC, m_dD, m_dVolMin, m_dVolMax, Stift(kGruen, 3));
  // Installation curve p = k·V² through the operating point; none without a volume flow.
  if (m_dVolumen > 0 && std::isfinite(m_dVolumen) && std::isfinite(m_dDruck) && m_dVolumenMax > 0) {
    // With the default 87.05 Pa at 212.1 m³/h, k is about 0.001935. At a maximum of 5000 the step
    // is 5, and the curve ends at 530 m³/h with about 544 Pa, because 535 would exceed 550.
    const double k = m_dDruck / (m_dVolumen * m_dVolumen);
    CDiagKurve anlage;
    anlage.pen = Stift(kRot, 3);
    const double schritt = m_dVolumenMax / 1000;
    for (int i = 0; i <= 1000; ++i) {
      const double v = schritt * i;
      const double p = k * v * v;
      // This diagram is not clipped, so the test comes before the push and no point lies above the
      // plot. A negative pressure leaves only the point at zero, which DrawToDC skips.
      if (p > m_dDruckMax || p < 0) break;
      anlage.punkte.push_back({v / 1000, p});
    }
    kurven.push_back(std::move(anlage));
  }
  return kurven;
}

void CWndDiagSauger::ZeichneZusatz(rep::Canvas& c) const {
  // The legend is laid out for axes of 0 to 5 and 0 to 550; h and v scale those positions to the
  // current maxima, so it keeps its place in the plot. With a maximum of 10000, h(2.8) lands at
  // 5.6 on an axis ending at 10.
  auto h = [&](double x) { return double(m_XAchse.WertZuPixel(x * m_dVolumenMax / 5000)); };
  auto v = [&](double y) { return double(m_YAchse.WertZuPixel(y * m_dDruckMax / 550)); };
  c.Save();
  // operating point
  c.SetPen(Stift(kRot, 1));
  c.SetBrush({kRot, false});
  if (m_dVolumen > 0 && std::isfinite(m_dVolumen) && std::isfinite(m_dDruck)) {
    // The marker's half-axes are fixed shares of the axis ranges, so its size does not change with
    // the fans found.
    const double dx = m_dVolumenMax * 0.05 / 5000, dy = m_dDruckMax * 10 / 550;
    c.DrawEllipse({double(m_XAchse.WertZuPixel(m_dVolumen / 1000 - dx)), double(m_YAchse.WertZuPixel(m_dDruck + dy)),
                   double(m_XAchse.WertZuPixel(m_dVolumen / 1000 + dx)), double(m_YAchse.WertZuPixel(m_dDruck - dy))});
  }
  // legend
  rep::Font f;
  f.face = "Arial";
  f.height = 8 * m_XAchse.m_dEinheitenProPunkt;
  c.SetFont(f);
  c.SetTextColour({0, 0, 0, 255});
  c.SetPen(Stift({0, 0, 0, 255}, 1));
  c.SetBrush({{255, 255, 255, 255}, false});
  c.DrawRectangle({h(2.8), v(540), h(4.9), v(280)});
  // Both numbers are heights on the 550 scale: linie places the sample stroke and text the top of
  // the label, 15 higher, so the stroke sits beside the lettering.
  struct Zeile {
    rep::Pen pen;
    double linie, text;
    const char* name;
  };
  const Zeile zeilen[] = {{Stift(kRot, 3), 520, 535, "Anlagencharakterristik"},
                          {Stift(kGruen, 3), 490, 505, "Gewählter Rauchsauger"},
                          {Stift(kBlau, 1), 460, 475, "Übrige Rauchsauger"}};
  for (const Zeile& z : zeilen) {
    c.SetPen(z.pen);
    c.DrawLine({h(2.85), v(z.linie)}, {h(3.1), v(z.linie)});
    c.DrawText(z.name, {h(3.12), v(z.text)}, rep::kAlignLeft | rep::kAlignTop);
  }
  c.SetPen(Stift(kRot, 1));
  c.SetBrush({kRot, false});
  c.DrawEllipse({h(3.0), v(440), h(3.1), v(420)});
  c.DrawText("Arbeitspunkt", {h(3.12), v(445)}, rep::kAlignLeft | rep::kAlignTop);
  c.DrawText(plat::Format("Rauchgasmenge : %.1f [m³/h]", m_dVolumen), {h(2.9), v(415)});
  c.DrawText(plat::Format("Druck : %.1f [Pa]", m_dDruck), {h(2.9), v(385)});
  c.DrawText(plat::Format("Abgastemp. : %.1f [°C]", m_dTemperatur), {h(2.9), v(355)});
  c.DrawText(plat::Format("Dichte : %.3f [kg/m³]", m_dDichte), {h(2.9), v(325)});
  c.Restore();
}

void RegistriereDiagrammZeichner() {
  // Starting from the registered set and replacing one entry is what keeps the other drawers.
  CReportZeichner z = GetReportZeichner();
  z.sauger = [](CZenthorDoc& doc, rep::Canvas& canvas, const rep::Rect& rect) {
    // A new diagram for each call carries no state between reports. Uebernehme must come before
    // DrawToDC, or the built-in default fan would be drawn.
    CWndDiagSauger diagramm;
    diagramm.Uebernehme(doc);
    diagramm.DrawToDC(canvas, rect);
  };
  SetReportZeichner(std::move(z));
}
