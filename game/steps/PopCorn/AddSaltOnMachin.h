#pragma once
// AddSaltOnMachin: the salt spoon that ends the filling of the machine. Pressed, it scoops salt;
// released anywhere, it pours it into the machine, and the bowls and plate of the ingredients slide off
// while the chocolate box comes in; one part.

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

class AddSaltOnMachin : public InputsHandler {
    ENGINE_COMPONENT(AddSaltOnMachin, InputsHandler)
    static void Describe(Engine::TypeBuilder<AddSaltOnMachin>& t);

    Engine::Ref<Engine::Transform> StartPoint;
    Engine::Ref<Engine::Transform> EndPoint;
    float RotationValue = 0;
    Engine::Ref<Engine::SceneObject> ParticleObj;
    float TargetItemScale = 1;
    float TimeToScale = 2;
    Engine::Ref<Engine::SpriteRenderer> saltOnThis;
    Engine::Ref<Engine::Transform> CornBowl;
    Engine::Ref<Engine::Transform> saltBowl;
    Engine::Ref<Engine::Transform> butterPlate;
    Engine::Ref<Engine::Transform> bowlspoon;
    Engine::Ref<Engine::Transform> ChocolateBox;

    void OnPress() override;
    void OnRelease() override;

private:
    Engine::Sequence PourSalt();
};

}  // namespace Game
