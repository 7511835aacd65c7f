#pragma once
// MonetizationDebugger: an invisible "Use Logs" button over the bottom-right corner of the screen (a
// fifth of its width, a quarter of its height). Enough presses within its 10 seconds of life turn the
// stored log switch on.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine {
class OverlayGui;
}

namespace Monetization::Runtime::Utilities {

class MonetizationDebugger : public Engine::Component {
    ENGINE_COMPONENT(MonetizationDebugger, Engine::Component)
    static void Describe(Engine::TypeBuilder<MonetizationDebugger>& t);

    static constexpr int UnlockCount = 5;
    static constexpr float LifeSeconds = 10;

    int logsCount = 0;
    float width = 0.2f;
    float height = 0.25f;
    Engine::Rect bottomRight;
    Engine::Color transparent{1, 1, 1, 0};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnGui(Engine::OverlayGui& gui);
    int hook_ = 0;
};

}  // namespace Monetization::Runtime::Utilities
