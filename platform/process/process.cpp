/*
 * Starts child programs with posix_spawn, waits for them and makes sure each one is collected. A
 * Process holds the child's pid until the end is seen in Wait, or until the pid is given to a
 * background thread by Detach, Reset, a move assignment or the destructor. The pid_ and ended_
 * fields together decide who still has to collect the child, and signals go out only while it is
 * uncollected. RunProgram, StartDetached and OpenWithDesktop are built on Process and differ in
 * how long they wait. The path functions turn names and settings values into program files.
 */
#include "platform/process/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/profile/files.h"
#include "platform/text/text.h"

// POSIX leaves this declaration to the program; Start passes it on, so the child inherits our
// environment.
extern char** environ;

namespace plat {
namespace {

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  // The S_ISREG test matters because folders usually carry the execute bit too and would pass
  // access().
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Waits for `pid` in the background so that it leaves no zombie.
void ReapInBackground(pid_t pid) {
  try {
    // The pid is captured by value because the thread usually outlives the Process that handed it
    // over. After this call nobody else may wait for the same pid.
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: collect it now if it has ended; otherwise it stays a zombie until we exit.
    int status = 0;
    ::waitpid(pid, &status, WNOHANG);
  }
}

// A descriptor that becomes readable when `pid` ends, or -1 where the kernel has none.
int OpenPidFd(pid_t pid) {
#ifdef SYS_pidfd_open
  // Fails with -1 on a kernel without this call, even if the headers know it; Wait then falls back
  // to short sleeps.
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

// RAII for the spawn attribute objects, so every return path frees them.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  SpawnSetup() {
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attr);
  }
  ~SpawnSetup() {
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attr);
  }
  // A copy would destroy the same spawn objects twice.
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

std::string FindProgramOnPath(std::string_view name) {
  if (name.empty()) return "";
  if (name.find('/') != std::string_view::npos) {
    const std::string path(name);
    return IsExecutableFile(path) ? path : "";
  }
  // An unset PATH gets a default list, while a PATH that is set but empty has one empty entry,
  // which is skipped, so nothing is found.
  const char* env = std::getenv("PATH");
  const std::string paths = env ? env : "/usr/local/bin:/usr/bin:/bin";
  // With "/a:/b" the entries end at 2 and 5, and pos runs 0, 3, 6; 6 is past the size 5 and ends
  // the loop. The "<=" lets an empty last entry be visited and skipped like the others.
  for (std::size_t pos = 0; pos <= paths.size();) {
    std::size_t end = paths.find(':', pos);
    if (end == std::string::npos) end = paths.size();
    const std::string dir = paths.substr(pos, end - pos);
    pos = end + 1;
    // An empty or relative entry would mean the current folder: a program planted there must
    // not be started in place of the real one.
    if (dir.empty() || dir[0] != '/') continue;
    const std::string candidate = (dir.back() == '/' ? dir : dir + "/") + std::string(name);
    if (IsExecutableFile(candidate)) return candidate;
  }
  return "";
}

std::string ResolveProgramPath(std::string_view settingValue) {
  const std::string trimmed = Trim(settingValue);
  const std::string path = NormalizePath(trimmed);
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return path;
  // The size test keeps a value that is just ".exe" from being cut down to an empty name.
  if (path.size() > 4 && EqualNoCase(std::string_view(path).substr(path.size() - 4), ".exe")) {
    // The shortened name is normalized afresh from the setting, since the file without the ending
    // may differ in letter case from what was resolved above. It must be a regular file, so a
    // folder of the same name is not taken.
    const std::string bare = NormalizePath(std::string_view(trimmed).substr(0, trimmed.size() - 4));
    if (::stat(bare.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return bare;
  }
  return path;
}

Process::~Process() {
  if (pid_ > 0 && !ended_) ReapInBackground(pid_);
}

Process::Process(Process&& other) noexcept
    : pid_(other.pid_),
      ended_(other.ended_),
      exited_(other.exited_),
      exitCode_(other.exitCode_),
      signal_(other.signal_),
      error_(std::move(other.error_)) {
  // The source gives up the pid; otherwise both destructors would try to collect the same child.
  other.pid_ = -1;
}

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    // The child held so far goes to the background before its pid is overwritten, or nobody could
    // collect it any more.
    if (pid_ > 0 && !ended_) ReapInBackground(pid_);
    pid_ = other.pid_;
    ended_ = other.ended_;
    exited_ = other.exited_;
    exitCode_ = other.exitCode_;
    signal_ = other.signal_;
    error_ = std::move(other.error_);
    other.pid_ = -1;
  }
  return *this;
}

// Makes the object ready for another Start. A program that still runs from an earlier Start is not
// stopped, only passed to the background.
void Process::Reset() {
  if (pid_ > 0 && !ended_) ReapInBackground(pid_);
  pid_ = -1;
  ended_ = exited_ = false;
  exitCode_ = signal_ = 0;
  error_.clear();
}

