// Annular-gap geometry, the air-gap wall rule, zones, ambient temperature and the small shared
// operations of the pipe section.
#include <gtest/gtest.h>

#include <cmath>

#include "pipe_test_support.h"

namespace {

using pipetest::TestDokument;

// Gap width of a flue pipe in a shaft. `zwei` asks for two flue pipes in one shaft (a chimney
// section of an installation with a trouser piece in the chimney).
struct SpaltFall {
  const char* name;
  // Shape codes as the cases use them: 0 round, 1 square, 2 rectangular, 3 oval. Code 5 matches no
  // shaft shape and must give a width of 0.
  int form;
  double dh, b1, b2, s1;
  int formSchacht;
  double dia, w1, w2;
  bool zwei;
  double breite;  // expected [m], hand-computed
};

class RingspaltTest : public ::testing::TestWithParam<SpaltFall> {};

// A chimney section is used because only there does the value 2 of m_Hosenstueck put two pipes
// into the shaft. The tolerance absorbs rounding in the square root and the subtractions.
TEST_P(RingspaltTest, Width) {
  const SpaltFall& f = GetParam();
  CAufBauE aufbau;
  aufbau.m_Hosenstueck.m_nWert = f.zwei ? 2 : 0;
  aufbau.m_Komponente.m_nWert = 0;
  CSchorn s;
  s.m_pAufBau = &aufbau;
  s.m_QForm.m_nWert = f.form;
  s.m_Dh.m_dWert = f.dh;
  s.m_a.m_dWert = f.b1;
  s.m_b.m_dWert = f.b2;
  s.m_s1.m_dWert = f.s1;
  s.m_MantelQForm.m_nWert = f.formSchacht;
  s.m_MantelDh.m_dWert = f.dia;
  s.m_MantelA1.m_dWert = f.w1;
  s.m_MantelB.m_dWert = f.w2;
  EXPECT_NEAR(s.GetRingspaltBreite(), f.breite, 1e-12);
}

// The gap is half of what the shaft leaves beside pipe and wall: (0.5 − 0.2 − 2·0.01)/2 = 0.14 for
// round in round. A square pipe in a round shaft counts with its diagonal √0.02, an oval one with
// its longer axis, (0.25 − 0.15)/2 = 0.05. In a rectangular shaft the tightest direction decides:
// the 0.3 m side gives (0.3 − 0.22)/2 = 0.04 although the 0.4 m side has more room.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RingspaltTest,
    ::testing::Values(SpaltFall{"RoundPipeRoundShaft", 0, 0.2, 0, 0, 0.01, 0, 0.5, 0, 0, false, 0.14},
                      SpaltFall{"TwoRoundPipesRoundShaft", 0, 0.2, 0, 0, 0.01, 0, 0.5, 0, 0, true, 0.04},
                      SpaltFall{"SquarePipeRoundShaft", 1, 0.1, 0.1, 0, 0.0, 0, 0.2, 0, 0, false,
                                (0.2 - std::sqrt(0.02)) / 2},
                      SpaltFall{"OvalPipeRoundShaft", 3, 0, 0.1, 0.15, 0.0, 0, 0.25, 0, 0, false, 0.05},
                      SpaltFall{"RectPipeSquareShaft", 2, 0, 0.1, 0.2, 0.0, 1, 0, 0.3, 0, false, 0.05},
                      SpaltFall{"RoundPipeRectShaft", 0, 0.2, 0, 0, 0.01, 2, 0, 0.3, 0.4, false, 0.04},
                      // Two pipes of 0.2 m do not fit side by side into the 0.3 m side: the width is negative.
                      SpaltFall{"TwoRoundPipesRectShaft", 0, 0.2, 0, 0, 0.01, 2, 0, 0.3, 0.4, true, -0.06},
                      SpaltFall{"TwoRoundPipesOvalShaft", 0, 0.1, 0, 0, 0.005, 3, 0, 0.3, 0.4, true, 0.045},
                      SpaltFall{"RectInRect", 2, 0, 0.15, 0.1, 0.005, 2, 0, 0.4, 0.3, false, 0.095},
                      SpaltFall{"TwoRectInRect", 2, 0, 0.15, 0.1, 0.005, 2, 0, 0.4, 0.3, true, 0.045},
                      SpaltFall{"UnknownShaftShape", 0, 0.2, 0, 0, 0.01, 5, 0.5, 0.5, 0.5, false, 0.0}),
    [](const ::testing::TestParamInfo<SpaltFall>& p) { return std::string(p.param.name); });

