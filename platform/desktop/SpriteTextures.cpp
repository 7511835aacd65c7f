/*
 * Loads each sprite's picture once and hands out a pointer to the cached result. Get looks the
 * sprite up by address and path, reads its image file, falls back to MakePlaceholder, and uploads
 * the pixels to the renderer. The cache owns surface and texture, so callers must not free them.
 * The pointer survives later insertions, because an unordered_map does not move its elements, but
 * its contents are replaced when the sprite's path changes.
 */
#include "platform/desktop/SpriteTextures.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "platform/desktop/Fonts.h"

namespace Platform {
namespace {

constexpr float kPlaceholderMinSide = 128;
constexpr float kPlaceholderMaxSide = 512;

// Clamps each channel to 0..1 and rounds it to a byte, so 0.5 becomes 127.5 and then 128; opaque
// (1, 0.5, 0) packs to 0xffff8000.
uint32_t PackArgb(float r, float g, float b, float a) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

}  // namespace

SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, entry] : entries_)
        Release(entry.picture);
}

void SpriteTextures::Release(Picture& picture) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    if (picture.pixels) SDL_FreeSurface(picture.pixels);
    picture = {};
}

SDL_Surface* SpriteTextures::MakePlaceholder(const Engine::Sprite& sprite, Fonts& fonts) {
    const float w = std::max(sprite.pixelSize.x, 1.0f), h = std::max(sprite.pixelSize.y, 1.0f);
    const float longest = std::max(w, h);
    // Scales by the longer side so the proportions hold: 32 x 64 doubles to 64 x 128, and 1024 x
    // 256 halves to 512 x 128.
    const float scale = longest < kPlaceholderMinSide   ? kPlaceholderMinSide / longest
                        : longest > kPlaceholderMaxSide ? kPlaceholderMaxSide / longest
                                                        : 1.0f;
    // A very thin sprite can round to nothing, such as 2000 x 1 scaled by 0.256, so each side
    // keeps at least one pixel.
    const int width = std::max(1, static_cast<int>(std::lround(w * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(h * scale)));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;

    // The rounded rectangle, its edge smoothed over one pixel.
    const Engine::Color c = sprite.placeholderColor;
    const float radius = std::min(width, height) * 0.12f;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            // (cx, cy) is the nearest point of the rectangle inset by the radius. Pixels inside
            // that rectangle have distance 0, and only those near a corner differ on both axes,
            // which is what rounds the corners.
            const float cx = std::clamp(px, radius, static_cast<float>(width) - radius);
            const float cy = std::clamp(py, radius, static_cast<float>(height) - radius);
            const float distance = std::hypot(px - cx, py - cy);
            // Coverage falls from 1 at half a pixel inside the edge to 0 at half a pixel outside.
            // Pixel centres along a straight side lie half a pixel inside, so those sides stay
            // solid.
            const float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            // Only alpha is scaled by the coverage; the colour stays whole because the pixels hold
            // straight alpha.
            row[x] = PackArgb(c.r, c.g, c.b, c.a * coverage);
        }
    }

    // The name, dark on light colours and light on dark ones, shrunk to fit.
    const std::string name = sprite.Name();
    const float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    int pixels = std::clamp(static_cast<int>(static_cast<float>(height) * 0.16f), 9, 28);
    int textW = 0, textH = 0;
    // The label may take nine tenths of the width. At width 100, a text measured 180 wide at size
    // 20 gets 20 * 100 * 9 / 10 / 180 = 10, or kMinPixels if that is larger.
    if (fonts.Measure(name.c_str(), pixels, false, textW, textH) && textW > width * 9 / 10)
        pixels = std::max(Fonts::kMinPixels, pixels * width * 9 / 10 / std::max(textW, 1));
    // Without a rendered label the plain rectangle is still returned.
    if (SDL_Surface* label = fonts.Render(name.c_str(), pixels, false, 0, Engine::TextAlign::Center)) {
        const Uint8 shade = luminance > 0.6f ? 30 : 245;
        SDL_SetSurfaceColorMod(label, shade, shade, shade);
        SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
        SDL_Rect at{(width - label->w) / 2, (height - label->h) / 2, label->w, label->h};
        SDL_BlitSurface(label, nullptr, surface, &at);
        SDL_FreeSurface(label);
    }
    return surface;
}

const SpriteTextures::Picture* SpriteTextures::Get(const Engine::Sprite& sprite) {
    auto it = entries_.find(&sprite);
    if (it != entries_.end() && it->second.path == sprite.Path()) return &it->second.picture;
    if (it == entries_.end()) it = entries_.emplace(&sprite, Entry{}).first;
    Entry& entry = it->second;
    Release(entry.picture);
    entry.path = sprite.Path();

    if (sprite.HasImage()) {
        if (SDL_Surface* loaded = IMG_Load(sprite.imageFile.c_str())) {
            entry.picture.pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        } else {
            Engine::Log::Error("sprite '{}': cannot read '{}' ({}); drawn as its placeholder", sprite.Path(),
                               sprite.imageFile, IMG_GetError());
        }
    }
    // Reached without an image file, after a failed read and after a failed conversion alike.
    if (!entry.picture.pixels) {
        entry.picture.pixels = MakePlaceholder(sprite, fonts_);
        entry.picture.placeholder = true;
    }
    if (!entry.picture.pixels) return nullptr;
    // A texture takes over the blend mode of the surface it is made from, so the texture's own
    // mode has to be set after it is created. The surface stays unblended, so blits from it copy
    // alpha unchanged.
    SDL_SetSurfaceBlendMode(entry.picture.pixels, SDL_BLENDMODE_NONE);
    entry.picture.texture = SDL_CreateTextureFromSurface(renderer_, entry.picture.pixels);
    if (entry.picture.texture) {
        SDL_SetTextureBlendMode(entry.picture.texture, SDL_BLENDMODE_BLEND);
        // Filtered when scaled, whatever the scale-quality hint says.
        SDL_SetTextureScaleMode(entry.picture.texture, SDL_ScaleModeLinear);
    }
    // The texture may be null here while the pixels are valid.
    return &entry.picture;
}

}  // namespace Platform
