/*
 * Builds the text of log lines and exceptions for the logger implementations.
 */
#include "monetization/Logger/ILoggerService.h"

namespace Monetization::Runtime::Logger {

std::string ILoggerService::Format(Tag tag, std::string_view message) {
    std::string line;
    // The brackets and the space take 3 of the 16 extra characters, leaving 13 for the tag name
    // before the string must grow.
    line.reserve(message.size() + 16);
    line += '[';
    line += TagName(tag);
    line += "] ";
    line += message;
    return line;
}

std::string ILoggerService::ExceptionText(const std::exception& e) {
    return std::string("Exception > Message : ") + e.what() + ", StackTrace : ";
}

}  // namespace Monetization::Runtime::Logger
