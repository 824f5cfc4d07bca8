// The list a table fills: a combo box or list box of the user interface, or a plain list.
//
// The table classes fill the selection lists of the input pages (materials, accessories, fans,
// places) without touching a widget: they talk to this small interface, which the GUI implements
// on its combo boxes and which CTabStringList implements in memory for headless runs and tests.
// The searches keep the combo box's rules: exact and prefix searches ignore the letter case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CTabListSink {
 public:
  virtual ~CTabListSink() = default;

  virtual void ResetContent() = 0;
  // Appends an entry; its index, or a negative number when the list refused it (no space).
  virtual int AddString(const std::string& text) = 0;
  virtual void SetItemData(int index, std::intptr_t data) = 0;
  virtual std::intptr_t GetItemData(int index) const = 0;
  virtual int GetCount() const = 0;
  virtual std::string GetText(int index) const = 0;
  // Selects the entry (-1 clears the selection); returns the index, or -1.
  virtual int SetCurSel(int index) = 0;
  virtual int GetCurSel() const = 0;

  // First entry whose whole text equals `text` (letter case ignored); -1 when none.
  virtual int FindStringExact(const std::string& text) const;
  // First entry whose text begins with `prefix` (letter case ignored); -1 when none.
  virtual int FindString(const std::string& prefix) const;
  // Selects the first entry that begins with `prefix`; its index, or -1 (selection unchanged).
  int SelectString(const std::string& prefix);
};

// An in-memory list: the fill operations' result without a user interface.
class CTabStringList : public CTabListSink {
 public:
  struct Entry {
    std::string text;
    std::intptr_t data = 0;
  };

  // A list that holds at most `capacity` entries (0: no limit), like a combo box that runs full.
  explicit CTabStringList(int capacity = 0) : m_nCapacity(capacity) {}

  void ResetContent() override;
  int AddString(const std::string& text) override;
  void SetItemData(int index, std::intptr_t data) override;
  std::intptr_t GetItemData(int index) const override;
  int GetCount() const override { return static_cast<int>(m_entries.size()); }
  std::string GetText(int index) const override;
  int SetCurSel(int index) override;
  int GetCurSel() const override { return m_nCurSel; }

  const std::vector<Entry>& Entries() const { return m_entries; }
  std::vector<std::string> Texts() const;
  // The selected entry's text; empty without a selection.
  std::string SelectedText() const;

 private:
  std::vector<Entry> m_entries;
  int m_nCurSel = -1;
  int m_nCapacity;
};
