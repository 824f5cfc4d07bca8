// The gas supplier of the report's letterhead: name and logo of the site's place from the place
// table, found by the document's place key.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "exchange/report_variables.h"
#include "foundation/database.h"
#include "foundation/helpers.h"
#include "foundation/tab_office.h"
#include "platform/dbase/dbase.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tests/exchange/exchange_test_support.h"

namespace {

namespace fs = std::filesystem;

// Collects the variables a definition pass declares.
class Variablen : public CDruckKontext {
 public:
  void DefiniereVariable(const std::string& name, const std::string& inhalt, Art) override { werte[name] = inhalt; }
  void DefiniereFeld(const std::string&, const std::string&, Art) override {}
  std::map<std::string, std::string> werte;
};

// The sample place table of the build in a data folder of the test's own, with a logo folder.
class Gaslieferant : public exchange_support::Umgebung {
 protected:
  void SetUp() override {
    Umgebung::SetUp();
    daten_ = Pfad("daten");
    fs::create_directories(daten_ + "/jpg");
    fs::copy_file(std::string(QK_BINARY_DIR) + "/prog/daten/PLZORT.DBF", daten_ + "/PLZORT.DBF");
    plat::WriteProfileString("Datenbank", "Pfad", daten_.c_str());
    ResetDataPathCache();
    tabelle_ = std::make_unique<CTabPlzOrt>(ctx_, daten_ + "/PLZORT");
    alt_ = std::exchange(theDatenbank.m_pPlzOrt, tabelle_.get());
  }
  void TearDown() override {
    theDatenbank.m_pPlzOrt = alt_;
    tabelle_.reset();
    ResetDataPathCache();
    Umgebung::TearDown();
  }
  std::string daten_;
  plat::dbase::Context ctx_;
  std::unique_ptr<CTabPlzOrt> tabelle_;
  CTabPlzOrt* alt_ = nullptr;
};

TEST_F(Gaslieferant, NameAndLogoOfTheSitesPlace) {
  ASSERT_TRUE(tabelle_->IsOpen());
  // Place 1 of the sample table (Dresden): its supplier and logo name.
  std::string jpg, name;
  tabelle_->GetByKey(1, jpg, name);
  ASSERT_FALSE(name.empty());
  ASSERT_FALSE(jpg.empty());
  exchange_support::SchreibeDatei(daten_ + "/jpg/" + jpg, "logo");  // found whatever the letter case

  auto doc = exchange_support::NeuesDokument();
  doc->m_nBildNr = 1;
  const CGasLieferant g = GasLieferant(*doc);
  EXPECT_EQ(g.name, plat::TrimRight(name));
  EXPECT_TRUE(fs::equivalent(g.logo, daten_ + "/jpg/" + jpg)) << g.logo;
  Variablen v;
  DefiniereKopfVariablen(v, *doc);
  EXPECT_EQ(v.werte["GasLieferant"], plat::TrimRight(name));

  // Without its file the logo is left out; the name stays.
  fs::remove(daten_ + "/jpg/" + jpg);
  EXPECT_TRUE(GasLieferant(*doc).logo.empty());
  EXPECT_EQ(GasLieferant(*doc).name, plat::TrimRight(name));

  // No place key, a key the table does not hold, or no open table: nothing.
  for (int key : {0, 99999}) {
    doc->m_nBildNr = key;
    EXPECT_TRUE(GasLieferant(*doc).name.empty()) << key;
    EXPECT_TRUE(GasLieferant(*doc).logo.empty()) << key;
  }
  doc->m_nBildNr = 1;
  theDatenbank.m_pPlzOrt = nullptr;
  EXPECT_TRUE(GasLieferant(*doc).name.empty());
  Variablen leer;
  DefiniereKopfVariablen(leer, *doc);
  EXPECT_EQ(leer.werte.count("GasLieferant"), 1u);
  EXPECT_EQ(leer.werte["GasLieferant"], "");
}

}  // namespace
