// Wall thermal resistance of layered walls.
//
// Hand values: EN 13384-1 Annex A (multi-layer wall referenced to the inner surface):
//   1/Λ = Σ y·Dh/(2·λn)·ln(Dh,n+1/Dh,n), y = 1.0 round and oval, 1.1 square and rectangular;
// each layer rounded to 1e-4 as the program stores it; tolerance 1e-9 on the rounded sums.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/document_query.h"
#include "calc/wall_resistance.h"
#include "platform/archive/archive.h"

namespace {

// Fills position i as a typed layer: thickness s in metres and conductivity wlz, with the flags
// that mark the conductivity as given and the layer as in use. Name, resistance and table values
// keep what they held before.
void SetzeLage(CWdw& w, int i, double s, double wlz) {
  SCHICHT& l = w.m_Schichten[static_cast<std::size_t>(i)];
  l.m_Dicke.m_dWert = s;
  l.m_Wlz.m_dWert = wlz;
  l.m_bWlzGegeben = 1;
  l.m_bBenutzt = 1;
}

// Material and system sources that stand for the MATERIAL/MATKENNW/BAUART/QUERSCHN tables.
class TabellenScope {
 public:
  // The three sources are static hooks of CWdw, so they serve every wall in the process until the
  // destructor clears them. Each callback fills its output and returns true, or returns false when
  // it has no entry.
  TabellenScope() {
    CWdw::SetMaterialQuelle([](int matnr, CMaterialDaten& d) {
      switch (matnr) {
        case 1:  // steel, constant
          d.bezeichnung = "Edelstahl";
          // A row holds thickness, resistance, conductivity and temperature in this order. A
          // single row with temperature 0 stands for a constant value.
          d.kennwerte = {{0.0, 0.0, 17.0, 0.0}};
          return true;
        case 2:  // mineral wool, by temperature
          d.bezeichnung = "Mineralwolle";
          d.kennwerte = {{0.0, 0.0, 0.04, 50.0}, {0.0, 0.0, 0.06, 200.0}};
          return true;
        case 40:  // still air
          d.bezeichnung = "Luft";
          d.luft = true;
          // Still air is described by its resistance in the second column; its conductivity column
          // stays 0.
          d.kennwerte = {{0.0, 0.17, 0.0, 20.0}, {0.0, 0.16, 0.0, 100.0}};
          return true;
        case 5:  // lightweight concrete
          d.bezeichnung = "Leichtbeton";
          d.kennwerte = {{0.0, 0.0, 0.5, 0.0}};
          return true;
        default: return false;
      }
    });
    CWdw::SetSystemQuelle([](SystemSuche art, long nummer, const std::string& bez, CSystemDaten& d) {
      // The same system can be reached by its number 77, by table record 3 or by its designation.
      // Any other key misses, which the lookup of number 12 relies on.
      const bool treffer = (art == SystemSuche::Nummer && nummer == 77) || (art == SystemSuche::Satz && nummer == 3) ||
                           (art == SystemSuche::Bezeichnung && bez == "a-System 77");
      if (!treffer) return false;
      d.bezeichnung = "a-System 77";
      d.sysnr = 77;
      d.wa = 0.12;
      d.wdw = 0.35;
      d.rauhigkeit = 0.001;
      d.lasHl = true;
      d.wdwCalc = true;
      // s holds material numbers and w the matching thicknesses, pair by pair. Material 0 in pair
      // 3 means no layer there, and pair 4 is still air.
      d.s = {1, 2, 0, 40, 5};
      d.w = {0.001, 0.03, 0.0, 0.02, 0.05};
      return true;
    });
    CWdw::SetLuftspaltQuelle([](int sysnr, double dh, double& w1s) {
      if (sysnr != 77) return false;
      // The 0.031 m is the steel and wool inside the gap, 0.001 + 0.03. For dh = 0.2 the result is
      // 0.2 + 0.062 + 0.05 = 0.312, the diameter at the outer side of the gap.
      w1s = dh + 2 * 0.031 + 2 * 0.025;  // a gap of 0.025 m around the inner build-up
      return true;
    });
  }
  // Without this reset the tables would stay installed and later tests in the same process would
  // see them.
  ~TabellenScope() {
    CWdw::SetMaterialQuelle(nullptr);
    CWdw::SetSystemQuelle(nullptr);
    CWdw::SetLuftspaltQuelle(nullptr);
  }
};

}  // namespace

