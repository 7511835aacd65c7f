#pragma once
// SdkScheduler: when and on which thread the stand-ins deliver their callbacks. Latencies count on the
// engine's unscaled virtual clock, whichever thread delivers; nothing is ever delivered inside the call
// that posted it.
//
//   Main     run on the main thread at the start of the first frame at or after the due time
//   Worker   run on the stand-ins' worker thread. In the deterministic mode (the default: game and UI
//            tests, autoplay, headless runs) each frame start hands the due callbacks to the worker
//            and waits until it has run them; free-running, the worker delivers on its own as soon as
//            the clock published by the last frame start reaches their due time.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::Sdk {

enum class DeliveryThread : uint8_t { Main, Worker };

class SdkScheduler {
public:
    SdkScheduler() = default;
    ~SdkScheduler();
    SdkScheduler(const SdkScheduler&) = delete;
    SdkScheduler& operator=(const SdkScheduler&) = delete;

    // Any thread.
    void Post(double latencySeconds, DeliveryThread thread, std::function<void()> callback);
    // Main thread, at the start of every frame.
    void FrameStart();
    void SetFreeRunning(bool freeRunning);
    bool FreeRunning() const { return freeRunning_.load(); }
    // Drops everything pending and restarts the clock (a new process).
    void Reset();
    size_t Pending() const;
    // The virtual time the last frame start published, in microseconds.
    int64_t Now() const { return now_.load(std::memory_order_acquire); }

private:
    struct Item {
        int64_t due;
        uint64_t sequence;
        DeliveryThread thread;
        std::function<void()> callback;
    };
    void EnsureWorker();
    void WorkerLoop();
    void TakeDue(int64_t now, DeliveryThread thread, std::vector<Item>& out);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<Item> pending_;
    std::vector<Item> mainBatch_;
    std::vector<Item> workerBatch_;
    bool batchHandedOver_ = false;
    bool stop_ = false;
    uint64_t nextSequence_ = 0;
    std::atomic<int64_t> now_{0};
    std::atomic<bool> freeRunning_{false};
    std::thread worker_;
};

}  // namespace Platform::Sdk
