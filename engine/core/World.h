#pragma once
// World: owns the active scene and the persistent scene, and carries out everything that changes the
// object tree: creation, instantiation of templates, activation, enabling, deferred destruction and
// the swap of scenes. It also runs the per-object frame phases (starts, fixed steps, updates, late
// updates) over lists kept in hierarchy order (persistent scene first, depth first, then component
// order), sorted by each type's execution order. The lists are rebuilt only after the tree changed
// shape; walking them never sees a change made during the walk.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Component;
class Prototype;
class SceneObject;
class TypeInfo;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }

    // A new empty object, active, at the root of the active scene or under the parent.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A copy of a template: at the root of the active scene (or under the parent), at the template's
    // own pose or at the given one. Its active parts are created and enabled inside the call; their
    // OnStart comes in the next start pass. Returns the copy's first root.
    SceneObject* Instantiate(const Prototype& prototype, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const Prototype& prototype, Vector3 position, float rotationZ);

    // Deferred to the end of the frame's script phase.
    void Destroy(SceneObject& object);
    void Destroy(SceneObject& object, float delaySeconds);
    void Destroy(Component& component);
    // Moves a root object (and its subtree) to the persistent scene.
    void DontDestroyOnLoad(SceneObject& object);

    // Replaces the active scene: every non-persistent object is disabled, then destroyed, then the new
    // scene is built and its active objects created and enabled.
    void LoadScene(const std::string& name, int buildIndex, const Prototype* prototype);

    // Frame phases.
    void RunStarts();
    void RunFixedStep();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDestroys();
    void BroadcastAppPause(bool paused);
    void BroadcastAppFocus(bool focused);

    // Every live component that is a `type`, active or not, in hierarchy order. The list is rebuilt when
    // the tree changes: copy it before walking it in code that may add or move objects.
    const std::vector<Component*>& ComponentsOf(const TypeInfo& type);
    // Calls fn on every live `T`, over a copy of the list, so fn may change the tree (destroys are
    // deferred, so every component of the copy lives until the walk ends; ones added meanwhile are not
    // visited).
    template <typename T>
    void ForEach(auto&& fn) {
        const std::vector<Component*> items = ComponentsOf(T::StaticType());
        for (Component* c : items)
            fn(static_cast<T&>(*c));
    }
    // Changes whenever objects or components are added, removed or moved in the tree.
    uint64_t StructureVersion() const { return version_; }
    void MarkStructureChanged() { ++version_; }
    size_t ObjectCount() const;
    // The first object with this path in the active scene, then in the persistent scene.
    SceneObject* Find(const std::string& path) const;

    // Used by SceneObject and Component.
    void SetActive(SceneObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void AttachComponent(SceneObject& object, Component& component);
    void Reparent(SceneObject& object, SceneObject* parent, bool worldPositionStays);

private:
    struct TypeList {
        uint64_t version = ~uint64_t{0};
        std::vector<Component*> items;
    };

    void Activate(SceneObject& root);
    void Deactivate(SceneObject& root);
    void Sync(Component& c);
    void NotifyDisable(Component& c);
    void QueueStart(Component& c);
    void DestroyTrees(std::vector<SceneObject*>& roots);
    void DestroyComponentNow(Component& c);
    void ReleaseComponent(Component& c);
    void RebuildIfNeeded();
    void SetScene(SceneObject& object, Scene* scene);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    std::vector<SceneObject*> Build(const Prototype& prototype, Scene& scene, SceneObject* parent);
    template <typename F>
    void RunPhase(std::vector<Component*>& list, const char* action, F&& call);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    uint64_t version_ = 0;
    uint64_t builtVersion_ = ~uint64_t{0};
    std::vector<Component*> all_;
    std::vector<Component*> updates_;
    std::vector<Component*> fixedSteps_;
    std::vector<Component*> lateUpdates_;
    std::vector<Component*> appListeners_;
    std::unordered_map<const TypeInfo*, TypeList> typeLists_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> startBatch_;
    std::vector<Ref<Object>> pendingDestroys_;
    std::vector<SceneObject*> scratch_;
    std::vector<Component*> walk_;
    bool walking_ = false;
};

}  // namespace Engine
