/*
 * Creates a uniquely named directory on construction and deletes its whole tree on destruction.
 */
#include "tests/support/TempDirectory.h"

#include <cstdlib>
#include <string>

namespace Testing {

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cooking-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    // mkdtemp replaced the X's in place, so pattern now holds the real name.
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace Testing
