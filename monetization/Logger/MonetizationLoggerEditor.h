#pragma once
// MonetizationLoggerEditor: writes every line to the engine's log as information, warning or error.

#include "monetization/Logger/ILoggerService.h"

namespace Monetization::Runtime::Logger {

class MonetizationLoggerEditor final : public ILoggerService {
public:
    void Log(Tag tag, std::string_view message) override;
    void LogWarning(Tag tag, std::string_view message) override;
    void LogError(Tag tag, std::string_view message) override;
    void LogException(Tag tag, const std::exception& e) override;
};

}  // namespace Monetization::Runtime::Logger
