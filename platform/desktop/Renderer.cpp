/*
 * Draws a frame with SDL: a world's sprites, lines, trails and particles through the main camera,
 * then its canvases, then the overlay GUI, plus primitives for rectangles and text. DrawWorld
 * takes the screen size, clears, lets Refresh relist the components if the world's structure has
 * changed, and runs the passes in that order. Shapes gather as vertices and indices in two shared
 * buffers and go out through Flush, which empties them, so a shape must be flushed before one with
 * another texture starts. Positions are pixels with y up until the last step turns them over for
 * SDL. On SDL's software renderer, upright untinted pictures first try ScaledPictures and fall
 * back to geometry.
 */
#include "platform/desktop/Renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/page/PageTurn.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/surface/ScratchSurface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OverlayGui.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRectMask.h"
#include "engine/ui/UiText.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/MaskCompositor.h"
#include "platform/desktop/ScaledPictures.h"
#include "platform/desktop/SpriteTextures.h"
#include "platform/desktop/TextTextures.h"

namespace Platform {
namespace {

// A button that cannot be pressed shows its graphics dimmed; one held down, darker.
constexpr Engine::Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr Engine::Color kPressedTint{0.8f, 0.8f, 0.8f, 1};
// A segment of a textured line never splits into more tiles than this.
constexpr int kMaxTilesPerSegment = 256;

// Clamps before scaling, because a tint or a fade may leave the 0..1 range and a cast of such a
// value would wrap. It rounds rather than truncates: 0.5 becomes 127.5 and then 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Engine::Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Engine::Color Tint(Engine::Color a, Engine::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The orthographic camera as an affine map from the world to screen pixels (y up).
Engine::Affine2D ViewOf(const Engine::Camera& camera, float screenWidth, float screenHeight) {
    // Only the camera's position and size enter the map; its rotation is not applied.
    const Engine::Vector3 eye = camera.GetTransform().Position();
    // orthographicSize is half the visible height in world units: on a screen 1280 pixels high, a
    // size of 5 gives 1280 / 10 = 128 pixels per unit. A size of zero or less falls back to 1
    // instead of dividing by it.
    const float scale = camera.orthographicSize > 0 ? screenHeight / (2 * camera.orthographicSize) : 1;
    Engine::Affine2D view;
    view.a = scale;
    view.d = scale;
    // The camera's own position lands in the middle of the screen: with the eye at x = 2 and 128
    // pixels per unit, world x = 2 maps to 256 - 256 + half the width.
    view.tx = -eye.x * scale + screenWidth / 2;
    view.ty = -eye.y * scale + screenHeight / 2;
    return view;
}

// Points that coincide have no direction; they get (1, 0), so line and trail normals stay finite
// instead of dividing by zero.
Engine::Vector2 Normalized(Engine::Vector2 v) {
    const float length = v.Length();
    return length > 1e-6f ? v / length : Engine::Vector2{1, 0};
}

// The point where a ray from the centre of a half-extent box leaves it.
Engine::Vector2 BoxExit(Engine::Vector2 centre, float halfWidth, float halfHeight, float angle) {
    // The ray reaches the vertical sides after sx and the horizontal ones after sy, and the nearer
    // hit is the exit. For half extents 100 x 50 at 45 degrees, sx is 141.4 and sy 70.7, so the
    // exit lies 50 right and 50 up from the centre.
    const float dx = std::cos(angle), dy = std::sin(angle);
    // A ray nearly parallel to a pair of sides never reaches them; the huge distance makes the
    // other pair win the minimum.
    const float sx = std::fabs(dx) > 1e-6f ? halfWidth / std::fabs(dx) : 1e30f;
    const float sy = std::fabs(dy) > 1e-6f ? halfHeight / std::fabs(dy) : 1e30f;
    const float s = std::min(sx, sy);
    return {centre.x + dx * s, centre.y + dy * s};
}

}  // namespace

// Only stores the SDL renderer, which is not destroyed here. The caches stay null until Create
// fills them, so an instance is usable only when it comes from there.
Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {}

Renderer::~Renderer() {
    // Textures before the fonts they were drawn with; all before the SDL renderer goes.
    scaled_.reset();
    // The mask compositor was built on the sprite textures, so it goes before them.
    masks_.reset();
    sprites_.reset();
    texts_.reset();
    fonts_.reset();
}

// Builds the caches in the order they depend on each other: text and sprite textures are given the
// fonts, and the mask compositor is given the sprite textures. If the font cannot be opened it
// returns null, and the half-built renderer is destroyed on the way out.
std::unique_ptr<Renderer> Renderer::Create(SDL_Renderer* sdl, const RendererOptions& options,
                                           std::string& problem) {
    std::unique_ptr<Renderer> r(new Renderer(sdl));
    r->fonts_ = std::make_unique<Fonts>();
    if (!r->fonts_->Open(Fonts::Choose(options.fontFile), problem)) return nullptr;
    r->texts_ = std::make_unique<TextTextures>(sdl, *r->fonts_);
    r->sprites_ = std::make_unique<SpriteTextures>(sdl, *r->fonts_);
    r->masks_ = std::make_unique<MaskCompositor>(sdl, *r->sprites_);
    // ScaledPictures is made only for SDL's software renderer. Elsewhere scaled_ stays null, and
    // each use of it has to test for that first.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        r->scaled_ = std::make_unique<ScaledPictures>(sdl);
    // Clearing a vector keeps its capacity, so this room is reused from batch to batch. The 1536
    // indices match 1024 vertices taken as quads: four vertices and six indices each.
    r->vertices_.reserve(1024);
    r->indices_.reserve(1536);
    return r;
}

const char* Renderer::BackendName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(sdl_, &info) == 0 ? info.name : "unknown";
}

// scaled_ exists only on the software renderer, hence the test.
void Renderer::EndFrame() {
    texts_->EndFrame();
    masks_->EndFrame();
    if (scaled_) scaled_->EndFrame();
}

// ---- Geometry -----------------------------------------------------------------------------------

void Renderer::Vertex(float x, float y, Engine::Color color, float u, float v) {
    // Callers give y running up from the bottom edge, and SDL counts down from the top: on a
    // screen 720 high, y = 100 becomes 620. All geometry passes through a Vertex overload, so the
    // turn happens once per point.
    SDL_Vertex vertex;
    vertex.position = {x, screenHeight_ - y};
    vertex.color = ToSdl(color);
    vertex.tex_coord = {u, v};
    vertices_.push_back(vertex);
}

void Renderer::Vertex(float x, float y, uint32_t packedColor, float u, float v) {
    SDL_Vertex vertex;
    vertex.position = {x, screenHeight_ - y};
    vertex.color = {static_cast<uint8_t>(packedColor >> 24), static_cast<uint8_t>(packedColor >> 16),
                    static_cast<uint8_t>(packedColor >> 8), static_cast<uint8_t>(packedColor)};
    vertex.tex_coord = {u, v};
    vertices_.push_back(vertex);
}

// Compares the bounding box of the vertices from firstVertex on with the screen. The test is
// generous: a rotated shape may pass when only its box touches the screen, but one that is visible
// is not rejected. An empty range keeps the inverted start values and counts as off screen.
bool Renderer::OnScreen(size_t firstVertex) const {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (size_t i = firstVertex; i < vertices_.size(); ++i) {
        minX = std::min(minX, vertices_[i].position.x);
        maxX = std::max(maxX, vertices_[i].position.x);
        minY = std::min(minY, vertices_[i].position.y);
        maxY = std::max(maxY, vertices_[i].position.y);
    }
    return maxX >= 0 && maxY >= 0 && minX <= screenWidth_ && minY <= screenHeight_;
}

// Draws what has gathered with one texture, or as plain vertex colours when it is null, and then
// empties both buffers, also when nothing was drawn or SDL failed. Methods that number their
// indices from zero rely on finding the buffers empty.
void Renderer::Flush(SDL_Texture* texture) {
    if (!vertices_.empty() && !indices_.empty()) {
        // The draw call stands first in the condition, so it runs for each batch; the flag only
        // keeps a failure that repeats from filling the log frame after frame.
        if (SDL_RenderGeometry(sdl_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size())) != 0 &&
            !reportedGeometryError_) {
            reportedGeometryError_ = true;
            Engine::Log::Error("drawing geometry failed: {}", SDL_GetError());
        }
    }
    vertices_.clear();
    indices_.clear();
}

