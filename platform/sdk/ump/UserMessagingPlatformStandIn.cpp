/*
 * Simulates the consent platform: an update decides whether this user must answer a form, the form
 * writes the answer to the stored settings, and the resulting status decides whether ads may be
 * requested. The update has to be delivered first, since only a Required status brings up the
 * consent form and only a Required privacy status allows the privacy options form. Both forms
 * share one panel routine, and completions other than that of a successful update go through one
 * delivery helper. The mutex guards the two statuses, which are written and read on different
 * threads when the profile delivers on a worker.
 */
#include "platform/sdk/ump/UserMessagingPlatformStandIn.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/StoredSettings.h"
#include "platform/overlay/OverlaySurfaces.h"

namespace Platform::Sdk {

using Monetization::Runtime::Bridge::UmpDebugGeography;
using Monetization::Runtime::Bridge::UmpFormError;
using Monetization::Runtime::Bridge::UmpRequestParameters;

namespace {

const char* UmpRegionName(UmpSimulation::Region region) {
    switch (region) {
        case UmpSimulation::Region::EEA:
            return "EEA";
        case UmpSimulation::Region::UK:
            return "UK";
        case UmpSimulation::Region::Other:
            break;
    }
    return "other";
}

}  // namespace

// Works out the new statuses at the call but publishes them only after the latency, so until then
// the getters give the earlier ones.
void UserMessagingPlatformStandIn::RequestConsentInfoUpdate(const UmpRequestParameters& parameters,
                                                            UmpCompletion onUpdated) {
    const UmpSimulation& s = context_.settings.ump;
    UmpSimulation::Region region = s.region;
    std::string call = "requestConsentInfoUpdate";
    if (parameters.debugSettings) {
        const auto& debug = *parameters.debugSettings;
        const auto& ids = debug.testDeviceHashedIds;
        // Debug geography counts only when this device's hashed id is in the test list. With
        // profile region "other" and debug geography EEA, a listed device is treated as EEA and an
        // unlisted one stays "other"; Disabled never changes the region.
        const bool thisDevice = std::find(ids.begin(), ids.end(), EmulatorHashedId) != ids.end();
        if (thisDevice && debug.geography == UmpDebugGeography::EEA) region = UmpSimulation::Region::EEA;
        if (thisDevice && debug.geography == UmpDebugGeography::Other) region = UmpSimulation::Region::Other;
        call += fmt::format(" debugGeography={} testDevices={}",
                            debug.geography == UmpDebugGeography::EEA     ? "EEA"
                            : debug.geography == UmpDebugGeography::Other ? "Other"
                                                                          : "Disabled",
                            ids.size());
    }
    calls.Add(fmt::format("{} region={}", call, UmpRegionName(region)));
    // A failed update leaves both statuses as they were, so an earlier successful update stays in
    // force.
    if (s.updateError) {
        Deliver(s.updateLatency, std::move(onUpdated), s.updateError);
        return;
    }
    // This device answered the form on an earlier run when its answer is in the preferences.
    const bool answered = Engine::StoredSettings::HasKey(PurposeConsentsKey);
    // Kept for the form, which stores it as 1 or 0 together with the answer.
    regulationApplies_ = UmpSimulation::RegulationApplies(region);
    // A stored answer wins over the region: a first run in the EEA gives Required by default, and
    // a later run that finds the answer gives Obtained without a form.
    const Status status = answered                   ? Status::Obtained
                          : s.FormRequiredIn(region) ? Status::Required
                                                     : Status::NotRequired;
    const auto privacyOptions = s.PrivacyOptionsRequiredIn(region)
                                    ? UmpPrivacyOptionsRequirementStatus::Required
                                    : UmpPrivacyOptionsRequirementStatus::NotRequired;
    context_.scheduler.Post(s.updateLatency, s.thread,
                            [this, status, privacyOptions, completion = std::move(onUpdated)] {
                                {
                                    std::lock_guard lock(mutex_);
                                    status_ = status;
                                    privacyOptions_ = privacyOptions;
                                }
                                calls.Add(status == Status::Obtained   ? "update -> obtained"
                                          : status == Status::Required ? "update -> required"
                                                                       : "update -> not required");
                                // Called with the lock released, because a completion may well ask
                                // CanRequestAds, which takes the same mutex.
                                if (completion) completion(std::nullopt);
                            });
}

bool UserMessagingPlatformStandIn::CanRequestAds() const {
    std::lock_guard lock(mutex_);
    // Unknown and Required both refuse, so ads wait for a delivered update and, where a form is
    // required, for its answer.
    return status_ == Status::Obtained || status_ == Status::NotRequired;
}

UserMessagingPlatformStandIn::UmpPrivacyOptionsRequirementStatus
UserMessagingPlatformStandIn::PrivacyOptionsRequirementStatus() const {
    std::lock_guard lock(mutex_);
    return privacyOptions_;
}

// Completes without an error when no form is required, so a caller can use it unconditionally
// after an update. The completion is posted even then and does not run inside this call.
void UserMessagingPlatformStandIn::LoadAndShowConsentFormIfRequired(UmpCompletion onDismissed) {
    calls.Add("loadAndShowConsentFormIfRequired");
    const UmpSimulation& s = context_.settings.ump;
    bool required = false;
    {
        std::lock_guard lock(mutex_);
        required = status_ == Status::Required;
    }
    if (!required) {
        Deliver(0, std::move(onDismissed), std::nullopt);
    } else if (s.loadError) {
        Deliver(s.formLatency, std::move(onDismissed), s.loadError);
    } else if (s.showError) {
        Deliver(s.formLatency, std::move(onDismissed), s.showError);
    } else {
        // Always the main thread, whatever thread the profile names for completions, since the
        // form works on the runtime and its overlay.
        context_.scheduler.Post(s.formLatency, DeliveryThread::Main,
                                [this, completion = std::move(onDismissed)]() mutable {
                                    ShowForm(ConsentFormTitle, std::move(completion));
                                });
    }
}

void UserMessagingPlatformStandIn::ShowPrivacyOptionsForm(UmpCompletion onDismissed) {
    calls.Add("showPrivacyOptionsForm");
    const UmpSimulation& s = context_.settings.ump;
    // Unlike the consent form, asking for this one when it is not required is reported as an
    // error.
    if (PrivacyOptionsRequirementStatus() != UmpPrivacyOptionsRequirementStatus::Required) {
        Deliver(0, std::move(onDismissed), "Privacy options are not required for this user");
    } else if (s.privacyOptionsError) {
        Deliver(s.formLatency, std::move(onDismissed), s.privacyOptionsError);
    } else {
        context_.scheduler.Post(s.formLatency, DeliveryThread::Main,
                                [this, completion = std::move(onDismissed)]() mutable {
                                    ShowForm(PrivacyOptionsFormTitle, std::move(completion));
                                });
    }
}

// Builds the panel for either form and returns once it is up. The completion waits in the button
// handlers until one of them is pressed.
void UserMessagingPlatformStandIn::ShowForm(const char* title, UmpCompletion onDismissed) {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    if (!runtime) {
        Deliver(0, std::move(onDismissed), "The form could not be shown: no activity");
        return;
    }
    OverlaySurfaces& overlay = OverlaySurfaces::Of(*runtime);
    const bool focusEvents = context_.settings.ump.focusEvents;
    // Shared by both buttons, so that the first press can take the completion away from the other.
    auto completion = std::make_shared<UmpCompletion>(std::move(onDismissed));
    // Holds the panel's id, which is known only after the handlers have been built and the panel
    // shown.
    auto panel = std::make_shared<int>(0);
    auto answer = [this, &overlay, completion, panel, focusEvents](const char* label) {
        return [this, &overlay, completion, panel, focusEvents, label] {
            const UmpSimulation& s = context_.settings.ump;
            // The label is a plain pointer, so the view is needed to compare the text and not the
            // address.
            const bool consented = std::string_view(label) == UmpSimulation::ConsentAnswer;
            // Stored before the completion is posted, so a caller can read the new answer from
            // there. The presence of this key is also what makes later updates report Obtained.
            Engine::StoredSettings::SetString(PurposeConsentsKey,
                                              consented ? s.consentPurposes : s.refusalPurposes);
            Engine::StoredSettings::SetInt(GdprAppliesKey, regulationApplies_ ? 1 : 0);
            {
                std::lock_guard lock(mutex_);
                status_ = Status::Obtained;
            }
            calls.Add(fmt::format("form answered: {}", label));
            overlay.ClosePanel(*panel);
            // Gives back the focus taken when the form was shown. The runtime is looked up again
            // because the press comes long after that lookup.
            if (focusEvents)
                if (Engine::Runtime* r = Engine::Runtime::CurrentOrNull()) r->SetFocused(true);
            // Taken out before posting, so it is delivered at most once. It arrives on the
            // profile's thread, with the status already Obtained.
            if (*completion) Deliver(0, std::exchange(*completion, nullptr), std::nullopt);
        };
    };
    PanelContent content;
    content.kind = PanelKind::Consent;
    content.title = title;
    content.body =
        "This app asks for your consent to use your personal data to:\n"
        "- store and access information on your device\n"
        "- show personalised advertising and content\n"
        "- measure advertising and content, and develop services\n\n";
    // The privacy options form shows the answer it may change.
    const bool answered = Engine::StoredSettings::HasKey(PurposeConsentsKey);
    if (std::string_view(title) == PrivacyOptionsFormTitle && answered) {
        // The choice is recognised by its text: with the default purposes "11111111111" reads as
        // consent, and any stored text that differs from the consent purposes reads as refusal.
        const bool consented =
            Engine::StoredSettings::GetString(PurposeConsentsKey) == context_.settings.ump.consentPurposes;
        content.body += fmt::format("Your current choice: {}.",
                                    consented ? UmpSimulation::ConsentAnswer : UmpSimulation::RefusalAnswer);
    } else {
        content.body += "You can change your choices at any time in the game's settings.";
    }
    content.buttons.push_back(
        {.label = UmpSimulation::RefusalAnswer, .onPress = answer(UmpSimulation::RefusalAnswer)});
    content.buttons.push_back(
        {.label = UmpSimulation::ConsentAnswer, .onPress = answer(UmpSimulation::ConsentAnswer)});
    *panel = overlay.ShowPanel(std::move(content));
    calls.Add(fmt::format("form shown: {}", title));
    // Taken only after the panel is up, and under the same setting that returns it when the form
    // is answered.
    if (focusEvents) runtime->SetFocused(false);
}

// An empty error means success. The outcome is logged even when there is no completion to call.
void UserMessagingPlatformStandIn::Deliver(double latency, UmpCompletion completion,
                                           std::optional<std::string> error) {
    context_.scheduler.Post(latency, context_.settings.ump.thread,
                            [this, completion = std::move(completion), error = std::move(error)] {
                                calls.Add(error ? "completed: " + *error : std::string("completed"));
                                if (!completion) return;
                                if (error)
                                    completion(UmpFormError{*error});
                                else
                                    completion(std::nullopt);
                            });
}

// Reads the stored settings directly, so it also sees an answer from an earlier run before any
// update has been made.
std::string UserMessagingPlatformStandIn::GetString(std::string_view key, const std::string& def) const {
    return Engine::StoredSettings::GetString(key, def);
}

int UserMessagingPlatformStandIn::GetInt(std::string_view key, int def) const {
    return Engine::StoredSettings::GetInt(key, def);
}

// Forgets the session but not the stored answer: after a reset ads are refused again, and the next
// successful update reports Obtained if an answer is still stored.
void UserMessagingPlatformStandIn::Reset() {
    calls.Clear();
    std::lock_guard lock(mutex_);
    status_ = Status::Unknown;
    privacyOptions_ = UmpPrivacyOptionsRequirementStatus::Unknown;
    regulationApplies_ = false;
}

}  // namespace Platform::Sdk
