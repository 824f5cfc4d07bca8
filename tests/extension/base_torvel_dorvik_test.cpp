// Base packages of the Torvel chimney and its connecting piece, and of the DORVIK air-flue system:
// inspection bends, terminal colours and roof forms, the persistent connection-kit flag, the
// wall-distance sizes and roof-duct kinds.
#include "base_package_fixture.h"

namespace exttest {
namespace {

// Diameter 0 and an empty variant suit the articles of system 60 that do not depend on the
// diameter. The two bends below carry size 87 and diameter 80 and are therefore written out.
Art T(const char* rolle, int groesse = 0, const char* v = "") { return {60, rolle, groesse, 0, v}; }
const Art kPW{60, "Revisionsbogen", 87, 80, ""};
const Art kPWM{60, "Messrevisionsbogen", 87, 80, ""};

TEST_F(BasePackageTest, TorvelLowestSectionInspectionBends) {
  const struct {
    double pw, pwm, zuege, letzterAbzweig, pos, hges;
    // Expected quantities, -1 for no line. Bends are counted per flue: 2 and 1 bends with two
    // flues give 4 and 2. The base piece appears only in rows where both bend counts are 0, once
    // per flue.
    double mengePW, mengePWM, grundstueck;
    bool laenge;  // the useful length of each kind of bend comes off once
  } faelle[] = {
      {2, 1, 2, 1, 1, 9000, 4, 2, -1, true},    // two flues; the chimney starts at a branch
      {0, 0, 1, 1, 1, 9000, -1, -1, 1, false},  // no bends: base piece as an alternative line
      {0, 0, 2, 1, 1, 9000, -1, -1, 2, false}, {1, 0, 1, 1, 1, 9000, 1, -1, -1, true},
      {1, 0, 1, 0, 1, 9000, 1, -1, -1, false},  // a bend was placed first: no length
      {1, 0, 1, 1, 1, 0, 1, -1, -1, false},     // total height unknown: no length
      {1, 0, 1, 1, 2, 9000, 1, -1, -1, false},  // not the first calculation section
  };
  for (const auto& f : faelle) {
    CSP_Zenth2VELK k;
    k.m_nPW = f.pw;
    k.m_nPWM = f.pwm;
    k.m_nAnzZuege = f.zuege;
    k.m_bLetzterAbzweig = f.letzterAbzweig;
    // Independent of the position passed to the call, which stays 1 in each row. The last row
    // changes only this field, and the bend keeps its quantity but loses its length.
    k.m_nPos = f.pos;
    k.m_nHges = f.hges;
    k.m_nAnzAbschnitte = 2;
    k.m_nRestlaenge = 3000;
    const double ab = NeuerAbschnitt(60, 80);
    k.vGrundbauTorvel(ab, 1, 60, 80);
    EXPECT_EQ(Menge(ab, kPW), f.mengePW);
    EXPECT_EQ(Menge(ab, kPWM), f.mengePWM);
    EXPECT_EQ(Menge(ab, T("Grundstueck")), f.grundstueck);
    // Each kind of bend is subtracted once, whatever its quantity: the first row places 4 and 2
    // bends but takes off one length of each. The base piece takes off nothing.
    const double abzug = f.laenge ? (f.pw > 0 ? NL(kPW) : 0) + (f.pwm > 0 ? NL(kPWM) : 0) : 0;
    EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 3000 - abzug) << f.pw << " " << f.letzterAbzweig << " " << f.hges;
    EXPECT_EQ(k.m_nStossAnz, 0) << "Torvel counts no joints";
    for (const Zeile& z : Zeilen(ab)) {
      if (z.artNr == T("Grundstueck").Nr()) {
        EXPECT_EQ(z.alternativ, 1) << "the base piece is an alternative line";
      }
    }
  }
}

// Boiler type 3 gives Muendung 1 size 3, the others size 0. Terminal colours 0 and 1 appear as
// they are, and the other values tested, 2 and 7, become X. Roof form 0 gives the plain roof part
// even with colour and support set. Forms 1 and 2 add two characters, first the support and then
// the colour, each 0 or X, so support 1 with colour 0 gives "X0".
TEST_F(BasePackageTest, TorvelTopTerminalColoursAndRoofForms) {
  const struct {
    double kesselArt;
    int farbe;
    double form, farbeDach, auflage;
    Art muendung1, muendung2, dach;
  } faelle[] = {
      {3, 0, 0, 1, 1, T("Muendung 1", 3, "0"), T("Muendung 2", 0, "0"), T("Dachteil")},
      {1, 1, 0, 0, 0, T("Muendung 1", 0, "1"), T("Muendung 2", 0, "1"), T("Dachteil")},
      {2, 2, 1, 0, 0, T("Muendung 1", 0, "X"), T("Muendung 2", 0, "X"), T("Dachteil", 1, "00")},
      {3, 7, 1, 1, 0, T("Muendung 1", 3, "X"), T("Muendung 2", 0, "X"), T("Dachteil", 1, "0X")},
      {1, 0, 2, 0, 1, T("Muendung 1", 0, "0"), T("Muendung 2", 0, "0"), T("Dachteil", 1, "X0")},
      {1, 0, 1, 2, 5, T("Muendung 1", 0, "0"), T("Muendung 2", 0, "0"), T("Dachteil", 1, "XX")},
  };
  for (const auto& f : faelle) {
    CSP_Zenth2VELK k;
    k.m_nKesselArt = f.kesselArt;
    k.m_nTerminalFarbe = f.farbe;
    k.m_nDachForm = f.form;
    k.m_nDachFarbe = f.farbeDach;
    k.m_nDachAuflage = f.auflage;
    k.m_nAnzAbschnitte = 2;
    k.m_nRestlaenge = 3000;
    const double ab = NeuerAbschnitt(60, 80);
    k.vGrundbauTorvel(ab, 2, 60, 80);
    EXPECT_EQ(Zeilen(ab), (std::vector<Zeile>{{f.muendung1.Nr(), 1, 0}, {f.muendung2.Nr(), 1, 0}, {f.dach.Nr(), 1, 0}}))
        << f.kesselArt << " " << f.farbe << " " << f.form;
    // The roof part is missing from the subtraction: it lies in the section as a line but does not
    // use up chimney length.
    EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 3000 - NL(f.muendung1) - NL(f.muendung2));
  }
}

