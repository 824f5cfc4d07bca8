// Picture codecs of the report: PNG through cairo, JPEG through libjpeg.
//
// libjpeg reports errors by a jump out of the library; the functions that use it keep every C++
// object they own outside the jump's reach (declared before setjmp in the same frame), so an
// error in a broken picture file ends as a plain failure.
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "platform/report/render.h"

namespace plat::report::detail {
namespace {

// Largest picture decoded [pixels]: a logo or sketch is far smaller; a bigger one is refused
// before memory is taken for it.
constexpr long long kMaxPixels = 64LL * 1024 * 1024;
constexpr std::uint64_t kMaxSide = 32767;         // cairo's largest image side [pixels]
constexpr std::uint64_t kMaxDeflateRatio = 1032;  // largest expansion of deflate-compressed data

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) {
  JpegError* e = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(e->jump, 1);
}
void OnJpegMessage(j_common_ptr) {}  // warnings of damaged files are not printed on stderr

struct PngReader {
  const std::string* bytes;
  std::size_t pos;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<PngReader*>(closure);
  if (r->pos + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes->data() + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t WriteToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

bool DecodeJpeg(const std::string& bytes, LoadedPicture& out) {
  JpegError err;
  jpeg_decompress_struct info;
  std::memset(&info, 0, sizeof info);
  std::vector<unsigned char> row;
  cairo_surface_t* volatile surface = nullptr;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.output_message = OnJpegMessage;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    if (surface) cairo_surface_destroy(surface);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  if (info.image_width == 0 || info.image_height == 0 || (long long)info.image_width * info.image_height > kMaxPixels) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_start_decompress(&info);
  const int w = int(info.output_width), h = int(info.output_height);
  surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    jpeg_destroy_decompress(&info);
    cairo_surface_destroy(surface);
    return false;
  }
  row.resize(std::size_t(w) * info.output_components);
  unsigned char* base = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  while (info.output_scanline < info.output_height) {
    const int y = int(info.output_scanline);
    unsigned char* rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    auto* dst = reinterpret_cast<std::uint32_t*>(base + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = row.data() + std::size_t(x) * info.output_components;
      const std::uint32_t r = p[0], g = info.output_components >= 3 ? p[1] : p[0],
                          b = info.output_components >= 3 ? p[2] : p[0];
      dst[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  out.surface = Own(surface);
  out.mime = "image/jpeg";
  out.bytes = bytes;
  out.width = w;
  out.height = h;
  return true;
}

// The PNG header tells the picture's size before cairo allocates it. Refused: a header that is not
// the first chunk, sides beyond what cairo can hold, more pixels than any report picture has, and
// pixel data larger than the file's compressed data could ever give (deflate expands at most
// 1032-fold), which is how a tiny crafted file asks for hundreds of megabytes.
bool PngGroesseZulaessig(const std::string& bytes) {
  if (bytes.size() < 33 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
  auto be32 = [&](std::size_t at) {
    return static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + 3]));
  };
  const std::uint64_t w = be32(16), h = be32(20);
  const unsigned tiefe = static_cast<unsigned char>(bytes[24]), farbe = static_cast<unsigned char>(bytes[25]);
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || w * h > static_cast<std::uint64_t>(kMaxPixels)) return false;
  unsigned kanaele = 0;
  switch (farbe) {
    case 0:
    case 3: kanaele = 1; break;  // grey, palette
    case 4: kanaele = 2; break;  // grey with alpha
    case 2: kanaele = 3; break;  // RGB
    case 6: kanaele = 4; break;  // RGBA
    default: return false;
  }
  if (tiefe != 1 && tiefe != 2 && tiefe != 4 && tiefe != 8 && tiefe != 16) return false;
  const std::uint64_t zeile = 1 + (w * kanaele * tiefe + 7) / 8;  // filter byte and the pixels
  if (zeile * h > kMaxDeflateRatio * static_cast<std::uint64_t>(bytes.size())) return false;
  // Every chunk (length, type, data, check sum) must lie within the file up to the end chunk: the
  // image library allocates a chunk's announced length before it reads the data, so a few bytes
  // announcing a text chunk of 2 GiB would otherwise cost that much memory.
  std::uint64_t at = 8;
  while (at + 12 <= bytes.size()) {
    const std::uint64_t laenge = be32(static_cast<std::size_t>(at));
    if (laenge > 0x7fffffffu || at + 12 + laenge > bytes.size()) return false;
    if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
    at += 12 + laenge;
  }
  return false;  // no end chunk within the file
}

}  // namespace

bool DecodePicture(const std::string& bytes, LoadedPicture& out) {
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0) {
    if (!PngGroesseZulaessig(bytes)) return false;
    PngReader reader{&bytes, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return false;
    }
    out.surface = Own(s);
    out.mime = "image/png";
    out.bytes = bytes;
    out.width = cairo_image_surface_get_width(s);
    out.height = cairo_image_surface_get_height(s);
    return true;
  }
  if (bytes.size() >= 3 && std::memcmp(bytes.data(), "\xFF\xD8\xFF", 3) == 0) return DecodeJpeg(bytes, out);
  return false;
}

