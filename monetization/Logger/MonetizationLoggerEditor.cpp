/*
 * Turns tagged messages into engine log entries, one per call, and passes the outcome to the
 * engine as the level Info, Warning or Error.
 */
#include "monetization/Logger/MonetizationLoggerEditor.h"

#include "engine/log/Log.h"

namespace Monetization::Runtime::Logger {

void MonetizationLoggerEditor::Log(Tag tag, std::string_view message) {
    Engine::Log::Write(Engine::LogLevel::Info, Format(tag, message));
}
void MonetizationLoggerEditor::LogWarning(Tag tag, std::string_view message) {
    Engine::Log::Write(Engine::LogLevel::Warning, Format(tag, message));
}
void MonetizationLoggerEditor::LogError(Tag tag, std::string_view message) {
    Engine::Log::Write(Engine::LogLevel::Error, Format(tag, message));
}
// Goes through LogError, so an exception's text gets the same tag formatting and Error level.
void MonetizationLoggerEditor::LogException(Tag tag, const std::exception& e) {
    LogError(tag, ExceptionText(e));
}

}  // namespace Monetization::Runtime::Logger
