/*
 * Fills the consent simulation from its JSON object, overwriting only the members that are present
 * and leaving the others as they were. Members are read one after another, so those before a bad
 * value have already been taken over when the exception leaves.
 */
#include "platform/sdk/ump/UmpSimulation.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Platform::Sdk {
namespace {

// An explicit null clears an error set earlier, while a missing key leaves it in place. Anything
// but null or text makes the JSON library throw.
std::optional<std::string> UmpErrorText(const nlohmann::json& value) {
    if (value.is_null()) return std::nullopt;
    return value.get<std::string>();
}

}  // namespace

void UmpSimulation::Read(const nlohmann::json& ump, std::string& member) {
    member = "sdk.ump";
    if (!ump.is_object()) throw std::invalid_argument("an object");
    // Notes the name before testing for it, so that an exception from the conversion that follows
    // finds `member` naming the culprit, such as "sdk.ump.region". The test must also come first
    // because operator[] on a const object needs an existing key.
    auto key = [&](const char* name) {
        member = std::string("sdk.ump.") + name;
        return ump.contains(name);
    };
    if (key("region")) {
        const std::string r = ump["region"].get<std::string>();
        if (r == "EEA")
            region = Region::EEA;
        else if (r == "UK")
            region = Region::UK;
        else if (r == "other")
            region = Region::Other;
        else
            throw std::invalid_argument("\"EEA\", \"UK\" or \"other\"");
    }
    // Once set, true or false overrides what the region would imply, in either direction.
    if (key("formRequired")) formRequired = ump["formRequired"].get<bool>();
    if (key("answer")) {
        answer = ump["answer"].get<std::string>();
        if (answer != ConsentAnswer && answer != RefusalAnswer)
            throw std::invalid_argument("\"Consent\" or \"Do not consent\"");
    }
    if (key("consentPurposes")) consentPurposes = ump["consentPurposes"].get<std::string>();
    if (key("refusalPurposes")) refusalPurposes = ump["refusalPurposes"].get<std::string>();
    if (key("updateLatency")) updateLatency = ump["updateLatency"].get<double>();
    if (key("updateError")) updateError = UmpErrorText(ump["updateError"]);
    if (key("formLatency")) formLatency = ump["formLatency"].get<double>();
    if (key("loadError")) loadError = UmpErrorText(ump["loadError"]);
    if (key("showError")) showError = UmpErrorText(ump["showError"]);
    if (key("privacyOptionsError")) privacyOptionsError = UmpErrorText(ump["privacyOptionsError"]);
    if (key("thread")) {
        const std::string t = ump["thread"].get<std::string>();
        // Checked before the mapping below, which would otherwise take any unknown text as
        // "worker".
        if (t != "worker" && t != "main") throw std::invalid_argument("\"worker\" or \"main\"");
        thread = t == "main" ? DeliveryThread::Main : DeliveryThread::Worker;
    }
    if (key("focusEvents")) focusEvents = ump["focusEvents"].get<bool>();
    if (key("privacyOptionsRequired")) privacyOptionsRequired = ump["privacyOptionsRequired"].get<bool>();
}

}  // namespace Platform::Sdk
