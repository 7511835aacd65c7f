#pragma once
// AssetDatabase: loads assets by resource path from a list of roots searched in order (a designer's or
// test's overlay first, then the shipped assets/), and keeps them for the program's life. Paths have no
// extension: "Levels/Level12" is Levels/Level12.json, "Sprites/Apple" is Sprites/Apple.png and/or its
// description, "Sounds/Click" is Sounds/Click.wav or .ogg and/or its description. A missing asset is
// null; a broken one is reported once (file, object, field) and is null as well.
//
// A description lives beside its asset ("Sprites/Apple.sprite.json") or in its folder's catalog
// ("Sprites/sprites.json", "Sounds/clips.json", keyed by asset name). Each catalog is read and parsed
// once per database, at the first asset that looks in it, and kept until Clear or the database goes.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine {

class AnimatorController;
class AudioClip;
class Prototype;
class Sprite;

// A configuration record loaded from data ("Configurations/SDKConfiguration").
class RecordAsset final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Record;
    RecordAsset(std::string path, const TypeInfo& type);
    ~RecordAsset() override;
    const TypeInfo& RecordType() const { return type_; }
    void* Data() const { return data_; }

private:
    const TypeInfo& type_;
    void* data_;
};

class AssetDatabase {
public:
    explicit AssetDatabase(std::vector<std::filesystem::path> roots);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    static AssetDatabase& Current();
    static AssetDatabase* CurrentOrNull();

    const std::vector<std::filesystem::path>& Roots() const { return roots_; }

    const Prototype* LoadTemplate(std::string_view path);
    const Prototype* LoadScene(std::string_view name);
    const Sprite* LoadSprite(std::string_view path);
    const AudioClip* LoadAudioClip(std::string_view path);
    const AnimatorController* LoadAnimatorController(std::string_view path);
    const RecordAsset* LoadRecord(std::string_view path, const TypeInfo& type);
    const Asset* Load(AssetKind kind, std::string_view path);
    // As Load, but an asset that exists and cannot be loaded throws a DataError with the cause (for
    // loaders that name the asset a field refers to); a missing one is null.
    const Asset* LoadOrThrow(AssetKind kind, std::string_view path);

    // The first root that has this relative file.
    std::optional<std::filesystem::path> Resolve(std::string_view relativeFile) const;
    std::optional<std::string> ReadText(std::string_view relativeFile) const;
    // The scenes of the build, in build-index order (Scenes/BuildSettings.json).
    const std::vector<std::string>& BuildScenes();
    // Every resource path with this extension under a folder, e.g. ("Levels", ".json").
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    // The message of the last asset that failed to load, for tools.
    const std::string& LastError() const { return lastError_; }
    // Forgets cached assets that nothing uses any more (tools that rewrite files call it).
    void Clear();

private:
    const Asset* Cached(AssetKind kind, std::string_view path, bool& found) const;
    const Asset* Store(AssetKind kind, std::string_view path, std::unique_ptr<Asset> asset);
    std::unique_ptr<Asset> LoadPrototype(std::string_view path, const std::string& file, bool singleRoot);
    // The parsed catalog file, null when no root has it; throws DataError when it is not valid JSON.
    const nlohmann::json* Catalog(const std::string& file);
    // The description of the asset at `path`: its own file (parsed into storage) or its entry in the
    // folder's catalog. Null when there is none; `file` names where it came from.
    const nlohmann::json* FindDescription(std::string_view path, const char* suffix, const char* catalogName,
                                          nlohmann::json& storage, std::string& file);
    std::unique_ptr<Asset> MakeSprite(std::string_view path);
    std::unique_ptr<Asset> MakeAudioClip(std::string_view path);
    void Report(const std::string& message);

    std::vector<std::filesystem::path> roots_;
    std::map<std::pair<AssetKind, std::string>, std::unique_ptr<Asset>, std::less<>> cache_;
    // Why an asset that exists could not be loaded, by kind and path.
    std::map<std::pair<AssetKind, std::string>, std::string> failures_;
    struct CatalogEntry {
        std::unique_ptr<nlohmann::json> data;
        std::string problem;
    };
    std::map<std::string, CatalogEntry, std::less<>> catalogs_;
    std::vector<std::string> loading_;
    std::vector<std::string> buildScenes_;
    bool buildScenesRead_ = false;
    std::string lastError_;
};

// What game code calls: Resources::Load<Sprite>("LevelCards/Level3"), null when missing.
class Resources {
public:
    template <typename T>
    static const T* Load(std::string_view path);
};

}  // namespace Engine

namespace Engine {

template <typename T>
const T* Resources::Load(std::string_view path) {
    AssetDatabase* db = AssetDatabase::CurrentOrNull();
    if (!db) return nullptr;
    if constexpr (requires { T::kKind; }) {
        return static_cast<const T*>(db->Load(T::kKind, path));
    } else {
        const RecordAsset* r = db->LoadRecord(path, T::StaticType());
        return r ? static_cast<const T*>(r->Data()) : nullptr;
    }
}

}  // namespace Engine
