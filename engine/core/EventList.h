#pragma once
// EventList: a designer-bound event. Persistent calls (target, method name, optional constant argument)
// come from data; code adds runtime listeners. Invoke runs persistent calls first, in list order, then
// listeners, over the list as it was when the dispatch began; each call is guarded on its own.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/reflection/MethodArg.h"

namespace Engine {

struct MethodInfo;

struct PersistentCall {
    Ref<Object> target;  // a scene object or a component
    std::string method;
    MethodArg arg;
    const MethodInfo* resolved = nullptr;  // set by the loader
};

class EventList {
public:
    EventList() = default;
    // Copies the persistent calls; runtime listeners belong to the instance they were added to.
    EventList(const EventList& o) : persistent(o.persistent) {}
    EventList& operator=(const EventList& o) {
        persistent = o.persistent;
        return *this;
    }

    std::vector<PersistentCall> persistent;

    // Returns an id for RemoveListener.
    int AddListener(Callback<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners();
    bool HasListeners() const;
    void Invoke();
    // Adds a persistent call to a registered method, as data would.
    bool AddPersistent(Ref<Object> target, const std::string& method, MethodArg arg = {});

private:
    struct Listener {
        Listener(int i, Callback<void()> f) : id(i), fn(std::move(f)) {}
        int id;
        Callback<void()> fn;
        bool dead = false;
    };
    // Listeners keep their address while the list grows during a dispatch.
    std::vector<std::unique_ptr<Listener>> listeners_;
    int nextId_ = 1;
    int dispatching_ = 0;
};

}  // namespace Engine
