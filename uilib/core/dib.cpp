/*
 * Reads, checks, writes and decodes .bmp pictures. File, memory and archive input all pass through
 * Lies, which differs only in the reader it is given and fills the members after the last check
 * has passed, so a failed read leaves the object empty. Header fields are not unpacked into
 * members: the accessors, WriteBytes and ToImage decode them from m_Kopf by byte offset and rely
 * on the limits Lies enforced. Draw goes through ToImage, which turns the stored rows into RGBA on
 * each call.
 */
#include "uilib/core/dib.h"

#include <cstring>
#include <fstream>

#include "foundation/ui_hooks.h"
#include "platform/archive/archive.h"
#include "platform/profile/files.h"

namespace {

constexpr std::size_t kDateiKopf = 14;  // BITMAPFILEHEADER
constexpr std::size_t kInfoKopf = 40;   // BITMAPINFOHEADER
constexpr std::uint32_t kMaxFarben = 256;
constexpr std::uint32_t kMaxKopf = 4096;  // the largest header versions are 124 bytes

// Little-endian. The step through uint8_t keeps bytes from 0x80 up from being sign-extended into
// the higher bits. Nothing checks the range here, so the caller must make sure that at + 3 lies
// inside b.
std::uint32_t U32(std::string_view b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t U16(std::string_view b, std::size_t at) {
  return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}
void Put32(std::string& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& b, std::uint16_t v) {
  b += char(v & 0xFF);
  b += char(v >> 8);
}

bool BitzahlGueltig(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

}  // namespace

std::uint32_t CDib::Farbanzahl(std::uint32_t clrUsed, int bitCount) {
  if (clrUsed != 0) return clrUsed;
  switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

// Rows are padded to whole 32-bit words: 10 pixels at 24 bits are 240 bits, (240 + 31) / 32 = 8
// words, so 32 bytes a row. The height is widened before it is negated and the product is 64 bits
// wide, so extreme header values do not wrap before the caller compares them with its limit.
std::uint64_t CDib::Bildgroesse(std::uint32_t sizeImage, int bitCount, std::int32_t breite, std::int32_t hoehe) {
  if (sizeImage != 0) return sizeImage;
  const std::uint64_t w = breite < 0 ? 0 : std::uint64_t(breite);
  const std::uint64_t h = hoehe < 0 ? std::uint64_t(-std::int64_t(hoehe)) : std::uint64_t(hoehe);
  const std::uint64_t bits = bitCount < 0 ? 0 : std::uint64_t(bitCount);
  return 4 * ((bits * w + 31) / 32) * h;
}

void CDib::Free() {
  m_Kopf.clear();
  m_Bits.clear();
  m_nFarben = 0;
  m_nBildgroesse = 0;
}

int CDib::Breite() const { return Empty() ? 0 : std::int32_t(U32(m_Kopf, 4)); }
// The negation cannot overflow because Lies refuses a height of INT32_MIN.
int CDib::Hoehe() const {
  if (Empty()) return 0;
  const std::int32_t h = std::int32_t(U32(m_Kopf, 8));
  return h < 0 ? -h : h;
}
int CDib::BitCount() const { return Empty() ? 0 : U16(m_Kopf, 14); }

bool CDib::Scheitern(const char* meldung) {
  m_strFehler = meldung;
  QMessageBox(meldung);
  return false;
}

// Consumes the source strictly forward: file header, then everything up to the pixel offset, then
// the pixel rows. A reader therefore needs no seeking, and an archive is left just behind the
// picture.
template <class Leser>
bool CDib::Lies(Leser&& lies, std::uint64_t verfuegbar) {
  Free();
  m_strFehler.clear();
  std::string dateiKopf;
  if (verfuegbar < kDateiKopf || !lies(kDateiKopf, dateiKopf)) return Scheitern(kLesefehlerKopf);
  if (dateiKopf[0] != 'B' || dateiKopf[1] != 'M') return Scheitern(kUngueltig);
  const std::uint32_t offBits = U32(dateiKopf, 10);
  // Header and colour table lie between the file header and the pixel rows, inside the file.
  if (offBits < kDateiKopf + kInfoKopf || offBits > verfuegbar || offBits - kDateiKopf > kMaxKopf + 4 * kMaxFarben)
    return Scheitern(kUngueltig);
  std::string kopf;
  if (!lies(offBits - kDateiKopf, kopf)) return Scheitern(kLesefehler);
  // The offset check above guarantees at least 40 bytes in kopf, which covers each fixed offset
  // read below.
  const std::uint32_t biSize = U32(kopf, 0);
  const std::int32_t breite = std::int32_t(U32(kopf, 4)), hoehe = std::int32_t(U32(kopf, 8));
  const int bitCount = U16(kopf, 14);
  const std::uint32_t sizeImage = U32(kopf, 20), clrUsed = U32(kopf, 32);
  // A negative height is legal and means rows stored top-down; a width must be positive.
  if (biSize < kInfoKopf || biSize > kopf.size() || breite <= 0 || hoehe == 0 || hoehe == INT32_MIN ||
      !BitzahlGueltig(bitCount))
    return Scheitern(kUngueltig);
  const std::uint32_t farben = Farbanzahl(clrUsed, bitCount);
  // An 8-bit picture with clrUsed 0 needs 40 + 4 * 256 = 1064 bytes here. The 4ull makes the sum
  // 64 bits wide, so a huge biSize or colour count cannot wrap past the test.
  if (farben > kMaxFarben || biSize + 4ull * farben > kopf.size()) return Scheitern(kUngueltig);
  const std::uint64_t groesse = Bildgroesse(sizeImage, bitCount, breite, hoehe);
  if (groesse > kMaxBildBytes) return Scheitern(kUngueltig);
  if (offBits + groesse > verfuegbar) return Scheitern(kLesefehler);
  std::string bits;
  if (!lies(std::size_t(groesse), bits)) return Scheitern(kLesefehler);
  // Bytes between the colour table and the pixel rows are dropped, which is why WriteBytes
  // computes a new pixel offset instead of keeping the old one.
  m_Kopf = kopf.substr(0, biSize + 4 * std::size_t(farben));
  m_Bits = std::move(bits);
  m_nFarben = farben;
  m_nBildgroesse = std::uint32_t(groesse);
  return true;
}

bool CDib::ReadBytes(std::string_view bytes) {
  std::size_t pos = 0;
  return Lies(
      [&](std::size_t n, std::string& out) {
        // pos never exceeds the size, so the subtraction cannot wrap, whereas pos + n could.
        if (n > bytes.size() - pos) return false;
        out.assign(bytes.substr(pos, n));
        pos += n;
        return true;
      },
      bytes.size());
}

bool CDib::Read(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::uint64_t laenge = 0;
  if (f) {
    f.seekg(0, std::ios::end);
    const std::streamoff e = f.tellg();
    laenge = e > 0 ? std::uint64_t(e) : 0;
    f.seekg(0, std::ios::beg);
  }
  // Catches a file that did not open as well as a failed seek. Lies has not run at this point, so
  // the old picture must be cleared here.
  if (!f) {
    Free();
    return Scheitern(kLesefehler);
  }
  return Lies(
      [&](std::size_t n, std::string& out) {
        out.assign(n, '\0');
        f.read(out.data(), std::streamsize(n));
        return std::size_t(f.gcount()) == n;
      },
      laenge);
}

bool CDib::Attach(std::string_view packed) {
  // A packed bitmap is a file without its file header; the pixel rows follow the colour table.
  Free();
  if (packed.size() < kInfoKopf) return false;
  const std::uint32_t biSize = U32(packed, 0);
  const std::uint32_t farben = Farbanzahl(U32(packed, 32), U16(packed, 14));
  if (biSize < kInfoKopf || biSize > kMaxKopf || farben > kMaxFarben) return false;
  // For a 40-byte header with 256 colours this is 14 + 40 + 1024 = 1078, the offset that the file
  // header built below announces to Lies.
  const std::uint64_t offBits = kDateiKopf + biSize + 4ull * farben;
  std::string datei = "BM";
  Put32(datei, std::uint32_t(kDateiKopf + packed.size()));
  Put32(datei, 0);
  Put32(datei, std::uint32_t(offBits));
  datei.append(packed);
  // The replacement handler answers IDOK at once, so a bad resource is reported by the return
  // value alone; the previous handler goes back in straight after the read.
  const auto alt = SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDOK; });
  const bool ok = ReadBytes(datei);
  SetMessageBoxHandler(alt);
  return ok;
}

std::string CDib::WriteBytes() const {
  if (Empty()) return {};
  std::string out;
  const std::uint32_t off = std::uint32_t(kDateiKopf + kInfoKopf + 4 * m_nFarben);
  out += "BM";
  Put32(out, off + m_nBildgroesse);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, off);
  // The 40-byte info header (a longer header version is written as the basic one) and the table.
  std::string info = m_Kopf.substr(0, kInfoKopf);
  // biSize must say 40 to match the shortened header; otherwise a reader would look for the colour
  // table too far behind it.
  info[0] = char(kInfoKopf);
  info[1] = info[2] = info[3] = 0;
  out += info;
  // The table is fetched from behind the header as it was read, whose length may be more than the
  // 40 bytes written.
  const std::size_t biSize = U32(m_Kopf, 0);
  out.append(m_Kopf, biSize, 4 * std::size_t(m_nFarben));
  out += m_Bits;
  return out;
}

