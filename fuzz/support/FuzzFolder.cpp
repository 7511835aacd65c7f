/*
 * Makes a uniquely named directory under the system's temporary one, fills and empties it on
 * request, and deletes it with the object.
 */
#include "fuzz/support/FuzzFolder.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace Fuzz {

namespace fs = std::filesystem;

FuzzFolder::FuzzFolder() {
    std::error_code ec;
    // mkdtemp overwrites the six trailing X characters in place, so this must be a writable
    // string; afterwards it holds the real name.
    std::string pattern = (fs::temp_directory_path(ec) / "cooking-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
}

FuzzFolder::~FuzzFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void FuzzFolder::Write(const std::string& relativeFile, std::string_view bytes) const {
    const fs::path file = path_ / relativeFile;
    std::error_code ec;
    // An ofstream creates no directories: "read/settings.json" needs "read" to exist first.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void FuzzFolder::Clear() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path_, ec))
        fs::remove_all(entry.path(), ec);
}

fs::path FuzzFolder::ShippedAssets() {
    return fs::path(COOKING_SOURCE_DIR) / "assets";
}

}  // namespace Fuzz
