/*
 * Cuts the sushi roll one tap at a time, then serves it. Each tap locks the knife and runs Chop,
 * which uses CutCount as the index into three parallel lists and unlocks the knife if cuts remain.
 * The last cut invokes OnComplete instead; Complete, registered by name for a call from outside,
 * starts Serve, which brings in the plate and makes the only report.
 */
#include "game/steps/Sushi/SushiCutting.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
void CheckCutArrays(const SushiCutting& knife, std::vector<Engine::DataProblem>& problems) {
    // At least 1, because the first tap runs a cut even when TotalCut is 0 or negative; the max
    // also keeps a negative value out of the unsigned cast.
    const size_t want = static_cast<size_t>(std::max(knife.TotalCut, 1));
    if (knife.TotalCut < 1) problems.push_back({"TotalCut", "is not set: the first tap is the last cut"});
    auto need = [&](const char* field, size_t have) {
        if (have < want)
            problems.push_back(
                {field, fmt::format("has {} entries, but the knife makes {} cuts (TotalCut) and "
                                    "reads one per cut",
                                    have, want)});
    };
    need("KnifePositions", knife.KnifePositions.size());
    need("SushiCutSprite", knife.SushiCutSprite.size());
    need("CutPices", knife.CutPices.size());
}
}  // namespace

ENGINE_REGISTER(SushiCutting)
void SushiCutting::Describe(Engine::TypeBuilder<SushiCutting>& t) {
    t.Field("TotalCut", &SushiCutting::TotalCut)
        .Field("CutCount", &SushiCutting::CutCount, "runtime")
        .Field("Knife", &SushiCutting::Knife)
        .Field("Sushi", &SushiCutting::Sushi)
        .Field("KnifePositions", &SushiCutting::KnifePositions)
        .Field("SushiCutSprite", &SushiCutting::SushiCutSprite)
        .Field("CutPices", &SushiCutting::CutPices)
        .Field("SushiPlate", &SushiCutting::SushiPlate)
        .Field("OnComplete", &SushiCutting::OnComplete)
        .Field("DecoItem", &SushiCutting::DecoItem)
        .Method("Complete", &SushiCutting::Complete)
        .Reports(1)
        .RunsOnce()
        .Plays(Engine::Gesture::Tap, 0)
        .CheckData(&CheckCutArrays);
}

void SushiCutting::OnPress() {
    InputsHandler::OnPress();
    // Locked until the cut is done: a second tap during the wait would start another Chop on the
    // same CutCount.
    boxCollider2D->SetEnabled(false);
    canDrag = false;
    StartSequence(Chop());
}

// With TotalCut 3, the first two taps use entries 0 and 1 and unlock the knife; the third uses
// entry 2, brings CutCount to 3 and finishes.
Engine::Sequence SushiCutting::Chop() {
    Engine::Tween::LocalMoveY(*Knife, 0, 0.1f);
    Audio().PlayDragSound(EffectSound, 1, AudioType::Drag);
    // Lasts as long as the downward move, so the knife reaches the board before it is set to its
    // next position.
    co_await Engine::Wait(0.1f);

    // A list shorter than TotalCut skips what it lacks for that cut; the cuts still count.
    const auto cut = static_cast<size_t>(CutCount);
    if (cut < KnifePositions.size()) Knife->SetLocalPosition(KnifePositions[cut]);
    if (cut < CutPices.size()) CutPices[cut]->SetActive(true);
    if (cut < SushiCutSprite.size()) Sushi->sprite = SushiCutSprite[cut];
    ++CutCount;

    if (CutCount < TotalCut) {
        boxCollider2D->SetEnabled(true);
        // Only the collider comes back: the knife is tapped, not dragged.
        canDrag = false;
    } else {
        Sushi->SetEnabled(false);
        Steps::HideByScale(*Knife);
        OnComplete.Invoke();
    }
}

void SushiCutting::Complete() {
    StartSequence(Serve());
}

// The report comes about 3 s after Complete: a 2 s pause, a 0.5 s slide of the plate to its
// parent's origin, and 0.5 s with the decoration showing.
Engine::Sequence SushiCutting::Serve() {
    co_await Engine::Wait(2);
    Engine::Tween::LocalMove(SushiPlate->GetTransform(), Engine::Vector3{0, 0, 0}, 0.5f);
    co_await Engine::Wait(0.5f);
    DecoItem->SetActive(true);
    Audio().PlaySound(DragSound, 1, AudioType::Sound);
    co_await Engine::Wait(0.5f);
    Steps::Report(*this);
}

}  // namespace Game
