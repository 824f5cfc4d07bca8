// The rooms of a multiple occupancy: rows over groups, a row's change of kind, and the take-over
// that gives every room of a group its row's values.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "pages/core/room_rules_mf.h"

namespace {

std::vector<std::unique_ptr<CAufRaum_MF>> Raeume(const std::vector<int>& gruppen) {
  std::vector<std::unique_ptr<CAufRaum_MF>> r;
  for (int g : gruppen) {
    r.push_back(std::make_unique<CAufRaum_MF>());
    r.back()->m_nRaumGruppe = g;
    r.back()->m_RaumArt.m_nWert = 0;
    r.back()->m_Exponent.m_dWert = 2.0;
    r.back()->m_Foerderdruck.m_dWert = 3.0;
    r.back()->m_Foerderdruck.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
  return r;
}

std::vector<const CAufRaum_MF*> Zeiger(const std::vector<std::unique_ptr<CAufRaum_MF>>& r) {
  std::vector<const CAufRaum_MF*> z;
  for (const auto& x : r) z.push_back(x.get());
  return z;
}

}  // namespace

TEST(RaeumeMF, RowsOverGroups) {
  struct Fall {
    std::vector<int> gruppen;
    std::vector<std::string> nummern;
    std::vector<int> erste, anzahl;
  } faelle[] = {
      {{1, 1, 2}, {"1", "2"}, {0, 2}, {2, 1}},
      {{0, 0, 0}, {"1", "2", "3"}, {0, 1, 2}, {1, 1, 1}},
      {{3, 3, 3, 3}, {"3"}, {0}, {4}},
      {{}, {}, {}, {}},
  };
  for (const Fall& f : faelle) {
    const auto raeume = Raeume(f.gruppen);
    const auto reihen = pages::RaumReihenMF(Zeiger(raeume));
    ASSERT_EQ(reihen.size(), f.nummern.size());
    for (std::size_t i = 0; i < reihen.size(); ++i) {
      EXPECT_EQ(reihen[i].nummer, f.nummern[i]);
      EXPECT_EQ(reihen[i].erster, f.erste[i]);
      EXPECT_EQ(reihen[i].anzahl, f.anzahl[i]);
    }
  }
}

// A proposed pressure follows the kind, an entered one stays; the exponent always follows.
TEST(RaeumeMF, KindChangeWithProposedAndEnteredPressure) {
  auto r = Raeume({1});
  pages::WechsleRaumArt(*r[0], 1);
  EXPECT_EQ(r[0]->m_RaumArt.m_nWert, 1);
  EXPECT_DOUBLE_EQ(r[0]->m_Exponent.m_dWert, 1.5);
  EXPECT_DOUBLE_EQ(r[0]->m_Foerderdruck.m_dWert, 4.0);
  r[0]->m_Foerderdruck.m_dWert = 7.5;
  r[0]->m_Foerderdruck.m_nStatus = CWerte::STATUS_BENUTZER;
  pages::WechsleRaumArt(*r[0], 0);
  EXPECT_DOUBLE_EQ(r[0]->m_Exponent.m_dWert, 2.0);
  EXPECT_DOUBLE_EQ(r[0]->m_Foerderdruck.m_dWert, 7.5);
}

// The row of a group edits its first room; at take-over every room of the group gets the row's
// kind, exponent and pressure, so that whichever room the calculation reads holds what the page
// showed. An unchanged take-over reports no change.
TEST(RaeumeMF, TakeOverGivesEveryRoomOfAGroupItsRow) {
  auto dokument = Raeume({1, 1, 2});
  std::vector<CAufRaum_MF*> originale;
  for (auto& r : dokument) originale.push_back(r.get());
  auto kopien = Raeume({1, 1, 2});
  EXPECT_FALSE(pages::UebernimmRaeumeMF(originale, kopien));
  pages::WechsleRaumArt(*kopien[0], 1);
  kopien[0]->m_Foerderdruck.m_dWert = 6.0;
  kopien[0]->m_Foerderdruck.m_nStatus = CWerte::STATUS_BENUTZER;
  EXPECT_TRUE(pages::UebernimmRaeumeMF(originale, kopien));
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(dokument[static_cast<std::size_t>(i)]->m_RaumArt.m_nWert, 1);
    EXPECT_DOUBLE_EQ(dokument[static_cast<std::size_t>(i)]->m_Exponent.m_dWert, 1.5);
    EXPECT_DOUBLE_EQ(dokument[static_cast<std::size_t>(i)]->m_Foerderdruck.m_dWert, 6.0);
    EXPECT_EQ(dokument[static_cast<std::size_t>(i)]->m_Foerderdruck.m_nStatus, CWerte::STATUS_BENUTZER);
  }
  EXPECT_EQ(dokument[2]->m_RaumArt.m_nWert, 0);
  EXPECT_DOUBLE_EQ(dokument[2]->m_Foerderdruck.m_dWert, 3.0);
  // A list that no longer matches the document's rooms changes nothing.
  kopien.pop_back();
  EXPECT_FALSE(pages::UebernimmRaeumeMF(originale, kopien));
}
