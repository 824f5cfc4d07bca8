// Base packages of the Selvo plastic systems (kits by length and cover design, the concentric top
// by over-shaft length and colour, the two connecting-piece rules) and of the Keldrix liners (the
// SL kits, the full bottom set, one top per chimney).
#include "base_package_fixture.h"

namespace exttest {
namespace {

// Takes the system as a parameter because the tests cover 300, 310 and 320. The variant has no
// default, so each row has to state its colour or design code.
Art S(int sys, const char* rolle, int groesse, double d, const char* v) { return {sys, rolle, groesse, d, v}; }
const Art kFest{76, "Grundbau-Festartikel", 0, 0, ""};

// The rows sit on both sides of the length limits. System 300 changes from size 1 to size 2
// between 12000 and 12001 mm, and system 310 changes from Grundbauset to Grundbausatz between 9999
// and 10000 mm. Cover design 0 gives the coloured variant, 1 the plain one and 2 no kit.
TEST_F(BasePackageTest, SelvoFlexibleAndRigidKitsByLengthAndCover) {
  const struct {
    int sys;
    double gestreckt, zuege;
    int abdeckung;
    Art kit;      // empty role: no kit
    double fest;  // quantity of the common fixed base article
    // clang-format off
  } faelle[] = {
      {300, 12000, 1, 0, S(300, "Grundbausatz", 1, 80, "1R 9011"), -1},
      {300, 12001, 1, 0, S(300, "Grundbausatz", 2, 80, "1R 9011"), -1},
      {300, 8000, 2, 1, S(300, "Grundbausatz", 1, 80, "10"), -1},
      {300, 8000, 1, 2, S(300, "", 0, 80, ""), -1},
      {310, 9999, 2, 0, S(310, "Grundbauset", 0, 80, "0R 9011"), 1},
      {310, 9999, 1, 1, S(310, "Grundbauset", 0, 80, "00"), 1},
      {310, 10000, 1, 0, S(310, "Grundbausatz", 0, 80, "1R 9011"), -1},
      {310, 10000, 2, 1, S(310, "Grundbausatz", 0, 80, "10"), -1},
      {310, 5000, 1, 2, S(310, "", 0, 80, ""), 1},
  };
  // clang-format on
  for (const auto& f : faelle) {
    // The same section without any kit (cover design 2) tells what the cleaning rule takes.
    auto bau = [&](int abdeckung, CSP_Zenth2VELK& k) {
      k.m_nGestreckt = f.gestreckt;
      // The remaining length starts at the stretched length, and both builds start from the same
      // value, so their results can be subtracted from each other.
      k.m_nRestlaenge = f.gestreckt;
      k.m_nAnzZuege = f.zuege;
      k.m_nAbdeckung = abdeckung;
      k.m_nAnzAbschnitte = 2;
      const double ab = NeuerAbschnitt(f.sys, 80);
      if (f.sys == 300)
        k.vGrundbauSelvo_flex(ab, 1, 300, 80);
      else
        k.vGrundbauSelvo_starr(ab, 1, 310, 80);
      return ab;
    };
    CSP_Zenth2VELK k, ohne;
    const double ab = bau(f.abdeckung, k);
    // Reference build whose section number is not needed, only the remaining length left in ohne.
    bau(2, ohne);
    const std::string fall =
        std::to_string(f.sys) + " " + std::to_string(f.gestreckt) + " design " + std::to_string(f.abdeckung);
    for (const char* rolle : {"Grundbausatz", "Grundbauset"})
      for (int g : {0, 1, 2})
        for (const char* v : {"1R 9011", "10", "0R 9011", "00"}) {
          const Art a = S(f.sys, rolle, g, 80, v);
          // Of the 24 combinations of role, size and variant only the row's own kit may have a
          // line, with one piece per flue; the others must report -1. An empty kit role matches
          // nothing, so all 24 must then be missing.
          const bool soll = a.rolle == f.kit.rolle && g == f.kit.groesse && a.variante == f.kit.variante;
          EXPECT_EQ(Menge(ab, a), soll ? f.zuege : -1) << fall << ": " << a;
        }
    EXPECT_EQ(Menge(ab, kFest), f.fest) << fall << ": once, whatever the flues";
    // What else shortens the section cancels out, which leaves the useful length of the kit. It
    // comes off once, also in the rows with two flues.
    EXPECT_DOUBLE_EQ(ohne.m_nRestlaenge - k.m_nRestlaenge, f.kit.rolle.empty() ? 0 : NL(f.kit)) << fall;
    // The flag follows the system and not the kit line: system 300 sets it even with cover design
    // 2, where no kit is placed.
    EXPECT_EQ(k.m_bGrundKit, f.sys == 300 ? 1 : 0) << fall;
  }
}

// An over-shaft length of 400 mm still gives size 1 and 401 mm gives size 2. The colours 0, 1 and
// 2 choose the variant group, and 3 has none.
TEST_F(BasePackageTest, SelvoConcentricTopBySizeAndColour) {
  const struct {
    int ueberSchacht, farbe;
    const char* variante;  // nullptr: no variant group
    int groesse;
  } faelle[] = {
      {400, 0, "00", 1}, {401, 0, "00", 2}, {1000, 1, "0R 8004", 2}, {400, 2, "0R 9011", 1}, {400, 3, nullptr, 1}};
  for (const auto& f : faelle) {
    CSP_Zenth2VELK k;
    k.m_nUeberSchacht = f.ueberSchacht;
    k.m_nTerminalFarbe = f.farbe;
    k.m_nAnzAbschnitte = 2;
    k.m_nRestlaenge = 3000;
    const double ab = NeuerAbschnitt(320, 80);
    k.vGrundbauSelvo_konzentrisch(ab, 2, 320, 80);
    if (f.variante) {
      const Art kopf = S(320, "Kopfelement", f.groesse, 80, f.variante);
      // Compares the whole list of lines, so any further article in the top section would fail the
      // test too.
      EXPECT_EQ(Zeilen(ab), (std::vector<Zeile>{{kopf.Nr(), 1, 0}})) << f.ueberSchacht << " " << f.farbe;
      EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 3000 - NL(kopf));
    } else {
      // The number ends after its diameter group: no catalogue article, an empty line to fill.
      EXPECT_EQ(Zeilen(ab, true), (std::vector<Zeile>{{"", 0, 0}}));
      EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 3000);
    }
  }
}

