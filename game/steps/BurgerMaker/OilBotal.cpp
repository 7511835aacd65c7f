/*
 * Pours oil once for a press that drags the bottle to its slot, and unlocks one tray patty per
 * pour. OnDrag detects the arrival and starts PourOil, which runs the timed show and reports at
 * its end. The static count decides which patty comes next, and CurrentCount ties it to the
 * running level, so read it through that function.
 */
#include "game/steps/BurgerMaker/OilBotal.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/services/IAudioService.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;
using Engine::Wait;

namespace {
// The play of the level the count belongs to.
Engine::Ref<LevelManager>& OilCountLevel() {
    // A function-local static is built on first use, so it does not depend on the initialization
    // order of other files.
    static Engine::Ref<LevelManager> level;
    return level;
}
}  // namespace

int OilBotal::count = 0;

int OilBotal::CurrentCount() {
    GameManager* manager = GameManager::Instance().Get();
    LevelManager* level = manager ? manager->levelManager.Get() : nullptr;
    // A count left at 2 by an abandoned level becomes 0 here, so the next level's first pour is
    // number 1.
    if (OilCountLevel().Get() != level) {
        OilCountLevel() = Engine::Ref<LevelManager>(level);
        count = 0;
    }
    return count;
}

ENGINE_REGISTER(OilBotal)
void OilBotal::Describe(Engine::TypeBuilder<OilBotal>& t) {
    t.Field("Active_Anim", &OilBotal::Active_Anim)
        .Field("Active_Item", &OilBotal::Active_Item)
        .Field("Current_Indication", &OilBotal::Current_Indication)
        .Field("Next_Indication", &OilBotal::Next_Indication)
        .Field("Trey_Petty", &OilBotal::Trey_Petty)
        .Plays(Engine::Gesture::Reach, kPoursPerCycle)
        .PresetInput(Engine::kPresetCanDrag | Engine::kPresetCollider)
        .CheckData([](const OilBotal& bottle, std::vector<Engine::DataProblem>& problems) {
            if (bottle.Trey_Petty.size() < static_cast<size_t>(kPoursPerCycle))
                problems.push_back({"Trey_Petty", fmt::format("needs {} tray patties (one per pour), has {}",
                                                              kPoursPerCycle, bottle.Trey_Petty.size())});
        });
}

void OilBotal::OnPress() {
    pouredThisPress_ = false;
    InputsHandler::OnPress();
}

void OilBotal::OnDrag() {
    // Tested before the base handling, so the rest of a press that has poured no longer drags the
    // bottle.
    if (pouredThisPress_) return;
    InputsHandler::OnDrag();
    if (!Steps::ReachedSlot(*this)) return;
    pouredThisPress_ = true;
    Steps::TaskEvent(*this);
    StartSequence(PourOil());
}

void OilBotal::OnRelease() {
    if (pouredThisPress_) return;
    InputsHandler::OnRelease();
}

Engine::Sequence OilBotal::PourOil() {
    Engine::Transform& self = GetTransform();
    Current_Indication->SetActive(false);
    boxCollider2D->SetEnabled(false);
    Steps::HideByScale(self);
    self.SetLocalEulerZ(0);
    self.SetPosition(Engine::Vector3{5, 0, 0});
    Active_Anim->SetActive(true);
    Engine::Require(Active_Anim->GetComponent<Engine::Animator>()).Restart();
    Audio().PlayLoopingSound(EffectSound, 1);
    co_await Wait(0.7f);

    Active_Item->SetActive(true);
    Tween::Scale(Active_Item->GetTransform(), Engine::Vector3{1, 1, 0}, 2);
    co_await Wait(3);

    Audio().StopSound(AudioType::Loop);
    Next_Indication->SetActive(true);
    // Read through CurrentCount before count is written, because that call may reset it.
    const int pours = CurrentCount() + 1;
    count = pours;
    canDrag = true;
    if (pours <= kPoursPerCycle) {
        // Pour 1 takes index 0 and pour 3 index 2. A list that is too short hands null to Require
        // instead of reading past its end.
        const auto index = static_cast<size_t>(pours - 1);
        Steps::HandOverTo(Engine::Require(index < Trey_Petty.size() ? Trey_Petty[index].Get() : nullptr));
        // After the third pour the next one starts again at the first patty.
        if (pours == kPoursPerCycle) count = 0;
    }
    Steps::Report(*this);
}

}  // namespace Game
