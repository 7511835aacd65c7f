/*
 * Joins the settings, program and arguments into one shell command, reads its merged output
 * through a pipe until end of file, then decodes the exit status.
 */
#include "tests/support/GameCommand.h"

#include <array>
#include <cstdio>

#include <sys/wait.h>

namespace Testing {

GameCommand::Result GameCommand::Run(const std::string& executable, const std::string& args,
                                     const std::string& environment) {
    const std::string command =
        (environment.empty() ? "" : "env " + environment + " ") + executable + " " + args + " 2>&1";
    Result r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), p))
        r.out.append(buffer.data(), n);
    const int status = pclose(p);
    // Only a normal exit carries an exit code; other endings give -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace Testing
