#pragma once
// IAnalyticsEventsService: an analytics service that takes events, with or without parameters.

#include <string>

#include "monetization/Analytics/AnalyticsParameters.h"

namespace Monetization::Runtime::Analytics {

class IAnalyticsEventsService {
public:
    virtual ~IAnalyticsEventsService() = default;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Monetization::Runtime::Analytics
