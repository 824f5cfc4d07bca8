// The product-system database without a widget: thermal-resistance and temperature classes, the
// classification split and built back, cross-section lines, the manufacturer of a typed name with
// its number, and the writes of cross-sections and of a deletion on fixture tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/tab_accessories.h"
#include "foundation/tab_product_systems.h"
#include "pages/core/product_system_rules.h"
#include "platform/dbase/table.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"
#include "tests/calc/calc_test_support.h"

namespace {

namespace db = plat::dbase;
using namespace schorndb;

TEST(ProductSystemRules, ThermalResistanceAndTemperatureClasses) {
  EXPECT_EQ(WdwKlasseAusWert(0.3), "R30");
  EXPECT_EQ(WdwGruppeAusWert(0.3), 2);  // II
  EXPECT_EQ(WdwKlasseAusWert(0.65), "R65");
  ASSERT_TRUE(WdwWertAusKlasse("R65").has_value());
  EXPECT_DOUBLE_EQ(*WdwWertAusKlasse("R65"), 0.65);
  EXPECT_EQ(WdwGruppeAusWert(*WdwWertAusKlasse("R65")), 0);  // I
  // A class needs its letter and both digits; anything else yields no value rather than a number.
  EXPECT_FALSE(WdwWertAusKlasse("R6").has_value());
  EXPECT_FALSE(WdwWertAusKlasse("X65").has_value());
  EXPECT_EQ(WdwGruppeAusWert(0.4), 1);
  EXPECT_EQ(WdwGruppeAusWert(0.12), 3);
  EXPECT_EQ(WdwGruppeAusWert(0.05), 4);
  EXPECT_DOUBLE_EQ(WdwWertAusGruppe(1), 0.4);
  EXPECT_DOUBLE_EQ(WdwWertAusGruppe(4), 0.0);
  EXPECT_EQ(TemperaturKlasse(400.0), "T400");
  // The temperature is cut, not rounded (80.7 would round to 81), and padded to three digits.
  EXPECT_EQ(TemperaturKlasse(80.7), "T080");
  // The fallback of -1 turns a missing value into a failed comparison instead of a read of an
  // empty optional.
  EXPECT_DOUBLE_EQ(TemperaturAusKlasse("T120").value_or(-1.0), 120.0);
  EXPECT_FALSE(TemperaturAusKlasse("-").has_value());
}

// A letter and its figure become separate parts, so "W2" gives "W" and "2", while "T200" and "R22"
// stay whole. A missing temperature becomes "-", even for an empty text, and the other missing
// parts stay empty.
TEST(ProductSystemRules, ClassificationSplitAndBuild) {
  struct Fall {
    std::string text;
    Klassifizierung teile;
    std::string zurueck;
  } faelle[] = {
      {"T200-P1-W2-O50-R22-L20", {"T200", "P1", "W", "2", "O", "50", "R22", "L20"}, "T200-P1-W2-O50-R22-L20"},
      {"T400-N1-D3-G50-R00-", {"T400", "N1", "D", "3", "G", "50", "R00", ""}, "T400-N1-D3-G50-R00-"},
      {"N1--D3", {"-", "N1", "D", "3", "", "", "", ""}, "N1--D3"},
      {"", {"-", "", "", "", "", "", "", ""}, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const Klassifizierung k = ZerlegeKlassifizierung(f.text);
    EXPECT_EQ(k, f.teile);
    // The original text goes in as well as the parts, and an incomplete classification must come
    // back exactly, with its double or trailing dash.
    EXPECT_EQ(BaueKlassifizierung(k, f.text), f.zurueck);
  }
}

TEST(ProductSystemRules, CrossSectionLines) {
  struct Fall {
    std::string zeile;
    Querschnitt q;
    // Form 0 prints one width and form 2 prints two. For the shaft, 1 prints one width, 2 prints
    // two, and -1 means there is no shaft part.
    int form, formSchacht;
    std::string text;
  } faelle[] = {
      {"0.150", {0.15, 0, 0, 0, 0, 0}, 0, -1, "0.150"},
      {"0,150 x 0,200 * 0,0050", {0.15, 0.2, 0.005, 0, 0, 0}, 2, -1, "0.150 x 0.200 * 0.0050"},
      // the shaft part without thicknesses takes those of layers 1 and 3
      {"0.150(0.250 x 0.250)", {0.15, 0, 0.02, 0.25, 0.25, 0.06}, 0, 2, "0.150 * 0.0200(0.250 x 0.250 * 0.0600)"},
      {"0.150 * 0.0010(0.250 * 0.0030)", {0.15, 0, 0.001, 0.25, 0, 0.003}, 0, 1, "0.150 * 0.0010(0.250 * 0.0030)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    // The two thicknesses are fallbacks for a line with a shaft part: "0.150" alone keeps wa at 0
    // despite the 0.02, and a written 0.0010 wins over it. Commas are read as decimal points.
    const Querschnitt q = LiesQuerschnitt(f.zeile, 0.02, 0.06);
    EXPECT_NEAR(q.weite1, f.q.weite1, 1e-12);
    EXPECT_NEAR(q.weite2, f.q.weite2, 1e-12);
    EXPECT_NEAR(q.wa, f.q.wa, 1e-12);
    EXPECT_NEAR(q.weite1S, f.q.weite1S, 1e-12);
    EXPECT_NEAR(q.weite2S, f.q.weite2S, 1e-12);
    EXPECT_NEAR(q.waS, f.q.waS, 1e-12);
    EXPECT_EQ(QuerschnittText(q, f.form, f.formSchacht), f.text);
  }
}

// The context is declared before the tables built on it, so it is destroyed after them.
class ProduktSysteme : public ::testing::Test {
 protected:
  void SetUp() override {
    profil_ = std::make_unique<testsupport::ProfilScope>();
    ctx_.errOpen = ctx_.errOther = false;
    herstell_ = std::make_unique<CTabHerstell>(ctx_, profil_->Datei("HERSTELL"));
    bauart_ = std::make_unique<CTabBauart>(ctx_, profil_->Datei("BAUART"));
    querschn_ = std::make_unique<CTabQuerschn>(ctx_, profil_->Datei("QUERSCHN"));
    ASSERT_TRUE(herstell_->IsOpen() && bauart_->IsOpen() && querschn_->IsOpen());
  }
  // The tables go before the profile that supplied their file paths.
  void TearDown() override {
    herstell_.reset();
    bauart_.reset();
    querschn_.reset();
    profil_.reset();
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void Firma(const char* name, int vonwas, long hnr) {
    ASSERT_EQ(herstell_->AppendBlank(), db::kSuccess);
    herstell_->m_HERSTELLER.Assign(name);
    herstell_->m_VONWAS.assignLong(vonwas);
    herstell_->m_HNR.assignLong(hnr);
    ASSERT_EQ(herstell_->Flush(), db::kSuccess);
  }
  // Cross-sections go in through the function under test, so its plain case (one width, no shaft,
  // zero thicknesses) runs in every test that sets up a system.
  void System(long sysnr, const std::vector<std::string>& zeilen) {
    ASSERT_EQ(bauart_->AppendBlank(), db::kSuccess);
    bauart_->m_SYSNR.assignLong(sysnr);
    ASSERT_EQ(bauart_->Flush(), db::kSuccess);
    ASSERT_TRUE(SchreibeQuerschnitte(*querschn_, sysnr, zeilen, 0, -1, 0.0, 0.0));
  }
  // Records marked as deleted stay in a dBASE table until it is packed, so they are skipped here.
  // The walk moves the table's current record.
  long Anzahl(CTabBase& t) {
    long n = 0;
    t.SelectTag("");
    for (int rc = t.Top(); rc == db::kSuccess && !t.Eof(); rc = t.Skip(1))
      if (!t.Data()->Deleted()) ++n;
    return n;
  }

  std::unique_ptr<testsupport::ProfilScope> profil_;
  db::Context ctx_;
  std::unique_ptr<CTabHerstell> herstell_;
  std::unique_ptr<CTabBauart> bauart_;
  std::unique_ptr<CTabQuerschn> querschn_;
};

TEST_F(ProduktSysteme, ATypedManufacturerResolvesByItsExactName) {
  Firma("Kaminwerk Nord", 2, 480);
  Firma("Kaminwerk Nordheim", 2, 505);
  Firma("Ofenwerk Lindau", 1, 506);  // a heat-generator manufacturer holds the next number
  // Starting from true shows that the call itself writes false for a known name.
  bool neu = true;
  EXPECT_EQ(ErmittleHersteller(*herstell_, "Kaminwerk Nordheim", &neu), 505);
  EXPECT_FALSE(neu);
  // a prefix of an entry is a manufacturer of its own, under a number no record uses
  EXPECT_EQ(ErmittleHersteller(*herstell_, "Kaminwerk Nor", &neu), 507);
  EXPECT_TRUE(neu);
  // The same number again, not 508, shows that the first call stored the record.
  EXPECT_EQ(ErmittleHersteller(*herstell_, "Kaminwerk Nor", &neu), 507);
  EXPECT_FALSE(neu);
  // a name with quotes of every kind goes in as a value
  EXPECT_EQ(ErmittleHersteller(*herstell_, "O'Neill \"Kamine\" [Süd]", &neu), 508);
  EXPECT_EQ(ErmittleHersteller(*herstell_, "O'Neill \"Kamine\" [Süd]", &neu), 508);
  EXPECT_FALSE(neu);
}

// One above the highest number would be 13 here, so 501 is the floor for new numbers.
TEST_F(ProduktSysteme, TheFirstNewManufacturerNumberIs501) {
  Firma("Kaminwerk Nord", 2, 12);
  EXPECT_EQ(NeueHerstellerNummer(*herstell_), 501);
}

TEST_F(ProduktSysteme, CrossSectionsAreReplacedAndDeletedWithTheSystem) {
  System(7, {"0.150", "0.200"});
  System(8, {"0.180"});
  // The forms apply to the whole system. The second line has one width but form 2, so it reads
  // back with 0.000 as its second; shaft form 1 drops the second shaft width. Its missing
  // thicknesses become 0.01 and 0.05.
  ASSERT_TRUE(
      SchreibeQuerschnitte(*querschn_, 7, {"0.150 x 0.200 * 0.0050", "0.130(0.250 x 0.250)"}, 2, 1, 0.01, 0.05));
  int form = -1, formSchacht = -1;
  EXPECT_EQ(QuerschnittZeilen(*querschn_, 7, &form, &formSchacht),
            (std::vector<std::string>{"0.150 x 0.200 * 0.0050", "0.130 x 0.000 * 0.0100(0.250 * 0.0500)"}));
  EXPECT_EQ(form, 2);
  EXPECT_EQ(formSchacht, 1);
  EXPECT_EQ(QuerschnittZeilen(*querschn_, 8), std::vector<std::string>{"0.180"});
  // Two new rows of system 7 and one of system 8; the replaced rows no longer count.
  EXPECT_EQ(Anzahl(*querschn_), 3);

  // the deletion asks first
  std::vector<std::string> fragen;
  // The 1 picks the first record of the system table, which is system 7. Refusing must leave both
  // systems in place.
  EXPECT_FALSE(LoescheSystem(*bauart_, *querschn_, 1, [&](const std::string& t, unsigned) {
    fragen.push_back(t);
    return false;
  }));
  ASSERT_EQ(fragen.size(), 1u);
  EXPECT_EQ(fragen[0], "Soll das System 7 mit allen Querschnitten gelöscht werden ?");
  EXPECT_EQ(Anzahl(*bauart_), 2);
  EXPECT_TRUE(LoescheSystem(*bauart_, *querschn_, 1, [](const std::string&, unsigned) { return true; }));
  EXPECT_EQ(Anzahl(*bauart_), 1);
  EXPECT_TRUE(QuerschnittZeilen(*querschn_, 7).empty());
  EXPECT_EQ(QuerschnittZeilen(*querschn_, 8), std::vector<std::string>{"0.180"});
}

TEST_F(ProduktSysteme, AFailedWriteKeepsTheOldCrossSections) {
  System(7, {"0.150", "0.200"});
  // Closing the table forces the write to fail.
  querschn_->Close();
  std::string fehler;
  EXPECT_FALSE(SchreibeQuerschnitte(*querschn_, 7, {"0.300"}, 0, -1, 0.0, 0.0, &fehler));
  EXPECT_FALSE(fehler.empty());
  // The check reads through a newly opened table, because the fixture's own one is closed.
  CTabQuerschn wieder(ctx_, profil_->Datei("QUERSCHN"));
  EXPECT_EQ(QuerschnittZeilen(wieder, 7), (std::vector<std::string>{"0.150", "0.200"}));
}

}  // namespace
