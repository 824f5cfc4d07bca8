// Query relations over a master table and its slaves.
//
// The result set is collected in one pass over the master's records in memory (no move of the
// master per record), then sorted; walking it moves the tables like the caller's own moves would.
#include "platform/dbase/relation.h"

#include <algorithm>
#include <cstring>

#include "platform/dbase/expression_program.h"
#include "platform/dbase/table_impl.h"
#include "platform/text/text.h"

namespace plat::dbase {

// Ties one looked-up table to its parent: the expression is computed on the parent's record and
// the result is sought in the tag. Tables and tag are borrowed, not owned; Table::Close clears the
// slave's tags, so the tag pointer must not be used once that table is closed.
struct Relation::Slave {
  Table* table = nullptr;
  Table* parent = nullptr;
  std::string expressionText;
  std::unique_ptr<Expression> expression;
  Tag* tag = nullptr;
};

Relation::Relation(Table& master) : master_(master) {}
Relation::~Relation() = default;

std::vector<const Table*> Relation::Scope() const {
  std::vector<const Table*> scope{&master_};
  for (const auto& s : slaves_)
    if (std::find(scope.begin(), scope.end(), s->table) == scope.end()) scope.push_back(s->table);
  return scope;
}

// The checks return before slaves_ changes, so a refused slave leaves the relation as it was.
// Because the parent must already be known, it sits earlier in slaves_ than its children, and
// PositionSlavesNoRefresh can place it before evaluating theirs.
int Relation::AddSlave(Table& slave, std::string_view masterExpression, std::string_view slaveTag, Table* parent) {
  Table* p = parent ? parent : &master_;
  bool known = p == &master_;
  for (const auto& s : slaves_) known = known || s->table == p;
  TableImpl& m = master_.impl();
  if (!known) return m.Fail(kErrParameter, "Die Tabelle \"" + p->FilePath() + "\" gehört nicht zur Relation.");
  if (!slave.IsOpen() || !p->IsOpen()) return m.Fail(kErrParameter, "Relation mit einer nicht geöffneten Tabelle.");
  auto s = std::make_unique<Slave>();
  s->table = &slave;
  s->parent = p;
  s->expressionText = std::string(masterExpression);
  s->tag = slave.GetTag(slaveTag);
  if (!s->tag) return kErrTagName;
  // The parent takes index 0 here, the place the master has in Scope; the other tables follow so
  // that the expression can still name them by alias.
  std::vector<const Table*> scope{p};
  for (const Table* t : Scope())
    if (t != p) scope.push_back(t);
  std::string error;
  s->expression = Expression::Parse(masterExpression, scope, &vars_, &error);
  if (!s->expression) return m.Fail(kErrExpression, "Relationsausdruck \"" + s->expressionText + "\": " + error);
  slaves_.push_back(std::move(s));
  dirty_ = true;
  collected_ = false;
  return kSuccess;
}

namespace {
// A null result has two meanings that rc tells apart: blank text gives null with kSuccess, while a
// text that does not parse, or a query that is not logical, gives null with an error.
std::unique_ptr<Expression> ParseReported(Table& master, const std::string& text, std::vector<const Table*> scope,
                                          const Variables* vars, const char* what, int& rc) {
  rc = kSuccess;
  if (plat::Trim(text).empty()) return nullptr;
  std::string error;
  auto e = Expression::Parse(text, std::move(scope), vars, &error);
  if (!e) {
    rc = master.impl().Fail(
        kErrExpression, std::string(what) + " \"" + text + "\" der Tabelle \"" + master.FilePath() + "\": " + error);
  } else if (std::string_view(what) == "Abfrage" && e->Type() != 'L') {
    rc = master.impl().Fail(kErrExpression, "Abfrage \"" + text + "\" der Tabelle \"" + master.FilePath() +
                                                "\" ist kein logischer Ausdruck");
    e.reset();
  }
  return e;
}
}  // namespace

int Relation::SetQuery(std::string_view expression) {
  queryText_ = std::string(expression);
  dirty_ = true;
  collected_ = false;
  return Prepare();
}

int Relation::SetSort(std::string_view expression) {
  sortText_ = std::string(expression);
  dirty_ = true;
  collected_ = false;
  return Prepare();
}

int Relation::Prepare() {
  if (!master_.IsOpen()) return kErrParameter;
  if (!dirty_) return broken_ ? kErrExpression : kSuccess;
  // Cleared before parsing, so a bad expression is reported once; later calls return the
  // remembered broken_ state without parsing again. Both texts are parsed even if the first fails,
  // so both errors get reported.
  dirty_ = false;
  broken_ = false;
  int rc1 = kSuccess, rc2 = kSuccess;
  query_ = ParseReported(master_, queryText_, Scope(), &vars_, "Abfrage", rc1);
  sort_ = ParseReported(master_, sortText_, Scope(), &vars_, "Sortierung", rc2);
  // A failed query leaves query_ null, which Matches reads as "no filter"; broken_ makes Collect
  // stop before it could take in every record.
  broken_ = rc1 != kSuccess || rc2 != kSuccess;
  return broken_ ? kErrExpression : kSuccess;
}

bool Relation::Matches() const { return !query_ || query_->Logical(); }

// Lets Collect test the query before the slaves are positioned. An operation that reads a table
// but is not listed here would count as master-only, and the query would then see the slaves'
// previous records.
bool Relation::ReadsOnlyMaster(const Expression& e) {
  // Table 0 of a relation's expressions is the master (Scope).
  for (const Node& n : e.Compiled().nodes) {
    switch (n.op) {
      case Op::kFieldC:
      case Op::kFieldN:
      case Op::kFieldL:
      case Op::kFieldD:
      case Op::kDeleted:
      case Op::kRecNo:
      case Op::kRecCount:
        if (n.table != 0) return false;
        break;
      default: break;
    }
  }
  return true;
}

// Goes through slaves_ in order, parents before children. Collect calls it once per candidate
// record, so the refresh stays outside, in PositionSlaves.
int Relation::PositionSlavesNoRefresh() {
  std::string key;
  for (const auto& s : slaves_) {
    Tag& tag = *s->tag;
    const Expression::Program& p = s->expression->Compiled();
    if (tag.KeyType() == 'C') {
      key.clear();
      if (s->expression->Type() == 'C')
        p.EvalC(p.root, key);
      else
        key = s->expression->Text1252();
      // A character key is brought to the full width of the tag, cut or blank-filled, for an exact
      // match: "AB" with a key length of 5 becomes "AB" and three blanks.
      key.resize(static_cast<std::size_t>(tag.KeyLength()), ' ');
    } else {
      key.resize(8);
      EncodeNumberKey(s->expression->Number(), key.data());
    }
    int rc = SeekTagRaw(*s->table, tag, key, false);
    if (rc == kAfter) {  // no exact match: the slave reads as a blank record
      TableImpl& st = s->table->impl();
      st.recNo = st.count + 1;
      st.BlankRecord();
      st.eof = true;
    } else if (rc < 0) {
      return rc;
    }
  }
  return kSuccess;
}

int Relation::PositionSlaves() {
  for (const auto& s : slaves_) {
    int rc = s->table->Refresh();
    if (rc < 0) return rc;
  }
  return PositionSlavesNoRefresh();
}

int Relation::Collect() {
  collected_ = false;
  result_.clear();
  pos_ = 0;
  int rc = Prepare();
  if (rc != kSuccess) return rc;
  rc = master_.Refresh();
  if (rc < 0) return rc;
  for (const auto& s : slaves_) {
    rc = s->table->Refresh();
    if (rc < 0) return rc;
  }
  TableImpl& m = master_.impl();
  std::vector<long> base;
  // With a selected tag the candidates are its entries in its order, so a record missing from that
  // tag cannot become a hit.
  if (Tag* tag = m.selected) {
    const auto& order = TagView::Order(*tag);
    base.assign(order.begin(), order.end());
  } else {
    base.resize(static_cast<std::size_t>(m.count));
    for (long r = 1; r <= m.count; ++r) base[static_cast<std::size_t>(r - 1)] = r;
  }
  struct Entry {
    std::string key;
    long r;
  };
  std::vector<Entry> hits;
  hits.reserve(base.size());
  std::string key;
  // A query on the master's own fields is decided before the slaves are looked up, so only the
  // records that pass cost a seek in every slave.
  const bool masterQuery = query_ && ReadsOnlyMaster(*query_);
  for (long r : base) {
    // Points the expressions at row r without moving the master. The pointer must go back to
    // nullptr on each way out, or later evaluations would keep reading this row.
    m.evalRecord = m.Row(r);
    m.evalRecNo = r;
    if (masterQuery && !Matches()) continue;
    rc = PositionSlavesNoRefresh();
    if (rc < 0) {
      m.evalRecord = nullptr;
      return rc;
    }
    if (!masterQuery && !Matches()) continue;
    Entry e{std::string(), r};
    if (sort_) {
      const Expression::Program& p = sort_->Compiled();
      switch (sort_->Type()) {
        case 'C':
          p.EvalC(p.root, e.key);
          e.key.resize(static_cast<std::size_t>(std::max(sort_->Length(), 1)), ' ');
          break;
        case 'L': e.key.assign(1, p.EvalL(p.root) ? 'T' : 'F'); break;
        default:
          e.key.resize(8);
          EncodeNumberKey(p.EvalN(p.root), e.key.data());
          break;
      }
    }
    hits.push_back(std::move(e));
  }
  m.evalRecord = nullptr;
  if (sort_) std::stable_sort(hits.begin(), hits.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  result_.reserve(hits.size());
  for (const Entry& e : hits) result_.push_back(e.r);
  collected_ = true;
  return kSuccess;
}

// Rechecks each entry on arrival, as the tables may have changed since Collect. In a result of 4,
// Land(3, -1) tries 3, 2, 1, 0 and leaves pos_ at -1 if none matches; master and slaves then stand
// at end of file.
int Relation::Land(long index, int direction) {
  long size = static_cast<long>(result_.size());
  while (index >= 0 && index < size) {
    int rc = master_.Go(result_[static_cast<std::size_t>(index)]);
    if (rc == kSuccess) {
      rc = PositionSlavesNoRefresh();
      if (rc < 0) return rc;
      if (Matches()) {
        pos_ = index;
        return kSuccess;
      }
    } else if (rc < 0) {
      return rc;
    }
    index += direction;  // changed or gone since the result was collected
  }
  pos_ = index < 0 ? -1 : size;
  master_.GoEof();
  for (const auto& s : slaves_) s->table->GoEof();
  return index < 0 ? kBof : kEof;
}

int Relation::Top() {
  int rc = Collect();
  if (rc != kSuccess) return rc;
  rc = Land(0, 1);
  return rc == kBof ? kEof : rc;
}

int Relation::Bottom() {
  int rc = Collect();
  if (rc != kSuccess) return rc;
  // Starts at the last entry and walks back. Running off the front, also with an empty result
  // where the start index is -1, means that no record matches, so kBof becomes kEof.
  rc = Land(static_cast<long>(result_.size()) - 1, -1);
  return rc == kBof ? kEof : rc;
}

int Relation::Skip(long n) {
  // After a changed query the walk resumes from the master's own record. If that is not in the new
  // result, pos_ goes just outside it: Skip(1) then targets entry 0, Skip(-1) the last one.
  if (!collected_) {
    int rc = Collect();
    if (rc != kSuccess) return rc;
    auto it = std::find(result_.begin(), result_.end(), master_.RecNo());
    if (it != result_.end())
      pos_ = it - result_.begin();
    else
      pos_ = n >= 0 ? -1 : static_cast<long>(result_.size());
  }
  long size = static_cast<long>(result_.size());
  if (n == 0) return pos_ >= 0 && pos_ < size ? Land(pos_, 1) : kEof;
  long target = pos_ + n;
  if (target >= size) {
    pos_ = size;
    master_.GoEof();
    for (const auto& s : slaves_) s->table->GoEof();
    return kEof;
  }
  if (target < 0) {
    if (size == 0) return kEof;
    int rc = Land(0, 1);
    return rc == kSuccess ? kBof : rc;
  }
  int rc = Land(target, n > 0 ? 1 : -1);
  if (rc == kBof) {
    rc = Land(0, 1);
    return rc == kSuccess ? kBof : rc;
  }
  return rc;
}

long Relation::Count() {
  if (!collected_ && Collect() != kSuccess) return 0;
  return static_cast<long>(result_.size());
}

bool Relation::Eof() const { return !collected_ || pos_ >= static_cast<long>(result_.size()); }

}  // namespace plat::dbase
