/*
 * Keeps a map of typed in-app defaults and drives a chain of callbacks: defaults handed over,
 * fetch, activation, then the OnFetchComplete raise. Each callback holds a weak pointer, so the
 * chain simply ends once the service is gone. Lookups do not wait for the chain; they pass a
 * RemoteDefault whose held alternative names the wanted type, and the helpers convert between
 * those alternatives and the bridge's types. Defaults have to be registered before Initialize to
 * reach the remote service, since later additions change just the local map.
 */
#include "monetization/RemoteConfig/FirebaseRemoteConfigService.h"

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "monetization/Analytics/AnalyticsManager.h"
#include "monetization/Analytics/FirebaseAnalyticsNetwork.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Logger/Message.h"

namespace Monetization::Runtime::RemoteConfig {
namespace {

using Logger::Message;
using Logger::Tag;

std::string RemoteValueText(const RemoteDefault& value) {
    return std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
}

// Indexed by the variant's position, so the names must keep the order of RemoteDefault's
// alternatives: an int64_t sits at index 2 and prints as "long".
const char* RemoteTypeName(const RemoteDefault& value) {
    constexpr const char* names[] = {"bool", "int", "long", "float", "double", "string"};
    return names[value.index()];
}

// The cast relies on both enumerations using the same numbers; the result later indexes the name
// table in FetchSourceName.
FetchSource FromBridge(Bridge::ValueSource source) {
    return static_cast<FetchSource>(source);
}

// A number held as one type read as another, when nothing is lost; false otherwise.
template <typename To>
bool ConvertNumber(const RemoteDefault& from, To& out) {
    return std::visit(
        [&out](const auto& v) -> bool {
            using From = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<From, bool> || std::is_same_v<From, std::string>) {
                // Bool and string do not count as numbers here, so a default of true asked as an
                // int is a miss, not 1.
                return false;
            } else {
                const To converted = static_cast<To>(v);
                if constexpr (std::is_floating_point_v<From> && std::is_integral_v<To>) {
                    if (!std::isfinite(v) || v < static_cast<From>(std::numeric_limits<To>::min()) ||
                        v > static_cast<From>(std::numeric_limits<To>::max()))
                        return false;
                }
                // The round trip detects loss: 2.5 read as an int becomes 2, and 2.0 differs from
                // 2.5, so it is refused; the double 0.5 survives as a float, while 0.1 does not.
                if (static_cast<From>(converted) != v) return false;
                out = converted;
                return true;
            }
        },
        from);
}

// Gives the stored default in the alternative that typeOf holds; typeOf's value is not used. Equal
// types are copied as they are, and out is left untouched on failure.
bool ConvertDefault(const RemoteDefault& from, const RemoteDefault& typeOf, RemoteDefault& out) {
    if (from.index() == typeOf.index()) {
        out = from;
        return true;
    }
    return std::visit(
        [&](const auto& want) -> bool {
            using To = std::decay_t<decltype(want)>;
            if constexpr (std::is_same_v<To, bool> || std::is_same_v<To, std::string>) {
                return false;
            } else {
                To converted{};
                if (!ConvertNumber(from, converted)) return false;
                // converted has exactly the wanted type, so the variant switches to that
                // alternative, the one GetRemoteValue later asks for with get_if.
                out = converted;
                return true;
            }
        },
        typeOf);
}

Bridge::RemoteDefaultValue ToBridge(const RemoteDefault& value) {
    return std::visit(
        [](const auto& v) -> Bridge::RemoteDefaultValue {
            using V = std::decay_t<decltype(v)>;
            // Bool and string pass through; an int, int64_t or float is widened to double, so an
            // int default of 30 is handed over as 30.0. The local map keeps the original type.
            if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>)
                return v;
            else
                return static_cast<double>(v);
        },
        value);
}

}  // namespace

void FirebaseRemoteConfigService::Initialize() {
    Engine::Log::Info("Enabling firebase RemoteConfig");
    Bridge::RemoteDefaults handed;
    for (const auto& [key, value] : defaults)
        handed.emplace(key, ToBridge(value));
    // The service has to be owned by a shared_ptr, otherwise this weak pointer is empty and the
    // fetch never starts.
    std::weak_ptr<FirebaseRemoteConfigService> self = weak_from_this();
    // The fetch waits for this callback, so the defaults are in place before fetched values
    // arrive.
    Bridge::OutsideSdks::FirebaseRemoteConfig().SetDefaultsAsync(handed, [self] {
        if (auto service = self.lock()) service->FetchDataAsync();
    });
}

void FirebaseRemoteConfigService::FetchDataAsync() {
    Engine::Log::Info("RemoteConfig Fetching remote data...");
    std::weak_ptr<FirebaseRemoteConfigService> self = weak_from_this();
    Bridge::OutsideSdks::FirebaseRemoteConfig().FetchAsync(0, [self](bool isCompleted) {
        if (auto service = self.lock()) service->FetchComplete(isCompleted);
    });
}

// Passes two gates before activating: the fetch must have completed, and its recorded status must
// be Success. If either fails, the error is logged and OnFetchComplete is not raised.
void FirebaseRemoteConfigService::FetchComplete(bool isCompleted) {
    if (!isCompleted) {
        Engine::Log::Error("RemoteConfig Retrieval hasn't finished.");
        return;
    }
    Bridge::IFirebaseRemoteConfig& remote = Bridge::OutsideSdks::FirebaseRemoteConfig();
    const Bridge::FetchInfo info = remote.Info();
    if (info.lastFetchStatus != Bridge::LastFetchStatus::Success) {
        Engine::Log::Error("RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : {}",
                           Bridge::LastFetchStatusName(info.lastFetchStatus));
        return;
    }
    std::weak_ptr<FirebaseRemoteConfigService> self = weak_from_this();
    remote.ActivateAsync([self] {
        // The locked pointer keeps the service alive until the raise returns, even if a handler
        // calls RemoteConfigManager::Dispose and drops the manager's own reference.
        auto service = self.lock();
        if (!service) return;
        Engine::Log::Info("RemoteConfig data loaded and ready for use. Last fetch time {:.2f}.",
                          Bridge::OutsideSdks::FirebaseRemoteConfig().Info().fetchTime);
        // Raised after activation, so that handlers looking up values see the newly fetched ones.
        service->InvokeOnFetchComplete();
    });
}

