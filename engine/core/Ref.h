#pragma once
// Ref<T>: a safe handle to a scene object, a component or an interface a component implements. It reads
// as empty once its target is destroyed. Get() returns the target or null; -> and * throw
// MissingReferenceError on an empty handle, which stops the current action (see MissingReferenceError).

#include <type_traits>
#include <typeinfo>

#include "engine/core/MissingReferenceError.h"
#include "engine/core/Object.h"

namespace Engine {

template <typename T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    template <typename U>
    requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*> Ref(U* p) {
        if (p) {
            id_ = p->Handle();
            ptr_ = p;
        }
    }
    template <typename U>
    requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*> Ref(U& p) : Ref(&p) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : id_(o.Id()), ptr_(o.Raw()) {}

    // The target, or null when it was never set or is destroyed.
    T* Get() const { return Object::IsAlive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Object::IsAlive(id_); }
    bool IsSet() const { return id_.generation != 0; }
    // True when the handle was set and its target has since been destroyed.
    bool IsDestroyed() const { return IsSet() && !Object::IsAlive(id_); }
    void Reset() { *this = Ref(); }

    template <typename U>
    bool operator==(const Ref<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // A handle to the same target seen as U, empty when it is not a U.
    template <typename U>
    Ref<U> As() const {
        Ref<U> r;
        if (Object* o = Object::Resolve(id_)) r = Ref<U>::FromParts(id_, dynamic_cast<U*>(o));
        return r;
    }

    HandleId Id() const { return id_; }
    T* Raw() const { return ptr_; }
    static Ref FromParts(HandleId id, T* p) {
        Ref r;
        if (p) {
            r.id_ = id;
            r.ptr_ = p;
        }
        return r;
    }

private:
    T& Checked() const {
        if (!Object::IsAlive(id_)) throw MissingReferenceError(this, typeid(T).name());
        return *ptr_;
    }

    HandleId id_;
    T* ptr_ = nullptr;
};

// The object behind a pointer that designer data should have provided; null is a missing reference,
// which stops the current action like an empty handle does.
template <typename T>
T& Require(T* p) {
    if (!p) throw MissingReferenceError(nullptr, typeid(T).name());
    return *p;
}

// A handle to an object seen through an interface it implements (empty when it is no object).
template <typename T>
Ref<T> RefOf(T* p) {
    if (!p) return {};
    Object* o = dynamic_cast<Object*>(p);
    return o ? Ref<T>::FromParts(o->Handle(), p) : Ref<T>();
}

}  // namespace Engine
