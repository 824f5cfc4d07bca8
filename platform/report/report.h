// The report layer: print, preview and export of the programs' reports from our own form files.
//
// A report run works like the reporting kit the programs were written for, so their print code
// keeps its shape:
//
//   Job job(owner);                        // one job per print command
//   job.SetCallback(...);                  // named objects and table lines are announced to it
//   job.DefineVariableStart(); job.DefineVariable("PrNr", "4711");
//   job.DefineFieldStart();    job.DefineField("Wert1", "Wert1");   // declarations with samples
//   job.SetExportParameter("PDF", kExportFile, "bericht.pdf");   // only for exports
//   job.PrintStart(form, Destination::Export);  job.SetTarget("PDF");
//   job.Print();                           // first page: the page objects
//   for each row: define its fields; while (job.PrintFields() == kPageFull) job.Print();
//   while (job.PrintFieldsEnd() == kPageFull) {}
//   job.PrintEnd();                        // output is produced here
//
// Page-full protocol: Print() lays out the page objects (texts, lines, pictures, drawings) of a
// new page; every call after the first ends the current page and starts the next. PrintFields()
// prints one record of the table (every table line whose condition holds for the current fields,
// group lines only where their group changes, the header lines above a page's first record);
// when it does not fit on the page it answers kPageFull and prints nothing, and the caller calls
// Print() (the next page, whose objects see the variables as they are then) and PrintFields()
// again with the same data; a repeat without Print() starts the next page itself. A record too tall for an
// empty page is printed in parts: the part that fits, kPageFull, and the rest after Print().
// Print() itself answers kPageFull when a text object marked to flow does not fit its box; the
// caller calls Print() again and the text continues on the next page. PrintFieldsEnd() prints the
// table's footer lines; when they do not fit it answers kPageFull and the next call starts the
// new page itself. Fields keep their values until defined again.
//
// The form file is our own text format (form.h). Outputs: PDF (text stays text), HTML (one
// self-contained file), RTF, JPEG (one file per page), the printer (through CUPS) and the preview
// (through the GUI's hooks). Every file is written through a temporary sibling and renamed.
// Everything runs on the caller's thread; a job is not shared between threads.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/report/canvas.h"

