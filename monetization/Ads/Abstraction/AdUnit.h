#pragma once
// AdUnit: one advertisement format of one network. It gets its identifier when the network is ready;
// without one it answers not ready to every request and calls nothing of its SDK.
//
// The SDKs call back on their own threads. OnMainThread wraps a unit's handler so that the call is
// queued through the thread dispatcher and runs on the main thread, and only while the unit still
// exists (a later process may have replaced it).

#include <memory>
#include <string>
#include <type_traits>

#include "monetization/Ads/Core/AdFormat.h"
#include "monetization/Utilities/ThreadDispatcher.h"

namespace Monetization::Runtime::Ads {

class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    virtual ~AdUnit() = default;

    std::string adUnitId;

    virtual void Initialize(const std::string& id) = 0;
    virtual AdFormat AdType() const = 0;
    bool IsAdUnitEmpty() const { return adUnitId.empty(); }

protected:
    // A handler for the SDK that runs `handler` on the main thread with copies of the arguments.
    template <typename T, typename... Args>
    auto OnMainThread(void (T::*handler)(Args...)) {
        std::weak_ptr<T> self = std::static_pointer_cast<T>(shared_from_this());
        return [self, handler](const std::decay_t<Args>&... args) {
            Utilities::ThreadDispatcher::Enqueue(
                [self, handler, ... copies = std::decay_t<Args>(args)]() mutable {
                    if (std::shared_ptr<T> unit = self.lock()) ((*unit).*handler)(std::move(copies)...);
                });
        };
    }
    // The unit as a weak handle, for work the main thread runs later.
    template <typename T>
    std::weak_ptr<T> WeakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
};

}  // namespace Monetization::Runtime::Ads
