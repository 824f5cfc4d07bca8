// File helpers shared by every layer that reads or writes the system's files.
//
// Paths coming from settings may hold backslashes and names in any case (they were written on
// Windows); every file the system writes goes through a temporary sibling and a rename, so an
// interrupted save never destroys the previous file.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Turns "\" into "/" and then resolves the path like ResolvePathNoCase (tables and files are
// matched case-insensitively, like on Windows).
std::string NormalizePath(std::string_view path);
// Finds an existing file or folder whose path matches without regard to case, component by
// component. Components are resolved as far as they exist in some letter case; the rest (a file
// still to be made) is kept as given, so a path where nothing matches comes back unchanged. When
// several names differ only in case, the exact one wins, else the smallest in byte order.
std::string ResolvePathNoCase(std::string_view path);

// Writes `content` (bytes) to `path` through a temporary sibling, fsync and rename; false on
// failure, with the reason in `error` when given. The old file stays intact until the rename and
// keeps its permissions; a symbolic link is written through (the link stays a link).
bool WriteFileAtomic(const std::string& path, std::string_view content, std::string* error = nullptr);
// Removes what interrupted writes left in `folder`: entries named `prefix` followed by six
// letters or digits (the temporary siblings of WriteFileAtomic are "<name>.tmpXXXXXX") that
// belong to this user and either were last changed more than ten minutes ago or are files no live
// writer holds: a writer keeps a lock on its sibling until the rename, so a write still running in
// another process keeps its sibling, and a killed writer's goes at the next write. A left-behind
// folder of that name goes with its files (after the ten minutes).
void RemoveStaleTempSiblings(const std::string& folder, const std::string& prefix);
// True for a private staging folder: a folder named like a hidden temporary sibling
// (".<name>.tmpXXXXXX", six letters or digits), of this user and closed to everyone else, as
// mkdtemp makes it. Files written into one are synced, but not the folder's entries: the folder
// is only a way station whose files are moved on (and their new folder synced) or removed.
bool IsPrivateStagingFolder(const std::string& folder);
// Reads a whole regular file; false (content untouched) when it is missing, unreadable or no file.
bool ReadFile(const std::string& path, std::string& content);

}  // namespace plat
