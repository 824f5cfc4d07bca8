// File helpers shared by every layer that reads or writes the system's files.
//
// Paths coming from settings may hold backslashes and names in any case (they were written on
// Windows); every file the system writes goes through a temporary sibling and a rename, so an
// interrupted save never destroys the previous file.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Turns "\" into "/" and resolves the last path component without regard to case when the exact
// name does not exist (tables and files are matched case-insensitively, like on Windows).
std::string NormalizePath(std::string_view path);
// Finds an existing file or folder whose path matches without regard to case, component by
// component; returns the path unchanged when nothing matches.
std::string ResolvePathNoCase(std::string_view path);

// Writes `content` (bytes) to `path` through a temporary sibling and rename; false on failure,
// with the reason in `error` when given. The old file stays intact until the rename.
bool WriteFileAtomic(const std::string& path, std::string_view content, std::string* error = nullptr);
bool ReadFile(const std::string& path, std::string& content);

}  // namespace plat
