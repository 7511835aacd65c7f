#pragma once
// OutsideSdks: the outside SDKs the layer calls, each behind its interface. The platform installs its
// implementations at static initialisation (stand-ins on the desktop, bridges on a device); a slot
// left empty answers with an implementation that logs "not available on this platform" and does
// nothing, so calls before installation never crash.

#include "monetization/Bridge/IAdMobSdk.h"
#include "monetization/Bridge/IAdjustSdk.h"
#include "monetization/Bridge/IAndroidLogger.h"
#include "monetization/Bridge/IAnrSupervisor.h"
#include "monetization/Bridge/IAppLovinMaxSdk.h"
#include "monetization/Bridge/IAppMetricaSdk.h"
#include "monetization/Bridge/IDeviceInfo.h"
#include "monetization/Bridge/IFirebaseAnalytics.h"
#include "monetization/Bridge/IFirebaseApp.h"
#include "monetization/Bridge/IFirebaseRemoteConfig.h"
#include "monetization/Bridge/IOutsideWorld.h"
#include "monetization/Bridge/IToastService.h"
#include "monetization/Bridge/IUserMessagingPlatformPreferences.h"
#include "monetization/Bridge/IUserMessagingPlatformSdk.h"
#include "monetization/Bridge/IWifiPicker.h"

namespace Monetization::Runtime::Bridge {

// One implementation per outside SDK; null slots answer "not available on this platform".
struct OutsideSdkSlots {
    IOutsideWorld* world = nullptr;
    IAndroidLogger* logger = nullptr;
    IDeviceInfo* deviceInfo = nullptr;
    IAnrSupervisor* anrSupervisor = nullptr;
    IToastService* toasts = nullptr;
    IWifiPicker* wifiPicker = nullptr;
    IFirebaseApp* firebaseApp = nullptr;
    IFirebaseAnalytics* firebaseAnalytics = nullptr;
    IFirebaseRemoteConfig* firebaseRemoteConfig = nullptr;
    IAdjustSdk* adjust = nullptr;
    IAppMetricaSdk* appMetrica = nullptr;
    IAdMobSdk* adMob = nullptr;
    IAppLovinMaxSdk* appLovinMax = nullptr;
    IUserMessagingPlatformSdk* ump = nullptr;
    IUserMessagingPlatformPreferences* umpPreferences = nullptr;
};

class OutsideSdks {
public:
    using Slots = OutsideSdkSlots;

    // Replaces every slot; returns true so that it can initialise a static.
    static bool Install(const Slots& slots) {
        installed_ = slots;
        return true;
    }
    static const Slots& Installed() { return installed_; }

    static IOutsideWorld& World();
    static IAndroidLogger& Logger();
    static IDeviceInfo& DeviceInfo();
    static IAnrSupervisor& AnrSupervisor();
    static IToastService& Toasts();
    static IWifiPicker& WifiPicker();
    static IFirebaseApp& FirebaseApp();
    static IFirebaseAnalytics& FirebaseAnalytics();
    static IFirebaseRemoteConfig& FirebaseRemoteConfig();
    static IAdjustSdk& Adjust();
    static IAppMetricaSdk& AppMetrica();
    static IAdMobSdk& AdMob();
    static IAppLovinMaxSdk& AppLovinMax();
    static IUserMessagingPlatformSdk& Ump();
    static IUserMessagingPlatformPreferences& UmpPreferences();

private:
    static inline Slots installed_;
};

}  // namespace Monetization::Runtime::Bridge
