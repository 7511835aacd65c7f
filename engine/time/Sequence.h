#pragma once
// Sequence: a timed sequence written as a C++20 coroutine and owned by a component.
//
//   Sequence Pour() {
//       Tween::LocalMove(GetTransform(), end, 0.5f);
//       co_await Wait(0.5f);
//       ...
//   }
//   StartSequence(Pour());
//
// The first segment runs inside StartSequence; later segments resume in the frame's sequence pass once
// their wait has ended. Waits: Wait (scaled seconds), WaitUnscaled, WaitNextFrame, WaitUntil(predicate),
// WaitTween(tween), WaitAsync(async value), and co_await of another Sequence (it runs to its end
// within the same sequence). Every wait suspends until a later frame: none ends on the frame it began.
// A sequence stops when its component's object is deactivated (at its next wait, if it is the one
// running) or its component is destroyed; a stopped sequence's frame is destroyed, never resumed.
//
// Coroutine parameters are copied into the frame only when passed by value: take strings, vectors and
// options by value.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
struct SequenceRecord;

enum class WaitKind : uint8_t { None, Scaled, Unscaled, NextFrame, Until };

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        SequenceRecord* record = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        static void* operator new(size_t size);
        static void operator delete(void* p, size_t size);
    };

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (h_) h_.destroy();
    }

    Handle Release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return bool(h_); }

    // Awaiting a sequence runs it inside the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;

private:
    explicit Sequence(Handle h) : h_(h) {}
    Handle h_;
};

// What a suspended sequence waits for; the scheduler owns these.
struct SequenceRecord {
    Ref<Component> owner;
    Sequence::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    int64_t due = 0;         // clock micros for Scaled / Unscaled
    uint64_t waitFrame = 0;  // frame on which the wait began
    uint64_t waitOrder = 0;  // order in which waits began, for ties
    Callback<bool()> until;  // for Until
    uint32_t generation = 1;
    bool running = false;
    bool stopped = false;
    bool live = false;
};

// Identifies a started sequence; stale once it ends.
struct SequenceHandle {
    SequenceRecord* record = nullptr;
    uint32_t generation = 0;
    bool IsRunning() const { return record && record->generation == generation && record->live; }
};

struct WaitSecondsAwaiter {
    float seconds;
    bool unscaled;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntilAwaiter {
    Callback<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Scaled seconds: stops while the time scale is 0.
inline WaitSecondsAwaiter Wait(float seconds) {
    return {seconds, false};
}
// Unscaled seconds: runs on while the game is frozen.
inline WaitSecondsAwaiter WaitUnscaled(float seconds) {
    return {seconds, true};
}
inline WaitFrameAwaiter WaitNextFrame() {
    return {};
}
// Checked once per frame, from the next frame on.
inline WaitUntilAwaiter WaitUntil(Callback<bool()> predicate) {
    return {std::move(predicate)};
}

}  // namespace Engine
