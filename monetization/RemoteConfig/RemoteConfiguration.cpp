#include "monetization/RemoteConfig/RemoteConfiguration.h"

#include <stdexcept>
#include <variant>

#include <nlohmann/json.hpp>

namespace Monetization::Runtime::RemoteConfig {
namespace {

using Member =
    std::variant<bool RemoteConfiguration::*, int RemoteConfiguration::*, float RemoteConfiguration::*,
                 std::string RemoteConfiguration::*, std::vector<int> RemoteConfiguration::*>;

struct NamedMember {
    const char* name;
    Member member;
};

// The JSON members in declaration order.
const NamedMember kRemoteMembers[] = {
    {"ShowInternetPopup", &RemoteConfiguration::ShowInternetPopup},
    {"UseAdmobSDK", &RemoteConfiguration::UseAdmobSDK},
    {"UseAdmobAppopen", &RemoteConfiguration::UseAdmobAppopen},
    {"UseAdmobCollapsible", &RemoteConfiguration::UseAdmobCollapsible},
    {"DisableMaxOn2GBDevices", &RemoteConfiguration::DisableMaxOn2GBDevices},
    {"NextInterstitialDelay", &RemoteConfiguration::NextInterstitialDelay},
    {"BannerRefreshRate", &RemoteConfiguration::BannerRefreshRate},
    {"MRecRefreshRate", &RemoteConfiguration::MRecRefreshRate},
    {"AfterWhichLevel", &RemoteConfiguration::AfterWhichLevel},
    {"AfterLevelGamePlayAdShow", &RemoteConfiguration::AfterLevelGamePlayAdShow},
    {"IsToShowRateUSPanel", &RemoteConfiguration::IsToShowRateUSPanel},
    {"InGamePlayAd", &RemoteConfiguration::InGamePlayAd},
    {"MrecPos", &RemoteConfiguration::MrecPos},
    {"version", &RemoteConfiguration::version},
    {"level", &RemoteConfiguration::level},
};

// Reads one member; false when the JSON value is not of the member's type.
bool ReadRemoteMember(const nlohmann::json& value, RemoteConfiguration& record, const Member& member) {
    return std::visit(
        [&](auto pointer) -> bool {
            using T = std::remove_reference_t<decltype(record.*pointer)>;
            if constexpr (std::is_same_v<T, bool>) {
                if (!value.is_boolean()) return false;
                record.*pointer = value.get<bool>();
            } else if constexpr (std::is_same_v<T, int>) {
                if (!value.is_number_integer()) return false;
                const auto v = value.get<int64_t>();
                if (v < INT32_MIN || v > INT32_MAX) return false;
                record.*pointer = static_cast<int>(v);
            } else if constexpr (std::is_same_v<T, float>) {
                if (!value.is_number()) return false;
                record.*pointer = value.get<float>();
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!value.is_string()) return false;
                record.*pointer = value.get<std::string>();
            } else {
                if (!value.is_array()) return false;
                std::vector<int> list;
                for (const auto& e : value) {
                    if (!e.is_number_integer()) return false;
                    list.push_back(e.get<int>());
                }
                record.*pointer = std::move(list);
            }
            return true;
        },
        member);
}

}  // namespace

ENGINE_REGISTER_RECORD(RemoteConfiguration)

void RemoteConfiguration::Describe(Engine::TypeBuilder<RemoteConfiguration>& t) {
    t.Field("ShowInternetPopup", &RemoteConfiguration::ShowInternetPopup)
        .Field("UseAdmobSDK", &RemoteConfiguration::UseAdmobSDK)
        .Field("UseAdmobAppopen", &RemoteConfiguration::UseAdmobAppopen)
        .Field("UseAdmobCollapsible", &RemoteConfiguration::UseAdmobCollapsible)
        .Field("DisableMaxOn2GBDevices", &RemoteConfiguration::DisableMaxOn2GBDevices)
        .Field("NextInterstitialDelay", &RemoteConfiguration::NextInterstitialDelay, "seconds")
        .Field("BannerRefreshRate", &RemoteConfiguration::BannerRefreshRate)
        .Field("MRecRefreshRate", &RemoteConfiguration::MRecRefreshRate)
        .Field("AfterWhichLevel", &RemoteConfiguration::AfterWhichLevel)
        .Field("AfterLevelGamePlayAdShow", &RemoteConfiguration::AfterLevelGamePlayAdShow)
        .Field("IsToShowRateUSPanel", &RemoteConfiguration::IsToShowRateUSPanel)
        .Field("InGamePlayAd", &RemoteConfiguration::InGamePlayAd)
        .Field("MrecPos", &RemoteConfiguration::MrecPos)
        .Field("version", &RemoteConfiguration::version)
        .Field("level", &RemoteConfiguration::level);
}

std::string RemoteConfiguration::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const NamedMember& m : kRemoteMembers)
        std::visit([&](auto pointer) { j[m.name] = this->*pointer; }, m.member);
    return j.dump();
}

void RemoteConfiguration::FromJson(std::string_view text, std::vector<std::string>* skipped) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object()) throw std::invalid_argument("not a JSON object");
    for (const NamedMember& m : kRemoteMembers) {
        auto it = j.find(m.name);
        if (it == j.end()) continue;
        if (!ReadRemoteMember(*it, *this, m.member) && skipped) skipped->push_back(m.name);
    }
}

}  // namespace Monetization::Runtime::RemoteConfig
