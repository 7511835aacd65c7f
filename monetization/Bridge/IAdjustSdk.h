/*
 * Declares the abstract interface through which the layer reaches Adjust, with the plain values
 * its calls take. A caller fills an AdjustConfig and hands it to Start; the handler inside it is
 * the one path by which data comes back. The Track calls return nothing, so a caller gets no
 * result from them.
 */
#pragma once
// IAdjustSdk: Adjust. The attribution handler may be called on any thread.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/reflection/EnumInfo.h"

namespace Monetization::Runtime::Bridge {

enum class AdjustEnvironment : uint8_t { Sandbox, Production };
// This list repeats the enumerators by hand, so a change to the enum has to be made here as well.
ENGINE_ENUM(AdjustEnvironment, Sandbox, Production)
enum class AdjustLogLevel : uint8_t { Verbose, Debug, Info, Warn, Error, Assert, Suppress };
ENGINE_ENUM(AdjustLogLevel, Verbose, Debug, Info, Warn, Error, Assert, Suppress)

struct AdjustAttribution {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
};

struct AdjustConfig {
    std::string appToken;
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    // Empty unless the caller sets it, and invoking an empty std::function throws
    // std::bad_function_call, so an implementation must test it first.
    std::function<void(const AdjustAttribution&)> attributionChanged;
};

struct AdjustAdRevenue {
    // "applovin_max_sdk", "admob_sdk", or none.
    std::optional<std::string> source;
    double revenue = 0;
    std::string currency;
    std::string placement;
    std::string network;
    std::string unit;
};

struct AdjustThirdPartySharing {
    // Left unset by the layer.
    std::optional<bool> enabled;
    // (partner, key, value), e.g. ("google_dma", "eea", "1").
    std::vector<std::tuple<std::string, std::string, std::string>> granularOptions;
};

struct AdjustEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

class IAdjustSdk {
public:
    virtual ~IAdjustSdk() = default;
    // The config comes by value, so the handler can outlive the call; whatever it captures must
    // live as long.
    virtual void Start(AdjustConfig config) = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
    virtual void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) = 0;
    virtual void TrackEvent(const AdjustEvent& event) = 0;
};

}  // namespace Monetization::Runtime::Bridge
