#pragma once
// IAndroidLogger: the app's Android logger class "com.corvane.utils.Logger" as the layer reaches it:
// three static methods taking one line each. Any thread may call them.

#include <string>

namespace Monetization::Runtime::Bridge {

class IAndroidLogger {
public:
    virtual ~IAndroidLogger() = default;
    virtual void logMessage(const std::string& line) = 0;
    virtual void logWarning(const std::string& line) = 0;
    virtual void logError(const std::string& line) = 0;
};

}  // namespace Monetization::Runtime::Bridge
