/*
 * Records what the game sends to Firebase Analytics so that it can be read back afterwards. A call
 * is first written to the call log; an event also goes to the shared events file as one JSON
 * record stamped with the virtual clock, and then into a bounded list in memory. The collection
 * switch and the consent are kept as state only: logging an event consults neither. The mutex
 * guards the event list, the switch and the consent map, and is taken after the logging is done.
 */
#include "platform/sdk/firebase/FirebaseAnalyticsStandIn.h"

#include <cstddef>

#include <nlohmann/json.hpp>

namespace Platform::Sdk {
namespace {

// Starting from an empty object makes an event without parameters give {} and not null. The
// parameters keep their order, and a repeated name keeps its first place with the last value.
nlohmann::ordered_json ParametersJson(const FirebaseAnalyticsStandIn::Parameters& parameters) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& p : parameters)
        std::visit([&](const auto& v) { j[p.name] = v; }, p.value);
    return j;
}

}  // namespace

void FirebaseAnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
    calls.Add(std::string("setAnalyticsCollectionEnabled ") + (enabled ? "true" : "false"));
    std::lock_guard lock(mutex_);
    collectionEnabled_ = enabled;
}

void FirebaseAnalyticsStandIn::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void FirebaseAnalyticsStandIn::LogEvent(const std::string& name, const Parameters& parameters) {
    const nlohmann::ordered_json json = ParametersJson(parameters);
    // The log text leaves out an empty parameter list, while the events file gets the {} for it.
    calls.Add("logEvent " + name + (parameters.empty() ? "" : " " + json.dump()));
    context_.events.Append({{"time", context_.Now()},
                            {"sdk", "Firebase"},
                            {"call", "logEvent"},
                            {"name", name},
                            {"parameters", json}});
    // Worked through with kKeptEvents at 4096: the list fills to 8192, the next event drops the
    // oldest 4096 and is added as number 4097.
    std::lock_guard lock(mutex_);
    // The latest events only (dropping the older half at once keeps an event's cost constant).
    if (events_.size() >= 2 * kKeptEvents)
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(kKeptEvents));
    events_.push_back({name, parameters});
}

void FirebaseAnalyticsStandIn::SetConsent(
    const std::map<Monetization::Runtime::Bridge::ConsentType, Monetization::Runtime::Bridge::ConsentStatus>&
        consent) {
    using Monetization::Runtime::Bridge::ConsentStatus;
    using Monetization::Runtime::Bridge::ConsentType;
    std::string text = "setConsent";
    for (const auto& [type, status] : consent) {
        text += type == ConsentType::AdStorage    ? " AdStorage="
                : type == ConsentType::AdUserData ? " AdUserData="
                                                  : " AdPersonalization=";
        text += status == ConsentStatus::Granted ? "Granted" : "Denied";
    }
    calls.Add(text);
    std::lock_guard lock(mutex_);
    // Merged entry by entry, so a consent type absent from this call keeps the status it had.
    for (const auto& [type, status] : consent)
        consent_[type] = status;
}

std::vector<FirebaseAnalyticsStandIn::Event> FirebaseAnalyticsStandIn::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

bool FirebaseAnalyticsStandIn::CollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collectionEnabled_;
}

void FirebaseAnalyticsStandIn::Reset() {
    calls.Clear();
    std::lock_guard lock(mutex_);
    events_.clear();
    collectionEnabled_ = false;
    consent_.clear();
}

}  // namespace Platform::Sdk
