// The exhaust-air valves of one chimney section in a multiple occupancy with an exhaust-air
// system.
//
// Every pipe section embeds one valve object; the section's calculation hands it the local gas
// state, and the valve mixes the exhaust air of one or two valves into it and works out the
// pressure the valves need. No module of its own: it is always part of a section, so it has no
// run-time class and keeps its results per operating state like the section does.
#pragma once

#include <cstdint>
#include <string>

#include "calc/secondary_air.h"
#include "foundation/object_array.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CAufBauE;

class CAbluftVentil : public CQUARNBase {
 public:
  CAbluftVentil();
  CAbluftVentil(const CAbluftVentil& other);
  CAbluftVentil& operator=(const CAbluftVentil& other);
  bool operator==(const CAbluftVentil& other) const;
  bool operator!=(const CAbluftVentil& other) const { return !(*this == other); }

  // Calculates the valves for state `index` on the gas state `g` (changed in place) of a section
  // with flow area `flaeche` [m²].
  void Berechne(CAbgasZustand& g, double flaeche, int code, int index);
  // One valve of connection diameter `d` [m] and coefficient `zeta` into `g`; `r` gets the results.
  void BerechneDruckverlust(CNebWerte& r, CAbgasZustand& g, double d, double zeta, double flaeche);
  // P_E + P_NL of the first state of valve 2 (`zweites`) or valve 1; 0 before a calculation.
  double GetErgebnisSumme(int zweites) const;
  CNebWerte* GetErgebnis(int liste, int index) const;  // list 1..4
  int GetLetzterZustand() const { return m_nLetzterZustand; }
  void Serialize(plat::Archive& ar);

  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  CWDouble m_V;                         // volume flow of each valve [m³/h]
  CWDouble m_Tl;                        // exhaust-air temperature [°C]
  CWString m_Bezeichnung1;              // designation of valve 1
  CWString m_Bezeichnung2;              // designation of valve 2
  CWDouble m_Zeta1;                     // resistance coefficient of valve 1
  CWDouble m_Zeta2;                     // resistance coefficient of valve 2
  double m_dD1 = 0.0;                   // connection diameter of valve 1 [m]
  double m_dD2 = 0.0;                   // connection diameter of valve 2 [m]
  std::int32_t m_bListe1 = 1;           // valve 1 chosen from the product list
  std::int32_t m_bListe2 = 1;           // valve 2 chosen from the product list
  std::int32_t m_bZweites = 0;          // second valve present
  CAufBauE* m_pAufBau = nullptr;        // installation structure, not owned
  CObjektArray m_Liste[4];              // valve 1 B, valve 1 A, valve 2 B, valve 2 A (CNebWerte per state)
  std::int32_t m_nLetzterZustand = -1;  // last state with records
};
