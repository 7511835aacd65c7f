/*
 * The first touch clears a flag shared by all instances, so later updates return early and an
 * object started afterwards hides itself at once.
 */
#include "monetization/Ads/Core/AvoidAppOpen.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "monetization/Ads/Core/AdsManager.h"

namespace Monetization::Runtime::Ads {

void AvoidAppOpen::OnStart() {
    Owner().SetActive(flag);
}

void AvoidAppOpen::OnUpdate() {
    if (!flag || Engine::Input::TouchCount() == 0) return;
    flag = false;
    Owner().SetActive(false);
    AdsManager::ShowAppOpenOnLoad(false);
}

}  // namespace Monetization::Runtime::Ads
