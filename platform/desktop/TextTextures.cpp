/*
 * Caches rendered strings as textures in two lists: one with an entry per owner, found through
 * ownedIndex_, and one searched by content. ForOwner and ForString have Make render what is absent
 * or changed and stamp the entry with the current frame; EndFrame drops stale entries and advances
 * the counter. The Texture they return is a copy of handles the cache still owns, so callers must
 * not destroy it or keep it for later frames.
 */
#include "platform/desktop/TextTextures.h"

#include <SDL.h>

#include "platform/desktop/Fonts.h"

namespace Platform {
namespace {
// Frames a texture survives without being drawn.
constexpr uint64_t kKeepFrames = 90;
}  // namespace

TextTextures::~TextTextures() {
    for (Entry& e : owned_)
        Release(e.texture);
    for (Entry& e : strings_)
        Release(e.texture);
}

void TextTextures::Release(Texture& texture) {
    if (texture.texture) SDL_DestroyTexture(texture.texture);
    if (texture.outlineTexture) SDL_DestroyTexture(texture.outlineTexture);
    texture = {};
}

void TextTextures::Make(Entry& entry) {
    Release(entry.texture);
    ++renders_;
    SDL_Surface* surface = fonts_.Render(entry.text.c_str(), entry.look.pixels, entry.look.bold,
                                         entry.look.wrapPixels, entry.look.align, entry.look.plain);
    // The entry stays empty with size 0, and later lookups return it like that without rendering
    // again until its text or look changes or it is dropped.
    if (!surface) return;
    entry.texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.texture.width = surface->w;
    entry.texture.height = surface->h;
    if (entry.look.outline > 0) {
        // The outline is grown from the text's own surface, which therefore has to live until this
        // is done.
        if (SDL_Surface* outline = Fonts::Outline(*surface, entry.look.outline)) {
            entry.texture.outlineTexture = SDL_CreateTextureFromSurface(renderer_, outline);
            entry.texture.outline = entry.look.outline;
            SDL_FreeSurface(outline);
        }
    }
    SDL_FreeSurface(surface);
    for (SDL_Texture* t : {entry.texture.texture, entry.texture.outlineTexture}) {
        if (!t) continue;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
}

TextTextures::Texture TextTextures::ForOwner(const void* owner, std::string_view text, const TextLook& look) {
    auto it = ownedIndex_.find(owner);
    if (it == ownedIndex_.end()) {
        // The index is taken before the entry is appended, so it is the place the new entry will
        // have.
        it = ownedIndex_.emplace(owner, owned_.size()).first;
        owned_.emplace_back();
        owned_.back().owner = owner;
        owned_.back().text.assign(text);
        owned_.back().look = look;
        Make(owned_.back());
    }
    Entry& e = owned_[it->second];
    // A new entry already matches here and is not rendered twice.
    if (e.text != text || !(e.look == look)) {
        e.text.assign(text);
        e.look = look;
        Make(e);
    }
    e.lastFrame = frame_;
    return e.texture;
}

TextTextures::Texture TextTextures::ForString(std::string_view text, const TextLook& look) {
    for (Entry& e : strings_)
        if (e.look == look && e.text == text) {
            e.lastFrame = frame_;
            return e.texture;
        }
    strings_.emplace_back();
    Entry& e = strings_.back();
    e.text.assign(text);
    e.look = look;
    e.lastFrame = frame_;
    Make(e);
    return e.texture;
}

void TextTextures::Drop(std::vector<Entry>& list, size_t index) {
    Release(list[index].texture);
    // The last entry fills the gap, so nothing else shifts, but the order of the list is not kept.
    // The test avoids moving an entry onto itself.
    if (index + 1 != list.size()) list[index] = std::move(list.back());
    list.pop_back();
}

void TextTextures::EndFrame() {
    for (size_t i = owned_.size(); i-- > 0;) {
        if (frame_ - owned_[i].lastFrame <= kKeepFrames) continue;
        // The owner must be read before Drop, which overwrites or removes the entry.
        ownedIndex_.erase(owned_[i].owner);
        const size_t last = owned_.size() - 1;
        Drop(owned_, i);
        // The moved entry needs its new index: dropping index 0 of three moves entry 2 there, and
        // its owner must now map to 0.
        if (i != last) ownedIndex_[owned_[i].owner] = i;
    }
    for (size_t i = strings_.size(); i-- > 0;)
        if (frame_ - strings_[i].lastFrame > kKeepFrames) Drop(strings_, i);
    ++frame_;
}

}  // namespace Platform
