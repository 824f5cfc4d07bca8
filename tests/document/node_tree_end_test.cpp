// Appending through the end of the schematic's node tree: the same tree as the walk from the
// root, for junction nodes, nested branches and source nodes, and a long tree in its order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/structure_building.h"

namespace {

// The node kind of a plan letter: S section, R connecting piece, J junction, W heat generator,
// N secondary-air device, A exhaust-air opening.
int Art(char c) {
  switch (c) {
    case 'S': return CNavigate::NAV_SCHORN_NEU;
    case 'R': return CNavigate::NAV_ROHR_NEU;
    case 'J': return CNavigate::NAV_ABZWEIGE;
    case 'W': return CNavigate::NAV_WRZ_NEU;
    case 'N': return CNavigate::NAV_NEB_NEU;
    case 'A': return CNavigate::NAV_ABGAS_ABL;
    default: ADD_FAILURE() << "unknown plan letter " << c; return CNavigate::NAV_KOPF_NEU;
  }
}

// The tree written out: each node's kind and number, a junction's branch in brackets with its flag.
std::string Schreibe(const CNavigate* k) {
  std::string s;
  for (; k != nullptr; k = k->m_pNaechster.get()) {
    s += std::to_string(k->m_nArt) + ":" + std::to_string(k->m_nNummer) + " ";
    if (k->m_nArt == CNavigate::NAV_ABZWEIGE)
      s += std::string(k->m_bZweigZu ? "[zu " : "[offen ") + Schreibe(k->m_pZweig.get()) + "] ";
  }
  return s;
}

class KnotenEnde : public ::testing::TestWithParam<const char*> {};

TEST_P(KnotenEnde, BuildsTheSameTreeAsTheWalkFromTheRoot) {
  const std::string plan = GetParam();
  std::unique_ptr<CNavigate> gelaufen = std::make_unique<CNavigate>(CNavigate::NAV_KOPF_NEU);
  std::unique_ptr<CNavigate> gemerkt = std::make_unique<CNavigate>(CNavigate::NAV_KOPF_NEU);
  CNavigateEnde ende(gemerkt);
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const int nummer = static_cast<int>(i) + 1;
    CNavigate::AppendNode(gelaufen, std::make_unique<CNavigate>(Art(plan[i]), nummer));
    ende.AppendNode(std::make_unique<CNavigate>(Art(plan[i]), nummer));
    ASSERT_EQ(Schreibe(gelaufen.get()), Schreibe(gemerkt.get())) << "plan " << plan << " after " << nummer;
  }
  CNavigate::DeleteTree(gelaufen);
  CNavigate::DeleteTree(gemerkt);
}

INSTANTIATE_TEST_SUITE_P(Plaene, KnotenEnde,
                         ::testing::Values("SSSS", "SJRW", "SJRWSS", "SJRRWSJRWS", "SJSJRWRS", "SJNS", "SJAS", "JWW",
                                           "SJJRWS", "SRJNRJWRW"));

TEST(KnotenEndeLang, LongTreeKeepsItsOrder) {
  const int n = 20000;
  std::unique_ptr<CNavigate> wurzel = std::make_unique<CNavigate>(CNavigate::NAV_KOPF_NEU);
  CNavigateEnde ende(wurzel);
  for (int i = 1; i <= n; ++i) ende.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_SCHORN_NEU, i));
  ende.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_ABZWEIGE, n + 1));
  ende.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_WRZ_NEU, n + 2));
  ende.AppendNode(std::make_unique<CNavigate>(CNavigate::NAV_ROHR_NEU, n + 3));

  std::vector<int> nummern;
  wurzel->FuerAlle([&](const CNavigate& k) { nummern.push_back(k.m_nNummer); });
  ASSERT_EQ(nummern.size(), static_cast<std::size_t>(n + 4));
  for (int i = 0; i <= n + 3; ++i) ASSERT_EQ(nummern[static_cast<std::size_t>(i)], i) << "at " << i;
  // The heat generator closed the junction's branch; the connecting piece follows the junction.
  const CNavigate* k = wurzel.get();
  while (k->m_nArt != CNavigate::NAV_ABZWEIGE) k = k->m_pNaechster.get();
  EXPECT_TRUE(k->m_bZweigZu);
  ASSERT_NE(k->m_pZweig, nullptr);
  EXPECT_EQ(k->m_pZweig->m_nNummer, n + 2);
  ASSERT_NE(k->m_pNaechster, nullptr);
  EXPECT_EQ(k->m_pNaechster->m_nNummer, n + 3);
  CNavigate::DeleteTree(wurzel);
}

}  // namespace
