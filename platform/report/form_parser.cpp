// Form files: our own text format for report forms.
//
// A form is read line by line. Blank lines and lines whose first non-blank character is ";" or
// "#" are comments. "[Kind Name]" starts a section (the kind ignores letter case, the name is
// kept as written and may be missing); "Key=Value" lines belong to the section above them (keys
// ignore letter case; blanks around key and value are dropped, quotes are kept). Keys marked
// "repeated" may appear several times and keep their order; any other key appears once. Unknown
// sections and keys are errors, so a typing error never silently changes a report. Numbers use
// "." as decimal point; lengths are millimetres from the top-left corner of the page; colours
// are "#rrggbb"; switches are 0/1. Every error names the file and the line.
//
//   [Layout]                     page set-up (at most once)
//   Paper=A4                     A3, A4, A5, Letter, Legal, or WxH in mm ("210x297")
//   Orientation=Portrait         Portrait or Landscape
//   xOffset=0                    all objects move right by this, in 1/10000 cm (µm)
//   yOffset=0                    all objects move down by this, same unit (the margin dialog
//                                rewrites both lines)
//   Title=Berechnung             document title of the PDF, the HTML page and the print job
//
//   [Font Name]                  a font objects refer to; "Default" serves objects naming none
//   Face=Arial   Size=10 (pt)   Bold=0   Italic=0   Underline=0   Colour=#000000
//
//   [Text Name]                  text box; Line= repeated, one paragraph each (a template:
//   Rect=20,15,170,20            literal text with {expressions}, see expression.h); x, y, w, h
//   Font=Default  Align=Left|Center|Right  VAlign=Top|Middle|Bottom
//   Flow=0                       1: a text taller than the box continues on the next page
//   SkipEmpty=0                  1: paragraphs that come out empty take no room
//   Frame=0                      frame line width in mm (0: none); Colour= of the frame
//   Line=Projekt {PrNr}
//
//   [Line Name]                  From=x,y  To=x,y  Width=0.3 (mm)  Colour=  Style=Solid|Dash|Dot
//   [Rectangle Name]             Rect=  Width= (frame, 0: none)  Colour=  Fill=#rrggbb|None
//   [Picture Name]               Rect=  Source=<expression>  KeepAspect=1  Frame=  Colour=
//                                Source gives a picture variable, or a text naming a PNG or
//                                JPEG file (relative to the form's folder): Source="logo.png"
//   [Drawing Name]               Rect=  Source=<expression, optional>  Frame=  Colour=
//                                drawn by the program: the notification callback gets its name,
//                                and a drawing or picture variable named by Source is drawn in it
//
//   Every object: Condition=<expression> (printed only when true) and Pages=All|First|Following.
//   Objects are drawn in file order, later ones on top; named objects are announced to the
//   program's callback before and after drawing.
//
//   [Table]                      the one table of the form: Rect= (the area rows fill on the
//   Font=Default                 first page), FollowingRect= (the area on every following page,
//                                same x and width; without it the area moves up below the head
//                                of the following pages, see Form::FollowingTableArea) and its
//                                default font
//   [TableHeader Name]           printed above the first record of each page
//   [TableRow Name]              printed for each record whose fields make Condition true
//   [TableFooter Name]           printed at the end of the table (PrintFieldsEnd)
//     Condition=InfoFlag = 0     all lines whose condition holds print, in file order
//     Font=  Height=0 (least, mm)  Padding=0.5 (mm)  Frame=None|Box|Top|Bottom|TopBottom
//     FrameWidth=0.2 (mm)  Fill=#rrggbb|None  Callback=0 (1: the callback may draw the line)
//     GroupBy=Header             rows only: a group line, printed above a record only when the
//                                expression's value differs from the one it last printed with
//                                (again after the table's end)
//     Cell=60,Left,{Bezeichnung}      repeated: width in mm or "*" for the rest, alignment
//     Cell=*,Right/Fett,{Wert1}       (optionally "/Font"), template; "," in the template is fine
//
// In table lines names are looked up among the fields first, then among the variables; page
// objects see the variables only.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "platform/profile/files.h"
#include "platform/report/expression.h"
#include "platform/report/form.h"
#include "platform/text/text.h"

