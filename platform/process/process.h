// Outside programs: the cross-section estimate program, the stove draught calculation, the tender
// program, the desktop's "open" for files and addresses, the mail program.
//
// A program is always started with an argument vector (posix_spawn), never through a shell, so a
// file name, a project id or a text from settings reaches the program as one argument, whatever
// characters it holds. A bare program name is looked up in PATH by us, skipping empty and
// relative entries (which would mean the current folder). The child gets the default signal
// dispositions and an empty signal mask, and no descriptor of ours beyond 0, 1 and 2.
// A started program that nobody waits for is reaped by a small background thread, so no
// zombie is left behind.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct StartOptions {
  // Folder the program starts in; empty keeps ours. Must exist.
  std::string workingFolder;
  // Own session and standard input from /dev/null: for programs that outlive the call (the
  // tender program, the desktop's viewer), so that a terminal's hang-up or a Ctrl+C does not
  // reach them.
  bool ownSession = false;
};

// A started program. The destructor does not stop a program that still runs: it is left to run
// and reaped in the background (call Terminate() first to stop it).
class Process {
 public:
  static constexpr int kInfinite = -1;

  Process() = default;
  ~Process();
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // argv[0] is the program (a path, or a bare name looked up in PATH). false with Error() when
  // it cannot be started (not found, not executable, working folder missing, empty vector, an
  // argument holding a zero byte).
  bool Start(const std::vector<std::string>& argv, const StartOptions& options = {});
  const std::string& Error() const { return error_; }
  pid_t Pid() const { return pid_; }
  bool Started() const { return pid_ > 0; }

  // Waits until the program ends or `timeoutMs` [ms] passed; true when it has ended (then
  // Exited()/ExitCode()/Signal() tell how). kInfinite waits without limit. A program that ended
  // before stays ended: calling again answers true at once.
  bool Wait(int timeoutMs = kInfinite);
  bool Running();  // Wait(0) negated, for a started program
  bool Ended() const { return ended_; }
  bool Exited() const { return ended_ && exited_; }  // ended by exit, not by a signal
  int ExitCode() const { return exitCode_; }         // 0..255 after Exited()
  int Signal() const { return signal_; }             // the killing signal, else 0

  // SIGTERM / SIGKILL to a program that still runs.
  void Terminate();
  void Kill();
  // Leaves the program to itself; it is reaped in the background when it ends.
  void Detach();

 private:
  void Reset();
  pid_t pid_ = -1;
  bool ended_ = false;
  bool exited_ = false;
  int exitCode_ = 0;
  int signal_ = 0;
  std::string error_;
};

// Starts, waits at most `timeoutMs` [ms] and answers the exit code; -1 (with `error`) when the
// program could not be started, was killed by a signal, or still ran after the time-out (it is
// then terminated).
int RunProgram(const std::vector<std::string>& argv, const StartOptions& options = {},
               int timeoutMs = Process::kInfinite, std::string* error = nullptr);
// Starts a program that runs on by itself (own session); false with `error` when it cannot be
// started.
bool StartDetached(const std::vector<std::string>& argv, const StartOptions& options = {},
                   std::string* error = nullptr);

// Opens a file (with the program the desktop associates with it) or an address ("http://...",
// "mailto:...") through xdg-open, like the shell's "open". A relative file name is made absolute
// first, so that a name starting with "-" cannot be taken for an option. Waits up to `waitMs`
// [ms] for xdg-open to report an early failure (unknown file, no program for the type); after
// that the opening counts as started.
bool OpenWithDesktop(std::string_view fileOrUrl, std::string* error = nullptr, int waitMs = 500);

// Absolute path of program `name` found in PATH (executable regular file), or "". A name with a
// "/" is answered as it stands when it is executable.
std::string FindProgramOnPath(std::string_view name);

// The program a settings value names ("\\opt\\Zarv\\ZarvDIAG.exe", "/opt/zarv/zarvdiag.EXE"):
// backslashes become "/" and the letter case is resolved like every path from settings; when no
// such file exists but the name ends with ".exe", the same name without ".exe" is taken if it
// exists. Answers the resolved path (which may not exist: Start() then reports it).
std::string ResolveProgramPath(std::string_view settingValue);

}  // namespace plat
