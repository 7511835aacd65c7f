/*
 * Draws SVG text with librsvg onto a Cairo surface and copies the result into an RgbaImage. Both
 * public functions parse the text anew through SpriteToolOpenSvg and release the handle
 * themselves, so no state is kept between calls. NaturalSize gives a size for callers that have
 * none, and Render needs a size chosen beforehand.
 */
#include "tools/SpriteGenerator/SvgRasterizer.h"

#include <algorithm>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace Tools {

namespace {

// The caller owns the returned handle and must unref it; null comes with a message in problem.
RsvgHandle* SpriteToolOpenSvg(std::string_view svg, std::string& problem) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        problem = error ? error->message : "not an SVG document";
        if (error) g_error_free(error);
    }
    return handle;
}

}  // namespace

bool SvgRasterizer::NaturalSize(std::string_view svg, double& width, double& height, std::string& problem) {
    RsvgHandle* handle = SpriteToolOpenSvg(svg, problem);
    if (!handle) return false;
    const bool ok = rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height);
    if (!ok) {
        gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
        RsvgLength w, h;
        RsvgRectangle box;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &box);
        // A document without a usable width and height takes its viewBox as pixels: "0 0 64 32"
        // gives 64 x 32.
        if (hasViewBox) {
            width = box.width;
            height = box.height;
        }
    }
    g_object_unref(handle);
    if (width <= 0 || height <= 0) {
        problem = "the document has no size: give it width and height, or a viewBox";
        return false;
    }
    return true;
}

bool SvgRasterizer::Render(std::string_view svg, int width, int height, std::string_view name, RgbaImage& out,
                           std::string& problem) {
    // Checked before anything is allocated: at the limit of 8192 x 8192, four bytes per pixel
    // already make 256 MiB for each buffer.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        problem = std::string(name) + ": a picture of " + std::to_string(width) + " x " +
                  std::to_string(height) + " pixels cannot be made";
        return false;
    }
    RsvgHandle* handle = SpriteToolOpenSvg(svg, problem);
    if (!handle) {
        problem = std::string(name) + ": " + problem;
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        problem = std::string(name) + ": " + (error ? error->message : "librsvg could not draw it");
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        return false;
    }
    // Cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(surface);
    out = RgbaImage(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Rows are found by Cairo's stride, which need not be assumed equal to width * 4.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Cairo's ARGB32: one native-endian word, colour premultiplied by alpha.
            const uint32_t v = row[x];
            const uint32_t a = v >> 24;
            uint8_t* p = out.Pixel(x, y);
            p[3] = static_cast<uint8_t>(a);
            // Handled apart because the division below would be by zero; BleedEdges can fill in
            // the colour later.
            if (a == 0) {
                p[0] = p[1] = p[2] = 0;
                continue;
            }
            const uint32_t rgb[3] = {(v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff};
            // Undoes the premultiplication, with a / 2 added to round to nearest: 64 at alpha 128
            // gives (16320 + 64) / 128 = 128. The cap keeps a colour slightly above its alpha from
            // wrapping in 8 bits.
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>(std::min<uint32_t>(255, (rgb[c] * 255 + a / 2) / a));
        }
    }
    cairo_surface_destroy(surface);
    return true;
}

}  // namespace Tools
