/*
 * Replays recorded pages through cairo: onto a white raster for preview images and JPEGs, onto a
 * PDF stream, and, for one object's stretch of operations, onto a transparent picture. The display
 * lists hold logical units of a tenth of a millimetre, so each output sets its own scale before
 * the replay. Encoded bytes are complete in memory before a file is written. Failures come back as
 * an empty result, or as false with a message. The remaining helpers put a page's blocks in
 * reading order and encode bytes as Base64.
 */
#include "platform/report/document.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "platform/profile/files.h"
#include "platform/text/text.h"

namespace plat::report::detail {
namespace {

// Cairo delivers the PDF in pieces, the last of them on finish, so the string behind `closure`
// must live until the surface is finished.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// One logical unit is 1/254 inch: the 2100 units of a 210 mm page become about 595.3 points.
constexpr double kPointsPerUnit = 72.0 / 254.0;
constexpr int kMaxRasterSide = 30000;  // [pixels]

}  // namespace

SurfacePtr Document::RasterPage(int index, double pixelsPerMm) const {
  // The negated comparison refuses NaN along with zero and negative scales.
  if (index < 0 || index >= PageCount() || !(pixelsPerMm > 0)) return nullptr;
  const int w = int(std::lround(widthMm * pixelsPerMm)), h = int(std::lround(heightMm * pixelsPerMm));
  if (w <= 0 || h <= 0 || w > kMaxRasterSide || h > kMaxRasterSide) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_t* cr = cairo_create(s);
  // A new RGB24 surface is black and has no alpha, so the paper has to be painted before the
  // replay.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, pixelsPerMm / kUnitsPerMm, pixelsPerMm / kUnitsPerMm);
  pages[std::size_t(index)].list->Replay(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return Own(s);
}

Image Document::RenderPage(int index, double pixelsPerMm) const {
  SurfacePtr s = RasterPage(index, pixelsPerMm);
  return s ? SurfaceToImage(s.get()) : Image{};
}

bool Document::PdfBytes(std::string& out, std::string* error) const {
  out.clear();
  cairo_surface_t* pdf =
      cairo_pdf_surface_create_for_stream(AppendToString, &out, widthMm / 25.4 * 72, heightMm / 25.4 * 72);
  if (!title.empty()) cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "QUARN");
  cairo_t* cr = cairo_create(pdf);
  for (const PageRecord& page : pages) {
    // Save and restore keep the unit scale from multiplying with each further page.
    cairo_save(cr);
    cairo_scale(cr, kPointsPerUnit, kPointsPerUnit);
    page.list->Replay(cr);
    cairo_restore(cr);
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  // Finishing writes the end of the PDF and can itself fail, so the status is read after it and
  // before the surface is destroyed.
  cairo_surface_finish(pdf);
  const cairo_status_t status = cairo_surface_status(pdf);
  cairo_surface_destroy(pdf);
  if (status != CAIRO_STATUS_SUCCESS) {
    if (error) *error = std::string("PDF konnte nicht erzeugt werden: ") + cairo_status_to_string(status);
    out.clear();
    return false;
  }
  return true;
}

bool Document::WritePdf(const std::string& path, std::string* error) const {
  std::string bytes;
  // The PDF is built completely first, so a drawing error leaves a file already at `path`
  // untouched.
  if (!PdfBytes(bytes, error)) return false;
  std::string why;
  if (!WriteFileAtomic(path, bytes, &why)) {
    if (error) *error = "Datei " + path + " kann nicht geschrieben werden: " + why;
    return false;
  }
  return true;
}

bool Document::WriteJpegs(const std::string& path, int dpi, int bitsPerPixel, int quality,
                          std::vector<std::string>& files, std::string* error) const {
  const double pixelsPerMm = dpi / 25.4;
  std::filesystem::path stemPath(path);
  // The extension is read first because replace_extension strips it from stemPath in place. With
  // several pages "out/liste.jpg" becomes "out/liste_001.jpg", "out/liste_002.jpg" and so on.
  const std::string ext = stemPath.extension().string();
  const std::string stem = stemPath.replace_extension().string();
  for (int i = 0; i < PageCount(); ++i) {
    SurfacePtr s = RasterPage(i, pixelsPerMm);
    if (!s) {
      if (error) *error = "Seite " + std::to_string(i + 1) + " ist für " + std::to_string(dpi) + " dpi zu groß";
      return false;
    }
    const std::string bytes = EncodeJpeg(s.get(), bitsPerPixel, quality, dpi);
    if (bytes.empty()) {
      if (error) *error = "JPEG der Seite " + std::to_string(i + 1) + " konnte nicht erzeugt werden";
      return false;
    }
    const std::string file = PageCount() == 1 ? path : stem + Format("_%03d", i + 1) + ext;
    std::string why;
    if (!WriteFileAtomic(file, bytes, &why)) {
      if (error) *error = "Datei " + file + " kann nicht geschrieben werden: " + why;
      return false;
    }
    // A file is listed only once it is written: when page 3 fails, `files` has gained pages 1 and
    // 2, and both stay on disk.
    files.push_back(file);
  }
  return true;
}

std::string DrawingPng(const PageRecord& page, const Block& block, double dpi) {
  if (block.opsTo <= block.opsFrom) return {};
  const double scale = dpi / 25.4 / kUnitsPerMm;  // pixels per logical unit
  const int w = int(std::lround(block.rect.Width() * scale)), h = int(std::lround(block.rect.Height() * scale));
  if (w <= 0 || h <= 0 || w > kMaxRasterSide || h > kMaxRasterSide) return {};
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  // Applied after the scale, so the shift is in logical units and brings the block's corner to
  // pixel (0, 0).
  cairo_translate(cr, -block.rect.left, -block.rect.top);
  page.list->Replay(cr, block.opsFrom, block.opsTo);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  // an object nobody drew into gives no picture
  bool ink = false;
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h && !ink; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      // The top byte is alpha. The surface starts fully transparent, so any non-zero value means
      // something was painted, even in white.
      if (row[x] >> 24) {
        ink = true;
        break;
      }
    }
  }
  std::string png = ink ? EncodePng(s) : std::string();
  cairo_surface_destroy(s);
  return png;
}

