/*
 * Both requests write one log line and drop their callback uncalled, so a caller that goes on only
 * after the answer stays waiting.
 */
#include "monetization/Consent/Core/PlaceholderMessagingPlatform.h"

#include <fmt/format.h>

#include "monetization/Logger/Message.h"

namespace Monetization::Runtime::Consent {

using Logger::Message;
using Logger::Tag;

void PlaceholderMessagingPlatform::Initialize(const Configurations::ConsentConfiguration& settings,
                                              std::function<void(const std::string&)>) {
    // The geography is written as its enum number, and of the test devices only the count is
    // logged, not the identifiers.
    Message::Log(Tag::Consent,
                 fmt::format("ConsentManager.UMP.Initialize asked (placeholder: consent gathering "
                             "is not built yet; debug geography {}, {} test devices)",
                             static_cast<int>(settings.Geography), settings.DeviceIds.size()));
}

void PlaceholderMessagingPlatform::ShowPrivacyOptionsForm(
    std::function<void(const std::optional<std::string>&)>) {
    Message::Log(
        Tag::Consent,
        "ConsentManager.UMP.ShowPrivacyOptionsForm asked (placeholder: consent gathering is not built yet)");
}

}  // namespace Monetization::Runtime::Consent
