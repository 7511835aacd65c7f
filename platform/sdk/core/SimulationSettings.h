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
//                  "wifiPickerFails": false, "anrSupervisorMissing": false }
//   }

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/StoreReview.h"
#include "monetization/Bridge/FirebaseTypes.h"
#include "monetization/Bridge/IAdjustSdk.h"
#include "platform/sdk/core/SdkScheduler.h"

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

    // Reads the "sdk" member of a profile's text; false with a message naming the member on a bad
    // value (the settings then keep what was read before the mistake).
    bool Read(std::string_view profileText, std::string& problem);
};

}  // namespace Platform::Sdk
