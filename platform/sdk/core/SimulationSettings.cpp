#include "platform/sdk/core/SimulationSettings.h"

#include <nlohmann/json.hpp>

namespace Platform::Sdk {
namespace {

using Monetization::Runtime::Bridge::DependencyStatus;

bool ParseDependencyStatus(const std::string& name, DependencyStatus& out) {
    for (int i = 0; i <= static_cast<int>(DependencyStatus::UnavailableOther); ++i) {
        const auto s = static_cast<DependencyStatus>(i);
        if (name == Monetization::Runtime::Bridge::DependencyStatusName(s)) {
            out = s;
            return true;
        }
    }
    return false;
}

std::string TextOf(const nlohmann::json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace

bool SimulationSettings::Read(std::string_view profileText, std::string& problem) {
    nlohmann::json profile;
    try {
        profile = nlohmann::json::parse(profileText);
    } catch (const nlohmann::json::exception& e) {
        problem = std::string("not valid JSON (") + e.what() + ")";
        return false;
    }
    if (!profile.is_object() || !profile.contains("sdk")) return true;
    const nlohmann::json& sdk = profile["sdk"];
    std::string member = "sdk";
    try {
        if (!sdk.is_object()) throw std::invalid_argument("an object");
        if (sdk.contains("delivery")) {
            member = "sdk.delivery";
            const std::string d = sdk["delivery"].get<std::string>();
            if (d != "frames" && d != "free") throw std::invalid_argument("\"frames\" or \"free\"");
            freeRunning = d == "free";
        }
        if (sdk.contains("firebase")) {
            const nlohmann::json& f = sdk["firebase"];
            member = "sdk.firebase.dependencyStatus";
            if (f.contains("dependencyStatus") &&
                !ParseDependencyStatus(f["dependencyStatus"].get<std::string>(), dependencyStatus))
                throw std::invalid_argument("a Firebase dependency status such as \"Available\"");
            auto number = [&](const char* key, double& out) {
                member = std::string("sdk.firebase.") + key;
                if (f.contains(key)) out = f[key].get<double>();
            };
            number("dependencyLatency", dependencyLatency);
            number("setDefaultsLatency", setDefaultsLatency);
            number("fetchLatency", fetchLatency);
            number("activateLatency", activateLatency);
            member = "sdk.firebase.fetchStatus";
            if (f.contains("fetchStatus")) {
                fetchStatus = f["fetchStatus"].get<std::string>();
                if (fetchStatus != "Success" && fetchStatus != "Failure" && fetchStatus != "Pending" &&
                    fetchStatus != "Incomplete")
                    throw std::invalid_argument("\"Success\", \"Failure\", \"Pending\" or \"Incomplete\"");
            }
            member = "sdk.firebase.remoteValues";
            if (f.contains("remoteValues")) {
                remoteValues.clear();
                for (auto it = f["remoteValues"].begin(); it != f["remoteValues"].end(); ++it)
                    remoteValues[it.key()] = TextOf(it.value());
            }
        }
        if (sdk.contains("adjust")) {
            const nlohmann::json& a = sdk["adjust"];
            member = "sdk.adjust.attribution";
            if (a.contains("attribution")) {
                const nlohmann::json& v = a["attribution"];
                Monetization::Runtime::Bridge::AdjustAttribution at;
                at.trackerToken = v.value("trackerToken", "");
                at.trackerName = v.value("trackerName", "");
                at.network = v.value("network", "");
                at.campaign = v.value("campaign", "");
                at.adgroup = v.value("adgroup", "");
                at.creative = v.value("creative", "");
                attribution = at;
            }
            member = "sdk.adjust.attributionDelay";
            if (a.contains("attributionDelay")) attributionDelay = a["attributionDelay"].get<double>();
            member = "sdk.adjust.attributionThread";
            if (a.contains("attributionThread")) {
                const std::string t = a["attributionThread"].get<std::string>();
                if (t != "worker" && t != "main") throw std::invalid_argument("\"worker\" or \"main\"");
                attributionThread = t == "main" ? DeliveryThread::Main : DeliveryThread::Worker;
            }
        }
        if (sdk.contains("review")) {
            const nlohmann::json& r = sdk["review"];
            auto latency = [&](const char* key, double& out) {
                member = std::string("sdk.review.") + key;
                if (r.contains(key)) out = r[key].get<double>();
            };
            auto error = [&](const char* key, Engine::ReviewErrorCode& out) {
                member = std::string("sdk.review.") + key;
                if (!r.contains(key)) return;
                const Engine::EnumInfo& names =
                    DescribeEnum(static_cast<const Engine::ReviewErrorCode*>(nullptr));
                const int value = names.Find(r[key].get<std::string>());
                if (value < 0)
                    throw std::invalid_argument("a review error such as \"NoError\" or \"NetworkError\"");
                out = static_cast<Engine::ReviewErrorCode>(value);
            };
            latency("requestLatency", reviewRequestLatency);
            error("requestError", reviewRequestError);
            latency("launchLatency", reviewLaunchLatency);
            error("launchError", reviewLaunchError);
        }
        if (sdk.contains("android")) {
            const nlohmann::json& d = sdk["android"];
            auto flag = [&](const char* key, bool& out) {
                member = std::string("sdk.android.") + key;
                if (d.contains(key)) out = d[key].get<bool>();
            };
            flag("hasActivity", hasActivity);
            flag("toastFails", toastFails);
            flag("wifiPickerFails", wifiPickerFails);
            flag("anrSupervisorMissing", anrSupervisorMissing);
            member = "sdk.android.advertisingId";
            if (d.contains("advertisingId")) advertisingId = d["advertisingId"].get<std::string>();
        }
    } catch (const std::exception& e) {
        problem = "'" + member + "' must be " + e.what();
        return false;
    }
    return true;
}

}  // namespace Platform::Sdk
