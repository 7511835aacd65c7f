#pragma once
// ILoggerService: where the layer's log lines go. Every line reads "[{tag}] {message}".

#include <exception>
#include <string>
#include <string_view>

#include "monetization/Logger/Tag.h"

namespace Monetization::Runtime::Logger {

class ILoggerService {
public:
    virtual ~ILoggerService() = default;
    virtual void Log(Tag tag, std::string_view message) = 0;
    virtual void LogWarning(Tag tag, std::string_view message) = 0;
    virtual void LogError(Tag tag, std::string_view message) = 0;
    virtual void LogException(Tag tag, const std::exception& e) = 0;

    // "[SDK] text".
    static std::string Format(Tag tag, std::string_view message);
    // "Exception > Message : {what}, StackTrace : {trace}"; C++ exceptions carry no trace.
    static std::string ExceptionText(const std::exception& e);
};

}  // namespace Monetization::Runtime::Logger
