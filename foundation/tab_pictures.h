// The picture table (ZNTPICT): sketches of the input pages, stored as enhanced metafiles in a memo.
//
// A picture's bytes come from a file that anybody may have edited, so a picture is only handed
// out after its whole record structure has been checked: the header, every record's size within
// the data, and the closing record. The drawing code then walks records it can trust; a damaged
// picture is refused (the page shows no sketch) and reported once.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/table_base.h"

// A checked enhanced metafile (the Windows EMF format, little-endian).
class CEnhMetafile {
 public:
  struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  };
  struct Record {
    std::uint32_t type = 0;       // EMR_ record type
    std::string_view parameters;  // the bytes after type and size, inside Bytes()
  };

  static constexpr std::uint32_t kEmrHeader = 1;
  static constexpr std::uint32_t kEmrEof = 14;

  // The metafile in `bytes`, or nullptr with the reason in `why` when it is damaged.
  static std::unique_ptr<CEnhMetafile> FromBytes(std::string bytes, std::string* why = nullptr);
  // The records refer into the object's own bytes.
  CEnhMetafile(const CEnhMetafile&) = delete;
  CEnhMetafile& operator=(const CEnhMetafile&) = delete;

  const std::string& Bytes() const { return m_bytes; }
  Rect Bounds() const { return m_bounds; }                          // device units
  Rect Frame() const { return m_frame; }                            // [0.01 mm]
  std::string Description() const;                                  // UTF-8; empty when there is none
  const std::vector<Record>& Records() const { return m_records; }  // header and end included

 private:
  CEnhMetafile() = default;
  std::string m_bytes;
  Rect m_bounds, m_frame;
  std::uint32_t m_descOffset = 0, m_descChars = 0;
  std::vector<Record> m_records;
};

class CTabPict : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CTabPict(plat::dbase::Context& ctx, const std::string& path);

  // The picture of number `picId`; nullptr when no record has it or its metafile is damaged.
  std::unique_ptr<CEnhMetafile> GetPicture(long picId);

  CNumericCol m_PICID{*this, "PICID"};
  CMemoCol m_PICTURE{*this, "PICTURE"};  // the metafile's bytes
  CCharCol m_KBZ{*this, "KBZ"};          // short description
  CCharCol m_FNAME{*this, "FNAME"};      // file the picture came from

 private:
  std::set<long> m_gemeldet;  // damaged pictures already reported
};
