/*
 * Turns load requests into one deferred scene load. The static LoadScene calls reach the latest
 * constructed manager through currentScenes and just record a name in pending_. ProcessPending
 * later hands that name to LoadNow, which fetches the prototype, gives it to the world and then
 * raises loaded_.
 */
#include "engine/core/SceneManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {
SceneManager* currentScenes = nullptr;
}

SceneManager::SceneManager(World& world, AssetDatabase& assets) : world_(world), assets_(assets) {
    currentScenes = this;
}
SceneManager::~SceneManager() {
    // A newer manager may have registered itself meanwhile, and its registration must survive.
    if (currentScenes == this) currentScenes = nullptr;
}

SceneManager& SceneManager::Current() {
    return *currentScenes;
}

void SceneManager::LoadScene(const std::string& name) {
    currentScenes->pending_ = name;
}

void SceneManager::LoadScene(int buildIndex) {
    const std::string name = currentScenes->NameOf(buildIndex);
    // A bad index leaves pending_ alone, so an earlier request in the same frame still stands.
    if (name.empty()) {
        Log::Error("LoadScene: no scene at build index {}", buildIndex);
        return;
    }
    currentScenes->pending_ = name;
}

std::string SceneManager::ActiveSceneName() {
    return currentScenes ? currentScenes->world_.ActiveScene().Name() : "";
}
int SceneManager::ActiveSceneIndex() {
    return currentScenes ? currentScenes->world_.ActiveScene().BuildIndex() : -1;
}

std::string SceneManager::NameOf(int buildIndex) const {
    const auto& scenes = assets_.BuildScenes();
    return buildIndex >= 0 && static_cast<size_t>(buildIndex) < scenes.size()
               ? scenes[static_cast<size_t>(buildIndex)]
               : "";
}

bool SceneManager::LoadNow(const std::string& name) {
    const Prototype* proto = assets_.LoadScene(name);
    if (!proto) {
        Log::Error("LoadScene: the scene '{}' could not be loaded", name);
        return false;
    }
    // Stays -1 for a scene that loads but is not in the build list.
    int index = -1;
    const auto& scenes = assets_.BuildScenes();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == name) index = static_cast<int>(i);
    world_.LoadScene(name, index, proto);
    loaded_.Raise(world_.ActiveScene());
    return true;
}

void SceneManager::ProcessPending() {
    if (!pending_) return;
    const std::string name = std::move(*pending_);
    // Cleared before the load, so a request made by a Loaded handler stays queued for the next
    // call.
    pending_.reset();
    LoadNow(name);
}

}  // namespace Engine
