/*
 * Forwards each call to one logger object shared by all callers.
 */
#include "monetization/Logger/Message.h"

#include <stdexcept>

#include "monetization/Logger/MonetizationLoggerAndroid.h"

namespace Monetization::Runtime::Logger {

ILoggerService& Message::Logger() {
    // Built at the first call; C++ runs this initialisation once even when several threads arrive
    // together.
    static MonetizationLoggerAndroid logger;
    return logger;
}

void Message::Log(Tag tag, std::string_view message) {
    Logger().Log(tag, message);
}
void Message::LogWarning(Tag tag, std::string_view message) {
    Logger().LogWarning(tag, message);
}
void Message::LogError(Tag tag, std::string_view message) {
    Logger().LogError(tag, message);
}
void Message::LogException(Tag tag, const std::exception& e) {
    Logger().LogException(tag, e);
}

void Message::LogException(Tag tag, std::exception_ptr e) {
    try {
        // The exception behind the pointer can be examined only by throwing it again. A null
        // pointer throws nothing, so nothing is logged.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& caught) {
        Logger().LogException(tag, caught);
    } catch (...) {
        // A thrown value not derived from std::exception has no message to read, so a fixed text
        // takes its place.
        Logger().LogException(tag, std::runtime_error("unknown exception"));
    }
}

}  // namespace Monetization::Runtime::Logger