TEST_F(BasePackageTest, SelvoConnectingPieces) {
  const struct {
    // The limit is 600 mm: at 599 the separate parts and the fixed article are used, at 600 the
    // connection set replaces them.
    double hges;
    int oberflaeche;
    std::vector<Soll> soll;
    std::vector<Art> fehlt;
    // Only the inspection element or the set shortens the remaining length. The other expected
    // articles, including the connection piece, have a quantity but take nothing off.
    double abzug;
    // clang-format off
  } faelle[] = {
      {599, 0, {{S(320, "VS-Revisionselement", 0, 80, "10"), 1}, {S(320, "Anschlussteil weiss", 0, 80, "0R 9016"), 1},
                {kFest, 1}, {S(320, "Anschlussstueck", 0, 80, "10"), 1}},
       {S(320, "Anschlussset", 0, 80, "10")}, NL(S(320, "VS-Revisionselement", 0, 80, "10"))},
      {600, 1, {{S(320, "Anschlussset", 0, 80, "1R 9016"), 1}, {S(320, "Anschlussstueck", 0, 80, "1R 9016"), 1}},
       {S(320, "VS-Revisionselement", 0, 80, "1R 9016"), kFest}, NL(S(320, "Anschlussset", 0, 80, "1R 9016"))},
  };
  // clang-format on
  for (const auto& f : faelle) {
    CSP_Zenth2VELK k;
    k.m_nHges = f.hges;
    k.m_nOberflaeche = f.oberflaeche;
    k.m_nAnzZuege = 2;  // connecting-piece rules ignore the flues
    k.m_nRestlaenge = 2000;
    const double ab = NeuerAbschnitt(320, 80);
    k.vGrundbauSelvo_konzentrischVerbstueck(ab, 1, 320, 80);
    Pruefe(ab, f.soll, f.fehlt, "concentric " + std::to_string(f.hges));
    // Relies on the order of the lines: the connection piece has to be the last one written.
    EXPECT_EQ(Zeilen(ab).back().alternativ, 1) << "the connection piece is an alternative line";
    EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 2000 - f.abzug);
  }
  CSP_Zenth2VELK k;
  // Two flues are set on purpose, yet both elements below are expected once.
  k.m_nAnzZuege = 2;
  k.m_nRestlaenge = 2000;
  const double ab = NeuerAbschnitt(310, 110);
  k.vGrundbauSelvo_starrVerbstueck(ab, 1, 310, 110);
  const Art e1 = S(310, "VS-Element", 1, 110, "10"), e2 = S(310, "VS-Element", 2, 110, "10");
  // Equality of the lists fixes the order as well, size 1 before size 2, and allows no other line.
  EXPECT_EQ(Zeilen(ab), (std::vector<Zeile>{{e1.Nr(), 1, 0}, {e2.Nr(), 1, 0}}));
  EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 2000 - NL(e1) - NL(e2));
  const double ab2 = NeuerAbschnitt(310, 110);
  k.vGrundbauSelvo_starrVerbstueck(ab2, 2, 310, 110);
  EXPECT_TRUE(Zeilen(ab2).empty()) << "only the first position";
}

