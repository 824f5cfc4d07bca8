/*
 * Tests the bitmap class on .bmp files assembled byte by byte, so that a header field can be set
 * to a chosen value. Bmp builds a file, EinBit gives the small valid picture that several tests
 * start from, and Set32 damages single fields of it. Pictures enter a CDib through bytes, a file,
 * an archive or a memory block, and leave it as file bytes, as an RGBA image or as a drawing call.
 * Failures are observed through the message box handler, which the fixture replaces with a
 * recorder.
 */
#include "uilib/core/dib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "foundation/ui_hooks.h"
#include "platform/archive/archive.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/test_folder.h"

namespace {

// Appends the low byte first, the byte order of .bmp files on any host.
void Put32(std::string& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& b, std::uint16_t v) {
  b += char(v & 0xFF);
  b += char(v >> 8);
}
// Overwrites four bytes in place, so b must already reach at + 4.
void Set32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// A .bmp file built by hand: `tabelle` colour entries (BGR0), rows bottom-up as given.
std::string Bmp(int breite, int hoehe, int bits, const std::vector<std::uint32_t>& tabelle, const std::string& zeilen,
                std::uint32_t sizeImage = 0, std::uint32_t clrUsed = 0) {
  std::string b = "BM";
  // The pixel data starts after the 14-byte file header, the 40-byte info header and the colour
  // table. Two entries give 54 + 8 = 62.
  const std::uint32_t off = 54 + 4 * std::uint32_t(tabelle.size());
  Put32(b, off + std::uint32_t(zeilen.size()));
  Put32(b, 0);
  Put32(b, off);
  Put32(b, 40);
  Put32(b, std::uint32_t(breite));
  // A negative height keeps its two's complement pattern through the cast; that is how a top-down
  // picture is marked.
  Put32(b, std::uint32_t(hoehe));
  Put16(b, 1);
  Put16(b, std::uint16_t(bits));
  Put32(b, 0);
  Put32(b, sizeImage);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, clrUsed);
  Put32(b, 0);
  // Low byte first turns 0x00FF0000 into the bytes 00 00 FF 00, that is blue 0, green 0, red 255.
  for (std::uint32_t c : tabelle) Put32(b, c);
  return b + zeilen;
}

// 10 x 3, 1 bit: rows of 4 bytes; the bottom row (stored first) starts with a set pixel.
std::string EinBit() {
  // Ten pixels need 2 bytes, padded to a row of 4. The lengths are given explicitly because a
  // string built from the bare literal would end at its first zero byte. The whole file has 62 +
  // 12 = 74 bytes.
  std::string zeilen;
  zeilen += std::string("\x80\x00\x00\x00", 4);
  zeilen += std::string(4, '\0');
  zeilen += std::string("\x00\x40\x00\x00", 4);
  return Bmp(10, 3, 1, {0x000000u, 0x00FF0000u}, zeilen);
}

// Records message texts instead of showing boxes, and answers them with IDOK.
class Bitmaps : public qktest::TestOrdner {
 protected:
  void SetUp() override {
    TestOrdner::SetUp();
    alt_ = SetMessageBoxHandler([this](const std::string& t, const std::string&, unsigned) {
      meldungen_.push_back(t);
      return IDOK;
    });
  }
  void TearDown() override {
    // The handler captures this, so it must be replaced before the fixture is destroyed.
    SetMessageBoxHandler(alt_);
    TestOrdner::TearDown();
  }
  MessageBoxHandler alt_;
  std::vector<std::string> meldungen_;
};

