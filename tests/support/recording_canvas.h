// A canvas for drawing tests: it records every call with the state it was made in, and measures
// text with a fixed advance per character, so positions in a test do not depend on fonts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/report/canvas.h"

namespace qktest {

struct Aufruf {
  enum class Art { Line, Polyline, Polygon, Rectangle, Ellipse, Text, Image, Clip, Invert };
  Art art;
  std::vector<plat::report::Point> punkte;  // line ends, polyline points, or the text's point
  plat::report::Rect rect;                  // rectangle, ellipse, clip, image
  std::string text;
  int align = 0;
  plat::report::Pen pen;
  plat::report::Brush brush;
  plat::report::Font font;
  plat::report::Colour textColour;
  int clipTiefe = 0;  // open clips at the time of the call
};

class RecordingCanvas : public plat::report::Canvas {
 public:
  // Text advance per character and line height, in units of the font height.
  double zeichenBreite = 0.6;

  std::vector<Aufruf> aufrufe;

  void Save() override { stapel_.push_back(zustand_); }
  void Restore() override {
    if (stapel_.empty()) return;
    zustand_ = stapel_.back();
    stapel_.pop_back();
  }
  void SetPen(const plat::report::Pen& p) override { zustand_.pen = p; }
  void SetBrush(const plat::report::Brush& b) override { zustand_.brush = b; }
  void SetFont(const plat::report::Font& f) override { zustand_.font = f; }
  void SetTextColour(plat::report::Colour c) override { zustand_.textColour = c; }
  void ClipTo(const plat::report::Rect& r) override {
    ++zustand_.clips;
    Neu(Aufruf::Art::Clip).rect = r;
  }
  void DrawLine(plat::report::Point a, plat::report::Point b) override { Neu(Aufruf::Art::Line).punkte = {a, b}; }
  void DrawPolyline(const std::vector<plat::report::Point>& p) override { Neu(Aufruf::Art::Polyline).punkte = p; }
  void DrawPolygon(const std::vector<plat::report::Point>& p) override { Neu(Aufruf::Art::Polygon).punkte = p; }
  void DrawRectangle(const plat::report::Rect& r) override { Neu(Aufruf::Art::Rectangle).rect = r; }
  void DrawEllipse(const plat::report::Rect& r) override { Neu(Aufruf::Art::Ellipse).rect = r; }
  void DrawText(std::string_view t, plat::report::Point at, int align) override {
    Aufruf& a = Neu(Aufruf::Art::Text);
    a.text = std::string(t);
    a.punkte = {at};
    a.align = align;
  }
  plat::report::TextExtent MeasureText(std::string_view t) override {
    plat::report::TextExtent e;
    std::size_t zeichen = 0;
    for (unsigned char c : t) zeichen += (c & 0xC0) != 0x80;  // UTF-8 characters
    e.width = double(zeichen) * zeichenBreite * zustand_.font.height;
    e.height = zustand_.font.height;
    e.ascent = 0.8 * e.height;
    e.descent = 0.2 * e.height;
    return e;
  }
  void DrawImage(const plat::report::Image&, const plat::report::Rect& r) override { Neu(Aufruf::Art::Image).rect = r; }

  void InvertRectangle(const plat::report::Rect& r) override { Neu(Aufruf::Art::Invert).rect = r; }

  std::vector<const Aufruf*> Alle(Aufruf::Art art) const {
    std::vector<const Aufruf*> out;
    for (const Aufruf& a : aufrufe) {
      if (a.art == art) out.push_back(&a);
    }
    return out;
  }
  std::vector<std::string> Texte() const {
    std::vector<std::string> out;
    for (const Aufruf* a : Alle(Aufruf::Art::Text)) out.push_back(a->text);
    return out;
  }
  int OffeneSicherungen() const { return int(stapel_.size()); }

 private:
  struct Zustand {
    plat::report::Pen pen;
    plat::report::Brush brush;
    plat::report::Font font;
    plat::report::Colour textColour;
    int clips = 0;
  };
  Aufruf& Neu(Aufruf::Art art) {
    Aufruf a{art, {}, {}, {}, 0, zustand_.pen, zustand_.brush, zustand_.font, zustand_.textColour, zustand_.clips};
    aufrufe.push_back(a);
    return aufrufe.back();
  }
  Zustand zustand_;
  std::vector<Zustand> stapel_;
};

}  // namespace qktest