// Two builders, because a Keldrix SL package mixes articles of system 76 with those of system 110.
// Articles with an empty variant, such as the Revisionstuer, are written out in the rows since the
// default here is "00".
Art DV(const char* rolle, int groesse, double d, const char* v = "00") { return {76, rolle, groesse, d, v}; }
Art KS(const char* rolle, double d, const char* v = "00") { return {110, rolle, 0, d, v}; }

struct KeldrixFall {
  const char* name;
  bool al, fu, einzel;
  double aufsatz, d, anz, zweite, zuege;
  bool kitVorher;           // the persistent kit flag was set before
  std::vector<double> pos;  // sections built, in order, into one tender section
  std::vector<Soll> soll;
  std::vector<Art> fehlt;
  // State of the persistent kit flag expected after the last section has been built.
  bool kit;
};

TEST_F(BasePackageTest, KeldrixSLKitsBottomSetAndOneTop) {
  // clang-format off
  const KeldrixFall faelle[] = {
      {"AL, one section: kit 10 and the kit top only", true, false, true, 0, 150, 1, 0, 1, false, {1},
       {{KS("Grundbausatz", 150, "10"), 1}, {KS("Grundelement", 150), 2}, {DV("Bausatz-Kopfteil", 0, 150), 1}},
       {DV("Kopfelement", 1, 150), DV("Kopfelement", 2, 150), KS("Grundbausatz", 150)}, true},
      {"FU 80: full bottom set, top rows, no kit top", false, true, true, 0, 80, 1, 0, 1, false, {1},
       {{KS("Grundelement", 80), 1}, {DV("Revisionselement", 0, 80), 1}, {DV("Bodenelement", 3, 80), 1},
        {DV("Bodenelement", 2, 80), 1}, {{76, "Revisionstuer", 4, 0, ""}, 1}, {DV("Kopfelement", 1, 80), 1},
        {DV("Kopfelement", 2, 80), 1}},
       {DV("Bodenelement", 1, 80), KS("Grundbausatz", 80), DV("Bausatz-Kopfteil", 0, 80)}, false},
      {"neither AL nor FU, two sections at 130: kit below, only the kit top above", false, false, true, 0, 130, 2, 0, 1,
       false, {1, 2},
       {{KS("Grundbausatz", 130), 1}, {KS("Grundelement", 130), 2}, {DV("Bausatz-Kopfteil", 0, 130), 1}},
       {DV("Kopfelement", 1, 130), DV("Kopfelement", 2, 130)}, true},
      {"FU 250, two flues, several occupancies: connection part, bottom elements", false, true, false, 0, 250, 1, 0, 2,
       false, {1},
       {{KS("Grundelement", 250), 2}, {DV("Anschlussteil", 0, 250), 2}, {DV("Bodenelement", 2, 250), 4},
        {DV("Bodenelement", 1, 250), 2}, {{76, "Revisionstuer", 4, 0, ""}, 2}, {DV("Kopfelement", 1, 250), 2}},
       {KS("Grundbausatz", 250)}, false},
      {"AL several occupancies, shaft: door, large fitting, fixed article", true, false, false, 0, 200, 1, 0, 1, false,
       {1},
       {{{76, "Revisionstuer", 2, 0, ""}, 1}, {DV("Bodenformstueck", 2, 200), 1}, {kFest, 1}}, {KS("Grundbausatz", 200)},
       false},
      {"top with second inspection opening, two flues: seal 4", false, true, false, 0, 150, 1, 1, 2, false, {1},
       {{DV("Kopfzubehoer", 0, 150), 2}}, {}, false},
      {"kit used by an earlier chimney: kit top", false, true, false, 0, 150, 1, 0, 1, true, {1},
       {{DV("Bausatz-Kopfteil", 0, 150), 1}}, {DV("Kopfelement", 1, 150)}, true},
  };
  // clang-format on
  for (const KeldrixFall& f : faelle) {
    CSP_Zenth2VELK k;
    k.m_bTypAL = f.al;
    k.m_bTypFU = f.fu;
    k.m_bEinzelbelegung = f.einzel;
    k.m_nAufsatz = f.aufsatz;
    k.m_nAnzAbschnitte = f.anz;
    k.m_nZweitePruef = f.zweite;
    k.m_nAnzZuege = f.zuege;
    // Setting the flag by hand plays the part of an earlier chimney. In the last row type FU
    // places no kit of its own, yet the flag alone makes the top use the kit top instead of the
    // top element.
    k.m_bKitDauer = f.kitVorher;
    k.m_bSchacht = 1;
    const double ab = NeuerAbschnitt(110, static_cast<int>(f.d));
    // One converter builds the positions in order, because the lowest section sets the kit flag
    // that the top section reads. In the row with two sections at 130 mm, position 1 places the
    // kit and position 2 then adds just the kit top.
    for (double p : f.pos) k.vGrundbauKeldrixSL(ab, p, 110, f.d);
    Pruefe(ab, f.soll, f.fehlt, f.name);
    EXPECT_EQ(k.m_bKitDauer, f.kit) << f.name;
  }
}

