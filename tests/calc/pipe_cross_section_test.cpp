// Standard cross-sections: the INNENTAB lists and the lookups in a system's cross-section rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc/connecting_piece.h"
#include "calc/cross_sections.h"
#include "platform/profile/profile.h"

namespace {

// Points the program folder at the fixture folder for the life of the object.
class ProgrammOrdner {
 public:
  explicit ProgrammOrdner(const std::string& ordner) : alt_(plat::ProgramFolder()) { plat::SetProgramFolder(ordner); }
  ~ProgrammOrdner() {
    plat::SetProgramFolder(alt_);
    CRohr::LeseStandardInnenmasse();
  }

 private:
  std::string alt_;
};

TEST(Innentab, ReadsDecimalCommasPairsAndSortsThem) {
  ProgrammOrdner ordner(QK_TEST_DATA "/calc");
  std::vector<double> rund, quadrat;
  std::vector<std::pair<double, double>> paare;
  EXPECT_EQ(LeseInnentab("R", rund), 9);
  EXPECT_EQ(LeseInnentab("Q", quadrat), 3);
  EXPECT_EQ(LeseInnentab("O", paare), 4);
  ASSERT_EQ(rund.size(), 9u);
  EXPECT_DOUBLE_EQ(rund.front(), 0.08);
  EXPECT_DOUBLE_EQ(rund.back(), 0.3);
  EXPECT_TRUE(std::find(rund.begin(), rund.end(), 0.18) != rund.end());  // "0,18"
  EXPECT_EQ(quadrat, (std::vector<double>{0.12, 0.14, 0.2}));
  // Pairs are ordered by their text: 10.0 before 9.0.
  ASSERT_EQ(paare.size(), 4u);
  EXPECT_EQ(paare[0], std::make_pair(0.14, 0.2));
  EXPECT_EQ(paare[1], std::make_pair(0.2, 0.3));  // "0,2x0,3"
  EXPECT_EQ(paare[2], std::make_pair(10.0, 0.5));
  EXPECT_EQ(paare[3], std::make_pair(9.0, 0.5));
}

TEST(Innentab, MissingFileGivesEmptyLists) {
  ProgrammOrdner ordner(QK_TEST_DATA "/calc/gibt-es-nicht");
  std::vector<double> rund{1.0};
  EXPECT_EQ(LeseInnentab("R", rund), 0);
  EXPECT_TRUE(rund.empty());
}

TEST(Querschnitt, WithoutSystemRowsTheStandardListsAreUsed) {
  ProgrammOrdner ordner(QK_TEST_DATA "/calc");
  CRohr::LeseStandardInnenmasse();
  auto alt = SetQuerschnittTabelle(nullptr);
  CVerb v;
  double d = 0.14, b1 = 0, b2 = 0;
  v.SucheQuerschnitt(0, QFORM_RUND, &d, &b2, &b1, false);
  EXPECT_DOUBLE_EQ(d, 0.15);
  d = 0.14;
  v.SucheQuerschnitt(1, QFORM_RUND, &d, &b2, &b1, false);
  EXPECT_DOUBLE_EQ(d, 0.13);
  d = 0.5;
  v.SucheQuerschnitt(0, QFORM_RUND, &d, &b2, &b1, false);
  EXPECT_DOUBLE_EQ(d, 0.5);  // nothing above: unchanged
  b1 = 0.14;
  b2 = 0.2;
  v.SucheQuerschnitt(0, QFORM_RECHTECK, &d, &b2, &b1, false);
  EXPECT_DOUBLE_EQ(b1, 0.2);
  EXPECT_DOUBLE_EQ(b2, 0.3);
  // A section without a manufacturer system is always a valid cross-section.
  EXPECT_TRUE(v.IstGueltigerQuerschnitt());

  // The first estimate from the mass flow: A = 0.24·m^0.7, D = √(4A/π), then snapped to the list.
  double a = 0, u = 0;
  b1 = b2 = 0;
  v.SchaetzeQuerschnitt(QFORM_RUND, 0.01, d, b1, b2, a, u);
  EXPECT_DOUBLE_EQ(d, 0.113);  // D ≈ 0.110 m: the nearer of 0.100 and 0.113
  EXPECT_NEAR(a, 0.113 * 0.113 * PI_MODUL / 4, 1e-12);
  SetQuerschnittTabelle(alt);
}

// Rows of a manufacturer system: round pipes with a square shaft each.
std::shared_ptr<CQuerschnittListe> SystemZeilen() {
  auto t = std::make_shared<CQuerschnittListe>();
  const double weiten[] = {0.18, 0.10, 0.15, 0.12};  // stored unordered on purpose
  for (double w : weiten) {
    CQuerschnittZeile z;
    z.sysnr = 5;
    z.qform = QFORM_RUND;
    z.weite1 = w;
    z.wa = 0.002;
    z.qformS = QFORM_QUADRAT;
    z.w1s = w + 0.1;
    z.waS = 0.03;
    t->Add(z);
  }
  CQuerschnittZeile andere;
  andere.sysnr = 6;
  andere.weite1 = 0.13;
  t->Add(andere);
  return t;
}

TEST(Querschnitt, SystemRowsGiveNeighboursNominalWidthAndShaft) {
  auto alt = SetQuerschnittTabelle(SystemZeilen());
  CVerb v;
  v.m_nSystem = 5;
  v.m_nArt = 1;
  v.m_QForm.m_nWert = QFORM_RUND;
  v.m_Dh.m_dWert = 0.1204;  // the key is formatted with three decimals
  EXPECT_TRUE(v.IstGueltigerQuerschnitt());
  v.m_Dh.m_dWert = 0.13;
  EXPECT_FALSE(v.IstGueltigerQuerschnitt());

  EXPECT_DOUBLE_EQ(v.SucheNennweite(0.12), 0.12);
  EXPECT_DOUBLE_EQ(v.SucheNennweite(0.13), 0.12);
  double w1s = 0.0;
  EXPECT_DOUBLE_EQ(v.SucheNennweite(0.135, &w1s), 0.12);  // a tie goes down
  EXPECT_DOUBLE_EQ(w1s, 0.22);
  EXPECT_DOUBLE_EQ(v.SucheNennweite(0.5), 0.18);  // above all rows: the last

  double d = 0.12, b1 = 0, b2 = 0;
  v.SucheQuerschnitt(0, QFORM_RUND, &d, &b2, &b1, false);
  EXPECT_DOUBLE_EQ(d, 0.15);
  d = 0.12;
  v.SucheQuerschnitt(1, QFORM_RUND, &d, &b2, &b1, false);
  EXPECT_DOUBLE_EQ(d, 0.10);

  // The next standard cross-section comes with its shaft.
  v.m_Dh.m_dWert = 0.12;
  v.m_s1.m_nStatus = CWerte::STATUS_VORSCHLAG;
  v.m_MantelS.m_nStatus = CWerte::STATUS_VORSCHLAG;
  v.NaechsterQuerschnitt(0);
  EXPECT_DOUBLE_EQ(v.m_Dh.m_dWert, 0.15);
  EXPECT_EQ(v.m_MantelQForm.m_nWert, QFORM_QUADRAT);
  EXPECT_DOUBLE_EQ(v.m_MantelA1.m_dWert, 0.25);
  EXPECT_DOUBLE_EQ(v.m_s1.m_dWert, 0.002);
  EXPECT_DOUBLE_EQ(v.m_MantelS.m_dWert, 0.03);

  // Shaft for the inner pipe and inner pipe for the shaft.
  v.m_Dh.m_dWert = 0.18;
  ASSERT_TRUE(v.LeseMantelGeometrie());
  EXPECT_DOUBLE_EQ(v.m_MantelA1.m_dWert, 0.28);
  v.m_MantelA1.m_dWert = 0.20;
  ASSERT_TRUE(v.SucheInnenZuMantel());
  EXPECT_DOUBLE_EQ(v.m_Dh.m_dWert, 0.10);
  v.m_MantelA1.m_dWert = 0.21;
  EXPECT_FALSE(v.SucheInnenZuMantel());

  // Wall thicknesses from the row: (W1_S − WEITE1)/2 + WA_S to the outer layer of a shaft section.
  double aussen = 0, erste = 0;
  v.m_Dh.m_dWert = 0.15;
  v.UebernehmeSchichtdicken(aussen, erste);
  EXPECT_DOUBLE_EQ(erste, 0.002);
  EXPECT_DOUBLE_EQ(aussen, 0.08);
  SetQuerschnittTabelle(alt);
}

}  // namespace