// Maps a rectangle in local units through m and draws it at once as its own batch. Left may be
// greater than right, or bottom greater than top: the texture coordinates stay tied to the named
// edges, so the picture comes out mirrored. vTop is normally 0, because a texture's rows start at
// the top.
void Renderer::Quad(SDL_Texture* texture, const Engine::Affine2D& m, float left, float right, float bottom,
                    float top, float uLeft, float uRight, float vTop, float vBottom, Engine::Color color) {
    const size_t first = vertices_.size();
    const auto corner = [&](float x, float y, float u, float v) {
        Vertex(m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty, color, u, v);
    };
    corner(left, bottom, uLeft, vBottom);
    corner(right, bottom, uRight, vBottom);
    corner(right, top, uRight, vTop);
    corner(left, top, uLeft, vTop);
    // The corners are dropped before any index refers to them, so both buffers are left as they
    // were found.
    if (!OnScreen(first)) {
        vertices_.resize(first);
        return;
    }
    const int base = static_cast<int>(first);
    // Two triangles sharing the diagonal from corner 1 to corner 3: the software renderer recognises
    // an upright rectangle in this order and copies it as one, many times faster than triangles.
    for (int i : {0, 1, 3, 1, 2, 3})
        indices_.push_back(base + i);
    Flush(texture);
}

// Draws a picture through ScaledPictures instead of geometry. True means the picture is dealt
// with, which includes having nothing to show; false means nothing was drawn and the caller must
// draw it another way.
bool Renderer::DrawPrepared(SDL_Surface* pixels, const Engine::Affine2D& m, float left, float right,
                            float bottom, float top, bool flipX, bool flipY, Engine::Color color) {
    // A prepared picture is an upright copy in its own colours, so rotation, skew and any tint or
    // fade rule it out. For example, a sprite at alpha 0.5 goes to Quad.
    if (!scaled_ || !pixels || m.b != 0 || m.c != 0 || !(color == Engine::Color::White())) return false;
    float x0 = m.a * left + m.tx, x1 = m.a * right + m.tx;
    float y0 = m.d * bottom + m.ty, y1 = m.d * top + m.ty;
    // A negative scale mirrors the picture.
    if (x1 < x0) {
        // Sorting the edges loses the mirroring that their order expressed, so it moves into the
        // flag. A picture that is flipped and also has a negative scale is mirrored twice and
        // comes out the right way round.
        std::swap(x0, x1);
        flipX = !flipX;
    }
    if (y1 < y0) {
        std::swap(y0, y1);
        flipY = !flipY;
    }
    // The edges are rounded and the size is taken from them, so pictures that share an edge meet
    // on the same pixel. Edges at 10.4 and 20.6 become 10 and 21, a width of 11, though the size
    // itself is 10.2.
    const long ix = std::lround(x0), iy = std::lround(screenHeight_ - y1);
    const long w = std::lround(x1) - ix, h = std::lround(screenHeight_ - y0) - iy;
    // A picture that rounds away to nothing, or lies wholly outside the screen, is reported as
    // done; false would make the caller build geometry for it.
    if (w <= 0 || h <= 0) return true;
    if (ix >= screenWidth_ || iy >= screenHeight_ || ix + w <= 0 || iy + h <= 0) return true;
    // Pictures far larger than the screen (a close zoom) are left to the renderer's own stretch.
    if (static_cast<float>(w) * static_cast<float>(h) > 4 * screenWidth_ * screenHeight_) return false;
    const ScaledPictures::Prepared* prepared =
        scaled_->Get(*pixels, static_cast<int>(w), static_cast<int>(h), flipX, flipY);
    // No prepared picture could be had, so the caller draws the geometry instead.
    if (!prepared) return false;
    scaled_->Draw(*prepared, static_cast<int>(ix), static_cast<int>(iy));
    return true;
}

// ---- What the world holds -----------------------------------------------------------------------

void Renderer::Refresh(Engine::World& world) {
    // Walking the whole world is needed only when another world is shown or components have come
    // or gone. Values that change without a new structure version, such as enabled flags, colours
    // and sorting orders, are therefore read while drawing and not stored in these lists.
    if (listedWorld_ == &world && listedVersion_ == world.StructureVersion()) return;
    const std::vector<Engine::Component*>& all = world.ComponentsOf(Engine::Component::StaticType());
    listedWorld_ = &world;
    listedVersion_ = world.StructureVersion();
    spriteRenderers_.clear();
    lineRenderers_.clear();
    trailRenderers_.clear();
    particleSystems_.clear();
    spriteMasks_.clear();
    surfaces_.clear();
    pageTurns_.clear();
    canvases_.clear();
    graphics_.clear();
    // The entries are keyed by the text component's address, and a component made later may get
    // the address of one that is gone, so they are dropped together with the lists.
    fits_.clear();
    // Numbers the components in the order the world lists them. The number settles ties between
    // items that sort alike, so their order does not change from frame to frame.
    int hierarchy = 0;
    for (Engine::Component* c : all) {
        const Engine::TypeInfo& type = c->Type();
        // A number is used up even by a component that is not listed below; only the order of the
        // numbers matters, not gaps between them.
        const Listed listed{c, hierarchy++};
        if (type.IsA(Engine::SpriteRenderer::StaticType()))
            spriteRenderers_.push_back(listed);
        else if (type.IsA(Engine::LineRenderer::StaticType()))
            lineRenderers_.push_back(listed);
        else if (type.IsA(Engine::TrailRenderer::StaticType()))
            trailRenderers_.push_back(listed);
        else if (type.IsA(Engine::ParticleSystem::StaticType()))
            particleSystems_.push_back(listed);
        else if (type.IsA(Engine::SpriteMask::StaticType()))
            spriteMasks_.push_back(static_cast<Engine::SpriteMask*>(c));
        else if (type.IsA(Engine::ScratchSurface::StaticType()))
            surfaces_.push_back(static_cast<Engine::ScratchSurface*>(c));
        else if (type.IsA(Engine::PageTurn::StaticType()))
            pageTurns_.push_back(static_cast<Engine::PageTurn*>(c));
        else if (type.IsA(Engine::Canvas::StaticType()))
            canvases_.push_back({static_cast<Engine::Canvas*>(c), listed.hierarchy, 0, 0});
        else if (type.IsA(Engine::UiGraphic::StaticType()))
            graphics_.push_back({static_cast<Engine::UiGraphic*>(c), nullptr, 0, listed.hierarchy,
                                 type.IsA(Engine::UiImage::StaticType()), nullptr});
    }
    // Each graphic belongs to its nearest canvas; graphics are kept grouped by canvas.
    for (GraphicEntry& g : graphics_) {
        // The walk starts at the parent, so a mask on the graphic's own object does not count
        // here, and it stops at the nearest mask above.
        for (const Engine::SceneObject* o = g.graphic->Owner().Parent(); o && !g.maskAbove; o = o->Parent())
            if (o->GetComponent<Engine::UiRectMask>()) g.maskAbove = o;
        g.canvas = Engine::Canvas::Of(g.graphic->Owner());
        // -1 marks a graphic whose canvas is not among the listed ones, or that has none; the
        // erase below removes it, so the later steps can take a canvas for granted.
        g.canvasHierarchy = -1;
        for (const CanvasEntry& c : canvases_)
            if (c.canvas == g.canvas) g.canvasHierarchy = c.hierarchy;
    }
    std::erase_if(graphics_, [](const GraphicEntry& g) { return g.canvasHierarchy < 0; });
    // A canvas's number is its own, so sorting by it first puts the graphics of one canvas side by
    // side, which the ranges computed below depend on. Within a canvas, lower numbers are drawn
    // first and lie underneath.
    std::sort(graphics_.begin(), graphics_.end(), [](const GraphicEntry& a, const GraphicEntry& b) {
        return a.canvasHierarchy != b.canvasHierarchy ? a.canvasHierarchy < b.canvasHierarchy
                                                      : a.hierarchy < b.hierarchy;
    });
    for (CanvasEntry& c : canvases_) {
        // Finds the canvas's unbroken run in the sorted list. A canvas without graphics finds the
        // end both times and gets a count of 0, which DrawCanvases skips.
        const auto first = std::find_if(graphics_.begin(), graphics_.end(),
                                        [&](const GraphicEntry& g) { return g.canvas == c.canvas; });
        const auto last =
            std::find_if(first, graphics_.end(), [&](const GraphicEntry& g) { return g.canvas != c.canvas; });
        c.firstGraphic = static_cast<size_t>(first - graphics_.begin());
        c.graphicCount = static_cast<size_t>(last - first);
    }
}

