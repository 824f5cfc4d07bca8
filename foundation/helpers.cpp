/*
 * Converts numbers to and from text and works out the folders of the data files. MakeDataFileName
 * asks GetDataPath for a folder, which reads the settings and passes a configured path through
 * FolderFromSetting. The main data folder is kept between calls as the default for names without
 * an entry of their own, so ResetDataPathCache must run before a changed setting can alter that
 * default.
 */
#include "foundation/helpers.h"

#include <cmath>
#include <optional>

#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

std::optional<std::string> g_datenBasis;

}  // namespace

std::string FolderFromSetting(const std::string& value) {
  std::string folder = plat::Trim(value);
  if (folder.empty()) return plat::ProgramFolder();
  for (char& c : folder)
    if (c == '\\') c = '/';
  // The letter case is resolved on the whole path: a relative folder is first put under the
  // program folder, never looked up in whatever folder the program was started from.
  if (folder.front() != '/') folder = plat::ProgramFolder() + "/" + folder;
  folder = plat::NormalizePath(folder);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

double Sign(double x) {
  if (x < 0) return -1.0;
  if (x > 0) return 1.0;
  // NaN fails both comparisons and ends up here too.
  return 0.0;
}

double StrToDouble(std::string_view text) { return plat::AtoF(text); }

std::string FormatDouble(double x, int width, int maxDecimals) {
  const std::string sechs = plat::FormatFixed(x, 6);
  int n = 0;
  // n becomes the position of the last nonzero decimal: 0.1204 gives 4 from "0.120400", 3.0 gives
  // 0. With maxDecimals 2 the former comes out as 0.12.
  const std::size_t punkt = sechs.find('.');
  if (punkt != std::string::npos) {
    for (std::size_t i = punkt + 1; i < sechs.size() && i <= punkt + 6; ++i)
      if (sechs[i] >= '1' && sechs[i] <= '9') n = static_cast<int>(i - punkt);
  }
  if (maxDecimals > 0 && n > maxDecimals) n = maxDecimals;
  if (width != 0) return plat::Format("%*.*f", width, n, x);
  return plat::FormatFixed(x, n);
}

std::string GetProgPfad() { return plat::ProgramFolder(); }

std::string AddBackslash(std::string_view path) {
  if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return {};
  return "/";
}

std::string GetDataPath(const std::string& name) {
  if (!g_datenBasis) {
    const std::string pfad = plat::GetProfileString("Datenbank", "Pfad", "");
    g_datenBasis = pfad.empty() ? plat::ProgramFolder() : FolderFromSetting(pfad);
  }
  const std::string key = name.empty() ? std::string("Pfad") : "Pfad_" + name;
  const std::string pfad = plat::GetProfileString("Datenbank", key, "");
  // A blank entry has to be caught here, since FolderFromSetting would turn it into the program
  // folder instead of the main data folder.
  if (plat::Trim(pfad).empty()) return *g_datenBasis;
  return FolderFromSetting(pfad);
}

std::string MakeDataFileName(const std::string& file, const std::string& name) {
  if (plat::GetProfileInt("Global", "WithDBPfad", 1) == 0) return file;
  return GetDataPath(name) + "/" + file;
}

std::string ReplaceDoubleQuotes(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '"') c = '\'';
  return out;
}

void ResetDataPathCache() { g_datenBasis.reset(); }
