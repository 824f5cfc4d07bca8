/*
 * Supplies the text searches shared by the list sinks and the in-memory list. The searches use
 * only GetCount and GetText, so they work on any implementation; CTabStringList checks every
 * index, so a bad one has no effect or yields a neutral value.
 */
#include "foundation/tab_list_sink.h"

#include "platform/text/text.h"

int CTabListSink::FindStringExact(const std::string& text) const {
  for (int i = 0, n = GetCount(); i < n; ++i)
    if (plat::EqualNoCase(GetText(i), text)) return i;
  return -1;
}

int CTabListSink::FindString(const std::string& prefix) const {
  // Both sides are upper-cased, and a match counts only at position 0. An empty prefix therefore
  // matches the first entry.
  const std::string wanted = plat::ToUpper(prefix);
  for (int i = 0, n = GetCount(); i < n; ++i)
    if (plat::ToUpper(GetText(i)).rfind(wanted, 0) == 0) return i;
  return -1;
}

int CTabListSink::SelectString(const std::string& prefix) {
  const int i = FindString(prefix);
  if (i >= 0) SetCurSel(i);
  return i;
}

void CTabStringList::ResetContent() {
  m_entries.clear();
  m_nCurSel = -1;
}

int CTabStringList::AddString(const std::string& text) {
  // A full list answers -2, which callers recognise by its sign; capacity 0 skips the check.
  if (m_nCapacity > 0 && GetCount() >= m_nCapacity) return -2;
  m_entries.push_back({text, 0});
  return GetCount() - 1;
}

void CTabStringList::SetItemData(int index, std::intptr_t data) {
  if (index >= 0 && index < GetCount()) m_entries[static_cast<std::size_t>(index)].data = data;
}

std::intptr_t CTabStringList::GetItemData(int index) const {
  return index >= 0 && index < GetCount() ? m_entries[static_cast<std::size_t>(index)].data : -1;
}

std::string CTabStringList::GetText(int index) const {
  return index >= 0 && index < GetCount() ? m_entries[static_cast<std::size_t>(index)].text : std::string();
}

int CTabStringList::SetCurSel(int index) {
  // An index out of range clears the selection instead of keeping the old one.
  m_nCurSel = index >= 0 && index < GetCount() ? index : -1;
  return m_nCurSel;
}

std::vector<std::string> CTabStringList::Texts() const {
  std::vector<std::string> texts;
  for (const Entry& e : m_entries) texts.push_back(e.text);
  return texts;
}

std::string CTabStringList::SelectedText() const { return GetText(m_nCurSel); }