TEST(Wandwiderstand, LayeredRoundAndRectangularWallsAgainstHandValues) {
  struct Fall {
    const char* name;
    int form;
    double s1, l1, s2, l2;
    double erwartet;  // [m²K/W]
  } faelle[] = {
      // ln(0.4/0.2)·0.2/2 = 0.069315 -> 0.0693; times 1.1 = 0.076246 -> 0.0762
      {"one layer, round", 0, 0.1, 1.0, 0, 0, 0.0693},
      {"one layer, rectangular", 2, 0.1, 1.0, 0, 0, 0.0762},
      // ln(0.26/0.2)·0.2/0.08 = 0.655911 -> 0.6559; ln(0.46/0.26)·0.2/2.8 = 0.040753 -> 0.0408
      {"insulation and shell, round", 0, 0.03, 0.04, 0.1, 1.4, 0.6559 + 0.0408},
      // the same times 1.1: 0.721502 -> 0.7215; 0.044828 -> 0.0448
      {"insulation and shell, square", 1, 0.03, 0.04, 0.1, 1.4, 0.7215 + 0.0448},
      // an oval flue counts like a round one
      {"insulation and shell, oval", 3, 0.03, 0.04, 0.1, 1.4, 0.6559 + 0.0408},
  };
  for (const Fall& f : faelle) {
    CWdw w;
    SetzeLage(w, 0, f.s1, f.l1);
    // A second thickness of 0 marks a one-layer case, so the second position is left as
    // constructed.
    if (f.s2 > 0) SetzeLage(w, 1, f.s2, f.l2);
    // The return value 1 means a resistance was calculated; a zero diameter gives 0, as a later
    // test shows.
    EXPECT_EQ(w.BerechneWdw(0.2, 0, f.form, 0, 0, 0, 0, 1.0, 0), 1) << f.name;
    EXPECT_NEAR(w.GetWdw(), f.erwartet, 1e-9) << f.name;
    EXPECT_NEAR(w.GetDicke(), f.s1 + f.s2, 1e-12) << f.name;
  }
}

// A layer can carry a resistance instead of a conductivity. That resistance refers to the layer's
// own inner diameter, so it must be scaled by flue diameter over layer diameter before it is added
// to the others.
TEST(Wandwiderstand, LayerGivenByItsResistanceIsReferencedToItsInnerDiameter) {
  CWdw w;
  SetzeLage(w, 0, 0.025, 1.0);
  SCHICHT& r = w.m_Schichten[1];
  r.m_Dicke.m_dWert = 0.05;
  r.m_bWlzGegeben = 0;
  r.m_Wdw.m_dWert = 0.5;
  // The second layer starts at 0.2 + 2·0.025 = 0.25 m, which gives the factor 0.2/0.25 = 0.8 used
  // below.
  w.BerechneWdw(0.2, 0, 0, 0, 0, 0, 0, 1.0, 0);
  // inner layer ln(0.25/0.2)·0.2/2 = 0.022314 -> 0.0223; outer 0.2·0.5/0.25 = 0.4
  EXPECT_NEAR(w.GetWdw(), 0.0223 + 0.4, 1e-9);
  EXPECT_GT(w.m_Schichten[1].m_Wlz.m_dWert, 0.0);  // the equivalent conductivity is written back
}

TEST(Wandwiderstand, ZeroDiameterOnlySumsTheThickness) {
  CWdw w;
  SetzeLage(w, 0, 0.03, 0.04);
  SetzeLage(w, 1, 0.1, 1.4);
  // A marker value: with no diameter the call must leave the resistance as it stands, yet still
  // sum the thickness and set the status to calculated.
  w.m_Wdw.m_dWert = 0.77;
  EXPECT_EQ(w.BerechneWdw(0, 0, 0, 300, 2, 10, 250, 1, 0), 0);
  EXPECT_NEAR(w.GetDicke(), 0.13, 1e-12);
  EXPECT_EQ(w.GetWdw(), 0.77);
  EXPECT_EQ(w.m_Wdw.m_nStatus, CWerte::STATUS_BERECHNET);
}