// The flag needs at least 5000 mm, and the rows that reach this length with a top attachment or
// with diameter 113 must still leave it unset.
TEST_F(BasePackageTest, TorvelConnectingPieceKitFlagFrom5000mm) {
  const struct {
    double gestreckt, durchm, aufsatz, zuege;
    bool kit;
  } faelle[] = {{4999, 80, 0, 1, false},  {5000, 80, 0, 1, true},  {5000, 80, 1, 1, false},
                {8000, 113, 0, 1, false}, {4000, 80, 0, 0, false}, {4000, 80, 0, 2, false}};
  const Art anschluss{200, "LAS-Anschlussteil", 0, 80};
  const Art element = T("Kesselanschlusselement");
  for (const auto& f : faelle) {
    CSP_Zenth2VELK k;
    k.m_nGestreckt = f.gestreckt;
    k.m_nRestlaenge = f.gestreckt;
    k.m_nAktDurchm = f.durchm;
    k.m_nAufsatz = f.aufsatz;
    k.m_nAnzZuege = f.zuege;
    const double ab = NeuerAbschnitt(60, 80);
    k.vGrundbauTorvelVerbstueck(ab, 1, 60, f.durchm);
    EXPECT_EQ(k.m_bKitDauer, f.kit) << f.gestreckt;
    if (f.kit) {
      EXPECT_EQ(Menge(ab, anschluss), -1);
      // With the kit flag the connection part disappears, and the boiler connection element
      // shortens the remaining length instead.
      EXPECT_DOUBLE_EQ(k.m_nRestlaenge, f.gestreckt - NL(element));
    } else {
      // Zero flues must still write a line with quantity 0, which differs from the -1 of a missing
      // line.
      EXPECT_EQ(Menge(ab, anschluss), f.zuege) << "the number of flues itself, 0 stays 0";
      EXPECT_DOUBLE_EQ(k.m_nRestlaenge, f.gestreckt);
    }
  }
  // Once set, the flag stays for every later connecting piece.
  CSP_Zenth2VELK k;
  k.m_nAktDurchm = 80;
  k.m_nGestreckt = k.m_nRestlaenge = 6000;
  k.vGrundbauTorvelVerbstueck(NeuerAbschnitt(60, 80), 1, 60, 80);
  // 1000 mm would not reach the limit on its own, so the missing connection part and the
  // subtraction below can only come from the flag kept in this converter.
  k.m_nGestreckt = k.m_nRestlaenge = 1000;
  const double ab = NeuerAbschnitt(60, 80);
  k.vGrundbauTorvelVerbstueck(ab, 1, 60, 80);
  EXPECT_TRUE(k.m_bKitDauer);
  EXPECT_EQ(Menge(ab, anschluss), -1);
  EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 1000 - NL(element));
  // Only the first position counts.
  CSP_Zenth2VELK k2;
  k2.m_nAktDurchm = 80;
  k2.m_nGestreckt = 6000;
  k2.vGrundbauTorvelVerbstueck(NeuerAbschnitt(60, 80), 2, 60, 80);
  EXPECT_FALSE(k2.m_bKitDauer);
}

