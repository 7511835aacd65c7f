#include "engine/core/Object.h"

namespace Engine {

// Slot 0 is never handed out, so a default handle is always empty. The table is never freed: objects
// held by statics (a service record, a cached asset) may be destroyed at program exit, after every
// other static is gone.
std::vector<Object::Slot>& Object::slots_ = *new std::vector<Object::Slot>(1);
std::vector<uint32_t>& Object::free_ = *new std::vector<uint32_t>();
size_t Object::liveCount_ = 0;

Object::Object() : handle_(Acquire(this)) {}
Object::Object(const Object&) : handle_(Acquire(this)) {}
Object::~Object() {
    Release(handle_);
}

HandleId Object::Acquire(Object* o) {
    ++liveCount_;
    if (!free_.empty()) {
        const uint32_t i = free_.back();
        free_.pop_back();
        slots_[i].object = o;
        return {i, slots_[i].generation};
    }
    slots_.push_back({o, 1});
    return {static_cast<uint32_t>(slots_.size() - 1), 1};
}

void Object::Release(HandleId id) {
    --liveCount_;
    Slot& s = slots_[id.index];
    s.object = nullptr;
    // Generation 0 is reserved for "never set"; skip it when wrapping around.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.index);
}

}  // namespace Engine
