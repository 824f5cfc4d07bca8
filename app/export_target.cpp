// Export targets: refusal of the program's own files and the write through a private sibling folder.
#include "app/export_target.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "foundation/own_files.h"
#include "platform/profile/files.h"
#include "platform/profile/output_target.h"
#include "platform/profile/profile.h"

namespace {

// The folder of `pfad` ("." for a bare name).
std::string Ordner(const std::string& pfad) {
  const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
  return ordner.empty() ? std::string(".") : ordner.string();
}

std::string Name(const std::string& pfad) { return std::filesystem::path(pfad).filename().string(); }

}  // namespace

std::string PruefeExportZiel(const std::string& ziel, const std::vector<std::string>& eigene) {
  if (ziel.empty() || ziel.back() == '/') return "Keine Ausgabedatei angegeben (DATEI).";
  return plat::CheckOutputTarget(ziel, CalcOwnFiles(eigene));
}

bool ExportiereUeberZwischenordner(const std::string& ziel,
                                   const std::function<bool(const std::string& pfad, std::string& fehler)>& schreibe,
                                   std::string& fehler) {
  const std::string ordner = Ordner(ziel);
  const std::string name = Name(ziel);
  plat::RemoveStaleTempSiblings(ordner, "." + name + ".tmp");
  std::string vorlage = ordner + "/." + name + ".tmpXXXXXX";
  if (::mkdtemp(vorlage.data()) == nullptr) {
    fehler = ziel + ": " + std::strerror(errno);
    return false;
  }
  const std::string zwischen = vorlage;
  auto aufraeumen = [&zwischen] {
    if (DIR* d = ::opendir(zwischen.c_str())) {
      while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") ::unlink((zwischen + "/" + n).c_str());
      }
      ::closedir(d);
    }
    ::rmdir(zwischen.c_str());
  };
  bool ok = false;
  try {
    ok = schreibe(zwischen + "/" + name, fehler);
  } catch (...) {
    aufraeumen();
    throw;
  }
  std::vector<std::string> dateien;
  if (ok) {
    if (DIR* d = ::opendir(zwischen.c_str())) {
      while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") dateien.push_back(n);
      }
      ::closedir(d);
    }
    if (dateien.empty()) {
      ok = false;
      if (fehler.empty()) fehler = ziel + ": der Export hat keine Datei geschrieben.";
    }
  }
  // Every file the export made must be allowed to replace what it lands on before any is moved.
  for (const std::string& n : dateien) {
    struct stat st {};
    const std::string dort = ordner + "/" + n;
    // A symbolic link is replaced by the rename; what it points to stays untouched.
    if (ok && ::lstat(dort.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
      ok = false;
      fehler = dort + ": keine gewöhnliche Datei.";
    }
  }
  for (const std::string& n : dateien) {
    if (!ok) break;
    if (::rename((zwischen + "/" + n).c_str(), (ordner + "/" + n).c_str()) != 0) {
      fehler = ordner + "/" + n + ": " + std::strerror(errno);
      ok = false;
    }
  }
  aufraeumen();
  // The renames are entries of the target folder: syncing it makes the moved files (and the
  // staging folder's removal) survive a crash right after the export reports success.
  if (ok) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }
  if (!ok && fehler.empty()) fehler = "Der Bericht konnte nicht exportiert werden.";
  return ok;
}
