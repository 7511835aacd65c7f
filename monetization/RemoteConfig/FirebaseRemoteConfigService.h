#pragma once
// FirebaseRemoteConfigService: the remote configuration on Firebase Remote Config.
//
// Lookup order: the remote service (once the Firebase analytics network is initialised; it answers
// every key, unknown ones empty with source StaticValue), then the in-app defaults, then the type's
// default with source StaticValue. A remote value that does not convert is logged and answered from the
// defaults; a default of another type is converted when no information is lost (an int asked as a
// double, a float as a double, a double that holds a float exactly) and is otherwise a miss.

#include <map>
#include <memory>
#include <string>

#include "monetization/RemoteConfig/BaseRemoteConfigService.h"

namespace Monetization::Runtime::RemoteConfig {

class FirebaseRemoteConfigService final : public BaseRemoteConfigService,
                                          public std::enable_shared_from_this<FirebaseRemoteConfigService> {
public:
    void Initialize() override;
    void AddOrUpdateValue(const std::string& key, RemoteDefault value) override;
    size_t DefaultsCount() const { return defaults.size(); }
    // True when a lookup of the key can find a value: a default is registered, or the remote service
    // answers (Firebase ready).
    bool GetRemoteValueIsKnown(const std::string& key) const;

protected:
    RemoteDefault Lookup(const std::string& key, const RemoteDefault& typeOf, FetchSource& source) override;

private:
    void FetchDataAsync();
    void FetchComplete(bool isCompleted);
    bool GetValueFromRemote(const std::string& key, const RemoteDefault& typeOf, RemoteDefault& value,
                            FetchSource& source);
    bool GetValueFromDefaults(const std::string& key, const RemoteDefault& typeOf, RemoteDefault& value);

    std::map<std::string, RemoteDefault> defaults;
};

}  // namespace Monetization::Runtime::RemoteConfig
