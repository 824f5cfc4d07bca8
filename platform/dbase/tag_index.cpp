// Index tags held in memory: building them from the key expression, keeping them sorted on
// writes, and finding records in them.
//
// Keys are fixed-length byte strings (character keys in Windows-1252 padded with blanks, numeric
// and date keys as 8 order-preserving bytes), so one byte compare orders every kind of tag the
// way dBASE does. Equal keys keep record-number order.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/dbase/expression_program.h"
#include "platform/dbase/table_impl.h"
#include "platform/text/text.h"

namespace plat::dbase {

// Turns a double into 8 bytes that memcmp orders like the numbers. Positive values get the top bit
// set, negative ones have all bits inverted: 1.0 (3FF0...) becomes BFF0..., 2.0 (4000...) becomes
// C000..., and -1.0 (BFF0...) becomes 400F..., which sorts before both.
void EncodeNumberKey(double v, char* out) {
  // Infinite values and NaN count as 0, and -0.0 becomes 0.0, so both zeros give the same key.
  if (!std::isfinite(v) || v == 0.0) v = 0.0;
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  if (bits >> 63)
    bits = ~bits;
  else
    bits |= 1ULL << 63;
  // The highest byte comes first, because memcmp lets the first differing byte decide.
  for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(bits >> (56 - 8 * i));
}

// Reverses EncodeNumberKey: a set top bit in the key means a value of zero or above. A value that
// was not finite comes back as 0.
double DecodeNumberKey(const char* in) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits = bits << 8 | static_cast<unsigned char>(in[i]);
  if (bits >> 63)
    bits &= ~(1ULL << 63);
  else
    bits = ~bits;
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

Tag::~Tag() = default;

namespace {
inline const char* KeyOf(const Tag& tag, const std::vector<char>& keys, int len, std::uint32_t r) {
  (void)tag;
  return keys.data() + static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(len);
}
}  // namespace

int TableImpl::CompareKeys(const Tag& tag, const char* a, const char* b, std::size_t n) const {
  int c = std::memcmp(a, b, n);
  // memcmp promises just the sign, so the result is brought to -1, 0 or 1 before it is negated for
  // a descending tag.
  c = c < 0 ? -1 : c > 0 ? 1 : 0;
  return tag.def_.descending ? -c : c;
}

void Tag::Ready() const {
  // A tag is never made const: the keys are a cache of what the records say.
  if (!built_ && owner_ != nullptr) owner_->BuildTag(const_cast<Tag&>(*this));
}

long Tag::KeyCount() const {
  Ready();
  return static_cast<long>(order_.size());
}

// Makes the key and tells whether the record belongs to the tag. The key is made for records
// outside the filter too, since Position needs it to place them between their neighbours.
// evalRecord and evalRecNo pass the record to the expressions, so calls must not overlap.
bool TableImpl::MakeKey(Tag& tag, const char* record, long r, std::string& out) {
  evalRecord = record;
  evalRecNo = r;
  const Expression::Program& p = tag.key_->Compiled();
  out.clear();
  switch (tag.key_->Type()) {
    case 'C':
      p.EvalC(p.root, out);
      // Pads with blanks or cuts, so that the key has exactly the length the tag stores per
      // record.
      out.resize(static_cast<std::size_t>(tag.keyLength_), ' ');
      break;
    case 'L': out.assign(1, p.EvalL(p.root) ? 'T' : 'F'); break;
    default:
      out.resize(8);
      EncodeNumberKey(p.EvalN(p.root), out.data());
      break;
  }
  bool member = true;
  if (tag.filter_) {
    const Expression::Program& f = tag.filter_->Compiled();
    member = f.EvalL(f.root);
  }
  evalRecord = nullptr;
  return member;
}

// Fills keys_ and member_ by record number and order_ with the sorted members, then thins out
// duplicates for unique tags. MakeKey sets evalRecord to null at its end, hence the values saved
// here and restored at the end.
int TableImpl::BuildTag(Tag& tag) {
  // A build started by a seek in the middle of another evaluation leaves that one's record alone.
  const char* const outerRecord = evalRecord;
  const long outerRecNo = evalRecNo;
  // Set before the work starts, so that a Ready() reached during the build does not start a second
  // one.
  tag.built_ = true;
  const std::size_t kl = static_cast<std::size_t>(tag.keyLength_);
  tag.keys_.assign(static_cast<std::size_t>(count) * kl, '\0');
  tag.member_.assign(static_cast<std::size_t>(count), 0);
  tag.order_.clear();
  tag.order_.reserve(static_cast<std::size_t>(count));
  tag.excludedDuplicate_ = false;
  std::string key;
  for (long r = 1; r <= count; ++r) {
    bool member = MakeKey(tag, Row(r), r, key);
    std::memcpy(tag.keys_.data() + static_cast<std::size_t>(r - 1) * kl, key.data(), kl);
    if (member) {
      tag.member_[static_cast<std::size_t>(r - 1)] = 1;
      tag.order_.push_back(static_cast<std::uint32_t>(r));
    }
  }
  const bool desc = tag.def_.descending;
  const char* keys = tag.keys_.data();
  // Sorted on the first eight key bytes held beside the record number (one cache line less per
  // compare); only equal prefixes look at the whole keys.
  struct Item {
    std::uint64_t prefix;
    std::uint32_t r;
  };
  std::vector<Item> items(tag.order_.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::uint32_t r = tag.order_[i];
    const unsigned char* k = reinterpret_cast<const unsigned char*>(keys + (r - 1) * kl);
    std::uint64_t p = 0;
    // The first key byte becomes the highest, so comparing the numbers equals comparing the bytes.
    // The key "ABC" of length 3 gives 0x4142430000000000.
    for (std::size_t b = 0; b < 8; ++b) p = p << 8 | (b < kl ? k[b] : 0);
    items[i] = {p, r};
  }
  std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
    if (a.prefix != b.prefix) return desc ? a.prefix > b.prefix : a.prefix < b.prefix;
    // With up to 8 bytes the prefix is the whole key, and equal prefixes mean equal keys.
    if (kl > 8) {
      int c = std::memcmp(keys + (a.r - 1) * kl + 8, keys + (b.r - 1) * kl + 8, kl - 8);
      if (c != 0) return desc ? c > 0 : c < 0;
    }
    // Record order decides between equal keys in descending tags as well. Position relies on the
    // same rule; if one changes, the other must too.
    return a.r < b.r;
  });
  for (std::size_t i = 0; i < items.size(); ++i) tag.order_[i] = items[i].r;
  // After sorting, equal keys are neighbours, so comparing with the last kept record is enough.
  // Records 1 and 4 with key A and record 2 with key B leave 1 and 2; record 4 loses its
  // membership and excludedDuplicate_ is set.
  if (tag.def_.unique != 0 && tag.order_.size() > 1) {
    // One record per key: the first in record order stays, the others leave the tag.
    std::vector<std::uint32_t> kept;
    kept.reserve(tag.order_.size());
    for (std::uint32_t r : tag.order_) {
      if (!kept.empty() && std::memcmp(keys + (kept.back() - 1) * kl, keys + (r - 1) * kl, kl) == 0) {
        tag.member_[r - 1] = 0;
        tag.excludedDuplicate_ = true;
      } else {
        kept.push_back(r);
      }
    }
    tag.order_.swap(kept);
  }
  evalRecord = outerRecord;
  evalRecNo = outerRecNo;
  return kSuccess;
}

