/*
 * Keeps the scene tree: nodes own their children and components, and a scene owns its root nodes.
 * Activation and component attachment go through the World once a node belongs to a scene; outside
 * one, just the node's own fields are set. Lookups walk the owned lists by name, so sibling order
 * decides between equal names.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

const TypeInfo& SceneObject::StaticType() {
    static const TypeInfo& info = TypeRegistry::BuildSceneObjectType(
        [](TypeBuilder<SceneObject>& t) { t.Method("SetActive", &SceneObject::SetActive); });
    return info;
}
namespace {
// Forces the type to be built during static initialisation instead of at its first use.
[[maybe_unused]] const bool kSceneObjectRegistered = (SceneObject::StaticType(), true);
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    transform_.SetOwner(this);
}

SceneObject::~SceneObject() {
    // Children and components go first, while this object is still whole.
    children_.clear();
    // Explicit, since the default member order would destroy name_ before components_.
    components_.clear();
}

void SceneObject::SetActive(bool active) {
    if (World* w = World::CurrentOrNull(); w && scene_)
        w->SetActive(*this, active);
    else
        activeSelf_ = active;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    World::Current().Reparent(*this, parent, worldPositionStays);
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const int from = SiblingIndex();
    if (from < 0) return;
    const int last = static_cast<int>(siblings.size()) - 1;
    // Clamped to the last slot, which is the end of the list once the object is taken out. Moving
    // A to 2 in A, B, C, D leaves B, C, D and then gives B, C, A, D.
    const int to = index < 0 ? 0 : (index > last ? last : index);
    if (from == to) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    if (World* w = World::CurrentOrNull()) w->MarkStructureChanged();
}

// Takes the first child with a matching name at each level and does not backtrack; an empty path
// returns this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* o = this;
    while (!path.empty() && o) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : o->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        o = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(o);
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Component::SetOwner(SceneObject* owner) {
    owner_ = owner;
    transform_ = owner ? &owner->GetTransform() : nullptr;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    // Taken before the move; the component keeps this address when components_ grows.
    Component& c = *component;
    components_.push_back(std::move(component));
    if (World* w = World::CurrentOrNull(); w && scene_)
        w->AttachComponent(*this, c);
    else
        c.SetOwner(this);
    return c;
}

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
// Defined here because destroying roots_ needs the complete SceneObject type, which Scene.h only
// forward-declares.
Scene::~Scene() = default;

SceneObject* Scene::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& r : roots_)
        if (r->Name() == head) {
            if (slash == std::string::npos) return r.get();
            // A root that lacks the rest of the path does not end the search; a later root of the
            // same name is tried.
            if (SceneObject* o = r->Find(std::string_view(path).substr(slash + 1))) return o;
        }
    return nullptr;
}

}  // namespace Engine
