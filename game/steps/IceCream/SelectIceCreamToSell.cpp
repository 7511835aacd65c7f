#include "game/steps/IceCream/SelectIceCreamToSell.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace Game {

ENGINE_REGISTER(SelectIceCreamToSell)
void SelectIceCreamToSell::Describe(Engine::TypeBuilder<SelectIceCreamToSell>& t) {
    t.Field("IceCreamSelection", &SelectIceCreamToSell::IceCreamSelection)
        .Field("IceCreamSelectionOnBg", &SelectIceCreamToSell::IceCreamSelectionOnBg)
        .Field("IceCreamSelectionOnWin", &SelectIceCreamToSell::IceCreamSelectionOnWin)
        .Method("ApplayFunction", &SelectIceCreamToSell::ApplayFunction);
}

namespace {
// Shows entry `no` of one of the places and hides the rest; an index outside it shows nothing.
void ShowOnly(const std::vector<Engine::Ref<Engine::SceneObject>>& place, int no) {
    for (size_t i = 0; i < place.size(); ++i)
        place[i]->SetActive(static_cast<int>(i) == no);
}
}  // namespace

void SelectIceCreamToSell::ApplayFunction(int no) {
    SetSelectedBtn(no);
    ShowOnly(IceCreamSelection, no);
    ShowOnly(IceCreamSelectionOnBg, no);
    ShowOnly(IceCreamSelectionOnWin, no);
}

}  // namespace Game
