#pragma once
// AdNetworkController: one advertising network: its start-up service, its units (one per format) and
// its configuration entry. When the SDK reports ready, the units get their identifiers on the main
// thread and the controller turns initialised; only then does the ads manager consider it.

#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "monetization/Ads/Abstraction/AdUnit.h"
#include "monetization/Ads/Abstraction/IAdNetworkService.h"
#include "monetization/Configurations/AdNetworkInfo.h"

namespace Monetization::Runtime::Ads {

class AdNetworkController : public std::enable_shared_from_this<AdNetworkController> {
public:
    AdNetworkController(std::vector<std::shared_ptr<AdUnit>> units,
                        std::unique_ptr<IAdNetworkService> network, Configurations::AdNetworkInfo info);

    bool IsInitialized() const { return isInitialized_; }
    const std::vector<std::shared_ptr<AdUnit>> adUnits;
    const Configurations::AdNetworkInfo adUnitInfo;

    // Starts the network; its ready callback queues OnCompelete to the main thread.
    void Initialize();
    // Main thread: every unit with an identifier in the configuration gets it, then the controller is
    // initialised.
    void OnCompelete();

    // The first unit that is a T, or null with the warning "No ad found for type : " + T's name.
    template <typename T>
    T* GetAdType() const {
        for (const std::shared_ptr<AdUnit>& unit : adUnits)
            if (auto* t = dynamic_cast<T*>(unit.get())) return t;
        Engine::Log::Warning("No ad found for type : {}", T::FullTypeName);
        return nullptr;
    }
    template <typename T>
    bool TryGetAdType(T*& unit) const {
        unit = GetAdType<T>();
        return unit != nullptr;
    }

private:
    std::unique_ptr<IAdNetworkService> adNetwork_;
    bool isInitialized_ = false;
};

}  // namespace Monetization::Runtime::Ads
