// A private copy of the built program folder for a benchmark, so that the build's folder is never
// written to.
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace bench_support {

// Copies the program folder QK_PROGRAM_DIR into a fresh folder `<temp>/<name>_<pid>` and gives
// that folder; with `mitProgrammen` the executables and libraries come along, else only what the
// programs read. File times are kept. An installed program's settings files are older than the
// file system's clock tick, while files written a moment ago are parsed anew by every read until
// the tick has surely passed; so the copy is given that time before it is used.
inline std::filesystem::path KopiereProgrammordner(const std::string& name, bool mitProgrammen) {
  namespace fs = std::filesystem;
  const fs::path ordner = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(ordner, ec);
  fs::create_directories(ordner);
  fs::permissions(ordner, fs::perms::owner_all, fs::perm_options::replace);
  for (auto it = fs::recursive_directory_iterator(QK_PROGRAM_DIR); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path ziel = ordner / fs::relative(it->path(), QK_PROGRAM_DIR);
    if (it->is_directory()) {
      fs::create_directories(ziel);
    } else if (it->is_regular_file() &&
               (mitProgrammen || (it->status().permissions() & fs::perms::owner_exec) == fs::perms::none)) {
      fs::copy_file(it->path(), ziel, fs::copy_options::overwrite_existing);
      fs::last_write_time(ziel, it->last_write_time());
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  return ordner;
}

}  // namespace bench_support
