// The structure of the whole flue-gas installation ("Aufbau Feuerungsanlage").
//
// minimal: only what the pipe engine needs so far; completed by the installation-structure work
// (pages, variants, place tables, copy/compare, archive, occupancy sketch).
//
// The pipe sections read a handful of installation-wide choices (wet operation, arrangement code,
// occupancies, trouser piece ...) and reach the basic data of the calculation through this object,
// which the document owns and points every module at.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/basic_data.h"
#include "foundation/object.h"
#include "foundation/values.h"

class CAufBauE : public CObject {
 public:
  CAufBauE();

  // True when every non-zero hexadecimal digit of `muster` appears unchanged in the arrangement
  // code (0 matches everything).
  bool IstAnordnung(std::uint32_t muster) const;
  // Shaft kind of the arrangement code: 0 none, 1 not back-ventilated, 2 back-ventilated,
  // 3 concentric.
  int GetSchachtArt() const;
  // Wet operation of the installation (wet/dry choice not 0).
  bool IstNassbetrieb() const { return m_NassTrocken.m_nWert != 0; }
  // Number of occupancies in use.
  int GetBelegungen() const { return m_Belegungen.m_nWert; }
  // Exhaust-air valve setting of occupancy row `zeile` (0-based); 0 outside the table.
  int GetAbluftVentil(int zeile) const;

  CGrunddaten& GetGrunddaten() { return m_Grunddaten; }
  const CGrunddaten& GetGrunddaten() const { return m_Grunddaten; }

  CWShort m_AbsSchorn;       // chimney sections: 0, 1, 2 for one, two, three sections
  CWShort m_Aufsatz;         // top attachment no/yes
  CWShort m_AbgasAbluft;     // exhaust-air admixture system no/yes
  CWShort m_Hosenstueck;     // trouser-piece choice (2: in the chimney)
  CWShort m_Komponente;      // further component choice of the components page
  CWShort m_HosenMarker;     // 1 when the take-over turned trouser-piece choice 3 into 2
  CWShort m_AbsVerb;         // connecting-piece choice
  CWShort m_WrzArt;          // kind of heat generator of a single occupancy
  CWShort m_Zuluft;          // combustion air: 0 room-air dependent, 1 independent
  CWShort m_Belegungen;      // occupancies in use (default 1)
  std::vector<CWShort> m_AbluftVentil;  // "Mit Abluftventil" per occupancy row (default 1)
  CWShort m_Betriebsart;     // operating mode (1: overpressure)
  CWShort m_NassTrocken;     // wet/dry: 1 wet operation
  CWShort m_Lage;            // position of the installation
  std::uint32_t m_nAnordnung = 0x10000000;  // arrangement code
  CGrunddaten m_Grunddaten;  // basic data of the calculation
};
