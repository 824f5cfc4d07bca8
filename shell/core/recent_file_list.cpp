/*
 * Keeps a bounded list of file paths, newest first, stores it as a small text file and shortens
 * the paths for display. Lesen replaces the list in memory; Hinzufuegen and Entfernen change it
 * there alone, so Schreiben has to follow for a change to last.
 */
#include "shell/core/recent_file_list.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "ü" has two bytes and counts
// as one.
std::size_t Zeichen(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

// With at least one place, the entry just added survives the trimming in Hinzufuegen.
CRecentFileList::CRecentFileList(int maxEintraege) : m_nMax(std::clamp(maxEintraege, 1, MAX_EINTRAEGE)) {}

std::string CRecentFileList::Datei() {
  // Beside the settings file when the program may write there, else in the user's configuration
  // folder (where the settings of a read-only installation go too).
  const std::filesystem::path einstellungen(plat::GetProfileFile());
  const std::filesystem::path ordner = einstellungen.parent_path();
  // A settings path without a folder part has an empty parent and goes to the configuration folder
  // as well.
  const bool beschreibbar = !ordner.empty() && ::access(ordner.c_str(), W_OK) == 0;
  const std::string name = einstellungen.stem().string() + "_zuletzt.ini";
  return (beschreibbar ? ordner.string() : plat::UserConfigFolder()) + "/" + name;
}

void CRecentFileList::Lesen() {
  m_Eintraege.clear();
  std::string inhalt;
  if (plat::ReadFile(Datei(), inhalt)) {
    std::istringstream zeilen(inhalt);
    std::string zeile;
    while (std::getline(zeilen, zeile) && static_cast<int>(m_Eintraege.size()) < m_nMax) {
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      // Skips the comment and section lines; the number after "File" is ignored, so line order
      // decides the rank.
      if (zeile.rfind("File", 0) != 0) continue;
      const std::size_t gleich = zeile.find('=');
      // Splits at the first "=", so a path may itself contain one; an entry without a path is
      // dropped.
      if (gleich != std::string::npos && gleich + 1 < zeile.size()) m_Eintraege.push_back(zeile.substr(gleich + 1));
    }
    // Also taken when the file holds no entries, so an emptied list does not refill from the
    // settings.
    return;
  }
  // A list kept by an older version in the settings file.
  for (int i = 1; i <= m_nMax; ++i) {
    const std::string pfad = plat::GetProfileString(SEKTION, "File" + std::to_string(i), "");
    if (!pfad.empty()) m_Eintraege.push_back(pfad);
  }
}

bool CRecentFileList::Schreiben() const {
  std::string inhalt = "; Zuletzt geöffnete Berechnungen, die neueste zuerst (UTF-8)\n[" + std::string(SEKTION) + "]\n";
  for (std::size_t i = 0; i < m_Eintraege.size(); ++i)
    inhalt += "File" + std::to_string(i + 1) + "=" + m_Eintraege[i] + "\n";
  return plat::WriteFileAtomic(Datei(), inhalt);
}

std::string CRecentFileList::Kanonisch(const std::string& pfad) {
  // A line break would split the entry in the stored file; the empty result makes Hinzufuegen
  // ignore the path.
  if (pfad.empty() || pfad.find('\n') != std::string::npos || pfad.find('\r') != std::string::npos) return {};
  std::error_code ec;
  std::filesystem::path p(pfad);  // bytes as they are: UTF-8 here
  if (p.is_relative()) {
    p = std::filesystem::absolute(p, ec);
    if (ec) return {};
  }
  // Resolves links and ".." even if the file no longer exists, so different spellings of one path
  // compare equal in Hinzufuegen.
  const std::filesystem::path kanonisch = std::filesystem::weakly_canonical(p, ec);
  return ec ? p.lexically_normal().string() : kanonisch.string();
}

void CRecentFileList::Hinzufuegen(const std::string& pfad) {
  const std::string name = Kanonisch(pfad);
  if (name.empty()) return;
  const auto alt = std::find(m_Eintraege.begin(), m_Eintraege.end(), name);
  if (alt != m_Eintraege.end()) m_Eintraege.erase(alt);
  m_Eintraege.insert(m_Eintraege.begin(), name);
  if (m_Eintraege.size() > static_cast<std::size_t>(m_nMax)) m_Eintraege.resize(static_cast<std::size_t>(m_nMax));
}

void CRecentFileList::Entfernen(std::size_t index) {
  if (index < m_Eintraege.size()) m_Eintraege.erase(m_Eintraege.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string CRecentFileList::AnzeigeName(std::size_t index, const std::string& aktuellerOrdner,
                                         std::size_t maxLaenge) const {
  if (index >= m_Eintraege.size()) return {};
  const std::string& pfad = m_Eintraege[index];
  std::string ordner = aktuellerOrdner;
  if (!ordner.empty() && ordner.back() != '/') ordner += '/';
  // The added slash keeps "/a/b" from matching "/a/bc/x". A file directly in the folder shows its
  // bare name; one in a subfolder goes through KuerzePfad.
  if (!ordner.empty() && pfad.size() > ordner.size() && pfad.compare(0, ordner.size(), ordner) == 0 &&
      pfad.find('/', ordner.size()) == std::string::npos)
    return pfad.substr(ordner.size());
  return KuerzePfad(pfad, maxLaenge);
}

// With a limit of 22, "/data/archive/neu/plan.txt" (26 characters) becomes
// "/data/.../neu/plan.txt"; with 21 "neu" no longer fits and "/data/.../plan.txt" remains.
std::string KuerzePfad(const std::string& pfad, std::size_t maxLaenge) {
  if (Zeichen(pfad) <= maxLaenge) return pfad;
  const std::size_t letzter = pfad.rfind('/');
  if (letzter == std::string::npos) return pfad;
  const std::string name = pfad.substr(letzter + 1);
  // The first folder (with the root's "/"), then "...", then trailing folders as long as they fit.
  const std::size_t ersterEnde = pfad.find('/', pfad[0] == '/' ? 1 : 0);
  // For a file directly under the root ersterEnde is npos, and adding 1 wraps to 0: kopf is empty,
  // the loop ends at once and the bare name is returned.
  const std::string kopf = pfad.substr(0, ersterEnde + 1);
  std::string schwanz = "/" + name;
  std::size_t ende = letzter;
  for (;;) {
    if (ende == 0 || ende <= ersterEnde) break;
    const std::size_t davor = pfad.rfind('/', ende - 1);
    if (davor == std::string::npos || davor < ersterEnde) break;
    const std::string laenger = pfad.substr(davor, ende - davor) + schwanz;
    if (Zeichen(kopf) + 3 + Zeichen(laenger) > maxLaenge) break;
    schwanz = laenger;
    ende = davor;
  }
  const std::string gekuerzt = kopf + "..." + schwanz;
  if (Zeichen(gekuerzt) <= maxLaenge) return gekuerzt;
  // The name is never cut, so the result can exceed maxLaenge.
  return name;
}
