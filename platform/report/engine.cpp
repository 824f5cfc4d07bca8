// Page layout of a print: page objects, the table and the page-full protocol (see report.h).
#include "platform/report/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/profile/files.h"
#include "platform/text/text.h"

namespace plat::report {

using namespace detail;

namespace {
constexpr double kEps = 0.01;  // [logical units]; 1 µm decides nothing on paper
}  // namespace

// Page objects see the variables; table lines see the fields first, then the variables.
class EngineScope : public Scope {
 public:
  EngineScope(Engine& engine, bool table) : e_(engine), table_(table) {}
  // In table lines a field hides a variable of the same name. A name found nowhere is noted in
  // unknownNames and yields null.
  const Value* Lookup(std::string_view name) override {
    if (table_) {
      if (const Value* v = e_.fields.Find(name)) return v;
    }
    if (const Value* v = e_.variables.Find(name)) return v;
    e_.unknownNames.insert(std::string(name));
    return nullptr;
  }
  int PageNumber() const override { return e_.CurrentPage(); }

 private:
  Engine& e_;
  bool table_;
};

namespace detail {

void ValueStore::Clear() {
  values_.clear();
  order_.clear();
}

// Setting a known name replaces its value but keeps its place, so order_ holds each name once, in
// the order of first setting.
void ValueStore::Set(std::string_view name, Value value) {
  auto it = values_.find(name);
  if (it != values_.end()) {
    it->second = std::move(value);
    return;
  }
  values_.emplace(std::string(name), std::move(value));
  order_.emplace_back(name);
}

const Value* ValueStore::Find(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? nullptr : &it->second;
}

std::vector<Definition> ValueStore::List() const {
  std::vector<Definition> out;
  for (const std::string& name : order_) {
    // `at` finds every name because Set adds to both containers and Clear empties both.
    const Value& v = values_.at(name);
    out.push_back({name, v.kind, v.kind == ValueKind::Picture ? v.picture.file : v.text});
  }
  return out;
}

double LaidBlock::Height() const {
  double h = 0;
  for (const LaidLine& l : lines) h += l.height;
  return h;
}

}  // namespace detail

Engine::Engine(Job* j, OwnerWindow o)
    : job(j), owner(o), offered{Target::Printer, Target::File, Target::Html,   Target::Rtf,
                                Target::Jpeg,    Target::Pdf,  Target::Preview} {}

Engine::~Engine() = default;

int Engine::Fail(int code, std::string message) {
  lastError = std::move(message);
  return code;
}

// The offset is in micrometres and a unit is 100 of them: an offset of 500 shifts the print by 5
// units, half a millimetre.
double Engine::X(double mm) const { return mm * kUnitsPerMm + double(form_.page.xOffsetUm) / 100.0; }
double Engine::Y(double mm) const { return mm * kUnitsPerMm + double(form_.page.yOffsetUm) / 100.0; }

// The first page, and the time before any page is open (index 0), use the table's own area; later
// pages use the following area.
const MmRect& Engine::TableArea() const { return pageIndex_ > 1 ? followingArea_ : form_.table.rect; }
double Engine::TableTop() const { return form_.table.present ? Y(TableArea().y) : 0; }
double Engine::TableBottom() const { return form_.table.present ? Y(TableArea().y + TableArea().height) : 0; }

// With a first page number of 5, the third page is 5 - 1 + 3 = 7. Before the first page opens, the
// maximum makes it count as page 1.
int Engine::CurrentPage() const { return options.firstPageNumber - 1 + std::max(pageIndex_, 1); }

// --- start -----------------------------------------------------------------------------------------

int Engine::Start(std::string_view path, Destination destination) {
  // A callback runs in the middle of drawing, and a new start would replace the form and the
  // compiled lines that the drawing still uses.
  if (busy_) return Fail(kErrState, "Druckaufruf aus der Benachrichtigung heraus");
  if (state == State::Printing) return Fail(kErrState, "Es läuft schon ein Druck in diesem Auftrag");
  formPath = ResolveFormPath(path);
  try {
    form_ = LoadForm(formPath);
  } catch (const FormError& e) {
    return Fail(kErrForm, e.what());
  }
  followingArea_ = form_.FollowingTableArea();
  const std::size_t slash = formPath.rfind('/');
  // Relative picture names are resolved against this folder: "a/b.frm" gives "a", a bare file name
  // gives ".".
  formFolder_ = slash == std::string::npos ? "." : formPath.substr(0, slash);

  // compile once; the parser has checked every expression already
  objects_.clear();
  lines_.clear();
  std::string error;
  // Wraps the parser's message in a FormError so that it is built the same way as an error from
  // loading, with path and line.
  auto compileFailed = [&](int line) { return Fail(kErrForm, FormError(formPath, line, error).what()); };
  for (const FormObject& o : form_.objects) {
    CompiledObject co;
    if (!Expression::Parse(o.condition, co.condition, error) || !Expression::Parse(o.source, co.source, error)) {
      return compileFailed(o.line);
    }
    for (const std::string& l : o.lines) {
      co.lines.emplace_back();
      if (!Template::Parse(l, co.lines.back(), error)) return compileFailed(o.line);
    }
    // objects_ runs parallel to form_.objects; DrawPageObjects and DrawObject use one index for
    // both.
    objects_.push_back(std::move(co));
  }
  if (form_.table.present) {
    const FormTable& t = form_.table;
    for (const FormTableLine& l : t.lines) {
      CompiledLine cl;
      // Points into form_, so the compiled lines are valid only until the form is loaded anew.
      cl.def = &l;
      if (!Expression::Parse(l.condition, cl.condition, error) || !Expression::Parse(l.groupBy, cl.groupBy, error)) {
        return compileFailed(l.line);
      }
      double fixed = 0;
      for (const FormCell& c : l.cells) fixed += c.rest ? 0 : c.widthMm;
      // The rest cell takes what the fixed widths leave: a 180 mm table with fixed cells of 30 and
      // 50 mm leaves 100 mm. Fixed widths beyond the table leave 0, not a negative width.
      const double restMm = std::max(0.0, t.rect.width - fixed);
      double x = X(t.rect.x);
      for (const FormCell& c : l.cells) {
        CompiledCell cc;
        if (!Template::Parse(c.text, cc.text, error)) return compileFailed(l.line);
        const double w = (c.rest ? restMm : c.widthMm) * kUnitsPerMm;
        cc.left = x;
        cc.right = x + w;
        x += w;
        cc.align = c.align;
        // The nearest font name wins: the cell's, then the line's, then the table's.
        cc.font = form_.FindFont(!c.font.empty() ? c.font : !l.font.empty() ? l.font : t.font);
        cl.cells.push_back(std::move(cc));
      }
      lines_.push_back(std::move(cl));
    }
  }

  if (destination == Destination::Printer) {
    std::string why;
    if (!CheckPrintServer(&why)) return Fail(kErrPrinter, why);
  }
  target = destination == Destination::Printer   ? Target::Printer
           : destination == Destination::Preview ? Target::Preview
                                                 : defaultTarget;
  targetFollowsDefault = destination == Destination::Export;
  state = State::Printing;
  cancelled = false;
  unknownNames.clear();
  outputFiles.clear();
  pictures_.clear();
  pageOpen_ = false;
  pageIndex_ = 0;
  continuation_.reset();
  flowOffsets_.clear();
  groupValues_.clear();
  breakPending_ = false;
  // A fresh document rather than a cleared one, so whoever still holds the previous print keeps
  // its pages.
  document = std::make_shared<Document>();
  document->widthMm = form_.page.widthMm;
  document->heightMm = form_.page.heightMm;
  document->title = form_.page.title;
  if (document->title.empty()) {
    // Without a title the file name serves, minus folder and last extension: "a/liste.v2.frm"
    // gives "liste.v2".
    std::string stem = slash == std::string::npos ? formPath : formPath.substr(slash + 1);
    const std::size_t dot = stem.rfind('.');
    document->title = dot == std::string::npos ? stem : stem.substr(0, dot);
  }
  return kOk;
}

// --- pages -----------------------------------------------------------------------------------------

int Engine::OpenPage() {
  // Counted up before anything else, because TableTop and the choice of page objects below depend
  // on the page index.
  ++pageIndex_;
  pageOpen_ = true;
  list_ = std::make_shared<DisplayList>();
  canvas_ = std::make_unique<ListCanvas>(*list_);
  // The page record shares the list with the engine, so everything drawn from here on lands in the
  // document directly.
  document->pages.push_back(PageRecord{list_, {}});
  tableY_ = TableTop();
  recordsOnPage_ = 0;
  // Makes the first table row on this page print the header again.
  headerPrinted_ = false;
  breakPending_ = false;
  return DrawPageObjects();
}

void Engine::ClosePage() {
  // The canvas writes into the list and goes first. The list itself lives on in the page record.
  canvas_.reset();
  list_.reset();
  pageOpen_ = false;
}

int Engine::NextPage() {
  if (pageOpen_) ClosePage();
  return OpenPage();
}

int Engine::Print() {
  if (busy_) return Fail(kErrState, "Druckaufruf aus der Benachrichtigung heraus");
  if (state != State::Printing) return Fail(kErrState, "Print ohne PrintStart");
  return NextPage();
}

NoticeAnswer Engine::Notify(Notice& notice) {
  if (!callback) return NoticeAnswer::Default;
  notice.job = job;
  notice.page = CurrentPage();
  busy_ = true;
  // Clears the flag when the callback returns and also when it throws; otherwise every later print
  // call would be refused.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{busy_};
  return callback(notice);
}

NoticeAnswer Engine::NotifyOn(ListCanvas& canvas, Notice& notice) {
  const int depth = canvas.Depth();
  canvas.Save();
  notice.canvas = &canvas;
  const NoticeAnswer answer = Notify(notice);
  // Returns to the depth before the Save, which also undoes saves the callback left open, so its
  // pen or clipping cannot leak into the form's own drawing.
  canvas.RestoreTo(depth);
  return answer;
}

int Engine::DrawPageObjects() {
  flowStarts_.clear();
  // Flowing texts read where the last page stopped from flowStarts_, while DrawText records this
  // page's stops in the now empty flowOffsets_. A text that is finished, or not drawn on this
  // page, has no entry and starts from its beginning next time.
  flowStarts_.swap(flowOffsets_);
  bool overflow = false;
  EngineScope scope(*this, false);
  for (std::size_t i = 0; i < form_.objects.size(); ++i) {
    const FormObject& o = form_.objects[i];
    // Goes by the page's position in the print, not by the printed number, which may start
    // elsewhere than 1.
    if ((o.pages == PageSet::First && pageIndex_ != 1) || (o.pages == PageSet::Following && pageIndex_ == 1)) continue;
    if (!objects_[i].condition.IsTrue(scope)) continue;
    const Rect r{X(o.rect.x), Y(o.rect.y), X(o.rect.x + o.rect.width), Y(o.rect.y + o.rect.height)};
    bool objectOverflow = false;
    DrawObject(i, o, r, objectOverflow);
    overflow = overflow || objectOverflow;
  }
  flowStarts_.clear();
  return overflow ? kPageFull : kOk;
}

void Engine::DrawObject(std::size_t index, const FormObject& obj, Rect rect, bool& overflow) {
  if (obj.kind == ObjectKind::Drawing) {
    DrawDrawing(obj, objects_[index], rect);
    return;
  }
  const bool named = !obj.name.empty();
  if (named) {
    Notice n;
    n.name = obj.name;
    n.rect = rect;
    // Handled skips the object's own drawing, its frame and the After notice, and no block is
    // recorded for it. Any other answer goes on with the rectangle as the callback left it.
    if (NotifyOn(*canvas_, n) == NoticeAnswer::Handled) return;
    rect = n.rect;
  }
  switch (obj.kind) {
    case ObjectKind::Text: DrawText(index, obj, rect, overflow); break;
    case ObjectKind::Line:
    case ObjectKind::Rectangle: {
      canvas_->Save();
      // A rectangle of width 0 gets no outline and shows only its fill; a line keeps its style at
      // any width.
      canvas_->SetPen(Pen{obj.colour, obj.lineWidthMm * kUnitsPerMm,
                          obj.kind == ObjectKind::Rectangle && obj.lineWidthMm <= 0 ? LineStyle::None : obj.style});
      if (obj.kind == ObjectKind::Line) {
        canvas_->DrawLine({rect.left, rect.top}, {rect.right, rect.bottom});
      } else {
        canvas_->SetBrush(Brush{obj.fill, !obj.filled});
        canvas_->DrawRectangle(rect);
      }
      canvas_->Restore();
      break;
    }
    case ObjectKind::Picture: {
      Block block;
      block.kind = Block::Kind::Picture;
      block.name = obj.name;
      block.rect = rect;
      DrawPicture(obj, objects_[index], rect, &block);
      break;
    }
    case ObjectKind::Drawing: break;
  }
  // Drawn last so that the frame lies over the content. A picture that could not be loaded still
  // gets its frame.
  if (obj.lineWidthMm > 0 && (obj.kind == ObjectKind::Text || obj.kind == ObjectKind::Picture)) {
    canvas_->Save();
    canvas_->SetPen(Pen{obj.colour, obj.lineWidthMm * kUnitsPerMm});
    canvas_->DrawRectangle(rect);
    canvas_->Restore();
  }
  if (named) {
    Notice n;
    n.phase = Phase::After;
    n.name = obj.name;
    n.rect = rect;
    NotifyOn(*canvas_, n);
  }
}

void Engine::DrawText(std::size_t index, const FormObject& obj, const Rect& rect, bool& overflow) {
  EngineScope scope(*this, false);
  Runs runs;
  bool first = true;
  for (const Template& t : objects_[index].lines) {
    Runs paragraph = t.Evaluate(scope);
    // A dropped paragraph adds no line break either, so the ones below move up.
    if (obj.skipEmpty && Trim(RunsToPlain(paragraph)).empty()) continue;
    if (!first) AppendRun(runs, Run{"\n"});
    first = false;
    for (Run& r : paragraph) AppendRun(runs, std::move(r));
  }
  const FormFont& font = form_.FindFont(obj.font);
  LayoutPtr layout = MakeLayout(font, runs, rect.Width(), obj.align);
  const double total = LayoutHeight(layout.get());
  const std::vector<double> bottoms = LineBottoms(layout.get());
  auto started = flowStarts_.find(index);
  const double start = started == flowStarts_.end() ? 0.0 : started->second;
  const double room = rect.Height();
  double end = total;
  double y = rect.top;
  if (total - start <= room + kEps) {
    // Only a text shown whole is aligned vertically; a continuation starts at the top. A text of
    // 40 in a box of 100 moves down by 30 for the middle and by 60 for the bottom.
    if (start == 0 && obj.valign != VAlign::Top) y += (room - total) / (obj.valign == VAlign::Middle ? 2 : 1);
  } else {
    end = start;
    for (double b : bottoms) {
      // The last line end that fits wins, so no line is cut through: ends at 40, 80 and 120 in a
      // box of 100 give 80.
      if (b > start + kEps && b - start <= room + kEps) end = b;
    }
    // Without this step a flowing text in too low a box would stop where it started and ask for
    // pages forever.
    if (end <= start + kEps) {  // not even one line fits: show one all the same
      auto next = std::find_if(bottoms.begin(), bottoms.end(), [&](double b) { return b > start + kEps; });
      end = next == bottoms.end() ? total : *next;
    }
    // Only flowing texts carry their remainder to the next page; in others the lines that do not
    // fit are not printed.
    if (obj.flow && end < total - kEps) {
      flowOffsets_[index] = end;
      overflow = true;
    }
  }
  DrawLayoutSlice(*list_, layout, font, rect.left, y, start, end);
  // The block holds all runs, not just the slice, so it is recorded with the first piece only.
  // HTML and RTF would otherwise repeat the text for each continuation.
  if (start == 0) {
    Block b;
    b.kind = Block::Kind::Text;
    b.name = obj.name;
    b.rect = rect;
    b.font = font;
    b.align = obj.align;
    b.runs = std::move(runs);
    document->pages.back().blocks.push_back(std::move(b));
  }
}

// Returns null when there is no usable picture. Results are cached by normalized path until the
// next start, failures included, so a missing logo is not read again for every record or page.
const LoadedPicture* Engine::LoadPicture(const std::string& file) {
  std::string path = file;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (path.empty()) return nullptr;
  if (path[0] != '/') path = formFolder_ + "/" + path;
  path = NormalizePath(path);
  auto it = pictures_.find(path);
  if (it == pictures_.end()) {
    std::optional<LoadedPicture> loaded;
    std::string bytes;
    LoadedPicture pic;
    // a missing or unreadable picture prints as nothing, like a logo that is not there
    if (ReadFile(path, bytes) && bytes.size() <= 64u * 1024 * 1024 && DecodePicture(bytes, pic))
      loaded = std::move(pic);
    it = pictures_.emplace(path, std::move(loaded)).first;
  }
  return it->second ? &*it->second : nullptr;
}

// Tries the file first, then the image in memory, then the drawing. A value that is no picture is
// taken as a file name. A named file that cannot be loaded gives false at once, with no fallback
// to the other sources. `block` is only filled in here; adding it to the page is left to the
// caller.
bool Engine::DrawPictureValue(DisplayList& list, Canvas& canvas, const ExprValue& value, const Rect& rect,
                              bool keepAspect, Block* block) {
  const Picture* pic = value.type == ExprValue::Type::Picture && value.source ? &value.source->picture : nullptr;
  const std::string file = pic ? pic->file : Trim(value.text);
  if (!file.empty()) {
    const LoadedPicture* loaded = LoadPicture(file);
    if (!loaded) return false;
    DrawSurface(list, loaded->surface, rect, keepAspect);
    if (block) {
      block->mime = loaded->mime;
      block->bytes = loaded->bytes;
      block->pixelWidth = loaded->width;
      block->pixelHeight = loaded->height;
    }
    return true;
  }
  if (!pic) return false;
  if (!pic->image.Empty()) {
    SurfacePtr s = ImageToSurface(pic->image);
    if (!s) return false;
    DrawSurface(list, s, rect, keepAspect);
    if (block) {
      block->mime = "image/png";
      block->bytes = EncodePng(s.get());
      block->pixelWidth = pic->image.width;
      block->pixelHeight = pic->image.height;
    }
    return true;
  }
  if (pic->drawing) {
    if (!block) {  // inside a drawn object, which records itself already
      pic->drawing(canvas, rect);
      return true;
    }
    // its own stretch of the page's operations, so HTML and RTF can show it as a picture
    const std::size_t from = list.Size();
    {
      ListCanvas sub(list);
      pic->drawing(sub, rect);
    }
    block->kind = Block::Kind::Drawing;
    block->opsFrom = from;
    block->opsTo = list.Size();
    return true;
  }
  return false;
}

void Engine::DrawPicture(const FormObject& obj, const CompiledObject& co, const Rect& rect, Block* block) {
  EngineScope scope(*this, false);
  const ExprValue v = co.source.Evaluate(scope);
  // A block is recorded only when something was drawn, so HTML and RTF get no empty pictures.
  if (DrawPictureValue(*list_, *canvas_, v, rect, obj.keepAspect, block) && block) {
    document->pages.back().blocks.push_back(std::move(*block));
  }
}

void Engine::DrawDrawing(const FormObject& obj, const CompiledObject& co, Rect rect) {
  // the object's operations form a stretch of the page's list, which HTML and RTF show as a picture
  const std::size_t from = list_->Size();
  {
    ListCanvas sub(*list_);
    Notice before;
    before.name = obj.name;
    before.rect = rect;
    const bool named = !obj.name.empty();
    // The callback draws through `sub`, inside the recorded stretch. Even when it answers Handled,
    // its drawing thus ends up in the block added below, unlike with the other kinds of object.
    const NoticeAnswer answer = named ? NotifyOn(sub, before) : NoticeAnswer::Default;
    rect = before.rect;
    if (answer != NoticeAnswer::Handled) {
      if (!co.source.Empty()) {
        EngineScope scope(*this, false);
        const ExprValue v = co.source.Evaluate(scope);
        // No block is passed: the entire object, with callback output and frame, becomes a single
        // Drawing block.
        DrawPictureValue(*list_, sub, v, rect, obj.keepAspect, nullptr);
      }
      if (obj.lineWidthMm > 0) {
        sub.Save();
        sub.SetPen(Pen{obj.colour, obj.lineWidthMm * kUnitsPerMm});
        sub.DrawRectangle(rect);
        sub.Restore();
      }
      if (named) {
        Notice after;
        after.phase = Phase::After;
        after.name = obj.name;
        after.rect = rect;
        NotifyOn(sub, after);
      }
    }
  }
  Block b;
  b.kind = Block::Kind::Drawing;
  b.name = obj.name;
  b.rect = rect;
  b.opsFrom = from;
  b.opsTo = list_->Size();
  document->pages.back().blocks.push_back(std::move(b));
}

// --- table -----------------------------------------------------------------------------------------

LaidLine Engine::LayOutLine(const CompiledLine& line) {
  EngineScope scope(*this, true);
  LaidLine laid;
  laid.line = &line;
  const double pad = line.def->paddingMm * kUnitsPerMm;
  double height = 0;
  std::vector<std::vector<double>> bottoms;
  for (const CompiledCell& c : line.cells) {
    LaidCell cell;
    cell.cell = &c;
    cell.runs = c.text.Evaluate(scope);
    // Right-aligned cells hold numbers: they stay on one line (smaller when they must), a number
    // broken inside its column reads as two numbers.
    const double breite = std::max(1.0, c.right - c.left - 2 * pad);
    const LayoutCache::Entry& laidOut = layouts_.Get(c.font, cell.runs, breite, c.align, c.align == HAlign::Right);
    cell.layout = laidOut.layout;
    cell.textHeight = laidOut.height;
    height = std::max(height, cell.textHeight + 2 * pad);
    bottoms.push_back(laidOut.bottoms);
    laid.cells.push_back(std::move(cell));
  }
  // The tallest cell with its padding decides unless the minimum is larger: text 80 with padding
  // 10 gives 100, a minimum of 12 mm makes it 120.
  laid.height = std::max(height, line.def->minHeightMm * kUnitsPerMm);
  // a cut is safe where it splits no text line of any cell
  std::vector<double> candidates{laid.height};
  for (const auto& b : bottoms) {
    for (double y : b) candidates.push_back(pad + y);
  }
  std::sort(candidates.begin(), candidates.end());
  // Example with padding 10: cell A has line ends 40 and 80, cell B 50 and 100, and the line is
  // 120 high. The candidates 50, 60 and 90 each split a text line in one of the cells, so only 110
  // and 120 remain.
  for (double c : candidates) {
    if (c <= kEps || c > laid.height + kEps) continue;
    bool safe = true;
    for (std::size_t i = 0; i < laid.cells.size() && safe; ++i) {
      // At or above the text's top, or at or below its end, a cut cannot split this cell.
      if (c <= pad + kEps || c >= pad + laid.cells[i].textHeight - kEps) continue;
      safe = std::any_of(bottoms[i].begin(), bottoms[i].end(), [&](double y) { return std::fabs(pad + y - c) < kEps; });
    }
    if (safe && (laid.cuts.empty() || c > laid.cuts.back() + kEps)) laid.cuts.push_back(c);
  }
  // The full height is always the last cut, which the search for the next cut in DrawBlock relies
  // on.
  if (laid.cuts.empty() || laid.cuts.back() < laid.height - kEps) laid.cuts.push_back(laid.height);
  return laid;
}

LaidBlock Engine::LayOut(TableLineKind kind) {
  LaidBlock block;
  EngineScope scope(*this, true);
  for (const CompiledLine& l : lines_) {
    if (l.def->kind != kind || !l.condition.IsTrue(scope)) continue;
    if (!l.groupBy.Empty()) {
      std::string value = l.groupBy.Evaluate(scope).text;
      auto last = groupValues_.find(&l);
      // A group line is left out while its value equals the last printed one. The new value is
      // only noted in the block; PrintBlock adopts it after drawing, so a repeat after "page full"
      // still brings the group line.
      if (last != groupValues_.end() && last->second == value) continue;
      block.groups.emplace_back(&l, std::move(value));
    }
    block.lines.push_back(LayOutLine(l));
  }
  return block;
}

// `from` and `to` measure inside the line, `y` is where the slice lands on the page. The fill
// comes first so that it does not cover text or rules.
void Engine::DrawLineSlice(const LaidLine& line, double from, double to, double y) {
  const FormTableLine& def = *line.line->def;
  if (line.cells.empty() || to <= from) return;
  const double left = line.cells.front().cell->left, right = line.cells.back().cell->right;
  const double pad = def.paddingMm * kUnitsPerMm;
  if (def.filled) FillRect(*list_, {left, y, right, y + (to - from)}, def.fill);
  for (const LaidCell& c : line.cells) {
    // an empty cell has nothing to draw (its line height counted all the same)
    if (std::all_of(c.runs.begin(), c.runs.end(), [](const Run& r) { return r.text.empty(); })) continue;
    // Text positions begin below the padding, so slice 0 to 60 with padding 10 is requested as -10
    // to 50.
    DrawLayoutSlice(*list_, c.layout, c.cell->font, c.cell->left + pad, y, from - pad, to - pad);
  }
  if (def.frame != CellFrame::None && def.frameWidthMm > 0) {
    canvas_->Save();
    canvas_->SetPen(Pen{Colour{}, def.frameWidthMm * kUnitsPerMm});
    const double bottom = y + (to - from);
    if (def.frame == CellFrame::Box) {
      // Every slice gets closed boxes, whereas the top rule below belongs to the first slice and
      // the bottom rule to the last.
      for (const LaidCell& c : line.cells) canvas_->DrawRectangle({c.cell->left, y, c.cell->right, bottom});
    }
    if ((def.frame == CellFrame::Top || def.frame == CellFrame::TopBottom) && from <= kEps) {
      canvas_->DrawLine({left, y}, {right, y});
    }
    if ((def.frame == CellFrame::Bottom || def.frame == CellFrame::TopBottom) && to >= line.height - kEps) {
      canvas_->DrawLine({left, bottom}, {right, bottom});
    }
    canvas_->Restore();
  }
}

namespace {

// Describes the whole line even when only its first slice fits on the page. The line must have
// cells; DrawBlock passes over those without.
Block RowBlock(const LaidLine& line, double y) {
  Block b;
  b.kind = Block::Kind::TableRow;
  b.name = line.line->def->name;
  b.lineKind = line.line->def->kind;
  b.rect = {line.cells.front().cell->left, y, line.cells.back().cell->right, y + line.height};
  b.frame = line.line->def->frame;
  b.frameWidth = line.line->def->frameWidthMm * kUnitsPerMm;
  b.filled = line.line->def->filled;
  b.fill = line.line->def->fill;
  for (const LaidCell& c : line.cells)
    b.cells.push_back({c.cell->left, c.cell->right, c.cell->align, c.cell->font, c.runs});
  return b;
}

}  // namespace

// Draws the block from `offset`, the height already printed, and moves `offset` on. True means
// finished, false that the rest needs a new page. `force` lets the first piece exceed the room, so
// that an empty table area always makes progress.
bool Engine::DrawBlock(LaidBlock& block, double& offset, bool force) {
  bool printed = false;
  double lineTop = 0;
  for (const LaidLine& line : block.lines) {
    const double lineBottom = lineTop + line.height;
    if (lineBottom <= offset + kEps || line.cells.empty()) {
      lineTop = lineBottom;
      continue;
    }
    // With lines of 50 and 70 and an offset of 80, the first line is skipped and the second
    // resumes at 30.
    const double from = std::max(0.0, offset - lineTop);
    const double room = TableBottom() - tableY_;
    // The callback is asked only at a line's start, not for the remainder of a split line.
    if (from <= kEps && line.line->def->callback && callback) {
      Notice n;
      n.kind = NoticeKind::TableLine;
      n.name = line.line->def->name;
      n.rect = {line.cells.front().cell->left, tableY_, line.cells.back().cell->right, tableY_ + line.height};
      for (const LaidCell& c : line.cells) n.cells.push_back(RunsToPlain(c.runs));
      n.bottomLimit = TableBottom();
      n.usedHeight = line.height;
      const NoticeAnswer answer = NotifyOn(*canvas_, n);
      if (answer == NoticeAnswer::NoRoom) {
        // on an empty table area the line could never fit: it is left out instead of looping
        if (!(force && !printed)) return false;
        offset = lineBottom;
        lineTop = lineBottom;
        printed = true;
        continue;
      }
      if (answer == NoticeAnswer::Handled) {
        document->pages.back().blocks.push_back(RowBlock(line, tableY_));
        // The callback's height moves the table on; a value that is not finite falls back to the
        // laid-out height and a negative one counts as 0.
        tableY_ += std::max(0.0, std::isfinite(n.usedHeight) ? n.usedHeight : line.height);
        offset = lineBottom;
        lineTop = lineBottom;
        printed = true;
        continue;
      }
    }
    if (line.height - from <= room + kEps) {
      if (from <= kEps) document->pages.back().blocks.push_back(RowBlock(line, tableY_));
      DrawLineSlice(line, from, line.height, tableY_);
      tableY_ += line.height - from;
      offset = lineBottom;
      printed = true;
      lineTop = lineBottom;
      continue;
    }
    double cut = -1;
    for (double c : line.cuts) {
      // The cuts ascend, so the last match is the largest piece that fits: with 115 free, cuts at
      // 110 and 120 give 110.
      if (c > from + kEps && c - from <= room + kEps) cut = c;
    }
    if (cut < 0) {
      // Returning before anything changes leaves `offset` at this piece, which the next page then
      // starts with.
      if (!(force && !printed)) return false;
      auto next = std::find_if(line.cuts.begin(), line.cuts.end(), [&](double c) { return c > from + kEps; });
      cut = next == line.cuts.end() ? line.height : *next;
    }
    if (from <= kEps) document->pages.back().blocks.push_back(RowBlock(line, tableY_));
    DrawLineSlice(line, from, cut, tableY_);
    tableY_ += cut - from;
    offset = lineTop + cut;
    // A forced cut can be the line's end; the line is then complete and the next one follows.
    if (cut >= line.height - kEps) {
      printed = true;
      lineTop = lineBottom;
      continue;
    }
    return false;
  }
  return true;
}

// Prints one kind of table line. On kPageFull the caller repeats the same call, which opens the
// next page and either resumes the kept remainder or lays the block out anew.
int Engine::PrintBlock(TableLineKind kind) {
  if (busy_) return Fail(kErrState, "Druckaufruf aus der Benachrichtigung heraus");
  if (state != State::Printing) return Fail(kErrState, "Tabellendruck ohne PrintStart");
  if (breakPending_ || !pageOpen_) NextPage();  // the repeat after "page full" starts the new page
  LaidBlock block;
  double offset = 0;
  // A remainder is resumed only by a call for the same kind; a call for the other kind discards
  // it.
  if (continuation_ && continuation_->kind == kind) {
    block = std::move(continuation_->block);
    offset = continuation_->offset;
  } else {
    block = LayOut(kind);
  }
  continuation_.reset();
  if (block.lines.empty()) {
    // A footer call ends the table even when it prints nothing: the next row brings a header again
    // and every group starts afresh.
    if (kind == TableLineKind::Footer) {
      headerPrinted_ = false;
      groupValues_.clear();
    }
    return kOk;
  }
  LaidBlock header;
  if (kind == TableLineKind::Row && !headerPrinted_) header = LayOut(TableLineKind::Header);
  const double need = header.Height() + block.Height() - offset;
  // A block that does not fit moves whole to the next page if this one already has a record: with
  // 40 left and 60 needed, nothing is drawn. On a page without records it starts anyway and is
  // split.
  if (need > TableBottom() - tableY_ + kEps && recordsOnPage_ > 0) {
    breakPending_ = true;
    return kPageFull;
  }
  if (kind == TableLineKind::Row && !headerPrinted_) {
    double headerOffset = 0;
    DrawBlock(header, headerOffset, true);
    headerPrinted_ = true;
  }
  const bool done = DrawBlock(block, offset, recordsOnPage_ == 0);
  ++recordsOnPage_;
  for (auto& [line, value] : block.groups) groupValues_[line] = std::move(value);
  // The values have been moved out; left in place, a resumed block would overwrite the group
  // values with the leftovers.
  block.groups.clear();
  if (done) {
    if (kind == TableLineKind::Footer) {
      headerPrinted_ = false;
      groupValues_.clear();
    }
    return kOk;
  }
  // Keeps the finished layout and the printed height, so the repeated call continues exactly where
  // this page ended.
  continuation_ = Continuation{kind, std::move(block), offset};
  breakPending_ = true;
  return kPageFull;
}

int Engine::PrintFields() { return PrintBlock(TableLineKind::Row); }
int Engine::PrintFieldsEnd() { return PrintBlock(TableLineKind::Footer); }

}  // namespace plat::report