void FirebaseRemoteConfigService::AddOrUpdateValue(const std::string& key, RemoteDefault value) {
    auto it = defaults.find(key);
    if (it != defaults.end()) {
        Message::LogWarning(Tag::Firebase, "RemoteKey Updated : " + key);
        // Replaces the type along with the value: a key first added as an int and then updated
        // with a string is a string from now on.
        it->second = std::move(value);
    } else {
        Message::Log(Tag::Firebase, "RemoteKey Added : " + key);
        defaults.emplace(key, std::move(value));
    }
    Engine::Log::Info("defaults length {}", defaults.size());
}

bool FirebaseRemoteConfigService::GetRemoteValueIsKnown(const std::string& key) const {
    return defaults.contains(key) ||
           Analytics::AnalyticsManager::IsNetworkInitialized<Analytics::FirebaseAnalyticsNetwork>();
}

RemoteDefault FirebaseRemoteConfigService::Lookup(const std::string& key, const RemoteDefault& typeOf,
                                                  FetchSource& source) {
    // typeOf is both the type request and the last fallback: GetRemoteValue builds it empty, so it
    // holds false, 0 or an empty string.
    RemoteDefault value = typeOf;
    source = FetchSource::StaticValue;
    if (GetValueFromRemote(key, typeOf, value, source)) return value;
    if (GetValueFromDefaults(key, typeOf, value)) {
        source = FetchSource::DefaultValue;
        return value;
    }
    // Reset both, because the remote attempt assigns them before its log line and an exception
    // there would leave them changed although the attempt reports failure.
    value = typeOf;
    source = FetchSource::StaticValue;
    Message::Log(Tag::Firebase, fmt::format("3rd RemoteValue of key '{}' is '{}' with source '{}'", key,
                                            RemoteValueText(value), FetchSourceName(source)));
    return value;
}

bool FirebaseRemoteConfigService::GetValueFromRemote(const std::string& key, const RemoteDefault& typeOf,
                                                     RemoteDefault& value, FetchSource& source) {
    // Until the network is initialised, the bridge is not asked for a value and the lookup moves
    // on to the defaults.
    if (!Analytics::AnalyticsManager::IsNetworkInitialized<Analytics::FirebaseAnalyticsNetwork>())
        return false;
    try {
        const Bridge::ConfigValue remote = Bridge::OutsideSdks::FirebaseRemoteConfig().GetValue(key);
        RemoteDefault read = std::visit(
            [&remote](const auto& want) -> RemoteDefault {
                using T = std::decay_t<decltype(want)>;
                if constexpr (std::is_same_v<T, bool>) {
                    return remote.BooleanValue();
                } else if constexpr (std::is_same_v<T, int>) {
                    const int64_t v = remote.LongValue();
                    // A remote 3000000000 exceeds the int maximum of 2147483647; throwing sends it
                    // to the handler below, so the lookup falls back to the defaults instead of
                    // returning a wrapped number.
                    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                        throw std::out_of_range("'" + remote.StringValue() + "' does not fit an int");
                    return static_cast<int>(v);
                } else if constexpr (std::is_same_v<T, int64_t>) {
                    return remote.LongValue();
                } else if constexpr (std::is_same_v<T, float>) {
                    // The cast selects the variant's float alternative; a plain double would make
                    // get_if<float> in GetRemoteValue fail and lose the value.
                    return static_cast<float>(remote.DoubleValue());
                } else if constexpr (std::is_same_v<T, double>) {
                    return remote.DoubleValue();
                } else {
                    return remote.StringValue();
                }
            },
            typeOf);
        value = std::move(read);
        source = FromBridge(remote.source);
        Message::Log(Tag::Firebase, fmt::format("1st RemoteValue of key '{}' is '{}' with source '{}'", key,
                                                RemoteValueText(value), FetchSourceName(source)));
        return true;
    } catch (const std::exception& e) {
        // A failed conversion is logged and reported as a miss, which keeps the exception from
        // reaching the code that asked for the value.
        Message::LogError(Tag::Firebase, "1st RemoteValue of key '" + key + "' failed!");
        Message::LogException(Tag::Firebase, e);
        return false;
    }
}

bool FirebaseRemoteConfigService::GetValueFromDefaults(const std::string& key, const RemoteDefault& typeOf,
                                                       RemoteDefault& value) {
    auto it = defaults.find(key);
    if (it == defaults.end()) return false;
    // A registered default of an unsuitable type is a miss: the string "30" asked as an int fails,
    // while the int 30 asked as a double gives 30.0.
    if (!ConvertDefault(it->second, typeOf, value)) {
        Message::LogWarning(Tag::Firebase,
                            fmt::format("2nd RemoteValue of key '{}' holds a {} that cannot be read "
                                        "as a {}",
                                        key, RemoteTypeName(it->second), RemoteTypeName(typeOf)));
        return false;
    }
    Message::Log(Tag::Firebase,
                 fmt::format("2nd RemoteValue of key '{}' is '{}' with source '{}'", key,
                             RemoteValueText(value), FetchSourceName(FetchSource::DefaultValue)));
    return true;
}

}  // namespace Monetization::Runtime::RemoteConfig
