// Private profile (INI) files with the semantics of the Windows profile functions, and the few
// folders every program needs (program folder, private temporary folder, configuration folder).
//
// Sections and keys compare without regard to case; a missing file, section or key gives the
// default; lines starting with ';' are comments; a write keeps every other line of the file as it
// was (comments, order, unknown sections) and replaces the file through a temporary sibling. The
// files are Windows-1252 on disk (UTF-8 accepted when valid) and UTF-8 in the program.
// Backslashes in paths read from settings are the caller's business (see NormalizePath).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// --- explicit file ------------------------------------------------------------------------------
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view def, const std::string& file);
// Leading decimal number of the value like GetPrivateProfileInt (atoi); default when the key is
// missing.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int def,
                         const std::string& file);
// value == nullptr deletes the key; key == nullptr deletes the whole section. false when the file
// cannot be written.
bool WritePrivateProfileString(std::string_view section, const char* key, const char* value,
                               const std::string& file);
std::vector<std::string> GetPrivateProfileSectionNames(const std::string& file);
std::vector<std::string> GetPrivateProfileKeys(std::string_view section, const std::string& file);

// --- the program's own settings file (what the application object's profile functions use) ----
void SetProfileFile(const std::string& path);
const std::string& GetProfileFile();
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view def);
int GetProfileInt(std::string_view section, std::string_view key, int def);
bool WriteProfileString(std::string_view section, const char* key, const char* value);
bool WriteProfileInt(std::string_view section, std::string_view key, int value);

// Drops every cached file content (tests, and after an outside program changed a file).
void FlushProfileCache();

// --- folders --------------------------------------------------------------------------------------
// Folder of the running executable, without trailing slash. Tests may override it.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);
// Private per-user temporary folder, created with mode 0700 and checked to belong to us and not to
// be a symbolic link; "$TMPDIR/qk13384-<uid>" (or /tmp). Throws std::runtime_error when it cannot
// be made safe. Tests may override it.
std::string PrivateTempFolder();
void SetPrivateTempFolder(const std::string& folder);
// The user's configuration folder (stands for the Windows folder): $XDG_CONFIG_HOME/quarn or
// ~/.config/quarn, created on demand.
std::string UserConfigFolder();

}  // namespace plat
