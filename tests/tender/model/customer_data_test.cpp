// The recipient taken from the address table by customer number, and the reader of the
// discount hand-over file.
#include <filesystem>
#include <fstream>

#include "platform/profile/profile.h"
#include "tender/articledb/tender_database.h"
#include "tender/model/customer_discounts.h"
#include "tender_model_fixture.h"

namespace velktest {
namespace {

namespace fs = std::filesystem;

// Runs LoadKunde against a small address table and the discount reader against hand-written lines.
// SetUp fills the table in a folder of the test and hands db_ to the application by pointer, which
// is how the document reaches the rows. The discount tests don't use those rows: they parse a
// string directly, or a file that LoadRabatte picks up for the customer number in the project.
class CustomerData : public TenderModelTest {
 protected:
  void SetUp() override {
    TenderModelTest::SetUp();
    fs::create_directories(dir_ / "db");
    db_.SetOrdner((dir_ / "db").string());
    db_.SetMessageHook([](int, const std::string&) {});
    ASSERT_TRUE(db_.OpenAdresse(true));
    struct Adresse {
      const char *match, *name1, *ort, *email, *rabatt, *kundenNr;
    };
    // Numbers in the match field are right-aligned to ten characters. The third row begins with
    // the digits of the first, so a search by prefix could confuse 10017 with 100170.
    const Adresse adressen[] = {
        {"     10017", "Kessler Bau GmbH", "Gießen", "info@kessler.example", "12", ""},
        {"MUELLER", "Müller Haustechnik", "Marburg", "", "", "10022"},
        {"    100170", "Falsch Treffer", "Irgendwo", "", "", ""},
    };
    CTabVelkAdresse& t = *db_.m_pAdresse;
    for (const Adresse& a : adressen) {
      ASSERT_EQ(t.AppendBlank(), 0);
      t.m_MATCH.Assign(a.match);
      t.m_NAME1.Assign(a.name1);
      t.m_ORT.Assign(a.ort);
      t.m_EMAIL.Assign(a.email);
      t.m_DUMMY.Assign(a.rabatt);
      t.m_KUNDENNR.Assign(a.kundenNr);
      ASSERT_EQ(t.Flush(), 0);
    }
    db_.OpenAdresse(false);
    app_->m_pVelkDatenbank = &db_;
  }
  void TearDown() override {
    // db_ is a member and dies with the fixture, so the application must drop its pointer first.
    app_->m_pVelkDatenbank = nullptr;
    TenderModelTest::TearDown();
  }
  CVELKDatenbank db_;
};

TEST_F(CustomerData, RecipientByCustomerNumber) {
  struct Fall {
    const char* nummer;
    const char* name1;  // null: the project stays as it was
    const char* ort;
  };
  const Fall faelle[] = {
      {"10017", "Kessler Bau GmbH", "Gießen"},
      {"10022", "Müller Haustechnik", "Marburg"},  // found by the customer-number column
      {"1001", nullptr, nullptr},                  // a part of a number is no match
      {"99999", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nummer);
    // Set again for each case, so a name left by the case before can't pass for a hit or hide a
    // miss.
    doc_->Projekt.EName1.m_strWert = "vorher";
    doc_->Projekt.EOrt.m_strWert = "vorher";
    doc_->Projekt.ProjektNr.m_strWert = "P-1";
    doc_->LoadKunde(f.nummer);
    EXPECT_EQ(doc_->Projekt.EName1.m_strWert, f.name1 ? f.name1 : "vorher");
    EXPECT_EQ(doc_->Projekt.EOrt.m_strWert, f.ort ? f.ort : "vorher");
    EXPECT_EQ(doc_->Projekt.ProjektNr.m_strWert, "P-1");                      // other members untouched
    EXPECT_EQ(db_.m_pAdresse == nullptr || !db_.m_pAdresse->IsOpen(), true);  // closed again
  }
  doc_->LoadKunde("10017");
  EXPECT_EQ(doc_->Projekt.EEmail.m_strWert, "info@kessler.example");
  // This value comes from the row's m_DUMMY field.
  EXPECT_EQ(doc_->Projekt.ERabattgruppe.m_strWert, "12");
}

TEST_F(CustomerData, DiscountFileCombinesTheDiscountsOfAGroup) {
  // Fields are customer, group, two texts, then the discounts. The lines mix both line endings, a
  // blank line and a decimal comma.
  const std::string text =
      "10017;10;Rohre;Edelstahl;10;5\r\n"
      "\n"
      "10017;11;Boegen;;20,5;0;7\n"
      "10017;55;ohne Platz;;30\n"
      "10017;12;Platten;;;8\n"
      "20000;24;anderer Kunde;;50\n"
      "10017;27;nach dem Ende;;50\n";
  velk::CRabattGruppen r;
  velk::RabatteLesen(text, "10017", r);
  // Checked before the slots are read by index, since indexing a map adds a missing key with 0 and
  // would make group 12 look present.
  ASSERT_EQ(r.slot.size(), 3u);
  EXPECT_DOUBLE_EQ(r.slot[10], 14.5);  // 10 + 5 x (1 - 10 / 100)
  EXPECT_DOUBLE_EQ(r.slot[11], 20.5);  // reading stops at the 0
  EXPECT_DOUBLE_EQ(r.slot[12], 0.0);   // stops at the empty field
  EXPECT_EQ(r.slot.count(55), 0u);
  EXPECT_EQ(r.slot.count(27), 0u);  // after another customer's line nothing is read

  velk::CRabattGruppen bis500;
  velk::RabatteLesen("10017;13;a;b;10\n10017;501;a;b;10\n10017;90;a;b;10\n", "10017", bis500);
  EXPECT_DOUBLE_EQ(bis500.slot[11], 10.0);  // 13 shares the slot of 11
  EXPECT_EQ(bis500.slot.count(90), 0u);
}

TEST_F(CustomerData, DiscountFileComesFromThePrivateTemporaryFolder) {
  const std::string ordner = app_->GetTempPathA();
  ASSERT_FALSE(ordner.empty());
  const std::string datei = ordner + "RABATT.VELK";
  velk::CRabattGruppen r;
  doc_->Projekt.EKdNr.m_strWert = "10017";
  velk::LoadRabatte(*doc_, r);
  EXPECT_TRUE(r.slot.empty());  // no file: nothing
  // The unnamed stream closes at the end of this statement, so the line is on disk before
  // LoadRabatte reads it.
  std::ofstream(datei) << "10017;36;Dach;;12\n";
  velk::LoadRabatte(*doc_, r);
  EXPECT_DOUBLE_EQ(r.slot[36], 12.0);
  // A file left here would break the empty check above in a later run with the same folder.
  fs::remove(datei);
}

}  // namespace
}  // namespace velktest
