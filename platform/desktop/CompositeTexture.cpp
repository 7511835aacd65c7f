/*
 * Owns a CPU surface and, once asked for, a streaming texture that copies it. Resize makes the
 * surface, callers write through Row and call MarkChanged, and Texture uploads the pixels if they
 * changed. The texture is made lazily because it belongs to one renderer, while the surface does
 * not.
 */
#include "platform/desktop/CompositeTexture.h"

#include <utility>

#include <SDL.h>

namespace Platform {

CompositeTexture::~CompositeTexture() {
    Release();
}

CompositeTexture::CompositeTexture(CompositeTexture&& o) noexcept {
    *this = std::move(o);
}

CompositeTexture& CompositeTexture::operator=(CompositeTexture&& o) noexcept {
    if (this == &o) return *this;
    // The old surface and texture are freed first, since the pointers to them are about to be
    // overwritten.
    Release();
    surface_ = std::exchange(o.surface_, nullptr);
    texture_ = std::exchange(o.texture_, nullptr);
    textureRenderer_ = std::exchange(o.textureRenderer_, nullptr);
    width_ = std::exchange(o.width_, 0);
    height_ = std::exchange(o.height_, 0);
    // The emptied source is left marked as changed, like a new object, so it can be resized and
    // used again.
    changed_ = std::exchange(o.changed_, true);
    uploads_ = o.uploads_;
    return *this;
}

void CompositeTexture::Release() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
    texture_ = nullptr;
    surface_ = nullptr;
    width_ = height_ = 0;
}

bool CompositeTexture::Resize(int width, int height) {
    // Same size keeps the pixels and the texture; otherwise both are dropped, and a size of zero
    // or less leaves the object empty and returns false.
    if (surface_ && width == width_ && height == height_) return true;
    Release();
    if (width <= 0 || height <= 0) return false;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return false;
    width_ = width;
    height_ = height;
    changed_ = true;
    return true;
}

uint32_t* CompositeTexture::Row(int y) {
    // The pitch is in bytes and may exceed width * 4, so the row offset is added before the cast
    // to pixels. Needs a surface, so Resize must have succeeded.
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch);
}

SDL_Texture* CompositeTexture::Texture(SDL_Renderer* renderer) {
    if (!surface_) return nullptr;
    // A texture cannot be drawn by another renderer, so a change of renderer discards it and the
    // next step builds a new one.
    if (texture_ && textureRenderer_ != renderer) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_,
                                     height_);
        if (!texture_) return nullptr;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        textureRenderer_ = renderer;
        // A new texture has no defined content, so it must be filled even if the surface has not
        // changed since the last upload.
        changed_ = true;
    }
    if (changed_) {
        SDL_UpdateTexture(texture_, nullptr, surface_->pixels, surface_->pitch);
        changed_ = false;
        ++uploads_;
    }
    return texture_;
}

}  // namespace Platform
