#include "platform/report/rich_text.h"

#include "platform/rtf/rtf.h"

namespace plat::report {

void AppendRun(Runs& runs, Run run) {
  if (run.text.empty()) return;
  if (!runs.empty() && runs.back().bold == run.bold && runs.back().italic == run.italic &&
      runs.back().underline == run.underline) {
    runs.back().text += run.text;
    return;
  }
  runs.push_back(std::move(run));
}

Runs RichTextToRuns(std::string_view text) {
  if (text.substr(0, 5) != "{\\rtf") return PlainTextToRuns(text);
  // Only what shows on paper is kept: paragraphs become line ends, fonts and sizes go.
  const plat::rtf::Document doc = plat::rtf::Read(text);
  Runs runs;
  for (std::size_t p = 0; p < doc.paragraphs.size(); ++p) {
    if (p > 0) AppendRun(runs, Run{"\n"});
    for (const plat::rtf::Run& r : doc.paragraphs[p].runs)
      AppendRun(runs, Run{r.text, r.format.bold, r.format.italic, r.format.underline});
  }
  // the final paragraph end of a remark is no empty line of its own
  while (!runs.empty() && !runs.back().text.empty() && runs.back().text.back() == '\n') {
    runs.back().text.pop_back();
    if (runs.back().text.empty()) runs.pop_back();
  }
  return runs;
}

Runs PlainTextToRuns(std::string_view text) {
  Runs runs;
  Run run;
  run.text.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      run.text += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      run.text += text[i];
    }
  }
  AppendRun(runs, std::move(run));
  return runs;
}

std::string RunsToPlain(const Runs& runs) {
  std::string out;
  for (const Run& r : runs) out += r.text;
  return out;
}

}  // namespace plat::report
