#pragma once
// IAnrSupervisor: the app's native watchdog class "ANRSupervisor" (application not responding). Each
// method may throw when the class is missing from the build.

namespace Monetization::Runtime::Bridge {

class IAnrSupervisor {
public:
    virtual ~IAnrSupervisor() = default;
    virtual void create() = 0;
    virtual void start() = 0;
    // Blocks the main thread so that the watchdog fires; for test builds only.
    virtual void generateANROnMainThreadTEST() = 0;
};

}  // namespace Monetization::Runtime::Bridge
