#pragma once
// FirebaseTypes: the values that cross the Firebase interfaces: dependency status, event parameters,
// consent, remote values and fetch information.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Monetization::Runtime::Bridge {

enum class DependencyStatus : uint8_t {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

// One event parameter: an integer, a floating-point number or a text.
struct FirebaseParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

enum class ConsentType : uint8_t { AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus : uint8_t { Granted, Denied };

// Where a remote value came from; the same numbering as the layer's FetchSource.
enum class ValueSource : uint8_t { Static = 0, Remote = 1, Default = 2 };

// A remote value with its four forms. A form the text does not fit throws std::invalid_argument; an
// empty text reads as false, 0 and "".
struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;

    bool BooleanValue() const;
    int64_t LongValue() const;
    double DoubleValue() const;
    const std::string& StringValue() const { return text; }
};

enum class LastFetchStatus : uint8_t { Success, Failure, Pending };
const char* LastFetchStatusName(LastFetchStatus status);

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    // Seconds on the virtual clock at the last fetch (0 before any).
    double fetchTime = 0;
};

// An in-app default handed to Remote Config.
using RemoteDefaultValue = std::variant<bool, double, std::string>;
using RemoteDefaults = std::map<std::string, RemoteDefaultValue>;

}  // namespace Monetization::Runtime::Bridge
