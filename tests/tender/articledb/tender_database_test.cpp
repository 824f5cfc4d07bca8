// The tender database context: the address table upgraded to the tender layout, phonetic keys
// after the index was built anew, places by exact postcode and stored remarks.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "articledb_test_support.h"
#include "foundation/database.h"
#include "tender/articledb/tender_database.h"

namespace qktest {
namespace {

namespace db = plat::dbase;

class TenderDatabase : public ArticleDbTest {
 protected:
  void SetUp() override {
    ArticleDbTest::SetUp();
    velk_.SetOrdner(folder_);
    velk_.SetMessageHook([this](int, const std::string& m) { dbMessages_.push_back(m); });
  }

  CVELKDatenbank velk_;
};

TEST_F(TenderDatabase, AddressTableOfTheOldLayoutIsUpgradedAtStart) {
  // The calculation program's layout: no KUNDENNR.
  std::vector<db::FieldDef> old = CTabVelkAdresse::Layout().fields;
  old.pop_back();
  MakeTable(folder_ + "/ADRESSE", old,
            {{"MEIER", "Meier Haustechnik", "", "M600", "Lindenweg 3", "79098", "Freiburg"},
             {"KORN", "Korn & Söhne", "Dachbau", "K650", "Am Ring 1", "80331", "München"}});
  ASSERT_TRUE(velk_.OpenDatabase().AlleOffen());
  ASSERT_TRUE(velk_.m_pAdresse->m_KUNDENNR.IsBound());
  const auto rows = ReadTable(folder_ + "/ADRESSE");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][1], "Meier Haustechnik");
  EXPECT_EQ(rows[1][2], "Dachbau");
  EXPECT_EQ(rows[1][6], "München");
  EXPECT_EQ(rows[0].size(), 17u);
  EXPECT_EQ(rows[0][16], "");  // the new customer number is empty
}

TEST_F(TenderDatabase, PhoneticKeysAreRecomputedAfterTheIndexWasBuiltAnew) {
  std::vector<db::FieldDef> old = CTabVelkAdresse::Layout().fields;
  old.pop_back();
  MakeTable(folder_ + "/ADRESSE", old, {{"MEIER", "Meier Haustechnik", "", "????"}, {"KORN", "Korn & Söhne", "", ""}});
  ASSERT_TRUE(velk_.OpenDatabase().AlleOffen());
  ASSERT_TRUE(velk_.m_pAdresse->m_bIndexNeu);  // rebuilt by the upgrade
  ASSERT_TRUE(velk_.OpenAdresse(true));
  EXPECT_FALSE(velk_.m_pAdresse->m_bIndexNeu);
  const auto rows = ReadTable(folder_ + "/ADRESSE");
  EXPECT_EQ(rows[0][3], CDatenbank::NamePhoneticKey("Meier Haustechnik"));
  EXPECT_EQ(rows[1][3], CDatenbank::NamePhoneticKey("Korn & Söhne"));
  EXPECT_FALSE(rows[0][3].empty());
  // The SOUND tag finds the recomputed keys.
  velk_.m_pAdresse->SelectTag("SOUND");
  EXPECT_EQ(velk_.m_pAdresse->Seek(CDatenbank::NamePhoneticKey("Korn & Söhne")), db::kSuccess);
  EXPECT_EQ(Str4ToCString(velk_.m_pAdresse->m_MATCH), "KORN");

  // A table that opens in its current layout keeps its keys as they are.
  velk_.OpenAdresse(false);
  velk_.m_pAdresse = nullptr;
  ASSERT_TRUE(velk_.OpenAdresse(true));
  EXPECT_FALSE(velk_.m_pAdresse->m_bIndexNeu);
}

