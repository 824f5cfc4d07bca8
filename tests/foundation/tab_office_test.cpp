// Places, information texts, variants, addresses and pictures.
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/database.h"
#include "foundation/tab_office.h"
#include "foundation/tab_pictures.h"
#include "platform/text/text.h"
#include "tab_test_support.h"

namespace {

namespace db = plat::dbase;
using qktest::TabTest;

// Fixture for the place table that records in ids_ each place number handed to the Ortsnummer
// handler. The handler is set through a static function and so is not tied to one table object: it
// has to be put back after each test.
class PlaceTest : public TabTest {
 protected:
  void SetUp() override {
    TabTest::SetUp();
    // The call returns the handler that was set before, kept for TearDown. The lambda captures
    // this, so it must not stay installed longer than the fixture lives.
    old_ = CTabPlzOrt::SetOrtsnummerHandler([this](long id) { ids_.push_back(id); });
  }
  void TearDown() override {
    // Put back first, while ids_ still exists; a handler left behind would write into a destroyed
    // fixture during a later test.
    CTabPlzOrt::SetOrtsnummerHandler(old_);
    TabTest::TearDown();
  }
  CTabPlzOrt::OrtsnummerHandler old_;
  std::vector<long> ids_;
};

TEST_F(PlaceTest, PlacesOfAPostcode) {
  CTabPlzOrt p(ctx_, Sample("PLZORT"));
  ASSERT_TRUE(p.IsOpen());
  CTabStringList list;
  std::string ort;
  // ort is input and output: empty on entry, it receives the first place of the postcode, that
  // entry is selected, and the result is true.
  EXPECT_TRUE(p.FillComboBox("83471", ort, list));
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"Berchtesgaden", "Schönau a. Königssee"}));
  EXPECT_EQ(ort, "Berchtesgaden");
  EXPECT_EQ(list.GetCurSel(), 0);

  ort = "Schönau";  // a place text is kept: the list is filled, nothing chosen
  // False means that no place was chosen, not that the list is empty: both places of the postcode
  // are still listed.
  EXPECT_FALSE(p.FillComboBox("83471", ort, list));
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(ort, "Schönau");
  EXPECT_EQ(list.GetCurSel(), -1);

  ort.clear();
  // The list still holds the two places from the call before, so a count of 0 shows that an
  // unknown postcode empties it.
  EXPECT_FALSE(p.FillComboBox("00000", ort, list));
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_FALSE(p.FillComboBox("", ort, list));  // an empty postcode lists nothing
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(ort.empty());
}

// One lookup gives its results three ways: the height as return value, the country through the
// pointer, and the place number through the handler.
TEST_F(PlaceTest, HeightOfAPlace) {
  CTabPlzOrt p(ctx_, Sample("PLZORT"));
  std::string land = "alt";
  EXPECT_DOUBLE_EQ(p.LookupPlz("83471", "Schönau a. Königssee", &land), 620.0);
  EXPECT_EQ(land, "D");
  EXPECT_EQ(ids_, std::vector<long>{52});
  EXPECT_DOUBLE_EQ(p.LookupPlz("3920", "Zermatt", &land), 1608.0);
  EXPECT_EQ(land, "CH");

  const struct {
    const char *plz, *ort;
  } misses[] = {{"83471", "berchtesgaden"},  // letter case counts
                {"83471", "Berchtesgaden-Süd"},
                {"99999", "Berchtesgaden"},
                {"", "Berchtesgaden"}};
  for (const auto& m : misses) {
    // Reset on each pass, so the check after the loop speaks only for the last case, the empty
    // postcode.
    land = "alt";
    EXPECT_EQ(p.LookupPlz(m.plz, m.ort, &land), CTabPlzOrt::kNichtGefunden) << m.plz << " " << m.ort;
  }
  EXPECT_EQ(land, "alt");  // an empty postcode returns before touching the country
  // Still the two numbers of the hits above: none of the four misses called the handler.
  EXPECT_EQ(ids_.size(), 2u);

  std::string jpg, liefer;
  p.GetByKey(52, jpg, liefer);
  EXPECT_EQ(jpg, "LF_SUED.JPG");
  EXPECT_EQ(liefer, "Schornsteinbedarf Süd");
  // Both strings still hold the values of place 52, so the empty results prove that an unknown
  // number clears them.
  p.GetByKey(31999, jpg, liefer);
  EXPECT_EQ(jpg, "");
  EXPECT_EQ(liefer, "");
  // The search by number must leave the postcode tag selected, since a later seek depends on the
  // selected tag.
  EXPECT_EQ(p.Data()->SelectedTag()->Name(), "PLZ");
}