// Only empties the tags; the next Ready() builds a tag from the rows. The Tag objects stay, so the
// selected tag and pointers held by callers remain valid.
void TableImpl::BuildAllTags() {
  for (auto& tag : tags) {
    tag->owner_ = this;
    tag->built_ = false;
    tag->keys_ = {};
    tag->member_ = {};
    tag->order_ = {};
    tag->excludedDuplicate_ = false;
  }
}

// Binary search by stored key, then by record number. It gives the index of the record, or the
// index where it would stand. With A(1), A(4), B(2) in the order, a record 3 with key A gets 1.
// The caller must compare the entry to know whether the record is there.
long TableImpl::Position(const Tag& tag, long r) const {
  tag.Ready();
  const std::size_t kl = static_cast<std::size_t>(tag.keyLength_);
  // No key is stored for such a record, so it counts as standing behind the last entry.
  if (r < 1 || static_cast<std::size_t>(r) * kl > tag.keys_.size()) return static_cast<long>(tag.order_.size());
  const char* key = tag.keys_.data() + static_cast<std::size_t>(r - 1) * kl;
  auto it = std::lower_bound(tag.order_.begin(), tag.order_.end(), r, [&](std::uint32_t e, long rr) {
    int c = CompareKeys(tag, KeyOf(tag, tag.keys_, tag.keyLength_, e), key, kl);
    if (c != 0) return c < 0;
    return static_cast<long>(e) < rr;
  });
  return static_cast<long>(it - tag.order_.begin());
}

