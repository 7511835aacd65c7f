#pragma once
// IOutsideWorld: the outside services as a whole. A process start tells them the process began, so
// that they answer for this run (on a device there is nothing to do; stand-ins reread their profile).

namespace Monetization::Runtime::Bridge {

class IOutsideWorld {
public:
    virtual ~IOutsideWorld() = default;
    virtual void ProcessStarted() = 0;
};

}  // namespace Monetization::Runtime::Bridge
