// The report job: declarations, targets, dialogs through the GUI's hooks, and the outputs made
// when a print ends.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/report/engine.h"
#include "platform/text/text.h"

namespace plat::report {

using namespace detail;

namespace {

// Job is a thin front over one Engine: its methods put variables, fields, targets, options and
// printer settings there and pass the print calls on. The usual order is to declare values and
// targets, start the print, print, and end it. Engine::End then turns the collected pages into a
// print or into files, depending on the target, while a preview keeps them for display. Designer,
// options dialog and preview are reached through one hooks pointer shared by the jobs; without it
// the designer and the preview fail, and the options dialog leaves the settings as they are.
UiHooks* g_hooks = nullptr;

// Used in both directions, by TargetName and ParseTargetName. A target without a row here would be
// reported as "PRN" and could not be chosen by name.
const struct {
  Target target;
  const char* name;
} kTargetNames[] = {
    {Target::Printer, "PRN"}, {Target::Preview, "PRV"}, {Target::File, "FILE"},         {Target::Pdf, "PDF"},
    {Target::Html, "HTML"},   {Target::Rtf, "RTF"},     {Target::Jpeg, "PICTURE_JPEG"},
};

// The keys SetExportParameter accepts; a new parameter has to be added here before a program can
// set it.
const char* kParameterKeys[] = {kExportFile,          kExportPath,        kExportQuiet,   kPdfFontMode,
                                kPictureBitsPerPixel, kPictureResolution, kPictureQuality};

bool IsFileTarget(Target t) { return t != Target::Printer && t != Target::Preview; }

const char* Extension(Target t) {
  switch (t) {
    case Target::Html: return ".htm";
    case Target::Rtf: return ".rtf";
    case Target::Jpeg: return ".jpg";
    // Covers Pdf and File, which End both writes as PDF.
    default: return ".pdf";
  }
}

}  // namespace

std::string_view TargetName(Target target) {
  for (const auto& t : kTargetNames) {
    if (t.target == target) return t.name;
  }
  return "PRN";
}

// Blanks around the name and its case do not matter, and "JPEG" and "JPG" are accepted besides the
// name in the table. On failure target is left untouched, so callers must check the result before
// reading it.
bool ParseTargetName(std::string_view name, Target& target) {
  const std::string n = Trim(name);
  if (EqualNoCase(n, "JPEG") || EqualNoCase(n, "JPG")) {
    target = Target::Jpeg;
    return true;
  }
  for (const auto& t : kTargetNames) {
    if (EqualNoCase(n, t.name)) {
      target = t.target;
      return true;
    }
  }
  return false;
}

// Just the pointer is kept, so the hooks object must live as long as jobs may use it. Null puts
// the jobs back into the state without a user interface.
void SetUiHooks(UiHooks* hooks) { g_hooks = hooks; }
UiHooks* GetUiHooks() { return g_hooks; }

std::string ResolveFormPath(std::string_view setting) {
  std::string path = Trim(setting);
  std::replace(path.begin(), path.end(), '\\', '/');
  // An empty setting stays empty instead of turning into the program folder.
  if (path.empty()) return path;
  // "forms\a.txt" has become "forms/a.txt" by now and is placed below the program folder; a path
  // starting with a slash is kept.
  if (path[0] != '/') path = ProgramFolder() + "/" + path;
  return NormalizePath(path);
}

// --- engine: end of a print and its outputs -----------------------------------------------------------

std::string Engine::ExportParameter(Target t, const char* key) const {
  // Keys are stored in upper case too, so the spelling of the caller does not matter. A missing
  // parameter reads as empty, which End treats as not set.
  auto it = exportParameters.find({t, ToUpper(key)});
  return it == exportParameters.end() ? std::string() : it->second;
}

int Engine::End() {
  // Refuses a call made from inside the notification callback, while the engine is still in the
  // middle of a print call.
  if (busy_) return Fail(kErrState, "Druckaufruf aus der Benachrichtigung heraus");
  if (state != State::Printing) return Fail(kErrState, "PrintEnd ohne PrintStart");
  // The last page has to be closed before the document is examined and written below.
  if (pageOpen_) ClosePage();
  // Set before output is made, so a further End is refused by the check above.
  state = State::Ended;
  continuation_.reset();
  flowOffsets_.clear();
  // A cancelled print or one without pages is no error: it ends with kOk and produces no output.
  if (cancelled || document->pages.empty()) return kOk;
  // The pages stay in the document, where PreviewDisplay picks them up.
  if (target == Target::Preview) return kOk;

  if (target == Target::Printer) {
    std::string pdf, why;
    if (!document->PdfBytes(pdf, &why)) return Fail(kErrOutput, why);
    std::string folder;
    // The folder function reports failure by an exception; it is turned into an error code here,
    // as callers of End work with return values.
    try {
      folder = PrivateTempFolder();
    } catch (const std::exception& e) {
      return Fail(kErrOutput, e.what());
    }
    std::string name = folder + "/druckXXXXXX";
    // mkstemp replaces the six X in place, so it needs a writable buffer with a closing zero.
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back('\0');
    const int fd = mkstemp(buf.data());
    if (fd < 0) return Fail(kErrOutput, "Druckdatei im temporären Ordner kann nicht angelegt werden");
    // The call was needed to create the file under a unique name; the content is written by path
    // below.
    close(fd);
    const std::string file(buf.data());
    if (!WriteFileAtomic(file, pdf, &why)) {
      unlink(file.c_str());
      return Fail(kErrOutput, "Druckdatei kann nicht geschrieben werden: " + why);
    }
    // The result is kept so that the temporary file is removed on success and failure alike.
    // PrintPdfFile must therefore be finished with the file when it returns.
    const bool ok = PrintPdfFile(file, printer, options.copies, document->title, &why);
    unlink(file.c_str());
    if (!ok) return Fail(kErrPrinter, why);
    return kOk;
  }

  // a file: Export.File, relative to Export.Path; without a name the form's name in the
  // private temporary folder
  std::string file = ExportParameter(target, kExportFile);
  std::string folder = ExportParameter(target, kExportPath);
  std::replace(file.begin(), file.end(), '\\', '/');
  std::replace(folder.begin(), folder.end(), '\\', '/');
  if (file.empty()) {
    // The extension is added just to this made-up name: title "List" with the HTML target gives
    // "List.htm". A name set by the program is used as it is, whatever its ending.
    file = document->title + Extension(target);
    if (folder.empty()) {
      try {
        folder = PrivateTempFolder();
      } catch (const std::exception& e) {
        return Fail(kErrOutput, e.what());
      }
    }
  }
  // The name cannot be empty here, since the branch above adds at least an extension. Folder
  // "/data/out" and file "a.pdf" give "/data/out/a.pdf"; an absolute file name ignores the folder.
  if (file[0] != '/' && !folder.empty()) file = folder + (folder.back() == '/' ? "" : "/") + file;
  file = NormalizePath(file);

  std::string why;
  switch (target) {
    case Target::Pdf:
    case Target::File:
      if (!document->WritePdf(file, &why)) return Fail(kErrOutput, why);
      outputFiles.push_back(file);
      break;
    case Target::Html:
    case Target::Rtf:
      if (!WriteFileAtomic(file, target == Target::Html ? document->Html() : document->Rtf(), &why)) {
        return Fail(kErrOutput, "Datei " + file + " kann nicht geschrieben werden: " + why);
      }
      outputFiles.push_back(file);
      break;
    case Target::Jpeg: {
      // An empty parameter takes the default, a set one is forced into its range: a resolution of
      // 5000 becomes 1200, and 5 becomes 10.
      auto number = [&](const char* key, long long def, long long lo, long long hi) {
        const std::string v = Trim(ExportParameter(Target::Jpeg, key));
        return v.empty() ? def : std::clamp(AtoI(v), lo, hi);
      };
      const int dpi = int(number(kPictureResolution, 150, 10, 1200));
      const long long bpp = number(kPictureBitsPerPixel, 24, 1, 32);
      const int quality = int(number(kPictureQuality, 85, 1, 100));
      // Colour depths are reduced to three: 1 stays 1, 2 to 8 become 8, and 9 to 32 become 24.
      // Unlike the other formats, this call gets the list of output files itself instead of having
      // one name added here.
      if (!document->WriteJpegs(file, dpi, bpp <= 1 ? 1 : bpp <= 8 ? 8 : 24, quality, outputFiles, &why)) {
        return Fail(kErrOutput, why);
      }
      break;
    }
    default: break;
  }
  return kOk;
}

// --- job ----------------------------------------------------------------------------------------------

Job::Job(OwnerWindow owner) : engine_(std::make_unique<Engine>(this, owner)) {}
// The engine is held by a unique_ptr, which needs the complete Engine type where it is destroyed;
// engine.h provides it here.
Job::~Job() = default;

void Job::SetCallback(NoticeCallback callback) { engine_->callback = std::move(callback); }
void Job::SetPreviewFolder(std::string folder) { engine_->previewFolder = std::move(folder); }

void Job::ProhibitPreviewAction(PreviewAction action) {
  auto& p = engine_->prohibited;
  // Prohibiting an action twice leaves a single entry.
  if (std::find(p.begin(), p.end(), action) == p.end()) p.push_back(action);
}
void Job::AllowAllPreviewActions() { engine_->prohibited.clear(); }

// Clears the variables but not the fields, which have their own list and their own start call.
void Job::DefineVariableStart() { engine_->variables.Clear(); }
void Job::DefineVariable(std::string_view name, std::string_view value, ValueKind kind) {
  Value v;
  v.kind = kind;
  v.text = value;
  if (kind == ValueKind::Picture) v.picture.file = std::string(value);  // a picture given by text names a file
  engine_->variables.Set(name, std::move(v));
}
void Job::DefineVariable(std::string_view name, Picture picture) {
  Value v;
  v.kind = ValueKind::Picture;
  v.picture = std::move(picture);
  engine_->variables.Set(name, std::move(v));
}
void Job::DefineFieldStart() { engine_->fields.Clear(); }
void Job::DefineField(std::string_view name, std::string_view value, ValueKind kind) {
  Value v;
  v.kind = kind;
  v.text = value;
  if (kind == ValueKind::Picture) v.picture.file = std::string(value);
  engine_->fields.Set(name, std::move(v));
}
void Job::DefineField(std::string_view name, Picture picture) {
  Value v;
  v.kind = ValueKind::Picture;
  v.picture = std::move(picture);
  engine_->fields.Set(name, std::move(v));
}
const Value* Job::FindVariable(std::string_view name) const { return engine_->variables.Find(name); }
const Value* Job::FindField(std::string_view name) const { return engine_->fields.Find(name); }
std::vector<Definition> Job::Variables() const { return engine_->variables.List(); }
std::vector<Definition> Job::Fields() const { return engine_->fields.List(); }

int Job::SetExportParameter(std::string_view format, std::string_view key, std::string_view value) {
  Target t;
  // The order matters: t has no value until the name was parsed, so the second test may run only
  // after the first succeeded. Printer and preview are refused because they take no export
  // parameters.
  if (!ParseTargetName(format, t) || !IsFileTarget(t)) {
    return engine_->Fail(kErrTarget, "unbekanntes Exportformat \"" + std::string(format) + "\"");
  }
  const bool known = std::any_of(std::begin(kParameterKeys), std::end(kParameterKeys),
                                 [&](const char* k) { return EqualNoCase(k, key); });
  if (!known) return engine_->Fail(kErrArgument, "unbekannter Exportparameter \"" + std::string(key) + "\"");
  // Values are kept per format, so a file name set for PDF does not apply to HTML. Setting the
  // same key again replaces the value.
  engine_->exportParameters[{t, ToUpper(key)}] = std::string(value);
  return kOk;
}

int Job::DefineLayout(std::string_view title, std::string_view formPath) {
  UiHooks* hooks = GetUiHooks();
  if (!hooks) return engine_->Fail(kErrNoUserInterface, "Der Formular-Designer braucht die Benutzeroberfläche");
  DesignerRequest request;
  request.owner = engine_->owner;
  request.title = std::string(title);
  request.formPath = ResolveFormPath(formPath);
  // The designer gets the names declared up to now, so variables and fields have to be defined
  // before this call.
  request.variables = Variables();
  request.fields = Fields();
  return hooks->Designer(request);
}

int Job::PrintStart(std::string_view formPath, Destination destination) {
  return engine_->Start(formPath, destination);
}

int Job::SetOfferedTargets(std::string_view list) {
  std::vector<Target> targets;
  std::size_t pos = 0;
  // The last name sets pos to size + 1, which ends the loop. "PRN; PDF;;pdf" gives Printer and
  // Pdf: blanks are trimmed, the empty name is skipped and the repeated one is dropped.
  while (pos <= list.size()) {
    std::size_t semi = list.find(';', pos);
    if (semi == std::string_view::npos) semi = list.size();
    const std::string name = Trim(list.substr(pos, semi - pos));
    pos = semi + 1;
    if (name.empty()) continue;
    Target t;
    if (!ParseTargetName(name, t)) return engine_->Fail(kErrTarget, "unbekanntes Ausgabeziel \"" + name + "\"");
    if (std::find(targets.begin(), targets.end(), t) == targets.end()) targets.push_back(t);
  }
  // Replaced after the whole list was understood, so an unknown name leaves the former offer in
  // place.
  engine_->offered = std::move(targets);
  return kOk;
}

int Job::SetDefaultTarget(std::string_view name) {
  Target t;
  if (!ParseTargetName(name, t))
    return engine_->Fail(kErrTarget, "unbekanntes Ausgabeziel \"" + std::string(name) + "\"");
  engine_->defaultTarget = t;
  // An export started before its default was named takes it, as long as nothing was chosen.
  if (engine_->state == Engine::State::Printing && engine_->targetFollowsDefault) engine_->target = t;
  return kOk;
}

int Job::SetTarget(std::string_view name) {
  Target t;
  if (!ParseTargetName(name, t))
    return engine_->Fail(kErrTarget, "unbekanntes Ausgabeziel \"" + std::string(name) + "\"");
  engine_->target = t;
  // Marks the target as chosen, which keeps SetDefaultTarget from changing it during the print.
  engine_->targetFollowsDefault = false;
  return kOk;
}

std::string Job::TargetNameChosen() const { return std::string(TargetName(engine_->target)); }
Target Job::ChosenTarget() const { return engine_->target; }

PrintOptions& Job::Options() { return engine_->options; }
const PrintOptions& Job::Options() const { return engine_->options; }

void Job::SetPrinterSettings(PrinterSettings settings) { engine_->printer = std::move(settings); }
void Job::SetPrinterToDefault() { engine_->printer = PrinterSettings{}; }
const PrinterSettings& Job::Printer() const { return engine_->printer; }

int Job::PrintOptionsDialog(std::string_view title) {
  UiHooks* hooks = GetUiHooks();
  if (!hooks) return kOk;  // headless: the choices made by the program stay
  Engine& e = *engine_;
  // The dialog works on copies; the engine takes them over after a confirmed answer.
  PrintOptionsRequest request;
  request.owner = e.owner;
  request.title = std::string(title);
  request.offered = e.offered;
  request.target = e.target;
  request.printer = e.printer;
  request.options = e.options;
  // For printer and preview both fields are left as the request was created, since neither target
  // has a file.
  if (IsFileTarget(e.target)) {
    request.exportFile = e.ExportParameter(e.target, kExportFile);
    request.exportPath = e.ExportParameter(e.target, kExportPath);
  }
  const int answer = hooks->PrintOptionsDialog(request);
  if (answer < 0) {
    // Makes End finish without output; target, printer and options keep their former values.
    e.cancelled = true;
    return kErrCancelled;
  }
  e.target = request.target;
  e.targetFollowsDefault = false;
  e.printer = request.printer;
  // Copies and first page number are taken over if the program offered them, and other changes to
  // the options are dropped. At least one copy is printed: an answer of 0 becomes 1.
  if (e.options.offerCopies) e.options.copies = std::max(1, request.options.copies);
  if (e.options.offerFirstPage) e.options.firstPageNumber = request.options.firstPageNumber;
  // e.target is already the new choice here, so file and path are stored for the format picked in
  // the dialog, not for the one it was opened with.
  if (IsFileTarget(e.target)) {
    e.exportParameters[{e.target, ToUpper(kExportFile)}] = request.exportFile;
    e.exportParameters[{e.target, ToUpper(kExportPath)}] = request.exportPath;
  }
  return kOk;
}

int Job::Print() { return engine_->Print(); }
int Job::PrintFields() { return engine_->PrintFields(); }
int Job::PrintFieldsEnd() { return engine_->PrintFieldsEnd(); }
int Job::PrintEnd() { return engine_->End(); }
int Job::CurrentPage() const { return engine_->CurrentPage(); }
int Job::PageCount() const { return engine_->document ? engine_->document->PageCount() : 0; }

int Job::PreviewDisplay() {
  Engine& e = *engine_;
  if (!e.document || e.document->pages.empty()) return e.Fail(kErrState, "Keine Seiten für die Vorschau");
  UiHooks* hooks = GetUiHooks();
  if (!hooks) return e.Fail(kErrNoUserInterface, "Die Vorschau braucht die Benutzeroberfläche");
  PreviewRequest request;
  request.owner = e.owner;
  request.title = e.document->title;
  // The preview borrows the document, which the engine still owns; it must not be deleted while
  // the preview uses it.
  request.document = e.document.get();
  request.prohibited = e.prohibited;
  request.job = this;
  return hooks->ShowPreview(request);
}

void Job::PreviewDeleteFiles() {
  // For other targets the document is kept. After the reset Pages returns null and PageCount 0.
  if (engine_->target == Target::Preview) engine_->document.reset();
}

// Null while there is no document. The pointer stays the engine's property and becomes invalid
// when PreviewDeleteFiles drops the pages.
const PreviewDocument* Job::Pages() const { return engine_->document.get(); }
const std::vector<std::string>& Job::OutputFiles() const { return engine_->outputFiles; }
const std::string& Job::LastError() const { return engine_->lastError; }

std::vector<std::string> Job::UnknownNames() const {
  return std::vector<std::string>(engine_->unknownNames.begin(), engine_->unknownNames.end());
}

}  // namespace plat::report
