#pragma once
// Asset: data loaded by resource path and shared, never copied: sprites, audio clips, templates,
// animator controllers and configuration records. Assets live as long as the asset database, so a
// plain pointer to one stays valid; scene objects refer to assets by such pointers.

#include <cstdint>
#include <string>

namespace Engine {

enum class AssetKind : uint8_t { Sprite, AudioClip, Template, AnimatorController, Record };

const char* AssetKindName(AssetKind kind);

class Asset {
public:
    Asset(AssetKind kind, std::string path) : kind_(kind), path_(std::move(path)) {}
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    AssetKind Kind() const { return kind_; }
    // The resource path it was loaded from, e.g. "Levels/Level12" or "Sprites/Apple".
    const std::string& Path() const { return path_; }
    // The last segment of the path.
    std::string Name() const;

private:
    AssetKind kind_;
    std::string path_;
};

}  // namespace Engine
