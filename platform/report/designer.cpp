// The layout designer's model (designer.h).
#include "platform/report/designer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/report/expression.h"

namespace plat::report {

namespace {

// The German word for an object's kind, used in the labels of ObjectLabels. The switch has no
// default branch; a value outside the enumeration falls through to "Objekt".
const char* KindName(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Text: return "Text";
    case ObjectKind::Line: return "Linie";
    case ObjectKind::Rectangle: return "Rechteck";
    case ObjectKind::Picture: return "Bild";
    case ObjectKind::Drawing: return "Zeichnung";
  }
  return "Objekt";
}

// Distance of the point from the segment (x1,y1)-(x2,y2).
double SegmentDistance(double px, double py, double x1, double y1, double x2, double y2) {
  // The foot of the perpendicular is found as the fraction t along the segment and held to 0..1,
  // so beyond an end the distance is that to the end point. For (0,0)-(10,0) and the point (13,4),
  // t = 1.3 becomes 1 and the result is hypot(3,4) = 5.
  const double dx = x2 - x1, dy = y2 - y1;
  const double len2 = dx * dx + dy * dy;
  // A segment of zero length would divide by zero; t = 0 measures to its single point instead.
  double t = len2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

// The box of a rectangle with possibly negative extent, normalised.
MmRect Normal(const MmRect& r) {
  // Covers the same area with the origin at the top left: x = 100, width = -40 becomes x = 60,
  // width = 40.
  MmRect n = r;
  if (n.width < 0) n.x += n.width, n.width = -n.width;
  if (n.height < 0) n.y += n.height, n.height = -n.height;
  return n;
}

}  // namespace

// LoadForm reads path_ because formPath has already been moved from, so path_ must be declared
// before form_ in the class: members are initialised in declaration order.
FormDesigner::FormDesigner(std::string formPath) : path_(std::move(formPath)), form_(LoadForm(path_)) {}

// Labels stand in object order, so a label's position is the index the other methods take. An
// object without a name shows its position counted from 1, e.g. "Linie 2" for index 1.
std::vector<std::string> FormDesigner::ObjectLabels() const {
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < form_.objects.size(); ++i) {
    const FormObject& o = form_.objects[i];
    labels.push_back(std::string(KindName(o.kind)) + " " + (o.name.empty() ? std::to_string(i + 1) : o.name));
  }
  return labels;
}

// Throws on a bad index, unlike Editable, whose nullptr the editing methods turn into a false
// result.
const FormObject& FormDesigner::Object(int index) const {
  if (index < 0 || index >= ObjectCount()) throw std::out_of_range("Formularobjekt " + std::to_string(index));
  return form_.objects[static_cast<std::size_t>(index)];
}

// The pointer leads into the vector of objects and holds only until that vector changes.
FormObject* FormDesigner::Editable(int index) {
  if (index < 0 || index >= ObjectCount()) return nullptr;
  return &form_.objects[static_cast<std::size_t>(index)];
}

// Searches from the back, so of overlapping objects the later one in the list wins; -1 means
// nothing was hit. The tolerance applies to lines alone; other objects are hit inside their box,
// edges included, even when not filled.
int FormDesigner::HitTest(double x, double y, double tol) const {
  for (int i = ObjectCount() - 1; i >= 0; --i) {
    const FormObject& o = form_.objects[static_cast<std::size_t>(i)];
    if (o.kind == ObjectKind::Line) {
      if (SegmentDistance(x, y, o.rect.x, o.rect.y, o.rect.x + o.rect.width, o.rect.y + o.rect.height) <= tol) return i;
      continue;
    }
    const MmRect r = Normal(o.rect);
    if (x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height) return i;
  }
  return -1;
}

