/*
 * Sets the visibility of the button's parent at start and opens the privacy options form on
 * request, one request at a time. isLoading is set before the form is asked for and cleared by a
 * main-thread task after the answer; an answer without error also queues a propagation of the
 * stored consent.
 */
#include "monetization/Consent/Privacy/ConsentPreferencesButton.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "monetization/Consent/Core/ConsentManager.h"
#include "monetization/Logger/Message.h"
#include "monetization/Utilities/MobileToast.h"
#include "monetization/Utilities/ThreadDispatcher.h"

namespace Monetization::Runtime::Consent {

void ConsentPreferencesButton::OnStart() {
    buttonParent->SetActive(ConsentManager::UMP().PrivacyOptionsRequired());
}

void ConsentPreferencesButton::OpenSettings() {
    if (isLoading) return;
    isLoading = true;
    Utilities::MobileToast::Show("Loading Consent!", false);
    // The answer may come after the button is destroyed, so the callback holds a Ref instead of
    // this. Only the flag needs the button: the error log and the consent update happen without it
    // too.
    Engine::Ref<ConsentPreferencesButton> self(this);
    ConsentManager::UMP().ShowPrivacyOptionsForm([self](const std::optional<std::string>& error) {
        // The platform may answer on any thread: the button's state changes on the main thread.
        Utilities::ThreadDispatcher::Enqueue([self, error] {
            if (ConsentPreferencesButton* button = self.Get()) button->isLoading = false;
            if (error)
                Logger::Message::LogError(Logger::Tag::Consent,
                                          "Failed to show privacy options with error : " + *error);
            else
                ConsentManager::UpdateConsentOnMainThread();
        });
    });
}

}  // namespace Monetization::Runtime::Consent
