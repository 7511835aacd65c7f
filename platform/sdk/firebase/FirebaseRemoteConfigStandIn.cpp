/*
 * Plays Remote Config with three maps that a value moves through: defaults are set directly, a
 * successful fetch fills the fetched map, and an activation copies that into the active map. Reads
 * look in the active map first and then in the defaults, so fetched values stay invisible until
 * they are activated. Each asynchronous call posts its change to the scheduler, and the state
 * changes only when the delivery runs, not when the call returns.
 */
#include "platform/sdk/firebase/FirebaseRemoteConfigStandIn.h"

#include <fmt/format.h>

namespace Platform::Sdk {

using namespace Monetization::Runtime::Bridge;

void FirebaseRemoteConfigStandIn::SetDefaultsAsync(const RemoteDefaults& defaults,
                                                   std::function<void()> onMainThread) {
    // Values are held as text whatever their type: true becomes "true" and 0.25 becomes "0.25".
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : defaults)
        texts[key] = std::visit(
            [](const auto& v) -> std::string {
                using V = std::decay_t<decltype(v)>;
                // The branches must be chosen at compile time, because a bool or a double does not
                // convert to the std::string returned by the last one.
                if constexpr (std::is_same_v<V, bool>)
                    return v ? "true" : "false";
                else if constexpr (std::is_same_v<V, double>)
                    return fmt::format("{}", v);
                else
                    return v;
            },
            value);
    calls.Add(fmt::format("setDefaultsAsync {} keys", texts.size()));
    context_.scheduler.Post(context_.settings.setDefaultsLatency, DeliveryThread::Main,
                            [this, texts = std::move(texts), cb = std::move(onMainThread)]() mutable {
                                {
                                    std::lock_guard lock(mutex_);
                                    // Replaces the whole map, so keys from an earlier set of
                                    // defaults do not linger.
                                    defaults_ = std::move(texts);
                                }
                                // Runs after the lock is released: GetValue and Info take the same
                                // non-recursive mutex, and a callback that reads a value would
                                // otherwise deadlock.
                                if (cb) cb();
                            });
}

void FirebaseRemoteConfigStandIn::FetchAsync(double cacheExpirationSeconds,
                                             std::function<void(bool)> onMainThread) {
    calls.Add(fmt::format("fetchAsync cacheExpiration {}", cacheExpirationSeconds));
    // Outcome and values are those of the moment of the call. The cache expiration is only logged;
    // every call posts a fetch.
    const std::string outcome = context_.settings.fetchStatus;
    const auto served = context_.settings.remoteValues;
    context_.scheduler.Post(context_.settings.fetchLatency, DeliveryThread::Main,
                            [this, outcome, served, cb = std::move(onMainThread)] {
                                // Completed does not mean successful: "Failure" also reports true,
                                // and the caller must look at lastFetchStatus in Info to tell the
                                // two apart. "Incomplete" reports false and leaves the status
                                // Pending.
                                const bool completed = outcome != "Incomplete";
                                {
                                    std::lock_guard lock(mutex_);
                                    info_.fetchTime = context_.Now();
                                    if (outcome == "Success") {
                                        info_.lastFetchStatus = LastFetchStatus::Success;
                                        fetched_ = served;
                                    } else {
                                        info_.lastFetchStatus = outcome == "Failure"
                                                                    ? LastFetchStatus::Failure
                                                                    : LastFetchStatus::Pending;
                                    }
                                }
                                calls.Add("fetch " + outcome);
                                if (cb) cb(completed);
                            });
}

FetchInfo FirebaseRemoteConfigStandIn::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

void FirebaseRemoteConfigStandIn::ActivateAsync(std::function<void()> onMainThread) {
    calls.Add("activateAsync");
    context_.scheduler.Post(context_.settings.activateLatency, DeliveryThread::Main,
                            [this, cb = std::move(onMainThread)] {
                                {
                                    std::lock_guard lock(mutex_);
                                    // A copy, so activating again without a new fetch changes
                                    // nothing. Activating before a successful fetch leaves the
                                    // active map empty and still calls back.
                                    active_ = fetched_;
                                }
                                if (cb) cb();
                            });
}

ConfigValue FirebaseRemoteConfigStandIn::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // With default "1" and fetched "2", a key reads "1" as Default until the activation, then "2"
    // as Remote.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {"", ValueSource::Static};
}

void FirebaseRemoteConfigStandIn::Reset() {
    calls.Clear();
    std::lock_guard lock(mutex_);
    defaults_.clear();
    fetched_.clear();
    active_.clear();
    info_ = {};
}

}  // namespace Platform::Sdk
