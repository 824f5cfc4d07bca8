// Whether anything in some folders changed: a file written, created, removed or renamed there, by
// this program or another one. Asking costs one system call and no look at the files themselves,
// so a caller that would otherwise examine every file before each use examines them only after a
// change.
#pragma once

#include <string>
#include <vector>

namespace plat {

class FolderWatch {
 public:
  // Watches `folders` from now on (one kernel watch for all of them). Where the system cannot
  // watch one of them (no such folder, no watches left), every question answers that something
  // changed.
  explicit FolderWatch(std::vector<std::string> folders);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // True when a folder changed since the last question, and at the first question. A watched
  // folder that was removed or renamed itself ends the watch: from then on every answer is true.
  bool Changed();
  const std::vector<std::string>& Folders() const { return folders_; }
  // Whether the system watches the folders (else Changed always answers true).
  bool Watching() const { return fd_ >= 0; }

 private:
  void Beende();

  std::vector<std::string> folders_;
  int fd_ = -1;
  bool first_ = true;
};

}  // namespace plat
