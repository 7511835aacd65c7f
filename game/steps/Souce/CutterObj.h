#pragma once
// CutterObj: the cutter drawn over the potato (a paint surface that shows the cut line). A release once
// the line is drawn shows the cut potato, hides the surface, hides the cutter and reports one part;
// before that nothing happens and the player goes on. Its collider goes off at the report, so a later
// tap on the hidden cutter reports nothing more.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class MakeAbleSprite;

class CutterObj : public InputsHandler {
    ENGINE_COMPONENT(CutterObj, InputsHandler)
    static void Describe(Engine::TypeBuilder<CutterObj>& t);

    Engine::Ref<MakeAbleSprite> makeAble;
    // The drawing surface, hidden at the end.
    Engine::Ref<Engine::SceneObject> drawable;
    // The cut potato, shown at the end.
    Engine::Ref<Engine::SceneObject> MoveAblePotatto;

    void OnRelease() override;
};

}  // namespace Game