TEST_F(BasePackageTest, KeldrixSLLengthsAndJoints) {
  // Kit of type AL: kit and base element with their lengths, one joint per flue; the kit top.
  CSP_Zenth2VELK k;
  k.m_bTypAL = 1;
  k.m_nAnzAbschnitte = 1;
  k.m_nRestlaenge = 5000;
  const double ab = NeuerAbschnitt(110, 150);
  k.vGrundbauKeldrixSL(ab, 1, 110, 150);
  // The base element has quantity 2 in the kit of type AL, and here its length counts twice. The
  // section is 1 of 1, so the length of the kit top comes off as well.
  EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 5000 - NL(KS("Grundbausatz", 150, "10")) - 2 * NL(KS("Grundelement", 150)) -
                                        NL(DV("Bausatz-Kopfteil", 0, 150)));
  EXPECT_EQ(k.m_nStossAnz, 1);

  // Full bottom set of type FU at 150, starting at a branch in a section of unknown height: the
  // inspection element's length and the second subtraction of bottom element 2 do not count.
  const struct {
    // The length is left out only when both conditions meet, a start at a branch and a total
    // height of 0. The first and third rows each lift one of them and get the full subtraction.
    double letzterAbzweig, hges;
    bool astLaenge;
  } faelle[] = {{0, 0, true}, {1, 0, false}, {1, 8000, true}};
  for (const auto& f : faelle) {
    CSP_Zenth2VELK j;
    j.m_bTypFU = 1;
    j.m_bEinzelbelegung = false;
    j.m_nAnzAbschnitte = 2;
    j.m_nPos = 1;
    j.m_bLetzterAbzweig = f.letzterAbzweig;
    j.m_nHges = f.hges;
    j.m_nRestlaenge = 5000;
    const double a = NeuerAbschnitt(110, 150);
    j.vGrundbauKeldrixSL(a, 1, 110, 150);
    const double boden2 = NL(DV("Bodenelement", 2, 150));
    double abzug = NL(KS("Grundelement", 150)) + 2 * boden2;
    // With the branch length, bottom element 2 comes off three times in total, without it twice.
    if (f.astLaenge) abzug += NL(DV("Revisionselement", 0, 150)) + boden2;
    EXPECT_DOUBLE_EQ(j.m_nRestlaenge, 5000 - abzug) << f.letzterAbzweig << " " << f.hges;
    // The joints do not depend on the skipped length: all three rows expect 2.
    EXPECT_EQ(j.m_nStossAnz, 2) << "inspection element and the second bottom element 2";
  }
}

