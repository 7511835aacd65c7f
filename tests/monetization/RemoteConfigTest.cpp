// Remote values: their sources and conversions before and after Firebase is ready, the settings record
// a fetched "AdsSettings" produces, and fetched texts that cannot be read.

#include <gtest/gtest.h>

#include "monetization/RemoteConfig/RemoteConfigManager.h"
#include "tests/monetization/LayerGame.h"
#include "tests/support/LogCapture.h"

namespace Testing {
namespace {

using Monetization::Runtime::RemoteConfig::FetchSource;
using Monetization::Runtime::RemoteConfig::RemoteConfigManager;

// The tests put remote values into the simulation profile, start a game and wait for this log line
// as the sign that the fetch is done. Only then do they read values or the settings record through
// RemoteConfigManager. The wait needs a LogCapture of its own for each game, since a line left
// from an earlier one would end it too soon. LayerGame calls Dispose on the manager before each
// start.
constexpr const char* kFetched = "RemoteConfig data loaded and ready for use.";

// The argument is pasted unescaped into the profile, so it must be a complete JSON object:
// {"Count": 12} becomes the value of "remoteValues".
LayerSetup Served(std::string remoteValues) {
    return {.files = {{"Simulation/Default.json",
                       R"({"sdk": {"firebase": {"remoteValues": )" + remoteValues + "}}}"}},
            .ints = {{"ZelPrefs_PrivacyPolicy", 1}}};
}

TEST(RemoteValues, BeforeFirebaseIsReadyTheDefaultsAnswer) {
    LogCapture log;
    LayerGame g({.ints = {{"ZelPrefs_PrivacyPolicy", 1}}, .online = false});
    const auto enabled = RemoteConfigManager::GetRemoteValue<bool>("Taichi_Enabled");
    EXPECT_FALSE(enabled.Value);
    EXPECT_EQ(enabled.Source, FetchSource::DefaultValue);
    EXPECT_TRUE(log.Contains(
        "[Firebase] 2nd RemoteValue of key 'Taichi_Enabled' is 'false' with source 'DefaultValue'"));
    // The value 0 alone could be a real setting; the source StaticValue is what marks the miss.
    const auto unknown = RemoteConfigManager::GetRemoteValue<int>("NoSuchKey");
    EXPECT_EQ(unknown.Value, 0);
    EXPECT_EQ(unknown.Source, FetchSource::StaticValue);
    EXPECT_TRUE(
        log.Contains("[Firebase] 3rd RemoteValue of key 'NoSuchKey' is '0' with source 'StaticValue'"));
    // A default is read as another type only when nothing is lost.
    EXPECT_DOUBLE_EQ(RemoteConfigManager::GetRemoteValue<double>("Taichi_MaxValue").Value, double(0.15f));
    const auto asInt = RemoteConfigManager::GetRemoteValue<int>("Taichi_MaxValue");
    EXPECT_EQ(asInt.Source, FetchSource::StaticValue) << "0.15 is not an int: a miss, not a throw";
    // The key already has a default, so this replaces the entry and the length stays 3.
    RemoteConfigManager::AddOrUpdateValue("Taichi_Enabled", true);
    EXPECT_TRUE(log.Contains("[Firebase] RemoteKey Updated : Taichi_Enabled"));
    EXPECT_TRUE(log.Contains("defaults length 3")) << "still three distinct keys";
}

TEST(RemoteValues, AfterTheFetchRemoteValuesConvertOrFallBackToTheDefaults) {
    struct Case {
        const char* key;
        // Selects the template argument in the chain below, which cannot come from a runtime
        // value. Results are compared as text so that one table can hold several types.
        const char* kind;
        std::string wantText;
        FetchSource wantSource;
    };
    LogCapture log;
    LayerGame g(Served(R"({"Taichi_Enabled": true, "Taichi_MaxValue": "lots", "Count": 12})"));
    ASSERT_GE(g.RunUntil([&] { return log.Contains(kFetched); }, 3), 0);
    const Case cases[] = {
        {"Taichi_Enabled", "bool", "1", FetchSource::RemoteValue},
        {"Taichi_MaxValue", "float", "0.15", FetchSource::DefaultValue},  // "lots" does not convert
        {"Count", "int", "12", FetchSource::RemoteValue},
        {"Count", "double", "12", FetchSource::RemoteValue},
        {"Nowhere", "string", "", FetchSource::StaticValue},  // the service's empty value
    };
    for (const Case& c : cases) {
        std::string text;
        FetchSource source;
        if (std::string(c.kind) == "bool") {
            auto v = RemoteConfigManager::GetRemoteValue<bool>(c.key);
            text = v.Value ? "1" : "0";
            source = v.Source;
        } else if (std::string(c.kind) == "float") {
            auto v = RemoteConfigManager::GetRemoteValue<float>(c.key);
            text = fmt::format("{}", v.Value);
            source = v.Source;
        } else if (std::string(c.kind) == "int") {
            auto v = RemoteConfigManager::GetRemoteValue<int>(c.key);
            text = std::to_string(v.Value);
            source = v.Source;
        } else if (std::string(c.kind) == "double") {
            auto v = RemoteConfigManager::GetRemoteValue<double>(c.key);
            // fmt prints the double 12 as "12", where std::to_string would give "12.000000".
            text = fmt::format("{}", v.Value);
            source = v.Source;
        } else {
            // A kind that matches no branch above also ends up here and is read as a string.
            auto v = RemoteConfigManager::GetRemoteValue<std::string>(c.key);
            text = v.Value;
            source = v.Source;
        }
        EXPECT_EQ(text, c.wantText) << c.key << " as " << c.kind;
        EXPECT_EQ(source, c.wantSource) << c.key << " as " << c.kind;
    }
    // The ordinals in these messages follow the lookup: 1st is the fetched value, which fails
    // here, 2nd the default, 3rd the static value.
    EXPECT_TRUE(log.Contains("[Firebase] 1st RemoteValue of key 'Taichi_MaxValue' failed!"));
}

TEST(RemoteSettings, AFetchedRecordOverwritesOnlyItsMembersAndABrokenOneKeepsTheRecord) {
    struct Case {
        const char* name;
        // Pasted after the key, so a broken text is itself a quoted JSON string. The profile stays
        // readable and only the content of the value is bad.
        std::string served;  // the "AdsSettings" remote value, as JSON
        std::string wantVersion;
        int wantDelay;
        std::vector<int> wantLevel;
        // Whether the settings event is reported. It is expected even if single members are
        // refused, but not if the text as a whole is unreadable.
        bool wantEvent;
    };
    // A copy taken before the first case starts a game, so records fetched later cannot change the
    // expected levels.
    const std::vector<int> shipped = RemoteConfigManager::Configuration().level;
    // In "out of range", 3333333333 is above the int maximum of 2147483647 and would wrap to
    // -961633963. In "below the range", the single 0 in [1, 0, 3] rejects the whole list, not just
    // that entry. A version missing from the text stays at 1.0.9.
    const Case cases[] = {
        {"members", R"({"version": "2.0.0", "level": [3, 2, 1]})", "2.0.0", 59, {3, 2, 1}, true},
        {"not JSON", R"("{not json")", "1.0.9", 59, shipped, false},
        {"not an object", R"("[1, 2]")", "1.0.9", 59, shipped, false},
        {"one wrong type", R"({"NextInterstitialDelay": "soon", "version": "2.1"})", "2.1", 59, shipped,
         true},
        // Numbers outside their ranges keep the record's values, never wrapped into it.
        {"out of range",
         R"({"NextInterstitialDelay": 18446744073709551615, "level": [3333333333], "version": "2.2"})", "2.2",
         59, shipped, true},
        {"below the range", R"({"NextInterstitialDelay": -1, "level": [1, 0, 3], "version": "2.3"})", "2.3",
         59, shipped, true},
        {"in range", R"({"NextInterstitialDelay": 3600, "level": [25, 1]})", "1.0.9", 3600, {25, 1}, true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        LayerGame g(Served(R"({"AdsSettings": )" + c.served + "}"));
        ASSERT_GE(g.RunUntil([&] { return log.Contains(kFetched); }, 3), 0) << c.name;
        g.game->Frames(1);
        const auto& record = RemoteConfigManager::Configuration();
        EXPECT_EQ(record.version, c.wantVersion) << c.name;
        EXPECT_EQ(record.NextInterstitialDelay, c.wantDelay) << c.name;
        EXPECT_EQ(record.level, c.wantLevel) << c.name;
        EXPECT_TRUE(record.ShowInternetPopup) << c.name << ": members the text lacks keep their values";
        // The match stops after the member's name, so the content of the event is not compared.
        EXPECT_EQ(g.Sdks().appMetrica.calls.Contains("reportEvent Monetization {\"RemoteSettings\":"),
                  c.wantEvent)
            << c.name;
        // An error is demanded only for texts unreadable as a whole; the cases with a refused
        // member make no claim about the log.
        if (!c.wantEvent) {
            EXPECT_FALSE(log.Errors().empty()) << c.name << ": the unreadable text is logged";
        }
    }
}

}  // namespace
}  // namespace Testing