// The last argument of BerechneWdw selects the kind. In kinds 2 and 3 the still air layer and what
// lies outside it drop out, so only the first layer's 0.0693 remains and the air layer's own
// resistance is set to 0.
TEST(Wandwiderstand, StillAirLayerEndsTheWallOnlyInKindsTwoAndThree) {
  for (int art : {0, 1, 2, 3}) {
    CWdw w;
    SetzeLage(w, 0, 0.1, 1.0);
    SCHICHT& luft = w.m_Schichten[3];
    luft.m_Dicke.m_dWert = 0.03;
    luft.m_bLuft = 1;
    luft.m_bWlzGegeben = 0;
    luft.m_Wdw.m_dWert = 0.17;
    // A solid layer outside the air makes the cut visible: it must count in kinds 0 and 1 and
    // vanish in kinds 2 and 3.
    SetzeLage(w, 4, 0.1, 1.0);
    w.BerechneWdw(0.2, 0, 0, 0, 0, 0, 0, 1.0, art);
    if (art == 2 || art == 3) {
      EXPECT_NEAR(w.GetWdw(), 0.0693, 1e-9) << art;
      EXPECT_EQ(w.m_Schichten[3].m_Wdw.m_dWert, 0.0) << art;
    } else {
      // By hand the air adds 0.17·0.2/0.4 = 0.085 and the outer layer ln(0.66/0.46)·0.2/2 = 0.036.
      // Neither reaches 0.1 alone, so the bound holds only if both are counted.
      EXPECT_GT(w.GetWdw(), 0.0693 + 0.1) << art;
    }
  }
}

TEST(Waermeleitfaehigkeit, StillAirIsLimitedToFiveCentimetres) {
  SCHICHT a, b;
  for (SCHICHT* s : {&a, &b}) {
    s->m_bTabelle = 1;
    s->m_bLuft = 1;
  }
  // The limit matters because the formula below falls again for thick gaps: 0.08 m put in directly
  // would give 0.0742 + 0.1336 − 0.1472 = 0.0606 instead of 0.1.
  a.m_Dicke.m_dWert = 0.08;
  b.m_Dicke.m_dWert = 0.05;
  CWdw::Waermeleitfaehigkeit(100, a);
  CWdw::Waermeleitfaehigkeit(100, b);
  // 0.0742 + 1.67·0.05 − 23·0.0025 = 0.1002 -> 0.1
  EXPECT_NEAR(b.m_Wdw.m_dWert, 0.1, 1e-12);
  EXPECT_EQ(a.m_Wdw.m_dWert, b.m_Wdw.m_dWert);
  // Air is handled through its resistance, so no conductivity is derived for it.
  EXPECT_EQ(a.m_Wlz.m_dWert, 0.0);
}

TEST(Waermeleitfaehigkeit, TemperatureTableInterpolatesAndClamps) {
  SCHICHT s;
  s.m_bTabelle = 1;
  s.m_Dicke.m_dWert = 0.03;
  // With the thickness column at 0 in both rows, only the temperature selects the value.
  s.m_Kennwerte[0] = {0.0, 0.0, 0.04, 50.0};
  s.m_Kennwerte[1] = {0.0, 0.0, 0.06, 200.0};
  struct {
    // 125 °C is halfway between the rows: 0.04 + 0.02·75/150 = 0.05. At 20 and 400 °C the nearest
    // row holds, with no extrapolation.
    double t, wlz;
  } faelle[] = {{20, 0.04}, {50, 0.04}, {125, 0.05}, {200, 0.06}, {400, 0.06}};
  for (auto f : faelle) {
    CWdw::Waermeleitfaehigkeit(f.t, s);
    EXPECT_NEAR(s.m_Wlz.m_dWert, f.wlz, 1e-12) << f.t;
  }
}

