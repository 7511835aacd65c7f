#pragma once
// SceneManager: scene loads by name or build index. A load is deferred to the end of the frame's
// script phase: code after the call still runs on the old scene, and when several loads are asked in
// one frame the last one wins and only one happens.

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

class AssetDatabase;
class Scene;
class World;

class SceneManager {
public:
    SceneManager(World& world, AssetDatabase& assets);
    ~SceneManager();

    static SceneManager& Current();

    // Game-facing calls.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::string ActiveSceneName();
    static int ActiveSceneIndex();

    // Runs a load now (the first scene at start-up); false when the scene is unknown or broken.
    bool LoadNow(const std::string& name);
    // The deferred load of this frame, if one was asked.
    void ProcessPending();
    bool HasPending() const { return pending_.has_value(); }
    // Raised after every load, once the new scene's objects are created and enabled.
    Event<const Scene&>& Loaded() { return loaded_; }
    // The build-list name of an index, or empty.
    std::string NameOf(int buildIndex) const;

private:
    World& world_;
    AssetDatabase& assets_;
    std::optional<std::string> pending_;
    Event<const Scene&> loaded_;
};

}  // namespace Engine