TEST_F(Bitmaps, ColourCountAndImageSizeFollowTheHeader) {
  struct Fall {
    std::uint32_t clrUsed;
    int bits;
    std::uint32_t farben;
  } farben[] = {{0, 1, 2}, {0, 4, 16}, {0, 8, 256}, {0, 16, 0}, {0, 24, 0}, {0, 32, 0}, {5, 8, 5}, {12, 24, 12}};
  // A count given in the header wins. Otherwise up to 8 bits yield 2 to the power of bits, and
  // deeper pictures have no table.
  for (const Fall& f : farben) EXPECT_EQ(CDib::Farbanzahl(f.clrUsed, f.bits), f.farben) << f.bits << " " << f.clrUsed;
  // A size given in the header is returned unchanged, as with 999. Otherwise rows are rounded up
  // to 4 bytes and multiplied by the height without its sign: 33 pixels at 1 bit need 5 bytes, so
  // 8, and 2 x -3 at 24 bits gives 8 * 3 = 24.
  struct Groesse {
    std::uint32_t sizeImage;
    int bits, w, h;
    std::uint64_t bytes;
  } groessen[] = {{0, 1, 10, 3, 12}, {0, 1, 32, 1, 4},  {0, 1, 33, 1, 8},     {0, 8, 3, 2, 8},  {0, 24, 1, 1, 4},
                  {0, 24, 4, 2, 24}, {0, 32, 3, 3, 36}, {999, 24, 4, 2, 999}, {0, 4, 9, 5, 40}, {0, 24, 2, -3, 24}};
  for (const Groesse& g : groessen)
    EXPECT_EQ(CDib::Bildgroesse(g.sizeImage, g.bits, g.w, g.h), g.bytes) << g.bits << " " << g.w << "x" << g.h;
}

