// Fuel table, fuel list and heat-generator database.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/database.h"
#include "foundation/fuel_list.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "platform/text/text.h"
#include "tab_test_support.h"

namespace {

namespace db = plat::dbase;
using qktest::TabTest;

std::vector<int> LoadedNumbers() {
  std::vector<int> numbers;
  for (int i = 0; i < BrennstoffListe.Anzahl(); ++i) numbers.push_back(BrennstoffListe.Get(i)->BRSTNR);
  return numbers;
}

class FuelTest : public TabTest {
 protected:
  void SetUp() override {
    TabTest::SetUp();
    brst_ = std::make_unique<CTabBrst>(ctx_, Sample("BRST"));
    ASSERT_TRUE(brst_->IsOpen());
  }
  void TearDown() override {
    BrennstoffListe.Clear();
    TabTest::TearDown();
  }
  std::unique_ptr<CTabBrst> brst_;
};

TEST_F(FuelTest, ListKindsSelectTheirFuelsAndNames) {
  EXPECT_EQ(brst_->LoadBrennstoffe(0), 0);
  EXPECT_EQ(LoadedNumbers(), (std::vector<int>{0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
  // The text import of appliance data addresses the general list by position: 2 liquefied gas,
  // 4 heating oil EL, 6..8 heavy oils, 9 wood, 11 pellets, 12 coke, 13 hard coal, 14 lignite.
  const std::pair<int, int> positions[] = {{0, 0},  {2, 4},  {3, 5},   {4, 6},   {6, 8},   {7, 9},
                                           {8, 10}, {9, 11}, {11, 13}, {12, 14}, {13, 15}, {14, 16}};
  for (auto [pos, nr] : positions) EXPECT_EQ(BrennstoffListe.Get(pos)->BRSTNR, nr) << pos;
  EXPECT_EQ(BrennstoffListe.Get(1)->ATMO, 1);
  EXPECT_EQ(BrennstoffListe.Get(0)->ATMO, 0);
  EXPECT_EQ(BrennstoffListe.Get(0)->RESID, 30600);

  EXPECT_EQ(CTabBrst::FindBrennstoff(6), 4);
  EXPECT_EQ(CTabBrst::FindBrennstoff(2), -1);  // town gas is not in the general list
  EXPECT_EQ(CTabBrst::FindBrennstoff(19), -1);

  brst_->LoadBrennstoffe(1);  // open fireplaces: their own names
  EXPECT_EQ(LoadedNumbers(), (std::vector<int>{1, 5, 11, 12, 16}));
  for (int i = 0; i < BrennstoffListe.Anzahl(); ++i)
    EXPECT_EQ(BrennstoffListe.Get(i)->RESID, 30620 + BrennstoffListe.Get(i)->BRSTNR);

  brst_->LoadBrennstoffe(3);
  EXPECT_EQ(BrennstoffListe.Anzahl(), 18);
  EXPECT_EQ(CTabBrst::FindBrennstoff(2), 2);

  brst_->LoadBrennstoffe(2);
  EXPECT_EQ(BrennstoffListe.Anzahl(), 16);
  for (int art : {4, -1}) {
    brst_->LoadBrennstoffe(art);
    EXPECT_EQ(BrennstoffListe.Anzahl(), 0) << art;
  }
}

// Reference: EN 13384-1:2015+A1:2019, Table B.1 (wood logs 30 % moisture, wood pellets); the table
// keeps them as published, to their decimals.
TEST_F(FuelTest, WoodRowsCarryThePublishedCoefficients) {
  brst_->LoadBrennstoffe(0);
  struct Row {
    int nr;
    double fm1, fm2, fc0, fc1, fc2, fc3, fw;
  } rows[] = {{11, 6.89, 0.076, 15.4, 0.016, -0.000011, 0.0111, 90},
              {13, 6.66, 0.060, 11.6, 0.015, -0.000012, 0.0091, 127}};
  for (const Row& r : rows) {
    const CBrennstoff* b = BrennstoffListe.Get(CTabBrst::FindBrennstoff(r.nr));
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->FM1, r.fm1);
    EXPECT_DOUBLE_EQ(b->FM2, r.fm2);
    EXPECT_DOUBLE_EQ(b->FC0, r.fc0);
    EXPECT_DOUBLE_EQ(b->FC1, r.fc1);
    EXPECT_DOUBLE_EQ(b->FC2, r.fc2);
    EXPECT_DOUBLE_EQ(b->FC3, r.fc3);
    EXPECT_DOUBLE_EQ(b->FW, r.fw);
    EXPECT_EQ(b->GRUPPE, 1);
  }
}

// Physical properties of every fuel's coefficients (no reference values: the derived rows are
// checked for the relations combustion implies).
TEST_F(FuelTest, EveryFuelHasPhysicallyConsistentCoefficients) {
  brst_->LoadBrennstoffe(3);
  for (int i = 0; i < BrennstoffListe.Anzahl(); ++i) {
    const CBrennstoff& b = *BrennstoffListe.Get(i);
    SCOPED_TRACE(b.BRSTNR);
    EXPECT_GT(b.CO2MAX, 10.0);
    EXPECT_LT(b.CO2MAX, 21.0);  // at most the air's oxygen turned into CO2
    EXPECT_GT(b.HU, 0.0);
    // condensing the water vapour lowers the gas constant (water is lighter than air)
    EXPECT_GT(b.FR_OK, b.FR_MK);
    // the flue-gas mass per kW falls as the CO2 content rises, and stays above the heat input's
    // stoichiometric air (about 0.3 g/s per kW for every fuel)
    const double m8 = b.FM1 / 8.0 + b.FM2, m12 = b.FM1 / std::min(12.0, b.CO2MAX) + b.FM2;  // [g/(kW s)]
    EXPECT_GT(m8, m12);
    EXPECT_GT(m12, 0.3);
    EXPECT_LT(m8, 1.2);
    // water content at 0.8 of CO2max: between the air's humidity and 25 %
    const double sigma = 0.8 * b.CO2MAX;
    const double h2o = 100.0 / (1.0 + b.FW / sigma) + 1.1;  // [%]
    EXPECT_GT(h2o, 1.1);
    EXPECT_LT(h2o, 25.0);
    // the specific heat of the flue gas stays near that of air: CO2 lowers it when cold (coke),
    // water vapour raises it
    for (double t : {0.0, 200.0, 400.0}) {
      const double cpAir = 1011 + 0.05 * t + 0.0003 * t * t;
      const double cp = (cpAir + (b.FC0 + b.FC1 * t + b.FC2 * t * t) * sigma) / (1 + b.FC3 * sigma);
      EXPECT_GT(cp, cpAir * 0.95) << t;
      EXPECT_LT(cp, cpAir * 1.15) << t;
    }
    EXPECT_GE(b.GRUPPE, 1);
    EXPECT_LE(b.GRUPPE, 4);
  }
}

TEST_F(FuelTest, InactiveFuelsAreSkippedAndAFullListIsNeverOverrun) {
  const std::string path = (dir_ / "BRST").string();
  {
    CTabBrst t(ctx_, path);  // creates an empty table
    ASSERT_TRUE(t.IsOpen());
    for (int nr = 0; nr < 33; ++nr) {
      ASSERT_EQ(t.AppendBlank(), db::kSuccess);
      t.m_BRSTNR.assignLong(nr);
      t.m_FLAG_A.assignLong(1);
      t.m_AKTIV.assignBool(nr != 5);
      t.m_FM1.assignDouble(1.0 + nr / 100.0);
    }
    ASSERT_EQ(t.Flush(), db::kSuccess);
  }
  CTabBrst t(ctx_, path);
  EXPECT_EQ(t.LoadBrennstoffe(0), 2);  // 32 active fuels, two beyond the 30 places
  EXPECT_EQ(BrennstoffListe.Anzahl(), CBrennstoffListe::MAX_EINTRAEGE);
  EXPECT_EQ(CTabBrst::FindBrennstoff(5), -1);
  EXPECT_EQ(CTabBrst::FindBrennstoff(30), 29);
  EXPECT_EQ(CTabBrst::FindBrennstoff(31), -1);
  EXPECT_DOUBLE_EQ(BrennstoffListe.Get(29)->FM1, 1.30);
}

class HeatGeneratorTest : public TabTest {
 protected:
  void TearDown() override {
    CTabWaerme::ResetNextId();
    BrennstoffListe.Clear();
    TabTest::TearDown();
  }
};

// Every sample appliance's mass flow follows EN 13384-1 from its heat input and CO2 content with
// the coefficients of its fuel (tolerance: the table's five decimals of kg/s).
TEST_F(HeatGeneratorTest, SampleAppliancesAreConsistentWithTheirFuels) {
  CTabBrst brst(ctx_, Sample("BRST"));
  brst.LoadBrennstoffe(3);
  CTabHerstell herstell(ctx_, Sample("HERSTELL"));
  CTabWaerme w(ctx_, Sample("WAERMEDB"));
  ASSERT_TRUE(w.IsOpen());
  int count = 0;
  for (int rc = w.Top(); rc == db::kSuccess; rc = w.Skip(1), ++count) {
    SCOPED_TRACE(w.m_TYP.Text());
    EXPECT_EQ(w.m_TYPSOUND.Text(), CDatenbank::NamePhoneticKey(w.m_TYP.Text()));
    const int index = CTabBrst::FindBrennstoff(w.m_BRST.Int());
    ASSERT_GE(index, 0);
    const CBrennstoff& b = *BrennstoffListe.Get(index);
    herstell.SetQuery("HERSTELLER==" + herstell.QueryText(w.m_HERSTELLER.Text()));
    ASSERT_EQ(herstell.RelTop(), db::kSuccess);
    EXPECT_EQ(herstell.m_VONWAS.Long(), 1);
    if (w.m_QF.Double() == 0.0) continue;                                            // open fireplace: from the opening
    const double m = (b.FM1 / w.m_CO2.Double() + b.FM2) * w.m_QF.Double() / 1000.0;  // [kg/s]
    EXPECT_NEAR(w.m_M.Double(), m, 1e-5);
    EXPECT_NEAR(w.m_QF.Double() * w.m_ETA.Double() / 100.0, w.m_QN.Double(), 0.01);
    EXPECT_LE(w.m_CO2.Double(), b.CO2MAX);
    if (w.m_TLFLAG.Long() == 1) {
      const double mTl = (b.FM1 / w.m_CO2_TL.Double() + b.FM2) * w.m_QF_TL.Double() / 1000.0;
      EXPECT_NEAR(w.m_M_TL.Double(), mTl, 1e-5);
      EXPECT_LT(w.m_QN_TL.Double(), w.m_QN.Double());
    }
    // overpressure appliances state what they deliver, the others what they need
    EXPECT_EQ(w.m_PWUFLAG.Long() == 1, w.m_PWU.Double() > 0.0);
  }
  EXPECT_GE(count, 30);
}

// The update conversion renumbers only the users' own appliances.
TEST_F(HeatGeneratorTest, UpdateConvertsTheFuelNumbersOfUserAppliances) {
  const std::string path = PathOf("WAERMEDB");
  std::filesystem::create_directories(FolderOf("WAERMEDB"));
  struct Rec {
    bool hand;
    int alt, expected;
  };
  std::vector<Rec> recs;
  for (int alt = 0; alt <= 14; ++alt) recs.push_back({true, alt, CTabWaerme::NeueBrennstoffNummer(alt)});
  recs.back().expected = 99;       // 14: no successor, BRST stays
  recs.push_back({true, -1, 99});  // -1: not converted
  recs.push_back({false, 2, 99});  // a database record: not converted
  {
    CTabWaerme w(ctx_, path);
    ASSERT_TRUE(w.IsOpen());
    for (const Rec& r : recs) {
      ASSERT_EQ(w.AppendBlank(), db::kSuccess);
      w.m_HAND.assignBool(r.hand);
      w.m_BRENNSTOFF.assignLong(r.alt);
      w.m_BRST.assignLong(99);
    }
    ASSERT_EQ(w.Flush(), db::kSuccess);
  }
  EXPECT_EQ(CTabWaerme::NeueBrennstoffNummer(2), 0);
  EXPECT_EQ(CTabWaerme::NeueBrennstoffNummer(4), 0);
  EXPECT_EQ(CTabWaerme::NeueBrennstoffNummer(6), 0);
  EXPECT_EQ(CTabWaerme::NeueBrennstoffNummer(0), 14);
  EXPECT_EQ(CTabWaerme::NeueBrennstoffNummer(13), 13);
  plat::WriteProfileString("Datenbank", "WDBNeu", "1");
  CTabWaerme w(ctx_, path);
  w.SelectTag({});
  int i = 0;
  for (int rc = w.Top(); rc == db::kSuccess; rc = w.Skip(1), ++i)
    EXPECT_EQ(w.m_BRST.Long(), recs[static_cast<std::size_t>(i)].expected) << "record " << i + 1;
  EXPECT_EQ(i, static_cast<int>(recs.size()));
}

// An older file without PST: the five columns bound only with it stay unbound even where the file
// has a field of their name; the newer columns from BRST on are bound.
TEST_F(HeatGeneratorTest, FileWithoutPstLeavesItsOlderColumnsUnbound) {
  std::vector<db::FieldDef> fields;
  for (const db::FieldDef& f : CTabWaerme::Layout().fields)
    if (f.name != "PST" && f.name != "QST") fields.push_back(f);
  const std::string path = (dir_ / "WAERMEDB").string();
  MakeTable(path, fields, {});
  CTabWaerme w(ctx_, path);
  ASSERT_TRUE(w.IsOpen());
  EXPECT_FALSE(w.m_DHA.IsBound());
  EXPECT_FALSE(w.m_KENNZEICH.IsBound());
  EXPECT_FALSE(w.m_ERFASSDAT.IsBound());
  EXPECT_FALSE(w.m_PST.IsBound());
  for (CTabColumn* c : {static_cast<CTabColumn*>(&w.m_BRST), static_cast<CTabColumn*>(&w.m_BETA),
                        static_cast<CTabColumn*>(&w.m_KONZ), static_cast<CTabColumn*>(&w.m_CENR),
                        static_cast<CTabColumn*>(&w.m_WRZNR), static_cast<CTabColumn*>(&w.m_PFMAX)})
    EXPECT_TRUE(c->IsBound()) << c->Name();
  EXPECT_TRUE(dbMessages_.empty());
}

TEST_F(HeatGeneratorTest, NextApplianceNumberCountsOnAcrossReopening) {
  CTabWaerme::ResetNextId();
  {
    CTabWaerme empty(ctx_, (dir_ / "LEER").string());
    ASSERT_TRUE(empty.IsOpen());
    EXPECT_EQ(empty.GetNextId(), 1);
    EXPECT_EQ(empty.GetNextId(), 2);
    EXPECT_EQ(empty.GetNextId(), 3);
  }
  CTabWaerme::ResetNextId();
  long largest = 0;
  {
    CTabWaerme w(ctx_, Sample("WAERMEDB"));
    for (int rc = w.Top(); rc == db::kSuccess; rc = w.Skip(1)) largest = std::max(largest, w.m_WRZNR.Long());
    // a deleted record keeps its number taken
    ASSERT_EQ(w.Go(3), db::kSuccess);
    w.m_WRZNR.assignLong(largest + 50);
    ASSERT_EQ(w.Data()->Delete(), db::kSuccess);
    ASSERT_EQ(w.Flush(), db::kSuccess);
    ASSERT_EQ(w.Go(7), db::kSuccess);
    EXPECT_EQ(w.GetNextId(), largest + 51);
    EXPECT_EQ(w.RecNo(), 7);  // the current record stays
  }
  CTabWaerme again(ctx_, PathOf("WAERMEDB"));
  EXPECT_EQ(again.GetNextId(), largest + 52);  // the program-wide number outlives the object

  CTabWaerme closed(ctx_, (dir_ / "nicht" / "da" / "WAERMEDB").string());
  EXPECT_FALSE(closed.IsOpen());
  EXPECT_EQ(closed.GetNextId(), 0);
}

}  // namespace
