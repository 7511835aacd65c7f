/*
 * Hides a callable's type behind a pointer to a static table of three functions: call, move and
 * destroy. The constructor picks the table as it stores the callable, and later operations go
 * through it without knowing the type. A null table pointer marks an empty Callback, so the buffer
 * holds something meaningful only while it is set.
 */
#pragma once
// Callback<Sig>: a move-only callable with a 48-byte inline buffer, so the lambdas that tweens, delayed
// actions and sequences keep (a this pointer and a handle or two) never touch the heap. Larger
// callables are stored on the heap.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename Sig>
class Callback;

template <typename R, typename... A>
class Callback<R(A...)> {
    static constexpr size_t kInline = 48;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_r_v<R, F&, A...>)
        Callback(F&& f) {
        using Fn = std::decay_t<F>;
        // Moving a Callback is noexcept, so a callable whose move may throw goes to the heap,
        // where moving copies only a pointer. A 40-byte capture stays inline; a 56-byte one does
        // not.
        if constexpr (sizeof(Fn) <= kInline && alignof(Fn) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<Fn>) {
            new (buffer_) Fn(std::forward<F>(f));
            ops_ = &InlineOps<Fn>;
        } else {
            *reinterpret_cast<Fn**>(buffer_) = new Fn(std::forward<F>(f));
            ops_ = &HeapOps<Fn>;
        }
    }
    Callback(Callback&& o) noexcept { MoveFrom(o); }
    Callback& operator=(Callback&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    ~Callback() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Must not be called while empty, since ops_ is then null. The call is const, yet a mutable
    // lambda may still change its captured state.
    R operator()(A... args) const {
        return ops_->call(const_cast<void*>(static_cast<const void*>(buffer_)), std::forward<A>(args)...);
    }
    void Reset() {
        if (ops_) ops_->destroy(buffer_);
        ops_ = nullptr;
    }

private:
    struct Ops {
        R (*call)(void*, A&&...);
        void (*move)(void* dst, void* src);
        void (*destroy)(void*);
    };
    template <typename Fn>
    static constexpr Ops InlineOps = {
        [](void* p, A&&... a) -> R { return (*static_cast<Fn*>(p))(std::forward<A>(a)...); },
        [](void* d, void* s) {
            // Moves and destroys in one step, so the source buffer holds no object afterwards.
            new (d) Fn(std::move(*static_cast<Fn*>(s)));
            static_cast<Fn*>(s)->~Fn();
        },
        [](void* p) { static_cast<Fn*>(p)->~Fn(); },
    };
    template <typename Fn>
    static constexpr Ops HeapOps = {
        [](void* p, A&&... a) -> R { return (**static_cast<Fn**>(p))(std::forward<A>(a)...); },
        [](void* d, void* s) { *static_cast<Fn**>(d) = *static_cast<Fn**>(s); },
        [](void* p) { delete *static_cast<Fn**>(p); },
    };

    // Expects this Callback to hold nothing, which is why assignment calls Reset first. Clearing
    // o.ops_ keeps the source from destroying the callable a second time.
    void MoveFrom(Callback& o) {
        ops_ = o.ops_;
        if (ops_) ops_->move(buffer_, o.buffer_);
        o.ops_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char buffer_[kInline];
    const Ops* ops_ = nullptr;
};

}  // namespace Engine
