#pragma once
// IUserMessagingPlatformPreferences: the device's default application preferences as the layer reads
// them, where the consent platform keeps the keys of the IAB Transparency and Consent Framework
// ("IABTCF_PurposeConsents", "IABTCF_gdprApplies"). They belong to the device, not to the game's
// stored settings. Main thread.

#include <string>
#include <string_view>

namespace Monetization::Runtime::Bridge {

class IUserMessagingPlatformPreferences {
public:
    virtual ~IUserMessagingPlatformPreferences() = default;
    // The default when the key is missing or holds another type.
    virtual std::string GetString(std::string_view key, const std::string& def) const = 0;
    virtual int GetInt(std::string_view key, int def) const = 0;
};

}  // namespace Monetization::Runtime::Bridge
