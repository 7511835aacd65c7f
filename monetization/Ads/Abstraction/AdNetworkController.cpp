/*
 * Starts a network and, when it reports ready, moves to the main thread to give the units their
 * identifiers.
 */
#include "monetization/Ads/Abstraction/AdNetworkController.h"

#include "monetization/Utilities/ThreadDispatcher.h"

namespace Monetization::Runtime::Ads {

AdNetworkController::AdNetworkController(std::vector<std::shared_ptr<AdUnit>> units,
                                         std::unique_ptr<IAdNetworkService> network,
                                         Configurations::AdNetworkInfo info)
    : adUnits(std::move(units)), adUnitInfo(std::move(info)), adNetwork_(std::move(network)) {}

void AdNetworkController::Initialize() {
    // Weak, so a pending callback does not keep the controller alive. The controller must already
    // be owned by a shared_ptr, or this handle is empty and OnCompelete is not reached.
    std::weak_ptr<AdNetworkController> self = weak_from_this();
    adNetwork_->Initialize(adUnitInfo.AppKey, [self] {
        Utilities::ThreadDispatcher::Enqueue([self] {
            if (std::shared_ptr<AdNetworkController> controller = self.lock()) controller->OnCompelete();
        });
    });
}

void AdNetworkController::OnCompelete() {
    for (const std::shared_ptr<AdUnit>& unit : adUnits) {
        Configurations::AdUnitIdInfo info;
        // A unit with no entry or an empty identifier is skipped without holding up the others.
        if (adUnitInfo.TryGetAdUnitInfo(unit->AdType(), info) && !info.AdUnitId.empty())
            unit->Initialize(info.AdUnitId);
    }
    isInitialized_ = true;
}

}  // namespace Monetization::Runtime::Ads