// SetzeQuerschnitt reports a misfit by returning false and also leaves a hint in the section.
// GetGeometrieHinweis hands out that hint with the ID of the field to blame, and GetFieldText
// finds the same text by this ID; an unknown ID gives an empty string.
TEST(Ringspalt, ImpossibleFitIsRejectedWithItsHint) {
  CAufBauE aufbau;
  aufbau.m_Hosenstueck.m_nWert = 2;
  aufbau.m_Komponente.m_nWert = 0;
  CSchorn s;
  s.m_pAufBau = &aufbau;
  s.m_nArt = 1;
  s.m_s1.m_dWert = 0.01;
  // Two 0.2 m pipes in a 0.3 × 0.4 m shaft: the rectangle's multiplied side once let this pass.
  EXPECT_FALSE(s.SetzeQuerschnitt(0.2, 0, 0, QFORM_RUND, 0, 0.3, 0.4, QFORM_RECHTECK));
  std::string text;
  std::vector<int> ids;
  int flag = 0;
  s.GetGeometrieHinweis(text, &ids, flag);
  EXPECT_EQ(text, "Innenrohr paßt nicht in den Schacht !!\r\n");
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0], s.m_Dh.m_nID);
  EXPECT_EQ(s.GetFieldText(s.m_Dh.m_nID), text);
  EXPECT_EQ(s.GetFieldText(4711), "");

  // One pipe fits; the gap becomes the air layer of the wall only with a material source.
  aufbau.m_Hosenstueck.m_nWert = 0;
  // A fitting cross-section must also clear the hint left by the failed call. The ID list is
  // optional, so null may be passed for it.
  EXPECT_TRUE(s.SetzeQuerschnitt(0.2, 0, 0, QFORM_RUND, 0, 0.3, 0.4, QFORM_RECHTECK));
  s.GetGeometrieHinweis(text, nullptr, flag);
  EXPECT_TRUE(text.empty());
}

TEST(Ringspalt, GapBecomesTheStillAirLayer) {
  // The material source is shared by all sections, not held by s. It has to be in place before
  // SetzeQuerschnitt looks up the air layer, and is reset at the end so that later tests don't see
  // this lambda. Only number 40 is answered; for others the lookup reports failure.
  CWdw::SetMaterialQuelle([](int matnr, CMaterialDaten& d) {
    if (matnr != 40) return false;
    d.bezeichnung = "Luft";
    d.luft = true;
    d.kennwerte = {{0.0, 0.17, 0.0, 20.0}, {0.0, 0.16, 0.0, 100.0}};
    return true;
  });
  CSchorn s;
  s.m_nArt = 1;
  s.m_s1.m_dWert = 0.01;
  s.m_s2.m_dWert = 0.0;
  s.m_WdwArt.m_nWert = 1;
  // The gap is (0.3 − 0.2 − 2·0.01)/2 = 0.04 m and lands in the fourth layer. Together with the
  // pipe wall of 0.01 and m_s2 = 0 it makes up the 0.05 checked below.
  EXPECT_TRUE(s.SetzeQuerschnitt(0.2, 0, 0, QFORM_RUND, 0.3, 0, 0, QFORM_RUND));
  const SCHICHT& luft = s.m_Wandaufbau.m_Schichten[3];
  EXPECT_NEAR(luft.m_Dicke.m_dWert, 0.04, 1e-12);
  EXPECT_EQ(luft.m_bLuft, 1);
  EXPECT_EQ(luft.m_Bezeichnung.m_strWert, "Luft");
  // Without the wall-layer mode the wall thickness spans pipe and shell.
  EXPECT_NEAR(s.m_s.m_dWert, 0.05 + s.m_MantelS.m_dWert, 1e-12);
  CWdw::SetMaterialQuelle(nullptr);
}

