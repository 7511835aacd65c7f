/*
 * Changes the object tree and tells components about it through their callbacks. New or copied
 * objects are linked into a scene first, then Activate marks a subtree active and Sync brings each
 * component through OnCreate and OnEnable, queuing OnStart for RunStarts. Destroy calls only
 * queue; ProcessDestroys later frees what was queued, in batches. Code that alters the tree's
 * shape raises version_, and the component lists used by the frame phases are rebuilt when they
 * are next needed. Callbacks may call back into the world at almost any point, so flags are set
 * before the callback runs and checked again after it.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/ActionGuard.h"
#include "engine/core/EventList.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Prototype.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {
World* currentWorld = nullptr;

// Binds one reference of a fresh copy to the copy's own objects.
void ApplyFixup(Component& c, const ReferenceFixup& f, const std::vector<SceneObject*>& made) {
    SceneObject* targetObject = made[static_cast<size_t>(f.targetObject)];
    Object* target = targetObject;
    // The target is chosen by number: -2 is the transform, 0 and up index the component list, and
    // any other negative value leaves the object itself as the target.
    if (f.targetComponent == -2)
        target = &targetObject->GetTransform();
    else if (f.targetComponent >= 0)
        target = &targetObject->ComponentAt(static_cast<size_t>(f.targetComponent));
    void* owner = static_cast<Component*>(&c);
    void* address = nullptr;
    const ValueType* type = nullptr;
    // Each step moves from an owner to one of its fields, and with an index of 0 or more on to one
    // element of that field. A step with index 2 ends at the third element, which then serves as
    // the owner for the next step.
    for (const FieldPathStep& step : f.path) {
        address = step.field->address(owner);
        type = step.field->type;
        if (step.index >= 0) {
            address = type->at(address, static_cast<size_t>(step.index));
            type = type->element;
        }
        owner = address;
    }
    // Here the path has led to an EventList, and the reference belongs to one of its persistent
    // calls: either the argument, which is always the object, or the target, which may be a
    // component.
    if (f.eventCall >= 0) {
        PersistentCall& call = static_cast<EventList*>(address)->persistent[static_cast<size_t>(f.eventCall)];
        if (f.eventArg)
            call.arg = Ref<SceneObject>(targetObject);
        else
            call.target = Ref<Object>(target);
    } else if (type && type->bindRef) {
        type->bindRef(address, target);
    }
}

}  // namespace

World::World()
    : active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    currentWorld = this;
}

World::~World() {
    // Tear down as a scene unload would, persistent objects last.
    std::vector<SceneObject*> roots;
    for (auto& r : active_->roots_)
        roots.push_back(r.get());
    DestroyTrees(roots);
    // The pointers collected so far refer to freed objects by now.
    roots.clear();
    for (auto& r : persistent_->roots_)
        roots.push_back(r.get());
    DestroyTrees(roots);
    // A World built later has taken over the pointer, and it must survive the end of this one.
    if (currentWorld == this) currentWorld = nullptr;
}

// Needs a living World, as the pointer is dereferenced unchecked. Use CurrentOrNull where there
// may be none.
World& World::Current() {
    return *currentWorld;
}
World* World::CurrentOrNull() {
    return currentWorld;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject& o = *object;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(std::move(object));
        SetScene(o, parent->scene_);
    } else {
        active_->roots_.push_back(std::move(object));
        SetScene(o, active_.get());
    }
    ++version_;
    // Under an inactive parent the object stays inactive with no callbacks; it is picked up when
    // that parent is activated.
    if (!parent || parent->activeInHierarchy_) Activate(o);
    return o;
}

// Copies the template's objects and links them into the tree without running any component
// callback. The caller activates the roots afterwards, so it can still adjust them first. The
// result has the same indices as p.objects.
std::vector<SceneObject*> World::Build(const Prototype& p, Scene& scene, SceneObject* parent) {
    std::vector<SceneObject*> made(p.objects.size());
    for (size_t i = 0; i < p.objects.size(); ++i) {
        const PrototypeObject& src = p.objects[i];
        auto object = std::make_unique<SceneObject>(src.name);
        SceneObject& o = *object;
        made[i] = &o;
        o.tag_ = src.tag;
        o.activeSelf_ = src.active;
        o.scene_ = &scene;
        o.transform_.localPosition_ = src.position;
        o.transform_.localRotation_ = src.rotation;
        o.transform_.localScale_ = src.scale;
        for (const PrototypeComponent& pc : src.components) {
            std::unique_ptr<Component> c(pc.instance->Type().clone(*pc.instance));
            c->SetOwner(&o);
            o.components_.push_back(std::move(c));
        }
        if (src.parent >= 0) {
            // A parent must come before its children in the template, since its copy is looked up
            // here by index and has to exist already.
            SceneObject* up = made[static_cast<size_t>(src.parent)];
            o.parent_ = up;
            up->children_.push_back(std::move(object));
        } else if (parent) {
            o.parent_ = parent;
            o.scene_ = parent->scene_;
            parent->children_.push_back(std::move(object));
        } else {
            scene.roots_.push_back(std::move(object));
        }
    }
    // Objects with a parent inside the template were given the scene argument above. Under an
    // outside parent the whole copy must carry that parent's scene instead, which may be the
    // persistent one.
    if (parent)
        for (SceneObject* o : made)
            o->scene_ = parent->scene_;
    // References are bound in a second pass because they may point to an object or component that
    // comes later in the template.
    for (size_t i = 0; i < p.objects.size(); ++i) {
        const PrototypeObject& src = p.objects[i];
        for (size_t j = 0; j < src.components.size(); ++j)
            for (const ReferenceFixup& f : src.components[j].fixups)
                ApplyFixup(made[i]->ComponentAt(j), f, made);
    }
    ++version_;
    return made;
}

SceneObject* World::Instantiate(const Prototype& prototype, SceneObject* parent) {
    if (prototype.roots.empty()) return nullptr;
    std::vector<SceneObject*> made = Build(prototype, *active_, parent);
    SceneObject* first = made[static_cast<size_t>(prototype.roots.front())];
    for (int32_t r : prototype.roots) {
        SceneObject& root = *made[static_cast<size_t>(r)];
        root.transform_.MarkDirty();
        // The parent's state is read again for each root, since a callback of an earlier root may
        // have changed it.
        if (root.activeSelf_ && (!parent || parent->activeInHierarchy_)) Activate(root);
    }
    return first;
}

SceneObject* World::Instantiate(const Prototype& prototype, Vector3 position, float rotationZ) {
    if (prototype.roots.empty()) return nullptr;
    std::vector<SceneObject*> made = Build(prototype, *active_, nullptr);
    SceneObject* first = made[static_cast<size_t>(prototype.roots.front())];
    // Only the first root takes the given pose; further roots keep the template's. It is set
    // before activation, so OnCreate and OnEnable already see it.
    first->transform_.localPosition_ = position;
    first->transform_.localRotation_ = rotationZ;
    for (int32_t r : prototype.roots) {
        SceneObject& root = *made[static_cast<size_t>(r)];
        root.transform_.MarkDirty();
        if (root.activeSelf_) Activate(root);
    }
    return first;
}

void World::SetScene(SceneObject& object, Scene* scene) {
    object.scene_ = scene;
    for (auto& child : object.children_)
        SetScene(*child, scene);
}

// ---------------------------------------------------------------------------------------------------
// Activation

void World::SetActive(SceneObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    // A root counts as having an active parent as long as it is in a scene. If the parent is
    // inactive, only activeSelf_ changes, and the object follows when its ancestor is activated.
    const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : object.scene_ != nullptr;
    if (active && parentActive)
        Activate(object);
    else if (!active && object.activeInHierarchy_)
        Deactivate(object);
}

namespace {

// Appends the subtree in depth-first order, parents before children, taking only the objects the
// predicate selects (and their selected descendants).
template <typename Pred>
void Collect(std::vector<SceneObject*>& out, SceneObject& o, Pred&& take) {
    // The starting object is taken without asking the predicate. A child that is refused hides its
    // whole subtree, so an object switched off by itself keeps its descendants out too.
    out.push_back(&o);
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (SceneObject* child = o.Child(i); take(*child)) Collect(out, *child, take);
}

}  // namespace

void World::Activate(SceneObject& root) {
    // scratch_ works as a stack shared by nested calls. A callback that activates or deactivates
    // something else appends above this range and cuts its own part off again. Entries are reached
    // by index because that growth may move the storage.
    const size_t base = scratch_.size();
    Collect(scratch_, root, [](SceneObject& c) { return c.ActiveSelf() && !c.ActiveInHierarchy(); });
    const size_t end = scratch_.size();
    // The whole subtree is marked before the first callback, so an OnCreate that looks at a child
    // or sibling in it finds it active.
    for (size_t i = base; i < end; ++i)
        scratch_[i]->activeInHierarchy_ = true;
    for (size_t i = base; i < end; ++i) {
        SceneObject* o = scratch_[i];
        // The size is read on each turn because a callback may add components. One already handled
        // by AttachComponent is visited again here without effect, as its flags are set.
        for (size_t j = 0; j < o->components_.size(); ++j)
            Sync(*o->components_[j]);
    }
    scratch_.resize(base);
}

// Brings a component up to the state its flags call for, and does nothing if it is there already.
// A disabled component on an active object still gets OnCreate, but OnEnable waits until it is
// enabled.
void World::Sync(Component& c) {
    SceneObject& o = *c.owner_;
    if (c.destroyed_ || !o.activeInHierarchy_) return;
    if (!c.created_) {
        c.created_ = true;
        ActionGuard::Run(&c, "OnCreate", [&] { c.OnCreate(); });
    }
    // OnCreate may have disabled or destroyed the component or deactivated its object, so
    // everything is checked again.
    if (!c.enableNotified_ && c.enabled_ && o.activeInHierarchy_ && !c.destroyed_) {
        c.enableNotified_ = true;
        QueueStart(c);
        ActionGuard::Run(&c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void World::QueueStart(Component& c) {
    // OnStart runs once in a component's life, and switching it off and on before the start pass
    // must not queue it twice.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
}

void World::NotifyDisable(Component& c) {
    // Keeps OnDisable paired with OnEnable: a component that was not told of being enabled is not
    // told of being disabled.
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    ActionGuard::Run(&c, "OnDisable", [&] { c.OnDisable(); });
}

void World::Deactivate(SceneObject& root) {
    const size_t base = scratch_.size();
    Collect(scratch_, root, [](SceneObject& c) { return c.ActiveInHierarchy(); });
    const size_t end = scratch_.size();
    // Cleared for the whole subtree first, so an OnDisable callback sees every object in it as
    // inactive.
    for (size_t i = base; i < end; ++i)
        scratch_[i]->activeInHierarchy_ = false;
    Scheduler* scheduler = &Scheduler::Current();
    TweenManager* tweens = &TweenManager::Current();
    for (size_t i = base; i < end; ++i) {
        SceneObject* o = scratch_[i];
        for (size_t j = 0; j < o->components_.size(); ++j) {
            Component& c = *o->components_[j];
            NotifyDisable(c);
            // Comes after OnDisable, so a sequence started in that callback is stopped as well.
            // SetEnabled does not do this: disabling just the component leaves its sequences and
            // tweens running.
            if (c.sequenceCount_) scheduler->StopOwner(c);
            if (c.linkedTweenCount_) tweens->KillLinked(c);
        }
    }
    scratch_.resize(base);
}

void World::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    // On an inactive object only the flag is stored; Sync reads it when the object becomes active.
    if (!c.owner_ || !c.owner_->activeInHierarchy_) return;
    if (enabled)
        Sync(c);
    else
        NotifyDisable(c);
}

void World::AttachComponent(SceneObject& object, Component& c) {
    c.SetOwner(&object);
    ++version_;
    // On an active object OnCreate and OnEnable run before this returns.
    if (object.activeInHierarchy_) Sync(c);
}

void World::Reparent(SceneObject& object, SceneObject* parent, bool worldPositionStays) {
    if (object.parent_ == parent) return;
    // The walk starts at the new parent itself, so making an object its own child is refused as
    // well.
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == &object) {
            Log::Error("SetParent: '{}' cannot become a child of its own descendant", object.Path());
            return;
        }
    // The world pose has to be read while the object still hangs under its old parent.
    const Vector3 worldPos = object.transform_.Position();
    const float worldRot = object.transform_.EulerZ();
    const Vector3 worldScale = object.transform_.LocalToWorld().LossyScale();
    std::unique_ptr<SceneObject> owned = Detach(object);
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(std::move(owned));
        SetScene(object, parent->scene_);
    } else {
        object.parent_ = nullptr;
        // An object that loses its parent becomes a root of the scene it was in, so a child taken
        // from a persistent object stays persistent.
        Scene* scene = object.scene_ ? object.scene_ : active_.get();
        scene->roots_.push_back(std::move(owned));
        SetScene(object, scene);
    }
    ++version_;
    Transform& t = object.transform_;
    if (worldPositionStays) {
        const Affine2D parentWorld = parent ? parent->transform_.LocalToWorld() : Affine2D{};
        // Solves for the local values that give the old world pose under the new parent. A world
        // rotation of 90 under a parent at 30 becomes 60, and a world scale of 2 under a parent
        // scale of 4 becomes 0.5. A parent axis scaled to zero gives 0 rather than a division by
        // zero.
        t.localPosition_ = parentWorld.Inverse().TransformPoint(worldPos);
        t.localRotation_ = worldRot - parentWorld.RotationZ();
        const Vector3 ps = parentWorld.LossyScale();
        t.localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                         ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    t.MarkDirty();
    // The move can change whether the object is active: an active object put under an inactive
    // parent is deactivated with its subtree, and the reverse activates it.
    const bool shouldBeActive = object.activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (shouldBeActive && !object.activeInHierarchy_)
        Activate(object);
    else if (!shouldBeActive && object.activeInHierarchy_)
        Deactivate(object);
}

// Takes the object out of its sibling list and hands ownership to the caller; dropping the result
// frees the object and its subtree. The object's own parent_ and scene_ are left as they were and
// must still name the old place on entry, as they select the list to search. Returns null if it is
// not in that list.
std::unique_ptr<SceneObject> World::Detach(SceneObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == &object) {
            std::unique_ptr<SceneObject> owned = std::move(*it);
            siblings.erase(it);
            return owned;
        }
    return nullptr;
}

void World::DontDestroyOnLoad(SceneObject& object) {
    if (object.parent_) {
        Log::Warning("DontDestroyOnLoad: '{}' is not a root object", object.Path());
        return;
    }
    if (object.scene_ == persistent_.get()) return;
    std::unique_ptr<SceneObject> owned = Detach(object);
    if (!owned) return;
    // The move runs no callbacks and leaves the active state alone. The version still changes,
    // because persistent objects come first in hierarchy order.
    persistent_->roots_.push_back(std::move(owned));
    SetScene(object, persistent_.get());
    ++version_;
}

// ---------------------------------------------------------------------------------------------------
// Destruction

void World::Destroy(SceneObject& object) {
    // The flag keeps an object from being queued twice and lets ProcessDestroys recognise dying
    // ancestors.
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    pendingDestroys_.emplace_back(&object);
}

void World::Destroy(SceneObject& object, float delaySeconds) {
    Ref<SceneObject> target(&object);
    Scheduler::Current().After(
        delaySeconds,
        [this, target] {
            // The object may be gone when the delay ends, so it is held by a Ref and looked up
            // again. Even then it is only queued for ProcessDestroys.
            if (SceneObject* o = target.Get()) Destroy(*o);
        },
        target);
}

void World::Destroy(Component& component) {
    // An object's transform cannot be destroyed on its own; the request is ignored.
    if (component.pendingDestroy_ || &component == &component.owner_->transform_) return;
    component.pendingDestroy_ = true;
    pendingDestroys_.emplace_back(&component);
}

// Must follow OnDestroy, so that whatever the callback scheduled for this component is dropped
// too.
void World::ReleaseComponent(Component& c) {
    c.destroyed_ = true;
    if (c.sequenceCount_ || c.invokeCount_) Scheduler::Current().DropOwner(c);
}

void World::DestroyComponentNow(Component& c) {
    NotifyDisable(c);
    // A component whose object was never active has had no OnCreate and gets no OnDestroy either.
    if (c.created_) ActionGuard::Run(&c, "OnDestroy", [&] { c.OnDestroy(); });
    ReleaseComponent(c);
    auto& list = c.owner_->components_;
    // This frees the component, so c must not be touched afterwards.
    std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    ++version_;
}

// Disables every tree, then calls OnDestroy everywhere, then frees them: an OnDisable or OnDestroy that
// reaches into another dying object finds it still alive.
void World::DestroyTrees(std::vector<SceneObject*>& roots) {
    // No root may lie inside another root's tree, or the last step would reach an object that is
    // already freed.
    for (SceneObject* r : roots)
        if (r->activeInHierarchy_) Deactivate(*r);
    std::vector<SceneObject*> all;
    for (SceneObject* r : roots) {
        const size_t from = all.size();
        all.push_back(r);
        // The list grows while it is walked: each object appends its children, which are reached
        // in turn, so the tree is listed level by level with inactive objects included.
        for (size_t i = from; i < all.size(); ++i)
            for (auto& child : all[i]->children_)
                all.push_back(child.get());
    }
    for (SceneObject* o : all) {
        // From here on, a Destroy call on an object in these trees does nothing.
        o->pendingDestroy_ = true;
        for (size_t j = 0; j < o->components_.size(); ++j) {
            Component& c = *o->components_[j];
            if (c.created_ && !c.destroyed_) ActionGuard::Run(&c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
    for (SceneObject* o : all)
        for (auto& c : o->components_)
            ReleaseComponent(*c);
    // Freeing a root frees its descendants with it, since parents own their children.
    for (SceneObject* r : roots)
        Detach(*r).reset();
    ++version_;
}

void World::ProcessDestroys() {
    std::vector<Ref<Object>> batch;
    std::vector<SceneObject*> roots;
    // Callbacks may queue further destroys. Those land in the emptied list and are handled by the
    // next turn, until nothing is left.
    while (!pendingDestroys_.empty()) {
        batch.clear();
        batch.swap(pendingDestroys_);
        roots.clear();
        for (const Ref<Object>& r : batch) {
            Object* o = r.Get();
            // Something queued may already have been freed along with an object destroyed earlier.
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o)) {
                // An object whose ancestor is destroyed in the same batch goes with that ancestor.
                bool covered = false;
                for (SceneObject* p = so->parent_; p && !covered; p = p->parent_)
                    covered = p->pendingDestroy_;
                if (!covered) roots.push_back(so);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                // If the owner is dying as well, DestroyTrees takes care of the component,
                // including its OnDestroy.
                if (!c->owner_->pendingDestroy_) DestroyComponentNow(*c);
            }
        }
        if (!roots.empty()) DestroyTrees(roots);
    }
}

void World::LoadScene(const std::string& name, int buildIndex, const Prototype* prototype) {
    std::vector<SceneObject*> roots;
    // Objects made while the old scene is torn down (an OnDestroy that spawns) belong to it and go too.
    while (!active_->roots_.empty()) {
        roots.clear();
        for (auto& r : active_->roots_)
            roots.push_back(r.get());
        DestroyTrees(roots);
    }
    active_ = std::make_unique<Scene>(name, buildIndex);
    ++version_;
    // Without a template the new scene simply stays empty.
    if (!prototype) return;
    std::vector<SceneObject*> made = Build(*prototype, *active_, nullptr);
    for (int32_t r : prototype->roots) {
        SceneObject& root = *made[static_cast<size_t>(r)];
        // A callback of an earlier root may have switched this one off or already made it active.
        if (root.activeSelf_ && !root.activeInHierarchy_) Activate(root);
    }
}

// ---------------------------------------------------------------------------------------------------
// Frame phases

void World::RebuildIfNeeded() {
    // builtVersion_ starts at the largest value while version_ starts at 0, so the first call
    // builds the lists.
    if (builtVersion_ == version_) return;
    builtVersion_ = version_;
    all_.clear();
    updates_.clear();
    fixedSteps_.clear();
    lateUpdates_.clear();
    appListeners_.clear();
    int index = 0;
    auto visit = [&](auto&& self, SceneObject& o) -> void {
        for (auto& c : o.components_) {
            c->hierarchyIndex_ = index++;
            all_.push_back(c.get());
            // A type's callback bits decide which lists it enters, so phases skip components that
            // have nothing to run. The two app events share one list, which stays in hierarchy
            // order.
            const uint32_t flags = c->Type().callbacks;
            if (flags & kHasUpdate) updates_.push_back(c.get());
            if (flags & kHasFixedStep) fixedSteps_.push_back(c.get());
            if (flags & kHasLateUpdate) lateUpdates_.push_back(c.get());
            if (flags & (kHasAppPause | kHasAppFocus)) appListeners_.push_back(c.get());
        }
        for (auto& child : o.children_)
            self(self, *child);
    };
    for (auto& r : persistent_->roots_)
        visit(visit, *r);
    for (auto& r : active_->roots_)
        visit(visit, *r);
    // Lower execution order runs first: order -5 at index 7 comes before order 0 at index 2. Equal
    // orders fall back to the hierarchy index, which also fixes the result, as std::sort does not
    // preserve the order of equal elements.
    auto byOrder = [](const Component* a, const Component* b) {
        const int oa = a->Type().executionOrder, ob = b->Type().executionOrder;
        return oa != ob ? oa < ob : a->hierarchyIndex_ < b->hierarchyIndex_;
    };
    std::sort(updates_.begin(), updates_.end(), byOrder);
    std::sort(fixedSteps_.begin(), fixedSteps_.end(), byOrder);
    std::sort(lateUpdates_.begin(), lateUpdates_.end(), byOrder);
}

const std::vector<Component*>& World::ComponentsOf(const TypeInfo& type) {
    RebuildIfNeeded();
    TypeList& list = typeLists_[&type];
    // Each type's list is filled on request and kept until the tree changes. Derived types are
    // included through IsA.
    if (list.version != version_) {
        list.version = version_;
        list.items.clear();
        for (Component* c : all_)
            if (c->Type().IsA(type)) list.items.push_back(c);
    }
    return list.items;
}

void World::RunStarts() {
    // Components enabled by an OnStart are queued again and started within this same call.
    while (!pendingStarts_.empty()) {
        startBatch_.clear();
        startBatch_.swap(pendingStarts_);
        for (const Ref<Component>& r : startBatch_) {
            Component* c = r.Get();
            if (!c) continue;
            // Cleared before the checks, so a component that is inactive now can be queued again
            // when it is next enabled.
            c->startQueued_ = false;
            if (c->started_ || c->destroyed_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            ActionGuard::Run(c, "OnStart", [&] { c->OnStart(); });
        }
    }
}

template <typename F>
void World::RunPhase(std::vector<Component*>& list, const char* action, F&& call) {
    // The list argument refers to one of the members refilled here, so this must come before the
    // copy is taken.
    RebuildIfNeeded();
    // The walk goes over a copy: a callback that changes the tree and then asks for components rebuilds
    // the lists under it. Objects destroyed meanwhile stay allocated until the end of the frame, so every
    // entry is still valid.
    walk_.assign(list.begin(), list.end());
    for (Component* c : walk_) {
        // Checked just before each call, since an earlier callback may have disabled or destroyed
        // the component. One that has not had its OnStart is passed over until RunStarts has
        // reached it.
        if (c->started_ && c->enableNotified_ && !c->destroyed_)
            ActionGuard::Run(c, action, [&] { call(*c); });
    }
}

void World::RunFixedStep() {
    RunPhase(fixedSteps_, "OnFixedStep", [](Component& c) { c.OnFixedStep(); });
}
void World::RunUpdate() {
    RunPhase(updates_, "OnUpdate", [](Component& c) { c.OnUpdate(); });
}
void World::RunLateUpdate() {
    RunPhase(lateUpdates_, "OnLateUpdate", [](Component& c) { c.OnLateUpdate(); });
}

void World::BroadcastAppPause(bool paused) {
    RebuildIfNeeded();
    std::vector<Component*> list = appListeners_;
    // Being created is enough: disabled components and those on inactive objects are told as well.
    // The walk uses a copy, as a callback may cause appListeners_ to be rebuilt.
    for (Component* c : list)
        if (!c->destroyed_ && c->created_) ActionGuard::Run(c, "OnAppPause", [&] { c->OnAppPause(paused); });
}

void World::BroadcastAppFocus(bool focused) {
    RebuildIfNeeded();
    std::vector<Component*> list = appListeners_;
    for (Component* c : list)
        if (!c->destroyed_ && c->created_) ActionGuard::Run(c, "OnAppFocus", [&] { c->OnAppFocus(focused); });
}

// Counts both scenes, including inactive objects and those still waiting to be destroyed.
size_t World::ObjectCount() const {
    size_t n = 0;
    auto count = [&](auto&& self, const SceneObject& o) -> void {
        ++n;
        for (auto& c : o.children_)
            self(self, *c);
    };
    for (auto& r : persistent_->roots_)
        count(count, *r);
    for (auto& r : active_->roots_)
        count(count, *r);
    return n;
}

SceneObject* World::Find(const std::string& path) const {
    if (SceneObject* o = active_->Find(path)) return o;
    return persistent_->Find(path);
}

}  // namespace Engine
