// Drawing one frame of a level-like scene at 720 x 1280 with SDL's software renderer (the screenshot
// path, the same Renderer as the window): 80 sprites, a canvas of images and texts, and optionally a
// masked sprite whose composite is cached, or recomposed every frame as a revealed surface would be.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchGame.h"
#include "bench/support/CountingAllocator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "platform/desktop/OffscreenRenderer.h"

namespace Bench {
namespace {

// The numbers matter: BM_RenderLevelFrame casts its argument (0, 1 or 2) to this type and also
// uses it to index its label texts, so a new value needs both an Arg and a label.
enum class MaskUse { None, Still, Moving };

// Owns the sprites, while the components get plain pointers to them, so a LevelScene must stay
// alive for as long as frames are drawn. Each sprite has its own allocation, so those pointers
// survive the vector growing.
struct LevelScene {
    std::vector<std::unique_ptr<Engine::Sprite>> sprites;
    // Stays null with MaskUse::None; the frame loop uses it only for Moving.
    Engine::SceneObject* mask = nullptr;
};

std::unique_ptr<Engine::Sprite> MakeSprite(const std::string& name, float w, float h, Engine::Color color) {
    auto sprite = std::make_unique<Engine::Sprite>("Sprites/" + name);
    sprite->pixelSize = {w, h};
    sprite->placeholderColor = color;
    return sprite;
}

// Fills the sprite list in a fixed order that the code below indexes by position: 0 is the
// background, 1 the counter, 2 to 9 the items, then the rim and the soup if a mask is wanted.
void BuildLevel(Engine::World& world, MaskUse maskUse, LevelScene& scene) {
    Engine::SceneObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<Engine::Camera>().orthographicSize = 6.4f;

    // A background, a counter, and 80 ingredients and tools of a few kinds over it.
    scene.sprites.push_back(MakeSprite("Background", 720, 1280, {0.9f, 0.85f, 0.75f, 1}));
    scene.sprites.push_back(MakeSprite("Counter", 720, 300, {0.6f, 0.4f, 0.3f, 1}));
    // Sizes and colours vary with k, from 90 x 80 pixels for Item0 to 160 x 136 for Item7.
    for (int k = 0; k < 8; ++k)
        scene.sprites.push_back(MakeSprite("Item" + std::to_string(k), 90.0f + 10 * k, 80.0f + 8 * k,
                                           {0.2f + 0.1f * k, 0.8f - 0.07f * k, 0.5f, 1}));
    // Creates one object per call and returns its renderer, so that the caller can go on to set
    // mask options on it.
    auto place = [&](const Engine::Sprite* sprite, Engine::Vector3 at, int order) -> Engine::SpriteRenderer& {
        Engine::SceneObject& o = world.CreateObject(sprite->Name());
        o.GetTransform().SetPosition(at);
        auto& r = o.AddComponent<Engine::SpriteRenderer>();
        r.sprite = sprite;
        r.sortingOrder = order;
        return r;
    };
    place(scene.sprites[0].get(), {0, 0, 0}, -10);
    place(scene.sprites[1].get(), {0, -4.5f, 0}, -5);
    // Eight columns by ten rows. For example i = 13 is column 5 of row 1: x = 1.25, y = -3.9,
    // sprite 7 of the list and sorting order 1. The orders 0 to 2 interleave the items and keep
    // them above the counter at -5.
    for (int i = 0; i < 80; ++i) {
        const float x = -3.0f + static_cast<float>(i % 8) * 0.85f;
        const float y = -5.0f + static_cast<float>(i / 8) * 1.1f;
        place(scene.sprites[2 + static_cast<size_t>(i % 8)].get(), {x, y, 0}, i % 3);
    }
    if (maskUse != MaskUse::None) {
        // A bowl whose contents show only inside its rim.
        scene.sprites.push_back(MakeSprite("Rim", 300, 200, {1, 1, 1, 1}));
        scene.sprites.push_back(MakeSprite("Soup", 400, 300, {0.9f, 0.5f, 0.1f, 1}));
        scene.mask = &world.CreateObject("Rim");
        // The soup was pushed last, so the rim is the entry before it.
        scene.mask->AddComponent<Engine::SpriteMask>().sprite = scene.sprites[scene.sprites.size() - 2].get();
        // Order 5 puts the soup above all the items, whose orders end at 2.
        place(scene.sprites.back().get(), {0, 1, 0}, 5).maskInteraction =
            Engine::MaskInteraction::VisibleInsideMask;
    }

    Engine::SceneObject& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    for (int i = 0; i < 10; ++i) {
        Engine::SceneObject& image = world.CreateObject("Image", &canvasObject);
        image.GetTransform().SetLocalPosition({-300.0f + 66 * static_cast<float>(i), 560, 0});
        image.AddComponent<Engine::UiRect>().size = {60, 60};
        auto& img = image.AddComponent<Engine::UiImage>();
        img.color = {0.3f, 0.6f, 0.9f, 1};
        // Odd images are partly filled, by 0.1, 0.3, 0.5, 0.7 and 0.9, so both image types are
        // drawn.
        if (i % 2) {
            img.type = Engine::ImageType::Filled;
            img.fillMethod = Engine::FillMethod::Radial360;
            img.fillAmount = 0.1f * static_cast<float>(i);
        }
        Engine::SceneObject& text = world.CreateObject("Text", &canvasObject);
        // Two rows of five: i = 7 lands in column 2 of row 1, at x = 0, y = 400.
        text.GetTransform().SetLocalPosition(
            {-240.0f + 120 * static_cast<float>(i % 5), 460.0f - 60 * static_cast<float>(i / 5), 0});
        text.AddComponent<Engine::UiRect>().size = {220, 50};
        auto& t = text.AddComponent<Engine::UiText>();
        t.text = "Score " + std::to_string(100 * i);
        t.fontSize = 30;
    }
}

void BM_RenderLevelFrame(benchmark::State& state) {
    const auto maskUse = static_cast<MaskUse>(state.range(0));
    BenchGame bench;
    LevelScene scene;
    BuildLevel(bench.Runtime().GetWorld(), maskUse, scene);
    // The world is stepped only here. The timed loop never advances the game, so it measures
    // drawing alone.
    bench.Game().Frames(2);
    std::string problem;
    auto picture = Platform::OffscreenRenderer::Create(720, 1280, {}, problem);
    if (!picture) {
        state.SkipWithError(problem.c_str());
        return;
    }
    picture->Draw(bench.Runtime());  // textures made
    uint64_t frames = 0;
    float wobble = 0;
    // Read after the warm-up draw, so that what the first draw allocates once does not enter the
    // average.
    const uint64_t before = CountingAllocator::Count();
    for (auto _ : state) {
        if (maskUse == MaskUse::Moving) {
            // Shifts the mask before each draw, from x = -0.5 to just past 0.5 in steps of 0.01
            // and then back to the start, so no two successive frames have it in the same place.
            wobble = wobble > 1 ? 0 : wobble + 0.01f;
            scene.mask->GetTransform().SetPosition({wobble - 0.5f, 1, 0});
        }
        picture->Draw(bench.Runtime());
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(CountingAllocator::Count() - before) / static_cast<double>(frames);
    const char* masks[] = {"no mask", "a masked sprite (cached)", "a masked sprite recomposed every frame"};
    // The 82 sprites are the background, the counter and the 80 items; the masked sprite is named
    // separately.
    state.SetLabel(std::string(picture->GetRenderer().BackendName()) +
                   " renderer, 82 sprites, 10 images, 10 texts, " + masks[state.range(0)]);
}
BENCHMARK(BM_RenderLevelFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
