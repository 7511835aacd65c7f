#pragma once
// UserMessagingPlatformStandIn: Google's User Messaging Platform as a desktop can offer it. A
// consent-information update answers after the profile's latency: the form is required on a first
// run in a region where the consent regulation applies (EEA, UK), or as the profile says, and not
// once this device has answered it. The consent form and the privacy options form are modal panels
// on the overlay surfaces with the buttons "Do not consent" and "Consent"; a person presses one in
// the desktop window, a headless run presses it by label. While a form shows, the application has no
// focus, as on a phone. Privacy options are required where the regulation applies, or as the profile
// says; their form shows the answer the user gave last.
//
// The device's default application preferences, where the answer is written as the TCF keys
// ("IABTCF_PurposeConsents" from the profile's purpose strings, "IABTCF_gdprApplies" from the
// region), are kept in the game's stored settings file on the desktop, so they survive a restart as
// they would on a phone. Debug settings take effect for this device, an emulator: its hashed id is
// the emulator marker.
//
// Completions arrive on the stand-ins' worker thread (or the main thread, as the profile says) after
// the profile's latency; forms are shown on the main thread.

#include <mutex>
#include <optional>

#include "monetization/Bridge/IUserMessagingPlatformPreferences.h"
#include "monetization/Bridge/IUserMessagingPlatformSdk.h"
#include "platform/sdk/core/CallLog.h"
#include "platform/sdk/core/StandInContext.h"

namespace Platform::Sdk {

class UserMessagingPlatformStandIn final
    : public Monetization::Runtime::Bridge::IUserMessagingPlatformSdk,
      public Monetization::Runtime::Bridge::IUserMessagingPlatformPreferences {
public:
    using UmpCompletion = Monetization::Runtime::Bridge::UmpCompletion;
    using UmpPrivacyOptionsRequirementStatus =
        Monetization::Runtime::Bridge::UmpPrivacyOptionsRequirementStatus;

    static constexpr const char* ConsentFormTitle = "Your privacy choices";
    static constexpr const char* PrivacyOptionsFormTitle = "Privacy options";
    static constexpr const char* EmulatorHashedId = "EMULATOR";
    static constexpr const char* PurposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr const char* GdprAppliesKey = "IABTCF_gdprApplies";

    explicit UserMessagingPlatformStandIn(StandInContext& context) : context_(context) {}

    void RequestConsentInfoUpdate(const Monetization::Runtime::Bridge::UmpRequestParameters& parameters,
                                  UmpCompletion onUpdated) override;
    bool CanRequestAds() const override;
    void LoadAndShowConsentFormIfRequired(UmpCompletion onDismissed) override;
    void ShowPrivacyOptionsForm(UmpCompletion onDismissed) override;
    UmpPrivacyOptionsRequirementStatus PrivacyOptionsRequirementStatus() const override;

    std::string GetString(std::string_view key, const std::string& def) const override;
    int GetInt(std::string_view key, int def) const override;

    // The button the profile's user presses on a form.
    const std::string& ProfileAnswer() const { return context_.settings.ump.answer; }
    void Reset();

    // "requestConsentInfoUpdate region=EEA debugGeography=EEA testDevices=3", "update -> required",
    // "loadAndShowConsentFormIfRequired", "form shown", "form answered: Consent", "form dismissed", ...
    CallLog calls{"UMP"};

private:
    enum class Status : uint8_t { Unknown, Required, NotRequired, Obtained };
    void ShowForm(const char* title, UmpCompletion onDismissed);
    void Deliver(double latency, UmpCompletion completion, std::optional<std::string> error);

    StandInContext& context_;
    mutable std::mutex mutex_;
    Status status_ = Status::Unknown;
    UmpPrivacyOptionsRequirementStatus privacyOptions_ = UmpPrivacyOptionsRequirementStatus::Unknown;
    // Main thread: where the last update placed this user.
    bool regulationApplies_ = false;
};

}  // namespace Platform::Sdk