// ---- A frame ------------------------------------------------------------------------------------

void Renderer::DrawWorld(Engine::World& world, const Engine::OverlayGui* gui,
                         const Engine::UiButton* pressed) {
    // Worked out anew for each frame, so a button that has been released loses its pressed look in
    // the next one.
    pressedLook_ = nullptr;
    if (pressed) {
        // An invisible tap target over a button (a rewarded advertisement's) presses the button it covers.
        const Engine::UiImage* image = pressed->Owner().GetComponent<Engine::UiImage>();
        // Invisible means having no image or one with zero alpha. Without a parent to pass the
        // look to, the button keeps it itself.
        const bool invisible = !image || image->color.a <= 0;
        pressedLook_ = invisible && pressed->Owner().Parent() ? pressed->Owner().Parent() : &pressed->Owner();
    }
    // The size is taken before anything is drawn, because Vertex, the off-screen tests and the
    // primitives all read these fields. FillRect and DrawText called after this use the same
    // frame's size.
    screenWidth_ = static_cast<float>(Engine::Screen::Width());
    screenHeight_ = static_cast<float>(Engine::Screen::Height());
    // Without a main camera the background is black and the world's renderers are skipped, while
    // canvases and the GUI are still drawn.
    const Engine::Camera* camera = Engine::Camera::Main();
    const SDL_Color clear = ToSdl(camera ? camera->backgroundColor.WithAlpha(1) : Engine::Color::Black());
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    // SDL reports a logical size of 0 when none has been set; the window then has no bars and a
    // single clear is enough.
    int logicalWidth = 0, logicalHeight = 0;
    SDL_RenderGetLogicalSize(sdl_, &logicalWidth, &logicalHeight);
    if (logicalWidth > 0) {
        // A window larger than the screen's shape shows black bars beside or above it.
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        // SDL's clear ignores the viewport and covers the whole window, so it paints the bars too.
        // The fill that follows is in logical coordinates and covers only the game's screen.
        SDL_RenderClear(sdl_);
        SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, 255);
        const SDL_FRect all{0, 0, screenWidth_, screenHeight_};
        SDL_RenderFillRectF(sdl_, &all);
    } else {
        SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(sdl_);
    }
    // Geometry without a texture blends by the draw mode: translucent shapes stay translucent.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    // The lists must be current before a pass reads their component pointers. The passes then
    // paint back to front: world, canvases, GUI.
    Refresh(world);
    if (camera) DrawRenderers(*camera);
    DrawCanvases();
    if (gui) DrawGui(*gui);
}

// Collects what is active and has something to show from all four kinds of renderer into one list,
// sorts it and draws it in that order, so that a line can lie between two sprites.
void Renderer::DrawRenderers(const Engine::Camera& camera) {
    const float eyeZ = camera.GetTransform().Position().z;
    items_.clear();
    const auto gather = [&](const std::vector<Listed>& list, ItemKind kind, auto&& sorting) {
        for (const Listed& l : list) {
            if (!l.component->IsActiveAndEnabled()) continue;
            int layer = 0, order = 0;
            // The callback fills in the sorting keys and answers whether there is anything to
            // draw. DrawSprite relies on this for a sprite that is not null, and DrawLine and
            // DrawTrail for at least two points.
            if (!sorting(l.component, layer, order)) continue;
            // Depth is the distance in z from the camera; a larger value is farther away.
            const float depth = l.component->GetTransform().LocalToWorld().tz - eyeZ;
            items_.push_back({layer, order, depth, l.hierarchy, kind, l.component});
        }
    };
    gather(spriteRenderers_, ItemKind::Sprite, [](Engine::Component* c, int& layer, int& order) {
        const auto* s = static_cast<const Engine::SpriteRenderer*>(c);
        layer = s->sortingLayer;
        order = s->sortingOrder;
        return s->sprite != nullptr;
    });
    gather(lineRenderers_, ItemKind::Line, [](Engine::Component* c, int& layer, int& order) {
        const auto* s = static_cast<const Engine::LineRenderer*>(c);
        layer = s->sortingLayer;
        order = s->sortingOrder;
        return s->positions.size() >= 2;
    });
    gather(trailRenderers_, ItemKind::Trail, [](Engine::Component* c, int& layer, int& order) {
        const auto* s = static_cast<const Engine::TrailRenderer*>(c);
        layer = s->sortingLayer;
        order = s->sortingOrder;
        return s->Points().size() >= 2;
    });
    gather(particleSystems_, ItemKind::Particles, [](Engine::Component* c, int& layer, int& order) {
        const auto* s = static_cast<const Engine::ParticleSystem*>(c);
        layer = s->sortingLayer;
        order = s->sortingOrder;
        return s->ParticleCount() > 0;
    });
    // Later items cover earlier ones. Layer decides first: layer 0, order 5 is drawn before layer
    // 1, order 0. With both equal, the farther item goes first, so depth 10 comes before depth 8;
    // the listing number settles the rest and keeps overlapping items from flickering.
    std::sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.hierarchy < b.hierarchy;
    });
    // Gathered once, before the loop, because DrawSprite hands this list to the mask compositor
    // for each masked sprite.
    activeMasks_.clear();
    for (const Engine::SpriteMask* m : spriteMasks_)
        if (m->sprite && m->IsActiveAndEnabled()) activeMasks_.push_back(m);

    const Engine::Affine2D view = ViewOf(camera, screenWidth_, screenHeight_);
    for (const WorldItem& item : items_) {
        switch (item.kind) {
            case ItemKind::Sprite:
                DrawSprite(*static_cast<const Engine::SpriteRenderer*>(item.component), view);
                break;
            case ItemKind::Line:
                DrawLine(*static_cast<const Engine::LineRenderer*>(item.component), view);
                break;
            case ItemKind::Trail:
                DrawTrail(*static_cast<const Engine::TrailRenderer*>(item.component), view);
                break;
            case ItemKind::Particles:
                DrawParticles(*static_cast<const Engine::ParticleSystem*>(item.component), view);
                break;
        }
    }
}

// Picks the texture first (plain, scratched or masked), then the shape: a turning leaf, a prepared
// picture or a quad. A sprite whose picture or composed texture is not available is left out of
// the frame.
void Renderer::DrawSprite(const Engine::SpriteRenderer& sprite, const Engine::Affine2D& view) {
    const SpriteTextures::Picture* picture = sprites_->Get(*sprite.sprite);
    if (!picture) return;
    // A size of zero on both axes stands for the sprite's natural size; as soon as one axis is
    // set, the given size is used as it is.
    const Engine::Vector2 size =
        sprite.size.x != 0 || sprite.size.y != 0 ? sprite.size : sprite.sprite->WorldSize();
    const Engine::Vector2 pivot = sprite.sprite->pivot;
    // The pivot is a fraction of the size and becomes the local origin: size 2 x 4 with pivot
    // (0.5, 0) spans x from -1 to 1 and y from 0 to 4.
    const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
    const float right = left + size.x, top = bottom + size.y;
    SDL_Texture* texture = picture->texture;
    // A scratch surface takes precedence: a sprite under one is composed with its scratch mask,
    // and its maskInteraction is not looked at.
    const Engine::ScratchSurface* surface = SurfaceOver(sprite);
    if (surface)
        texture = masks_->ComposeSurface(sprite, *picture->pixels, surface->Mask());
    else if (sprite.maskInteraction != Engine::MaskInteraction::None)
        texture = masks_->Compose(sprite, *picture->pixels,
                                  {left, right, bottom, top, sprite.flipX, sprite.flipY}, activeMasks_);
    if (!texture) return;
    const Engine::Affine2D m = view * sprite.GetTransform().LocalToWorld();
    // A flip mirrors the picture about the sprite's pivot.
    const float l = sprite.flipX ? -left : left, r = sprite.flipX ? -right : right;
    // The edges are negated but keep their names, so they may now run backwards. Left -1 and right
    // 3 become 1 and -3, and as the texture still runs from l to r, the picture mirrors about the
    // pivot.
    const float b = sprite.flipY ? -bottom : bottom, t = sprite.flipY ? -top : top;
    // A leaf that has not begun to turn is drawn like any other sprite.
    if (const Engine::PageTurn* leaf = surface ? nullptr : PageTurnOver(sprite);
        leaf && leaf->Progress() > 0) {
        DrawCurledLeaf(*leaf, texture, m, l, r, b, t, sprite.color);
        return;
    }
    // DrawPrepared works from the sprite's own pixels, so a composed texture cannot go this way.
    // The edges are passed in ascending order with the flips as flags; edges still reversed would
    // toggle the flags and undo the flip.
    if (!surface && sprite.maskInteraction == Engine::MaskInteraction::None &&
        DrawPrepared(picture->pixels, m, std::min(l, r), std::max(l, r), std::min(b, t), std::max(b, t),
                     sprite.flipX, sprite.flipY, sprite.color))
        return;
    Quad(texture, m, l, r, b, t, 0, 1, 0, 1, sprite.color);
}

