#include "foundation/table_columns.h"

#include "foundation/table_base.h"
#include "platform/text/text.h"

CTabColumn::CTabColumn(CTabBase& owner, std::string name) : m_name(std::move(name)) { owner.AddColumn(this); }

CTabColumn::CTabColumn(std::string name) : m_name(std::move(name)) {}

bool CTabColumn::Bind(plat::dbase::Table& table) {
  m_field = {};
  if (!table.IsOpen()) return false;
  // By index, not GetField: a field that an older file lacks must not be reported.
  const int index = table.FieldIndex(m_name);
  if (index < 0) return false;
  m_field = table.FieldAt(index);
  return m_field.IsBound();
}

bool CTabColumn::Bool() const {
  const std::string_view raw = m_field.Raw();
  return !raw.empty() && raw.front() == 'T';
}

bool CTabColumn::Assign(std::string_view utf8) { return m_field.Assign(utf8); }

std::string CTabColumn::FieldToStringImpl() const {
  if (!m_field.IsBound()) return {};
  if (m_field.IsMemo()) return m_field.Memo();
  std::string_view raw = m_field.Raw();
  // Blanks first, then the NUL: a field padded with NULs by another program keeps the blanks
  // before the NUL, as the program always showed them.
  const std::size_t end = raw.find_last_not_of(' ');
  raw = end == std::string_view::npos ? std::string_view() : raw.substr(0, end + 1);
  const std::size_t nul = raw.find('\0');
  if (nul != std::string_view::npos) raw = raw.substr(0, nul);
  return plat::Cp1252ToUtf8(raw);
}

std::string FieldToString(const CTabColumn& column) { return column.Text(); }

void StringToField(CTabColumn& column, std::string_view utf8) { column.Assign(utf8); }
