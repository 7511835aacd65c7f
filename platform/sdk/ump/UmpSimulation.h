#pragma once
// UmpSimulation: the consent platform's outside world, the "ump" member of a simulation profile's "sdk"
// object. Every member is optional.
//
//   "ump": {
//     "region": "EEA",                 "EEA", "UK" (the consent regulation applies) or "other"
//     "formRequired": true,            a first run must answer the consent form (default: EEA and UK)
//     "answer": "Consent",             the button the user presses: "Consent" or "Do not consent"
//     "consentPurposes": "11111111111", "refusalPurposes": "00000000000",   written for each answer
//     "updateLatency": 0.4, "updateError": null,      an error text makes the update fail
//     "formLatency": 0.6, "loadError": null, "showError": null, "privacyOptionsError": null,
//     "thread": "worker",              where completions arrive: "worker" or "main"
//     "focusEvents": true,             the form takes the application's focus while it shows
//     "privacyOptionsRequired": true   the privacy options status after an update (default: EEA and UK)
//   }

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/sdk/core/SdkScheduler.h"

namespace Platform::Sdk {

struct UmpSimulation {
    enum class Region : uint8_t { EEA, UK, Other };

    static constexpr const char* ConsentAnswer = "Consent";
    static constexpr const char* RefusalAnswer = "Do not consent";

    Region region = Region::Other;
    std::optional<bool> formRequired;
    std::string answer = ConsentAnswer;
    std::string consentPurposes = "11111111111";
    std::string refusalPurposes = "00000000000";
    double updateLatency = 0.4;
    std::optional<std::string> updateError;
    double formLatency = 0.6;
    std::optional<std::string> loadError;
    std::optional<std::string> showError;
    std::optional<std::string> privacyOptionsError;
    DeliveryThread thread = DeliveryThread::Worker;
    bool focusEvents = true;
    std::optional<bool> privacyOptionsRequired;

    // The consent regulation applies to users of the region.
    static bool RegulationApplies(Region r) { return r != Region::Other; }
    bool FormRequiredIn(Region r) const { return formRequired.value_or(RegulationApplies(r)); }
    bool PrivacyOptionsRequiredIn(Region r) const {
        return privacyOptionsRequired.value_or(RegulationApplies(r));
    }

    // Reads the "ump" object; throws std::invalid_argument naming what a value must be, with `member`
    // set to the member being read.
    void Read(const nlohmann::json& ump, std::string& member);
};

}  // namespace Platform::Sdk
