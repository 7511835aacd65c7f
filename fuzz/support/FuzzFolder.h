#pragma once
// FuzzFolder: a fresh folder for one fuzzing process, removed at exit, where a harness writes its input
// as the file a reader expects; and the shipped assets, for readers that resolve other assets.

#include <filesystem>
#include <string>
#include <string_view>

namespace Fuzz {

class FuzzFolder {
public:
    FuzzFolder();
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes `bytes` to the relative file, replacing what was there.
    void Write(const std::string& relativeFile, std::string_view bytes) const;
    // Removes everything in the folder.
    void Clear() const;

    static std::filesystem::path ShippedAssets();

private:
    std::filesystem::path path_;
};

}  // namespace Fuzz
