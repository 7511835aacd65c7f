#pragma once
// IAdService: the game's requests for advertisements.

#include <string>

namespace Game {

class IAdService {
public:
    virtual ~IAdService() = default;
    virtual void ShowBanner() = 0;
    virtual void SHowMrec() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
};

}  // namespace Game
