#pragma once
// AnimatorController: the states of an animator and the clips they play, loaded from
// "Animations/<Name>.json". (Full description with the Animator.)

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

class AnimatorController final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::AnimatorController;
    using AssetLoader = std::function<const Asset*(AssetKind kind, const std::string& path)>;
    explicit AnimatorController(std::string path) : Asset(kKind, std::move(path)) {}

    static std::unique_ptr<AnimatorController> Load(std::string path, const std::string& file,
                                                    const std::string& text, const AssetLoader& assets);
};

}  // namespace Engine
