/*
 * Keeps posted callbacks in one list under mutex_ and runs them once the clock published by
 * FrameStart reaches their due time. Unless free-running, a frame first hands the due Worker items
 * to the worker thread and waits for them, then runs the due Main items itself. Callbacks run with
 * mutex_ released, so they may call Post.
 */
#include "platform/sdk/core/SdkScheduler.h"

#include <algorithm>
#include <chrono>

#include "engine/time/Time.h"

namespace Platform::Sdk {

SdkScheduler::~SdkScheduler() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that the worker cannot miss it between testing stop_ and going to
        // sleep. Callbacks still pending are never run.
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SdkScheduler::Post(double latencySeconds, DeliveryThread thread, std::function<void()> callback) {
    // Counts from the time of the last frame start, not from the moment of the call.
    const int64_t due = Now() + Engine::Time::FromSeconds(latencySeconds < 0 ? 0 : latencySeconds);
    {
        std::lock_guard lock(mutex_);
        pending_.push_back({due, nextSequence_++, thread, std::move(callback)});
        if (thread == DeliveryThread::Worker) EnsureWorker();
    }
    if (freeRunning_.load()) wake_.notify_all();
}

void SdkScheduler::EnsureWorker() {
    if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
}

// The caller holds mutex_. Items that stay are moved down in order: with A and C due out of A, B,
// C, D, B goes to 0, D to 1 and the list shrinks to 2. Equal due times run in posting order.
void SdkScheduler::TakeDue(int64_t now, DeliveryThread thread, std::vector<Item>& out) {
    size_t kept = 0;
    for (size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].thread == thread && pending_[i].due <= now)
            out.push_back(std::move(pending_[i]));
        else if (kept != i)
            pending_[kept++] = std::move(pending_[i]);
        else
            ++kept;
    }
    pending_.resize(kept);
    std::sort(out.begin(), out.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
}

void SdkScheduler::FrameStart() {
    const int64_t now = Engine::Time::UnscaledMicros();
    now_.store(now, std::memory_order_release);
    {
        std::unique_lock lock(mutex_);
        if (pending_.empty()) return;
        if (!freeRunning_.load()) {
            TakeDue(now, DeliveryThread::Worker, workerBatch_);
            if (!workerBatch_.empty()) {
                batchHandedOver_ = true;
                wake_.notify_all();
                done_.wait(lock, [this] { return !batchHandedOver_; });
            }
        }
        // Taken after the wait, so a Main callback posted with no latency by a Worker callback of
        // this frame still runs in this frame.
        TakeDue(now, DeliveryThread::Main, mainBatch_);
    }
    if (freeRunning_.load()) wake_.notify_all();
    for (Item& i : mainBatch_)
        i.callback();
    mainBatch_.clear();
}

void SdkScheduler::WorkerLoop() {
    std::vector<Item> batch;
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (batchHandedOver_) {
            batch.swap(workerBatch_);
        } else if (freeRunning_.load()) {
            TakeDue(Now(), DeliveryThread::Worker, batch);
        }
        if (batch.empty()) {
            // Free-running, the worker looks again shortly; otherwise it sleeps until handed a batch.
            if (freeRunning_.load())
                wake_.wait_for(lock, std::chrono::milliseconds(1));
            else
                wake_.wait(lock);
            continue;
        }
        // Noted before unlocking: a batch the worker took by itself must not end FrameStart's wait
        // for one handed over meanwhile.
        const bool handedOver = batchHandedOver_;
        lock.unlock();
        for (Item& i : batch)
            i.callback();
        batch.clear();
        lock.lock();
        if (handedOver) {
            batchHandedOver_ = false;
            done_.notify_all();
        }
    }
}

void SdkScheduler::SetFreeRunning(bool freeRunning) {
    std::lock_guard lock(mutex_);
    freeRunning_.store(freeRunning);
    if (freeRunning) EnsureWorker();
    wake_.notify_all();
}

void SdkScheduler::Reset() {
    std::lock_guard lock(mutex_);
    pending_.clear();
    now_.store(0, std::memory_order_release);
}

size_t SdkScheduler::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace Platform::Sdk
