// Appending through the end of a module chain: the same chain as the walk from the root, for
// junctions, nested branches and source modules, and a long chain in its order.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "calc/heat_generator.h"
#include "calc/junction.h"
#include "calc/module.h"
#include "calc/secondary_air.h"

namespace {

// Modules made from a plan: S section, V connecting piece, J junction, W heat generator,
// N secondary-air device.
std::vector<std::unique_ptr<CModul>> Baue(const std::string& plan) {
  std::vector<std::unique_ptr<CModul>> module;
  for (char c : plan) {
    switch (c) {
      case 'S': module.push_back(std::make_unique<CSchorn>()); break;
      case 'V': module.push_back(std::make_unique<CVerb>()); break;
      case 'J': module.push_back(std::make_unique<CAbzweige>()); break;
      case 'W': module.push_back(std::make_unique<CWaerme>()); break;
      case 'N': module.push_back(std::make_unique<CNebenLuft>()); break;
      default: ADD_FAILURE() << "unknown plan letter " << c;
    }
  }
  return module;
}

// The links of every module as positions in the plan (-1 = none), and the junctions' flags.
std::vector<int> Verknuepfung(const std::vector<std::unique_ptr<CModul>>& module, const CModul* wurzel) {
  auto stelle = [&](const CModul* m) {
    for (std::size_t i = 0; i < module.size(); ++i)
      if (module[i].get() == m) return static_cast<int>(i);
    return m == nullptr ? -1 : -2;
  };
  std::vector<int> v{stelle(wurzel)};
  for (const auto& m : module) {
    v.push_back(stelle(m->m_pVorgaenger));
    v.push_back(stelle(m->m_pNebenEingang));
    v.push_back(m->m_nZweigZu);
  }
  return v;
}

struct Fall {
  const char* plan;
  int zweigZuNach;  // after this many appends the first junction's branch is closed from outside (-1: never)
};

class KettenEnde : public ::testing::TestWithParam<Fall> {};

TEST_P(KettenEnde, BuildsTheSameChainAsTheWalkFromTheRoot) {
  const Fall f = GetParam();
  const std::string plan = f.plan;
  auto gelaufen = Baue(plan);
  auto gemerkt = Baue(plan);
  CModul* wurzelGelaufen = nullptr;
  CModul* wurzelGemerkt = nullptr;
  CKettenEnde ende(wurzelGemerkt);
  auto schliesse = [&](std::vector<std::unique_ptr<CModul>>& module) {
    const auto j = plan.find('J');
    ASSERT_NE(j, std::string::npos);
    if (module[j]->m_pVorgaenger == nullptr)
      module[j]->SetzeZweig(nullptr);
    else
      module[j]->m_nZweigZu = 1;
  };
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (static_cast<int>(i) == f.zweigZuNach) {
      schliesse(gelaufen);
      schliesse(gemerkt);
    }
    CModul::HaengeAn(wurzelGelaufen, gelaufen[i].get());
    ende.HaengeAn(gemerkt[i].get());
    ASSERT_EQ(Verknuepfung(gelaufen, wurzelGelaufen), Verknuepfung(gemerkt, wurzelGemerkt))
        << "plan " << plan << " after " << (i + 1) << " appends";
  }
}

INSTANTIATE_TEST_SUITE_P(Plaene, KettenEnde,
                         ::testing::Values(Fall{"SSSS", -1}, Fall{"SJVW", -1}, Fall{"SJVWSS", -1},
                                           Fall{"SJVVWSJVWS", -1}, Fall{"SJSJVWVS", -1}, Fall{"SJVNS", -1},
                                           Fall{"JWW", -1}, Fall{"SJVSVS", 3}, Fall{"SJSS", 2}, Fall{"SJJVWS", -1}));

TEST(KettenEndeLang, LongChainKeepsItsOrderAndLinks) {
  const std::size_t n = 5000;
  std::vector<std::unique_ptr<CModul>> module;
  CModul* wurzel = nullptr;
  CKettenEnde ende(wurzel);
  for (std::size_t i = 0; i < n; ++i) {
    module.push_back(i % 2 == 0 ? std::unique_ptr<CModul>(std::make_unique<CSchorn>())
                                : std::unique_ptr<CModul>(std::make_unique<CVerb>()));
    ende.HaengeAn(module.back().get());
  }
  ASSERT_EQ(wurzel, module.front().get());
  for (std::size_t i = 0; i + 1 < n; ++i) {
    ASSERT_EQ(module[i]->m_pVorgaenger, module[i + 1].get()) << "at " << i;
    ASSERT_EQ(module[i]->m_pNebenEingang, nullptr) << "at " << i;
  }
  EXPECT_EQ(module.back()->m_pVorgaenger, nullptr);
  // A junction, its branch and the chain past it after the long run.
  auto abzweig = std::make_unique<CAbzweige>();
  auto verb = std::make_unique<CVerb>();
  auto waerme = std::make_unique<CWaerme>();
  auto weiter = std::make_unique<CSchorn>();
  ende.HaengeAn(abzweig.get());
  ende.HaengeAn(verb.get());
  ende.HaengeAn(waerme.get());
  ende.HaengeAn(weiter.get());
  EXPECT_EQ(module.back()->m_pVorgaenger, abzweig.get());
  EXPECT_EQ(abzweig->m_pVorgaenger, verb.get());
  EXPECT_EQ(verb->m_pVorgaenger, waerme.get());
  EXPECT_EQ(abzweig->m_nZweigZu, 1);
  EXPECT_EQ(abzweig->m_pNebenEingang, weiter.get());
}

}  // namespace

// A module appended where it already stands would close the chain into a loop that every later
// walk goes round forever: the append is refused and the chain stays as it was.
TEST(KettenEndeSchleife, ModuleAlreadyInTheChainIsRefused) {
  CSchorn oben, mitte;
  CVerb unten;
  CModul* wurzel = nullptr;
  CKettenEnde ende(wurzel);
  ende.HaengeAn(&oben);
  ende.HaengeAn(&mitte);
  ende.HaengeAn(&unten);
  EXPECT_THROW(CModul::HaengeAn(wurzel, &mitte), ModulketteFehler);
  EXPECT_EQ(wurzel, &oben);
  EXPECT_EQ(oben.m_pVorgaenger, &mitte);
  EXPECT_EQ(mitte.m_pVorgaenger, &unten);
  EXPECT_EQ(unten.m_pVorgaenger, nullptr);
}
