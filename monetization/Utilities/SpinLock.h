#pragma once
// SpinLock: a lock for critical sections of a few instructions (a push or a swap). It spins briefly,
// then yields the processor, so it stays fair when there are more threads than cores.

#include <atomic>
#include <thread>

namespace Monetization::Runtime::Utilities {

class SpinLock {
public:
    void lock() {
        for (int spins = 0; flag_.test_and_set(std::memory_order_acquire); ++spins) {
            while (flag_.test(std::memory_order_relaxed)) {
                if (++spins > 64) {
                    std::this_thread::yield();
                    spins = 0;
                }
            }
        }
    }
    void unlock() { flag_.clear(std::memory_order_release); }

private:
    std::atomic_flag flag_ = ATOMIC_FLAG_INIT;
};

}  // namespace Monetization::Runtime::Utilities