TEST(Waermeleitfaehigkeit, ThicknessTableAtTwoHundredTakesTheLowerGroupAndThinLayersTheFirstRow) {
  SCHICHT s;
  s.m_bTabelle = 1;
  const double dicken[5] = {0.02, 0.03, 0.04, 0.05, 0.06};
  const double temp[3] = {40, 150, 250};
  // The table is three temperature groups of five thickness rows each, stored one group after
  // another, so row r of group g sits at g·5 + r.
  for (int g = 0; g < 3; ++g)
    for (int r = 0; r < 5; ++r)
      s.m_Kennwerte[static_cast<std::size_t>(g * 5 + r)] = {dicken[r], 0.0, 0.1 * (g + 1) + 0.01 * r, temp[g]};
  // At 200 °C and 0.06 m: the lower group (150 °C), its thin row (0.06): 0.2 + 0.04.
  s.m_Dicke.m_dWert = 0.06;
  // 200 °C is midway between the groups at 150 and 250 °C. Interpolating would give (0.24 +
  // 0.34)/2 = 0.29, so the expected 0.24 pins down the choice of the lower group.
  CWdw::Waermeleitfaehigkeit(200, s);
  EXPECT_NEAR(s.m_Wlz.m_dWert, 0.24, 1e-12);
  // A layer thinner than the first row takes that row instead of a conductivity of 0.
  s.m_Dicke.m_dWert = 0.005;
  // 30 °C is also below the first group at 40 °C, so that group's first row, 0.1, applies.
  CWdw::Waermeleitfaehigkeit(30, s);
  EXPECT_NEAR(s.m_Wlz.m_dWert, 0.1, 1e-12);
  s.m_Dicke.m_dWert = 0.015;
  CWdw::Waermeleitfaehigkeit(30, s);
  EXPECT_NEAR(s.m_Wlz.m_dWert, 0.1, 1e-12);
}

TEST(Wandwiderstand, TemperatureIterationGivesFallingBoundaryTemperatures) {
  CWdw w;
  SetzeLage(w, 0, 0.03, 0.04);
  SetzeLage(w, 1, 0.1, 1.4);
  CWDouble g0, g1;
  // One output per layer position; null entries are positions whose boundary temperature is not
  // wanted.
  CWDouble* grenzen[5] = {&g0, &g1, nullptr, nullptr, nullptr};
  EXPECT_EQ(w.BerechneWdw(0.2, 0, 0, 200, 0.3, 10, 190, 1.0, 0, grenzen), 1);
  // Each temperature behind a layer must fall from the inside outwards and stay between the 190
  // and 10 passed in.
  EXPECT_LT(g0.m_dWert, 190);
  EXPECT_LT(g1.m_dWert, g0.m_dWert);
  EXPECT_GT(g1.m_dWert, 10);
}

TEST(Wandwiderstand, PlaneLayersForTheSurfaceCheck) {
  CWdw w;
  SetzeLage(w, 0, 0.03, 0.04);
  SetzeLage(w, 1, 0.1, 1.4);
  EXPECT_EQ(w.BerechneOberflaeche(0.2, 200, 20, 0, 10, 8), 1);
  // Plane layers add up as thickness over conductivity, 0.75 + 0.0714 = 0.8214, without the
  // logarithm of the round wall. The tight tolerance also shows that nothing is rounded to 1e-4
  // here.
  EXPECT_NEAR(w.GetWdw(), 0.03 / 0.04 + 0.1 / 1.4, 1e-12);
  // Unchanged layers: the next call settles after its first pass with the same result.
  EXPECT_EQ(w.BerechneOberflaeche(0.2, 200, 20, 0, 10, 8), 1);
  EXPECT_NEAR(w.GetWdw(), 0.03 / 0.04 + 0.1 / 1.4, 1e-12);
  EXPECT_EQ(w.BerechneOberflaeche(0, 200, 20, 0, 10, 8), 0);
}

TEST(Wandwiderstand, PlausibilityRejectsAZeroConductivity) {
  CWdw w;
  SetzeLage(w, 0, 0.05, 1.0);
  std::string text;
  CFehlerListe fehler;
  EXPECT_EQ(w.fnPlausi(&text, &fehler), 0);
  EXPECT_EQ(w.m_nEingabeStatus, CQUARNBase::EINGABE_BESTAETIGT);
  SetzeLage(w, 1, 0.05, 0.0);
  // A calculated status exempts the value from the limit check, so the zero must be caught by a
  // check of its own, and that check must leave the status as it was.
  w.m_Schichten[1].m_Wlz.m_nStatus = CWerte::STATUS_BERECHNET;  // even where the limit check passes over it
  EXPECT_EQ(w.fnPlausi(&text, &fehler), 1);
  EXPECT_EQ(w.m_nEingabeStatus, CQUARNBase::EINGABE_FEHLER);
  EXPECT_FALSE(fehler.empty());
  EXPECT_EQ(w.m_Schichten[1].m_Wlz.m_nStatus, CWerte::STATUS_BERECHNET);
}

