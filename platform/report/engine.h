// Inside the report layer only: the state of a job and the page layout behind Job.
//
// The engine keeps the declared values, the loaded form with its expressions compiled once, and
// the page being filled. Page objects are drawn when a page starts; table records are laid out,
// checked against the room left in the table's area and drawn, or answered with "page full".
// What does not fit is remembered as a continuation, so a record or flowing text taller than a
// page is printed in parts across pages instead of looping forever.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/report/document.h"
#include "platform/report/expression.h"
#include "platform/report/form.h"
#include "platform/report/render.h"
#include "platform/report/report.h"

namespace plat::report {

namespace detail {

// Values by name, remembering the order of their first definition (the designer lists them so).
class ValueStore {
 public:
  void Clear();
  void Set(std::string_view name, Value value);
  const Value* Find(std::string_view name) const;
  std::vector<Definition> List() const;

 private:
  std::map<std::string, Value, std::less<>> values_;
  std::vector<std::string> order_;
};

struct CompiledObject {
  Expression condition;
  std::vector<Template> lines;
  Expression source;
};

struct CompiledCell {
  Template text;
  double left = 0, right = 0;  // [logical units] on the page
  HAlign align = HAlign::Left;
  FormFont font;
};

struct CompiledLine {
  const FormTableLine* def = nullptr;
  Expression condition;
  Expression groupBy;
  std::vector<CompiledCell> cells;
};

struct LaidCell {
  LayoutPtr layout;
  const CompiledCell* cell = nullptr;
  Runs runs;
  double textHeight = 0;  // [logical units]
};

// One table line laid out for the current fields.
struct LaidLine {
  const CompiledLine* line = nullptr;
  double height = 0;  // [logical units]
  std::vector<LaidCell> cells;
  std::vector<double> cuts;  // where the line may be cut between pages, ascending, from its top
};

// The lines printed for one record (or the header or footer lines), top to bottom.
struct LaidBlock {
  std::vector<LaidLine> lines;
  // group lines among them with the value they open, remembered once the block is printed
  std::vector<std::pair<const CompiledLine*, std::string>> groups;
  double Height() const;
};

// Whether the print server answers (printing.cpp); false with a German message.
bool CheckPrintServer(std::string* error);

}  // namespace detail

class Engine {
 public:
  Engine(Job* job, OwnerWindow owner);
  ~Engine();

  // --- set-up -------------------------------------------------------------------------------------
  Job* job;
  OwnerWindow owner;
  NoticeCallback callback;
  std::string previewFolder;
  std::vector<PreviewAction> prohibited;
  detail::ValueStore variables;
  detail::ValueStore fields;
  std::map<std::pair<Target, std::string>, std::string> exportParameters;  // key upper case
  std::vector<Target> offered;
  Target defaultTarget = Target::Printer;
  PrintOptions options;
  PrinterSettings printer;
  std::string lastError;
  std::set<std::string> unknownNames;
  std::vector<std::string> outputFiles;

  // --- the print ---------------------------------------------------------------------------------
  enum class State { Idle, Printing, Ended };
  State state = State::Idle;
  Target target = Target::Printer;
  // Whether the target of the running print still follows the default: set for an export start
  // until a target is chosen, so a default named after the start is the one the dialog offers.
  bool targetFollowsDefault = false;
  bool cancelled = false;
  std::string formPath;
  std::shared_ptr<detail::Document> document;

  int Start(std::string_view path, Destination destination);
  int Print();
  int PrintFields();
  int PrintFieldsEnd();
  int End();
  int CurrentPage() const;
  int Fail(int code, std::string message);
  std::string ExportParameter(Target t, const char* key) const;

 private:
  friend class EngineScope;

  // pages
  int OpenPage();  // kPageFull when a flowing text did not fit
  void ClosePage();
  int NextPage();
  int DrawPageObjects();
  void DrawObject(std::size_t index, const FormObject& obj, Rect rect, bool& overflow);
  void DrawText(std::size_t index, const FormObject& obj, const Rect& rect, bool& overflow);
  void DrawPicture(const FormObject& obj, const detail::CompiledObject& co, const Rect& rect, detail::Block* block);
  void DrawDrawing(const FormObject& obj, const detail::CompiledObject& co, Rect rect);
  bool DrawPictureValue(detail::DisplayList& list, Canvas& canvas, const ExprValue& value, const Rect& rect,
                        bool keepAspect, detail::Block* block);
  const detail::LoadedPicture* LoadPicture(const std::string& file);
  NoticeAnswer Notify(Notice& notice);
  // Notify with the canvas's state saved around the call.
  NoticeAnswer NotifyOn(detail::ListCanvas& canvas, Notice& notice);

  // table
  detail::LaidBlock LayOut(TableLineKind kind);
  detail::LaidLine LayOutLine(const detail::CompiledLine& line);
  // Prints `block` from `offset` at the current table position; answers whether all of it was
  // printed and moves `offset` to where it stopped.
  bool DrawBlock(detail::LaidBlock& block, double& offset, bool force);
  void DrawLineSlice(const detail::LaidLine& line, double from, double to, double y);
  int PrintBlock(TableLineKind kind);
  const MmRect& TableArea() const;  // the table's area on the current page
  double TableTop() const;
  double TableBottom() const;

  double X(double mm) const;  // [mm] on the form -> [logical units] on the page
  double Y(double mm) const;

  Form form_;
  MmRect followingArea_;  // the table's area on the pages after the first
  std::vector<detail::CompiledObject> objects_;
  std::vector<detail::CompiledLine> lines_;
  std::string formFolder_;
  std::map<std::string, std::optional<detail::LoadedPicture>> pictures_;
  detail::LayoutCache layouts_;  // the table cells' texts, laid out once per job

  bool pageOpen_ = false;
  int pageIndex_ = 0;  // pages begun in this print
  std::shared_ptr<detail::DisplayList> list_;
  std::unique_ptr<detail::ListCanvas> canvas_;
  double tableY_ = 0;      // [logical units] where the next table line goes
  int recordsOnPage_ = 0;  // records (or parts) of the table printed on this page
  bool headerPrinted_ = false;
  bool breakPending_ = false;                  // a record or footer answered "page full" and waits for Print
  std::map<std::size_t, double> flowOffsets_;  // flowing texts continuing on the next page
  std::map<std::size_t, double> flowStarts_;   // where they continue on this page
  bool busy_ = false;                          // inside the notification callback: no print calls
  struct Continuation {
    TableLineKind kind;
    detail::LaidBlock block;
    double offset;
  };
  std::optional<Continuation> continuation_;
  std::map<const detail::CompiledLine*, std::string> groupValues_;  // last value each group line printed
};

}  // namespace plat::report
