// Low-level file access of the dBASE layer: whole reads and writes at an offset, fcntl locks.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace plat::dbase::io {

// Lock bytes far beyond any record, as dBASE programs always did, so locks never block reads of
// the data by programs that do not lock at all. A shared opener holds a read lock on kPresence
// for as long as the table is open; an exclusive opener write-locks the whole file, which
// conflicts with every presence lock. A writer holds kWriter (write lock) while it writes; a
// reader that loads the records holds kWriter as a read lock, so it never sees half a write.
constexpr off_t kPresence = static_cast<off_t>(1) << 40;
constexpr off_t kWriter = kPresence + 1;

bool ReadAt(int fd, void* buffer, std::size_t size, off_t offset);
bool WriteAt(int fd, const void* buffer, std::size_t size, off_t offset);

// Open-file-description locks (they belong to the descriptor, so two tables of one process on
// the same file lock each other and closing one descriptor does not drop the other's locks).
// `type` is F_RDLCK, F_WRLCK or F_UNLCK; len 0 means to the end of any file size.
bool TryLock(int fd, short type, off_t start, off_t len);
// Retries until `waitMs` has passed.
bool WaitLock(int fd, short type, off_t start, off_t len, int waitMs);
void Unlock(int fd, off_t start, off_t len);

// Temporary sibling of `path` (same folder, so a rename replaces `path` atomically); -1 on failure.
int MakeTempSibling(const std::string& path, std::string& tempPath);
// Writes `content` to `fd` from offset 0, flushes it to disk; false on failure.
bool WriteAllAndSync(int fd, const std::string& content);

std::string ErrnoText(int err);

}  // namespace plat::dbase::io
