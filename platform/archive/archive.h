// Binary archive with a fixed byte layout, so that documents and module records written by
// earlier versions of the program and by its partner programs open here and ours open there.
//
// Layout: little-endian integers and IEEE doubles; a string is a length prefix (one byte; or 0xFF
// and a 2-byte length; or 0xFF, 0xFFFF and a 4-byte length) followed by the Windows-1252 bytes,
// without terminator. On reading, a prefix 0xFF 0xFFFE announces a UTF-16 string (written by a
// Unicode build of the framework): its length follows in the same scheme and counts characters.
//
// Every failure throws ArchiveError with its kind, the file name and the byte position; nothing is
// ever allocated from a count that the remaining bytes cannot hold.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace plat {

class ArchiveError : public std::runtime_error {
 public:
  enum class Kind {
    EndOfFile,      // read past the end of the data
    BadData,        // a count, length or value that cannot be right
    FutureVersion,  // written by a newer program version
    Cancelled,      // the user cancelled a load or save
    Io              // the file could not be opened, read or written
  };
  ArchiveError(Kind kind, std::string file, std::uint64_t position, const std::string& what);
  Kind kind() const { return kind_; }
  const std::string& file() const { return file_; }
  std::uint64_t position() const { return position_; }

 private:
  Kind kind_;
  std::string file_;
  std::uint64_t position_;
};

// An archive is either loading (reading bytes given to it) or storing (collecting bytes that the
// owner then writes). Files are read whole and written through a temporary sibling (SaveToFile).
// Rides along a serialization and is told of each object of the kinds that report themselves
// while they read or write (a check over every part of a document, for instance). Nothing of it
// reaches the data.
class ArchiveVisitor {
 public:
  virtual void Visit(const void* object, const std::type_info& type) = 0;

 protected:
  ArchiveVisitor() = default;
  ArchiveVisitor(const ArchiveVisitor&) = default;
  ArchiveVisitor& operator=(const ArchiveVisitor&) = default;
  ~ArchiveVisitor() = default;
};

class Archive {
 public:
  enum class Mode { Load, Store };

  // Storing archive; `fileName` only names the target in errors and for checks of its extension.
  explicit Archive(std::string fileName = {});
  // Loading archive over the given bytes.
  Archive(std::string bytes, std::string fileName);
  static Archive OpenForLoad(const std::string& path);  // throws ArchiveError(Io) when unreadable

  bool IsLoading() const { return mode_ == Mode::Load; }
  bool IsStoring() const { return mode_ == Mode::Store; }
  const std::string& GetFileName() const { return fileName_; }
  std::uint64_t Position() const { return pos_; }
  std::uint64_t Remaining() const;  // bytes left to read
  bool AtEnd() const { return Remaining() == 0; }

  // Storing
  Archive& operator<<(std::int8_t v);
  Archive& operator<<(std::uint8_t v);
  Archive& operator<<(std::int16_t v);
  Archive& operator<<(std::uint16_t v);
  Archive& operator<<(std::int32_t v);
  Archive& operator<<(std::uint32_t v);
  Archive& operator<<(std::int64_t v);
  Archive& operator<<(std::uint64_t v);
  Archive& operator<<(long long v);           // 8 bytes, like std::int64_t
  Archive& operator<<(unsigned long long v);  // 8 bytes, like std::uint64_t
  Archive& operator<<(float v);
  Archive& operator<<(double v);
  Archive& operator<<(const std::string& utf8);  // framework string, converted to Windows-1252
  void WriteBytes(std::string_view bytes);
  void WriteCount(std::uint64_t n);  // the framework's element count (16-bit, 0xFFFF + 32-bit)

  // Loading
  Archive& operator>>(std::int8_t& v);
  Archive& operator>>(std::uint8_t& v);
  Archive& operator>>(std::int16_t& v);
  Archive& operator>>(std::uint16_t& v);
  Archive& operator>>(std::int32_t& v);
  Archive& operator>>(std::uint32_t& v);
  Archive& operator>>(std::int64_t& v);
  Archive& operator>>(std::uint64_t& v);
  Archive& operator>>(long long& v);
  Archive& operator>>(unsigned long long& v);
  Archive& operator>>(float& v);
  Archive& operator>>(double& v);
  Archive& operator>>(std::string& utf8);
  std::string ReadBytes(std::size_t n);
  // Reads an element count and checks that `minBytesPerElement` times it fits in what is left
  // (ArchiveError BadData otherwise); 0 skips the check, for elements that may take no bytes.
  std::uint64_t ReadCount(std::size_t minBytesPerElement = 1);
  // Checks a count read by other means (a field of a record) before anything is built from it:
  // it must lie in [0, maximum] and `minBytesPerElement` times it must fit in what is left.
  // ArchiveError BadData naming `what` otherwise, at the current position.
  void CheckCount(std::int64_t n, std::int64_t maximum, std::size_t minBytesPerElement, const std::string& what) const;

  // The stored bytes (storing archive).
  const std::string& Bytes() const { return data_; }
  // Writes the stored bytes to `path` through a temporary sibling; throws ArchiveError(Io).
  void SaveToFile(const std::string& path) const;

  [[noreturn]] void Fail(ArchiveError::Kind kind, const std::string& what) const;

  // Version of the content's own format, for records that read items only from some version on.
  // The reader of the content's header sets it; 0 while nobody has (the records then assume the
  // newest layout). It travels with the archive, so two contents read at once keep theirs apart.
  void SetContentVersion(int version) { contentVersion_ = version; }
  int ContentVersion() const { return contentVersion_; }

  // The visitor told of the objects that report themselves (not owned; null: none).
  void SetVisitor(ArchiveVisitor* visitor) { visitor_ = visitor; }
  ArchiveVisitor* Visitor() const { return visitor_; }

 private:
  void need(std::size_t n) const;
  template <class T>
  void put(T v);
  template <class T>
  T get();

  Mode mode_;
  std::string fileName_;
  std::string data_;
  std::uint64_t pos_ = 0;
  int contentVersion_ = 0;
  ArchiveVisitor* visitor_ = nullptr;
};

}  // namespace plat
