#pragma once
// Onion: the chopped onion, dragged over the mixing bowl (it is draggable as soon as it is shown). There
// it vanishes and falls in as pieces, the emptied onion bowl bounces away, and the next item (the beater)
// is shown and made usable with its marker. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
}  // namespace Engine

namespace Game {

class Onion : public InputsHandler {
    ENGINE_COMPONENT(Onion, InputsHandler)
    static void Describe(Engine::TypeBuilder<Onion>& t);

    // Onion falling.
    Engine::Ref<Engine::ParticleSystem> Onion_P;
    // The onion in the bowl.
    Engine::Ref<Engine::SceneObject> Active_Item;
    Engine::Ref<Engine::SceneObject> Current_Indication;
    // The next item (with a box collider) and its marker.
    Engine::Ref<Engine::SceneObject> Next_item_BoxCollider;
    Engine::Ref<Engine::SceneObject> Next_Indication;
    // The emptied onion bowl, slid away.
    Engine::Ref<Engine::SceneObject> Onion_Bowl;
    // Shown at the end.
    Engine::Ref<Engine::SceneObject> loadingBar;

    void OnStart() override;
    void OnDrag() override;

private:
    Engine::Sequence AddOnion();
};

}  // namespace Game
