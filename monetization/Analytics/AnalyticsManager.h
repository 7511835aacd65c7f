#pragma once
// AnalyticsManager: fans analytics out to the services. Events go to AppMetrica then Firebase; ad
// revenue to Firebase, the revenue campaign, Adjust and AppMetrica, each with its own copy. Every
// call is dropped until Initialize has run (the start-up does it once it has a connection). Main
// thread only.

#include <memory>
#include <string>
#include <vector>

#include "monetization/Analytics/AdjustAnalyticsNetwork.h"
#include "monetization/Analytics/AppMetricaAnalyticsNetwork.h"
#include "monetization/Analytics/FirebaseAnalyticsNetwork.h"
#include "monetization/Analytics/FirebaseTaichiCampaign.h"

namespace Monetization::Runtime::Analytics {

class AnalyticsManager {
public:
    static bool Initialized() { return initialized_; }
    static void Initialize();
    static void SendEvent(const std::string& name);
    // A null parameter value sends the event without parameters.
    static void SendEvent(const std::string& name, const AnalyticsParameters& parameters);
    // Parameters parsed from JSON text: their object values are JSON values, not dictionaries, so
    // Firebase takes each as a text parameter holding its JSON text, while the others get the nesting.
    static void SendParsedEvent(const std::string& name, const AnalyticsParameters& parameters);
    [[deprecated("Use SendEvent instead")]] static void SendAppMetricaEvent(
        const std::string& name, const std::vector<std::string>& parameters);
    [[deprecated("Use SendEvent instead")]] static void SendAppMetricaEvent(const std::string& name,
                                                                            const std::string& json);
    static void ReportAdRevenue(const Ads::AdRevenueInfo& adRevenueInfo);

    template <typename T>
    static bool IsNetworkInitialized() {
        T* service = nullptr;
        return initialized_ && GetAnalyticsService(service) && service->IsInitialized();
    }
    template <typename T>
    static bool GetAnalyticsService(T*& service) {
        for (IAnalyticsInitialization* n : InitializableNetworks)
            if (auto* t = dynamic_cast<T*>(n)) {
                service = t;
                return true;
            }
        return false;
    }

    // Forgets the services (a new process).
    static void Reset();

private:
    static inline bool initialized_ = false;
    static inline std::shared_ptr<FirebaseAnalyticsNetwork> firebase_;
    static inline std::unique_ptr<AdjustAnalyticsNetwork> adjust_;
    static inline std::unique_ptr<AppMetricaAnalyticsNetwork> appMetrica_;
    static inline std::unique_ptr<FirebaseTaichiCampaign> taichi_;
    static inline std::vector<IAnalyticsInitialization*> InitializableNetworks;
    static inline std::vector<IAnalyticsEventsService*> EventsNetworks;
    static inline std::vector<IAnalyticsAdRevenueService*> RevenueNetworks;
};

}  // namespace Monetization::Runtime::Analytics
