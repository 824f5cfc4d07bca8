/*
 * Works out the folder of the database tables from the entry Pfad in velkD.ini, which lies in the
 * program folder. Each setting that cannot be used leads to the standard folder below the program
 * folder, together with a message giving the reason. Whether the resulting folder exists is not
 * checked here.
 */
#include "tender/articledb/database_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/table_base.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// The texts for the first two take the settings file and the standard folder, the other two the
// setting as written and the standard folder.
constexpr unsigned kIdsIniFehlt = 30700;
constexpr unsigned kIdsPfadLeer = 30701;
constexpr unsigned kIdsPfadWurzel = 30702;
constexpr unsigned kIdsPfadProgramm = 30705;

bool IsFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Folder without trailing "/" and without "." components; "/" stays "/".
std::string CleanFolder(std::string folder) {
  std::replace(folder.begin(), folder.end(), '\\', '/');
  std::string out;
  std::size_t i = 0;
  while (i <= folder.size()) {
    const std::size_t end = std::min(folder.find('/', i), folder.size());
    const std::string part = folder.substr(i, end - i);
    // Each part gets its own leading "/", so the result is absolute even for relative input:
    // "a/./b/" becomes "/a/b".
    if (!part.empty() && part != ".") out += "/" + part;
    i = end + 1;
  }
  return out.empty() ? std::string("/") : out;
}

}  // namespace

CVelkDbOrdner ReadVelkDbOrdner(const std::string& programFolder) {
  const std::string prog = CleanFolder(programFolder.empty() ? GetProgPfad() : programFolder);
  // For the root the prefix is left empty, or the path would begin with "//".
  const std::string standard = (prog == "/" ? std::string() : prog) + "/" + kVelkStandardOrdner;
  const std::string ini = plat::NormalizePath(prog + "/velkD.ini");

  CVelkDbOrdner result;
  if (!IsFile(ini)) {
    result.ordner = standard;
    result.meldung = FormatString(kIdsIniFehlt, {ini, standard});
    return result;
  }
  const std::string pfad = plat::Trim(plat::GetPrivateProfileString("Datenbank", "Pfad", "", ini));
  if (pfad.empty()) {
    result.ordner = standard;
    result.meldung = FormatString(kIdsPfadLeer, {ini, standard});
    return result;
  }
  std::string folder = pfad;
  std::replace(folder.begin(), folder.end(), '\\', '/');
  // A drive letter of a settings file written on Windows ("C:/...") cannot be a folder here; a
  // drive without a folder ("C:") names no folder at all.
  if (folder.size() >= 2 && folder[1] == ':') folder = plat::Trim(folder.substr(2));
  if (folder.empty()) {
    result.ordner = standard;
    result.meldung = FormatString(kIdsPfadLeer, {ini, standard});
    return result;
  }
  // A relative setting counts from the program folder: "db" under "/opt/x" gives "/opt/x/db", and
  // "." gives the program folder itself, which is turned down below.
  folder = CleanFolder(folder.front() == '/' ? folder : prog + "/" + folder);
  if (folder == "/") {
    result.ordner = standard;
    result.meldung = FormatString(kIdsPfadWurzel, {pfad, standard});
    return result;
  }
  // The program folder holds the programs, never their tables.
  if (folder == prog) {
    result.ordner = standard;
    result.meldung = FormatString(kIdsPfadProgramm, {pfad, standard});
    return result;
  }
  result.ordner = folder;
  return result;
}

// Reads the settings file again on each call and drops the message.
std::string GetDatenbankPfad() { return ReadVelkDbOrdner().ordner; }

// A table that is not found gives false, so false does not mean that it can be written.
bool NurLesbareTabelle(const std::string& pfad) {
  const std::string datei = FindTableFile(pfad);
  return !datei.empty() && ::access(datei.c_str(), W_OK) != 0;
}