TEST_F(Bitmaps, AOneBitPictureReadsWithItsTableAndDrawsItsPixels) {
  CDib dib;
  ASSERT_TRUE(dib.ReadBytes(EinBit())) << dib.Fehler();
  EXPECT_EQ(dib.Breite(), 10);
  EXPECT_EQ(dib.Hoehe(), 3);
  EXPECT_EQ(dib.Farbanzahl(), 2u);
  EXPECT_EQ(dib.Bildgroesse(), 12u);
  const plat::report::Image img = dib.ToImage();
  ASSERT_EQ(img.width, 10);
  ASSERT_EQ(img.height, 3);
  auto px = [&](int x, int y) {
    // The image is RGBA with the top row first, whatever the order in the file.
    const std::size_t at = (std::size_t(y) * 10 + x) * 4;
    return std::vector<int>{img.rgba[at], img.rgba[at + 1], img.rgba[at + 2]};
  };
  EXPECT_EQ(px(0, 2), (std::vector<int>{255, 0, 0}));  // bottom row, stored first: entry 1 (red)
  EXPECT_EQ(px(1, 2), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(px(0, 1), (std::vector<int>{0, 0, 0}));
  // The highest bit is the leftmost pixel: the second byte covers pixels 8 to 15, so 0x40 is pixel
  // 9.
  EXPECT_EQ(px(9, 0), (std::vector<int>{255, 0, 0}));  // top row, stored last: 0x40 in its second byte
  EXPECT_EQ(px(8, 0), (std::vector<int>{0, 0, 0}));
  qktest::RecordingCanvas c;
  EXPECT_TRUE(dib.Draw(c, {10, 20, 110, 50}));
  ASSERT_EQ(c.Alle(qktest::Aufruf::Art::Image).size(), 1u);
  EXPECT_EQ(c.aufrufe[0].rect, (plat::report::Rect{10, 20, 110, 50}));
  EXPECT_TRUE(meldungen_.empty());
}

TEST_F(Bitmaps, TrueColourRowsAreBottomUpUnlessTheHeightIsNegative) {
  // 2 x 2, 24 bit: rows of 8 bytes (6 + padding)
  const std::string unten = std::string("\x00\x00\xFF\x00\xFF\x00", 6) + std::string(2, '\0');  // red, green
  const std::string oben = std::string("\xFF\x00\x00\xFF\xFF\xFF", 6) + std::string(2, '\0');   // blue, white
  CDib dib;
  ASSERT_TRUE(dib.ReadBytes(Bmp(2, 2, 24, {}, unten + oben)));
  EXPECT_EQ(dib.Farbanzahl(), 0u);
  plat::report::Image img = dib.ToImage();
  ASSERT_EQ(img.rgba.size(), 16u);
  EXPECT_EQ(std::vector<int>(img.rgba.begin(), img.rgba.begin() + 3), (std::vector<int>{0, 0, 255}));  // blue top left
  // Byte 8 begins the second row, two pixels of 4 bytes further on.
  EXPECT_EQ(std::vector<int>(img.rgba.begin() + 8, img.rgba.begin() + 11), (std::vector<int>{255, 0, 0}));
  // Same bytes, only the sign of the height differs, so the first stored row is now the top one.
  ASSERT_TRUE(dib.ReadBytes(Bmp(2, -2, 24, {}, unten + oben)));
  img = dib.ToImage();
  EXPECT_EQ(std::vector<int>(img.rgba.begin(), img.rgba.begin() + 3), (std::vector<int>{255, 0, 0}));  // top-down
}

TEST_F(Bitmaps, AFileNotStartingWithBmIsRefused) {
  std::string b = EinBit();
  b[0] = 'X';
  CDib dib;
  EXPECT_FALSE(dib.ReadBytes(b));
  EXPECT_EQ(meldungen_, (std::vector<std::string>{"Invalid bitmap file"}));
  EXPECT_TRUE(dib.Empty());
  meldungen_.clear();
  // Four bytes cannot hold the 14-byte file header, which is reported differently from a wrong
  // signature.
  EXPECT_FALSE(dib.ReadBytes("BM12"));
  EXPECT_EQ(meldungen_, (std::vector<std::string>{"read error 1"}));
}

TEST_F(Bitmaps, WritingWhatWasReadGivesAFileOfTheSameSizeThatReadsAgain) {
  const std::string original = EinBit();
  Schreibe(Pfad("bild.bmp"), original);
  CDib dib;
  ASSERT_TRUE(dib.Read(Pfad("bild.bmp")));
  ASSERT_TRUE(dib.Write(Pfad("kopie.bmp")));
  const std::string kopie = Lies(Pfad("kopie.bmp"));
  EXPECT_EQ(kopie.size(), original.size());
  EXPECT_EQ(kopie, original);
  CDib zweite;
  ASSERT_TRUE(zweite.Read(Pfad("kopie.bmp")));
  EXPECT_EQ(zweite.WriteBytes(), original);
  // Archive form: the same file bytes, read back at the archive's position.
  plat::Archive ar;
  // The numbers on either side show that Serialize takes exactly its own bytes: one too many or
  // too few would spoil the 8 read afterwards.
  ar << std::int32_t(7);
  dib.Serialize(ar);
  ar << std::int32_t(8);
  plat::Archive ein(ar.Bytes(), "ar");
  std::int32_t vor = 0, nach = 0;
  CDib geladen;
  ein >> vor;
  geladen.Serialize(ein);
  ein >> nach;
  EXPECT_EQ(vor, 7);
  EXPECT_EQ(nach, 8);
  EXPECT_EQ(geladen.WriteBytes(), original);
  // A write into a folder that does not exist fails with its message.
  EXPECT_FALSE(dib.Write(Pfad("fehlt/kopie.bmp")));
  // A single entry also shows that the successful steps before it raised no message.
  EXPECT_EQ(meldungen_, (std::vector<std::string>{"write error"}));
}

TEST_F(Bitmaps, TruncatedAndCraftedFilesAreRefusedBeforeAnythingIsRead) {
  const std::string gut = EinBit();
  struct Fall {
    const char* name;
    std::string bytes;
    const char* meldung;
  };
  std::vector<Fall> faelle;
  faelle.push_back({"cut in the pixel rows", gut.substr(0, gut.size() - 1), "Read error 1"});
  faelle.push_back({"cut in the header", gut.substr(0, 30), "Invalid bitmap file"});
  faelle.push_back({"empty", "", "read error 1"});
  // Makes a copy of the good file with one 32-bit field changed. The offsets used are 10 pixel
  // start, 14 info header size, 18 width, 22 height, 34 image size and 46 colours used.
  auto mit = [&](std::size_t at, std::uint32_t v) {
    std::string b = gut;
    Set32(b, at, v);
    return b;
  };
  faelle.push_back({"offset past the end", mit(10, 100000), "Invalid bitmap file"});
  faelle.push_back({"offset inside the file header", mit(10, 20), "Invalid bitmap file"});
  faelle.push_back({"header below 40", mit(14, 12), "Invalid bitmap file"});
  faelle.push_back({"header beyond the offset", mit(14, 200), "Invalid bitmap file"});
  faelle.push_back({"too many colours", mit(46, 257), "Invalid bitmap file"});
  // 200 entries would end at 54 + 800 = 854, far behind the pixel start at 62.
  faelle.push_back({"colour table past the offset", mit(46, 200), "Invalid bitmap file"});
  faelle.push_back({"huge image size", mit(34, 0xFFFFFFF0u), "Invalid bitmap file"});
  // One byte more than the 12 that follow the headers and table, so this counts as a short read
  // and not as an invalid header.
  faelle.push_back({"image size past the end", mit(34, 13), "Read error 1"});
  faelle.push_back({"huge width", mit(18, 0x7FFFFFFF), "Invalid bitmap file"});
  faelle.push_back({"zero width", mit(18, 0), "Invalid bitmap file"});
  faelle.push_back({"zero height", mit(22, 0), "Invalid bitmap file"});
  // The smallest 32-bit integer has no positive counterpart, so a plain sign change to get the row
  // count would overflow.
  faelle.push_back({"smallest height", mit(22, 0x80000000u), "Invalid bitmap file"});
  {
    std::string b = gut;
    b[28] = 7;  // bits per pixel
    faelle.push_back({"odd bit count", b, "Invalid bitmap file"});
  }
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen_.clear();
    CDib dib;
    // A good picture is loaded first, so that Empty below proves that a refused read also discards
    // the previous content.
    ASSERT_TRUE(dib.ReadBytes(gut));
    EXPECT_FALSE(dib.ReadBytes(f.bytes));
    EXPECT_TRUE(dib.Empty());
    EXPECT_EQ(meldungen_, (std::vector<std::string>{f.meldung}));
    // The same through a file and through an archive.
    Schreibe(Pfad("kaputt.bmp"), f.bytes);
    EXPECT_FALSE(dib.Read(Pfad("kaputt.bmp")));
    plat::Archive ar(f.bytes, "kaputt");
    // An archive reports the same damage by exception, not by return value.
    EXPECT_THROW(dib.Serialize(ar), plat::ArchiveError);
  }
  meldungen_.clear();
  CDib dib;
  EXPECT_FALSE(dib.Read(Pfad("gibt-es-nicht.bmp")));
  EXPECT_EQ(meldungen_, (std::vector<std::string>{"Read error 1"}));
}

TEST_F(Bitmaps, APictureFromMemoryIsCheckedAndCopied) {
  const std::string datei = EinBit();
  // A picture in memory has no 14-byte file header and starts at the info header.
  std::string packed = datei.substr(14);
  CDib dib;
  ASSERT_TRUE(dib.Attach(packed));
  packed.assign(packed.size(), '\0');  // the owner's memory goes; the picture stays
  // The missing file header is rebuilt from the picture, down to the same bytes.
  EXPECT_EQ(dib.WriteBytes(), datei);
  // Twenty bytes are less than an info header. Attach refuses them through its return value alone;
  // no message is recorded, unlike with ReadBytes.
  EXPECT_FALSE(dib.Attach(std::string(20, '\0')));
  EXPECT_TRUE(dib.Empty());
  EXPECT_TRUE(meldungen_.empty());
}

}  // namespace
