// The folders every program needs: its own folder, the folder it was started from, a private
// temporary folder and the user's configuration folder (where a user's own settings live).
//
// The temporary folder lives under a shared, world-writable parent, so it is only used after
// checking, on an open descriptor, that it is a real directory owned by us that nobody else could
// have written to; otherwise another user could plant or read our temporary files.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/profile/files.h"
#include "platform/profile/profile.h"

namespace plat {
namespace {

std::mutex g_folderMutex;
std::string g_programFolder;
std::string g_tempFolderOverride;
std::string g_startFolder;

[[noreturn]] void Refuse(const std::string& folder, const std::string& why) {
  throw std::runtime_error("Der temporäre Ordner \"" + folder + "\" kann nicht sicher verwendet werden: " + why);
}

// Creates `folder` (mode 0700) if needed and checks that it is safe to use.
void MakePrivateFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Refuse(folder, std::strerror(errno));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    struct stat lst;
    if (::lstat(folder.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) Refuse(folder, "symbolischer Link");
    Refuse(folder, errno == ENOTDIR ? "kein Ordner" : std::strerror(errno));
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    Refuse(folder, std::strerror(err));
  }
  if (st.st_uid != ::geteuid()) {
    ::close(fd);
    Refuse(folder, "gehört einem anderen Benutzer");
  }
  if (st.st_mode & 022) {
    // Someone else may have written into it already; repairing the mode would not undo that.
    ::close(fd);
    Refuse(folder, "für andere beschreibbar");
  }
  if ((st.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
    const int err = errno;
    ::close(fd);
    Refuse(folder, std::strerror(err));
  }
  ::close(fd);
}

}  // namespace

std::string ProgramFolder() {
  std::lock_guard<std::mutex> lock(g_folderMutex);
  if (g_programFolder.empty()) {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
      g_programFolder = FolderOf(std::string(buf, static_cast<std::size_t>(n)));
    } else if (char* cwd = ::getcwd(buf, sizeof buf)) {
      g_programFolder = cwd;
    } else {
      g_programFolder = ".";
    }
  }
  return g_programFolder;
}

void SetProgramFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(g_folderMutex);
  g_programFolder = folder;
  while (g_programFolder.size() > 1 && g_programFolder.back() == '/') g_programFolder.pop_back();
}

std::string StartFolder() {
  {
    std::lock_guard<std::mutex> lock(g_folderMutex);
    if (!g_startFolder.empty()) return g_startFolder;
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  return ProgramFolder();
}

void RecordStartFolder() {
  std::error_code ec;
  const std::filesystem::path cwd = std::filesystem::current_path(ec);
  std::lock_guard<std::mutex> lock(g_folderMutex);
  if (!ec) g_startFolder = cwd.string();
}

std::string PrivateTempFolder() {
  std::string folder;
  {
    std::lock_guard<std::mutex> lock(g_folderMutex);
    folder = g_tempFolderOverride;
  }
  if (folder.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = (tmp && tmp[0] == '/') ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    folder = base + "/qk13384-" + std::to_string(::geteuid());
  }
  MakePrivateFolder(folder);
  return folder;
}

void SetPrivateTempFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(g_folderMutex);
  g_tempFolderOverride = folder;
  while (g_tempFolderOverride.size() > 1 && g_tempFolderOverride.back() == '/') g_tempFolderOverride.pop_back();
}

std::string UserConfigFolder() {
  std::string base;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    std::string h = (home && home[0] == '/') ? home : "";
    if (h.empty()) {
      passwd pw;
      passwd* found = nullptr;
      std::vector<char> buf(16384);
      if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && pw.pw_dir) h = pw.pw_dir;
    }
    if (h.empty()) h = "/tmp";
    ::mkdir((h + "/.config").c_str(), 0700);
    base = h + "/.config";
  }
  const std::string folder = base + "/quarn";
  ::mkdir(base.c_str(), 0700);
  ::mkdir(folder.c_str(), 0700);
  return folder;
}

}  // namespace plat