// Index of the first entry that does not sort before the key, or the size of the order if there is
// none. For the partial key "B" and the entries "AX", "BA", "BC" it is 1. In a descending tag
// CompareKeys turns the order round.
long TableImpl::LowerBound(const Tag& tag, const std::string& key, bool partial) const {
  tag.Ready();
  std::size_t n = partial ? std::min(key.size(), static_cast<std::size_t>(tag.keyLength_))
                          : static_cast<std::size_t>(tag.keyLength_);
  // The 0 is just a filler for the value argument; the lambda compares with the captured key.
  auto it = std::lower_bound(tag.order_.begin(), tag.order_.end(), 0, [&](std::uint32_t e, int) {
    return CompareKeys(tag, KeyOf(tag, tag.keys_, tag.keyLength_, e), key.data(), n) < 0;
  });
  return static_cast<long>(it - tag.order_.begin());
}

// Takes the record out of order_ and member_ but leaves its key in keys_. That key must still be
// the one the record was sorted by, or Position looks in the wrong place.
void TableImpl::TagRemove(Tag& tag, long r) {
  if (!tag.built_) return;  // built from the records when it is used
  std::size_t i = static_cast<std::size_t>(r - 1);
  if (r < 1 || i >= tag.member_.size() || !tag.member_[i]) return;
  long pos = Position(tag, r);
  if (pos < static_cast<long>(tag.order_.size()) &&
      tag.order_[static_cast<std::size_t>(pos)] == static_cast<std::uint32_t>(r))
    tag.order_.erase(tag.order_.begin() + pos);
  tag.member_[i] = 0;
}

// Expects that the record is not in order_, so a changed record goes through TagRemove first;
// otherwise it would be entered twice.
void TableImpl::TagInsert(Tag& tag, long r, const std::string& key, bool member) {
  if (!tag.built_) return;
  const std::size_t kl = static_cast<std::size_t>(tag.keyLength_);
  std::size_t i = static_cast<std::size_t>(r - 1);
  // An appended record lies behind the arrays, so both grow to hold it.
  if (tag.member_.size() <= i) {
    tag.member_.resize(i + 1, 0);
    tag.keys_.resize((i + 1) * kl, '\0');
  }
  // Stored for non-members too, and before the call of Position, which reads the key from here.
  std::memcpy(tag.keys_.data() + i * kl, key.data(), std::min(kl, key.size()));
  if (member && tag.def_.unique != 0 && UniqueClash(tag, r, key)) {
    member = false;
    // Makes FlushCurrent rebuild the tag at the next write, since that write may remove the record
    // that kept this one out.
    tag.excludedDuplicate_ = true;
  }
  tag.member_[i] = member ? 1 : 0;
  if (!member) return;
  long pos = Position(tag, r);
  tag.order_.insert(tag.order_.begin() + pos, static_cast<std::uint32_t>(r));
}

// Goes through the entries with the same key and looks for a record other than r. Record 4 saved
// with its key unchanged meets its own entry, passes over it and finds no clash.
bool TableImpl::UniqueClash(Tag& tag, long r, const std::string& key) const {
  tag.Ready();
  long pos = LowerBound(tag, key, false);
  const std::size_t kl = static_cast<std::size_t>(tag.keyLength_);
  for (std::size_t k = static_cast<std::size_t>(pos); k < tag.order_.size(); ++k) {
    std::uint32_t e = tag.order_[k];
    if (std::memcmp(KeyOf(tag, tag.keys_, tag.keyLength_, e), key.data(), kl) != 0) break;
    if (static_cast<long>(e) != r) return true;
  }
  return false;
}

// --- Table: tag operations --------------------------------------------------------------------

