#include "game/steps/BurgerMaker/MeatPlacement.h"

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/steps/toolkit/StepToolkit.h"

namespace Game {

namespace {
// The meat draws above the scene while it is taken, then at the board's level.
constexpr int kMeatTakenOrder = 100;
constexpr int kMeatPlacedOrder = 9;
}  // namespace

ENGINE_REGISTER(MeatPlacement)
void MeatPlacement::Describe(Engine::TypeBuilder<MeatPlacement>& t) {
    t.Field("Active_Meat", &MeatPlacement::Active_Meat)
        .Field("Bowl_Indi", &MeatPlacement::Bowl_Indi)
        .Field("Trey_Collider", &MeatPlacement::Trey_Collider)
        .Field("Petty_Btn_Indi", &MeatPlacement::Petty_Btn_Indi)
        .Method("ONNexttask", &MeatPlacement::ONNexttask)
        .Plays(Engine::Gesture::Tap, 0);
}

void MeatPlacement::OnPress() {
    InputsHandler::OnPress();
    Steps::TaskEvent(*this);
    Steps::RaiseOrder(*this, kMeatTakenOrder);
    Steps::DisableSelf(*this);
    Working();
}

void MeatPlacement::Working() {
    Steps::LowerOrder(*this, kMeatPlacedOrder);
    Steps::HideByScale(GetTransform());
    boxCollider2D->SetEnabled(false);
    // A collapsed collider, so that nothing can reach the spent portion again.
    boxCollider2D->size = Engine::Vector2{0, 0};
    HideImage();
    ONNexttask();
}

void MeatPlacement::ONNexttask() {
    Active_Meat->SetActive(true);
    Steps::HideByScale(Bowl_Indi->GetTransform());
    Trey_Collider->SetActive(false);
    Petty_Btn_Indi->SetActive(true);
}

}  // namespace Game
