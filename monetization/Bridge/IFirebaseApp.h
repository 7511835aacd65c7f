#pragma once
// IFirebaseApp: Firebase's dependency check. The continuation runs later on the main thread, never
// inside the call.

#include <functional>

#include "monetization/Bridge/FirebaseTypes.h"

namespace Monetization::Runtime::Bridge {

class IFirebaseApp {
public:
    virtual ~IFirebaseApp() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onMainThread) = 0;
};

}  // namespace Monetization::Runtime::Bridge
