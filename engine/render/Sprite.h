#pragma once
// Sprite: a picture asset: its size in pixels, its pivot (0..1 from the bottom-left) and how many
// pixels make one world unit. The image file is optional: a sprite without one is drawn as a labelled
// placeholder of its size, so scenes can be laid out before the art exists.

#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Sprite final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Sprite;
    explicit Sprite(std::string path) : Asset(kKind, std::move(path)) {}

    Vector2 pixelSize{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    // The image file, empty when the sprite is a placeholder.
    std::string imageFile;
    // The placeholder's colour; derived from the name unless data sets it.
    Color placeholderColor;
    // The nine-slice border in pixels of the picture: a sliced UI image keeps these edges at their
    // size and stretches only what lies between them. All zero: the sprite has no border.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    };
    Border border;

    Vector2 WorldSize() const { return pixelSize / pixelsPerUnit; }
    bool HasImage() const { return !imageFile.empty(); }
};

}  // namespace Engine
