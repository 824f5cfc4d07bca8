/*
 * Turns the picture memo of a ZNTPICT record into a metafile object, or into nullptr and a reason.
 * GetPicture seeks the number and passes the memo bytes to FromBytes, which first moves them into
 * the new object and then walks them from header to end record. The walk fills the record list
 * with views into those bytes, so the object has to own them for as long as the list is used. A
 * refusal travels back through `why` into the error message.
 */
#include "foundation/tab_pictures.h"

#include "platform/text/text.h"

namespace db = plat::dbase;

namespace {

constexpr std::uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr std::size_t kHeaderSize = 88;           // the header record without its extensions
constexpr std::uint32_t kLastRecordType = 122;    // highest record type of the format

// Puts four bytes together lowest first: 20 45 4D 46 gives 0x464D4520. The casts to unsigned char
// keep bytes from 0x80 up from being sign-extended. There is no range check here, so the caller
// must know that at + 4 lies within the data.
std::uint32_t U32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::int32_t I32(const std::string& b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

CEnhMetafile::Rect RectAt(const std::string& b, std::size_t at) {
  return {I32(b, at), I32(b, at + 4), I32(b, at + 8), I32(b, at + 12)};
}

// Returns false so that a check can store its reason and leave in one statement.
bool Refuse(std::string* why, const std::string& reason) {
  if (why) *why = reason;
  return false;
}

}  // namespace

std::unique_ptr<CEnhMetafile> CEnhMetafile::FromBytes(std::string bytes, std::string* why) {
  std::unique_ptr<CEnhMetafile> mf(new CEnhMetafile);
  mf->m_bytes = std::move(bytes);
  const std::string& b = mf->m_bytes;

  // All sizes are checked in 64 bits, so no header value can wrap around a bound.
  auto check = [&]() -> bool {
    // Must come first: the fixed header fields below are read up to byte 67 without a further
    // length check.
    if (b.size() < kHeaderSize) return Refuse(why, "kürzer als ein Metafile-Kopf");
    if (U32(b, 0) != kEmrHeader) return Refuse(why, "beginnt nicht mit einem Metafile-Kopf");
    const std::uint64_t headerSize = U32(b, 4);
    if (U32(b, 40) != kSignature) return Refuse(why, "keine EMF-Kennung");
    const std::uint64_t total = U32(b, 48);
    // More bytes than the header states are accepted; the surplus is cut off at the end.
    if (total > b.size()) return Refuse(why, "kürzer als im Kopf angegeben");
    if (headerSize < kHeaderSize || headerSize % 4 != 0 || headerSize > total)
      return Refuse(why, "ungültige Länge des Kopfes");
    // The description counts 2-byte characters. With a header of 108 bytes and offset 88, 10
    // characters end at 108 and pass, 11 end at 110 and are refused.
    const std::uint64_t descChars = U32(b, 60), descOffset = U32(b, 64);
    if (descChars > 0 && (descOffset < kHeaderSize || descOffset + 2 * descChars > headerSize))
      return Refuse(why, "Beschreibung außerhalb des Kopfes");
    const std::uint64_t recordCount = U32(b, 52);

    std::uint64_t at = 0;
    bool end = false;
    // Each accepted record advances by at least 8 bytes, so the walk ends. It must land exactly on
    // `total`, since no record may reach beyond it.
    while (at < total) {
      if (end) return Refuse(why, "Daten nach dem Ende-Satz");
      if (total - at < 8) return Refuse(why, "abgeschnittener Satz");
      const std::uint32_t type = U32(b, static_cast<std::size_t>(at));
      const std::uint64_t size = U32(b, static_cast<std::size_t>(at) + 4);
      if (size < 8 || size % 4 != 0 || size > total - at) return Refuse(why, "ungültige Satzlänge");
      // The last condition demands the header type at offset 0 and forbids it anywhere later.
      if (type == 0 || type > kLastRecordType || (type == kEmrHeader) != (at == 0))
        return Refuse(why, plat::Format("ungültiger Satztyp %u", type));
      if (type == kEmrEof) {
        // the palette entries of the end record lie inside it
        if (size < 20) return Refuse(why, "Ende-Satz zu kurz");
        const std::uint64_t entries = U32(b, static_cast<std::size_t>(at) + 8);
        const std::uint64_t offset = U32(b, static_cast<std::size_t>(at) + 12);
        // The offset counts from the start of the record, and its last 4 bytes are kept free of
        // palette data. In a record of 28 bytes, 2 entries at offset 16 end at 24 and fit; a third
        // would not.
        if (entries > 0 && (offset < 16 || offset + 4 * entries > size - 4))
          return Refuse(why, "Palette außerhalb des Ende-Satzes");
        end = true;
      }
      mf->m_records.push_back(
          {type, std::string_view(b).substr(static_cast<std::size_t>(at) + 8, static_cast<std::size_t>(size) - 8)});
      at += size;
    }
    if (!end) return Refuse(why, "kein Ende-Satz");
    if (mf->m_records.size() != recordCount) return Refuse(why, "Anzahl der Sätze stimmt nicht");
    mf->m_descChars = static_cast<std::uint32_t>(descChars);
    mf->m_descOffset = static_cast<std::uint32_t>(descOffset);
    return true;
  };
  if (!check()) return nullptr;
  mf->m_bounds = RectAt(b, 8);
  mf->m_frame = RectAt(b, 24);
  mf->m_bytes.resize(U32(b, 48));  // what follows the metafile is no part of it
  return mf;
}

std::string CEnhMetafile::Description() const {
  // UTF-16LE, the parts separated by NUL characters: they are joined with " - ".
  std::string out;
  for (std::uint32_t i = 0; i < m_descChars; ++i) {
    const std::size_t at = m_descOffset + 2 * static_cast<std::size_t>(i);
    const unsigned c = static_cast<unsigned char>(m_bytes[at]) | static_cast<unsigned char>(m_bytes[at + 1]) << 8;
    if (c == 0) {
      // A separator is written only between two parts: "A", NUL, "B", NUL, NUL becomes "A - B".
      // The test of i + 1 must precede the read of the next character.
      if (!out.empty() && i + 1 < m_descChars && m_bytes[at + 2] != 0) out += " - ";
      continue;
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
      out += '?';  // surrogates: the descriptions hold no characters beyond the first plane
    } else {
      plat::AppendUtf8(out, c);
    }
  }
  return out;
}

const CTabLayout& CTabPict::Layout() {
  static const CTabLayout layout{
      "ZNTPICT",
      {{"PICID", 'N', 4, 0}, {"PICTURE", 'M', 10, 0}, {"KBZ", 'C', 30, 0}, {"FNAME", 'C', 30, 0}},
      {{"PICID", "PICID"}},
      "PICID",
      false,
      false};
  return layout;
}

CTabPict::CTabPict(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

std::unique_ptr<CEnhMetafile> CTabPict::GetPicture(long picId) {
  if (SeekDouble(static_cast<double>(picId)) != db::kSuccess) return nullptr;
  std::string why;
  std::unique_ptr<CEnhMetafile> mf = CEnhMetafile::FromBytes(m_PICTURE.MemoBytes(), &why);
  // insert() yields true only for a number not yet in the set, so a page drawn repeatedly reports
  // its picture once per table object. Intact pictures never enter the set.
  if (!mf && m_gemeldet.insert(picId).second) {
    db::Context& ctx = GetContext();
    ctx.Fail(db::kErrData, plat::Format("Bild %ld der Tabelle ZNTPICT ist beschädigt: %s", picId, why.c_str()),
             ctx.errOther);
  }
  return mf;
}