// The first active surface that targets the sprite wins; a disabled one is passed over, which
// leaves the sprite drawn as if it had none.
const Engine::ScratchSurface* Renderer::SurfaceOver(const Engine::SpriteRenderer& sprite) const {
    for (const Engine::ScratchSurface* s : surfaces_)
        if (s->Target() == &sprite && s->IsActiveAndEnabled()) return s;
    return nullptr;
}

const Engine::PageTurn* Renderer::PageTurnOver(const Engine::SpriteRenderer& sprite) const {
    for (const Engine::PageTurn* p : pageTurns_)
        if (p->Target() == &sprite && p->IsActiveAndEnabled()) return p;
    return nullptr;
}

// Draws a leaf turning about local x = 0 as a row of narrow strips, first as a shadow and then as
// paper. l, r, b and t are the flat sprite's edges with any flip already applied.
void Renderer::DrawCurledLeaf(const Engine::PageTurn& leaf, SDL_Texture* texture, const Engine::Affine2D& m,
                              float l, float r, float b, float t, Engine::Color color) {
    if (leaf.Progress() >= 1) {
        // Turned over: the leaf's back lies flat, mirrored across the spine, in one piece.
        const float back = 0.74f;
        // Negating both x edges mirrors the leaf about x = 0: edges 0 and 2 become 0 and -2. The
        // factor 0.74 equals the shade a strip facing fully away gets below, 0.58 + 0.16, so the
        // brightness does not jump when the turn ends.
        Quad(texture, m, -l, -r, b, t, 0, 1, 0, 1,
             Engine::Color{color.r * back, color.g * back, color.b * back, color.a});
        return;
    }
    Engine::PageTurn::BentPoint bent[Engine::PageTurn::kStrips + 1];
    Engine::PageTurn::Bend(leaf.Progress(), leaf.curl, bent);
    // The leaf extends right of the spine for a direction of zero or more, otherwise left; the
    // strip positions and the shadow's shift are multiplied by it.
    const float side = leaf.direction >= 0 ? 1.0f : -1.0f;
    const float w = leaf.LeafWidth();
    const float middle = (b + t) / 2;
    // Zero at both ends of the turn and 1 halfway, so the shadow fades in and out and is darkest,
    // at 0.35 alpha, in the middle.
    const float lift = std::sin(Engine::Mathf::Pi * std::clamp(leaf.Progress(), 0.0f, 1.0f));
    const auto emit = [&](float x, float y, Engine::Color c, float u, float v) {
        Vertex(m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty, c, u, v);
    };
    const auto strips = [&](bool shadow) {
        const int first = static_cast<int>(vertices_.size());
        for (int i = 0; i <= Engine::PageTurn::kStrips; ++i) {
            const Engine::PageTurn::BentPoint& p = bent[i];
            // The place this point had on the flat leaf. The texture coordinate comes from here
            // and not from the bent position, so the picture stays fixed to the paper while it
            // curls. It works for flipped sprites too, where l is greater than r.
            const float flatX = side * w * static_cast<float>(i) / Engine::PageTurn::kStrips;
            const float u = r != l ? (flatX - l) / (r - l) : 0;
            float x = side * w * p.across;
            // A lifted part of the leaf is nearer the eye: a little taller.
            float grow = 1 + 0.18f * p.depth;
            float drop = 0;
            Engine::Color c = color;
            if (shadow) {
                // Lit from the front and above: the lifted part's shadow falls back over where the leaf
                // lay and a little below, fainter the flatter the leaf.
                x += side * w * 0.7f * p.depth;
                // The shadow slides down by a share of the leaf's width and keeps its flat height:
                // at depth 0.5 and width 2 it drops by 0.15.
                drop = -0.15f * w * p.depth;
                grow = 1;
                c = Engine::Color{0.16f, 0.09f, 0.04f, 0.35f * lift * color.a};
            } else {
                // Lit from the front: a strip shades as it turns away, the back shows darker.
                const float light = p.facing >= 0 ? 0.72f + 0.28f * p.facing : 0.58f + 0.16f * -p.facing;
                // Facing 1 gives full colour and facing 0 gives 0.72. Just past edge-on the shade
                // falls to 0.58 and climbs to 0.74 as the back turns to the viewer, so the step
                // shows where the paper folds over. Alpha is left alone.
                c = Engine::Color{color.r * light, color.g * light, color.b * light, color.a};
            }
            // Both ends stretch about the leaf's middle height, so a lifted part grows up and down
            // alike: depth 0.5 makes it 1.09 times as tall.
            emit(x, middle + (b - middle) * grow + drop, c, u, 1);
            emit(x, middle + (t - middle) * grow + drop, c, u, 0);
        }
        // Each column put in two vertices, bottom and then top, so strip i uses the four from
        // first + 2 * i on; neighbouring strips share a column and leave no gap.
        for (int i = 0; i < Engine::PageTurn::kStrips; ++i)
            for (int k : {0, 1, 3, 0, 3, 2})
                indices_.push_back(first + 2 * i + k);
        Flush(texture);
    };
    // The shadow is flushed first so that the paper covers it. It uses the leaf's own texture, so
    // transparent parts of the picture cast none.
    strips(true);
    strips(false);
}

