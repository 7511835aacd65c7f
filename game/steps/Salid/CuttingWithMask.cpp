/*
 * Makes one chop per tap, with CutCount carrying the progress between taps. OnPress shuts the
 * collider and starts Cut, which either opens it again for the next tap or, after the last cut,
 * sends the knife off and invokes OnComplete. No part is reported in this code, which matches the
 * 0 given to Plays.
 */
#include "game/steps/Salid/CuttingWithMask.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(CuttingWithMask)
void CuttingWithMask::Describe(Engine::TypeBuilder<CuttingWithMask>& t) {
    t.Field("TotalCut", &CuttingWithMask::TotalCut)
        .Field("CutCount", &CuttingWithMask::CutCount)
        .Field("Knife", &CuttingWithMask::Knife)
        .Field("Mask", &CuttingWithMask::Mask)
        .Field("KnifePositions", &CuttingWithMask::KnifePositions)
        .Field("MaskPositions", &CuttingWithMask::MaskPositions)
        .Field("OnComplete", &CuttingWithMask::OnComplete)
        .Plays(Engine::Gesture::Tap, 0)
        .CheckData([](const CuttingWithMask& knife, std::vector<Engine::DataProblem>& problems) {
            // The first tap uses entry 0 even when TotalCut is 0 or 1.
            const size_t cuts = static_cast<size_t>(std::max(1, knife.TotalCut));
            // Each cut needs its own entry: TotalCut 3 with two knife positions gives "2 positions
            // for 3 cuts".
            if (knife.KnifePositions.size() < cuts)
                problems.push_back({"KnifePositions", fmt::format("{} positions for {} cuts",
                                                                  knife.KnifePositions.size(), cuts)});
            if (knife.MaskPositions.size() < cuts)
                problems.push_back({"MaskPositions", fmt::format("{} positions for {} cuts",
                                                                 knife.MaskPositions.size(), cuts)});
        });
}

void CuttingWithMask::OnPress() {
    InputsHandler::OnPress();
    boxCollider2D->SetEnabled(false);
    canDrag = false;
    StartSequence(Cut());
}

Engine::Sequence CuttingWithMask::Cut() {
    Tween::LocalMoveY(*Knife, -1, 0.1f);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    co_await Wait(0.1f);

    // A template with fewer positions than cuts keeps the mask and knife where they last were.
    const size_t i = static_cast<size_t>(CutCount);
    // Positions are set only after the wait, which is as long as the knife's dip; set earlier,
    // they would compete with the tween still moving its Y.
    if (CutCount >= 0 && i < MaskPositions.size()) Mask->SetLocalPosition(MaskPositions[i]);
    if (CutCount >= 0 && i < KnifePositions.size()) Knife->SetLocalPosition(KnifePositions[i]);
    ++CutCount;

    // With TotalCut 3, the first two taps bring CutCount to 1 and 2 and open the collider again.
    // The third brings it to 3 and goes on with the collider still off, so no more cuts start
    // while the knife leaves.
    if (CutCount < TotalCut) {
        boxCollider2D->SetEnabled(true);
        canDrag = false;
        co_return;
    }
    // The knife leaves half a unit to the right of where it is, in world space.
    co_await Engine::WaitTween(Tween::MoveX(*Knife, Knife->Position().x + 0.5f, 0.3f));
    Knife->SetLocalScale(0);
    OnComplete.Invoke();
}

}  // namespace Game
