#include "platform/sdk/core/EventsFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"

namespace Platform::Sdk {

std::filesystem::path EventsFile::Path() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    if (!runtime || runtime->Options().dataDirectory.empty()) return {};
    return runtime->Options().dataDirectory / FileName;
}

void EventsFile::Append(const nlohmann::ordered_json& record) {
    const std::filesystem::path file = Path();
    if (file.empty()) return;
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(mutex_);
    std::ofstream out(file, std::ios::app);
    out << line << '\n';
}

}  // namespace Platform::Sdk
