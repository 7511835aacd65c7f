#pragma once
// lempOnOff: a lamp switch that remembers its state between plays (the stored "LightCount", 1 = on).
// When shown it restores the remembered state within 0.1 s; each tap clicks and switches: on, the night
// overlays fade in and the relaxing sound plays (with sound on); off, they fade out and it stops. It is
// never disabled and reports nothing. (ShowLight switches the lamp off and offLight switches it on.)

#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class lempOnOff : public InputsHandler {
    ENGINE_COMPONENT(lempOnOff, InputsHandler)
    static void Describe(Engine::TypeBuilder<lempOnOff>& t);

    // The night overlays.
    Engine::Ref<Engine::SpriteRenderer> NightWindow;
    Engine::Ref<Engine::SpriteRenderer> Nighttable;
    Engine::Ref<Engine::SceneObject> RelxingSound;
    // The lamp and its two pictures.
    Engine::Ref<Engine::SpriteRenderer> lemp;
    const Engine::Sprite* lempShapeOn = nullptr;
    const Engine::Sprite* lempShapeOff = nullptr;

    void OnEnable() override;
    void OnPress() override;
    // Starts switching the lamp off (ShowLight) or on (offLight).
    void ShowLight();
    void offLight();

private:
    void Show(bool on);
    Engine::Sequence Switch(bool on);
};

}  // namespace Game
