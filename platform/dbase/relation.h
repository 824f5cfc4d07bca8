// Query relations: a master table, optional slave tables looked up from each master record, a
// filter (query) expression and a sort expression.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/expression.h"
#include "platform/dbase/types.h"

namespace plat::dbase {

class Table;
class Tag;

// Walks the master records that satisfy the query, in the order of the sort expression (equal
// sort keys, and no sort expression at all, keep the order of the master's selected tag, or
// record order). Each step makes the matching record the master's current record and moves every
// slave to the record that its tag finds for the master expression (exact key; no match leaves
// the slave at end of file, so its fields read blank).
//
// The result set is collected when Top or Bottom runs; a record that no longer satisfies the
// query when it is reached is passed over. Query and sort name fields as NAME (master) or
// ALIAS->NAME (any table of the relation); M->NAME reads Vars(). The tables must outlive the
// relation.
class Relation {
 public:
  explicit Relation(Table& master);
  ~Relation();
  Relation(const Relation&) = delete;
  Relation& operator=(const Relation&) = delete;

  Table& Master() const { return master_; }

  // Relates `slave` to `parent` (the master when nullptr): for each parent record the key
  // expression `masterExpression` (evaluated on the parent side) is sought in the slave's tag
  // `slaveTag`. kErrTagName / kErrExpression when the tag or the expression is unusable.
  int AddSlave(Table& slave, std::string_view masterExpression, std::string_view slaveTag, Table* parent = nullptr);

  // Empty text removes the query or the sort. kErrExpression (reported) when the text does not
  // parse (bind variables used with M->NAME before): the relation then finds no record until a
  // good expression is set, so a broken query never shows all records.
  int SetQuery(std::string_view expression);
  int SetSort(std::string_view expression);
  Variables& Vars() { return vars_; }

  // kSuccess when a record is current, kEof when there is none (Skip: past the last one),
  // kBof when Skip backwards ran past the first one (the first stays current), or a failure.
  int Top();
  int Bottom();
  int Skip(long n = 1);
  long Count();  // records of the result set (runs Top's collection when none is there)
  bool Eof() const;
  // Moves the slaves after the caller moved the master itself.
  int PositionSlaves();

 private:
  struct Slave;
  int Prepare();
  int Collect();
  int Land(long index, int direction);  // makes entry `index` (or the next matching one) current
  int PositionSlavesNoRefresh();
  bool Matches() const;
  // The expression reads no field of a slave.
  static bool ReadsOnlyMaster(const Expression& e);
  std::vector<const Table*> Scope() const;

  Table& master_;
  std::vector<std::unique_ptr<Slave>> slaves_;
  std::string queryText_, sortText_;
  std::unique_ptr<Expression> query_, sort_;
  bool dirty_ = true;  // expressions must be parsed again (tables or texts changed)
  bool collected_ = false;
  bool broken_ = false;       // a query or sort expression did not parse
  std::vector<long> result_;  // master record numbers in walking order
  long pos_ = -1;             // index into result_; result_.size() at end
  Variables vars_;
};

}  // namespace plat::dbase
