// The article database of the tender program: the seven catalogue tables, opened together from
// the tender database folder, related to each other, and the keyed lookups, saves and deletions
// that the tender model, the article dialogs and (through CDLLDatabase) the manufacturer extension
// use.
//
// The object is its tables' dBASE context. It is owned by the application (no global object): the
// tender document opens it once, the application closes it at exit. Open() answers which tables
// opened; a table that could not be opened is reported by name and stays closed, every lookup on it
// answers "not found" and every save on it fails, so the program goes on without it and never ends
// on a damaged or locked table.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/ui_hooks.h"
#include "platform/dbase/dbase.h"
#include "tagtext/quarn_string.h"
#include "tender/articledb/article_records.h"
#include "tender/articledb/article_tables.h"

// Which tables an open reached.
struct CDaBaOpenResult {
  static constexpr int kTabellen = 7;
  // In the order SONDERAR, SYSTEMS, SYSARTI, ZUORD, MASZE, ARTIKEL, EXTRA.
  std::array<bool, kTabellen> offen{};
  // File names of the tables that could not be opened or created.
  std::vector<std::string> fehlend;
  // The folder the tables were opened from and what was wrong with the folder setting (empty when
  // "velkD.ini" named a folder).
  std::string ordner;
  std::string ordnerMeldung;

  bool AlleOffen() const { return fehlend.empty(); }
  // What the caller shows: the folder's note and the tables that are missing; empty when all
  // opened from the configured folder.
  std::string Meldung() const;
};

class CDaBa : public plat::dbase::Context {
 public:
  static constexpr const char* kTabellenNamen[CDaBaOpenResult::kTabellen] = {"SONDERAR", "SYSTEMS", "SYSARTI", "ZUORD",
                                                                             "MASZE",    "ARTIKEL", "EXTRA"};

  CDaBa();
  virtual ~CDaBa();
  CDaBa(const CDaBa&) = delete;
  CDaBa& operator=(const CDaBa&) = delete;

  // Reads the folder (ReadDbPfad unless SetDbPfad named one) and opens every table; missing tables
  // are created. The result names the tables that are not open.
  virtual CDaBaOpenResult Open();
  // Closes every table (pending changes are written) and deletes the table objects.
  virtual void Close();
  CDaBaOpenResult OpenTables();
  // The database folder from "velkD.ini" in the program folder (see database_folder.h); the
  // message of a missing or empty setting goes into `meldung`.
  std::string ReadDbPfad(std::string* meldung = nullptr);
  // A folder that replaces the setting for the next opens (tests, tools); empty: the setting.
  void SetDbPfad(const std::string& folder) { m_strFestOrdner = folder; }
  const std::string& DbPfad() const { return m_strDbPfad; }
  bool IsOpen(int table) const;

  // The application's switch that lists the hidden systems too ([SYSTEMS] "BENUTZER").
  void SetAlleSysteme(bool on) { m_bAlleSysteme = on; }
  bool AlleSysteme() const { return m_bAlleSysteme; }

  // --- lookups: true when found; the output stays unchanged otherwise ---
  bool LoadSystem(int sysNr, CSystem& system);
  // Empties the list and appends the systems in display order (only offered ones with
  // `nurAngebotene`; the hidden systems only with the all-systems switch).
  void LoadSysteme(CSystemVector& systeme, bool nurAngebotene);
  // The quick selection's list: one entry per system record in display order (number and text).
  void LoadVelkSystems(std::vector<CVelkSystems>& systeme);
  int GetSysNrByText(const std::string& text);  // -1 when none
  bool LoadZuord(int zuordNr, CMaszNamen& namen);
  bool LoadMasze(std::string_view artNr, CMaszWerte& werte);
  // wert = the dimension labelled `name` ("Zuordnung": the assignment number), 0 when there is
  // none; zuordNr = the article's assignment number (unchanged for an empty number or a closed
  // MASZE). True when the article has a MASZE record.
  bool GetArtikelMasz(const CQUARNString& artNr, const CQUARNString& name, int& zuordNr, double& wert);
  bool LoadArtikel(const CQUARNString& artNr, CZVArtikel& art);
  // The first article whose match code begins with `match`; the caller compares the match code
  // when it needs the exact one.
  bool LoadArtikelByMatch(const CQUARNString& match, CZVArtikel& art);
  int LoadArtikelByMatchExact(const CQUARNString& match, CZVArtikel& art, const CQUARNString& unused1, int unused2);
  // art 0: the long tender text, any other: the short one.
  bool LoadAusschrText(int sysNr, int art, std::string& text);
  std::string LoadWarengruppe(int sysNr);
  bool LoadExtra(int nummer, std::string& text, double& dm, double& euro);
  // Texts of all cost positions in number order, each followed by "|".
  void GetExtraListe(std::string& liste);

  // --- saves and deletions ---
  enum class SaveResult { kAngelegt, kUeberschrieben, kBelassen, kFehler };
  // Where the database asks before it overwrites a stored article (the application's question
  // sink); empty: the message-box hook, whose headless answer is No.
  void SetFrage(QuestionSink frage) { m_Frage = std::move(frage); }
  // Writes an article: a new number is appended, an existing one is overwritten only when the
  // user agrees through the question sink.
  SaveResult SaveArtikel(const CZVArtikel& art, bool reindex);
  SaveResult SaveSonderart(const CZVArtikel& art, bool reindex);
  bool SaveMasze(std::string_view artNr, const CMaszWerte& werte);
  bool SaveZuord(int zuordNr, const CMaszNamen& namen);
  // Adds the assignment when there is none yet; true when it is there afterwards.
  bool SaveSysArti(std::string_view artNr, int sysNr, int durchm, const std::string& unused, bool reindex);
  // nummer -1 or unknown: a new position numbered after the last one.
  bool SaveExtra(int nummer, const std::string& text, double dm, double euro);
  bool DeleteArtikel(std::string_view artNr);  // exact number; true when one was deleted
  bool DeleteSonderart(std::string_view artNr);
  bool DeleteExtra(int nummer);  // renumbers the rest 1..N

  // The tables (null before Open and after Close; a table object may exist but not be open).
  CSONDERART* m_pSonderart = nullptr;
  CSYSTEMS* m_pSystems = nullptr;
  CSYSARTI* m_pSysArti = nullptr;
  CZUORD* m_pZuord = nullptr;
  CMASZE* m_pMasze = nullptr;
  CARTIKEL* m_pArtikel = nullptr;
  CEXTRA* m_pExtra = nullptr;

 private:
  template <class T>
  bool OpenOne(int index, std::unique_ptr<T>& owner, T*& published, CDaBaOpenResult& result);
  void InitRelations();

  std::unique_ptr<CSONDERART> m_sonderart;
  std::unique_ptr<CSYSTEMS> m_systems;
  std::unique_ptr<CSYSARTI> m_sysArti;
  std::unique_ptr<CZUORD> m_zuord;
  std::unique_ptr<CMASZE> m_masze;
  std::unique_ptr<CARTIKEL> m_artikel;
  std::unique_ptr<CEXTRA> m_extra;
  std::string m_strDbPfad;
  std::string m_strFestOrdner;
  bool m_bAlleSysteme = false;
  QuestionSink m_Frage;
};
