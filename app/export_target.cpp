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

#include "platform/profile/files.h"
#include "platform/profile/profile.h"

namespace {

// The folder of `pfad` ("." for a bare name).
std::string Ordner(const std::string& pfad) {
  const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
  return ordner.empty() ? std::string(".") : ordner.string();
}

std::string Name(const std::string& pfad) { return std::filesystem::path(pfad).filename().string(); }

std::string Echt(const std::string& pfad) {
  char buf[PATH_MAX];
  return ::realpath(pfad.c_str(), buf) ? std::string(buf) : std::string();
}

bool GleicheDatei(const struct stat& a, const std::string& pfad) {
  struct stat b {};
  return !pfad.empty() && ::stat(pfad.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string Klein(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool EndetAuf(const std::string& s, const char* endung) {
  const std::size_t n = std::strlen(endung);
  return s.size() >= n && s.compare(s.size() - n, n, endung) == 0;
}

}  // namespace

std::string PruefeExportZiel(const std::string& ziel, const std::vector<std::string>& eigene) {
  if (ziel.empty() || ziel.back() == '/') return "Keine Ausgabedatei angegeben (DATEI).";
  const std::string name = Klein(Name(ziel));
  if (name == "." || name == "..") return ziel + ": kein Dateiname.";
  const std::string ordner = Echt(Ordner(ziel));
  if (ordner.empty()) return ziel + ": der Ordner der Ausgabedatei existiert nicht.";
  for (const char* endung : {".jx1", ".jx3", ".ini"})
    if (EndetAuf(name, endung)) return ziel + ": eine Datei des Programms wird nicht durch einen Bericht ersetzt.";
  struct stat st {};
  if (::lstat(ziel.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return ziel + ": keine gewöhnliche Datei.";
    for (const std::string& e : eigene)
      if (GleicheDatei(st, e)) return ziel + ": eine Datei des Programms wird nicht durch einen Bericht ersetzt.";
  }
  const std::string programm = Echt(plat::ProgramFolder());
  if (!programm.empty() && ordner == programm) return ziel + ": in den Programmordner wird kein Bericht geschrieben.";
  return {};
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
    if (ok && ::lstat(dort.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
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
