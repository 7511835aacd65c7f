/*
 * Recycles memory blocks through one linked list per size class, last freed first out, and never
 * returns pooled blocks to the heap.
 */
#include "engine/time/FramePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ENGINE_FRAMEPOOL_PASSTHROUGH 1
#endif

namespace Engine {

#ifdef ENGINE_FRAMEPOOL_PASSTHROUGH

void* FramePool::Allocate(size_t size) {
    return ::operator new(size);
}
void FramePool::Free(void* p, size_t) {
    ::operator delete(p);
}

#else

namespace {

// Classes of 64, 128, ..., 4096 bytes; bigger blocks use the heap.
constexpr size_t kClasses = 7;
constexpr size_t kMaxPooled = size_t{64} << (kClasses - 1);

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* freeLists[kClasses] = {};

// Rounds up to the class that fits: 200 doubles 64 to 128, then 256, giving class 2.
size_t ClassOf(size_t size) {
    size_t c = 0;
    size_t cap = 64;
    while (cap < size) {
        cap <<= 1;
        ++c;
    }
    return c;
}

}  // namespace

void* FramePool::Allocate(size_t size) {
    if (size > kMaxPooled) return ::operator new(size);
    const size_t c = ClassOf(size);
    if (FreeBlock* b = freeLists[c]) {
        freeLists[c] = b->next;
        return b;
    }
    // Takes the full class size, since the block may later serve any size of its class.
    return ::operator new (size_t{64} << c);
}

// size must fall in the class p was allocated with, or a later Allocate could hand out too small a
// block.
void FramePool::Free(void* p, size_t size) {
    if (size > kMaxPooled) {
        ::operator delete(p);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    const size_t c = ClassOf(size);
    b->next = freeLists[c];
    freeLists[c] = b;
}

#endif

}  // namespace Engine
