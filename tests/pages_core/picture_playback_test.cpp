// Playing a picture of the picture table onto the report canvas: where the records land, which
// pen and brush they are drawn with, and how damaged or unknown records are passed over.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tab_pictures.h"
#include "pages/core/picture_playback.h"
#include "tests/support/recording_canvas.h"

namespace rep = plat::report;
using qktest::Aufruf;

namespace {

// Builds small metafiles byte by byte, plays them onto a recording canvas and compares the
// recorded calls with hand-computed positions, pens and brushes. The little-endian helpers feed
// Satz, which frames one record, and Bild wraps a list of records with a header and an end record
// before parsing. Record order matters, because a selected pen or brush applies to the drawing
// records after it.
std::string Le32(std::uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}
std::string Le16(std::int16_t v) {
  // Going through the unsigned type keeps the bit pattern of negative coordinates and makes the
  // right shift fill with zeros.
  const auto u = static_cast<std::uint16_t>(v);
  return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}
std::string Satz(std::uint32_t typ, const std::string& parameter) {
  // The stored size counts the type and size fields too, hence the 8: a record with two integers
  // says 16.
  return Le32(typ) + Le32(static_cast<std::uint32_t>(8 + parameter.size())) + parameter;
}
std::string Ints(std::initializer_list<std::int32_t> werte) {
  std::string s;
  for (std::int32_t w : werte) s += Le32(static_cast<std::uint32_t>(w));
  return s;
}
std::string Punkte16(std::uint32_t anzahl, std::initializer_list<std::int16_t> xy) {
  // The count is written as given, not derived from the list, so a test can claim 9 points and
  // supply only two.
  std::string s = Ints({0, 0, 0, 0}) + Le32(anzahl);
  for (std::int16_t v : xy) s += Le16(v);
  return s;
}

// A metafile of bounds 0..99 × 0..49 with the given records.
std::unique_ptr<CEnhMetafile> Bild(const std::vector<std::string>& saetze) {
  // The record count includes the header and the end record, hence the + 2.
  std::string kopf = Le32(1) + Le32(88) + Ints({0, 0, 99, 49}) + Ints({0, 0, 2646, 1323}) + Le32(0x464D4520) +
                     Le32(0x10000) + Le32(0) + Le32(static_cast<std::uint32_t>(saetze.size() + 2)) +
                     std::string(4, '\0') + Ints({0, 0, 0, 1024, 768, 271, 203});
  kopf.resize(88, '\0');
  std::string daten = kopf;
  for (const std::string& s : saetze) daten += s;
  daten += Satz(14, Ints({0, 16, 20}));
  const std::uint32_t gesamt = static_cast<std::uint32_t>(daten.size());
  // The total length is known only after the last record is appended, so it replaces the zero that
  // the header holds at byte 48.
  daten.replace(48, 4, Le32(gesamt));
  std::string warum;
  auto mf = CEnhMetafile::FromBytes(daten, &warum);
  // A function that returns a value cannot use ASSERT, so a failed parse comes back as null and
  // the callers must check before dereferencing.
  EXPECT_NE(mf, nullptr) << warum;
  return mf;
}

// Bounds 0..99 and 0..49 span 100 by 50 units, so x becomes 10 + 2x and y becomes 20 + 2y: (50,
// 25) lands on (110, 70).
const rep::Rect kZiel{10, 20, 210, 120};  // twice the picture's size, moved by (10, 20)

TEST(PicturePlaybackTest, RecordsLandScaledIntoTheTargetWithTheirPenAndBrush) {
  auto bild = Bild({
      Satz(38, Ints({1, 0, 3, 0, 0x0000FF})),  // pen 1: red, 3 units wide
      Satz(37, Ints({1})), Satz(27, Ints({0, 0})), Satz(54, Ints({50, 25})),
      Satz(43, Ints({10, 10, 20, 5})),                                       // corners in any order
      Satz(37, Ints({static_cast<std::int32_t>(0x80000005u)})),              // the hollow stock brush
      Satz(42, Ints({0, 0, 100, 50})), Satz(39, Ints({2, 0, 0x00FF00, 0})),  // brush 2: solid green
      Satz(37, Ints({2})), Satz(86, Punkte16(3, {0, 0, 10, 0, 10, 10})), Satz(40, Ints({2})),
      Satz(37, Ints({2})),                                                          // deleted: the green brush stays
      Satz(37, Ints({99})),                                                         // never made: nothing changes
      Satz(87, Punkte16(2, {0, 49, 99, 49})), Satz(87, Punkte16(9, {0, 0, 5, 5})),  // more points than the record holds
      Satz(37, Ints({static_cast<std::int32_t>(0x80000008u)})),                     // the null pen
      Satz(54, Ints({0, 0})), Satz(70, Ints({1, 2, 3})),                            // a record the player does not know
  });
  ASSERT_NE(bild, nullptr);
  qktest::RecordingCanvas c;
  // Six records draw: two lines, rectangle, ellipse, polygon and one polyline. The polyline
  // claiming 9 points and the unknown record are passed over without ending the playback; the clip
  // makes the seventh recorded call.
  EXPECT_EQ(pages::SpieleBild(*bild, c, kZiel), 6);

  ASSERT_EQ(c.aufrufe.size(), 7u);
  EXPECT_EQ(c.aufrufe[0].art, Aufruf::Art::Clip);
  EXPECT_EQ(c.aufrufe[0].rect, kZiel);

  const Aufruf& linie = c.aufrufe[1];
  EXPECT_EQ(linie.art, Aufruf::Art::Line);
  EXPECT_DOUBLE_EQ(linie.punkte[0].x, 10);
  EXPECT_DOUBLE_EQ(linie.punkte[0].y, 20);
  EXPECT_DOUBLE_EQ(linie.punkte[1].x, 110);
  EXPECT_DOUBLE_EQ(linie.punkte[1].y, 70);
  EXPECT_EQ(linie.pen.colour, (rep::Colour{255, 0, 0, 255}));
  // The pen scales with the picture: 3 units at factor 2.
  EXPECT_DOUBLE_EQ(linie.pen.width, 6);

  const Aufruf& rechteck = c.aufrufe[2];
  // The corners (10, 10) and (20, 5) come out sorted: y runs from 20 + 10 = 30 to 20 + 20 = 40.
  EXPECT_EQ(rechteck.rect, (rep::Rect{30, 30, 50, 40}));
  EXPECT_FALSE(rechteck.brush.hollow) << "a fresh picture fills with white";
  EXPECT_EQ(rechteck.brush.colour, (rep::Colour{255, 255, 255, 255}));

  EXPECT_EQ(c.aufrufe[3].art, Aufruf::Art::Ellipse);
  EXPECT_TRUE(c.aufrufe[3].brush.hollow);

  const Aufruf& vieleck = c.aufrufe[4];
  EXPECT_EQ(vieleck.art, Aufruf::Art::Polygon);
  ASSERT_EQ(vieleck.punkte.size(), 3u);
  EXPECT_DOUBLE_EQ(vieleck.punkte[2].x, 30);
  EXPECT_DOUBLE_EQ(vieleck.punkte[2].y, 40);
  EXPECT_EQ(vieleck.brush.colour, (rep::Colour{0, 255, 0, 255}));

  EXPECT_EQ(c.aufrufe[5].art, Aufruf::Art::Polyline);
  // Selecting the deleted 2 and the unknown 99 has left both the green brush and the red pen in
  // place.
  EXPECT_EQ(c.aufrufe[5].brush.colour, (rep::Colour{0, 255, 0, 255}));
  EXPECT_EQ(c.aufrufe[5].pen.colour, (rep::Colour{255, 0, 0, 255}));
  EXPECT_DOUBLE_EQ(c.aufrufe[5].punkte[1].x, 208);

  EXPECT_EQ(c.aufrufe[6].art, Aufruf::Art::Line);
  // A line with the null pen is still passed to the canvas and counted; only its style keeps it
  // invisible.
  EXPECT_EQ(c.aufrufe[6].pen.style, rep::LineStyle::None);
  for (const Aufruf& a : c.aufrufe) EXPECT_EQ(a.clipTiefe, 1) << "everything stays inside the target";
}

TEST(PicturePlaybackTest, AnEmptyTargetDrawsNothing) {
  auto bild = Bild({Satz(43, Ints({0, 0, 10, 10}))});
  ASSERT_NE(bild, nullptr);
  // No width, no height, and a right edge left of the left one.
  for (const rep::Rect& ziel : {rep::Rect{0, 0, 0, 50}, rep::Rect{0, 0, 50, 0}, rep::Rect{10, 10, 5, 20}}) {
    qktest::RecordingCanvas c;
    EXPECT_EQ(pages::SpieleBild(*bild, c, ziel), 0);
    // Not even the clip is set for such a target.
    EXPECT_TRUE(c.aufrufe.empty());
  }
}

}  // namespace