namespace plat::report {

// --- answers ----------------------------------------------------------------------------------
constexpr int kOk = 0;
constexpr int kPageFull = -998;           // end the page (Print) and print the same data again
constexpr int kErrCancelled = -99;        // the user cancelled a dialog
constexpr int kErrForm = -20;             // form file missing, unreadable or broken
constexpr int kErrState = -21;            // call out of order (no print started, already ended)
constexpr int kErrTarget = -22;           // unknown or not offered export format / target
constexpr int kErrOutput = -23;           // an output file could not be written
constexpr int kErrPrinter = -24;          // no print server, unknown printer, printing refused
constexpr int kErrNoUserInterface = -25;  // preview or designer asked for without a GUI
constexpr int kErrArgument = -26;         // unknown export parameter and the like

// --- values -------------------------------------------------------------------------------------
enum class ValueKind {
  Text,
  Number,    // the text of a number as the program formats it ("12,5" prints as it stands)
  Boolean,   // "0" / "1" (any other number: true when not 0)
  RichText,  // RTF ("{\rtf...") or plain text; bold, italic, underline and paragraphs are kept
  Picture,   // a picture file, a picture in memory or a drawing
};

struct Picture {
  std::string file;  // PNG or JPEG file
  Image image;       // used when no file is named
  Drawing drawing;   // used when neither file nor image is given
  bool Empty() const { return file.empty() && image.Empty() && !drawing; }
};

struct Value {
  ValueKind kind = ValueKind::Text;
  std::string text;  // every kind but Picture
  Picture picture;
};

// A declared name as the designer lists it.
struct Definition {
  std::string name;
  ValueKind kind = ValueKind::Text;
  std::string sample;  // the text value at the time of the listing
};

// --- destinations and targets ------------------------------------------------------------------
enum class Destination {
  Printer,  // print on the job's printer
  Preview,  // collect the pages for the preview window
  Export,   // the target chosen by SetTarget or by the user in the print-options dialog
};

enum class Target { Printer, Preview, File, Pdf, Html, Rtf, Jpeg };

// The target's name in the kit's spelling: "PRN", "PRV", "FILE", "PDF", "HTML", "RTF",
// "PICTURE_JPEG".
std::string_view TargetName(Target target);
// Case-insensitive; "JPEG" and "JPG" are taken for "PICTURE_JPEG". false for anything else.
bool ParseTargetName(std::string_view name, Target& target);

// Export parameters (SetExportParameter). Unknown keys are refused.
inline constexpr const char* kExportFile = "Export.File";    // file name, or full path
inline constexpr const char* kExportPath = "Export.Path";    // folder of a relative file name
inline constexpr const char* kExportQuiet = "Export.Quiet";  // accepted; an export never asks or shows its result
inline constexpr const char* kPdfFontMode = "PDF.FontMode";  // accepted; fonts are always embedded
inline constexpr const char* kPictureBitsPerPixel = "Picture.BitsPerPixel";  // JPEG: 1 black/white, 8 grey, 24 colour
inline constexpr const char* kPictureResolution = "Picture.Resolution";      // JPEG pixels per inch (default 150)
inline constexpr const char* kPictureQuality = "Picture.JPEGQuality";        // 1..100 (default 85)

// --- print options and printer -----------------------------------------------------------------
struct PrintOptions {
  int copies = 1;
  bool offerCopies = true;     // the print-options dialog may change the copies
  int firstPageNumber = 1;     // number of the first page (what Page() and CurrentPage() count from)
  bool offerFirstPage = true;  // the print-options dialog may change it
};

// The printer of a job: a CUPS destination and CUPS job options ("media", "sides", ...).
struct PrinterSettings {
  std::string name;  // empty: the default printer of the print server
  std::map<std::string, std::string> options;
  bool operator==(const PrinterSettings&) const = default;
};

// The print server used: "" (the CUPS default: CUPS_SERVER, client.conf, local socket), a host
// name with optional ":port", or the path of a local socket. For tests and special set-ups.
void SetPrintServer(std::string server);
// The printers the print server offers; empty (with `error` set) when it cannot be reached.
std::vector<std::string> ListPrinters(std::string* error = nullptr);
// What a printer offers for the paper ("media") and the sides of a job ("sides"), as CUPS job
// option values, with the printer's defaults (empty when it names none).
struct PrinterChoices {
  std::vector<std::string> media;
  std::vector<std::string> sides;
  std::string defaultMedia;
  std::string defaultSides;
};
// Asks the print server for the choices of printer `name` (empty: the default printer); empty
// lists, with `error` set, when the server or the printer cannot be asked.
PrinterChoices QueryPrinterChoices(const std::string& name, std::string* error = nullptr);
// Hands a finished PDF file to the print server. Never waits longer than a few seconds for a
// server that does not answer. false with a German message in `error` on failure.
bool PrintPdfFile(const std::string& pdfPath, const PrinterSettings& printer, int copies, const std::string& title,
                  std::string* error = nullptr);

// Starts reading the font configuration in the background, so that a program that knows at its
// start that it will make a report finds the fonts ready when the report lays out its first text.
// Optional: without it the first text waits for them. The returned thread is joined when the
// caller lets it go.
[[nodiscard]] std::jthread PrepareTextLayout();

// --- notifications --------------------------------------------------------------------------------
class Job;

enum class NoticeKind {
  Object,     // a named form object is about to be drawn (Before) or has been drawn (After)
  TableLine,  // a table line marked "Callback=1" is about to be printed
};
enum class Phase { Before, After };

enum class NoticeAnswer {
  Default,  // Object: draw it as the form says; TableLine: print it as the form says
  Handled,  // Object (Before): the callback drew it; no own drawing, no After notice.
            // TableLine: the callback drew it, using `usedHeight`
  NoRoom,   // TableLine: it does not fit; the page is full
};

struct Notice {
  NoticeKind kind = NoticeKind::Object;
  Phase phase = Phase::Before;
  std::string name;          // the object's or table line's name, compared exactly
  Job* job = nullptr;        // the printing job (variables may be defined from the callback)
  Canvas* canvas = nullptr;  // draw here, in logical units (0.1 mm)
  Rect rect;                 // the object's box on the page; in the Before notice the callback may
                             // change it and the object is then drawn there
  int page = 0;              // current page number
  // TableLine only:
  std::vector<std::string> cells;  // the line's cell texts
  double bottomLimit = 0;          // lowest y the line may reach [logical units]
  double usedHeight = 0;           // in: the form's height; out (Handled): height used [logical units]
};

using NoticeCallback = std::function<NoticeAnswer(Notice& notice)>;

// --- hooks the GUI registers ---------------------------------------------------------------------
using OwnerWindow = void*;  // the GUI's window, passed through untouched

enum class PreviewAction { Print, SaveAs, SendMail };

// The finished pages of a preview.
class PreviewDocument {
 public:
  virtual ~PreviewDocument() = default;
  virtual int PageCount() const = 0;
  virtual double PageWidthMm() const = 0;
  virtual double PageHeightMm() const = 0;
  // Page `index` (0-based) as an opaque picture on white, `pixelsPerMm` wide per millimetre.
  virtual Image RenderPage(int index, double pixelsPerMm) const = 0;
  virtual bool WritePdf(const std::string& path, std::string* error) const = 0;
};

struct PrintOptionsRequest {
  OwnerWindow owner = nullptr;
  std::string title;
  std::vector<Target> offered;      // what the user may choose
  Target target = Target::Printer;  // in: preselected; out: chosen
  PrinterSettings printer;          // in/out
  PrintOptions options;             // in/out (copies and first page only when offered)
  std::string exportFile;           // in/out: for file targets
  std::string exportPath;           // in/out
};

struct PreviewRequest {
  OwnerWindow owner = nullptr;
  std::string title;
  const PreviewDocument* document = nullptr;
  std::vector<PreviewAction> prohibited;
  Job* job = nullptr;  // for printing from the preview
};

struct DesignerRequest {
  OwnerWindow owner = nullptr;
  std::string title;
  std::string formPath;  // the designer edits and saves this form (form.h: LoadForm / SaveForm)
  std::vector<Definition> variables;
  std::vector<Definition> fields;
};

// Registered once by the GUI at start-up; headless runs register nothing.
class UiHooks {
 public:
  virtual ~UiHooks() = default;
  // Negative: cancelled. Otherwise the request's out values are taken.
  virtual int PrintOptionsDialog(PrintOptionsRequest& request) = 0;
  // 0 when the preview was shown (it may be modal or not; the document lives until the job
  // deletes its preview pages or is destroyed).
  virtual int ShowPreview(const PreviewRequest& request) = 0;
  // Negative on failure; the form file may have been changed.
  virtual int Designer(const DesignerRequest& request) = 0;
};
void SetUiHooks(UiHooks* hooks);  // nullptr: none
UiHooks* GetUiHooks();

// --- forms --------------------------------------------------------------------------------------
// Path of a form named in the settings: backslashes become "/", letter case is resolved like
// Windows did, and a relative name is taken from the program folder.
std::string ResolveFormPath(std::string_view setting);

// --- the job --------------------------------------------------------------------------------------
class Engine;

class Job {
 public:
  explicit Job(OwnerWindow owner = nullptr);
  ~Job();
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  void SetCallback(NoticeCallback callback);
  void SetPreviewFolder(std::string folder);  // accepted; the preview pages stay in memory
  void ProhibitPreviewAction(PreviewAction action);
  void AllowAllPreviewActions();

