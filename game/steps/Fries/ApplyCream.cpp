/*
 * Uses one option number as the index into three separate picture arrays, then restarts the shared
 * squeezing animation. The arrays are matched by position only, so their order must agree with the
 * numbers the option buttons pass.
 */
#include "game/steps/Fries/ApplyCream.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

ENGINE_REGISTER(ApplyCream)
void ApplyCream::Describe(Engine::TypeBuilder<ApplyCream>& t) {
    t.Field("cream", &ApplyCream::cream)
        .Field("creamShape", &ApplyCream::creamShape)
        .Field("Botal", &ApplyCream::Botal)
        .Field("BotalShape", &ApplyCream::BotalShape)
        .Field("BotalCap", &ApplyCream::BotalCap)
        .Field("BotalCapShape", &ApplyCream::BotalCapShape)
        .Field("itemAnimation", &ApplyCream::itemAnimation)
        .Method("ApplayFunction", &ApplyCream::ApplayFunction);
}

namespace {
// Checks the number against this array's own length. With 3 sauces and 2 caps, option 2 changes
// the sauce but keeps the cap shown before.
void ShowOptionPicture(Engine::SpriteRenderer& shape, const std::vector<const Engine::Sprite*>& pictures,
                       int no) {
    if (no >= 0 && static_cast<size_t>(no) < pictures.size())
        shape.sprite = pictures[static_cast<size_t>(no)];
}
}  // namespace

void ApplyCream::ApplayFunction(int no) {
    SetSelectedBtn(no);
    ShowOptionPicture(*creamShape, cream, no);
    ShowOptionPicture(*BotalShape, Botal, no);
    ShowOptionPicture(*BotalCapShape, BotalCap, no);
    // Switched on before the restart, so the animator restarts on an active object. A new choice
    // during the animation cuts it short and begins it again.
    itemAnimation->SetActive(true);
    Engine::Require(itemAnimation->GetComponent<Engine::Animator>()).Restart();
}

}  // namespace Game
