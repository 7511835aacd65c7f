#pragma once
// ItemPlacementinOven: a pouring tool that fills a tray (seeds, batter, chips). Released (anywhere; a
// plain tap does it too), it goes over the tray, tips and pours with a small circling shake while what
// it pours grows in the tray and what it covers shrinks away, tips back, goes to its resting place
// (running OnComplete as it leaves) and reports one part.

#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace Game {

class ItemPlacementinOven : public InputsHandler {
    ENGINE_COMPONENT(ItemPlacementinOven, InputsHandler)
    static void Describe(Engine::TypeBuilder<ItemPlacementinOven>& t);

    // Not read.
    Engine::Ref<Engine::Transform> StartPoint;
    // Where the tool pours (its local position is used).
    Engine::Ref<Engine::Transform> EndPoint;
    float RotationValue = 0;
    Engine::Ref<Engine::SceneObject> ParticleObj;
    // What grows to full size in the tray, and what shrinks away.
    std::vector<Engine::Ref<Engine::Transform>> targetItem;
    std::vector<Engine::Ref<Engine::Transform>> DownItems;
    // Where the tool goes at the end (world).
    Engine::Ref<Engine::Transform> ObjPos;
    // Not read.
    float TargetItemScale = 1;
    float TimeToScale = 2;
    // The tool while it pours.
    const Engine::Sprite* ChangeAbleImage = nullptr;
    Engine::EventList OnComplete;

    void OnRelease() override;

private:
    Engine::Sequence FillTheTray();
};

}  // namespace Game
