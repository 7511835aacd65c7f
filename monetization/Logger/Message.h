#pragma once
// Message: the one front end of the layer's log. It filters nothing: every call reaches the logger, the
// Android logger class. Any thread may call it.

#include <exception>
#include <string_view>

#include "monetization/Logger/ILoggerService.h"

namespace Monetization::Runtime::Logger {

class Message {
public:
    static void Log(Tag tag, std::string_view message);
    static void LogWarning(Tag tag, std::string_view message);
    static void LogError(Tag tag, std::string_view message);
    static void LogException(Tag tag, const std::exception& e);
    // The exception in flight, as caught by `catch (...)`.
    static void LogException(Tag tag, std::exception_ptr e);

private:
    static ILoggerService& Logger();
};

}  // namespace Monetization::Runtime::Logger
