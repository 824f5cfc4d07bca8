// The lock of a settings file's read-modify-write (see WritePrivateProfileString): a write waits
// for another process's lock only so long, then fails and leaves the file as it was.
#pragma once

#include <chrono>

namespace plat {

// How long a write waits for another process's lock on the settings file before it fails
// (default 10 s); tests shorten it. Returns the previous wait.
std::chrono::milliseconds SetProfileLockWait(std::chrono::milliseconds wait);

}  // namespace plat
