/*
 * Registers a log sink that pushes a line's text and its error flag into two parallel vectors,
 * which the queries then scan by index.
 */
#include "tests/support/LogCapture.h"

namespace Testing {

LogCapture::LogCapture() {
    Engine::Log::SetStderrEnabled(false);
    sink_ = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
        lines_.emplace_back(line);
        errors_.push_back(level == Engine::LogLevel::Error);
    });
}

LogCapture::~LogCapture() {
    // The sink captured this, so it has to go before the vectors are destroyed.
    Engine::Log::RemoveSink(sink_);
    Engine::Log::SetStderrEnabled(true);
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (errors_[i]) out.push_back(lines_[i]);
    return out;
}

bool LogCapture::Contains(const std::string& text) const {
    for (const std::string& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace Testing
