// A product record of the heat-generator table that names a fuel the fuel list does not hold:
// the heat generator takes the record's values but its fuel stays missing, its check fails with a
// message naming the fuel, and it is never calculated with a guessed fuel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc_test_support.h"
#include "foundation/fuel_list.h"
#include "foundation/tab_heat_generators.h"
#include "fuel_fixture.h"
#include "platform/dbase/types.h"

namespace {

class UnbekannterBrennstoffDb : public ::testing::Test {
 protected:
  void SetUp() override {
    profil_ = std::make_unique<testsupport::ProfilScope>();
    fixture::LadeBrennstoffe();
  }
  void TearDown() override {
    tabelle_.reset();
    BrennstoffListe.Clear();
    profil_.reset();
  }
  // One record of fuel number `brst`.
  CTabWaerme& Tabelle(int brst) {
    tabelle_.reset();
    tabelle_ = std::make_unique<CTabWaerme>(ctx_, profil_->Datei("WAERMEDB" + std::to_string(brst)));
    EXPECT_TRUE(tabelle_->IsOpen());
    EXPECT_EQ(tabelle_->AppendBlank(), plat::dbase::kSuccess);
    tabelle_->m_HERSTELLER.Assign("Fornax");
    tabelle_->m_TYP.Assign("K 12");
    tabelle_->m_BRST.assignLong(brst);
    tabelle_->m_QN.assignDouble(12.0);
    tabelle_->m_M.assignDouble(0.0065);
    tabelle_->m_M_F.assignLong(2);
    tabelle_->m_TW.assignDouble(150.0);
    tabelle_->m_CO2.assignDouble(9.0);
    EXPECT_EQ(tabelle_->Flush(), plat::dbase::kSuccess);
    EXPECT_EQ(tabelle_->Top(), plat::dbase::kSuccess);
    return *tabelle_;
  }
  std::unique_ptr<testsupport::ProfilScope> profil_;
  plat::dbase::Context ctx_;
  std::unique_ptr<CTabWaerme> tabelle_;
  CAufBauE aufbau_;
};

TEST_F(UnbekannterBrennstoffDb, RecordWithAFuelTheListLacksLeavesTheInputIncomplete) {
  struct Fall {
    int brst;
    bool bekannt;
  } faelle[] = {{fixture::kHeizoelNr, true}, {99, false}, {2, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "fuel number " << f.brst);
    ASSERT_EQ(BrennstoffListe.Find(f.brst) >= 0, f.bekannt);
    CWaerme w(&aufbau_);
    w.m_Brennstoff.m_nWert = static_cast<std::int16_t>(fixture::kErdgas);
    w.LeseDatensatz(Tabelle(f.brst));
    EXPECT_EQ(w.m_MVL.m_dWert, 0.0065);  // the record's values are taken all the same
    std::string text;
    const int fehler = w.fnPlausi(&text, nullptr);
    if (f.bekannt) {
      EXPECT_EQ(BrennstoffListe.Get(w.m_Brennstoff.m_nWert)->BRSTNR, f.brst);
      EXPECT_EQ(text.find("Brennstoff"), std::string::npos) << text;
      continue;
    }
    EXPECT_EQ(w.m_Brennstoff.m_nWert, -1);
    EXPECT_EQ(w.m_nFehlenderBrennstoff, f.brst);
    EXPECT_NE(fehler, 0);
    EXPECT_NE(text.find("Brennstoff " + std::to_string(f.brst) + " "), std::string::npos) << text;
    // Choosing a fuel of the list completes the input again.
    w.SetzeBrennstoffNummer(fixture::kErdgasNr);
    EXPECT_EQ(w.m_Brennstoff.m_nWert, fixture::kErdgas);
    EXPECT_TRUE(w.m_strFehlenderBrennstoff.empty());
  }
}

}  // namespace
