/*
 * Cracks the eggs in a loop of OnPress and Complete that shares Count, which is both the index of
 * the current egg and the number already in the bowl. A tap turns input off and starts the clip at
 * that index; Complete shows the egg, raises Count, and then either turns input on again or
 * reports.
 */
#include "game/steps/pasta/AddEgg.h"

#include "algorithm"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "fmt/format.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
void CheckAddEggArrays(const AddEgg& eggs, std::vector<Engine::DataProblem>& problems) {
    // TotalCount leaves out the first egg: 1 means 2 entries. Clamping at 0 before the cast keeps
    // a negative value from wrapping to a huge size.
    const size_t want = static_cast<size_t>(std::max(eggs.TotalCount, 0)) + 1;
    if (eggs.EggAnimations.size() < want)
        problems.push_back(
            {"EggAnimations", fmt::format("{} eggs are cracked (TotalCount + 1), but it has {} clips", want,
                                          eggs.EggAnimations.size())});
    if (eggs.EggInPan.size() < want)
        problems.push_back(
            {"EggInPan", fmt::format("{} eggs are cracked (TotalCount + 1), but it has {} eggs to show", want,
                                     eggs.EggInPan.size())});
}
}  // namespace

ENGINE_REGISTER(AddEgg)
void AddEgg::Describe(Engine::TypeBuilder<AddEgg>& t) {
    t.Field("EggAnimations", &AddEgg::EggAnimations)
        .Field("Count", &AddEgg::Count)
        .Field("EggInPan", &AddEgg::EggInPan)
        .Field("Onclick", &AddEgg::Onclick)
        .Field("Onclick1", &AddEgg::Onclick1)
        .Field("TotalCount", &AddEgg::TotalCount)
        .Method("Complete", &AddEgg::Complete)
        .Plays(Engine::Gesture::Tap, 1)
        .CheckData(&CheckAddEggArrays);
}

void AddEgg::OnPress() {
    InputsHandler::OnPress();
    (Count == 0 ? Onclick : Onclick1).Invoke();
    // Must come before the clip lookup: with no clip, Complete runs inside this call and may
    // enable input for the next egg, which a later disable would undo.
    Steps::DisableSelf(*this);
    StopHintAnim();
    // A level with fewer clips than eggs goes straight on to the egg's end.
    if (Count >= 0 && static_cast<size_t>(Count) < EggAnimations.size()) {
        Engine::Animator& clip = *EggAnimations[static_cast<size_t>(Count)];
        clip.Owner().SetActive(true);
        clip.SetEnabled(true);
    } else {
        Complete();
    }
}

void AddEgg::Complete() {
    // Every egg is in: a late call reports nothing more.
    if (Count > TotalCount) return;
    // An egg without an entry is not shown but still counts, so a short list does not hold up the
    // part.
    if (Count >= 0 && static_cast<size_t>(Count) < EggInPan.size())
        EggInPan[static_cast<size_t>(Count)]->SetEnabled(true);
    // With TotalCount 1, the first egg makes Count 1 and input comes back; the second makes it 2,
    // which is above 1, and the part is reported.
    ++Count;
    if (Count > TotalCount) {
        Steps::Report(*this);
        return;
    }
    Steps::EnableSelf(*this);
    ShowHintAnim();
}

}  // namespace Game
