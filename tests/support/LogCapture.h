#pragma once
// LogCapture: collects the log lines written while it lives (and keeps them off standard error).

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace Testing {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    std::vector<std::string> Errors() const;
    // True when some line contains the text.
    bool Contains(const std::string& text) const;
    void Clear() {
        lines_.clear();
        errors_.clear();
    }

private:
    std::vector<std::string> lines_;
    std::vector<bool> errors_;
    int sink_;
};

}  // namespace Testing
