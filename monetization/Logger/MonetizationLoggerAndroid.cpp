#include "monetization/Logger/MonetizationLoggerAndroid.h"

#include "monetization/Bridge/OutsideSdks.h"

namespace Monetization::Runtime::Logger {

MonetizationLoggerAndroid::MonetizationLoggerAndroid() = default;

// The class is looked up at each call: the platform may install its bridge after the first line.
Bridge::IAndroidLogger& MonetizationLoggerAndroid::Sink() const {
    return Bridge::OutsideSdks::Logger();
}

void MonetizationLoggerAndroid::Log(Tag tag, std::string_view message) {
    Sink().logMessage(Format(tag, message));
}
void MonetizationLoggerAndroid::LogWarning(Tag tag, std::string_view message) {
    Sink().logWarning(Format(tag, message));
}
void MonetizationLoggerAndroid::LogError(Tag tag, std::string_view message) {
    Sink().logError(Format(tag, message));
}
void MonetizationLoggerAndroid::LogException(Tag tag, const std::exception& e) {
    LogError(tag, ExceptionText(e));
}

}  // namespace Monetization::Runtime::Logger