FormDesigner::Grip FormDesigner::GripAt(int index, double x, double y, double tol) const {
  if (index < 0 || index >= ObjectCount()) return Grip::None;
  const FormObject& o = form_.objects[static_cast<std::size_t>(index)];
  if (o.kind == ObjectKind::Line) {
    if (std::hypot(x - o.rect.x, y - o.rect.y) <= tol) return Grip::TopLeft;
    if (std::hypot(x - o.rect.x - o.rect.width, y - o.rect.y - o.rect.height) <= tol) return Grip::BottomRight;
    // Away from its end points a line can be moved only where HitTest picks this very object, so
    // not where a later object covers it.
    return HitTest(x, y, tol) == index ? Grip::Move : Grip::None;
  }
  const MmRect r = Normal(o.rect);
  // The edge tests below compare one coordinate each and would also match far along an edge's
  // extension; this check rules such points out first.
  if (x < r.x - tol || x > r.x + r.width + tol || y < r.y - tol || y > r.y + r.height + tol) return Grip::None;
  const bool left = std::abs(x - r.x) <= tol, right = std::abs(x - r.x - r.width) <= tol;
  const bool top = std::abs(y - r.y) <= tol, bottom = std::abs(y - r.y - r.height) <= tol;
  // Corners go before edges, since a point at a corner also satisfies both edge tests. In a box
  // narrower than the tolerance, left wins over right and top over bottom.
  if (top && left) return Grip::TopLeft;
  if (top && right) return Grip::TopRight;
  if (bottom && left) return Grip::BottomLeft;
  if (bottom && right) return Grip::BottomRight;
  if (left) return Grip::Left;
  if (right) return Grip::Right;
  if (top) return Grip::Top;
  if (bottom) return Grip::Bottom;
  return Grip::Move;
}

bool FormDesigner::Move(int index, double dx, double dy) {
  FormObject* o = Editable(index);
  if (o == nullptr || !std::isfinite(dx) || !std::isfinite(dy)) return false;
  const MmRect r = Normal(o->rect);
  // Kept on the page: the box never leaves it, as far as its size allows.
  const double nx = std::clamp(r.x + dx, 0.0, std::max(0.0, form_.page.widthMm - r.width));
  const double ny = std::clamp(r.y + dy, 0.0, std::max(0.0, form_.page.heightMm - r.height));
  // Only the shift of the normalised box is added, so a line keeps the sign of its extent and thus
  // its direction. With x = 100, width = -40 and dx = -80 the box would start at -20, is held at
  // 0, and x becomes 40.
  o->rect.x += nx - r.x;
  o->rect.y += ny - r.y;
  modified_ = true;
  return true;
}

bool FormDesigner::Resize(int index, Grip grip, double dx, double dy) {
  FormObject* o = Editable(index);
  if (o == nullptr || grip == Grip::None || !std::isfinite(dx) || !std::isfinite(dy)) return false;
  if (grip == Grip::Move) return Move(index, dx, dy);
  MmRect& r = o->rect;
  if (o->kind == ObjectKind::Line) {
    // A line's grips are its two end points.
    if (grip == Grip::TopLeft) {
      // The extent shrinks by what the start moves, which leaves the other end in place: x = 10,
      // width = 50, dx = 5 gives x = 15, width = 45, and the end stays at 60.
      r.x += dx, r.y += dy, r.width -= dx, r.height -= dy;
    } else if (grip == Grip::BottomRight) {
      r.width += dx, r.height += dy;
    } else {
      return false;
    }
    modified_ = true;
    return true;
  }
  // The grips name the sides of the normalised box, as GripAt reports them, so the stored
  // rectangle is normalised before a side moves.
  r = Normal(r);
  // Working with four edges lets the side opposite the grip stay fixed. A grip moves at most one
  // edge per axis, so the limit taken from the opposite edge is its unmoved position.
  double left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
  const bool l = grip == Grip::Left || grip == Grip::TopLeft || grip == Grip::BottomLeft;
  const bool rt = grip == Grip::Right || grip == Grip::TopRight || grip == Grip::BottomRight;
  const bool t = grip == Grip::Top || grip == Grip::TopLeft || grip == Grip::TopRight;
  const bool b = grip == Grip::Bottom || grip == Grip::BottomLeft || grip == Grip::BottomRight;
  // An object narrower than the least size at the page's edge keeps its place (the bounds of a
  // clamp must not cross).
  if (l) left = std::clamp(left + dx, 0.0, std::max(0.0, right - kMinSizeMm));
  if (rt) right = std::clamp(right + dx, left + kMinSizeMm, std::max(left + kMinSizeMm, form_.page.widthMm));
  if (t) top = std::clamp(top + dy, 0.0, std::max(0.0, bottom - kMinSizeMm));
  if (b) bottom = std::clamp(bottom + dy, top + kMinSizeMm, std::max(top + kMinSizeMm, form_.page.heightMm));
  r = {left, top, right - left, bottom - top};
  modified_ = true;
  return true;
}

