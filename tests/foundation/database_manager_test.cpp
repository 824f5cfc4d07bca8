/*
 * Starts the database manager on real table files in a temporary tree with one folder per kind of
 * data, and checks which tables open, where their files land, what is reported and what an upgrade
 * or a refresh changes. A typical test writes settings and files first, then constructs a manager,
 * registers the tables and calls OpenDatabase(). The registered callbacks log into made_ and
 * published_, which the tests compare with the manager's own answers. RefreshTest builds on the
 * same fixture with two filled tables and the setting that triggers the manufacturers' refresh.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "database_test_support.h"
#include "foundation/database.h"
#include "foundation/helpers.h"
#include "platform/profile/profile.h"

namespace {

namespace db = plat::dbase;
namespace fs = std::filesystem;
using qktest::CTabGeneric;
using qktest::DbTest;

// This is also the open order that the first test expects in made_. A list shorter than kTabAnzahl
// still compiles and is padded with the value 0, so a new slot must be added here by hand.
constexpr ETab kAll[kTabAnzahl] = {ETab::kBauart, ETab::kMaterial, ETab::kMatKennw, ETab::kHerstell, ETab::kQuerschn,
                                   ETab::kInfo,   ETab::kPlzOrt,   ETab::kSauger,   ETab::kAdresse,  ETab::kBemerkung,
                                   ETab::kWaerme, ETab::kSonst,    ETab::kZetaZub,  ETab::kPict,     ETab::kVariante,
                                   ETab::kBrst,   ETab::kAnwender};

// Tables opened without a report when the file is missing. The box count of kTabAnzahl - 3 in the
// first test relies on exactly these three.
bool Quiet(ETab t) { return t == ETab::kAdresse || t == ETab::kBemerkung || t == ETab::kAnwender; }
bool WithoutIndex(ETab t) { return t == ETab::kBemerkung || t == ETab::kVariante || t == ETab::kAnwender; }

// Registers a table class made from a layout for every slot, as the program's classes will be,
// and records the order in which the objects are made and the published references.
class ManagerTest : public DbTest {
 protected:
  // The loop gives each slot a plain layout, then two slots get their own fields and tags. What is
  // not overwritten stays: kHerstell keeps PRIMARY as its default tag from the loop, while kWaerme
  // has no such tag and must name KEY_H.
  void SetUp() override {
    DbTest::SetUp();
    for (ETab t : kAll) {
      CTabLayout& l = layouts_[Idx(t)];
      l.fileName = CDatenbank::TableFileName(t);
      l.fields = {{"ID", 'N', 5, 0}, {"TEXT", 'C', 20, 0}};
      if (!WithoutIndex(t)) {
        l.tags = {{"PRIMARY", "ID"}};
        l.defaultTag = "PRIMARY";
      }
      l.hasRelation = true;
      l.quietOpen = Quiet(t);
    }
    // The two tables of the manufacturers' refresh, with the fields and tags it uses.
    CTabLayout& h = layouts_[Idx(ETab::kHerstell)];
    h.fields = {{"HERSTELLER", 'C', 50, 0}, {"VONWAS", 'N', 20, 5}, {"HNR", 'N', 20, 5}, {"BRST", 'C', 60, 0}};
    h.tags = {{"PRIMARY", "HNR"}, {"KEY_V", "VONWAS"}};
    CTabLayout& w = layouts_[Idx(ETab::kWaerme)];
    w.fields = {{"HERSTELLER", 'C', 50, 0}, {"TYP", 'C', 50, 0}, {"BRST", 'N', 2, 0}};
    // STR turns the number into text so that it can be joined to the name in one character key.
    w.tags = {{"KEY_H", "HERSTELLER"}, {"KEY_H_B_E", "HERSTELLER+STR(BRST)"}};
    w.defaultTag = "KEY_H";

    // Each kind of folder elsewhere, so the paths are checked too.
    for (const char* kind : {"", "A", "B", "H", "M", "P", "W"}) {
      // The empty kind stands for the base folder: "" gives folder daten and key Pfad, "B" gives
      // datenB and Pfad_B.
      const fs::path folder = dir_ / (std::string("daten") + kind);
      fs::create_directories(folder);
      // The temporary string behind c_str() lives until the end of this statement, so the pointer
      // is valid throughout the call.
      plat::WriteProfileString("Datenbank", *kind ? (std::string("Pfad_") + kind).c_str() : "Pfad",
                               folder.string().c_str());
    }
    // Has to follow the last folder setting, so that no path cached earlier outlives the new
    // values.
    ResetDataPathCache();
  }

  // The enum value is used directly as an array index, so the values must run from 0 to kTabAnzahl
  // - 1.
  static std::size_t Idx(ETab t) { return static_cast<std::size_t>(t); }

  // Both callbacks capture the fixture, so a manager must not outlive it; the tests keep their
  // managers as local variables. The layout is looked up again when the factory runs, not frozen
  // at registration.
  void RegisterAll(CDatenbank& d) {
    for (ETab t : kAll) {
      d.RegisterTable(
          t, layouts_[Idx(t)],
          [this, t](CDatenbank& c, const std::string& path) -> std::unique_ptr<CTabBase> {
            // Noted before the object is built, so made_ shows the order of the attempts.
            made_.push_back(t);
            return std::make_unique<CTabGeneric>(c, layouts_[Idx(t)], path);
          },
          [this, t](CDatenbank&, CTabBase* table) { published_[Idx(t)] = table; });
    }
  }

  fs::path Folder(const char* kind) { return dir_ / (std::string("daten") + kind); }

  std::array<CTabLayout, kTabAnzahl> layouts_;
  // Grows over all managers of one test and is not cleared between them.
  std::vector<ETab> made_;
  // The last pointer published for each slot, not owned here. It is null before the first start
  // and again after the manager has withdrawn the table.
  std::array<CTabBase*, kTabAnzahl> published_{};
};

TEST_F(ManagerTest, FirstStartWithEmptyFoldersCreatesEveryTable) {
  {
    // The inner block ends this manager's life, so the checks below see the state after shutdown
    // and the second start finds no table still held by the first.
    CDatenbank d(false);
    RegisterAll(d);
    d.OpenDatabase();
    EXPECT_EQ(d.m_bFehler, 0);
    // A missing table is created and reported, but does not count as a table error.
    EXPECT_EQ(d.TableErrors(), 0);
    EXPECT_EQ(made_, std::vector<ETab>(std::begin(kAll), std::end(kAll))) << "fixed open order";
    for (ETab t : kAll) {
      ASSERT_NE(d.GetTable(t), nullptr) << d.TableFileName(t);
      EXPECT_TRUE(d.IsTableOpen(t)) << d.TableFileName(t);
      EXPECT_EQ(published_[Idx(t)], d.GetTable(t));
      EXPECT_FALSE(FindTableFile(CDatenbank::TablePath(t)).empty()) << d.TableFileName(t);
    }
    // Each missing table opened while open failures are reported was reported once: all but
    // the address, remark and user tables.
    EXPECT_EQ(boxes_.size(), static_cast<std::size_t>(kTabAnzahl - 3));
  }
  // Where the files went.
  EXPECT_TRUE(fs::exists(Folder("B") / "BAUART.DBF"));
  EXPECT_TRUE(fs::exists(Folder("M") / "MATKENNW.DBF"));
  EXPECT_TRUE(fs::exists(Folder("H") / "HERSTELL.DBF"));
  EXPECT_TRUE(fs::exists(Folder("P") / "PLZORT.DBF"));
  EXPECT_TRUE(fs::exists(Folder("W") / "WAERMEDB.DBF"));
  EXPECT_TRUE(fs::exists(Folder("A") / "ADRESSE.DBF"));
  EXPECT_TRUE(fs::exists(Folder("") / "BEMERKUN.DBF"));
  EXPECT_TRUE(fs::exists(Folder("") / "ZNTANWENDER.DBF"));
  EXPECT_EQ(published_[Idx(ETab::kBauart)], nullptr) << "references cleared at shutdown";

  // The second start finds everything and reports nothing.
  boxes_.clear();
  CDatenbank d(false);
  RegisterAll(d);
  d.OpenDatabase();
  EXPECT_TRUE(boxes_.empty());
  for (ETab t : kAll) EXPECT_TRUE(d.IsTableOpen(t));
}

TEST_F(ManagerTest, DamagedTableIsCountedAndTheRestOpens) {
  // 200 bytes are more than the 32 of a dBASE header, so the file is not merely too short.
  const std::string garbage(200, '\x7f');
  qktest::WriteBytes(Folder("") / "SAUGER.DBF", garbage);
  CDatenbank d(false);
  RegisterAll(d);
  // Start-up has to leave these switches at their earlier values even when a table fails, so they
  // are saved here and compared at the end.
  const bool errOpen = d.errOpen, errFieldName = d.errFieldName, safety = d.safety;
  d.OpenDatabase();
  EXPECT_EQ(d.m_bFehler, 0) << "a table that does not open does not stop the start-up";
  EXPECT_EQ(d.TableErrors(), 1);
  EXPECT_TRUE(d.TableFailed(ETab::kSauger));
  // The failed table keeps its object: the pointer is valid, IsTableOpen() is false and a search
  // answers end of file, so callers need no null check for this case.
  ASSERT_NE(d.GetTable(ETab::kSauger), nullptr);
  EXPECT_FALSE(d.IsTableOpen(ETab::kSauger));
  EXPECT_EQ(d.GetTable(ETab::kSauger)->Seek("1"), db::kEof);
  for (ETab t : kAll) {
    if (t != ETab::kSauger) {
      EXPECT_TRUE(d.IsTableOpen(t)) << d.TableFileName(t);
    }
  }
  // Missing tables are created at start-up, but a damaged one must not be replaced by an empty
  // one.
  EXPECT_EQ(qktest::ReadBytes(Folder("") / "SAUGER.DBF"), garbage);
  bool reported = false;
  // The other tables are missing here and reported too, so the box is searched for by name instead
  // of counted.
  for (const auto& b : boxes_) reported = reported || b.find("SAUGER") != std::string::npos;
  EXPECT_TRUE(reported);
  EXPECT_EQ(d.errOpen, errOpen);
  EXPECT_EQ(d.errFieldName, errFieldName);
  EXPECT_EQ(d.safety, safety);
}

TEST_F(ManagerTest, SlotWithoutTableClassStaysEmpty) {
  CDatenbank d(false);
  RegisterAll(d);
  // A second registration replaces the first one for the slot; the null factory means there is no
  // class to build.
  d.RegisterTable(ETab::kZetaZub, layouts_[Idx(ETab::kZetaZub)], nullptr, nullptr);
  d.OpenDatabase();
  EXPECT_EQ(d.GetTable(ETab::kZetaZub), nullptr);
  EXPECT_FALSE(d.TableFailed(ETab::kZetaZub));
  // kPict comes after kZetaZub in the open order, so this shows that the empty slot does not end
  // the loop.
  EXPECT_TRUE(d.IsTableOpen(ETab::kPict));
  EXPECT_EQ(d.m_bFehler, 0);
}

TEST_F(ManagerTest, ZarvKundeLeavesTheAddressTableAlone) {
  // An address table of an older layout that would otherwise be converted.
  MakeTable((Folder("A") / "ADRESSE").string(), {{"ID", 'N', 3, 0}}, {{"1"}});
  const std::string before = qktest::ReadBytes(Folder("A") / "ADRESSE.DBF");
  plat::WriteProfileString("Global", "ZarvKunde", "1");
  CDatenbank d(false);
  RegisterAll(d);
  d.OpenDatabase();
  EXPECT_EQ(d.m_bZarvKunde, 1);
  EXPECT_EQ(d.GetTable(ETab::kAdresse), nullptr);
  EXPECT_EQ(published_[Idx(ETab::kAdresse)], nullptr);
  EXPECT_EQ(qktest::ReadBytes(Folder("A") / "ADRESSE.DBF"), before);
  // The absent backup shows that the upgrade is skipped as well, not only the opening.
  EXPECT_FALSE(fs::exists(Folder("A") / "ADRESSE.DBF.OLD"));
  EXPECT_TRUE(d.IsTableOpen(ETab::kBemerkung));
}

TEST_F(ManagerTest, OnDemandTables) {
  // With 0 the table stays closed at start-up and OpenWaerme() alone decides when it exists.
  plat::WriteProfileString("Global", "WDBPreOpen", "0");
  CDatenbank d(false);
  RegisterAll(d);
  d.OpenDatabase();
  EXPECT_EQ(d.GetTable(ETab::kWaerme), nullptr);
  d.OpenWaerme(true);
  ASSERT_TRUE(d.IsTableOpen(ETab::kWaerme));
  EXPECT_EQ(published_[Idx(ETab::kWaerme)], d.GetTable(ETab::kWaerme));
  d.OpenWaerme(false);
  EXPECT_EQ(d.GetTable(ETab::kWaerme), nullptr);
  EXPECT_EQ(published_[Idx(ETab::kWaerme)], nullptr);
  d.OpenWaerme(false);  // closing a closed table does nothing

  // The remark table: open at start-up; the first dialog that closes closes it.
  EXPECT_TRUE(d.IsTableOpen(ETab::kBemerkung));
  d.OpenBemerkung(false);
  EXPECT_EQ(d.GetTable(ETab::kBemerkung), nullptr);
  d.OpenBemerkung(false);
  d.OpenBemerkung(true);
  EXPECT_TRUE(d.IsTableOpen(ETab::kBemerkung));

  // With the heat-generator table pre-opened, the on-demand calls do nothing.
  plat::WriteProfileString("Global", "WDBPreOpen", "1");
  // The first manager is still alive with its tables open, so this start-up shares the files with
  // it.
  CDatenbank e(false);
  RegisterAll(e);
  e.OpenDatabase();
  // The pointer is kept to prove that the same object survives the close call, not one that was
  // reopened.
  CTabBase* waerme = e.GetTable(ETab::kWaerme);
  ASSERT_NE(waerme, nullptr);
  e.OpenWaerme(false);
  EXPECT_EQ(e.GetTable(ETab::kWaerme), waerme);
}

TEST_F(ManagerTest, OutdatedProductSystemTableIsUpgradedAtStartUp) {
  const std::string path = (Folder("B") / "BAUART").string();
  // The layout wants ID with width 5 and a TEXT field, so this table with only a three-digit ID is
  // due for an upgrade.
  MakeTable(path, {{"ID", 'N', 3, 0}}, {{"7"}, {"8"}});
  CDatenbank d(false);
  RegisterAll(d);
  d.OpenDatabase();
  EXPECT_EQ(d.m_bFehler, 0);
  ASSERT_TRUE(d.IsTableOpen(ETab::kBauart));
  CTabBase& b = *d.GetTable(ETab::kBauart);
  EXPECT_EQ(b.Data()->Fields().size(), 2u);
  EXPECT_EQ(b.RecCount(), 2);
  // Finding 8 through the default tag shows that the rebuilt table also has a working index on ID.
  EXPECT_EQ(b.SeekDouble(8), db::kSuccess);
  EXPECT_TRUE(fs::exists(path + ".DBF.OLD"));
}

TEST_F(ManagerTest, RefusedUpgradeStopsTheStartUp) {
  const std::string path = (Folder("B") / "BAUART").string();
  MakeTable(path, {{"ID", 'N', 3, 0}}, {{"7"}});
  // A separate context plays another program. The handle must stay open until OpenDatabase() has
  // returned, or the upgrade would go through.
  db::Context other;
  auto held = db::Table::Open(other, path);
  ASSERT_TRUE(held);
  CDatenbank d(false);
  RegisterAll(d);
  d.OpenDatabase();
  // A refused upgrade sets m_bFehler, unlike a table that merely fails to open, which only raises
  // TableErrors().
  EXPECT_EQ(d.m_bFehler, 1);
  EXPECT_TRUE(made_.empty()) << "no table opened after the refusal";
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].find("muss konvertiert werden"), std::string::npos);
}

TEST_F(ManagerTest, PathsFollowTheSettings) {
  EXPECT_EQ(CDatenbank::TablePath(ETab::kBauart), (Folder("B") / "BAUART").string());
  EXPECT_EQ(CDatenbank::TablePath(ETab::kSauger), (Folder("") / "SAUGER").string());
  EXPECT_EQ(CDatenbank::TablePath(ETab::kAdresse), (Folder("A") / "ADRESSE").string());
  EXPECT_EQ(CDatenbank::TablePath(ETab::kBemerkung), (Folder("") / "BEMERKUN").string());
  // The upgrade looks in a different folder from the one the table is opened in: B here, but the
  // base folder for TablePath().
  EXPECT_EQ(CDatenbank::UpgradePath(ETab::kBemerkung), (Folder("B") / "BEMERKUN").string());
  EXPECT_EQ(CDatenbank::UpgradePath(ETab::kAnwender), (Folder("A") / "ZntAnwender").string());
  EXPECT_EQ(CDatenbank::UpgradePath(ETab::kSonst), "") << "never upgraded";

  // Without the folder setting TablePath() shrinks to the bare file name, while UpgradePath() goes
  // on using the configured folder.
  plat::WriteProfileString("Global", "WithDBPfad", "0");
  EXPECT_EQ(CDatenbank::TablePath(ETab::kBauart), "BAUART");
  EXPECT_EQ(CDatenbank::UpgradePath(ETab::kBauart), (Folder("B") / "BAUART").string());

  // The shared folder from the settings, written with backslashes and relative to the program.
  fs::create_directories(dir_ / "Gemeinsam");
  // The stored value differs from the folder on disk in letter case and ends in a backslash; the
  // result must carry the real spelling. It applies although WithDBPfad is still 0.
  plat::WriteProfileString("Global", "GlobalDBPfad", "gemeinsam\\");
  EXPECT_EQ(CDatenbank::TablePath(ETab::kAdresse), (dir_ / "Gemeinsam" / "ADRESSE").string());
  EXPECT_EQ(CDatenbank::TablePath(ETab::kBemerkung), (dir_ / "Gemeinsam" / "BEMERKUN").string());
}

TEST_F(ManagerTest, DatabaseVersionIsReadOnceFromTheHeader) {
  CDatenbank missing(false);
  EXPECT_EQ(missing.GetDBVersion(), 0);
  MakeTable((Folder("W") / "waermedb.dbf").string(), {{"ID", 'N', 3, 0}}, {});
  std::string bytes = qktest::ReadBytes(Folder("W") / "waermedb.dbf");
  // Guards the writes to bytes 12 and 13 below.
  ASSERT_GE(bytes.size(), 32u);
  // The version is stored low byte first: 34 then 12 reads as 0x1234.
  bytes[12] = '\x34';
  bytes[13] = '\x12';
  qktest::WriteBytes(Folder("W") / "waermedb.dbf", bytes);
  EXPECT_EQ(missing.GetDBVersion(), 0) << "kept until the program restarts";

  plat::WriteProfileString("Global", "WithDBPfad", "0");  // the version ignores it
  CDatenbank d(false);
  // -1 marks a version that has not been read yet.
  EXPECT_EQ(d.m_nDBVersion, -1);
  EXPECT_EQ(d.GetDBVersion(), 0x1234);
  EXPECT_EQ(d.m_nDBVersion, 0x1234);
  // FE then FF gives 0xFFFE, which is -2 as a signed 16-bit number. Each check needs a new manager
  // because a manager keeps the first value it read.
  bytes[12] = '\xFE';
  bytes[13] = '\xFF';
  qktest::WriteBytes(Folder("W") / "waermedb.dbf", bytes);
  EXPECT_EQ(CDatenbank(false).GetDBVersion(), -2) << "signed 16-bit";
  // 20 bytes still contain bytes 12 and 13, so the 0 shows that a cut-off header is rejected as a
  // whole.
  qktest::WriteBytes(Folder("W") / "waermedb.dbf", bytes.substr(0, 20));
  EXPECT_EQ(CDatenbank(false).GetDBVersion(), 0) << "short file";
}

class RefreshTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // VONWAS 1 marks the manufacturers to be renumbered. Schornwerk has 2 and must keep its
    // values; Brennwald has 1 but no heat generator below.
    MakeTable((Folder("H") / "HERSTELL").string(), layouts_[Idx(ETab::kHerstell)].fields,
              {{"Varotherm", "1", "17", "alt"},
               {"Müller Heiztechnik", "1", "3", ""},
               {"Schornwerk", "2", "45", "99;"},
               {"Brennwald", "1", "2", "01;"}});
    // Varotherm has fuel 11 twice to test that duplicates merge. "Varotherm plus" begins with the
    // same name, so a search by prefix would wrongly add its fuel 3.
    MakeTable((Folder("W") / "WAERMEDB").string(), layouts_[Idx(ETab::kWaerme)].fields,
              {{"Varotherm", "ecoVAR", "11"},
               {"Varotherm", "atmoVAR", "0"},
               {"Varotherm", "turboVAR", "11"},
               {"Müller Heiztechnik", "M 20", "5"},
               {"Schornwerk", "x", "19"},
               {"Varotherm plus", "y", "3"}});
    plat::WriteProfileString("Datenbank", "WDBNeu", "1");
  }
  void CheckRefreshed() {
    // The default of -1 tells a key reset to 0 from one that is missing.
    EXPECT_EQ(plat::GetProfileInt("Datenbank", "WDBNeu", -1), 0);
    const auto rows = ReadTable((Folder("H") / "HERSTELL").string());
    ASSERT_EQ(rows.size(), 4u);
    // HNR 5000 upwards in VONWAS order (equal keys in record order); BRST lists each fuel once.
    EXPECT_EQ(rows[0][2], "5000.00000");
    // Fuels 11, 0 and 11 become two-digit codes in ascending order, each closed by a semicolon.
    EXPECT_EQ(rows[0][3], "00;11;");
    EXPECT_EQ(rows[1][2], "5001.00000");
    EXPECT_EQ(rows[1][3], "05;");
    EXPECT_EQ(rows[2][2], "45.00000") << "not a heat-generator manufacturer";
    EXPECT_EQ(rows[2][3], "99;");
    EXPECT_EQ(rows[3][2], "5002.00000");
    // No heat generator belongs to Brennwald, so its old "01;" is emptied although it still gets a
    // number.
    EXPECT_EQ(rows[3][3], "");
  }
};

TEST_F(RefreshTest, DatabaseUpdateRefreshesTheManufacturers) {
  CDatenbank d(false);
  RegisterAll(d);
  d.OpenDatabase();
  ASSERT_EQ(d.m_bFehler, 0);
  CheckRefreshed();
  CTabBase& h = *d.GetTable(ETab::kHerstell);
  ASSERT_NE(h.Data()->SelectedTag(), nullptr);
  // The refresh numbers in VONWAS order, so the default tag has to be selected again afterwards
  // for later searches by number.
  EXPECT_EQ(h.Data()->SelectedTag()->Name(), "PRIMARY");
  EXPECT_EQ(h.SeekDouble(5001), db::kSuccess);
  EXPECT_EQ(FieldToString(*h.Columns()[0]), "Müller Heiztechnik");
  EXPECT_EQ(d.GetTable(ETab::kWaerme)->Data()->SelectedTag()->Name(), "KEY_H");
}

TEST_F(RefreshTest, RefreshOpensTheHeatGeneratorTableForItsDuration) {
  plat::WriteProfileString("Global", "WDBPreOpen", "0");
  CDatenbank d(false);
  RegisterAll(d);
  d.OpenDatabase();
  CheckRefreshed();
  // The refresh needs this table even though it is not pre-opened, and must close and withdraw it
  // when done.
  EXPECT_EQ(d.GetTable(ETab::kWaerme), nullptr);
  EXPECT_EQ(published_[Idx(ETab::kWaerme)], nullptr);
}

TEST_F(RefreshTest, NoRefreshWithoutTheKey) {
  plat::WriteProfileString("Datenbank", "WDBNeu", "0");
  CDatenbank d(false);
  RegisterAll(d);
  d.OpenDatabase();
  EXPECT_EQ(ReadTable((Folder("H") / "HERSTELL").string())[0][2], "17.00000");
  // Without its tables the refresh does nothing (and does not fail).
  CDatenbank e(false);
  // This manager has neither registered nor opened a table.
  e.WriteWaermeListe();
}

}  // namespace
