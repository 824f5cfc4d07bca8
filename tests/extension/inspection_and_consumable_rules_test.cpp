// The inspection and cleaning rules (second inspection opening, cleaning sets by system) and the
// consumables (seals, fire-protection adhesive, silicone). Useful lengths of the sample catalogue:
// inspection elements 250 mm, the Dolvex 400-mm connecting element 337 mm, the Keldrix PRO
// cleaning element 250 mm, the Keldrix SL base element 300 mm, the Selvo inspection elements 200 mm
// (concentric 220 mm).
#include "fitting_rule_fixture.h"

namespace exttest {
namespace {

using InspectionAndConsumableRules = FittingRuleTest;

// The expected door lines with quantity 1. Cases with q 2 write the line out, because the quantity
// is part of the comparison.
const Zeile kTuer1{"DV- 870 0001 0000 00", 1};
const Zeile kTuer2{"DV- 870 0002 0000 00", 1};

// Builds the state of a case from any number of setters, applied from left to right to the same
// object, for example Lage(kAL, kZweiZuege).
template <typename... F>
std::function<void(CSP_Zenth2VELK&)> Lage(F... f) {
  return [=](CSP_Zenth2VELK& k) { (f(k), ...); };
}
// Changes nothing, so the case runs on the starting state of the test.
const auto kEinZug = [](CSP_Zenth2VELK&) {};
const auto kZweiZuege = [](CSP_Zenth2VELK& k) { k.m_nAnzZuege = 2; };
// From d 300 on, the cases for systems 76 and 80 expect the article variant ending in 10 with this
// flag.
const auto kAL = [](CSP_Zenth2VELK& k) { k.m_bTypAL = 1; };
const auto kFU = [](CSP_Zenth2VELK& k) { k.m_bTypFU = 1; };
// Turns the inspection element of system 80 from article 860 into 861 in the cleaning rule. The
// second inspection opening makes the same choice by flue gas temperature instead.
const auto kBrennstoff = [](CSP_Zenth2VELK& k) { k.m_bBrennstoff = true; };
// Matters to system 100 here, which gets a door inside a shaft and none outside.
const auto kSchacht = [](CSP_Zenth2VELK& k) { k.m_bSchacht = 1; };
// Swaps the door of system 300: the second one without an air flue, the first one with it.
const auto kLAS = [](CSP_Zenth2VELK& k) { k.m_bLAS = 1; };
std::function<void(CSP_Zenth2VELK&)> Abgas(double tw) {
  return [=](CSP_Zenth2VELK& k) { k.m_nAbgasTemp = tw; };
}

// 200 and 201 degC enclose the limit, which still belongs to the fuel variant. With q 2 the parts
// and joints double but the length is taken off once, -250 and not -500, because the two openings
// serve flues that lie side by side.
TEST_F(InspectionAndConsumableRules, SecondInspectionOpening) {
  const auto oeffnung = [](double sys, double d, double q) {
    return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertZweitePruefoeffnung(ab, sys, d, q); };
  };
  const Fall faelle[] = {
      {"80 at 200 degC: the fuel variant",
       Lage(Abgas(200)),
       oeffnung(80, 150, 1),
       {{{"PM- 861 0000 0150 00", 1}, {"DV- 840 0200 0150 00", 1}}, -250, 1}},
      {"80 at 201 degC: the plain element",
       Lage(Abgas(201)),
       oeffnung(80, 150, 1),
       {{{"PM- 860 0000 0150 00", 1}, {"DV- 840 0200 0150 00", 1}}, -250, 1}},
      {"76, d 130, q 2: one length, door",
       Lage(Abgas(180)),
       oeffnung(76, 130, 2),
       {{{"DV- 860 0000 0130 00", 2}, {"DV- 840 0200 0130 00", 2}, {"DV- 870 0001 0000 00", 2}}, -250, 2}},
      {"110: nothing", Lage(Abgas(180)), oeffnung(110, 130, 1), {{}}},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

// The two numbers after the lines are the changes of remaining length and joint count. System 76
// loses 250 + 337 = 587 mm for inspection and connecting element; system 110 at d 150 also has the
// base element, 587 + 300 = 887 mm. System 80 loses no length here, although its second inspection
// opening takes 250 mm.
TEST_F(InspectionAndConsumableRules, CleaningSetsBySystem) {
  // The rule wants the quantity before system and diameter. The wrapper moves it to the end so
  // that it can default to 1.
  const auto reinigung = [](double sys, double d, double q = 1) {
    return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertReinigung(ab, q, sys, d); };
  };
  // A line without article number and with quantity 0. It is expected where the catalogue has no
  // matching article, so that the gap stays visible in the tender instead of being dropped.
  const Zeile luecke{"", 0, 0};
  // The cover does not simply follow the diameter: d 80 has none, 113 and 150 have their own, and
  // d 300 takes the cover of 150. A third value of 1 in a line marks an alternative, which is how
  // the element of system 300 differs from that of 310. The additional part for type FU changes
  // neither length nor joints, so both stay at -587 and 1.
  const Fall faelle[] = {
      {"80, d 80: no cover, no length", Lage(kEinZug), reinigung(80, 80), {{{"PM- 860 0000 0080 00", 1}}, 0, 1}},
      {"80, d 113, solid fuel",
       Lage(kBrennstoff),
       reinigung(80, 113),
       {{{"PM- 861 0000 0113 00", 1}, {"DV- 840 0200 0113 00", 1}}, 0, 1}},
      {"80, two flues, q 2: one joint",
       Lage(kZweiZuege),
       reinigung(80, 150, 2),
       {{{"PM- 860 0000 0150 00", 2}, {"DV- 840 0200 0150 00", 2}}, 0, 1}},
      {"80, type AL from 300 mm: variant 10",
       Lage(kAL),
       reinigung(80, 300),
       {{{"PM- 860 0000 0300 10", 1}, {"DV- 840 0200 0150 00", 1}}, 0, 1}},
      {"100 outside a shaft", Lage(kEinZug), reinigung(100, 80), {{{"4190080200", 1}}, -250, 0}},
      {"100 in a shaft: with door", Lage(kSchacht), reinigung(100, 80), {{{"4190080200", 1}, kTuer1}, -250, 0}},
      {"300 without air flue: second door, element as alternative",
       Lage(kEinZug),
       reinigung(300, 80),
       {{kTuer2, {"SV- 860 0000 0080 10", 1, 1}}, -200, 0}},
      {"300 with air flue: first door",
       Lage(kLAS),
       reinigung(300, 60),
       {{kTuer1, {"SV- 860 0000 0060 10", 1, 1}}, -200, 0}},
      {"310: ordinary line", Lage(kEinZug), reinigung(310, 110), {{kTuer2, {"SV- 861 0000 0110 10", 1}}, -200, 0}},
      {"320: concentric element in the surface colour",
       Lage(kEinZug),
       reinigung(320, 60),
       {{{"SV- 862 0000 0610 10", 1}}, -220, 0}},
      {"76, d 150",
       Lage(kEinZug),
       reinigung(76, 150),
       {{kTuer1, {"DV- 860 0000 0150 00", 1}, {"DV- 840 0200 0150 00", 1}, {"DV- 110 0400 0150 00", 1}}, -587, 1}},
      {"76, d 80: no cover",
       Lage(kEinZug),
       reinigung(76, 80),
       {{kTuer1, {"DV- 860 0000 0080 00", 1}, {"DV- 110 0400 0080 00", 1}}, -587, 1}},
      {"76, type FU: additional part",
       Lage(kFU),
       reinigung(76, 150),
       {{kTuer1,
         {"DV- 860 0000 0150 00", 1},
         {"DV- 840 0200 0150 00", 1},
         {"DV- 110 0400 0150 00", 1},
         {"DV- 890 0000 0150 00", 1}},
        -587,
        1}},
      {"76, type AL, d 300: variant 10 and one more joint",
       Lage(kAL),
       reinigung(76, 300),
       {{kTuer1, {"DV- 860 0000 0300 10", 1}, {"DV- 840 0200 0150 00", 1}, {"DV- 110 0400 0300 10", 1}}, -587, 2}},
      // joints 2 x 2 x 2 = 8, and 2 for type AL; the element's length once (q / flues), no base
      // element of 300 mm in the catalogue: a line to complete
      {"110, type AL, two flues, q 2, d 300",
       Lage(kAL, kZweiZuege),
       reinigung(110, 300, 2),
       {{{"DV- 870 0001 0000 00", 2},
         {"DV- 860 0000 0300 00", 2},
         {"DV- 840 0200 0150 00", 2},
         {"DV- 110 0400 0300 00", 2},
         luecke},
        -587,
        10}},
      {"110, d 150: with base element",
       Lage(kEinZug),
       reinigung(110, 150),
       {{kTuer1,
         {"DV- 860 0000 0150 00", 1},
         {"DV- 840 0200 0150 00", 1},
         {"DV- 110 0400 0150 00", 1},
         {"KS- 400 0000 0150 00", 1}},
        -887,
        2}},
      {"200: nothing", Lage(kEinZug), reinigung(200, 110), {{}}},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

// The upper diameter limit of the seals depends on the system. System 76 has both articles at 250
// and none at 300, while system 110 has both at 300 and keeps article 910 alone at 350. System 80
// uses 910 alone at 200 and nothing at 300. A new diameter therefore has to be checked for each
// system separately.
TEST_F(InspectionAndConsumableRules, SealsAdhesiveAndSilicone) {
  const auto dichtung = [](double sys, double d, double q) {
    return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertDichtungen(ab, sys, d, q); };
  };
  // The diameter is fixed at 150, since the expected article numbers of the adhesive do not
  // contain one.
  const auto kleber = [](double sys, double n) {
    return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertBrandschutzkleber(ab, sys, 150, n); };
  };
  const auto silikon = [](double sys, double d) {
    return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertSilikon(ab, sys, d); };
  };
  // Each of the two settings doubles the silicone, so together they make it four times as much:
  // 128 units become 512. The Y-piece counts with installation 1 only; the case with 2 keeps the
  // single amount.
  const auto zweiteOeffnungUndHose = [](CSP_Zenth2VELK& k) {
    k.m_nZweitePruef = 1;
    k.m_nHosenEinbau = 1;
  };
  const Zeile kartusche{"KS- 940 0000 0000 00", 1};
  // The adhesive does not grow evenly with the count: with two flues, 4 gives 4 but 3 gives just
  // 2. The silicone cases tie units to cartridges, with 128 needing 1, 512 needing 2 and 1180,
  // which is 4 x 295, needing 4. A quantity or count of 0 must leave no line at all, not a line
  // with quantity 0.
  const Fall faelle[] = {
      {"seals 76, d 250, q 6",
       Lage(kEinZug),
       dichtung(76, 250, 6),
       {{{"DV- 910 0000 0250 00", 6}, {"DV- 920 0000 0250 00", 6}}}},
      {"seals 76, d 300: nothing", Lage(kEinZug), dichtung(76, 300, 6), {{}}},
      {"seals 80, d 300: nothing", Lage(kEinZug), dichtung(80, 300, 6), {{}}},
      {"seals 110, d 300: both",
       Lage(kEinZug),
       dichtung(110, 300, 2),
       {{{"DV- 910 0000 0300 00", 2}, {"DV- 920 0000 0300 00", 2}}}},
      {"seals 110, d 350: sealing article A only",
       Lage(kEinZug),
       dichtung(110, 350, 2),
       {{{"DV- 910 0000 0350 00", 2}}}},
      {"seals 80, d 200: sealing article A only", Lage(kEinZug), dichtung(80, 200, 3), {{{"DV- 910 0000 0200 00", 3}}}},
      {"seals 190, d 150",
       Lage(kEinZug),
       dichtung(190, 150, 1),
       {{{"DV- 910 0000 0150 00", 1}, {"DV- 920 0000 0150 00", 1}}}},
      {"seals 200, d 110", Lage(kEinZug), dichtung(200, 110, 4), {{{"DK- 920 0000 0110 00", 4}}}},
      {"seals with q 0", Lage(kEinZug), dichtung(76, 150, 0), {{}}},
      {"seals 180: nothing", Lage(kEinZug), dichtung(180, 80, 5), {{}}},
      {"adhesive 185, count 4, two flues", Lage(kZweiZuege), kleber(185, 4), {{{"ZD- 930 0000 0000 00", 4}}}},
      {"adhesive 185, count 3, two flues", Lage(kZweiZuege), kleber(185, 3), {{{"ZD- 930 0000 0000 00", 2}}}},
      {"adhesive 190, count 1", Lage(kEinZug), kleber(190, 1), {{{"ZD- 930 0000 0000 00", 1}}}},
      {"adhesive 180, count 8", Lage(kEinZug), kleber(180, 8), {{{"ZP- 930 0000 0000 00", 3}}}},
      {"adhesive count 0: nothing", Lage(kEinZug), kleber(180, 0), {{}}},
      {"adhesive for another system: nothing", Lage(kEinZug), kleber(76, 4), {{}}},
      {"silicone d 150: 128 units", Lage(kEinZug), silikon(110, 150), {{kartusche}}},
      {"silicone doubled twice: 512 units",
       Lage(zweiteOeffnungUndHose),
       silikon(110, 150),
       {{{"KS- 940 0000 0000 00", 2}}}},
      {"silicone d 355 doubled twice: 1180 units",
       Lage(zweiteOeffnungUndHose),
       silikon(110, 355),
       {{{"KS- 940 0000 0000 00", 4}}}},
      {"silicone, Y-piece installation 2 is not doubled",
       Lage([](auto& k) { k.m_nHosenEinbau = 2; }),
       silikon(110, 300),
       {{kartusche}}},
      {"silicone above 400 mm: nothing", Lage(kEinZug), silikon(110, 620), {{}}},
      {"silicone in system 100: nothing", Lage(kEinZug), silikon(100, 80), {{}}},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

}  // namespace
}  // namespace exttest
