// The framework archive's byte layout, read with a bounds check before every access.
//
// A document comes from outside (mail, old installations, damaged disks), so every length and
// count read from it is compared with the bytes that are really left before anything is allocated
// or read; a wrong one ends the load with an ArchiveError that names file and position.
#include "platform/archive/archive.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/profile/files.h"
#include "platform/text/text.h"

namespace plat {
namespace {

std::string Describe(const std::string& file, std::uint64_t position, const std::string& what) {
  std::string s = what;
  if (!file.empty())
    s += " (" + file + ", Position " + std::to_string(position) + ")";
  else
    s += " (Position " + std::to_string(position) + ")";
  return s;
}

// Reversing bytes undoes itself, so the same function serves both directions: get uses it after
// reading and put before writing. On a little-endian host the value passes through unchanged.
template <class T>
T FromLittle(T v) {
  if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    std::reverse(b, b + sizeof(T));
    std::memcpy(&v, b, sizeof(T));
  }
  return v;
}

// UTF-16LE to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  const std::size_t n = bytes.size() / 2;
  // Both bytes go through unsigned char because plain char may be signed. Without that, a low byte
  // of 0xE4 would be sign-extended and turn U+00E4 into 0xFFE4.
  auto unit = [&](std::size_t i) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t u = unit(i);
    // The test i + 1 < n keeps a high surrogate in the last unit from reading past the end. For a
    // complete pair such as D83D DE00 the sum is 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
      const char16_t v = unit(i + 1);
      if (v >= 0xDC00 && v <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(v) - 0xDC00));
        // Steps over the low half; the loop's own increment then leaves the pair.
        ++i;
        continue;
      }
    }
    // Only the unpaired unit is replaced. The unit after it is decoded on its own in the next
    // pass, so no valid character is lost with it.
    AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? char32_t(0xFFFD) : char32_t(u));
  }
  return out;
}

}  // namespace

// The base class is initialised first, so Describe still sees the file name before it is moved
// into file_.
ArchiveError::ArchiveError(Kind kind, std::string file, std::uint64_t position, const std::string& what)
    : std::runtime_error(Describe(file, position, what)), kind_(kind), file_(std::move(file)), position_(position) {}

Archive::Archive(std::string fileName) : mode_(Mode::Store), fileName_(std::move(fileName)) {}

Archive::Archive(std::string bytes, std::string fileName)
    : mode_(Mode::Load), fileName_(std::move(fileName)), data_(std::move(bytes)) {}

Archive Archive::OpenForLoad(const std::string& path) {
  std::string bytes;
  if (!ReadFile(path, bytes))
    throw ArchiveError(ArchiveError::Kind::Io, path, 0, "Die Datei kann nicht gelesen werden");
  return Archive(std::move(bytes), path);
}

// The subtraction relies on pos_ never passing the end of data_; it is unsigned and would wrap to
// a huge value. Each read therefore checks first and advances afterwards. A storing archive
// reports 0.
std::uint64_t Archive::Remaining() const { return IsLoading() ? data_.size() - pos_ : 0; }

void Archive::Fail(ArchiveError::Kind kind, const std::string& what) const {
  throw ArchiveError(kind, fileName_, pos_, what);
}

// Using the archive in the wrong direction is a programming error and throws logic_error, while a
// short file throws ArchiveError. Callers that catch only ArchiveError will not see the former.
void Archive::need(std::size_t n) const {
  if (!IsLoading()) throw std::logic_error("reading from a storing archive");
  if (Remaining() < n) Fail(ArchiveError::Kind::EndOfFile, "Unerwartetes Dateiende");
}

template <class T>
void Archive::put(T v) {
  if (!IsStoring()) throw std::logic_error("writing to a loading archive");
  v = FromLittle(v);
  char b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));
  data_.append(b, sizeof(T));
  pos_ += sizeof(T);
}

template <class T>
T Archive::get() {
  // The check comes before the copy and before pos_ moves, so a failed read leaves the position at
  // the value's start.
  need(sizeof(T));
  T v;
  std::memcpy(&v, data_.data() + pos_, sizeof(T));
  pos_ += sizeof(T);
  return FromLittle(v);
}