// An older place table without the picture, number and supplier columns: heights still work, no
// place number goes to the document.
TEST_F(PlaceTest, OlderFileWithoutPlaceNumbers) {
  const std::string path = (dir_ / "PLZORT").string();
  MakeTable(path, {{"PLZ", 'C', 10, 0}, {"ORT", 'C', 50, 0}, {"LAND", 'C', 50, 0}, {"GEOH", 'N', 5, 0}},
            {{"38700", "Braunlage", "D", "560"}});
  CTabPlzOrt p(ctx_, path);
  ASSERT_TRUE(p.IsOpen());
  EXPECT_FALSE(p.m_JPG.IsBound());
  EXPECT_DOUBLE_EQ(p.LookupPlz("38700", "Braunlage"), 560.0);
  EXPECT_TRUE(ids_.empty());
  // Filled beforehand, so that the check below shows the call clearing both strings even though it
  // cannot search.
  std::string jpg = "x", liefer = "y";
  p.GetByKey(1, jpg, liefer);  // the table has no tag ID
  EXPECT_EQ(jpg + liefer, "");
}

TEST_F(PlaceTest, SampleHeightsArePlausible) {
  CTabPlzOrt p(ctx_, Sample("PLZORT"));
  int n = 0;
  for (int rc = p.Top(); rc == db::kSuccess; rc = p.Skip(1), ++n) {
    EXPECT_GE(p.m_GEOH.Double(), 0.0) << p.m_ORT.Text();  // no German, Austrian or Swiss town below sea level
    EXPECT_LE(p.m_GEOH.Double(), 2000.0) << p.m_ORT.Text();
    EXPECT_GT(p.m_ID.Long(), 0);
  }
  EXPECT_GE(n, 60);
}

using OfficeTest = TabTest;

TEST_F(OfficeTest, EveryInformationTextTheProgramShowsExists) {
  CTabInfo info(ctx_, Sample("INFODB"));
  ASSERT_TRUE(info.IsOpen());
  for (int nr : {1, 2, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 24, 25, 26, 50})
    EXPECT_FALSE(info.GetInfo(nr).empty()) << nr;
  EXPECT_EQ(info.GetInfo(3), "");
  EXPECT_EQ(info.GetInfo(1234), "");  // more digits than the key holds
  // rfind with start position 0 can only match at the very beginning, so this tests how the text
  // starts.
  EXPECT_EQ(info.GetInfo(1).rfind("Die Druckbedingung ist nicht erfüllt", 0), 0u);
  // 11 and 12 are formats for the section number and a temperature difference, in this order
  for (int nr : {11, 12}) {
    const std::string text = info.GetInfo(nr);
    const std::size_t d = text.find("%d"), f = text.find("%.1f");
    ASSERT_NE(d, std::string::npos) << nr;
    ASSERT_NE(f, std::string::npos) << nr;
    // Format arguments are taken by position: with the two placeholders swapped, the integer would
    // be read as a floating-point number and the reverse.
    EXPECT_LT(d, f);
    // A further placeholder after these two would ask for an argument that is not supplied.
    EXPECT_EQ(text.find('%', f + 1), std::string::npos) << nr;
  }
  EXPECT_NE(info.GetInfo(50).find("%s"), std::string::npos);  // the program name goes there
  EXPECT_NE(info.GetInfo(50).find('\n'), std::string::npos);
}

TEST_F(OfficeTest, VariantsByExactName) {
  CTabVariante v(ctx_, Sample("VARIANTE"));
  ASSERT_TRUE(v.IsOpen());
  ASSERT_TRUE(v.FindVariante("Überdruck, feucht, raumluftunabh., konzentrisch"));
  EXPECT_EQ(v.m_CONFIG.MemoText(), "1 1 1 0 536936448 0");  // arrangement 0x20010000
  // Names are compared as plain text. The quotes and the bracket could each end a string in a
  // dBASE expression, and the .OR. .T. would then match every record.
  for (const char* name : {"Unterdruck", "", "x' .OR. .T. .OR. 'x", "a\"b'c]d"})
    EXPECT_FALSE(v.FindVariante(name)) << name;
  EXPECT_TRUE(dbMessages_.empty());
  // every stored variant holds the six choices; arrangement codes end in a 0 digit
  for (int rc = v.Top(); rc == db::kSuccess; rc = v.Skip(1)) {
    const std::string config = v.m_CONFIG.MemoText();
    long values[6] = {};
    int n = std::sscanf(config.c_str(), "%ld %ld %ld %ld %ld %ld", &values[0], &values[1], &values[2], &values[3],
                        &values[4], &values[5]);
    // sscanf returns how many numbers it converted, so a text with fewer than six, or with a word
    // among them, fails here.
    EXPECT_EQ(n, 6) << config;
    EXPECT_EQ(values[4] % 16, 0) << config;
    // The top hexadecimal digit must be 1 or 2: 0x20010000 shifted right by 28 bits gives 2.
    EXPECT_TRUE((values[4] >> 28) == 1 || (values[4] >> 28) == 2) << config;
  }
}

