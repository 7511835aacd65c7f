#pragma once
// FriedEggs: an egg dropped into the pan: it hides and the cracking clip starts. The clip's end calls
// AfterEggBroken: the oil bubbles and the task dial (3 s), then the flame shows and the raw egg turns
// into the fried one, then the bubbles stop and OnCompelte runs (the egg reports nothing itself).

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class FriedEggs : public InputsHandler {
    ENGINE_COMPONENT(FriedEggs, InputsHandler)
    static void Describe(Engine::TypeBuilder<FriedEggs>& t);

    // The egg-cracking clip.
    Engine::Ref<Engine::SceneObject> AnimatedEgg;
    Engine::Ref<Engine::SpriteRenderer> FriedEgg;
    Engine::Ref<Engine::SpriteRenderer> SimpleEgg;
    Engine::EventList OnCompelte;
    Engine::Ref<Engine::SceneObject> OilBubbleParticles;
    Engine::Ref<Engine::SceneObject> FirAnim;

    void OnPress() override;
    void OnRelease() override;

    void AfterEggBroken();

private:
    Engine::Sequence Fry();
};

}  // namespace Game
