#pragma once
// LayerGame: a headless game with the monetization layer and its SDK stand-ins, on the fixed 0.01 s
// step. Files of a per-test asset overlay (configuration assets, a simulation profile) are written
// before the game starts (later files replace earlier ones), stored settings are preset as `cooking-game
// prefs set` would, and the device's reachability is set from the start. The first scene is an empty test
// scene: only the layer's own objects appear in it.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"
#include "platform/sdk/SimulatedSdks.h"
#include "tests/support/TestGame.h"

namespace Testing {

struct LayerSetup {
    // Relative path under the overlay -> file text, e.g. {"Configurations/SDKConfiguration.json", ...}.
    std::vector<std::pair<std::string, std::string>> files = {};
    std::vector<std::pair<std::string, int>> ints = {};
    std::vector<std::pair<std::string, std::string>> strings = {};
    bool online = true;
    // Adjusts the stand-ins' outside world after the profile has been read.
    std::function<void(Platform::Sdk::SimulationSettings&)> world = {};
    bool start = true;
};

class LayerGame {
public:
    explicit LayerGame(LayerSetup setup = {}) {
        Monetization::Runtime::RemoteConfig::RemoteConfigManager::Dispose();
        // tests/data keeps the layer from starting by itself in other tests' games; here it does.
        setup.files.insert(setup.files.begin(),
                           {"Configurations/SDKConfiguration.json", R"({"AutoInitialize": true})"});
        for (const auto& [path, text] : setup.files) {
            const std::filesystem::path file = overlay.Path() / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
        Platform::Sdk::SimulatedSdks::SetAdjustments(setup.world);
        game = std::make_unique<TestGame>(TestGameOptions{.overlay = overlay.Path()});
        for (const auto& [key, value] : setup.ints)
            game->Settings().SetInt(key, value);
        for (const auto& [key, value] : setup.strings)
            game->Settings().SetString(key, value);
        SetOnline(setup.online);
        if (setup.start) started = game->Start("CoreEmpty");
    }
    ~LayerGame() {
        game.reset();
        Platform::Sdk::SimulatedSdks::SetAdjustments(nullptr);
    }

    void SetOnline(bool online) {
        game->Device().reachability = online ? Engine::NetworkReachability::ReachableViaLocalArea
                                             : Engine::NetworkReachability::NotReachable;
    }
    Platform::Sdk::SimulatedSdks& Sdks() { return Platform::Sdk::SimulatedSdks::Instance(); }
    Engine::SceneObject* Find(const std::string& path) const { return game->Find(path); }
    int Int(const char* key) { return game->Settings().GetInt(key); }

    // Frames until the condition holds (at most `seconds` of unscaled time); the unscaled time at which
    // it held, or -1.
    double RunUntil(const std::function<bool()>& condition, double seconds) {
        const double end = Engine::Time::UnscaledTime() + seconds;
        while (Engine::Time::UnscaledTime() < end) {
            if (condition()) return Engine::Time::UnscaledTime();
            game->Frames(1);
        }
        return condition() ? Engine::Time::UnscaledTime() : -1;
    }
    void RunSeconds(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    TempDirectory overlay;
    std::unique_ptr<TestGame> game;
    bool started = false;
};

}  // namespace Testing
