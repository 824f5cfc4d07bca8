#include "foundation/db_structure_upgrade.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "foundation/strings.h"
#include "foundation/table_base.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace db = plat::dbase;
namespace fs = std::filesystem;

namespace {

constexpr unsigned kIdsKonvertieren = 30502;     // table in use, must be converted
constexpr unsigned kIdsNichtUmgestellt = 30503;  // upgrade given up, old table kept

DBUpgradeHook& Hook() {
  static DBUpgradeHook hook;
  return hook;
}

void Notify(DBUpgradeEvent event, const std::string& path) {
  if (Hook()) Hook()(event, path);
}

bool EndsWithNoCase(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() &&
         plat::EqualNoCase(std::string_view(text).substr(text.size() - tail.size()), tail);
}

// Field as the file stores it: logical, date and memo fields have fixed widths whatever a list
// says, so a list that leaves them 0 does not count as a difference on every start.
db::FieldDef Stored(db::FieldDef f) {
  switch (f.type) {
    case 'L':
      f.length = 1;
      f.decimals = 0;
      break;
    case 'D':
      f.length = 8;
      f.decimals = 0;
      break;
    case 'M':
    case 'B':
    case 'G':
      if (f.length == 0) f.length = 10;
      f.decimals = 0;
      break;
    default: break;
  }
  return f;
}

bool IsMemoKind(char type) { return type == 'M' || type == 'B' || type == 'G'; }

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Copies `from` to `to` completely and on disk before `to` exists under its name; never
// replaces an existing `to`. False (and nothing left behind) on any failure.
bool CopyNoReplace(const std::string& from, const std::string& to) {
  std::string content;
  if (!plat::ReadFile(from, content)) return false;
  const std::string temp = to + ".qktmp";
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      done += static_cast<std::size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  // link() refuses an existing target, so a backup that is already there is never overwritten.
  // A file system without hard links (a shared data folder) gets a rename after the check.
  if (ok && ::link(temp.c_str(), to.c_str()) != 0)
    ok = errno != EEXIST && !Exists(to) && ::rename(temp.c_str(), to.c_str()) == 0;
  ::unlink(temp.c_str());
  return ok;
}

// Same folder, name and extension letter case as the data file (BAUART.DBF -> BAUART.DBT,
// bauart.dbf -> bauart.dbt).
std::string SiblingName(const std::string& dbf, const char* upperExt) {
  std::string base = dbf.substr(0, dbf.size() - 4);
  const bool lower = dbf.size() >= 4 && std::islower(static_cast<unsigned char>(dbf.back()));
  std::string ext = upperExt;
  if (lower) ext = plat::ToLower(ext);
  return base + ext;
}

}  // namespace

DBUpgradeHook SetDBUpgradeHook(DBUpgradeHook hook) { return std::exchange(Hook(), std::move(hook)); }

CModifyDBStruk::CModifyDBStruk(db::Context& ctx, Variante variante) : m_ctx(ctx), m_variante(variante) {}

CModifyDBStruk::~CModifyDBStruk() {
  CloseTables();
  if (!m_tempDir.empty()) {
    std::error_code ec;
    fs::remove_all(m_tempDir, ec);
  }
}

bool CModifyDBStruk::Modify(const std::string& path, const std::vector<db::FieldDef>& fields,
                            const std::vector<db::TagDef>* tags) {
  m_path = path;
  m_pFields = &fields;
  m_pTags = tags;

  if (!OpenOld()) return false;
  if (!CompareFields()) {
    if (m_variante == Variante::kVollstaendig) CheckTags();
    CloseTables();
    return false;
  }
  if (!AskConvert()) {
    CloseTables();
    return false;
  }
  if (!CreateNew()) {
    ReportFailure(m_ctx.errorText);
    CloseTables();
    return false;
  }

  const bool notice = m_variante == Variante::kVollstaendig;
  if (notice) Notify(DBUpgradeEvent::kCopyBegin, m_path);
  bool ok = CopyRecords();
  if (notice) Notify(DBUpgradeEvent::kCopyEnd, m_path);

  // The new table must be complete before anything of the old one is touched.
  if (ok) ok = m_pNew->Flush() == db::kSuccess && m_pNew->RecCount() == m_nCopied;
  ok = m_pNew->Close() == db::kSuccess && ok;
  m_pNew.reset();
  if (!ok) {
    ReportFailure(m_ctx.errorText);
    CloseTables();
    return false;
  }
  if (!BackupOld()) {
    ReportFailure("Sicherung von " + m_path + " nicht möglich");
    CloseTables();
    return false;
  }
  if (!CopyBack()) {
    ReportFailure("Austausch der Dateien von " + m_path + " nicht möglich");
    CloseTables();
    return false;
  }
  // The old table is let go only now: until the swap nobody else could write to it.
  CloseTables();
  return true;
}

