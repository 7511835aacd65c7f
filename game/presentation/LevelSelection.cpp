#include "game/presentation/LevelSelection.h"

#include "engine/reflection/TypeBuilder.h"
#include "game/core/ServiceLocator.h"
#include "game/services/IAudioService.h"
#include "game/services/ILevelServices.h"

namespace Game {

ENGINE_REGISTER(LevelSelection)
void LevelSelection::Describe(Engine::TypeBuilder<LevelSelection>& t) {
    t.Method("levelSelectionFunc", &LevelSelection::levelSelectionFunc);
}

void LevelSelection::levelSelectionFunc(int level) {
    ServiceLocator::Services().Audio().PlayCommonSound(SoundType::Button, 1);
    ServiceLocator::Services().LevelLoader().LoadlevelFromSelection(level);
}

}  // namespace Game
