#pragma once
// Tag: the area a log line of the layer comes from; only its name is printed.

#include <cstdint>

namespace Monetization::Runtime::Logger {

enum class Tag : uint8_t {
    SDK,
    Admob,
    Applovin,
    Consent,
    Firebase,
    Adjust,
    Appmetrica,
    GameAnalytics,
    CustomEvent,
    InAppReview,
    Dispatcher,
    AppCycle
};

inline const char* TagName(Tag tag) {
    constexpr const char* names[] = {"SDK",         "Admob",       "Applovin",   "Consent",
                                     "Firebase",    "Adjust",      "Appmetrica", "GameAnalytics",
                                     "CustomEvent", "InAppReview", "Dispatcher", "AppCycle"};
    return names[static_cast<int>(tag)];
}

}  // namespace Monetization::Runtime::Logger
