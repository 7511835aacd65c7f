#pragma once
// MonetizationLoggerAndroid: hands every line to the app's Android logger class
// "com.corvane.utils.Logger" (logMessage, logWarning, logError). Any thread.

#include "monetization/Bridge/IAndroidLogger.h"
#include "monetization/Logger/ILoggerService.h"

namespace Monetization::Runtime::Logger {

class MonetizationLoggerAndroid final : public ILoggerService {
public:
    MonetizationLoggerAndroid();
    void Log(Tag tag, std::string_view message) override;
    void LogWarning(Tag tag, std::string_view message) override;
    void LogError(Tag tag, std::string_view message) override;
    void LogException(Tag tag, const std::exception& e) override;

private:
    Bridge::IAndroidLogger& Sink() const;
};

}  // namespace Monetization::Runtime::Logger
