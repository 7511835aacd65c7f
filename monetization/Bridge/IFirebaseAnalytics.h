#pragma once
// IFirebaseAnalytics: Firebase Analytics, main thread only, no callbacks.

#include <map>
#include <string>
#include <vector>

#include "monetization/Bridge/FirebaseTypes.h"

namespace Monetization::Runtime::Bridge {

class IFirebaseAnalytics {
public:
    virtual ~IFirebaseAnalytics() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
    // Analytics storage is left as it is.
    virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) = 0;
};

}  // namespace Monetization::Runtime::Bridge
