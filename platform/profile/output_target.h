// Files a program writes at a user's or a caller's word (a report export, an ordering basket, the
// output file of a partner run) follow one rule: never inside the program folder or a table folder,
// never over a file of the program's own kinds, never through a symbolic link onto its target.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// What a program keeps from the files it writes at a user's or a caller's word (a report export,
// an ordering basket, the output file of a partner run).
struct OwnFiles {
  std::vector<std::string> folders;     // nothing is written inside (program folder, table folders)
  std::vector<std::string> extensions;  // kinds of the program's own files, with the dot (".dbf")
  std::vector<std::string> files;       // single files besides (the settings, the open document)
};
// The file kinds both programs keep: tables and their memos and indexes, settings, libraries,
// calculation documents, tenders and the companion files between the programs.
OwnFiles StandardOwnFiles();
// Empty when `path` may be written; otherwise the reason, for the user. A file inside one of the
// folders (also below them, also reached through links), of one of the kinds, one of the files,
// or an existing entry that is no regular file (a folder, a FIFO, a device) is refused; a folder
// that does not exist too. A symbolic link at `path` may be replaced (see WriteOutputFile).
std::string CheckOutputTarget(const std::string& path, const OwnFiles& own);
// Checks `path` like CheckOutputTarget, then writes `content` through a temporary sibling and a
// rename. A symbolic link at `path` is replaced by the new file: what it points to stays as it
// was. False with the reason in `error` (the target then is untouched).
bool WriteOutputFile(const std::string& path, std::string_view content, const OwnFiles& own,
                     std::string* error = nullptr);

}  // namespace plat
