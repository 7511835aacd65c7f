/*
 * Turns finger movement around a pivot into grinding progress. OnPress starts the feedback and
 * opens the gate for OnDrag, which rotates the handle, compares it with the previous frame and
 * fills the bar while it turns. OnRelease pauses everything but keeps the progress, so grinding
 * can go on with the next press. Ground closes the step by clearing canDrag.
 */
#include "game/steps/BurgerMaker/Hendel.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/UiImage.h"
#include "game/services/IAudioService.h"
#include "game/services/IVibrationService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// The handle's picture points 45 degrees off its pivot-to-grip direction.
constexpr float kHandleOffsetDegrees = 45;
}  // namespace

ENGINE_REGISTER(Hendel)
void Hendel::Describe(Engine::TypeBuilder<Hendel>& t) {
    t.Field("_isRotating", &Hendel::_isRotating)
        .Field("LoadingBar", &Hendel::LoadingBar)
        .Field("LoadingTime", &Hendel::LoadingTime, "per second")
        .Field("rotate_drag", &Hendel::rotate_drag, "degrees")
        .Field("Active_Meat", &Hendel::Active_Meat)
        .Field("Meat_Anim", &Hendel::Meat_Anim)
        .Field("Loading_Bar_All_Item", &Hendel::Loading_Bar_All_Item)
        .Field("Rotate_Indication", &Hendel::Rotate_Indication)
        .Method("StartFunc", &Hendel::HandleStartFunc)
        .Plays(Engine::Gesture::Turn, 1)
        .PresetInput(Engine::kPresetCanDrag)
        .CheckData([](const Hendel& handle, std::vector<Engine::DataProblem>& problems) {
            // Written as a negated comparison so that NaN is reported as well as zero and negative
            // values.
            if (!(handle.LoadingTime > 0))
                problems.push_back({"LoadingTime", "must be above 0, or turning never fills the bar"});
        });
}

void Hendel::HandleStartFunc() {
    // Gives the first drag frame a real rotation to compare with instead of the default 0.
    rotate_drag = GetTransform().EulerZ();
    Loading_Bar_All_Item->SetActive(true);
}

void Hendel::OnPress() {
    InputsHandler::OnPress();
    Vibration().PlayloopVibration();
    Audio().PlayLoopingSound(DragSound, 1);
    _isRotating = true;
    Engine::Require(Meat_Anim->GetComponent<Engine::Animator>()).SetEnabled(true);
}

void Hendel::OnRelease() {
    InputsHandler::OnRelease();
    Audio().StopSound(AudioType::Loop);
    Vibration().StopVibration();
    _isRotating = false;
    Engine::Require(Meat_Anim->GetComponent<Engine::Animator>()).SetEnabled(false);
}

void Hendel::OnDrag() {
    // The base OnDrag is not called here; the code sets only the handle's rotation and leaves its
    // position alone.
    if (!_isRotating || !canDrag) return;
    Engine::Transform& handle = GetTransform();
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    const Engine::Vector3 world =
        Engine::Require(Engine::Camera::Main()).ScreenToWorldPoint({pointer.x, pointer.y, 100});
    const Engine::Vector3 pivot = handle.Position();
    // Angle from pivot to finger, counted from the positive X axis. A finger straight above the
    // pivot gives 90, so the handle is set to 90 - 45 = 45 degrees.
    const float angle = std::atan2(world.y - pivot.y, world.x - pivot.x) * Engine::Mathf::Rad2Deg;
    handle.SetEulerZ(angle - kHandleOffsetDegrees);
    const float now = handle.EulerZ();

    // Equal rotations give a dot of 1, which is above the threshold, so a finger held still adds
    // no progress.
    if (Engine::Mathf::ZRotationDot(now, rotate_drag) <= kTurnedDot) {
        for (const auto& piece : Active_Meat)
            piece->SetActive(false);
        Meat_Anim->SetActive(true);
        Rotate_Indication->SetActive(false);
        // At 0.5 per second an empty bar needs two seconds of turning. A frame that lifts it from
        // 0.995 is clamped to 1 and does not finish; the next turning frame takes the else branch.
        if (LoadingBar->fillAmount < 1)
            LoadingBar->fillAmount =
                Engine::Mathf::Clamp01(LoadingBar->fillAmount + LoadingTime * Engine::Time::DeltaTime());
        else
            Ground();
    }
    // Stored even when the frame did not count as a turn, so the comparison is always between
    // neighbouring frames and tiny movements do not add up.
    rotate_drag = now;
}

void Hendel::Ground() {
    // Makes OnDrag return early from now on, so a finger that keeps turning cannot report a second
    // time.
    canDrag = false;
    Loading_Bar_All_Item->SetActive(false);
    boxCollider2D->SetEnabled(false);
    // The finger is still down here, so the loop and the vibration are stopped now instead of
    // waiting for OnRelease.
    Audio().StopSound(AudioType::Loop);
    Vibration().StopVibration();
    Steps::Report(*this);
}

}  // namespace Game
