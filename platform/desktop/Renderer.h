#pragma once
// Renderer: draws a game's world through one SDL renderer whose output is the game's screen
// (Engine::Screen, 720 x 1280 unless set otherwise). The window and the screenshot path both use it.
//
// A frame, bottom to top:
//   1. the main camera's background colour (black without a camera)
//   2. sprite renderers, line renderers, trail renderers and particle systems through the main camera,
//      by sorting layer, then order in layer, then farther from the camera first, then hierarchy order;
//      sprites limited by sprite masks, and sprites covered by a scratch surface, are composed on the
//      CPU (MaskCompositor)
//   3. canvases that are placed by a camera or in the world, then screen overlay canvases, each group
//      by sorting order then hierarchy order; inside a canvas its images and texts in hierarchy order
//   4. the overlay GUI's buttons and labels
// Drawing a frame allocates nothing once every picture and text it shows has its texture.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/UiText.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {
class Camera;
class Canvas;
class Component;
class LineRenderer;
class OverlayGui;
class ParticleSystem;
class ScratchSurface;
class PageTurn;
class SpriteMask;
class SceneObject;
class SpriteRenderer;
class TrailRenderer;
class UiButton;
class UiGraphic;
class UiImage;
class UiText;
class World;
}  // namespace Engine

namespace Platform {

class Fonts;
class MaskCompositor;
class ScaledPictures;
class SpriteTextures;
class TextTextures;

struct RendererOptions {
    // Empty: Fonts::Choose decides.
    std::filesystem::path fontFile;
};

class Renderer {
public:
    struct TextStyle {
        int pixels = 24;
        bool bold = false;
        Engine::Color color = Engine::Color::White();
        Engine::TextAlign align = Engine::TextAlign::Center;
        // Wrap at the box's width; otherwise lines break only at line breaks.
        bool wrap = false;
    };

    // Null with a message when the font cannot be opened.
    static std::unique_ptr<Renderer> Create(SDL_Renderer* sdl, const RendererOptions& options,
                                            std::string& problem);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Steps 1 to 4 of a frame. `pressed` is the UI button held down now, drawn darker.
    void DrawWorld(Engine::World& world, const Engine::OverlayGui* gui,
                   const Engine::UiButton* pressed = nullptr);

    // Primitives for what is drawn above the game, in screen pixels with the origin at the bottom-left.
    void FillRect(Engine::Rect rect, Engine::Color color);
    void FillRoundedRect(Engine::Rect rect, float radius, Engine::Color color);
    // Text inside the box, centred vertically, in the plain typeface; returns the size it took in pixels.
    Engine::Vector2 DrawText(std::string_view text, const TextStyle& style, Engine::Rect box);

    // Ends a frame: textures and composites not drawn for a while are released.
    void EndFrame();

    SDL_Renderer* Sdl() const { return sdl_; }
    // The SDL renderer's name ("software", "opengl", ...).
    const char* BackendName() const;
    Fonts& GetFonts() { return *fonts_; }
    TextTextures& Texts() { return *texts_; }
    MaskCompositor& Masks() { return *masks_; }

private:
    enum class ItemKind : uint8_t { Sprite, Line, Trail, Particles };
    struct WorldItem {
        int layer;
        int order;
        float depth;
        int hierarchy;
        ItemKind kind;
        Engine::Component* component;
    };
    struct Listed {
        Engine::Component* component;
        int hierarchy;
    };
    struct CanvasEntry {
        Engine::Canvas* canvas;
        int hierarchy;
        size_t firstGraphic;
        size_t graphicCount;
    };
    struct GraphicEntry {
        Engine::UiGraphic* graphic;
        Engine::Canvas* canvas;
        int canvasHierarchy;
        int hierarchy;
        bool isImage;
        // The nearest object above it with a UiRectMask (null: none), the key of its clip.
        const Engine::SceneObject* maskAbove;
    };

