// Moving through a table in record or tag order, and seeking keys.
#include <cmath>
#include <cstring>

#include "platform/dbase/table_impl.h"
#include "platform/text/text.h"

namespace plat::dbase {

namespace {

// Before every move: the pending change is written, changes of other programs are read.
int Prepare(TableImpl& t) {
  if (!t.open) return kErrParameter;
  // The pending change goes out first, because the landing that follows loads another row into the
  // record buffer. A negative code stops the move; other codes let it go on.
  int rc = t.FlushCurrent();
  if (rc < 0) return rc;
  return t.CheckForeign();
}

// Expects a record number from 1 to t.count. Both flags are cleared here, so a caller that reports
// the beginning of the table has to set bof after this call.
int Land(TableImpl& t, long r) {
  t.LoadCurrent(r);
  t.eof = t.bof = false;
  return kSuccess;
}

// Stands one behind the last record with a blank buffer. With 10 records recNo becomes 11, so a
// Skip(-1) from here reaches record 10.
int LandEof(TableImpl& t) {
  t.recNo = t.count + 1;
  t.BlankRecord();
  t.eof = true;
  t.bof = false;
  return kEof;
}

// A seek works without a selected tag: the first tag of the list then serves, and the selection
// itself stays unset.
Tag* SeekTag(TableImpl& t) {
  if (t.selected) return t.selected;
  return t.tags.empty() ? nullptr : t.tags.front().get();
}

// Keys are stored by record number, not in tag order. With 8-byte keys the key of record 3 starts
// at byte 16; r counts from 1.
const char* KeyAt(const Tag& tag, const std::vector<char>& keys, std::uint32_t r, int len) {
  (void)tag;
  return keys.data() + static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(len);
}

bool IsMember(const Tag& tag, const std::vector<std::uint8_t>& member, long r) {
  (void)tag;
  return r >= 1 && static_cast<std::size_t>(r) <= member.size() && member[static_cast<std::size_t>(r - 1)];
}

}  // namespace

// With a tag selected the first entry of its order is taken, otherwise record 1. An empty tag ends
// at the end of file even if the table has records, for example when a filter leaves them out.
int Table::Top() {
  TableImpl& t = *impl_;
  int rc = Prepare(t);
  if (rc < 0) return rc;
  if (Tag* tag = t.selected) {
    const auto& order = TagView::Order(*tag);
    return order.empty() ? LandEof(t) : Land(t, order.front());
  }
  return t.count == 0 ? LandEof(t) : Land(t, 1);
}

int Table::Bottom() {
  TableImpl& t = *impl_;
  int rc = Prepare(t);
  if (rc < 0) return rc;
  if (Tag* tag = t.selected) {
    const auto& order = TagView::Order(*tag);
    return order.empty() ? LandEof(t) : Land(t, order.back());
  }
  return t.count == 0 ? LandEof(t) : Land(t, t.count);
}

int Table::Skip(long n) {
  TableImpl& t = *impl_;
  int rc = Prepare(t);
  if (rc < 0) return rc;
  // Skip(0) stays in place but copies the row into the buffer again, so a change that Prepare
  // picked up from another program becomes visible.
  if (n == 0) {
    if (t.recNo >= 1 && t.recNo <= t.count && !t.changed) t.LoadCurrent(t.recNo);
    return t.eof ? kEof : kSuccess;
  }
  Tag* tag = t.selected;
  if (!tag) {
    // The end of file counts as position count + 1, and after GoBof the base is 0. So Skip(-1)
    // lands on the last record and Skip(1) on the first.
    long base = t.eof ? t.count + 1 : t.recNo;
    if (base > t.count + 1) base = t.count + 1;
    long target = base + n;
    // From record 3, Skip(-5) gives -2: the move stops on record 1 with bof set and returns kBof,
    // so a backward loop must test the code, not the record.
    if (target < 1) {
      if (t.count == 0) return LandEof(t);
      Land(t, 1);
      t.bof = true;
      return kBof;
    }
    if (target > t.count) return LandEof(t);
    return Land(t, target);
  }
  const auto& order = TagView::Order(*tag);
  long size = static_cast<long>(order.size());
  long pos;
  bool member = false;
  if (t.eof || t.recNo > t.count) {
    pos = size;
  } else if (t.recNo < 1) {
    pos = 0;
  } else {
    // For a record in the tag this is its own index in the order, otherwise the index where it
    // would stand. The next test tells the two cases apart.
    pos = t.Position(*tag, t.recNo);
    member = IsMember(*tag, TagView::Members(*tag), t.recNo) && pos < size &&
             order[static_cast<std::size_t>(pos)] == static_cast<std::uint32_t>(t.recNo);
  }
  // A record outside the tag sits between its neighbours: one step forward reaches the next one.
  long target = member ? pos + n : (n > 0 ? pos + n - 1 : pos + n);
  // A step before the first entry stops on that entry. With the order 5, 2, 9 and the current
  // record 5, Skip(-1) gives target -1 and stays on record 5 with bof set.
  if (target < 0) {
    if (size == 0) return LandEof(t);
    Land(t, order.front());
    t.bof = true;
    return kBof;
  }
  if (target >= size) return LandEof(t);
  return Land(t, order[static_cast<std::size_t>(target)]);
}

// A number outside the table returns kEntry and leaves the position as Prepare left it. A selected
// tag plays no part, so a record that is not in the tag can be reached too.
int Table::Go(long recNo) {
  TableImpl& t = *impl_;
  int rc = Prepare(t);
  if (rc < 0) return rc;
  if (recNo < 1 || recNo > t.count) return kEntry;
  return Land(t, recNo);
}

int Table::GoEof() {
  TableImpl& t = *impl_;
  int rc = Prepare(t);
  if (rc < 0) return rc;
  return LandEof(t);
}

// Record number 0 with a blank buffer is a place before the first record, unlike the kBof case of
// Skip, which stands on a real record.
int Table::GoBof() {
  TableImpl& t = *impl_;
  int rc = Prepare(t);
  if (rc < 0) return rc;
  t.recNo = 0;
  t.BlankRecord();
  t.eof = false;
  t.bof = true;
  return kBof;
}

bool Table::Eof() const { return impl_->eof; }
bool Table::Bof() const { return impl_->bof; }
long Table::RecNo() const { return impl_->recNo; }

long Table::RecCount() {
  TableImpl& t = *impl_;
  if (!t.open) return 0;
  t.CheckForeign();
  // A record begun by AppendBlank is counted before it has been written.
  return t.count + (t.pendingAppend ? 1 : 0);
}

// --- seek ------------------------------------------------------------------------------------------

namespace {

// Lands on the first entry that does not sort before the key. The result is kSuccess if the
// compared bytes agree, kAfter if the record is only the next one in order, and kEof behind the
// last entry. The callers run Prepare, since Land overwrites the buffer.
int SeekKey(TableImpl& t, Tag& tag, const std::string& key, bool partial) {
  long pos = t.LowerBound(tag, key, partial);
  const auto& order = TagView::Order(tag);
  if (pos >= static_cast<long>(order.size())) return LandEof(t);
  std::uint32_t r = order[static_cast<std::size_t>(pos)];
  Land(t, r);
  // With the key "AB" and a tag of length 10 two bytes are compared, so "ABC" counts as found.
  std::size_t n = partial ? std::min(key.size(), static_cast<std::size_t>(tag.KeyLength()))
                          : static_cast<std::size_t>(tag.KeyLength());
  return std::memcmp(KeyAt(tag, TagView::Keys(tag), r, tag.KeyLength()), key.data(), n) == 0 ? kSuccess : kAfter;
}

// The search key of a text for a tag: Windows-1252 text for character tags, the number (or the
// date "YYYYMMDD") for numeric and date tags.
std::string KeyFromText(const Tag& tag, std::string_view text, bool& partial) {
  std::string key;
  if (tag.KeyType() == 'C') {
    key = plat::Utf8ToCp1252(text);
    // SeekNextKey compares key.size() bytes, so a longer text would read into the key of the next
    // record.
    if (key.size() > static_cast<std::size_t>(tag.KeyLength())) key.resize(static_cast<std::size_t>(tag.KeyLength()));
    partial = true;
  } else {
    double v = tag.KeyType() == 'D' ? DateTextToJulian(plat::Trim(text)) : plat::AtoF(text);
    key.resize(8);
    EncodeNumberKey(v, key.data());
    partial = false;
  }
  return key;
}

// If the current record has the key, the next entry is taken, else the search starts anew. With
// keys A, A, B and the first A current, calls for A give the second A, then B with kAfter. A
// further call would find the first A again, so a loop has to stop at kAfter.
int SeekNextKey(TableImpl& t, Tag& tag, const std::string& key, bool partial) {
  const auto& order = TagView::Order(tag);
  std::size_t n = partial ? key.size() : static_cast<std::size_t>(tag.KeyLength());
  if (!t.eof && t.recNo >= 1 && t.recNo <= t.count && IsMember(tag, TagView::Members(tag), t.recNo) &&
      std::memcmp(KeyAt(tag, TagView::Keys(tag), static_cast<std::uint32_t>(t.recNo), tag.KeyLength()), key.data(),
                  n) == 0) {
    long next = t.Position(tag, t.recNo) + 1;
    if (next >= static_cast<long>(order.size())) return LandEof(t);
    std::uint32_t r = order[static_cast<std::size_t>(next)];
    Land(t, r);
    return std::memcmp(KeyAt(tag, TagView::Keys(tag), r, tag.KeyLength()), key.data(), n) == 0 ? kSuccess : kAfter;
  }
  return SeekKey(t, tag, key, partial);
}

}  // namespace

// Does not run Prepare: a pending change must be flushed before the call, because landing replaces
// the record buffer.
int SeekTagRaw(Table& table, Tag& tag, const std::string& key, bool partial) {
  TableImpl& t = table.impl();
  if (!t.open) return kErrParameter;
  return SeekKey(t, tag, key, partial);
}

int Table::Seek(std::string_view text) {
  TableImpl& t = *impl_;
  int rc = Prepare(t);
  if (rc < 0) return rc;
  Tag* tag = SeekTag(t);
  if (!tag) return kNoTag;
  bool partial = true;
  std::string key = KeyFromText(*tag, text, partial);
  return SeekKey(t, *tag, key, partial);
}

int Table::SeekNext(std::string_view text) {
  TableImpl& t = *impl_;
  int rc = Prepare(t);
  if (rc < 0) return rc;
  Tag* tag = SeekTag(t);
  if (!tag) return kNoTag;
  bool partial = true;
  std::string key = KeyFromText(*tag, text, partial);
  return SeekNextKey(t, *tag, key, partial);
}

int Table::SeekDouble(double value) {
  TableImpl& t = *impl_;
  int rc = Prepare(t);
  if (rc < 0) return rc;
  Tag* tag = SeekTag(t);
  if (!tag) return kNoTag;
  // A number cannot be compared with character keys; the other tags hold the 8 bytes that
  // EncodeNumberKey makes.
  if (tag->KeyType() == 'C') return kErrParameter;
  std::string key(8, '\0');
  EncodeNumberKey(value, key.data());
  return SeekKey(t, *tag, key, false);
}

int Table::SeekNextDouble(double value) {
  TableImpl& t = *impl_;
  int rc = Prepare(t);
  if (rc < 0) return rc;
  Tag* tag = SeekTag(t);
  if (!tag) return kNoTag;
  if (tag->KeyType() == 'C') return kErrParameter;
  std::string key(8, '\0');
  EncodeNumberKey(value, key.data());
  return SeekNextKey(t, *tag, key, false);
}

}  // namespace plat::dbase
