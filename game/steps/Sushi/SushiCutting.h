#pragma once
// SushiCutting: the knife over the roll, tapped once per cut: it chops down (0.1 s), then moves to the
// next cut, a piece falls off and the roll shows one piece less. After TotalCut cuts the roll and the
// knife vanish and OnComplete runs; Complete (bound there or to a clip) then brings the plate in, shows
// the garnish and reports one part, 3 s after it was called. The knife takes no tap during a chop.

#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class SushiCutting : public InputsHandler {
    ENGINE_COMPONENT(SushiCutting, InputsHandler)
    static void Describe(Engine::TypeBuilder<SushiCutting>& t);

    // Cuts to make; every array below needs at least this many entries (and at least one).
    int TotalCut = 0;
    int CutCount = 0;
    Engine::Ref<Engine::Transform> Knife;
    // The roll.
    Engine::Ref<Engine::SpriteRenderer> Sushi;
    // Local positions of the knife, one per cut.
    std::vector<Engine::Vector3> KnifePositions;
    // The roll after each cut.
    std::vector<const Engine::Sprite*> SushiCutSprite;
    // The piece that falls off at each cut.
    std::vector<Engine::Ref<Engine::SceneObject>> CutPices;
    // The serving plate, which slides in.
    Engine::Ref<Engine::SceneObject> SushiPlate;
    Engine::EventList OnComplete;
    // The garnish shown on the plate.
    Engine::Ref<Engine::SceneObject> DecoItem;

    void OnPress() override;

    void Complete();

private:
    Engine::Sequence Chop();
    Engine::Sequence Serve();
};

}  // namespace Game
