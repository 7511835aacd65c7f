/*
 * Gives asset kinds a readable name for messages and derives an asset's short name from its
 * resource path.
 */
#include "engine/assets/Asset.h"

namespace Engine {

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::AudioClip:
            return "audio clip";
        case AssetKind::Template:
            return "template";
        case AssetKind::AnimatorController:
            return "animator controller";
        case AssetKind::Record:
            return "configuration asset";
    }
    return "asset";
}

std::string Asset::Name() const {
    const size_t slash = path_.find_last_of('/');
    // A path without a slash is already the name; "Sprites/Apple" gives "Apple".
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace Engine
