/*
 * Turns horizontal pointer movement into a clamped rod angle and tests the slot after each turn.
 * The first hit ends the swing, starts the catch animation and schedules Completed, which reports.
 * canDrag separates the two phases, and the catch happens during the drag, not on release.
 */
#include "game/steps/FishLevel/Fishing.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(Fishing)
void Fishing::Describe(Engine::TypeBuilder<Fishing>& t) {
    t.Field("rotationSpeed", &Fishing::rotationSpeed, "degrees per unit of \"Mouse X\"")
        .Field("minAngle", &Fishing::minAngle, "degrees")
        .Field("maxAngle", &Fishing::maxAngle, "degrees")
        .Field("currentAngle", &Fishing::currentAngle, "progress")
        .Field("AnimObj", &Fishing::AnimObj)
        .Method("Completed", &Fishing::Completed)
        .Plays(Engine::Gesture::Swing, 1)
        .UsesSlot();
}

void Fishing::OnPress() {
    InputsHandler::OnPress();
    Vibration().PlayloopVibration();
}

void Fishing::OnDrag() {
    // The rod stays where it is and only turns.
    currentAngle = Engine::Mathf::Clamp(currentAngle + Engine::Input::GetAxis("Mouse X") * rotationSpeed,
                                        minAngle, maxAngle);
    // With currentAngle 80 and speed 1.5, an axis value of 10 gives 95, which the clamp holds at
    // 90. The angle is absolute, so the first drag replaces a rotation set in the scene. Turning
    // comes before findPos so that the search sees the new pose.
    GetTransform().SetEulerZ(currentAngle);
    _positionHandler().findPos();
    // Once canDrag is false, a further drag call stops here; otherwise it could schedule Completed
    // again and report twice.
    if (!_positionHandler().IsPosFound() || !canDrag) return;
    canDrag = false;
    Vibration().StopVibration();
    // Entry 0 is used without a check, so the list must hold at least one position.
    _positionHandler().PossiblePositions()[0]->Owner().SetActive(false);
    boxCollider2D->SetEnabled(false);
    HideImage();
    GetTransform().SetLocalPosition(Engine::Vector3{1000, 0, 0});
    AnimObj->SetEnabled(true);
    AnimObj->SetBool("IsFishPicked", true);
    // The string is the name registered through Method in Describe; change both together.
    Invoke("Completed", 2);
}

void Fishing::OnRelease() {
    InputsHandler::OnRelease();
    // The buzz lasts while the rod is held, not until the catch.
    Vibration().StopVibration();
}

void Fishing::Completed() {
    Vibration().StopVibration();
    Steps::Report(*this);
}

}  // namespace Game