bool Process::Start(const std::vector<std::string>& argv, const StartOptions& options) {
  Reset();
  if (argv.empty() || argv[0].empty()) {
    error_ = "Kein Programm zum Starten angegeben.";
    return false;
  }
  for (const std::string& arg : argv) {
    // The child receives C strings, so an argument would silently end at its first zero byte.
    if (arg.find('\0') != std::string::npos) {
      error_ = "Ein Argument für das Programm " + Quoted(argv[0]) + " enthält ein Nullzeichen.";
      return false;
    }
  }
  std::string program = argv[0];
  if (program.find('/') == std::string::npos) {
    program = FindProgramOnPath(argv[0]);
    if (program.empty()) {
      error_ = "Das Programm " + Quoted(argv[0]) + " wurde nicht gefunden.";
      return false;
    }
  }
  if (!options.workingFolder.empty()) {
    struct stat st;
    if (::stat(options.workingFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      error_ = "Der Arbeitsordner " + Quoted(options.workingFolder) + " für das Programm " + Quoted(argv[0]) +
               " existiert nicht.";
      return false;
    }
  }

  SpawnSetup setup;
  if (!options.workingFolder.empty())
    ::posix_spawn_file_actions_addchdir_np(&setup.actions, options.workingFolder.c_str());
  // The child carries out these actions in the order they were added. Descriptor 0 is replaced by
  // /dev/null here and lies below the range starting at 3 that is closed afterwards.
  if (options.ownSession) ::posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  ::posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
#endif
  // Blocked and ignored signals are inherited across exec. An empty mask and default handling keep
  // our own settings, such as an ignored SIGPIPE, from changing how the child behaves.
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  ::posix_spawnattr_setsigmask(&setup.attr, &none);
  ::posix_spawnattr_setsigdefault(&setup.attr, &all);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (options.ownSession) flags |= POSIX_SPAWN_SETSID;
  ::posix_spawnattr_setflags(&setup.attr, flags);

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers refer to the strings in `argv`, which outlive the spawn call. The cast only
  // satisfies the C signature; the closing nullptr marks the end of the list.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  pid_t pid = -1;
  // posix_spawn returns the error number itself, so rc is examined and not errno. pid_ is set only
  // on success, which keeps Started() false after a failure.
  const int rc = ::posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attr, args.data(), environ);
  if (rc != 0) {
    if (rc == ENOENT) {
      error_ = "Das Programm " + Quoted(program) + " wurde nicht gefunden.";
    } else {
      error_ = "Das Programm " + Quoted(program) + " kann nicht gestartet werden: " + std::strerror(rc);
    }
    return false;
  }
  pid_ = pid;
  return true;
}

// A child can be collected only once, so the result is kept in the fields and ended_ answers later
// calls without asking the kernel again. A Process that was never started or was detached gives
// false.
bool Process::Wait(int timeoutMs) {
  if (ended_) return true;
  if (pid_ <= 0) return false;
  int status = 0;
  pid_t done = 0;
  if (timeoutMs < 0) {
    while ((done = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
    }
  } else {
    using Clock = std::chrono::steady_clock;
    // The steady clock keeps the time-out right when the system time is changed. With a time-out
    // of 0 the loop asks waitpid once and then stops, as no time is left.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const int pidfd = OpenPidFd(pid_);
    for (;;) {
      done = ::waitpid(pid_, &status, WNOHANG);
      // waitpid gives 0 while the child runs; that and an interrupted call go round again,
      // anything else leaves the loop.
      if (done != 0 && !(done < 0 && errno == EINTR)) break;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) break;
      // Readiness of the descriptor only ends the sleep early; the exit status still comes from
      // waitpid on the next round. An interrupted poll does no harm, because the remaining time is
      // computed anew.
      if (pidfd >= 0) {
        pollfd p{pidfd, POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(left));
      } else {
        // Without a descriptor the child is checked about every 5 ms, and with 3 ms left the sleep
        // is 3 ms, so the deadline is kept.
        std::this_thread::sleep_for(std::chrono::milliseconds(left < 5 ? left : 5));
      }
    }
    if (pidfd >= 0) ::close(pidfd);
  }
  if (done == pid_) {
    ended_ = true;
    if (WIFEXITED(status)) {
      exited_ = true;
      exitCode_ = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
      signal_ = WTERMSIG(status);
    }
    return true;
  }
  if (done < 0 && errno == ECHILD) {
    // Someone else collected it (a SIGCHLD set to be ignored): it has ended, how is unknown.
    ended_ = true;
    // exited_ stays false and signal_ stays 0; RunProgram recognizes this case by that and reports
    // this text.
    error_ = "Das Ende des Programms konnte nicht abgefragt werden.";
    return true;
  }
  return false;
}

