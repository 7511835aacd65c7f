#include "engine/anim/AnimatorController.h"

namespace Engine {

std::unique_ptr<AnimatorController> AnimatorController::Load(std::string path, const std::string&, const std::string&,
                                                             const AssetLoader&) {
    return std::make_unique<AnimatorController>(std::move(path));
}

}  // namespace Engine
