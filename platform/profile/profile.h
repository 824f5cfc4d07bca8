// Private profile (INI) files with the semantics of the Windows profile functions, and the few
// folders every program needs (program folder, private temporary folder, configuration folder).
//
// Sections and keys compare without regard to case; a missing file, section or key gives the
// default (without its trailing blanks); the first section and the first key of a name win; lines
// starting with ';' are comments; values are trimmed and one pair of surrounding double or single
// quotes is removed, as Windows does. A write keeps every other line of the file byte for byte
// (comments, order, unknown sections, line ends) and replaces the file through a temporary
// sibling: a new key goes after the last line of its section, a new section at the end of the
// file, new lines end with CR LF (LF in a file that uses LF only). The files are Windows-1252 on
// disk and UTF-8 in the program; a file that is valid UTF-8 is read as UTF-8 and written to in
// UTF-8. Parsed files are cached; a change on disk is noticed by its size, inode and times.
// Backslashes in paths read from settings are the caller's business (see NormalizePath).
//
// Read-only installations: when a settings file lies in the program folder and this user may
// not write that folder, a write goes to the file of the same name in the user's configuration
// folder instead, and a read looks there first (that file only ever holds keys the program
// wrote); everything else is read from the program folder's file as it stands. With a writable
// program folder nothing changes. A write holds an fcntl lock on the file it changes, so two
// processes never lose each other's keys.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

// --- explicit file ------------------------------------------------------------------------------
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    const std::string& file);
// Leading decimal number of the value like GetPrivateProfileInt (atoi, clamped to int); default
// when the key is missing.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int def, const std::string& file);
// value == nullptr deletes the key; key == nullptr deletes the whole section (every section of
// that name). false when the file cannot be read or written, or when the section name holds ']'
// or a line break, or the key is empty, holds '=' or a line break, or starts with '[' or ';'.
// Line breaks inside a value are written as blanks (they would start a new line of the file).
// Writing the value a key already has leaves the file untouched.
bool WritePrivateProfileString(std::string_view section, const char* key, const char* value, const std::string& file);
// Sets several keys of one section in one write: either all of them change or, when the file
// cannot be written, none (same rules for names and values as WritePrivateProfileString).
bool WritePrivateProfileStrings(std::string_view section, const std::vector<std::pair<std::string, std::string>>& werte,
                                const std::string& file);
std::vector<std::string> GetPrivateProfileSectionNames(const std::string& file);
std::vector<std::string> GetPrivateProfileKeys(std::string_view section, const std::string& file);

// --- the program's own settings file (what the application object's profile functions use) ----
// Until SetProfileFile is called: "<executable name>.INI" in the program folder.
void SetProfileFile(const std::string& path);
const std::string& GetProfileFile();
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view def);
int GetProfileInt(std::string_view section, std::string_view key, int def);
bool WriteProfileString(std::string_view section, const char* key, const char* value);
bool WriteProfileInt(std::string_view section, std::string_view key, int value);

// Drops every cached file content (tests, and after an outside program changed a file).
void FlushProfileCache();

// While one exists, every settings file is read as it was when first asked for during its life:
// later reads take no file-status call. A calculation run holds one, because its modules read the
// same settings thousands of times and should all see one state of them. Writes of this process
// still reach the file and are read back; another program's change is seen by the next run.
// Scopes nest; the outermost one decides.
class ProfileSnapshot {
 public:
  ProfileSnapshot();
  ~ProfileSnapshot();
  ProfileSnapshot(const ProfileSnapshot&) = delete;
  ProfileSnapshot& operator=(const ProfileSnapshot&) = delete;
};

// --- folders --------------------------------------------------------------------------------------
// Folder of the running executable, without trailing slash. Tests may override it.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);
// The folder the program was started from, recorded once by the program's start (the only place
// that reads the working directory); documents without a folder of their own are offered there.
// Before it is recorded, the user's home folder (or the program folder without one).
std::string StartFolder();
void RecordStartFolder();
// Private per-user temporary folder, created with mode 0700 and checked (on an open descriptor) to
// be a directory that belongs to us and is not a symbolic link; "$TMPDIR/qk13384-<uid>" (or /tmp).
// A folder of ours that others may only read gets its mode set to 0700; one that others could
// write to is refused, because something may have been planted in it already. Throws
// std::runtime_error when it cannot be made safe. Tests may override the path; it is checked too.
std::string PrivateTempFolder();
void SetPrivateTempFolder(const std::string& folder);
// The user's configuration folder (stands for the Windows folder): $XDG_CONFIG_HOME/quarn or
// ~/.config/quarn, created on demand.
std::string UserConfigFolder();

}  // namespace plat