// An installation this user may not write (as root the changes are made by another user, else the
// permissions forbid them): the first change of an address copies the table into the user's own
// folder and goes there; the installation's table stays as it was; the next start reads the copy.
TEST_F(TenderDatabase, AReadOnlyInstallationKeepsTheUsersChangesInItsOwnCopy) {
  namespace fs = std::filesystem;
  // a folder the other user can reach, removed at the end
  std::string vorlage = fs::temp_directory_path().string() + "/velk-nurlesen-XXXXXX";
  ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
  const std::string basis = vorlage, inst = basis + "/velkdaten", eigen = basis + "/eigen";
  fs::create_directories(inst);
  fs::create_directories(eigen);
  MakeTable(inst + "/ADRESSE", CTabVelkAdresse::Layout().fields, {{"MEIER", "Meier Haustechnik"}});
  const std::string vorher = ReadBytes(inst + "/ADRESSE.DBF");
  for (const auto& e : fs::directory_iterator(inst)) ::chmod(e.path().c_str(), 0444);
  ::chmod(inst.c_str(), 0555);
  ::chmod(eigen.c_str(), 0777);
  ::chmod(basis.c_str(), 0755);

  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    // the child's answer is its exit status: 0 when every step held
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    {
      CVELKDatenbank v;
      v.SetOrdner(inst);
      v.SetEigenerOrdner(eigen);
      v.SetMessageHook([](int, const std::string&) {});
      if (!v.OpenAdresse(true) || v.m_pAdresse->Top() != db::kSuccess) ::_exit(3);
      if (!v.m_pAdresse->Data()->IsReadOnly()) ::_exit(4);
      if (!v.m_pAdresse->m_NAME1.Assign("Meier & Sohn") || v.m_pAdresse->Flush() != db::kSuccess) ::_exit(5);
    }
    CVELKDatenbank w;
    w.SetOrdner(inst);
    w.SetEigenerOrdner(eigen);
    if (w.GetAdressePfad() != eigen + "/ADRESSE") ::_exit(6);
    if (!w.OpenAdresse(true) || w.m_pAdresse->Top() != db::kSuccess) ::_exit(7);
    if (Str4ToCString(w.m_pAdresse->m_NAME1) != "Meier & Sohn") ::_exit(8);
    if (w.m_pAdresse->Data()->IsReadOnly()) ::_exit(9);
    ::_exit(0);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the step that failed (see the child above)";
  EXPECT_EQ(vorher, ReadBytes(inst + "/ADRESSE.DBF")) << "the installation's table changed";
  EXPECT_TRUE(fs::exists(eigen + "/ADRESSE.DBF"));
  ::chmod(inst.c_str(), 0755);
  std::error_code ec;
  fs::remove_all(basis, ec);
}

class TenderPlaces : public TenderDatabase {
 protected:
  void SetUp() override {
    TenderDatabase::SetUp();
    Write("PLZORT", {
                        {{"PLZ", "12345"}, {"ORT", "Oberdorf"}, {"LAND", "D"}, {"GEOH", "480"}},
                        {{"PLZ", "1234"}, {"ORT", "Unterdorf"}, {"LAND", "CH"}, {"GEOH", "410"}},
                        {{"PLZ", "1234"}, {"ORT", "Mitteldorf"}, {"LAND", "CH"}, {"GEOH", "455"}},
                        {{"PLZ", "12349"}, {"ORT", "Mitteldorf"}, {"LAND", "D"}, {"GEOH", "999"}},
                    });
    Write("BEMERKUN", {
                          {{"MATCH", "GRUSS"}, {"BEMERKUNG", "Mit freundlichen Grüßen"}},
                          {{"MATCH", "ZAHLUNG"}, {"BEMERKUNG", "Zahlbar in 30 Tagen"}},
                          {{"MATCH", "GRUSS"}, {"BEMERKUNG", "Freundliche Grüße"}},
                          {{"MATCH", "GRUSS2"}, {"BEMERKUNG", "anders"}},
                      });
    ASSERT_TRUE(velk_.OpenDatabase().AlleOffen());
  }
};