namespace plat::report {
namespace {

struct Paper {
  const char* name;
  double width, height;  // [mm]
};
constexpr Paper kPapers[] = {
    {"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6},
};

enum class SectionKind { None, Layout, Font, Text, Line, Rectangle, Picture, Drawing, Table, TableLine };

class FormParser {
 public:
  FormParser(std::string_view text, const std::string& file) : text_(text), file_(file) {}

  Form Parse() {
    form_.path = file_;
    std::size_t pos = 0;
    int lineNo = 0;
    while (pos <= text_.size()) {
      std::size_t end = text_.find('\n', pos);
      if (end == std::string_view::npos) end = text_.size();
      std::string_view raw = text_.substr(pos, end - pos);
      pos = end + 1;
      ++lineNo;
      line_ = lineNo;
      if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
      const std::string trimmed = Trim(raw);
      if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') {
        if (end == text_.size()) break;
        continue;
      }
      if (trimmed[0] == '[') {
        if (trimmed.back() != ']') Fail("\"]\" fehlt am Ende des Abschnittskopfs");
        EndSection();
        StartSection(Trim(std::string_view(trimmed).substr(1, trimmed.size() - 2)));
      } else {
        const std::size_t eq = trimmed.find('=');
        if (eq == std::string::npos) Fail("Zeile ohne \"=\": \"" + trimmed + "\"");
        const std::string key = Trim(std::string_view(trimmed).substr(0, eq));
        const std::string value = Trim(std::string_view(trimmed).substr(eq + 1));
        if (key.empty()) Fail("Schlüssel fehlt vor \"=\"");
        if (section_ == SectionKind::None) Fail("\"" + key + "\" steht vor dem ersten Abschnitt");
        Key(key, value);
      }
      if (end == text_.size()) break;
    }
    line_ = lineNo;
    EndSection();
    CheckReferences();
    return std::move(form_);
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const { throw FormError(file_, line_, message); }
  [[noreturn]] void FailAt(int line, const std::string& message) const { throw FormError(file_, line, message); }

  // --- sections ---------------------------------------------------------------------------------
  void StartSection(const std::string& header) {
    const std::size_t blank = header.find_first_of(" \t");
    const std::string kind = header.substr(0, blank);
    const std::string name = blank == std::string::npos ? "" : Trim(std::string_view(header).substr(blank));
    sectionLine_ = line_;
    seenKeys_.clear();
    sectionTitle_ = "[" + header + "]";
    if (EqualNoCase(kind, "Layout")) {
      if (seenLayout_) Fail("[Layout] steht zweimal im Formular");
      seenLayout_ = true;
      section_ = SectionKind::Layout;
    } else if (EqualNoCase(kind, "Font")) {
      if (name.empty()) Fail("Schrift ohne Namen: [Font Name]");
      for (const FormFont& f : form_.fonts) {
        if (EqualNoCase(f.name, name))
          Fail("Schrift \"" + name + "\" ist schon in Zeile " + std::to_string(f.line) + " festgelegt");
      }
      section_ = SectionKind::Font;
      form_.fonts.push_back(FormFont{});
      form_.fonts.back().name = name;
      form_.fonts.back().line = line_;
    } else if (EqualNoCase(kind, "Table")) {
      if (form_.table.present)
        Fail("ein Formular hat nur eine Tabelle (erste in Zeile " + std::to_string(form_.table.line) + ")");
      section_ = SectionKind::Table;
      form_.table.present = true;
      form_.table.line = line_;
    } else if (EqualNoCase(kind, "TableHeader") || EqualNoCase(kind, "TableRow") || EqualNoCase(kind, "TableFooter")) {
      if (!form_.table.present) Fail(sectionTitle_ + " ohne vorangehendes [Table]");
      section_ = SectionKind::TableLine;
      FormTableLine line;
      line.kind = EqualNoCase(kind, "TableHeader") ? TableLineKind::Header
                  : EqualNoCase(kind, "TableRow")  ? TableLineKind::Row
                                                   : TableLineKind::Footer;
      line.name = name;
      line.line = line_;
      form_.table.lines.push_back(std::move(line));
    } else {
      static const struct {
        const char* kind;
        ObjectKind object;
      } objects[] = {{"Text", ObjectKind::Text},
                     {"Line", ObjectKind::Line},
                     {"Rectangle", ObjectKind::Rectangle},
                     {"Picture", ObjectKind::Picture},
                     {"Drawing", ObjectKind::Drawing}};
      const auto* it = std::find_if(std::begin(objects), std::end(objects),
                                    [&](const auto& o) { return EqualNoCase(kind, o.kind); });
      if (it == std::end(objects)) {
        Fail("unbekannter Abschnitt \"" + sectionTitle_ +
             "\" (erlaubt: Layout, Font, Text, Line, Rectangle, Picture, Drawing, Table, TableHeader, TableRow, "
             "TableFooter)");
      }
      section_ = SectionKind(int(SectionKind::Text) + int(it->object));
      FormObject obj;
      obj.kind = it->object;
      obj.name = name;
      obj.line = line_;
      if (obj.kind == ObjectKind::Line) obj.lineWidthMm = 0.2;
      form_.objects.push_back(std::move(obj));
    }
  }

  void Require(bool present, const char* key) const {
    if (!present) FailAt(sectionLine_, std::string("\"") + key + "=\" fehlt in " + sectionTitle_);
  }
  bool Seen(const char* key) const { return seenKeys_.count(ToUpper(key)) > 0; }

  void EndSection() {
    switch (section_) {
      case SectionKind::Text:
      case SectionKind::Rectangle:
      case SectionKind::Picture:
      case SectionKind::Drawing:
        Require(Seen("Rect"), "Rect");
        if (section_ == SectionKind::Picture) Require(Seen("Source"), "Source");
        break;
      case SectionKind::Line:
        Require(Seen("From"), "From");
        Require(Seen("To"), "To");
        break;
      case SectionKind::Table: Require(Seen("Rect"), "Rect"); break;
      case SectionKind::TableLine: {
        const FormTableLine& l = form_.table.lines.back();
        if (l.cells.empty()) FailAt(sectionLine_, sectionTitle_ + " hat keine Zelle (Cell=Breite,Ausrichtung,Text)");
        break;
      }
      default: break;
    }
    section_ = SectionKind::None;
  }

  // --- keys -------------------------------------------------------------------------------------
  void Key(const std::string& key, const std::string& value) {
    const std::string upper = ToUpper(key);
    const bool repeated = upper == "LINE" || upper == "CELL";
    if (!repeated && !seenKeys_.insert(upper).second) Fail("\"" + key + "\" steht zweimal in " + sectionTitle_);
    if (repeated) seenKeys_.insert(upper);
    switch (section_) {
      case SectionKind::Layout: LayoutKey(upper, key, value); break;
      case SectionKind::Font: FontKey(upper, key, value); break;
      case SectionKind::Table: TableKey(upper, key, value); break;
      case SectionKind::TableLine: TableLineKey(upper, key, value); break;
      default: ObjectKey(upper, key, value); break;
    }
  }

  [[noreturn]] void Unknown(const std::string& key) const {
    Fail("unbekannter Schlüssel \"" + key + "\" in " + sectionTitle_);
  }

  void LayoutKey(const std::string& upper, const std::string& key, const std::string& value) {
    FormPage& p = form_.page;
    if (upper == "PAPER") {
      p.paper = value;
      const auto* it = std::find_if(std::begin(kPapers), std::end(kPapers),
                                    [&](const Paper& paper) { return EqualNoCase(paper.name, value); });
      if (it != std::end(kPapers)) {
        p.widthMm = it->width;
        p.heightMm = it->height;
      } else {
        const std::size_t x = value.find_first_of("xX");
        double w = 0, h = 0;
        if (x == std::string::npos || !ParseDouble(value.substr(0, x), w) || !ParseDouble(value.substr(x + 1), h) ||
            w < 10 || h < 10 || w > 5000 || h > 5000) {
          Fail("Papier \"" + value + "\" unbekannt (A3, A4, A5, Letter, Legal oder BreitexHöhe in mm, 10 bis 5000)");
        }
        p.widthMm = w;
        p.heightMm = h;
      }
      ApplyOrientation();
    } else if (upper == "ORIENTATION") {
      if (EqualNoCase(value, "Portrait")) {
        p.landscape = false;
      } else if (EqualNoCase(value, "Landscape")) {
        p.landscape = true;
      } else {
        Fail("Orientation muss Portrait oder Landscape sein, nicht \"" + value + "\"");
      }
      ApplyOrientation();
    } else if (upper == "XOFFSET" || upper == "YOFFSET") {
      double x = 0;
      if (!ParseDouble(value, x) || x != std::floor(x) || std::fabs(x) > 1e7) {
        Fail(key + " muss eine ganze Zahl in 1/10000 cm sein, nicht \"" + value + "\"");
      }
      (upper == "XOFFSET" ? p.xOffsetUm : p.yOffsetUm) = long(x);
    } else if (upper == "TITLE") {
      p.title = value;
    } else if (upper == "VERSION") {
      if (value != "1") Fail("Formularversion \"" + value + "\" wird nicht unterstützt (nur 1)");
    } else {
      Unknown(key);
    }
  }

  void ApplyOrientation() {
    FormPage& p = form_.page;
    const double a = std::min(p.widthMm, p.heightMm), b = std::max(p.widthMm, p.heightMm);
    // a paper given as WxH keeps its shape unless an orientation asks otherwise
    if (Seen("Orientation")) {
      p.widthMm = p.landscape ? b : a;
      p.heightMm = p.landscape ? a : b;
    }
  }

  void FontKey(const std::string& upper, const std::string& key, const std::string& value) {
    FormFont& f = form_.fonts.back();
    if (upper == "FACE") {
      if (value.empty()) Fail("Face ist leer");
      f.face = value;
    } else if (upper == "SIZE") {
      f.sizePt = Number(value, key, 1, 500);
    } else if (upper == "BOLD") {
      f.bold = Switch(value, key);
    } else if (upper == "ITALIC") {
      f.italic = Switch(value, key);
    } else if (upper == "UNDERLINE") {
      f.underline = Switch(value, key);
    } else if (upper == "COLOUR" || upper == "COLOR") {
      f.colour = ColourValue(value, key);
    } else {
      Unknown(key);
    }
  }

  void TableKey(const std::string& upper, const std::string& key, const std::string& value) {
    if (upper == "RECT") {
      form_.table.rect = RectValue(value, key);
    } else if (upper == "FOLLOWINGRECT") {
      form_.table.following = RectValue(value, key);
      form_.table.hasFollowing = true;
      followingLine_ = line_;
    } else if (upper == "FONT") {
      form_.table.font = value;
      fontRefs_.push_back({value, line_});
    } else {
      Unknown(key);
    }
  }

  void TableLineKey(const std::string& upper, const std::string& key, const std::string& value) {
    FormTableLine& l = form_.table.lines.back();
    if (upper == "CONDITION") {
      CheckExpression(value);
      l.condition = value;
    } else if (upper == "FONT") {
      l.font = value;
      fontRefs_.push_back({value, line_});
    } else if (upper == "HEIGHT") {
      l.minHeightMm = Number(value, key, 0, 2000);
    } else if (upper == "PADDING") {
      l.paddingMm = Number(value, key, 0, 50);
    } else if (upper == "FRAME") {
      static const struct {
        const char* name;
        CellFrame frame;
      } frames[] = {{"None", CellFrame::None},
                    {"Box", CellFrame::Box},
                    {"Top", CellFrame::Top},
                    {"Bottom", CellFrame::Bottom},
                    {"TopBottom", CellFrame::TopBottom}};
      const auto* it =
          std::find_if(std::begin(frames), std::end(frames), [&](const auto& f) { return EqualNoCase(f.name, value); });
      if (it == std::end(frames))
        Fail("Frame muss None, Box, Top, Bottom oder TopBottom sein, nicht \"" + value + "\"");
      l.frame = it->frame;
    } else if (upper == "FRAMEWIDTH") {
      l.frameWidthMm = Number(value, key, 0, 10);
    } else if (upper == "FILL") {
      l.filled = !EqualNoCase(value, "None");
      if (l.filled) l.fill = ColourValue(value, key);
    } else if (upper == "CALLBACK") {
      l.callback = Switch(value, key);
    } else if (upper == "GROUPBY" && l.kind == TableLineKind::Row) {
      CheckExpression(value);
      l.groupBy = value;
    } else if (upper == "CELL") {
      l.cells.push_back(CellValue(value, l));
    } else {
      Unknown(key);
    }
  }

  FormCell CellValue(const std::string& value, const FormTableLine& l) {
    const std::size_t c1 = value.find(',');
    const std::size_t c2 = c1 == std::string::npos ? std::string::npos : value.find(',', c1 + 1);
    if (c2 == std::string::npos) Fail("Cell braucht Breite, Ausrichtung und Text: Cell=60,Left,{Feld}");
    FormCell cell;
    const std::string width = Trim(std::string_view(value).substr(0, c1));
    if (width == "*") {
      for (const FormCell& other : l.cells) {
        if (other.rest) Fail("nur eine Zelle je Tabellenzeile darf die Breite \"*\" haben");
      }
      cell.rest = true;
    } else {
      cell.widthMm = Number(width, "Zellbreite", 0, 5000);
    }
    std::string align = Trim(std::string_view(value).substr(c1 + 1, c2 - c1 - 1));
    const std::size_t slash = align.find('/');
    if (slash != std::string::npos) {
      cell.font = Trim(std::string_view(align).substr(slash + 1));
      if (cell.font.empty()) Fail("Schriftname fehlt nach \"/\"");
      fontRefs_.push_back({cell.font, line_});
      align = Trim(std::string_view(align).substr(0, slash));
    }
    cell.align = HAlignValue(align, "Zellausrichtung");
    cell.text = Trim(std::string_view(value).substr(c2 + 1));
    CheckTemplate(cell.text);
    return cell;
  }

  void ObjectKey(const std::string& upper, const std::string& key, const std::string& value) {
    FormObject& o = form_.objects.back();
    const bool isText = o.kind == ObjectKind::Text;
    const bool isLine = o.kind == ObjectKind::Line;
    if (upper == "CONDITION") {
      CheckExpression(value);
      o.condition = value;
    } else if (upper == "PAGES") {
      if (EqualNoCase(value, "All")) {
        o.pages = PageSet::All;
      } else if (EqualNoCase(value, "First")) {
        o.pages = PageSet::First;
      } else if (EqualNoCase(value, "Following")) {
        o.pages = PageSet::Following;
      } else {
        Fail("Pages muss All, First oder Following sein, nicht \"" + value + "\"");
      }
    } else if (upper == "RECT" && !isLine) {
      o.rect = RectValue(value, key);
    } else if ((upper == "FROM" || upper == "TO") && isLine) {
      const std::vector<double> xy = Numbers(value, key, 2);
      if (upper == "FROM") {
        o.rect.x = xy[0];
        o.rect.y = xy[1];
        if (Seen("To")) Fail("From muss vor To stehen");
      } else {
        o.rect.width = xy[0] - o.rect.x;
        o.rect.height = xy[1] - o.rect.y;
        if (!Seen("From")) Fail("From muss vor To stehen");
      }
    } else if (upper == "COLOUR" || upper == "COLOR") {
      o.colour = ColourValue(value, key);
    } else if ((upper == "WIDTH" && (isLine || o.kind == ObjectKind::Rectangle)) ||
               (upper == "FRAME" && !isLine && o.kind != ObjectKind::Rectangle)) {
      o.lineWidthMm = Number(value, key, 0, 50);
    } else if (upper == "STYLE" && (isLine || o.kind == ObjectKind::Rectangle)) {
      if (EqualNoCase(value, "Solid")) {
        o.style = LineStyle::Solid;
      } else if (EqualNoCase(value, "Dash")) {
        o.style = LineStyle::Dash;
      } else if (EqualNoCase(value, "Dot")) {
        o.style = LineStyle::Dot;
      } else {
        Fail("Style muss Solid, Dash oder Dot sein, nicht \"" + value + "\"");
      }
    } else if (upper == "FILL" && o.kind == ObjectKind::Rectangle) {
      o.filled = !EqualNoCase(value, "None");
      if (o.filled) o.fill = ColourValue(value, key);
    } else if (upper == "FONT" && isText) {
      o.font = value;
      fontRefs_.push_back({value, line_});
    } else if (upper == "ALIGN" && isText) {
      o.align = HAlignValue(value, key);
    } else if (upper == "VALIGN" && isText) {
      if (EqualNoCase(value, "Top")) {
        o.valign = VAlign::Top;
      } else if (EqualNoCase(value, "Middle")) {
        o.valign = VAlign::Middle;
      } else if (EqualNoCase(value, "Bottom")) {
        o.valign = VAlign::Bottom;
      } else {
        Fail("VAlign muss Top, Middle oder Bottom sein, nicht \"" + value + "\"");
      }
    } else if (upper == "FLOW" && isText) {
      o.flow = Switch(value, key);
    } else if (upper == "SKIPEMPTY" && isText) {
      o.skipEmpty = Switch(value, key);
    } else if (upper == "LINE" && isText) {
      CheckTemplate(value);
      o.lines.push_back(value);
    } else if (upper == "SOURCE" && (o.kind == ObjectKind::Picture || o.kind == ObjectKind::Drawing)) {
      CheckExpression(value);
      o.source = value;
    } else if (upper == "KEEPASPECT" && (o.kind == ObjectKind::Picture || o.kind == ObjectKind::Drawing)) {
      o.keepAspect = Switch(value, key);
    } else {
      Unknown(key);
    }
  }

  // --- values -----------------------------------------------------------------------------------
  double Number(const std::string& value, const std::string& what, double lo, double hi) const {
    double x = 0;
    if (!ParseDouble(value, x) || !std::isfinite(x))
      Fail(what + " ist keine Zahl: \"" + value + "\" (Dezimalpunkt \".\")");
    if (x < lo || x > hi)
      Fail(what + " " + value + " liegt nicht zwischen " + FormatNumber(lo) + " und " + FormatNumber(hi));
    return x;
  }
  std::vector<double> Numbers(const std::string& value, const std::string& what, std::size_t count) const {
    std::vector<double> out;
    std::size_t pos = 0;
    while (pos <= value.size()) {
      std::size_t comma = value.find(',', pos);
      if (comma == std::string::npos) comma = value.size();
      out.push_back(Number(Trim(std::string_view(value).substr(pos, comma - pos)), what, -5000, 5000));
      pos = comma + 1;
    }
    if (out.size() != count) {
      Fail(what + " braucht " + std::to_string(count) + " Zahlen, durch \",\" getrennt, nicht \"" + value + "\"");
    }
    return out;
  }
  MmRect RectValue(const std::string& value, const std::string& what) const {
    const std::vector<double> v = Numbers(value, what, 4);
    if (v[2] < 0 || v[3] < 0) Fail(what + ": Breite und Höhe dürfen nicht negativ sein");
    return MmRect{v[0], v[1], v[2], v[3]};
  }
  bool Switch(const std::string& value, const std::string& what) const {
    if (value == "1" || EqualNoCase(value, "true") || EqualNoCase(value, "yes") || EqualNoCase(value, "ja"))
      return true;
    if (value == "0" || EqualNoCase(value, "false") || EqualNoCase(value, "no") || EqualNoCase(value, "nein"))
      return false;
    Fail(what + " muss 0 oder 1 sein, nicht \"" + value + "\"");
  }
  Colour ColourValue(const std::string& value, const std::string& what) const {
    if (value.size() == 7 && value[0] == '#') {
      unsigned v[3];
      bool ok = true;
      for (int i = 0; i < 3; ++i) {
        v[i] = 0;
        for (int k = 1; k <= 2; ++k) {
          const char c = value[std::size_t(1 + 2 * i + k - 1)];
          const int d = std::isxdigit(static_cast<unsigned char>(c))
                            ? (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10))
                            : -1;
          if (d < 0) ok = false;
          v[i] = v[i] * 16 + unsigned(std::max(d, 0));
        }
      }
      if (ok) return Colour{std::uint8_t(v[0]), std::uint8_t(v[1]), std::uint8_t(v[2]), 255};
    }
    Fail(what + " muss eine Farbe #rrggbb sein, nicht \"" + value + "\"");
  }
  HAlign HAlignValue(const std::string& value, const std::string& what) const {
    if (EqualNoCase(value, "Left") || EqualNoCase(value, "L")) return HAlign::Left;
    if (EqualNoCase(value, "Center") || EqualNoCase(value, "C")) return HAlign::Center;
    if (EqualNoCase(value, "Right") || EqualNoCase(value, "R")) return HAlign::Right;
    Fail(what + " muss Left, Center oder Right sein, nicht \"" + value + "\"");
  }
  void CheckExpression(const std::string& value) const {
    Expression e;
    std::string error;
    if (!Expression::Parse(value, e, error)) Fail("Ausdruck \"" + value + "\": " + error);
  }
  void CheckTemplate(const std::string& value) const {
    Template t;
    std::string error;
    if (!Template::Parse(value, t, error)) Fail("Text \"" + value + "\": " + error);
  }

  void CheckReferences() {
    for (const auto& ref : fontRefs_) {
      const std::string& name = ref.first;
      const int line = ref.second;
      const bool known =
          EqualNoCase(name, "Default") || std::any_of(form_.fonts.begin(), form_.fonts.end(),
                                                      [&](const FormFont& f) { return EqualNoCase(f.name, name); });
      if (!known) FailAt(line, "Schrift \"" + name + "\" ist nicht festgelegt ([Font " + name + "] fehlt)");
    }
    if (form_.table.present) {
      const MmRect& first = form_.table.rect;
      const MmRect& next = form_.table.following;
      if (form_.table.hasFollowing &&
          (std::abs(next.x - first.x) > 0.001 || std::abs(next.width - first.width) > 0.001)) {
        FailAt(followingLine_, "FollowingRect muss dieselbe Lage x und Breite haben wie Rect (" +
                                   FormatNumber(first.x) + " und " + FormatNumber(first.width) + " mm)");
      }
      const double width = form_.table.rect.width;
      for (const FormTableLine& l : form_.table.lines) {
        double sum = 0;
        for (const FormCell& c : l.cells) sum += c.rest ? 0 : c.widthMm;
        if (sum > width + 0.001) {
          FailAt(l.line, "die Zellen sind zusammen " + FormatNumber(sum) + " mm breit, die Tabelle nur " +
                             FormatNumber(width) + " mm");
        }
      }
    }
  }

  std::string_view text_;
  std::string file_;
  Form form_;
  int line_ = 0;
  int sectionLine_ = 0;
  int followingLine_ = 0;
  std::string sectionTitle_;
  SectionKind section_ = SectionKind::None;
  std::set<std::string> seenKeys_;
  bool seenLayout_ = false;
  std::vector<std::pair<std::string, int>> fontRefs_;
};

std::string MakeMessage(const std::string& file, int line, const std::string& message) {
  if (line > 0) return "Formular " + file + ", Zeile " + std::to_string(line) + ": " + message;
  return "Formular " + file + ": " + message;
}

}  // namespace

FormError::FormError(std::string file, int line, const std::string& message)
    : std::runtime_error(MakeMessage(file, line, message)), file_(std::move(file)), line_(line), message_(message) {}

const FormFont& Form::FindFont(std::string_view name) const {
  static const FormFont kBuiltIn = [] {
    FormFont f;
    f.name = "Default";
    return f;
  }();
  const std::string_view wanted = name.empty() ? std::string_view("Default") : name;
  for (const FormFont& f : fonts) {
    if (EqualNoCase(f.name, wanted)) return f;
  }
  for (const FormFont& f : fonts) {
    if (EqualNoCase(f.name, "Default")) return f;
  }
  return kBuiltIn;
}

MmRect Form::FollowingTableArea() const {
  if (table.hasFollowing) return table.following;
  const MmRect& first = table.rect;
  // the head of a page: the objects printed on it that lie wholly above the table's first area
  double firstHeadTop = first.y, firstHeadBottom = -1, nextHeadBottom = -1;  // [mm]
  for (const FormObject& o : objects) {
    const double top = std::min(o.rect.y, o.rect.y + o.rect.height);
    const double bottom = std::max(o.rect.y, o.rect.y + o.rect.height);
    if (bottom > first.y + 0.001) continue;
    if (o.pages != PageSet::Following) {
      firstHeadTop = std::min(firstHeadTop, top);
      firstHeadBottom = std::max(firstHeadBottom, bottom);
    }
    if (o.pages != PageSet::First) nextHeadBottom = std::max(nextHeadBottom, bottom);
  }
  if (firstHeadBottom < 0) return first;  // no head: the table starts where it starts
  const double gap = first.y - firstHeadBottom;
  const double top = std::min(first.y, nextHeadBottom < 0 ? firstHeadTop : nextHeadBottom + gap);
  MmRect area = first;
  area.y = top;
  area.height = first.y + first.height - top;
  return area;
}

Form ParseForm(std::string_view text, const std::string& fileName) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (text.find('\0') != std::string_view::npos) {
    const std::size_t nul = text.find('\0');
    const int line = 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(nul), '\n'));
    throw FormError(fileName, line, "die Datei enthält Nullbytes (keine Textdatei)");
  }
  return FormParser(text, fileName).Parse();
}

Form LoadForm(const std::string& path) {
  std::string bytes;
  if (!ReadFile(path, bytes)) throw FormError(path, 0, "Datei nicht gefunden oder nicht lesbar");
  if (bytes.size() > 16 * 1024 * 1024) throw FormError(path, 0, "Datei ist zu groß für ein Formular");
  return ParseForm(ExternalTextToUtf8(bytes), path);
}

}  // namespace plat::report
