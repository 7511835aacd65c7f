#pragma once
// Lemp: the light that turns the kitchen from night to day. At start the relaxing night sound plays
// (with sound on); a tap fades the night window and table out and the day ones in over 1 s, raises
// OnComplete and reports its part after 1.5 s.

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/interaction/InputsHandler.h"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class Lemp : public InputsHandler {
    ENGINE_COMPONENT(Lemp, InputsHandler)
    static void Describe(Engine::TypeBuilder<Lemp>& t);

    Engine::Ref<Engine::SpriteRenderer> NightWindow;
    Engine::Ref<Engine::SpriteRenderer> Nighttable;
    Engine::Ref<Engine::SpriteRenderer> DayWindow;
    Engine::Ref<Engine::SpriteRenderer> DayTable;
    // The relaxing background sound: an object whose audio source plays when it is shown.
    Engine::Ref<Engine::SceneObject> RelxingSound;
    Engine::EventList OnComplete;

    void OnStart() override;
    void OnPress() override;
    // Shows the relaxing sound when sound is on; hides it.
    void PlayRelexingSound();
    void StopRelexingSound();

private:
    Engine::Sequence DayBreak();
};

}  // namespace Game