bool CDib::Write(const std::string& path) const {
  if (Empty() || !plat::WriteFileAtomic(path, WriteBytes())) {
    QMessageBox(kSchreibfehler);
    return false;
  }
  return true;
}

void CDib::Serialize(plat::Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteBytes(WriteBytes());
    return;
  }
  // Lies takes its lengths from the bitmap's own headers, so Remaining() is only an upper bound
  // and other data may follow the picture. A failure is passed on to the archive with the message
  // text.
  const bool ok = Lies(
      [&](std::size_t n, std::string& out) {
        if (n > ar.Remaining()) return false;
        out = ar.ReadBytes(n);
        return true;
      },
      ar.Remaining());
  if (!ok) ar.Fail(plat::ArchiveError::Kind::BadData, "bitmap: " + m_strFehler);
}

plat::report::Image CDib::ToImage() const {
  plat::report::Image img;
  if (Empty()) return img;
  const std::uint32_t kompression = U32(m_Kopf, 16);
  const int bits = BitCount();
  const bool felder = kompression == 3 && (bits == 16 || bits == 32);
  if (kompression != 0 && !felder) return img;  // run-length coded pictures are not drawn
  const std::int32_t rohHoehe = std::int32_t(U32(m_Kopf, 8));
  const int w = Breite(), h = Hoehe();
  const std::size_t zeile = 4 * ((std::size_t(bits) * std::size_t(w) + 31) / 32);
  // biSizeImage comes from the file and may be smaller than the rows need; without this test the
  // row pointers below could run past m_Bits.
  if (zeile * std::size_t(h) > m_Bits.size()) return img;
  const std::size_t biSize = U32(m_Kopf, 0);
  const std::string_view tabelle(m_Kopf.data() + biSize, 4 * std::size_t(m_nFarben));
  // Channel masks of a bit-field picture: inside a longer header, else behind the basic one.
  std::uint32_t masken[3] = {bits == 16 ? 0x7C00u : 0xFF0000u, bits == 16 ? 0x03E0u : 0x00FF00u,
                             bits == 16 ? 0x001Fu : 0x0000FFu};
  if (felder) {
    // Three masks of 4 bytes behind the first 40 bytes end at byte 52.
    if (biSize >= 52) {
      for (int i = 0; i < 3; ++i) masken[i] = U32(m_Kopf, 40 + 4 * i);
    } else if (m_nFarben >= 3) {
      for (int i = 0; i < 3; ++i) masken[i] = U32(tabelle, 4 * i);
    }
  }
  // Scales a channel to 0..255. Mask 0x7C00 gives shift 10 and max 31, so 31 becomes 255 and 16
  // becomes 131. A mask of 0 has to leave early, as the shift loop would never end.
  auto kanal = [](std::uint32_t v, std::uint32_t maske) -> std::uint8_t {
    if (maske == 0) return 0;
    int shift = 0;
    while (((maske >> shift) & 1u) == 0) ++shift;
    const std::uint32_t max = maske >> shift;
    return std::uint8_t(((v & maske) >> shift) * 255u / max);
  };
  img.width = w;
  img.height = h;
  // Filling with 255 also sets alpha to opaque; the loops below write only the three colour bytes.
  img.rgba.assign(std::size_t(w) * h * 4, 255);
  for (int y = 0; y < h; ++y) {
    // Rows are stored bottom-up unless the height is negative.
    const std::size_t quelle = std::size_t(rohHoehe > 0 ? h - 1 - y : y) * zeile;
    const auto* r = reinterpret_cast<const std::uint8_t*>(m_Bits.data() + quelle);
    for (int x = 0; x < w; ++x) {
      std::uint8_t* px = &img.rgba[(std::size_t(y) * w + x) * 4];
      if (bits <= 8) {
        const int proByte = 8 / bits;
        const std::uint8_t byte = r[x / proByte];
        // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 gives shift 4 and x = 1
        // gives shift 0.
        const int shift = 8 - bits * (x % proByte + 1);
        const std::uint32_t index = (byte >> shift) & ((1u << bits) - 1);
        // The table may hold fewer entries than the bit depth can address; an index beyond it is
        // drawn black.
        if (index < m_nFarben) {
          // Table entries and 24-bit pixels store blue first, hence the reversed order.
          px[0] = std::uint8_t(tabelle[4 * index + 2]);
          px[1] = std::uint8_t(tabelle[4 * index + 1]);
          px[2] = std::uint8_t(tabelle[4 * index]);
        } else {
          px[0] = px[1] = px[2] = 0;
        }
      } else if (bits == 24) {
        px[0] = r[3 * x + 2];
        px[1] = r[3 * x + 1];
        px[2] = r[3 * x];
      } else {
        const std::uint32_t v =
            bits == 16
                ? std::uint32_t(r[2 * x] | r[2 * x + 1] << 8)
                : std::uint32_t(r[4 * x] | r[4 * x + 1] << 8 | r[4 * x + 2] << 16 | std::uint32_t(r[4 * x + 3]) << 24);
        px[0] = kanal(v, masken[0]);
        px[1] = kanal(v, masken[1]);
        px[2] = kanal(v, masken[2]);
      }
    }
  }
  return img;
}

// True means that a picture is held, even if ToImage cannot decode it and nothing is drawn.
bool CDib::Draw(plat::report::Canvas& canvas, const plat::report::Rect& dest) const {
  if (Empty()) return false;
  const plat::report::Image img = ToImage();
  if (!img.Empty()) canvas.DrawImage(img, dest);
  return true;
}
