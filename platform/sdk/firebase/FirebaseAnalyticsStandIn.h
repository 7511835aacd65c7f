#pragma once
// FirebaseAnalyticsStandIn: Firebase Analytics. Records the collection switch, every event with its
// typed parameters (also to the events file) and the current consent.

#include <map>
#include <mutex>

#include "monetization/Bridge/IFirebaseAnalytics.h"
#include "platform/sdk/core/CallLog.h"
#include "platform/sdk/core/StandInContext.h"

namespace Platform::Sdk {

class FirebaseAnalyticsStandIn final : public Monetization::Runtime::Bridge::IFirebaseAnalytics {
public:
    using Parameters = std::vector<Monetization::Runtime::Bridge::FirebaseParameter>;
    struct Event {
        std::string name;
        Parameters parameters;
    };

    explicit FirebaseAnalyticsStandIn(StandInContext& context) : context_(context) {}
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetConsent(const std::map<Monetization::Runtime::Bridge::ConsentType,
                                   Monetization::Runtime::Bridge::ConsentStatus>& consent) override;

    // The events logged, the latest ones only (at least kKeptEvents), so a long session does not grow it.
    std::vector<Event> Events() const;
    static constexpr size_t kKeptEvents = 4096;
    bool CollectionEnabled() const;
    void Reset();
    CallLog calls{"Firebase Analytics"};

private:
    StandInContext& context_;
    mutable std::mutex mutex_;
    std::vector<Event> events_;
    bool collectionEnabled_ = false;
    std::map<Monetization::Runtime::Bridge::ConsentType, Monetization::Runtime::Bridge::ConsentStatus>
        consent_;
};

}  // namespace Platform::Sdk
