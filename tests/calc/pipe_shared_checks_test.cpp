// The runs chimney section and connecting piece share: the checks of the inner cross-section and
// the zones, and the take-over of the wall layers and the cross-section of an edited section.
// Both classes go through the same function, so each case is run on both.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "calc/pipe_limits.h"
#include "foundation/physical_constants.h"
#include "pipe_test_support.h"

namespace {

using pipetest::TestDokument;

std::unique_ptr<CRohr> Abschnitt(bool schorn) {
  if (schorn) return std::make_unique<CSchorn>();
  return std::make_unique<CVerb>();
}

TEST(RohrGemeinsam, InnerCrossSectionZonesAndRoughnessAreChecked) {
  for (bool schorn : {false, true}) {
    SCOPED_TRACE(schorn ? "chimney section" : "connecting piece");
    TestDokument doc;
    auto r = Abschnitt(schorn);
    pipetest::Rund(*r, doc.aufbau, 0.13, 3.0, 1.0, 0.05);
    std::string text;
    int f = 0;
    PruefeInnenquerschnittUndZonen(*r, text, nullptr, f);
    EXPECT_EQ(f, 0) << text;
    // A diameter beyond its limit fails; so do zone shares over 100 %.
    r->m_Dh.m_dWert = 1e6;
    PruefeInnenquerschnittUndZonen(*r, text, nullptr, f);
    EXPECT_EQ(f, 1);
    EXPECT_FALSE(text.empty());
    r->m_Dh.m_dWert = 0.13;
    r->m_fK.m_dWert = 70;
    r->m_fF.m_dWert = 70;
    text.clear();
    f = 0;
    PruefeInnenquerschnittUndZonen(*r, text, nullptr, f);
    EXPECT_EQ(f, 1);
    EXPECT_NE(text.find("Kaltbereich"), std::string::npos) << text;
  }
}

TEST(RohrGemeinsam, RectangleChecksBothSidesNotTheDiameter) {
  TestDokument doc;
  CVerb v;
  pipetest::Rund(v, doc.aufbau, 0.13, 3.0, 1.0, 0.05);
  v.m_QForm.m_nWert = QFORM_RECHTECK;
  v.m_Dh.m_dWert = 1e6;  // not looked at for a rectangle
  v.m_a.m_dWert = 0.2;
  v.m_b.m_dWert = 0.15;
  std::string text;
  int f = 0;
  PruefeInnenquerschnittUndZonen(v, text, nullptr, f);
  EXPECT_EQ(f, 0) << text;
  v.m_b.m_dWert = 1e6;
  PruefeInnenquerschnittUndZonen(v, text, nullptr, f);
  EXPECT_EQ(f, 1);
}

TEST(RohrGemeinsam, WallLayersAndCrossSectionOfAnEditedSection) {
  for (bool schorn : {false, true}) {
    SCOPED_TRACE(schorn ? "chimney section" : "connecting piece");
    TestDokument doc;
    auto r = Abschnitt(schorn);
    r->m_pAufBau = &doc.aufbau;
    auto& s = r->m_Wandaufbau.m_Schichten;
    s[0].m_Dicke.m_dWert = 0.001;
    s[1].m_Dicke.m_dWert = 0.02;
    s[2].m_Dicke.m_dWert = 0.01;
    s[4].m_Dicke.m_dWert = 0.0006;
    r->m_QForm.m_nWert = QFORM_RUND;
    r->m_Dh.m_dWert = 0.15;
    r->m_s1.m_dWert = r->m_s2.m_dWert = r->m_MantelS.m_dWert = -1.0;
    // A single-walled section keeps its layer values; the cross-section is computed all the same.
    r->m_nArt = 0;
    UebernehmeWandUndQuerschnitt(*r);
    EXPECT_EQ(r->m_s1.m_dWert, -1.0);
    EXPECT_NEAR(r->m_A.m_dWert, phys::kPi / 4 * 0.15 * 0.15, 1e-12);
    EXPECT_NEAR(r->m_U.m_dWert, phys::kPi * 0.15, 1e-12);
    // A double-walled one takes inner wall, gap (layers 2 and 3) and shell from its layers.
    r->m_nArt = 1;
    UebernehmeWandUndQuerschnitt(*r);
    EXPECT_DOUBLE_EQ(r->m_s1.m_dWert, 0.001);
    EXPECT_DOUBLE_EQ(r->m_s2.m_dWert, 0.03);
    EXPECT_DOUBLE_EQ(r->m_MantelS.m_dWert, 0.0006);
  }
}

}  // namespace
