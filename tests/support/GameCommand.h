#pragma once
// GameCommand: runs the cooking-game executable as a tester does from a shell and collects what it
// printed (standard output and error together) and its exit code.

#include <string>

namespace Testing {

class GameCommand {
public:
    struct Result {
        int code = -1;  // -1 when it could not be run or did not exit normally
        std::string out;
    };

    // `environment` is a list of NAME=value settings put before the program ("" for none).
    static Result Run(const std::string& executable, const std::string& args,
                      const std::string& environment = "");
};

}  // namespace Testing
