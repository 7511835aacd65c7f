/*
 * Turns each advertisement request into a journal entry followed by a call to the ads facade. The
 * journal is static, so all instances share it and it outlasts a scene.
 */
#include "game/ads/AdsControler.h"

#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "monetization/Services/Ads.h"

namespace Game {

ENGINE_REGISTER(AdsControler)
void AdsControler::Describe(Engine::TypeBuilder<AdsControler>& t) {
    t.Method("ShowBanner", &AdsControler::ShowBanner)
        .Method("SHowMrec", &AdsControler::SHowMrec)
        .Method("ShowInterstitial", &AdsControler::ShowInterstitial);
}

void AdsControler::Request(std::string what) {
    Engine::Log::Info("[ads] requested: {}", what);
    // Dropping the oldest entry before adding keeps the size at 256 or less.
    if (requests_.size() >= kJournalLength) requests_.erase(requests_.begin());
    requests_.push_back(std::move(what));
}

using Monetization::Runtime::MonetizationServices;

void AdsControler::ShowBanner() {
    Request("banner");
    // The medium rectangle is taken down before the banner is asked for; SHowMrec makes no
    // matching call to hide the banner.
    MonetizationServices::Ads::HideMRec();
    MonetizationServices::Ads::ShowBanner();
}

void AdsControler::SHowMrec() {
    Request("mrec");
    MonetizationServices::Ads::ShowMRec();
}

void AdsControler::ShowInterstitial(const std::string& placement) {
    Request("interstitial " + placement);
    MonetizationServices::Ads::ShowInterstitial(placement);
}

void AdsControler::OnStart() {
    Invoke("ShowBanner", 1);
    Invoke("ShowBanner", 10);
}

}  // namespace Game
