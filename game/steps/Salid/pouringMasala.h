#pragma once
// pouringMasala: the spice bowl. Released anywhere, it goes over the salad, tips, and the spice falls
// onto the salad with a little widening pulse; the bowl leaves to the right; one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class pouringMasala : public InputsHandler {
    ENGINE_COMPONENT(pouringMasala, InputsHandler)
    static void Describe(Engine::TypeBuilder<pouringMasala>& t);

    Engine::Ref<Engine::Transform> StartPoint;
    Engine::Ref<Engine::Transform> EndPoint;
    float RotationValue = 0;
    // The spice in the bowl, the falling spice (off) and the spice on the salad (off).
    Engine::Ref<Engine::SpriteRenderer> BowlImage;
    Engine::Ref<Engine::SpriteRenderer> ParticleImage;
    Engine::Ref<Engine::SpriteRenderer> targetItem;

    void OnRelease() override;

private:
    Engine::Sequence Pour();
};

}  // namespace Game
