// The swap of heat generators in a multiple occupancy: the list leaves out the current one and
// names the others by occupancy and position; an exchange moves the data but not the places, and
// takes the current heat generator's data from the page's working copy.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calc/heat_generator.h"
#include "pages/core/heat_generator_swap.h"
#include "tests/calc/calc_test_support.h"

namespace {

using namespace waerme;

class WaermeTausch : public ::testing::Test {
 protected:
  void SetUp() override {
    profil_ = std::make_unique<testsupport::ProfilScope>();
    Neu(1, 1, "Kesselwerk Ost", "KO 20", 20.0);
    Neu(1, 2, "Thermoflux", "TF Kompakt", 11.0);
    Neu(2, 1, "Brennwerk", "B-24", 24.0);
  }
  void Neu(int belegung, int position, const char* hersteller, const char* typ, double qn) {
    auto w = std::make_unique<CWaerme>();
    w->m_nBelegung = belegung;
    w->m_nPosition = position;
    w->m_Hersteller.m_strWert = hersteller;
    w->m_Typ.m_strWert = typ;
    w->m_QnVL.m_dWert = qn;
    zeiger_.push_back(w.get());
    alle_.push_back(std::move(w));
  }
  std::unique_ptr<testsupport::ProfilScope> profil_;
  std::vector<std::unique_ptr<CWaerme>> alle_;
  std::vector<CWaerme*> zeiger_;
};

TEST_F(WaermeTausch, ListShowsTheOthersByOccupancyAndPosition) {
  int position = -1;
  const std::vector<TauschZeile> zeilen = TauschListe(zeiger_, *alle_[0], position);
  EXPECT_EQ(position, 0);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0].text, "1.2\tThermoflux\tTF Kompakt\t11.0");
  EXPECT_EQ(zeilen[0].index, 1);
  EXPECT_EQ(zeilen[1].text, "2.1\tBrennwerk\tB-24\t24.0");
  EXPECT_EQ(zeilen[1].index, 2);

  // A heat generator at a place the document does not hold: every one is listed, no position.
  CWaerme fremd;
  fremd.m_nBelegung = 3;
  fremd.m_nPosition = 1;
  EXPECT_EQ(TauschListe(zeiger_, fremd, position).size(), 3u);
  EXPECT_EQ(position, -1);
}

TEST_F(WaermeTausch, ExchangeMovesDataButKeepsPlacesAndTakesThePagesEdits) {
  // The page's working copy of the first heat generator, with an edit not yet stored.
  CWaerme kopie;
  kopie = *alle_[0];
  kopie.m_Typ.m_strWert = "KO 20 neu";
  ASSERT_TRUE(Vertausche(zeiger_, 2, 0, kopie));
  // The chosen one holds the page's data (the edit included) at its own place.
  EXPECT_EQ(alle_[2]->m_Hersteller.m_strWert, "Kesselwerk Ost");
  EXPECT_EQ(alle_[2]->m_Typ.m_strWert, "KO 20 neu");
  EXPECT_EQ(alle_[2]->m_nBelegung, 2);
  EXPECT_EQ(alle_[2]->m_nPosition, 1);
  // The current place holds the chosen one's former data.
  EXPECT_EQ(alle_[0]->m_Hersteller.m_strWert, "Brennwerk");
  EXPECT_DOUBLE_EQ(alle_[0]->m_QnVL.m_dWert, 24.0);
  EXPECT_EQ(alle_[0]->m_nBelegung, 1);
  EXPECT_EQ(alle_[0]->m_nPosition, 1);
  // The one in between is untouched.
  EXPECT_EQ(alle_[1]->m_Typ.m_strWert, "TF Kompakt");
}

TEST_F(WaermeTausch, ExchangeRefusedWithoutAPlace) {
  CWaerme kopie;
  kopie = *alle_[0];
  struct Fall {
    int gewaehlt, position;
  };
  for (const Fall& f : {Fall{2, -1}, Fall{-1, 0}, Fall{3, 0}, Fall{0, 0}}) {
    EXPECT_FALSE(Vertausche(zeiger_, f.gewaehlt, f.position, kopie)) << f.gewaehlt << " " << f.position;
    EXPECT_EQ(alle_[0]->m_Hersteller.m_strWert, "Kesselwerk Ost");
    EXPECT_EQ(alle_[2]->m_Hersteller.m_strWert, "Brennwerk");
  }
}

TEST_F(WaermeTausch, TakeOverKeepsThePlace) {
  CWaerme ziel;
  ziel = *alle_[0];
  UebernehmeDaten(ziel, *alle_[2]);
  EXPECT_EQ(ziel.m_Hersteller.m_strWert, "Brennwerk");
  EXPECT_EQ(ziel.m_nBelegung, 1);
  EXPECT_EQ(ziel.m_nPosition, 1);
}

}  // namespace