TEST(WandwiderstandTabellen, MaterialAndSystemSetUp) {
  TabellenScope tab;
  CWdw w;
  EXPECT_EQ(w.SetSchicht(0, 2, 0.04), 0);
  EXPECT_EQ(w.m_Schichten[0].m_Bezeichnung.m_strWert, "Mineralwolle");
  EXPECT_EQ(w.m_Schichten[0].m_bTabelle, 1);
  EXPECT_EQ(w.m_Schichten[0].m_Wlz.m_nStatus, CWerte::STATUS_BERECHNET);
  // An unknown material number returns a non-zero code and leaves the layer without a name.
  EXPECT_NE(w.SetSchicht(1, 999, 0.04), 0);
  EXPECT_TRUE(w.m_Schichten[1].m_Bezeichnung.m_strWert.empty());
  EXPECT_EQ(CWdw::NeueSchicht(0, 0.1), nullptr);
  EXPECT_NE(CWdw::NeueSchicht(1, 0.1), nullptr);

  double r = 0, ra = 0, rs = 0;
  EXPECT_FALSE(w.SetSchichtNachNummer(12, 1, r, ra, rs, 0));
  ASSERT_TRUE(w.SetSchichtNachNummer(77, 1, r, ra, rs, 0));
  EXPECT_EQ(w.m_Schichten[1].m_nSysNr, 77);
  EXPECT_EQ(w.m_Schichten[1].m_bSystemBerechnet, 1);
  // A system layer comes with its resistance from the system table, so its conductivity does not
  // count as given.
  EXPECT_EQ(w.m_Schichten[1].m_bWlzGegeben, 0);
  // All three roughness outputs receive the system's single value.
  EXPECT_EQ(r, 0.001);
  EXPECT_EQ(ra, 0.001);
  EXPECT_EQ(rs, 0.001);
}

TEST(WandwiderstandTabellen, SystemComputedLayerExpandsWithItsAirGap) {
  TabellenScope tab;
  CWdw w;
  double r = 0, ra = 0, rs = 0;
  ASSERT_TRUE(w.SetSchichtNachNummer(77, 0, r, ra, rs, 0));
  // Kept for comparison: the calculation expands the system into its layers but must not overwrite
  // the resistance taken from the table.
  const double wdwVorher = w.m_Schichten[0].m_Wdw.m_dWert;
  w.BerechneWdw(0.2, 0, 0, 0, 0, 0, 0, 1.0, 0);
  // W1 + W2 + W3 + gap + W5
  EXPECT_NEAR(w.m_Schichten[0].m_Dicke.m_dWert, 0.001 + 0.03 + 0.0 + 0.025 + 0.05, 1e-12);
  EXPECT_EQ(w.m_Schichten[0].m_Wdw.m_dWert, wdwVorher);
  int erweitert = 0;
  // Entries expanded from a system carry a negative m_nQuelle. Pairs 1, 2, 4 and 5 give four of
  // them.
  for (const auto& e : w.m_Arbeitsliste) erweitert += e.m_nQuelle < 0 ? 1 : 0;
  EXPECT_EQ(erweitert, 4);  // S3 is 0: no entry
  EXPECT_GT(w.GetWdw(), 0.0);
}