TEST_F(OfficeTest, AddressesCarryThePhoneticKeyOfTheirName) {
  CTabAdresse a(ctx_, Sample("ADRESSE"));
  ASSERT_TRUE(a.IsOpen());
  EXPECT_FALSE(a.IndexNeuErstellt());
  EXPECT_EQ(a.Data()->SelectedTag()->Name(), "PRIMARY");
  int n = 0;
  for (int rc = a.Top(); rc == db::kSuccess; rc = a.Skip(1), ++n) {
    // The stored key must equal the one computed now, because a search computes the key of the
    // wanted name and seeks it among the stored ones.
    EXPECT_EQ(a.m_NAME1_SOUN.Text(), CDatenbank::NamePhoneticKey(a.m_NAME1.Text())) << a.m_NAME1.Text();
  }
  EXPECT_EQ(n, 6);
  // Seek works on the selected tag, so SOUND has to replace PRIMARY before a phonetic key can be
  // found.
  ASSERT_EQ(a.SelectTag("SOUND"), db::kSuccess);
  ASSERT_EQ(a.Seek(CDatenbank::NamePhoneticKey("Schmidt, Andrea")), db::kSuccess);
  EXPECT_EQ(a.m_MATCH.Text(), "SCHMIDT");
}

TEST_F(OfficeTest, UserAndRemarkTablesHoldTheirColumns) {
  CTabAnwender u(ctx_, Sample("ZNTANWENDER"));
  ASSERT_TRUE(u.IsOpen());
  ASSERT_EQ(u.Top(), db::kSuccess);
  EXPECT_EQ(u.m_NAME3.Text(), "Abgastechnik und Bauphysik");
  EXPECT_EQ(u.Columns()[2]->Name(), "NAME3");  // held third
  CTabBemerkung b(ctx_, Sample("BEMERKUN"));
  ASSERT_EQ(b.Top(), db::kSuccess);
  EXPECT_EQ(b.m_RTFBEMERK.MemoText().rfind("{\\rtf1\\ansi", 0), 0u);
  ASSERT_EQ(b.Skip(2), db::kSuccess);
  EXPECT_NE(b.m_BEMERKUNG.MemoText().find('\n'), std::string::npos);
}

// --- pictures --------------------------------------------------------------------------------------

std::string Le32(std::uint32_t v) {
  // Lowest byte first, as metafiles store numbers: 0x464D4520 becomes 20 45 4D 46. The braces
  // build the string from single characters, so zero bytes are kept.
  return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
}
// Overwrites four bytes in place. The string keeps its length only if at + 4 lies within it; a
// position past the end throws.
void Put32(std::string& b, std::size_t at, std::uint32_t v) { b.replace(at, 4, Le32(v)); }

// A small sound metafile: header (88 bytes), one rectangle, end record.
std::string GoodEmf() {
  // The offsets used by the damage cases follow from this layout: header at 0, rectangle at 88,
  // end record at 112, 132 bytes in total.
  std::string h(88, '\0');
  Put32(h, 0, 1);
  Put32(h, 4, 88);
  Put32(h, 16, 99);
  Put32(h, 20, 49);
  Put32(h, 40, 0x464D4520);
  Put32(h, 44, 0x10000);
  Put32(h, 52, 3);
  std::string rect = Le32(43) + Le32(24) + Le32(1) + Le32(2) + Le32(30) + Le32(40);
  std::string eof = Le32(14) + Le32(20) + Le32(0) + Le32(16) + Le32(20);
  std::string b = h + rect + eof;
  // The total size is known only once the three records are joined, so it is entered last.
  Put32(b, 48, static_cast<std::uint32_t>(b.size()));
  return b;
}

