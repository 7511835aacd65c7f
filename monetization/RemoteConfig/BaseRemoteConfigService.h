#pragma once
// BaseRemoteConfigService: in-app defaults, initialisation (defaults handed over, fetch, activation)
// and typed lookups. OnFetchComplete is raised after each successful fetch and activation; a raise
// runs over the handlers present when it began, each on its own, so a handler that throws or
// changes the list does not disturb the others.

#include <string>

#include "engine/core/Event.h"
#include "monetization/RemoteConfig/RemoteDefault.h"
#include "monetization/RemoteConfig/RemoteValue.h"

namespace Monetization::Runtime::RemoteConfig {

class BaseRemoteConfigService {
public:
    virtual ~BaseRemoteConfigService() = default;

    Engine::Event<> OnFetchComplete;

    virtual void Initialize() = 0;
    virtual void AddOrUpdateValue(const std::string& key, RemoteDefault value) = 0;
    // Never throws: the lookup ends in the type's default with source StaticValue.
    template <RemoteValueType T>
    RemoteValue<T> GetRemoteValue(const std::string& key);

protected:
    // The value as T (held in the variant's T alternative) and its source.
    virtual RemoteDefault Lookup(const std::string& key, const RemoteDefault& typeOf,
                                 FetchSource& source) = 0;
    void InvokeOnFetchComplete() {
        if (OnFetchComplete.HasHandlers()) OnFetchComplete.Raise();
    }
};

template <RemoteValueType T>
RemoteValue<T> BaseRemoteConfigService::GetRemoteValue(const std::string& key) {
    FetchSource source = FetchSource::StaticValue;
    RemoteDefault value = Lookup(key, RemoteDefault(std::in_place_type<T>), source);
    if (T* typed = std::get_if<T>(&value)) return RemoteValue<T>(std::move(*typed), source);
    return RemoteValue<T>(T{}, FetchSource::StaticValue);
}

}  // namespace Monetization::Runtime::RemoteConfig