TEST(WandwiderstandTabellen, SystemLayerColumnsFillTheWallAndSkipUnknownMaterials) {
  TabellenScope tab;
  CSystemDaten sys;
  sys.bezeichnung = "b-Doppelwand";
  sys.sysnr = 8;
  sys.s = {1, 2, 999, 5, 0};
  sys.w = {0.001, 0.03, 0.01, 0.05, 0.0};
  CWdw w;
  w.m_Schichten[2].m_Dicke.m_dWert = 0.2;  // stale content that must go
  w.SetSchichtenAusSystem(sys);
  // The first position shows the system name without its "b-" prefix, not the name of material 1.
  EXPECT_EQ(w.m_Schichten[0].m_Bezeichnung.m_strWert, "Doppelwand");
  EXPECT_EQ(w.m_Schichten[0].m_nSysNr, 8);
  EXPECT_EQ(w.m_Schichten[1].m_Bezeichnung.m_strWert, "Mineralwolle");
  // The unknown material of pair 3 leaves its position empty instead of repeating pair 2.
  EXPECT_TRUE(w.m_Schichten[2].m_Bezeichnung.m_strWert.empty());
  EXPECT_EQ(w.m_Schichten[2].m_Dicke.m_dWert, 0.0);
  EXPECT_EQ(w.m_Schichten[3].m_Bezeichnung.m_strWert, "Leichtbeton");
  // The last position gets the system name as well, although pair 5 is empty.
  EXPECT_EQ(w.m_Schichten[4].m_Bezeichnung.m_strWert, "Doppelwand");
  // Field set-up stays with the position.
  EXPECT_EQ(w.m_Schichten[3].m_Dicke.m_nID, 1091);
}

TEST(WandwiderstandTabellen, TypedThicknessEqualToTheSystemBecomesAProposal) {
  TabellenScope tab;
  CWdw w;
  double r = 0, ra = 0, rs = 0;
  ASSERT_TRUE(w.SetSchichtNachNummer(77, 1, r, ra, rs, 0));
  // 0.12 is the thickness the system itself supplies, so typing it counts as accepting the
  // proposal; 0.13 differs and stays a user value.
  w.m_Schichten[1].m_Dicke.m_dWert = 0.12;
  EXPECT_EQ(w.fnWechselEingabe(&w.m_Schichten[1].m_Dicke), 1);
  EXPECT_EQ(w.m_Schichten[1].m_Dicke.m_nStatus, CWerte::STATUS_VORSCHLAG);
  w.m_Schichten[1].m_Dicke.m_dWert = 0.13;
  w.fnWechselEingabe(&w.m_Schichten[1].m_Dicke);
  EXPECT_EQ(w.m_Schichten[1].m_Dicke.m_nStatus, CWerte::STATUS_BENUTZER);
  EXPECT_EQ(w.m_Schichten[1].m_Dicke.m_dWert, 0.13);
  // The wall's total resistance is not a layer thickness, so the handler reports 0 for it.
  EXPECT_EQ(w.fnWechselEingabe(&w.m_Wdw), 0);
}

TEST(WandwiderstandArchiv, RoundTripKeepsEveryStoredField) {
  CWdw w;
  SetzeLage(w, 0, 0.03, 0.04);
  SetzeLage(w, 2, 0.1, 1.4);
  w.m_Schichten[2].m_nSysNr = 12;
  w.m_Schichten[2].m_bSystemBerechnet = 1;
  // The non-ASCII letter checks that text survives storing and loading.
  w.m_Schichten[2].m_Bezeichnung.m_strWert = "Schamotte ä";
  w.m_Schichten[0].m_Kennwerte[3] = {0.01, 0.2, 0.3, 100};
  w.m_bSystemSchichten = 1;
  // Calculating and checking first puts results and the input state into the record, so the
  // comparison covers more than typed values.
  w.BerechneWdw(0.2, 0, 0, 0, 0, 0, 0, 1.0, 0);
  w.fnPlausi(nullptr, nullptr);
  plat::Archive aus("x.jx1");
  w.Serialize(aus);
  plat::Archive ein(aus.Bytes(), "x.jx1");
  CWdw r;
  r.Serialize(ein);
  // Being at the end proves that loading consumes exactly what storing wrote; a field missing on
  // one side would shift all that follow.
  EXPECT_TRUE(ein.AtEnd());
  EXPECT_TRUE(r == w);
  EXPECT_EQ(r.GetWdw(), w.GetWdw());
  EXPECT_EQ(r.m_Schichten[2].m_bSystemBerechnet, 1);
  EXPECT_EQ(r.m_Schichten[0].m_Kennwerte, w.m_Schichten[0].m_Kennwerte);
  EXPECT_EQ(r.m_bSystemSchichten, 1);
  CWdw kopie(r);
  EXPECT_TRUE(kopie == r);
  EXPECT_EQ(kopie.m_Schichten[4].m_Dicke.m_nID, 1092);
}

