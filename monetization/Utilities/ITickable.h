#pragma once
// ITickable: something the layer's persistent component ticks once per frame on the main thread.

namespace Monetization::Runtime::Utilities {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace Monetization::Runtime::Utilities
