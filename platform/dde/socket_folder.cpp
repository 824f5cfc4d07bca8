// The private folder of the sockets and the process-wide settings of the layer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "platform/dde/dde.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace plat::dde {

namespace {

// Guards g_folderOverride. The time-out is atomic and needs no lock.
std::mutex g_folderMutex;
std::string g_folderOverride;
std::atomic<int> g_timeoutMs{kDefaultTimeoutMs};

[[noreturn]] void Fail(const std::string& folder, const std::string& why) {
  throw std::runtime_error("DDE-Ordner " + folder + ": " + why);
}

// Creates `folder` (mode 0700) when missing and makes sure that it is a real folder of ours that
// nobody else can enter. Everything is checked on an open descriptor, so a folder swapped for a
// link between the checks is noticed.
void EnsurePrivateFolder(const std::string& folder) {
  if (folder.empty() || folder[0] != '/') Fail(folder, "kein absoluter Pfad");
  // Creates the last path component only; a missing parent ends in the error. A folder that
  // already exists is accepted here and judged by the checks below.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    Fail(folder, std::string("kann nicht angelegt werden (") + std::strerror(errno) + ")");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) Fail(folder, "ist kein Ordner oder ein symbolischer Verweis");
  struct stat st {};
  // The results are stored first and reported after the close, because Fail throws and would leak
  // the descriptor.
  const bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
  bool narrowed = true;
  // 077 covers the group and other bits: an existing folder with mode 0750 is narrowed to 0700
  // rather than refused.
  if (ok && (st.st_mode & 077) != 0) narrowed = ::fchmod(fd, 0700) == 0;
  ::close(fd);
  if (!ok) Fail(folder, "gehört nicht dem Benutzer");
  if (!narrowed) Fail(folder, "Zugriffsrechte lassen sich nicht auf 0700 setzen");
}

// Order of choice: the override, the environment variable, XDG_RUNTIME_DIR, the private temporary
// folder. The first two are returned as given; a relative path among them is refused later by
// EnsurePrivateFolder.
std::string ChooseFolder() {
  {
    std::lock_guard<std::mutex> lock(g_folderMutex);
    if (!g_folderOverride.empty()) return g_folderOverride;
  }
  if (const char* env = std::getenv(kFolderEnvironmentVariable); env && *env) return env;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && run[0] == '/') {
    struct stat st {};
    // lstat does not follow links, so a linked runtime folder, or one of another user, is passed
    // over in favour of the temporary folder.
    if (::lstat(run, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
      return std::string(run) + "/quarn-dde";
  }
  return PrivateTempFolder() + "/dde";
}

}  // namespace

int DefaultTimeoutMs() { return g_timeoutMs.load(); }

void SetDefaultTimeoutMs(int ms) { g_timeoutMs.store(ms < 1 ? kDefaultTimeoutMs : ms); }

std::string SocketFolder() {
  // Trailing slashes have to go before the check: with one at the end, open() would follow a link
  // despite O_NOFOLLOW. A lone "/" is kept.
  std::string folder = ChooseFolder();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  EnsurePrivateFolder(folder);
  return folder;
}

void SetSocketFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(g_folderMutex);
  g_folderOverride = folder;
}

// Makes a service name usable as a file name: "a b.c" becomes "A%20B%2EC". Neither a slash nor a
// dot survives, so the key cannot leave the folder or blur the dots of the socket file name. "%"
// itself becomes "%25", which keeps different upper-cased names apart.
std::string ServiceFileKey(const std::string& service) {
  static const char hex[] = "0123456789ABCDEF";
  std::string key;
  for (unsigned char c : ToUpper(service)) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
      key.push_back(static_cast<char>(c));
    } else {
      key.push_back('%');
      key.push_back(hex[c >> 4]);
      key.push_back(hex[c & 15]);
    }
  }
  return key;
}

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Data: return "Data";
    case Outcome::Ack: return "Ack";
    case Outcome::NotProcessed: return "NotProcessed";
    case Outcome::Busy: return "Busy";
    case Outcome::TimedOut: return "TimedOut";
    case Outcome::Disconnected: return "Disconnected";
    case Outcome::ProtocolError: return "ProtocolError";
  }
  return "?";
}

}  // namespace plat::dde
