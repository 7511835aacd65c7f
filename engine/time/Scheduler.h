#pragma once
// Scheduler: timed sequences, delayed named calls and delayed actions, run in the frame's scheduler
// pass: first the delayed calls that are due (by due time, then in the order they were made), then the
// sequences whose waits have ended (the same order). Nothing scheduled during a frame runs before the
// next frame.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/time/Sequence.h"

namespace Engine {

class Component;
class Object;
struct MethodInfo;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the running engine.
    static Scheduler& Current();

    SequenceHandle Start(Component& owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    // Stops every sequence of the component: a suspended one is destroyed now, the one running stops at
    // its next wait.
    void StopOwner(const Component& owner);

    // Calls a named method of the component after a delay in scaled seconds.
    bool Invoke(Component& target, std::string_view method, float delaySeconds);
    void CancelInvoke(const Component& target, std::string_view method);
    void CancelInvokes(const Component& target);
    bool IsInvoking(const Component& target, std::string_view method) const;

    // Runs an action after a delay, unless guard is set and has been destroyed by then. Unscaled delays
    // run on the unscaled clock.
    void After(float delaySeconds, Callback<void()> action, Ref<Object> guard = {}, bool unscaled = false);

    // The scheduler pass of one frame.
    void RunFrame();
    // Drops everything that belongs to a destroyed component.
    void DropOwner(const Component& owner);
    void Clear();

    size_t SequenceCount() const;
    size_t InvokeCount() const { return invokes_.size(); }

    // Called by the wait awaiters.
    void BeginWait(SequenceRecord* record, std::coroutine_handle<> leaf, WaitKind kind, int64_t due);

private:
    struct Timed {
        Ref<Component> target;
        const MethodInfo* method = nullptr;  // named call, or
        Callback<void()> action;             // delayed action
        Ref<Object> guard;
        bool guarded = false;
        bool unscaled = false;
        int64_t due = 0;
        uint64_t order = 0;
        uint64_t frame = 0;
    };

    SequenceRecord* NewRecord();
    void Resume(SequenceRecord* r);
    void Finish(SequenceRecord* r);
    bool IsReady(const SequenceRecord& r) const;
    void RunTimed();
    void RunSequences();

    std::vector<std::unique_ptr<SequenceRecord>> pool_;
    std::vector<SequenceRecord*> freeRecords_;
    std::vector<SequenceRecord*> active_;
    std::vector<SequenceRecord*> ready_;
    std::vector<Timed> invokes_;
    std::vector<Timed> due_;
    uint64_t order_ = 0;
    bool compactActive_ = false;
};

}  // namespace Engine
