/*
 * Sends each line to standard error, the open file and the sinks, in that order. All settings live
 * in one LogState, and every method locks its mutex, so lines from different threads do not mix.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    std::FILE* file = nullptr;
};

// Created on first use, so logging works even during static initialization.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    // Held while the sinks run and not recursive, so a sink must not call Log itself.
    std::lock_guard lock(s.mutex);
    if (s.stderrEnabled) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
        // Flushed per line, so lines already written survive a crash of the program.
        std::fflush(s.file);
    }
    for (auto& [id, sink] : s.sinks)
        sink(level, line);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace_back(s.nextId, std::move(sink));
    // Returns the id just stored; ids start at 1 and are not reused.
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so a failed open leaves file logging off.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

}  // namespace Engine
