#pragma once
// Object: the identity every scene object and component carries. Each live object owns one slot of a
// global table; a slot's generation changes when its object is destroyed, so handles (Ref) to a
// destroyed object read as empty instead of dangling. Objects are created and destroyed on the main
// thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class TypeInfo;

struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const HandleId&) const = default;
};

class Object {
public:
    Object();
    // A copy is a new object with its own identity.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    HandleId Handle() const { return handle_; }
    virtual const TypeInfo& Type() const = 0;

    // The live object behind a handle, or null.
    static Object* Resolve(HandleId id) {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static bool IsAlive(HandleId id) {
        return id.index < slots_.size() && slots_[id.index].generation == id.generation && id.generation != 0;
    }
    // Number of live objects (tests use it to check that nothing leaks across reloads).
    static size_t LiveCount() { return liveCount_; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    static HandleId Acquire(Object* o);
    static void Release(HandleId id);

    HandleId handle_;
    static std::vector<Slot>& slots_;
    static std::vector<uint32_t>& free_;
    static size_t liveCount_;
};

}  // namespace Engine
