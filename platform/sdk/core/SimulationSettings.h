#pragma once
// SimulationSettings: the outside world of the SDK stand-ins, the "sdk" member of a simulation profile
// (assets/Simulation/*.json). Every member is optional; a member left out keeps the value below.
//
//   "sdk": {
//     "delivery": "frames",                  "frames" (deterministic) or "free" (free-running worker)
//     "firebase": {
//       "dependencyStatus": "Available",     or UnavailableDisabled, UnavailableMissing, ...
//       "dependencyLatency": 0.3, "setDefaultsLatency": 0.05,
//       "fetchStatus": "Success",            or "Failure", "Pending", "Incomplete" (task not completed)
//       "fetchLatency": 0.4, "activateLatency": 0.05,
//       "remoteValues": {"Taichi_Enabled": true, "AdsSettings": {...}}   served after a fetch
//     },
//     "adjust": { "attribution": {"trackerName": "Organic", "network": "Organic", ...},
//                 "attributionDelay": 1.0, "attributionThread": "worker" },
//     "review": { "requestLatency": 0.3, "requestError": "NoError",     the store's in-app review
//                 "launchLatency": 0.2, "launchError": "NoError" },     errors: PlayStoreNotFound, ...
//     "android": { "hasActivity": true, "advertisingId": "...", "toastFails": false,
//                  "wifiPickerFails": false, "anrSupervisorMissing": false },
//     "admob": {                             Google Mobile Ads
//       "initializes": true, "initLatency": 0.5,          false: the SDK never reports ready
//       "interstitial": { "fill": "ad", "latency": 1.0,   fill: "ad", "no-fill" or an error text, or
//                         "show": "opened",               a list used one entry per load (the last
//                         "showError": "...",             repeats); show: "opened" or "failedToShow"
//                         "paidMicros": 1500,             null: paid events carry no value
//                         "watchSeconds": 5, "expirySeconds": 3600 },   0: never expires
//       "rewarded": { ..., "reward": {"type": "coins", "amount": 10} },
//       "appOpen": { ... }, "banner": { "fill", "latency", "paidMicros", "refreshSeconds": 30 }
//     },
//     "max": {                               AppLovin MAX
//       "initializes": true, "initLatency": 0.8, "initSuccess": true, "countryCode": "US",
//       "interstitial": { "fill", "latency", "show": "displayed" or "displayFailed", "showError",
//                         "revenue": 0.0025 (null: no revenue event), "networkName": "AppLovin",
//                         "watchSeconds", "expirySeconds" },
//       "rewarded": { ..., "reward": {"label": "coins", "amount": 10} }, "appOpen": { ... },
//       "banner": { "fill", "latency", "revenue", "networkName", "refreshSeconds" }, "mrec": { ... }
//     },
//     "ump": { "region": "EEA", "answer": "Consent", ... }    the consent platform (UmpSimulation.h)
//   }

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/StoreReview.h"
#include "monetization/Bridge/FirebaseTypes.h"
#include "monetization/Bridge/IAdjustSdk.h"
#include "platform/sdk/core/SdkScheduler.h"
#include "platform/sdk/ump/UmpSimulation.h"

namespace Platform::Sdk {

struct SimulationSettings {
    bool freeRunning = false;

    Monetization::Runtime::Bridge::DependencyStatus dependencyStatus =
        Monetization::Runtime::Bridge::DependencyStatus::Available;
    double dependencyLatency = 0.3;
    double setDefaultsLatency = 0.05;
    // "Success", "Failure", "Pending" or "Incomplete".
    std::string fetchStatus = "Success";
    double fetchLatency = 0.4;
    double activateLatency = 0.05;
    // Remote values as texts (non-text JSON values are kept as their JSON text).
    std::map<std::string, std::string> remoteValues;

    std::optional<Monetization::Runtime::Bridge::AdjustAttribution> attribution;
    double attributionDelay = 1.0;
    DeliveryThread attributionThread = DeliveryThread::Worker;

    double reviewRequestLatency = 0.3;
    Engine::ReviewErrorCode reviewRequestError = Engine::ReviewErrorCode::NoError;
    double reviewLaunchLatency = 0.2;
    Engine::ReviewErrorCode reviewLaunchError = Engine::ReviewErrorCode::NoError;

    bool hasActivity = true;
    std::string advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    bool toastFails = false;
    bool wifiPickerFails = false;
    bool anrSupervisorMissing = false;

    // One advertisement format of a simulated ad network.
    struct AdFormatSimulation {
        // Consumed one entry per load, the last one repeating: "ad", "no-fill", or an error's text.
        std::vector<std::string> fill = {"ad"};
        double latency = 1.0;
        bool showFails = false;
        std::string showError = "The ad could not be shown";
        // AdMob: the paid value in micros; MAX: the revenue in USD. None: AdMob's paid events carry no
        // value and MAX raises no revenue event.
        std::optional<double> paid;
        std::string networkName = "AppLovin";
        // Full-screen: the countdown before the close button (and, when rewarded, the reward).
        double watchSeconds = 5;
        // Full-screen: a loaded advertisement can no longer be shown after this long (0: never).
        double expirySeconds = 0;
        // Banners and MRecs: the automatic refresh while shown (0: none).
        double refreshSeconds = 30;
        std::string rewardType = "coins";
        int rewardAmount = 10;
    };
    struct AdNetworkSimulation {
        bool initializes = true;
        double initLatency = 0.5;
        // MAX only: the configuration's success flag and country code.
        bool initSuccess = true;
        std::string countryCode = "US";
        AdFormatSimulation interstitial;
        AdFormatSimulation rewarded;
        AdFormatSimulation appOpen;
        AdFormatSimulation banner;
        AdFormatSimulation mrec;
    };
    static AdNetworkSimulation DefaultAdMob();
    static AdNetworkSimulation DefaultMax();
    AdNetworkSimulation admob = DefaultAdMob();
    AdNetworkSimulation max = DefaultMax();

    // The consent platform: region, form, the user's answer, errors (platform/sdk/ump/UmpSimulation.h).
    UmpSimulation ump;

    // Reads the "sdk" member of a profile's text; false with a message naming the member on a bad
    // value (the settings then keep what was read before the mistake). Members no reader knows are
    // added to `unknownMembers` by their path ("sdk.admob.banner.fil") when it is given.
    bool Read(std::string_view profileText, std::string& problem,
              std::vector<std::string>* unknownMembers = nullptr);
};

}  // namespace Platform::Sdk
