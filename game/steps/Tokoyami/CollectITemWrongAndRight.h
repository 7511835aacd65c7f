#pragma once
// CollectITemWrongAndRight: a filling item, one of the choices for a place. A press on a wrong item
// plays the broken heart and a buzz, and it draws above the others until released. A press on a right
// item chooses it: its alternatives (AllItemToSetWrong) turn wrong at once, and it jumps to its place,
// hides there and reports one part. The choice that brings the level's count (Itemcount) to TotalItems
// resets the count and runs OnEnd.

#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
}  // namespace Engine

namespace Game {

class CollectITemWrongAndRight : public InputsHandler {
    ENGINE_COMPONENT(CollectITemWrongAndRight, InputsHandler)
    static void Describe(Engine::TypeBuilder<CollectITemWrongAndRight>& t);

    bool IsWrongItem = false;
    Engine::Ref<Engine::ParticleSystem> BrokenHeart;
    // Drawing order of a wrong item after its release.
    int SortingOrder = 8;
    // Where the chosen item jumps to.
    Engine::Ref<Engine::SceneObject> TargetEgg;
    float JumpPower = 1;
    // The other items for the same place: they turn wrong once this one is chosen.
    std::vector<Engine::Ref<CollectITemWrongAndRight>> AllItemToSetWrong;
    // Choices needed before OnEnd.
    int TotalItems = 9;
    // Only written into the log line of a choice.
    int count = 0;
    Engine::EventList OnEnd;
    bool isSelected = false;

    void OnPress() override;
    void OnRelease() override;

    void StopWorkingSound();
    void PlayEffectSound();

private:
    Engine::Sequence JumpToPlace();
};

}  // namespace Game
