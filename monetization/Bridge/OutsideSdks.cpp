#include "monetization/Bridge/OutsideSdks.h"

#include "engine/log/Log.h"

namespace Monetization::Runtime::Bridge {
namespace {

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
    void ProcessStarted() override {}
    // Without the Android logger the lines still reach the engine's log.
    void logMessage(const std::string& line) override { Engine::Log::Info("{}", line); }
    void logWarning(const std::string& line) override { Engine::Log::Warning("{}", line); }
    void logError(const std::string& line) override { Engine::Log::Error("{}", line); }
    std::optional<std::string> getAdvertisingId() override { return std::nullopt; }
    void create() override { NotAvailable("ANRSupervisor.create"); }
    void start() override { NotAvailable("ANRSupervisor.start"); }
    void generateANROnMainThreadTEST() override { NotAvailable("ANRSupervisor.generateANROnMainThreadTEST"); }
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
    void SetDefaultsAsync(const RemoteDefaults&, std::function<void()>) override {
        NotAvailable("Firebase Remote Config");
    }
    void FetchAsync(double, std::function<void(bool)>) override { NotAvailable("Firebase Remote Config"); }
    FetchInfo Info() const override { return {}; }
    void ActivateAsync(std::function<void()>) override { NotAvailable("Firebase Remote Config"); }
    ConfigValue GetValue(const std::string&) const override { return {}; }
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

}  // namespace Monetization::Runtime::Bridge
