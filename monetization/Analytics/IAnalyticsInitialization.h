#pragma once
// IAnalyticsInitialization: an analytics service that starts when the start-up has a connection.

namespace Monetization::Runtime::Analytics {

class IAnalyticsInitialization {
public:
    virtual ~IAnalyticsInitialization() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace Monetization::Runtime::Analytics