// Turns the points into a ribbon: running distances, then an offset to each side of each point,
// then triangles, with or without a texture. distances_ and normals_ are scratch space overwritten
// by each line; DrawTrail uses normals_ as well.
void Renderer::DrawLine(const Engine::LineRenderer& line, const Engine::Affine2D& view) {
    const std::vector<Engine::Vector3>& points = line.positions;
    const size_t n = points.size();
    // Points that are not in world space are first placed by the line's own transform.
    const Engine::Affine2D m = line.useWorldSpace ? view : view * line.GetTransform().LocalToWorld();
    distances_.assign(n, 0);
    for (size_t i = 1; i < n; ++i)
        distances_[i] = distances_[i - 1] + Engine::Vector2::Distance(points[i].XY(), points[i - 1].XY());
    const float total = distances_[n - 1];
    // When all points coincide there is no length to divide by and no ribbon to draw.
    if (total <= 0) return;
    // Each point's offset to the line's left edge: along the normal of its neighbours' direction.
    normals_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // An inner point looks from its previous to its next neighbour, an end point along its
        // only segment, so the ribbon turns smoothly. For (0,0), (1,0), (1,1), the middle
        // direction is diagonal and its normal is (-0.71, 0.71).
        const Engine::Vector2 from = points[i == 0 ? 0 : i - 1].XY(), to = points[i + 1 < n ? i + 1 : i].XY();
        const Engine::Vector2 d = Normalized(to - from);
        // The width follows the distance along the line and not the point's index: from 4 to 2, a
        // point halfway along is 3 wide and lies 1.5 to each side, however the points are spaced.
        const float width = Engine::Mathf::Lerp(line.startWidth, line.endWidth, distances_[i] / total);
        normals_[i] = Engine::Vector2{-d.y, d.x} * (width / 2);
    }
    const auto emit = [&](Engine::Vector2 p, Engine::Color c, float u, float v) {
        Vertex(m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty, c, u, v);
    };
    const SpriteTextures::Picture* picture = line.texture ? sprites_->Get(*line.texture) : nullptr;
    if (!picture) {
        // A left and a right vertex per point. The indices below start from zero, which holds
        // because the previous shape's Flush emptied the buffers.
        for (size_t i = 0; i < n; ++i) {
            emit(points[i].XY() + normals_[i], line.color, 0, 0);
            emit(points[i].XY() - normals_[i], line.color, 0, 0);
        }
        for (int i = 0; i + 1 < static_cast<int>(n); ++i)
            for (int k : {0, 1, 3, 0, 3, 2})
                indices_.push_back(2 * i + k);
        Flush(nullptr);
        return;
    }
    // The texture repeats once per line width (its own aspect kept) and scrolls with textureOffset.x.
    // Renderers take texture coordinates within 0..1 only, so each segment splits where a tile ends.
    const float aspect =
        line.texture->pixelSize.y > 0 ? line.texture->pixelSize.x / line.texture->pixelSize.y : 1;
    // The length one copy of the texture covers: a mean width of 0.5 with a picture twice as wide
    // as high gives 1. The lower bound keeps a line of no width from dividing by zero.
    const float tile = std::max((line.startWidth + line.endWidth) / 2 * aspect, 1e-4f);
    for (size_t i = 0; i + 1 < n; ++i) {
        const float u0 = distances_[i] / tile + line.textureOffset.x;
        const float u1 = distances_[i + 1] / tile + line.textureOffset.x;
        // A segment between two equal points has no length, and the fractions below would divide
        // by zero.
        if (u1 <= u0) continue;
        const Engine::Vector2 la = points[i].XY() + normals_[i], ra = points[i].XY() - normals_[i];
        const Engine::Vector2 lb = points[i + 1].XY() + normals_[i + 1],
                              rb = points[i + 1].XY() - normals_[i + 1];
        float from = u0;
        // Each pass covers the part of the segment inside one tile. From u0 = 0.25 to u1 = 2.5 the
        // pieces are 0.25 to 1, 1 to 2 and 2 to 2.5.
        for (int pieces = 0; from < u1 && pieces < kMaxTilesPerSegment; ++pieces) {
            // Rounding down also suits a negative offset: -0.25 belongs to the tile starting at -1
            // and reads the texture at 0.75.
            const float tileStart = std::floor(from);
            const float to = std::min(u1, tileStart + 1);
            // Where the piece starts and ends along the segment, as fractions. For the piece from
            // 1 to 2 in a segment from 0.25 to 2.5, these are 0.33 and 0.78.
            const float ta = (from - u0) / (u1 - u0), tb = (to - u0) / (u1 - u0);
            const int base = static_cast<int>(vertices_.size());
            emit(Engine::Vector2::Lerp(la, lb, ta), line.color, from - tileStart, 0);
            emit(Engine::Vector2::Lerp(ra, rb, ta), line.color, from - tileStart, 1);
            emit(Engine::Vector2::Lerp(la, lb, tb), line.color, to - tileStart, 0);
            emit(Engine::Vector2::Lerp(ra, rb, tb), line.color, to - tileStart, 1);
            for (int k : {0, 1, 3, 0, 3, 2})
                indices_.push_back(base + k);
            from = to;
        }
    }
    Flush(picture->texture);
}

// Builds the same two-sided ribbon as DrawLine, but width and fade follow each point's age. The
// points go through the view alone, so the trail stays where it was laid when its object moves on.
void Renderer::DrawTrail(const Engine::TrailRenderer& trail, const Engine::Affine2D& view) {
    const auto& points = trail.Points();
    const size_t n = points.size();
    // A trail time of zero or less would make the age ratios below meaningless, so 1 stands in for
    // it.
    const float life = trail.time > 0 ? trail.time : 1;
    normals_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Engine::Vector2 from = points[i == 0 ? 0 : i - 1].position.XY();
        const Engine::Vector2 to = points[i + 1 < n ? i + 1 : i].position.XY();
        const Engine::Vector2 d = Normalized(to - from);
        // With a time of 2, a point aged 0.5 is a quarter through its life: a width going from 1
        // to 0 is 0.75 there, and the alpha below is also down to 0.75 of the colour's own.
        const float width = Engine::Mathf::Lerp(trail.startWidth, trail.endWidth,
                                                Engine::Mathf::Clamp01(points[i].age / life));
        normals_[i] = Engine::Vector2{-d.y, d.x} * (width / 2);
    }
    // The newest point is the head, at full colour; older points fade out.
    for (size_t i = 0; i < n; ++i) {
        const Engine::Color c =
            trail.color.WithAlpha(trail.color.a * (1 - Engine::Mathf::Clamp01(points[i].age / life)));
        // Left edge, then right, so a point's pair starts at twice its index, as the triangles
        // below expect.
        for (const Engine::Vector2 p :
             {points[i].position.XY() + normals_[i], points[i].position.XY() - normals_[i]})
            Vertex(view.a * p.x + view.c * p.y + view.tx, view.b * p.x + view.d * p.y + view.ty, c, 0, 0);
    }
    for (int i = 0; i + 1 < static_cast<int>(n); ++i)
        for (int k : {0, 1, 3, 0, 3, 2})
            indices_.push_back(2 * i + k);
    Flush(nullptr);
}