Archive& Archive::operator<<(std::int8_t v) {
  put(v);
  return *this;
}
Archive& Archive::operator<<(std::uint8_t v) {
  put(v);
  return *this;
}
Archive& Archive::operator<<(std::int16_t v) {
  put(v);
  return *this;
}
Archive& Archive::operator<<(std::uint16_t v) {
  put(v);
  return *this;
}
Archive& Archive::operator<<(std::int32_t v) {
  put(v);
  return *this;
}
Archive& Archive::operator<<(std::uint32_t v) {
  put(v);
  return *this;
}
Archive& Archive::operator<<(std::int64_t v) {
  put(v);
  return *this;
}
Archive& Archive::operator<<(std::uint64_t v) {
  put(v);
  return *this;
}
Archive& Archive::operator<<(long long v) {
  put(static_cast<std::int64_t>(v));
  return *this;
}
Archive& Archive::operator<<(unsigned long long v) {
  put(static_cast<std::uint64_t>(v));
  return *this;
}
Archive& Archive::operator<<(float v) {
  put(v);
  return *this;
}
Archive& Archive::operator<<(double v) {
  put(v);
  return *this;
}

// The length prefix counts the converted Windows-1252 bytes, not the UTF-8 bytes passed in. Up to
// 254 it takes a single byte; each all-ones value announces the next wider field.
Archive& Archive::operator<<(const std::string& utf8) {
  const std::string bytes = Utf8ToCp1252(utf8);
  const std::uint64_t n = bytes.size();
  if (n < 0xFF) {
    put(static_cast<std::uint8_t>(n));
  } else if (n < 0xFFFE) {
    // A length of 300 is written as FF 2C 01.
    put(std::uint8_t{0xFF});
    put(static_cast<std::uint16_t>(n));
  } else if (n < 0xFFFFFFFFull) {
    // Lengths from 0xFFFE on need the 32-bit field, because the reader takes a 16-bit 0xFFFE for
    // the Unicode marker. 65534 becomes FF FF FF FE FF 00 00.
    put(std::uint8_t{0xFF});
    put(std::uint16_t{0xFFFF});
    put(static_cast<std::uint32_t>(n));
  } else {
    put(std::uint8_t{0xFF});
    put(std::uint16_t{0xFFFF});
    put(std::uint32_t{0xFFFFFFFF});
    put(n);
  }
  WriteBytes(bytes);
  return *this;
}

void Archive::WriteBytes(std::string_view bytes) {
  if (!IsStoring()) throw std::logic_error("writing to a loading archive");
  data_.append(bytes);
  pos_ += bytes.size();
}

// Unlike a string length, a count starts with 16 bits and has no reserved marker, so 65534 still
// fits in two bytes. The two prefixes cannot be exchanged; ReadCount is the counterpart.
void Archive::WriteCount(std::uint64_t n) {
  if (n < 0xFFFF) {
    put(static_cast<std::uint16_t>(n));
  } else if (n < 0xFFFFFFFFull) {
    put(std::uint16_t{0xFFFF});
    put(static_cast<std::uint32_t>(n));
  } else {
    put(std::uint16_t{0xFFFF});
    put(std::uint32_t{0xFFFFFFFF});
    put(n);
  }
}

// In these numeric operators get throws before the assignment, so a failed read leaves v as it
// was.
Archive& Archive::operator>>(std::int8_t& v) {
  v = get<std::int8_t>();
  return *this;
}
Archive& Archive::operator>>(std::uint8_t& v) {
  v = get<std::uint8_t>();
  return *this;
}
Archive& Archive::operator>>(std::int16_t& v) {
  v = get<std::int16_t>();
  return *this;
}
Archive& Archive::operator>>(std::uint16_t& v) {
  v = get<std::uint16_t>();
  return *this;
}
Archive& Archive::operator>>(std::int32_t& v) {
  v = get<std::int32_t>();
  return *this;
}
Archive& Archive::operator>>(std::uint32_t& v) {
  v = get<std::uint32_t>();
  return *this;
}
Archive& Archive::operator>>(std::int64_t& v) {
  v = get<std::int64_t>();
  return *this;
}
Archive& Archive::operator>>(std::uint64_t& v) {
  v = get<std::uint64_t>();
  return *this;
}
Archive& Archive::operator>>(long long& v) {
  v = get<std::int64_t>();
  return *this;
}
Archive& Archive::operator>>(unsigned long long& v) {
  v = get<std::uint64_t>();
  return *this;
}
Archive& Archive::operator>>(float& v) {
  v = get<float>();
  return *this;
}
Archive& Archive::operator>>(double& v) {
  v = get<double>();
  return *this;
}