// Each case spoils one thing in a fresh good metafile. The undamaged one must load first, or the
// refusals would prove nothing.
TEST(EnhMetafileTest, DamagedMetafilesAreRefused) {
  ASSERT_NE(CEnhMetafile::FromBytes(GoodEmf()), nullptr);
  struct Case {
    const char* what;
    void (*damage)(std::string&);
  } cases[] = {
      {"empty", [](std::string& b) { b.clear(); }},
      {"cut in the header", [](std::string& b) { b.resize(60); }},
      {"cut in a record", [](std::string& b) { b.resize(100); }},
      {"no header record", [](std::string& b) { Put32(b, 0, 2); }},
      {"no signature", [](std::string& b) { Put32(b, 40, 0x12345678); }},
      {"total beyond the data", [](std::string& b) { Put32(b, 48, 0xFFFFFFF0u); }},
      {"header longer than the file", [](std::string& b) { Put32(b, 4, 0x7FFFFFFCu); }},
      {"record of size 0", [](std::string& b) { Put32(b, 92, 0); }},
      {"record size not aligned", [](std::string& b) { Put32(b, 92, 22); }},
      {"record beyond the end", [](std::string& b) { Put32(b, 92, 0xFFFFFFF8u); }},
      {"unknown record type", [](std::string& b) { Put32(b, 88, 9999); }},
      {"second header", [](std::string& b) { Put32(b, 88, 1); }},
      {"record count wrong", [](std::string& b) { Put32(b, 52, 4); }},
      {"description outside the header",
       [](std::string& b) {
         // Ten characters from offset 80 run past the 88 bytes of the header.
         Put32(b, 60, 10);
         Put32(b, 64, 80);
       }},
      {"palette outside the end record", [](std::string& b) { Put32(b, 112 + 8, 0x40000000u); }},
      {"no end record",
       [](std::string& b) {
         // 112 bytes are exactly the header and the rectangle. Total size and record count are
         // adjusted to match, so that only the missing end record can cause the refusal.
         b.resize(112);
         Put32(b, 48, 112);
         Put32(b, 52, 2);
       }},
      {"data after the end record",
       [](std::string& b) {
         // The extra 8-byte record is counted in both size and record count, leaving its place
         // after the end record as the only error.
         b += Le32(43) + Le32(8);
         Put32(b, 48, static_cast<std::uint32_t>(b.size()));
         Put32(b, 52, 4);
       }},
  };
  for (const Case& c : cases) {
    std::string bytes = GoodEmf();
    c.damage(bytes);
    std::string why;
    EXPECT_EQ(CEnhMetafile::FromBytes(bytes, &why), nullptr) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
  // bytes after the metafile are not part of it
  auto mf = CEnhMetafile::FromBytes(GoodEmf() + "Rest");
  ASSERT_NE(mf, nullptr);
  EXPECT_EQ(mf->Bytes(), GoodEmf());
  EXPECT_EQ(mf->Records().size(), 3u);
  EXPECT_EQ(mf->Records()[1].type, 43u);
  // The 24 bytes of the rectangle record less 4 for the type and 4 for the size.
  EXPECT_EQ(mf->Records()[1].parameters.size(), 16u);
  EXPECT_EQ(mf->Bounds().right, 99);
}

TEST_F(OfficeTest, PicturesAreCheckedBeforeTheyAreHandedOut) {
  const std::string path = Sample("ZNTPICT");
  {
    // The block closes this table object before the file is opened again, so the damaged picture
    // is read back from what was stored.
    CTabPict pict(ctx_, path);
    ASSERT_TRUE(pict.IsOpen());
    for (long id : {10L, 30L, 31L, 62L, 175L, 180L}) {
      auto mf = pict.GetPicture(id);
      ASSERT_NE(mf, nullptr) << id;
      EXPECT_GE(mf->Records().size(), 3u);
      EXPECT_EQ(mf->Records().back().type, CEnhMetafile::kEmrEof);
    }
    EXPECT_EQ(pict.GetPicture(30)->Description(), "QUARN - Mündung mit Hindernis");
    EXPECT_EQ(pict.GetPicture(4711), nullptr);

    // a damaged picture in the table: refused, reported once
    ASSERT_EQ(pict.AppendBlank(), db::kSuccess);
    pict.m_PICID.assignLong(99);
    std::string bad = GoodEmf();
    // Byte 92 holds the size of the rectangle record, which now reaches far beyond the data.
    Put32(bad, 92, 0xFFFFFFF8u);
    pict.m_PICTURE.Field().AssignMemoBytes(bad);
    ASSERT_EQ(pict.Flush(), db::kSuccess);
  }
  CTabPict pict(ctx_, path);
  EXPECT_EQ(pict.GetPicture(99), nullptr);
  // The second request is refused as well but must add no second message.
  EXPECT_EQ(pict.GetPicture(99), nullptr);
  ASSERT_EQ(dbMessages_.size(), 1u);
  EXPECT_NE(dbMessages_[0].find("Bild 99"), std::string::npos);
  // One refused picture must not keep the others from being handed out.
  EXPECT_NE(pict.GetPicture(30), nullptr);
}

}  // namespace