// Puts all the system's particles into one batch with one texture, in the order the system holds
// them. Their positions are used as world positions; the system's own transform is not applied.
void Renderer::DrawParticles(const Engine::ParticleSystem& system, const Engine::Affine2D& view) {
    const SpriteTextures::Picture* picture = system.sprite ? sprites_->Get(*system.sprite) : nullptr;
    for (const Engine::Particle& p : system.Particles()) {
        const float half = p.size / 2;
        const float angle = p.rotation * Engine::Mathf::Deg2Rad;
        // The sine and cosine already carry the half size, so the corners below are plain sums. At
        // rotation 0 and size 2, cs is 1 and sn is 0, which gives (-1,-1), (1,-1), (1,1) and
        // (-1,1).
        const float cs = std::cos(angle) * half, sn = std::sin(angle) * half;
        const Engine::Vector2 centre = p.position.XY();
        const Engine::Color c = p.color;
        const int base = static_cast<int>(vertices_.size());
        const Engine::Vector2 corners[4] = {
            {-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
        for (int k = 0; k < 4; ++k) {
            const Engine::Vector2 w = centre + corners[k];
            Vertex(view.a * w.x + view.c * w.y + view.tx, view.b * w.x + view.d * w.y + view.ty, c, us[k],
                   vs[k]);
        }
        for (int k : {0, 1, 3, 1, 2, 3})
            indices_.push_back(base + k);
    }
    // Without a picture the particles are plain squares in their own colours.
    Flush(picture ? picture->texture : nullptr);
}

// ---- Canvases -----------------------------------------------------------------------------------

void Renderer::DrawCanvases() {
    // Sorts indices and leaves canvases_ in place, since its entries hold the ranges into
    // graphics_. Disabled and empty canvases are left out before sorting.
    canvasOrder_.clear();
    for (size_t i = 0; i < canvases_.size(); ++i)
        if (canvases_[i].canvas->IsActiveAndEnabled() && canvases_[i].graphicCount > 0)
            canvasOrder_.push_back(i);
    std::sort(canvasOrder_.begin(), canvasOrder_.end(), [&](size_t a, size_t b) {
        const Engine::Canvas& ca = *canvases_[a].canvas;
        const Engine::Canvas& cb = *canvases_[b].canvas;
        const bool oa = ca.renderMode == Engine::CanvasMode::ScreenOverlay;
        const bool ob = cb.renderMode == Engine::CanvasMode::ScreenOverlay;
        // When only one of the two is a screen overlay, the other goes first, so overlays lie
        // above the remaining canvases whatever their sorting orders.
        if (oa != ob) return ob;
        if (ca.sortingOrder != cb.sortingOrder) return ca.sortingOrder < cb.sortingOrder;
        return canvases_[a].hierarchy < canvases_[b].hierarchy;
    });
    // Graphics under a mask are drawn with the mask's clip; consecutive ones share it.
    const Engine::SceneObject* clipKey = nullptr;
    for (size_t index : canvasOrder_) {
        const CanvasEntry& entry = canvases_[index];
        for (size_t g = entry.firstGraphic; g < entry.firstGraphic + entry.graphicCount; ++g) {
            const GraphicEntry& graphic = graphics_[g];
            if (!graphic.graphic->IsActiveAndEnabled()) continue;
            // The clip is SDL state that lasts until it is changed, so it is set only when the
            // mask differs from the one in force. Going from a masked graphic to an unmasked one
            // also counts, and SetClip then removes the clip.
            if (graphic.maskAbove != clipKey) {
                clipKey = graphic.maskAbove;
                SetClip(graphic, *entry.canvas);
            }
            // Whether a graphic is an image was noted by Refresh; a graphic that is neither image
            // nor text draws nothing.
            if (graphic.isImage)
                DrawImage(*static_cast<const Engine::UiImage*>(graphic.graphic), *entry.canvas);
            else if (graphic.graphic->Type().IsA(Engine::UiText::StaticType()))
                DrawUiText(*static_cast<const Engine::UiText*>(graphic.graphic), *entry.canvas);
        }
    }
    // Without this the last mask would go on cutting what is drawn afterwards, such as the overlay
    // GUI.
    if (clipKey) SDL_RenderSetClipRect(sdl_, nullptr);
}

// Turns the masks' common rectangle, in screen pixels with y up, into SDL's clip. With no mask
// above, or when ClipOf yields none, clipping is switched off.
void Renderer::SetClip(const GraphicEntry& graphic, const Engine::Canvas& canvas) {
    Engine::Rect clip;
    if (!graphic.maskAbove || !Engine::UiLayout::ClipOf(graphic.graphic->Owner(), canvas, clip)) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    // SDL counts rows from the top. An empty overlap shows nothing: a clip beside the screen.
    if (clip.width <= 0 || clip.height <= 0) {
        const SDL_Rect nowhere{-4, -4, 1, 1};
        SDL_RenderSetClipRect(sdl_, &nowhere);
        return;
    }
    // The edges round outwards, so a pixel that is only partly inside stays visible. On a screen
    // 100 high, y = 10.5 with height 20 runs from row 69 to row 90, one row more than its height.
    const int x0 = static_cast<int>(std::floor(clip.x));
    const int x1 = static_cast<int>(std::ceil(clip.x + clip.width));
    const int top = static_cast<int>(std::floor(screenHeight_ - (clip.y + clip.height)));
    const int bottom = static_cast<int>(std::ceil(screenHeight_ - clip.y));
    const SDL_Rect rect{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
    SDL_RenderSetClipRect(sdl_, &rect);
}

Engine::Color Renderer::GraphicColor(const Engine::UiGraphic& graphic) const {
    return TintedLike(graphic, graphic.color);
}

// Takes the colour separately so that a text's outline can get the same tint as the text. It looks
// only at the graphic's own object, so a label on a child of the button keeps its colour.
Engine::Color Renderer::TintedLike(const Engine::UiGraphic& graphic, Engine::Color color) const {
    // The pressed look is tested first and replaces the disabled one; the two are not multiplied
    // together.
    if (&graphic.Owner() == pressedLook_) return Tint(color, kPressedTint);
    const Engine::UiButton* button = graphic.Owner().GetComponent<Engine::UiButton>();
    return button && !button->interactable && button->dimWhenDisabled ? Tint(color, kDisabledTint) : color;
}

void Renderer::DrawImage(const Engine::UiImage& image, const Engine::Canvas& canvas) {
    const Engine::UiRect* rect = image.Owner().GetComponent<Engine::UiRect>();
    // An image without a layout rectangle has no place on the screen and is skipped.
    if (!rect) return;
    // With no sprite, or one whose picture is not available, the texture is null and the same
    // shapes are filled with the plain colour.
    const SpriteTextures::Picture* picture = image.sprite ? sprites_->Get(*image.sprite) : nullptr;
    SDL_Texture* texture = picture ? picture->texture : nullptr;
    const Engine::Affine2D m = Engine::UiLayout::ScreenMatrix(image.Owner(), canvas);
    const Engine::Color color = GraphicColor(image);
    Engine::Vector2 lo = rect->Min(), hi = rect->Max();
    if (image.preserveAspect && image.sprite && image.sprite->pixelSize.y > 0) {
        // The largest rectangle of the sprite's shape inside the element, centred.
        const float aspect = image.sprite->pixelSize.x / image.sprite->pixelSize.y;
        const float w = hi.x - lo.x, h = hi.y - lo.y;
        const Engine::Vector2 centre = (lo + hi) / 2;
        // An element wider than the sprite is limited by its height, otherwise by its width: in
        // 200 x 100, a square sprite gets half extents of 50 x 50.
        const Engine::Vector2 half =
            w / h > aspect ? Engine::Vector2{h * aspect / 2, h / 2} : Engine::Vector2{w / 2, w / aspect / 2};
        lo = centre - half;
        hi = centre + half;
    }
    // Slicing needs a border; a sliced image without one is stretched like a simple one.
    if (image.type == Engine::ImageType::Sliced && image.sprite && !image.sprite->border.IsZero()) {
        DrawSliced(image, picture ? picture->pixels : nullptr, texture, m, lo, hi, color);
        return;
    }
    // A filled image that is full has the shape of a simple one, so it takes the quicker path too.
    if (image.type != Engine::ImageType::Filled || image.fillAmount >= 1) {
        if (DrawPrepared(picture ? picture->pixels : nullptr, m, lo.x, hi.x, lo.y, hi.y, false, false, color))
            return;
        Quad(texture, m, lo.x, hi.x, lo.y, hi.y, 0, 1, 0, 1, color);
        return;
    }
    const float fill = Engine::Mathf::Clamp01(image.fillAmount);
    if (fill <= 0) return;
    switch (image.fillMethod) {
        case Engine::FillMethod::Horizontal:
            // Position and texture are cut by the same share, so the picture is uncovered and not
            // squeezed. From the right with a fill of 0.25, an element from 0 to 100 shows 75 to
            // 100 with u from 0.75 to 1.
            if (image.fillOrigin == 1)
                Quad(texture, m, hi.x - (hi.x - lo.x) * fill, hi.x, lo.y, hi.y, 1 - fill, 1, 0, 1, color);
            else
                Quad(texture, m, lo.x, lo.x + (hi.x - lo.x) * fill, lo.y, hi.y, 0, fill, 0, 1, color);
            return;
        case Engine::FillMethod::Vertical:
            // v runs down while y runs up, so a fill from the top shows v from 0 to fill, and one
            // from the bottom shows 1 - fill to 1.
            if (image.fillOrigin == 1)
                Quad(texture, m, lo.x, hi.x, hi.y - (hi.y - lo.y) * fill, hi.y, 0, 1, 0, fill, color);
            else
                Quad(texture, m, lo.x, hi.x, lo.y, lo.y + (hi.y - lo.y) * fill, 0, 1, 1 - fill, 1, color);
            return;
        case Engine::FillMethod::Radial360:
            break;
    }
    // A pie: a fan from the centre along the edge of the rectangle, from the origin's side through
    // fill x 360 degrees, clockwise on the screen or not.
    const Engine::Vector2 centre = (lo + hi) / 2;
    const float hw = (hi.x - lo.x) / 2, hh = (hi.y - lo.y) / 2;
    // An element of no width or height would divide by zero in the texture coordinates below.
    if (hw <= 0 || hh <= 0) return;
    constexpr float kTurn = 2 * Engine::Mathf::Pi;
    // Angles are measured from the right, counterclockwise with y up, so origins 0 to 3 start at
    // the bottom, right, top and left.
    const float starts[4] = {-kTurn / 4, 0, kTurn / 4, kTurn / 2};
    const float start = starts[std::clamp(image.fillOrigin, 0, 3)];
    const float sign = image.fillClockwise ? -1.0f : 1.0f;
    const float sweep = fill * kTurn;
    float corners[4];
    int cornerCount = 0;
    // The rectangle's corners inside the sweep must become points of the fan, or its edge would
    // cut straight across them. t is how far each lies from the start in the sweep's direction. On
    // a square from the top, clockwise, they lie at 45, 135, 225 and 315 degrees; a half fill
    // keeps the first two.
    for (const Engine::Vector2 c : {Engine::Vector2{hw, hh}, {-hw, hh}, {-hw, -hh}, {hw, -hh}}) {
        float t = std::fmod(sign * (std::atan2(c.y, c.x) - start), kTurn);
        if (t < 0) t += kTurn;
        // A corner exactly at the start or the end is left out, because the points emitted for
        // those two angles already stand there.
        if (!(t > 0 && t < sweep)) continue;
        // Kept in sweep order as they are found.
        int at = cornerCount++;
        for (; at > 0 && corners[at - 1] > t; --at)
            corners[at] = corners[at - 1];
        corners[at] = t;
    }
    // The texture coordinate follows from the point's place in the rectangle. The exit points come
    // from sines and cosines and may overshoot the edge by a hair, hence the clamp.
    const auto emit = [&](Engine::Vector2 p) {
        const float u = (p.x - lo.x) / (hi.x - lo.x), v = (hi.y - p.y) / (hi.y - lo.y);
        Vertex(m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty, color, std::clamp(u, 0.0f, 1.0f),
               std::clamp(v, 0.0f, 1.0f));
    };
    emit(centre);
    emit(BoxExit(centre, hw, hh, start));
    for (int i = 0; i < cornerCount; ++i)
        emit(BoxExit(centre, hw, hh, start + sign * corners[i]));
    emit(BoxExit(centre, hw, hh, start + sign * sweep));
    // Vertex 0 is the centre, and each triangle joins it to two neighbouring edge points. A half
    // fill of a square from the top has a centre, a start, two corners and an end: five vertices,
    // three triangles.
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i)
        for (int k : {0, i, i + 1})
            indices_.push_back(k);
    Flush(texture);
}

// Draws a bordered picture as a grid of three by three parts, so that it can grow without its
// borders being stretched along with the middle. There are two ways: one prepared picture on the
// software renderer, or a shared mesh.
void Renderer::DrawSliced(const Engine::UiImage& image, SDL_Surface* pixels, SDL_Texture* texture,
                          const Engine::Affine2D& m, Engine::Vector2 lo, Engine::Vector2 hi,
                          Engine::Color color) {
    const Engine::UiImage::Slices s = Engine::UiImage::Slice(*image.sprite, lo, hi);
    const bool upright = m.b == 0 && m.c == 0;
    float sx[4], sy[4];
    for (int i = 0; i < 4; ++i) {
        // Treating x and y apart like this holds only for an upright matrix; a rotated one has its
        // points worked out in full further down.
        sx[i] = m.a * s.x[i] + m.tx;
        sy[i] = m.d * s.y[i] + m.ty;
        if (upright) {
            // Whole pixels: the software renderer copies each part as a rectangle of whole pixels, and
            // parts that meet on a fraction would leave a gap or a doubled line between them.
            sx[i] = std::round(sx[i]);
            sy[i] = std::round(sy[i]);
        }
    }
    // A mirrored or tinted element goes to the mesh, as prepared pictures are requested here
    // unflipped and in their own colours.
    if (upright && scaled_ && pixels && m.a > 0 && m.d > 0 && color == Engine::Color::White()) {
        // The software renderer: the nine parts stretched into one picture of the drawn size.
        ScaledPictures::Slicing cuts;
        for (int i = 0; i < 4; ++i) {
            // The cuts become whole columns and rows of the source: u = 0.25 in a picture 64 wide
            // is column 16.
            cuts.sourceX[i] = static_cast<int>(std::lround(s.u[i] * static_cast<float>(pixels->w)));
            // Rows run from the top: the picture's top row is the element's top edge.
            cuts.sourceY[i] = static_cast<int>(std::lround(s.v[3 - i] * static_cast<float>(pixels->h)));
            cuts.drawnX[i] = static_cast<int>(sx[i] - sx[0]);
            // Measured down from the top edge: with sy at 10, 20, 80 and 90, the cuts fall at 0,
            // 10, 70 and 80.
            cuts.drawnY[i] = static_cast<int>(sy[3] - sy[3 - i]);
        }
        const int w = cuts.drawnX[3], h = cuts.drawnY[3];
        const int x = static_cast<int>(sx[0]), y = static_cast<int>(screenHeight_ - sy[3]);
        if (w <= 0 || h <= 0) return;
        if (x >= screenWidth_ || y >= screenHeight_ || x + w <= 0 || y + h <= 0) return;
        // The same size limit as in DrawPrepared. A larger picture, or one that could not be
        // prepared, falls through to the mesh.
        if (static_cast<float>(w) * static_cast<float>(h) <= 4 * screenWidth_ * screenHeight_) {
            if (const ScaledPictures::Prepared* prepared = scaled_->Get(*pixels, w, h, false, false, &cuts)) {
                scaled_->Draw(*prepared, x, y);
                return;
            }
        }
    }
    // Sixteen corners, four rows of four from the bottom; each part two triangles in the order the
    // software renderer copies as a rectangle.
    const size_t first = vertices_.size();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float x = sx[column], y = sy[row];
            if (!upright) {
                x = m.a * s.x[column] + m.c * s.y[row] + m.tx;
                y = m.b * s.x[column] + m.d * s.y[row] + m.ty;
            }
            Vertex(x, y, color, s.u[column], s.v[row]);
        }
    // Nothing has been indexed yet, so taking the sixteen vertices back leaves the buffers as they
    // were.
    if (!OnScreen(first)) {
        vertices_.resize(first);
        return;
    }
    const int base = static_cast<int>(first);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // lb is the part's lower left corner; the row above it starts four later. Row 1,
            // column 2 gives 6, 7, 11 and 10 when base is 0.
            const int lb = base + row * 4 + column;
            const int corners[4] = {lb, lb + 1, lb + 5, lb + 4};
            // A side without a border gives parts of no width or height, which need no triangles.
            if (s.x[column] == s.x[column + 1] || s.y[row] == s.y[row + 1]) continue;
            for (int i : {0, 1, 3, 1, 2, 3})
                indices_.push_back(corners[i]);
        }
    Flush(texture);
}

