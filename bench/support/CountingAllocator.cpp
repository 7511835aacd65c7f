// Replaces the global allocation functions with counting ones.

#include "bench/support/CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

// Counts the request before trying it, so one that ends in bad_alloc is counted too.
void* Allocate(std::size_t size) {
    Bench::CountingAllocator::Add();
    // malloc(0) may return null, which would be taken here for exhausted memory, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Bench::CountingAllocator::Add();
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc is given a whole multiple of the alignment: 100 bytes at alignment 64 become
    // 163 / 64 * 64 = 128.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return AllocateAligned(size, a);
}
// Deleting leaves the count alone, so it is a running total of requests, not of live blocks.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// free also takes blocks from aligned_alloc, so the alignment can be ignored.
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
