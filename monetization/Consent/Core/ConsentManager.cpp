#include "monetization/Consent/Core/ConsentManager.h"

#include "monetization/Consent/Core/PlaceholderMessagingPlatform.h"
#include "monetization/Logger/Message.h"
#include "monetization/Utilities/ThreadDispatcher.h"

namespace Monetization::Runtime::Consent {

IUserMessagingPlatformService& ConsentManager::UMP() {
    if (!ump_) ump_ = std::make_unique<PlaceholderMessagingPlatform>();
    return *ump_;
}

void ConsentManager::SetUMP(std::unique_ptr<IUserMessagingPlatformService> service) {
    ump_ = std::move(service);
}

void ConsentManager::UpdateConsentOnMainThread() {
    Utilities::ThreadDispatcher::Enqueue([] {
        Logger::Message::Log(Logger::Tag::Consent,
                             "ConsentManager.UpdateConsentOnMainThread asked (placeholder: "
                             "consent propagation is not built yet)");
    });
}

}  // namespace Monetization::Runtime::Consent