// Inputs are the resistance of the fifth layer and the value of m_s2; wdw is the resistance
// expected for the whole wall.
struct LuftspaltFall {
  double r5, s2, wdw;
};
class LuftspaltTest : public ::testing::TestWithParam<LuftspaltFall> {};

TEST_P(LuftspaltTest, WallResistanceFromTheAirGap) {
  TestDokument doc;
  CSchorn s;
  s.m_nArt = 1;
  s.m_Wandaufbau.m_Schichten[4].m_Wdw.m_dWert = GetParam().r5;
  s.m_Wandaufbau.m_Schichten[1].m_Dicke.m_dWert = 0.02;
  s.m_s2.m_dWert = GetParam().s2;
  ASSERT_TRUE(s.SetzeWdwNachLuftspalt());
  EXPECT_DOUBLE_EQ(s.m_Wdw.m_dWert, GetParam().wdw);
  // The thickness follows the second layer, set to 0.02, and not m_s2, whatever m_s2 is in the
  // case.
  EXPECT_DOUBLE_EQ(s.m_s.m_dWert, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, LuftspaltTest,
                         ::testing::Values(LuftspaltFall{0.5, 0.0, 0.5}, LuftspaltFall{0.4, 0.05, 0.4},
                                           LuftspaltFall{0.3, 0.01, 0.3}, LuftspaltFall{0.13, 0.02, 0.4},
                                           LuftspaltFall{0.12, 0.02, 0.22}, LuftspaltFall{0.1, 0.01, 0.1},
                                           LuftspaltFall{0.1, 0.03, 0.4}));

// Three conditions each refuse the rule on their own. The previous one is put back before the next
// is tried, so every false has a single cause.
TEST(Luftspalt, AppliesOnlyToKindOneWithoutLayerMode) {
  TestDokument doc;
  CSchorn s;
  doc.Verbinde(s);
  s.m_nArt = 2;
  EXPECT_FALSE(s.SetzeWdwNachLuftspalt());
  s.m_nArt = 1;
  doc.wandschichten = 1;
  EXPECT_FALSE(s.SetzeWdwNachLuftspalt());
  doc.wandschichten = 0;
  s.m_Wandaufbau.m_Schichten[4].m_bWlzGegeben = 0;  // fifth layer given by its resistance
  EXPECT_FALSE(s.SetzeWdwNachLuftspalt());
}

// Lengths leave 10 − 4 − 7 = −1 and shares 100 − 40 − 70 = −10; both are clamped to 0 instead of
// being passed on to the heat calculation.
TEST(Zonen, RestZoneNeverNegative) {
  TestDokument doc;
  CSchorn s;
  doc.Verbinde(s);
  s.m_L.m_dWert = 10.0;
  s.m_LK.m_dWert = 4.0;
  s.m_LF.m_dWert = 7.0;
  s.m_fK.m_dWert = 40.0;
  s.m_fF.m_dWert = 70.0;
  s.BerechneRestzonen();
  EXPECT_EQ(s.m_LW.m_dWert, 0.0);
  EXPECT_EQ(s.m_fW.m_dWert, 0.0);
  EXPECT_EQ(s.m_L4.m_dWert, 0.0);

  // With an installation-room zone the rest goes there, and merges back when there is none.
  doc.aufstellraum = 1;
  s.m_LF.m_dWert = 2.0;
  s.m_fF.m_dWert = 20.0;
  s.m_LW.m_dWert = 1.0;
  s.m_fW.m_dWert = 10.0;
  // The fourth zone takes what the others leave: 10 − 4 − 2 − 1 = 3 m and 100 − 40 − 20 − 10 = 30
  // %. m_LW keeps its own value in this mode.
  s.BerechneRestzonen();
  EXPECT_DOUBLE_EQ(s.m_L4.m_dWert, 3.0);
  EXPECT_DOUBLE_EQ(s.m_f4.m_dWert, 30.0);
  doc.aufstellraum = 0;
  // Merging adds the fourth zone to m_LW and m_fW, 1 + 3 = 4 m and 10 + 30 = 40 %, and empties it
  // so that nothing counts twice.
  s.FasseZonenZusammen();
  EXPECT_DOUBLE_EQ(s.m_LW.m_dWert, 4.0);
  EXPECT_DOUBLE_EQ(s.m_fW.m_dWert, 40.0);
  EXPECT_EQ(s.m_L4.m_dWert, 0.0);
}

TEST(Zonen, ChangedShareOrLengthUpdatesItsPartner) {
  TestDokument doc;
  CSchorn s;
  s.m_L.m_dWert = 8.0;
  s.m_fF.m_dWert = 30.0;
  // The changed field is recognised by its address, so the section's own member must be passed. 30
  // % of 8 m gives 2.4 m, and the rest becomes 5.6 m.
  EXPECT_EQ(s.fnWechselEingabe(&s.m_fF), 1);
  EXPECT_DOUBLE_EQ(s.m_LF.m_dWert, 2.4);
  EXPECT_DOUBLE_EQ(s.m_LW.m_dWert, 5.6);
  s.m_LK.m_dWert = 2.0;
  // The other direction: 2 of 8 m are 25 %, which leaves 100 − 30 − 25 = 45 % for the rest.
  s.fnWechselEingabe(&s.m_LK);
  EXPECT_DOUBLE_EQ(s.m_fK.m_dWert, 25.0);
  EXPECT_DOUBLE_EQ(s.m_fW.m_dWert, 45.0);

  s.m_Wdw.m_dWert = 0.3;
  // A resistance typed in by hand also switches the way it is determined to 5 and marks the value
  // as the user's.
  s.fnWechselEingabe(&s.m_Wdw);
  EXPECT_EQ(s.m_WdwArt.m_nWert, 5);
  EXPECT_EQ(s.m_Wdw.m_nStatus, CWerte::STATUS_BENUTZER);
}

// Ambient temperature: zone mixture and the lower bounds by kind.
struct UmgebungFall {
  int art;
  double l, lk;
  double tu;
};
class UmgebungTest : public ::testing::TestWithParam<UmgebungFall> {};

TEST_P(UmgebungTest, LowerBoundByKind) {
  CAufBauE aufbau;
  for (CWDouble& t : aufbau.m_Grunddaten.m_Tub) t.m_dWert = 9.0;  // the rest of the section at 9 °C
  CSchorn s;
  s.m_pAufBau = &aufbau;
  s.m_nArt = GetParam().art;
  s.m_L.m_dWert = GetParam().l;
  s.m_LK.m_dWert = GetParam().lk;
  s.BerechneUmgebungsTemperatur();
  EXPECT_DOUBLE_EQ(s.m_Tu.m_dWert, GetParam().tu);
  EXPECT_DOUBLE_EQ(s.GetUmgebungsTemperatur(1), -1.0);
}

// Kind 2 is held at 15 while kind 3 with the same lengths stays at 9. Kind 0 depends on the share
// of m_LK: 2 of 10 m still gives 15, 3 of 10 m gives 9.
INSTANTIATE_TEST_SUITE_P(Arten, UmgebungTest,
                         ::testing::Values(UmgebungFall{2, 10.0, 4.0, 15.0}, UmgebungFall{3, 10.0, 4.0, 9.0},
                                           UmgebungFall{0, 10.0, 2.0, 15.0}, UmgebungFall{0, 10.0, 3.0, 9.0}));

TEST(RohrDaten, SumsAreasAndBranches) {
  CVerb v;
  v.m_L.m_dWert = 3.0;
  v.m_LS.m_dWert = 1.0;
  // The section's own 3 + 1 m count along with the added 2, making 6; a second call adds to the
  // sum and does not replace it.
  v.AddiereSumme(2.0);
  EXPECT_DOUBLE_EQ(v.GetSumme(), 6.0);
  v.AddiereSumme(2.0);
  EXPECT_DOUBLE_EQ(v.GetSumme(), 8.0);
  v.SetzeQuerschnitt(0.1, 0, 0, QFORM_RUND, 0, 0, 0, 0);
  // A negative argument stands for no following area, so the section's own area is taken.
  v.SetzeFolgeQuerschnitt(-1);
  EXPECT_DOUBLE_EQ(v.m_FolgeQuerschnitt.m_dWert, v.m_A.m_dWert);
  EXPECT_DOUBLE_EQ(v.GetVerbQuerschnitt(), v.m_A.m_dWert);
  EXPECT_EQ(v.HatAbzweig(), 0);
  v.m_Zeta.m_Eintrag[2].m_nTyp = CEinzelWiderstand::TYP_ABZWEIG;
  EXPECT_EQ(v.HatAbzweig(), 1);
  int art = 3;
  double w1 = 0.5, w2 = 0.7;
  v.m_Zeta.m_nAnschlussArt = 1;
  // The arguments work both ways: the neighbour's kind and values go into m_Zeta, and art comes
  // back holding the section's own kind 1.
  v.TauscheAnschluss(art, w1, w2);
  EXPECT_EQ(v.m_Zeta.m_nAnschlussNachbarArt, 3);
  EXPECT_EQ(v.m_Zeta.m_dAnschlussNachbar[1], 0.7);
  EXPECT_EQ(art, 1);
}

TEST(RohrDaten, RemovingAStateMovesTheLastIntoItsPlace) {
  CSchorn s;
  CGrunddaten gd;
  for (int i = 0; i < 3; ++i) {
    CRohr::NeuerZustand(s.m_Beharrung, &gd);
    CRohr::NeuerZustand(s.m_OhneBeharrung, &gd);
    // Offset by 10 so that a record taken from the wrong array would show up.
    s.GetRecord(true, i)->m_dMassenstrom = i;
    s.GetRecord(false, i)->m_dMassenstrom = 10 + i;
  }
  s.m_nAktZustand = 2;
  // Record 2 fills the hole, so the order becomes 2, 1 and other states may change their index.
  // Both arrays have to move alike, since one index addresses the pair, and the current index
  // drops from 2 to 1.
  EXPECT_EQ(s.EntferneZustand(0), 0);
  ASSERT_EQ(s.GetZustandsAnzahl(), 2);
  EXPECT_EQ(s.GetRecord(true, 0)->m_dMassenstrom, 2.0);
  EXPECT_EQ(s.GetRecord(true, 1)->m_dMassenstrom, 1.0);
  EXPECT_EQ(s.GetRecord(false, 0)->m_dMassenstrom, 12.0);
  EXPECT_EQ(s.m_nAktZustand, 1);
  s.EntferneZustand(5);  // beyond the current state: nothing
  EXPECT_EQ(s.GetZustandsAnzahl(), 2);
  s.EntferneLetztenZustand();
  EXPECT_EQ(s.GetZustandsAnzahl(), 1);
  EXPECT_EQ(s.m_nAktZustand, 0);
}

TEST(RohrDaten, StateIndicesGrowTheRecordArrays) {
  TestDokument doc;
  CWaerme w;
  CSchorn s;
  pipetest::Heizkessel(w, doc.aufbau);
  pipetest::Rund(s, doc.aufbau, 0.16, 6.0, 6.0, 0.12);
  // Index 1 comes twice on purpose: the second pass must reuse the record, so four passes leave
  // three records. The appliance runs first each time because its returned state is the section's
  // input.
  for (std::int16_t index : {-1, 1, 1, 2}) {
    const CAbgasZustand* g = w.Berechnen(nullptr, BZ_VOLLLAST, index, nullptr, 0);
    s.Berechnen(g, BZ_VOLLLAST, index, nullptr, 0);
  }
  EXPECT_EQ(s.GetZustandsAnzahl(), 3);
  EXPECT_EQ(s.m_OhneBeharrung.GetSize(), 3);
  EXPECT_EQ(s.m_nAktZustand, 2);
}

TEST(RohrDaten, NothingFlowingLeavesAnEmptyOutlet) {
  TestDokument doc;
  CWaerme w;
  CSchorn s;
  pipetest::Heizkessel(w, doc.aufbau);
  pipetest::Rund(s, doc.aufbau, 0.16, 6.0, 6.0, 0.12);
  // Copied by value, so that zeroing the mass flow does not alter the state held by the appliance.
  CAbgasZustand g = *w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  g.m_dMassenstrom = 0.0;
  const CAbgasZustand* aus = s.Berechnen(&g, BZ_VOLLLAST, -1, nullptr, 0);
  EXPECT_EQ(aus->m_dMassenstrom, 0.0);
  EXPECT_EQ(aus->Gas(1).m_dT, 0.0);
  EXPECT_EQ(s.GetRecord(true, 0)->m_TEintritt.m_dWert, 0.0);   // records untouched ...
  EXPECT_EQ(s.GetRecord(true, 0)->m_Luftzufuhr.m_dWert, 2.0);  // ... except the air-supply code

  // A closed damper of a heat generator that is off: the section is not calculated either.
  g = *w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  g.m_nAnschlussWerte[ANSCHLUSS_IN_BETRIEB] = 0;
  s.m_Zeta.m_KlappeArt.m_nWert = 2;
  // 1000 is the value from which a closed damper counts as tight and stops the calculation; at 999
  // the section is calculated and the damper enters as a plain resistance.
  s.m_Zeta.m_ZetaKlappeZu.m_dWert = 1000.0;
  EXPECT_EQ(s.Berechnen(&g, BZ_VOLLLAST, -1, nullptr, 0)->m_dMassenstrom, 0.0);
  s.m_Zeta.m_ZetaKlappeZu.m_dWert = 999.0;
  s.Berechnen(&g, BZ_VOLLLAST, -1, nullptr, 0);
  EXPECT_DOUBLE_EQ(s.m_SummeZeta.m_dWert, 999.0);  // no fittings: the closed damper alone

  // Pass-through of a branch whose heat generator is off: the incoming state with m = 0.
  s.m_Zeta.m_KlappeArt.m_nWert = 0;
  // The last argument 1 asks for the pass-through. Temperature is carried on unchanged, the area
  // becomes that of this section, and the mass flow is 0 in the record as well as in the outlet.
  const CAbgasZustand* durch = s.Berechnen(&g, BZ_VOLLLAST, -1, nullptr, 1);
  EXPECT_EQ(durch->m_dMassenstrom, 0.0);
  EXPECT_DOUBLE_EQ(durch->m_dQuerschnitt, s.m_A.m_dWert);
  EXPECT_DOUBLE_EQ(durch->Gas(1).m_dT, 120.0);
  EXPECT_EQ(s.GetRecord(true, 0)->m_dMassenstrom, 0.0);
}

// No profile value is written here, so this pins the built-in default and not a configured one.
TEST(RohrDaten, ConcentricSectionsAreNotStepwiseByDefault) {
  CSchorn s;
  s.m_nArt = 3;
  EXPECT_FALSE(s.PruefeGrenzWdw());  // [Global] "RingSpalt" defaults to 1
}

}  // namespace
