/*
 * Counts the drops that land, in cout, and uses the count so far as the index into both cubes and
 * TargetPos. OnPress turns the sprite renderer back on because a counted drop ends in HideImage.
 * OnRelease leaves the count alone unless the position handler has found its slot.
 */
#include "game/steps/PopCorn/butterCube.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IPositionHandler.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

ENGINE_REGISTER(butterCube)
void butterCube::Describe(Engine::TypeBuilder<butterCube>& t) {
    t.Field("cubes", &butterCube::cubes)
        .Field("cout", &butterCube::cout)
        .Field("TargetPos", &butterCube::TargetPos)
        .Field("plateAnim", &butterCube::plateAnim)
        .Plays(Engine::Gesture::DragToSlot, 1)
        .MinLength("cubes", kCubes)
        .MinLength("TargetPos", kCubes);
}

void butterCube::OnPress() {
    InputsHandler::OnPress();
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(true);
}

void butterCube::OnRelease() {
    InputsHandler::OnRelease();
    if (!_positionHandler().IsPosFound()) return;
    // A template with fewer cubes or rest positions still counts every drop.
    const size_t i = static_cast<size_t>(cout);
    // The index was taken before cout goes up, so the first drop shows entry 0 and the second
    // entry 1.
    if (cout >= 0 && i < cubes.size()) {
        Engine::Transform& cube = *cubes[i];
        cube.Owner().SetActive(true);
        if (i < TargetPos.size()) Engine::Tween::LocalMove(cube, TargetPos[i], 0.7f);
        Engine::Tween::LocalRotate(cube, 0, 0.7f);
    }
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    HideImage();
    ++cout;
    // The first drop makes cout 1 and returns here, still draggable; the second makes it 2, which
    // equals kCubes, and goes on to the report.
    if (cout == 1) {
        plateAnim->SetEnabled(true);
        return;
    }
    if (cout >= kCubes) {
        Steps::DisableSelf(*this);
        Steps::Report(*this);
    }
}

}  // namespace Game
