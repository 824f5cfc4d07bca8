/*
 * Replays the records of an enhanced metafile as calls on a report canvas. SpieleBild checks the
 * target, saves and clips the canvas, then runs one Spieler over the picture. Its constructor
 * derives offset and scale from the bounds and sets the starting pen and brush, so Spiele can draw
 * from the first record on. Satz handles one record at a time: it draws, or it changes the
 * position, the handle table or the selected pen and brush that later records depend on, so record
 * order matters.
 */
#include "pages/core/picture_playback.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace rep = plat::report;

namespace pages {
namespace {

// Record types of the format that the player understands.
enum : std::uint32_t {
  // A type not listed here ends in the default branch of Satz and is skipped.
  kPolygon16 = 86,
  kPolyline16 = 87,
  kMoveTo = 27,
  kLineTo = 54,
  kRectangle = 43,
  kEllipse = 42,
  kSelectObject = 37,
  kCreatePen = 38,
  kCreateBrush = 39,
  kDeleteObject = 40,
};

// Stock objects are selected by handle with the high bit set.
constexpr std::uint32_t kStock = 0x80000000u;
// Brushes 0 to 4 run from white to black; then the hollow brush and the white, black and null pen.
constexpr std::uint32_t kBlackBrush = 4, kNullBrush = 5, kWhitePen = 6, kBlackPen = 7, kNullPen = 8;
// The pen and brush styles that draw nothing. The pen style is compared after masking, the brush
// style as a whole.
constexpr std::uint32_t kPsNull = 5, kBsNull = 1;

// Reads little-endian numbers from a record's parameter bytes. It checks no length, so Satz tests
// the size before each read, and it holds only a view, so the record must outlive it.
class Leser {
 public:
  explicit Leser(std::string_view d) : d_(d) {}
  std::uint32_t U32(std::size_t at) const {
    // The step through unsigned char keeps a byte of 0x80 or more from turning negative and
    // flooding the higher bytes. Bytes 2C 01 00 00 give 0x12C, that is 300.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(d_[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d_[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d_[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d_[at + 3])) << 24;
  }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  std::int16_t I16(std::size_t at) const {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned char>(d_[at])) |
                                     static_cast<std::uint16_t>(static_cast<unsigned char>(d_[at + 1])) << 8);
  }

 private:
  std::string_view d_;
};

rep::Colour Farbe(std::uint32_t colorref) {
  // Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0. The top byte is
  // ignored and the result is opaque.
  return {static_cast<std::uint8_t>(colorref & 0xFF), static_cast<std::uint8_t>((colorref >> 8) & 0xFF),
          static_cast<std::uint8_t>((colorref >> 16) & 0xFF), 255};
}

// An entry of the handle table. istStift tells which of the two members counts; the other keeps
// its defaults.
struct Objekt {
  bool istStift = false;
  rep::Pen stift;
  rep::Brush pinsel;
};

class Spieler {
 public:
  Spieler(const CEnhMetafile& bild, rep::Canvas& c, const rep::Rect& ziel) : c_(c), ziel_(ziel) {
    const CEnhMetafile::Rect b = bild.Bounds();
    x0_ = b.left;
    y0_ = b.top;
    // The bounds are inclusive: a 400-unit-wide picture has left 0 and right 399.
    const double breite = std::max(1.0, static_cast<double>(b.right) - b.left + 1);
    // The lower limit of 1 keeps empty or reversed bounds from dividing by zero or mirroring the
    // picture.
    const double hoehe = std::max(1.0, static_cast<double>(b.bottom) - b.top + 1);
    sx_ = ziel.Width() / breite;
    sy_ = ziel.Height() / hoehe;
    stift_.width = 0;  // the device's thinnest line, as a fresh device context draws
    pinsel_.hollow = false;
    pinsel_.colour = {255, 255, 255, 255};
    // Handed over at once, because a picture may draw before it selects any object.
    c_.SetPen(stift_);
    c_.SetBrush(pinsel_);
  }

  int Spiele(const CEnhMetafile& bild) {
    int gespielt = 0;
    for (const CEnhMetafile::Record& r : bild.Records())
      if (Satz(r.type, Leser(r.parameters), r.parameters.size())) ++gespielt;
    return gespielt;
  }

