#pragma once
// FrameHooks: code that runs at the start of every frame, right after the clocks have advanced and
// before the start pass, on the main thread. Platform code that stands in for outside services uses it
// to hand over the callbacks that are due on the virtual clock. Hooks are registered at static
// initialisation (or by a test) and run in registration order; calling one allocates nothing.

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

class FrameHooks {
public:
    using Hook = std::function<void()>;
    static bool AtFrameStart(Hook hook) {
        Start().push_back(std::move(hook));
        return true;
    }
    static std::vector<Hook>& Start() {
        static std::vector<Hook> hooks;
        return hooks;
    }
    static void RunFrameStart() {
        for (auto& hook : Start())
            hook();
    }
};

}  // namespace Engine
