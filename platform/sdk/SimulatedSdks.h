#pragma once
// SimulatedSdks: every outside SDK the layer calls, simulated. It installs the stand-ins behind the
// layer's interfaces at static initialisation and hands over due callbacks at the start of every
// frame. At each process start (the layer's first launch hook) it forgets what the previous run left
// and reads the "sdk" member of the simulation profile: the file named by UseProfileFile, else
// "Simulation/Default.json" of the asset roots. Tests may adjust the settings read, per run.

#include <filesystem>
#include <functional>

#include "monetization/Bridge/IOutsideWorld.h"
#include "platform/sdk/adjust/AdjustStandIn.h"
#include "platform/sdk/admob/AdMobStandIn.h"
#include "platform/sdk/android/AndroidStandIns.h"
#include "platform/sdk/applovin/AppLovinMaxStandIn.h"
#include "platform/sdk/appmetrica/AppMetricaStandIn.h"
#include "platform/sdk/core/AdPresenter.h"
#include "platform/sdk/firebase/FirebaseAnalyticsStandIn.h"
#include "platform/sdk/firebase/FirebaseAppStandIn.h"
#include "platform/sdk/firebase/FirebaseRemoteConfigStandIn.h"
#include "platform/sdk/review/StoreReviewStandIn.h"
#include "platform/sdk/ump/UserMessagingPlatformStandIn.h"

namespace Platform::Sdk {

class SimulatedSdks final : public Monetization::Runtime::Bridge::IOutsideWorld {
public:
    static SimulatedSdks& Instance();
    ~SimulatedSdks() override;

    void ProcessStarted() override;

    // The profile file whose "sdk" member describes the outside world (empty: the asset roots').
    static void UseProfileFile(std::filesystem::path file);
    // Runs after the profile has been read at every process start (tests: latencies, outcomes, delivery).
    static void SetAdjustments(std::function<void(SimulationSettings&)> adjust);

    StandInContext& Context() { return context_; }
    // Copies the device's connection into the context (main thread; at every frame start).
    void FollowConnection();
    SdkScheduler& Scheduler() { return context_.scheduler; }
    const SimulationSettings& Settings() const { return context_.settings; }

    FirebaseAppStandIn firebaseApp{context_};
    FirebaseAnalyticsStandIn firebaseAnalytics{context_};
    FirebaseRemoteConfigStandIn firebaseRemoteConfig{context_};
    AdjustStandIn adjust{context_};
    AppMetricaStandIn appMetrica{context_};
    AndroidStandIns android{context_};
    StoreReviewStandIn storeReview{context_};
    UserMessagingPlatformStandIn ump{context_};
    // What the advertising SDKs put on the screen, shared by both.
    AdPresenter adPresenter;
    AdMobStandIn adMob{context_, adPresenter};
    AppLovinMaxStandIn appLovinMax{context_, adPresenter};

private:
    SimulatedSdks();
    // A free-running worker stops and everything it delivered is visible to the main thread.
    void ParkWorker();
    StandInContext context_;
    static inline std::filesystem::path profileFile_;
    static inline std::function<void(SimulationSettings&)> adjust_;
};

}  // namespace Platform::Sdk
