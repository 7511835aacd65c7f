#include "game/steps/Souce/CutterObj.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"
#include "game/surfaces/MakeAbleSprite.h"

namespace Game {

ENGINE_REGISTER(CutterObj)
void CutterObj::Describe(Engine::TypeBuilder<CutterObj>& t) {
    t.Field("makeAble", &CutterObj::makeAble)
        .Field("drawable", &CutterObj::drawable)
        .Field("MoveAblePotatto", &CutterObj::MoveAblePotatto)
        .Plays(Engine::Gesture::Rub, 1)
        .Target("makeAble")
        .DoneWhen("makeAble.isTaskComplete");
}

void CutterObj::OnRelease() {
    InputsHandler::OnRelease();
    if (!makeAble->isTaskComplete) return;
    MoveAblePotatto->SetActive(true);
    drawable->SetActive(false);
    // Collider off with canDrag: a later tap on the hidden cutter must not report a second part.
    Steps::DisableSelf(*this);
    HideImage();
    Steps::Report(*this);
}

}  // namespace Game
