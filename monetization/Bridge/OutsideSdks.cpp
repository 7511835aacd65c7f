#include "monetization/Bridge/OutsideSdks.h"

#include "engine/log/Log.h"

namespace Monetization::Runtime::Bridge {
namespace {

// Logs at info level, since a missing service is an expected state here and not an error. The text
// is only read during the call, so a temporary string's buffer will do.
void NotAvailable(const char* what) {
    Engine::Log::Info("{}: not available on this platform", what);
}

// What answers while the platform has installed nothing in a slot.
class MissingSdks final : public IOutsideWorld,
                          public IAndroidLogger,
                          public IDeviceInfo,
                          public IAnrSupervisor,
                          public IToastService,
                          public IWifiPicker,
                          public IFirebaseApp,
                          public IFirebaseAnalytics,
                          public IFirebaseRemoteConfig,
                          public IAdjustSdk,
                          public IAppMetricaSdk {
public:
    // Empty because this object holds nothing from an earlier run that would need resetting.
    void ProcessStarted() override {}
    // Without the Android logger the lines still reach the engine's log.
    void logMessage(const std::string& line) override { Engine::Log::Info("{}", line); }
    // The severity is kept, and the line goes in as an argument rather than as the format, so
    // braces inside it are not taken for placeholders.
    void logWarning(const std::string& line) override { Engine::Log::Warning("{}", line); }
    void logError(const std::string& line) override { Engine::Log::Error("{}", line); }
    // The same answer the interface gives when the activity is not available, so callers need no
    // extra case.
    std::optional<std::string> getAdvertisingId() override { return std::nullopt; }
    void create() override { NotAvailable("ANRSupervisor.create"); }
    void start() override { NotAvailable("ANRSupervisor.start"); }
    void generateANROnMainThreadTEST() override { NotAvailable("ANRSupervisor.generateANROnMainThreadTEST"); }
    // The joined string is a temporary that lives until the end of the full expression, so the
    // pointer from c_str() stays valid throughout the call.
    void Show(const std::string& text, bool) override { NotAvailable(("toast '" + text + "'").c_str()); }
    void PickWifiNetwork() override { NotAvailable("Wi-Fi picker"); }
    // Firebase never answers here, so nothing that waits for it starts.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)>) override {
        NotAvailable("Firebase");
    }
    void SetAnalyticsCollectionEnabled(bool) override { NotAvailable("Firebase Analytics"); }
    void LogEvent(const std::string&) override { NotAvailable("Firebase Analytics"); }
    void LogEvent(const std::string&, const std::vector<FirebaseParameter>&) override {
        NotAvailable("Firebase Analytics");
    }
    void SetConsent(const std::map<ConsentType, ConsentStatus>&) override {
        NotAvailable("Firebase Analytics");
    }
    // The completion is destroyed without being run, here and in FetchAsync and ActivateAsync
    // below. A step chained to one of them does not happen, so nothing may block waiting for it.
    void SetDefaultsAsync(const RemoteDefaults&, std::function<void()>) override {
        NotAvailable("Firebase Remote Config");
    }
    void FetchAsync(double, std::function<void(bool)>) override { NotAvailable("Firebase Remote Config"); }
    // The default value reads as status Pending with fetch time 0, the same as before any fetch.
    FetchInfo Info() const override { return {}; }
    void ActivateAsync(std::function<void()>) override { NotAvailable("Firebase Remote Config"); }
    // Empty text with source Static, which is how the interface answers an unknown key; callers
    // then fall back just as they would for a key that was never set.
    ConfigValue GetValue(const std::string&) const override { return {}; }
    // The attribution handler goes away with the config, so no attribution is ever delivered.
    void Start(AdjustConfig) override { NotAvailable("Adjust"); }
    void TrackAdRevenue(const AdjustAdRevenue&) override { NotAvailable("Adjust"); }
    void TrackThirdPartySharing(const AdjustThirdPartySharing&) override { NotAvailable("Adjust"); }
    void TrackEvent(const AdjustEvent&) override { NotAvailable("Adjust"); }
    void Activate(const AppMetricaConfig&) override { NotAvailable("AppMetrica"); }
    void ReportEvent(const std::string&) override { NotAvailable("AppMetrica"); }
    void ReportEvent(const std::string&, const std::string&) override { NotAvailable("AppMetrica"); }
    void ReportAdRevenue(const AppMetricaAdRevenue&) override { NotAvailable("AppMetrica"); }
    void ReportExternalAttribution(const std::string&, const std::string&) override {
        NotAvailable("AppMetrica");
    }
    void ReportUnhandledException(const std::string&, const std::string&) override {
        NotAvailable("AppMetrica");
    }
};

// The advertising SDKs while none is installed: nothing loads, nothing is ever ready or shown.
class MissingAdSdks final : public IAdMobSdk, public IAppLovinMaxSdk {
public:
    void SetRequestConfiguration(const AdMobRequestConfiguration&) override {}
    void SetiOSAppPauseOnBackground(bool) override {}
    void SetRaiseAdEventsOnMainThread(bool) override {}
    // The completion never runs, so work that waits for AdMob to initialise stays pending. The
    // setters above stay silent, which leaves this line as the log's first sign that AdMob is
    // absent.
    void Initialize(std::function<void(const AdMobInitializationStatus&)>) override { NotAvailable("AdMob"); }
    // Neither an advertisement nor an error is reported, for this load and the two below. A caller
    // that marks itself as loading until the callback comes will keep that mark.
    void LoadInterstitial(const std::string&, const AdMobAdRequest&, FullScreenLoaded) override {
        NotAvailable("AdMob");
    }
    void LoadRewarded(const std::string&, const AdMobAdRequest&, FullScreenLoaded) override {
        NotAvailable("AdMob");
    }
    void LoadAppOpen(const std::string&, const AdMobAdRequest&, FullScreenLoaded) override {
        NotAvailable("AdMob");
    }
    std::shared_ptr<IAdMobBannerView> CreateBannerView(const std::string&, AdMobAdSizeKind,
                                                       AdMobAdPosition) override {
        NotAvailable("AdMob");
        // Null is also the interface's answer to an empty identifier, so callers have to test the
        // result in either case.
        return nullptr;
    }
    // The handler is dropped, and 0 is given to every subscriber, so the id is not unique. That
    // does no harm here because UnsubscribeAppState ignores it.
    int SubscribeAppState(AppStateHandler) override { return 0; }
    void UnsubscribeAppState(int) override {}

    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>&) override {}
    int SubscribeSdkInitialized(std::function<void(const MaxSdkConfiguration&)>) override { return 0; }
    void SetInvokeEventsOnMainThread(bool) override {}
    void SetVerboseLogging(bool) override {}
    void InitializeSdk() override { NotAvailable("AppLovin MAX"); }
    void SetDoNotSell(bool) override {}
    void SetHasUserConsent(bool) override {}
    // Works like SubscribeAppState: the events are dropped and the shared id 0 means nothing to
    // Unsubscribe.
    int Subscribe(MaxAdFormat, MaxAdEvents) override { return 0; }
    void Unsubscribe(int) override {}
    void Load(MaxAdFormat, const std::string&) override { NotAvailable("AppLovin MAX"); }
    // A caller that asks this before Show never gets as far as showing; one that skips the test
    // gets only a log line.
    bool IsReady(MaxAdFormat, const std::string&) override { return false; }
    void Show(MaxAdFormat, const std::string&, const std::string&, const std::string&) override {
        NotAvailable("AppLovin MAX");
    }
    // Creation logs once, while the banner calls that follow are silent, so repeated showing,
    // hiding or refreshing does not fill the log.
    void CreateBanner(const std::string&, MaxAdViewPosition) override { NotAvailable("AppLovin MAX"); }
    void SetBannerWidth(const std::string&, float) override {}
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void StartBannerAutoRefresh(const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}
    void LoadBanner(const std::string&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    // The interface's value for a banner that is not on the screen, which holds here at all times.
    float GetBannerHeightInPixels(const std::string&) override { return 0; }
    void CreateMRec(const std::string&, MaxAdViewPosition) override { NotAvailable("AppLovin MAX"); }
    void CreateMRec(const std::string&, float, float) override { NotAvailable("AppLovin MAX"); }
    void StartMRecAutoRefresh(const std::string&) override {}
    void StopMRecAutoRefresh(const std::string&) override {}
    void ShowMRec(const std::string&) override {}
    void HideMRec(const std::string&) override {}
    void DestroyMRec(const std::string&) override {}
};

// The consent platform while none is installed: an update never answers, so no form shows; the
// preferences hold nothing.
class MissingConsentPlatform final : public IUserMessagingPlatformSdk,
                                     public IUserMessagingPlatformPreferences {
public:
    void RequestConsentInfoUpdate(const UmpRequestParameters&, UmpCompletion) override {
        NotAvailable("User Messaging Platform");
    }
    // Stays false for the whole run, matching an update that never completes: whether a caller
    // polls this or waits for the completion, it gets no permission to request ads.
    bool CanRequestAds() const override { return false; }
    void LoadAndShowConsentFormIfRequired(UmpCompletion) override { NotAvailable("User Messaging Platform"); }
    void ShowPrivacyOptionsForm(UmpCompletion) override { NotAvailable("User Messaging Platform"); }
    UmpPrivacyOptionsRequirementStatus PrivacyOptionsRequirementStatus() const override {
        return UmpPrivacyOptionsRequirementStatus::Unknown;
    }
    // Treats every key as missing. The default is returned as a copy, so the result does not
    // depend on the caller's argument staying alive.
    std::string GetString(std::string_view, const std::string& def) const override { return def; }
    int GetInt(std::string_view, int def) const override { return def; }
};

// Built on first use, and C++ makes that initialisation thread-safe, so the first call may come
// from any thread. The two functions below work the same way.
MissingConsentPlatform& MissingConsent() {
    static MissingConsentPlatform missing;
    return missing;
}

MissingAdSdks& MissingAds() {
    static MissingAdSdks missing;
    return missing;
}

MissingSdks& Missing() {
    static MissingSdks missing;
    return missing;
}

template <typename T>
T& Or(T* installed) {
    return installed ? *installed : static_cast<T&>(Missing());
}

}  // namespace

