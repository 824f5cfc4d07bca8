// The framework archive's byte layout, and refusal of damaged data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/archive/archive.h"

namespace {

using plat::Archive;
using plat::ArchiveError;

// Checks the byte layout plat::Archive writes, the values it reads back, and the errors it raises
// when data runs short or a count cannot be right. Tests typically write into one archive, compare
// its bytes with a hand-written sequence, and pass those bytes to a second archive along with a
// file name for error reports. The stream carries no type tags, so reads must repeat the order and
// types of the writes. Damaged input is built directly as bytes, and the resulting ArchiveError is
// judged by its kind and in places by its file and position.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

// Returns the kind of the ArchiveError that f throws. If nothing is thrown, ADD_FAILURE has
// already failed the test, so the Io returned below cannot satisfy a test that expects Io. Other
// exception types pass through uncaught.
template <class F>
ArchiveError::Kind KindOf(F f) {
  try {
    f();
  } catch (const ArchiveError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no ArchiveError";
  return ArchiveError::Kind::Io;
}

// The prefix grows in steps: one byte up to 254, then 0xFF plus 16 bits, then 0xFF 0xFFFF plus 32
// bits. 65534 already needs the 32-bit form, because 0xFF 0xFFFE marks a Unicode string. 70000 is
// 0x00011170, stored as 70 11 01 00.
TEST(ArchiveString, LengthPrefixLayout) {
  const struct {
    std::size_t length;
    std::string prefix;
  } cases[] = {
      {0, Bytes({0x00})},
      {1, Bytes({0x01})},
      {254, Bytes({0xFE})},
      {255, Bytes({0xFF, 0xFF, 0x00})},
      {65533, Bytes({0xFF, 0xFD, 0xFF})},
      {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
      {65535, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
      {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
  };
  for (const auto& c : cases) {
    const std::string text(c.length, 'x');
    Archive out("t.qkd");
    out << text;
    ASSERT_EQ(out.Bytes().size(), c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(out.Bytes().substr(0, c.prefix.size()), c.prefix) << c.length;
    Archive in(out.Bytes(), "t.qkd");
    std::string back;
    in >> back;
    EXPECT_EQ(back, text) << c.length;
    EXPECT_TRUE(in.AtEnd());
  }
}

// Text is UTF-8 in memory but one byte per character in the archive, and the prefix counts the
// converted bytes: "Müller €" is 11 bytes in UTF-8 and is stored with length 8. Ω has no
// Windows-1252 code, so it becomes '?' and reading cannot restore it.
TEST(ArchiveString, StoredAsWindows1252) {
  Archive out;
  out << std::string("Müller €") << std::string("Ω");
  EXPECT_EQ(out.Bytes(), Bytes({0x08, 'M', 0xFC, 'l', 'l', 'e', 'r', ' ', 0x80, 0x01, '?'}));
  Archive in(out.Bytes(), "x");
  std::string a, b;
  in >> a >> b;
  EXPECT_EQ(a, "Müller €");
  EXPECT_EQ(b, "?");
}

TEST(ArchiveString, ReadsUnicodeStrings) {
  // marker 0xFF 0xFFFE, then the length in UTF-16 units in the usual scheme
  Archive in(Bytes({0xFF, 0xFE, 0xFF, 0x03, 'A',  0x00, 0xE4, 0x00, 0xAC, 0x20,  //
                    0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x25, 0xDD,              // surrogate pair
                    0xFF, 0xFE, 0xFF, 0x01, 0x00, 0xD8,                          // lone surrogate
                    0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01}) +                       // 256 units
                 std::string(512, '\0').replace(0, 2, "Z\0", 2) +
                 Bytes({0x05}),
             "u.qkd");
  std::string s;
  in >> s;
  EXPECT_EQ(s, "Aä€");
  in >> s;
  EXPECT_EQ(s, "\U0001F525");
  in >> s;
  EXPECT_EQ(s, "\uFFFD");
  in >> s;
  // The 512 bytes are 256 units: 'Z' followed by 255 zero units. Zero units count as characters,
  // so the string must not end at the first one.
  ASSERT_EQ(s.size(), 256u);
  EXPECT_EQ(s[0], 'Z');
  std::uint8_t b;
  in >> b;
  // The byte after the last string proves that the reader consumed exactly two bytes per announced
  // unit.
  EXPECT_EQ(b, 5);
  EXPECT_TRUE(in.AtEnd());
}

// Values follow each other without padding: 4 + 2 + 8 + 1 + 4 + 8 = 27 bytes. 1.0 is
// 0x3FF0000000000000, so its last two bytes are F0 3F.
TEST(ArchiveNumbers, LittleEndianLayout) {
  Archive out;
  out << std::int32_t{0x01020304} << std::uint16_t{0xBEEF} << 1.0 << std::int8_t{-1} << 0.5f << std::int64_t{-2};
  EXPECT_EQ(out.Bytes(), Bytes({0x04, 0x03, 0x02, 0x01, 0xEF, 0xBE, 0,    0,    0,    0,    0,    0,    0xF0, 0x3F,
                                0xFF, 0,    0,    0,    0x3F, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(out.Position(), out.Bytes().size());
}

TEST(ArchiveNumbers, RoundTripOfEveryKind) {
  using L = std::numeric_limits<double>;
  Archive out("r.qkd");
  // The lowest 32-bit value is written as -2147483647 - 1 because the literal 2147483648 does not
  // fit an int. A wrong width for one value would shift those read after it.
  out << std::int8_t{-128} << std::int8_t{127} << std::uint8_t{255} << std::int16_t{-32768} << std::uint16_t{65535}
      << std::int32_t{-2147483647 - 1} << std::uint32_t{4294967295u}
      << std::int64_t{std::numeric_limits<std::int64_t>::min()} << std::uint64_t{~0ull} << 42LL << 43ULL << 1.5f
      << L::max() << L::denorm_min() << -0.0 << L::infinity() << L::quiet_NaN() << 0.1;
  Archive in(out.Bytes(), "r.qkd");
  std::int8_t a, b;
  std::uint8_t c;
  std::int16_t d;
  std::uint16_t e;
  std::int32_t f;
  std::uint32_t g;
  std::int64_t h;
  std::uint64_t i;
  long long j;
  unsigned long long k;
  float l;
  double m, n, o, p, q, r;
  in >> a >> b >> c >> d >> e >> f >> g >> h >> i >> j >> k >> l >> m >> n >> o >> p >> q >> r;
  EXPECT_EQ(a, -128);
  EXPECT_EQ(b, 127);
  EXPECT_EQ(c, 255);
  EXPECT_EQ(d, -32768);
  EXPECT_EQ(e, 65535);
  EXPECT_EQ(f, -2147483647 - 1);
  EXPECT_EQ(g, 4294967295u);
  EXPECT_EQ(h, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(i, ~0ull);
  EXPECT_EQ(j, 42);
  EXPECT_EQ(k, 43u);
  EXPECT_EQ(l, 1.5f);
  EXPECT_EQ(m, L::max());
  EXPECT_EQ(n, L::denorm_min());
  // -0.0 == 0.0 holds, so only signbit shows that the sign survived.
  EXPECT_TRUE(o == 0.0 && std::signbit(o));
  EXPECT_EQ(p, L::infinity());
  // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct round trip.
  EXPECT_TRUE(std::isnan(q));
  EXPECT_EQ(r, 0.1);
  EXPECT_TRUE(in.AtEnd());
}

// Counts start with 16 bits, and 0xFFFF announces a 32-bit value, so 65535 itself needs the long
// form. Unlike in string lengths, 0xFFFE is an ordinary value here.
TEST(ArchiveCount, LayoutAndRoundTrip) {
  const struct {
    std::uint64_t n;
    std::string bytes;
  } cases[] = {
      {0, Bytes({0x00, 0x00})},
      {0xFFFE, Bytes({0xFE, 0xFF})},
      {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
      {70000, Bytes({0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
  };
  for (const auto& c : cases) {
    Archive out;
    out.WriteCount(c.n);
    EXPECT_EQ(out.Bytes(), c.bytes) << c.n;
    Archive in(out.Bytes(), "c");
    // A minimum element size of 0 switches off the check against the remaining data; with 1, the
    // count 70000 would be refused because nothing follows it.
    EXPECT_EQ(in.ReadCount(0), c.n);
  }
}

TEST(ArchiveErrors, ReadPastTheEnd) {
  Archive in(Bytes({1, 2, 3}), "kurz.qkd");
  std::int16_t s;
  in >> s;
  try {
    std::int32_t v;
    in >> v;
    FAIL() << "no error";
  } catch (const ArchiveError& e) {
    EXPECT_EQ(e.kind(), ArchiveError::Kind::EndOfFile);
    EXPECT_EQ(e.file(), "kurz.qkd");
    EXPECT_EQ(e.position(), 2u);
    EXPECT_NE(std::string(e.what()).find("kurz.qkd"), std::string::npos);
  }
  EXPECT_EQ(KindOf([&] { in.ReadBytes(2); }), ArchiveError::Kind::EndOfFile);
  // Neither failed read consumed anything: the third byte is still there after asking for four
  // bytes and then for two.
  EXPECT_EQ(in.ReadBytes(1), Bytes({3}));
  EXPECT_EQ(KindOf([&] {
              double d;
              in >> d;
            }),
            ArchiveError::Kind::EndOfFile);
}

TEST(ArchiveErrors, HugeCountIsRefusedBeforeAnythingIsAllocated) {
  // The count reads as 0x7FFFFFFF elements, with only four bytes behind it.
  Archive in(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4}), "big.qkd");
  try {
    in.ReadCount(1);
    FAIL() << "no error";
  } catch (const ArchiveError& e) {
    EXPECT_EQ(e.kind(), ArchiveError::Kind::BadData);
    // The reported position is where the count starts, not where its six bytes end.
    EXPECT_EQ(e.position(), 0u);
  }
  // 64-bit count
  Archive in64(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x80}), "big.qkd");
  EXPECT_EQ(KindOf([&] { in64.ReadCount(1); }), ArchiveError::Kind::BadData);
  // ten elements of at least 8 bytes need 80 bytes; 79 are too few, 80 are enough
  Archive few(Bytes({10, 0}) + std::string(79, '\0'), "f");
  EXPECT_EQ(KindOf([&] { few.ReadCount(8); }), ArchiveError::Kind::BadData);
  Archive enough(Bytes({10, 0}) + std::string(80, '\0'), "f");
  EXPECT_EQ(enough.ReadCount(8), 10u);
  // a truncated count itself
  Archive cut(Bytes({0xFF, 0xFF, 0x01}), "f");
  // Here the marker promises a 32-bit count and one byte follows, so the data ran out before there
  // was a count to judge.
  EXPECT_EQ(KindOf([&] { cut.ReadCount(); }), ArchiveError::Kind::EndOfFile);
}

// The cases cover each width of the length as well as a prefix that is itself cut off. Too long a
// string is EndOfFile, whereas too large a count is BadData.
TEST(ArchiveErrors, TruncatedStringsAreRefused) {
  const std::string cases[] = {
      Bytes({10, 'a', 'b', 'c'}),
      Bytes({0xFF, 0x00, 0x01}),
      Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}),
      Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
      Bytes({0xFF, 0xFE, 0xFF, 0x02, 'a', 0}),  // Unicode: two units announced, one there
      Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
             0x7F}),  // Unicode, 64-bit length
      Bytes({0xFF, 0xFE}),
      Bytes({}),
  };
  for (const std::string& bytes : cases) {
    Archive in(bytes, "s.qkd");
    std::string s = "unchanged";
    EXPECT_EQ(KindOf([&] { in >> s; }), ArchiveError::Kind::EndOfFile);
    // A failed read leaves the target string as it was.
    EXPECT_EQ(s, "unchanged");
  }
}

TEST(ArchiveFile, SaveAndLoad) {
  const std::string dir = ::testing::TempDir() + "qk_archive_test";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/Anlage.qkd";
  Archive out(path);
  out << std::int32_t{118} << std::string("Schornstein");
  out.SaveToFile(path);
  Archive in = Archive::OpenForLoad(path);
  EXPECT_TRUE(in.IsLoading());
  EXPECT_EQ(in.GetFileName(), path);
  std::int32_t version;
  std::string name;
  in >> version >> name;
  EXPECT_EQ(version, 118);
  EXPECT_EQ(name, "Schornstein");

  try {
    Archive::OpenForLoad(dir + "/missing.qkd");
    FAIL() << "no error";
  } catch (const ArchiveError& e) {
    EXPECT_EQ(e.kind(), ArchiveError::Kind::Io);
    EXPECT_EQ(e.file(), dir + "/missing.qkd");
  }
  // Saving does not create missing folders; it fails with Io.
  EXPECT_EQ(KindOf([&] { out.SaveToFile(dir + "/no/such/folder.qkd"); }), ArchiveError::Kind::Io);
  std::filesystem::remove_all(dir);
}

TEST(ArchiveFile, FailCarriesKindFileAndPosition) {
  Archive in(Bytes({1, 2, 3, 4}), "v.qkd");
  std::int16_t s;
  in >> s;
  try {
    in.Fail(ArchiveError::Kind::FutureVersion, "neuere Version");
  } catch (const ArchiveError& e) {
    EXPECT_EQ(e.kind(), ArchiveError::Kind::FutureVersion);
    EXPECT_EQ(e.file(), "v.qkd");
    // Fail adds the archive's file name and current read position itself: the int16 moved it to 2
    // of 4 bytes.
    EXPECT_EQ(e.position(), 2u);
    EXPECT_EQ(in.Remaining(), 2u);
  }
}

}  // namespace