    explicit Renderer(SDL_Renderer* sdl);
    void Refresh(Engine::World& world);
    void DrawRenderers(const Engine::Camera& camera);
    void DrawSprite(const Engine::SpriteRenderer& sprite, const Engine::Affine2D& view);
    // The active scratch surface whose mask covers the sprite, if any.
    const Engine::ScratchSurface* SurfaceOver(const Engine::SpriteRenderer& sprite) const;
    const Engine::PageTurn* PageTurnOver(const Engine::SpriteRenderer& sprite) const;
    // A leaf being turned: its picture over the bent leaf in strips, shaded, with its shadow under it.
    void DrawCurledLeaf(const Engine::PageTurn& leaf, SDL_Texture* texture, const Engine::Affine2D& m,
                        float l, float r, float b, float t, Engine::Color color);
    void DrawLine(const Engine::LineRenderer& line, const Engine::Affine2D& view);
    void DrawTrail(const Engine::TrailRenderer& trail, const Engine::Affine2D& view);
    void DrawParticles(const Engine::ParticleSystem& particles, const Engine::Affine2D& view);
    void DrawCanvases();
    // Clips drawing to the masks above the graphic (or stops clipping when none is).
    void SetClip(const GraphicEntry& graphic, const Engine::Canvas& canvas);
    void DrawImage(const Engine::UiImage& image, const Engine::Canvas& canvas);
    // A sliced image: nine parts sharing their edges, on whole pixels when upright (no seams).
    void DrawSliced(const Engine::UiImage& image, SDL_Surface* pixels, SDL_Texture* texture,
                    const Engine::Affine2D& toScreen, Engine::Vector2 lo, Engine::Vector2 hi,
                    Engine::Color color);
    void DrawUiText(const Engine::UiText& text, const Engine::Canvas& canvas);
    // The size in pixels a text that shrinks to fit is drawn at: `wanted`, or less when its one line
    // is wider than `width` pixels (never below its minFontSize). Kept per text until it changes.
    float FittedPixels(const Engine::UiText& text, float wanted, float width, float pixelsPerUnit);
    void DrawGui(const Engine::OverlayGui& gui);
    // A graphic's colour as drawn: dimmed on a button that cannot be pressed, darker while pressed.
    Engine::Color GraphicColor(const Engine::UiGraphic& graphic) const;
    // Another colour of the graphic (a text's outline), dimmed or darkened as its own colour is.
    Engine::Color TintedLike(const Engine::UiGraphic& graphic, Engine::Color color) const;

    // A quad of the local rectangle [left, right] x [bottom, top] through `toScreen` (screen pixels,
    // y up), with texture coordinates u from uLeft to uRight and v from vTop to vBottom.
    void Quad(SDL_Texture* texture, const Engine::Affine2D& toScreen, float left, float right, float bottom,
              float top, float uLeft, float uRight, float vTop, float vBottom, Engine::Color color);
    // Adds one vertex, converting from screen pixels (y up) to SDL's (y down).
    void Vertex(float x, float y, Engine::Color color, float u, float v);
    void Vertex(float x, float y, uint32_t packedColor, float u, float v);
    // Draws the vertices and indices gathered since the last flush.
    void Flush(SDL_Texture* texture);
    // The software renderer's fast way for an upright, untinted picture: copied at its drawn size
    // (ScaledPictures). False when the picture must go the general way.
    bool DrawPrepared(SDL_Surface* pixels, const Engine::Affine2D& toScreen, float left, float right,
                      float bottom, float top, bool flipX, bool flipY, Engine::Color color);
    bool OnScreen(size_t firstVertex) const;

    SDL_Renderer* sdl_;
    // The object whose graphics look pressed this frame (the held button's, or the button it covers).
    const Engine::SceneObject* pressedLook_ = nullptr;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<TextTextures> texts_;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<MaskCompositor> masks_;
    // Only for SDL's software renderer.
    std::unique_ptr<ScaledPictures> scaled_;

    // What the world holds, rebuilt when its structure changes.
    const Engine::World* listedWorld_ = nullptr;
    uint64_t listedVersion_ = ~uint64_t{0};
    struct FitEntry {
        std::string text;
        float wanted = 0;
        float width = 0;
        float pixels = 0;
    };
    // The sizes of texts that shrink to fit, by text; forgotten when the scene's tree changes.
    std::unordered_map<const Engine::UiText*, FitEntry> fits_;
    std::vector<Listed> spriteRenderers_;
    std::vector<Listed> lineRenderers_;
    std::vector<Listed> trailRenderers_;
    std::vector<Listed> particleSystems_;
    std::vector<const Engine::SpriteMask*> spriteMasks_;
    std::vector<const Engine::ScratchSurface*> surfaces_;
    std::vector<const Engine::PageTurn*> pageTurns_;
    std::vector<CanvasEntry> canvases_;
    std::vector<GraphicEntry> graphics_;

    // Per-frame scratch, reused.
    std::vector<WorldItem> items_;
    std::vector<const Engine::SpriteMask*> activeMasks_;
    std::vector<size_t> canvasOrder_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<float> distances_;
    std::vector<Engine::Vector2> normals_;
    float screenWidth_ = 720;
    float screenHeight_ = 1280;
    bool reportedGeometryError_ = false;
};

}  // namespace Platform
