// The type list's output column and the manufacturer information on fixture tables of the test's
// own: part load or not, an unreachable record, the address block with and without its optional
// lines, and the remark written back only into the record it was read from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "pages/core/heat_generator_type_info.h"
#include "platform/dbase/types.h"
#include "tests/calc/calc_test_support.h"

namespace {

namespace db = plat::dbase;
using namespace waerme;

// Arguments are full load, part load and the part-load flag. The flag alone decides on the range:
// with it off the 8.0 is ignored, and 24.05 is shown with one decimal as 24.1.
TEST(WaermeTypListe, OutputText) {
  EXPECT_EQ(LeistungsText(24.0, 8.0, true), "8.0 - 24.0 kW");
  EXPECT_EQ(LeistungsText(24.05, 8.0, false), "24.1 kW");
  EXPECT_EQ(LeistungsText(0.0, 0.0, false), "0.0 kW");
}

// The short manufacturer name heads the address only while the full name is empty; once that is
// set it takes its place. Empty fields leave no blank line or bare "Tel." label, and postcode and
// town share one line.
TEST(WaermeTypListe, AddressLines) {
  HerstellerAnschrift a;
  a.hersteller = "Kesselwerk Ost";
  a.plz = "12345";
  a.ort = "Musterstadt";
  EXPECT_EQ(AnschriftZeilen(a), (std::vector<std::string>{"Kesselwerk Ost", "12345 Musterstadt"}));
  a.name = "Kesselwerk Ost GmbH";
  a.strasse = "Am Ofen 3";
  a.tel = "0123 456";
  a.fax = "0123 457";
  a.email = "info@kesselwerk-ost.example";
  a.www = "www.kesselwerk-ost.example";
  EXPECT_EQ(
      AnschriftZeilen(a),
      (std::vector<std::string>{"Kesselwerk Ost GmbH", "Am Ofen 3", "12345 Musterstadt", "Tel. 0123 456",
                                "Fax 0123 457", "Email info@kesselwerk-ost.example", "www.kesselwerk-ost.example"}));
}

// Holds the table files' profile scope, the database context and the two tables; each test opens
// only the table it needs, so the other pointer stays null.
class WaermeTypTabellen : public ::testing::Test {
 protected:
  void SetUp() override {
    profil_ = std::make_unique<testsupport::ProfilScope>();
    ctx_.errOpen = ctx_.errOther = false;
    // Called on the class, not on a table, so what it resets is not tied to one fixture object;
    // each test starts from the same state.
    CTabWaerme::ResetNextId();
  }
  void TearDown() override {
    // The tables go first, since their file paths come from the profile scope, which is released
    // last.
    waerme_.reset();
    herstell_.reset();
    profil_.reset();
  }
  std::unique_ptr<testsupport::ProfilScope> profil_;
  db::Context ctx_;
  std::unique_ptr<CTabWaerme> waerme_;
  std::unique_ptr<CTabHerstell> herstell_;
};

TEST_F(WaermeTypTabellen, OutputOfARecord) {
  waerme_ = std::make_unique<CTabWaerme>(ctx_, profil_->Datei("WAERMEDB"));
  ASSERT_TRUE(waerme_->IsOpen());
  struct Satz {
    double qn, qnTl;
    int tl;
  };
  // Both records hold a part-load output, but only the first has its flag set. The second must
  // therefore show "11.0 kW" and not a range starting at 4.0.
  for (const Satz& s : {Satz{24.0, 8.0, 1}, Satz{11.0, 4.0, 0}}) {
    ASSERT_EQ(waerme_->AppendBlank(), db::kSuccess);
    waerme_->m_QN.assignDouble(s.qn);
    waerme_->m_QN_TL.assignDouble(s.qnTl);
    waerme_->m_TLFLAG.assignLong(s.tl);
    ASSERT_EQ(waerme_->Flush(), db::kSuccess);
  }
  // This overload takes a record number counted from 1 and reads the values from that record.
  // After two appends, 3 lies past the end and 0 before the first, and both give an empty text.
  EXPECT_EQ(LeistungsText(*waerme_, 1), "8.0 - 24.0 kW");
  EXPECT_EQ(LeistungsText(*waerme_, 2), "11.0 kW");
  EXPECT_EQ(LeistungsText(*waerme_, 3), "");
  EXPECT_EQ(LeistungsText(*waerme_, 0), "");
}

TEST_F(WaermeTypTabellen, RemarkReadAndWrittenBack) {
  herstell_ = std::make_unique<CTabHerstell>(ctx_, profil_->Datei("HERSTELL"));
  ASSERT_TRUE(herstell_->IsOpen());
  // Both records get the same remark, so a later change to one is visible against the other.
  for (const char* name : {"Kesselwerk Ost", "Thermoflux"}) {
    ASSERT_EQ(herstell_->AppendBlank(), db::kSuccess);
    herstell_->m_HERSTELLER.Assign(name);
    herstell_->m_PLZ.assignLong(12345);
    herstell_->m_ORT.Assign("Musterstadt");
    herstell_->m_INFO = std::string("Liefert nur über den Großhandel.");
    ASSERT_EQ(herstell_->Flush(), db::kSuccess);
  }
  std::vector<std::string> anschrift;
  std::string info;
  ASSERT_TRUE(LiesHerstellerInfo(*herstell_, 2, anschrift, info));
  EXPECT_EQ(anschrift, (std::vector<std::string>{"Thermoflux", "12345 Musterstadt"}));
  EXPECT_EQ(info, "Liefert nur über den Großhandel.");

  // Written to record 2 and then read back from both: 2 must show the new text and 1 the old one.
  ASSERT_TRUE(SchreibeHerstellerInfo(*herstell_, 2, "Neuer Ansprechpartner ab März."));
  ASSERT_TRUE(LiesHerstellerInfo(*herstell_, 2, anschrift, info));
  EXPECT_EQ(info, "Neuer Ansprechpartner ab März.");
  ASSERT_TRUE(LiesHerstellerInfo(*herstell_, 1, anschrift, info));
  EXPECT_EQ(info, "Liefert nur über den Großhandel.");

  // A record that cannot be reached shows nothing and takes nothing; the table stays as it was.
  EXPECT_FALSE(LiesHerstellerInfo(*herstell_, 9, anschrift, info));
  // The outputs still held record 1's data from the previous call; a failed read has to empty
  // them, or the caller would show another manufacturer's address.
  EXPECT_TRUE(anschrift.empty());
  EXPECT_TRUE(info.empty());
  EXPECT_FALSE(SchreibeHerstellerInfo(*herstell_, 9, "verloren"));
  // Reads record 1 again after both failed calls: the table can still be positioned, and
  // "verloren" has not landed in the record that was last read successfully.
  ASSERT_TRUE(LiesHerstellerInfo(*herstell_, 1, anschrift, info));
  EXPECT_EQ(info, "Liefert nur über den Großhandel.");
}

}  // namespace
