#include "monetization/Utilities/MonetizationDebugger.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/OverlayGui.h"
#include "monetization/Utilities/MonetizationConstants.h"

namespace Monetization::Runtime::Utilities {

void MonetizationDebugger::OnCreate() {
    // Screen pixels with the origin at the bottom-left: the right and bottom edges touch the screen's.
    const auto w = static_cast<float>(Engine::Screen::Width());
    const auto h = static_cast<float>(Engine::Screen::Height());
    bottomRight = Engine::Rect{(1 - width) * w, 0, width * w, height * h};
}

void MonetizationDebugger::OnEnable() {
    hook_ = Engine::Runtime::Current().Overlay().AddHook([this](Engine::OverlayGui& gui) { OnGui(gui); });
}

void MonetizationDebugger::OnStart() {
    Engine::World::Current().Destroy(Owner(), LifeSeconds);
}

void MonetizationDebugger::OnDisable() {
    if (hook_) Engine::Runtime::Current().Overlay().RemoveHook(hook_);
    hook_ = 0;
}

void MonetizationDebugger::OnGui(Engine::OverlayGui& gui) {
    // Hidden: only someone who knows the corner finds it.
    if (!gui.Button(bottomRight, "Use Logs", false)) return;
    if (++logsCount != UnlockCount) return;
    MonetizationConstants::EnableLogs();
    Engine::Log::SetStderrEnabled(true);
}

}  // namespace Monetization::Runtime::Utilities
