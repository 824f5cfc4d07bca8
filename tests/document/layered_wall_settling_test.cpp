// Chimney walls built from layers settle: the heat-transfer loop of a section whose wall resistance
// follows from its layers (a liner, a still-air gap whose resistance depends on its temperature, a
// block given by its resistance) reaches a steady mean temperature in dry and in wet operation, in
// each zone of the building, and the installation calculates.
#include <gtest/gtest.h>

#include <string>

#include "foundation/strings.h"
#include "run_test_support.h"

namespace {

using SchichtwandTest = run_support::LaufTest;

enum class Zone { Beheizt, Kalt, Aussen, Gemischt };

struct Schichtwand {
  const char* name;
  bool luftspalt;  // a still-air gap between liner and block (else the block follows the liner)
  bool nass;       // wet operation
  Zone zone;
  double tw;  // flue-gas temperature at full load [°C]
};

// The pellet stove: 8 kW, 2.5 kW at reduced load, 40 m above sea level, a bare steel connecting
// piece of 1.34 m in the heated zone, and a 100 mm chimney of 4.5 m with a rain cap (ζ 1.5).
// The chimney's wall: a 2.4 mm steel liner, a 47.6 mm still-air gap, a 115 mm block of
// 0.12 m²K/W. (The combustion-air duct of the installation only adds its resistance to the
// pressure balance; the room-air supply stands for it here.)
std::unique_ptr<CZenthorDoc> BauePelletofen(const Schichtwand& f) {
  run_support::Einfach e;
  e.brennstoffNr = 13;  // wood pellets
  e.qn = 8.0;
  e.m = 0.0062;
  e.tw = f.tw;
  e.co2 = 10.5;
  e.mTL = 0.0026;
  e.twTL = f.tw - 45.0;
  e.pw = 0.0;
  e.dStutzen = e.dVerb = e.dSchorn = 0.10;
  e.lVerb = 1.34;
  e.hVerb = 0.6;
  e.wdwVerb = 0.0;
  e.hSchorn = 4.5;
  e.nass = f.nass;
  auto doc = run_support::BaueEinfach(e);
  CGrunddaten& g = doc->GetGrunddaten();
  g.m_GeoH.m_dWert = 40.0;
  g.BerechneLuftdaten();
  doc->m_SKopf.m_Muendung.m_ZetaAustritt.m_dWert = 1.5;

  CSchorn& s = *doc->m_arrSchorn[0];
  // Lengths [m] in the heated zone, the cold zone and outside.
  double lw = 0.0, lk = 0.0, lf = 0.0;
  switch (f.zone) {
    case Zone::Beheizt: lw = 4.5; break;
    case Zone::Kalt: lk = 4.5; break;
    case Zone::Aussen: lf = 4.5; break;
    case Zone::Gemischt:
      lw = 2.43;
      lk = 0.99;
      lf = 1.08;
      break;
  }
  s.m_LW.m_dWert = lw;
  s.m_LK.m_dWert = lk;
  s.m_LF.m_dWert = lf;
  s.m_fW.m_dWert = 100.0 * lw / 4.5;
  s.m_fK.m_dWert = 100.0 * lk / 4.5;
  s.m_fF.m_dWert = 100.0 * lf / 4.5;

  s.m_WdwArt.m_nWert = CRohr::WDW_AUS_SCHICHTEN;
  CWdw& w = s.m_Wandaufbau;
  SCHICHT& liner = w.m_Schichten[0];
  liner.m_Dicke.m_dWert = 0.0024;
  liner.m_Wlz.m_dWert = 50.0;  // steel [W/(m·K)]
  liner.m_bWlzGegeben = 1;
  liner.m_bTemperatur = 0;
  int naechste = 1;
  if (f.luftspalt) {
    SCHICHT& spalt = w.m_Schichten[1];
    spalt.m_Dicke.m_dWert = 0.0476;
    spalt.m_bLuft = 1;
    spalt.m_bTabelle = 1;
    spalt.m_bWlzGegeben = 0;
    spalt.m_Wlz.m_nStatus = CWerte::STATUS_BERECHNET;  // evaluated at the gap's temperature
    naechste = 2;
  }
  SCHICHT& block = w.m_Schichten[static_cast<std::size_t>(naechste)];
  block.m_Dicke.m_dWert = 0.115;
  block.m_Wdw.m_dWert = 0.12;
  block.m_bWlzGegeben = 0;
  block.m_bTemperatur = 0;
  return doc;
}

// Each wall in each zone at several flue-gas temperatures. With the air gap the plain passes of
// many of these cycle for ever between two values of the gap's rounded resistance (at 200 °C the
// wet installation of mixed zones, at 120 °C the dry one, at 180 °C the cold and heated ones).
TEST_F(SchichtwandTest, LayeredWallsSettleInEveryZone) {
  struct Wand {
    const char* name;
    bool luftspalt, nass;
    Zone zone;
  } waende[] = {
      {"gap, wet, mixed zones", true, true, Zone::Gemischt},
      {"gap, wet, heated", true, true, Zone::Beheizt},
      {"gap, wet, cold", true, true, Zone::Kalt},
      {"gap, wet, outside", true, true, Zone::Aussen},
      {"gap, dry, mixed zones", true, false, Zone::Gemischt},
      {"gap, dry, heated", true, false, Zone::Beheizt},
      {"gap, dry, cold", true, false, Zone::Kalt},
      {"gap, dry, outside", true, false, Zone::Aussen},
      {"no gap, wet, mixed zones", false, true, Zone::Gemischt},
      {"no gap, wet, heated", false, true, Zone::Beheizt},
      {"no gap, wet, cold", false, true, Zone::Kalt},
      {"no gap, wet, outside", false, true, Zone::Aussen},
      {"no gap, dry, mixed zones", false, false, Zone::Gemischt},
      {"no gap, dry, heated", false, false, Zone::Beheizt},
      {"no gap, dry, cold", false, false, Zone::Kalt},
      {"no gap, dry, outside", false, false, Zone::Aussen},
  };
  for (const Wand& w : waende) {
    for (double tw : {120.0, 150.0, 180.0, 200.0}) {
      SCOPED_TRACE(std::string(w.name) + ", " + std::to_string(static_cast<int>(tw)) + " °C");
      meldungen.texte.clear();
      auto doc = BauePelletofen({w.name, w.luftspalt, w.nass, w.zone, tw});
      doc->OnBerechnung();
      const CSchorn& s = *doc->m_arrSchorn[0];
      ASSERT_GT(s.GetZustandsAnzahl(), 0);
      for (int i = 0; i < s.GetZustandsAnzahl(); ++i) {
        EXPECT_EQ(s.GetNichtKonvergiert(i), 0) << "state " << i;
        // What settled is physical: the gas cools on its way up, the wall is colder outside
        // than inside and warmer than the coldest ambient.
        const CRechnen* a = s.GetRecord(true, i);
        ASSERT_NE(a, nullptr);
        EXPECT_LT(a->m_TAustritt.m_dWert, a->m_TEintritt.m_dWert) << "state " << i;
        EXPECT_LT(a->m_TMittel.m_dWert, a->m_TEintritt.m_dWert) << "state " << i;
        EXPECT_GT(a->m_TMittel.m_dWert, a->m_TAustritt.m_dWert) << "state " << i;
        EXPECT_LT(a->m_TSchichtMittel[w.luftspalt ? 2 : 1].m_dWert, a->m_TSchichtMittel[0].m_dWert) << "state " << i;
        EXPECT_GT(a->m_WandWiderstand.m_dWert, 0.1) << "state " << i;
      }
      EXPECT_TRUE(doc->AbschnitteEingeschwungen(-1));
      EXPECT_EQ(doc->m_bBerechnet, 1);
      for (const std::string& t : meldungen.texte) EXPECT_NE(t, LoadString(10876));
    }
  }
}

}  // namespace
