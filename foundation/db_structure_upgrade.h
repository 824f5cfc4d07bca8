// Upgrade of a table written by an older program version to the layout the program expects now.
//
// Older tables can lack fields, or carry fields of another type or width. Before the program
// opens such a table, CModifyDBStruk compares the table's fields with the wanted field list and,
// when they differ, builds the table anew with the wanted fields in a private temporary folder,
// copies every live record over field by field (matched by name), keeps the old files as backups
// (".OLD" appended; the backup of the first upgrade is never overwritten) and only then puts the
// new files in place. The old table is held exclusively from the copy until the new files are in
// place, so no other program can write records that the upgrade would miss, and any failure
// before the swap leaves the old table exactly as it was.
//
// Both programs use it: the tender program with the tag check and the progress notice
// (Variante::kVollstaendig), the calculation program without them and with memo widths compared
// as well (Variante::kRechenprogramm).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dbase/dbase.h"

// What the upgrade tells the user interface. kCopyBegin / kCopyEnd frame the copying of one
// table's records (the tender program shows its update notice meanwhile); kQuitRequest asks the
// application to end because a table that must be converted is in use by another program.
enum class DBUpgradeEvent { kCopyBegin, kCopyEnd, kQuitRequest };
using DBUpgradeHook = std::function<void(DBUpgradeEvent event, const std::string& tablePath)>;
// Installs the hook (an empty function removes it); returns the previous one. Without a hook
// nothing is shown and the quit request is left to the caller, which sees the failure flag.
DBUpgradeHook SetDBUpgradeHook(DBUpgradeHook hook);

class CModifyDBStruk {
 public:
  enum class Variante {
    kVollstaendig,    // field comparison, tag check, progress notice
    kRechenprogramm,  // field comparison including memo widths; no tag check, no notice
  };

  explicit CModifyDBStruk(plat::dbase::Context& ctx, Variante variante = Variante::kVollstaendig);
  virtual ~CModifyDBStruk();
  CModifyDBStruk(const CModifyDBStruk&) = delete;
  CModifyDBStruk& operator=(const CModifyDBStruk&) = delete;

  // Brings the table at `path` (without extension) to the wanted fields. True when it was
  // rebuilt in the wanted layout; false when nothing had to be done, the table does not exist or
  // cannot be opened (nothing changed, nothing reported: the caller's open handles it), or the
  // rebuild failed (old table untouched; m_bFehler set when the table was in use by another
  // program, after the message and the quit request). `tags` may be null.
  bool Modify(const std::string& path, const std::vector<plat::dbase::FieldDef>& fields,
              const std::vector<plat::dbase::TagDef>* tags);

  // Copies the live records of the old table to the new one. False when a record could not be
  // written: the upgrade is then given up.
  virtual bool CopyRecords();

  // Set when the table (or its index check) needed the table for exclusive use and another
  // program had it open.
  int m_bFehler = 0;

  // --- steps of Modify, public for the tests of single steps ---
  bool OpenOld();        // shared, open reports off; reads the old field and tag lists
  bool CompareFields();  // true when a wanted field is missing or differs
  bool AskConvert();     // reopens the old table exclusively; message and quit request if refused
  bool CreateNew();      // the new table in the temporary folder
  void CheckTags();      // removes an .MDX whose tags differ (never for a "KUNDERAB" table)
  void CloseTables();
  bool MakeTempPath();
  bool BackupOld();  // true when a backup of the data file exists afterwards
  bool CopyBack();   // puts the new files in place of the old ones

  const std::string& TempPath() const { return m_tempPath; }
  const std::vector<plat::dbase::FieldDef>& OldFields() const { return m_oldFields; }

 protected:
  plat::dbase::Context& m_ctx;
  Variante m_variante;
  std::string m_path;      // table path as given (no extension)
  std::string m_tempPath;  // new table: private temporary folder + file name (no extension)
  std::string m_tempDir;   // folder made for this upgrade, removed by the destructor
  std::unique_ptr<plat::dbase::Table> m_pOld;
  std::unique_ptr<plat::dbase::Table> m_pNew;
  const std::vector<plat::dbase::FieldDef>* m_pFields = nullptr;
  const std::vector<plat::dbase::TagDef>* m_pTags = nullptr;
  std::vector<plat::dbase::FieldDef> m_oldFields;
  std::vector<plat::dbase::TagDef> m_oldTags;
  bool m_bOldTagList = false;   // the old tag list could be read
  std::vector<int> m_fieldMap;  // per old field: index of the wanted field of that name, or -1
  long m_nCopied = 0;           // live records copied by CopyRecords

 private:
  void Refuse(const std::string& path);
  void ReportFailure(const std::string& why);
};
