#pragma once
// RemoteConfiguration: the settings that can be changed after release (the "AdsSettings" record).
// Fields keep their JSON names; the defaults below apply when neither the shipped asset nor a fetched
// value sets them. Its JSON form is one flat object with the fields in declaration order.

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/TypeBuilder.h"

namespace Monetization::Runtime::RemoteConfig {

struct RemoteConfiguration {
    ENGINE_RECORD(RemoteConfiguration)
    static void Describe(Engine::TypeBuilder<RemoteConfiguration>& t);

    bool ShowInternetPopup = true;
    bool UseAdmobSDK = true;
    bool UseAdmobAppopen = true;
    bool UseAdmobCollapsible = true;
    bool DisableMaxOn2GBDevices = false;
    int NextInterstitialDelay = 59;
    int BannerRefreshRate = 10;
    int MRecRefreshRate = 10;
    int AfterWhichLevel = 1;
    int AfterLevelGamePlayAdShow = 1;
    bool IsToShowRateUSPanel = false;
    bool InGamePlayAd = true;
    float MrecPos = 20.0f;
    std::string version = "1.0.9";
    std::vector<int> level = {1,  5,  4,  3,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                              15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 2};

    // {"ShowInternetPopup":true,...,"version":"1.0.9","level":[1,5,...]}.
    std::string ToJson() const;
    // Overwrites the members the text has; members it lacks keep their values. A member of the wrong
    // type or outside its range (each number has one: NextInterstitialDelay 0 to 3600 s, level entries
    // 1 to 25, ...) is skipped and keeps its value ("'NAME' must be RULE" is added to `skipped`); the
    // others still apply. Throws std::invalid_argument when the text is not a JSON object.
    void FromJson(std::string_view text, std::vector<std::string>* skipped = nullptr);
};

}  // namespace Monetization::Runtime::RemoteConfig