// Reads the prefix written by operator<< and also accepts UTF-16 strings, which operator<< does
// not produce. The target is assigned only after the length has been checked.
Archive& Archive::operator>>(std::string& utf8) {
  const std::uint64_t start = pos_;
  bool wide = false;
  std::uint64_t n = get<std::uint8_t>();
  if (n == 0xFF) {
    std::uint16_t w = get<std::uint16_t>();
    // FF FE FF 05 announces five UTF-16 units, that is ten bytes of text. After the marker w is
    // read again only if the new length byte is 0xFF.
    if (w == 0xFFFE) {  // Unicode marker; the length follows in the same scheme
      wide = true;
      n = get<std::uint8_t>();
      if (n == 0xFF) w = get<std::uint16_t>();
    }
    // Both paths meet here: if n is still 0xFF, w holds the 16-bit length, or 0xFFFF when a wider
    // one follows.
    if (n == 0xFF) {
      n = w;
      if (w == 0xFFFF) {
        n = get<std::uint32_t>();
        if (n == 0xFFFFFFFFull) n = get<std::uint64_t>();
      }
    }
  }
  // A wide length counts units and is compared with half the rest before doubling, since n * 2
  // could wrap: 2^63 would become 0 and pass. Remaining() + 1 simply forces the failure below.
  // With 9 bytes left, 5 units exceed 4 and are refused.
  const std::uint64_t bytes = wide ? (n > Remaining() / 2 ? Remaining() + 1 : n * 2) : n;
  if (bytes > Remaining()) {
    // Back to the prefix, so that the error names where the string begins.
    pos_ = start;
    Fail(ArchiveError::Kind::EndOfFile, "Zeichenkette reicht über das Dateiende hinaus");
  }
  const std::string_view raw(data_.data() + pos_, static_cast<std::size_t>(bytes));
  utf8 = wide ? Utf16ToUtf8(raw) : Cp1252ToUtf8(raw);
  pos_ += bytes;
  return *this;
}

std::string Archive::ReadBytes(std::size_t n) {
  need(n);
  std::string s(data_, static_cast<std::size_t>(pos_), n);
  pos_ += n;
  return s;
}

// Each element needs at least minBytesPerElement bytes, which limits a believable count: with 100
// bytes left and a minimum of 4, 25 passes and 26 fails. Dividing avoids the overflow a
// multiplication could cause. A minimum of 0 turns the check off, and the caller must then limit n
// itself.
std::uint64_t Archive::ReadCount(std::size_t minBytesPerElement) {
  const std::uint64_t start = pos_;
  std::uint64_t n = get<std::uint16_t>();
  if (n == 0xFFFF) {
    n = get<std::uint32_t>();
    if (n == 0xFFFFFFFFull) n = get<std::uint64_t>();
  }
  if (minBytesPerElement > 0 && n > Remaining() / minBytesPerElement) {
    pos_ = start;
    Fail(ArchiveError::Kind::BadData, "Ungültige Anzahl " + std::to_string(n));
  }
  return n;
}

// For counts the caller already holds as a signed number. The negative case is tested first, as
// the cast to unsigned would make it huge; maximum itself is still allowed. The position is not
// rewound, so an error names the current one.
void Archive::CheckCount(std::int64_t n, std::int64_t maximum, std::size_t minBytesPerElement,
                         const std::string& what) const {
  const bool passt = n >= 0 && n <= maximum &&
                     (minBytesPerElement == 0 || static_cast<std::uint64_t>(n) <= Remaining() / minBytesPerElement);
  if (!passt) Fail(ArchiveError::Kind::BadData, "Ungültige Anzahl " + std::to_string(n) + " (" + what + ")");
}

// Until this call the stored data exists only in memory. Errors name the path given here, which
// may differ from fileName_.
void Archive::SaveToFile(const std::string& path) const {
  std::string error;
  if (!WriteFileAtomic(path, data_, &error))
    throw ArchiveError(ArchiveError::Kind::Io, path, 0, "Die Datei kann nicht geschrieben werden: " + error);
}

}  // namespace plat
