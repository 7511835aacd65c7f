/*
 * Finds asset files under a list of root folders, turns them into assets and keeps the results in
 * one cache keyed by kind and path. Load looks in the cache, hands the path to the reader for its
 * kind and stores what comes back, null included, so a missing or broken asset is not read again
 * until Clear. Readers signal broken data by throwing; Load turns that into a report, a null and
 * an entry in failures_, from which LoadOrThrow raises it again for the assets that refer to the
 * broken one. LoadScene and LoadRecord report in the same way but leave no such entry.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonText.h"
#include "engine/data/Prototype.h"
#include "engine/data/PrototypeLoader.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Set by the constructor, so the database built last is the one Current returns.
AssetDatabase* currentAssets = nullptr;

// The whole file, read at once into a buffer of its size.
std::optional<std::string> ReadFile(const fs::path& p) {
    // Opening at the end makes tellg give the file's size; the seek back to 0 must come before the
    // read.
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0)) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), size);
    // Keeps only the bytes really read, should the file have become shorter since its size was
    // taken.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint32_t LittleEndian32(const unsigned char* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// `count` bytes of a file from `from` (fewer at its end).
std::optional<std::string> ReadRange(const fs::path& p, uintmax_t from, size_t count) {
    std::ifstream in(p, std::ios::binary);
    if (!in || !in.seekg(static_cast<std::streamoff>(from))) return std::nullopt;
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    // Reaching the end of the file early is no error here: gcount tells how much arrived and the
    // rest of the buffer is cut off. Callers therefore check the length before they index into the
    // result.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}
std::optional<std::string> ReadHead(const fs::path& p, size_t count) {
    return ReadRange(p, 0, count);
}

// Width and height from a PNG's header (its first 24 bytes).
constexpr size_t kPngHeaderBytes = 24;
// The width starts at byte 16, after the 8-byte signature and the length and type of the first
// chunk, 4 bytes each; the height follows at 20. Both are big-endian. A zero size is refused,
// though w and h have been written by then, so callers use them only on true.
bool PngSize(const std::string& bytes, float& w, float& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), sig, 8) != 0) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    w = static_cast<float>(BigEndian32(p + 16));
    h = static_cast<float>(BigEndian32(p + 20));
    return w > 0 && h > 0;
}

// Length in seconds of a PCM WAV file of `fileSize` bytes, from its first bytes: its chunks up to the
// data chunk's header (a data chunk longer than the file counts as far as the file goes).
bool WavLength(const std::string& head, uintmax_t fileSize, float& seconds) {
    // Sizes in a WAV are little-endian. The 12 bytes checked here are "RIFF", a size that is not
    // used, and "WAVE"; the chunks follow from byte 12.
    if (head.size() < 12 || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WAVE") != 0) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(head.data());
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= head.size();) {
        const uint32_t size = LittleEndian32(p + at + 4);
        // A chunk is a 4-byte tag, a 4-byte size and its content. The byte rate lies 8 bytes into
        // the content of "fmt ", hence at + 16, and reading it takes bytes up to at + 20.
        if (head.compare(at, 4, "fmt ") == 0 && at + 20 <= head.size())
            byteRate = LittleEndian32(p + at + 16);
        if (head.compare(at, 4, "data") == 0 && byteRate > 0) {
            // The subtraction can't wrap as long as head comes from the same file: the loop
            // condition keeps at + 8 within head, which is no longer than the file. With 88200
            // bytes available and a byte rate of 44100 the length is 2 seconds.
            const uintmax_t available = std::min<uintmax_t>(size, fileSize - at - 8);
            seconds = static_cast<float>(static_cast<double>(available) / byteRate);
            return true;
        }
        // Chunks are padded to an even length and the padding is not counted in their size: one of
        // 5 bytes moves on by 8 + 5 + 1 = 14. Without the extra byte each later tag would be read
        // one byte off.
        at += 8 + size + (size & 1);
    }
    return false;
}

// Length in seconds of an Ogg Vorbis file: the last page's granule position over the sample rate.
// The rate is in the identification header near the start, the last page within the file's tail.
bool OggLength(const std::string& head, const std::string& tail, float& seconds) {
    // The identification header is the 7 bytes searched for, a 4-byte version and a 1-byte channel
    // count, which puts the sample rate at id + 12 and its end at id + 16.
    const size_t id = head.find("\x01vorbis");
    if (head.compare(0, 4, "OggS") != 0 || id == std::string::npos || id + 16 > head.size()) return false;
    const uint32_t rate = LittleEndian32(reinterpret_cast<const unsigned char*>(head.data()) + id + 12);
    // Searching backwards finds the start of the last page in the tail. Its granule position, the
    // number of samples up to the end of that page, takes 8 bytes from offset 6, so the page must
    // have at least 14 bytes there.
    const size_t last = tail.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > tail.size()) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(tail.data());
    uint64_t granule = 0;
    // The number is little-endian, so it is built from its highest byte down. A position of 96000
    // at a rate of 48000 gives 2 seconds.
    for (int i = 7; i >= 0; --i)
        granule = (granule << 8) | p[last + 6 + static_cast<size_t>(i)];
    seconds = static_cast<float>(static_cast<double>(granule) / rate);
    return true;
}

// The length of a sound file from its head (and, for Ogg, its tail): the whole file is never read,
// except a WAV whose data chunk starts beyond the head.
constexpr size_t kSoundHeadBytes = 4096;
constexpr size_t kOggTailBytes = 65536 + 1024;  // an Ogg page is at most 65,307 bytes
bool SoundLength(const fs::path& file, float& seconds) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec) return false;
    const auto head = ReadHead(file, kSoundHeadBytes);
    if (!head) return false;
    if (WavLength(*head, size, seconds)) return true;
    if (head->compare(0, 4, "OggS") == 0) {
        // A file shorter than the tail is read from its start, since the unsigned subtraction
        // would wrap.
        const auto tail = ReadRange(file, size > kOggTailBytes ? size - kOggTailBytes : 0, kOggTailBytes);
        return tail && OggLength(*head, *tail, seconds);
    }
    // Reading the whole file only helps a RIFF file that goes on beyond the head; when the head
    // already held everything, a second pass would fail in the same way.
    if (size <= head->size() || head->compare(0, 4, "RIFF") != 0) return false;
    const auto whole = ReadFile(file);
    return whole && WavLength(*whole, size, seconds);
}

// A stable, pleasant colour for a placeholder, from its name.
Color ColorFromName(std::string_view name) {
    // An FNV-1a hash, computed here rather than with std::hash, whose values may differ between
    // standard libraries and would change the colours with them.
    uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // The hue becomes a number from 0 up to but not including 6, whose whole part picks one of six
    // sectors of the colour wheel. A remainder of 90 gives hue 1.5, c = 0.3825, x = 0.19125 and m
    // = 0.4675; sector 1 then yields red 0.65875, green 0.85 and blue 0.4675.
    const float hue = static_cast<float>(h % 360) / 60.0f;
    const float s = 0.45f, v = 0.85f;
    const float c = v * s, x = c * (1 - std::abs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

// A sprite's nine-slice border: one number for every side, or [left, bottom, right, top], in pixels.
void ReadSpriteBorder(const json& value, Sprite::Border& border, const JsonReader::Context& c) {
    const FieldPath none;
    // Checks one side for both forms of the border, so a negative or non-numeric value is refused
    // in either.
    const auto side = [&](const json& v) {
        if (!v.is_number() || v.get<double>() < 0)
            JsonReader::Fail(c, none, "border: sides are numbers of pixels, 0 or more");
        return v.get<float>();
    };
    if (value.is_number()) {
        border.left = border.bottom = border.right = border.top = side(value);
        return;
    }
    if (!value.is_array() || value.size() != 4)
        JsonReader::Fail(c, none, "border is one number or four: [left, bottom, right, top]");
    // The braces fill Border in the order its members are declared, which has to stay left,
    // bottom, right, top to match the data.
    border = {side(value[0]), side(value[1]), side(value[2]), side(value[3])};
}

}  // namespace

// The record is held untyped, so it has to be made and destroyed by the functions of the same
// TypeInfo. It starts with the defaults of its type, and LoadRecord then fills in the fields the
// file names.
RecordAsset::RecordAsset(std::string path, const TypeInfo& type)
    : Asset(kKind, std::move(path)), type_(type), data_(type.createRecord()) {}
RecordAsset::~RecordAsset() {
    type_.destroyRecord(data_);
}

AssetDatabase::AssetDatabase(std::vector<fs::path> roots) : roots_(std::move(roots)) {
    currentAssets = this;
}
AssetDatabase::~AssetDatabase() {
    // A database created later may have taken over as the current one; destroying the older one
    // must not unset it.
    if (currentAssets == this) currentAssets = nullptr;
}

// Needs a living current database, as the pointer is not checked; code that may run without one
// uses CurrentOrNull.
AssetDatabase& AssetDatabase::Current() {
    return *currentAssets;
}
AssetDatabase* AssetDatabase::CurrentOrNull() {
    return currentAssets;
}

// Turns a resource path into a real file. The roots are tried in order and the first that has the
// file wins, so an earlier root overrides a later one file by file.
std::optional<fs::path> AssetDatabase::Resolve(std::string_view relative) const {
    // Resource paths come from data; keep them inside the roots.
    const fs::path rel(relative);
    if (rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    for (const fs::path& root : roots_) {
        fs::path p = root / rel;
        // With an error code, a path that can't be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> AssetDatabase::ReadText(std::string_view relative) const {
    auto p = Resolve(relative);
    return p ? ReadFile(*p) : std::nullopt;
}

// The message goes in as an argument, not as the format, because messages can contain braces, as
// the one BuildScenes makes does.
void AssetDatabase::Report(const std::string& message) {
    lastError_ = message;
    Log::Error("{}", message);
}

// A null result has two meanings that only `found` tells apart: nothing was stored yet, or an
// earlier load failed and its null was stored.
const Asset* AssetDatabase::Cached(AssetKind kind, std::string_view path, bool& found) const {
    auto it = cache_.find(std::make_pair(kind, std::string(path)));
    found = it != cache_.end();
    return found ? it->second.get() : nullptr;
}

// Replaces whatever the slot held. This happens when a template refers to itself: the inner load
// stores a null for the path before the outer one stores its own result.
const Asset* AssetDatabase::Store(AssetKind kind, std::string_view path, std::unique_ptr<Asset> asset) {
    auto& slot = cache_[std::make_pair(kind, std::string(path))];
    slot = std::move(asset);
    return slot.get();
}

// Returns the parsed catalog, or null when there is no such file. Both outcomes are remembered,
// and so is a parse error, which is thrown again on each call: every asset that looks into a
// broken catalog fails with the message naming that catalog.
const nlohmann::json* AssetDatabase::Catalog(const std::string& file) {
    auto it = catalogs_.find(file);
    if (it == catalogs_.end()) {
        CatalogEntry entry;
        if (auto text = ReadText(file)) {
            try {
                entry.data = std::make_unique<json>(JsonText::Parse(*text, file));
            } catch (const DataError& e) {
                entry.problem = e.what();
            }
        }
        it = catalogs_.emplace(file, std::move(entry)).first;
    }
    if (!it->second.problem.empty()) throw DataError(it->second.problem);
    return it->second.data.get();
}

// A description in a file of its own wins over an entry in the folder's catalog: for
// "Sprites/Apple" that is "Sprites/Apple.sprite.json", then the member "Apple" of
// "Sprites/sprites.json". The result points either into `storage` or into the cached catalog, so
// the caller must keep `storage` alive while using it. `file` is set only when something is found,
// and names the source for messages.
const nlohmann::json* AssetDatabase::FindDescription(std::string_view path, const char* suffix,
                                                     const char* catalogName, nlohmann::json& storage,
                                                     std::string& file) {
    const std::string p(path);
    if (auto text = ReadText(p + suffix)) {
        file = p + suffix;
        storage = JsonText::Parse(*text, file);
        return &storage;
    }
    const size_t slash = p.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : p.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    const std::string catalogFile = folder + catalogName;
    if (const json* catalog = Catalog(catalogFile); catalog && catalog->is_object()) {
        if (auto it = catalog->find(name); it != catalog->end()) {
            file = catalogFile;
            return &*it;
        }
    }
    return nullptr;
}

std::unique_ptr<Asset> AssetDatabase::LoadPrototype(std::string_view path, const std::string& file,
                                                    bool singleRoot) {
    auto text = ReadText(file);
    if (!text) return nullptr;
    const std::string key(path);
    // loading_ holds the paths of the prototypes being read at the moment, outermost first. If A
    // uses B and B uses A, the second request for A is not in the cache yet, so it gets here and
    // finds A in the list; without this check the two would load each other without end.
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end())
        throw DataError(file + ": refers to itself through its templates");
    loading_.push_back(key);
    // Takes the path off the list on every way out, including an exception from the loader. A path
    // left behind would make a later load of it look like a cycle.
    struct Pop {
        std::vector<std::string>& v;
        ~Pop() { v.pop_back(); }
    } pop{loading_};
    // Nested assets go through LoadOrThrow, so a broken one makes this prototype fail too, with
    // the nested message, instead of leaving a silent null.
    return PrototypeLoader::Load(key, file, *text, singleRoot, [this](AssetKind kind, const std::string& p) {
        return LoadOrThrow(kind, p);
    });
}

// The downcast here and in the typed loads below holds because the kind is part of the cache key:
// a path stored as a sprite is never found when a template is asked for.
const Prototype* AssetDatabase::LoadTemplate(std::string_view path) {
    return static_cast<const Prototype*>(Load(AssetKind::Template, path));
}

// Scenes share the cache of the templates under the path "Scenes/<name>", but are loaded with
// singleRoot false. They don't go through Load, which passes true.
const Prototype* AssetDatabase::LoadScene(std::string_view name) {
    const std::string path = "Scenes/" + std::string(name);
    bool found = false;
    if (const Asset* a = Cached(AssetKind::Template, path, found); found)
        return static_cast<const Prototype*>(a);
    std::unique_ptr<Asset> loaded;
    try {
        loaded = LoadPrototype(path, path + ".json", false);
    } catch (const std::exception& e) {
        Report(e.what());
    }
    return static_cast<const Prototype*>(Store(AssetKind::Template, path, std::move(loaded)));
}

const Sprite* AssetDatabase::LoadSprite(std::string_view path) {
    return static_cast<const Sprite*>(Load(AssetKind::Sprite, path));
}

const AudioClip* AssetDatabase::LoadAudioClip(std::string_view path) {
    return static_cast<const AudioClip*>(Load(AssetKind::AudioClip, path));
}

const AnimatorController* AssetDatabase::LoadAnimatorController(std::string_view path) {
    return static_cast<const AnimatorController*>(Load(AssetKind::AnimatorController, path));
}

// Builds a sprite from its picture, its description or both; either is enough, and with neither
// the result is null without an error. The picture is read first so that a pixelSize in the
// description replaces the size from the PNG.
std::unique_ptr<Asset> AssetDatabase::MakeSprite(std::string_view path) {
    auto sprite = std::make_unique<Sprite>(std::string(path));
    const std::string p(path);
    bool known = false;
    if (auto file = Resolve(p + ".png")) {
        if (auto bytes = ReadHead(*file, kPngHeaderBytes)) {
            float w = 0, h = 0;
            if (PngSize(*bytes, w, h)) {
                sprite->pixelSize = {w, h};
                sprite->imageFile = file->string();
                known = true;
            }
        }
    }
    json storage;
    std::string descFile;
    if (const json* d = FindDescription(path, ".sprite.json", "sprites.json", storage, descFile)) {
        known = true;
        JsonReader::Context c;
        c.where = descFile + ": sprite '" + sprite->Name() + "'";
        FieldPath none;
        if (!d->is_object()) JsonReader::Fail(c, none, "a sprite description is an object");
        for (auto it = d->begin(); it != d->end(); ++it) {
            const std::string& k = it.key();
            if (k == "pixelSize")
                JsonReader::ReadValue(it.value(), ValueTypeOf<Vector2>(), &sprite->pixelSize, c, none);
            else if (k == "pivot")
                JsonReader::ReadValue(it.value(), ValueTypeOf<Vector2>(), &sprite->pivot, c, none);
            else if (k == "pixelsPerUnit")
                JsonReader::ReadValue(it.value(), ValueTypeOf<float>(), &sprite->pixelsPerUnit, c, none);
            else if (k == "color")
                JsonReader::ReadValue(it.value(), ValueTypeOf<Color>(), &sprite->placeholderColor, c, none);
            else if (k == "border")
                ReadSpriteBorder(it.value(), sprite->border, c);
            else
                JsonReader::Fail(c, none,
                                 "unknown member '" + k +
                                     "' (sprites have pixelSize, pivot, pixelsPerUnit, color, border)");
        }
        // A sprite without a colour of its own gets one from its name, even when it has a picture.
        if (d->find("color") == d->end()) sprite->placeholderColor = ColorFromName(sprite->Name());
    } else {
        sprite->placeholderColor = ColorFromName(sprite->Name());
    }
    if (!known) return nullptr;
    if (sprite->pixelsPerUnit <= 0)
        throw DataError(descFile + ": sprite '" + sprite->Name() + "': pixelsPerUnit must be positive");
    // This has to wait until all members are read: nlohmann's json visits them sorted by name, so
    // "border" comes before "pixelSize". Left and right borders of 10 each don't fit a picture 16
    // wide, while 8 and 8 just do.
    const Sprite::Border& b = sprite->border;
    if (b.left + b.right > sprite->pixelSize.x || b.bottom + b.top > sprite->pixelSize.y)
        throw DataError(descFile + ": sprite '" + sprite->Name() + "': border is larger than the picture");
    return sprite;
}

// Builds a clip from a sound file, a description or both, and gives null when neither exists. A
// ".wav" is preferred; if its length can't be found, a warning is logged and the ".ogg" gets its
// turn.
std::unique_ptr<Asset> AssetDatabase::MakeAudioClip(std::string_view path) {
    auto clip = std::make_unique<AudioClip>(std::string(path));
    const std::string p(path);
    bool known = false;
    for (const char* ext : {".wav", ".ogg"}) {
        auto file = Resolve(p + ext);
        if (!file) continue;
        float seconds = 0;
        if (SoundLength(*file, seconds)) {
            clip->length = seconds;
            clip->file = file->string();
            known = true;
            break;
        }
        Log::Warning("{}: not a sound file this game can read", file->string());
    }
    json storage;
    std::string descFile;
    if (const json* d = FindDescription(path, ".clip.json", "clips.json", storage, descFile)) {
        known = true;
        JsonReader::Context c;
        c.where = descFile + ": clip '" + clip->Name() + "'";
        FieldPath none;
        if (!d->is_object()) JsonReader::Fail(c, none, "a clip description is an object");
        // A sound file's own length wins; the description's is for a clip without a file.
        float described = clip->length;
        for (auto it = d->begin(); it != d->end(); ++it) {
            if (it.key() == "length")
                JsonReader::ReadValue(it.value(), ValueTypeOf<float>(), &described, c, none);
            else
                JsonReader::Fail(c, none, "unknown member '" + it.key() + "' (clips have length)");
        }
        if (clip->file.empty()) clip->length = described;
    }
    // The move is needed because the conditional expression would otherwise try to copy the
    // unique_ptr.
    return known ? std::move(clip) : nullptr;
}

// Returns the cached asset or loads it, giving null on failure instead of throwing. The result is
// stored only after the reader is done, so a reader that asks for its own path comes back in here;
// LoadPrototype stops that case.
const Asset* AssetDatabase::Load(AssetKind kind, std::string_view path) {
    bool found = false;
    if (const Asset* a = Cached(kind, path, found); found) return a;
    std::unique_ptr<Asset> loaded;
    try {
        switch (kind) {
            case AssetKind::Template:
                loaded = LoadPrototype(path, std::string(path) + ".json", true);
                break;
            case AssetKind::Sprite:
                loaded = MakeSprite(path);
                break;
            case AssetKind::AudioClip:
                loaded = MakeAudioClip(path);
                break;
            case AssetKind::AnimatorController: {
                const std::string file = std::string(path) + ".json";
                if (auto text = ReadText(file))
                    loaded = AnimatorController::Load(
                        std::string(path), file, *text,
                        [this](AssetKind k, const std::string& p) { return LoadOrThrow(k, p); });
                break;
            }
            case AssetKind::Record:
                // Returns without storing anything, so that a null under this path doesn't block a
                // later LoadRecord. A record that is already loaded was found in the cache above.
                return nullptr;  // records need their type: LoadRecord
        }
    } catch (const json::exception& e) {
        Report(std::string(path) + ": " + e.what());
        failures_[std::make_pair(kind, std::string(path))] = std::string(path) + ": " + e.what();
    } catch (const std::exception& e) {
        Report(e.what());
        failures_[std::make_pair(kind, std::string(path))] = e.what();
    }
    return Store(kind, path, std::move(loaded));
}

// For references from one asset to another. A broken asset throws the message kept by Load, even
// when the failure happened earlier and only the cached null is left; an asset that simply doesn't
// exist has no entry and gives null.
const Asset* AssetDatabase::LoadOrThrow(AssetKind kind, std::string_view path) {
    const Asset* asset = Load(kind, path);
    if (!asset)
        if (auto it = failures_.find(std::make_pair(kind, std::string(path))); it != failures_.end())
            throw DataError(it->second);
    return asset;
}

const RecordAsset* AssetDatabase::LoadRecord(std::string_view path, const TypeInfo& type) {
    bool found = false;
    if (const Asset* a = Cached(AssetKind::Record, path, found); found) {
        auto* r = static_cast<const RecordAsset*>(a);
        // Records are cached by path alone, so the first type asked for decides. Asking for the
        // same path with another type gives null, as does a load that failed before.
        return r && &r->RecordType() == &type ? r : nullptr;
    }
    std::unique_ptr<RecordAsset> loaded;
    const std::string file = std::string(path) + ".json";
    try {
        if (auto text = ReadText(file)) {
            const json j = JsonText::Parse(*text, file);
            loaded = std::make_unique<RecordAsset>(std::string(path), type);
            JsonReader::Context c;
            c.where = file + ": " + type.name;
            // Unlike in LoadPrototype, Load is used here: a broken asset that a field refers to is
            // reported by itself and arrives as null, not as an exception.
            c.asset = [this](AssetKind kind, const std::string& p) { return Load(kind, p); };
            FieldPath fp;
            if (!j.is_object()) JsonReader::Fail(c, fp, "expected an object with the fields of " + type.name);
            // One bad field keeps its default and is reported; the other fields still load. Each member is
            // read into a scratch record first, so a value that fails half-way never lands in the record.
            for (auto it = j.begin(); it != j.end(); ++it) {
                // An object with just this member, so that ReadFields can be run, and can fail,
                // for one field at a time.
                const json one = {{it.key(), it.value()}};
                std::unique_ptr<void, void (*)(void*)> scratch(type.createRecord(), type.destroyRecord);
                try {
                    JsonReader::ReadFields(one, type, scratch.get(), c, fp);
                } catch (const DataError& e) {
                    Report(e.what());
                    continue;
                }
                JsonReader::ReadFields(one, type, loaded->Data(), c, fp);
            }
        }
    } catch (const std::exception& e) {
        Report(e.what());
        // Errors that are not confined to one field, such as text that doesn't parse, drop the
        // whole record; a null is stored in its place.
        loaded.reset();
    }
    return static_cast<const RecordAsset*>(Store(AssetKind::Record, path, std::move(loaded)));
}

const std::vector<std::string>& AssetDatabase::BuildScenes() {
    if (buildScenesRead_) return buildScenes_;
    // Set before reading, so a missing or broken file is reported once and not on each call. If an
    // entry isn't a string, the names before it stay in the list.
    buildScenesRead_ = true;
    const char* file = "Scenes/BuildSettings.json";
    auto text = ReadText(file);
    if (!text) {
        Report(std::string(file) + ": missing");
        return buildScenes_;
    }
    try {
        const json j = JsonText::Parse(*text, file);
        for (const json& s : j.at("scenes"))
            buildScenes_.push_back(s.get<std::string>());
    } catch (const std::exception& e) {
        Report(std::string(file) + ": expected {\"scenes\": [names in build order]} (" + e.what() + ")");
    }
    return buildScenes_;
}

// Lists resource paths without their extension, sorted, and names a file once even if several
// roots have it. The extension is compared with its dot, and only the last one counts: with
// ".json", "Apple.sprite.json" is listed as "Apple.sprite".
std::vector<std::string> AssetDatabase::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> out;
    for (const fs::path& root : roots_) {
        std::error_code ec;
        // A root without this folder sets the error code, which skips it.
        for (auto it = fs::recursive_directory_iterator(root / folder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != extension) continue;
            fs::path rel = fs::relative(it->path(), root, ec);
            std::string s = rel.replace_extension().generic_string();
            if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Destroys the cached assets, so pointers obtained earlier must not be used afterwards, and it
// must not run while a load is in progress. Dropping the stored nulls and failures as well lets
// assets that failed be tried again.
void AssetDatabase::Clear() {
    cache_.clear();
    catalogs_.clear();
    failures_.clear();
    buildScenes_.clear();
    buildScenesRead_ = false;
}

}  // namespace Engine