IOutsideWorld& OutsideSdks::World() {
    return Or(installed_.world);
}
IAndroidLogger& OutsideSdks::Logger() {
    return Or(installed_.logger);
}
IDeviceInfo& OutsideSdks::DeviceInfo() {
    return Or(installed_.deviceInfo);
}
IAnrSupervisor& OutsideSdks::AnrSupervisor() {
    return Or(installed_.anrSupervisor);
}
IToastService& OutsideSdks::Toasts() {
    return Or(installed_.toasts);
}
IWifiPicker& OutsideSdks::WifiPicker() {
    return Or(installed_.wifiPicker);
}
IFirebaseApp& OutsideSdks::FirebaseApp() {
    return Or(installed_.firebaseApp);
}
IFirebaseAnalytics& OutsideSdks::FirebaseAnalytics() {
    return Or(installed_.firebaseAnalytics);
}
IFirebaseRemoteConfig& OutsideSdks::FirebaseRemoteConfig() {
    return Or(installed_.firebaseRemoteConfig);
}
IAdjustSdk& OutsideSdks::Adjust() {
    return Or(installed_.adjust);
}
IAppMetricaSdk& OutsideSdks::AppMetrica() {
    return Or(installed_.appMetrica);
}
// Or cannot serve here, because MissingSdks does not implement the advertising interfaces.
// AppLovinMax falls back to the same MissingAds object through its other base.
IAdMobSdk& OutsideSdks::AdMob() {
    return installed_.adMob ? *installed_.adMob : static_cast<IAdMobSdk&>(MissingAds());
}
IUserMessagingPlatformSdk& OutsideSdks::Ump() {
    return installed_.ump ? *installed_.ump : static_cast<IUserMessagingPlatformSdk&>(MissingConsent());
}
IUserMessagingPlatformPreferences& OutsideSdks::UmpPreferences() {
    return installed_.umpPreferences ? *installed_.umpPreferences
                                     : static_cast<IUserMessagingPlatformPreferences&>(MissingConsent());
}
IAppLovinMaxSdk& OutsideSdks::AppLovinMax() {
    return installed_.appLovinMax ? *installed_.appLovinMax : static_cast<IAppLovinMaxSdk&>(MissingAds());
}

}  // namespace Monetization::Runtime::Bridge
