// Starting a program for a whole-process benchmark: its output and error output go to /dev/null,
// so what it prints costs no terminal time and does not mix into the benchmark's table.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

extern char** environ;

namespace bench_support {

// Starts `argumente` (the program first) with the environment `umgebung` (nullptr: this
// process's) and sets `pid`; the error number of posix_spawn, 0 when the program started.
inline int StarteStill(const std::vector<std::string>& argumente, pid_t& pid, char* const* umgebung = nullptr) {
  std::vector<char*> argv;
  for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
  const int fehler =
      posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), umgebung != nullptr ? umgebung : environ);
  posix_spawn_file_actions_destroy(&aktionen);
  return fehler;
}

}  // namespace bench_support
