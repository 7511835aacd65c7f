// The vibration service and the continuous buzz.

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/StoredSettings.h"
#include "game/core/GameConstants.h"
#include "game/presentation/HypticManager.h"
#include "game/presentation/VibLoop.h"

namespace Game {

namespace {
// One pulse length shared by the single vibration and the repeated buzz, so a change here alters
// both.
constexpr int kPulseMilliseconds = 30;
bool VibrationOn() {
    return Engine::StoredSettings::GetInt(GameConstants::vibrationStatus) == 0;
}
}  // namespace

ENGINE_REGISTER(HypticManager)

void HypticManager::playVibration() {
    if (VibrationOn()) Engine::Application::Device().Vibrate(kPulseMilliseconds);
}

// The duration is ignored: the call only raises VibLoop's flag, and the buzz lasts until something
// clears it, normally StopVibration.
void HypticManager::PlayContinuousVibration(float) {
    if (!VibrationOn()) return;
    // The buzz needs the scene's pulse train; without one there is nothing to run it.
    if (VibLoop* loop = VibLoop::Instance().Get())
        loop->StartVib = true;
    else
        Engine::Log::Warning("continuous vibration asked for, but the scene has no VibLoop");
}

void HypticManager::StopVibration() {
    // The flag is cleared before the device is cancelled, so the next fixed step does not start a
    // new pulse. The cancel runs even when no VibLoop exists.
    if (VibLoop* loop = VibLoop::Instance().Get()) loop->StartVib = false;
    Engine::Application::Device().CancelVibration();
}

ENGINE_REGISTER(VibLoop)
void VibLoop::Describe(Engine::TypeBuilder<VibLoop>& t) {
    t.Field("StartVib", &VibLoop::StartVib).Method("PlayVibration", &VibLoop::PlayVibration);
}

void VibLoop::OnCreate() {
    // Overrides a StartVib value set through the registered field, so the scene starts without a
    // buzz.
    StartVib = false;
    instance_ = Engine::Ref<VibLoop>(this);
}

// The buzz is a train of short pulses, one requested on each fixed step while StartVib is set.
void VibLoop::OnFixedStep() {
    if (!StartVib) return;
    Engine::Log::Info("Vibration");
    Engine::Application::Device().Vibrate(kPulseMilliseconds);
}

void VibLoop::PlayVibration() {
    Engine::Application::Device().Vibrate(kPulseMilliseconds);
}

}  // namespace Game
