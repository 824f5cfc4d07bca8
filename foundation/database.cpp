#include "foundation/database.h"

#include <sys/resource.h>
#include <unistd.h>

#include <exception>

#include "foundation/db_structure_upgrade.h"
#include "foundation/helpers.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace db = plat::dbase;

CDatenbank theDatenbank;

namespace {

// Destruction order of the table objects (the order of the references).
constexpr ETab kMemberOrder[kTabAnzahl] = {
    ETab::kBauart,  ETab::kMaterial,  ETab::kMatKennw, ETab::kHerstell, ETab::kWaerme,  ETab::kQuerschn,
    ETab::kAdresse, ETab::kBemerkung, ETab::kInfo,     ETab::kSonst,    ETab::kPlzOrt,  ETab::kSauger,
    ETab::kZetaZub, ETab::kPict,      ETab::kVariante, ETab::kBrst,     ETab::kAnwender};

constexpr const char* kFileNames[kTabAnzahl] = {"BAUART",  "MATERIAL", "MATKENNW", "HERSTELL", "QUERSCHN",   "INFODB",
                                                "PLZORT",  "SAUGER",   "ADRESSE",  "BEMERKUN", "WAERMEDB",   "SONST",
                                                "ZETAZUB", "ZNTPICT",  "VARIANTE", "BRST",     "ZNTANWENDER"};

// [Global] "GlobalDBPfad", the shared folder of the address and remark tables.
std::string GlobalDBFolder(const std::string& defaultKind) {
  const std::string def = GetDataPath(defaultKind);
  return FolderFromSetting(plat::GetProfileString("Global", "GlobalDBPfad", def));
}

std::string InFolder(const std::string& folder, const std::string& file) {
  return folder + AddBackslash(folder) + file;
}

// The layer keeps a descriptor per table and memo file open, more than the default limit of open
// files allows with all tables of the program, so the limit is raised.
void RaiseFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= 100) return;
  limit.rlim_cur = (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= 100) ? 100 : limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

CDatenbank::CDatenbank(bool standardTables) : m_bStandardTables(standardTables) {
  // The layer's failures (a table that cannot be opened or created, a damaged file) reach the
  // user as error boxes, as the kit's own error window did.
  SetMessageHook([](int, const std::string& message) { QMessageBox(message, {}, MB_OK | MB_ICONSTOP); });
}

CDatenbank::~CDatenbank() {
  // The program's context goes at exit, possibly after the message box handler: a failure
  // while the last changes are written goes to standard error.
  SetMessageHook({});
  for (ETab tab : kMemberOrder) Destroy(tab);
  CloseAll();
}

void CDatenbank::RegisterTable(ETab tab, const CTabLayout& layout, TableFactory create, TablePublisher publish) {
  Registration& r = m_classes[Index(tab)];
  r.layout = &layout;
  r.create = std::move(create);
  r.publish = std::move(publish);
}

void CDatenbank::RegisterStandardTables() {
  if (!m_bStandardTables || m_bStandardRegistered) return;
  m_bStandardRegistered = true;
  RegisterCalcTables(*this);
}

const CTabLayout* CDatenbank::RegisteredLayout(ETab tab) const { return m_classes[Index(tab)].layout; }

CTabBase* CDatenbank::GetTable(ETab tab) const { return m_tables[Index(tab)].get(); }

bool CDatenbank::IsTableOpen(ETab tab) const {
  const CTabBase* table = GetTable(tab);
  return table && table->IsOpen();
}

int CDatenbank::TableErrors() const {
  int n = 0;
  for (bool failed : m_failed) n += failed ? 1 : 0;
  return n;
}

bool CDatenbank::TableFailed(ETab tab) const { return m_failed[Index(tab)]; }

const char* CDatenbank::TableFileName(ETab tab) { return kFileNames[Index(tab)]; }

std::string CDatenbank::TablePath(ETab tab) {
  const std::string name = TableFileName(tab);
  switch (tab) {
    case ETab::kBauart: return MakeDataFileName(name, "B");
    case ETab::kMaterial:
    case ETab::kMatKennw: return InFolder(GetDataPath("M"), name);
    case ETab::kHerstell: return InFolder(GetDataPath("H"), name);
    case ETab::kQuerschn:
    case ETab::kSonst: return InFolder(GetDataPath("B"), name);
    case ETab::kPlzOrt: return InFolder(GetDataPath("P"), name);
    case ETab::kWaerme: return InFolder(GetDataPath("W"), name);
    case ETab::kAdresse: return InFolder(GlobalDBFolder("A"), name);
    case ETab::kBemerkung: return InFolder(GlobalDBFolder(""), name);
    default: return InFolder(GetDataPath(), name);
  }
}

std::string CDatenbank::UpgradePath(ETab tab) {
  switch (tab) {
    case ETab::kBauart: return InFolder(GetDataPath("B"), "BAUART");
    case ETab::kAdresse: return InFolder(GlobalDBFolder("A"), "ADRESSE");
    case ETab::kBemerkung: return InFolder(GlobalDBFolder("B"), "BEMERKUN");
    case ETab::kAnwender: return InFolder(GlobalDBFolder("A"), "ZntAnwender");
    default: return {};
  }
}

