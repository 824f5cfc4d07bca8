// The list of recently used calculation files, kept in the settings file.
//
// Section [Recent File List], keys "File1" (the newest) to "File16", in a file of its own beside
// the settings file ("<settings name>_zuletzt.ini", in the user's configuration folder when the
// program folder is read-only), written in UTF-8: the settings file is Windows-1252, which would
// turn a name like "Łódź" into "?ód?". A list an older version kept in the settings file is read
// from there until the first write. Entries are absolute, canonical paths, compared exactly (file
// names keep their case here), so an entry names the same file from any folder. The start dialog
// and the file menu show it with short display names: relative to the current folder when the
// file lies in it, else shortened in the middle of the path so the file name always stays readable.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CRecentFileList {
 public:
  static constexpr int MAX_EINTRAEGE = 16;
  static constexpr const char* SEKTION = "Recent File List";

  explicit CRecentFileList(int maxEintraege = MAX_EINTRAEGE);

  // Reads and writes the list (Schreiben: false when the file could not be written).
  void Lesen();
  bool Schreiben() const;
  // The file that holds the list.
  static std::string Datei();
  // `pfad` as the list stores it: absolute (a relative path from the current folder), with links
  // and "." and ".." resolved as far as the path exists; empty for a name no line can hold.
  static std::string Kanonisch(const std::string& pfad);

  // Puts `pfad` (made canonical) at the top; an entry naming the same file moves there instead of
  // appearing twice; the oldest entry falls off a full list.
  void Hinzufuegen(const std::string& pfad);
  void Entfernen(std::size_t index);
  const std::vector<std::string>& Eintraege() const { return m_Eintraege; }
  std::size_t Anzahl() const { return m_Eintraege.size(); }

  // The display name of entry `index`: relative to `aktuellerOrdner` (with or without its final
  // "/") when the file lies directly in it, else the path shortened to `maxLaenge` characters.
  std::string AnzeigeName(std::size_t index, const std::string& aktuellerOrdner, std::size_t maxLaenge = 30) const;

 private:
  int m_nMax;
  std::vector<std::string> m_Eintraege;
};

// `pfad` shortened to at most `maxLaenge` characters (UTF-8 characters, not bytes): the first
// folder, "...", and as many of the last folders as fit before the file name; the file name alone
// when nothing else fits (it is never cut).
std::string KuerzePfad(const std::string& pfad, std::size_t maxLaenge);