// Finds the pixel size at which a text fits a width, given in pixels like wanted. The answer is
// kept per component, because this runs for each frame while text, size and width seldom change.
float Renderer::FittedPixels(const Engine::UiText& text, float wanted, float width, float pixelsPerUnit) {
    FitEntry& fit = fits_[&text];
    if (fit.text == text.text && fit.wanted == wanted && fit.width == width) return fit.pixels;
    fit.text = text.text;
    fit.wanted = wanted;
    fit.width = width;
    fit.pixels = wanted;
    // The outline's rim takes room on both sides too.
    const float room = width - 2 * text.outlineWidth * pixelsPerUnit;
    // The minimum size only limits shrinking; a text that already wants less is not enlarged to
    // it.
    const float least = std::min(wanted, static_cast<float>(text.minFontSize) * pixelsPerUnit);
    int w = 0, h = 0;
    const int size = std::clamp(static_cast<int>(std::lround(wanted)), Fonts::kMinPixels, Fonts::kMaxPixels);
    // One measurement and one proportional step: a text 400 wide at size 40 with room for 300 goes
    // to 30. When it fits, or cannot be measured, the wanted size stands.
    if (room > 0 && fonts_->Measure(text.text.c_str(), size, text.bold, w, h) && static_cast<float>(w) > room)
        fit.pixels = std::max(least, wanted * room / static_cast<float>(w));
    return fit.pixels;
}