bool CModifyDBStruk::MakeTempPath() {
  if (m_tempDir.empty()) {
    // A folder of its own inside the private temporary folder: two upgrades (or two running
    // programs of the same user) never meet in the same files.
    std::string pattern;
    try {
      pattern = plat::PrivateTempFolder() + "/dbupgrade-XXXXXX";
    } catch (const std::exception&) {
      return false;
    }
    if (!::mkdtemp(pattern.data())) return false;
    m_tempDir = pattern;
  }
  m_tempPath = m_tempDir + "/" + plat::StoredFileName(m_path);
  return true;
}

bool CModifyDBStruk::OpenOld() {
  m_pOld.reset();
  {
    db::SettingsGuard keep(m_ctx);
    m_ctx.errOpen = false;
    m_ctx.errorCode = 0;
    m_pOld = db::Table::Open(m_ctx, m_path);
  }
  if (!m_pOld) return false;
  m_oldFields = m_pOld->Fields();
  // The tags of the old index as far as the layer knows them; tags are built in memory from the
  // caller's list, so an old table usually reports none and then no tag check is possible.
  m_oldTags = m_pOld->TagDefs();
  m_bOldTagList = !m_oldTags.empty();
  return true;
}

bool CModifyDBStruk::CompareFields() {
  if (!m_pFields) return false;
  const bool memoWidths = m_variante == Variante::kRechenprogramm;
  for (const db::FieldDef& wantedAsGiven : *m_pFields) {
    const db::FieldDef wanted = Stored(wantedAsGiven);
    const db::FieldDef* old = nullptr;
    for (const db::FieldDef& f : m_oldFields)
      if (f.name == wanted.name) {
        old = &f;
        break;
      }
    if (!old) return true;
    if (old->type != wanted.type) return true;
    if (!IsMemoKind(old->type) || memoWidths)
      if (old->length != wanted.length || old->decimals != wanted.decimals) return true;
  }
  return false;
}

void CModifyDBStruk::Refuse(const std::string& path) {
  m_bFehler = 1;
  QMessageBox(FormatString(kIdsKonvertieren, {path, path}), {}, MB_OK | MB_ICONERROR);
  Notify(DBUpgradeEvent::kQuitRequest, path);
}

void CModifyDBStruk::ReportFailure(const std::string& why) {
  m_ctx.Fail(m_ctx.errorCode < 0 ? m_ctx.errorCode : db::kErrWrite, FormatString(kIdsNichtUmgestellt, {m_path, why}),
             m_ctx.errOther);
}

bool CModifyDBStruk::AskConvert() {
  CloseTables();
  {
    db::SettingsGuard keep(m_ctx);
    m_ctx.errOpen = false;
    m_ctx.accessMode = db::AccessMode::kExclusive;
    m_ctx.errorCode = 0;
    m_pOld = db::Table::Open(m_ctx, m_path);
  }
  if (!m_pOld) {
    Refuse(m_path);
    return false;
  }
  // Kept open exclusively through the copy and the swap. The new table lies in a folder made
  // for this upgrade alone, so nobody else can hold it.
  m_oldFields = m_pOld->Fields();
  return true;
}

bool CModifyDBStruk::CreateNew() {
  m_pNew.reset();
  if (!MakeTempPath()) {
    m_ctx.errorText = "kein temporärer Ordner";
    return false;
  }
  for (const char* ext : {".DBF", ".MDX", ".DBT"}) ::unlink((m_tempPath + ext).c_str());
  db::SettingsGuard keep(m_ctx);
  m_ctx.errOpen = false;
  m_ctx.safety = false;
  m_ctx.accessMode = db::AccessMode::kExclusive;
  m_ctx.readOnly = false;
  // Without tags: they are built from the caller's list when the caller opens the table, and a
  // unique tag here could refuse a record that the old table holds.
  m_pNew = db::Table::Create(m_ctx, m_tempPath, *m_pFields);
  return m_pNew != nullptr;
}

bool CModifyDBStruk::CopyRecords() {
  if (!m_pOld || !m_pNew) return false;
  const std::vector<db::FieldDef>& wanted = *m_pFields;
  if (m_fieldMap.empty()) {
    m_fieldMap.assign(m_oldFields.size(), -1);
    for (std::size_t i = 0; i < m_oldFields.size(); ++i)
      for (std::size_t j = 0; j < wanted.size(); ++j)
        if (m_oldFields[i].name == wanted[j].name) {
          m_fieldMap[i] = static_cast<int>(j);
          break;
        }
  }
  std::vector<std::pair<db::Field, db::Field>> pairs;
  for (std::size_t i = 0; i < m_fieldMap.size(); ++i) {
    if (m_fieldMap[i] < 0) continue;
    db::Field to = m_pNew->FieldAt(m_pNew->FieldIndex(wanted[static_cast<std::size_t>(m_fieldMap[i])].name));
    pairs.emplace_back(m_pOld->FieldAt(static_cast<int>(i)), to);
  }

  m_nCopied = 0;
  m_ctx.errorCode = 0;  // a memo that cannot be read sets it: the copy would lose that text
  m_pOld->SelectTag(nullptr);
  int rc = m_pOld->Top();
  for (; rc == db::kSuccess; rc = m_pOld->Skip(1)) {
    if (m_pOld->Deleted()) continue;
    if (m_pNew->AppendBlank() != db::kSuccess) return false;
    for (auto& [from, to] : pairs) {
      if (IsMemoKind(to.Type())) {
        if (from.MemoLen() > 0 && !to.AssignMemoBytes(from.MemoBytes())) return false;
      } else {
        // Conversions between types and widths are the layer's; a value that no longer fits
        // is stored the way dBASE stores it (asterisks) and the record is kept.
        to.AssignField(from);
      }
    }
    ++m_nCopied;
  }
  // kEof is the end of the table; anything else stopped the walk part-way.
  return rc == db::kEof && m_pNew->Flush() == db::kSuccess && m_ctx.errorCode >= 0;
}

