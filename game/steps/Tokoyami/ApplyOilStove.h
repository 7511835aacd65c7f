#pragma once
// ApplyOilStove: the spoon spreading oil over the pan (a paint surface). Held, the oil layer and the oil
// on the spoon show; released, the pop sound plays and the spoon's oil goes. A release once the pan is
// covered reports one part; before that the hints show again and the player goes on. The spoon's oil
// is optional: without it only that picture is skipped.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class MakeAbleSprite;

class ApplyOilStove : public InputsHandler {
    ENGINE_COMPONENT(ApplyOilStove, InputsHandler)
    static void Describe(Engine::TypeBuilder<ApplyOilStove>& t);

    Engine::Ref<MakeAbleSprite> makeAble;
    Engine::Ref<Engine::SpriteRenderer> SouceOnSpoon;
    // The oil layer, shown on the first press.
    Engine::Ref<Engine::SceneObject> OilObj;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
