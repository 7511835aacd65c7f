/*
 * Starts two tweens and one timed call together in OnEnable. None of them waits for another, so
 * their order on screen comes only from the delays and lengths given here.
 */
#include "game/steps/HotPot/CouttingControler.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace Game {

using Engine::Tween;

ENGINE_REGISTER(CouttingControler)
void CouttingControler::Describe(Engine::TypeBuilder<CouttingControler>& t) {
    t.Field("vagitable", &CouttingControler::vagitable)
        .Field("Plate", &CouttingControler::Plate)
        .Field("Knif", &CouttingControler::Knif)
        .Field("VagitablePos", &CouttingControler::VagitablePos, "local position")
        .Field("PlatePos", &CouttingControler::PlatePos, "local position")
        .Method("ShowKnif", &CouttingControler::ShowKnif);
}

void CouttingControler::OnEnable() {
    Tween::LocalJump(*vagitable, VagitablePos, 1, 2, 0.5f);
    // The plate sets off at 0.5 s, as the vegetable lands, and settles at 1 s, when the knife is
    // due.
    Tween::LocalMove(*Plate, PlatePos, 0.5f).SetEase(Engine::Ease::OutBack).SetDelay(0.5f);
    // The call goes by name, so the string must match the one registered in Describe.
    Invoke("ShowKnif", 1);
}

void CouttingControler::ShowKnif() {
    Knif->Owner().SetActive(true);
}

}  // namespace Game
