/*
 * Finds the desktop program through /proc/self/exe and replaces the current process with it by
 * execv.
 */
#include "app/DesktopProgram.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/log/Log.h"

std::filesystem::path DesktopProgram::Path() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path(".") : self.parent_path()) / kName;
}

int DesktopProgram::Run(char** argv) {
    const std::string path = Path().string();
    std::vector<char*> args;
    // The new program's path takes the place of argv[0]; the user's arguments follow from argv[1]
    // on.
    args.push_back(const_cast<char*>(path.c_str()));
    for (char** a = argv + 1; *a; ++a)
        args.push_back(*a);
    // execv finds the end of the list by this null pointer.
    args.push_back(nullptr);
    ::execv(path.c_str(), args.data());
    Engine::Log::Error("cannot start {}: {} (it is built beside cooking-game)", path,
                       std::error_code(errno, std::generic_category()).message());
    return 1;
}
