#pragma once
// IUserMessagingPlatformSdk: Google's User Messaging Platform, the consent platform. The layer builds
// the request parameters and asks for a consent-information update on the main thread; every
// completion may arrive on any thread, never inside the call that caused it. When the consent form
// takes the screen the application loses focus, and gets it back when the form is dismissed. The
// platform writes the TCF keys to the device's default application preferences
// (IUserMessagingPlatformPreferences) before it completes a form.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Monetization::Runtime::Bridge {

enum class UmpDebugGeography : uint8_t { Disabled, EEA, Other };

struct UmpDebugSettings {
    UmpDebugGeography geography = UmpDebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct UmpRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    // Debug mode: a simulated geography for the listed test devices.
    std::optional<UmpDebugSettings> debugSettings;
};

struct UmpFormError {
    std::string message;
};

enum class UmpPrivacyOptionsRequirementStatus : uint8_t { Unknown, Required, NotRequired };

// Without an error on success.
using UmpCompletion = std::function<void(const std::optional<UmpFormError>&)>;

class IUserMessagingPlatformSdk {
public:
    virtual ~IUserMessagingPlatformSdk() = default;
    virtual void RequestConsentInfoUpdate(const UmpRequestParameters& parameters,
                                          UmpCompletion onUpdated) = 0;
    // Any thread.
    virtual bool CanRequestAds() const = 0;
    // Shows the consent form when the last update found it required; completes when it is dismissed
    // (at once, without a form, when none is required).
    virtual void LoadAndShowConsentFormIfRequired(UmpCompletion onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(UmpCompletion onDismissed) = 0;
    // Unknown before the first update of the process.
    virtual UmpPrivacyOptionsRequirementStatus PrivacyOptionsRequirementStatus() const = 0;
};

}  // namespace Monetization::Runtime::Bridge
