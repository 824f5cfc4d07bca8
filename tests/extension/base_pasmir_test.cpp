// Base package of the Pasmir system: air-flue rows, the rows of type AL and of the other types
// (with the fuel variant), the one-piece base kit and its two flags, the top with top attachment
// and rain cap, and one top per chimney for an air-flue installation of another type.
#include <functional>

#include "base_package_fixture.h"

namespace exttest {
namespace {

// Builds an article of system 80 with size 0. The variant is part of the article number, so
// P("Grundbausatz", 180) and P("Grundbausatz", 180, "10") are different articles, and a row can
// expect one while it rules out the other.
Art P(const char* rolle, double d, const char* v = "00") { return {80, rolle, 0, d, v}; }
const Art kFest{76, "Grundbau-Festartikel", 0, 0, ""};

struct PasmirFall {
  const char* name;
  std::function<void(CSP_Zenth2VELK&)> zustand;
  // The section built is pos out of anz. At 1 of 1 it is lowest and topmost at once, at 1 of 2 it
  // gets the bottom rows, at 2 of 2 the top rows.
  double d, pos, anz;
  std::vector<Soll> soll;
  // An article counts as absent with no line (-1) and also with a line of quantity 0, because
  // Pruefe asks for at most 0.
  std::vector<Art> fehlt;
  // Articles whose useful length comes off the remaining length, each once whatever the number of
  // flues. An article in soll but not here, such as kFest, must leave the remaining length alone.
  std::vector<Art> laengen;
  // Expected joints. Rows without a kit count one per entry of laengen and per flue, so three
  // entries with two flues give 6. A kit counts none.
  double stoss;
  // Expected kit flags as numbers: the kit of type AL sets the first, the kit of the other types
  // the second. No row expects both.
  double kitAL, kitSonst;
};

// Common start of the single-occupancy rows. The lambdas call it first and then set what is
// special to their row.
void Einzeln(CSP_Zenth2VELK& k) {
  k.m_bEinzelbelegung = true;
  k.m_bSchacht = 1;
}

// clang-format off
std::vector<PasmirFall> Faelle() {
  std::vector<PasmirFall> f;
  f.push_back({"AL single 180: kit 10, no top", [](CSP_Zenth2VELK& k) { Einzeln(k), k.m_bTypAL = 1; }, 180, 1, 1,
               {{P("Grundbausatz", 180, "10"), 1}},
               {kFest, P("Revisionselement", 180), P("Kopfelement", 180), P("Grundbausatz", 180)},
               {P("Grundbausatz", 180, "10")}, 0, 1, 0});
  // 200 mm is above the kit limit of 180 mm, so the fixed article and three separate parts replace
  // the kit, and with them come 3 joints.
  f.push_back({"AL single 200: bottom rows and top element", [](CSP_Zenth2VELK& k) { Einzeln(k), k.m_bTypAL = 1; },
               200, 1, 1,
               {{kFest, 1}, {P("Bodenanschlussteil", 200), 1}, {P("Revisionselement", 200), 1},
                {P("Kopfelement", 200), 1}},
               {P("Grundbausatz", 200, "10"), P("Aufsatzteil", 200)},
               {P("Bodenanschlussteil", 200), P("Revisionselement", 200), P("Kopfelement", 200)}, 3, 0, 0});
  // Einzeln is left out here because it would set single occupancy. Two flues double the
  // quantities but not the lengths, and variant 10 applies to the two bottom parts while the top
  // element keeps 00.
  f.push_back({"AL several occupancies 300, two flues: 10 variants",
               [](CSP_Zenth2VELK& k) {
                 k.m_bEinzelbelegung = false, k.m_bTypAL = 1, k.m_nAnzZuege = 2;
               },
               300, 1, 1,
               {{kFest, 2}, {P("Bodenanschlussteil", 300, "10"), 2}, {P("Revisionselement", 300, "10"), 2},
                {P("Kopfelement", 300), 2}},
               {P("Revisionselement", 300)},
               {P("Bodenanschlussteil", 300, "10"), P("Revisionselement", 300, "10"), P("Kopfelement", 300)}, 6, 0, 0});
  // The shallow branch rules out the kit for the other types, as the row without fuel further down
  // shows. With type AL the kit must stay.
  f.push_back({"AL ignores the shallow branch",
               [](CSP_Zenth2VELK& k) { Einzeln(k), k.m_bTypAL = 1, k.m_bFlachAbzweig = true; }, 150, 1, 1,
               {{P("Grundbausatz", 150, "10"), 1}}, {}, {P("Grundbausatz", 150, "10")}, 0, 1, 0});
  f.push_back({"fuel, shallow branch: no kit at 150",
               [](CSP_Zenth2VELK& k) { Einzeln(k), k.m_bBrennstoff = true, k.m_bFlachAbzweig = true; }, 150, 1, 2,
               {{P("Bodenelement", 150), 1}, {P("Revisionselement Feststoff", 150), 1}},
               {P("Grundbausatz", 150), P("Revisionselement", 150)},
               {P("Bodenelement", 150), P("Revisionselement Feststoff", 150)}, 2, 0, 0});
  f.push_back({"no fuel 150: kit 00, no top", [](CSP_Zenth2VELK& k) { Einzeln(k); }, 150, 1, 1,
               {{P("Grundbausatz", 150), 1}}, {P("Kopfelement", 150), P("Bodenelement", 150)},
               {P("Grundbausatz", 150)}, 0, 0, 1});
  // Position 2 of 2 builds the top alone. A diameter of 150 would fit a kit, but the kit belongs
  // to the lowest section, so the top element is still needed.
  f.push_back({"top attachment: attachment part and top element also when small",
               [](CSP_Zenth2VELK& k) { Einzeln(k), k.m_nAufsatz = 1; }, 150, 2, 2,
               {{P("Aufsatzteil", 150), 1}, {P("Kopfelement", 150), 1}}, {P("Grundbausatz", 150)},
               {P("Aufsatzteil", 150), P("Kopfelement", 150)}, 2, 0, 0});
  f.push_back({"rain cap without fuel: top element for the rain cap",
               [](CSP_Zenth2VELK& k) { Einzeln(k), k.m_bRegenhaube = true; }, 150, 1, 1,
               {{P("Bodenelement", 150), 1}, {P("Revisionselement", 150), 1}, {P("Kopfelement Regenhaube", 150), 1}},
               {P("Grundbausatz", 150), P("Kopfelement", 150)},
               {P("Bodenelement", 150), P("Revisionselement", 150), P("Kopfelement Regenhaube", 150)}, 3, 0, 0});
  f.push_back({"rain cap with fuel: no kit, so the top element for the rain cap",
               [](CSP_Zenth2VELK& k) { Einzeln(k), k.m_bRegenhaube = true, k.m_bBrennstoff = true; }, 150, 2, 2,
               {{P("Kopfelement Regenhaube", 150), 1}}, {P("Kopfelement", 150)}, {P("Kopfelement Regenhaube", 150)}, 1,
               0, 0});
  // The bottom connection part is checked here through its length and its joint, not through a
  // quantity.
  f.push_back({"AL with rain cap: no kit, bottom rows and the top element for the rain cap",
               [](CSP_Zenth2VELK& k) { Einzeln(k), k.m_bTypAL = 1, k.m_bRegenhaube = true; }, 150, 1, 1,
               {{kFest, 1}, {P("Revisionselement", 150), 1}, {P("Kopfelement Regenhaube", 150), 1}},
               {P("Grundbausatz", 150, "10")},
               {P("Bodenanschlussteil", 150), P("Revisionselement", 150), P("Kopfelement Regenhaube", 150)}, 3, 0, 0});
  f.push_back({"shallow branch without fuel: no kit, full bottom and top",
               [](CSP_Zenth2VELK& k) { Einzeln(k), k.m_bFlachAbzweig = true; }, 150, 1, 1,
               {{P("Bodenelement", 150), 1}, {P("Revisionselement", 150), 1}, {P("Kopfelement", 150), 1}},
               {P("Grundbausatz", 150)},
               {P("Bodenelement", 150), P("Revisionselement", 150), P("Kopfelement", 150)}, 3, 0, 0});
  f.push_back({"air-flue AL: only the air-flue rows",
               [](CSP_Zenth2VELK& k) { Einzeln(k), k.m_bLAS = 1, k.m_bTypAL = 1; }, 150, 1, 1,
               {{kFest, 1}, {P("LAS-Bodenteil", 150), 1}, {P("Kopfelement", 150), 1}},
               {P("Bodenanschlussteil", 150), P("Grundbausatz", 150, "10"), P("Revisionselement", 150)},
               {P("Kopfelement", 150)}, 1, 0, 0});
  // Both bottom sets appear together, but the top element comes to 2, which is one per flue and
  // not one per set. The air-flue bottom part and the bottom connection part add neither length
  // nor joints.
  f.push_back({"air-flue FU, two flues: air-flue rows, then the bottom of the other types; one top",
               [](CSP_Zenth2VELK& k) {
                 Einzeln(k), k.m_bLAS = 1, k.m_bTypFU = 1, k.m_nAnzZuege = 2, k.m_bLetzterAbzweig = 0;
               },
               200, 1, 1,
               {{kFest, 2}, {P("LAS-Bodenteil", 200), 2}, {P("Bodenanschlussteil", 200), 2}, {P("Bodenelement", 200), 2},
                {P("Revisionselement", 200), 2}, {P("Kopfelement", 200), 2}},
               {P("Aufsatzteil", 200)},
               {P("Bodenelement", 200), P("Revisionselement", 200), P("Kopfelement", 200)}, 6, 0, 0});
  f.push_back({"air-flue FU with top attachment: the attachment part is added once",
               [](CSP_Zenth2VELK& k) { Einzeln(k), k.m_bLAS = 1, k.m_bTypFU = 1, k.m_nAufsatz = 1; }, 150, 2, 2,
               {{P("Kopfelement", 150), 1}, {P("Aufsatzteil", 150), 1}}, {},
               {P("Kopfelement", 150), P("Aufsatzteil", 150)}, 2, 0, 0});
  return f;
}
// clang-format on

TEST_F(BasePackageTest, PasmirRowsPerTable) {
  for (const PasmirFall& f : Faelle()) {
    // A new converter for each row, because the joint count, the remaining length and the kit
    // flags live in it and would carry over into the next row.
    CSP_Zenth2VELK k;
    f.zustand(k);
    k.m_nAnzAbschnitte = f.anz;
    k.m_nRestlaenge = 5000;
    const double ab = NeuerAbschnitt(80, static_cast<int>(f.d));
    k.vGrundbauPasmir(ab, f.pos, 80, f.d);
    Pruefe(ab, f.soll, f.fehlt, f.name);
    EXPECT_EQ(k.m_nStossAnz, f.stoss) << f.name;
    EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 5000 - Summe(f.laengen)) << f.name;
    EXPECT_EQ(k.m_bPasmirGrundAL, f.kitAL) << f.name;
    EXPECT_EQ(k.m_bPasmirGrundSonst, f.kitSonst) << f.name;
  }
}

TEST_F(BasePackageTest, PasmirKitEndsAt180mm) {
  for (const double d : {180.0, 181.0}) {
    CSP_Zenth2VELK k;
    k.m_bTypAL = 1;
    k.m_nAnzAbschnitte = 2;
    const double ab = NeuerAbschnitt(80, static_cast<int>(d));
    k.vGrundbauPasmir(ab, 1, 80, d);
    EXPECT_EQ(k.m_bPasmirGrundAL, d == 180 ? 1 : 0) << d;
    EXPECT_EQ(Menge(ab, P("Grundbausatz", 180, "10")), d == 180 ? 1 : -1) << d;
    // The fixed article is the counterpart of the kit: exactly one of the two has a line at each
    // diameter.
    EXPECT_EQ(Menge(ab, kFest), d == 180 ? -1 : 1) << d;
    // at 181 mm the bottom connection part and the inspection element, as lines to fill
    std::size_t luecken = 0;
    // Passing true also returns lines without an article number, which a lookup by number could
    // not find. The comparison works both ways: at least two such lines at 181 mm, fewer than two
    // at 180 mm.
    for (const Zeile& z : Zeilen(ab, true)) luecken += z.artNr.empty() ? 1 : 0;
    EXPECT_EQ(luecken >= 2, d == 181) << d << ": " << luecken;
  }
}

}  // namespace
}  // namespace exttest

