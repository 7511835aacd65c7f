/*
 * Declares the abstract interface for AppMetrica reporting, with its activation settings, its ad
 * revenue record and a name lookup for ad types. Activate takes the settings once filled in, and
 * the Report calls then send events, revenue, attribution or exceptions. None of them returns a
 * result, so a caller cannot tell from here whether a report was accepted.
 */
#pragma once
// IAppMetricaSdk: AppMetrica. Called from the main thread and from SDK threads: implementations are
// thread-safe.

#include <map>
#include <string>

namespace Monetization::Runtime::Bridge {

struct AppMetricaConfig {
    std::string apiKey;
    bool sessionsAutoTracking = true;
    bool nativeCrashReporting = true;
    bool crashReporting = true;
    int sessionTimeout = 10;
    bool logs = false;
    bool firstActivationAsUpdate = false;
};

enum class AppMetricaAdType : uint8_t { Native, Banner, Rewarded, Interstitial, Mrec, Other };
inline const char* AppMetricaAdTypeName(AppMetricaAdType type) {
    constexpr const char* names[] = {"Native", "Banner", "Rewarded", "Interstitial", "Mrec", "Other"};
    // The enum value is the index, so the table must keep the enum's order and length:
    // Interstitial is 3 and picks the fourth name. A value cast from outside the enum's range
    // would read past the array.
    return names[static_cast<int>(type)];
}

struct AppMetricaAdRevenue {
    double revenue = 0;
    std::string currency;
    std::string adNetwork;
    std::string adUnitId;
    std::string adPlacementName;
    AppMetricaAdType adType = AppMetricaAdType::Other;
    std::map<std::string, std::string> payload;
};

class IAppMetricaSdk {
public:
    virtual ~IAppMetricaSdk() = default;
    virtual void Activate(const AppMetricaConfig& config) = 0;
    virtual void ReportEvent(const std::string& name) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& jsonText) = 0;
    virtual void ReportAdRevenue(const AppMetricaAdRevenue& revenue) = 0;
    // source "Adjust"; the attribution as JSON text.
    virtual void ReportExternalAttribution(const std::string& source, const std::string& attributionJson) = 0;
    virtual void ReportUnhandledException(const std::string& message, const std::string& stackTrace) = 0;
};

}  // namespace Monetization::Runtime::Bridge
