/*
 * Links coroutines to the scheduler: their frames come from FramePool, and the wait awaiters hand
 * each wait to BeginWait. Nested sequences share the root's record, whose leaf tracks the
 * innermost coroutine. Control passes straight from parent to child and back, and errors climb
 * through await_resume.
 */
#include "engine/time/Sequence.h"

#include "engine/time/FramePool.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace Engine {

void* Sequence::promise_type::operator new(size_t size) {
    return FramePool::Allocate(size);
}
void Sequence::promise_type::operator delete(void* p, size_t size) {
    FramePool::Free(p, size);
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // A child's end makes its parent the leaf again and continues it; a root returns to Resume
    // instead.
    if (p.continuation) {
        if (p.record) p.record->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    promise_type& child = h_.promise();
    child.record = parent.promise().record;
    child.continuation = parent;
    if (child.record) child.record->leaf = h_;
    return h_;
}

void Sequence::await_resume() const {
    // Rethrows the child's error inside the parent, which may catch it.
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

void WaitSecondsAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    const int64_t now = unscaled ? Time::UnscaledMicros() : Time::ScaledMicros();
    Scheduler::Current().BeginWait(h.promise().record, h, unscaled ? WaitKind::Unscaled : WaitKind::Scaled,
                                   now + Time::FromSeconds(seconds));
}

void WaitFrameAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    Scheduler::Current().BeginWait(h.promise().record, h, WaitKind::NextFrame, 0);
}

void WaitUntilAwaiter::await_suspend(Sequence::Handle h) noexcept {
    SequenceRecord* r = h.promise().record;
    // The predicate moves to the record, where IsReady polls it.
    if (r) r->until = std::move(predicate);
    Scheduler::Current().BeginWait(r, h, WaitKind::Until, 0);
}

}  // namespace Engine
