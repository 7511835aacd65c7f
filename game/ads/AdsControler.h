#pragma once
// AdsControler: the game's requests for advertisements. Every request goes on to the monetization
// layer's facade, which decides about pacing, networks and consent; the requests are also kept in a
// journal (and logged) so tests and a person can see what the game asked for. On a scene object it
// asks for the banner 1 s and 10 s after the scene starts.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/IAdService.h"

namespace Game {

class AdsControler : public Engine::Component, public IAdService {
    ENGINE_COMPONENT(AdsControler, Engine::Component)
    static void Describe(Engine::TypeBuilder<AdsControler>& t);

    void ShowBanner() override;
    void SHowMrec() override;
    void ShowInterstitial(const std::string& placement) override;

    void OnStart() override;

    // The latest requests ("interstitial LevelComplete", "banner", "mrec"), oldest first; only the last
    // kJournalLength are kept, so a long session does not grow it.
    static constexpr size_t kJournalLength = 256;
    static const std::vector<std::string>& Requests() { return requests_; }
    static void ClearRequests() { requests_.clear(); }

private:
    static void Request(std::string what);
    static inline std::vector<std::string> requests_;
};

}  // namespace Game
