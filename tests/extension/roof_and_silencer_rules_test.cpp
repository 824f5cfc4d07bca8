// The rules for the ends and openings of a chimney (roof duct with collar and pitch piece, rain
// cowl, cover of an inspection opening, secondary-air device) and for silencers. Useful lengths of
// the sample catalogue: Dolvex rain cowl 150 mm, the other rain cowl 140 mm, secondary-air
// devices 250 mm, silencers of type 10 500 mm and of type 20 1000 mm, angled silencers 250 mm.
#include "fitting_rule_fixture.h"

namespace exttest {
namespace {

using RoofAndSilencerRules = FittingRuleTest;

// The lambda copies its arguments because it is stored in a case table and runs after this call
// has returned; captured references would dangle by then. The fields have to be set before the
// insert call, since the rule reads kind, colour and flue count from the converter and not from
// its parameters.
std::function<void(CSP_Zenth2VELK&)> Dach(double art, double farbe, double zuege = 1) {
  return [=](CSP_Zenth2VELK& k) {
    k.m_nDDArt = art;
    k.m_nDDFarbe = farbe;
    k.m_nAnzZuege = zuege;
  };
}

std::function<void(CSP_Zenth2VELK&)> Zuege(double zuege) {
  return [=](CSP_Zenth2VELK& k) { k.m_nAnzZuege = zuege; };
}

// The section number is left open as a parameter of the returned function, so one table entry fits
// whichever section it is run against. The quantity stands last here only so that it can default
// to 1; the rule itself takes it before system and diameter.
std::function<void(CSP_Zenth2VELK&, double)> Dachdurchfuehrung(double sys, double d, double n = 1) {
  return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertDachdurchfuehrung(ab, n, sys, d); };
}

TEST_F(RoofAndSilencerRules, RoofDuctWithCollarAndPitchPiece) {
  // An empty number with quantity 0 is also what an unknown article number leaves in a section, so
  // a missing size still takes up its place in the expected order of parts.
  const Zeile luecke{"", 0, 0};  // a roof duct part of a size the catalogue does not hold
  // Kind and colour end up in different parts of the keys. Kinds 1, 2 and 3 give the pitch pieces
  // 0005, 0030 and 0045, while colours 0, 1 and 2 give the collar endings 8004, 9011 and 8024. The
  // quantity is multiplied by the flue count: one duct with two flues expects 2 of each part.
  const Fall faelle[] = {
      {"80, d 150, kind 2, colour 1",
       Dach(2, 1),
       Dachdurchfuehrung(80, 150),
       {{{"PM- 820 0080 0250 0R9011", 1}, {"PM- 800 0000 0150 00", 1}, {"PM- 810 0030 0150 00", 1}}}},
      {"80, kind 1: no collar",
       Dach(1, 1),
       Dachdurchfuehrung(80, 150),
       {{{"PM- 800 0000 0150 00", 1}, {"PM- 810 0005 0150 00", 1}}}},
      {"80, d 350, kind 3, colour 0",
       Dach(3, 0),
       Dachdurchfuehrung(80, 350),
       {{{"PM- 820 0300 0400 0R8004", 1}, {"PM- 800 0000 0350 00", 1}, {"PM- 810 0045 0350 00", 1}}}},
      {"80, d 270: the collar for 500 to 600 mm",
       Dach(3, 2),
       Dachdurchfuehrung(80, 270),
       {{{"PM- 820 0500 0600 0R8024", 1}, luecke, luecke}}},
      {"80, two flues",
       Dach(2, 0, 2),
       Dachdurchfuehrung(80, 113),
       {{{"PM- 820 0080 0250 0R8004", 2}, {"PM- 800 0000 0113 00", 2}, {"PM- 810 0030 0113 00", 2}}}},
      {"kind 0: nothing", Dach(0, 1), Dachdurchfuehrung(80, 150), {{}}},
      {"no roof duct asked for", Dach(2, 1), Dachdurchfuehrung(80, 150, 0), {{}}},
      {"colour outside 0 to 2: no collar",
       Dach(2, 3),
       Dachdurchfuehrung(80, 150),
       {{{"PM- 800 0000 0150 00", 1}, {"PM- 810 0030 0150 00", 1}}}},
      {"185, d 113: collar and pitch piece of 130, no base",
       Dach(2, 2),
       Dachdurchfuehrung(185, 113),
       {{{"PM- 820 0080 0250 0R8024", 1}, {"PM- 810 0030 0130 00", 1}}}},
      {"190, kind 4: collar only", Dach(4, 0), Dachdurchfuehrung(190, 150), {{{"PM- 820 0080 0250 0R8004", 1}}}},
      {"76: nothing", Dach(2, 1), Dachdurchfuehrung(76, 150), {{}}},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

// The number after the article lines is the useful length of the part in millimetres with a minus
// sign, as it is taken off the section. Cases that insert nothing leave it out, and so do the
// covers, which cost no length.
TEST_F(RoofAndSilencerRules, RainCowlCoverAndSecondaryAirDevice) {
  const auto haube = [](double sys, double d, double n = 1) {
    return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertRegenhaube(ab, sys, d, n); };
  };
  const auto deckel = [](double d, double q) {
    return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertDeckel(ab, 76, d, q); };
  };
  // This rule gets no quantity from the test; the count follows the flues, so system 76 with d 250
  // and two flues expects 2 devices but takes off 250 mm only once.
  const auto nebenluft = [](double sys, double d) {
    return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertNebenluft(ab, sys, d, 0); };
  };
  // Pieces and length scale differently: two cowls on two flues are 2 x 2 = 4 pieces, yet only 140
  // mm come off. In system 320 the key carries the code 0812 that sTranslateDurchm gives for
  // diameter 80, not the diameter itself.
  const Fall faelle[] = {
      {"cowl 76, d 100: nothing", Zuege(1), haube(76, 100), {{}}},
      {"cowl 76, d 113", Zuege(1), haube(76, 113), {{{"DV- 830 0000 0113 00", 1}}, -150}},
      {"cowl 110, d 250", Zuege(1), haube(110, 250), {{{"DV- 830 0000 0250 00", 1}}, -150}},
      {"cowl 200, d 200: the cowl of system 80", Zuege(1), haube(200, 200), {{{"PM- 830 0000 0200 00", 1}}, -140}},
      {"cowl 320, d 80", Zuege(1), haube(320, 80), {{{"PM- 830 0000 0812 00", 1}}, -140}},
      {"cowl 80, d 600: nothing", Zuege(1), haube(80, 600), {{}}},
      {"two cowls, two flues: the length once", Zuege(2), haube(80, 150, 2), {{{"PM- 830 0000 0150 00", 4}}, -140}},
      {"no cowl asked for", Zuege(1), haube(80, 150, 0), {{}}},
      {"cover, d 130", Zuege(1), deckel(130, 2), {{{"DV- 840 0200 0130 00", 2}}}},
      {"cover, d 113", Zuege(1), deckel(113, 1), {{{"DV- 840 0200 0113 00", 1}}}},
      {"cover, d 150: the fixed size 150", Zuege(1), deckel(150, 1), {{{"DV- 840 0200 0150 00", 1}}}},
      {"cover, d 400: the fixed size 150", Zuege(1), deckel(400, 3), {{{"DV- 840 0200 0150 00", 3}}}},
      {"cover, quantity 0", Zuege(1), deckel(130, 0), {{}}},
      {"secondary air 110, d 80: nothing", Zuege(1), nebenluft(110, 80), {{}}},
      {"secondary air 110, d 113", Zuege(1), nebenluft(110, 113), {{{"DV- 850 0000 0113 00", 1}}, -250}},
      {"secondary air 76, d 250", Zuege(2), nebenluft(76, 250), {{{"DV- 850 0000 0250 00", 2}}, -250}},
      {"secondary air 76, d 300: nothing", Zuege(1), nebenluft(76, 300), {{}}},
      {"secondary air 80, d 350", Zuege(1), nebenluft(80, 350), {{{"PM- 850 0000 0350 00", 1}}, -250}},
      {"secondary air 80, d 400: nothing", Zuege(1), nebenluft(80, 400), {{}}},
      {"secondary air 180: nothing", Zuege(1), nebenluft(180, 80), {{}}},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

TEST_F(RoofAndSilencerRules, ARainCowlEndsTheBasePackageTest) {
  // These fields describe a base package that passes, and the assertion below proves it before any
  // cowl is inserted. Without it the final false could come from a wrong system or diameter
  // instead of the cowl.
  k_.m_nAktSysNr = 80;
  k_.m_bEinzelbelegung = true;
  k_.m_nAktDurchm = 150;
  ASSERT_TRUE(k_.bIsGrundpaket());
  const double ab = NeuerAbschnitt(80, 150);
  k_.vInsertRegenhaube(ab, 80, 600, 1);  // no cowl from 600 mm on: the test still holds
  EXPECT_TRUE(k_.bIsGrundpaket());
  // Only the diameter differs from the call before, so the change of the flag can be put down to a
  // cowl that was really inserted.
  k_.vInsertRegenhaube(ab, 80, 150, 1);
  EXPECT_TRUE(k_.m_bRegenhaube);
  EXPECT_FALSE(k_.bIsGrundpaket());
}

// The label decides the type: it needs the word TONVAR in any mix of cases plus 10 or 20, and 20
// wins when both occur. Type 10 takes off 500 mm a piece and type 20 1000 mm.
TEST_F(RoofAndSilencerRules, SilencersByLabelAndAngledSilencers) {
  const auto sd = [](double sys, double d, const char* bez, double n = 1) {
    return [=](CSP_Zenth2VELK& k, double ab) { k.vInsertSchalldaempfer(ab, n, sys, d, bez); };
  };
  // The angle handed over is 87, while the expected keys carry the group 0090; diameter and system
  // alone decide whether an article is found.
  const auto winkel = [](double sys, double d, double n = 1) {
    return [=](CSP_Zenth2VELK& k, double ab) {
      k.vInsertWinkelschall(ab, n, sys, 87, d, 0, "Winkelschalldämpfer 87° WAG", 0);
    };
  };
  // The last number is the count of pieces, flues included, but the length ignores the flues. Two
  // of type 10 with two flues give 2 x 2 = 4 pieces and 2 x 500 = 1000 mm.
  const Fall faelle[] = {
      {"type 10, word in mixed case",
       Zuege(1),
       sd(76, 150, "Schalldämpfer TonVar 10"),
       {{{"TS- 500 0010 0150 00", 1}}, -500, 1}},
      {"both 10 and 20: type 20 once",
       Zuege(1),
       sd(76, 150, "TONVAR 10/20"),
       {{{"TS- 500 0020 0150 00", 1}}, -1000, 1}},
      {"20 without the word: nothing", Zuege(1), sd(76, 150, "Dämpfer 20"), {{}}},
      {"the word without a type: nothing", Zuege(1), sd(76, 150, "Tonvar"), {{}}},
      {"type 10 in system 110", Zuege(1), sd(110, 150, "tonvar 10"), {{{"TS- 500 0010 0150 00", 1}}, -500, 1}},
      {"type 20 in the concentric system",
       Zuege(1),
       sd(320, 80, "TONVAR 20"),
       {{{"TS- 500 0020 0812 00", 1}}, -1000, 1}},
      {"two of type 10 with two flues",
       Zuege(2),
       sd(76, 150, "TONVAR 10", 2),
       {{{"TS- 500 0010 0150 00", 4}}, -1000, 4}},
      {"angled, 80, d 300", Zuege(1), winkel(80, 300), {{{"TS- 510 0090 0300 00", 1}}, -250, 1}},
      {"angled, 76, d 120, two flues", Zuege(2), winkel(76, 120), {{{"TS- 510 0090 0120 00", 2}}, -250, 2}},
      {"angled, d 350: nothing", Zuege(1), winkel(80, 350), {{}}},
      {"angled, system 110: nothing", Zuege(1), winkel(110, 150), {{}}},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

}  // namespace
}  // namespace exttest
