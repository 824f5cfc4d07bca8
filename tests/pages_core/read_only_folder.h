// A folder that cannot be written for the time of a test: its mode is made read-only, and for a
// superuser (whom the mode does not stop) it is marked immutable. The test is skipped when neither
// works; the folder is made writable again when the object ends.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace qktest {

class NurLeseOrdner {
 public:
  explicit NurLeseOrdner(std::string ordner) : ordner_(std::move(ordner)) {}
  // False when the folder could not be made read-only for this process.
  bool Setze() {
    if (::chmod(ordner_.c_str(), 0555) != 0) return false;
    if (::geteuid() != 0) return true;
    immutabel_ = std::system(("chattr +i '" + ordner_ + "' >/dev/null 2>&1").c_str()) == 0;
    return immutabel_;
  }
  ~NurLeseOrdner() {
    if (immutabel_) std::system(("chattr -i '" + ordner_ + "' >/dev/null 2>&1").c_str());
    ::chmod(ordner_.c_str(), 0755);
  }
  NurLeseOrdner(const NurLeseOrdner&) = delete;
  NurLeseOrdner& operator=(const NurLeseOrdner&) = delete;

 private:
  std::string ordner_;
  bool immutabel_ = false;
};

}  // namespace qktest