 private:
  // Maps picture units to the canvas. With x0_ 0, sx_ 0.25 and a target starting at 20, x = 200
  // lands at 70.
  rep::Point P(double x, double y) const { return {ziel_.left + (x - x0_) * sx_, ziel_.top + (y - y0_) * sy_}; }
  rep::Rect R(const Leser& l) const {
    const rep::Point a = P(l.I32(0), l.I32(4)), b = P(l.I32(8), l.I32(12));
    // The record may name its corners in either order; the result has left <= right and top <=
    // bottom.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }

  // A drawing record answers true; state records and unknown ones false.
  bool Satz(std::uint32_t typ, const Leser& l, std::size_t n) {
    switch (typ) {
      case kMoveTo:
        if (n < 8) return false;
        // Kept in canvas coordinates, already mapped, so that kLineTo can use it as it stands.
        pos_ = P(l.I32(0), l.I32(4));
        return false;
      case kLineTo: {
        if (n < 8) return false;
        const rep::Point ziel = P(l.I32(0), l.I32(4));
        c_.DrawLine(pos_, ziel);
        pos_ = ziel;
        return true;
      }
      case kRectangle:
        if (n < 16) return false;
        c_.DrawRectangle(R(l));
        return true;
      case kEllipse:
        if (n < 16) return false;
        c_.DrawEllipse(R(l));
        return true;
      case kPolyline16:
      case kPolygon16: {
        // bounds (16 bytes), count, then count points of two 16-bit numbers
        if (n < 20) return false;
        const std::uint32_t anzahl = l.U32(16);
        // Checked before anything is reserved or read. Dividing the remaining bytes, instead of
        // multiplying the count, rules out an overflow: n = 32 leaves room for 3 points.
        if (anzahl < 2 || anzahl > (n - 20) / 4) return false;
        std::vector<rep::Point> punkte;
        punkte.reserve(anzahl);
        for (std::uint32_t i = 0; i < anzahl; ++i) punkte.push_back(P(l.I16(20 + 4 * i), l.I16(22 + 4 * i)));
        if (typ == kPolygon16)
          c_.DrawPolygon(punkte);
        else
          c_.DrawPolyline(punkte);
        return true;
      }
      case kCreatePen: {
        // handle, style, width (a point: x counts), colour
        if (n < 20) return false;
        Objekt o;
        o.istStift = true;
        o.stift.colour = Farbe(l.U32(16));
        // A pen has one width but the axes scale separately, so the mean scale is used: width 8
        // with scales 0.25 and 0.5 gives 3. Width 0 stays 0, the thinnest line.
        o.stift.width = l.I32(8) * (sx_ + sy_) / 2;
        // The low four bits hold the line style, the higher ones other pen attributes. Dashed and
        // dotted pens are drawn solid.
        o.stift.style = (l.U32(4) & 0xF) == kPsNull ? rep::LineStyle::None : rep::LineStyle::Solid;
        // Creating does not select. A handle used again replaces its earlier object.
        objekte_[l.U32(0)] = o;
        return false;
      }
      case kCreateBrush: {
        // handle, style, colour, hatch
        if (n < 16) return false;
        Objekt o;
        o.pinsel.colour = Farbe(l.U32(8));
        // The hatch is not read, so a hatched brush fills with its plain colour.
        o.pinsel.hollow = l.U32(4) == kBsNull;
        objekte_[l.U32(0)] = o;
        return false;
      }
      case kSelectObject:
        if (n < 4) return false;
        Waehle(l.U32(0));
        return false;
      case kDeleteObject:
        if (n < 4) return false;
        // stift_ and pinsel_ are separate values, so deleting a selected object does not change
        // what is drawn next.
        objekte_.erase(l.U32(0));
        return false;
      default: return false;
    }
  }

  void Waehle(std::uint32_t griff) {
    if (griff & kStock) {
      const std::uint32_t s = griff & ~kStock;
      const std::uint8_t grau[] = {255, 192, 128, 64, 0};
      if (s <= kBlackBrush) {
        pinsel_.hollow = false;
        // Handle 0x80000001 gives s = 1 and grey 192. s is unsigned, so the test above keeps the
        // index within 0 to 4.
        pinsel_.colour = {grau[s], grau[s], grau[s], 255};
      } else if (s == kNullBrush) {
        pinsel_.hollow = true;
      } else if (s == kWhitePen || s == kBlackPen) {
        // Starting from a default Pen drops colour and style of the previous one; the black pen
        // takes its colour from that default.
        stift_ = rep::Pen{};
        stift_.width = 0;
        if (s == kWhitePen) stift_.colour = {255, 255, 255, 255};
      } else if (s == kNullPen) {
        stift_.style = rep::LineStyle::None;
      } else {
        // Stock numbers above 8 leave the selection as it is.
        return;
      }
    } else {
      const auto it = objekte_.find(griff);
      if (it == objekte_.end()) return;  // a handle never made: the selection stays
      if (it->second.istStift)
        stift_ = it->second.stift;
      else
        pinsel_ = it->second.pinsel;
    }
    c_.SetPen(stift_);
    c_.SetBrush(pinsel_);
  }

  rep::Canvas& c_;
  rep::Rect ziel_;
  double x0_ = 0, y0_ = 0, sx_ = 1, sy_ = 1;
  rep::Point pos_;
  rep::Pen stift_;
  rep::Brush pinsel_;
  std::map<std::uint32_t, Objekt> objekte_;
};

}  // namespace

int SpieleBild(const CEnhMetafile& bild, rep::Canvas& canvas, const rep::Rect& ziel) {
  // An empty target returns before the canvas is touched, so Save and Restore stay paired.
  if (ziel.Width() <= 0 || ziel.Height() <= 0) return 0;
  canvas.Save();
  // Set between Save and Restore so that the clip ends with the picture.
  canvas.ClipTo(ziel);
  Spieler spieler(bild, canvas, ziel);
  const int n = spieler.Spiele(bild);
  canvas.Restore();
  return n;
}

}  // namespace pages
