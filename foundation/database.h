// The calculation program's database context: one object that opens the program's 17 dBASE
// tables at start-up, creates the missing ones, upgrades outdated structures and hands the
// table objects to the rest of the program.
//
// The context is the dBASE layer's settings context itself, so every table object receives it as
// its context. The table classes are registered
// with it (RegisterCalcTables): each class supplies its own layout, the context only decides
// which tables open in which order, from which folder and which of them are upgraded. A slot
// without a registered class, a table skipped by a setting and a table closed on demand all
// leave their reference null; a table whose file could not be opened keeps its object with no
// data handle (IsOpen() false), every query on it finds nothing and it is counted in
// TableErrors(), so the program goes on without it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/table_base.h"
#include "platform/dbase/dbase.h"

class CTabBauart;
class CTabMaterial;
class CTabMatKennw;
class CTabHerstell;
class CTabWaerme;
class CTabQuerschn;
class CTabAdresse;
class CTabBemerkung;
class CTabInfo;
class CTabSonst;
class CTabPlzOrt;
class CTabSauger;
class CTabZetaZub;
class CTabPict;
class CTabVariante;
class CTabBrst;
class CTabAnwender;

// The tables in their start-up open order.
enum class ETab : int {
  kBauart,     // BAUART
  kMaterial,   // MATERIAL
  kMatKennw,   // MATKENNW
  kHerstell,   // HERSTELL
  kQuerschn,   // QUERSCHN
  kInfo,       // INFODB
  kPlzOrt,     // PLZORT
  kSauger,     // SAUGER
  kAdresse,    // ADRESSE (not while [Global] "ZarvKunde" is set)
  kBemerkung,  // BEMERKUN (also opened and closed on demand)
  kWaerme,     // WAERMEDB (only while [Global] "WDBPreOpen" is set; else on demand)
  kSonst,      // SONST
  kZetaZub,    // ZETAZUB
  kPict,       // ZNTPICT
  kVariante,   // VARIANTE
  kBrst,       // BRST
  kAnwender,   // ZNTANWENDER (after the heat-generator refresh)
};
inline constexpr int kTabAnzahl = 17;

class CDatenbank : public plat::dbase::Context {
 public:
  // Starts the context; reads no settings (it exists from program load on). With
  // `standardTables` the program's own table classes are registered at OpenDatabase; tests pass
  // false and register their own.
  explicit CDatenbank(bool standardTables = true);
  ~CDatenbank();  // closes and destroys the tables
  CDatenbank(const CDatenbank&) = delete;
  CDatenbank& operator=(const CDatenbank&) = delete;

  // Upgrades outdated structures and opens all tables; called once after the main window
  // exists. The outcome is in m_bFehler (start-up stopped early) and TableErrors().
  void OpenDatabase();
  // On-demand opening (true) and closing (false) of the heat-generator table; only while
  // [Global] "WDBPreOpen" is 0, else the table stays open from start-up to shutdown.
  void OpenWaerme(bool open);
  // On-demand opening and closing of the remark table.
  void OpenBemerkung(bool open);
  // Version of the heat-generator database (header of WAERMEDB.DBF, read once; 0 when the file
  // cannot be read).
  int GetDBVersion();
  // Refresh of the heat-generator manufacturers' fuel lists and numbers after a database update.
  void WriteWaermeListe();
  // Phonetic key of a name: its first character and three digits (empty for an empty name).
  static std::string NamePhoneticKey(std::string_view name);

  // The tables (null: not open).
  CTabBauart* m_pBauart = nullptr;
  CTabMaterial* m_pMaterial = nullptr;
  CTabMatKennw* m_pMatKennw = nullptr;
  CTabHerstell* m_pHerstell = nullptr;
  CTabWaerme* m_pWaerme = nullptr;
  CTabQuerschn* m_pQuerschn = nullptr;
  CTabAdresse* m_pAdresse = nullptr;
  CTabBemerkung* m_pBemerkung = nullptr;
  CTabInfo* m_pInfo = nullptr;
  CTabSonst* m_pSonst = nullptr;
  CTabPlzOrt* m_pPlzOrt = nullptr;
  CTabSauger* m_pSauger = nullptr;
  CTabZetaZub* m_pZetaZub = nullptr;
  CTabPict* m_pPict = nullptr;
  CTabVariante* m_pVariante = nullptr;
  CTabBrst* m_pBrst = nullptr;
  CTabAnwender* m_pAnwender = nullptr;

  int m_bFehler = 0;      // start-up stopped early (structure upgrade refused, object not made)
  int m_bZarvKunde = 0;   // [Global] "ZarvKunde" as read at start-up
  int m_nDBVersion = -1;  // heat-generator database version; -1 until read

  // --- table classes ---
  // Makes the table object (which opens its file at `path`).
  using TableFactory = std::function<std::unique_ptr<CTabBase>(CDatenbank& db, const std::string& path)>;
  // Sets the typed reference of the slot (nullptr clears it).
  using TablePublisher = std::function<void(CDatenbank& db, CTabBase* table)>;
  void RegisterTable(ETab tab, const CTabLayout& layout, TableFactory create, TablePublisher publish);
  // For a table class T with `static const CTabLayout& Layout()` and a constructor
  // T(plat::dbase::Context&, const std::string& path), published in `member`.
  template <class T>
  void RegisterTable(ETab tab, T* CDatenbank::*member) {
    RegisterTable(
        tab, T::Layout(),
        [](CDatenbank& db, const std::string& path) -> std::unique_ptr<CTabBase> {
          return std::make_unique<T>(db, path);
        },
        [member](CDatenbank& db, CTabBase* table) { db.*member = static_cast<T*>(table); });
  }
  const CTabLayout* RegisteredLayout(ETab tab) const;
  // The table object of a slot (nullptr when there is none); it may still be not open.
  CTabBase* GetTable(ETab tab) const;
  bool IsTableOpen(ETab tab) const;

  // Tables that could not be opened or created at their last open (the object, if any, has no
  // data handle). Cleared for all tables by OpenDatabase.
  int TableErrors() const;
  bool TableFailed(ETab tab) const;

  // File name, open path and upgrade path (without extension) after the settings.
  static const char* TableFileName(ETab tab);
  static std::string TablePath(ETab tab);
  static std::string UpgradePath(ETab tab);

 private:
  struct Registration {
    const CTabLayout* layout = nullptr;
    TableFactory create;
    TablePublisher publish;
  };
  static std::size_t Index(ETab tab) { return static_cast<std::size_t>(tab); }
  bool Construct(ETab tab);          // false when the object could not be made
  static bool NurGelesen(ETab tab);  // the program never writes this table
  void Destroy(ETab tab);
  bool Upgrade(ETab tab, bool withTags);  // false when the upgrade was refused
  void RegisterStandardTables();

  bool m_bStandardTables;
  bool m_bStandardRegistered = false;
  std::array<Registration, kTabAnzahl> m_classes;
  std::array<std::unique_ptr<CTabBase>, kTabAnzahl> m_tables;
  std::array<bool, kTabAnzahl> m_failed{};
};

// The program's one database context.
extern CDatenbank theDatenbank;

// Registers the calculation program's table classes with `db` (called by OpenDatabase of a
// context made with standard tables).
void RegisterCalcTables(CDatenbank& db);
