#include "monetization/Ads/Core/AdsManager.h"

#include <fmt/format.h>

#include "monetization/Logger/Message.h"

namespace Monetization::Runtime::Ads {

using Logger::Message;
using Logger::Tag;

void AdsManager::Initialize(const Configurations::AdUnitsConfiguration& adUnits) {
    Message::Log(Tag::SDK, fmt::format("AdsManager.Initialize asked (placeholder: ads are not built yet; "
                                       "{} AppLovin and {} AdMob units configured, test ads {})",
                                       adUnits.Applovin.AdUnitsInfo.size(), adUnits.Admob.AdUnitsInfo.size(),
                                       adUnits.TestAds ? "on" : "off"));
}

void AdsManager::ShowAppOpen() {
    Message::Log(Tag::SDK, "AdsManager.ShowAppOpen asked (placeholder: ads are not built yet)");
}

void AdsManager::ExtendAppOpenTime() {
    Message::Log(Tag::SDK, "AdsManager.ExtendAppOpenTime asked (placeholder: ads are not built yet)");
}

}  // namespace Monetization::Runtime::Ads
