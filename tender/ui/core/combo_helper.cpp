/*
 * Keeps a list of texts and its selected index consistent while entries are split, replaced,
 * searched and inserted. CComboHelper owns no list: it works on the attached one, so one helper
 * can serve several lists in turn. Splitting goes through Teile, and numbers inside entries are
 * read by KommaZahl or FuehrendeZahl.
 */
#include "tender/ui/core/combo_helper.h"

#include <charconv>
#include <cstdlib>

namespace velkui {

namespace {

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r\n");
  // The last position is certain to exist here, because a non-blank character was found above.
  return s.substr(a, b - a + 1);
}

// The pieces of `text`, an empty last piece after the final separator left out.
std::vector<std::string> Teile(const std::string& text, char trenner, bool trimmen) {
  std::vector<std::string> teile;
  std::size_t start = 0;
  while (true) {
    const std::size_t pos = text.find(trenner, start);
    std::string teil = text.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
    if (trimmen) teil = Trim(teil);
    if (pos == std::string::npos) {
      if (!teil.empty()) teile.push_back(teil);
      break;
    }
    // Empty pieces before a separator are kept: "80||100|" gives "80", "" and "100", while an
    // empty text gives no piece.
    teile.push_back(teil);
    start = pos + 1;
  }
  return teile;
}

}  // namespace

double KommaZahl(const std::string& text) {
  std::string t = text;
  if (const auto k = t.find(','); k != std::string::npos) t[k] = '.';
  std::size_t i = t.find_first_not_of(" \t");
  if (i == std::string::npos) return 0.0;
  // from_chars accepts neither a leading plus sign nor leading blanks, so both are skipped first.
  if (t[i] == '+') ++i;
  double wert = 0.0;
  const auto [ende, fehler] = std::from_chars(t.data() + i, t.data() + t.size(), wert);
  // Trailing text is ignored, so "12,5 m" gives 12.5. Text without a number and a value beyond the
  // range of double both give 0.
  return fehler == std::errc() ? wert : 0.0;
}

int FuehrendeZahl(const std::string& text) { return std::atoi(text.c_str()); }

std::string CComboHelper::GetSelText() const {
  // The index is a public field that others set freely, so both ends are checked before the
  // access.
  if (m_pListe == nullptr || m_pListe->auswahl < 0 || m_pListe->auswahl >= static_cast<int>(m_pListe->eintraege.size()))
    return {};
  return m_pListe->eintraege[static_cast<std::size_t>(m_pListe->auswahl)];
}

void CComboHelper::SelectValue(double wert) {
  if (m_pListe == nullptr) return;
  for (std::size_t i = 0; i < m_pListe->eintraege.size(); ++i) {
    // An entry without a number reads as 0 and therefore matches a wanted value of 0.
    if (KommaZahl(m_pListe->eintraege[i]) == wert) {
      m_pListe->auswahl = static_cast<int>(i);
      return;
    }
  }
}

void CComboHelper::FillFromString(const std::string& text, char trenner, bool trimmen, bool auswahlHalten) {
  if (m_pListe == nullptr) return;
  // Has to be read before the entries are replaced, since the index would otherwise refer to the
  // new list.
  const std::string vorher = GetSelText();
  int index = m_pListe->auswahl >= 0 ? m_pListe->auswahl : 0;
  m_pListe->eintraege = Teile(text, trenner, trimmen);
  for (std::size_t i = 0; i < m_pListe->eintraege.size(); ++i) {
    if (m_pListe->eintraege[i] == vorher) {
      index = static_cast<int>(i);
      break;
    }
  }
  const int anzahl = static_cast<int>(m_pListe->eintraege.size());
  // With "100" selected at index 1, a refill from "100|130" selects index 0. A refill from
  // "130|150" lacks that text and stays at index 1, and one from "130" alone is too short and
  // gives -1. If nothing was selected before, the fallback is the first entry.
  if (auswahlHalten)
    m_pListe->auswahl = index < anzahl ? index : -1;
  else
    m_pListe->auswahl = -1;
}

void CComboHelper::SelectText(const std::string& text) {
  if (m_pListe == nullptr) return;
  const std::string gesucht = Trim(text);
  m_pListe->auswahl = -1;
  for (std::size_t i = 0; i < m_pListe->eintraege.size(); ++i) {
    if (Trim(m_pListe->eintraege[i]) == gesucht) {
      m_pListe->auswahl = static_cast<int>(i);
      return;
    }
  }
}

// Relies on the list already being in numeric order. Inserting "100|130" into "80", "130" puts
// "100" at index 1 and skips "130"; a selection on "130" moves from 1 to 2. Entries with equal
// numbers but different texts go behind those already there.
void CComboHelper::InsertSorted(const std::string& text, char trenner, bool trimmen) {
  if (m_pListe == nullptr) return;
  auto& e = m_pListe->eintraege;
  for (const std::string& teil : Teile(text, trenner, trimmen)) {
    bool da = false;
    for (const std::string& x : e) da = da || x == teil;
    if (da) continue;
    const int zahl = FuehrendeZahl(teil);
    std::size_t pos = 0;
    while (pos < e.size() && FuehrendeZahl(e[pos]) <= zahl) ++pos;
    e.insert(e.begin() + static_cast<std::ptrdiff_t>(pos), teil);
    if (m_pListe->auswahl >= static_cast<int>(pos)) ++m_pListe->auswahl;  // the same entry stays selected
  }
}

}  // namespace velkui
