// The exhaust-air opening of a combined flue-gas and exhaust-air system.
//
// Exhaust air of the building's ventilation enters the flue gas through an opening with its own
// shape and fittings. Everything but the admixture formulas (state bookkeeping, the repeated runs
// of one state, storage frame, removal of states) is the secondary-air device's, which is why the
// opening derives from it and replaces only that step.
#pragma once

#include <string>

#include "calc/secondary_air.h"
#include "calc/single_resistances.h"

class CAbgasAbluft : public CNebenLuft {
 public:
  CAbgasAbluft();
  CAbgasAbluft& operator=(const CAbgasAbluft& other);
  bool operator==(const CAbgasAbluft& other) const;
  bool operator!=(const CAbgasAbluft& other) const { return !(*this == other); }

  const char* GetRuntimeClassName() const override { return "CAbgasAbluft"; }
  std::string GetBezeichnung() override;
  // Adds the item of the opening's fittings (headless: nothing).
  void FuelleNavigator(NavigatorItem eltern) override;
  void Ausgabe(CObjektArray& liste, int& zeile) override;
  void Serialize(plat::Archive& ar) override;
  void BerechneBeimischung(CNebWerte& r, const CAbgasZustand& g, int variante) override;

  // The print pass: the lines of ErzeugeDruckzeilen into the context.
  void Drucken(CDruckKontext* kontext, int a, int b) override;
  // Print lines of the opening's inputs (shape, dimensions, air, fittings).
  void ErzeugeDruckzeilen(int& zeile, CObjektArray& liste);
  // Opening area, perimeter and hydraulic diameter from the shape and the dimensions.
  void BerechneOeffnung();
  // Exhaust-air volume flow of the first state [m³/h] as text, "*" before a calculation.
  std::string GetVolumenstromText() const;

  void fnEinheitChanged(CWerte* wert) override;
  const std::string& fnGetTopic() const override;
  void VerbindeWerte(CRechenstand* stand) override {
    m_SummeZeta.SetzeRechenstand(stand);
    m_ZetaListe.VerbindeWerte(stand);
  }
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;
  int GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                    int skip) override;

  CWShort m_QForm;       // shape: 0 round, 1 square, 2 rectangle, 3 oval
  CWDouble m_Dh;         // diameter, after the calculation the hydraulic diameter [m]
  CWDouble m_a;          // clear width a [m]
  CWDouble m_b;          // clear width b [m]
  CWDouble m_A;          // opening area [m²]
  CWDouble m_U;          // opening perimeter [m]
  CWDouble m_SummeZeta;  // Σζ of the opening's fittings
  CZeta m_ZetaListe;     // the opening's fittings
};
