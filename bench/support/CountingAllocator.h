#pragma once
// CountingAllocator: counts every heap allocation of the program (the benchmarks replace the global
// operator new), so a benchmark can report how many allocations one frame makes.

#include <atomic>
#include <cstdint>

namespace Bench {

class CountingAllocator {
public:
    static uint64_t Count() { return count_.load(std::memory_order_relaxed); }
    static void Add() { count_.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<uint64_t> count_{0};
};

}  // namespace Bench
