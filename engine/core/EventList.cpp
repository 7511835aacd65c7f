/*
 * Dispatches designer-bound calls and code listeners while letting handlers change both lists.
 * AddPersistent resolves the method name once, and Invoke then calls through the stored pointer.
 * Removal marks listeners dead, and the erase waits until dispatching_ is zero, because a running
 * Invoke walks the list by index.
 */
#include "engine/core/EventList.h"

#include "engine/core/ActionGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflection/MethodInfo.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine {

int EventList::AddListener(Callback<void()> listener) {
    listeners_.push_back(std::make_unique<Listener>(nextId_, std::move(listener)));
    return nextId_++;
}

void EventList::RemoveListener(int id) {
    for (auto& l : listeners_)
        if (l->id == id) l->dead = true;
    if (!dispatching_) std::erase_if(listeners_, [](const auto& l) { return l->dead; });
}

void EventList::RemoveAllListeners() {
    for (auto& l : listeners_)
        l->dead = true;
    if (!dispatching_) listeners_.clear();
}

// A persistent call counts even when its target is gone, so true does not promise that Invoke runs
// anything.
bool EventList::HasListeners() const {
    if (!persistent.empty()) return true;
    for (auto& l : listeners_)
        if (!l->dead) return true;
    return false;
}

bool EventList::AddPersistent(Ref<Object> target, const std::string& method, MethodArg arg) {
    Object* o = target.Get();
    if (!o) return false;
    const MethodInfo* m = o->Type().FindMethod(method);
    if (!m) return false;
    persistent.push_back({target, method, std::move(arg), m});
    return true;
}

void EventList::Invoke() {
    ++dispatching_;
    const size_t calls = persistent.size();
    // The second bound covers a call that shortens the list: with 3 calls at the start and 1 left
    // after the first, the loop ends at i = 1.
    for (size_t i = 0; i < calls && i < persistent.size(); ++i) {
        // Copied: the call may change this list.
        const Ref<Object> target = persistent[i].target;
        const MethodInfo* method = persistent[i].resolved;
        Object* o = target.Get();
        if (!o || !method) continue;
        const MethodArg arg = persistent[i].arg;
        ActionGuard::Run(o, method->name, [&] { method->invoke(*o, arg); });
    }
    const size_t n = listeners_.size();
    for (size_t i = 0; i < n; ++i) {
        Listener* l = listeners_[i].get();
        if (l->dead) continue;
        ActionGuard::Run(nullptr, "event listener", [&] { l->fn(); });
    }
    // Nested dispatches leave the erase to the outermost one; doing it earlier would shift entries
    // under the outer loop's index.
    if (--dispatching_ == 0) std::erase_if(listeners_, [](const auto& l) { return l->dead; });
}

}  // namespace Engine
