// The file is opened and checked with fstat (a plain file of ours or root's, not writable by
// others); the loader then gets its real path, and the file behind that path must be the checked
// one before and after loading, so a name swapped in between is refused.
#include "platform/dynlib/dynlib.h"

#include <dlfcn.h>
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
#include "platform/text/text.h"

namespace plat {
namespace {

bool EndsWithNoCase(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && EqualNoCase(s.substr(s.size() - tail.size()), tail);
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Replaces the descriptor path the loader saw by the real file name in its message.
std::string LoaderMessage(const std::string& fdPath, const std::string& realPath) {
  // dlerror() returns the latest error and clears it, so this must run before another loader call.
  // It gives null when no error is pending.
  const char* e = ::dlerror();
  std::string msg = e ? e : "unbekannter Fehler";
  for (std::size_t pos = msg.find(fdPath); pos != std::string::npos; pos = msg.find(fdPath, pos)) {
    msg.replace(pos, fdPath.size(), realPath);
    // The search goes on behind the inserted text. With "/a.so" replaced by "/x/a.so", searching
    // from the same place would find the new text again and never end.
    pos += realPath.size();
  }
  return msg;
}

}  // namespace

// Maps a library name to the file name used here: "Foo.DLL", "Foo.so" and "Foo" all give "Foo.so".
// One ending is removed, so "a.so.dll" gives "a.so.so". An empty result means that the name is
// refused.
std::string LibraryFileName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.find("..") != std::string_view::npos) return "";
  for (const char c : name) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
    // umlauts would be refused as control characters.
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "";
  }
  std::string base(name);
  if (EndsWithNoCase(base, ".dll"))
    base.resize(base.size() - 4);
  else if (EndsWithNoCase(base, ".so"))
    base.resize(base.size() - 3);
  // A name that is nothing but an ending, such as ".dll", has no base left.
  if (base.empty()) return "";
  return base + ".so";
}

std::string FindProgramLibrary(std::string_view name) {
  const std::string file = LibraryFileName(name);
  if (file.empty()) return "";
  const std::string path = ResolvePathNoCase(ProgramFolder() + "/" + file);
  struct stat st;
  // stat follows links, so a link to a regular file counts as found.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  return path;
}

// Searches the global scope of the process. OpenIn loads with RTLD_LOCAL and so does not add its
// libraries to that scope; use Symbol for those. The copy supplies the terminating zero that a
// string_view need not have.
void* LoadedSymbol(std::string_view name) { return ::dlsym(RTLD_DEFAULT, std::string(name).c_str()); }

DynLib::~DynLib() { Close(); }

DynLib::DynLib(DynLib&& other) noexcept
    : handle_(other.handle_), path_(std::move(other.path_)), error_(std::move(other.error_)) {
  // The source gives up the handle, or its destructor would close the library a second time.
  other.handle_ = nullptr;
  other.path_.clear();
}

DynLib& DynLib::operator=(DynLib&& other) noexcept {
  // Without this test a self-assignment would close the very library it is meant to keep.
  if (this != &other) {
    Close();
    handle_ = other.handle_;
    path_ = std::move(other.path_);
    error_ = std::move(other.error_);
    other.handle_ = nullptr;
    other.path_.clear();
  }
  return *this;
}

// May be called repeatedly. error_ is left alone, so the reason of a failed open stays readable.
// Pointers obtained from Symbol must not be used afterwards unless something else keeps the
// library loaded.
void DynLib::Close() {
  if (handle_) ::dlclose(handle_);
  handle_ = nullptr;
  path_.clear();
}

bool DynLib::Open(std::string_view name, Unload unload) { return OpenIn(ProgramFolder(), name, unload); }

// A bare name is looked up in the program folder; a value with a slash of either kind must be a
// full path. "\opt\x\foo.dll" opens "foo.so" in "/opt/x", while "lib\foo.dll" and "C:\x\foo.dll"
// are refused because they do not start with a slash.
bool DynLib::OpenConfigured(std::string_view setting) {
  const std::string value = Trim(setting);
  if (value.find('/') == std::string::npos && value.find('\\') == std::string::npos) return Open(value);
  std::string path = value;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (path.empty() || path[0] != '/') {
    // Drops an earlier library here too, so that a failed open leaves none loaded, just as in
    // OpenIn.
    Close();
    error_ = "Die Bibliothek " + Quoted(value) + " ist nicht mit vollständigem Pfad angegeben.";
    return false;
  }
  const std::filesystem::path datei(path);
  return OpenIn(datei.parent_path().string(), datei.filename().string());
}

