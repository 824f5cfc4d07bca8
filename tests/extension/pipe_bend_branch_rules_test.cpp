// Keys of the pipe, bend and branch rules per product system, and what they do to the section's
// remaining length and joint count.
#include <functional>

#include "extension/rules/rules.h"
#include "extension_fixture.h"

namespace exttest {
namespace {

// Regel empties the document but leaves k_ alone, because the rules keep their state there: flue
// count, position, base fitting, remaining length. A test that needs a fresh start assigns a new
// CSP_Zenth2VELK first; one that checks how calls build on each other does not.
class PipeBendBranchRules : public ExtensionTest {
 protected:
  // Runs `regel` on a fresh section of the system and diameter; the lines it gave quantities to.
  std::vector<Zeile> Regel(int sys, int durchm, const std::function<void(CSP_Zenth2VELK&, double)>& regel) {
    vClearVELK();
    const double n = nNewAbschnitt();
    vSetAbschnitt(n, sys, durchm, "T");
    regel(k_, n);
    return Zeilen(n);
  }
  CSP_Zenth2VELK k_;
};

// In several systems the key carries a nominal length that differs from the one passed in: 933 mm
// books a 1000 piece, 270 mm a 0333 and 437 mm a 0500. The quantity is pipes times flues, so two
// pipes in two flues give 4.
TEST_F(PipeBendBranchRules, PipeKeysByLengthGroup) {
  struct Fall {
    const char* name;
    int sys, durchm;
    double n, laenge;
    std::function<void(CSP_Zenth2VELK&)> vorher;
    // An empty list means that the rule wrote nothing. An entry with an empty key and quantity 0
    // means that it ran but found no such piece in the catalogue, as for 2500 mm in system 110.
    std::vector<Zeile> erwartet;
  };
  const auto nichts = [](CSP_Zenth2VELK&) {};
  const Fall faelle[] = {
      {"80, 933 mm, two flues",
       80,
       150,
       2,
       933,
       [](CSP_Zenth2VELK& k) { k.m_nAnzZuege = 2; },
       {{"PM- 100 1000 0150 00", 4, 0}}},
      {"76, 270 mm", 76, 150, 1, 270, nichts, {{"DV- 100 0333 0150 00", 1, 0}}},
      {"76 type AL from 300 mm",
       76,
       300,
       1,
       437,
       [](CSP_Zenth2VELK& k) { k.m_bTypAL = 1; },
       {{"DV- 100 0500 0300 10", 1, 0}}},
      {"110, whole metres", 110, 150, 1, 1000, nichts, {{"KS- 100 0001 0150 00", 1, 0}}},
      {"110, 2500 mm is not in the catalogue", 110, 150, 1, 2500, nichts, {{"", 0, 0}}},
      {"100: rolls of 6 m", 100, 80, 3, 6000, nichts, {{"4190080600", 3, 0}}},
      {"185 with the Dolvex pipes", 185, 150, 1, 940, nichts, {{"DV- 100 1000 0150 00", 1, 0}}},
      {"300 roll", 300, 80, 1, 16500, nichts, {{"SV- 111 0016 0080 10", 1, 0}}},
      {"310", 310, 110, 2, 250, nichts, {{"SV- 100 0250 0110 10", 2, 0}}},
      {"320 in white",
       320,
       80,
       1,
       970,
       [](CSP_Zenth2VELK& k) { k.m_nOberflaeche = 1; },
       {{"SV- 100 1000 0812 1R 9016", 1, 0}}},
      {"60, eight digits", 60, 80, 1, 955, nichts, {{"10080955", 1, 0}}},
      {"200", 200, 110, 1, 465, nichts, {{"DK- 100 0500 0110 00", 1, 0}}},
      {"fewer than one pipe", 76, 150, 0.5, 937, nichts, {}},
  };
  for (const Fall& f : faelle) {
    k_ = CSP_Zenth2VELK();
    // Set before vorher runs, so that a case can overwrite it, as the first one does with two
    // flues.
    k_.m_nAnzZuege = 1;
    f.vorher(k_);
    k_.m_nRestlaenge = 10000;
    const auto zeilen =
        Regel(f.sys, f.durchm, [&](CSP_Zenth2VELK& k, double n) { k.vInsertRohr(n, f.n, f.sys, f.durchm, f.laenge); });
    EXPECT_EQ(zeilen, f.erwartet) << f.name;
    const double nl = f.erwartet.empty() || f.erwartet[0].artNr.empty() ? 0 : nGetMasz(f.erwartet[0].artNr, "NL");
    // The length falls by pipes times NL and not by the booked quantity: the two-flue case books 4
    // but uses up 2 times NL. Half a pipe, or a piece without a key, uses up nothing.
    EXPECT_DOUBLE_EQ(k_.m_nRestlaenge, 10000 - (f.n >= 1 ? f.n : 0) * nl) << f.name;
    EXPECT_EQ(k_.m_nStossAnz, 0) << f.name;
  }
}

TEST_F(PipeBendBranchRules, BendKeysByDesignationAndAngle) {
  struct Fall {
    const char* name;
    int sys, durchm;
    double n, winkel;
    const char* bez;
    std::vector<Zeile> erwartet;
  };
  // The designation is looked at before the angle: 45 degrees with "0-45°" books the adjustable
  // 210 0045, with "45°" the fixed 200 0045. One without a usable number, such as "XX°", falls
  // back to the angle. In systems 76 and 80 a booked inspection piece brings DV- 840 0200 0150 00
  // as a second line, and at 200 mm that line is written even though the elbow itself is not in
  // the catalogue. In system 60 the count of 45-degree bends is halved and rounded up: 3 becomes
  // 1.5, then 2.
  const Fall faelle[] = {
      {"adjustable 0-30 beats 30", 76, 150, 1, 30, "winkel 0-30°", {{"DV- 210 0030 0150 00", 1, 0}}},
      {"adjustable 0-45", 76, 150, 1, 45, "Winkel 0-45°", {{"DV- 210 0045 0150 00", 1, 0}}},
      {"elbow 45", 76, 150, 2, 45, "Winkel 45°", {{"DV- 200 0045 0150 00", 2, 0}}},
      {"elbow by angle", 76, 150, 1, 15, "Winkel XX°", {{"DV- 200 0015 0150 00", 1, 0}}},
      {"87-degree elbow", 76, 150, 1, 87, "Winkel W87°", {{"DV- 220 0087 0150 00", 1, 0}}},
      {"inspection elbow", 76, 150, 1, 87, "Winkel PW 87°", {{"7610150087", 1, 0}, {"DV- 840 0200 0150 00", 1, 0}}},
      {"inspection elbow the catalogue lacks",
       76,
       200,
       1,
       87,
       "Winkel PB87°",
       {{"DV- 840 0200 0150 00", 1, 0}, {"", 0, 0}}},
      {"inspection T-elbow above 150 mm", 76, 180, 1, 87, "Winkel PWT87°", {}},
      {"T-bend 87", 76, 150, 1, 87, "Bogen BT87°", {{"DV- 230 0087 0150 00", 1, 0}}},
      {"T-bend 90 up to 180 mm", 76, 150, 1, 90, "Bogen BT90°", {{"DV- 230 0090 0150 00", 1, 0}}},
      {"T-bend 90 above 180 mm", 76, 200, 1, 90, "Bogen BT90°", {{"DV- 210 0030 0200 00", 1, 0}}},
      {"inspection bend",
       76,
       150,
       1,
       87,
       "Bogen PB87°",
       {{"DV- 240 0087 0150 00", 1, 0}, {"DV- 840 0200 0150 00", 1, 0}}},
      {"no pattern, 45 degrees", 76, 150, 1, 45, "Knie", {{"DV- 210 0030 0150 00", 1, 0}}},
      {"no pattern, 15 degrees", 76, 150, 1, 15, "Knie", {{"DV- 210 0045 0150 00", 1, 0}}},
      {"80: bend 87", 80, 150, 1, 87, "Bogen B87°", {{"PM- 220 0087 0150 00", 1, 0}}},
      {"80: elbow 30", 80, 150, 1, 30, "Winkel 30°", {{"PM- 200 0030 0150 00", 1, 0}}},
      {"80: short inspection bend",
       80,
       150,
       1,
       87,
       "Bogen RB(D)87°",
       {{"PM- 240 0080 0150 00", 1, 0}, {"DV- 840 0200 0150 00", 1, 0}}},
      {"80: a general bend is the line's 87-degree bend", 80, 150, 1, 87, "Knie", {{"PM- 220 0087 0150 00", 1, 0}}},
      {"80: a general elbow of 30 degrees", 80, 150, 1, 30, "Knie", {{"PM- 200 0030 0150 00", 1, 0}}},
      {"80: a general inspection bend",
       80,
       150,
       1,
       87,
       "Revisionsbogen 87°",
       {{"PM- 240 0087 0150 00", 1, 0}, {"DV- 840 0200 0150 00", 1, 0}}},
      {"60: 45 degrees halves the count", 60, 80, 3, 45, "Bogen 45°", {{"10081045", 2, 0}}},
      {"60: measuring inspection bend", 60, 80, 1, 87, "Bogen PWM", {{"10081187", 1, 0}}},
      {"60: a general elbow is the line's 87-degree bend", 60, 80, 1, 87, "Winkel 87", {{"10081287", 1, 0}}},
      {"60: a general inspection bend", 60, 80, 1, 87, "Revisionsbogen 87°", {{"10081087", 1, 0}}},
      {"200: 30 degrees", 200, 80, 1, 30, "", {{"DK- 200 0030 0080 00", 1, 0}}},
      {"200: 87 degrees", 200, 80, 1, 87, "", {{"DK- 220 0087 0080 00", 1, 0}}},
      {"200: above 90 degrees", 200, 80, 1, 120, "", {}},
      {"320: support bend first", 320, 80, 1, 87, "", {{"SV- 260 0000 0812 10", 1, 0}}},
      {"other system", 180, 80, 1, 87, "Bogen B87°", {}},
  };
  for (const Fall& f : faelle) {
    k_ = CSP_Zenth2VELK();
    k_.m_nAnzZuege = 1;
    // Position 2 keeps these cases clear of the lowest section, where the first fitting becomes
    // the base fitting.
    k_.m_nPos = 2;
    const auto zeilen = Regel(f.sys, f.durchm, [&](CSP_Zenth2VELK& k, double n) {
      k.vInsertKnick(n, f.n, f.sys, f.winkel, f.durchm, 0, f.bez, 0);
    });
    EXPECT_EQ(zeilen, f.erwartet) << f.name;
    // Joints are counted after the halving, so 3 bends of 45 degrees in system 60 count as 2. The
    // second line of an inspection piece adds no joint, and an elbow missing from the catalogue
    // still counts.
    EXPECT_EQ(k_.m_nStossAnz, f.erwartet.empty() ? 0 : (f.sys == 60 && f.winkel == 45 ? 2 : f.n)) << f.name;
  }
}

// m_bGrundFitting starts out false. The first bend finds it so, takes the support key 260 and sets
// it; the two later bends find it set and take the plain key 220. That is why the bends are
// inserted in three calls of one each.
TEST_F(PipeBendBranchRules, FirstBendOfTheChimneyCarriesTheSupport) {
  k_.m_nAnzZuege = 1;
  k_.m_nPos = 2;
  const auto zeilen = Regel(310, 80, [](CSP_Zenth2VELK& k, double n) {
    for (int i = 0; i < 3; ++i) k.vInsertKnick(n, 1, 310, 87, 80, 0, "Bogen 87°", 0);
  });
  // (lines stand in the catalogue's order)
  EXPECT_EQ(zeilen, (std::vector<Zeile>{{"SV- 220 0087 0080 10", 2, 0}, {"SV- 260 0087 0080 10", 1, 0}}));
  EXPECT_TRUE(k_.m_bGrundFitting);

  k_ = CSP_Zenth2VELK();
  k_.m_nAnzZuege = 1;
  k_.m_bLAS = 1;
  EXPECT_EQ(Regel(80, 150, [](CSP_Zenth2VELK& k, double n) { k.vInsertKnick(n, 1, 80, 87, 150, 0, "Winkel W87°", 0); }),
            (std::vector<Zeile>{{"8010150287", 1, 0}}));
  EXPECT_TRUE(k_.m_bGrundFitting);

  // Onto a Torvel connecting piece of 80 mm: the support elbow for 80 mm.
  k_ = CSP_Zenth2VELK();
  k_.m_nAnzZuege = 1;
  k_.m_nVorausVerbSys = 60;
  // The support takes its diameter from the connecting piece, so the key reads 0080 although the
  // section has 150 mm.
  k_.m_nVorausVerbDurchm = 80;
  EXPECT_EQ(Regel(80, 150, [](CSP_Zenth2VELK& k, double n) { k.vInsertKnick(n, 1, 80, 87, 150, 0, "Winkel W87°", 0); }),
            (std::vector<Zeile>{{"PM- 260 0087 0080 00", 1, 0}}));

  // The first fitting of the lowest section becomes the base fitting.
  k_ = CSP_Zenth2VELK();
  k_.m_nAnzZuege = 1;
  k_.m_nPos = 1;
  Regel(76, 150, [](CSP_Zenth2VELK& k, double n) { k.vInsertKnick(n, 1, 76, 45, 150, 0, "Winkel 45°", 0); });
  EXPECT_TRUE(k_.m_bGrundFitting);
  // A bend leaves this at 0, whereas a branch in the lowest section sets it to 1, as the end of
  // BranchKeys checks.
  EXPECT_EQ(k_.m_bLetzterAbzweig, 0);
}

// One elbow in two flues books 2, but the support is not simply doubled with it: at 150 mm it is
// one 400 piece, at 350 mm one 410 piece with two 420 pieces.
TEST_F(PipeBendBranchRules, DolvexBendInAShaftGetsItsSupport) {
  k_.m_nAnzZuege = 2;
  k_.m_bSchacht = 1;
  // The base fitting counts as already placed, which keeps the first-bend rule out of the result.
  k_.m_bGrundFitting = true;
  EXPECT_EQ(Regel(76, 150, [](CSP_Zenth2VELK& k, double n) { k.vInsertKnick(n, 1, 76, 45, 150, 0, "Winkel 45°", 0); }),
            (std::vector<Zeile>{{"DV- 200 0045 0150 00", 2, 0}, {"DV- 400 0000 0150 00", 1, 0}}));
  // k_ is not renewed here, so this also shows that a second call gets its support again.
  EXPECT_EQ(Regel(76, 350, [](CSP_Zenth2VELK& k, double n) { k.vInsertKnick(n, 1, 76, 45, 350, 0, "Winkel 45°", 0); }),
            (std::vector<Zeile>{
                {"DV- 200 0045 0350 00", 2, 0}, {"DV- 410 0000 0350 00", 1, 0}, {"DV- 420 0000 0350 00", 2, 0}}));
}

TEST_F(PipeBendBranchRules, BranchKeys) {
  struct Fall {
    const char* name;
    int sys, durchm;
    double winkel;
    bool einzel, las;
    // System and diameter of the connecting piece that meets the branch; 0 stands for none.
    double vorausSys, vorausDurchm;
    std::vector<Zeile> erwartet;
    double stoss;
    bool uebergang;
  };
  // In system 76 a multiple installation adds the 400 piece to the branch, a single one does not.
  // If the connecting piece has another diameter, the 310 key names both, the smaller one first:
  // 0150 0180 for 150 mm onto 180 mm, with 113 mm keyed as 0110. With equal diameters the 300 0090
  // piece is booked and there is no transition. The single branch at 300 mm is the one case that
  // counts a joint.
  const Fall faelle[] = {
      {"76 single, 300 mm", 76, 300, 87, true, false, 0, 0, {{"DV- 300 0090 0300 00", 1, 0}}, 1, false},
      {"76 single, 45 degrees", 76, 150, 45, true, false, 0, 0, {{"DV- 300 0045 0150 00", 1, 0}}, 0, false},
      {"76 single, 87 degrees", 76, 150, 87, true, false, 0, 0, {{"DV- 300 0087 0150 00", 1, 0}}, 0, false},
      {"76 single, 45 degrees at 80 mm", 76, 80, 45, true, false, 0, 0, {{"DV- 300 0087 0080 00", 1, 0}}, 0, false},
      {"76 multiple, reducing branch 150",
       76,
       180,
       87,
       false,
       false,
       76,
       150,
       {{"DV- 310 0150 0180 00", 1, 0}, {"DV- 400 0000 0180 00", 1, 0}},
       0,
       true},
      {"76 multiple, onto Torvel",
       76,
       180,
       87,
       false,
       false,
       60,
       80,
       {{"DV- 310 0080 0180 00", 1, 0}, {"DV- 400 0000 0180 00", 1, 0}},
       0,
       true},
      {"76 multiple, same diameter",
       76,
       150,
       87,
       false,
       false,
       76,
       150,
       {{"DV- 300 0090 0150 00", 1, 0}, {"DV- 400 0000 0150 00", 1, 0}},
       0,
       false},
      {"76 multiple, 113 onto 120",
       76,
       120,
       87,
       false,
       false,
       76,
       113,
       {{"DV- 310 0110 0120 00", 1, 0}, {"DV- 400 0000 0120 00", 1, 0}},
       0,
       true},
      {"80, 45 degrees", 80, 150, 45, true, false, 0, 0, {{"PM- 300 0045 0150 00", 1, 0}}, 0, false},
      {"80, air-flue", 80, 150, 87, true, true, 0, 0, {{"PM- 320 0087 0150 00", 1, 0}}, 0, false},
      {"200", 200, 80, 87, true, false, 0, 0, {{"DK- 330 0125 0080 00", 1, 0}}, 0, false},
      {"other system", 185, 150, 87, true, false, 0, 0, {}, 0, false},
  };
  for (const Fall& f : faelle) {
    k_ = CSP_Zenth2VELK();
    k_.m_nAnzZuege = 1;
    k_.m_bEinzelbelegung = f.einzel;
    k_.m_bLAS = f.las ? 1 : 0;
    k_.m_nVorausVerbSys = f.vorausSys;
    k_.m_nVorausVerbDurchm = f.vorausDurchm;
    const auto zeilen = Regel(
        f.sys, f.durchm, [&](CSP_Zenth2VELK& k, double n) { k.vInsertAbzweige(n, 1, f.sys, f.winkel, f.durchm, 0); });
    EXPECT_EQ(zeilen, f.erwartet) << f.name;
    EXPECT_EQ(k_.m_nStossAnz, f.stoss) << f.name;
    EXPECT_EQ(k_.m_bAbzweigUebergang, f.uebergang) << f.name;
    // A branch becomes the base fitting only when it was booked; system 185 writes no line and
    // leaves the flag false.
    EXPECT_EQ(k_.m_bGrundFitting, !f.erwartet.empty()) << f.name;
  }

  k_ = CSP_Zenth2VELK();
  k_.m_nPos = 1;
  // Starts at 0 to make the change visible: a call with a count of 0 books nothing, yet it still
  // marks the last fitting of the lowest section as a branch.
  k_.m_bLetzterAbzweig = 0;
  EXPECT_TRUE(Regel(76, 150, [](CSP_Zenth2VELK& k, double n) { k.vInsertAbzweige(n, 0, 76, 87, 150, 0); }).empty());
  EXPECT_EQ(k_.m_bLetzterAbzweig, 1);
}

}  // namespace
}  // namespace exttest