int Table::AddTag(const TagDef& def) {
  TableImpl& t = *impl_;
  if (!t.open) return kErrParameter;
  auto fail = [&](int code, const std::string& why) {
    return t.Fail(code, "Tag \"" + def.name + "\" der Tabelle \"" + t.path + "\": " + why);
  };
  if (plat::Trim(def.name).empty()) return fail(kErrTagName, "Name fehlt");
  for (auto& existing : t.tags)
    if (plat::EqualNoCase(existing->def_.name, def.name)) return fail(kErrTagName, "Name doppelt");
  std::unique_ptr<Tag> tag(new Tag());
  tag->def_ = def;
  std::string error;
  tag->key_ = Expression::Parse(def.expression, {this}, nullptr, &error);
  if (!tag->key_) return fail(kErrExpression, "Ausdruck \"" + def.expression + "\": " + error);
  if (!plat::Trim(def.filter).empty()) {
    tag->filter_ = Expression::Parse(def.filter, {this}, nullptr, &error);
    if (!tag->filter_) return fail(kErrExpression, "Filter \"" + def.filter + "\": " + error);
    // MakeKey evaluates the filter with EvalL, so another result type cannot be accepted.
    if (tag->filter_->Type() != 'L') return fail(kErrExpression, "Filter \"" + def.filter + "\" ist nicht logisch");
  }
  switch (tag->key_->Type()) {
    case 'C':
      tag->keyType_ = 'C';
      // Bounds the memory per record, since the tag keeps a key of this length for each one.
      tag->keyLength_ = std::clamp(tag->key_->Length(), 1, 1000);
      break;
    case 'L':
      tag->keyType_ = 'C';
      tag->keyLength_ = 1;
      break;
    default:
      tag->keyType_ = tag->key_->Type();
      tag->keyLength_ = 8;
      break;
  }
  // A pending change is written before the tag is added, so a new unique tag does not refuse a
  // change made before it existed.
  int rc = t.FlushCurrent();
  if (rc < 0) return rc;
  tag->owner_ = &t;  // built when it is first used
  t.tags.push_back(std::move(tag));
  return kSuccess;
}

int Table::CreateTags(const std::vector<TagDef>& defs) {
  TableImpl& t = *impl_;
  if (!t.open) return kErrParameter;
  // The selection points to one of the tags destroyed in the next line, so it goes first. Tag
  // pointers that callers still hold become invalid here.
  t.selected = nullptr;
  t.tags.clear();
  int result = kSuccess;
  for (const TagDef& d : defs) {
    int rc = AddTag(d);
    // The remaining definitions are still tried after a failure; the first error is the one
    // returned.
    if (rc < 0 && result == kSuccess) result = rc;
  }
  return result;
}

// The table keeps ownership. The pointer survives later AddTag calls, because the list holds
// pointers and growing it does not move the tags; CreateTags ends it.
Tag* Table::GetTag(std::string_view name) {
  TableImpl& t = *impl_;
  for (auto& tag : t.tags)
    if (plat::EqualNoCase(tag->def_.name, name)) return tag.get();
  if (t.ctx)
    t.ctx->Fail(kErrTagName, "Die Tabelle \"" + t.path + "\" hat keinen Tag \"" + std::string(name) + "\".",
                t.ctx->errTagName);
  return nullptr;
}

const std::vector<std::unique_ptr<Tag>>& Table::Tags() const { return impl_->tags; }

// Returns copies, so the list can be kept while CreateTags clears the tags.
std::vector<TagDef> Table::TagDefs() const {
  std::vector<TagDef> out;
  for (auto& tag : impl_->tags) out.push_back(tag->def_);
  return out;
}

// The current record stays where it is; the tag affects the next move. A null pointer goes back to
// record order.
void Table::SelectTag(Tag* tag) { impl_->selected = tag; }

int Table::SelectTag(std::string_view name) {
  if (plat::Trim(name).empty()) {
    impl_->selected = nullptr;
    return kSuccess;
  }
  Tag* tag = GetTag(name);
  // An unknown name leaves the former selection in force.
  if (!tag) return kErrTagName;
  impl_->selected = tag;
  return kSuccess;
}

Tag* Table::SelectedTag() const { return impl_->selected; }

// Writes the pending change and adopts foreign ones before the tags are emptied, so the build at
// their next use starts from current rows.
int Table::Reindex() {
  TableImpl& t = *impl_;
  if (!t.open) return kErrParameter;
  int rc = t.FlushCurrent();
  if (rc < 0) return rc;
  rc = t.CheckForeign();  // rebuilds the tags itself when the file changed
  if (rc < 0) return rc;
  t.BuildAllTags();
  return kSuccess;
}

}  // namespace plat::dbase
