/*
 * Owns the analytics services and passes each call on to those that take part in it. Initialize
 * creates the services, sorts them into three lists by interface and starts those that need
 * starting; the sending methods then walk the matching list in order. The same flag guards the
 * sending methods, so calls before Initialize or after Reset do nothing.
 */
#include "monetization/Analytics/AnalyticsManager.h"

#include <nlohmann/json.hpp>

namespace Monetization::Runtime::Analytics {

void AnalyticsManager::Initialize() {
    // Shared ownership is required: the network's Initialize calls weak_from_this, which stays
    // empty unless a shared_ptr holds the object.
    firebase_ = std::make_shared<FirebaseAnalyticsNetwork>();
    adjust_ = std::make_unique<AdjustAnalyticsNetwork>();
    appMetrica_ = std::make_unique<AppMetricaAnalyticsNetwork>();
    taichi_ = std::make_unique<FirebaseTaichiCampaign>();
    // The lists hold plain pointers into the owners above. GetAnalyticsService searches this list
    // only, so it cannot find AppMetrica or the campaign.
    InitializableNetworks = {firebase_.get(), adjust_.get()};
    EventsNetworks = {appMetrica_.get(), firebase_.get()};
    RevenueNetworks = {firebase_.get(), taichi_.get(), adjust_.get(), appMetrica_.get()};
    for (IAnalyticsInitialization* n : InitializableNetworks)
        n->Initialize();
    initialized_ = true;
}

void AnalyticsManager::SendEvent(const std::string& name) {
    if (!initialized_) return;
    for (IAnalyticsEventsService* n : EventsNetworks)
        n->SendEvent(name);
}

void AnalyticsManager::SendEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!initialized_) return;
    for (IAnalyticsEventsService* n : EventsNetworks) {
        if (parameters.is_null())
            n->SendEvent(name);
        else
            n->SendEvent(name, parameters);
    }
}

void AnalyticsManager::SendParsedEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!initialized_) return;
    AnalyticsParameters asText = parameters;
    // Only top-level members change: {"a":{"b":1}} becomes {"a":"{\"b\":1}"}, while an array stays
    // an array.
    if (asText.is_object())
        for (auto& [key, value] : asText.items())
            if (value.is_object()) value = value.dump();
    // Converted to the events interface so that it can be compared with the list entries.
    const IAnalyticsEventsService* firebase = firebase_.get();
    for (IAnalyticsEventsService* n : EventsNetworks) {
        if (parameters.is_null())
            n->SendEvent(name);
        else
            n->SendEvent(name, n == firebase ? asText : parameters);
    }
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void AnalyticsManager::SendAppMetricaEvent(const std::string& name,
                                           const std::vector<std::string>& parameters) {
    if (!initialized_) return;
    appMetrica_->SendEvent(name, parameters);
}

void AnalyticsManager::SendAppMetricaEvent(const std::string& name, const std::string& json) {
    if (!initialized_) return;
    appMetrica_->SendEvent(name, json);
}
#pragma GCC diagnostic pop

void AnalyticsManager::ReportAdRevenue(const Ads::AdRevenueInfo& adRevenueInfo) {
    if (!initialized_) return;
    for (IAnalyticsAdRevenueService* n : RevenueNetworks)
        n->ReportAdRevenue(adRevenueInfo);
}

void AnalyticsManager::Reset() {
    initialized_ = false;
    // The lists are emptied before the owners let go, so they never hold pointers to destroyed
    // services.
    InitializableNetworks.clear();
    EventsNetworks.clear();
    RevenueNetworks.clear();
    firebase_.reset();
    adjust_.reset();
    appMetrica_.reset();
    taichi_.reset();
}

}  // namespace Monetization::Runtime::Analytics
