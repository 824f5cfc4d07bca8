// Common part of the table classes of the calculation program.
//
// Each table class (one per dBASE table) describes its file in a CTabLayout (field list, tag
// list, default tag, whether it runs queries) and holds its column objects as members; this base
// opens the file with the common sequence (create a missing table from the field list, build the
// tags, bind the columns), owns the data handle and the query relation, and answers every call
// on a table that could not be opened with "nothing found" instead of touching a missing handle.
// The same layout is what the database manager creates on a first start and what the structure
// upgrade compares with, so a table class states its format exactly once.
//
// A table class looks like this:
//
//   class CTabSonst : public CTabBase {
//    public:
//     static const CTabLayout& Layout();   // "SONST", fields KEY/BEZ/WERTE, tag PRIMARY "KEY"
//     CTabSonst(plat::dbase::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) {
//       Construct(path);                   // after the columns below are constructed
//     }
//     CCharCol m_Key{*this, "KEY"};
//     CCharCol m_Bez{*this, "BEZ"};
//     CMemoCol m_Werte{*this, "WERTE"};
//   };
//
// Query texts never carry outside text pasted between quotes: build them with QueryText, e.g.
//   SetQuery("BEZEICHNUN=" + QueryText(name));
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/table_columns.h"
#include "platform/dbase/dbase.h"

// The file format of one table as its table class states it.
struct CTabLayout {
  std::string fileName;                       // file name without extension, e.g. "BAUART"
  std::vector<plat::dbase::FieldDef> fields;  // in file order; creates and upgrades the table
  std::vector<plat::dbase::TagDef> tags;      // the production index; empty: no index
  std::string defaultTag;                     // selected after the open; empty: record order
  bool hasRelation = false;                   // the table runs queries (SetQuery)
  // A missing file is normal for this table (it is created): its open reports no failure while
  // it tries. A table that cannot be created either is still reported.
  bool quietOpen = false;
};

class CTabBase {
 public:
  CTabBase(plat::dbase::Context& ctx, const CTabLayout& layout);
  virtual ~CTabBase();
  CTabBase(const CTabBase&) = delete;
  CTabBase& operator=(const CTabBase&) = delete;

  const CTabLayout& Layout() const { return m_layout; }
  plat::dbase::Context& GetContext() const { return m_ctx; }

  // --- open and close ---
  // The common open sequence: open the table at `path` (without extension; letter case of the
  // names ignored); a missing table is created from the field list, an existing file is never
  // replaced (a damaged table stays as it is and the open fails); builds the tags of the tag
  // list and binds the columns (a field the file lacks leaves its column unbound, silently).
  // The context's switches are the same afterwards as before. Returns 0 or the failure code;
  // a failure is reported (by the dBASE layer, or here when its report was switched off).
  int OpenTable(const std::string& path);
  // Frees the relation, closes the table and unbinds the columns.
  void Close();
  bool IsOpen() const;
  int OpenError() const { return m_nOpenError; }  // result of the last OpenTable
  // A tag of the tag list could not be built at the last open (the table is in record order
  // for it).
  bool IndexRebuilt() const { return m_bIndexRebuilt; }
  const std::string& Path() const { return m_path; }
  // The data handle; nullptr while the table is not open.
  plat::dbase::Table* Data() const { return m_pData.get(); }
  plat::dbase::Relation* Relation() const { return m_pRelation.get(); }
  const std::vector<CTabColumn*>& Columns() const { return m_columns; }

  // --- the current table, safe on a table that is not open ---
  // A tag name that the table lacks selects record order and gives kErrTagName (not reported).
  int SelectTag(std::string_view name);
  int Seek(std::string_view key);  // kEof when not open
  int SeekNext(std::string_view key);
  int SeekDouble(double key);
  int SeekNextDouble(double key);
  int Top();
  int Skip(long n = 1);
  int Go(long recNo);  // kEntry when not open or no such record
  bool Eof() const;    // true when not open
  long RecNo() const;
  long RecCount() const;
  int AppendBlank();  // kErrOpen when not open
  int Flush();
  int Reindex();

  // --- query relation ---
  // Sets the filter and the sort of the relation; an empty text removes it. A query that does
  // not parse makes the result set empty (never the whole table). Not open or no relation:
  // kErrOpen / kErrParameter and every RelTop finds nothing.
  int SetQuery(std::string_view query, std::string_view sort = {});
  int RelTop();             // kSuccess: a record is current; kEof: none
  int RelSkip(long n = 1);  // kSuccess: next record; kEof: end of the result
  // `text` as a string operand of the next SetQuery: a quoted literal when one can carry it,
  // else a memory variable bound to it; either way the text cannot change the expression.
  // Only valid for the next SetQuery of this table.
  std::string QueryText(std::string_view text);

  // Called by the column constructors: binding order is construction order.
  void AddColumn(CTabColumn* column) { m_columns.push_back(column); }

 protected:
  // The common construction: OpenTable, select the default tag, create the relation.
  void Construct(const std::string& path);

 private:
  void BindColumns();

  plat::dbase::Context& m_ctx;
  const CTabLayout& m_layout;
  std::string m_path;
  std::unique_ptr<plat::dbase::Table> m_pData;
  std::unique_ptr<plat::dbase::Relation> m_pRelation;
  std::vector<CTabColumn*> m_columns;
  int m_nOpenError = 0;
  bool m_bIndexRebuilt = false;
  bool m_bQueryFailed = false;
  std::vector<std::pair<std::string, std::string>> m_queryVars;  // name, UTF-8 text
};

// Path of the data file of the table at `path` (".DBF" added, letter case resolved), or empty
// when there is none.
std::string FindTableFile(const std::string& path, std::string_view extension = ".DBF");