// Not a pure query: when the child has just ended, this call collects it and stores its exit code
// or signal.
bool Process::Running() { return pid_ > 0 && !Wait(0); }

void Process::Terminate() {
  // Once collected, the pid may belong to a different process, hence the ended_ test. The signal
  // is only sent here; Wait is still needed to see the end.
  if (pid_ > 0 && !ended_) ::kill(pid_, SIGTERM);
}

void Process::Kill() {
  if (pid_ > 0 && !ended_) ::kill(pid_, SIGKILL);
}

void Process::Detach() {
  if (pid_ > 0 && !ended_) ReapInBackground(pid_);
  // Without a pid the destructor starts no second collector, and later Wait calls give false.
  pid_ = -1;
}

int RunProgram(const std::vector<std::string>& argv, const StartOptions& options, int timeoutMs, std::string* error) {
  Process p;
  if (!p.Start(argv, options)) {
    if (error) *error = p.Error();
    return -1;
  }
  if (!p.Wait(timeoutMs)) {
    // Stopping goes in steps: SIGTERM lets the program tidy up, 2000 ms later SIGKILL follows,
    // which cannot be caught, so the last Wait needs no limit. With a time-out of 1000 ms the call
    // can thus take a little over 3 seconds.
    p.Terminate();
    if (!p.Wait(2000)) {
      p.Kill();
      p.Wait();
    }
    if (error)
      *error = "Das Programm " + Quoted(argv[0]) + " wurde nach " + std::to_string(timeoutMs) + " ms abgebrochen.";
    return -1;
  }
  if (!p.Exited()) {
    if (error) {
      *error = p.Signal() ? "Das Programm " + Quoted(argv[0]) + " wurde durch das Signal " +
                                std::to_string(p.Signal()) + " beendet."
                          : p.Error();
    }
    return -1;
  }
  return p.ExitCode();
}

bool StartDetached(const std::vector<std::string>& argv, const StartOptions& options, std::string* error) {
  // The caller's options are const, so a copy carries the forced session setting. Success means
  // only that the program started; its exit code is not reported.
  StartOptions own = options;
  own.ownSession = true;
  Process p;
  if (!p.Start(argv, own)) {
    if (error) *error = p.Error();
    return false;
  }
  p.Detach();
  return true;
}

bool OpenWithDesktop(std::string_view fileOrUrl, std::string* error, int waitMs) {
  const std::string target = Trim(fileOrUrl);
  std::string argument;
  std::size_t colon = target.find(':');
  bool isUrl = colon != std::string::npos && colon > 1;  // "C:" is a drive, not a scheme
  for (std::size_t i = 0; isUrl && i < colon; ++i) {
    const char c = target[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    // A scheme must start with a letter: "mailto:x" is an address, while "2x:y" and "my file:1"
    // are treated as file names.
    if (!(letter || (i > 0 && other))) isUrl = false;
  }
  if (target.empty()) {
    if (error) *error = "Keine Datei zum Öffnen angegeben.";
    return false;
  }
  if (isUrl) {
    // An address is passed on without NormalizePath, which is meant for file paths, and without a
    // check that it exists.
    argument = target;
  } else {
    argument = NormalizePath(target);
    if (argument[0] != '/') {
      char cwd[PATH_MAX];
      argument = std::string(::getcwd(cwd, sizeof cwd) ? cwd : ".") + "/" + argument;
    }
    struct stat st;
    if (::stat(argument.c_str(), &st) != 0) {
      if (error) *error = "Die Datei " + Quoted(argument) + " wurde nicht gefunden.";
      return false;
    }
  }
  const std::string opener = FindProgramOnPath("xdg-open");
  if (opener.empty()) {
    if (error) *error = "Das Programm \"xdg-open\" zum Öffnen von Dateien wurde nicht gefunden.";
    return false;
  }
  Process p;
  StartOptions options;
  options.ownSession = true;
  if (!p.Start({opener, argument}, options)) {
    if (error) *error = p.Error();
    return false;
  }
  // An end within the wait gives a real answer, true only for exit code 0. If xdg-open still runs
  // afterwards it is detached and counted as success, since it may stay for as long as the viewer
  // is open.
  if (p.Wait(waitMs < 0 ? 0 : waitMs)) {
    if (p.Exited() && p.ExitCode() == 0) return true;
    if (error) {
      *error = "Die Datei " + Quoted(argument) + " kann nicht geöffnet werden (xdg-open: " +
               (p.Exited() ? "Code " + std::to_string(p.ExitCode()) : "Signal " + std::to_string(p.Signal())) + ").";
    }
    return false;
  }
  p.Detach();
  return true;
}

}  // namespace plat
