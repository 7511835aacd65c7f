#pragma once
// FramePool: size-class free lists for coroutine frames and other short-lived engine blocks, so that
// starting a sequence in a running scene reuses memory instead of allocating. Main thread only. Under
// AddressSanitizer every block goes straight to the heap, so use-after-free is still caught.

#include <cstddef>

namespace Engine {

class FramePool {
public:
    static void* Allocate(size_t size);
    static void Free(void* p, size_t size);
};

}  // namespace Engine
