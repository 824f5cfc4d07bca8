// Surface-temperature check: the temperature that the flue gas of one section and operating state
// causes at the face of an adjacent building wall.
//
// The check keeps a private copy of the chosen section so that it can rerun the section's
// heat-transfer calculation at a chosen gas temperature without touching the document; the copy
// and the chosen state are not stored, so a loaded check shows its stored result until a section
// is chosen again. The wall is five plane layers in three groups: layer 1 the flue system's own
// wall, layers 2 and 3 insulation, layers 4 and 5 the building wall.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/wall_resistance.h"
#include "foundation/object.h"

class CObjektArray;
class CRohr;

class COberflTemp : public CObject {
 public:
  COberflTemp();
  COberflTemp(const COberflTemp& other);
  ~COberflTemp() override;
  COberflTemp& operator=(const COberflTemp& other);
  bool operator==(const COberflTemp& other) const;
  bool operator!=(const COberflTemp& other) const { return !(*this == other); }

  // Inner coefficient, group resistances and the surface temperature; nothing without a section.
  void Berechne();
  void Serialize(plat::Archive& ar) override;
  // Result lines of the report.
  void Ausgabe(int& zeile, CObjektArray& zeilen);
  // One point of the diagram: a flue-gas temperature and the surface temperature it gives [°C].
  struct DiagrammPunkt {
    double tGas = 0.0;
    double tOberflaeche = 0.0;
  };
  // The check rerun at `punkte` flue-gas temperatures spread evenly from tVon to tBis [°C], on a
  // copy so that the check keeps its own result. Empty without a section, with fewer than two
  // points or more than kMaxDiagrammPunkte.
  static constexpr int kMaxDiagrammPunkte = 1000;
  std::vector<DiagrammPunkt> BerechneVerlauf(double tVon, double tBis, int punkte) const;
  // Draws the check's diagram into a device context and rectangle (the report's drawing
  // callback). Drawing belongs to the GUI, which registers the drawer; headless nothing is drawn
  // and the answer is false.
  using Zeichner =
      std::function<bool(const COberflTemp& pruefung, void* dc, int links, int oben, int rechts, int unten)>;
  bool Zeichne(void* dc, int links, int oben, int rechts, int unten) const;
  // Registers the drawer; returns the previous one so that a test can restore it.
  static Zeichner SetzeZeichner(Zeichner zeichner);

  // Takes a copy of `rohr` (a connecting piece or a chimney section) as the section to check.
  void SetzeRohr(const CRohr& rohr);
  const CRohr* GetRohr() const { return m_pRohr.get(); }

  double m_dAlphaA = 0.0;        // outer heat-transfer coefficient [W/(m²·K)]
  double m_dAlphaI = 0.0;        // inner heat-transfer coefficient [W/(m²·K)]
  double m_dR1 = 0.0;            // resistance of group 1 [m²·K/W]
  double m_dR2 = 0.0;            // resistance of group 2 [m²·K/W]
  double m_dR3 = 0.0;            // resistance of group 3 [m²·K/W]
  double m_dTu = 0.0;            // ambient air temperature [°C]
  double m_dTe = 0.0;            // flue-gas temperature at the section inlet [°C]
  double m_dTo = 0.0;            // surface temperature, whole degrees [°C]
  std::int32_t m_bSchorn = 0;    // 1 chimney section, 0 connecting piece
  std::int32_t m_nPos = 0;       // position of the section
  std::int32_t m_nBelegung = 0;  // occupancy of the section
  double m_dDh = 0.0;            // hydraulic diameter [m]
  double m_dDa = 0.0;            // outer diameter [m]
  std::int32_t m_nQForm = 0;
  double m_dK = 0.0;           // heat transmission coefficient of the state [W/(m²·K)]
  double m_dTiw = 0.0;         // inner-wall temperature of the state [°C]
  std::string m_strSystem;     // flue system of the section
  std::string m_strBemerkung;  // the user's remark
  CWdw m_Wdw;
  std::unique_ptr<CRohr> m_pRohr;  // private copy of the section
  std::int32_t m_nZustand = 0;     // operating state of the copy
};
