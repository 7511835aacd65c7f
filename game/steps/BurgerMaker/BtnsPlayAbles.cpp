/*
 * Lets the player try out shapes and then confirm one. ChanageShape applies a choice's sprites and
 * passes the index on to SetSelectedBtn, which updates the buttons and offers the next button.
 * NextBtnFunc sets chosen_ and raises OnCompelt. The index ties shapes and Btns together, so both
 * lists must keep the same order.
 */
#include "game/steps/BurgerMaker/BtnsPlayAbles.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/IGameUi.h"
#include "game/services/IVfx.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

using Engine::Tween;

namespace {
// Reports lists whose lengths differ, since they are paired by index: 3 sprites with 2 renderers
// is a problem, while two empty lists pass. It only describes the mismatch and changes no data.
void CheckShapes(const BtnsPlayAbles& picker, std::vector<Engine::DataProblem>& problems) {
    for (size_t no = 0; no < picker.shapes.size(); ++no) {
        const Shapes& s = picker.shapes[no];
        if (s.WorkingObjShap.size() != s.Shape.size())
            problems.push_back({fmt::format("shapes[{}].Shape", no),
                                fmt::format("has {} renderers for {} sprites (WorkingObjShap); they go index "
                                            "for index",
                                            s.Shape.size(), s.WorkingObjShap.size())});
    }
    if (picker.Btns.size() != picker.shapes.size())
        problems.push_back({"Btns", fmt::format("has {} buttons for {} shapes; they go index for index",
                                                picker.Btns.size(), picker.shapes.size())});
}
}  // namespace

ENGINE_REGISTER(BtnsPlayAbles)
void BtnsPlayAbles::Describe(Engine::TypeBuilder<BtnsPlayAbles>& t) {
    t.Field("gameManager", &BtnsPlayAbles::gameManager, "set at start")
        .Field("shapes", &BtnsPlayAbles::shapes)
        .Field("Btns", &BtnsPlayAbles::Btns)
        .Field("NextBtn", &BtnsPlayAbles::NextBtn)
        .Field("OnCompelt", &BtnsPlayAbles::OnCompelt)
        .Method("ChanageShape", &BtnsPlayAbles::ChanageShape)
        .Method("SetSelectedBtn", &BtnsPlayAbles::SetSelectedBtn)
        .Method("NextBtnFunc", &BtnsPlayAbles::NextBtnFunc)
        .Method("NextClickSoundEffect", &BtnsPlayAbles::NextClickSoundEffect)
        .CheckData(&CheckShapes);
}

void BtnsPlayAbles::OnStart() {
    gameManager = GameManager::Instance();
    NextClickSoundEffect();
}

void BtnsPlayAbles::ChanageShape(int no) {
    // A button bound to a choice that does not exist changes nothing.
    if (no < 0 || static_cast<size_t>(no) >= shapes.size()) return;
    const Shapes& choice = shapes[static_cast<size_t>(no)];
    // Stops at the end of the shorter list, so 3 sprites with 2 renderers set the first two and
    // ignore the third.
    for (size_t i = 0; i < choice.WorkingObjShap.size() && i < choice.Shape.size(); ++i) {
        Engine::SpriteRenderer& renderer = *choice.Shape[i];
        renderer.sprite = choice.WorkingObjShap[i];
        Engine::Transform& t = renderer.GetTransform();
        // Starting from zero makes the tween grow the piece from nothing to full size in half a
        // second, also when the same choice is tapped again.
        t.SetLocalScale(0);
        Tween::Scale(t, 1, 0.5f).SetEase(Engine::Ease::OutBack);
        Steps::Hop(t);
        renderer.SetEnabled(true);
    }
    // Comes after the range check on shapes, so a rejected index leaves the selection as it was.
    SetSelectedBtn(no);
}

void BtnsPlayAbles::SetSelectedBtn(int no) {
    IGameServices& s = ServiceLocator::Services();
    NextClickSoundEffect();
    s.Vfx().PlayStarParticles();
    // Every button is reset first, so the previous choice needs no remembering and at most one
    // button ends up selected.
    for (const auto& button : Btns)
        button->sprite = s.UI().unselectedSprite();
    // An index outside Btns leaves all buttons unselected, but the sound, the stars and the next
    // button do not depend on it.
    if (no >= 0 && static_cast<size_t>(no) < Btns.size())
        Btns[static_cast<size_t>(no)]->sprite = s.UI().selectedSprite();
    // After confirmation a shape can still be changed, but the next button does not come back.
    if (!chosen_) NextBtn->SetActive(true);
}

void BtnsPlayAbles::NextBtnFunc() {
    // The next button confirms the choice once: a second tap, or one after choosing again, reports
    // nothing more.
    if (chosen_) return;
    // Set before the event is raised, so a listener that calls NextBtnFunc again returns at the
    // guard.
    chosen_ = true;
    NextBtn->SetActive(false);
    OnCompelt.Invoke();
}

void BtnsPlayAbles::NextClickSoundEffect() {
    ServiceLocator::Services().Audio().PlayCommonSound(SoundType::ToolAppear, 1);
}

}  // namespace Game
