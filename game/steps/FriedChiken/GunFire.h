#pragma once
// GunFire: the kitchen torch, passed over the chicken's skin (a paint surface that browns it). While it
// is held the flame shows, its sound loops and the phone buzzes; a release once the skin is browned
// slides it out and reports one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class MakeAbleSprite;

class GunFire : public InputsHandler {
    ENGINE_COMPONENT(GunFire, InputsHandler)
    static void Describe(Engine::TypeBuilder<GunFire>& t);

    // The flame.
    Engine::Ref<Engine::SceneObject> Fire;
    // The browning surface.
    Engine::Ref<MakeAbleSprite> makeAble;

    void OnPress() override;
    void OnRelease() override;
};

}  // namespace Game
