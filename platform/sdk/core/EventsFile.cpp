#include "platform/sdk/core/EventsFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Platform::Sdk {

std::filesystem::path EventsFile::Path() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    if (!runtime || runtime->Options().dataDirectory.empty()) return {};
    return runtime->Options().dataDirectory / FileName;
}

void EventsFile::Append(const nlohmann::ordered_json& record) {
    const std::filesystem::path file = Path();
    if (!file.empty()) AppendTo(file, record);
}

void EventsFile::AppendTo(const std::filesystem::path& file, const nlohmann::ordered_json& record) {
    std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += '\n';
    std::lock_guard lock(mutex_);
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
        static_cast<uint64_t>(status.st_size) + line.size() > rotateBytes_) {
        // Full: the current file becomes the older one and a new file starts.
        ::close(fd);
        std::filesystem::path older = file;
        older += ".1";
        std::error_code ec;
        std::filesystem::rename(file, older, ec);
        fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        status.st_size = 0;
    }
    const off_t before = S_ISREG(status.st_mode) ? status.st_size : 0;
    ssize_t written = -1;
    if (fd >= 0) {
        do {
            written = ::write(fd, line.data(), line.size());
        } while (written < 0 && errno == EINTR);
    }
    const int error = written < 0 ? errno : (fd < 0 ? errno : ENOSPC);
    const bool whole = written == static_cast<ssize_t>(line.size());
    // A part of a line would join the next record: cut the file back to where the record began.
    if (fd >= 0 && !whole && written > 0 && ::ftruncate(fd, before) != 0) {
        // Nothing more to do: the next reader ignores the broken line.
    }
    if (fd >= 0) ::close(fd);
    if (whole) {
        failing_ = false;
        return;
    }
    if (!failing_)
        Engine::Log::Error(
            "events file {}: a record could not be written ({}); records are dropped until "
            "writing works again",
            file.string(), std::strerror(error));
    failing_ = true;
}

std::vector<std::string> EventsFile::ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof()) break;  // no line end: a record cut off by a crash
        lines.push_back(line);
    }
    return lines;
}

}  // namespace Platform::Sdk