// Works out the size on the screen, gets a texture rendered at that size and places it by
// alignment, centred in height. Upright text is copied directly; the rest goes through Quad.
void Renderer::DrawUiText(const Engine::UiText& text, const Engine::Canvas& canvas) {
    if (text.text.empty()) return;
    const Engine::UiRect* rect = text.Owner().GetComponent<Engine::UiRect>();
    if (!rect) return;
    const Engine::Affine2D m = Engine::UiLayout::ScreenMatrix(text.Owner(), canvas);
    // The determinant is the factor by which the matrix scales areas, so its root is the scale of
    // a length, whatever the rotation: doubling both axes gives 4 and then 2 pixels per unit.
    const float det = std::fabs(m.Determinant());
    const float pixelsPerUnit = det > 0 ? std::sqrt(det) : 1;
    const Engine::Vector2 lo = rect->Min(), hi = rect->Max();
    // Rendered at the size it has on the screen, so it stays sharp; sizes past the font's limit scale.
    float wanted = static_cast<float>(text.fontSize) * pixelsPerUnit;
    if (text.shrinkToFit) wanted = FittedPixels(text, wanted, (hi.x - lo.x) * pixelsPerUnit, pixelsPerUnit);
    TextLook look;
    look.pixels = std::clamp(static_cast<int>(std::lround(wanted)), Fonts::kMinPixels, Fonts::kMaxPixels);
    // What rounding and the font's limits left over: wanting 30.4 gives a font size of 30 and a
    // stretch of about 1.013.
    const float stretch = wanted / static_cast<float>(look.pixels);
    look.bold = text.bold;
    // The wrap width is measured in the texture's pixels, before the stretch: a box 300 pixels
    // wide at a stretch of 1.5 wraps at 200.
    look.wrapPixels = std::max(1, static_cast<int>(std::lround((hi.x - lo.x) * pixelsPerUnit / stretch)));
    look.align = text.alignment;
    const bool outlined = text.outlineWidth > 0 && text.outlineColor.a > 0;
    if (outlined)
        look.outline =
            std::max(1, static_cast<int>(std::lround(text.outlineWidth * pixelsPerUnit / stretch)));
    const TextTextures::Texture t = texts_->ForOwner(&text, text.text, look);
    if (!t.texture) return;
    // Back from texture pixels to the element's units, because the matrix is applied to the result
    // once more.
    const float w = static_cast<float>(t.width) * stretch / pixelsPerUnit;
    const float h = static_cast<float>(t.height) * stretch / pixelsPerUnit;
    const float left = text.alignment == Engine::TextAlign::Left    ? lo.x
                       : text.alignment == Engine::TextAlign::Right ? hi.x - w
                                                                    : (lo.x + hi.x - w) / 2;
    const float bottom = (lo.y + hi.y - h) / 2;
    const Engine::Color color = GraphicColor(text);
    // The outline fades and dims with the text.
    const Engine::Color outlineColor =
        TintedLike(text, text.outlineColor.WithAlpha(text.outlineColor.a * text.color.a));
    const float rim = static_cast<float>(t.outline) * stretch / pixelsPerUnit;
    // Within five percent of its true size the texture is copied unscaled, as the small error
    // matters less than blurred letters. Rotated, mirrored or more strongly stretched text needs
    // the quad.
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 && std::fabs(stretch - 1) < 0.05f) {
        // Upright text is copied pixel for pixel, so it stays sharp on every renderer.
        const int x = static_cast<int>(std::lround(m.a * left + m.tx));
        const int y = static_cast<int>(std::lround(screenHeight_ - (m.d * (bottom + h) + m.ty)));
        const auto copy = [&](SDL_Texture* texture, Engine::Color tint, int grow) {
            const SDL_Color c = ToSdl(tint);
            // The modulation stays on the texture after a copy, so it is set before each one. Quad
            // needs none of this, since SDL's geometry ignores it and takes the colour from the
            // vertices.
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            const SDL_Rect to{x - grow, y - grow, t.width + 2 * grow, t.height + 2 * grow};
            SDL_RenderCopy(sdl_, texture, nullptr, &to);
        };
        // The outline's picture is larger by the rim on each side and goes first, so that the
        // letters lie on top of it.
        if (t.outlineTexture) copy(t.outlineTexture, outlineColor, t.outline);
        copy(t.texture, color, 0);
        return;
    }
    if (t.outlineTexture)
        Quad(t.outlineTexture, m, left - rim, left + w + rim, bottom - rim, bottom + h + rim, 0, 1, 0, 1,
             outlineColor);
    Quad(t.texture, m, left, left + w, bottom, bottom + h, 0, 1, 0, 1, color);
}

// ---- Overlay GUI and primitives -----------------------------------------------------------------

void Renderer::DrawGui(const Engine::OverlayGui& gui) {
    // Both kinds of item scale with their height: a button 40 high gets a corner radius of 10 and
    // text of 18 pixels, while one 100 high reaches the limits of 16 and 40.
    for (const Engine::OverlayGui::Item& item : gui.Items()) {
        if (!item.visible) continue;
        TextStyle style;
        if (item.isButton) {
            FillRoundedRect(item.rect, std::min(item.rect.height * 0.25f, 16.0f), {0.1f, 0.1f, 0.13f, 0.85f});
            style.pixels = std::clamp(static_cast<int>(item.rect.height * 0.45f), 12, 40);
        } else {
            style.pixels = std::clamp(static_cast<int>(item.rect.height * 0.6f), 12, 40);
            style.align = Engine::TextAlign::Left;
        }
        DrawText(item.label, style, item.rect);
    }
}

// Draws at once and not through the vertex buffers. It sets the blend mode itself, so a
// translucent colour does not depend on what was drawn before.
void Renderer::FillRect(Engine::Rect rect, Engine::Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    // The rectangle's y is its bottom edge and SDL wants the top: on a screen 720 high, y = 100
    // with height 50 starts at row 570.
    const SDL_FRect r{rect.x, screenHeight_ - rect.y - rect.height, rect.width, rect.height};
    SDL_RenderFillRectF(sdl_, &r);
}

// Draws a fan from the middle to a rim of four quarter circles. The radius is held to half the
// shorter side, which turns a long bar into a pill; below one pixel a plain rectangle does.
void Renderer::FillRoundedRect(Engine::Rect rect, float radius, Engine::Color color) {
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    if (radius < 1) {
        FillRect(rect, color);
        return;
    }
    constexpr int kArcSteps = 6;
    // The order, upper right, upper left, lower left, lower right, matches the angles below, where
    // each corner starts a quarter turn after the one before.
    const Engine::Vector2 centres[4] = {{rect.x + rect.width - radius, rect.y + rect.height - radius},
                                        {rect.x + radius, rect.y + rect.height - radius},
                                        {rect.x + radius, rect.y + radius},
                                        {rect.x + rect.width - radius, rect.y + radius}};
    const Engine::Vector2 middle = rect.Center();
    Vertex(middle.x, middle.y, color, 0, 0);
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= kArcSteps; ++step) {
            // Corner 1 at step 3 gives 1.5 quarter turns, 135 degrees, the middle of the upper
            // left arc.
            const float angle =
                (static_cast<float>(corner) + static_cast<float>(step) / kArcSteps) * Engine::Mathf::Pi / 2;
            Vertex(centres[corner].x + std::cos(angle) * radius, centres[corner].y + std::sin(angle) * radius,
                   color, 0, 0);
        }
    // Seven points on each of four corners make 28. The modulo joins the last one back to the
    // first, and the triangles between two corners form the straight sides.
    const int rim = 4 * (kArcSteps + 1);
    for (int i = 0; i < rim; ++i)
        for (int k : {0, 1 + i, 1 + (i + 1) % rim})
            indices_.push_back(k);
    Flush(nullptr);
}

// Draws a string in a box, centred in height and aligned by the style, and returns the size it
// took so that a caller can lay things out around it. An empty string, or one without a texture,
// gives zero. Text larger than the box is not cut off.
Engine::Vector2 Renderer::DrawText(std::string_view text, const TextStyle& style, Engine::Rect box) {
    if (text.empty()) return {};
    TextLook look;
    look.pixels = std::clamp(style.pixels, Fonts::kMinPixels, Fonts::kMaxPixels);
    look.bold = style.bold;
    look.wrapPixels = style.wrap ? std::max(1, static_cast<int>(box.width)) : 0;
    look.align = style.align;
    // What is drawn above the game (the overlays of outside services, developer labels) keeps a plain
    // typeface of its own.
    look.plain = true;
    const TextTextures::Texture t = texts_->ForString(text, look);
    if (!t.texture) return {};
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    const float x = style.align == Engine::TextAlign::Left    ? box.x
                    : style.align == Engine::TextAlign::Right ? box.x + box.width - w
                                                              : box.x + (box.width - w) / 2;
    const float y = box.y + (box.height - h) / 2;
    const SDL_Color c = ToSdl(style.color);
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    // Rounded to whole pixels and drawn at the texture's own size, so the letters are not blurred.
    // With a screen of 720, a box at y = 100 of height 40 and text 20 high, the top lands on row
    // 590.
    const SDL_FRect target{std::round(x), std::round(screenHeight_ - y - h), w, h};
    SDL_RenderCopyF(sdl_, t.texture, nullptr, &target);
    return {w, h};
}

}  // namespace Platform