TEST_F(BasePackageTest, KeldrixPROBaseElementAndCleaningOnlyOnRequest) {
  CSP_Zenth2VELK k;
  k.m_nAnzZuege = 2;
  k.m_nAnzAbschnitte = 2;
  k.m_nRestlaenge = 6000;
  const Art grund{100, "Grundelement", 0, 80, ""};
  const double ab = NeuerAbschnitt(100, 80);
  k.vGrundbauKeldrixPRO(ab, 1, 100, 80);
  // Two flues give quantity 2, while the subtraction below takes the length once. The exact list
  // also shows that no cleaning article appears when none is requested.
  EXPECT_EQ(Zeilen(ab), (std::vector<Zeile>{{grund.Nr(), 2, 0}}));
  EXPECT_DOUBLE_EQ(k.m_nRestlaenge, 6000 - NL(grund));
  // The upper section uses the same converter but gets its own section number, so its lines can be
  // checked apart from those below.
  const double oben = NeuerAbschnitt(100, 80);
  k.vGrundbauKeldrixPRO(oben, 2, 100, 80);
  EXPECT_TRUE(Zeilen(oben).empty());
}

}  // namespace
}  // namespace exttest

namespace exttest {
namespace {

// The cover of the inspection opening in the full bottom set: its own diameter up to 150 mm, the
// cover of 150 above; none at 80 mm.
TEST_F(BasePackageTest, KeldrixSLCoverCodeOfTheInspectionOpening) {
  // A deckel of 0 stands for no cover. It equals none of the candidate diameters in the inner
  // loop, so at 80 mm each candidate must be missing.
  const struct { double d, deckel; } faelle[] = {{80, 0}, {130, 130}, {150, 150}, {200, 150}, {250, 150}};
  for (const auto& f : faelle) {
    CSP_Zenth2VELK k;
    k.m_bTypFU = 1;
    k.m_bEinzelbelegung = false;
    k.m_nAnzZuege = 2;
    k.m_nAnzAbschnitte = 2;
    const double ab = NeuerAbschnitt(110, static_cast<int>(f.d));
    k.vGrundbauKeldrixSL(ab, 1, 110, f.d);
    for (const double d : {80.0, 113.0, 120.0, 130.0, 150.0}) {
      const Art deckel{76, "Revisionsdeckel", 0, d};
      // The expected quantity is 2 because two flues are set. At 200 mm the cover of 150 must be
      // found twice and the other four candidates not at all.
      EXPECT_EQ(Menge(ab, deckel), d == f.deckel ? 2 : -1) << f.d << " cover " << d;
    }
  }
}

}  // namespace
}  // namespace exttest