// Closes the current library before anything is checked, so a failure leaves the object empty with
// the reason in error_. handle_ and path_ are set at the very end, after the last comparison.
bool DynLib::OpenIn(std::string_view folder, std::string_view name, Unload unload) {
  Close();
  error_.clear();
  const std::string file = LibraryFileName(name);
  if (file.empty()) {
    error_ = "Der Bibliotheksname " + Quoted(name) + " ist ungültig.";
    return false;
  }
  std::string dir(folder);
  for (char& c : dir) {
    if (c == '\\') c = '/';
  }
  if (dir.empty() || dir[0] != '/') {
    error_ = "Der Ordner " + Quoted(folder) + " der Bibliothek " + Quoted(name) + " ist kein vollständiger Pfad.";
    return false;
  }
  // Compares whole path components: "/a/../b" is refused, "/a..b" passes. This runs before
  // NormalizePath, on the folder as the caller gave it.
  for (std::size_t pos = 0; pos <= dir.size();) {
    std::size_t end = dir.find('/', pos);
    if (end == std::string::npos) end = dir.size();
    if (dir.compare(pos, end - pos, "..") == 0) {
      error_ = "Der Ordner " + Quoted(folder) + " der Bibliothek " + Quoted(name) + " enthält \"..\".";
      return false;
    }
    pos = end + 1;
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // The root folder is left out of the sum, so that the path starts with "/" and not "//".
  const std::string path = NormalizePath((dir == "/" ? "" : dir) + "/" + file);

  // O_NONBLOCK keeps the open from hanging on a named pipe without a writer; the file type can be
  // checked only once the descriptor is there.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // Saved at once, because building the message may change errno.
    const int err = errno;
    error_ = err == ENOENT ? "Die Bibliothek " + Quoted(path) + " wurde nicht gefunden."
                           : "Die Bibliothek " + Quoted(path) + " kann nicht geöffnet werden: " + std::strerror(err);
    return false;
  }
  struct stat st;
  std::string refusal;
  // The tests run from general to specific and the first that applies gives the reason. Group
  // write access is accepted when the group is our effective one or root's: mode 0664 with our
  // group passes, 0666 does not.
  if (::fstat(fd, &st) != 0) {
    refusal = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    refusal = "keine Datei";
  } else if (st.st_uid != ::geteuid() && st.st_uid != 0) {
    refusal = "sie gehört einem anderen Benutzer";
  } else if ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && st.st_gid != ::getegid() && st.st_gid != 0)) {
    refusal = "sie ist für andere beschreibbar";
  }
  if (!refusal.empty()) {
    ::close(fd);
    error_ = "Die Bibliothek " + Quoted(path) + " wird nicht geladen: " + refusal + ".";
    return false;
  }

  // The loader is given the checked file's real path: a descriptor path such as /proc/self/fd/N
  // would be taken by the loader's name match for an earlier library that had the same
  // descriptor number and stayed in memory. The real path is compared with the checked
  // descriptor (device and inode) before and after loading, so a file swapped in between is
  // refused.
  char real[PATH_MAX];
  const std::string loadPath = ::realpath(path.c_str(), real) ? std::string(real) : std::string();
  // `fd` stays open until the last comparison. An open file keeps its inode, so the number cannot
  // be given to a new file in the meantime. An empty path, from a failed realpath, never matches.
  auto sameFile = [&](const std::string& p) {
    struct stat now;
    return !p.empty() && ::stat(p.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
  };
  if (!sameFile(loadPath)) {
    ::close(fd);
    error_ = "Die Bibliothek " + Quoted(path) + " wird nicht geladen: die Datei wurde während des Ladens ersetzt.";
    return false;
  }
  ::dlerror();
  // RTLD_NOW resolves functions during loading, so a missing one is reported here and not at its
  // first call. RTLD_NODELETE keeps the library in memory even after Close.
  const int flags = RTLD_NOW | RTLD_LOCAL | (unload == Unload::Never ? RTLD_NODELETE : 0);
  void* handle = ::dlopen(loadPath.c_str(), flags);
  if (!handle)
    error_ = "Die Bibliothek " + Quoted(path) + " kann nicht geladen werden: " + LoaderMessage(loadPath, path);
  if (handle && !sameFile(loadPath)) {
    ::dlclose(handle);
    handle = nullptr;
    error_ = "Die Bibliothek " + Quoted(path) + " wird nicht geladen: die Datei wurde während des Ladens ersetzt.";
  }
  ::close(fd);
  if (!handle) return false;
  handle_ = handle;
  // Keeps the normalized path rather than the real one given to the loader, so messages from
  // Symbol show the place that was asked for.
  path_ = path;
  return true;
}

// A symbol whose address is null counts as missing. error_ is not cleared on success, so it tells
// something about this call only after a null result.
void* DynLib::Symbol(std::string_view name) {
  if (!handle_) {
    error_ = "Die Funktion " + Quoted(name) + " kann nicht gesucht werden: keine Bibliothek geladen.";
    return nullptr;
  }
  ::dlerror();
  void* sym = ::dlsym(handle_, std::string(name).c_str());
  if (!sym) {
    error_ = "Die Funktion " + Quoted(name) + " fehlt in der Bibliothek " + Quoted(path_) + ".";
    return nullptr;
  }
  return sym;
}

}  // namespace plat
