#pragma once
// TestGame: the headless game every test drives. Assets come from an optional per-test overlay, then
// tests/data, then the shipped assets/; stored settings live in a fresh temporary directory. Time is
// the fixed step (1/100 s by default, so waits of tenths of a second land exactly on frames).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessFrontEnd.h"
#include "tests/support/TempDirectory.h"

namespace Engine {
class Settings;
class World;
}  // namespace Engine

namespace Testing {

struct TestGameOptions {
    // Searched before tests/data and assets/.
    std::filesystem::path overlay;
    // Searched after `overlay`, in order, before tests/data.
    std::vector<std::filesystem::path> moreOverlays = {};
    double frameSeconds = 0.01;
    uint64_t seed = 1;
    bool persistentSettings = true;
    // The screen in pixels: the 720 x 1280 design, or another phone shape.
    int screenWidth = 720;
    int screenHeight = 1280;
};

// Holds the data directory so that it exists before the game and outlives it.
struct TestGameData {
    TempDirectory dataDirectory;
};

class TestGame : private TestGameData, public Platform::HeadlessFrontEnd {
public:
    explicit TestGame(TestGameOptions options = {});
    ~TestGame();

    Engine::Settings& Settings();
    Engine::World& World();
    const std::filesystem::path& DataDirectory() const { return dataDirectory.Path(); }

    static std::filesystem::path SourceDir();
    static std::filesystem::path TestData() { return SourceDir() / "tests" / "data"; }

private:
    static Platform::HeadlessOptions Make(const TestGameOptions& o, const std::filesystem::path& data);
};

}  // namespace Testing
