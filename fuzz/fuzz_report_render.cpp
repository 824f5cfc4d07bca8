// Prints with a form a user may have edited by hand: any text that parses as a form is printed
// to the in-memory preview with values for every name it uses (texts, numbers, rich text and
// drawn objects from the callback), through rows that may need new pages, and its first page is
// rendered to pixels. A print must end, and a row must fit on an empty page or be continued.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_folder.h"
#include "platform/report/form.h"
#include "platform/report/report.h"

namespace {

namespace rep = plat::report;

const std::string& FormFile() {
  static const fuzzsupport::FuzzFolder folder("render");
  static const std::string path = folder.Path() + "/form.lst";
  return path;
}

// Values taken from the input's own bytes, so the fuzzer steers them too.
std::string ValueFor(const std::string& seed, std::size_t i) {
  static const char* const kValues[] = {
      "", "0", "1", "12,5", "-3.75", "Zeile\nzwei", "{\\rtf1 {\\b fett} normal\\par zweite}", "äöüß €", "1e308"};
  if (seed.empty()) return kValues[i % (sizeof kValues / sizeof *kValues)];
  const unsigned char c = static_cast<unsigned char>(seed[i % seed.size()]);
  if (c % 3 == 0) return seed.substr(i % seed.size(), 40);
  return kValues[c % (sizeof kValues / sizeof *kValues)];
}

rep::ValueKind KindFor(std::size_t i) {
  switch (i % 4) {
    case 1: return rep::ValueKind::Number;
    case 2: return rep::ValueKind::Boolean;
    case 3: return rep::ValueKind::RichText;
    default: return rep::ValueKind::Text;
  }
}

void DefineAll(rep::Job& job, const std::vector<std::string>& names, const std::string& seed, std::size_t row) {
  job.DefineVariableStart();
  job.DefineFieldStart();
  for (std::size_t i = 0; i < names.size(); ++i) {
    job.DefineVariable(names[i], ValueFor(seed, i + row), KindFor(i + row));
    job.DefineField(names[i], ValueFor(seed, i + 3 * row), KindFor(i + row));
  }
}

// One print of the form; answers the names the form used that nobody defined.
std::vector<std::string> PrintOnce(const std::vector<std::string>& names, const std::string& seed, bool render) {
  rep::Job job;
  job.SetCallback([](rep::Notice& n) {
    if (n.canvas != nullptr && n.phase == rep::Phase::Before && !n.name.empty() && (n.name.size() % 2) == 0) {
      n.canvas->SetPen(rep::Pen{rep::Colour{}, 5});
      n.canvas->DrawLine({n.rect.left, n.rect.top}, {n.rect.right, n.rect.bottom});
      n.canvas->DrawText(n.name, {n.rect.left, n.rect.top}, rep::kAlignLeft);
      return rep::NoticeAnswer::Handled;
    }
    return rep::NoticeAnswer::Default;
  });
  DefineAll(job, names, seed, 0);
  if (job.PrintStart(FormFile(), rep::Destination::Preview) != rep::kOk) return {};
  if (job.Print() != rep::kOk) {
    job.PrintEnd();
    return job.UnknownNames();
  }
  for (std::size_t row = 1; row <= 6; ++row) {
    DefineAll(job, names, seed, row);
    int fulls = 0;
    int result;
    while ((result = job.PrintFields()) == rep::kPageFull) {
      if (job.Print() != rep::kOk) break;
      if (++fulls > 60) std::abort();  // a row that never fits would print pages for ever
    }
  }
  int fulls = 0;
  while (job.PrintFieldsEnd() == rep::kPageFull) {
    if (job.Print() != rep::kOk) break;
    if (++fulls > 60) std::abort();
  }
  job.PrintEnd();
  if (render) {
    if (const rep::PreviewDocument* pages = job.Pages(); pages != nullptr && pages->PageCount() > 0) {
      if (pages->PageCount() > 500) std::abort();
      pages->RenderPage(0, 0.4);
    }
  }
  return job.UnknownNames();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  rep::Form form;
  try {
    form = rep::ParseForm(text, "fuzz.lst");
  } catch (const rep::FormError&) {
    return 0;
  }
  {
    std::FILE* f = std::fopen(FormFile().c_str(), "wb");
    if (f == nullptr) std::abort();
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  // The first print finds the names the form uses, the second gives each of them a value.
  std::vector<std::string> names = PrintOnce({}, text, false);
  if (names.size() > 64) names.resize(64);
  PrintOnce(names, text, true);
  return 0;
}