Art K(const char* rolle, int groesse, double d) { return {200, rolle, groesse, d}; }

TEST_F(BasePackageTest, DorvikWallDistanceSizesAndRoofDucts) {
  const struct {
    double letzterAbzweig;
    bool luftEintritt;
    double abstand;
    // Up to 150 mm gives size 1, up to 250 mm size 2 and above that size 3. The part is placed
    // when the chimney starts at a branch or has an air inlet; with neither, the two bottom parts
    // take its place.
    int groesse;  // wall-distance part; 0 for the two bottom parts
  } unten[] = {{1, false, 150, 1}, {1, false, 151, 2}, {1, false, 250, 2}, {1, false, 251, 3},
               {1, false, 50, 1},  {0, true, 300, 3},  {0, false, 300, 0}};
  for (const auto& f : unten) {
    CSP_Zenth2VELK k;
    k.m_bLetzterAbzweig = f.letzterAbzweig;
    k.m_bLuftEintritt = f.luftEintritt;
    k.m_nWandabstand = f.abstand;
    k.m_nAnzAbschnitte = 2;
    k.m_nRestlaenge = 4000;
    const double ab = NeuerAbschnitt(200, 110);
    k.vGrundbauDORVIK(ab, 1, 200, 110);
    EXPECT_EQ(Menge(ab, K("Revisionselement", 0, 110)), 1);
    for (int g = 1; g <= 3; ++g)
      EXPECT_EQ(Menge(ab, K("Wandabstandsteil", g, 110)), g == f.groesse ? 1 : -1) << f.abstand << " size " << g;
    EXPECT_EQ(Menge(ab, K("Bodenteil", 1, 110)), f.groesse == 0 ? 1 : -1) << f.abstand;
    EXPECT_EQ(Menge(ab, K("Bodenteil", 2, 110)), f.groesse == 0 ? 1 : -1) << f.abstand;
    // The two bottom parts add no length, so without a wall-distance part just the inspection
    // element comes off.
    const double abzug =
        NL(K("Revisionselement", 0, 110)) + (f.groesse ? NL(K("Wandabstandsteil", f.groesse, 110)) : 0);
    EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 4000 - abzug) << f.abstand;
    EXPECT_EQ(k.m_nStossAnz, f.groesse ? 2 : 1) << f.abstand;
  }
  // Kinds 1 to 3 select the roof duct of the same size, while 0 and 4 must place none. The row
  // with kind 2 also checks a second inspection opening with two flues.
  const struct { double art, zweite, zuege; } oben[] = {{0, 0, 1}, {1, 0, 1}, {2, 1, 2}, {3, 0, 1}, {4, 0, 1}};
  for (const auto& f : oben) {
    CSP_Zenth2VELK k;
    k.m_nDDArt = f.art;
    k.m_nZweitePruef = f.zweite;
    k.m_nAnzZuege = f.zuege;
    k.m_nAnzAbschnitte = 1;
    k.m_nRestlaenge = 4000;
    const double ab = NeuerAbschnitt(200, 80);
    k.vGrundbauDORVIK(ab, 1, 200, 80);
    for (int g = 1; g <= 3; ++g)
      EXPECT_EQ(Menge(ab, K("Grundbau-Dachdurchfuehrung", g, 80)), g == f.art ? f.zuege : -1) << f.art;
    EXPECT_EQ(Menge(ab, K("Kopfelement", 0, 80)), f.zuege);
    // one section: the second inspection opening shares the lowest section's line
    EXPECT_EQ(Menge(ab, K("Revisionselement", 0, 80)), f.zuege * (1 + f.zweite)) << f.zweite;
    // Lengths ignore the flues but not the second opening, which takes off the inspection element
    // a second time.
    const double abzug = NL(K("Revisionselement", 0, 80)) * (1 + f.zweite) + NL(K("Wandabstandsteil", 1, 80)) +
                         NL(K("Kopfelement", 0, 80));
    EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 4000 - abzug);
    // Two joints per flue come from the bottom and one more from a second opening: 2 * (2 + 1) = 6
    // in the row with two flues. The top element adds length but no joint.
    EXPECT_EQ(k.m_nStossAnz, f.zuege * (2 + f.zweite));
  }
}

}  // namespace
}  // namespace exttest
