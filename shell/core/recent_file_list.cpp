#include "shell/core/recent_file_list.h"

#include <algorithm>
#include <cctype>

#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

std::size_t Zeichen(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

CRecentFileList::CRecentFileList(int maxEintraege) : m_nMax(std::clamp(maxEintraege, 1, MAX_EINTRAEGE)) {}

void CRecentFileList::Lesen() {
  m_Eintraege.clear();
  for (int i = 1; i <= m_nMax; ++i) {
    const std::string pfad = plat::GetProfileString(SEKTION, "File" + std::to_string(i), "");
    if (!pfad.empty()) m_Eintraege.push_back(pfad);
  }
}

void CRecentFileList::Schreiben() const {
  for (int i = 1; i <= m_nMax; ++i) {
    const std::string schluessel = "File" + std::to_string(i);
    const std::size_t index = static_cast<std::size_t>(i - 1);
    if (index < m_Eintraege.size())
      plat::WriteProfileString(SEKTION, schluessel.c_str(), m_Eintraege[index].c_str());
    else
      plat::WriteProfileString(SEKTION, schluessel.c_str(), nullptr);  // removes the key
  }
}

void CRecentFileList::Hinzufuegen(const std::string& pfad) {
  if (pfad.empty()) return;
  const auto alt = std::find_if(m_Eintraege.begin(), m_Eintraege.end(),
                                [&](const std::string& e) { return plat::EqualNoCase(e, pfad); });
  if (alt != m_Eintraege.end()) m_Eintraege.erase(alt);
  m_Eintraege.insert(m_Eintraege.begin(), pfad);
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
  if (!ordner.empty() && pfad.size() > ordner.size() && plat::EqualNoCase(pfad.substr(0, ordner.size()), ordner) &&
      pfad.find('/', ordner.size()) == std::string::npos)
    return pfad.substr(ordner.size());
  return KuerzePfad(pfad, maxLaenge);
}

std::string KuerzePfad(const std::string& pfad, std::size_t maxLaenge) {
  if (Zeichen(pfad) <= maxLaenge) return pfad;
  const std::size_t letzter = pfad.rfind('/');
  if (letzter == std::string::npos) return pfad;
  const std::string name = pfad.substr(letzter + 1);
  // The first folder (with the root's "/"), then "...", then trailing folders as long as they fit.
  const std::size_t ersterEnde = pfad.find('/', pfad[0] == '/' ? 1 : 0);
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
  return name;
}