TEST(WandwiderstandArchiv, Version56MarksLayersWithAThicknessInUse) {
  // Hand-built record of version 56: no in-use flag, system number, system flags.
  plat::Archive aus("alt.jx1");
  CWdw quelle;
  SetzeLage(quelle, 0, 0.05, 1.0);
  // A layer with a conductivity but no thickness must load as not in use, because the missing flag
  // is derived from the thickness.
  SetzeLage(quelle, 1, 0.0, 1.0);
  // The writes must follow the field order of the old record exactly, since the archive is read
  // back in sequence.
  quelle.m_Wdw.Serialize(aus);
  quelle.m_Dicke.Serialize(aus);
  for (SCHICHT& s : quelle.m_Schichten) {
    s.m_Bezeichnung.Serialize(aus);
    s.m_Dicke.Serialize(aus);
    s.m_Wlz.Serialize(aus);
    s.m_Wdw.Serialize(aus);
    aus << s.m_bTabelle << s.m_bLuft << s.m_bTemperatur << s.m_bWlzGegeben;
    // 80 zeros are the table values, 20 rows of four numbers.
    for (int i = 0; i < 80; ++i) aus << 0.0;
  }
  // The closing number is the input state, checked as 1 below.
  aus << std::int32_t{1};
  plat::Archive ein(aus.Bytes(), "alt.jx1");
  // The version must be set before loading, because it decides which fields are expected in the
  // record.
  ein.SetContentVersion(56);
  CWdw r;
  r.Serialize(ein);
  EXPECT_TRUE(ein.AtEnd());
  EXPECT_EQ(r.m_Schichten[0].m_bBenutzt, 1);
  EXPECT_EQ(r.m_Schichten[1].m_bBenutzt, 0);
  EXPECT_EQ(r.m_Schichten[0].m_nSysNr, 0);
  EXPECT_EQ(r.m_bSystemSchichten, 0);
  EXPECT_EQ(r.m_nEingabeStatus, 1);
}

TEST(WandwiderstandArchiv, TruncatedRecordThrows) {
  CWdw w;
  plat::Archive aus("x.jx1");
  w.Serialize(aus);
  // Half a record must end in an exception and not in a silently half-filled wall.
  std::string kurz = aus.Bytes().substr(0, aus.Bytes().size() / 2);
  plat::Archive ein(kurz, "x.jx1");
  CWdw r;
  EXPECT_THROW(r.Serialize(ein), plat::ArchiveError);
}

TEST(Waermeleitfaehigkeit, ATemperatureOutsideTheTableGroupsUsesTheNearestGroup) {
  // Groups at 100 and 150 °C only, five thicknesses each; λ grows with the thickness.
  SCHICHT s;
  s.m_bTabelle = 1;
  const double dicken[5] = {0.02, 0.03, 0.04, 0.05, 0.06};
  const double temp[2] = {100, 150};
  for (int g = 0; g < 2; ++g)
    for (int r = 0; r < 5; ++r)
      s.m_Kennwerte[static_cast<std::size_t>(g * 5 + r)] = {dicken[r], 0.0, 0.1 * (g + 1) + 0.01 * r, temp[g]};
  // 0.035 m is halfway between the rows for 0.03 and 0.04, so thickness interpolation adds (0.01 +
  // 0.02)/2 = 0.015 to each group's base value.
  s.m_Dicke.m_dWert = 0.035;
  // 60 °C lies below the first group: its value in thickness, 0.1 + 0.015 (not pulled towards 0).
  CWdw::Waermeleitfaehigkeit(60, s);
  EXPECT_NEAR(s.m_Wlz.m_dWert, 0.115, 1e-12);
  // 180 °C lies above the last group: that group's value, 0.2 + 0.015 (not extrapolated from 0).
  CWdw::Waermeleitfaehigkeit(180, s);
  EXPECT_NEAR(s.m_Wlz.m_dWert, 0.215, 1e-12);
  // Between the groups it interpolates in temperature: 125 °C halfway, 0.165.
  CWdw::Waermeleitfaehigkeit(125, s);
  EXPECT_NEAR(s.m_Wlz.m_dWert, 0.165, 1e-12);
}
