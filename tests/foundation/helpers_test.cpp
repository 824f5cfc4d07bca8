/*
 * Checks the small foundation helpers: rounding and number texts, the data folders read from the
 * profile, the unit choice stored per control, the owning pointer array and the default answers of
 * the message box. The folder and unit tests share a profile file and a program folder supplied by
 * their fixture, and the cached settings must be dropped after the file is rewritten. The array
 * tests use elements that log their own deletion, so the log shows what was deleted, how often and
 * in which order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "foundation/helpers.h"
#include "foundation/object_array.h"
#include "foundation/quarn_base.h"
#include "foundation/units.h"
#include "platform/profile/profile.h"
#include "test_support.h"

namespace {

using qktest::FoundationTest;
namespace fs = std::filesystem;

// The second argument is a factor, not a number of decimals: 10 keeps one decimal, so 1.25 becomes
// 12.5, then 13, then 1.3.
TEST(RoundTo, HalvesAwayFromZero) {
  struct {
    double a, f, erwartet;
  } faelle[] = {{1.25, 10, 1.3},
                {-1.25, 10, -1.3},
                {0.04, 10, 0.0},
                {-0.04, 10, 0.0},
                {2.5, 1, 3.0},
                {-2.5, 1, -3.0},
                {1.2344, 1000, 1.234},
                {1.2345, 100000, 1.2345},
                // far beyond a 32-bit intermediate
                {1e12, 1000, 1e12},
                {-3e9, 1, -3e9},
                {4294967296.5, 1, 4294967297.0}};
  for (const auto& f : faelle) EXPECT_DOUBLE_EQ(RoundTo(f.a, f.f), f.erwartet) << f.a << " / " << f.f;
  // The table can't show this, because 0.0 and -0.0 compare equal; only the sign bit tells them
  // apart.
  EXPECT_FALSE(std::signbit(RoundTo(-0.04, 10)));
  EXPECT_TRUE(std::isinf(RoundTo(INFINITY, 10)));
}

// NaN is neither above nor below zero and therefore counts as 0.
TEST(Sign, OfEachKindOfNumber) {
  EXPECT_EQ(Sign(-0.1), -1.0);
  EXPECT_EQ(Sign(3.0), 1.0);
  EXPECT_EQ(Sign(0.0), 0.0);
  EXPECT_EQ(Sign(-0.0), 0.0);
  EXPECT_EQ(Sign(NAN), 0.0);
  EXPECT_DOUBLE_EQ(CelsiusToKelvin(20.0), 293.15);
}

// Reading stops at the first character that doesn't fit, and a comma is such a character: "12,5"
// gives 12. A text without a leading number gives 0.
TEST(StrToDouble, ReadsTheLeadingNumberWithPoint) {
  EXPECT_EQ(StrToDouble("12.5abc"), 12.5);
  EXPECT_EQ(StrToDouble("  -1e-3"), -0.001);
  EXPECT_EQ(StrToDouble("12,5"), 12.0);
  EXPECT_EQ(StrToDouble("x"), 0.0);
}

TEST(FormatDouble, DecimalsAsNeeded) {
  struct {
    double x;
    int breite, maxStellen;
    const char* erwartet;
  } faelle[] = {{2.5, 0, 0, "2.5"},    {2.5, 8, 0, "     2.5"},       {3.14159, 0, 2, "3.14"}, {7.0, 0, 0, "7"},
                {7.0, 4, 0, "   7"},   {0.1234567, 0, 0, "0.123457"}, {-1.05, 0, 0, "-1.05"},  {1.0000004, 0, 0, "1"},
                {2.125, 0, 2, "2.13"}, {1e12, 0, 0, "1000000000000"}};
  for (const auto& f : faelle) EXPECT_EQ(FormatDouble(f.x, f.breite, f.maxStellen), f.erwartet) << f.x;
}

// The result is only the separator still to be appended, not the joined path; it is empty when the
// path already ends in either kind of slash.
TEST(Paths, AddBackslashAndQuotes) {
  EXPECT_EQ(AddBackslash("/opt/qk"), "/");
  EXPECT_EQ(AddBackslash("/opt/qk/"), "");
  EXPECT_EQ(AddBackslash("C:\\daten\\"), "");
  EXPECT_EQ(AddBackslash(""), "/");
  EXPECT_EQ(ReplaceDoubleQuotes("Rohr \"DN 150\""), "Rohr 'DN 150'");
}

class DataPathTest : public FoundationTest {
 protected:
  // The temporary stream is closed at the end of its statement, so the text is on disk before the
  // caches are dropped. Both must go: the profile's cached content and the folders already derived
  // from it, or GetDataPath could answer from the previous text.
  void WriteIni(const std::string& text) {
    std::ofstream(ini_) << text;
    plat::FlushProfileCache();
    ResetDataPathCache();
  }
};

TEST_F(DataPathTest, ProgramFolderWhenNothingIsSet) {
  WriteIni("");
  EXPECT_EQ(GetProgPfad(), dir_.string());
  EXPECT_EQ(GetDataPath(), dir_.string());
  EXPECT_EQ(GetDataPath("WRZ"), dir_.string());
  EXPECT_EQ(MakeDataFileName("brst.dbf"), dir_.string() + "/brst.dbf");
}

TEST_F(DataPathTest, NamedDatabaseHasItsOwnFolderOrFallsBackToTheMainOne) {
  WriteIni("[Datenbank]\nPfad=/srv/qk/daten/\nPfad_WRZ=/srv/qk/wrz\\\n");
  EXPECT_EQ(GetDataPath(), "/srv/qk/daten");
  EXPECT_EQ(GetDataPath("WRZ"), "/srv/qk/wrz");
  // There is no Pfad_SYSTEME entry, so the main folder is used.
  EXPECT_EQ(GetDataPath("SYSTEME"), "/srv/qk/daten");
  EXPECT_EQ(MakeDataFileName("WRZ.DBF", "WRZ"), "/srv/qk/wrz/WRZ.DBF");
}

TEST_F(DataPathTest, RelativeFoldersCountFromTheProgramFolderAndBackslashesBecomeSlashes) {
  WriteIni("[Datenbank]\nPfad=daten\\haupt\nPfad_ADR=..\\adressen\n");
  EXPECT_EQ(GetDataPath(), dir_.string() + "/daten/haupt");
  // The ".." stays in the path as written; it is not resolved.
  EXPECT_EQ(GetDataPath("ADR"), dir_.string() + "/../adressen");
}

// The letter case of a relative folder is resolved under the program folder, not in the folder
// the program happened to be started from (which has its own "Daten" here).
TEST_F(DataPathTest, RelativeFolderTakesItsCaseFromTheProgramFolder) {
  fs::create_directories(dir_ / "prog" / "DATEN");
  fs::create_directories(dir_ / "start" / "Daten");
  plat::SetProgramFolder((dir_ / "prog").string());
  // The current folder belongs to the whole process. The results are kept in variables so that it
  // can be restored before anything is checked.
  const fs::path vorher = fs::current_path();
  fs::current_path(dir_ / "start");
  WriteIni("[Datenbank]\nPfad=daten\nPfad_B=daten\\\n");
  const std::string haupt = GetDataPath(), b = GetDataPath("B");
  fs::current_path(vorher);
  EXPECT_EQ(haupt, (dir_ / "prog" / "DATEN").string());
  EXPECT_EQ(b, (dir_ / "prog" / "DATEN").string());
}

// WithDBPfad=0 wins over the folder that is set in the same profile.
TEST_F(DataPathTest, WithoutDatabaseFolderTheBareFileName) {
  WriteIni("[Datenbank]\nPfad=/srv/qk\n[Global]\nWithDBPfad=0\n");
  EXPECT_EQ(MakeDataFileName("brst.dbf"), "brst.dbf");
}

// A class with its own profile section, as the modules have.
class Probe : public CQUARNBase {
 public:
  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override { return m_topic; }
  int fnPlausi(std::string*, CFehlerListe*) override { return 0; }
  std::string m_topic = "PROBE";
};

TEST_F(FoundationTest, UnitChoiceIsStoredPerControlInTheClassSection) {
  Probe p;
  EXPECT_EQ(p.m_nEingabeStatus, 0);
  // Nothing is stored yet, so the given default is read: its leading decimal number counts, and
  // 768 is 0x0300. A default without a number gives 0.
  EXPECT_EQ(p.LoadEinheit(0x45, "768 # 0x0300"), 0x0300);
  EXPECT_EQ(p.LoadEinheit(0x45, "garbage"), 0);
  CWDouble w;
  w.m_nID = 0x45;
  w.m_nEinheit = EH_MBAR;
  p.SaveEinheit(w);
  // The section is the text from fnGetTopic, the key the control number as four hex digits, and
  // the value holds the unit code in decimal and again in hex.
  EXPECT_EQ(plat::GetPrivateProfileString("PROBE", "0x0045", "", ini_), "769 # 0x0301");
  // A stored entry takes precedence over the default; control 0x46 has none and gets the default.
  EXPECT_EQ(p.LoadEinheit(0x45, "768 # 0x0300"), EH_MBAR);
  EXPECT_EQ(p.LoadEinheit(0x46, "768 # 0x0300"), EH_PA);
  // A hand-edited entry above 16 bits keeps its low 16 bits (truncated to the unit code's width).
  plat::WritePrivateProfileString("PROBE", "0x0047", "66305", ini_);
  plat::FlushProfileCache();
  EXPECT_EQ(p.LoadEinheit(0x47, "0"), 0x0301);
}

TEST_F(FoundationTest, BaseDefaultsGiveNoSummaryLinesAndNoFieldText) {
  Probe p;
  int* cursor = nullptr;
  std::string l, w, e;
  EXPECT_EQ(p.GetWerteZeile(cursor, l, w, e, 0, 0), 0);
  EXPECT_EQ(p.GetFieldText(17), "");
}

// --- owning array ------------------------------------------------------------------------------------

struct Zaehler : CObject {
  // Keeps a reference to the log, so the vector must be declared before the elements and whatever
  // owns them.
  Zaehler(std::vector<int>& log, int n) : m_log(log), m_n(n) {}
  ~Zaehler() override { m_log.push_back(m_n); }
  std::vector<int>& m_log;
  int m_n;
};

TEST(ObjektArray, DeletesItsElementsInIndexOrder) {
  std::vector<int> geloescht;
  {
    // The inner block ends the array's life before the log is checked.
    CObjektArray a;
    EXPECT_EQ(a.Add(new Zaehler(geloescht, 1)), 0);
    // A null pointer is a valid element: it takes an index and is passed over on deletion. After
    // the insertion at the front the array holds 0, 1, null, 3.
    EXPECT_EQ(a.Add(nullptr), 1);
    EXPECT_EQ(a.Add(new Zaehler(geloescht, 3)), 2);
    a.InsertAt(0, new Zaehler(geloescht, 0));
    EXPECT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a.GetUpperBound(), 3);
    EXPECT_EQ(dynamic_cast<Zaehler*>(a[0])->m_n, 0);
  }
  EXPECT_EQ(geloescht, (std::vector<int>{0, 1, 3}));
}

TEST(ObjektArray, RemoveHandsBackWithoutDeleting) {
  std::vector<int> geloescht;
  auto behalten = std::make_unique<Zaehler>(geloescht, 9);
  CObjektArray a;
  a.Add(new Zaehler(geloescht, 1));
  a.Add(behalten.get());
  // The element still belongs to `behalten`; if the array deleted it here, it would be destroyed
  // twice.
  a.RemoveAt(1);
  EXPECT_EQ(a.GetCount(), 1);
  a.DeleteAll();
  EXPECT_EQ(a.GetSize(), 0);
  EXPECT_EQ(geloescht, std::vector<int>{1});
  a.Add(new Zaehler(geloescht, 2));
  // RemoveAll forgets its pointers without deleting, so the element has to be fetched first and
  // deleted by hand.
  CObject* p = a.GetAt(0);
  a.RemoveAll();
  EXPECT_TRUE(a.IsEmpty());
  delete p;
  EXPECT_EQ(geloescht, (std::vector<int>{1, 2}));
}

TEST(ObjektArray, SetSizeMoveAndBounds) {
  std::vector<int> geloescht;
  CObjektArray a;
  // Growing fills the new slots with null pointers.
  a.SetSize(2);
  EXPECT_EQ(a.GetAt(1), nullptr);
  a.SetAt(1, new Zaehler(geloescht, 5));
  a.ElementAt(0) = new Zaehler(geloescht, 4);
  CObjektArray b(std::move(a));
  // Moving leaves the source empty, so the elements have one owner again.
  EXPECT_EQ(a.GetSize(), 0);
  EXPECT_EQ(b.GetSize(), 2);
  int n = 0;
  for (CObject* o : b) n += dynamic_cast<Zaehler*>(o)->m_n;
  EXPECT_EQ(n, 9);
  EXPECT_THROW(b.GetAt(2), std::out_of_range);
  // Starting at 1, two elements would reach past the end of an array of two. Nothing is removed,
  // as the later log with 4 and 5 shows.
  EXPECT_THROW(b.RemoveAt(1, 2), std::out_of_range);
  CObjektArray c;
  c.Add(new Zaehler(geloescht, 7));
  c = std::move(b);  // c's own element goes first
  EXPECT_EQ(geloescht, std::vector<int>{7});
  c.DeleteAll();
  EXPECT_EQ(geloescht, (std::vector<int>{7, 4, 5}));
}

// The owning operations: new elements go in owned, deleted ones go exactly once and leave no gap
// (or the gap is filled from the given slot), and a bad index changes nothing.
TEST(ObjektArray, EmplaceReplaceAndDeleteOwnWhatTheyTouch) {
  std::vector<int> geloescht;
  {
    CObjektArray a;
    Zaehler* z0 = a.Emplace<Zaehler>(geloescht, 0);
    EXPECT_EQ(a.GetAt(0), z0);
    for (int n = 1; n <= 4; ++n) a.Adopt(std::make_unique<Zaehler>(geloescht, n));
    // An empty pointer is still appended as a null slot, which makes six elements.
    EXPECT_EQ(a.Adopt(std::unique_ptr<Zaehler>()), nullptr);
    ASSERT_EQ(a.GetSize(), 6);
    Zaehler* neu = a.ReplaceAt(2, std::make_unique<Zaehler>(geloescht, 20));
    EXPECT_EQ(geloescht, std::vector<int>{2});
    EXPECT_EQ(a.GetAt(2), neu);
    // Index and count: what remains is 20, 3, 4, null.
    a.DeleteAt(0, 2);  // 0 and 1 go, 20 moves to the front
    EXPECT_EQ(geloescht, (std::vector<int>{2, 0, 1}));
    ASSERT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a.GetAt(0), neu);
    a.DeleteAtFillFrom(0, 2);  // 20 goes, 4 takes its place, 3 stays, the null slot stays last
    EXPECT_EQ(geloescht, (std::vector<int>{2, 0, 1, 20}));
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(dynamic_cast<Zaehler*>(a[0])->m_n, 4);
    EXPECT_EQ(dynamic_cast<Zaehler*>(a[1])->m_n, 3);
    EXPECT_EQ(a.GetAt(2), nullptr);
    a.DeleteAtFillFrom(2, 2);  // the same slot: only removed
    EXPECT_EQ(a.GetSize(), 2);
    // Index and count are checked before anything is deleted, so size and log are the same after
    // the three failed calls.
    EXPECT_THROW(a.DeleteAt(1, 2), std::out_of_range);
    EXPECT_THROW(a.DeleteAtFillFrom(0, 2), std::out_of_range);
    EXPECT_THROW(a.DeleteAt(-1), std::out_of_range);
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(geloescht.size(), 4u);
  }
  EXPECT_EQ(geloescht, (std::vector<int>{2, 0, 1, 20, 4, 3}));
}

// --- message box without a handler ---------------------------------------------------------------------

TEST(MessageBox, DefaultAnswerIsTheDefaultButton) {
  EXPECT_EQ(DefaultMessageBoxAnswer(MB_OK | MB_ICONSTOP), IDOK);
  EXPECT_EQ(DefaultMessageBoxAnswer(MB_YESNO), IDYES);
  EXPECT_EQ(DefaultMessageBoxAnswer(MB_YESNO | MB_DEFBUTTON2), IDNO);
  EXPECT_EQ(DefaultMessageBoxAnswer(MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
  EXPECT_EQ(DefaultMessageBoxAnswer(MB_OKCANCEL | MB_DEFBUTTON3), IDOK);  // no third button
  // The handler is process-wide; the previous one is kept and put back at the end for the tests
  // that follow.
  auto alt = SetMessageBoxHandler({});
  ::testing::internal::CaptureStderr();
  // With no handler set, the box writes title and text to the error stream and returns its default
  // button, here the second one, Cancel.
  EXPECT_EQ(QMessageBox("Achtung", "QK", MB_RETRYCANCEL | MB_DEFBUTTON2), IDCANCEL);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "QK: Achtung\n");
  SetMessageBoxHandler(alt);
}

}  // namespace
