#pragma once
// LaunchHooks: code that runs when the application starts, before the first scene is loaded and right
// after it has loaded (after its objects are created and enabled, before their first frame). Code
// registers them at static initialisation; every Runtime start runs them in registration order.

#include <functional>
#include <vector>

namespace Engine {

class LaunchHooks {
public:
    using Hook = std::function<void()>;
    static bool BeforeFirstScene(Hook hook) {
        Before().push_back(std::move(hook));
        return true;
    }
    static bool AfterFirstSceneLoaded(Hook hook) {
        After().push_back(std::move(hook));
        return true;
    }
    static std::vector<Hook>& Before() {
        static std::vector<Hook> hooks;
        return hooks;
    }
    static std::vector<Hook>& After() {
        static std::vector<Hook> hooks;
        return hooks;
    }
};

}  // namespace Engine
