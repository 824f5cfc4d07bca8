#include "foundation/table_base.h"

#include <sys/stat.h>

#include "foundation/strings.h"
#include "platform/profile/files.h"

namespace db = plat::dbase;

namespace {

// Numbered text: a table that could neither be opened nor created.
constexpr unsigned kIdsTabelleFehlt = 30501;

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string FindTableFile(const std::string& path, std::string_view extension) {
  const std::string found = plat::NormalizePath(path + std::string(extension));
  return IsRegularFile(found) ? found : std::string();
}

CTabBase::CTabBase(db::Context& ctx, const CTabLayout& layout) : m_ctx(ctx), m_layout(layout) {}

CTabBase::~CTabBase() {
  // The columns are members of the derived class and are gone by now.
  m_columns.clear();
  Close();
}

bool CTabBase::IsOpen() const { return m_pData && m_pData->IsOpen(); }

void CTabBase::Close() {
  for (CTabColumn* column : m_columns) column->Unbind();
  m_pRelation.reset();  // refers to the table: freed first
  if (m_pData) m_pData->Close();
  m_pData.reset();
  m_queryVars.clear();
}

int CTabBase::OpenTable(const std::string& path) {
  Close();
  m_path = path;
  m_bIndexRebuilt = false;
  m_bQueryFailed = false;

  int rc = db::kSuccess;
  bool shown = false;
  {
    db::SettingsGuard keep(m_ctx);
    if (m_layout.quietOpen) m_ctx.errOpen = false;
    m_ctx.errorCode = 0;
    m_pData = db::Table::Open(m_ctx, path);
    if (!m_pData) {
      // Only a missing table is created. A file that is there but does not open (damaged, held
      // by another program) is never replaced: the create would lose its records.
      if (FindTableFile(path).empty()) {
        m_ctx.safety = true;
        m_ctx.errorCode = 0;
        m_pData = db::Table::Create(m_ctx, path, m_layout.fields);
      }
    }
    if (m_pData && !m_layout.tags.empty()) {
      // The tags live in memory and are built from the tag list at every open, so a missing or
      // outdated .MDX of the file never matters. A tag on a field that an older file lacks is
      // left out silently, like the column of that field.
      std::vector<db::TagDef> tags;
      for (const db::TagDef& tag : m_layout.tags) {
        std::string error;
        const bool usable = db::Expression::Parse(tag.expression, {m_pData.get()}, nullptr, &error) &&
                            (tag.filter.empty() || db::Expression::Parse(tag.filter, {m_pData.get()}, nullptr, &error));
        if (usable) tags.push_back(tag);
      }
      if (m_pData->CreateTags(tags) != db::kSuccess) m_bIndexRebuilt = true;
    }
    if (!IsOpen()) {
      rc = m_ctx.errorCode < 0 ? m_ctx.errorCode : db::kErrOpen;
      shown = m_ctx.errOpen;  // the layer has shown its failure already
      m_pData.reset();
    }
  }
  m_nOpenError = rc;
  if (rc != db::kSuccess) {
    if (!shown) {
      const std::string why = m_ctx.errorText;
      m_ctx.Fail(rc, FormatString(kIdsTabelleFehlt, {path, why}), m_ctx.errOpen);
    }
    return rc;
  }
  BindColumns();
  return db::kSuccess;
}

void CTabBase::BindColumns() {
  for (CTabColumn* column : m_columns) column->Bind(*m_pData);
}

void CTabBase::Construct(const std::string& path) {
  OpenTable(path);
  if (!IsOpen()) return;
  if (!m_layout.defaultTag.empty()) SelectTag(m_layout.defaultTag);
  if (m_layout.hasRelation) m_pRelation = std::make_unique<db::Relation>(*m_pData);
}

// --- the current table ---------------------------------------------------------------------------

int CTabBase::SelectTag(std::string_view name) {
  if (!IsOpen()) return db::kErrOpen;
  if (name.empty()) {
    m_pData->SelectTag(nullptr);
    return db::kSuccess;
  }
  db::SettingsGuard keep(m_ctx);
  m_ctx.errTagName = false;
  db::Tag* tag = m_pData->GetTag(name);
  m_pData->SelectTag(tag);
  return tag ? db::kSuccess : db::kErrTagName;
}

int CTabBase::Seek(std::string_view key) { return IsOpen() ? m_pData->Seek(key) : db::kEof; }
int CTabBase::SeekNext(std::string_view key) { return IsOpen() ? m_pData->SeekNext(key) : db::kEof; }
int CTabBase::SeekDouble(double key) { return IsOpen() ? m_pData->SeekDouble(key) : db::kEof; }
int CTabBase::SeekNextDouble(double key) { return IsOpen() ? m_pData->SeekNextDouble(key) : db::kEof; }
int CTabBase::Top() { return IsOpen() ? m_pData->Top() : db::kEof; }
int CTabBase::Skip(long n) { return IsOpen() ? m_pData->Skip(n) : db::kEof; }
int CTabBase::Go(long recNo) { return IsOpen() ? m_pData->Go(recNo) : db::kEntry; }
bool CTabBase::Eof() const { return !IsOpen() || m_pData->Eof(); }
long CTabBase::RecNo() const { return IsOpen() ? m_pData->RecNo() : 0; }
long CTabBase::RecCount() const { return IsOpen() ? m_pData->RecCount() : 0; }
int CTabBase::AppendBlank() { return IsOpen() ? m_pData->AppendBlank() : db::kErrOpen; }
int CTabBase::Flush() { return IsOpen() ? m_pData->Flush() : db::kErrOpen; }
int CTabBase::Reindex() { return IsOpen() ? m_pData->Reindex() : db::kErrOpen; }

// --- query relation ------------------------------------------------------------------------------

std::string CTabBase::QueryText(std::string_view text) {
  if (auto literal = db::Literal(text)) return *literal;
  // The text holds every kind of quote: it goes in as a value, never as expression text.
  std::string name = "QKARG" + std::to_string(m_queryVars.size() + 1);
  m_queryVars.emplace_back(name, std::string(text));
  return "M->" + name;
}

int CTabBase::SetQuery(std::string_view query, std::string_view sort) {
  auto vars = std::move(m_queryVars);
  m_queryVars.clear();
  m_bQueryFailed = true;
  if (!IsOpen()) return db::kErrOpen;
  if (!m_pRelation) return db::kErrParameter;
  db::Variables& bound = m_pRelation->Vars();
  bound.Clear();
  for (const auto& [name, text] : vars) bound.Set(name, text);
  const int rcQuery = m_pRelation->SetQuery(query);
  const int rcSort = m_pRelation->SetSort(sort);
  if (rcQuery != db::kSuccess) return rcQuery;
  if (rcSort != db::kSuccess) return rcSort;
  m_bQueryFailed = false;
  return db::kSuccess;
}

int CTabBase::RelTop() {
  if (!IsOpen() || !m_pRelation || m_bQueryFailed) return db::kEof;
  return m_pRelation->Top();
}

int CTabBase::RelSkip(long n) {
  if (!IsOpen() || !m_pRelation || m_bQueryFailed) return db::kEof;
  return m_pRelation->Skip(n);
}
