// Base package of the Dolvex chimney system: the rows of each variant, quantities with one and two
// flues, useful lengths and joints, and the base-kit flag. Useful lengths are those of the sample
// catalogue; the spacer, cover and second inspection opening belong to their own rules.
#include "base_package_fixture.h"

namespace exttest {
namespace {

// A part of system 76 that is made per diameter. The variant group defaults to "00", so the tables
// name only the "10" parts explicitly.
Art D(const char* rolle, int groesse, double d, const char* v = "00") { return {76, rolle, groesse, d, v}; }
// A part that does not depend on the diameter: diameter 0 and no variant group.
Art Fest(const char* rolle, int groesse) { return {76, rolle, groesse, 0, ""}; }

// One call of vGrundbauDolvex with its expected outcome. The rows are filled by position, so the
// order of the fields must match the initialisers below. pos is the section's place among anz
// sections, voraus the diameter of the connecting piece, soll the rows with their quantities, and
// fehlt the parts that must not appear.
struct DolvexFall {
  const char* name;
  bool las, al, fu, einzel;
  double zuege, aufsatz;
  bool flach;
  double d, pos, anz, voraus;
  std::vector<Soll> soll;
  std::vector<Art> fehlt;
  std::vector<Art> laengen;  // each useful length comes off once
  // Expected number of joints; a negative value leaves out the check of joints and remaining
  // length. Joints count per flue: the same eight lengths give 7 with one flue (E 300) and 14 with
  // two (C 300).
  double stoss;
  double kit;
};

// clang-format off
std::vector<DolvexFall> Faelle() {
  // Three flags select the variant. Without las, al gives B for one occupancy and C for several;
  // without al these are D and E. With las it is A, unless al is set too, which gives no rows at
  // all.
  std::vector<DolvexFall> f;
  // Variant B (type AL, one occupancy).
  f.push_back({"B 200 takes the kit and no top", false, true, false, true, 1, 0, false, 200, 1, 1, 0,
               {{D("Grundbausatz", 0, 200, "10"), 1}},
               {D("Bodenelement", 3, 200), D("Revisionselement", 0, 200), D("Kopfelement", 1, 200),
                D("Kopfelement", 2, 200), Fest("Kopfabschluss", 0), D("Grundbausatz", 0, 200)},
               {D("Grundbausatz", 0, 200, "10")}, 0, 1});
  // Above 200 mm there is no kit, so the bottom parts come singly, and the fitting is size 2 where
  // 200 mm takes size 1.
  f.push_back({"B 250 full bottom set, large fitting, top", false, true, false, true, 1, 0, false, 250, 1, 1, 0,
               {{D("Bodenelement", 3, 250), 1}, {D("Bodenformstueck", 2, 250), 1}, {D("Revisionselement", 0, 250), 1},
                {Fest("Revisionstuer", 2), 1}, {D("Kopfelement", 1, 250), 1}, {D("Kopfelement", 2, 250), 1},
                {Fest("Kopfabschluss", 0), 1}},
               {D("Grundbausatz", 0, 250, "10"), D("Bodenformstueck", 1, 250), D("Bodenelement", 1, 250)},
               {D("Revisionselement", 0, 250), D("Kopfelement", 1, 250), D("Kopfelement", 2, 250)}, 3, 0});
  // The diameter would allow the kit, but the top attachment rules it out. The head parts are
  // dropped as well, which leaves one useful length and one joint.
  f.push_back({"B 200 with top attachment: bottom set, small fitting, no top", false, true, false, true, 1, 1, false,
               200, 1, 1, 0,
               {{D("Bodenelement", 3, 200), 1}, {D("Bodenformstueck", 1, 200), 1}, {D("Revisionselement", 0, 200), 1},
                {Fest("Revisionstuer", 2), 1}},
               {D("Grundbausatz", 0, 200, "10"), D("Kopfelement", 1, 200), Fest("Kopfabschluss", 0)},
               {D("Revisionselement", 0, 200)}, 1, 0});
  // The shallow branch rules out the kit too, here at a diameter that would otherwise take it.
  f.push_back({"B 150 shallow branch: bottom set and top", false, true, false, true, 1, 0, true, 150, 1, 1, 0,
               {{D("Revisionselement", 0, 150), 1}, {D("Kopfelement", 1, 150), 1}, {Fest("Kopfabschluss", 0), 1}},
               {D("Grundbausatz", 0, 150, "10")},
               {D("Revisionselement", 0, 150), D("Kopfelement", 1, 150), D("Kopfelement", 2, 150)}, 3, 0});
  // Variant C (type AL, several occupancies) with the "10" variants from 300 mm, two flues.
  f.push_back({"C 300 two flues", false, true, false, false, 2, 0, false, 300, 1, 1, 300,
               {{D("Bodenelement", 1, 300), 2}, {D("Bodenelement", 2, 300), 2}, {D("Revisionselement", 0, 300, "10"), 2},
                {Fest("Revisionstuer", 1), 2}, {D("Bodenelement", 3, 300), 2}, {D("Rohr", 333, 300, "10"), 2},
                {D("Anschlussteil", 0, 300), 2}, {D("Schornsteinanschluss", 0, 300, "10"), 2},
                {D("Kopfelement", 1, 300, "10"), 2}, {D("Kopfelement", 2, 300), 2}, {Fest("Kopfabschluss", 0), 2}},
               {D("Revisionselement", 0, 300), D("Rohr", 333, 300), D("Kopfelement", 1, 300)},
               {D("Bodenelement", 1, 300), D("Bodenelement", 2, 300), D("Revisionselement", 0, 300, "10"),
                D("Rohr", 333, 300, "10"), D("Anschlussteil", 0, 300), D("Schornsteinanschluss", 0, 300, "10"),
                D("Kopfelement", 1, 300, "10"), D("Kopfelement", 2, 300)},
               14, 0});
  // The connecting piece measures 200 and the chimney 250, so the two connection parts are
  // missing. Six useful lengths remain, with 5 joints for the single flue.
  f.push_back({"C 250 keeps the 00 variants; other connecting-piece diameter", false, true, false, false, 1, 0,
               false, 250, 1, 1, 200,
               {{D("Revisionselement", 0, 250), 1}, {D("Rohr", 333, 250), 1}, {D("Kopfelement", 1, 250), 1}},
               {D("Anschlussteil", 0, 250), D("Schornsteinanschluss", 0, 250)},
               {D("Bodenelement", 1, 250), D("Bodenelement", 2, 250), D("Revisionselement", 0, 250),
                D("Rohr", 333, 250), D("Kopfelement", 1, 250), D("Kopfelement", 2, 250)},
               5, 0});
  // Variant E (other types, several occupancies): "00" also at 300 mm.
  f.push_back({"E 300 all 00", false, false, false, false, 1, 0, false, 300, 1, 1, 300,
               {{D("Revisionselement", 0, 300), 1}, {D("Rohr", 333, 300), 1}, {D("Schornsteinanschluss", 0, 300), 1},
                {D("Kopfelement", 1, 300), 1}},
               {D("Revisionselement", 0, 300, "10"), D("Rohr", 333, 300, "10"), D("Kopfelement", 1, 300, "10")},
               {D("Bodenelement", 1, 300), D("Bodenelement", 2, 300), D("Revisionselement", 0, 300),
                D("Rohr", 333, 300), D("Anschlussteil", 0, 300), D("Schornsteinanschluss", 0, 300),
                D("Kopfelement", 1, 300), D("Kopfelement", 2, 300)},
               7, 0});
  // Variant D (other types, one occupancy).
  f.push_back({"D 150 takes the 00 kit", false, false, false, true, 1, 0, false, 150, 1, 1, 0,
               {{D("Grundbausatz", 0, 150), 1}}, {D("Grundbausatz", 0, 150, "10"), D("Kopfelement", 1, 150)},
               {D("Grundbausatz", 0, 150)}, 0, 1});
  // The connection part comes although no connecting-piece diameter is set, unlike in variant C,
  // where a differing diameter drops it.
  f.push_back({"D 250 bottom set with connection part and top", false, false, true, true, 1, 0, false, 250, 1, 1, 0,
               {{D("Bodenelement", 1, 250), 1}, {D("Bodenelement", 2, 250), 1}, {D("Revisionselement", 0, 250), 1},
                {Fest("Revisionstuer", 1), 1}, {D("Anschlussteil", 0, 250), 1}, {D("Bodenelement", 3, 250), 1},
                {D("Kopfelement", 1, 250), 1}, {D("Kopfelement", 2, 250), 1}, {Fest("Kopfabschluss", 0), 1}},
               {D("Grundbausatz", 0, 250)},
               {D("Bodenelement", 1, 250), D("Bodenelement", 2, 250), D("Revisionselement", 0, 250),
                D("Anschlussteil", 0, 250), D("Kopfelement", 1, 250), D("Kopfelement", 2, 250)},
               6, 0});
  // Position 2 of 3 is neither the lowest nor the highest section. No row comes, no joint is
  // counted, and the remaining length must stay at its full 100.
  f.push_back({"D middle section gets nothing", false, false, false, true, 1, 0, false, 250, 2, 3, 0, {},
               {D("Bodenelement", 1, 250), D("Kopfelement", 1, 250), D("Rohr", 333, 250)}, {}, 0, 0});
  // Variant A (air-flue installation of another type).
  f.push_back({"A 150 type FU, no flue count", true, false, true, true, 0, 0, false, 150, 1, 1, 113,
               {{D("Bodenelement", 1, 150), 1}, {D("Bodenelement", 2, 150), 1}, {D("Revisionselement", 0, 150), 1},
                {D("Bodenabschluss", 0, 150), 1}, {Fest("Revisionstuer", 1), 1}, {D("Bodenelement", 3, 150), 1},
                {D("Rohr", 333, 150), 1}, {D("Kopfelement", 1, 150), 1}, {D("Kopfelement", 2, 150), 1},
                {Fest("Kopfabschluss", 0), 1}},
               {D("Anschlussteil", 0, 150), D("Schornsteinanschluss", 0, 150), D("Grundbausatz", 0, 150)},
               {D("Bodenelement", 1, 150), D("Bodenelement", 2, 150), D("Revisionselement", 0, 150),
                D("Rohr", 333, 150), D("Kopfelement", 1, 150), D("Kopfelement", 2, 150)},
               5, 0});
  // Only the bottom end part matters in this row and the next, so -1 switches off the joint and
  // length checks.
  f.push_back({"A 130 bottom end part of its own diameter", true, false, false, true, 1, 0, false, 130, 1, 1, 0,
               {{D("Bodenabschluss", 0, 130), 1}}, {D("Bodenabschluss", 0, 150)}, {}, -1, 0});
  // At 130 the end part has the section's own diameter, while 180 falls back to the one of 150.
  f.push_back({"A 180 bottom end part of 150", true, false, false, true, 1, 0, false, 180, 1, 1, 0,
               {{D("Bodenabschluss", 0, 150), 1}}, {}, {}, -1, 0});
  // Section 2 of 2 is the highest, where the head would stand. With the attachment in its place,
  // the pipe is the only part and gives the only joint.
  f.push_back({"A top attachment: no top parts", true, false, true, true, 1, 1, false, 150, 2, 2, 0,
               {{D("Rohr", 333, 150), 1}}, {D("Kopfelement", 1, 150), D("Kopfelement", 2, 150), Fest("Kopfabschluss", 0)},
               {D("Rohr", 333, 150)}, 1, 0});
  // Air-flue installation of type AL: no rows.
  f.push_back({"air-flue AL", true, true, false, true, 1, 0, false, 150, 1, 1, 150, {},
               {D("Bodenelement", 1, 150), D("Grundbausatz", 0, 150, "10"), D("Rohr", 333, 150),
                D("Kopfelement", 1, 150)},
               {}, 0, 0});
  return f;
}
// clang-format on

TEST_F(BasePackageTest, DolvexRowsPerVariant) {
  for (const DolvexFall& f : Faelle()) {
    // A new object for each case, so that joints, remaining length and kit flag do not carry over
    // from the case before.
    CSP_Zenth2VELK k;
    k.m_bLAS = f.las;
    k.m_bTypAL = f.al;
    k.m_bTypFU = f.fu;
    k.m_bEinzelbelegung = f.einzel;
    // The count may be 0: the first A row sets it so and still expects a quantity of 1 for each
    // part.
    k.m_nAnzZuege = f.zuege;
    k.m_nAufsatz = f.aufsatz;
    k.m_bFlachAbzweig = f.flach;
    k.m_nAnzAbschnitte = f.anz;
    k.m_nVorausVerbDurchm = f.voraus;
    k.m_nRestlaenge = 100;  // not clamped: the base parts may take more than there is
    // The rows are looked up by this section afterwards, so each case gets its own and does not
    // see the rows of the others.
    const double ab = NeuerAbschnitt(76, static_cast<int>(f.d));
    // Reads the settings above from k and leaves its totals there, so all of them must be set
    // before this call.
    k.vGrundbauDolvex(ab, f.pos, 76, f.d);
    Pruefe(ab, f.soll, f.fehlt, f.name);
    if (f.stoss >= 0) {
      EXPECT_EQ(k.m_nStossAnz, f.stoss) << f.name;
      EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 100 - Summe(f.laengen)) << f.name;
    }
    EXPECT_EQ(k.m_bGrundKit, f.kit) << f.name;
  }
}

TEST_F(BasePackageTest, DolvexKitEndsAt200mm) {
  // 201 mm is no catalogue diameter: the rows still come, as lines the user fills by hand.
  for (const double d : {200.0, 201.0}) {
    CSP_Zenth2VELK k;
    k.m_bTypAL = 1;
    k.m_nAnzAbschnitte = 1;
    const double ab = NeuerAbschnitt(76, static_cast<int>(d));
    k.vGrundbauDolvex(ab, 1, 76, d);
    EXPECT_EQ(k.m_bGrundKit, d == 200 ? 1 : 0) << d;
    // Menge gives -1 when the section has no such row, which differs from a row with quantity 0.
    EXPECT_EQ(Menge(ab, D("Grundbausatz", 0, 200, "10")), d == 200 ? 1 : -1) << d;
    // at 201 mm bottom element 3, fitting, spacer, inspection element and the two top elements
    std::size_t luecken = 0;
    for (const Zeile& z : Zeilen(ab, true)) luecken += z.artNr.empty() ? 1 : 0;
    // Both directions are checked: at 201 mm at least six rows lack an article number, at 200 mm
    // fewer than six.
    EXPECT_EQ(luecken >= 6, d == 201) << d << ": " << luecken;
  }
}

TEST_F(BasePackageTest, DolvexVariantGroupFrom300mmOfTypeAL) {
  // Group "10" needs both conditions: 299 mm fails on the diameter, and 300 mm without type AL
  // fails on the type. The kit does not follow this rule, since B takes it as "10" at 200 mm.
  const struct {
    double d, al;
    const char* v;
  } faelle[] = {{299, 1, "00"}, {300, 1, "10"}, {300, 0, "00"}, {600, 1, "10"}};
  for (const auto& f : faelle) {
    CSP_Zenth2VELK k;
    k.m_bTypAL = f.al;
    EXPECT_EQ(k.sVariante(76, f.d), f.v) << f.d << " " << f.al;
  }
}

TEST_F(BasePackageTest, DolvexInsulationPerMetreAndFlue) {
  // Metres times flues, rounded once at the end: 2600 mm with two flues is 5.2 and gives 5,
  // whereas rounding each flue to 3 first would give 6. 2400 mm gives 2. A length of 0 expects
  // quantity 0, not the -1 of a missing row.
  const struct { double gestreckt, zuege, menge; } faelle[] = {{2600, 1, 3}, {2600, 2, 5}, {2400, 1, 2}, {0, 1, 0}};
  for (const auto& f : faelle) {
    CSP_Zenth2VELK k;
    k.m_bIsolierung = 1;
    k.m_nGestreckt = f.gestreckt;
    k.m_nAnzZuege = f.zuege;
    k.m_nAnzAbschnitte = 3;
    const double ab = NeuerAbschnitt(76, 150);
    k.vGrundbauDolvex(ab, 2, 76, 150);
    EXPECT_EQ(Menge(ab, D("Isolierung", 0, 150)), f.menge) << f.gestreckt << " x " << f.zuege;
  }
}

}  // namespace
}  // namespace exttest

namespace exttest {
namespace {

TEST_F(BasePackageTest, DolvexTopAttachmentKeepsTheSecondInspectionOpening) {
  for (const double aufsatz : {0.0, 1.0}) {
    CSP_Zenth2VELK k;
    // las without type AL selects variant A.
    k.m_bLAS = 1;
    k.m_bTypFU = 1;
    k.m_nAufsatz = aufsatz;
    // Section 2 of 2 has no bottom set, so the inspection element found below can only come from
    // this second opening. It must stay when the attachment replaces the head parts.
    k.m_nZweitePruef = 1;
    k.m_nAnzAbschnitte = 2;
    const double ab = NeuerAbschnitt(76, 150);
    k.vGrundbauDolvex(ab, 2, 76, 150);
    EXPECT_EQ(Menge(ab, D("Revisionselement", 0, 150)), 1) << aufsatz;
    EXPECT_EQ(Menge(ab, D("Kopfelement", 1, 150)), aufsatz == 1 ? -1 : 1) << aufsatz;
    EXPECT_EQ(Menge(ab, Fest("Kopfabschluss", 0)), aufsatz == 1 ? -1 : 1) << aufsatz;
  }
}

}  // namespace
}  // namespace exttest
