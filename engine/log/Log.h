#pragma once
// Log: the one log of the program. Lines go to every registered sink (standard error, a file, a test
// capture); any thread may log. Formatting uses fmt.

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Sinks are identified by the id AddSink returns.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Standard error is a sink by default; tests and benchmarks switch it off.
    static void SetStderrEnabled(bool enabled);
    // Every later line is also appended to this file (empty path: stop).
    static bool SetFile(const std::string& path);
};

}  // namespace Engine
