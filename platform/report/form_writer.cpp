// Writes forms in the format form_parser.cpp reads; used by the designer to save its changes.
#include <cmath>

#include "platform/profile/files.h"
#include "platform/report/form.h"
#include "platform/text/text.h"

namespace plat::report {
namespace {

// Turns a Form held in memory into the text of a form file and stores it. FormToText walks page,
// fonts, objects and table in that order and hands the values to a Writer, which appends sections
// and key lines to one string. SaveForm then changes line ends and code page and writes the file.
// Many values equal to their default are left out, so the defaults tested here have to agree with
// those the reader assumes.
std::string Mm(double x) {
  // Three decimals turn 12.5 into "12.500", then "12.5", and 100 into "100.000", then "100". The
  // decimal point ends the loop below, so zeros of the whole number stay.
  std::string s = FormatFixed(x, 3);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative value such as -0.0001 rounds to "-0.000" and would be left as "-0".
  if (s == "-0") s = "0";
  return s;
}

std::string RectText(const MmRect& r) { return Mm(r.x) + "," + Mm(r.y) + "," + Mm(r.width) + "," + Mm(r.height); }

std::string ColourText(Colour c) { return Format("#%02x%02x%02x", unsigned(c.r), unsigned(c.g), unsigned(c.b)); }

const char* AlignText(HAlign a) {
  switch (a) {
    case HAlign::Center: return "Center";
    case HAlign::Right: return "Right";
    default: return "Left";
  }
}

const char* StyleText(LineStyle s) {
  switch (s) {
    case LineStyle::Dash: return "Dash";
    case LineStyle::Dot: return "Dot";
    default: return "Solid";
  }
}

// A value on one line: line breaks would start new lines of the file.
std::string OneLine(std::string s) {
  for (char& c : s) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  // Blanks at both ends of a value are lost on saving; inner ones stay, so "a\r\nb" becomes "a"
  // and "b" with two blanks between.
  return Trim(s);
}

class Writer {
 public:
  void Section(const std::string& kind, const std::string& name) {
    // The blank line separates a section from the text before it.
    if (!out_.empty()) out_ += "\n";
    out_ += "[" + kind + (name.empty() ? "" : " " + OneLine(name)) + "]\n";
  }
  void Key(const char* key, const std::string& value) { out_ += std::string(key) + "=" + OneLine(value) + "\n"; }
  std::string& Text() { return out_; }

