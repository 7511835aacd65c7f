/*
 * Gives a PositionHandler marked isSmallTask its own drag limits, in place of the scene's play
 * area.
 */
#pragma once
// TaskPlayAbleArea: a rectangle of its own for one object (a small task).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/services/IBounds.h"

namespace Game {

class TaskPlayAbleArea : public Engine::Component, public IBounds {
    ENGINE_COMPONENT(TaskPlayAbleArea, Engine::Component)
    static void Describe(Engine::TypeBuilder<TaskPlayAbleArea>& t);

    // The clamp in PositionHandler reads only x from the X markers and y from the Y markers, so
    // their other coordinates have no effect there.
    Engine::Ref<Engine::Transform> minXPos;
    Engine::Ref<Engine::Transform> minYPos;
    Engine::Ref<Engine::Transform> maxXPos;
    Engine::Ref<Engine::Transform> maxYPos;

    Engine::Transform& MinXPos() const override { return *minXPos; }
    Engine::Transform& MinYPos() const override { return *minYPos; }
    Engine::Transform& MaxXPos() const override { return *maxXPos; }
    Engine::Transform& MaxYPos() const override { return *maxYPos; }
};

}  // namespace Game