// Each line is parsed as a template before anything is stored, so one bad line leaves the object's
// whole text as it was.
bool FormDesigner::SetText(int index, const std::vector<std::string>& lines, std::string* error) {
  FormObject* o = Editable(index);
  if (o == nullptr || o->kind != ObjectKind::Text) {
    if (error) *error = "Das Objekt ist kein Text.";
    return false;
  }
  for (const auto& line : lines) {
    std::string e;
    if (line.find_first_of("\r\n") != std::string::npos) {
      e = "Zeilenumbruch in einer Textzeile";
    } else if (Template t; !Template::Parse(line, t, e) && e.empty()) {
      // An empty message counts as success below, so a parse failure without a message needs one
      // here.
      e = "Syntaxfehler";
    }
    if (!e.empty()) {
      if (error) *error = "Text \"" + line + "\": " + e;
      return false;
    }
  }
  o->lines = lines;
  modified_ = true;
  return true;
}

bool FormDesigner::SetCondition(int index, const std::string& condition, std::string* error) {
  FormObject* o = Editable(index);
  if (o == nullptr) return false;
  Expression e;
  std::string why;
  if (condition.find_first_of("\r\n") != std::string::npos) why = "Zeilenumbruch in der Bedingung";
  // The parsed expression serves as a check only; the condition is kept as text.
  if (why.empty() && !Expression::Parse(condition, e, why) && why.empty()) why = "Syntaxfehler";
  if (!why.empty()) {
    if (error) *error = "Bedingung \"" + condition + "\": " + why;
    return false;
  }
  o->condition = condition;
  modified_ = true;
  return true;
}

bool FormDesigner::SetObjectFont(int index, const std::string& fontName) {
  FormObject* o = Editable(index);
  if (o == nullptr || o->kind != ObjectKind::Text) return false;
  if (!fontName.empty() && fontName != "Default" &&
      std::none_of(form_.fonts.begin(), form_.fonts.end(), [&](const FormFont& f) { return f.name == fontName; }))
    return false;
  // "Default" and an empty name both mean the default font and are stored as empty; any other name
  // must belong to a font of the form.
  o->font = fontName == "Default" ? std::string() : fontName;
  modified_ = true;
  return true;
}

bool FormDesigner::SetFont(const FormFont& font) {
  // Written as a negated range so that a NaN size, which fails every comparison, is refused too.
  if (font.name.empty() || font.face.empty() || !(font.sizePt >= 1 && font.sizePt <= 200)) return false;
  if (font.name.find_first_of("[]\r\n") != std::string::npos || font.face.find_first_of("\r\n") != std::string::npos)
    return false;
  // The name is the key: a known font is replaced in place, so objects that refer to it by name
  // take on the change; an unknown one is appended.
  auto it =
      std::find_if(form_.fonts.begin(), form_.fonts.end(), [&](const FormFont& f) { return f.name == font.name; });
  FormFont f = font;
  if (it != form_.fonts.end()) {
    // The caller's line value is never used: a replaced font keeps its own, a new one gets 0.
    f.line = it->line;
    *it = f;
  } else {
    f.line = 0;
    form_.fonts.push_back(f);
  }
  modified_ = true;
  return true;
}

// Replaces both lists whole. They are not part of form_, so modified_ stays as it is and Save does
// not write them.
void FormDesigner::SetDefinitions(std::vector<Definition> variables, std::vector<Definition> fields) {
  variables_ = std::move(variables);
  fields_ = std::move(fields);
}

// Variables come first, then fields: with 3 variables, label 3 is the first field.
std::vector<std::string> FormDesigner::DefinitionLabels() const {
  auto zeile = [](const Definition& d) {
    const std::string probe = d.kind == ValueKind::Picture && d.sample.empty() ? "(Bild)" : d.sample;
    return d.name + " = " + probe;
  };
  std::vector<std::string> out;
  out.reserve(variables_.size() + fields_.size());
  for (const Definition& v : variables_) out.push_back(zeile(v));
  for (const Definition& f : fields_) out.push_back("[Feld] " + zeile(f));
  return out;
}

bool FormDesigner::Save(std::string* error) {
  if (!SaveForm(form_, path_, error)) return false;
  // Reached only after a successful write, so a failed save leaves the form marked as changed.
  modified_ = false;
  return true;
}

}  // namespace plat::report
