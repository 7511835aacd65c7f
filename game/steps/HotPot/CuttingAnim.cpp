/*
 * Runs each cut as a coroutine: OnPress closes the input and starts Cut, which plays the stroke,
 * waits, applies the positions and the slice at index CutCount, and then either opens the collider
 * for the next tap or ends through OnComplete. CutCount is both the number of cuts done and the
 * index of the next one, so it is raised only after the three arrays have been read.
 */
#include "game/steps/HotPot/CuttingAnim.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

ENGINE_REGISTER(CuttingAnim)
void CuttingAnim::Describe(Engine::TypeBuilder<CuttingAnim>& t) {
    t.Field("TotalCut", &CuttingAnim::TotalCut)
        .Field("CutCount", &CuttingAnim::CutCount)
        .Field("Knife", &CuttingAnim::Knife)
        .Field("Mask", &CuttingAnim::Mask)
        .Field("KnifePositions", &CuttingAnim::KnifePositions)
        .Field("MaskPositions", &CuttingAnim::MaskPositions)
        .Field("CutPices", &CuttingAnim::CutPices)
        .Field("OnComplete", &CuttingAnim::OnComplete)
        .Field("KnifPos", &CuttingAnim::KnifPos, "local Y")
        .Field("CuttingParticle", &CuttingAnim::CuttingParticle)
        .Plays(Engine::Gesture::Tap, 0)
        .CheckData([](const CuttingAnim& knife, std::vector<Engine::DataProblem>& problems) {
            // Each cut reads its entry of the three arrays: a shorter one stops the cutting there.
            const auto need = static_cast<size_t>(std::max(knife.TotalCut, 0));
            // A TotalCut of 0 or less gives a need of 0, so this is the only problem listed. With
            // TotalCut 4 and three slices, CutPices is listed as having 3 entries for 4 cuts.
            if (knife.TotalCut < 1) problems.push_back({"TotalCut", "must be at least 1"});
            if (knife.KnifePositions.size() < need)
                problems.push_back({"KnifePositions", fmt::format("has {} entries for {} cuts (TotalCut)",
                                                                  knife.KnifePositions.size(), need)});
            if (knife.MaskPositions.size() < need)
                problems.push_back({"MaskPositions", fmt::format("has {} entries for {} cuts (TotalCut)",
                                                                 knife.MaskPositions.size(), need)});
            if (knife.CutPices.size() < need)
                problems.push_back({"CutPices", fmt::format("has {} entries for {} cuts (TotalCut)",
                                                            knife.CutPices.size(), need)});
        });
}

void CuttingAnim::OnPress() {
    InputsHandler::OnPress();
    // Closed for the length of the stroke, so a second tap cannot start another Cut that would
    // read the same CutCount.
    Steps::DisableSelf(*this);
    StartSequence(Cut());
}

Engine::Sequence CuttingAnim::Cut() {
    if (Engine::ParticleSystem* particle = CuttingParticle.Get()) particle->Play();
    Tween::LocalMoveY(*Knife, KnifPos, 0.1f);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Effect);
    // As long as the stroke above, so the knife reaches the bottom before it is moved to its next
    // position.
    co_await Wait(0.1f);

    // Positions and slices past the end of their arrays stop the cut here (at() throws, the engine
    // logs it and ends this action), so a short array never reads out of bounds.
    const auto cut = static_cast<size_t>(CutCount);
    Mask->SetLocalPosition(MaskPositions.at(cut));
    Knife->SetLocalPosition(KnifePositions.at(cut));
    CutPices.at(cut)->SetActive(true);
    ++CutCount;
    // With TotalCut 3, the cuts that bring CutCount to 1 and 2 open the collider again; the one
    // that brings it to 3 hides the knife and raises OnComplete.
    if (CutCount < TotalCut) {
        boxCollider2D->SetEnabled(true);
    } else {
        Knife->SetLocalScale(Engine::Vector3{0, 0, 0});
        OnComplete.Invoke();
    }
}

}  // namespace Game
