/*
 * Sends events and ad revenue to Firebase once its asynchronous dependency check has succeeded.
 * Initialize only starts that check; its callback leads to OnDependencies, which brings up
 * collection, remote configuration and consent and sets the flag that the sending methods test.
 * Parameters pass through one conversion from JSON to Firebase's typed list.
 */
#include "monetization/Analytics/FirebaseAnalyticsNetwork.h"

#include <nlohmann/json.hpp>

#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Consent/Core/ConsentManager.h"
#include "monetization/Logger/Message.h"
#include "monetization/RemoteConfig/RemoteConfigManager.h"

namespace Monetization::Runtime::Analytics {
namespace {

using Logger::Message;
using Logger::Tag;

constexpr const char* kReservedRevenueEvent = "ad_impression";

// Dictionaries are skipped with a warning; integers and floating-point numbers keep their kind; any
// other value is sent as its text.
std::vector<Bridge::FirebaseParameter> ToFirebaseParameters(const AnalyticsParameters& parameters) {
    std::vector<Bridge::FirebaseParameter> out;
    // Null or any other non-object gives an empty list, which SendEvent treats as an event without
    // parameters.
    if (!parameters.is_object()) return out;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        const AnalyticsParameters& v = it.value();
        if (v.is_object()) {
            Message::LogWarning(Tag::Firebase,
                                "Parameter '" + it.key() +
                                    "' is a dictionary, and will be ignored. See error code '21' at " +
                                    FirebaseAnalyticsNetwork::ErrorCodesAddress);
        } else if (v.is_number_integer()) {
            // Unsigned integers come here too, since is_number_integer is true for them as well.
            out.push_back({it.key(), v.get<int64_t>()});
        } else if (v.is_number_float()) {
            out.push_back({it.key(), v.get<double>()});
        } else if (v.is_string()) {
            // Taken with get, because dump would put quotation marks around the text.
            out.push_back({it.key(), v.get<std::string>()});
        } else {
            // Booleans, nulls and arrays end here: true becomes the text true, and [1,2] the text
            // [1,2].
            out.push_back({it.key(), v.dump()});
        }
    }
    return out;
}

}  // namespace

void FirebaseAnalyticsNetwork::Initialize() {
    Message::Log(Tag::Firebase, "Initializing...");
    isInitialized_ = false;
    // The check may finish after AnalyticsManager::Reset has released this object; the weak
    // pointer then fails to lock and the result is ignored.
    std::weak_ptr<FirebaseAnalyticsNetwork> self = weak_from_this();
    Bridge::OutsideSdks::FirebaseApp().CheckAndFixDependenciesAsync([self](Bridge::DependencyStatus status) {
        if (auto network = self.lock()) network->OnDependencies(static_cast<int>(status));
    });
}

// The status travels as an int, so the class declaration does without the Bridge enumeration; it
// is cast back here.
void FirebaseAnalyticsNetwork::OnDependencies(int statusValue) {
    const auto status = static_cast<Bridge::DependencyStatus>(statusValue);
    if (status != Bridge::DependencyStatus::Available) {
        Message::LogError(Tag::Firebase, std::string("Could not resolve all Firebase dependencies: ") +
                                             Bridge::DependencyStatusName(status) +
                                             "; Firebase stays off for this run");
        // The flag stays false, and nothing in this class repeats the check.
        return;
    }
    Message::Log(Tag::Firebase, "Successfully initialized");
    Bridge::OutsideSdks::FirebaseAnalytics().SetAnalyticsCollectionEnabled(true);
    Message::Log(Tag::Firebase, "Analytics collection enabled");
    RemoteConfig::RemoteConfigManager::Initialize();
    // Raised only after RemoteConfigManager::Initialize has returned: FirebaseTaichiCampaign waits
    // for this flag before it reads remote values.
    isInitialized_ = true;
    Message::Log(Tag::Firebase, "Initialized");
    // Consent propagated before Firebase was ready did not reach it.
    Consent::ConsentManager::OnFirebaseInitialized();
}

void FirebaseAnalyticsNetwork::SendEvent(const std::string& name) {
    // Only Firebase's copy is dropped; AnalyticsManager still hands an event of the reserved name
    // to AppMetrica.
    if (!isInitialized_ || name == kReservedRevenueEvent) return;
    Bridge::OutsideSdks::FirebaseAnalytics().LogEvent(name);
}

void FirebaseAnalyticsNetwork::SendEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!isInitialized_ || name == kReservedRevenueEvent) return;
    const std::vector<Bridge::FirebaseParameter> converted = ToFirebaseParameters(parameters);
    // Also reached when the object had members but all were dictionaries and were skipped.
    if (converted.empty())
        Bridge::OutsideSdks::FirebaseAnalytics().LogEvent(name);
    else
        Bridge::OutsideSdks::FirebaseAnalytics().LogEvent(name, converted);
}

// Logs to Firebase directly, because SendEvent would discard the reserved event name.
void FirebaseAnalyticsNetwork::ReportAdRevenue(Ads::AdRevenueInfo info) {
    if (!isInitialized_) return;
    const std::vector<Bridge::FirebaseParameter> parameters = {
        {"ad_platform", info.Platform},
        {"ad_source", info.AdSource},
        {"ad_unit_name", info.AdUnitName},
        {"ad_format", std::string(Ads::AdFormatName(info.AdFormat))},
        {"value", info.Revenue},
        {"currency", info.Currency},
        {"ad_placement", info.AdPlacement},
    };
    Bridge::OutsideSdks::FirebaseAnalytics().LogEvent(kReservedRevenueEvent, parameters);
}

}  // namespace Monetization::Runtime::Analytics