SurfacePtr ImageToSurface(const Image& image) {
  if (image.Empty() || (long long)image.width * image.height > kMaxPixels) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_surface_flush(s);
  unsigned char* base = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < image.height; ++y) {
    auto* dst = reinterpret_cast<std::uint32_t*>(base + std::ptrdiff_t(y) * stride);
    const std::uint8_t* src = image.rgba.data() + std::size_t(y) * image.width * 4;
    for (int x = 0; x < image.width; ++x, src += 4) {
      const unsigned a = src[3];
      const unsigned r = src[0] * a / 255, g = src[1] * a / 255, b = src[2] * a / 255;
      dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(s);
  return Own(s);
}

Image SurfaceToImage(cairo_surface_t* s) {
  Image image;
  cairo_surface_flush(s);
  const cairo_format_t format = cairo_image_surface_get_format(s);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return image;
  image.width = cairo_image_surface_get_width(s);
  image.height = cairo_image_surface_get_height(s);
  image.rgba.resize(std::size_t(image.width) * image.height * 4);
  const unsigned char* base = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < image.height; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(base + std::ptrdiff_t(y) * stride);
    std::uint8_t* dst = image.rgba.data() + std::size_t(y) * image.width * 4;
    for (int x = 0; x < image.width; ++x, dst += 4) {
      const std::uint32_t p = src[x];
      const unsigned a = format == CAIRO_FORMAT_RGB24 ? 255 : (p >> 24);
      unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (a > 0 && a < 255) {
        r = std::min(255u, r * 255 / a);
        g = std::min(255u, g * 255 / a);
        b = std::min(255u, b * 255 / a);
      }
      dst[0] = std::uint8_t(r);
      dst[1] = std::uint8_t(g);
      dst[2] = std::uint8_t(b);
      dst[3] = std::uint8_t(a);
    }
  }
  return image;
}

std::string EncodePng(cairo_surface_t* surface) {
  std::string out;
  if (cairo_surface_write_to_png_stream(surface, WriteToString, &out) != CAIRO_STATUS_SUCCESS) out.clear();
  return out;
}

std::string EncodeJpeg(cairo_surface_t* surface, int bitsPerPixel, int quality, int dpi) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  if (w <= 0 || h <= 0) return {};
  const unsigned char* base = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const bool grey = bitsPerPixel == 1 || bitsPerPixel == 8;
  JpegError err;
  jpeg_compress_struct info;
  std::memset(&info, 0, sizeof info);
  unsigned char* mem = nullptr;
  unsigned long memSize = 0;
  std::vector<unsigned char> row(std::size_t(w) * (grey ? 1 : 3));
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.output_message = OnJpegMessage;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    std::free(mem);
    return {};
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &mem, &memSize);
  info.image_width = JDIMENSION(w);
  info.image_height = JDIMENSION(h);
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
  // the page's resolution, so viewers show it in its real size
  info.write_JFIF_header = TRUE;
  info.density_unit = 1;
  info.X_density = info.Y_density = UINT16(std::clamp(dpi, 1, 65535));
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(base + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = src[x];
      const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (grey) {
        const unsigned l = (r * 299 + g * 587 + b * 114) / 1000;
        row[std::size_t(x)] = bitsPerPixel == 1 ? (l >= 128 ? 255 : 0) : (unsigned char)l;
      } else {
        row[std::size_t(x) * 3] = (unsigned char)r;
        row[std::size_t(x) * 3 + 1] = (unsigned char)g;
        row[std::size_t(x) * 3 + 2] = (unsigned char)b;
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::string out(reinterpret_cast<const char*>(mem), memSize);
  jpeg_destroy_compress(&info);
  std::free(mem);
  return out;
}

}  // namespace plat::report::detail