TEST_F(TenderPlaces, HeightOfAPlaceUnderExactlyItsPostcode) {
  const struct {
    const char* plz;
    const char* ort;
    double hoehe;
    const char* land;
  } cases[] = {
      {"1234", "Mitteldorf", 455, "CH"},  // never the place of the same name under 12349
      {"1234", "Unterdorf", 410, "CH"},  {"12349", "Mitteldorf", 999, "D"},
      {"1234", "Oberdorf", -99, ""},  // Oberdorf lies under 12345 only
      {"123", "Unterdorf", -99, ""},     {"", "Unterdorf", -99, ""},
      {"12345", "oberdorf", -99, ""},  // the place name compares exactly
  };
  for (const auto& c : cases) {
    std::string land = "alt";
    EXPECT_DOUBLE_EQ(velk_.m_pPlzOrt->LookupPlz(c.plz, c.ort, &land), c.hoehe) << c.plz << " " << c.ort;
    EXPECT_EQ(land, c.land) << c.plz << " " << c.ort;
  }
}

TEST_F(TenderPlaces, ListOfThePlacesOfOnePostcode) {
  CTabStringList list;
  std::string ort;
  EXPECT_TRUE(velk_.m_pPlzOrt->FillComboBox("1234", ort, list));
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"Unterdorf", "Mitteldorf"}));
  EXPECT_EQ(ort, "Unterdorf");
  EXPECT_EQ(list.GetCurSel(), 0);

  ort = "Mitteldorf";
  EXPECT_FALSE(velk_.m_pPlzOrt->FillComboBox("12345", ort, list));
  EXPECT_EQ(list.Texts(), std::vector<std::string>{"Oberdorf"});
  EXPECT_EQ(ort, "Mitteldorf");

  ort.clear();
  EXPECT_FALSE(velk_.m_pPlzOrt->FillComboBox("999", ort, list));
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(ort.empty());
}

// A place marked deleted (the table not yet packed) is neither listed nor found by its height.
TEST_F(TenderPlaces, DeletedPlacesAreSkipped) {
  CTabPlzOrt& orte = *velk_.m_pPlzOrt;
  ASSERT_TRUE(orte.SeekPlz("1234"));
  ASSERT_EQ(orte.m_ORT.Text(), "Unterdorf");
  ASSERT_EQ(orte.Data()->Delete(), db::kSuccess);
  ASSERT_EQ(orte.Flush(), db::kSuccess);

  CTabStringList list;
  std::string ort;
  EXPECT_TRUE(orte.FillComboBox("1234", ort, list));
  EXPECT_EQ(list.Texts(), std::vector<std::string>{"Mitteldorf"});
  EXPECT_DOUBLE_EQ(orte.LookupPlz("1234", "Unterdorf"), CTabPlzOrt::kNichtGefunden);
  EXPECT_DOUBLE_EQ(orte.LookupPlz("1234", "Mitteldorf"), 455.0);
  // The exact walk never stops on a longer postcode that begins with the one asked for.
  ASSERT_TRUE(orte.SeekPlz("1234"));
  EXPECT_FALSE(orte.NextPlz("1234"));
  EXPECT_FALSE(orte.SeekPlz("123"));
}

TEST_F(TenderPlaces, RemarkOfAKeyTheLastRecordWins) {
  ASSERT_TRUE(velk_.OpenBemerkung(true));
  EXPECT_EQ(velk_.m_pBemerkung->GetText("GRUSS"), "Freundliche Grüße");
  EXPECT_EQ(velk_.m_pBemerkung->GetText("ZAHLUNG"), "Zahlbar in 30 Tagen");
  EXPECT_EQ(velk_.m_pBemerkung->GetText("GRU"), "");
  EXPECT_FALSE(velk_.OpenBemerkung(false));
  EXPECT_EQ(velk_.m_pBemerkung, nullptr);
}

}  // namespace
}  // namespace qktest