void CModifyDBStruk::CheckTags() {
  // The customer discount table keeps its index whatever its tags say.
  if (EndsWithNoCase(m_path, "KUNDERAB")) return;
  if (!m_bOldTagList || !m_pTags || m_pTags->empty()) return;
  bool differ = false;
  for (const db::TagDef& want : *m_pTags) {
    const db::TagDef* have = nullptr;
    for (const db::TagDef& t : m_oldTags)
      if (t.name == want.name) {
        have = &t;
        break;
      }
    if (!have || have->expression != want.expression || have->filter != want.filter || have->unique != want.unique ||
        have->descending != want.descending) {
      differ = true;
      break;
    }
  }
  if (!differ) return;
  // Only the old data file is tested: the index goes away whatever the answer, so that the
  // caller's open builds it from its own list.
  AskConvert();
  CloseTables();
  const std::string mdx = FindTableFile(m_path, ".MDX");
  if (!mdx.empty()) ::unlink(mdx.c_str());
}

void CModifyDBStruk::CloseTables() {
  if (m_pNew) m_pNew->Close();
  m_pNew.reset();
  if (m_pOld) m_pOld->Close();
  m_pOld.reset();
}

bool CModifyDBStruk::BackupOld() {
  for (const char* ext : {".DBF", ".MDX", ".DBT"}) {
    const std::string file = FindTableFile(m_path, ext);
    if (file.empty()) continue;
    const std::string backup = file + ".OLD";
    // The backup of the first upgrade stays: a later upgrade does not replace it.
    if (!FindTableFile(m_path, std::string(ext) + ".OLD").empty()) continue;
    CopyNoReplace(file, backup);
  }
  return !FindTableFile(m_path, ".DBF.OLD").empty();
}

bool CModifyDBStruk::CopyBack() {
  const std::string oldDbf = FindTableFile(m_path, ".DBF");
  if (oldDbf.empty()) return false;
  std::string oldDbt = FindTableFile(m_path, ".DBT");
  const std::string newDbf = m_tempPath + ".DBF";
  const std::string newDbt = Exists(m_tempPath + ".DBT") ? m_tempPath + ".DBT" : std::string();
  if (!newDbt.empty() && oldDbt.empty()) oldDbt = SiblingName(oldDbf, ".DBT");

  // Complete copies of the new files beside the old ones (same file system, so the renames
  //    below are atomic). A full disk fails here, before anything old is touched.
  struct Move {
    std::string source, staged, target, keep;
    bool kept = false, moved = false;
  };
  std::vector<Move> moves;
  if (!newDbt.empty()) moves.push_back({newDbt, oldDbt + ".qkneu", oldDbt, oldDbt + ".qkalt"});
  moves.push_back({newDbf, oldDbf + ".qkneu", oldDbf, oldDbf + ".qkalt"});
  bool ok = true;
  for (Move& m : moves) {
    if (!ok) break;
    ::unlink(m.staged.c_str());
    ok = CopyNoReplace(m.source, m.staged);
  }
  // Hard links keep the old files reachable until both new ones are in place.
  for (Move& m : moves) {
    if (!ok) break;
    if (Exists(m.target)) {
      ::unlink(m.keep.c_str());
      m.kept = ::link(m.target.c_str(), m.keep.c_str()) == 0 || CopyNoReplace(m.target, m.keep);
      ok = m.kept;
    }
  }
  // Memo file first, then the data file that refers to it.
  for (Move& m : moves) {
    if (!ok) break;
    ok = m.moved = ::rename(m.staged.c_str(), m.target.c_str()) == 0;
  }
  if (!ok) {
    for (Move& m : moves) {
      if (m.moved) {
        if (m.kept)
          ::rename(m.keep.c_str(), m.target.c_str());
        else
          ::unlink(m.target.c_str());
      }
    }
  }
  for (Move& m : moves) {
    ::unlink(m.staged.c_str());
    ::unlink(m.keep.c_str());
  }
  if (!ok) return false;
  // The old index describes the old file (its backup keeps it); the tags are built at open.
  const std::string mdx = FindTableFile(m_path, ".MDX");
  if (!mdx.empty()) ::unlink(mdx.c_str());
  return true;
}
