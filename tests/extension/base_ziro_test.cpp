// Base packages of the ZIRO systems: ceiling passages by material, fire rating and diameter, the
// top bend and top element in the roof-duct colour, the fixed elements of the pressure liners, the
// greedy 1200/600/300 fill of what is left and the fire-protection count.
#include "base_package_fixture.h"

namespace exttest {
namespace {

// Builds the key of a catalogue article. The variant defaults to "00"; accessories such as
// Zubehoer carry no variant and need an explicit empty string, or a different article would be
// looked up.
Art Z(int sys, const char* rolle, int groesse, double d, const char* v = "00") { return {sys, rolle, groesse, d, v}; }

// The fixed elements use up 3300 mm once, whatever the number of flues, but are listed per flue,
// while the pipes are listed once. Two flues in 5000 mm therefore give a fire-protection count of
// 2 x 3 + 2 = 8, and a length of exactly 3300 mm leaves nothing to fill and gives 3.
TEST_F(BasePackageTest, ZiroUnderpressureFillsWhatIsLeft) {
  // 5000 - 300 - 1200 (bottom) - 600 - 1200 (top) = 1700: one 1200 pipe, no 600, one 300; 200 stay.
  const struct {
    double rest, zuege;
    // An expected quantity of -1 means that the section has no line for the article.
    double n1200, n600, n300, brandschutz;
  } faelle[] = {
      {5000, 1, 1, -1, 1, 5},                            // 1 + 1 bottom, 1 top, 1 + 1 pipes
      {5000, 2, 1, -1, 1, 8},                            // fixed elements twice, pipes not
      {3300, 1, -1, -1, -1, 3}, {6200, 1, 2, -1, 1, 6},  // 2900: two 1200, one 300
      {6500, 1, 2, 1, -1, 6},                            // 3200: two 1200, one 600
  };
  for (const auto& f : faelle) {
    // Each row gets a new converter, so the counts and the remaining length read below come from
    // this one call.
    CSP_Zenth2VELK k;
    k.m_nAnzZuege = f.zuege;
    k.m_nAnzAbschnitte = 1;
    k.m_nRestlaenge = f.rest;
    const double ab = NeuerAbschnitt(185, 150);
    k.vGrundbauZIROUnterdruck(ab, 1, 185, 150);
    EXPECT_EQ(Menge(ab, Z(185, "Bodenelement", 300, 150)), f.zuege);
    EXPECT_EQ(Menge(ab, Z(185, "Basiselement", 1200, 150)), 2 * f.zuege) << "bottom and top";
    EXPECT_EQ(Menge(ab, Z(185, "Kopfelement", 600, 150)), f.zuege);
    // The accessory is listed under system 180 although the section and its liner belong to 185.
    EXPECT_EQ(Menge(ab, Z(180, "Zubehoer", 2, 0, "")), f.zuege);
    EXPECT_EQ(Menge(ab, Z(185, "Fuellrohr", 1200, 150)), f.n1200) << f.rest;
    EXPECT_EQ(Menge(ab, Z(185, "Fuellrohr", 600, 150)), f.n600) << f.rest;
    EXPECT_EQ(Menge(ab, Z(185, "Fuellrohr", 300, 150)), f.n300) << f.rest;
    EXPECT_EQ(k.m_nBrandschutzAnz, f.brandschutz) << f.rest << " x " << f.zuege;
    // the liner filled the section: the section's own pipe fill must not add pipes a second time
    EXPECT_EQ(k.m_nRestlaenge, 0) << f.rest;
    EXPECT_EQ(k.m_nStossAnz, 0);
  }
}

// The fixed elements alone exceed the 2000 mm, so the case also covers a negative remainder, which
// must not produce pipes. Type AL changes a single thing: the top element has variant "10" instead
// of "00".
TEST_F(BasePackageTest, ZiroOverpressureRowsAndTypeALTop) {
  for (const double al : {0.0, 1.0}) {
    CSP_Zenth2VELK k;
    k.m_bTypAL = al;
    k.m_nAnzAbschnitte = 1;
    k.m_nRestlaenge = 2000;  // 2000 - 50 - 1200 - 600 - 1200 < 0: no pipes
    const double ab = NeuerAbschnitt(190, 200);
    k.vGrundbauZIROUeberdruck(ab, 1, 190, 200);
    // The second list names articles that must be absent: the top element of the other type, and a
    // fill pipe, which would show that the negative remainder was filled.
    Pruefe(ab,
           {{Z(190, "Bodenelement", 50, 200), 1},
            {Z(190, "Basiselement", 1200, 200), 2},
            {Z(180, "Zubehoer", 2, 0, ""), 1},
            {Z(190, "Bodenzubehoer", 0, 0, ""), 1},
            {Z(190, "Bodenanschlussteil", 0, 200, "10"), 1},
            {Z(76, "Revisionstuer", 3, 0, ""), 1},
            {Z(180, "Zubehoer", 1, 0, ""), 1},
            {Z(190, "Kopfelement", 600, 200, al == 1 ? "10" : "00"), 1}},
           {Z(190, "Kopfelement", 600, 200, al == 1 ? "00" : "10"), Z(190, "Fuellrohr", 300, 200)}, "overpressure");
    EXPECT_EQ(k.m_nBrandschutzAnz, 3) << "base elements and the top element";
    // The list above compares articles and quantities, so the alternative mark has to be looked up
    // in the section's lines separately.
    bool alternativ = false;
    for (const Zeile& z : Zeilen(ab))
      if (z.artNr == Z(180, "Zubehoer", 1, 0, "").Nr()) alternativ = z.alternativ == 1;
    EXPECT_TRUE(alternativ) << "fixed accessory A is an alternative line";
  }
}

// Either condition is enough for the pressure insulation, and both together still give one piece,
// not two.
TEST_F(BasePackageTest, ZiroPressureInsulationByInsulationOrFuel) {
  const struct {
    double isolierung;
    bool brennstoff;
    double menge;
  } faelle[] = {{0, false, -1}, {1, false, 1}, {0, true, 1}, {1, true, 1}};
  for (const auto& f : faelle) {
    CSP_Zenth2VELK k;
    k.m_bIsolierung = f.isolierung;
    k.m_bBrennstoff = f.brennstoff;
    // Section 2 of 3 is neither the first nor the last, so the insulation cannot depend on the
    // elements of the bottom or the top.
    k.m_nAnzAbschnitte = 3;
    const double ab = NeuerAbschnitt(185, 113);
    k.vGrundbauZIROUnterdruck(ab, 2, 185, 113);
    EXPECT_EQ(Menge(ab, Z(76, "Isolierung Druck", 0, 113)), f.menge) << f.isolierung << " " << f.brennstoff;
  }
}

// Ceiling material and L30/L90 value together select the passage: material 0 gives size 1 or 2,
// material 1 gives size 3 or 4, the higher one for a non-zero L30/L90 value. That value appears
// both as 90 and as 1. Colours 0 and 1 give the top element its colour variant; colour 2 leaves
// the variant empty.
TEST_F(BasePackageTest, ZiroPlusPassagesColoursAndLengths) {
  const struct {
    double decke, l30l90, d, ddFarbe, zuege;
    int passage, kopfdurchfuehrung;
    const char* kopfVariante;
  } faelle[] = {
      {0, 0, 80, 0, 1, 1, 1, "0R8004"},
      {0, 90, 110, 1, 1, 2, 3, "0R9011"},
      {1, 0, 60, 2, 1, 3, 1, ""},
      {1, 1, 80, 2, 2, 4, 2, ""},
  };
  for (const auto& f : faelle) {
    CSP_Zenth2VELK k;
    k.m_nDeckeMaterial = f.decke;
    k.m_nL30L90 = f.l30l90;
    k.m_nDDFarbe = f.ddFarbe;
    k.m_nAnzZuege = f.zuege;
    k.m_nAnzAbschnitte = 1;
    k.m_nRestlaenge = 6000;
    const double ab = NeuerAbschnitt(180, static_cast<int>(f.d));
    k.vGrundbauZIROPlus(ab, 1, 180, f.d);
    const Art passage = Z(180, "Deckendurchfuehrung", f.passage, f.d);
    const Art kopf = Z(180, "Kopfelement", 0, f.d, f.kopfVariante);
    // Colour 2 brings no 45-degree top bend, so its useful length must also stay out of the
    // deduction calculated below.
    const bool bogen = f.ddFarbe == 0 || f.ddFarbe == 1;
    const Art kopfbogen = Z(200, "Kopfbogen45", 45, f.d, f.ddFarbe == 0 ? "0R8004" : "0R9011");
    // All four sizes are queried, so a second passage beside the right one fails the test too.
    for (int g = 1; g <= 4; ++g)
      EXPECT_EQ(Menge(ab, Z(180, "Deckendurchfuehrung", g, f.d)), g == f.passage ? f.zuege : -1) << g;
    EXPECT_EQ(Menge(ab, Z(180, "Kopfdurchfuehrung", f.kopfdurchfuehrung, 0, "")), f.zuege);
    EXPECT_EQ(Menge(ab, kopf), f.zuege);
    EXPECT_EQ(Menge(ab, kopfbogen), bogen ? f.zuege : -1);
    EXPECT_EQ(Menge(ab, Z(180, "Grundbau-Bodenteil", 0, f.d)), f.zuege);
    EXPECT_EQ(k.m_nBrandschutzAnz, f.zuege);
    // useful lengths of passage, top bend and top element, once per flue
    const double abzug = (NL(passage) + (bogen ? NL(kopfbogen) : 0) + NL(kopf)) * f.zuege;
    // The expected remainder is calculated from the catalogue's useful lengths. Here they are
    // deducted per flue, unlike the fixed elements of the pressure liners above, which reduce the
    // length once.
    EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 6000 - abzug);
    int alternativ = 0;
    for (const Zeile& z : Zeilen(ab)) alternativ += z.alternativ;
    EXPECT_EQ(alternativ, 2) << "bottom part and fixed accessory A are alternative lines";
  }
  // Other diameters have no passage, bottom part or top passage.
  CSP_Zenth2VELK k;
  k.m_nAnzAbschnitte = 1;
  const double ab = NeuerAbschnitt(180, 130);
  k.vGrundbauZIROPlus(ab, 1, 180, 130);
  // With no passage there is nothing to count: the fire-protection count follows the passages, one
  // per flue in the rows above.
  EXPECT_EQ(k.m_nBrandschutzAnz, 0);
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(Menge(ab, Z(180, "Kopfdurchfuehrung", g, 0, "")), -1);
}

}  // namespace
}  // namespace exttest
