// The layer record as the construction-type page takes a material over: the state words of λ and
// 1/Λ after the temperature of the material's first characteristic row, the rows kept at twenty,
// and what a copy carries.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "calc/wall_resistance.h"

namespace {

// A material source of one material whose rows are given by the test.
class EinMaterial {
 public:
  explicit EinMaterial(std::vector<std::array<double, 4>> zeilen) {
    CWdw::SetMaterialQuelle([zeilen](int matnr, CMaterialDaten& d) {
      if (matnr != 7) return false;
      d.bezeichnung = "Dämmplatte";
      d.kennwerte = zeilen;
      return true;
    });
  }
  ~EinMaterial() { CWdw::SetMaterialQuelle({}); }
  EinMaterial(const EinMaterial&) = delete;
  EinMaterial& operator=(const EinMaterial&) = delete;
};

TEST(Schicht, StateWordsFollowTheFirstRowsTemperature) {
  struct Fall {
    double temp;
    std::int16_t status;
  } faelle[] = {{0.0, CWerte::STATUS_VORSCHLAG}, {0.5, CWerte::STATUS_VORSCHLAG}, {20.0, CWerte::STATUS_BERECHNET}};
  for (const Fall& f : faelle) {
    EinMaterial quelle({{0.0, 0.0, 0.04, f.temp}});
    CWdw w;
    ASSERT_EQ(w.SetSchicht(1, 7, 0.05), 0) << f.temp;
    const SCHICHT& s = w.m_Schichten[1];
    EXPECT_EQ(s.m_Bezeichnung.m_strWert, "Dämmplatte");
    EXPECT_EQ(s.m_Wlz.m_nStatus, f.status) << f.temp;
    EXPECT_EQ(s.m_Wdw.m_nStatus, f.status) << f.temp;
    EXPECT_EQ(s.m_Dicke.m_nStatus, CWerte::STATUS_VORSCHLAG);
    EXPECT_EQ(s.m_bWlzGegeben, 1);
    EXPECT_EQ(s.m_bTabelle, 0) << "one row is no table";
  }
}

TEST(Schicht, RowsBeyondTheTwentiethAreDropped) {
  std::vector<std::array<double, 4>> zeilen;
  for (int i = 0; i < 25; ++i) zeilen.push_back({0.0, 0.0, 0.04 + 0.001 * i, 20.0 * i});
  EinMaterial quelle(zeilen);
  CWdw w;
  ASSERT_EQ(w.SetSchicht(2, 7, 0.05), 0);
  const SCHICHT& s = w.m_Schichten[2];
  EXPECT_EQ(s.m_bTabelle, 1);
  EXPECT_DOUBLE_EQ(s.m_Kennwerte[19][3], 380.0) << "the twentieth row is kept";
  EXPECT_DOUBLE_EQ(s.m_Kennwerte[0][2], 0.04);
}

TEST(Schicht, AnUnknownMaterialLeavesTheLayer) {
  EinMaterial quelle({{0.0, 0.0, 0.04, 0.0}});
  CWdw w;
  w.m_Schichten[1].m_Bezeichnung.m_strWert = "Eigene Dämmung";
  w.m_Schichten[1].m_Dicke.m_dWert = 0.03;
  EXPECT_NE(w.SetSchicht(1, 99, 0.05), 0);
  EXPECT_EQ(w.m_Schichten[1].m_Bezeichnung.m_strWert, "Eigene Dämmung");
  EXPECT_EQ(w.m_Schichten[1].m_Dicke.m_dWert, 0.03);
}

}  // namespace