  // Variables (one value per print) and fields (one value per table record). Defining a name again
  // replaces its value; the Start calls forget every name of their kind.
  void DefineVariableStart();
  void DefineVariable(std::string_view name, std::string_view value, ValueKind kind = ValueKind::Text);
  void DefineVariable(std::string_view name, Picture picture);
  void DefineFieldStart();
  void DefineField(std::string_view name, std::string_view value, ValueKind kind = ValueKind::Text);
  void DefineField(std::string_view name, Picture picture);
  const Value* FindVariable(std::string_view name) const;
  const Value* FindField(std::string_view name) const;
  std::vector<Definition> Variables() const;  // in order of first definition
  std::vector<Definition> Fields() const;

  // `format` is a target name ("PDF", "HTML", "RTF", "PICTURE_JPEG"); kErrTarget for another,
  // kErrArgument for an unknown key.
  int SetExportParameter(std::string_view format, std::string_view key, std::string_view value);

  // Opens the designer on the form through the GUI's hooks (kErrNoUserInterface without a GUI).
  int DefineLayout(std::string_view title, std::string_view formPath);

  // Loads the form and starts a print. kErrForm with LastError() naming file and line when the
  // form is broken; kErrPrinter when printing and no print server can be reached.
  int PrintStart(std::string_view formPath, Destination destination);
  // Targets offered in the print-options dialog ("PRN;FILE;HTML;RTF;PICTURE_JPEG;PDF"); unknown
  // names give kErrTarget.
  int SetOfferedTargets(std::string_view list);
  // The target preselected in the print-options dialog when no other is chosen. Named during an
  // export that has no target chosen yet, it becomes that print's target too.
  int SetDefaultTarget(std::string_view name);
  // Chooses the target of a started print (an export format, "PRN" or "PRV").
  int SetTarget(std::string_view name);
  // The chosen target's name ("PRV" for the preview).
  std::string TargetNameChosen() const;
  Target ChosenTarget() const;

  PrintOptions& Options();
  const PrintOptions& Options() const;

  // The printer of this job. SetPrinter answers false and changes nothing when the print server
  // does not know the printer (or cannot be reached).
  bool SetPrinter(const std::string& name);
  void SetPrinterSettings(PrinterSettings settings);  // unchecked (the GUI's printer dialog)
  void SetPrinterToDefault();
  const PrinterSettings& Printer() const;
  // Printer definition files ("..._PRT_1.prt"): our own INI text with [Printer] Name=, Copies=
  // and [Options]. Restore answers false and keeps the printer when the file is missing or broken.
  bool SavePrinterConfiguration(const std::string& path) const;
  bool RestorePrinterConfiguration(const std::string& path);

  // The print-options dialog (kErrCancelled when cancelled; kOk without a GUI, the choices stay).
  int PrintOptionsDialog(std::string_view title);

  int Print();
  int PrintFields();
  int PrintFieldsEnd();
  // Ends the print and produces its output. A print that never printed a page produces nothing.
  int PrintEnd();
  int CurrentPage() const;
  int PageCount() const;  // pages of the current or last print

  // Shows the pages of a finished preview print through the GUI's hooks.
  int PreviewDisplay();
  void PreviewDeleteFiles();  // forgets the preview pages
  // The finished pages of the last print, also after an export or printing.
  const PreviewDocument* Pages() const;

  const std::vector<std::string>& OutputFiles() const;  // files written by the last PrintEnd
  const std::string& LastError() const;                 // German, names the file and line
  std::vector<std::string> UnknownNames() const;        // names the form used but nobody defined

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace plat::report
