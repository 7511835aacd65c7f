/*
 * Translates a test's options into the headless front end's options and gives short access to the
 * runtime's settings and world.
 */
#include "tests/support/TestGame.h"

#include "engine/core/World.h"

namespace Testing {

std::filesystem::path TestGame::SourceDir() {
    return COOKING_SOURCE_DIR;
}

Platform::HeadlessOptions TestGame::Make(const TestGameOptions& o, const std::filesystem::path& data) {
    Platform::HeadlessOptions h;
    // The order of insertion is the search order: overlay A with moreOverlays B and C gives A, B,
    // C, tests/data, assets. An empty overlay adds no root.
    if (!o.overlay.empty()) h.assetRoots.push_back(o.overlay);
    h.assetRoots.insert(h.assetRoots.end(), o.moreOverlays.begin(), o.moreOverlays.end());
    h.assetRoots.push_back(TestData());
    h.assetRoots.push_back(SourceDir() / "assets");
    if (o.persistentSettings) h.dataDirectory = data;
    h.seed = o.seed;
    h.frameSeconds = o.frameSeconds;
    h.screenWidth = o.screenWidth;
    h.screenHeight = o.screenHeight;
    return h;
}

TestGame::TestGame(TestGameOptions options)
    : Platform::HeadlessFrontEnd(Make(options, dataDirectory.Path())) {}

TestGame::~TestGame() = default;

Engine::Settings& TestGame::Settings() {
    return GetRuntime().GetSettings();
}
Engine::World& TestGame::World() {
    return GetRuntime().GetWorld();
}

}  // namespace Testing
