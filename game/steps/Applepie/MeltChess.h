#pragma once
// MeltChess: the cheese brought over the pie. Released (anywhere; a plain tap does it too), it goes to
// its end point, tilts, the melting animation starts on the pie while the cheese it held vanishes, then
// it tilts back and leaves to the right. One part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class MeltChess : public InputsHandler {
    ENGINE_COMPONENT(MeltChess, InputsHandler)
    static void Describe(Engine::TypeBuilder<MeltChess>& t);

    // Where the item is taken (its local position is used).
    Engine::Ref<Engine::Transform> EndPoint;
    // Degrees of tilt over the pie.
    float RotationValue = 0;
    // The melting animation: shown and its animator enabled.
    Engine::Ref<Engine::SceneObject> AnimObj;
    // Hidden when the melting starts.
    Engine::Ref<Engine::SceneObject> chessHolder;

    void OnRelease() override;

private:
    Engine::Sequence Melt();
};

}  // namespace Game
