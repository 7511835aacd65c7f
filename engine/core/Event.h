#pragma once
// Event<Args...>: a multicast event for code. The same handler may be added more than once and then
// receives every raise once per addition; removing takes away one addition. A raise runs over the
// handlers present when it began; handlers added or removed meanwhile take effect afterwards.

#include <memory>
#include <vector>

#include "engine/core/ActionGuard.h"
#include "engine/core/Callback.h"

namespace Engine {

template <typename... Args>
class Event {
public:
    using Handler = Callback<void(Args...)>;

    // Returns an id for Remove. The key identifies the handler for RemoveOne, the way a method
    // subscribed twice is removed one subscription at a time.
    int Add(Handler h, const void* key = nullptr) {
        handlers_.push_back(std::make_unique<Entry>(nextId_, std::move(h), key));
        return nextId_++;
    }
    // Removes the most recent addition with this key, if any.
    void RemoveOne(const void* key) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
            if ((*it)->key == key && !(*it)->dead) {
                Remove((*it)->id);
                return;
            }
    }
    // Removes one addition by its id.
    void Remove(int id) {
        for (auto& e : handlers_)
            if (e->id == id && !e->dead) {
                if (dispatching_) {
                    e->dead = true;
                    pendingCompact_ = true;
                } else {
                    std::erase_if(handlers_, [id](const auto& x) { return x->id == id; });
                }
                return;
            }
    }
    void Clear() {
        if (dispatching_) {
            for (auto& e : handlers_)
                e->dead = true;
            pendingCompact_ = true;
        } else {
            handlers_.clear();
        }
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : handlers_)
            n += e->dead ? 0 : 1;
        return n;
    }
    bool HasHandlers() const { return Count() > 0; }

    void Raise(Args... args) {
        const size_t n = handlers_.size();
        ++dispatching_;
        for (size_t i = 0; i < n; ++i) {
            Entry* e = handlers_[i].get();  // entries keep their address while the list grows
            if (e->dead) continue;
            ActionGuard::Run(nullptr, "event handler", [&] { e->fn(args...); });
        }
        if (--dispatching_ == 0 && pendingCompact_) {
            std::erase_if(handlers_, [](const auto& x) { return x->dead; });
            pendingCompact_ = false;
        }
    }

private:
    struct Entry {
        Entry(int i, Handler h, const void* k) : id(i), fn(std::move(h)), key(k) {}
        int id;
        Handler fn;
        const void* key;
        bool dead = false;
    };
    std::vector<std::unique_ptr<Entry>> handlers_;
    int nextId_ = 1;
    int dispatching_ = 0;
    bool pendingCompact_ = false;
};

}  // namespace Engine
