// Drawing a picture of the program's own (a Drawing) onto a raster image, and PNG in and out of
// such images: the screen shows the schematics this way, and reference pictures of them are
// stored and compared as PNG.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/report/canvas.h"

namespace plat::report {

// The drawing on a white image of `width` × `height` pixels; the canvas it receives has one
// logical unit per pixel and the rectangle (0, 0, width, height). Empty for a size of zero or
// one too large to hold.
Image RasterizeDrawing(const Drawing& drawing, int width, int height);
// The same for a drawing laid out in `units` (a report object's rectangle in logical units) and
// rasterized at `pixelsPerUnit`; the canvas receives the rectangle (0, 0, units.x, units.y).
Image RasterizeDrawing(const Drawing& drawing, Point units, double pixelsPerUnit);
// The drawing straight onto a cairo context in its current transform (a window's paint context
// carries one): the canvas receives `rect`, the context's state is the same afterwards.
void DrawOnCairo(const Drawing& drawing, cairo_t* cr, const Rect& rect);
// PNG bytes of the image; empty when it cannot be encoded.
std::string ImageToPng(const Image& image);
// The image of PNG bytes; empty when they are not a PNG picture this layer accepts.
Image PngToImage(const std::string& bytes);

}  // namespace plat::report
