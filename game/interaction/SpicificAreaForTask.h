/*
 * Offers four placed transforms as the edges of a rectangle through IBounds. The accessors
 * dereference their references directly, so all four must be set before the area is used.
 */
#pragma once
// SpicificAreaForTask: a rectangle designers may place for a task; no code reads it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/services/IBounds.h"

namespace Game {

class SpicificAreaForTask : public Engine::Component, public IBounds {
    ENGINE_COMPONENT(SpicificAreaForTask, Engine::Component)
    static void Describe(Engine::TypeBuilder<SpicificAreaForTask>& t);

    Engine::Ref<Engine::Transform> minXPos;
    Engine::Ref<Engine::Transform> minYPos;
    Engine::Ref<Engine::Transform> maxXPos;
    Engine::Ref<Engine::Transform> maxYPos;

    // Returns the transform itself, not a copied position, so a caller sees where the marker is
    // now.
    Engine::Transform& MinXPos() const override { return *minXPos; }
    Engine::Transform& MinYPos() const override { return *minYPos; }
    Engine::Transform& MaxXPos() const override { return *maxXPos; }
    Engine::Transform& MaxYPos() const override { return *maxYPos; }
};

}  // namespace Game
