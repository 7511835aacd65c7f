/*
 * Runs coroutine sequences and delayed calls against the game clocks. Start lists a pooled record
 * in active_ and resumes the coroutine at once; it runs until an awaiter calls BeginWait, and
 * RunSequences resumes it when IsReady agrees. Invoke and After queue entries in invokes_, which
 * RunTimed moves to due_ and runs. Code called from either pass may start, stop or cancel work, so
 * each pass collects what is due in a separate list first. The counter order_ numbers waits and
 * delayed calls alike, to break ties.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/ActionGuard.h"
#include "engine/core/Component.h"
#include "engine/reflection/MethodInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
Scheduler* currentScheduler = nullptr;
}

Scheduler::Scheduler() {
    currentScheduler = this;
    invokes_.reserve(64);
    due_.reserve(64);
    active_.reserve(64);
    ready_.reserve(64);
}

Scheduler::~Scheduler() {
    // Clears while Current() still answers, since destructors in the destroyed coroutine frames
    // may call it. The pointer is reset only if no newer scheduler has taken it over.
    Clear();
    if (currentScheduler == this) currentScheduler = nullptr;
}

Scheduler& Scheduler::Current() {
    return *currentScheduler;
}

// ---------------------------------------------------------------------------------------------------
// Sequences

SequenceRecord* Scheduler::NewRecord() {
    // pool_ owns the records at fixed addresses until the scheduler goes, so an old SequenceHandle
    // can still compare its generation.
    if (freeRecords_.empty()) {
        pool_.push_back(std::make_unique<SequenceRecord>());
        return pool_.back().get();
    }
    SequenceRecord* r = freeRecords_.back();
    freeRecords_.pop_back();
    return r;
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
    Sequence::Handle root = sequence.Release();
    if (!root) return {};
    SequenceRecord* r = NewRecord();
    r->owner = Ref<Component>(&owner);
    r->root = root;
    r->leaf = root;
    r->wait = WaitKind::None;
    r->stopped = false;
    r->running = false;
    r->live = true;
    root.promise().record = r;
    ++owner.sequenceCount_;
    // Listed before the first segment runs, so that a StopOwner call from inside it finds the
    // record.
    active_.push_back(r);
    // Made before Resume: if the sequence ends in its first segment, Finish raises the generation
    // and the returned handle is already stale.
    const SequenceHandle handle{r, r->generation};
    Resume(r);
    return handle;
}

void Scheduler::BeginWait(SequenceRecord* r, std::coroutine_handle<> leaf, WaitKind kind, int64_t due) {
    if (!r) return;
    r->leaf = leaf;
    r->wait = kind;
    r->due = due;
    r->waitFrame = Time::FrameCount();
    r->waitOrder = ++order_;
}

// Continues the innermost coroutine until it waits again or the root ends. wait goes back to None
// first, so only a new BeginWait can make the record ready again.
void Scheduler::Resume(SequenceRecord* r) {
    r->running = true;
    r->wait = WaitKind::None;
    r->until.Reset();
    r->leaf.resume();
    r->running = false;
    if (r->root.done()) {
        // Reported before Finish, which drops the owner and destroys the frame that holds the
        // error.
        if (r->root.promise().error) ActionGuard::Report(r->owner.Get(), "sequence", r->root.promise().error);
        Finish(r);
    } else if (r->stopped) {
        Finish(r);
    }
}

void Scheduler::Finish(SequenceRecord* r) {
    if (!r->live) return;
    r->live = false;
    if (Component* c = r->owner.Get()) --c->sequenceCount_;
    Sequence::Handle root = r->root;
    r->root = {};
    r->leaf = {};
    r->until.Reset();
    r->owner.Reset();
    // Makes handles to this run stale. Zero is skipped on wraparound, so a handle's default
    // generation never matches.
    if (++r->generation == 0) r->generation = 1;
    // The record is reused only once it has left the active list, so it never sits there twice.
    compactActive_ = true;
    // Comes last because destructors of the frame's locals may call back into the scheduler, which
    // by now sees a dead record.
    root.destroy();
}

void Scheduler::Stop(SequenceHandle handle) {
    if (!handle.IsRunning()) return;
    SequenceRecord* r = handle.record;
    // A coroutine must not be destroyed while it executes, so it is only flagged; Resume finishes
    // it at its next suspension.
    if (r->running)
        r->stopped = true;
    else
        Finish(r);
}

void Scheduler::StopOwner(const Component& owner) {
    // Walks by index because Finish can run destructors that start sequences and so grow active_.
    for (size_t i = 0; i < active_.size(); ++i) {
        SequenceRecord* r = active_[i];
        if (!r->live || r->owner.Raw() != &owner) continue;
        if (r->running)
            r->stopped = true;
        else
            Finish(r);
    }
}

bool Scheduler::IsReady(const SequenceRecord& r) const {
    if (Time::FrameCount() <= r.waitFrame) return false;
    switch (r.wait) {
        case WaitKind::Scaled:
            return Time::ScaledMicros() >= r.due;
        case WaitKind::Unscaled:
            return Time::UnscaledMicros() >= r.due;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until: {
            bool ready = false;
            // When Run returns false the wait counts as over, so the sequence goes on instead of
            // polling the condition again each frame.
            if (!ActionGuard::Run(r.owner.Get(), "wait condition", [&] { ready = r.until(); })) return true;
            return ready;
        }
        case WaitKind::None:
            return false;
    }
    return false;
}

void Scheduler::RunSequences() {
    ready_.clear();
    const int64_t now = Time::ScaledMicros();
    for (SequenceRecord* r : active_)
        if (r->live && !r->stopped && !r->running && IsReady(*r)) ready_.push_back(r);
    if (ready_.size() > 1)
        std::sort(ready_.begin(), ready_.end(), [now](const SequenceRecord* a, const SequenceRecord* b) {
            // Waits other than scaled ones count as due now, so they follow scaled waits that
            // ended earlier: with now at 5000, a due of 4200 runs before a next-frame wait.
            const int64_t da = a->wait == WaitKind::Scaled ? a->due : now;
            const int64_t db = b->wait == WaitKind::Scaled ? b->due : now;
            return da != db ? da < db : a->waitOrder < b->waitOrder;
        });
    // A sequence started during this pass waits on this frame, so it is never ready here.
    for (size_t i = 0; i < ready_.size(); ++i) {
        SequenceRecord* r = ready_[i];
        if (!r->live || r->stopped || r->running || r->waitFrame >= Time::FrameCount()) continue;
        Resume(r);
    }
    if (compactActive_) {
        std::erase_if(active_, [this](SequenceRecord* r) {
            if (r->live) return false;
            freeRecords_.push_back(r);
            return true;
        });
        compactActive_ = false;
    }
}

size_t Scheduler::SequenceCount() const {
    size_t n = 0;
    for (const SequenceRecord* r : active_)
        n += r->live ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------------------------------------------
// Delayed calls

bool Scheduler::Invoke(Component& target, std::string_view method, float delaySeconds) {
    const MethodInfo* m = target.Type().FindMethod(method);
    if (!m) return false;
    Timed t;
    t.target = Ref<Component>(&target);
    t.method = m;
    t.due = Time::ScaledMicros() + Time::FromSeconds(delaySeconds);
    t.order = ++order_;
    t.frame = Time::FrameCount();
    ++target.invokeCount_;
    invokes_.push_back(std::move(t));
    return true;
}

void Scheduler::CancelInvoke(const Component& target, std::string_view method) {
    auto match = [&](const Timed& t) {
        return t.method && t.target.Raw() == &target && t.target && t.method->name == method;
    };
    uint16_t cancelled = 0;
    for (Timed& t : due_)
        if (match(t)) {
            // Blanked, not erased, because RunTimed may be walking due_ by index; it skips entries
            // without a method or action.
            t.method = nullptr;
            ++cancelled;
        }
    const size_t before = invokes_.size();
    std::erase_if(invokes_, match);
    cancelled = static_cast<uint16_t>(cancelled + before - invokes_.size());
    const_cast<Component&>(target).invokeCount_ = static_cast<uint16_t>(target.invokeCount_ - cancelled);
}

void Scheduler::CancelInvokes(const Component& target) {
    auto match = [&](const Timed& t) { return t.method && t.target.Raw() == &target && t.target; };
    for (Timed& t : due_)
        if (match(t)) t.method = nullptr;
    std::erase_if(invokes_, match);
    const_cast<Component&>(target).invokeCount_ = 0;
}

bool Scheduler::IsInvoking(const Component& target, std::string_view method) const {
    for (const Timed& t : invokes_)
        if (t.method && t.target.Raw() == &target && t.target && t.method->name == method) return true;
    return false;
}

void Scheduler::After(float delaySeconds, Callback<void()> action, Ref<Object> guard, bool unscaled) {
    Timed t;
    t.action = std::move(action);
    t.guard = guard;
    // Remembers that a guard was given, so that RunTimed can tell a guard that has died from none
    // at all.
    t.guarded = guard.IsSet();
    t.unscaled = unscaled;
    t.due = (unscaled ? Time::UnscaledMicros() : Time::ScaledMicros()) + Time::FromSeconds(delaySeconds);
    t.order = ++order_;
    t.frame = Time::FrameCount();
    invokes_.push_back(std::move(t));
}

void Scheduler::RunTimed() {
    if (invokes_.empty()) return;
    due_.clear();
    const uint64_t frame = Time::FrameCount();
    // Closes the gaps in place: if only the middle one of three entries is due, entry 2 moves to
    // slot 1 and resize leaves two.
    size_t keep = 0;
    for (size_t i = 0; i < invokes_.size(); ++i) {
        Timed& t = invokes_[i];
        const int64_t now = t.unscaled ? Time::UnscaledMicros() : Time::ScaledMicros();
        // The frame test holds even a zero delay back until the next frame.
        if (frame > t.frame && now >= t.due)
            due_.push_back(std::move(t));
        else if (keep != i)
            invokes_[keep++] = std::move(t);
        else
            ++keep;
    }
    invokes_.resize(keep);
    if (due_.empty()) return;
    if (due_.size() > 1)
        std::sort(due_.begin(), due_.end(), [](const Timed& a, const Timed& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
    for (size_t i = 0; i < due_.size(); ++i) {
        Timed& t = due_[i];
        if (t.method) {
            Component* c = t.target.Get();
            if (!c) continue;
            // Lowered before the call, because the method may call CancelInvokes, which sets the
            // count to 0.
            --c->invokeCount_;
            const MethodInfo* m = t.method;
            ActionGuard::Run(c, m->name, [&] { m->invoke(*c, MethodArg{}); });
        } else if (t.action) {
            if (t.guarded && !t.guard) continue;
            ActionGuard::Run(t.guard.Get(), "delayed action", [&] { t.action(); });
        }
    }
    due_.clear();
}

void Scheduler::RunFrame() {
    RunTimed();
    RunSequences();
}

void Scheduler::DropOwner(const Component& owner) {
    StopOwner(owner);
    std::erase_if(invokes_, [&](const Timed& t) { return t.method && t.target.Raw() == &owner; });
    for (Timed& t : due_)
        if (t.method && t.target.Raw() == &owner) t.method = nullptr;
}

// Also returns the dead records that RunSequences has not compacted yet, so the flag can be
// dropped.
void Scheduler::Clear() {
    for (SequenceRecord* r : active_) {
        if (r->live) Finish(r);
        freeRecords_.push_back(r);
    }
    active_.clear();
    compactActive_ = false;
    invokes_.clear();
    due_.clear();
}

}  // namespace Engine