// The result points into page.blocks and is valid only while that vector stays unchanged.
std::vector<const Block*> ReadingOrder(const PageRecord& page) {
  // the table lines of a page form one unit placed by its first line
  struct Item {
    double top, left;
    std::size_t first, count;
  };
  std::vector<Item> items;
  std::size_t tableItem = std::size_t(-1);
  for (std::size_t i = 0; i < page.blocks.size(); ++i) {
    const Block& b = page.blocks[i];
    if (b.kind == Block::Kind::TableRow) {
      if (tableItem == std::size_t(-1)) {
        tableItem = items.size();
        // A count of 0 marks the table's single entry; it is expanded to the page's table lines in
        // the output loop below.
        items.push_back({b.rect.top, b.rect.left, i, 0});
      }
      continue;
    }
    items.push_back({b.rect.top, b.rect.left, i, 1});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    // Tops within half a unit (0.05 mm) count as the same row and are ordered by their left edge.
    if (std::fabs(a.top - b.top) > 0.5) return a.top < b.top;
    return a.left < b.left;
  });
  std::vector<const Block*> out;
  for (const Item& it : items) {
    if (it.count == 1) {
      out.push_back(&page.blocks[it.first]);
      continue;
    }
    for (const Block& b : page.blocks) {
      if (b.kind == Block::Kind::TableRow) out.push_back(&b);
    }
  }
  return out;
}

std::string Base64(const std::string& bytes) {
  static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts to unsigned char keep bytes from 0x80 up from being sign-extended over their
    // neighbours.
    const unsigned v = unsigned((unsigned char)bytes[i]) << 16 | unsigned((unsigned char)bytes[i + 1]) << 8 |
                       unsigned((unsigned char)bytes[i + 2]);
    out += table[(v >> 18) & 63];
    out += table[(v >> 12) & 63];
    out += table[(v >> 6) & 63];
    out += table[v & 63];
  }
  // One or two bytes are left over and padded to four characters: "M" gives "TQ==", "Ma" gives
  // "TWE=".
  if (i < bytes.size()) {
    unsigned v = unsigned((unsigned char)bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= unsigned((unsigned char)bytes[i + 1]) << 8;
    out += table[(v >> 18) & 63];
    out += table[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? table[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace plat::report::detail
