// The characteristic-curve diagrams: the secondary-air device's control deviation, the heat
// generator's draught and flue-gas temperature curves, the surface temperature of a section and the
// fan curves. Each one sets up its axes, works out its ranges from its data and draws on the
// report canvas; the input pages host them in a window and the reports draw them into a rectangle
// of the form, so both show the same picture.
//
// The ranges and curve points are computed by functions of their own, so they can be checked
// without drawing. Loops that step over a range count their steps, so a rounding error in the
// step never adds or drops a point, and a range without width draws nothing instead of looping.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/surface_temperature.h"
#include "foundation/tab_fans.h"
#include "platform/report/canvas.h"
#include "uilib/core/diagram_axes.h"

class CWaerme;
class CTabSauger;
class CZenthorDoc;

// One curve in axis values, with its pen.
struct CDiagKurve {
  std::vector<plat::report::Point> punkte;  // x: horizontal axis value, y: vertical axis value
  plat::report::Pen pen;
};

// Common drawing frame: background (window only), ranges, axes, clip, curves.
class CWndDiagBasis : public CQUARNDiagramm {
 public:
  // Draws into `ziel`; `fenster` fills the area first (a window's own paint).
  void DrawToDC(plat::report::Canvas& canvas, const plat::report::Rect& ziel, bool fenster = false);
  // The ranges of the data (where the diagram has any) and the curves, in drawing order.
  virtual void BerechneBereich() {}
  virtual std::vector<CDiagKurve> Kurven() const = 0;

 protected:
  // The plot rectangle in canvas units, for the clip.
  plat::report::Rect PlotRechteck() const;
  virtual bool Beschneiden(bool fenster) const {
    (void)fenster;
    return true;
  }
  // Whatever a diagram draws beyond its curves (points, legend).
  virtual void ZeichneZusatz(plat::report::Canvas& canvas) const { (void)canvas; }
  plat::report::Point Abbilden(plat::report::Point wert) const;
};

// Control deviation of a secondary-air device over the volume flow.
class CWndDiagKennlinie_NLV : public CWndDiagBasis {
 public:
  CWndDiagKennlinie_NLV();
  // a1 [Pa·s/kg], a2 [Pa·(s/kg)²]
  void SetBetriebspunkt(double a1, double a2) {
    m_dA1 = a1;
    m_dA2 = a2;
  }
  std::vector<CDiagKurve> Kurven() const override;

  double m_dA1 = 0.0;
  double m_dA2 = 0.0;
};

// The vertical range of the draught diagram from the largest and smallest curve value [Pa].
struct CPwBereich {
  double start, ende, step;
};
CPwBereich BerechnePwBereich(double maximum, double minimum);
// End of the temperature axis from the largest curve value [°C].
double BerechneTwEnde(double maximum);

// Draught (PW) or flue-gas temperature (TW) curves of a heat generator per operating mode.
class CWndDiagKennlinie_WRZ : public CWndDiagBasis {
 public:
  enum class Art { PW, TW };
  CWndDiagKennlinie_WRZ(Art art, int fontGroesse);
  void BerechneBereich() override;
  std::vector<CDiagKurve> Kurven() const override;
  // Value of one curve (mode 0 out of operation, 1 full load or set value, 2 part load) at x.
  double Wert(int modus, double x) const;
  // The modes drawn for the heat generator: 0 and 1 always, 2 with part load outside set-value mode.
  std::vector<int> Modi() const;

  CWaerme* m_pWaerme = nullptr;
  Art m_eArt;
};
class CWndDiagKennlinie_PW : public CWndDiagKennlinie_WRZ {
 public:
  // A screen narrower than 1024 pixels takes the small font.
  explicit CWndDiagKennlinie_PW(int bildschirmBreite = 1280);
};
class CWndDiagKennlinie_TW : public CWndDiagKennlinie_WRZ {
 public:
  explicit CWndDiagKennlinie_TW(int bildschirmBreite = 1280);
};

// Surface temperature of a section over the flue-gas inlet temperature.
class CWndDiagOberFLTemo : public CWndDiagBasis {
 public:
  explicit CWndDiagOberFLTemo(int bildschirmBreite = 1280);
  std::vector<CDiagKurve> Kurven() const override;

  COberflTemp m_Pruefung;

 protected:
  bool Beschneiden(bool fenster) const override { return fenster; }
};

// Fan curves of a manufacturer, the chosen fan and the installation curve with its operating point.
class CWndDiagSauger : public CWndDiagBasis {
 public:
  CWndDiagSauger();
  // Takes the document's fan (curve, range, operating point, manufacturer).
  void Uebernehme(const CZenthorDoc& doc);
  // Maxima from the qualifying table fans, then the axes.
  void BerechneBereich() override;
  std::vector<CDiagKurve> Kurven() const override;
  // The country of [Sauger] "Land" as it enters the fan query: at most four characters.
  static std::string Land();

  double m_dA = -7.0957e-7, m_dB = 0.00042651, m_dC = -0.21836, m_dD = 195.4;  // p(V) [Pa], V [m³/h]
  double m_dVolMin = 0.0, m_dVolMax = 712.0;                                   // [m³/h]
  double m_dDruck = 87.05;                                                     // operating pressure [Pa]
  double m_dVolumen = 212.1;                                                   // operating volume flow [m³/h]
  double m_dTemperatur = 204.3;                                                // [°C]
  double m_dDichte = 0.753;                                                    // [kg/m³]
  int m_nEinsatz = 0;                                                          // application mask
  int m_nHersteller = 9000;
  double m_dVolumenMax = 5000.0;  // [m³/h]
  double m_dDruckMax = 550.0;     // [Pa]
  // The fan table; null: the program's open one.
  CTabSauger* m_pTabelle = nullptr;

 protected:
  bool Beschneiden(bool) const override { return false; }
  void ZeichneZusatz(plat::report::Canvas& canvas) const override;

 private:
  CTabSauger* Tabelle() const;
  // Runs the manufacturer's query; false when there is no table.
  bool Abfrage(CTabSauger& t, bool sortiert) const;
  bool Qualifiziert(const CTabSauger& t) const;
  double Korrigiert(double p) const { return m_dDichte / kKennlinienDichte * p; }
};

// Registers the fan diagram as the report's drawer of "Rauchsauger", keeping the other drawers.
void RegistriereDiagrammZeichner();
