// Inside the report layer only: the finished pages of a print and their outputs.
//
// Each page is kept twice: as a display list (everything drawn, the program's own drawings
// included), which PDF, printer, JPEG and preview replay, and as a list of blocks (texts, table
// lines, pictures, drawings) in reading order, which HTML and RTF are written from, because those
// formats want text and tables rather than positioned ink.
#pragma once

#include <string>
#include <vector>

#include "platform/report/render.h"
#include "platform/report/report.h"

namespace plat::report::detail {

struct CellBlock {
  double left = 0, right = 0;  // [logical units] on the page
  HAlign align = HAlign::Left;
  FormFont font;
  Runs runs;
};

struct Block {
  enum class Kind { Text, TableRow, Picture, Drawing };
  Kind kind = Kind::Text;
  std::string name;
  Rect rect;  // [logical units] on the page
  // Text
  FormFont font;
  HAlign align = HAlign::Left;
  Runs runs;
  // TableRow
  TableLineKind lineKind = TableLineKind::Row;
  std::vector<CellBlock> cells;
  CellFrame frame = CellFrame::None;
  double frameWidth = 0;  // [logical units]
  bool filled = false;
  Colour fill;
  // Picture: the encoded picture
  std::string mime;
  std::string bytes;
  int pixelWidth = 0, pixelHeight = 0;
  // Drawing: the page's drawing operations [opsFrom, opsTo) that drew the object
  std::size_t opsFrom = 0, opsTo = 0;
};

struct PageRecord {
  std::shared_ptr<DisplayList> list;  // in logical units
  std::vector<Block> blocks;
};

class Document : public PreviewDocument {
 public:
  double widthMm = 210;
  double heightMm = 297;
  std::string title;
  std::vector<PageRecord> pages;

  int PageCount() const override { return int(pages.size()); }
  double PageWidthMm() const override { return widthMm; }
  double PageHeightMm() const override { return heightMm; }
  Image RenderPage(int index, double pixelsPerMm) const override;
  bool WritePdf(const std::string& path, std::string* error) const override;

  bool PdfBytes(std::string& out, std::string* error) const;
  // The page on white as an RGB24 surface; null when the size is unreasonable.
  SurfacePtr RasterPage(int index, double pixelsPerMm) const;
  // One JPEG per page: the given name for a single page, "<stem>_001<ext>" ... for more.
  bool WriteJpegs(const std::string& path, int dpi, int bitsPerPixel, int quality, std::vector<std::string>& files,
                  std::string* error) const;
  std::string Html() const;
  std::string Rtf() const;
};

// The drawing of a Drawing block as PNG, `dpi` pixels per inch; empty when nothing was drawn.
std::string DrawingPng(const PageRecord& page, const Block& block, double dpi);
// Blocks of a page in reading order: top to bottom, then left to right; table lines stay in
// the order they were printed.
std::vector<const Block*> ReadingOrder(const PageRecord& page);
std::string Base64(const std::string& bytes);

}  // namespace plat::report::detail
