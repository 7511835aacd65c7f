#pragma once
// SvgRasterizer: draws an SVG document into a picture of a given size with librsvg and Cairo. The
// document's viewBox is fitted to the picture (its aspect ratio kept, centred), and the result is
// turned from Cairo's premultiplied pixels into straight RGBA.

#include <string>
#include <string_view>

#include "tools/SpriteGenerator/RgbaImage.h"

namespace Tools {

class SvgRasterizer {
public:
    // `name` is used in messages only.
    static bool Render(std::string_view svg, int width, int height, std::string_view name, RgbaImage& out,
                       std::string& problem);
    // The document's own size in pixels (its width and height, or its viewBox), for sources without a
    // size in a sprite description.
    static bool NaturalSize(std::string_view svg, double& width, double& height, std::string& problem);
};

}  // namespace Tools
