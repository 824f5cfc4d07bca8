// Axes and the diagram base of the program's small charts (appliance curves, fan curves, the
// surface temperature), drawn on the report canvas so that a window and a report draw the same
// picture.
//
// A diagram is laid out in a fixed design area ("Bereich", 800 x 800 units by default) with a plot
// rectangle ("Diag") inside it; both are scaled onto a target rectangle on the canvas (the
// window's client area, or the rectangle a report form gives). The axes hold that geometry
// themselves so that the curve drawings can map their points through them without the diagram.
//
// The axis arithmetic truncates toward zero at the same places a device context's integer
// coordinates would, so a curve lands on the same pixel as its grid line. Degenerate set-ups (a
// step of 0 or less, a logarithmic axis that does not start above 0, equal start and end, a
// rectangle without size) draw the axis line only and never divide by zero.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/report/canvas.h"

namespace plat {
class Archive;
}

// A rectangle of integer design or device units (left, top, right, bottom), y downwards.
struct CDiagRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const CDiagRect&) const = default;
};

// What SetXAchse / SetYAchse hand to an axis.
struct AchsParameter {
  bool Logarithmisch = false;
  double Startwert = 0.0;
  double Endwert = 10.0;
  double Step = 1.0;
  // Explicit marks; when given, the axis takes every element and the list is left empty.
  std::vector<double>* Achsmasse = nullptr;
  std::string Beschriftung;
  bool Grid = true;
  bool Sci = true;
  int Laenge = 0;     // field width of the mark labels, 0 = none
  int Nachkomma = 0;  // most decimals of a mark label, 0 = no limit
};

// One axis: range, marks, title and the mapping between values and canvas positions.
class CQUARNAchse {
 public:
  // At most this many marks are drawn; a step so small that more would follow draws none (it
  // could not be read anyway, and a step below the values' resolution would never end).
  static constexpr int kMaxMarken = 2000;

  virtual ~CQUARNAchse() = default;

  virtual void Serialize(plat::Archive& ar);
  virtual void Zeichnen(plat::report::Canvas& canvas) const = 0;
  // Canvas position of a value (x for the horizontal, y for the vertical axis); values outside
  // the range land on the nearer end.
  virtual int WertZuPixel(double wert) const = 0;
  // The value at a pixel offset from the device rectangle's left (horizontal) or top (vertical).
  virtual double PixelZuWert(int pixel) const = 0;
  // Plot length [design units].
  virtual int GetPixelLaenge() const = 0;

  // Takes the record's values; a mark list replaces the marks, none keeps them.
  void Setze(const AchsParameter& p, int fontGroesse);
  // The values that get a mark, in drawing order; empty when the axis cannot have marks.
  std::vector<double> Marken() const;
  // True when the set-up allows marks and a mapping (see the class comment).
  bool IstGueltig() const;

  bool m_bLogarithmisch = false;
  double m_dStartwert = 0.0;
  double m_dEndwert = 10.0;
  double m_dStep = 1.0;
  std::vector<double> m_Achsmasse;
  std::string m_strBeschriftung;
  bool m_bGrid = true;
  bool m_bSci = true;
  int m_nLaenge = 0;
  int m_nNachkomma = 0;
  CDiagRect m_Diag;          // plot rectangle [design units]
  CDiagRect m_Bereich;       // whole diagram area [design units]
  CDiagRect m_Device;        // target rectangle [canvas units]
  int m_nOffsetX = 0;        // plot's left margin [design units]
  int m_nOffsetY = 0;        // plot's bottom margin [design units]
  int m_nFontGroesse = 100;  // [tenths of a point]
  bool m_bXAchse = false;
  int m_nStartdekade = 0;
  int m_nEnddekade = 0;
  // Canvas units per typographic point: the report canvas draws in 0.1 mm.
  double m_dEinheitenProPunkt = 254.0 / 72.0;

 protected:
  // Plot offset of a value [design units], clamped into the range, truncated toward zero.
  int PlotPosition(double wert) const;
  // Value at a plot offset [design units].
  double PlotWert(double q) const;
  void BerechneDekaden();
  plat::report::Font MarkenFont() const;
};

class CQUARN_X_Achse : public CQUARNAchse {
 public:
  CQUARN_X_Achse() { m_bXAchse = true; }
  void Zeichnen(plat::report::Canvas& canvas) const override;
  int WertZuPixel(double wert) const override;
  double PixelZuWert(int pixel) const override;
  int GetPixelLaenge() const override { return m_Diag.right - m_Diag.left; }
};

class CQUARN_Y_Achse : public CQUARNAchse {
 public:
  CQUARN_Y_Achse() { m_bXAchse = false; }
  void Zeichnen(plat::report::Canvas& canvas) const override;
  int WertZuPixel(double wert) const override;
  double PixelZuWert(int pixel) const override;
  int GetPixelLaenge() const override { return m_Diag.bottom - m_Diag.top; }
};

// The diagram: two axes in one design geometry. Windows and report drawers own one (through the
// curve diagrams derived from it) and draw it with Zeichnen, then their curves.
class CQUARNDiagramm {
 public:
  // Reads the design geometry from [Diagramm] of the program's settings file.
  CQUARNDiagramm();
  virtual ~CQUARNDiagramm() = default;

  // Device rectangle of both axes := target; offsets from the design geometry.
  void SetBereich(const CDiagRect& ziel);
  void SetBereich(const plat::report::Rect& ziel);
  void SetXAchse(const AchsParameter& p) { m_XAchse.Setze(p, m_nFontGroesse); }
  void SetYAchse(const AchsParameter& p) { m_YAchse.Setze(p, m_nFontGroesse); }
  void SetFontGroesse(int zehntelPunkt) { m_nFontGroesse = zehntelPunkt; }
  int GetFontGroesse() const { return m_nFontGroesse; }

  // Both axes in the diagram's font ("Courier New" in its size).
  virtual void Zeichnen(plat::report::Canvas& canvas) const;
  // Appends the XML form to `xml`.
  virtual void WriteXml(std::string& xml) const;
  virtual void Serialize(plat::Archive& ar);

  CQUARN_X_Achse m_XAchse;
  CQUARN_Y_Achse m_YAchse;
  CDiagRect m_Diag;
  CDiagRect m_Bereich;
  int m_nFontGroesse = 100;  // [tenths of a point]
};
