// A device-independent bitmap: the info header with its colour table and the pixel rows, as a
// .bmp file holds them. The schematic and the reports draw the program's pictures with it, scaled
// into a rectangle of the report canvas; the tender program uses the same class.
//
// A .bmp file comes from outside, so reading checks every size and offset against the file's
// length before it takes anything (header of at least 40 bytes, at most 256 colours, colour table
// and pixel rows inside the file); a bad file is refused with a message and never read past its
// end. The object always owns copies of its bytes: a picture handed over from memory is copied,
// so nothing it points at can go away under it. Colour palettes of the display have no
// counterpart here: every target draws in true colour, so the colour table is used directly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/canvas.h"

namespace plat {
class Archive;
}

class CDib {
 public:
  // Texts of the messages a failed read or write shows.
  static constexpr const char* kLesefehlerKopf = "read error 1";
  static constexpr const char* kUngueltig = "Invalid bitmap file";
  static constexpr const char* kLesefehler = "Read error 1";
  static constexpr const char* kSchreibfehler = "write error";
  // Largest picture accepted [bytes of pixel rows]; larger files are refused, not allocated.
  static constexpr std::uint64_t kMaxBildBytes = 256u << 20;

  CDib() = default;

  void Free();
  bool Empty() const { return m_Kopf.empty(); }

  // Takes a packed bitmap (info header, colour table, pixel rows) from memory, as a picture
  // resource holds it; checked like a file. False (and empty) when it is not a valid one.
  bool Attach(std::string_view packed);
  // Reads a .bmp file; false with the message shown (and remembered in Fehler()).
  bool Read(const std::string& path);
  bool ReadBytes(std::string_view bytes);
  // Writes a .bmp file (atomically); false with "write error".
  bool Write(const std::string& path) const;
  std::string WriteBytes() const;
  // The archive form is a complete .bmp file at the archive's position.
  void Serialize(plat::Archive& ar);

  // The picture stretched over `dest`; false without a picture.
  bool Draw(plat::report::Canvas& canvas, const plat::report::Rect& dest) const;
  // The pixels as RGBA rows top to bottom; empty for a compressed bitmap or one whose rows are
  // shorter than its size says.
  plat::report::Image ToImage() const;

  int Breite() const;
  int Hoehe() const;  // rows, positive also for a top-down bitmap
  int BitCount() const;
  int Farbanzahl() const { return m_nFarben; }
  std::uint32_t Bildgroesse() const { return m_nBildgroesse; }
  const std::string& Fehler() const { return m_strFehler; }

  // The colour-table entries a header asks for: biClrUsed, else 2 / 16 / 256 for 1 / 4 / 8 bits,
  // none for more.
  static std::uint32_t Farbanzahl(std::uint32_t clrUsed, int bitCount);
  // Bytes of the pixel rows: biSizeImage, else rows padded to 32 bits times the height.
  static std::uint64_t Bildgroesse(std::uint32_t sizeImage, int bitCount, std::int32_t breite, std::int32_t hoehe);

 private:
  // Reads through `lies` (n bytes into out, false when fewer are there) from a source of
  // `verfuegbar` bytes.
  template <class Leser>
  bool Lies(Leser&& lies, std::uint64_t verfuegbar);
  bool Scheitern(const char* meldung);

  std::string m_Kopf;  // info header (biSize bytes) and colour table
  std::string m_Bits;  // pixel rows
  std::uint32_t m_nFarben = 0;
  std::uint32_t m_nBildgroesse = 0;
  std::string m_strFehler;
};