bool CDatenbank::NurGelesen(ETab tab) {
  switch (tab) {
    // The user's own data, the manufacturer table that takes an old number's correction and the
    // user's own appliances, and the heat-generator table into which the heat-generator page
    // stores the user's appliances (and the refresh after a new delivery converts them). Each is
    // written only when the user may write its file.
    case ETab::kAdresse:
    case ETab::kBemerkung:
    case ETab::kAnwender:
    case ETab::kHerstell:
    case ETab::kWaerme: return false;
    default: return true;
  }
}

bool CDatenbank::Construct(ETab tab) {
  const Registration& r = m_classes[Index(tab)];
  if (!r.create) return true;  // no table class for this slot: the program goes on without it
  Destroy(tab);
  std::unique_ptr<CTabBase> table;
  try {
    // Tables the program only reads open read-only, so an installation this user may not write
    // to works. A table it may write opens read-write, or read-only when that is all the
    // user may do (its changes are then refused, the reading works).
    db::SettingsGuard guard(*this);
    bool nurLesen = NurGelesen(tab);
    if (!nurLesen) {
      const std::string datei = FindTableFile(TablePath(tab));
      nurLesen = !datei.empty() && ::access(datei.c_str(), W_OK) != 0;
    }
    readOnly = readOnly || nurLesen;
    table = r.create(*this, TablePath(tab));
  } catch (const std::exception& e) {
    Fail(db::kErrOpen, std::string(TableFileName(tab)) + ": " + e.what(), errOpen);
    m_failed[Index(tab)] = true;
    return false;
  }
  if (!table) {
    m_failed[Index(tab)] = true;
    return false;
  }
  m_failed[Index(tab)] = !table->IsOpen();
  if (r.publish) r.publish(*this, table.get());
  m_tables[Index(tab)] = std::move(table);
  return true;
}

void CDatenbank::Destroy(ETab tab) {
  std::unique_ptr<CTabBase>& table = m_tables[Index(tab)];
  if (!table) return;
  const Registration& r = m_classes[Index(tab)];
  if (r.publish) r.publish(*this, nullptr);
  table.reset();  // frees its relation and closes its file
}

bool CDatenbank::Upgrade(ETab tab, bool withTags) {
  const CTabLayout* layout = RegisteredLayout(tab);
  if (!layout) return true;
  CModifyDBStruk upgrade(*this, CModifyDBStruk::Variante::kRechenprogramm);
  const bool rebuilt = upgrade.Modify(UpgradePath(tab), layout->fields, withTags ? &layout->tags : nullptr);
  if (!rebuilt && upgrade.m_bFehler) {
    m_bFehler = 1;
    return false;
  }
  return true;
}

void CDatenbank::OpenDatabase() {
  RegisterStandardTables();
  RaiseFileLimit();
  m_bFehler = 0;
  m_failed.fill(false);
  m_bZarvKunde = plat::GetProfileInt("Global", "ZarvKunde", 0);

  if (!m_bZarvKunde && !Upgrade(ETab::kAdresse, true)) return;
  if (!Upgrade(ETab::kBauart, true)) return;
  if (!Upgrade(ETab::kBemerkung, false)) return;

  const bool waermePreOpen = plat::GetProfileInt("Global", "WDBPreOpen", 1) != 0;
  for (int i = 0; i < static_cast<int>(ETab::kAnwender); ++i) {
    const ETab tab = static_cast<ETab>(i);
    if (tab == ETab::kAdresse && m_bZarvKunde) continue;
    if (tab == ETab::kWaerme && !waermePreOpen) continue;
    if (!Construct(tab)) {
      m_bFehler = 1;
      return;
    }
  }

  if (plat::GetProfileInt("Datenbank", "WDBNeu", 0) != 0) {
    // Without the pre-opened heat-generator table the refresh opens it for its duration; the
    // key is still set then, so the table's own update conversion runs as well.
    const bool temporary = !GetTable(ETab::kWaerme);
    if (temporary) Construct(ETab::kWaerme);
    plat::WriteProfileString("Datenbank", "WDBNeu", "0");
    WriteWaermeListe();
    if (temporary) Destroy(ETab::kWaerme);
  }

  Upgrade(ETab::kAnwender, false);  // a refusal sets m_bFehler but the user table still opens
  if (!Construct(ETab::kAnwender)) m_bFehler = 1;
}

void CDatenbank::OpenWaerme(bool open) {
  if (plat::GetProfileInt("Global", "WDBPreOpen", 1) != 0) return;
  if (open) {
    if (GetTable(ETab::kWaerme)) return;
    RegisterStandardTables();
    if (!Construct(ETab::kWaerme)) m_bFehler = 1;
  } else {
    Destroy(ETab::kWaerme);
  }
}

void CDatenbank::OpenBemerkung(bool open) {
  if (open) {
    if (GetTable(ETab::kBemerkung)) return;
    RegisterStandardTables();
    if (!Construct(ETab::kBemerkung)) m_bFehler = 1;
  } else {
    Destroy(ETab::kBemerkung);
  }
}
