// Report forms: the model of our own form files, their parser and their writer.
//
// A form is a text file in the manner of a settings file, so the margin dialog can read and
// rewrite its [Layout] keys "xOffset" and "yOffset" with the profile functions and line by line.
// The whole format is described at the head of form_parser.cpp.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/canvas.h"

namespace plat::report {

// A broken or missing form: what() is "Formular <file>, Zeile <line>: <message>" (without the
// line part when the file cannot be read at all).
class FormError : public std::runtime_error {
 public:
  FormError(std::string file, int line, const std::string& message);
  const std::string& File() const { return file_; }
  int Line() const { return line_; }
  const std::string& Message() const { return message_; }

 private:
  std::string file_;
  int line_;
  std::string message_;
};

enum class PageSet { All, First, Following };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct MmRect {
  double x = 0, y = 0, width = 0, height = 0;  // [mm] from the page's top-left corner
  bool operator==(const MmRect&) const = default;
};

struct FormFont {
  std::string name;
  std::string face = "Arial";
  double sizePt = 10;  // [pt]
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Colour colour;
  int line = 0;  // where it was defined (0: not from a file)
  bool operator==(const FormFont&) const = default;
};

enum class ObjectKind { Text, Line, Rectangle, Picture, Drawing };

struct FormObject {
  ObjectKind kind = ObjectKind::Text;
  std::string name;       // announced to the notification callback when not empty
  MmRect rect;            // Line: from (x, y) to (x + width, y + height)
  std::string condition;  // expression; empty: always
  PageSet pages = PageSet::All;
  // Text
  std::string font;  // empty: "Default"
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool flow = false;               // a text taller than its box continues on the next page
  bool skipEmpty = false;          // lines that come out empty take no room
  std::vector<std::string> lines;  // templates, one paragraph each
  // Line, Rectangle; the frame of Text, Picture and Drawing
  double lineWidthMm = 0;  // [mm]; 0: no frame (a Line is then drawn as thin as the device allows)
  Colour colour;
  LineStyle style = LineStyle::Solid;
  bool filled = false;
  Colour fill{255, 255, 255, 255};
  // Picture, Drawing: expression giving a picture value, or a text naming a file
  std::string source;
  bool keepAspect = true;
  int line = 0;
  bool operator==(const FormObject&) const = default;
};

enum class TableLineKind { Header, Row, Footer };
enum class CellFrame { None, Box, Top, Bottom, TopBottom };

struct FormCell {
  double widthMm = 0;           // [mm]; ignored when `rest`
  bool rest = false;            // "*": what the other cells leave of the table's width
  HAlign align = HAlign::Left;  // Right: the text stays on one line (numbers), smaller if need be
  std::string font;             // empty: the line's font
  std::string text;             // template
  bool operator==(const FormCell&) const = default;
};

struct FormTableLine {
  TableLineKind kind = TableLineKind::Row;
  std::string name;
  std::string condition;
  std::string font;        // empty: the table's font
  double minHeightMm = 0;  // [mm]
  double paddingMm = 0.5;  // [mm] around every cell text
  CellFrame frame = CellFrame::None;
  double frameWidthMm = 0.2;  // [mm]
  bool filled = false;
  Colour fill{255, 255, 255, 255};
  bool callback = false;  // the notification callback may draw the line itself
  std::string groupBy;    // rows only: printed only when this expression's value changed
  std::vector<FormCell> cells;
  int line = 0;
  bool operator==(const FormTableLine&) const = default;
};

struct FormTable {
  bool present = false;
  MmRect rect;                // the area rows fill on the first page
  bool hasFollowing = false;  // `following` was given by the form
  MmRect following;           // the area on every following page (same x and width as `rect`)
  std::string font;
  std::vector<FormTableLine> lines;
  int line = 0;
  bool operator==(const FormTable&) const = default;
};

struct FormPage {
  std::string paper = "A4";  // as written: a name or "WxH"
  double widthMm = 210;      // [mm], after the orientation
  double heightMm = 297;     // [mm]
  bool landscape = false;
  long xOffsetUm = 0;  // [µm] = 1/10000 cm: every object moves right by it (margin dialog)
  long yOffsetUm = 0;  // [µm]: every object moves down by it
  std::string title;
  bool operator==(const FormPage&) const = default;
};

struct Form {
  std::string path;
  FormPage page;
  std::vector<FormFont> fonts;
  std::vector<FormObject> objects;
  FormTable table;

  // The font of that name, or the "Default" font, or the built-in default.
  const FormFont& FindFont(std::string_view name) const;

  // Where the table's rows go on the pages after the first: the form's own area for them, or,
  // when it has none, the first page's area moved up to sit as far below the head printed on
  // following pages as it sits below the head of the first page. The head is made of the page
  // objects lying wholly above the table; the area never moves down and keeps its bottom.
  MmRect FollowingTableArea() const;
};

// Parses a form text (UTF-8); `fileName` only names the file in errors. Throws FormError.
Form ParseForm(std::string_view text, const std::string& fileName);
// Reads a form file (Windows-1252 or UTF-8). Throws FormError.
Form LoadForm(const std::string& path);
// The form as text in the format the parser reads (comments of a read form are not kept).
std::string FormToText(const Form& form);
// Writes the form in Windows-1252 through a temporary sibling; false with a message on failure.
bool SaveForm(const Form& form, const std::string& path, std::string* error = nullptr);

}  // namespace plat::report
