// Result codes, field and tag definitions and the settings context of the dBASE layer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::dbase {

class Table;

// Results of navigation, seek and write calls. The non-negative values are the ones the table
// classes compare with (0 found / positioned, 3 nothing there, 20 and 25 the unique codes), so they
// keep the numbers the program always used. Negative values are failures; they also end up in
// Context::errorCode.
enum Status : int {
  kSuccess = 0,
  kAfter = 2,            // seek: no key matches; positioned on the next key
  kEof = 3,              // positioned past the last record (or the result set is empty)
  kBof = 4,              // a backward skip ran into the first record
  kEntry = 5,            // Go: no such record
  kUnique = 20,          // a write was refused because a unique tag holds the key already
  kUniqueContinue = 25,  // tag setting only: a duplicate key is kept out of the tag
  kNoTag = 80,           // seek without any tag

  kErrClose = -10,
  kErrCreate = -20,
  kErrLock = -50,
  kErrOpen = -60,
  kErrRead = -70,
  kErrRemove = -80,
  kErrRename = -90,
  kErrWrite = -120,
  kErrData = -200,  // damaged or foreign file
  kErrFieldName = -210,
  kErrFieldType = -220,
  kErrEntry = -300,
  kErrTagName = -330,
  kErrUnique = -340,
  kErrExpression = -400,
  kErrReadOnly = -500,
  kErrParameter = -930,
  kErrStructure = -970,
};

// Field types stored in the file (dBASE IV). B and G (binary and OLE memo kinds of later dBASE
// versions) are read like M.
enum FieldType : char {
  kCharacter = 'C',
  kNumeric = 'N',
  kFloat = 'F',
  kLogical = 'L',
  kDate = 'D',
  kMemo = 'M',
};

// One field of a table layout. Names have at most 10 characters and compare without regard to
// case. Memo fields may give length 0 (the file stores 10).
struct FieldDef {
  FieldDef() = default;
  FieldDef(std::string n, char t, int len, int dec = 0) : name(std::move(n)), type(t), length(len), decimals(dec) {}
  std::string name;
  char type = kCharacter;
  int length = 0;
  int decimals = 0;
};

// One index tag. `expression` is the dBASE key expression, `filter` an optional logical
// expression (records for which it is false are not in the tag). unique: 0 keys may repeat;
// kUnique (20) a record whose key is there already is refused when written; kUniqueContinue (25)
// such a record is stored but stays out of the tag.
struct TagDef {
  TagDef() = default;
  TagDef(std::string n, std::string expr, std::string filt = {}, int uniq = 0, bool desc = false)
      : name(std::move(n)), expression(std::move(expr)), filter(std::move(filt)), unique(uniq), descending(desc) {}
  std::string name;
  std::string expression;
  std::string filter;
  int unique = 0;
  bool descending = false;
};

enum class AccessMode {
  kShared,     // other programs may open and write the table at the same time
  kExclusive,  // nobody else may have the table open; refused while somebody has
};

// The settings and the failure report shared by all tables of one program. Callers switch settings around single calls;
// SettingsGuard puts them back. A failure is always recorded in errorCode/errorText; it is shown through the message
// hook unless its kind of report is switched off.
class Context {
 public:
  using MessageHook = std::function<void(int code, const std::string& message)>;

  Context();
  ~Context();  // closes every table still open (pending changes are written)
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  AccessMode accessMode = AccessMode::kShared;
  bool readOnly = false;     // open tables without write access
  bool safety = true;        // Create never replaces an existing file while this is set
  bool errOpen = true;       // show failures to open or create a table
  bool errFieldName = true;  // show a field name that a table lacks (Table::GetField)
  bool errTagName = true;    // show a tag name that a table lacks (Table::GetTag)
  bool errOther = true;      // show every other failure (damaged file, expression, write, lock)
  int lockWaitMs = 10000;    // how long a write waits for another program's write to finish [ms]
  // A table opened read-only that is changed: the folder to carry on in with a copy of the
  // table's files, made at that first change (a user's own copy of a table of an installation
  // the user may not write); "" refuses the change. Without a hook every change is refused. The
  // copy is made only when the folder holds no copy of the table yet; an existing one is used.
  std::function<std::string(const std::string& dbfPath)> copyOnWrite;

  int errorCode = 0;      // code of the last failure (negative Status); callers clear it
  std::string errorText;  // its message (UTF-8), names the file

  // Without a hook, shown messages go to standard error.
  void SetMessageHook(MessageHook hook);

  // Records a failure and shows it when `show`. Returns `code` so callers can `return Fail(...)`.
  int Fail(int code, const std::string& message, bool show);

  // Closes all tables opened through this context (the objects stay, IsOpen() becomes false).
  int CloseAll();

  // Tables opened through this context (registration is done by Table itself).
  const std::vector<Table*>& Tables() const { return tables_; }
  void Register(Table* table);
  void Unregister(Table* table);

 private:
  MessageHook hook_;
  std::vector<Table*> tables_;
};

// Remembers every setting of a context and restores them when it goes out of scope, so a table
// open that switches error reports or the access mode off cannot leave them switched off.
class SettingsGuard {
 public:
  explicit SettingsGuard(Context& ctx);
  ~SettingsGuard();
  SettingsGuard(const SettingsGuard&) = delete;
  SettingsGuard& operator=(const SettingsGuard&) = delete;

 private:
  Context& ctx_;
  AccessMode accessMode_;
  bool readOnly_, safety_, errOpen_, errFieldName_, errTagName_, errOther_;
  int lockWaitMs_;
};

}  // namespace plat::dbase
