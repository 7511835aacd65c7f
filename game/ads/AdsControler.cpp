#include "game/ads/AdsControler.h"

#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(AdsControler)
void AdsControler::Describe(Engine::TypeBuilder<AdsControler>& t) {
    t.Method("ShowBanner", &AdsControler::ShowBanner)
        .Method("SHowMrec", &AdsControler::SHowMrec)
        .Method("ShowInterstitial", &AdsControler::ShowInterstitial);
}

void AdsControler::Request(std::string what) {
    Engine::Log::Info("[ads] requested: {} (the monetization layer is not built yet)", what);
    requests_.push_back(std::move(what));
}

void AdsControler::ShowBanner() { Request("banner"); }
void AdsControler::SHowMrec() { Request("mrec"); }
void AdsControler::ShowInterstitial(const std::string& placement) { Request("interstitial " + placement); }

void AdsControler::OnStart() {
    Invoke("ShowBanner", 1);
    Invoke("ShowBanner", 10);
}

}  // namespace Game