 private:
  std::string out_;
};

}  // namespace

std::string FormToText(const Form& form) {
  Writer w;
  // This assigns instead of appending, so it has to come before the first section.
  w.Text() = "; Berichtsformular (Aufbau: siehe platform/report/form_parser.cpp)\n";
  const FormPage& p = form.page;
  w.Section("Layout", "");
  w.Key("Version", "1");
  w.Key("Paper", p.paper.empty() ? Mm(p.widthMm) + "x" + Mm(p.heightMm) : p.paper);
  w.Key("Orientation", p.landscape ? "Landscape" : "Portrait");
  w.Key("xOffset", std::to_string(p.xOffsetUm));
  w.Key("yOffset", std::to_string(p.yOffsetUm));
  if (!p.title.empty()) w.Key("Title", p.title);

  for (const FormFont& f : form.fonts) {
    w.Section("Font", f.name);
    w.Key("Face", f.face);
    w.Key("Size", Mm(f.sizePt));
    if (f.bold) w.Key("Bold", "1");
    if (f.italic) w.Key("Italic", "1");
    if (f.underline) w.Key("Underline", "1");
    if (f.colour != Colour{}) w.Key("Colour", ColourText(f.colour));
  }

  for (const FormObject& o : form.objects) {
    // Indexed by the enum's value: the names must stand in the order of ObjectKind, and a new kind
    // needs an entry here.
    static const char* kinds[] = {"Text", "Line", "Rectangle", "Picture", "Drawing"};
    w.Section(kinds[int(o.kind)], o.name);
    if (o.kind == ObjectKind::Line) {
      w.Key("From", Mm(o.rect.x) + "," + Mm(o.rect.y));
      // A line is held as start and extent but written as two points: x 10 with width 50 gives
      // From 10 and To 60.
      w.Key("To", Mm(o.rect.x + o.rect.width) + "," + Mm(o.rect.y + o.rect.height));
    } else {
      w.Key("Rect", RectText(o.rect));
    }
    if (!o.condition.empty()) w.Key("Condition", o.condition);
    if (o.pages != PageSet::All) w.Key("Pages", o.pages == PageSet::First ? "First" : "Following");
    const bool shape = o.kind == ObjectKind::Line || o.kind == ObjectKind::Rectangle;
    // The same field goes under two keys: shapes write it as Width even at 0, other objects as
    // Frame when it is above 0.
    if (shape) {
      w.Key("Width", Mm(o.lineWidthMm));
      if (o.style != LineStyle::Solid) w.Key("Style", StyleText(o.style));
    } else if (o.lineWidthMm > 0) {
      w.Key("Frame", Mm(o.lineWidthMm));
    }
    if (o.colour != Colour{}) w.Key("Colour", ColourText(o.colour));
    if (o.kind == ObjectKind::Rectangle && o.filled) w.Key("Fill", ColourText(o.fill));
    if (o.kind == ObjectKind::Text) {
      if (!o.font.empty()) w.Key("Font", o.font);
      if (o.align != HAlign::Left) w.Key("Align", AlignText(o.align));
      if (o.valign != VAlign::Top) w.Key("VAlign", o.valign == VAlign::Middle ? "Middle" : "Bottom");
      if (o.flow) w.Key("Flow", "1");
      if (o.skipEmpty) w.Key("SkipEmpty", "1");
      // The key repeats per text line, so the order in the file is the order of the text; an empty
      // line still writes its key.
      for (const std::string& line : o.lines) w.Key("Line", line);
    }
    if (o.kind == ObjectKind::Picture || o.kind == ObjectKind::Drawing) {
      if (!o.source.empty()) w.Key("Source", o.source);
      if (!o.keepAspect) w.Key("KeepAspect", "0");
    }
  }

  if (form.table.present) {
    w.Section("Table", "");
    w.Key("Rect", RectText(form.table.rect));
    if (form.table.hasFollowing) w.Key("FollowingRect", RectText(form.table.following));
    if (!form.table.font.empty()) w.Key("Font", form.table.font);
    for (const FormTableLine& l : form.table.lines) {
      // Same rule as for the object kinds: the order must follow the enum of the line's kind.
      static const char* kinds[] = {"TableHeader", "TableRow", "TableFooter"};
      w.Section(kinds[int(l.kind)], l.name);
      if (!l.condition.empty()) w.Key("Condition", l.condition);
      if (!l.font.empty()) w.Key("Font", l.font);
      if (l.minHeightMm > 0) w.Key("Height", Mm(l.minHeightMm));
      if (l.paddingMm != 0.5) w.Key("Padding", Mm(l.paddingMm));
      if (l.frame != CellFrame::None) {
        static const char* frames[] = {"None", "Box", "Top", "Bottom", "TopBottom"};
        w.Key("Frame", frames[int(l.frame)]);
      }
      if (l.frameWidthMm != 0.2) w.Key("FrameWidth", Mm(l.frameWidthMm));
      if (l.filled) w.Key("Fill", ColourText(l.fill));
      if (l.callback) w.Key("Callback", "1");
      if (!l.groupBy.empty()) w.Key("GroupBy", l.groupBy);
      for (const FormCell& c : l.cells) {
        std::string align = AlignText(c.align);
        if (!c.font.empty()) align += "/" + c.font;
        // Width 30, right-aligned, font Small and text Sum give "30,Right/Small,Sum"; a rest cell
        // has "*" for its width. The text stands last and its commas are not escaped.
        w.Key("Cell", (c.rest ? std::string("*") : Mm(c.widthMm)) + "," + align + "," + c.text);
      }
    }
  }
  return std::move(w.Text());
}

bool SaveForm(const Form& form, const std::string& path, std::string* error) {
  std::string text = FormToText(form);
  // Windows line ends and code page, like the program's other files
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 20);
  for (char c : text) {
    // OneLine has already replaced carriage returns in names and values, so none is doubled here.
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return WriteFileAtomic(NormalizePath(path), Utf8ToCp1252(crlf), error);
}

}  // namespace plat::report
