// The fixing rules: wall consoles, brackets and distance pieces, spacers by system, mounting angles,
// the shaft elements of system 180 and the brackets of the concentric plastic system. None of them
// changes the remaining length or the joint count.
#include "fitting_rule_fixture.h"

namespace exttest {
namespace {

using FixingRules = FittingRuleTest;

// Section state: stretched length [mm], position, wall distance [mm], flues.
std::function<void(CSP_Zenth2VELK&)> Lage(double laenge, double pos = 2, double wand = 50, double zuege = 1) {
  // The values are captured by copy because the setter runs later, when the case is checked, after
  // the arguments of this call are gone. The defaults are the quiet state for these rules:
  // position 2 brings no wall bracket of the chimney foot, and a wall distance of 50 brings no
  // distance pieces from the console rule. A case therefore names just the value it is about.
  return [=](CSP_Zenth2VELK& k) {
    k.m_nGestreckt = laenge;
    k.m_nPos = pos;
    k.m_nWandabstand = wand;
    k.m_nAnzZuege = zuege;
  };
}

// Joins several state setters into one, so that a case can add a flag to the usual section state,
// as in Und(Lage(8000), grundkit).
template <typename... F>
std::function<void(CSP_Zenth2VELK&)> Und(F... f) {
  // The comma fold runs the setters from left to right on the same object. A later one overrides a
  // field that an earlier one has set, so Lage has to come first and the special flag after it.
  return [=](CSP_Zenth2VELK& k) { (f(k), ...); };
}

// The rule expects diameter, number of bends and then the section, whereas the other rules here
// take the section first. The wrapper hides that difference from the table.
std::function<void(CSP_Zenth2VELK&, double)> Konsole(double d, double boegen = 0) {
  return [=](CSP_Zenth2VELK& k, double ab) { k.vKonsoleTherm(d, boegen, ab); };
}

// Further results traced from Y = 1.69 at L 8000: two bends make 3.69, so 4 brackets; the base kit
// takes one off, 0.69, so 1; two flues double it to 3.38, so 3. That last case also pins the
// order, since rounding before doubling would give 4. At L 2000, Y is 0.5 - 0.08 = 0.42, and less
// 1 it is negative, so no line may appear.
TEST_F(FixingRules, WallConsolesBracketsAndDistancePieces) {
  // Used together with position 1, because the console that type AL saves shows up in the wall
  // bracket line, which the cases expect at the foot only.
  const auto al = [](CSP_Zenth2VELK& k) { k.m_bTypAL = 1; };
  const auto grundkit = [](CSP_Zenth2VELK& k) { k.m_bPasmirGrundSonst = 1; };
  // Wall distances 130 and 140 lie on either side of a limit: 130 needs the short distance piece
  // alone, 140 needs both and, at the foot, another wall bracket article. The inner braces list
  // the expected lines, and {{}} expects none.
  const Fall faelle[] = {
      // Y = 8000/4000 - 8000/26000 = 1.69
      {"d 150, L 8000", Lage(8000), Konsole(150), {{{"PM- 700 0000 0150 00", 2}}}},
      {"foot of the chimney: short wall bracket",
       Lage(8000, 1),
       Konsole(150),
       {{{"PM- 720 0000 0150 00", 1}, {"PM- 700 0000 0150 00", 2}}}},
      {"wall distance 200: both distance pieces",
       Lage(8000, 2, 200),
       Konsole(150),
       {{{"PM- 700 0000 0150 00", 2}, {"PM- 710 0130 0150 00", 2}, {"PM- 710 0300 0150 00", 2}}}},
      {"wall distance 130: the short distance piece",
       Lage(8000, 2, 130),
       Konsole(150),
       {{{"PM- 700 0000 0150 00", 2}, {"PM- 710 0130 0150 00", 2}}}},
      {"wall distance 140 at the foot: long bracket",
       Lage(8000, 1, 140),
       Konsole(150),
       {{{"PM- 720 0001 0000 00", 1},
         {"PM- 700 0000 0150 00", 2},
         {"PM- 710 0130 0150 00", 2},
         {"PM- 710 0300 0150 00", 2}}}},
      // K = round(30000/15000 - 0.5) = 2; Y = 7.5 - 2 = 5.5; above 300 mm distance no pieces
      {"d 350, wall distance 350 at the foot",
       Lage(30000, 1, 350),
       Konsole(350),
       {{{"PM- 720 0002 0000 00", 2}, {"PM- 700 0000 0350 00", 6}}}},
      {"113 takes the code of 130", Lage(8000), Konsole(113), {{{"PM- 700 0000 0130 00", 2}}}},
      {"bends add brackets", Lage(8000), Konsole(150, 2), {{{"PM- 700 0000 0150 00", 4}}}},
      // K = round(60000/26000 - 0.5) = 2, less 1 for type AL; Y = 15 - 2.31 = 12.69
      {"type AL: one console less",
       Und(Lage(60000, 1), al),
       Konsole(150),
       {{{"PM- 720 0000 0150 00", 1}, {"PM- 700 0000 0150 00", 13}}}},
      {"Pasmir base kit takes one bracket", Und(Lage(8000), grundkit), Konsole(150), {{{"PM- 700 0000 0150 00", 1}}}},
      {"a count taken below 0 adds nothing", Und(Lage(2000), grundkit), Konsole(150), {{}}},
      {"two flues", Lage(8000, 2, 50, 2), Konsole(150), {{{"PM- 700 0000 0150 00", 3}}}},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

// Works on the fixture's own object instead of the table, because the exception hangs on the
// section number and needs two sections in a row under the same state.
TEST_F(FixingRules, NothingOnTheFirstSectionUnderATopAttachment) {
  k_.m_nAufsatz = 1;
  k_.m_nGestreckt = 8000;
  // The position stays 1 for both sections, so the section number is what separates the empty
  // result from the full one.
  k_.m_nPos = 1;
  const double erster = NeuerAbschnitt(80, 150);
  // A precondition of the test: if the first section had another number, the exception for section
  // 1 would not be exercised.
  ASSERT_EQ(erster, 1);
  k_.vKonsoleTherm(150, 0, erster);
  EXPECT_TRUE(Zeilen(erster).empty());
  // The second section must get the same lines as the foot case of the table, one short wall
  // bracket and two brackets, which shows that the top attachment suppresses them for section 1
  // alone.
  const double zweiter = NeuerAbschnitt(80, 150);
  k_.vKonsoleTherm(150, 0, zweiter);
  EXPECT_EQ(Zeilen(zweiter), (std::vector<Zeile>{{"PM- 720 0000 0150 00", 1}, {"PM- 700 0000 0150 00", 2}}));
}

// Takes system and diameter in the order in which the case names read, and supplies the section
// when the case runs.
std::function<void(CSP_Zenth2VELK&, double)> Abstandhalter(double sys, double d) {
  return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertDistanzhalter(ab, sys, d); };
}

// Fractions are cut off, not rounded: 4.4 gives 4 and, with the base kit, 3.8 gives 3. System 76
// still gets one spacer when the value is 0.8, whereas system 60 at L 1500 and system 300 with
// base kit at L 6000 get none, so the minimum of one depends on the system.
TEST_F(FixingRules, SpacersBySystem) {
  const auto kit = [](CSP_Zenth2VELK& k) { k.m_bGrundKit = 1; };
  // Returns a setter for a given number of branches. Flag and number belong together, as the cases
  // expect branches to reduce the spacers of an air flue: at L 12000 system 80 has 3, one branch
  // leaves 2, and four branches would leave -1, which must add no line.
  const auto las = [](double abzweige) {
    return [=](CSP_Zenth2VELK& k) {
      k.m_bLAS = 1;
      k.m_nAbzweigAnz = abzweige;
    };
  };
  // In system 80 the article number carries a size code instead of the diameter: 150 leads to 0021
  // and 113 to 0019. In system 200 the second line follows the wall distance, with 0130 at 50,
  // 0230 at 200 and 0330 at 300, while the quantity stays 3.
  const Fall faelle[] = {
      {"76, L 2000: 0.8 added as 1", Lage(2000), Abstandhalter(76, 150), {{{"DV- 730 0000 0150 00", 1}}}},
      {"76, L 20000: 4.4", Lage(20000), Abstandhalter(76, 150), {{{"DV- 730 0000 0150 00", 4}}}},
      {"76 with base kit, L 20000: 3.8",
       Und(Lage(20000), kit),
       Abstandhalter(76, 150),
       {{{"DV- 730 0000 0150 00", 3}}}},
      {"110, L 1000: 1", Lage(1000), Abstandhalter(110, 150), {{{"KS- 730 0000 0150 00", 1}}}},
      {"110, L 4000: 2", Lage(4000), Abstandhalter(110, 150), {{{"KS- 730 0000 0150 00", 2}}}},
      {"110, two flues", Lage(4000, 2, 50, 2), Abstandhalter(110, 150), {{{"KS- 730 0000 0150 00", 4}}}},
      {"80 outer size, L 12000", Lage(12000), Abstandhalter(80, 150), {{{"DV- 730 0000 0021 00", 3}}}},
      {"80, L 3000: at least 1", Lage(3000), Abstandhalter(80, 113), {{{"DV- 730 0000 0019 00", 1}}}},
      {"80 top attachment, later section",
       Und(Lage(3000), [](auto& k) { k.m_nAufsatz = 1; }),
       Abstandhalter(80, 150),
       {{{"DV- 730 0000 0021 00", 1}}}},
      {"60, L 5000: 2", Lage(5000), Abstandhalter(60, 80), {{{"10080730", 2}}}},
      {"60, L 1500: none", Lage(1500), Abstandhalter(60, 80), {{}}},
      {"180, L 2300", Lage(2300), Abstandhalter(180, 80), {{{"ZP- 730 0000 0080 00", 2}}}},
      {"185 takes the Dolvex spacer", Lage(4600), Abstandhalter(185, 150), {{{"DV- 730 0000 0150 00", 2}}}},
      {"190 takes the Dolvex spacer", Lage(4600), Abstandhalter(190, 200), {{{"DV- 730 0000 0200 00", 2}}}},
      {"200, wall distance 50",
       Lage(5000),
       Abstandhalter(200, 110),
       {{{"DK- 720 0000 0110 00", 3}, {"DK- 710 0130 0110 00", 3}}}},
      {"200, wall distance 200",
       Lage(5000, 2, 200),
       Abstandhalter(200, 110),
       {{{"DK- 720 0000 0110 00", 3}, {"DK- 710 0230 0110 00", 3}}}},
      {"200, wall distance 300",
       Lage(5000, 2, 300),
       Abstandhalter(200, 80),
       {{{"DK- 720 0000 0080 00", 3}, {"DK- 710 0330 0080 00", 3}}}},
      {"300 with base kit, L 14000", Und(Lage(14000), kit), Abstandhalter(300, 80), {{{"SV- 730 0000 0080 00", 2}}}},
      {"300 with base kit, L 6000: none", Und(Lage(6000), kit), Abstandhalter(300, 80), {{}}},
      {"310, L 7000", Lage(7000), Abstandhalter(310, 110), {{{"SV- 730 0001 0110 00", 2}}}},
      {"100: none", Lage(7000), Abstandhalter(100, 80), {{}}},
      {"320: none", Lage(7000), Abstandhalter(320, 80), {{}}},
      {"air flue: branches carry the pipe",
       Und(Lage(12000), las(1)),
       Abstandhalter(80, 150),
       {{{"DV- 730 0000 0021 00", 2}}}},
      {"air flue: Q 3 and 4 branches add nothing", Und(Lage(12000), las(4)), Abstandhalter(80, 150), {{}}},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

// Under a top attachment section 1 gets a wall bracket article in place of the spacer. The table
// above holds the counterpart, a later section with the same attachment that keeps the ordinary
// spacer.
TEST_F(FixingRules, WallBracketOfTheFirstSectionUnderATopAttachment) {
  k_.m_nAnzZuege = 1;
  k_.m_nAufsatz = 1;
  k_.m_nGestreckt = 1400;
  const double erster = NeuerAbschnitt(80, 150);
  ASSERT_EQ(erster, 1);
  k_.vInsertDistanzhalter(erster, 80, 150);
  EXPECT_TRUE(Zeilen(erster).empty()) << "below 1500 mm";
  k_.m_nGestreckt = 9000;  // 9000 / 4000 + 1 = 3.25
  // Same section and same object as before, with just the length changed. As the first call left
  // no line, the one found now comes from this call, and 3.25 is cut to 3.
  k_.vInsertDistanzhalter(erster, 80, 150);
  EXPECT_EQ(Zeilen(erster), (std::vector<Zeile>{{"PM- 722 0000 0021 00", 3}}));
}

TEST_F(FixingRules, MountingAnglesShaftElementsAndPlasticBrackets) {
  // The diameter is fixed at 150 because the expected article number of the angle does not contain
  // one.
  const auto winkel = [](double sys) {
    return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertBefestigungswinkel(ab, sys, 150); };
  };
  // The height h sets the number of shaft elements, so the cases pass a stretched length of 0 and
  // still expect lines.
  const auto schacht = [](double d, double h) {
    return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertSchachtelemente(ab, 180, d, h); };
  };
  // Switches to the second series, which changes more than the ending of the article number: d 80
  // has the size code 0014 in the first series and 0012 in the second.
  const auto l90 = [](CSP_Zenth2VELK& k) { k.m_nL30L90 = 1; };
  // The system stays a parameter so that one case can show that 310 gets no concentric bracket.
  const auto slv = [](double sys, double d) {
    return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertSLV_Befestigung(ab, sys, d); };
  };
  // For the shaft, h 3.5 takes three 1120 elements and one 0600, h 1.2 one of each, but h 2.0 two
  // of 1120, so the remainder decides which element closes the shaft. A second flue doubles the
  // result, as it does for the angles and the concentric brackets.
  const Fall faelle[] = {
      {"angle 180, L 4000", Lage(4000), winkel(180), {{{"ZP- 740 0000 0000 00", 3}}}},
      {"angle 185, L 500: at least 1", Lage(500), winkel(185), {{{"ZP- 740 0000 0000 00", 1}}}},
      {"angle 190, two flues", Lage(1000, 2, 50, 2), winkel(190), {{{"ZP- 740 0000 0000 00", 2}}}},
      {"angle with air flue and 2 branches",
       Und(Lage(4000),
           [](auto& k) {
             // The 3 angles expected at L 4000 are reduced by the two branches to 1.
             k.m_bLAS = 1;
             k.m_nAbzweigAnz = 2;
           }),
       winkel(180),
       {{{"ZP- 740 0000 0000 00", 1}}}},
      {"no angle in system 76", Lage(4000), winkel(76), {{}}},
      {"shaft h 2.0: two long elements", Lage(0), schacht(80, 2.0), {{{"ZP- 750 1120 0014 00", 2}}}},
      {"shaft h 2.0, two flues", Lage(0, 2, 50, 2), schacht(80, 2.0), {{{"ZP- 750 1120 0014 00", 4}}}},
      {"shaft h 0.5, d 60", Lage(0), schacht(60, 0.5), {{{"ZP- 750 0600 0014 00", 1}}}},
      {"shaft 110, second series",
       Und(Lage(0), l90),
       schacht(110, 3.5),
       {{{"ZP- 750 1120 0016 10", 3}, {"ZP- 750 0600 0016 10", 1}}}},
      {"shaft 80, second series",
       Und(Lage(0), l90),
       schacht(80, 1.2),
       {{{"ZP- 750 1120 0012 10", 1}, {"ZP- 750 0600 0012 10", 1}}}},
      {"no shaft element for 113", Lage(0), schacht(113, 2.0), {{}}},
      {"concentric bracket, L 7000", Lage(7000), slv(320, 60), {{{"SV- 720 0000 0100 00", 2}}}},
      {"concentric bracket with distance extension",
       Lage(1000, 2, 80),
       slv(320, 80),
       {{{"SV- 720 0000 0125 00", 1}, {"SV- 721 0000 0125 00", 1}}}},
      {"concentric bracket, two flues", Lage(7000, 2, 50, 2), slv(320, 60), {{{"SV- 720 0000 0100 00", 4}}}},
      {"no outer size for 110", Lage(7000), slv(320, 110), {{}}},
      {"no concentric bracket in 310", Lage(7000), slv(310, 80), {{}}},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

}  // namespace
}  // namespace exttest
