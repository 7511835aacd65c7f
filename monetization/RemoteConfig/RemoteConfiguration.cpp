/*
 * Converts the settings record to and from JSON through one table that pairs each JSON name with a
 * member pointer and, for numbers, a range. Writing visits the table in order; reading looks up
 * each name, checks type and range, and assigns the member only if both fit. A bad member
 * therefore costs just its own value, while text that is not a JSON object is refused as a whole
 * by an exception.
 */
#include "monetization/RemoteConfig/RemoteConfiguration.h"

#include <cstdint>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"
#include "engine/data/JsonText.h"

namespace Monetization::Runtime::RemoteConfig {
namespace {

using Member =
    std::variant<bool RemoteConfiguration::*, int RemoteConfiguration::*, float RemoteConfiguration::*,
                 std::string RemoteConfiguration::*, std::vector<int> RemoteConfiguration::*>;

// One row of the table. The range matters for int, float and list members; a numeric row left at
// the default 0 to 0 would accept nothing but 0.
struct NamedMember {
    const char* name;
    Member member;
    // The values a number (or each entry of a list) may take; others keep the record's value.
    double low = 0, high = 0;
};

// The JSON members in declaration order, with the range of each number.
const NamedMember kRemoteMembers[] = {
    {"ShowInternetPopup", &RemoteConfiguration::ShowInternetPopup},
    {"UseAdmobSDK", &RemoteConfiguration::UseAdmobSDK},
    {"UseAdmobAppopen", &RemoteConfiguration::UseAdmobAppopen},
    {"UseAdmobCollapsible", &RemoteConfiguration::UseAdmobCollapsible},
    {"DisableMaxOn2GBDevices", &RemoteConfiguration::DisableMaxOn2GBDevices},
    {"NextInterstitialDelay", &RemoteConfiguration::NextInterstitialDelay, 0, 3600},  // seconds
    {"BannerRefreshRate", &RemoteConfiguration::BannerRefreshRate, 0, 3600},          // seconds
    {"MRecRefreshRate", &RemoteConfiguration::MRecRefreshRate, 0, 3600},              // seconds
    {"AfterWhichLevel", &RemoteConfiguration::AfterWhichLevel, 0, 1000},
    {"AfterLevelGamePlayAdShow", &RemoteConfiguration::AfterLevelGamePlayAdShow, 0, 1000},
    {"IsToShowRateUSPanel", &RemoteConfiguration::IsToShowRateUSPanel},
    {"InGamePlayAd", &RemoteConfiguration::InGamePlayAd},
    {"MrecPos", &RemoteConfiguration::MrecPos, -10000, 10000},  // points
    {"version", &RemoteConfiguration::version},
    {"level", &RemoteConfiguration::level, 1, 25},  // template numbers
};

// A whole number in the member's range, read without wrapping.
bool RemoteWholeNumber(const nlohmann::json& value, const NamedMember& m, int& out) {
    // Numbers written with a fraction are refused, even 59.0, because the parser stores them as
    // floating point.
    if (!value.is_number_integer()) return false;
    // Beyond int64 (2^64 - 1 read as -1 would wrap into the range) it is out of range either way.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
    const int64_t v = value.get<int64_t>();
    // The ranges in the table lie well inside int, so the cast after this check cannot lose
    // anything.
    if (v < m.low || v > m.high) return false;
    out = static_cast<int>(v);
    return true;
}

// What a member must be, for the message when it is not.
std::string RemoteMemberRule(const NamedMember& m) {
    auto range = [&] { return fmt::format("from {} to {}", m.low, m.high); };
    return std::visit(
        [&](auto pointer) -> std::string {
            using T = std::remove_reference_t<decltype(std::declval<RemoteConfiguration&>().*pointer)>;
            // Each test returns for its own type, which leaves the final return for the list of
            // ints.
            if constexpr (std::is_same_v<T, bool>) return "true or false";
            if constexpr (std::is_same_v<T, int>) return "a whole number " + range();
            if constexpr (std::is_same_v<T, float>) return "a number " + range();
            if constexpr (std::is_same_v<T, std::string>) return "a string";
            return "a list of whole numbers " + range();
        },
        m.member);
}

// Reads one member; false when the JSON value is not of the member's type or outside its range.
bool ReadRemoteMember(const nlohmann::json& value, RemoteConfiguration& record, const NamedMember& m) {
    const Member& member = m.member;
    // The member pointer's type selects the branch, and each branch checks before it writes, so a
    // false result means the record is unchanged.
    return std::visit(
        [&](auto pointer) -> bool {
            using T = std::remove_reference_t<decltype(record.*pointer)>;
            if constexpr (std::is_same_v<T, bool>) {
                if (!value.is_boolean()) return false;
                record.*pointer = value.get<bool>();
            } else if constexpr (std::is_same_v<T, int>) {
                int v = 0;
                if (!RemoteWholeNumber(value, m, v)) return false;
                record.*pointer = v;
            } else if constexpr (std::is_same_v<T, float>) {
                if (!value.is_number()) return false;
                const double v = value.get<double>();
                // Compared as a double before narrowing, so 10000.5 is refused for MrecPos.
                // Written as a negation, the test would also refuse a NaN.
                if (!(v >= m.low && v <= m.high)) return false;
                record.*pointer = static_cast<float>(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!value.is_string()) return false;
                record.*pointer = value.get<std::string>();
            } else {
                if (!value.is_array()) return false;
                // Collected aside so that one bad entry rejects the whole list: [3, 26] leaves the
                // old levels in place because 26 is above 25. An empty array passes and empties
                // the list.
                std::vector<int> list;
                for (const auto& e : value) {
                    int v = 0;
                    if (!RemoteWholeNumber(e, m, v)) return false;
                    list.push_back(v);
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
    // Repeats the names and order of kRemoteMembers. A new setting needs a row in that table too,
    // or ToJson and FromJson would pass over it.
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
    // ordered_json keeps the insertion order, which gives declaration order; the plain json type
    // would sort the names.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const NamedMember& m : kRemoteMembers)
        std::visit([&](auto pointer) { j[m.name] = this->*pointer; }, m.member);
    return j.dump();
}

// Both throws come before the first write, so refused text leaves the record untouched. Names in
// the text that the table lacks are ignored.
void RemoteConfiguration::FromJson(std::string_view text, std::vector<std::string>* skipped) {
    nlohmann::json j;
    try {
        j = Engine::JsonText::Parse(text, "AdsSettings");
    } catch (const Engine::DataError& e) {
        // Translated so that callers see one exception type for malformed text and for text that
        // is not an object.
        throw std::invalid_argument(e.what());
    }
    if (!j.is_object()) throw std::invalid_argument("not a JSON object");
    for (const NamedMember& m : kRemoteMembers) {
        auto it = j.find(m.name);
        if (it == j.end()) continue;
        // The read stands first in the condition so that it runs even when skipped is null; only
        // the message is then dropped. With NextInterstitialDelay at 4000, the value stays as it
        // was and the 0 to 3600 rule is reported.
        if (!ReadRemoteMember(*it, *this, m) && skipped)
            skipped->push_back(std::string("'") + m.name + "' must be " + RemoteMemberRule(m));
    }
}

}  // namespace Monetization::Runtime::RemoteConfig