namespace exttest {
namespace {

// An air-flue installation of another type gets one top: the second inspection opening and the
// top element once, from the air-flue rows.
TEST_F(BasePackageTest, PasmirAirFlueOfAnotherTypeGetsOneTop) {
  for (const double zuege : {1.0, 2.0}) {
    CSP_Zenth2VELK k;
    k.m_bLAS = 1;
    k.m_bTypFU = 1;
    k.m_nZweitePruef = 1;
    k.m_nAnzZuege = zuege;
    k.m_nAnzAbschnitte = 2;
    k.m_nRestlaenge = 4000;
    const double ab = NeuerAbschnitt(80, 150);
    k.vGrundbauPasmir(ab, 2, 80, 150);
    double pruef = 0;
    // Sums both variants of the inspection element, since either may fill the opening. A missing
    // line reports -1 and is raised to 0; otherwise one found and one missing would add up to 0
    // instead of 1.
    for (const char* rolle : {"Revisionselement", "Revisionselement Feststoff"})
      pruef += std::max(0.0, Menge(ab, P(rolle, 150)));
    EXPECT_EQ(pruef, zuege) << "one second inspection opening per flue";
    EXPECT_EQ(Menge(ab, P("Kopfelement", 150)), zuege);
    // Quantities grow with the flues, but the length comes off once, so the expected value is the
    // same for one and two flues.
    EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 4000 - NL(P("Kopfelement", 150)) - NL(P("Revisionselement", 150)))
        << "one top element and one inspection element";
    EXPECT_EQ(k.m_nStossAnz, 2 * zuege);
  }
}

}  // namespace
}  // namespace exttest

namespace exttest {
namespace {

// Outside a shaft the chimney hangs on consoles; in a shaft it gets spacers.
TEST_F(BasePackageTest, PasmirConsolesOutsideTheShaftSpacersInIt) {
  const Art konsole{80, "Wandkonsole", 0, 200};
  const Art abstandhalter{76, "Abstandhalter aussen", 26, 200};
  for (const double schacht : {0.0, 1.0}) {
    CSP_Zenth2VELK k;
    k.m_bSchacht = schacht;
    k.m_nAnzZuege = 1;
    k.m_nGestreckt = 9000;
    k.m_nPos = 1;
    k.m_nAnzAbschnitte = 2;
    const double ab = NeuerAbschnitt(80, 200);
    k.vGrundbauPasmir(ab, 1, 80, 200);
    // Each comparison checks presence and absence together: outside the shaft the console must
    // have a quantity above 0, and in the shaft it must not. The exact number is left open.
    EXPECT_EQ(Menge(ab, konsole) > 0, schacht == 0) << schacht;
    EXPECT_EQ(Menge(ab, abstandhalter) > 0, schacht == 1) << schacht;
  }
}

}  // namespace
}  // namespace exttest
